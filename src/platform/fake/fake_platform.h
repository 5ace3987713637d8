// In-memory fakes of the window system's services, answered from a script: the unit tests
// and the headless driver run the program on these.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/system.h"

namespace platform {

class MemorySettings : public SettingsStore {
 public:
  std::string Get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& fallback) override;
  std::vector<std::pair<std::string, std::string>> GetAll(const std::string& app,
                                                           const std::string& section) override;
  void Set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override;
  void Remove(const std::string& app, const std::string& section, const std::string& key) override;

  // Optional backing file ("app|section|key=value" lines): loaded once, saved on every Set.
  bool LoadFile(const std::string& path);
  void SaveTo(const std::string& path) { file_ = path; }

 private:
  void Save() const;
  std::map<std::string, std::map<std::string, std::string>> sections_;  // "app|section" -> keys
  std::string file_;
};

// A printer that keeps every page it was given.
class RecordingPrinter : public Printer {
 public:
  // A4 portrait less the usual unprintable margin, in twips.
  double pageWidthTwips = 11906 - 2 * 340;
  double pageHeightTwips = 16838 - 2 * 340;
  bool failNextJob = false;

  Canvas& BeginJob() override;
  bool EndDoc() override;

  std::vector<DisplayList> pages;
  std::function<void(const DisplayList&)> onPage;

 private:
  std::unique_ptr<Canvas> page_;
};

class FakePlatform : public Platform {
 public:
  SettingsStore& settings() override { return settingsStore; }
  const TextMetrics& metrics() override { return DefaultMetrics(); }
  void Warning(const std::string& text, const std::string& title) override;
  FileDialogResult FileDialog(const FileDialogRequest& req) override;
  PrinterDialogResult PrinterDialog(int copies) override;
  Printer& printer() override { return printerDevice; }
  bool ShellOpen(const std::string& target) override;
  int DpiX() override { return dpiX; }
  int DpiY() override { return dpiY; }
  int ScreenWidthTwips() override { return screenWidthPx * 1440 / dpiX; }
  int ScreenHeightTwips() override { return screenHeightPx * 1440 / dpiY; }
  // One screen: the work area set, or the whole screen.
  ScreenArea WorkArea(int, int) override {
    return workArea.width > 0 ? workArea : ScreenArea{0, 0, ScreenWidthTwips(), ScreenHeightTwips()};
  }
  char DecimalSeparator() override { return decimalSep; }
  char GroupSeparator() override { return groupSep; }
  DateTime Now() override { return now; }
  void SetMousePointer(MousePointer p) override { mousePointer = p; }
  std::string UserDataFolder() override { return userFolder; }

  MemorySettings settingsStore;
  RecordingPrinter printerDevice;
  int dpiX = 96, dpiY = 96;
  int screenWidthPx = 1920, screenHeightPx = 1080;
  ScreenArea workArea;  // twips; none (the whole screen) unless a test gives one
  char decimalSep = '.';
  char groupSep = ',';
  DateTime now{2026, 12, 15, 9, 30, 0};
  MousePointer mousePointer = MousePointer::Default;
  std::string userFolder;  // none unless a test or the driver names one

  // Warnings shown, in order; onWarning is told of each as it appears.
  std::vector<std::string> warnings;
  std::function<void(const std::string&)> onWarning;
  // Scripted answers; an empty queue answers "cancel".
  std::deque<FileDialogResult> fileAnswers;
  std::deque<PrinterDialogResult> printerAnswers;
  std::vector<FileDialogRequest> fileRequests;
  std::vector<std::string> opened;
  bool shellOpenFails = false;
};

}  // namespace platform
