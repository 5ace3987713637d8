#include "shell/filecommands.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "platform/paths.h"
#include "platform/putback.h"
#include "platform/textfile.h"
#include "shell/document.h"
#include "shell/profileframe.h"
#include "shell/recalc.h"
#include "shell/recent.h"
#include "shell/registry.h"
#include "shell/startup.h"
#include "shell/unitbas.h"

namespace velmora {
namespace {

using velmorabas::kNewFile;

std::string& CurrentFileName(shell::Program& p) {
  return p.Document.FileName[static_cast<std::size_t>(p.Document.CurrentType)];
}

bool CurrentTypeHasName(const shell::Program& p) {
  return p.Document.CurrentType >= 0 && p.Document.CurrentType < shell::kTypeCodes;
}

// The warning of a failed read, with why the file was refused. True when the read succeeded.
bool ReportRead(shell::Program& p, velmorabas::FileStatus st, const std::string& path,
                const velmorabas::ReadReport& report) {
  switch (st) {
    case velmorabas::FileStatus::Ok: return true;
    case velmorabas::FileStatus::NotFound: p.platform.Warning("can't find file - " + path); break;
    case velmorabas::FileStatus::UnitOverflow:
      p.platform.Warning(std::string(unitbas::kUnitOverflow) + "- can't read file - " + path);
      break;
    default:
      p.platform.Warning("can't read file - " + path + (report.why.empty() ? "" : " - " + report.why));
      break;
  }
  return false;
}

// A file read and staged, with what its read has to say.
struct Opened {
  velmorabas::StagedFile file;
  velmorabas::ReadReport report;
};

// Reads and stages the document at path and reports a failure; true when it was read.
bool StageAndReport(shell::Program& p, const std::string& path, Opened& opened) {
  return ReportRead(p, velmorabas::StageDocument(p, path, opened.file, &opened.report), path,
                    opened.report);
}

// A file opened (File Open, a recent file, the command line) takes effect whole or not at
// all. What can fail is prepared before the file is taken: the step over every window (with
// every window's record), and the recent-file list and menu written where the command changes
// them; a failure up to there leaves the program as it was, the document before wholly in
// force, and is let out to be told. Then the file is taken, which cannot fail, with the last
// used folder where the command gives one; its type's window is shown, and every window is
// recalculated, even when the showing fails. A window that could not be shown leaves the type
// of the window in front the current one, so that Print and Save still take the window the
// user sees. The note of the read comes last. Once the file is taken the Open is done: what
// fails after it is the windows', never the Open's. A window whose recalculation failed shows
// that already (blank values, the cause on its failure line); a failure in showing the
// document's window or its note is shown on that window the same way. Nothing is told as a
// failure of the Open.
void TakeOpened(shell::Program& p, Opened& opened, std::optional<std::string> folder,
                velmorabas::RecentChange* recent) {
  const int16_t before = p.Document.CurrentType;
  const int code = opened.file.typeCode;
  const shell::TypeRow* row = p.registry.Find(code);
  velmorabas::EveryWindow step(p);
  // The caption of the document opened is made with the rest, and shown as it is taken.
  velmorabas::MainCaption caption;
  caption.Make(p, opened.file.path);
  if (recent) recent->Write();
  bool taken = false;
  std::exception_ptr unshown;  // a failure of the document's own window once it is taken
  try {
    step.Take([&] {
      velmorabas::TakeStaged(p, std::move(opened.file));
      caption.Show(p);
      if (folder) p.Shell.LastFolder.swap(*folder);
      taken = true;
      try {
        platform::PutBack inFront([&] {
          // A window that could not be shown leaves the one before in front, under its
          // caption; where that is the type of the document taken, under the document's.
          if (ProfileWindowShown(p, code) || code == before) return;
          p.Document.CurrentType = before;
          caption.Show(p);
        });
        // The file's values replace whatever the type's window held, a refused text too.
        if (row) profileframe::DropRefusedText(p, row->code, row->windowName);
        ShowProfileWindow(p);
        inFront.Commit();
      } catch (...) {
        unshown = std::current_exception();
      }
      return true;
    });
  } catch (...) {
    if (!taken) throw;
    // A window's recalculation that failed: shown on that window.
  }
  if (!opened.report.note.empty()) {
    try {
      p.platform.Warning(opened.report.note);
    } catch (...) {
      if (!unshown) unshown = std::current_exception();
    }
  }
  if (unshown) velmorabas::KeepFailureOnWindow(p, code, unshown);
}

platform::FileDialogRequest SaveRequest(const shell::Program& p) {
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogRequest::Save;
  r.filter = "Velmora (*.velm)|*.velm";
  r.fileName = "*.velm";
  r.defaultExt = "velm";
  r.initialFolder = p.Shell.LastFolder;
  r.overwritePrompt = true;
  return r;
}

// Writes the current type's document to path; on success the path becomes the type's file
// name, the main window's caption, the last used folder and the front of the recent-file
// list. All of them are made, and the list written, before the document is: once the file is
// on the disk they are swapped in by steps that cannot fail, and a write that fails puts the
// list back. A failure leaves the file, its name, the caption and the list as they were, or
// all of them new.
bool WriteAndRemember(shell::Program& p, const std::string& path, bool pushRecent) {
  std::string folder = platform::FolderOf(path);
  velmorabas::MainCaption caption;
  caption.Make(p, path);
  velmorabas::RecentChange recent(p);
  if (pushRecent) recent.Push(path);
  recent.Write();
  platform::PutBack listBack([&recent] { recent.PutBack(); });
  if (velmorabas::WriteDocument(p, path) != velmorabas::FileStatus::Ok) {
    p.platform.Warning("can't save file - " + path);
    return false;
  }
  listBack.Commit();
  p.Shell.LastFolder.swap(folder);
  caption.Show(p);
  return true;
}

// A name that does not end in a point and four characters gets the document extension in
// place of its own.
std::string ConvertedName(const std::string& name) {
  std::size_t slash = name.find_last_of('/');
  std::size_t dot = name.find_last_of('.');
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? name.substr(0, dot) : name) + ".velm";
}

// The type codes that have a legacy per-type file, in the order they are tried.
constexpr int kLegacyCodes[] = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                18, 19, 20, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                41, 42, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 71, 72};

}  // namespace

int LegacyTypeOf(const std::string& path) {
  if (path.size() < 3) return 0;
  std::string ext = path.substr(path.size() - 3);
  for (int code : kLegacyCodes) {
    std::string digits = (code < 10 ? "0" : "") + std::to_string(code);
    if (ext == "P" + digits || ext == "p" + digits) return code;
  }
  return 0;
}

void ShowProfileWindow(shell::Program& p) {
  const shell::TypeRow* row = p.registry.Find(p.Document.CurrentType);
  if (!row || row->windowName.empty()) return;
  platform::Form* f = p.forms.Find(row->windowName);
  if (!f) return;
  f->owner = "velmora";
  profileframe::ShowByCommand(p, *f);
}

bool ProfileWindowShown(shell::Program& p, int code) {
  const shell::TypeRow* row = p.registry.Find(code);
  const platform::Form* window = row ? p.forms.Find(row->windowName) : nullptr;
  return window && window->visible();
}

void Open(shell::Program& p) {
  // What is typed is taken in the units it was typed in, before the document changes them.
  if (!profileframe::TakeTyping(p)) return;
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogRequest::Open;
  r.filter = "Velmora (*.velm)|*.velm|Velmora 2.0-3.5|*.p*";
  r.filterIndex = 1;
  r.fileName = "*.velm";
  r.defaultExt = "velm";
  r.initialFolder = p.Shell.LastFolder;
  platform::FileDialogResult chosen = p.platform.FileDialog(r);
  if (chosen.cancelled) return;
  const std::string& path = chosen.fileName;

  Opened opened;
  if (chosen.filterIndex == 1) {
    bool sameFile = CurrentTypeHasName(p) && path == CurrentFileName(p);
    if (!StageAndReport(p, path, opened)) return;
    velmorabas::RecentChange recent(p);
    recent.Add(path);
    TakeOpened(p, opened, platform::FolderOf(path), sameFile ? nullptr : &recent);
    return;
  }
  // A name whose ending names no type with a reader (a type without legacy files, no type,
  // a document) has nothing to read: refused, and nothing changes.
  const int code = LegacyTypeOf(path);
  velmorabas::FileStatus st = velmorabas::FileStatus::NotFound;
  if (code != 0) {
    st = velmorabas::StageLegacyFile(p, code, path, opened.file, &opened.report);
  } else if (platform::FileExists(path)) {
    st = velmorabas::FileStatus::Unreadable;
    opened.report.why = "its name ends in no type with a legacy reader";
  }
  if (!ReportRead(p, st, path, opened.report)) return;
  TakeOpened(p, opened, platform::FolderOf(path), nullptr);
}

void Save(shell::Program& p) {
  if (!CurrentTypeHasName(p) || !profileframe::TakeTyping(p)) return;
  std::string name = CurrentFileName(p);
  if (name == kNewFile) {
    platform::FileDialogRequest r = SaveRequest(p);
    platform::FileDialogResult chosen = p.platform.FileDialog(r);
    if (chosen.cancelled) return;
    WriteAndRemember(p, chosen.fileName, true);
    return;
  }
  if (name.size() < 5 || name[name.size() - 5] != '.') {
    std::string converted = ConvertedName(name);
    p.platform.Warning("File converted to Velmora ver 4.0");
    // Never overwrite another file by the conversion: let the user choose.
    if (platform::FileExists(converted)) {
      SaveAs(p);
      return;
    }
    name = converted;
  }
  WriteAndRemember(p, name, true);
}

void SaveAs(shell::Program& p) {
  if (!CurrentTypeHasName(p) || !profileframe::TakeTyping(p)) return;
  platform::FileDialogResult chosen = p.platform.FileDialog(SaveRequest(p));
  if (chosen.cancelled) return;
  bool renamed = chosen.fileName != CurrentFileName(p);
  WriteAndRemember(p, chosen.fileName, renamed);
}

void PickRecentFile(shell::Program& p, int k) {
  std::string path = velmorabas::RecentItemPath(p, k);
  if (path.empty() || !profileframe::TakeTyping(p)) return;
  std::string folder;
  if (path.size() > 4) {
    std::size_t slash = path.find_last_of('/', path.size() - 5);
    if (slash != std::string::npos) folder = slash == 0 ? "/" : path.substr(0, slash);
  }
  // The list is reordered before the read, which may fail: the entry picked stands first.
  if (!CurrentTypeHasName(p) || path != CurrentFileName(p)) {
    velmorabas::RecentChange recent(p);
    recent.MoveToFront(path, k);
    recent.Write();
  }
  Opened opened;
  if (!StageAndReport(p, path, opened)) return;
  TakeOpened(p, opened, folder.empty() ? std::nullopt : std::optional(std::move(folder)), nullptr);
}

void FirstActivation(shell::Program& p) {
  if (p.Shell.FirstActivation != -1) return;
  p.Shell.FirstActivation = 0;
  std::string& file = p.Shell.CommandLineFile;
  if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
  if (file.empty()) return;
  // Remembered by its absolute path: the list is used from other working folders.
  file = platform::AbsolutePath(file);
  Opened opened;
  if (!StageAndReport(p, file, opened)) return;
  velmorabas::RecentChange recent(p);
  recent.Add(file);
  TakeOpened(p, opened, platform::FolderOf(file), &recent);
}

}  // namespace velmora
