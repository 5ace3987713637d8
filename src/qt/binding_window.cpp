// The form binding: the window itself, its kind, size, place on the screen and showing.
#include <QApplication>
#include <QMargins>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "qt/binding_common.h"
#include "qt/form_binding.h"

namespace qtui {

namespace {

// A form's outer size less its client area, in twips: the frame the form model assumes
// without a window system, kept here so that a window's client area is the same on the
// screen and in the headless driver.
constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 570;

}  // namespace

void FormBinding::ApplyWindowFlags(QWidget* parent) {
  // An owned window is a window of the dialog type under its owner: the window system keeps it
  // above its owner and gives it no task-bar button of its own (on X11 Qt writes the owner as
  // WM_TRANSIENT_FOR for the dialog type only; a plain window with a parent gets none). Its
  // title bar and buttons are those its border gives it.
  const bool dialog = parent || form_.border == platform::BorderStyle::Dialog;
  Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (form_.border == platform::BorderStyle::Sizable) flags |= Qt::WindowMinMaxButtonsHint;
  if (window_->parentWidget() != parent || window_->windowFlags() != flags) {
    bool shown = window_->isVisible();
    window_->setParent(parent, flags);
    if (shown) window_->show();
  }
  layout_->setSizeConstraint(form_.border == platform::BorderStyle::Sizable
                                 ? QLayout::SetDefaultConstraint
                                 : QLayout::SetFixedSize);
}

void FormBinding::AttachOwner(QWidget* owner) {
  if (owner == window_) owner = nullptr;
  ApplyWindowFlags(owner);
}

void FormBinding::ApplyFormGeometry() {
  Flag a(applying_);
  int cw = std::max(0, form_.width() - kFrameWidthTwips);
  int ch = std::max(0, form_.height() - kFrameHeightTwips);
  QSize px(std::max(1, ToPxX(cw)), std::max(1, ToPxY(ch)));
  lastClient_ = px;
  if (form_.border == platform::BorderStyle::Sizable) {
    // The border goes no smaller than the form's smallest size. The window's own limit is set
    // here, each time the form is placed or shown, rather than left to its layout: the layout
    // gives the window its limit once, when it is first laid out, and a window hidden and
    // shown again (closed by its close button and opened once more) would keep none.
    const QSize smallest(
        form_.minWidth > kFrameWidthTwips ? ToPxX(form_.minWidth - kFrameWidthTwips) : 0,
        form_.minHeight > kFrameHeightTwips ? ToPxY(form_.minHeight - kFrameHeightTwips) : 0);
    client_->setMinimumSize(smallest);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    int menu = menuBar_->isVisibleTo(window_) ? menuBar_->sizeHint().height() : 0;
    // A window that was fixed before (declared before its border was set) has the fixed
    // layout's limits lifted here too.
    window_->setMinimumSize(smallest.width(), smallest.height() > 0 ? smallest.height() + menu : 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client_->resize(px);
    window_->resize(px.width(), px.height() + menu);
  } else {
    client_->setFixedSize(px);
    window_->adjustSize();
  }
  PlaceFrame();
  // The window system tells the form its client area.
  form_.SetClientSize(static_cast<int>(std::lround(ToTwipsX(px.width()))),
                      static_cast<int>(std::lround(ToTwipsY(px.height()))));
}

// The frame the window manager gives a shown window, none while it has not framed it.
static std::optional<QMargins> FrameOf(const QWidget* w) {
  if (!w->isVisible() || w->isMinimized()) return std::nullopt;
  const QRect client = w->geometry(), frame = w->frameGeometry();
  if (frame == client) return std::nullopt;
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

// The frame the window manager gave one of the program's shown windows (none before it framed
// any).
static std::optional<QMargins> FrameOfAnyWindow() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (auto frame = FrameOf(w)) return frame;
  return std::nullopt;
}

void FormBinding::RememberFrame() {
  // A window not framed (yet) keeps the frame it had.
  if (auto frame = FrameOf(window_)) frame_ = frame;
}

void FormBinding::PlaceFrame() {
  // The frame's corner stands at the form's place, whatever the window went through before:
  // shown for the first time, or closed after the user moved it and shown again. Once the
  // window manager has framed the window, the frame's width on each side is known, and the
  // client area is asked for that far inside the corner: a request without the frame, which the
  // window manager takes as the client's own place (X11: static gravity). A hidden window's
  // frame is not known to Qt (on X11 the window manager takes it away with the window), so that
  // a place asked for as the frame's would put the client there, a title bar too high. Before
  // the window is first framed, the place is asked for as the frame's corner, which the window
  // manager resolves as it frames the window (X11: north-west gravity). A window that has been
  // shown but whose frame Qt never learnt (placed while shown and not yet framed, as the Units
  // window centres itself as it is activated, or closed before Qt heard of its frame) has no
  // frame of its own to go by, and one asked for as the frame's would have its client put at
  // the corner: it takes the frame the window manager gave the program's other windows.
  const QPoint corner(ToPxX(form_.left()), ToPxY(form_.top()));
  RememberFrame();
  std::optional<QMargins> frame = frame_;
  if (!frame && (window_->isVisible() || shownBefore_)) frame = FrameOfAnyWindow();
  if (frame)
    window_->setGeometry(QRect(corner + QPoint(frame->left(), frame->top()), window_->size()));
  else
    window_->move(corner);
}

void FormBinding::ApplyFormVisible() {
  if (form_.visible()) {
    AddNewControls();
    // The declaration may have changed settings that are not announced: apply them again.
    for (auto& c : form_.controls()) {
      if (c->kind() == ControlKind::MenuItem) continue;
      auto it = widgets_.find(c.get());
      if (it != widgets_.end() && it->second && it->second->parentWidget() != ContainerFor(*c)) {
        Flag a(applying_);
        it->second->setParent(ContainerFor(*c));
      }
      ApplyAll(*c);
    }
    BuildMenus();
    ApplyTabOrder();
    AttachOwner(findOwner && !form_.owner.empty() ? findOwner(form_.owner) : nullptr);
    FormChanged(form_, Prop::Colours);
    ApplyFormGeometry();
    {
      Flag a(applying_);
      window_->setWindowModality(form_.modal ? Qt::ApplicationModal : Qt::NonModal);
      window_->show();
      shownBefore_ = true;
      window_->raise();
      window_->activateWindow();
    }
    if (Control* f = form_.focus()) Apply(*f, Prop::Focus);
  } else if (window_->isVisible()) {
    RememberFrame();
    {
      Flag a(applying_);
      window_->hide();
    }
    if (onHidden) onHidden();
  }
}

std::optional<int> FormBinding::ClientTop(const Form&) {
  if (!window_ || !window_->isVisible()) return std::nullopt;
  return static_cast<int>(std::lround(ToTwipsY(client_->mapToGlobal(QPoint(0, 0)).y())));
}

void FormBinding::WindowMoved() {
  if (applying_ || !window_->isVisible()) return;
  // Where the user (or the window manager) put the window, frame included: what the form's
  // place says, so that a window centred on it later is centred on where it stands.
  const QPoint at = window_->pos();
  if (at.x() == ToPxX(form_.left()) && at.y() == ToPxY(form_.top())) return;
  Write([&] {
    form_.Move(static_cast<int>(std::lround(ToTwipsX(at.x()))),
               static_cast<int>(std::lround(ToTwipsY(at.y()))), form_.width(), form_.height());
  });
}

void FormBinding::ClientResized(QSize size) {
  if (applying_ || size == lastClient_ || !size.isValid()) return;
  lastClient_ = size;
  int cw = static_cast<int>(std::lround(ToTwipsX(size.width())));
  int ch = static_cast<int>(std::lround(ToTwipsY(size.height())));
  Write([&] {
    form_.Move(form_.left(), form_.top(), cw + kFrameWidthTwips, ch + kFrameHeightTwips);
    form_.SetClientSize(cw, ch);
  });
  form_.RaiseResize();
  RefreshPictures();
}

}  // namespace qtui
