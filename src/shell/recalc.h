// The recalculation dispatcher: every change ends here.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program.h"

namespace shell {
struct TypeRow;
}

namespace velmorabas {

// Why a recalculation failed, as the window and the print refusal say it.
// A section the dimensions cannot make: a value that is a size by nature (an area, a second
// moment, a modulus ...) of zero or less, a part of negative extent, parts that do not fit
// together (a table row's roundings larger than its flanges hold), a division by zero, the
// root of a negative number.
inline constexpr const char* kNoSection = "the dimensions do not form a section";
// A part of the section no wider or higher than the rounding that single precision leaves
// at the section's size (a web 65.1 mm thick 2e8 mm from the flange): it cannot be placed
// among the others, so where the section ends and whether it is one piece are unknown.
inline constexpr const char* kPartTooSmall = "a part is too small for the size of the section";
// A size table without a single size (its file is missing, empty or short).
inline constexpr const char* kNoSizes = "the size table holds no sizes";
// A chosen size, or series, that the size table does not hold (from a document).
inline constexpr const char* kSizeNotInTable = "the chosen size is not in the size table";
// An overflow: a value beyond what the numbers hold, or a search that does not end.
inline constexpr const char* kTooLarge = "a value is too large to compute";
// A failure that is not the program's own: the memory ran out, or one that names nothing.
inline constexpr const char* kNoMemory = "not enough memory";
inline constexpr const char* kUnknownFailure = "an unknown failure";

// The words of a failure: a fault's own cause where it gives one, else what failed
// ("Overflow"); kNoMemory for an out-of-memory failure; another failure's own message.
std::string FailureCause(const std::exception_ptr& failure);

// Sets the report's type name, runs the current type's compute and show procedures, shows the
// main window's caption, made before them, and draws the figure: the caption, the values and
// the figure are those of one document. Where the recalculation fails, the caption names the
// current type's document all the same (Save writes there). A failure inside (of any step
// before the figure's, the caption's and the Material window's included) stops the
// recalculation and commits nothing: the records the compute fills are as they were, the
// type's output values are blanked and the figure is cleared, so no stale result stands under new inputs, and
// Document.RecalcFailure of the type says why; where the section is a table row, a failure
// that the row's own values caused names the row's file and record after its words ("the
// dimensions do not form a section - PATH - record 4"), a failure of anything else (a material
// without a density, a size the table does not hold, an index of the program's own) its words
// alone. A compute has failed too when one of its values does not show as a number in the
// units in force (held in single precision: does not fit it), or when a value it wrote that is
// a size by nature (an area, a second moment, a radius of gyration, a modulus, a fibre
// distance, the perimeter area, a channel's es but where its type holds es signed) comes out
// zero or less. The program's own run-time fault ends there; any other failure (out of memory)
// is let out afterwards, for the step that tells an event's failures.
void Recalculate(shell::Program& p);

// A failure of a window's own that came after a command had committed (the file written, the
// page printed): the window in front, given back, failed to activate. It belongs to that
// window, never to the command: the window shows it as a failed recalculation shows its own,
// blank values beside its inputs and the cause on its failure line (where its recalculation
// failed, that is shown already), and Print refuses it until it computes again. Nothing here
// fails: a failure that even this cannot show (the memory still short) is given up.
void KeepFailureOnWindow(shell::Program& p, int code, const std::exception_ptr& failure) noexcept;

// A change that every profile window shows (a unit, the material or its density, an opened
// document) is one step over every loaded window: it takes effect in all of them or in none.
// Made before the change writes anything, the step prepares what showing the windows again
// needs and can fail on (every window's record, the list of loaded windows, the type name to
// put back), so that a failure there changes nothing. Take then makes the change and
// recalculates every loaded window, the current type's last: each shows the settings in force
// at once (its boxes, unit captions and values, or, where it fails, blank values beside them
// with the cause on its failure line), never values of the settings before beside the new
// captions. A window that fails stops none of the others; the first failure, of the change or
// of a window, is let out once all of them are shown. On every way out the current type is the
// one the change left current (the one before the step, but for an opened document's), the
// type name is that of the type before unless a recalculation of the current type set it
// again, and the records hold the current type's values.
class EveryWindow {
 public:
  explicit EveryWindow(shell::Program& p);
  EveryWindow(const EveryWindow&) = delete;
  EveryWindow& operator=(const EveryWindow&) = delete;
  ~EveryWindow();

  // Runs the change, which returns false when it changed nothing (no window is recalculated
  // then), and shows every window again, even when the change fails on its way.
  template <class Change>
  void Take(Change&& change) {
    std::exception_ptr failure;
    try {
      if (!change()) return;
    } catch (...) {
      failure = std::current_exception();
    }
    ShowAgain(failure);
  }

 private:
  void ShowAgain(std::exception_ptr failure);

  shell::Program& p_;
  int16_t current_;
  std::string typeName_;
  bool typeNameBack_ = false;
  std::vector<const shell::TypeRow*> windows_;  // the loaded ones, in the registry's order
};

// A change that a window of the main window's own makes over every profile window (a unit in
// the Units window, the material in the Material window), as one EveryWindow step. When it
// fails, showInForce has that window show the settings in force (those before the change, when
// it failed before the change began) before the failure is let out.
template <class Change, class Shown>
void ChangeEveryWindow(shell::Program& p, Change&& change, Shown&& showInForce) {
  try {
    EveryWindow step(p);
    step.Take([&] {
      change();
      return true;
    });
  } catch (...) {
    showInForce();
    throw;
  }
}

// Draws the current type's figure in its window (to scale, or as its sketch).
void DrawFigure(shell::Program& p);

// The report's type name of a type code, as the dispatcher sets it ("HEA ", "I-profile"),
// empty for the types whose compute sets it and for codes without a type.
const char* DispatchTypeName(int code);

// The main window's caption for the document of the current type ("Velmora: Filename:
// NAME"), made before the step that shows it commits and swapped in by a step that asks for
// no memory. Nothing is made when the caption shown names the document already. Show hands
// the caption shown before back to the object, so that a second Show puts it back.
class MainCaption {
 public:
  // Makes the caption of a file name; fails only as an allocation fails.
  void Make(shell::Program& p, std::string_view fileName);
  // Makes the caption of the current type's document.
  void MakeCurrent(shell::Program& p);
  // Keeps the caption shown, for a step that may show another and then fail: Show puts the
  // one kept back.
  void KeepShown(shell::Program& p);
  bool made() const { return made_; }
  void Show(shell::Program& p);

 private:
  std::string text_;
  bool made_ = false;
  bool differs_ = false;  // text_ is to be swapped with the caption shown
};

// Makes and shows the main window's caption for the current type.
void SetMainCaption(shell::Program& p);

}  // namespace velmorabas
