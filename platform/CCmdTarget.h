#pragma once

#include "platform/MessageMap.h"
#include "platform/Types.h"

// The root of every class that has a message map.
class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Routes a command or control notification through this object's maps;
    // true when a handler took it.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

    // The entry for a message, searched in this class's map and then in each
    // base class's; null when no map has it.
    const MessageMapEntry* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;
};
