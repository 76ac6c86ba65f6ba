#pragma once

#include <QPixmap>

namespace platform::detail {

// What an icon handle points at: the image, made when first loaded.
struct IconImage {
    QPixmap pixmap;
};

} // namespace platform::detail
