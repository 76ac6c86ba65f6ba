// quorvel-icon-png: renders the program's icon to PNG files of the sizes
// that icon themes ask for, from its 32 x 32 pixels (an XPM file), which
// small sizes keep crisp, or from its scalable drawing (an SVG file), which
// large sizes draw anew. Qt reads the drawing and writes the files.

#include "tools/icons/ImageScale.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>

#include <charconv>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kMaxIconSize = 1024;

constexpr char kUsage[] = "usage: quorvel-icon-png ICON.xpm|ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n";

// The icon at a given size in pixels, square.
using Renderer = std::function<QImage(int)>;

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

// An SVG drawing is drawn at each size; any other is read as XPM pixels and
// scaled by area averaging.
bool OpenDrawing(const std::string& strPath, Renderer& render, std::string& strError)
{
    const QString path = QString::fromStdString(strPath);
    if (strPath.ends_with(".svg")) {
        auto pSvg = std::make_shared<QSvgRenderer>(path);
        if (!pSvg->isValid()) {
            strError = "not a valid SVG drawing";
            return false;
        }
        render = [pSvg](int nSize) {
            QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            pSvg->render(&painter);
            painter.end();
            return image.convertToFormat(QImage::Format_RGBA8888);
        };
        return true;
    }
    QImageReader reader(path, "XPM");
    const QImage pixels = reader.read();
    if (pixels.isNull()) {
        strError = reader.errorString().toStdString();
        return false;
    }
    render = [pixels](int nSize) { return ScaleImage(pixels, nSize, nSize); };
    return true;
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

    Renderer render;
    std::string strError;
    if (!OpenDrawing(aArgs[0], render, strError)) {
        std::cerr << "quorvel-icon-png: cannot read " << aArgs[0] << ": " << strError << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < aSizes.size(); ++i) {
        const std::string& strPath = aArgs[2 + 2 * i];
        if (!WritePng(render(aSizes[i]), strPath)) {
            std::cerr << "quorvel-icon-png: cannot write " << strPath << "\n";
            return 1;
        }
    }
    return 0;
}
