#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

// Makes a fresh folder, makes it the current directory for the test, and
// restores the old one and removes the folder afterwards.
class TempFolder {
public:
    TempFolder()
        : m_previous(std::filesystem::current_path())
    {
        std::string strTemplate = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
        if (!mkdtemp(strTemplate.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = strTemplate;
        std::filesystem::current_path(m_path);
    }

    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::current_path(m_previous, error);
        std::filesystem::remove_all(m_path, error);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
