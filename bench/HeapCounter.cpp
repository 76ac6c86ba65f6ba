// Replaces the C allocator's entry points with counting ones that forward to
// glibc's own implementation. The size counted is the usable size of each
// block, so that a block is counted the same when it is freed.

#include "bench/HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <malloc.h>

extern "C" {
void* __libc_malloc(std::size_t nSize);
void* __libc_calloc(std::size_t nCount, std::size_t nSize);
void* __libc_realloc(void* pBlock, std::size_t nSize);
void* __libc_memalign(std::size_t nAlignment, std::size_t nSize);
void __libc_free(void* pBlock);
}

namespace {

std::atomic<std::size_t> g_nHeld { 0 };
std::atomic<std::size_t> g_nPeak { 0 };

void Count(void* pBlock)
{
    if (!pBlock)
        return;
    const std::size_t nHeld
        = g_nHeld.fetch_add(malloc_usable_size(pBlock), std::memory_order_relaxed) + malloc_usable_size(pBlock);
    std::size_t nPeak = g_nPeak.load(std::memory_order_relaxed);
    while (nHeld > nPeak && !g_nPeak.compare_exchange_weak(nPeak, nHeld, std::memory_order_relaxed)) { }
}

void Uncount(void* pBlock)
{
    if (pBlock)
        g_nHeld.fetch_sub(malloc_usable_size(pBlock), std::memory_order_relaxed);
}

}

void HeapCounter::ResetPeak()
{
    g_nPeak.store(g_nHeld.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

std::size_t HeapCounter::HeldBytes()
{
    return g_nHeld.load(std::memory_order_relaxed);
}

std::size_t HeapCounter::PeakBytes()
{
    return g_nPeak.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(std::size_t nSize)
{
    void* pBlock = __libc_malloc(nSize);
    Count(pBlock);
    return pBlock;
}

void* calloc(std::size_t nCount, std::size_t nSize)
{
    void* pBlock = __libc_calloc(nCount, nSize);
    Count(pBlock);
    return pBlock;
}

void* realloc(void* pBlock, std::size_t nSize)
{
    Uncount(pBlock);
    void* pMoved = __libc_realloc(pBlock, nSize);
    // A failed realloc leaves the old block in place.
    Count(pMoved ? pMoved : (nSize == 0 ? nullptr : pBlock));
    return pMoved;
}

void* memalign(std::size_t nAlignment, std::size_t nSize)
{
    void* pBlock = __libc_memalign(nAlignment, nSize);
    Count(pBlock);
    return pBlock;
}

void* aligned_alloc(std::size_t nAlignment, std::size_t nSize)
{
    return memalign(nAlignment, nSize);
}

int posix_memalign(void** ppBlock, std::size_t nAlignment, std::size_t nSize)
{
    void* pBlock = memalign(nAlignment, nSize);
    if (!pBlock)
        return ENOMEM;
    *ppBlock = pBlock;
    return 0;
}

void free(void* pBlock)
{
    Uncount(pBlock);
    __libc_free(pBlock);
}
}
