// The layout of every profile window the registry builds, and of every type's printed report,
// as a user sees them: a control that shows something lies inside the frame or panel that
// holds it, no two such controls of one container cover each other, a label's text fits its
// label, a size list is wide enough for its longest entry, and no printed text runs into its
// neighbour on the line (a value into its "="). Each window is looked at in both figure modes,
// in millimetres and in inches with four decimals (the longest texts). Texts are measured with
// the fixed Arial metrics that the windows and the page use.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "fixture.h"
#include "platform/canvas.h"
#include "report/print.h"
#include "shell/filecommands.h"
#include "shell/recalc.h"
#include "shell/registry.h"
#include "shell/unitbas.h"

namespace {

using platform::Control;
using platform::ControlKind;
using platform::Form;

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// One pixel of slack: a control may touch its container's edge, and two boxes of a table may
// share their borders (two pixels).
constexpr double kPixel = 15;
constexpr double kSharedBorder = 2 * kPixel;

double TextTwips(const platform::Font& font, const std::string& text) {
  return platform::DefaultMetrics().Width(font, text) * 20;
}

// The part of a control that shows something: a label's text (by its alignment) rather than
// its whole cell, an option's or check box's mark and caption, the whole control otherwise.
// Empty for a control that shows nothing (an empty label without a border).
std::optional<Rect> InkOf(const Control& c) {
  Rect r{double(c.left()), double(c.top()), double(c.left() + c.width()), double(c.top() + c.height())};
  if (c.kind() == ControlKind::Label) {
    if (c.text().empty() && c.borderStyle == 0) return std::nullopt;
    if (c.borderStyle != 0) return r;
    const double w = std::min<double>(c.width(), TextTwips(c.font(), c.text()));
    if (c.alignment == 1) r.left = r.right - w;
    else if (c.alignment == 2) r.left += (c.width() - w) / 2, r.right = r.left + w;
    else r.right = r.left + w;
    return r;
  }
  if (c.kind() == ControlKind::OptionButton || c.kind() == ControlKind::CheckBox) {
    r.right = std::min(r.right, r.left + 240 + TextTwips(c.font(), c.text()));
    return r;
  }
  return r;
}

bool Shown(Form& f, const Control& c) {
  if (!c.visible()) return false;
  if (c.parent.empty()) return true;
  const Control* parent = f.Find(c.parent);
  return parent && Shown(f, *parent);
}

bool Laid(const Control& c) {
  return c.kind() != ControlKind::Line && c.kind() != ControlKind::MenuItem;
}

std::string Where(const Control& c) {
  std::ostringstream s;
  s << c.key() << " \"" << c.text() << "\" at " << c.left() << "," << c.top() << " " << c.width()
    << "x" << c.height();
  return s.str();
}

// The faults a user would see in the window, one line each.
std::vector<std::string> LayoutFaults(Form& f) {
  std::vector<std::string> faults;
  std::vector<const Control*> shown;
  for (const auto& c : f.controls())
    if (Laid(*c) && Shown(f, *c)) shown.push_back(c.get());
  for (const Control* c : shown) {
    const std::optional<Rect> ink = InkOf(*c);
    if (!ink) continue;
    // Inside its container.
    double width = f.scaleWidth(), height = f.scaleHeight();
    if (!c->parent.empty()) {
      const Control& parent = f[c->parent];
      width = parent.width();
      height = parent.height();
    }
    if (ink->left < -kPixel || ink->top < -kPixel || ink->right > width + kPixel ||
        ink->bottom > height + kPixel)
      faults.push_back(Where(*c) + " reaches out of " + (c->parent.empty() ? "the window" : c->parent) +
                       " (" + std::to_string(int(width)) + "x" + std::to_string(int(height)) + ")");
    // A label's text fits its label.
    if (c->kind() == ControlKind::Label && !c->text().empty() &&
        TextTwips(c->font(), c->text()) > c->width() + kPixel)
      faults.push_back(Where(*c) + " is too narrow for its text (" +
                       std::to_string(int(TextTwips(c->font(), c->text()))) + ")");
    // An option's or check box's caption fits beside its mark.
    if ((c->kind() == ControlKind::OptionButton || c->kind() == ControlKind::CheckBox) &&
        240 + TextTwips(c->font(), c->text()) > c->width() + kPixel)
      faults.push_back(Where(*c) + " is too narrow for its caption");
    // A list shows its longest entry beside its button.
    if (c->kind() == ControlKind::ComboBox || c->kind() == ControlKind::ListBox) {
      const double room = c->width() - (c->kind() == ControlKind::ComboBox ? 22 : 8) * kPixel;
      for (const std::string& item : c->items())
        if (TextTwips(c->font(), item) > room) {
          faults.push_back(Where(*c) + " cuts its entry \"" + item + "\"");
          break;
        }
    }
  }
  // No two shown controls of one container cover each other.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Control& a = *shown[i];
      const Control& b = *shown[j];
      if (a.parent != b.parent) continue;
      const std::optional<Rect> ra = InkOf(a), rb = InkOf(b);
      if (!ra || !rb) continue;
      const double across = std::min(ra->right, rb->right) - std::max(ra->left, rb->left);
      const double down = std::min(ra->bottom, rb->bottom) - std::max(ra->top, rb->top);
      // An empty label around a control is the cell it stands in (the point grids' counts).
      const auto encloses = [](const Control& cell, const Rect& outer, const Rect& inner) {
        return cell.kind() == ControlKind::Label && cell.text().empty() &&
               outer.left <= inner.left && outer.top <= inner.top &&
               outer.right >= inner.right && outer.bottom >= inner.bottom;
      };
      if (encloses(a, *ra, *rb) || encloses(b, *rb, *ra)) continue;
      if (across > kSharedBorder && down > kSharedBorder)
        faults.push_back(Where(a) + " covers " + Where(b));
    }
  }
  return faults;
}

// Texts printed on one line of the page that run into each other (a value into its "=").
std::vector<std::string> PageFaults(const platform::DisplayList& page) {
  struct Placed {
    const platform::DrawOp* op;
    double left, right;
  };
  std::vector<Placed> texts;
  for (const platform::DrawOp& op : page.ops)
    if (op.kind == platform::DrawOp::Text && !op.text.empty())
      texts.push_back({&op, op.pts[0].x, op.pts[0].x + TextTwips(op.font, op.text)});
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = 0; j < texts.size(); ++j) {
      const Placed& a = texts[i];
      const Placed& b = texts[j];
      if (i == j || std::fabs(a.op->pts[0].y - b.op->pts[0].y) > 1 || b.left < a.left) continue;
      // b starts right of a's start: it must start after a's end, a value a blank after "=".
      const double gap = a.op->text == "=" ? TextTwips(a.op->font, " ") - 1 : 0;
      if (b.left < a.right + gap - 0.5 && !(b.left == a.left && j < i))
        faults.push_back("\"" + b.op->text + "\" runs into \"" + a.op->text + "\"");
    }
  }
  return faults;
}

struct Windows : ProgramFixture {
  Windows() : ProgramFixture(app::BuildRegistry()) {
    velmora::StartOptions o;
    o.programFolder = "/opt/velmora";
    o.dataFolder = VELMORA_SOURCE_DATA;
    velmora::Start(p(), o);
    p().Materials.Name[0] = "Steel";
    p().Materials.Density[0] = 7850;
  }
  void InchesWithFourDecimals() {
    shell::Units& u = p().Units;
    u.SecDimUnit = 3;
    u.SecDimDecimals = 4;
    u.SecPropUnit = 3;
    u.SecPropDecimals = 4;
    u.PerimeterUnit = 4;  // inch2/ft: the longest perimeter texts
    u.PerimeterDecimals = 4;
    u.WeightUnit = 2;
    u.WeightDecimals = 4;
    unitbas::ApplyAll(p());
  }
};

struct Setting {
  const char* name;
  bool inches;
  int notToScale;
};
constexpr Setting kSettings[] = {
    {"mm, sketch", false, 1}, {"mm, to scale", false, 0}, {"in 4 decimals, sketch", true, 1},
    {"in 4 decimals, to scale", true, 0}};

// Every type of the registry that has a window.
std::vector<int> TypesWithWindows() {
  shell::Registry r = app::BuildRegistry();
  std::vector<int> codes;
  for (const shell::TypeRow& row : r.rows())
    if (!row.windowName.empty()) codes.push_back(row.code);
  return codes;
}

TEST(WindowLayout, EveryWindowInEverySetting) {
  const std::vector<int> codes = TypesWithWindows();
  ASSERT_GT(codes.size(), 40u) << "the registry's windows";
  for (const Setting& s : kSettings) {
    Windows w;
    if (s.inches) w.InchesWithFourDecimals();
    w.p().Document.FigureNotToScale = static_cast<int16_t>(s.notToScale);
    for (int code : codes) {
      const shell::TypeRow* row = w.p().registry.Find(code);
      Form* f = w.p().forms.Find(row->windowName);
      if (!f) continue;  // a row whose window is not built yet
      SCOPED_TRACE(std::string(s.name) + ", window " + row->windowName);
      w.p().Document.CurrentType = static_cast<int16_t>(code);
      velmora::ShowProfileWindow(w.p());
      ASSERT_TRUE(f->visible());
      // The window system paints the shown window: its panels lay themselves out.
      for (const auto& c : f->controls())
        if (c->onPaint) c->onPaint();
      for (const std::string& fault : LayoutFaults(*f)) ADD_FAILURE() << row->windowName << ": " << fault;
      f->Hide();
    }
  }
}

// The two windows the user can size by their border lay themselves out at any size the window
// system gives them: sized far past what 16 bits of twips hold (a window maximised on a large
// screen, 4 000 and 16 000 pixels wide), laid out by the resize and again by the next
// activation, every control that shows lies inside its frame or panel and none covers another,
// in both figure modes.
TEST(WindowLayout, TheSizableWindowsAtAnySize) {
  struct Size {
    int width, height;
  };
  for (const Setting& s : {kSettings[0], kSettings[1]}) {
    Windows w;
    w.p().Document.FigureNotToScale = static_cast<int16_t>(s.notToScale);
    for (int code : {55, 73}) {
      for (const Size size : {Size{60000, 40000}, Size{240000, 160000}}) {
        const shell::TypeRow* row = w.p().registry.Find(code);
        Form& f = w.p().forms[row->windowName];
        SCOPED_TRACE(std::string(s.name) + ", window " + row->windowName + " at " +
                     std::to_string(size.width) + " x " + std::to_string(size.height));
        w.p().Document.CurrentType = static_cast<int16_t>(code);
        velmora::ShowProfileWindow(w.p());
        ASSERT_EQ(f.border, platform::BorderStyle::Sizable);
        f.Move(f.left(), f.top(), size.width, size.height);
        f.RaiseResize();
        for (const auto& c : f.controls())
          if (c->onPaint) c->onPaint();
        for (const std::string& fault : LayoutFaults(f)) ADD_FAILURE() << "resized: " << fault;
        w.p().forms["velmora"].RaiseActivate();
        f.RaiseActivate();
        for (const auto& c : f.controls())
          if (c->onPaint) c->onPaint();
        for (const std::string& fault : LayoutFaults(f)) ADD_FAILURE() << "activated: " << fault;
        // The frames stand where the window's size puts them: the input frame 0.45 of its width.
        EXPECT_NEAR(f["fr1"].width(), 0.45 * size.width, 1);
        EXPECT_NEAR(f["fr2"].left(), 0.47 * size.width, 1);
        f.Hide();
      }
    }
  }
}

TEST(WindowLayout, EveryReportInMillimetresAndInInches) {
  const std::vector<int> codes = TypesWithWindows();
  int printed = 0;
  for (bool inches : {false, true}) {
    Windows w;
    if (inches) w.InchesWithFourDecimals();
    for (int code : codes) {
      const shell::TypeRow* row = w.p().registry.Find(code);
      if (!w.p().forms.Find(row->windowName) || !row->printBody) continue;
      SCOPED_TRACE(std::string(inches ? "in, " : "mm, ") + "type " + std::to_string(code));
      w.p().Document.CurrentType = static_cast<int16_t>(code);
      velmora::ShowProfileWindow(w.p());
      w.fake.printerAnswers.push_back(platform::PrinterDialogResult{false, 1});
      const std::size_t before = w.fake.printerDevice.pages.size();
      velmorabas::PrintDocument(w.p());
      if (w.fake.printerDevice.pages.size() == before) continue;  // nothing to print (no table)
      ++printed;
      for (const std::string& fault : PageFaults(w.fake.printerDevice.pages.back()))
        ADD_FAILURE() << fault;
    }
  }
  EXPECT_GE(printed, 80) << "the reports of both settings";
}

}  // namespace
