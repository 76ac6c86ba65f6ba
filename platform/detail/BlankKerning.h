#pragma once

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform::detail {

// What kerning with blanks changes, in one font: shaped once a process for
// each case and font, since every paragraph of a font asks for the same few.
class BlankKerning {
public:
    // The table of the font, made when first asked for.
    static std::shared_ptr<BlankKerning> Of(const QFont& font);

    explicit BlankKerning(const QFont& font);

    // What a letter's kerning with the blank after it takes off its advance.
    qreal LetterLoss(QChar ch);
    // The advance of nBlanks blanks before the letter next, or at the end of
    // the paragraph for a null next.
    qreal BlankRun(int nBlanks, QChar next);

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

    template<class Shape> qreal Lookup(const Case& key, const Shape& shape);

    QFont m_font;
    QFontMetricsF m_metrics;
    std::array<std::array<std::optional<qreal>, kDirect>, kDirectBlanks> m_aDirect {};
    std::vector<std::pair<Case, qreal>> m_aOthers;
};

} // namespace platform::detail
