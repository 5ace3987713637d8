// The document file (".velm") and the legacy per-type files: reading and writing. A file is
// read completely into a staging copy and checked before anything is applied, so a file that
// fails changes nothing. A file is sound when every numeric item is wholly a number (a blank,
// a comma or a line end ends one; in a document each stands alone on its line) and holds
// nothing a typed entry of the same field would refuse: a whole-number item (an index, a count,
// a kind, a series, a flag, a unit or decimals choice, the type code) that holds a fraction
// ("line 2: not a whole number"; "3.0" and "3E0" are 3), an integer outside its item's range (a
// size index outside its table, a count outside the grid, a kind or series the window does not
// offer, a unit choice outside the Units window's lists), a density below 0, or a value below
// the lower limit its window declares, in the dimension unit of the file.
#pragma once

#include <string>

#include "shell/program.h"

namespace velmorabas {

enum class FileStatus {
  Ok,
  NotFound,    // the file (or its folder) does not exist
  Unreadable,  // the file exists but does not hold what the program expects
  WriteFailed, // the file could not be written
  UnitOverflow, // sound, but its unit would push a value held for another type beyond single
                // precision: nothing was changed
};

// What a read has to say beside its status: why a file was refused, in a few words with the
// line it fails on ("line 17: tf 0.05 is below 0.1 mm", "line 9: not a number", "not a
// regular file", "larger than 16 MB"), and a note on a file that was read ("density 0 in file
// - PATH - ..." when its material's density came from the material list).
struct ReadReport {
  std::string why;
  std::string note;
};

// Writes the current type's document to path and makes path the type's file name: the name
// is made before the file is written, so that a document written is always the one named.
FileStatus WriteDocument(shell::Program& p, const std::string& path);

// Reads a document: its type becomes current, its unit choices are applied (rescaling the
// stored dimensions of every type), its density goes into the material list at its material
// index, and its type's block is read. Nothing changes unless the whole file is sound and
// taken whole (a failure on the way, out of memory, changes nothing), nor when the rescaling
// into the document's unit would leave a value that is not a number (UnitOverflow: the
// program's units and every type's values stay as they were). A density
// of 0 (a document written where the material list held none) is no density: the material
// keeps the one the list holds, and the report's note says so. Lines after the block are not
// read, a type code that is no profile type applies the header only, and the last line needs
// no line end.
FileStatus ReadDocument(shell::Program& p, const std::string& path, ReadReport* report = nullptr);

// Reads the legacy per-type file of type code into that type's block: on success the unit
// choices are reset to their defaults and applied first, the type becomes current and path
// its file name. A type without a reader reads nothing and reports Unreadable; a file whose
// return to millimetres would overflow a value held for another type reports UnitOverflow
// and changes nothing. A density of 0 is taken as in a document.
FileStatus ReadLegacyFile(shell::Program& p, int code, const std::string& path,
                          ReadReport* report = nullptr);

// A document or legacy file read and judged whole, not yet in force: the inputs and units of
// every type as taking it leaves them (every stored dimension rescaled into its unit, its
// type's block read), and the current type, material and file name it brings. A command
// stages the file, prepares what else it can fail on, and then takes it (TakeStaged), which
// cannot fail: until then the program is as it was.
struct StagedFile {
  shell::InputBlocks inputs;
  shell::Units units;
  int16_t typeCode = 0;
  int16_t materialIndex = -1;  // -1: the file names no material
  float density = 0;           // 0: the material keeps the density of the material list
  std::string path;
};

// ReadDocument and ReadLegacyFile in two steps: the file read, judged and staged (on any
// failure, and for any status but Ok, nothing changes), then taken.
FileStatus StageDocument(shell::Program& p, const std::string& path, StagedFile& file,
                         ReadReport* report = nullptr);
FileStatus StageLegacyFile(shell::Program& p, int code, const std::string& path, StagedFile& file,
                           ReadReport* report = nullptr);
void TakeStaged(shell::Program& p, StagedFile&& file) noexcept;

// The same readers on a file's text already in memory (path is what becomes the file name).
FileStatus ReadDocumentText(shell::Program& p, std::string text, const std::string& path,
                            ReadReport* report = nullptr);
FileStatus ReadLegacyText(shell::Program& p, int code, std::string text, const std::string& path,
                          ReadReport* report = nullptr);

// The document text of the current type, as WriteDocument writes it.
std::string DocumentText(shell::Program& p);

}  // namespace velmorabas
