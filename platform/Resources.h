#pragma once

// Resources addressed by number: dialog templates, the string table and
// icons. Resource data registers itself from static objects:
//
//   const platform::ResourceRegistration kRegisterStrings([] {
//     RegisterString(101, "&About...");
//   });
//
// A static object is only constructed when its object file is linked, so
// resource sources belong in the executable itself (or an OBJECT library),
// not in a static library that nothing references.

#include <span>
#include <string>

#include "platform/Types.h"

// What kind of window a template control is; its style picks the variant
// (a button is a push button, a default push button, a group box or an
// owner-drawn button by its BS_ kind).
enum class ControlClass { Button, Static, ComboBox };

struct DialogItemTemplate {
    int nID = -1;
    ControlClass kind = ControlClass::Static;
    const char* pszText = "";
    int x = 0; // position and size in dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT nIconID = 0; // SS_ICON statics: the icon resource shown
};

// Every dialog comes up centred (over its owner, else on the screen), so a
// template gives only its size.
struct DialogTemplate {
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    int cx = 0; // size in dialog units
    int cy = 0;
    const char* pszCaption = "";
    int nPointSize = 8;
    const char* pszFaceName = "MS Sans Serif";
    std::span<const DialogItemTemplate> items;
};

// Registering a number again replaces what it held. A string is copied; a
// template and an image are kept by pointer, so their data must outlive the
// process's use of it (static data does).
void RegisterDialogTemplate(UINT nID, const DialogTemplate& tpl);
void RegisterString(UINT nID, const char* pszText);
// An XPM image, as Qt reads it: 32 x 32 for a standard icon.
void RegisterIcon(UINT nID, const char* const* xpm);

const DialogTemplate* FindDialogTemplate(UINT nID);
// The text of a string resource; empty when there is none.
std::string LoadString(UINT nID);
// The icon of that number, or null. The handle stays valid for the process.
HICON LoadIcon(UINT nID);

namespace platform {

// Runs a registration function during static initialisation.
class ResourceRegistration {
public:
    explicit ResourceRegistration(void (*pfnRegister)()) { pfnRegister(); }
};

} // namespace platform
