/*
 * Looks up message handlers by walking from the most derived class's map to its bases, so a
 * derived entry hides a base entry for the same message.
 */
#include "platform/CCmdTarget.h"

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // The entry with message 0 ends the search of a map.
    static const MessageMapEntry kEntries[] = { { 0, 0, 0, nullptr } };
    static const MessageMap kMap { nullptr, kEntries };
    return &kMap;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const MessageMapEntry* entry = map->pEntries; entry->nMessage != 0; ++entry) {
            if (entry->nMessage != nMessage)
                continue;
            // Only commands are told apart by code and ID; any other message matches by number
            // alone.
            if (nMessage == WM_COMMAND && (entry->nCode != nCode || entry->nID != nID))
                continue;
            return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode)
{
    const MessageMapEntry* entry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (entry == nullptr)
        return FALSE;
    entry->pfnHandler(this, 0, 0);
    return TRUE;
}
