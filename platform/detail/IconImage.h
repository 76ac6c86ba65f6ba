#pragma once

#include <QPixmap>

namespace platform {

// What an icon handle points at: the image, made when first loaded.
struct IconImage {
    QPixmap pixmap;
};

} // namespace platform
