// The report bodies of the general and solid profiles (types 21 to 23 and 31 to 42): the profile type, the material
// and the typed dimensions under "INPUT:", then the type's own output section. Each starts on
// the page's first body line (PrintLayout.Y), sets PrintLayout.BodyTop there and begins its
// output 15 lines below it. Their results are held in the section-dimension unit.
#pragma once

#include "platform/canvas.h"
#include "shell/program.h"

namespace general {

void PrintIProfileBody(shell::Program& p, platform::Canvas& page);              // 31
void PrintUnequalFlangesBody(shell::Program& p, platform::Canvas& page);        // 32
void PrintTProfileBody(shell::Program& p, platform::Canvas& page);              // 33
void PrintLProfileBody(shell::Program& p, platform::Canvas& page);              // 34
void PrintBoxSymmetricBody(shell::Program& p, platform::Canvas& page);          // 35
void PrintBoxUnsymmetricBody(shell::Program& p, platform::Canvas& page);        // 35
void PrintBoxBody(shell::Program& p, platform::Canvas& page);  // 35 by its variant flag
void PrintHsqProfileBody(shell::Program& p, platform::Canvas& page);            // 36
void PrintBoxProfileBody(shell::Program& p, platform::Canvas& page);            // 37
void PrintUProfileBody(shell::Program& p, platform::Canvas& page);              // 39
void PrintHsqSeparateFlangeBody(shell::Program& p, platform::Canvas& page);     // 41
void PrintCProfileBody(shell::Program& p, platform::Canvas& page);              // 42

// The solid profiles (types 21 to 23).
void PrintSolidSquareBody(shell::Program& p, platform::Canvas& page);           // 21
void PrintRoundBarBody(shell::Program& p, platform::Canvas& page);              // 23
void PrintSolidRectangleBody(shell::Program& p, platform::Canvas& page);        // 22
void PrintTubeBody(shell::Program& p, platform::Canvas& page);                  // 38
void PrintXProfileBody(shell::Program& p, platform::Canvas& page);              // 40

}  // namespace general
