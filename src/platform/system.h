// The services of the window system that the program asks for beyond its windows: settings,
// message box, file and printer dialogs, shell open, screen resolution, locale, clock and the
// printer. The program holds one Platform; the Qt front end implements it for real, the fakes
// (platform/fake) answer from a script for tests and the headless driver.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/paths.h"

namespace platform {

// Per-user settings by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string Get(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& fallback = "") = 0;
  // Every key of the section with its value, in key order.
  virtual std::vector<std::pair<std::string, std::string>> GetAll(const std::string& app,
                                                                   const std::string& section) = 0;
  virtual void Set(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) = 0;
  // Takes the key out of the section (a key the store does not hold is no fault).
  virtual void Remove(const std::string& app, const std::string& section,
                      const std::string& key) = 0;
};

// A file dialog request, as the common dialog control takes it.
struct FileDialogRequest {
  enum Kind { Open, Save } kind = Open;
  std::string title;
  std::string filter;        // "Velmora (*.velm)|*.velm|Old files (*.P*)|*.P*"
  int filterIndex = 1;       // 1-based
  std::string fileName;      // proposed name
  std::string defaultExt;
  std::string initialFolder;
  bool overwritePrompt = false;
  bool hideReadOnly = true;
};
struct FileDialogResult {
  bool cancelled = true;
  std::string fileName;      // full path
  int filterIndex = 1;
};

struct PrinterDialogResult {
  bool cancelled = true;
  int copies = 1;
};

// The printer: a page canvas per job.
class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a print job and returns its page canvas (twips scale, the printable page).
  virtual Canvas& BeginJob() = 0;
  // Ends the job and sends the page; false when printing failed.
  virtual bool EndDoc() = 0;
};

// A rectangle of the screen, in twips from the screen's top left corner.
struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ScreenArea&) const = default;
};

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The program's mouse pointer, over all of its windows.
enum class MousePointer { Default, UpArrow };

class Platform {
 public:
  virtual ~Platform() = default;
  virtual SettingsStore& settings() = 0;
  virtual const TextMetrics& metrics() = 0;
  // A warning box with an OK button; returns when it is answered.
  virtual void Warning(const std::string& text, const std::string& title = "") = 0;
  virtual FileDialogResult FileDialog(const FileDialogRequest& req) = 0;
  virtual PrinterDialogResult PrinterDialog(int copies) = 0;
  virtual Printer& printer() = 0;
  // Opens a file or link with the desktop's handler ("open" verb). Returns false on failure.
  virtual bool ShellOpen(const std::string& target) = 0;
  virtual int DpiX() = 0;
  virtual int DpiY() = 0;
  virtual int ScreenWidthTwips() = 0;
  virtual int ScreenHeightTwips() = 0;
  // The part of a screen that windows may take (the screen less the desktop's own panels and
  // bars): that of the screen showing the point (x, y) in twips, or of the main screen when
  // no screen shows it.
  virtual ScreenArea WorkArea(int x, int y) = 0;
  // Regional number format: decimal and grouping separators.
  virtual char DecimalSeparator() = 0;
  virtual char GroupSeparator() = 0;
  virtual DateTime Now() = 0;
  // Sets the program's mouse pointer; it stays until it is set again.
  virtual void SetMousePointer(MousePointer pointer) = 0;
  // Ends the program's event loop (File Exit, closing the main window).
  virtual void Quit() {}
  // The folder of the user's own files beside the per-user settings (the material list the
  // user saved); empty when there is none.
  virtual std::string UserDataFolder() { return platform::UserConfigFolder(); }
};

}  // namespace platform
