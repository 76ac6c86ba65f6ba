/*
 * Holds the fixed texts and builds the longer messages from them. CoreString looks a text up by
 * number; LoadErrorText extends one such text with the two paragraphs, and LoadFailureText puts
 * the path, the reason and the notes in front of that. The remaining functions fill names into
 * single sentences.
 */
#include "core/CoreStrings.h"

#include <array>
#include <string_view>

namespace {

// The position is the number less IDS_ABOUTBOX, so the order must follow the numbers in the
// header. One string too many does not compile, but one too few leaves an empty text at the end.
constexpr std::array<std::string_view, IDS_LAST - IDS_ABOUTBOX + 1> kTable {
    "&About Quorvel...",
    "Unable to read text file.  Check to see that file is present in the folder named above and "
    "formatted correctly.  The file should be named yy.txt.  For example, the file for 2000 would be "
    "named 00.txt.",
    "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December",
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
    "Sunday",
};

// Both paragraphs begin with their own blank line, so LoadErrorText can append them directly.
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
    // This test keeps the index within the table: 101 gives index 0, 115 gives index 14, "Monday",
    // and 121 gives the last, 20.
    if (nId < IDS_ABOUTBOX || nId > IDS_LAST)
        return {};
    return std::string(kTable[static_cast<std::size_t>(nId - IDS_ABOUTBOX)]);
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
    return LoadFailureText(strPath, strReason, {});
}

std::string LoadFailureText(
    std::string_view strPath, std::string_view strReason, const std::vector<std::string>& aNotes)
{
    std::string strText(strPath);
    strText += ": ";
    strText += strReason;
    // The full stop is added here, so the reason is passed without one.
    strText += ".\n";
    for (const std::string& strNote : aNotes) {
        strText += strNote;
        strText += '\n';
    }
    // Ends the block with an empty line, whether or not there are notes.
    strText += '\n';
    strText += LoadErrorText();
    return strText;
}

std::string OtherYearNote(std::string_view strOtherText)
{
    std::string strText = "The folder holds ";
    strText += strOtherText;
    strText += ": each year has a file of its own.";
    return strText;
}

std::string AlsoKeptInNote(std::string_view strFolder)
{
    std::string strText = "Yearly files may also be kept in ";
    strText += strFolder;
    strText += ".";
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
    // Gives "There is no entry for this day in 26.txt." for the text name "26.txt".
    return NoEntryText("this day", strTextName);
}
