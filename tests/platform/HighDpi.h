#pragma once

// What the high-resolution tests share: the setting the process runs under
// (its environment, set by CTest), where pictures go, and how text is found
// in a rendered image.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/CWnd.h"

namespace test {

// The device pixel ratio this run's environment asks of the screen.
inline double ExpectedDevicePixelRatio()
{
    bool bOk = false;
    const double ratio = qEnvironmentVariable("QUORVEL_EXPECTED_DPR").toDouble(&bOk);
    return bOk && ratio > 0 ? ratio : 1.0;
}

// The logical resolution this run's environment asks of the screen: 96
// unless the setting turns the pixel ratios off and sets the font
// resolution (QT_ENABLE_HIGHDPI_SCALING=0, QT_FONT_DPI), as a desktop does
// that scales its fonts rather than its pixels.
inline int ExpectedDotsPerInch()
{
    bool bOk = false;
    const int nDots = qEnvironmentVariable("QUORVEL_EXPECTED_DPI").toInt(&bOk);
    return bOk && nDots > 0 ? nDots : 96;
}

// A short name of the setting, for the names of the pictures kept.
inline std::string SettingName()
{
    const QString name = qEnvironmentVariable("QUORVEL_HIDPI_SETTING");
    return name.isEmpty() ? "dpr1" : name.toStdString();
}

// Keeps a rendered picture in the build tree as a test artefact.
inline void KeepPicture(const QImage& image, const std::string& strName)
{
    const QString folder = qEnvironmentVariable("QUORVEL_ARTEFACT_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    image.save(QDir(folder).filePath(QString::fromStdString(strName + "-" + SettingName() + ".png")));
}

// A rectangle of logical pixels as the device pixels it covers.
inline QRect ToDevice(const QRect& logical, double dRatio)
{
    const int left = static_cast<int>(std::floor(logical.left() * dRatio));
    const int top = static_cast<int>(std::floor(logical.top() * dRatio));
    const int right = static_cast<int>(std::ceil((logical.right() + 1) * dRatio));
    const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * dRatio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A control's client area in its dialog's coordinates, in logical pixels.
inline QRect ClientInDialog(CWnd* pControl)
{
    QWidget* widget = pControl->m_hWnd;
    CRect client;
    pControl->GetClientRect(client);
    const QPoint inset((widget->width() - client.Width()) / 2, (widget->height() - client.Height()) / 2);
    return QRect(widget->mapTo(widget->window(), inset), QSize(client.Width(), client.Height()));
}

inline bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The bounding box of the dark pixels inside area (device pixels).
inline QRect InkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (IsInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Of the sharp edges between neighbouring columns inside area, the share
// that falls inside a pair of device pixels (2k, 2k + 1). Text rendered at
// the logical resolution and enlarged twice has none; text rendered at the
// device's own resolution has about half.
inline double ShareOfEdgesInsidePixelPairs(const QImage& image, const QRect& area)
{
    constexpr int kSharpStep = 96;
    int inside = 0;
    int total = 0;
    const QRect box = area & image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x < box.right(); ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x + 1, y))) < kSharpStep)
                continue;
            ++total;
            if (x % 2 == 0)
                ++inside;
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(inside) / total;
}

// A button's text as shown: "&x" is x, "&&" is "&".
inline QString Unprefixed(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// Where a control's text goes, and whether the text fits there.
struct TextFit {
    QString text;
    bool bFits = false;
};

inline TextFit FitOf(QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    QRect area;
    QString text;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        text = Unprefixed(button->text());
        area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        text = combo->currentText();
        area = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        area = label->contentsRect();
    } else {
        return {};
    }
    const QRect needed = metrics.boundingRect(text);
    return { text, needed.width() <= area.width() && metrics.height() <= area.height() };
}

} // namespace test
