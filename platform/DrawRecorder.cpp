/*
 * Keeps live recorders in a chain through one shared pointer: the newest is active, and destroying
 * it reinstates the one before. They must therefore be destroyed in reverse order of creation.
 */
#include "platform/DrawRecorder.h"

namespace platform {
namespace {
CDrawRecorder* g_pActive = nullptr;
}

CDrawRecorder::CDrawRecorder()
    : m_pPrevious(g_pActive)
{
    g_pActive = this;
}

CDrawRecorder::~CDrawRecorder()
{
    g_pActive = m_pPrevious;
}

CDrawRecorder* CDrawRecorder::Active()
{
    return g_pActive;
}

std::vector<DrawRecord> CDrawRecorder::RecordsOf(DrawRecord::Kind kind) const
{
    std::vector<DrawRecord> result;
    for (const DrawRecord& record : m_records) {
        if (record.kind == kind)
            result.push_back(record);
    }
    return result;
}

} // namespace platform
