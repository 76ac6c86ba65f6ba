#pragma once

#include <cstddef>
#include <string>

// At most this many bytes of one entry are read, from the start of its date
// label: more than any day's heading, scripture and comment together.
inline constexpr std::size_t kEntryReadLimit = 16383;

// An entry read past the start of the next day's label by this many bytes
// still holds the line break and the blank line that end its comment.
inline constexpr std::size_t kEntryOverlap = 30;

// An entry saved with Unix line ends (LF but no CR at all) is read as if
// every LF were CR LF; one with any CR is left as it is. The entry is the
// text's first nEntryLength bytes; what follows (the start of the next
// day's entry, read with it) is left as it is, whatever its line ends.
void ExpandUnixLineEnds(std::string& strText, std::size_t nEntryLength = std::string::npos);

// Drops the heading line and the blank lines after it, and joins lines that
// a single CR LF wraps with one blank. Blank-line breaks stay. A text
// without a CR becomes empty.
void NormalizeEntryText(std::string& strText);

// The scripture is the first line of the normalised text, the comment the
// next non-empty one; anything after that is not used.
void SplitEntry(const std::string& strText, std::string& strScripture, std::string& strComment);
