#include "shell/recent.h"

#include "platform/numtext.h"

namespace velmorabas {
namespace {

std::string Key(int n) { return "RecentFile" + std::to_string(n); }

std::string Entry(shell::Program& p, int n) {
  return p.platform.settings().Get(kSettingsApp, kRecentSection, Key(n), "");
}

void SetEntry(shell::Program& p, int n, const std::string& v) {
  p.platform.settings().Set(kSettingsApp, kRecentSection, Key(n), v);
}

void Copy(shell::Program& p, int from, int to) { SetEntry(p, to, Entry(p, from)); }

// Shifts entries 1 to 3 down by one where they are not empty; entry 4 drops out.
void ShiftDown(shell::Program& p) {
  for (int n = 3; n >= 1; --n)
    if (!Entry(p, n).empty()) Copy(p, n, n + 1);
}

platform::Control* Item(shell::Program& p, int k) {
  platform::Form* main = p.forms.Find("velmora");
  return main ? main->Find("mnurecentfile(" + std::to_string(k) + ")") : nullptr;
}

}  // namespace

void LoadRecentFiles(shell::Program& p) {
  if (Entry(p, 1).empty()) return;
  auto all = p.platform.settings().GetAll(kSettingsApp, kRecentSection);
  int i = 0;
  for (const auto& [key, value] : all) {
    if (++i > 4) break;
    if (platform::Control* sep = Item(p, 0)) sep->SetVisible(true);
    if (platform::Control* item = Item(p, i)) {
      item->SetText(platform::FormatNumber(i, "#") + ". " + value);
      item->SetVisible(true);
    }
  }
}

std::string RecentItemPath(shell::Program& p, int k) {
  platform::Control* item = Item(p, k);
  if (!item || item->text().size() < 3) return "";
  return item->text().substr(3);
}

void AddRecentFile(shell::Program& p, const std::string& path) {
  int found = 0;
  for (int k = 1; k <= 4 && !found; ++k)
    if (RecentItemPath(p, k) == path && !path.empty()) found = k;
  if (found) {
    for (int n = found; n >= 2; --n) Copy(p, n - 1, n);
  } else {
    ShiftDown(p);
  }
  SetEntry(p, 1, path);
}

void PushRecentFile(shell::Program& p, const std::string& path) {
  ShiftDown(p);
  SetEntry(p, 1, path);
}

void MoveRecentFileToFront(shell::Program& p, const std::string& path, int k) {
  for (int n = k; n >= 2; --n) Copy(p, n - 1, n);
  SetEntry(p, 1, path);
}

}  // namespace velmorabas
