// The start-up's lack of memory: it ends the program at once, with status 1 and a line on the
// standard error, and is never unwound. Qt's Gui and Widgets libraries are built without
// exceptions on this platform: a std::bad_alloc that unwinds through their frames leaves their
// state broken (a lock still held, a freed child still registered with its parent), so that the
// box that would tell it, or the teardown of the windows, hangs or crashes.
//
// The C library's allocator is left as it is: malloc and its kin are whatever the process has
// (the C library's own heap, its checking allocator, a preloaded jemalloc or tcmalloc, a memory
// profiler), and every allocation and its free go to the same one. A library below Qt takes a
// null from malloc as it sees fit, and a null is not always a shortage (a calloc whose count
// times size overflows, a size read from a damaged font): so instead of looking at malloc's
// nulls, the start-up makes sure, before each of its steps, that the address space the step
// needs (measured under `ulimit -v` on this platform) is there, and ends with the line where it
// is not. Within the steps, operator new's failure ends it as well (the new handler). Putting
// malloc of the program's own in front of the next allocator instead would have to forward
// each of its entry points (free, the aligned ones, malloc_usable_size, those the C library adds
// from one version to the next) to the same one, and a single one missed mixes two heaps.
#pragma once

#include <cstddef>
#include <new>

namespace qtui {

// The line a start-up short of memory ends with.
inline constexpr char kNoMemoryToStart[] = "velmora: not enough memory to start\n";
// The line a start-up ends with where no thread can be started for a limit on threads (the
// processes of the user, a container's pids), the memory being there.
inline constexpr char kNoThreadToStart[] = "velmora: can't start a thread - too many processes or threads\n";

// Writes `line` to the standard error without allocating and ends the program at once with
// status 1 (nothing is unwound, no handler of the program runs).
[[noreturn]] void EndStartWith(const char* line) noexcept;
// EndStartWith(kNoMemoryToStart).
[[noreturn]] void EndShortOfMemoryAtStart() noexcept;

// While it is held (from the first line of main until the main window has been painted once),
// operator new's failure ends the program with EndShortOfMemoryAtStart, as the new handler
// installed (std::set_new_handler). Once it is let go, the new handler that was there before is
// back, a failed allocation throws again and each step puts itself back: nothing else of the
// guard is left.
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
// not be started. Called just before such a step: a thread of the program's own is started,
// allocates once and is ended. Its stack is kept by the C library for the next thread, and so
// is the heap the C library gives a thread of its own (64 MB of address space, where there is
// room for it): Qt's thread takes both over, and what the start-up has left from here is what a
// room check made after this call sees. Where no thread can be started, the program ends with
// kNoThreadToStart where a thread's stack could be had (a limit on threads holds), else with
// EndShortOfMemoryAtStart.
void EndUnlessAThreadStarts() noexcept;

// True where `room` bytes of address space can be had now (nothing is touched or kept).
bool RoomFor(std::size_t room) noexcept;
// Ends the program with EndShortOfMemoryAtStart where RoomFor(room) is false.
void EndUnlessRoomFor(std::size_t room) noexcept;

// The address space the start-up's steps need, each with a margin of about a quarter over what
// was measured under `ulimit -v` on this platform (with MALLOC_ARENA_MAX=1, where every thread
// allocates from the one heap, which needs the most from each point):
// - from just before the application is made, the whole start-up and the first minutes of use
//   (88 MB to the end of the main window's first paint: Qt's platform plugin, whose libraries
//   failing to map Qt ends the program for by an abort, the X connection, the program's records
//   and tables, its windows' widgets, the first paint's backing store and glyphs; and 41 MB
//   more, see kRoomToUse), so that where it is short the line comes before any window shows;
inline constexpr std::size_t kRoomToStart = std::size_t{160} << 20;
// - from just before the first menu bar is made, to the end of the first paint (74 MB);
inline constexpr std::size_t kRoomFromMenuBar = std::size_t{96} << 20;
// - once the main window has been painted, the first minutes of use: the first profile window
//   shown, its figure drawn, a print (the print dialog's threads and their stacks; 41 MB), so
//   that a main window shown is one that works.
inline constexpr std::size_t kRoomToUse = std::size_t{56} << 20;

}  // namespace qtui
