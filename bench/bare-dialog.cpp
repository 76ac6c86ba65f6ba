// The bare dialog as a program of its own, to weigh the viewer's process
// against: it shows the dialog, in the viewer's style, and waits until it
// is closed. With "--texts FOLDER" its panels draw the scripture and comment
// held in FOLDER/scripture.txt and FOLDER/comment.txt (single-byte text);
// with "--first-paint" it reports the first paint of both panels and ends.

#include "bench/BareDialog.h"
#include "bench/FirstPaintReport.h"

#include <QApplication>
#include <QFile>

#include <cstring>
#include <memory>

namespace {

QString ReadText(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The viewer's look, so that only what the viewer adds is weighed.
    QApplication::setStyle(QStringLiteral("Windows"));
    BareDialog dialog;
    std::unique_ptr<FirstPaintReport> pReport;
    for (int nArg = 1; nArg < argc; ++nArg) {
        if (std::strcmp(argv[nArg], "--texts") == 0 && nArg + 1 < argc) {
            const QString strFolder = QString::fromLocal8Bit(argv[++nArg]);
            dialog.SetPanelTexts(ReadText(strFolder + "/scripture.txt"), ReadText(strFolder + "/comment.txt"));
        } else if (std::strcmp(argv[nArg], "--first-paint") == 0) {
            pReport = std::make_unique<FirstPaintReport>([&dialog]() -> std::vector<QWidget*> {
                return { dialog.ScripturePanel(), dialog.CommentPanel() };
            });
        }
    }
    return dialog.exec();
}
