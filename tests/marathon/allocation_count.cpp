/*
 * Replaces the global operator new and delete with counting ones built on malloc and free.
 * AllocationsIn subtracts the calling thread's count before the work from that after it.
 */
#include "tests/marathon/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// The library's array and nothrow forms come through these.
void* operator new(std::size_t size) {
  ++allocations;
  // A null from malloc(0) would otherwise pass for exhausted memory.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace shelfwise {

std::int64_t AllocationsIn(const std::function<void()>& work) {
  const std::int64_t before = allocations;
  work();
  return allocations - before;
}

}  // namespace shelfwise
