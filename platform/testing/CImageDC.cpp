/*
 * Attaches a context that paints on the image, then undoes it in reverse: detach, delete the
 * context, end the painter.
 */
#include "platform/testing/CImageDC.h"

#include "platform/detail/DeviceContext.h"

namespace platform {

CImageDC::CImageDC(QImage& image)
    : m_painter(&image)
    , m_pContext(std::make_unique<detail::DeviceContext>(&m_painter, image.rect()))
{
    Attach(m_pContext.get());
}

CImageDC::~CImageDC()
{
    Detach();
    m_pContext.reset();
    m_painter.end();
}

} // namespace platform
