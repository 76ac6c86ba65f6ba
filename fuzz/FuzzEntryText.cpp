// Normalising and splitting one entry text of arbitrary bytes, as read from
// the file and as read after Unix line ends are expanded.

#include "entry/EntryText.h"
#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool IsLineEnd(char ch)
{
    return ch == '\r' || ch == '\n';
}

void CheckNormalizeAndSplit(const std::string& strEntry)
{
    std::string strText = strEntry;
    NormalizeEntryText(strText);
    // Normalising drops and joins; it never adds.
    FUZZ_CHECK(strText.size() <= strEntry.size());
    // The heading line and the line ends after it are gone.
    FUZZ_CHECK(strText.empty() || !IsLineEnd(strText.front()));
    // Without a CR there is no heading line to end, and nothing to show.
    FUZZ_CHECK(strEntry.find('\r') != std::string::npos || strText.empty());

    std::string strScripture = "stale";
    std::string strComment = "stale";
    SplitEntry(strText, strScripture, strComment);
    FUZZ_CHECK(strScripture.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(strComment.find_first_of("\r\n") == std::string::npos);
    // The scripture is the text's first line; the comment comes after it.
    FUZZ_CHECK(strText.compare(0, strScripture.size(), strScripture) == 0);
    FUZZ_CHECK(strScripture.size() + strComment.size() <= strText.size());
    FUZZ_CHECK(strComment.empty() || strText.find(strComment, strScripture.size()) != std::string::npos);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const std::string strEntry(reinterpret_cast<const char*>(pData), nSize);
    CheckNormalizeAndSplit(strEntry);

    std::string strExpanded = strEntry;
    ExpandUnixLineEnds(strExpanded);
    if (strEntry.find('\r') != std::string::npos) {
        FUZZ_CHECK(strExpanded == strEntry);
    } else {
        // Every LF now stands in a CR LF pair, and nothing else moved.
        FUZZ_CHECK(strExpanded.size() >= strEntry.size() && strExpanded.size() <= 2 * strEntry.size());
        for (std::size_t nAt = 0; nAt < strExpanded.size(); ++nAt) {
            if (strExpanded[nAt] == '\n')
                FUZZ_CHECK(nAt > 0 && strExpanded[nAt - 1] == '\r');
        }
    }
    CheckNormalizeAndSplit(strExpanded);
    return 0;
}
