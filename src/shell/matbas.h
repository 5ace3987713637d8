// The material list: up to 11 materials with their densities, read from "mat.dat" in the
// data folder at start-up and written back into the program folder on request.
#pragma once

#include <string>

#include "shell/program.h"

namespace matbas {

inline constexpr const char* kMaterialFile = "mat.dat";

// Reads the list from the data folder; a missing or unreadable file leaves it empty.
void LoadMaterials(shell::Program& p);
// Reads the list from the text of a material list file.
void ReadMaterials(shell::Program& p, std::string text);
// Writes the list into the program folder; returns false (with the path) when it fails.
bool SaveMaterials(shell::Program& p, std::string* path = nullptr);
// The text of the material list file.
std::string MaterialText(const shell::Program& p);
// Fills the Material window's combo and selects the current material.
void FillMaterialList(shell::Program& p, platform::Control& combo);

}  // namespace matbas
