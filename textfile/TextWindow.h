#pragma once

#include "core/DateLabel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// By the first rule of date-style detection, January 2's heading must end
// within this many bytes from the start of the text.
inline constexpr std::size_t kTextWindowSize = 3010;

// The text is read in pieces this large, as a plain copy of a file does: a
// few hundred reads for a text of 50 MB rather than thousands, each straight
// into the window, and no more of the text held however large it is.
inline constexpr std::size_t kScanReadSize = 128 * 1024;

// Where a label must stand to count as a heading.
enum class LabelPlace {
    // Anywhere, standing whole.
    Anywhere,
    // Standing whole at the start of a line: at the text's first byte, after
    // a UTF-8 byte-order mark there, or after a CR or an LF, with nothing but
    // blanks and tabs before it on its line.
    LineStart,
};

// A window on a yearly text that only moves forward. Text before the search
// point is not searched again, and what is dropped from the front makes room
// for the next read; between two reads it keeps no more than the tail of a
// label, and whether that tail's line began with it. Zero bytes are ordinary
// bytes.
class TextWindow {
public:
    // Measures the text behind the stream, within what 32-bit offsets can
    // describe, and reads its first nFirstRead bytes (at most kScanReadSize).
    explicit TextWindow(std::FILE* pStream, std::size_t nFirstRead = kScanReadSize);

    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;

    std::int32_t TextSize() const { return m_nTextSize; }
    // The errno of the first seek or read of the text that failed, 0 while
    // none has. The text then ends where the failure stopped it.
    int ReadError() const { return m_nReadError; }

    // What the window holds; right after it is made, the text's first bytes.
    std::string_view Held() const { return { m_pBuffer.get(), m_nHeld }; }
    // Nothing of the text lies after what the window holds.
    bool TextEnds() const { return m_nUnread == 0; }

    struct Match {
        std::int32_t nOffset = 0;
        // Which of the labels stands there.
        std::size_t nLabel = 0;
    };

    // The first place at or after the search point where one of aLabels
    // stands whole, and in place; the search point moves past that label.
    // Nothing once the text has run out without one. *pnAnywhere, when
    // given, keeps the offset of the first place where one stands whole at
    // all, in place or not.
    std::optional<Match> Find(
        std::span<const std::string> aLabels, LabelPlace place, std::optional<std::int32_t>* pnAnywhere = nullptr);

    // Reads the text again from nOffset on, which becomes the search point.
    void MoveTo(std::int32_t nOffset);

private:
    // Whether the held byte at nAt starts a line.
    bool StartsLine(std::size_t nAt) const;
    void Drop(std::size_t nCount);
    void Fill(std::size_t nMost = kScanReadSize);

    // A read and the tail of a label kept from the read before.
    static constexpr std::size_t kWindowSize = kScanReadSize + kLongestLabelLength;

    std::FILE* m_pStream;
    std::int32_t m_nTextSize = 0;
    std::int64_t m_nUnread = 0;
    std::unique_ptr<char[]> m_pBuffer = std::make_unique_for_overwrite<char[]>(kWindowSize);
    std::size_t m_nHeld = 0;
    std::int64_t m_nHeldStart = 0;
    std::size_t m_nSearchFrom = 0;
    // Nothing but blanks and tabs stands between the last line end and the
    // first byte held.
    bool m_bHeldStartsLine = true;
    int m_nReadError = 0;
};
