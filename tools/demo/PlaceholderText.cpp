/*
 * Builds text from fixed tables, steered by a small seeded generator. Paragraph, AppendWords and
 * Reference all draw through Below, which reduces a number from Next, so one draw more or less
 * shifts everything that the object produces afterwards. The marks of used sentences also outlive
 * a call: a second paragraph goes on with those the first one left. Adding, removing or reordering
 * table entries changes the text that a seed gives.
 */
#include "tools/demo/PlaceholderText.h"

#include <array>

namespace {

// No sentence names a month or a month's first three letters with a capital:
// the viewer finds each day by searching for its date label.
constexpr std::array<std::string_view, PlaceholderText::kSentenceCount> kSentences {
    "The morning light finds its way through the window long before the house is awake.",
    "A quiet hour at the start of the day is worth more than a busy one at its end.",
    "Patience is not waiting idly, but keeping a steady heart while the answer ripens.",
    "Kindness spoken softly travels further than a sharp word shouted across the street.",
    "Read slowly, and let each line settle before you turn to the next one.",
    "The kettle sings, the bread is warm, and there is time enough for everything that matters.",
    "A small act of help, offered without being asked, can change the whole shape of a neighbour's day.",
    "Light falls on the tired and the rested alike, and it asks nothing in return.",
    "When the path is unclear, take the next honest step and trust the road to show itself.",
    "Gentle words are like rain on dry ground: they are taken in quietly and bear fruit in time.",
    "Every dawn is an invitation to begin again, without carrying the weight of old mistakes.",
    "Listen first, and speak only when your words can add something good to the silence.",
    "The open page waits patiently for the reader who is willing to give it a little attention.",
    "A grateful heart notices the small gifts: a clear sky, a kind letter, a shared meal.",
    "Those who plant trees whose shade they will never sit in understand what hope really is.",
    "Courage is often quiet; it is the voice at the end of the day that says, I will try again tomorrow.",
    "Be slow to judge and quick to forgive, for everyone carries a burden we cannot see.",
    "The river does not hurry, yet it reaches the sea in its own good time.",
    "Morning dew rests on every leaf without choosing which ones deserve it.",
    "True friendship shows itself most clearly in the hours when there is nothing to gain from it.",
    "Take time to rest, for even the fields lie fallow before they give a richer harvest.",
    "A lamp set on a table gives light to everyone in the room, not only to the one who lit it.",
    "Honesty in small things builds the trust that carries us through the large ones.",
    "The birds begin their song before the sun appears, as if they already know it is coming.",
    "Humility is not thinking less of yourself, but thinking of yourself a little less often.",
    "Words read in the early light often stay with us until evening.",
    "Hold your plans lightly and your promises firmly.",
    "A soft answer turns away anger, and a patient ear can calm a troubled friend.",
    "There is joy in finishing a task well, even when nobody else sees the care it took.",
    "Each season has its own beauty: the bare branch as much as the blossom.",
    "Generosity is measured less by what we give than by how gladly we give it.",
    "Do not be anxious about tomorrow; today has enough to fill your hands and your heart.",
    "A good habit, kept day after day, becomes a quiet strength that no storm can easily shake.",
    "The stars are still there at noon, though the brightness of the day hides them from view.",
    "Peace often begins with a single decision to let a grievance go.",
    "Sit for a moment with the text before you, and ask what it might teach you today.",
    "Small seeds, well tended, grow into gardens that feed many families.",
    "The warmth of a welcome can be felt long after the door has closed.",
    "Wisdom grows where questions are asked with an honest and open mind.",
    "A steady lamp on the windowsill has guided many travellers safely home.",
    "Encouragement costs nothing, yet it can give someone the strength to carry on.",
    "Let the first thoughts of the morning be thankful ones, and the day will often follow their lead.",
};

constexpr std::array<std::string_view, 8> kBooks {
    "Placeholder",
    "Lamplight",
    "Dayspring",
    "Stillwater",
    "Hearthstone",
    "Meadowsong",
    "Waysides",
    "Lanterns",
};
// Reference counts from 1, so chapters run from 1 to 30 and verses from 1 to 40.
constexpr std::size_t kChapters = 30;
constexpr std::size_t kVerses = 40;

// Single words for the last few bytes of a paragraph: short, and without
// anything that could read as a date label.
constexpr std::array<std::string_view, 12> kWords {
    "light",
    "peace",
    "morning",
    "calm",
    "patience",
    "grace",
    "rest",
    "hope",
    "kindness",
    "quiet",
    "dawn",
    "joy",
};
// The length of "patience" and "kindness". It is kept by hand, so a longer word in kWords means
// raising it, and the check below then shows whether kMinSpan still suffices.
constexpr std::size_t kLongestWord = 8;
// A blank, the longest word and the full stop always fit above the minimum.
static_assert(PlaceholderText::kMinSpan >= kLongestWord + 2);

}

PlaceholderText::PlaceholderText(std::uint64_t nSeed)
    : m_nState(nSeed)
{
}

// The span views a table with static storage, so it stays valid for the whole run and needs no
// generator object.
std::span<const std::string_view> PlaceholderText::Sentences()
{
    return kSentences;
}

// SplitMix64: fixed arithmetic on 64-bit unsigned integers, so the sequence
// does not depend on the standard library's distributions.
std::uint64_t PlaceholderText::Next()
{
    // Only this fixed step changes the state; the lines below scramble a copy. Unsigned overflow
    // wraps by definition, and the sequence relies on it.
    std::uint64_t z = (m_nState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Gives 0 to nBound - 1. nBound must not be 0, as the remainder would be undefined.
std::size_t PlaceholderText::Below(std::size_t nBound)
{
    return static_cast<std::size_t>(Next() % nBound);
}

// Draws a target length, then adds sentences until it is reached or no unused one fits. A sentence
// may overshoot the target but not nMax, and falling short of the target is fine as long as nMin
// is met. For 83 to 233, Below(151) giving 67 sets a target of 150.
std::string PlaceholderText::Paragraph(std::size_t nMin, std::size_t nMax)
{
    // The + 1 makes nMax itself a possible target.
    const std::size_t nTarget = nMin + Below(nMax - nMin + 1);
    std::string strText;
    while (strText.size() < nTarget) {
        // Start from a random sentence and take the first unused one that fits.
        const std::size_t nPick = Below(kSentences.size());
        bool bPlaced = false;
        // Goes round the table once from the pick: from 40 it tries 40, 41, 0, 1 and so on, so
        // every unused sentence gets its chance.
        for (std::size_t nStep = 0; nStep < kSentences.size() && !bPlaced; ++nStep) {
            const std::size_t i = (nPick + nStep) % kSentences.size();
            // The length with this sentence added, with a joining blank unless it is the first.
            const std::size_t nGrown = strText.size() + (strText.empty() ? 0 : 1) + kSentences[i].size();
            if (m_aUsed[i] || nGrown > nMax)
                continue;
            if (!strText.empty())
                strText += ' ';
            strText += kSentences[i];
            MarkUsed(i);
            bPlaced = true;
        }
        // Every sentence was tried and nothing was added, so another round would fail in the same
        // way.
        if (!bPlaced)
            break;
    }
    if (strText.size() < nMin)
        AppendWords(strText, nMin);
    return strText;
}

// Sentences repeat only once all of them have been used, and never twice in
// a row.
void PlaceholderText::MarkUsed(std::size_t nSentence)
{
    // On the 42nd sentence all marks are cleared and this one alone is set again, hence the count
    // of 1. That keeps it from coming next, and leaves Paragraph with unused sentences to choose
    // from at all times.
    if (++m_nUsedCount == kSentences.size()) {
        m_aUsed.fill(false);
        m_nUsedCount = 1;
    }
    m_aUsed[nSentence] = true;
}

// Closes a paragraph that is still shorter than nMin with a short sentence of single words. It
// cannot pass nMax when the range is at least kMinSpan wide: for an nMin of 100, a text of 99
// bytes grows by a blank, at most 8 letters and the full stop, to 109.
void PlaceholderText::AppendWords(std::string& strText, std::size_t nMin)
{
    // At least one word, so that the full stop never follows a sentence's own.
    bool bFirst = true;
    do {
        const std::string_view strWord = kWords[Below(kWords.size())];
        if (!strText.empty())
            strText += ' ';
        // Taken after the blank, so it marks the word's first letter.
        const std::size_t nStart = strText.size();
        strText += strWord;
        // Works because the words in kWords all start with a lowercase ASCII letter: 'l' becomes
        // 'L'.
        if (bFirst)
            strText[nStart] = static_cast<char>(strText[nStart] - 'a' + 'A');
        // The + 1 in the condition below counts the full stop still to come.
        bFirst = false;
    } while (strText.size() + 1 < nMin);
    strText += '.';
}

// Draws book, chapter and verse in that order. The longest result, such as "(Hearthstone 30:40)",
// has 19 bytes, which DemoEntries takes off the scripture's range together with a blank.
std::string PlaceholderText::Reference()
{
    const std::string_view strBook = kBooks[Below(kBooks.size())];
    const std::size_t nChapter = 1 + Below(kChapters);
    const std::size_t nVerse = 1 + Below(kVerses);
    std::string strReference = "(";
    strReference += strBook;
    strReference += ' ';
    strReference += std::to_string(nChapter);
    strReference += ':';
    strReference += std::to_string(nVerse);
    strReference += ')';
    return strReference;
}
