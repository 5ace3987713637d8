// The input frames the I-shaped and channel types of the database show alike: the window's
// texts and the chosen size's dimensions, in millimetres converted to the current unit.
#pragma once

#include "database/dbwindow.h"

namespace dbwindow {

// An I-shaped size: h, b, tw, tf and r (sth, stb, sttw, sttf, str).
platform::Form& ShowIFrame(shell::Program& p, const WindowSpec& spec);
// A channel with one root radius: h, b, tw, tf, r and the distances et and es (ste, stes).
platform::Form& ShowChannelFrame(shell::Program& p, const WindowSpec& spec);

}  // namespace dbwindow
