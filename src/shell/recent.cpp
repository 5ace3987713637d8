/*
 * Reads the recent-file entries from the settings store into the menu, and rewrites them as one
 * step that can be undone. A RecentChange copies the stored entries, reorders that copy in memory,
 * and touches the store only in Written, which puts entries and menu back if a step throws. The
 * three free procedures write the store alone and leave the menu as it is; Write also refills the
 * menu.
 */
#include "shell/recent.h"

#include <utility>

#include "platform/numtext.h"
#include "platform/putback.h"

namespace velmorabas {
namespace {

std::string Key(int n) { return "RecentFile" + std::to_string(n); }

std::string Entry(shell::Program& p, int n) {
  return p.platform.settings().Get(kSettingsApp, kRecentSection, Key(n), "");
}

platform::Control* Item(shell::Program& p, int k) {
  platform::Form* main = p.forms.Find("velmora");
  return main ? main->Find("mnurecentfile(" + std::to_string(k) + ")") : nullptr;
}

}  // namespace

void LoadRecentFiles(shell::Program& p) {
  // An empty first entry counts as an empty list: the menu stays untouched, even if later entries
  // hold paths.
  if (Entry(p, 1).empty()) return;
  auto all = p.platform.settings().GetAll(kSettingsApp, kRecentSection);
  int i = 0;
  for (const auto& [key, value] : all) {
    // Items are numbered by position in what GetAll returns, not by the number in the key.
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
  // Drops the three characters of the number prefix that LoadRecentFiles puts on: "2. " before the
  // path.
  return item->text().substr(3);
}

RecentChange::RecentChange(shell::Program& p) : p_(p) {
  for (const auto& [key, value] : p.platform.settings().GetAll(kSettingsApp, kRecentSection))
    for (int n = 1; n <= 4; ++n)
      if (key == Key(n)) {
        before_[static_cast<std::size_t>(n)] = value;
        held_[static_cast<std::size_t>(n)] = true;
      }
  // The steps copy from after_, so it must start as the stored list.
  after_ = before_;
}

void RecentChange::SetEntry(int n, std::string value) {
  after_[static_cast<std::size_t>(n)] = std::move(value);
  written_[static_cast<std::size_t>(n)] = true;
}

void RecentChange::Copy(int from, int to) { SetEntry(to, after_[static_cast<std::size_t>(from)]); }

void RecentChange::Add(const std::string& path) {
  // The search compares with the menu's texts, not with the stored entries; an empty path matches
  // nothing and is pushed.
  int found = 0;
  for (int k = 1; k <= 4 && !found; ++k)
    if (RecentItemPath(p_, k) == path && !path.empty()) found = k;
  if (found)
    MoveToFront(path, found);
  else
    Push(path);
}

void RecentChange::Push(const std::string& path) {
  // Entries 1 to 3 move down by one where they are not empty; entry 4 drops out.
  for (int n = 3; n >= 1; --n)
    if (!after_[static_cast<std::size_t>(n)].empty()) Copy(n, n + 1);
  SetEntry(1, path);
}

void RecentChange::MoveToFront(const std::string& path, int k) {
  // Runs downward so that each entry is copied before it is overwritten: A, B, C, D with k = 3
  // becomes path, A, B, D.
  for (int n = k; n >= 2; --n) Copy(n - 1, n);
  SetEntry(1, path);
}

template <class Steps>
void RecentChange::Written(Steps&& steps) {
  for (int k = 0; k <= 4; ++k)
    if (platform::Control* item = Item(p_, k))
      menu_[static_cast<std::size_t>(k)] = {item, item->text(), item->visible()};
  platform::PutBack back([this] { PutBack(); });
  platform::SettingsStore& store = p_.platform.settings();
  for (int n = 1; n <= 4; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    if (!written_[i]) continue;
    // Set before the store is called, so that an entry whose writing throws is restored as well.
    begun_[i] = true;
    store.Set(kSettingsApp, kRecentSection, Key(n), after_[i]);
  }
  steps();
  back.Commit();
}

void RecentChange::PutBack() {
  platform::SettingsStore& store = p_.platform.settings();
  try {
    for (int n = 1; n <= 4; ++n) {
      const std::size_t i = static_cast<std::size_t>(n);
      // Clearing the flag as it is read makes a second PutBack leave this entry alone.
      if (!std::exchange(begun_[i], false)) continue;
      if (held_[i])
        store.Set(kSettingsApp, kRecentSection, Key(n), before_[i]);
      else
        store.Remove(kSettingsApp, kRecentSection, Key(n));
    }
  } catch (...) {
    // A store that fails again keeps what it holds; the first failure is the one told.
  }
  // Outside the try block, so the menu is restored even when the store fails.
  for (Shown& s : menu_) {
    if (!s.item) continue;
    s.item->SetText(std::move(s.text));
    s.item->SetVisible(s.visible);
    s = {};
  }
}

void RecentChange::WriteEntries() {
  Written([] {});
}

void RecentChange::Write() {
  Written([this] { LoadRecentFiles(p_); });
}

void AddRecentFile(shell::Program& p, const std::string& path) {
  RecentChange change(p);
  change.Add(path);
  change.WriteEntries();
}

void PushRecentFile(shell::Program& p, const std::string& path) {
  RecentChange change(p);
  change.Push(path);
  change.WriteEntries();
}

void MoveRecentFileToFront(shell::Program& p, const std::string& path, int k) {
  RecentChange change(p);
  change.MoveToFront(path, k);
  change.WriteEntries();
}

}  // namespace velmorabas
