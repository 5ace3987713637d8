#include "qt/form_binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <utility>

#include "qt/binding_common.h"
#include "qt/widgets.h"

namespace qtui {

namespace {

double ScreenDpi(bool x) {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return 96.0;
  return x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
}

}  // namespace

std::shared_ptr<const platform::DisplayList> DrawingOf(Control& c) {
  return c.hasCanvas() ? c.canvas().Snapshot() : nullptr;
}

QColor ToQColor(uint32_t c) {
  if (c & 0x80000000u) {
    // System colours by index, as the program's older windows name them.
    QPalette pal = QApplication::palette();
    switch (c & 0xFF) {
      case 5: return pal.color(QPalette::Base);          // window background
      case 8: return pal.color(QPalette::Text);          // window text
      case 13: return pal.color(QPalette::Highlight);
      case 14: return pal.color(QPalette::HighlightedText);
      case 18: return pal.color(QPalette::ButtonText);
      case 17: return pal.color(QPalette::PlaceholderText);  // grey text
      case 15:
      default: return pal.color(QPalette::Button);       // button face
    }
  }
  return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c));
}

QFont ToQFont(const platform::Font& f) {
  QFont q(Q(f.name));
  if (f.size > 0) q.setPointSizeF(f.size);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

// ---------------------------------------------------------------------------------------

FormBinding::FormBinding(Form& form, const EnterKeys& enterKeys, platform::FormSet* set, double dpiX,
                         double dpiY)
    : form_(form),
      enterKeys_(enterKeys),
      set_(set),
      dpiX_(dpiX > 0 ? dpiX : ScreenDpi(true)),
      dpiY_(dpiY > 0 ? dpiY : ScreenDpi(false)) {
  Build();
}

FormBinding::~FormBinding() {
  if (form_.observer() == this) form_.SetObserver(nullptr);
  if (window_) {
    window_->removeEventFilter(this);
    delete window_.data();
  }
}

QWidget* FormBinding::window() const { return window_.data(); }
QWidget* FormBinding::client() const { return client_; }
QMenuBar* FormBinding::menuBar() const { return menuBar_; }

QWidget* FormBinding::widget(const std::string& key) const {
  Control* c = form_.Find(key);
  if (!c) return nullptr;
  auto it = widgets_.find(c);
  return it == widgets_.end() ? nullptr : it->second.data();
}

QAction* FormBinding::action(const std::string& key) const {
  Control* c = form_.Find(key);
  if (!c) return nullptr;
  auto it = actions_.find(c);
  return it == actions_.end() ? nullptr : it->second.data();
}

int FormBinding::ToPxX(double twips) const { return static_cast<int>(std::lround(twips * dpiX_ / 1440.0)); }
int FormBinding::ToPxY(double twips) const { return static_cast<int>(std::lround(twips * dpiY_ / 1440.0)); }
double FormBinding::ToTwipsX(double px) const { return px * 1440.0 / dpiX_; }
double FormBinding::ToTwipsY(double px) const { return px * 1440.0 / dpiY_; }

namespace {

// A failure is being told (its message is on its way or shown): the failures that come
// meanwhile are its repeats (a step that fails at every paint or move while the box is up) and
// are not told again.
bool telling = false;

}  // namespace

void FormBinding::Fault(std::exception_ptr failure) noexcept {
  try {
    platform::FormSet* set = set_;
    if (!set || !set->onFault) {
      qWarning("a step of window %s failed; its event was ended there", form_.name().c_str());
      return;
    }
    if (telling) return;
    // The telling ends when the failure has been told, or when the window goes before it is.
    struct Telling {
      ~Telling() { telling = false; }
    };
    auto told = std::make_shared<Telling>();
    telling = true;
    // Told once the event is over: a box shown from inside a paint or a resize would run its
    // own event loop there.
    QTimer::singleShot(0, this, [set, failure, told]() mutable {
      try {
        set->onFault(failure);
      } catch (...) {
        qWarning("a failure could not be told");
      }
      told.reset();
    });
  } catch (...) {
    // The memory is too short even to arrange the telling: said where it needs none, and the
    // program goes on from the event's end as after any failed step.
    std::fputs("velmora: not enough memory to tell a failure\n", stderr);
  }
}

void FormBinding::Build() {
  window_ = new QWidget(nullptr);
  window_->setAttribute(Qt::WA_DeleteOnClose, false);
  layout_ = new QVBoxLayout(window_);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  menuBar_ = new QMenuBar(window_);
  menuBar_->setVisible(false);
  layout_->setMenuBar(menuBar_);
  client_ = new QWidget(window_);
  client_->setAutoFillBackground(true);
  layout_->addWidget(client_);
  window_->installEventFilter(this);
  client_->installEventFilter(this);
  client_->setMouseTracking(true);
  // Drawing on a canvas is not announced: pictures are repainted after every event the
  // binding raises, and looked at a few times a second for drawing done at other times.
  auto* timer = new QTimer(this);
  timer->setInterval(100);
  connect(timer, &QTimer::timeout, this, [this] {
    if (window_ && window_->isVisible()) Guarded([this] { RefreshPictures(true); });
  });
  timer->start();

  ApplyWindowFlags(nullptr);
  {
    Flag a(applying_);
    window_->setWindowTitle(Q(form_.caption()));
  }
  for (auto& c : form_.controls())
    if (c->kind() != ControlKind::MenuItem) BuildControl(*c);
  BuildMenus();
  ApplyTabOrder();
  FormChanged(form_, Prop::Colours);
  ApplyFormGeometry();
  form_.SetObserver(this);
  if (form_.visible()) ApplyFormVisible();
}

uint32_t FormBinding::ContainerBackColour(const Control& c) {
  Control* p = c.parent.empty() ? nullptr : form_.Find(c.parent);
  if (p && p != &c && (p->kind() == ControlKind::Frame || p->kind() == ControlKind::PictureBox))
    return p->backColour();
  return form_.backColour;
}

QWidget* FormBinding::ContainerFor(const Control& c) {
  if (c.parent.empty()) return client_;
  Control* p = form_.Find(c.parent);
  if (!p || p == &c) return client_;
  if (p->kind() != ControlKind::Frame && p->kind() != ControlKind::PictureBox) return client_;
  auto it = widgets_.find(p);
  if (it != widgets_.end() && it->second) return it->second;
  QWidget* w = BuildControl(*p);
  return w ? w : client_;
}

QWidget* FormBinding::BuildControl(Control& c) {
  if (c.kind() == ControlKind::MenuItem) return nullptr;
  auto found = widgets_.find(&c);
  if (found != widgets_.end() && found->second) return found->second;
  widgets_[&c] = nullptr;  // marks the control as being built (a cycle of containers stops here)
  QWidget* parent = ContainerFor(c);
  QWidget* w = nullptr;
  switch (c.kind()) {
    case ControlKind::TextBox: w = new TextBoxWidget(this, &c, parent); break;
    case ControlKind::Label: {
      auto* l = new QLabel(parent);
      l->setMouseTracking(true);  // a label's MouseMove (link hover) comes without a button
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(c.wordWrap);
      w = l;
      break;
    }
    case ControlKind::ComboBox: w = new QComboBox(parent); break;
    case ControlKind::ListBox: w = new QListWidget(parent); break;
    case ControlKind::OptionButton: {
      auto* r = new QRadioButton(parent);
      if (c.hasCanvas()) {
        // A graphical option button: its picture fills it, raised, and sunk while chosen.
        // No room is kept for the (hidden) round mark or after it, so that the picture is
        // not pushed against the right edge and cut there.
        r->setStyleSheet(
            "QRadioButton::indicator { width: 0px; height: 0px; margin: 0px; border: none; }"
            "QRadioButton { border: 2px outset #c0c0c0; background: #f0f0f0; padding: 0px; spacing: 0px; }"
            "QRadioButton:checked { border: 2px inset #808080; background: #d8d8d8; }");
      }
      w = r;
      break;
    }
    case ControlKind::CheckBox: w = new QCheckBox(parent); break;
    case ControlKind::Frame: w = new FrameWidget(parent); break;
    case ControlKind::PictureBox: w = new PictureWidget(this, &c, parent, dpiX_, dpiY_); break;
    case ControlKind::CommandButton: {
      // The focused button shows as the one Enter presses.
      auto* b = new QPushButton(parent);
      b->setAutoDefault(true);
      w = b;
      break;
    }
    case ControlKind::Line: w = new LineWidget(parent); break;
    case ControlKind::Grid: {
      auto* t = new QTableWidget(parent);
      t->horizontalHeader()->hide();
      t->verticalHeader()->hide();
      t->setEditTriggers(QAbstractItemView::NoEditTriggers);
      t->setSelectionMode(QAbstractItemView::NoSelection);
      // A vertical scroll bar only: the columns fill the grid's width.
      t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      t->verticalHeader()->setDefaultSectionSize(ToPxY(240));
      t->horizontalHeader()->setDefaultSectionSize(ToPxX(960));
      w = t;
      break;
    }
    case ControlKind::MenuItem: break;
  }
  if (!w) return nullptr;
  w->setObjectName(Q(c.key()));
  if (!c.toolTip.empty()) w->setToolTip(Q(c.toolTip));
  widgets_[&c] = w;
  byWidget_[w] = &c;
  if (c.kind() != ControlKind::Line) w->installEventFilter(this);
  ConnectSignals(c, w);
  ApplyAll(c);
  if (c.kind() == ControlKind::Line) w->lower();
  return w;
}

void FormBinding::ConnectSignals(Control& c, QWidget* w) {
  Control* cp = &c;
  switch (c.kind()) {
    case ControlKind::TextBox: {
      auto* e = static_cast<QLineEdit*>(w);
      auto selection = [this, cp, e] {
        if (applying_) return;
        int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        int length = e->hasSelectedText() ? static_cast<int>(e->selectedText().size()) : 0;
        if (start == cp->selStart() && length == cp->selLength()) return;
        Guarded([&] { Write([&] { cp->SetSelection(start, length); }); });
      };
      connect(e, &QLineEdit::textEdited, this, [this, cp, selection](const QString& s) {
        if (applying_) return;
        Guarded([&] {
          Write([&] { cp->SetTypedText(s.toStdString()); });
          // The caret stands where the typing left it (a key that deletes does not move it).
          selection();
          if (cp->onChange) cp->onChange();
          RefreshPictures();
        });
      });
      connect(e, &QLineEdit::selectionChanged, this, selection);
      connect(e, &QLineEdit::cursorPositionChanged, this, selection);
      break;
    }
    case ControlKind::ComboBox: {
      auto* b = static_cast<QComboBox*>(w);
      connect(b, &QComboBox::activated, this, [this, cp](int i) {
        if (applying_) return;
        Guarded([&] {
          Write([&] { cp->SetListIndex(i); });
          if (cp->onClick) cp->onClick();
          RefreshPictures();
        });
      });
      break;
    }
    case ControlKind::ListBox: {
      auto* l = static_cast<QListWidget*>(w);
      connect(l, &QListWidget::currentRowChanged, this, [this, cp](int row) {
        if (applying_ || row == cp->listIndex()) return;
        Guarded([&] {
          Write([&] { cp->SetListIndex(row); });
          if (cp->onClick) cp->onClick();
          RefreshPictures();
        });
      });
      connect(l, &QListWidget::itemDoubleClicked, this, [this, cp](QListWidgetItem*) {
        if (cp->onDblClick) Guarded([cp] { cp->onDblClick(); });
      });
      break;
    }
    case ControlKind::OptionButton: {
      auto* r = static_cast<QRadioButton*>(w);
      connect(r, &QRadioButton::clicked, this, [this, cp](bool) {
        if (applying_) return;
        Guarded([&] {
          if (cp->value()) {
            if (cp->onClick) cp->onClick();
          } else {
            // The model clears the other options of the container and raises the Click.
            form_.SetOptionValue(*cp, true);
          }
          RefreshPictures();
        });
      });
      break;
    }
    case ControlKind::CheckBox: {
      auto* x = static_cast<QCheckBox*>(w);
      connect(x, &QCheckBox::clicked, this, [this, cp](bool on) {
        if (applying_) return;
        Guarded([&] {
          Write([&] { cp->SetValueSilently(on); });
          if (cp->onClick) cp->onClick();
          RefreshPictures();
        });
      });
      break;
    }
    case ControlKind::Grid: {
      auto* t = static_cast<QTableWidget*>(w);
      connect(t, &QTableWidget::cellClicked, this, [this, cp](int, int) {
        if (applying_) return;
        Guarded([&] {
          if (cp->onClick) cp->onClick();
          RefreshPictures();
        });
      });
      connect(t, &QTableWidget::cellDoubleClicked, this, [this, cp](int, int) {
        if (cp->onDblClick) Guarded([cp] { cp->onDblClick(); });
      });
      break;
    }
    case ControlKind::CommandButton: {
      auto* b = static_cast<QPushButton*>(w);
      connect(b, &QPushButton::clicked, this, [this, cp] {
        if (applying_) return;
        // The press ended where the box it left called the focus back, as the warning box
        // that came up under the mouse ends it.
        if (std::exchange(refusedPress_, nullptr) == cp) return;
        Guarded([&] {
          if (cp->onClick) cp->onClick();
          RefreshPictures();
        });
      });
      break;
    }
    default:
      break;
  }
}

void FormBinding::ApplyTabOrder() {
  std::vector<Control*> order;
  for (auto& c : form_.controls()) {
    auto it = widgets_.find(c.get());
    if (it != widgets_.end() && it->second && platform::TakesFocus(c->kind()) && c->tabStop)
      order.push_back(c.get());
  }
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
  for (size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(widgets_[order[i - 1]], widgets_[order[i]]);
}

void FormBinding::AddNewControls() {
  newControlsPending_ = false;
  bool added = false, menus = false;
  for (auto& c : form_.controls()) {
    if (c->kind() == ControlKind::MenuItem) {
      if (!actions_.count(c.get())) menus = true;
      continue;
    }
    if (!widgets_.count(c.get())) {
      BuildControl(*c);
      added = true;
    }
  }
  if (menus) BuildMenus();
  if (added) ApplyTabOrder();
}

void FormBinding::ScheduleNewControls() {
  if (newControlsPending_) return;
  newControlsPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (newControlsPending_) Guarded([this] { AddNewControls(); });
  });
}

void FormBinding::ControlChanged(Control& c, Prop p) {
  if (writing_) return;
  bool known = c.kind() == ControlKind::MenuItem ? actions_.count(&c) > 0 : widgets_.count(&c) > 0;
  if (!known) {
    // A control declared after the binding: built once its declaration is complete.
    ScheduleNewControls();
    return;
  }
  Apply(c, p);
}

void FormBinding::FormChanged(Form&, Prop p) {
  if (writing_) return;
  switch (p) {
    case Prop::Text: {
      Flag a(applying_);
      window_->setWindowTitle(Q(form_.caption()));
      break;
    }
    case Prop::Geometry: ApplyFormGeometry(); break;
    case Prop::Colours: {
      Flag a(applying_);
      QPalette pal = client_->palette();
      pal.setColor(QPalette::Window, ToQColor(form_.backColour));
      client_->setPalette(pal);
      break;
    }
    case Prop::Visible: ApplyFormVisible(); break;
    case Prop::Front:
      if (window_->isVisible()) {
        {
          Flag a(applying_);
          // A window the user minimised comes back at the size and place it had.
          if (window_->isMinimized()) window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
          window_->raise();
          window_->activateWindow();
        }
        if (Control* f = form_.focus()) Apply(*f, Prop::Focus);
      }
      break;
    case Prop::Focus:
      if (Control* f = form_.focus()) Apply(*f, Prop::Focus);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------------------

FormSetBinding::FormSetBinding(platform::FormSet& set, const EnterKeys& enterKeys, double dpiX, double dpiY)
    : set_(set), enterKeys_(enterKeys), dpiX_(dpiX), dpiY_(dpiY) {
  for (auto& f : set.forms()) Bind(*f);
  previousHook_ = set.onCreate;
  set.onCreate = [this](Form& f) {
    if (previousHook_) previousHook_(f);
    Bind(f);
  };
  previousPopup_ = set.onPopupMenu;
  set.onPopupMenu = [this](Form& f, platform::Control& menu) {
    if (previousPopup_) previousPopup_(f, menu);
    Bind(f).PopupMenu(menu);
  };
}

FormSetBinding::~FormSetBinding() {
  set_.onCreate = previousHook_;
  set_.onPopupMenu = previousPopup_;
  bindings_.clear();
}

FormBinding* FormSetBinding::binding(const std::string& name) const {
  auto it = bindings_.find(name);
  return it == bindings_.end() ? nullptr : it->second.get();
}

FormBinding& FormSetBinding::Bind(Form& form) {
  auto& slot = bindings_[form.name()];
  if (slot) return *slot;
  slot = std::make_unique<FormBinding>(form, enterKeys_, &set_, dpiX_, dpiY_);
  slot->findOwner = [this](const std::string& owner) -> QWidget* {
    FormBinding* b = binding(owner);
    return b ? b->window() : nullptr;
  };
  slot->onHidden = [this] {
    if (!AnyVisible() && onLastWindowHidden) onLastWindowHidden();
  };
  return *slot;
}

void FormSetBinding::AddNewControls() {
  for (auto& [name, b] : bindings_) b->AddNewControls();
}

bool FormSetBinding::AnyVisible() const {
  for (auto& [name, b] : bindings_)
    if (b->window() && b->window()->isVisible()) return true;
  return false;
}

}  // namespace qtui
