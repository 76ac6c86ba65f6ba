#pragma once

// One static message map per class. A map lists which member handles which
// message; the dispatcher walks a class's map, then its base class's, and
// what no map takes goes to the window's default processing.
//
// In the class:      DECLARE_MESSAGE_MAP()
// In its source:     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//                      ON_WM_PAINT()
//                      ON_BN_CLICKED(1000, &CMyDlg::OnNextDay)
//                    END_MESSAGE_MAP()

#include "platform/Constants.h"
#include "platform/Types.h"

class CCmdTarget;

struct MessageMapEntry {
    UINT nMessage = 0; // 0 ends the map
    UINT nCode = 0;    // WM_COMMAND: the notification code
    UINT nID = 0;      // WM_COMMAND: the control or command id
    LRESULT (*pfnHandler)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) = nullptr;
};

struct MessageMap {
    const MessageMap* (*pfnGetBaseMap)() = nullptr; // null for the root
    const MessageMapEntry* pEntries = nullptr;
};

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const MessageMap* GetThisMessageMap(); \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                  \
    const MessageMap* theClass::GetMessageMap() const                           \
    {                                                                           \
        return GetThisMessageMap();                                             \
    }                                                                           \
    const MessageMap* theClass::GetThisMessageMap()                             \
    {                                                                           \
        using ThisClass [[maybe_unused]] = theClass; /* none in an empty map */ \
        using TheBaseClass = baseClass;                                         \
        static const MessageMapEntry kEntries[] = {
#define END_MESSAGE_MAP()                                                        \
    {                                                                            \
        0, 0, 0, nullptr                                                         \
    }                                                                            \
    }                                                                            \
    ;                                                                            \
    static const MessageMap kMap { &TheBaseClass::GetThisMessageMap, kEntries }; \
    return &kMap;                                                                \
    }

// Commands and control notifications; memberFn is a member-function pointer
// taking nothing and returning nothing, e.g. &CMyDlg::OnToday.
#define ON_CONTROL(code, id, memberFn)                                                                                 \
    { WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), [](CCmdTarget* pTarget, WPARAM, LPARAM) -> LRESULT { \
         (static_cast<ThisClass*>(pTarget)->*(memberFn))();                                                            \
         return 0;                                                                                                     \
     } },
#define ON_COMMAND(id, memberFn) ON_CONTROL(0, id, memberFn)
#define ON_BN_CLICKED(id, memberFn) ON_CONTROL(BN_CLICKED, id, memberFn)
#define ON_CBN_SELCHANGE(id, memberFn) ON_CONTROL(CBN_SELCHANGE, id, memberFn)

// void OnPaint()
#define ON_WM_PAINT()                                                      \
    { WM_PAINT, 0, 0, [](CCmdTarget* pTarget, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass*>(pTarget)->OnPaint();                      \
         return 0;                                                         \
     } },
// void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_SYSCOMMAND()                                                                    \
    { WM_SYSCOMMAND, 0, 0, [](CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam) -> LRESULT { \
         static_cast<ThisClass*>(pTarget)->OnSysCommand(static_cast<UINT>(wParam), lParam);   \
         return 0;                                                                            \
     } },
// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON()                                                                   \
    { WM_QUERYDRAGICON, 0, 0, [](CCmdTarget* pTarget, WPARAM, LPARAM) -> LRESULT {              \
         return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(pTarget)->OnQueryDragIcon()); \
     } },
