#include "platform/detail/ShapedParagraph.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <memory>

namespace platform::detail {
namespace {

// Characters that shape as themselves wherever they stand: printable Latin
// text and the punctuation, currency and letter-like signs that the Western
// code page brings.
bool StandsForItself(QChar ch)
{
    const char16_t code = ch.unicode();
    if (code >= 0x20 && code <= 0x7E)
        return true;
    if (code >= 0xA0 && code <= 0x2FF)
        return code != 0xAD; // a soft hyphen shows only at a line's end
    return (code >= 0x2010 && code <= 0x2027) || (code >= 0x2030 && code <= 0x205E)
        || (code >= 0x20A0 && code <= 0x20CF) || (code >= 0x2100 && code <= 0x214F);
}

} // namespace

// What kerning with blanks changes, in one font: shaped once a process for
// each case and font, since every paragraph of a font asks for the same few.
class BlankKerning {
public:
    // The table of the font, made when first asked for.
    static std::shared_ptr<BlankKerning> Of(const QFont& font)
    {
        // A dialog's panels use two faces at one size at a time, the credit
        // strip two more; room for a few sizes on top.
        constexpr size_t kFonts = 8;
        static std::array<std::shared_ptr<BlankKerning>, kFonts> aTables;
        static size_t nNext = 0;
        for (const auto& pTable : aTables) {
            if (pTable && pTable->m_font == font)
                return pTable;
        }
        auto& pTable = aTables[nNext];
        nNext = (nNext + 1) % kFonts;
        pTable = std::make_shared<BlankKerning>(font);
        return pTable;
    }

    explicit BlankKerning(const QFont& font)
        : m_font(font)
        , m_metrics(font)
    {
    }

    // What a letter's kerning with the blank after it takes off its advance.
    qreal LetterLoss(QChar ch)
    {
        return Lookup(Case { ch, 0 }, [this, ch] {
            const QString letter(ch);
            return m_metrics.horizontalAdvance(letter) + m_metrics.horizontalAdvance(QStringLiteral(" "))
                - m_metrics.horizontalAdvance(letter + u' ');
        });
    }

    // The advance of nBlanks blanks before the letter next, or at the end of
    // the paragraph for a null next.
    qreal BlankRun(int nBlanks, QChar next)
    {
        return Lookup(Case { next, nBlanks }, [this, nBlanks, next] {
            const QString blanks(nBlanks, u' ');
            if (next.isNull())
                return m_metrics.horizontalAdvance(blanks);
            return m_metrics.horizontalAdvance(blanks + next) - m_metrics.horizontalAdvance(QString(next));
        });
    }

private:
    // A letter's loss (nBlanks 0), or a run of blanks before a letter.
    struct Case {
        QChar ch;
        int nBlanks;
        bool operator==(const Case&) const = default;
    };

    // The common cases, a letter of the first 256 and no blank or one, are
    // looked up at once; the others are searched.
    static constexpr size_t kDirect = 256;
    static constexpr int kDirectBlanks = 2;

    template<class Shape> qreal Lookup(const Case& key, const Shape& shape)
    {
        const bool bDirect = key.ch.unicode() < kDirect && key.nBlanks < kDirectBlanks;
        if (bDirect) {
            std::optional<qreal>& known = m_aDirect[static_cast<size_t>(key.nBlanks)][key.ch.unicode()];
            if (!known)
                known = shape();
            return *known;
        }
        for (const auto& [known, nAdvance] : m_aOthers) {
            if (known == key)
                return nAdvance;
        }
        const qreal nAdvance = shape();
        m_aOthers.emplace_back(key, nAdvance);
        return nAdvance;
    }

    QFont m_font;
    QFontMetricsF m_metrics;
    std::array<std::array<std::optional<qreal>, kDirect>, kDirectBlanks> m_aDirect {};
    std::vector<std::pair<Case, qreal>> m_aOthers;
};

ShapedParagraph::ShapedParagraph(const QString& text, const QFont& font)
    : m_text(text)
    , m_pKerning(BlankKerning::Of(font))
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    // Lines are cut where asked, and a line's blanks are part of its width.
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);

    // A layout line for each word and the blanks after it, the first with
    // the blanks that open the paragraph: each line's width gives where the
    // next word starts, at a cost linear in the paragraph.
    m_aWordStarts.push_back(0);
    const qsizetype firstWord
        = std::find_if(text.begin(), text.end(), [](QChar ch) { return ch != u' '; }) - text.begin();
    for (qsizetype i = firstWord + 1; i < text.size(); ++i) {
        if (text[i] != u' ' && text[i - 1] == u' ')
            m_aWordStarts.push_back(i);
    }
    layout.beginLayout();
    qreal x = 0;
    for (size_t k = 0; k < m_aWordStarts.size(); ++k) {
        const qsizetype start = m_aWordStarts[k];
        const bool bLast = k + 1 == m_aWordStarts.size();
        const qsizetype end = bLast ? text.size() : m_aWordStarts[k + 1];
        qsizetype wordEnd = end;
        while (wordEnd > start && text[wordEnd - 1] == u' ')
            --wordEnd;
        QTextLine line = layout.createLine();
        line.setNumColumns(static_cast<int>(end - start));
        m_aWordEnds.push_back(wordEnd);
        m_aStartX.push_back(x);
        x += line.naturalTextWidth();
        const qreal nBlanks
            = end > wordEnd ? m_pKerning->BlankRun(static_cast<int>(end - wordEnd), bLast ? QChar() : text[end]) : 0;
        m_aEndX.push_back(x - nBlanks);
    }
    layout.endLayout();
    m_nWidth = x;
}

bool ShapedParagraph::CanShape(const QString& text)
{
    // A paragraph of blanks alone has no word to measure from.
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch != u' '; })
        && std::all_of(text.begin(), text.end(), StandsForItself);
}

std::optional<qreal> ShapedParagraph::XOfStart(qsizetype nPos) const
{
    const auto it = std::lower_bound(m_aWordStarts.begin(), m_aWordStarts.end(), nPos);
    if (it == m_aWordStarts.end() || *it != nPos)
        return std::nullopt;
    return m_aStartX[static_cast<size_t>(it - m_aWordStarts.begin())];
}

// The kerning of the last letter with a blank that the stretch does not hold
// is taken back.
std::optional<qreal> ShapedParagraph::XOfEnd(qsizetype nPos) const
{
    if (nPos == m_text.size())
        return m_nWidth;
    const auto it = std::lower_bound(m_aWordEnds.begin(), m_aWordEnds.end(), nPos);
    if (it == m_aWordEnds.end() || *it != nPos || nPos == 0 || m_text[nPos - 1] == u' ')
        return std::nullopt;
    return m_aEndX[static_cast<size_t>(it - m_aWordEnds.begin())] + m_pKerning->LetterLoss(m_text[nPos - 1]);
}

std::optional<qreal> ShapedParagraph::StretchWidth(qsizetype nFrom, qsizetype nTo) const
{
    if (nFrom >= nTo)
        return nFrom == nTo ? std::optional<qreal>(0) : std::nullopt;
    const auto from = XOfStart(nFrom);
    const auto to = XOfEnd(nTo);
    if (!from || !to)
        return std::nullopt;
    return *to - *from;
}

} // namespace platform::detail
