#include "core/DateLabel.h"

#include "core/Calendar.h"
#include "core/CoreStrings.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::size_t kShortNameLength = 3;
// Room for any 32-bit day with a sign, and for the longest name that the
// table holds for any month number.
constexpr std::size_t kDayTextSize = 16;
constexpr std::size_t kLongestNameLength = 16;

// A label built in place, without a formatted print and without the heap.
struct LabelText {
    std::array<char, kLongestNameLength + 1 + kDayTextSize> aText {};
    std::size_t nLength = 0;

    constexpr std::string_view View() const { return std::string_view(aText.data(), nLength); }
};

// The decimal digits of nValue, with a sign when it is negative.
constexpr char* WriteDecimal(char* pOut, std::int32_t nValue)
{
    std::uint32_t nMagnitude = static_cast<std::uint32_t>(nValue);
    if (nValue < 0) {
        *pOut++ = '-';
        nMagnitude = 0U - nMagnitude;
    }
    std::array<char, kDayTextSize> aDigits {};
    std::size_t nDigits = 0;
    do {
        aDigits[nDigits++] = static_cast<char>('0' + nMagnitude % 10);
        nMagnitude /= 10;
    } while (nMagnitude != 0);
    while (nDigits > 0)
        *pOut++ = aDigits[--nDigits];
    return pOut;
}

constexpr LabelText MakeDateLabel(std::int32_t nMonth, std::int32_t nDay, DateStyle nStyle)
{
    std::string_view strName = nMonth >= 1 ? CoreStringView(IDS_LOAD_ERROR + nMonth) : std::string_view();
    if (nStyle > kStyleFull)
        strName = strName.substr(0, kShortNameLength);
    strName = strName.substr(0, kLongestNameLength);

    const bool bPadded = nStyle != kStyleFull && nStyle != kStyleShort;
    LabelText label;
    char* pOut = label.aText.data();
    for (const char ch : strName)
        *pOut++ = ch;
    *pOut++ = ' ';
    char* pDigits = pOut;
    pOut = WriteDecimal(pDigits, nDay);
    // A one-character day is padded to two with a leading zero.
    if (bPadded && pOut - pDigits == 1) {
        pDigits[1] = pDigits[0];
        pDigits[0] = '0';
        ++pOut;
    }
    label.nLength = static_cast<std::size_t>(pOut - label.aText.data());
    return label;
}

// Every label of the date selector on the index path, made while compiling.
constexpr auto kPaddedLabels = [] {
    std::array<std::array<LabelText, kDaysInLongestMonth>, kMonthsInYear> aLabels {};
    for (std::int32_t nMonth = 1; nMonth <= kMonthsInYear; ++nMonth) {
        for (std::int32_t nDay = 1; nDay <= static_cast<std::int32_t>(kDaysInLongestMonth); ++nDay)
            aLabels[static_cast<std::size_t>(nMonth - 1)][static_cast<std::size_t>(nDay - 1)]
                = MakeDateLabel(nMonth, nDay, kStyleFullPadded);
    }
    return aLabels;
}();

}

std::string FormatDateLabel(std::int32_t nMonth, std::int32_t nDay, DateStyle nStyle)
{
    return std::string(MakeDateLabel(nMonth, nDay, nStyle).View());
}

const PaddedDateLabelTable& PaddedDateLabels()
{
    // Strings of the labels made while compiling, made once a process: each
    // later start lists them without making or copying one.
    static const PaddedDateLabelTable aStrings = [] {
        PaddedDateLabelTable aMade;
        for (std::size_t nMonthAt = 0; nMonthAt < aMade.size(); ++nMonthAt) {
            for (std::size_t nDayAt = 0; nDayAt < aMade[nMonthAt].size(); ++nDayAt)
                aMade[nMonthAt][nDayAt] = kPaddedLabels[nMonthAt][nDayAt].View();
        }
        return aMade;
    }();
    return aStrings;
}
