#include "qt/start_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace qtui {

void EndShortOfMemoryAtStart() noexcept {
  // write(2) and _exit(2) allocate nothing and run nothing of the program's or of Qt's.
  const char* text = kNoMemoryToStart;
  std::size_t left = sizeof kNoMemoryToStart - 1;
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, text, left);
    if (n <= 0) break;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
  ::_exit(1);
}

namespace {

// True while a StartMemoryGuard is held: its handler is the one installed.
bool Guarded() noexcept {
  return std::get_new_handler() == static_cast<std::new_handler>(&EndShortOfMemoryAtStart);
}

}  // namespace

StartMemoryGuard::StartMemoryGuard() noexcept
    : previous_(std::set_new_handler(&EndShortOfMemoryAtStart)), held_(true) {}

StartMemoryGuard::~StartMemoryGuard() { Release(); }

void StartMemoryGuard::Release() noexcept {
  if (!held_) return;
  held_ = false;
  std::set_new_handler(previous_);
}

void EndUnlessAThreadStarts() noexcept {
  try {
    std::thread([] {}).join();
  } catch (const std::system_error&) {
    // No thread can be started (its stack cannot be had): Qt's own would never run.
    EndShortOfMemoryAtStart();
  }
}

void EndUnlessRoomToStart(std::size_t room) noexcept {
  // Address space only: nothing is touched, nothing is kept.
  void* span = ::mmap(nullptr, room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (span == MAP_FAILED) EndShortOfMemoryAtStart();
  ::munmap(span, room);
}

}  // namespace qtui

// With the GNU C library, malloc, calloc and realloc are the C library's own, looked at on
// their way back: a failure while the start-up's guard is held ends the start-up as operator
// new's does. Not under a sanitizer, which puts its own allocator there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define VELMORA_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VELMORA_OWN_ALLOCATOR 1
#endif

#if defined(__GLIBC__) && !defined(VELMORA_OWN_ALLOCATOR)

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
  void* p = __libc_malloc(size);
  if (!p && size != 0 && qtui::Guarded()) qtui::EndShortOfMemoryAtStart();
  return p;
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  void* p = __libc_calloc(count, size);
  if (!p && count != 0 && size != 0 && qtui::Guarded()) qtui::EndShortOfMemoryAtStart();
  return p;
}

void* realloc(void* block, std::size_t size) noexcept {
  void* p = __libc_realloc(block, size);
  // realloc(block, 0) frees the block and may give null: no failure.
  if (!p && size != 0 && qtui::Guarded()) qtui::EndShortOfMemoryAtStart();
  return p;
}
}

#endif
