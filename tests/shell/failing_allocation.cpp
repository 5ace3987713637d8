#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>

namespace allocation {
namespace {

// The program's other threads (Qt's) allocate too: the counts are kept under a lock, taken only
// while a failure is armed.
std::atomic<bool> armed{false};
std::mutex lock;
long countdown = 0;  // allocations until the first that fails; 0: none fails
long failing = 0;    // the allocations that fail from there on
long made = 0;       // allocations made since armed
bool failed = false;

// Whether this allocation is one that fails.
bool Fails() {
  if (!armed.load(std::memory_order_acquire)) return false;
  std::lock_guard<std::mutex> hold(lock);
  if (countdown == 0) return false;
  ++made;
  if (countdown > 1) {
    --countdown;
    return false;
  }
  if (failing == 0) return false;
  --failing;
  failed = true;
  return true;
}

// As an allocation of the standard library does when the memory is short: the new handler
// installed is called (it may make room, or end the program) and the allocation is tried
// again; with none installed the failure is thrown.
void ShortOfMemory() {
  std::new_handler handler = std::get_new_handler();
  if (!handler) throw std::bad_alloc();
  handler();
}

void* Allocate(std::size_t n) {
  for (;;) {
    if (!Fails())
      if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    ShortOfMemory();
  }
}

void* AllocateAligned(std::size_t n, std::align_val_t align) {
  const std::size_t a = static_cast<std::size_t>(align) < sizeof(void*) ? sizeof(void*)
                                                                         : static_cast<std::size_t>(align);
  for (;;) {
    void* p = nullptr;
    if (!Fails() && posix_memalign(&p, a, n == 0 ? 1 : n) == 0) return p;
    ShortOfMemory();
  }
}

}  // namespace

void FailNth(long n, long count) {
  std::lock_guard<std::mutex> hold(lock);
  failed = false;
  countdown = n;
  failing = count;
  made = 0;
  armed.store(n > 0, std::memory_order_release);
}

bool Stop() {
  std::lock_guard<std::mutex> hold(lock);
  armed.store(false, std::memory_order_release);
  countdown = 0;
  failing = 0;
  return failed;
}

long Made() {
  std::lock_guard<std::mutex> hold(lock);
  return made;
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
