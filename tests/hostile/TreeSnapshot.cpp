/*
 * Records every entry under a folder in a map keyed by relative path, then reports how two such
 * maps differ. SnapshotTree is run once before and once after the action being watched, and
 * EntryOf fills one value per path. DescribeChanges sees just the two maps, so it never touches
 * the disk.
 */
#include "tests/hostile/TreeSnapshot.h"

#include "tests/support/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Larger files (the sparse one) are compared by size and times only.
constexpr std::int64_t kLargestCompared = std::int64_t { 16 } << 20;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;

char TypeOf(mode_t nMode)
{
    if (S_ISREG(nMode))
        return 'f';
    if (S_ISDIR(nMode))
        return 'd';
    if (S_ISLNK(nMode))
        return 'l';
    if (S_ISFIFO(nMode))
        return 'p';
    return '?';
}

TreeEntry EntryOf(const std::filesystem::path& path)
{
    TreeEntry entry;
    struct statx info { };
    // On failure the entry keeps its defaults, type '?' and zeros, yet its path still gets a key,
    // so it is not reported as removed.
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return entry;
    entry.chType = TypeOf(info.stx_mode);
    entry.nSize = static_cast<std::int64_t>(info.stx_size);
    entry.nModifiedNs = info.stx_mtime.tv_sec * kNsPerSecond + info.stx_mtime.tv_nsec;
    // Not every file system records a birth time. Without the mask bit the field stays 0 in both
    // snapshots and compares equal.
    if (info.stx_mask & STATX_BTIME)
        entry.nBirthNs = info.stx_btime.tv_sec * kNsPerSecond + info.stx_btime.tv_nsec;
    if (entry.chType == 'l')
        entry.strLinkTarget = std::filesystem::read_symlink(path).string();
    if (entry.chType == 'f' && entry.nSize <= kLargestCompared)
        entry.strBytes = ReadFile(path.string());
    // A folder's own times change whenever an entry is made in it; what it
    // holds is compared entry by entry instead.
    if (entry.chType == 'd')
        entry.nModifiedNs = entry.nSize = 0;
    return entry;
}

}

TreeSnapshot SnapshotTree(const std::filesystem::path& root)
{
    TreeSnapshot snapshot;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        snapshot[it->path().lexically_relative(root).string()] = EntryOf(it->path());
    return snapshot;
}

std::string DescribeChanges(const TreeSnapshot& before, const TreeSnapshot& after, const std::string& strExempt)
{
    std::string strChanges;
    for (const auto& [strPath, entry] : before) {
        if (strPath == strExempt)
            continue;
        const auto it = after.find(strPath);
        if (it == after.end())
            strChanges += "removed: " + strPath + "\n";
        else if (!(it->second == entry))
            strChanges += "changed: " + strPath + "\n";
    }
    // The first pass finds removed and changed paths; those known to the second map alone need
    // this pass.
    for (const auto& [strPath, entry] : after) {
        if (strPath != strExempt && !before.contains(strPath))
            strChanges += "appeared: " + strPath + "\n";
    }
    return strChanges;
}
