#pragma once

#include <optional>
#include <string>
#include <utility>

#include <stdlib.h>

// Sets an environment variable for the test, or unsets it (nothing), and
// puts back what was there before.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string strName, const std::optional<std::string>& strValue)
        : m_strName(std::move(strName))
    {
        if (const char* pszOld = getenv(m_strName.c_str()))
            m_strOld = pszOld;
        Set(strValue);
    }

    ~ScopedEnvironment() { Set(m_strOld); }

    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& strValue)
    {
        if (strValue)
            setenv(m_strName.c_str(), strValue->c_str(), 1);
        else
            unsetenv(m_strName.c_str());
    }

    std::string m_strName;
    std::optional<std::string> m_strOld;
};
