/*
 * Serves settings, printing and dialogs from memory. Dialogs take prepared answers from the front
 * of a queue and fall back to a fixed result when it is empty, while warnings, file requests,
 * opened targets and finished pages are kept for inspection. Settings reach a disk file only after
 * LoadFile has named one.
 */
#include "platform/fake/fake_platform.h"

#include <cstdio>
#include <fstream>

namespace platform {

std::string MemorySettings::Get(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& fallback) {
  auto s = sections_.find(app + "|" + section);
  if (s == sections_.end()) return fallback;
  auto k = s->second.find(key);
  // A stored empty value is returned as it is; the fallback is for a missing section or key.
  return k == s->second.end() ? fallback : k->second;
}

std::vector<std::pair<std::string, std::string>> MemorySettings::GetAll(
    const std::string& app, const std::string& section) {
  std::vector<std::pair<std::string, std::string>> out;
  auto s = sections_.find(app + "|" + section);
  if (s != sections_.end())
    for (auto& kv : s->second) out.push_back(kv);
  return out;
}

void MemorySettings::Set(const std::string& app, const std::string& section,
                         const std::string& key, const std::string& value) {
  sections_[app + "|" + section][key] = value;
  Save();
}

void MemorySettings::Remove(const std::string& app, const std::string& section,
                            const std::string& key) {
  auto s = sections_.find(app + "|" + section);
  // Removing something absent skips the rewrite of the file.
  if (s == sections_.end() || s->second.erase(key) == 0) return;
  Save();
}

bool MemorySettings::LoadFile(const std::string& path) {
  // Set before opening, so a missing file returns false yet is still where later changes are
  // saved.
  file_ = path;
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto bar1 = line.find('|');
    // A missing separator carries npos through to the single check below. "App|Main|Left=1=2"
    // gives section "App|Main", key "Left" and value "1=2".
    auto bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
    auto eq = bar2 == std::string::npos ? bar2 : line.find('=', bar2 + 1);
    if (eq == std::string::npos) continue;
    // Merges into what is already held; a repeated key takes the later line.
    sections_[line.substr(0, bar2)][line.substr(bar2 + 1, eq - bar2 - 1)] = line.substr(eq + 1);
  }
  return true;
}

void MemorySettings::Save() const {
  if (file_.empty()) return;
  std::string tmp = file_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    if (!out) return;
    for (auto& [sec, keys] : sections_)
      for (auto& [k, v] : keys) out << sec << "|" << k << "=" << v << "\n";
    if (!out) return;
  }
  // The block above has closed the stream, so the complete temporary file is what gets renamed.
  // Its early returns leave the previous file in place.
  std::rename(tmp.c_str(), file_.c_str());
}

Canvas& RecordingPrinter::BeginJob() {
  // 1440 / 600 is 2.4 twips per pixel, or 600 pixels to the inch. An unfinished page is discarded.
  page_ = std::make_unique<Canvas>(pageWidthTwips, pageHeightTwips, 1440.0 / 600.0);
  return *page_;
}

bool RecordingPrinter::EndDoc() {
  if (!page_) return false;
  if (failNextJob) {
    // Cleared on use, so one job fails and the next succeeds; the failed page is not added to
    // pages.
    failNextJob = false;
    page_.reset();
    return false;
  }
  pages.push_back(page_->list());
  if (onPage) onPage(pages.back());
  page_.reset();
  return true;
}

void FakePlatform::Warning(const std::string& text, const std::string&) {
  warnings.push_back(text);
  if (onWarning) onWarning(text);
}

FileDialogResult FakePlatform::FileDialog(const FileDialogRequest& req) {
  fileRequests.push_back(req);
  if (fileAnswers.empty()) return FileDialogResult{};
  FileDialogResult r = fileAnswers.front();
  fileAnswers.pop_front();
  if (!r.cancelled && !req.defaultExt.empty()) {
    // The dialog adds the default extension to a name that has none.
    auto slash = r.fileName.find_last_of('/');
    auto dot = r.fileName.find_last_of('.');
    // A dot before the last slash belongs to a folder: "/v1.2/beam" with "txt" becomes
    // "/v1.2/beam.txt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
      r.fileName += "." + req.defaultExt;
  }
  return r;
}

PrinterDialogResult FakePlatform::PrinterDialog(int copies) {
  // With no prepared answer, the requested number of copies is handed back.
  if (printerAnswers.empty()) return PrinterDialogResult{true, copies};
  PrinterDialogResult r = printerAnswers.front();
  printerAnswers.pop_front();
  return r;
}

bool FakePlatform::ShellOpen(const std::string& target) {
  // Recorded even when the call is set to fail.
  opened.push_back(target);
  return !shellOpenFails;
}

}  // namespace platform
