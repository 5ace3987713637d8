// The document commands of the main window's File menu, the profile-window step they share,
// and the main window's first activation.
#pragma once

#include "shell/program.h"

namespace velmora {

void Open(shell::Program& p);
void Save(shell::Program& p);
void SaveAs(shell::Program& p);
// The recent-file item k (1 to 4).
void PickRecentFile(shell::Program& p, int k);
// Shows the current type's profile window, owned by the main window, with the focus; a code
// whose window is not built shows nothing.
void ShowProfileWindow(shell::Program& p);
// Whether the profile window of a type code is shown (the code of a window that could not be
// shown is not the current one: Save and Print take the window in front).
bool ProfileWindowShown(shell::Program& p, int code);
// Opens the document named on the command line, once.
void FirstActivation(shell::Program& p);

// The legacy per-type file's type code by the last three characters of its path ("P31" or
// "p31"), 0 when they name no type that has a reader.
int LegacyTypeOf(const std::string& path);

}  // namespace velmora
