// The window system's services on Qt: per-user settings, message box, file and printer
// dialogs, the printer, shell open, screen, locale, clock and text metrics.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "platform/system.h"

class QPrinter;

namespace qtui {

// Settings in QSettings: organisation and application are the app argument, the section is
// a group. With a folder, each app's settings live in "<folder>/<app>.ini" instead of the
// user's configuration.
class QtSettings : public platform::SettingsStore {
 public:
  explicit QtSettings(QString folder = {}) : folder_(std::move(folder)) {}
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& fallback = "") override;
  std::vector<std::pair<std::string, std::string>> GetAll(const std::string& app,
                                                           const std::string& section) override;
  void Set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override;
  void Remove(const std::string& app, const std::string& section, const std::string& key) override;

 private:
  QString folder_;
};

// Text metrics of the fonts Qt finds, in points.
class QtTextMetrics : public platform::TextMetrics {
 public:
  double Width(const platform::Font& f, const std::string& text) const override;
  double Height(const platform::Font& f) const override;
};

// The printer: BeginJob gives a page canvas of the printable area in twips; EndDoc replays
// what was drawn onto the printer and ends the job.
class QtPrinter : public platform::Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  platform::Canvas& BeginJob() override;
  bool EndDoc() override;
  QPrinter& device() { return *printer_; }
  // The page of the job ended last (null before the first): what was sent to the printer.
  const platform::DisplayList* lastPage() const { return last_ ? &last_->list() : nullptr; }

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<platform::Canvas> page_;
  std::unique_ptr<platform::Canvas> last_;
};

class QtPlatform : public platform::Platform {
 public:
  // appName: the title of message boxes without one. settingsFolder: see QtSettings (empty:
  // the user's own settings).
  explicit QtPlatform(std::string appName = "Velmora", QString settingsFolder = {});
  ~QtPlatform() override;

  platform::SettingsStore& settings() override { return settings_; }
  const platform::TextMetrics& metrics() override { return metrics_; }
  void Warning(const std::string& text, const std::string& title = "") override;
  platform::FileDialogResult FileDialog(const platform::FileDialogRequest& req) override;
  platform::PrinterDialogResult PrinterDialog(int copies) override;
  platform::Printer& printer() override;
  bool ShellOpen(const std::string& target) override;
  int DpiX() override;
  int DpiY() override;
  int ScreenWidthTwips() override;
  int ScreenHeightTwips() override;
  platform::ScreenArea WorkArea(int x, int y) override;
  char DecimalSeparator() override;
  char GroupSeparator() override;
  platform::DateTime Now() override;
  void SetMousePointer(platform::MousePointer pointer) override;
  // Ends the event loop (or, asked before it runs, keeps it from starting).
  void Quit() override;
  bool quitRequested() const { return quitRequested_; }

 private:
  std::string appName_;
  bool pointerOverridden_ = false;
  bool quitRequested_ = false;
  QtSettings settings_;
  QtTextMetrics metrics_;
  std::unique_ptr<QtPrinter> printer_;
};

// Qt name filters from a dialog filter of pipe-separated description/pattern pairs:
// "Velmora (*.velm)|*.velm|Old files|*.P*;*.Q*" gives "Velmora (*.velm)" and
// "Old files (*.P* *.Q*)".
QStringList ToQtNameFilters(const std::string& filter);

// True when ShellOpen opens target as a link (it starts with a URL scheme of two or more
// letters, such as "http:" or "mailto:"); anything else is a local file.
bool IsLink(const std::string& target);

// One ASCII character for a locale separator: non-ASCII ones (a no-break space) give ','.
char SeparatorChar(const QString& s);
// The group separator for a decimal separator: the locale's, unless it would read as the
// decimal separator, then a blank.
char GroupFor(char decimal, char group);

}  // namespace qtui
