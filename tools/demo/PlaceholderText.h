#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Pleasant, neutral paragraphs built from the generator's own sentences.
// A fixed pseudo-random sequence picks them, so the same seed always gives
// the same text on every machine. One object never repeats a sentence until
// it has used them all.
class PlaceholderText {
public:
    static constexpr std::size_t kMinSpan = 10;
    static constexpr std::size_t kSentenceCount = 42;

    explicit PlaceholderText(std::uint64_t seed);

    // One paragraph of whole sentences, from min to max bytes long; when the
    // sentences cannot meet the range exactly, single words finish it.
    // max must be at least min plus the longest word and two bytes.
    std::string Paragraph(std::size_t min, std::size_t max);

    // A made-up reference in parentheses, such as "(Lamplight 3:16)".
    std::string Reference();

    static std::span<std::string_view const> Sentences();

private:
    std::uint64_t Next();
    std::size_t Below(std::size_t bound);
    void AppendWords(std::string& text, std::size_t min);
    void MarkUsed(std::size_t sentence);

    std::uint64_t m_state;
    std::array<bool, kSentenceCount> m_used {};
    std::size_t m_usedCount { 0 };
};
