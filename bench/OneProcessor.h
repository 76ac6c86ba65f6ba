#pragma once

#include <sched.h>

// While it lives, the calling thread and every program it starts run on one
// processor, the last that this process may use: the two programs of every
// pair meet the same processor and caches, and what else the machine runs
// moves the figures less.
class ScopedOneProcessor {
public:
    ScopedOneProcessor();
    ~ScopedOneProcessor();
    ScopedOneProcessor(const ScopedOneProcessor&) = delete;
    ScopedOneProcessor& operator=(const ScopedOneProcessor&) = delete;

private:
    cpu_set_t m_saved {};
    bool m_bPinned = false;
};
