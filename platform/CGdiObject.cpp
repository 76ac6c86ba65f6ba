/*
 * Hands out shared drawing objects that are built on the first call, so callers must not delete
 * them.
 */
#include "platform/CGdiObject.h"

#include "platform/Constants.h"

CGdiObject* GetStockObject(int nIndex)
{
    static CBrush white(RGB(255, 255, 255));
    static CPen nullPen;
    switch (nIndex) {
    case WHITE_BRUSH:
        return &white;
    case NULL_PEN:
        return &nullPen;
    default:
        return nullptr;
    }
}
