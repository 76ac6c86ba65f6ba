/*
 * Measures how blanks change the width of the text around them and remembers each answer per font.
 * LetterLoss and BlankRun each pass a key and a measuring function to Lookup, which runs the
 * function when the key is new.
 */
#include "platform/detail/BlankKerning.h"

#include <QString>

namespace platform::detail {

std::shared_ptr<BlankKerning> BlankKerning::Of(const QFont& font)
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
    // When all slots are taken the oldest table is replaced; callers still holding it keep it
    // alive through their shared_ptr.
    auto& pTable = aTables[nNext];
    nNext = (nNext + 1) % kFonts;
    pTable = std::make_shared<BlankKerning>(font);
    return pTable;
}

BlankKerning::BlankKerning(const QFont& font)
    : m_font(font)
    , m_metrics(font)
{
}

template<class Shape> qreal BlankKerning::Lookup(const Case& key, const Shape& shape)
{
    const bool bDirect = key.ch.unicode() < kDirect && key.nBlanks < kDirectBlanks;
    if (bDirect) {
        // An optional tells "not measured" from a measured 0.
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

// If the letter is 7 wide, a blank 3 and the pair 9, the loss is 1.
qreal BlankKerning::LetterLoss(QChar ch)
{
    return Lookup(Case { ch, 0 }, [this, ch] {
        const QString letter(ch);
        return m_metrics.horizontalAdvance(letter) + m_metrics.horizontalAdvance(QStringLiteral(" "))
            - m_metrics.horizontalAdvance(letter + u' ');
    });
}

// nBlanks must be at least 1, since 0 in the key marks a letter's loss.
qreal BlankKerning::BlankRun(int nBlanks, QChar next)
{
    return Lookup(Case { next, nBlanks }, [this, nBlanks, next] {
        const QString blanks(nBlanks, u' ');
        if (next.isNull())
            return m_metrics.horizontalAdvance(blanks);
        return m_metrics.horizontalAdvance(blanks + next) - m_metrics.horizontalAdvance(QString(next));
    });
}

} // namespace platform::detail
