// The recent-file list: up to four document paths in the per-user settings, shown as
// numbered items of the File menu.
#pragma once

#include <string>

#include "shell/program.h"

namespace velmorabas {

inline constexpr const char* kSettingsApp = "Velmora";
inline constexpr const char* kRecentSection = "Recent Files";

void LoadRecentFiles(shell::Program& p);
// Moves path to the front, removing it from its place when the menu shows it.
void AddRecentFile(shell::Program& p, const std::string& path);
// Pushes path to the front without looking for it.
void PushRecentFile(shell::Program& p, const std::string& path);
// Moves entry k (1 to 4) to the front.
void MoveRecentFileToFront(shell::Program& p, const std::string& path, int k);
// The path shown by recent item k, empty when the item was never filled.
std::string RecentItemPath(shell::Program& p, int k);

}  // namespace velmorabas
