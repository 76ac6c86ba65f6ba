/*
 * Puts together the messages for the comment panel from the string table and fixed paragraphs.
 * LoadFailureText ends with LoadErrorText, and NoEntryForThisDayText goes through NoEntryText, so
 * each wording stands in one place.
 */
#include "core/CoreStrings.h"

#include <string_view>

namespace {

// Begins with its own empty line, as the next paragraph does, so LoadErrorText can join them
// without separators.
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

std::string LoadFailureText(std::string_view strPath, std::string_view strReason)
{
    std::string strText(strPath);
    strText += ": ";
    strText += strReason;
    // The period is added here, so strReason must come without one.
    strText += ".\n\n";
    strText += LoadErrorText();
    return strText;
}

std::string NoEntryText(std::string_view strLabel, std::string_view strTextName)
{
    std::string strText = "There is no entry for ";
    strText += strLabel;
    strText += " in ";
    strText += strTextName;
    strText += ".";
    return strText;
}

std::string NoEntryForThisDayText(std::string_view strTextName)
{
    // The words take the label's place: "There is no entry for this day in 26.txt."
    return NoEntryText("this day", strTextName);
}
