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

    explicit PlaceholderText(std::uint64_t nSeed);

    // One paragraph of whole sentences, from nMin to nMax bytes long; when
    // the sentences cannot meet the range exactly, single words finish it.
    // nMax must be at least nMin plus the longest word and two bytes.
    std::string Paragraph(std::size_t nMin, std::size_t nMax);

    // A made-up reference in parentheses, such as "(Lamplight 3:16)".
    std::string Reference();

    static std::span<const std::string_view> Sentences();

private:
    std::uint64_t Next();
    std::size_t Below(std::size_t nBound);
    void AppendWords(std::string& strText, std::size_t nMin);
    void MarkUsed(std::size_t nSentence);

    std::uint64_t m_nState;
    std::array<bool, kSentenceCount> m_aUsed {};
    std::size_t m_nUsedCount = 0;
};
