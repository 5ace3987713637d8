// The pictures of the main window's type buttons, drawn by the program into each button's
// canvas: the profile's outline as a small line drawing (with the series name under it where
// the shape alone does not tell the series), the solid profiles as filled olive shapes, the
// stiffened plates as a plate with its stiffener and a short name, the reinforced profiles
// with their red plate, and the built-up sections as cyan sketches.
#pragma once

#include <string>

#include "platform/form.h"

namespace velmora {

// The size of a type's picture in pixels: 25 square, 25 by 26 for the British series, 40 by
// 30 (rectangles) or 33 (strips, polygon) for the built-up sections.
struct PictureSize {
  int width = 25, height = 25;
};
PictureSize ButtonPictureSize(int code);

// The series name written under a type's picture, empty when the shape tells the type.
std::string ButtonPictureName(int code);

// Draws the picture of type code into the button's canvas, centred on the button (a code
// without a picture leaves the canvas empty).
void DrawButtonPicture(platform::Control& button, int code);

}  // namespace velmora
