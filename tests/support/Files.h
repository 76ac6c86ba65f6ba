#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

inline void WriteFile(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + strPath);
}

inline std::string ReadFile(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets both the access and the last-write time, as touch -d does.
inline void SetFileTime(const std::string& strPath, std::time_t nTime)
{
    const timespec aTimes[2] = { { nTime, 0 }, { nTime, 0 } };
    if (utimensat(AT_FDCWD, strPath.c_str(), aTimes, 0) != 0)
        throw std::runtime_error("cannot set the time of " + strPath);
}

// The inode that the name stands for now, 0 when it stands for nothing: a
// file replaced under its name gets a new one.
inline ino_t InodeOf(const std::string& strPath)
{
    struct stat info { };
    return stat(strPath.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The absolute path of a name in the current folder, links resolved, as the
// viewer names a file it cannot load.
inline std::string InCurrentFolder(const std::string& strName)
{
    return (std::filesystem::canonical(std::filesystem::current_path()) / strName).string();
}

// The names in a folder, sorted: what a test expects a folder to hold.
inline std::vector<std::string> FolderEntries(const std::string& strFolder = ".")
{
    std::vector<std::string> aNames;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder))
        aNames.push_back(entry.path().filename().string());
    std::sort(aNames.begin(), aNames.end());
    return aNames;
}
