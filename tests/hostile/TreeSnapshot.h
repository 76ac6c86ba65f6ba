#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// What a folder tree holds, entry by entry, without following links or
// reading anything but regular files: the type, the size, the last-write
// and birth times, a link's target and a regular file's bytes (for files
// small enough to read; larger ones are compared by size and times).
struct TreeEntry {
    char chType = '?';
    std::int64_t nSize = 0;
    std::int64_t nModifiedNs = 0;
    std::int64_t nBirthNs = 0;
    std::string strLinkTarget;
    std::string strBytes;

    bool operator==(const TreeEntry&) const = default;
};

// Keyed by the path relative to the tree's root.
using TreeSnapshot = std::map<std::string, TreeEntry>;

TreeSnapshot SnapshotTree(const std::filesystem::path& root);

// One line per entry that appeared, disappeared or changed, other than the
// one at strExempt; empty when the two agree.
std::string DescribeChanges(const TreeSnapshot& before, const TreeSnapshot& after, const std::string& strExempt);
