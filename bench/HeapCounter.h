#pragma once

#include <cstddef>

// Counts the heap bytes that the whole program holds, through every malloc,
// calloc, realloc and free (operator new included), so that a benchmark can
// read the peak that one job reached above what was held before it.
class HeapCounter {
public:
    // The peak starts again at what is held now.
    static void ResetPeak();
    // Bytes held now, and the most held since ResetPeak.
    static std::size_t HeldBytes();
    static std::size_t PeakBytes();
};

// The peak heap bytes that job added to what was held before it.
template<typename Job> std::size_t PeakHeapBytesOf(Job&& job)
{
    HeapCounter::ResetPeak();
    const std::size_t nBefore = HeapCounter::HeldBytes();
    job();
    return HeapCounter::PeakBytes() - nBefore;
}
