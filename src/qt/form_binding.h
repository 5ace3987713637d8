// The Qt front end of the form models: one generic binding builds real widgets from any
// platform::Form, mirrors property changes made by code into the widgets, writes what the
// user does back into the model and raises the model's events. No window has Qt code of its
// own.
// Its parts: form_binding.cpp builds the widgets and connects them, binding_apply.cpp mirrors
// the model into them, binding_menus.cpp holds the menus, binding_window.cpp the window's kind,
// size and place, binding_input.cpp the user's activation, focus, keys and mouse; the widgets
// of its own are in widgets.h.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"

class QAction;
class QKeyEvent;
class QMouseEvent;
class QMenu;
class QMenuBar;
class QVBoxLayout;

namespace qtui {

class EnterKeys;

// The drawing a control's canvas holds now, kept (none without a canvas). The canvas never
// changes a drawing that is kept: it copies it before its next change, and Cls starts a new
// one. So a canvas whose drawing is not the one kept when it was shown has been drawn on
// since, however alike the two drawings' sizes, and whatever memory the canvas reuses.
std::shared_ptr<const platform::DisplayList> DrawingOf(platform::Control& c);

// Binds one form to one top-level widget. The binding is the form's observer for as long as
// it lives.
class FormBinding : public QObject, public platform::FormObserver {
 public:
  // enterKeys: the application's watcher of the Enter keys, which outlives the binding.
  // dpiX/dpiY: pixels per inch used to turn twips into pixels (0: the primary screen's
  // logical resolution). set: the form's set, used for the owner window and for telling
  // whether the form is already the active one (may be null).
  FormBinding(platform::Form& form, const EnterKeys& enterKeys, platform::FormSet* set = nullptr,
              double dpiX = 0, double dpiY = 0);
  ~FormBinding() override;

  platform::Form& form() { return form_; }
  // The top-level window and the area the controls sit on (below the menu bar).
  QWidget* window() const;
  QWidget* client() const;
  // The widget of a control by key ("isth", "mm(2)"); null for menu items or unknown keys.
  QWidget* widget(const std::string& key) const;
  // The action of a menu item by key (a sub-menu's own action for a menu with items).
  QAction* action(const std::string& key) const;
  QMenuBar* menuBar() const;

  // Builds widgets for controls added to the form since the last build. Done on its own
  // when the form is shown, and soon after (at the next turn of the event loop) a control
  // unknown to the binding is first changed, so that its whole declaration is in.
  void AddNewControls();
  // Re-parents the window under its owner form's window (when the owner is bound).
  void AttachOwner(QWidget* ownerWindow);
  // Shows the menu item's sub-menu as a context menu at the mouse (QMenu::exec): its visible
  // items are offered and the chosen one's Click is raised before it returns.
  void PopupMenu(platform::Control& menu);

  int ToPxX(double twips) const;
  int ToPxY(double twips) const;
  double ToTwipsX(double px) const;
  double ToTwipsY(double px) const;

  // Told after the window was hidden in answer to the model (used to end the program when
  // no window is left).
  std::function<void()> onHidden;
  // Asked for the owner's window when the form is shown (set by FormSetBinding).
  std::function<QWidget*(const std::string& ownerName)> findOwner;

  // platform::FormObserver
  void ControlChanged(platform::Control& c, platform::Prop p) override;
  void FormChanged(platform::Form& f, platform::Prop p) override;
  // The top of the client area (under the menu bar) on the screen, while the window is shown.
  std::optional<int> ClientTop(const platform::Form& f) override;

  // Qt event filter: focus, keys and clicks of the controls' widgets.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Every call Qt makes into the program (an event of the filter, a widget's signal, a timer, a
  // picture's paint or mouse) runs its step through here: a failure that escapes the step ends
  // it there, never reaches Qt, and is told to the set's onFault once the event is over.
  template <class Step>
  void Guarded(Step&& step) noexcept {
    try {
      step();
    } catch (...) {
      Fault(std::current_exception());
    }
  }

 private:
  void Build();
  // Tells the set's onFault of a failure after the current event, one failure at a time. Never
  // fails itself: with the memory too short to arrange the telling, a line on the standard
  // error says so.
  void Fault(std::exception_ptr failure) noexcept;
  bool Filter(QObject* watched, QEvent* event);
  QWidget* BuildControl(platform::Control& c);
  QWidget* ContainerFor(const platform::Control& c);
  void BuildMenus();
  void ApplyAll(platform::Control& c);
  void Apply(platform::Control& c, platform::Prop p);
  void ApplyMenu(platform::Control& c, platform::Prop p);
  void ApplyFormGeometry();
  // Puts the window's frame at the form's place (left, top: the frame's corner).
  void PlaceFrame();
  // Keeps the frame's width on each side while the window is shown and framed.
  void RememberFrame();
  void ApplyFormVisible();
  void ApplyWindowFlags(QWidget* parent);
  void ApplyTabOrder();
  void ConnectSignals(platform::Control& c, QWidget* w);
  void ScheduleNewControls();
  // True when the control's widget can take the keyboard focus now.
  bool CanTakeFocus(platform::Control& c) const;
  // Repaints the picture boxes (changedOnly: those whose canvas holds another drawing than
  // the one they show).
  void RefreshPictures(bool changedOnly = false);
  template <class F>
  void Write(F f);

  // Events of the window and of the controls' widgets.
  void WindowActivated();
  void WindowMoved();
  void ClientResized(QSize size);
  void WindowCloseRequested();
  void MenuTriggered(platform::Control& c);
  // A menu of the bar has closed (its closing is over: a command chosen from it has been
  // triggered by then): told to its Dismiss handler when it closed without a command, no command
  // of the bar was chosen with the press that closed it and no other menu of the bar opened
  // instead.
  void MenuClosed(platform::Control& menu);
  // How often a closed menu looks again whether the press on the bar that closed it is released.
  static constexpr int kHeldPressPollMs = 20;
  // True while the mouse pointer is over the window's menu bar.
  bool PointerOnMenuBar() const;
  // True while a menu of the window's menu bar is open.
  bool AnyMenuOpen() const;
  // A key typed into a control's widget: raises KeyPress; true when the key was swallowed.
  bool KeyPressed(platform::Control& c, QWidget* w, QKeyEvent* e);

 public:
  // Told by a control's widget that it took the focus (after its own focus handling), and
  // why: every focus change Qt makes reaches the model once, as its LostFocus and GotFocus;
  // when the window is activated again the model's focus is given back to the widgets.
  void FocusEntered(platform::Control& c, Qt::FocusReason reason);
  // The back colour of what the control stands on: its frame or picture box, or the form.
  uint32_t ContainerBackColour(const platform::Control& c);
  // Told by a picture box's widget of the mouse: what is 0 down, 1 move, 2 up, 3 double
  // click; pos is the pixel inside the picture.
  void PictureMouse(platform::Control& c, int what, QMouseEvent* e, QPoint pos);

 private:
  void PictureMouseStep(platform::Control& c, int what, QMouseEvent* e, QPoint pos);

 private:
  platform::Form& form_;
  const EnterKeys& enterKeys_;
  platform::FormSet* set_;
  double dpiX_, dpiY_;
  QPointer<QWidget> window_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::map<platform::Control*, QPointer<QWidget>> widgets_;
  std::map<platform::Control*, QPointer<QAction>> actions_;
  std::map<QObject*, platform::Control*> byWidget_;
  std::vector<QObject*> menuObjects_;
  // The drawing a command button's picture showed when it was last drawn.
  std::map<platform::Control*, std::shared_ptr<const platform::DisplayList>> buttonDrawings_;
  QSize lastClient_;
  // The frame the window manager gave the window when it was last shown (none before).
  std::optional<QMargins> frame_;
  // The window has been shown at least once.
  bool shownBefore_ = false;
  // Set while the binding writes into the model on behalf of a widget: the model's echo of
  // that write is not mirrored back.
  bool writing_ = false;
  // Set while the binding writes into widgets on behalf of the model: the widgets' signals
  // are not taken as the user's doing.
  bool applying_ = false;
  // Set while a key changed by a KeyPress handler is being delivered.
  bool resending_ = false;
  bool inFocusEvent_ = false;
  bool newControlsPending_ = false;
  // A command was chosen since a menu of the menu bar last opened.
  bool menuCommand_ = false;
  // The control pressed with the mouse while its window was not active (until it takes the
  // focus).
  platform::Control* pressedWhileInactive_ = nullptr;
  // The button whose press the box left refused (it warned and called the focus back): the
  // click that ends that press does nothing.
  platform::Control* refusedPress_ = nullptr;
  // The control that held the model's focus when the widgets last followed it.
  platform::Control* shownFocus_ = nullptr;
};

// Binds every form of a set, including forms created later (through the set's creation
// hook), and puts owned windows under their owner's window.
class FormSetBinding {
 public:
  FormSetBinding(platform::FormSet& set, const EnterKeys& enterKeys, double dpiX = 0, double dpiY = 0);
  ~FormSetBinding();

  FormBinding* binding(const std::string& formName) const;
  FormBinding& Bind(platform::Form& form);
  // True when some bound window is shown.
  bool AnyVisible() const;
  // Builds the widgets of the controls declared since each window's last build (each window
  // does so on its own at the next turn of the event loop).
  void AddNewControls();
  // Told when a window was hidden and none is left shown.
  std::function<void()> onLastWindowHidden;

 private:
  platform::FormSet& set_;
  const EnterKeys& enterKeys_;
  double dpiX_, dpiY_;
  std::function<void(platform::Form&)> previousHook_;
  std::function<void(platform::Form&, platform::Control&)> previousPopup_;
  std::map<std::string, std::unique_ptr<FormBinding>> bindings_;
};

// Qt's colour for a model colour (0x00BBGGRR; a 0x80000000 system colour index maps to the
// matching palette colour).
QColor ToQColor(uint32_t colour);
// Qt's font for a model font (size in points).
QFont ToQFont(const platform::Font& font);

}  // namespace qtui
