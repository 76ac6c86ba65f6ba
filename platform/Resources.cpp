/*
 * Keeps dialog templates, strings and icons in three maps keyed by number, all inside one registry
 * object. The Register functions fill the maps, and the lookups return an empty result for an
 * unknown number. Icons are decoded late: registration stores just the XPM pointer, and LoadIcon
 * builds the image on first request and keeps it.
 */
#include "platform/Resources.h"

#include <map>
#include <memory>

#include "platform/detail/IconImage.h"

namespace {

struct IconEntry {
    const char* const* xpm = nullptr;
    std::unique_ptr<platform::detail::IconImage> image; // made on first load
};

// Function-local so that registrations from other files' static objects
// find it constructed whatever the order of initialisation.
struct Registry {
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, std::string> strings;
    std::map<UINT, IconEntry> icons;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void RegisterDialogTemplate(UINT nID, const DialogTemplate& tpl)
{
    TheRegistry().dialogs[nID] = tpl;
}

void RegisterString(UINT nID, const char* pszText)
{
    TheRegistry().strings[nID] = pszText != nullptr ? pszText : "";
}

void RegisterIcon(UINT nID, const char* const* xpm)
{
    IconEntry& entry = TheRegistry().icons[nID];
    entry.xpm = xpm;
    entry.image.reset();
}

const DialogTemplate* FindDialogTemplate(UINT nID)
{
    // find, unlike operator[], adds no empty entry for an unknown number.
    const auto& dialogs = TheRegistry().dialogs;
    const auto it = dialogs.find(nID);
    // Map nodes do not move, so this pointer survives later registrations of other numbers.
    return it != dialogs.end() ? &it->second : nullptr;
}

std::string LoadString(UINT nID)
{
    const auto& strings = TheRegistry().strings;
    const auto it = strings.find(nID);
    return it != strings.end() ? it->second : std::string();
}

HICON LoadIcon(UINT nID)
{
    auto& icons = TheRegistry().icons;
    const auto it = icons.find(nID);
    if (it == icons.end() || it->second.xpm == nullptr)
        return nullptr;
    IconEntry& entry = it->second;
    if (!entry.image) {
        QPixmap pixmap(entry.xpm);
        // A failed decode is not remembered, so the next call tries again.
        if (pixmap.isNull())
            return nullptr;
        entry.image = std::make_unique<platform::detail::IconImage>(platform::detail::IconImage { pixmap });
    }
    return entry.image.get();
}
