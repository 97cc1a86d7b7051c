#pragma once

// Counts heap allocations, to show that a steady frame makes none. Include it in one file of a
// benchmark program only: it replaces the program's operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocations{0};
// The same on the calling thread alone: the network and HTTP threads allocate on their own time.
inline thread_local long g_threadAllocations = 0;

// Out of line, so the compiler does not pair the inner malloc with the library's deletes.
__attribute__((noinline)) void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  ++g_threadAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
