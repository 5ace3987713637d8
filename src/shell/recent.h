// The recent-file list: up to four document paths in the per-user settings, shown as
// numbered items of the File menu.
#pragma once

#include <array>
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

// One change of the list, worked out in full from the store and the menu as they stand
// before anything is written (the entries each step copies, the keys it writes), and then
// written whole or not at all: a failure on the way (out of memory) puts every entry written
// back as it was, a key the change made is taken out again, and the menu shows what it showed,
// before the failure is let out. A command that must not change the list unless it succeeds
// (File Open) writes it before the step that cannot be undone.
class RecentChange {
 public:
  explicit RecentChange(shell::Program& p);

  // The steps of AddRecentFile, PushRecentFile and MoveRecentFileToFront on the entries held.
  void Add(const std::string& path);
  void Push(const std::string& path);
  void MoveToFront(const std::string& path, int k);

  // Writes the entries, as the three procedures write them.
  void WriteEntries();
  // Writes the entries and refills the menu from them (LoadRecentFiles).
  void Write();
  // After a Write, for a command whose step after it failed (a document that could not be
  // written): the entries and the menu as they were before the Write. A store that fails
  // again keeps what it holds.
  void PutBack();

 private:
  void Copy(int from, int to);
  void SetEntry(int n, std::string value);
  template <class Steps>
  void Written(Steps&& steps);

  // A recent-file item of the menu (the separator and items 1 to 4) as it stood before the
  // Write: putting it back moves the text kept, and asks for no memory.
  struct Shown {
    platform::Control* item = nullptr;
    std::string text;
    bool visible = false;
  };
  std::array<Shown, 5> menu_;
  // The entries whose writing began, so that one whose writing failed is put back too.
  std::array<bool, 5> begun_{};

  shell::Program& p_;
  // Per entry 1 to 4 (element 0 unused): as the store holds it, whether it holds the key, as
  // the change leaves it, and whether the change writes it.
  std::array<std::string, 5> before_;
  std::array<bool, 5> held_{};
  std::array<std::string, 5> after_;
  std::array<bool, 5> written_{};
};

}  // namespace velmorabas
