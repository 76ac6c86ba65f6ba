#pragma once

#include <string>
#include <utility>
#include <vector>

// Strings held for a spawned program's argv or envp: a null-terminated array
// of pointers into them.
class ArgumentVector {
public:
    explicit ArgumentVector(std::vector<std::string> aStrings)
        : m_aStrings(std::move(aStrings))
    {
        for (std::string& str : m_aStrings)
            m_aPointers.push_back(str.data());
        m_aPointers.push_back(nullptr);
    }

    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    char* const* Data() { return m_aPointers.data(); }

private:
    std::vector<std::string> m_aStrings;
    std::vector<char*> m_aPointers;
};
