#include "entry/EntryText.h"

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

bool IsLineEnd(char ch)
{
    return ch == kCR || ch == kLF;
}

}

void ExpandUnixLineEnds(std::string& strText)
{
    if (strText.find(kCR) != std::string::npos || strText.find(kLF) == std::string::npos)
        return;
    std::string strExpanded;
    strExpanded.reserve(strText.size() * 2);
    for (const char ch : strText) {
        if (ch == kLF)
            strExpanded += kCR;
        strExpanded += ch;
    }
    strText = std::move(strExpanded);
}

void NormalizeEntryText(std::string& strText)
{
    std::size_t nAt = strText.find(kCR);
    if (nAt == std::string::npos) {
        strText.clear();
        return;
    }
    while (nAt < strText.size() && IsLineEnd(strText[nAt]))
        ++nAt;

    std::string strResult;
    strResult.reserve(strText.size() - nAt);
    const std::size_t nSize = strText.size();
    for (; nAt < nSize; ++nAt) {
        const char ch = strText[nAt];
        // A single CR LF only wraps a section: it becomes one blank. One that
        // belongs to a run of line ends is a section break and stays.
        const bool bPair = ch == kCR && nAt + 1 < nSize && strText[nAt + 1] == kLF;
        if (bPair) {
            const bool bNextIsCR = nAt + 2 < nSize && strText[nAt + 2] == kCR;
            const bool bPreviousIsLF = nAt > 0 && strText[nAt - 1] == kLF;
            if (!bNextIsCR && !bPreviousIsLF) {
                strResult += ' ';
                ++nAt;
                continue;
            }
        }
        strResult += ch;
    }
    strText = std::move(strResult);
}

void SplitEntry(const std::string& strText, std::string& strScripture, std::string& strComment)
{
    const auto LineEnd = [&strText](std::size_t nFrom) {
        const std::size_t nAt = strText.find_first_of("\r\n", nFrom);
        return nAt == std::string::npos ? strText.size() : nAt;
    };
    const std::size_t nScriptureEnd = LineEnd(0);
    strScripture = strText.substr(0, nScriptureEnd);

    std::size_t nCommentStart = nScriptureEnd;
    while (nCommentStart < strText.size() && IsLineEnd(strText[nCommentStart]))
        ++nCommentStart;
    strComment = strText.substr(nCommentStart, LineEnd(nCommentStart) - nCommentStart);
}
