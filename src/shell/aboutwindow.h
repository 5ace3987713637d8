// The About window "about": the program's name, description and version, and the links to
// the project's web and mail addresses.
#pragma once

#include "shell/program.h"

namespace velmora {

inline constexpr const char* kCompanyLine = "The Velmora project";
inline constexpr const char* kWebText = "www.velmora.example";
inline constexpr const char* kWebTarget = "https://www.velmora.example/";
inline constexpr const char* kMailText = "info@velmora.example";
inline constexpr const char* kMailTarget = "mailto:info@velmora.example";
inline constexpr const char* kBrowserError =
    " There was an error when trying to open a default browser ";

// Declares the About window in p.forms (not shown).
void CreateAboutWindow(shell::Program& p);
// Help "About Velmora": shows the window modal.
void ShowAboutWindow(shell::Program& p);

}  // namespace velmora
