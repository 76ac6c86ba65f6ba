#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <sys/mount.h>

// A memory file system of nBytes mounted on a new folder at path, for a
// disk that fills up; unmounted again, even while a process still stands in
// it, and its folder removed. Mounting needs a privilege that a container
// may withhold: Mounted() says whether it worked.
class ScopedSmallFileSystem {
public:
    ScopedSmallFileSystem(const std::filesystem::path& path, std::size_t nBytes)
        : m_path(path)
    {
        std::filesystem::create_directory(m_path);
        const std::string strOptions = "size=" + std::to_string(nBytes);
        m_bMounted = mount("quorvel-test", m_path.c_str(), "tmpfs", 0, strOptions.c_str()) == 0;
    }

    ~ScopedSmallFileSystem()
    {
        std::error_code error;
        if (std::filesystem::current_path(error).string().starts_with(m_path.string()))
            std::filesystem::current_path(m_path.parent_path(), error);
        if (m_bMounted)
            umount2(m_path.c_str(), MNT_DETACH);
        std::filesystem::remove_all(m_path, error);
    }

    ScopedSmallFileSystem(const ScopedSmallFileSystem&) = delete;
    ScopedSmallFileSystem& operator=(const ScopedSmallFileSystem&) = delete;

    bool Mounted() const { return m_bMounted; }

private:
    std::filesystem::path m_path;
    bool m_bMounted = false;
};
