// The program-wide record: every record the program keeps from start to end. Procedures take
// it by reference, so each test starts from a fresh Program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "platform/system.h"
#include "shell/inputs.h"
#include "shell/records.h"
#include "shell/tables.h"
#include "shell/units.h"

namespace shell {

class Registry;

// Folders, command line, start-up flags, link colour and decimal separator.
struct ShellState {
  int16_t DecimalComma = 0;      // 0: the system's decimal separator is the point
  std::string ProgramFolder;     // folder of the program file, no trailing "/"
  std::string LastFolder;        // folder the next file dialog starts in (empty: the user's documents)
  std::string HelpFolder;        // ProgramFolder + "/Help/"
  std::string DataFolder;        // size tables, text size tables, bundled material list
  std::string UserFolder;        // the user's own material list, beside the settings; may be empty
  std::string CommandLineFile;   // the document named on the command line, as given
  uint32_t LinkColour = 0;       // About box program name and links
  int16_t FirstActivation = 0;   // -1 until the main window has been activated once
  // True while a command (a type button, File Open) shows a profile window: its activation
  // then puts the focus into the project box.
  bool FocusOnShow = false;
  // True while a window that is not the one in front is recalculated (a change over every
  // window, a box of another window taken): the main window's caption stays that of the
  // document in front.
  bool RecalculatingAside = false;
};

inline constexpr int kTypeCodes = 201;  // file names are kept for codes 0 to 200

struct DocumentState {
  std::string TypeName;                          // profile type name printed on the report
  std::array<std::string, kTypeCodes> FileName;  // document path per type code
  int16_t CurrentType = 0;
  int16_t FigureNotToScale = 0;                  // 1: the type's sketch, 0: to scale
  int16_t MaterialIndex = 0;                     // 0 to 10
  double Pi = 0;                                 // 3.141593 for circles and roundings
  // Per type code: true while that type's last recalculation failed (its outputs are blank
  // and the records hold what an earlier compute left, so it is not printed).
  std::array<bool, kTypeCodes> RecalcFailed{};
  // Per type code: why its last recalculation failed, in plain words ("the dimensions do not
  // form a section"); empty while its values stand.
  std::array<std::string, kTypeCodes> RecalcFailure;
};

inline constexpr int kMaxMaterials = 11;

struct Materials {
  int16_t LastIndex = -1;  // index of the last material read, -1 when none
  std::array<std::string, kMaxMaterials> Name;
  // Above 0, or 0 for a material without a density (a damaged entry of the list, a place
  // the list does not fill): no weight is computed with it.
  std::array<float, kMaxMaterials> Density{};
  std::string Source;      // the file the list was read from (named when a density is missing)
  // Where the list was looked for when none could be read at start-up ("USER/mat.dat or
  // DATA/mat.dat"); empty when a list was read.
  std::string LookedFor;
};

// What the Material window shows: the material and the density its box stands for, and the
// text its density check last wrote into the box (the stored value with its digits),
// which stands for the stored value until the user types again.
struct MaterialShown {
  int16_t Index = -1;
  float Density = 0;
  std::string CheckedText;
  bool Checked = false;
  bool Edited = false;  // the box holds typing not yet read
};

// A type's profile window with the figure box (pic2) and the mode label under it (figtoscale)
// that every profile window has: found by name the first time they are asked for and kept,
// so that the recalculation looks up no name (profileframe::WindowOf).
struct ProfileWindow {
  platform::Form* form = nullptr;
  platform::Control* figure = nullptr;
  platform::Control* figureCaption = nullptr;
  // The output frames with their declared captions, which name the cause of a failed
  // recalculation while its values are blank.
  std::vector<std::pair<platform::Control*, std::string>> outputFrames;
};

struct Program {
  Program(platform::Platform& sys, const Registry& types) : platform(sys), registry(types) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Platform& platform;   // window system services
  const Registry& registry;       // the profile types
  platform::FormSet forms;        // every window of the program
  std::array<ProfileWindow, kTypeCodes> profileWindows{};  // per type code, once found

  ShellState Shell;
  DocumentState Document;
  shell::Units Units;
  shell::Materials Materials;
  shell::MaterialShown MaterialShown; // the Material window's material and density
  InputBlocks Inputs;             // every type's input block
  shell::Results Results;         // the section values of the last compute
  shell::ChosenSize ChosenSize;   // the dimensions of the profile computed last
  shell::Parts Parts;             // the rectangle-parts store
  shell::Figure Figure;           // the figure of the last compute
  shell::PrintLayout PrintLayout; // the report page printed last
  shell::SizeTables Tables;       // every size table of the database types
  shell::SectionRecord SectionRecord; // the table record of the section computed last
};

}  // namespace shell
