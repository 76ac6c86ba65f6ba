#pragma once

#include <ctime>
#include <optional>
#include <string>

#include <stdlib.h>

// Sets TZ for the test and puts back what was there before.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& strZone)
    {
        if (const char* pOld = getenv("TZ"))
            m_strOld = pOld;
        setenv("TZ", strZone.c_str(), 1);
        tzset();
    }

    ~ScopedTimeZone()
    {
        if (m_strOld)
            setenv("TZ", m_strOld->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_strOld;
};

// Noon, local time, of that date.
inline std::time_t LocalNoon(int nYear, int nMonth, int nDay)
{
    std::tm local {};
    local.tm_year = nYear - 1900;
    local.tm_mon = nMonth - 1;
    local.tm_mday = nDay;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::mktime(&local);
}
