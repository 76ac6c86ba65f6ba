// The one application object of the program. The window layer's entry point
// starts Qt and calls its InitInstance.

#include "ui/CViewerApp.h"

CViewerApp theApp;
