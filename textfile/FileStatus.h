#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <sys/stat.h>

// What the loader needs to know of a file by name. Times count from
// 1970-01-01 UTC, in whole seconds or in nanoseconds.
struct FileStatus {
    bool bRegular = false;
    std::int64_t nSize = 0;
    // The birth time where the file system records one, else the last-write
    // time: the time a rewritten index file was made. In seconds, and the
    // same in nanoseconds.
    std::int64_t nCreated = 0;
    std::int64_t nCreatedNs = 0;
    std::int64_t nModified = 0;
    // The last change of the file or of its status, in nanoseconds: every
    // write, every time set and every copy moves it on, and nothing can set
    // it back, so a text copied in with its old times (cp -p, tar x,
    // rsync -t) still changed now.
    std::int64_t nChangedNs = 0;
};

#ifdef STATX_BTIME
// The status that statx reports. A birth time reported as present but zero,
// as some file systems do, is none.
FileStatus FileStatusOfStatx(const struct statx& info);
#endif

// Offsets into the text are 32-bit signed, so no larger text can be indexed.
inline constexpr std::int64_t kLargestTextFile = 2147483647;

// Nothing when the file does not exist or cannot be queried, with errno
// saying why. Symbolic links are followed, as opening the file would.
std::optional<FileStatus> QueryFileStatus(const std::string& strPath);
// The same of the file open on fd, without walking a path again.
std::optional<FileStatus> QueryOpenFileStatus(int fd);

// Which file a name stands for and how it stands, finely enough to tell
// that it was replaced or written to between two looks: the file itself
// (device and inode), its size, and its last-write and status-change times
// to the nanosecond. A copy that keeps the old size and last-write time
// (cp -p, tar x, rsync -t) is still another file, and one rewritten in
// place under its old last-write time has a new status-change time.
struct FileState {
    std::uint64_t nDevice = 0;
    std::uint64_t nInode = 0;
    std::int64_t nSize = 0;
    std::int64_t nModifiedNs = 0;
    std::int64_t nChangedNs = 0;

    bool operator==(const FileState&) const = default;
};

// Nothing when the file does not exist or cannot be queried; links are
// followed.
std::optional<FileState> QueryFileState(const std::string& strPath);
