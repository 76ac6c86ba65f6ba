#include "textfile/LabelSearch.h"

namespace {

bool IsDecimalDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}

std::optional<std::size_t> FindWholeLabel(
    std::string_view strText, std::string_view strLabel, std::size_t nFrom, bool bTextEnds)
{
    for (std::size_t nAt = strText.find(strLabel, nFrom); nAt != std::string_view::npos;
         nAt = strText.find(strLabel, nAt + 1)) {
        const std::size_t nEnd = nAt + strLabel.size();
        if (nEnd == strText.size())
            return bTextEnds ? std::optional<std::size_t>(nAt) : std::nullopt;
        if (!IsDecimalDigit(strText[nEnd]))
            return nAt;
    }
    return std::nullopt;
}
