#include "shell/aboutwindow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "shell/placement.h"

namespace velmora {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::RGB;

constexpr int kWidth = 6684;
// The window frame around the inside: borders and title bar, in twips.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 570;
constexpr int kHeight = 3384;
// The system colour of highlighted text: the window's and the labels' background.
constexpr uint32_t kWindowColour = 0x8000000E;

platform::Font Arial(float size, bool bold = false) {
  platform::Font f;
  f.size = size;
  f.bold = bold;
  return f;
}

// The program's picture: an I-section with its centroid axes.
void DrawProgramPicture(Control& pic, uint32_t colour) {
  platform::Canvas& c = pic.canvas();
  c.Cls();
  c.Scale(0, 0, 40, 40);
  c.fillStyle = platform::FillStyle::Solid;
  c.fillColour = colour;
  c.Polygon({{6, 5}, {34, 5}, {34, 10}, {22.5, 10}, {22.5, 30}, {34, 30}, {34, 35}, {6, 35},
             {6, 30}, {17.5, 30}, {17.5, 10}, {6, 10}},
            colour);
  c.fillStyle = platform::FillStyle::Transparent;
  c.drawStyle = platform::DrawStyle::DashDot;
  c.Line(2, 20, 38, 20, RGB(200, 0, 0));
  c.Line(20, 1, 20, 39, RGB(200, 0, 0));
  c.drawStyle = platform::DrawStyle::Solid;
}

// The project's logo: three section outlines on a base line, and the project's name.
void DrawLogo(Control& pic) {
  platform::Canvas& c = pic.canvas();
  c.Cls();
  c.Scale(0, 0, 120, 47);
  const uint32_t blue = RGB(0, 85, 152), grey = RGB(110, 110, 110);
  c.drawWidth = 2;
  // An I, a channel and a tube.
  c.Polygon({{2, 8}, {20, 8}, {20, 12}, {13, 12}, {13, 32}, {20, 32}, {20, 36}, {2, 36},
             {2, 32}, {9, 32}, {9, 12}, {2, 12}},
            blue);
  c.Polygon({{25, 8}, {39, 8}, {39, 12}, {29, 12}, {29, 32}, {39, 32}, {39, 36}, {25, 36}}, blue);
  c.Circle(53, 22, 11, blue);
  c.Circle(53, 22, 7.5, blue);
  c.drawWidth = 1;
  c.Line(2, 41, 65, 41, grey);
  c.font = Arial(9, true);
  c.foreColour = grey;
  c.currentX = 68;
  c.currentY = 9;
  c.Print("Velmora");
  c.currentX = 68;
  c.font = Arial(9);
  c.Print("project");
}

void Centre(shell::Program& p, Form& f) {
  int left = p.platform.ScreenWidthTwips() / 2 - f.width() / 2;
  int top = p.platform.ScreenHeightTwips() / 2 - f.height() / 2;
  placement::PlaceInside(p, f, left, top, f.width(), f.height());
}

// Hands a target to the desktop; a failure that the platform raises is reported, a target
// that merely cannot be opened is not.
void ShellExec(shell::Program& p, const std::string& target) {
  try {
    (void)p.platform.ShellOpen(target);
  } catch (const std::exception&) {
    p.platform.Warning(kBrowserError);
  }
}

void SetUnderline(Control& c, bool on) {
  platform::Font f = c.font();
  f.underline = on;
  c.SetFont(f);
}

// A link label as wide as its text (and no narrower than the window's design gives it).
void FitLink(shell::Program& p, Control& link) {
  double twips = p.platform.metrics().Width(link.font(), link.text()) * 20.0;
  int width = std::max(1515, static_cast<int>(std::ceil(twips)) + 60);
  link.Move(link.left(), link.top(), width, link.height());
}

}  // namespace

void CreateAboutWindow(shell::Program& p) {
  Form& f = p.forms.Create("about");
  f.border = platform::BorderStyle::Fixed;
  f.modal = true;
  f.escapeCloses = true;
  f.owner = "velmora";
  f.backColour = kWindowColour;
  // The design's size is the window's inside; the frame comes on top of it.
  f.Move(0, 0, kWidth + kFrameWidth, kHeight + kFrameHeight);

  auto label = [&](const char* name, int l, int t, int w, int h, float size,
                   bool bold = false) -> Control& {
    Control& c = f.Add(ControlKind::Label, name);
    c.Move(l, t, w, h);
    c.SetFont(Arial(size, bold));
    c.SetBackColour(kWindowColour);
    c.SetForeColour(RGB(0, 0, 0));
    return c;
  };
  Control& picture = f.Add(ControlKind::PictureBox, "Picture5");
  picture.Move(180, 405, 800, 800);
  picture.SetBackColour(kWindowColour);
  picture.tabStop = false;
  Control& name = label("ab1", 1440, 180, 4380, 555, 27.6f, true);
  Control& description = label("ab2", 1500, 780, 4095, 240, 9.6f);
  Control& version = label("ab3", 1485, 1125, 4635, 540, 9.6f);
  Control& line = f.Add(ControlKind::Line, "Line1");
  line.x1 = 0;
  line.y1 = 1800;
  line.x2 = 6705;
  line.y2 = 1800;
  line.Move(0, 1800, 6705, 0);
  Control& logo = f.Add(ControlKind::PictureBox, "Picture1");
  logo.Move(135, 2205, 1800, 708);
  logo.SetBackColour(kWindowColour);
  logo.tabStop = false;
  Control& company = label("ab4", 2880, 2295, 3675, 270, 9.6f);
  Control& web = label("ab5", 2880, 2565, 1515, 270, 9.6f);
  Control& mail = label("ab6", 2880, 2880, 1515, 270, 9.6f);
  company.SetText(kCompanyLine);
  web.SetText(kWebText);
  mail.SetText(kMailText);
  FitLink(p, web);
  FitLink(p, mail);
  DrawLogo(logo);

  f.onLoad = [&p, &f, &picture, &name, &description, &version, &web, &mail] {
    Centre(p, f);
    f.SetCaption(std::string("About ") + "Velmora");
    name.SetForeColour(p.Shell.LinkColour);
    name.SetText("Velmora");
    description.SetText("Velmora Property program");
    version.SetText("Version 5.1.2 ");
    web.SetForeColour(p.Shell.LinkColour);
    mail.SetForeColour(p.Shell.LinkColour);
    DrawProgramPicture(picture, p.Shell.LinkColour);
  };
  for (Control* c : {&picture, &name, &description, &version}) c->onClick = [&f] { f.Unload(); };
  web.onClick = [&p] { ShellExec(p, kWebTarget); };
  mail.onClick = [&p] { ShellExec(p, kMailTarget); };

  // The underline follows the mouse onto a link and leaves both when it crosses the
  // window's background.
  web.onMouseMove = [&web](int16_t, int16_t, float, float) { SetUnderline(web, true); };
  mail.onMouseMove = [&mail](int16_t, int16_t, float, float) { SetUnderline(mail, true); };
  f.onMouseMove = [&web, &mail](int16_t, int16_t, float, float) {
    SetUnderline(web, false);
    SetUnderline(mail, false);
  };
}

void ShowAboutWindow(shell::Program& p) {
  Form& f = p.forms["about"];
  f.Show();
}

}  // namespace velmora
