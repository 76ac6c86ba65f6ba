// The bare dialog as a program of its own, to weigh the viewer's process
// against: it shows the dialog and waits until it is closed.

#include "bench/BareDialog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareDialog dialog;
    return dialog.exec();
}
