#pragma once

#include <QImage>

// Resizes by area averaging: each target pixel is the mean of the source
// area it covers, weighted by alpha so that transparent pixels add no colour
// to an edge. Enlarging by a whole factor repeats each pixel exactly, so the
// sizes that are multiples of the drawing stay crisp. Qt's own smooth
// scaling interpolates instead, which blurs those sizes. The result is 8-bit
// RGBA, not premultiplied.
QImage ScaleImage(const QImage& source, int nWidth, int nHeight);
