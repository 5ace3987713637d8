// The form binding: what the user does in the window (activation, focus, keys, the mouse)
// raised as the form's events.
#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <utility>

#include "qt/binding_common.h"
#include "qt/enter_keys.h"
#include "qt/form_binding.h"

namespace qtui {

namespace {

int16_t ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return platform::kLeftButton;
    case Qt::RightButton: return platform::kRightButton;
    case Qt::MiddleButton: return platform::kMiddleButton;
    default: return 0;
  }
}

int16_t ButtonsOf(Qt::MouseButtons b) {
  int16_t out = 0;
  if (b & Qt::LeftButton) out |= platform::kLeftButton;
  if (b & Qt::RightButton) out |= platform::kRightButton;
  if (b & Qt::MiddleButton) out |= platform::kMiddleButton;
  return out;
}

int16_t ShiftOf(Qt::KeyboardModifiers m) {
  int16_t out = 0;
  if (m & Qt::ShiftModifier) out |= 1;
  if (m & Qt::ControlModifier) out |= 2;
  if (m & Qt::AltModifier) out |= 4;
  return out;
}

}  // namespace

void FormBinding::WindowActivated() {
  if (set_ && set_->active == &form_) return;
  form_.RaiseActivate();
  RefreshPictures();
}

void FormBinding::WindowCloseRequested() {
  form_.Close();
  // The model decides: a form still shown after its unload stays.
  if (!form_.visible()) ApplyFormVisible();
}

bool FormBinding::CanTakeFocus(Control& c) const {
  auto it = widgets_.find(&c);
  if (it == widgets_.end() || !it->second) return false;
  QWidget* w = it->second;
  return w->isVisibleTo(window_) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

void FormBinding::FocusEntered(Control& c, Qt::FocusReason reason) {
  Flag f(inFocusEvent_);
  const bool pressed = std::exchange(pressedWhileInactive_, nullptr) == &c;
  // The window is active again (a modal box or a menu closed, or the user came back from
  // another window) and Qt gives the focus back to the widget that had it before: the focus
  // the model holds now is the one the widgets take; the model hears of no change. A window
  // activated by a press into one of its controls gives that control the focus.
  if (!pressed && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)) {
    Control* held = form_.focus();
    if (held && held != &c && CanTakeFocus(*held)) {
      Apply(*held, Prop::Focus);
      return;
    }
  }
  if (c.kind() == ControlKind::CommandButton) refusedPress_ = nullptr;
  if (form_.focus() != &c) {
    form_.SetFocus(c);
    // The box left refused its text and kept the focus: the press on the button ends there.
    if (form_.focus() != &c && c.kind() == ControlKind::CommandButton) refusedPress_ = &c;
    RefreshPictures();
  }
  if (c.kind() == ControlKind::TextBox && form_.focus() == &c) Apply(c, Prop::Selection);
}

// The arrow keys as the form's key codes, 0 for any other key.
static int16_t ArrowKeyCode(int key) {
  switch (key) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
  }
}

bool FormBinding::KeyPressed(Control& c, QWidget* w, QKeyEvent* e) {
  if (resending_) return false;
  if (int16_t code = ArrowKeyCode(e->key()); code != 0 && c.onKeyDown) {
    c.onKeyDown(code, ShiftOf(e->modifiers()));
    RefreshPictures();
    return code == 0;  // swallowed
  }
  // Alt with a character key is a menu key, never typing: a window without a menu (the
  // profile windows) takes it as nothing, so no box gets its letter. AltGr (Ctrl+Alt on some
  // systems) types as usual.
  const Qt::KeyboardModifiers mods = e->modifiers();
  if (c.kind() == ControlKind::TextBox && (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) &&
      !e->text().isEmpty())
    return true;
  // Enter (Return, or Enter on the keypad) presses the focused button as Space does; a key
  // held down presses it once (EnterKeys tells its repeats), and Enter with Shift, Control or
  // Alt presses nothing (the button never sees the key: it would press itself at every repeat
  // and with any modifier).
  if (platform::EnterPresses(c.kind()) && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    if (!enterKeys_.Repeats(e) && (mods & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
    }
    return true;
  }
  if (!c.onKeyPress) return false;
  int16_t key = 0;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    key = 13;
  } else if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    return false;
  } else {
    QString t = e->text();
    if (t.isEmpty()) return false;
    char16_t u = t.at(0).unicode();
    key = u <= 0x7FFF ? static_cast<int16_t>(u) : static_cast<int16_t>('?');
  }
  const int16_t typed = key;
  c.onKeyPress(key);
  RefreshPictures();
  if (key == 0) return true;  // swallowed
  if (key == typed) return false;
  // The handler changed the key: deliver the new character instead.
  QString text(QChar(static_cast<char16_t>(key)));
  int code = key == 13 ? Qt::Key_Return : (key == 8 ? Qt::Key_Backspace : 0);
  QKeyEvent replaced(QEvent::KeyPress, code, Qt::NoModifier, text);
  {
    Flag r(resending_);
    QApplication::sendEvent(w, &replaced);
  }
  return true;
}

void FormBinding::PictureMouse(Control& c, int what, QMouseEvent* e, QPoint pos) {
  Guarded([&] { PictureMouseStep(c, what, e, pos); });
}

void FormBinding::PictureMouseStep(Control& c, int what, QMouseEvent* e, QPoint pos) {
  double tx = ToTwipsX(pos.x()), ty = ToTwipsY(pos.y());
  float x = static_cast<float>(tx), y = static_cast<float>(ty);
  if (c.hasCanvas()) {
    x = static_cast<float>(c.canvas().UserX(tx));
    y = static_cast<float>(c.canvas().UserY(ty));
  }
  int16_t shift = ShiftOf(e->modifiers());
  switch (what) {
    case 0:
      if (c.onMouseDown) c.onMouseDown(ButtonOf(e->button()), shift, x, y);
      break;
    case 1:
      if (c.onMouseMove) c.onMouseMove(ButtonsOf(e->buttons()), shift, x, y);
      break;
    case 2:
      if (c.onMouseUp) c.onMouseUp(ButtonOf(e->button()), shift, x, y);
      if (e->button() == Qt::LeftButton && c.onClick) c.onClick();
      break;
    case 3:
      if (c.onDblClick) c.onDblClick();
      break;
  }
  RefreshPictures();
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
  // An event whose step failed goes on to its widget as Qt delivers it, but for a close (the
  // window stays, as its form does) and a key (it types nothing that the program did not take).
  bool taken = event->type() == QEvent::Close || event->type() == QEvent::KeyPress;
  Guarded([&] { taken = Filter(watched, event); });
  return taken;
}

bool FormBinding::Filter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::WindowActivate: WindowActivated(); break;
      case QEvent::Move: WindowMoved(); break;
      // The window is no longer the active one (another window of the program, or of
      // another program, took the activation): what was typed in it is taken now.
      case QEvent::WindowDeactivate: form_.RaiseDeactivate(); RefreshPictures(); break;
      case QEvent::Close:
        event->ignore();
        WindowCloseRequested();
        return true;
      // The Escape key that no control of the window took (it reaches the window itself).
      case QEvent::KeyPress:
        if (form_.escapeCloses && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
          WindowCloseRequested();
          return true;
        }
        break;
      default: break;
    }
    return false;
  }
  if (watched == client_) {
    if (event->type() == QEvent::Resize)
      ClientResized(static_cast<QResizeEvent*>(event)->size());
    if (event->type() == QEvent::MouseMove && form_.onMouseMove) {
      auto* m = static_cast<QMouseEvent*>(event);
      QPoint pos = m->position().toPoint();
      form_.onMouseMove(ButtonsOf(m->buttons()), ShiftOf(m->modifiers()),
                        static_cast<float>(ToTwipsX(pos.x())), static_cast<float>(ToTwipsY(pos.y())));
      RefreshPictures();
    }
    return false;
  }
  auto it = byWidget_.find(watched);
  if (it == byWidget_.end()) return false;
  Control& c = *it->second;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (c.kind() != ControlKind::TextBox)
        FocusEntered(c, static_cast<QFocusEvent*>(event)->reason());
      break;
    case QEvent::KeyPress:
      return KeyPressed(c, static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
      // A press into a window that is not the active one: the activation that follows gives
      // the focus to the control pressed, not back to the one the window held before.
      if (window_ && !window_->isActiveWindow()) pressedWhileInactive_ = &c;
      break;
    case QEvent::MouseButtonRelease:
      if (c.kind() == ControlKind::Label &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (c.onClick) c.onClick();
        RefreshPictures();
        return true;
      }
      break;
    case QEvent::MouseMove:
      if (c.kind() == ControlKind::Label && c.onMouseMove) {
        auto* m = static_cast<QMouseEvent*>(event);
        QPoint pos = m->position().toPoint();
        c.onMouseMove(ButtonsOf(m->buttons()), ShiftOf(m->modifiers()),
                      static_cast<float>(ToTwipsX(pos.x())), static_cast<float>(ToTwipsY(pos.y())));
        RefreshPictures();
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (c.kind() == ControlKind::Label) {
        if (c.onDblClick) c.onDblClick();
        return true;
      }
      break;
    default: break;
  }
  return false;
}

}  // namespace qtui
