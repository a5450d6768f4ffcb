// Counts the heap allocations of a whole test binary, so a test can tell that a stretch of code made none. It
// replaces the global operator new: include it in one file of a binary only.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace allocation_counter {
inline std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++allocation_counter::g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The nothrow forms too (the standard library's temporary buffers use them), so that every block the replaced
// delete frees came from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocation_counter::g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
