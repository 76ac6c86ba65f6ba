#pragma once

#include "tools/icons/RgbaImage.h"

// Resizes by area averaging: each target pixel is the mean of the source
// area it covers, weighted by alpha so that transparent pixels add no colour
// to an edge. Enlarging by a whole factor repeats each pixel exactly, so the
// sizes that are multiples of the drawing stay crisp.
RgbaImage ScaleImage(RgbaImage const& source, int width, int height);
