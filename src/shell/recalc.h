// The recalculation dispatcher: every change ends here.
#pragma once

#include <exception>
#include <string>

#include "shell/program.h"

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

// Sets the main window caption, the report's type name, runs the current type's compute and
// show procedures, and draws the figure. A failure inside stops the recalculation and commits
// nothing: the records the compute fills are as they were, the type's output values are
// blanked and the figure is cleared, so no stale result stands under new inputs, and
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

// Recalculates every loaded profile window, the current type's last: after a change that
// every window shows (a unit, the material, an opened document's units), each window's boxes,
// unit captions and values are those of the settings in force at once, not when it is next
// activated. The records hold the current type's values afterwards. A window that fails of a
// failure not the program's own stops none of the others; the first such failure is let out
// once every window is recalculated.
void RecalculateOpenWindows(shell::Program& p);

// Draws the current type's figure in its window (to scale, or as its sketch).
void DrawFigure(shell::Program& p);

// The report's type name of a type code, as the dispatcher sets it ("HEA ", "I-profile"),
// empty for the types whose compute sets it and for codes without a type.
const char* DispatchTypeName(int code);

// The caption of the main window for the current type.
void SetMainCaption(shell::Program& p);

}  // namespace velmorabas
