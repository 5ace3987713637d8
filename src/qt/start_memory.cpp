#include "qt/start_memory.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace qtui {

void EndStartWith(const char* line) noexcept {
  // write(2) and _exit(2) allocate nothing and run nothing of the program's or of Qt's.
  std::size_t left = std::strlen(line);
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, line, left);
    if (n <= 0) break;
    line += n;
    left -= static_cast<std::size_t>(n);
  }
  ::_exit(1);
}

void EndShortOfMemoryAtStart() noexcept { EndStartWith(kNoMemoryToStart); }

StartMemoryGuard::StartMemoryGuard() noexcept
    : previous_(std::set_new_handler(&EndShortOfMemoryAtStart)), held_(true) {}

StartMemoryGuard::~StartMemoryGuard() { Release(); }

void StartMemoryGuard::Release() noexcept {
  if (!held_) return;
  held_ = false;
  std::set_new_handler(previous_);
}

bool RoomFor(std::size_t room) noexcept {
  // Address space only: nothing is touched, nothing is kept.
  void* span = ::mmap(nullptr, room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (span == MAP_FAILED) return false;
  ::munmap(span, room);
  return true;
}

void EndUnlessRoomFor(std::size_t room) noexcept {
  if (!RoomFor(room)) EndShortOfMemoryAtStart();
}

namespace {

// The stack a thread is given when none is asked for.
std::size_t ThreadStackSize() noexcept {
  std::size_t size = std::size_t{8} << 20;
  pthread_attr_t attributes;
  if (pthread_getattr_default_np(&attributes) == 0) {
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
  }
  return size;
}

}  // namespace

void EndUnlessAThreadStarts() noexcept {
  try {
    std::thread([] {
      // Through a pointer the compiler cannot see through: the allocation is made.
      void* (*volatile allocate)(std::size_t) = &std::malloc;
      std::free(allocate(1));
    }).join();
  } catch (const std::system_error&) {
    // A thread's stack that can be had, and no thread: a limit on threads holds. The C library
    // gives the same error for both.
    if (RoomFor(ThreadStackSize())) EndStartWith(kNoThreadToStart);
    EndShortOfMemoryAtStart();
  }
}

}  // namespace qtui
