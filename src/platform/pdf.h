// A small PDF writer: one display list as a one-page PDF document of the list's size, with
// vector lines, boxes, circles, arcs, polygons and nested pictures, and its texts in the
// standard Helvetica faces (Arial's metrics; the standard fonts need no embedding). For the
// headless driver, which has no window system; the Qt program prints through QPrinter.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace platform {

// The PDF text of the list. twipsPerDot: the length of one unit of a drawing's line width (the
// printer's dot; 1440 / 600 for a 600-dpi page).
std::string ToPdf(const DisplayList& list, double twipsPerDot = 1440.0 / 600.0);

// Writes ToPdf(list) to path; false when the file cannot be written.
bool WritePdf(const DisplayList& list, const std::string& path, double twipsPerDot = 1440.0 / 600.0);

}  // namespace platform
