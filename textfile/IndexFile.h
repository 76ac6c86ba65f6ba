#pragma once

#include "core/DayOffsetTable.h"
#include "textfile/FileStatus.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The index file holds the table's 370 slots in slot order, each as a
// 4-byte little-endian signed integer, and nothing else.
inline constexpr std::size_t kIndexValueSize = 4;
inline constexpr std::size_t kIndexFileSize = kIndexValueSize * std::tuple_size_v<DayOffsetTable>;

// The table, when the file is a regular file that holds at least all 370
// values; bytes after them are not read.
std::optional<DayOffsetTable> ReadIndexFile(const std::string& strPath);

// Writes a new file beside strPath and renames it over strPath, so that the
// old index stays whole until the new one is complete, and the new one
// carries a fresh creation time. Its mode is what creating strPath would
// give: 0666 less the umask the process started with. False when nothing was
// replaced: the folder cannot be written or is gone, the disk is full, or
// the process may not write a file that large (the write never raises
// SIGXFSZ); nothing is then left behind. A crash in the middle leaves at
// most a temporary file, which RemoveIndexLeftovers removes.
bool WriteIndexFile(const std::string& strPath, const DayOffsetTable& aTable);

// Removes from the index file's folder what index writes cut short by a
// crash have left: regular files whose names have the writer's temporary
// pattern, and nothing else. A write still under way in another process
// then fails, which is harmless, since the index is only a cache.
// An empty path names no index and no folder: nothing is removed.
void RemoveIndexLeftovers(const std::string& strIndexPath);

// Whether the index file's folder may hold such leftovers: there is no index,
// or the folder's entries changed in a later second than the index was put
// in place (its status-change time, which the rename over the old index
// sets). Two looks at the status, none at the folder's entries; a leftover
// of the very second the index was put in place waits until the folder
// changes again.
bool MayHoldIndexLeftovers(const std::string& strIndexPath);

// Whether a table read from an index file may describe a text of nTextSize
// bytes in a year of nDaysInYear days: the stored size equals it, the entry
// count lies in 1..nDaysInYear, and the offsets of the recorded days lie
// within the text and strictly increase. Anything else is stale, foreign or
// damaged.
bool IsIndexUsable(const DayOffsetTable& aTable, std::int64_t nTextSize, std::int32_t nDaysInYear);

// Whether an index of that status was made after the text of that status
// was last written, in a later second, since an index of the same second
// may predate the text's last change; and not before the text's last status
// change, to the nanosecond, so that a text copied in with its old times
// over an index of another text is not taken for the one indexed. The file
// system stamps both in ticks of a few milliseconds: an index made in the
// very tick of the text's change counts, and should a copy of another text
// fall in that tick, the check of each entry shown finds it out.
bool IsIndexMadeAfterText(const FileStatus& index, const FileStatus& text);
