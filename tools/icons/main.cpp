// quorvel-icon-png: renders the program's XPM icon to PNG files of the sizes
// that icon themes ask for. Qt reads the drawing and writes the files.

#include "tools/icons/ImageScale.h"

#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QString>

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kMaxIconSize = 1024;

constexpr char kUsage[] = "usage: quorvel-icon-png ICON.xpm SIZE OUT.png [SIZE OUT.png ...]\n";

bool ParseSize(const std::string& strWord, int& nSize)
{
    const char* const pEnd = strWord.data() + strWord.size();
    const auto [pStop, error] = std::from_chars(strWord.data(), pEnd, nSize);
    return error == std::errc() && pStop == pEnd && nSize >= 1 && nSize <= kMaxIconSize;
}

// QSaveFile writes beside the target and renames, so that a build stopped
// halfway never leaves a truncated icon that looks up to date.
bool WritePng(const QImage& image, const std::string& strPath)
{
    QSaveFile file(QString::fromStdString(strPath));
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> aArgs(argv + 1, argv + argc);
    if (aArgs.size() < 3 || aArgs.size() % 2 == 0) {
        std::cerr << kUsage;
        return kUsageError;
    }
    std::vector<int> aSizes;
    for (std::size_t i = 1; i < aArgs.size(); i += 2) {
        int nSize = 0;
        if (!ParseSize(aArgs[i], nSize)) {
            std::cerr << "quorvel-icon-png: size \"" << aArgs[i] << "\" is not a whole number from 1 to "
                      << kMaxIconSize << "\n";
            return kUsageError;
        }
        aSizes.push_back(nSize);
    }

    QImageReader reader(QString::fromStdString(aArgs[0]), "XPM");
    const QImage icon = reader.read();
    if (icon.isNull()) {
        std::cerr << "quorvel-icon-png: cannot read " << aArgs[0] << ": " << reader.errorString().toStdString() << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < aSizes.size(); ++i) {
        const std::string& strPath = aArgs[2 + 2 * i];
        if (!WritePng(ScaleImage(icon, aSizes[i], aSizes[i]), strPath)) {
            std::cerr << "quorvel-icon-png: cannot write " << strPath << "\n";
            return 1;
        }
    }
    return 0;
}
