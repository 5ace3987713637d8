// Renders a display list to a PNG file through the Qt painter replay.
#pragma once

#include <string>

#include "platform/canvas.h"

#include <memory>

namespace sketchsheet {

// The Qt application that painting text needs, for the life of the tool's main().
class Session {
 public:
  Session();
  ~Session();

 private:
  struct App;
  std::unique_ptr<App> app_;
};

// scale: device pixels per picture pixel (15 twips). False when the file cannot be written.
bool WritePng(const platform::DisplayList& list, const std::string& path, double scale);

}  // namespace sketchsheet
