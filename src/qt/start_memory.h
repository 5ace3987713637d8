// The start-up's lack of memory: it ends the program at once, with status 1 and a line on the
// standard error, and is never unwound. Qt's Gui and Widgets libraries are built without
// exceptions on this platform: a std::bad_alloc that unwinds through their frames leaves their
// state broken (a lock still held, a freed child still registered with its parent), so that the
// box that would tell it, or the teardown of the windows, hangs or crashes.
#pragma once

#include <cstddef>
#include <new>

namespace qtui {

// The line a start-up short of memory ends with.
inline constexpr char kNoMemoryToStart[] = "velmora: not enough memory to start\n";

// Writes kNoMemoryToStart to the standard error without allocating and ends the program at once
// with status 1 (nothing is unwound, no handler of the program runs).
[[noreturn]] void EndShortOfMemoryAtStart() noexcept;

// While it is held (from the first line of main until the main window stands, shown, with the
// controls of every window built), an allocation that fails ends the program with
// EndShortOfMemoryAtStart: operator new's, as the new handler installed (std::set_new_handler),
// and, with the GNU C library, malloc's, calloc's and realloc's (Qt's own strings and lists, the
// X connection and the fonts allocate through them and take no failure from them). Once it is
// let go, a failed allocation throws again and each step puts itself back.
class StartMemoryGuard {
 public:
  StartMemoryGuard() noexcept;
  ~StartMemoryGuard();
  StartMemoryGuard(const StartMemoryGuard&) = delete;
  StartMemoryGuard& operator=(const StartMemoryGuard&) = delete;

  // The start-up is over: the new handler that was there before is put back.
  void Release() noexcept;

 private:
  std::new_handler previous_ = nullptr;
  bool held_ = false;
};

// Qt starts threads of its own as it goes (the X connection's reader as the application is
// made, the session bus's as the first menu bar is made) and waits for ever on one that could
// not be started. Called just before such a step: a thread of the program's own is started and
// ended, so that its stack (kept by the C library for the next thread) is there for Qt's; where
// none can be started, the memory is short, and the program ends with EndShortOfMemoryAtStart.
void EndUnlessAThreadStarts() noexcept;

// The address space asked for before the application is made: the platform plugin's libraries
// and the X connection's reader thread take some 15 MB of it, and the whole start-up some 85 MB
// from there (Qt's platform plugin and X connection, the program's records, its windows'
// widgets; measured under `ulimit -v` on this platform), so that a start-up that has not this
// much could not have come through.
inline constexpr std::size_t kRoomToStart = std::size_t{16} << 20;

// Called just before the application is made, whose platform plugin Qt loads: where its
// libraries cannot be mapped, Qt ends the program at once (it aborts, saying that no platform
// plugin could be initialized). Where `room` bytes of address space cannot be had, the
// start-up could not come through, and the program ends with EndShortOfMemoryAtStart.
void EndUnlessRoomToStart(std::size_t room = kRoomToStart) noexcept;

}  // namespace qtui
