// The bare dialog as a program of its own, to weigh the viewer's process
// against: it shows the dialog, in the viewer's style, and waits until it
// is closed.

#include "bench/BareDialog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The viewer's look, so that only what the viewer adds is weighed.
    QApplication::setStyle(QStringLiteral("Windows"));
    BareDialog dialog;
    return dialog.exec();
}
