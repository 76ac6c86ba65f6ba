#pragma once

#include <memory>

#include "platform/CDC.h"

class CWnd;

// A context on a window's client area outside a paint, for measuring text
// with the fonts it selects. Qt draws only while a window paints, so what
// is drawn through it reaches no surface.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    std::unique_ptr<platform::detail::DeviceContext> m_pContext;
};
