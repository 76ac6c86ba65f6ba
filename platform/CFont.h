#pragma once

#include <memory>

#include "platform/CGdiObject.h"
#include "platform/Types.h"

namespace platform::detail {
struct FontData;
}

class CFont : public CGdiObject {
public:
    CFont();
    ~CFont() override;

    // A font of the face whose characters are -(LOGPIXELSY x tenths / 720)
    // pixels high, with integer division, at the screen's logical resolution.
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName);
    BOOL DeleteObject();

    // What the font was made as; null until it is created. For the layer.
    const platform::detail::FontData* GetData() const { return m_pData.get(); }

private:
    std::unique_ptr<platform::detail::FontData> m_pData;
};
