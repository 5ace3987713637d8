// The material list: up to 11 materials with their densities, read from "mat.dat" at start-up
// and written back on request. The list is the user's own copy beside the per-user settings
// when there is one, otherwise the one bundled in the data folder; a save always writes the
// user's copy, so that the next start reads what was saved.
//
// Every entry keeps its place in the list (its index, which documents store) whatever happens
// to its neighbours: an entry whose density is damaged stays under its name without a
// density, and a weight is never computed without one.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"

namespace matbas {

inline constexpr const char* kMaterialFile = "mat.dat";

// The file the list is read from first: the user's copy when it exists, else the bundled one.
std::string MaterialFilePath(const shell::Program& p);
// Reads the list at start-up. The user's copy when there is one: when it cannot be read, is no
// text file (it holds a NUL or another control character but TAB, LF and CR) or holds no
// material, one warning names it and why, and the bundled list is read instead (the user's
// file stays as it is). A bundled list that cannot be read or is no text file is named with
// the reason. When no list is read at all, the list is empty and Materials.LookedFor names
// where it was looked for. Damaged entries are named in one warning.
void LoadMaterials(shell::Program& p);
// Reads the list from the text of a material list file: per material a name (a quoted item, or
// the text up to the next comma or line end) and its density (a number item: blanks, commas
// and line ends end it); at most 11 are read. An entry whose density is missing, not wholly a
// number or not above 0, or whose name is damaged (empty, with control characters, or a bare
// number), keeps its place without a density (a damaged name reads "material N", N its place
// from 1). A quoted item that is no number where a density should be is the next entry's
// name. A quote that its line does not close ends at the line end: a name so read is kept
// with its density (and named in the reasons), a density so read is damaged. Returns why each
// damaged entry has no density ("line 4: not a number - "Wood" has no density"); `source`
// becomes the list's file.
std::vector<std::string> ReadMaterials(shell::Program& p, std::string text,
                                       const std::string& source = "");
// The warning that names the file of a material list that cannot be used and why.
std::string RefusedText(const std::string& path, const std::vector<std::string>& reasons);
// Writes the list into the user's copy (creating its folder); returns false when it fails,
// with the path written, or the file's bare name when there is no user folder.
bool SaveMaterials(shell::Program& p, std::string* path = nullptr);
// The text of the material list file; an entry without a density has an empty density line.
std::string MaterialText(const shell::Program& p);
// Fills the Material window's combo and selects the current material.
void FillMaterialList(shell::Program& p, platform::Control& combo);

// True when the material at index has a density (a number above 0).
bool HasDensity(const shell::Program& p, int index);
// The material at index as the messages name it, in quotes: its name ("Steel"; a name of more
// than 60 characters cut there, with "..."), or "material N" (N the index plus 1) where the
// list holds none there.
std::string NamedMaterial(const shell::Program& p, int index);
// The density of the current material for a weight. A material without a density is a
// run-time failure whose cause names the material and the list's file ("Steel" has no
// density in /home/anna/.config/Velmora/mat.dat), or, when no list was read at all, where
// one was looked for (NoListText).
float CurrentDensity(const shell::Program& p);
// "no material list was read from USER/mat.dat or DATA/mat.dat": the places of
// Materials.LookedFor.
std::string NoListText(const shell::Program& p);
// The note on a file whose density for the material at index is 0: the material list's
// density is used, or the material has none there either (or no list was read at all).
std::string DensityZeroNote(const shell::Program& p, int index, const std::string& path);

}  // namespace matbas
