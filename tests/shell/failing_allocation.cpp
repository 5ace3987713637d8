#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace allocation {
namespace {

long countdown = 0;  // allocations until the first that fails; 0: none fails
long failing = 0;    // the allocations that fail from there on
bool failed = false;

// Whether this allocation is one that fails.
bool Fails() {
  if (countdown > 1) {
    --countdown;
    return false;
  }
  if (countdown == 0 || failing == 0) return false;
  --failing;
  failed = true;
  return true;
}

void* Allocate(std::size_t n) {
  if (Fails()) throw std::bad_alloc();
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t align) {
  if (Fails()) throw std::bad_alloc();
  void* p = nullptr;
  const std::size_t a = static_cast<std::size_t>(align) < sizeof(void*) ? sizeof(void*)
                                                                         : static_cast<std::size_t>(align);
  if (posix_memalign(&p, a, n == 0 ? 1 : n) != 0) throw std::bad_alloc();
  return p;
}

}  // namespace

void FailNth(long n, long count) {
  failed = false;
  countdown = n;
  failing = count;
}

bool Stop() {
  countdown = 0;
  failing = 0;
  return failed;
}

}  // namespace allocation

void* operator new(std::size_t n) { return allocation::Allocate(n); }
void* operator new[](std::size_t n) { return allocation::Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocation::Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocation::Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) { return allocation::AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocation::AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
