#include "core/CoreStrings.h"

#include <string_view>

namespace {

constexpr std::string_view kLayoutParagraph
    = "\n\nThe file should contain entries in date order starting with January 01.  Date may also be "
      "formatted as Jan 01, January 1, or Jan 1.\n\nEach daily entry should contain three sections: "
      "Date, Scripture, and Comment.";

constexpr std::string_view kSectionParagraph
    = "\n\nSections should be separated by at least one blank line and continue without new lines or "
      "carriage returns until end of section.";

}

std::string CoreString(int nId)
{
    return std::string(CoreStringView(nId));
}

std::string LoadErrorText()
{
    std::string strText = CoreString(IDS_LOAD_ERROR);
    strText += kLayoutParagraph;
    strText += kSectionParagraph;
    return strText;
}
