#include "database/shown.h"

namespace dbwindow {

platform::Form& ShowIFrame(shell::Program& p, const WindowSpec& spec) {
  const shell::ChosenSize& s = p.ChosenSize;
  return ShowInputFrame(p, spec, {{"sth", s.h}, {"stb", s.b}, {"sttw", s.tw}, {"sttf", s.tf}, {"str", s.r}});
}

platform::Form& ShowChannelFrame(shell::Program& p, const WindowSpec& spec) {
  const shell::ChosenSize& s = p.ChosenSize;
  return ShowInputFrame(p, spec,
                        {{"sth", s.h}, {"stb", s.b}, {"sttw", s.tw}, {"sttf", s.tf}, {"str", s.r},
                         {"ste", s.et}, {"stes", s.es}});
}

}  // namespace dbwindow
