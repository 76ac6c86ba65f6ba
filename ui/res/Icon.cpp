// Icon 128: an open book, 32 x 32 in 16 colours.

#include "platform/Resources.h"
#include "ui/res/ResourceIds.h"

namespace {

#include "ui/res/quorvel_icon.xpm"

const platform::ResourceRegistration kRegisterIcon([] { RegisterIcon(IDR_MAINFRAME, quorvel_icon_xpm); });

} // namespace
