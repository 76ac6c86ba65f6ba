// The string table, 101 to 121. The texts are defined once, in the core's
// lookup; this registers each of them under its number, and the layer keeps
// a copy of each.

#include "core/CoreStrings.h"
#include "platform/Resources.h"

namespace {

const platform::ResourceRegistration kRegisterStrings([] {
    for (int nId = IDS_ABOUTBOX; nId <= IDS_LAST; ++nId)
        RegisterString(static_cast<UINT>(nId), CoreString(nId).c_str());
});

} // namespace
