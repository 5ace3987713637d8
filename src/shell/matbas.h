// The material list: up to 11 materials with their densities, read from "mat.dat" at start-up
// and written back on request. The list is the user's own copy beside the per-user settings
// when there is one, otherwise the one bundled in the data folder; a save always writes the
// user's copy, so that the next start reads what was saved.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"

namespace matbas {

inline constexpr const char* kMaterialFile = "mat.dat";

// The file the list is read from: the user's copy when it exists, else the bundled one.
std::string MaterialFilePath(const shell::Program& p);
// Reads the list from its file; a missing or unreadable file leaves it empty. Entries that are
// not loaded are named in one warning.
void LoadMaterials(shell::Program& p);
// Reads the list from the text of a material list file: per material a name (a quoted item, or
// the text up to the next comma or line end) and its density (a number item: blanks, commas
// and line ends end it). An entry whose density is missing, not wholly a number or not above
// 0 is not loaded (the entries after it move up); at most 11 are loaded. Returns the names of
// the entries not loaded.
std::vector<std::string> ReadMaterials(shell::Program& p, std::string text);
// The warning that names the entries of a list file that were not loaded.
std::string RefusedText(const std::string& path, const std::vector<std::string>& names);
// Writes the list into the user's copy (creating its folder); returns false when it fails,
// with the path written, or the file's bare name when there is no user folder.
bool SaveMaterials(shell::Program& p, std::string* path = nullptr);
// The text of the material list file.
std::string MaterialText(const shell::Program& p);
// Fills the Material window's combo and selects the current material.
void FillMaterialList(shell::Program& p, platform::Control& combo);

}  // namespace matbas
