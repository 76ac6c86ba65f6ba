// The string table, 101 to 121. The texts are defined once, in the core's
// lookup; this registers each of them under its number.

#include <array>
#include <string>

#include "core/CoreStrings.h"
#include "platform/Resources.h"

namespace {

constexpr int kStringCount = IDS_LAST - IDS_ABOUTBOX + 1;

// The layer keeps only the pointers, so the texts stay here for the process.
std::array<std::string, kStringCount>& Texts()
{
    static std::array<std::string, kStringCount> texts;
    return texts;
}

const platform::ResourceRegistration kRegisterStrings([] {
    for (int nId = IDS_ABOUTBOX; nId <= IDS_LAST; ++nId) {
        std::string& text = Texts()[static_cast<std::size_t>(nId - IDS_ABOUTBOX)];
        text = CoreString(nId);
        RegisterString(static_cast<UINT>(nId), text.c_str());
    }
});

} // namespace
