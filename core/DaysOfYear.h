#pragma once

#include "core/Calendar.h"

#include <cstdint>
#include <iterator>

// One day of a year: its day index (1 = January 1), its month and its day of
// the month.
struct YearDay {
    std::int32_t nDayIndex = 1;
    std::int32_t nMonth = 1;
    std::int32_t nDay = 1;
};

// Every day of a year in order, month by month from January 1 to December 31,
// as the scan looks for them and the day list holds them:
//     for (const YearDay day : DaysOfYear(nYear)) ...
class DaysOfYear {
public:
    class Iterator {
    public:
        explicit Iterator(std::int32_t nYear)
            : m_nYear(nYear)
        {
        }

        const YearDay& operator*() const { return m_day; }

        Iterator& operator++()
        {
            ++m_day.nDayIndex;
            if (++m_day.nDay > DaysInMonth(m_day.nMonth, m_nYear)) {
                m_day.nDay = 1;
                ++m_day.nMonth;
            }
            return *this;
        }

        bool operator==(std::default_sentinel_t) const { return m_day.nMonth > kMonthsInYear; }

    private:
        std::int32_t m_nYear;
        YearDay m_day;
    };

    explicit DaysOfYear(std::int32_t nYear)
        : m_nYear(nYear)
    {
    }

    Iterator begin() const { return Iterator(m_nYear); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    std::int32_t m_nYear;
};
