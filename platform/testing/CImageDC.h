#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/CDC.h"

namespace platform {

// A device context that draws into an image.
class CImageDC : public CDC {
public:
    explicit CImageDC(QImage& image);
    ~CImageDC() override;

private:
    QPainter m_painter;
    std::unique_ptr<detail::DeviceContext> m_pContext;
};

} // namespace platform
