/*
 * Answers two questions about a file: its type, size and times as a FileStatus, and its identity
 * as a FileState. A FileStatus comes from statx where the headers offer birth times, with stat or
 * fstat as the fallback; a FileState comes from stat alone.
 */
#include "textfile/FileStatus.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

std::int64_t Nanoseconds(const timespec& time)
{
    // The seconds are widened to 64 bits before the multiplication, so a narrower time_t cannot
    // overflow it: 2 s and 5 ns give 2000000005.
    return std::int64_t { time.tv_sec } * kNsPerSecond + time.tv_nsec;
}

#ifdef STATX_BTIME
std::int64_t Nanoseconds(const statx_timestamp& time)
{
    return std::int64_t { time.tv_sec } * kNsPerSecond + time.tv_nsec;
}

// From the file or, with an empty path and AT_EMPTY_PATH, from the open
// descriptor dirfd.
std::optional<FileStatus> QueryStatx(int dirfd, const char* pszPath, int nFlags)
{
    struct statx info { };
    // A failure here is not final: the callers go on to stat or fstat, whose errno is the one left
    // for their own caller.
    if (statx(dirfd, pszPath, nFlags, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    return FileStatusOfStatx(info);
}
#endif

FileStatus StatusOf(const struct stat& plain)
{
    FileStatus status;
    status.bRegular = S_ISREG(plain.st_mode);
    status.nSize = static_cast<std::int64_t>(plain.st_size);
    status.nModified = plain.st_mtime;
    // struct stat carries no birth time here, so the last write stands in for it, in seconds and
    // in nanoseconds alike.
    status.nCreated = plain.st_mtime;
    status.nCreatedNs = Nanoseconds(plain.st_mtim);
    status.nChangedNs = Nanoseconds(plain.st_ctim);
    return status;
}

}

#ifdef STATX_BTIME
FileStatus FileStatusOfStatx(const struct statx& info)
{
    FileStatus status;
    status.bRegular = S_ISREG(info.stx_mode);
    status.nSize = static_cast<std::int64_t>(info.stx_size);
    status.nModified = info.stx_mtime.tv_sec;
    status.nChangedNs = Nanoseconds(info.stx_ctime);
    // The mask bit tells whether the field was filled in at all. One flag decides both units, so
    // nCreated and nCreatedNs describe the same moment.
    const bool bHasBirth = (info.stx_mask & STATX_BTIME) != 0 && info.stx_btime.tv_sec != 0;
    status.nCreated = bHasBirth ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec;
    status.nCreatedNs = Nanoseconds(bHasBirth ? info.stx_btime : info.stx_mtime);
    return status;
}
#endif

std::optional<FileStatus> QueryFileStatus(const std::string& strPath)
{
#ifdef STATX_BTIME
    if (const auto status = QueryStatx(AT_FDCWD, strPath.c_str(), 0))
        return status;
#endif
    struct stat plain { };
    if (stat(strPath.c_str(), &plain) != 0)
        return std::nullopt;
    return StatusOf(plain);
}

std::optional<FileStatus> QueryOpenFileStatus(int fd)
{
#ifdef STATX_BTIME
    if (const auto status = QueryStatx(fd, "", AT_EMPTY_PATH))
        return status;
#endif
    struct stat plain { };
    if (fstat(fd, &plain) != 0)
        return std::nullopt;
    return StatusOf(plain);
}

std::optional<FileState> QueryFileState(const std::string& strPath)
{
    struct stat info { };
    if (stat(strPath.c_str(), &info) != 0)
        return std::nullopt;
    return FileState { static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim) };
}
