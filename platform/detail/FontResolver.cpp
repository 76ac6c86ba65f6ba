#include "platform/detail/FontResolver.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

#include "platform/detail/TextCodec.h"

namespace {

struct FaceAlias {
    const char* face;
    const char* family;
};

// Liberation's faces are drawn to the metrics of these, so a dialog laid out
// in units of one keeps its proportions.
constexpr std::array<FaceAlias, 2> kAliases = { {
    { "Arial", "Liberation Sans" },
    { "MS Sans Serif", "Liberation Sans" },
} };

bool HasFamily(const QString& family)
{
    // Asked for every font a dialog and its paints make; the system's
    // families are listed once a process.
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

bool StripSuffix(QString& face, const QString& suffix)
{
    if (face.size() > suffix.size() && face.endsWith(suffix, Qt::CaseInsensitive)) {
        face.chop(suffix.size());
        return true;
    }
    return false;
}

QString AliasOf(const QString& face)
{
    for (const FaceAlias& alias : kAliases) {
        if (face.compare(QLatin1String(alias.face), Qt::CaseInsensitive) == 0) {
            const QString family = QString::fromLatin1(alias.family);
            if (HasFamily(family))
                return family;
        }
    }
    return face;
}

// A face name as dialog code gives it, turned into what this system has.
struct ResolvedFace {
    QString family;
    bool bBold = false;
    bool bItalic = false;
};

ResolvedFace ResolveFace(std::string_view faceName)
{
    ResolvedFace result;
    QString face = platform::detail::ToQString(faceName).trimmed();
    if (HasFamily(face)) {
        result.family = face;
        return result;
    }
    // Peel style words off the end, last first: "Arial Bold Italic".
    for (bool peeled = true; peeled;) {
        peeled = false;
        if (StripSuffix(face, QStringLiteral(" Italic"))) {
            result.bItalic = true;
            peeled = true;
        } else if (StripSuffix(face, QStringLiteral(" Bold"))) {
            result.bBold = true;
            peeled = true;
        }
        if (peeled && HasFamily(face))
            break;
    }
    result.family = HasFamily(face) ? face : AliasOf(face);
    return result;
}

} // namespace

namespace platform::detail {

QFont MakeFont(std::string_view faceName, int nPixelHeight)
{
    const ResolvedFace face = ResolveFace(faceName);
    QFont font(face.family);
    font.setPixelSize(nPixelHeight > 0 ? nPixelHeight : 1);
    font.setBold(face.bBold);
    font.setItalic(face.bItalic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

void InstallFontSubstitutions()
{
    for (const FaceAlias& alias : kAliases) {
        const QString family = QString::fromLatin1(alias.family);
        if (HasFamily(family))
            QFont::insertSubstitution(QString::fromLatin1(alias.face), family);
    }
}

} // namespace platform::detail
