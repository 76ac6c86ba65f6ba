#pragma once

#include <QFont>

namespace platform::detail {

// What a CFont stands for.
struct FontData {
    QFont font;
};

} // namespace platform::detail
