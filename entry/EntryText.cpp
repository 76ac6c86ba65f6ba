#include "entry/EntryText.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';

bool IsLineEnd(char ch)
{
    return ch == kCR || ch == kLF;
}

}

void ExpandUnixLineEnds(std::string& strText, std::size_t nEntryLength)
{
    const std::string_view strEntry = std::string_view(strText).substr(0, nEntryLength);
    if (strEntry.find(kCR) != std::string_view::npos || strEntry.find(kLF) == std::string_view::npos)
        return;
    std::string strExpanded;
    strExpanded.reserve(strText.size() * 2);
    for (const char ch : strEntry) {
        if (ch == kLF)
            strExpanded += kCR;
        strExpanded += ch;
    }
    strExpanded += std::string_view(strText).substr(strEntry.size());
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

    // The result is never longer than what is left: it is written straight
    // into a buffer of that size, a run of bytes up to the next CR at a time.
    const std::size_t nSize = strText.size();
    std::string strResult(nSize - nAt, '\0');
    char* pOut = strResult.data();
    while (nAt < nSize) {
        const std::size_t nCR = std::min(strText.find(kCR, nAt), nSize);
        pOut = std::copy(strText.data() + nAt, strText.data() + nCR, pOut);
        nAt = nCR;
        if (nAt == nSize)
            break;
        // A single CR LF only wraps a section: it becomes one blank. One that
        // belongs to a run of line ends is a section break and stays.
        const bool bPair = nAt + 1 < nSize && strText[nAt + 1] == kLF;
        if (bPair) {
            const bool bNextIsCR = nAt + 2 < nSize && strText[nAt + 2] == kCR;
            const bool bPreviousIsLF = nAt > 0 && strText[nAt - 1] == kLF;
            if (!bNextIsCR && !bPreviousIsLF) {
                *pOut++ = ' ';
                nAt += 2;
                continue;
            }
        }
        *pOut++ = kCR;
        ++nAt;
    }
    strResult.resize(static_cast<std::size_t>(pOut - strResult.data()));
    strText = std::move(strResult);
}

void SplitEntry(const std::string& strText, std::string& strScripture, std::string& strComment)
{
    // The nearer of the next CR and the next LF: two searches for one byte
    // each are far quicker than one for either of a set.
    const auto LineEnd = [&strText](std::size_t nFrom) {
        return std::min({ strText.find(kCR, nFrom), strText.find(kLF, nFrom), strText.size() });
    };
    const std::size_t nScriptureEnd = LineEnd(0);
    strScripture = strText.substr(0, nScriptureEnd);

    std::size_t nCommentStart = nScriptureEnd;
    while (nCommentStart < strText.size() && IsLineEnd(strText[nCommentStart]))
        ++nCommentStart;
    strComment = strText.substr(nCommentStart, LineEnd(nCommentStart) - nCommentStart);
}
