/*
 * The constructor swaps TZ and the destructor swaps it back, each calling tzset so that the C
 * library's local-time conversions follow.
 */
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
    // Empty when TZ was unset, so that the destructor unsets it again.
    std::optional<std::string> m_strOld;
};
