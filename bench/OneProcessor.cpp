/*
 * Pins the calling thread to one processor from construction to destruction, then restores the
 * mask read first.
 */
#include "bench/OneProcessor.h"

ScopedOneProcessor::ScopedOneProcessor()
{
    // On failure m_bPinned stays false, so the destructor changes nothing.
    if (sched_getaffinity(0, sizeof m_saved, &m_saved) != 0)
        return;
    for (int nProcessor = CPU_SETSIZE - 1; nProcessor >= 0; --nProcessor) {
        if (!CPU_ISSET(nProcessor, &m_saved))
            continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(nProcessor, &one);
        m_bPinned = sched_setaffinity(0, sizeof one, &one) == 0;
        return;
    }
}

ScopedOneProcessor::~ScopedOneProcessor()
{
    if (m_bPinned)
        sched_setaffinity(0, sizeof m_saved, &m_saved);
}
