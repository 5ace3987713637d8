#include "qt/form_binding.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qt/painter.h"

namespace qtui {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::Prop;

namespace {

// A form's outer size less its client area, in twips: the frame the form model assumes
// without a window system, kept here so that a window's client area is the same on the
// screen and in the headless driver.
constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 570;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A label shows "&x" as "x" and "&&" as "&".
QString StripMnemonic(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 == s.size()) break;
      ++i;
    }
    out += s[i];
  }
  return Q(out);
}

Qt::Alignment Alignment(int16_t a) {
  switch (a) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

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

// Sets a value for the span of a scope and puts the old one back.
class Flag {
 public:
  explicit Flag(bool& f) : f_(f), old_(f) { f_ = true; }
  ~Flag() { f_ = old_; }

 private:
  bool& f_;
  bool old_;
};

// The Enter keys (Return, and Enter on the keypad) as the user presses and holds them, told by
// the window system at the program's windows. A key held down repeats: the window system sends
// its press again and again, on X each one after a release of its own with the same time, which
// Qt marks as a repeat only when it finds the release and the press together in its queue. So a
// press is a repeat when Qt says so or when it comes with the time of the key's last release. The
// window the key went down in takes its repeats (a box's Enter cycle goes on, a button ignores
// them); a window that came up or was given back while the key is held takes none, whatever
// control has the focus there (a box, a button, a warning box's OK).
class EnterKeys : public QObject {
 public:
  // The one watcher of the application, installed on it with the first binding.
  static EnterKeys& Watch() {
    static QPointer<EnterKeys> watch;
    if (!watch) {
      watch = new EnterKeys(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(watch);
    }
    return *watch;
  }

  // True when the press is a repeat of a held Enter.
  bool Repeats(const QKeyEvent* e) const {
    return e->isAutoRepeat() || (e == judged_ && e->timestamp() == judgedTime_ && judgedRepeat_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Judged once, where the window system delivers the key: at the window.
    if (!watched->isWindowType() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
      return false;
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    Key& key = keys_[e->key() == Qt::Key_Enter ? 1 : 0];
    if (event->type() == QEvent::KeyRelease) {
      key.released = e->timestamp();
      key.releaseSeen = true;
      return false;
    }
    judged_ = e;
    judgedTime_ = e->timestamp();
    judgedRepeat_ = e->isAutoRepeat() || (key.releaseSeen && e->timestamp() == key.released);
    if (!judgedRepeat_) {
      key.downIn = watched;
      return false;
    }
    return watched != key.downIn;
  }

 private:
  using QObject::QObject;
  struct Key {
    quint64 released = 0;  // the time of its last release
    bool releaseSeen = false;
    QPointer<QObject> downIn;  // the window of its last press that was no repeat
  };
  Key keys_[2];  // Return, Enter
  // The press judged last (compared, never read: it may be gone) and what it was judged.
  const QKeyEvent* judged_ = nullptr;
  quint64 judgedTime_ = 0;
  bool judgedRepeat_ = false;
};

// A text box: tells the binding of the focus after the line edit has taken it, so that the
// model's selection wins over the line edit's own.
class TextBoxWidget : public QLineEdit {
 public:
  TextBoxWidget(FormBinding* b, Control* c, QWidget* parent) : QLineEdit(parent), b_(b), c_(c) {}

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    b_->Guarded([&] { b_->FocusEntered(*c_, e->reason()); });
  }

 private:
  FormBinding* b_;
  Control* c_;
};

// Where a frame's caption stands on its line: this far from the frame's left edge, with this
// much room on either side of its text, in pixels.
constexpr int kFrameTitleLeft = 6;
constexpr int kFrameTitlePadding = 2;

// A frame. Its line runs through the middle of its caption, as the windows are laid out for:
// the first row of a frame (240 twips down) then stands clear of the line instead of on it. A
// caption wider than the frame (a failure line naming a file, its record and why) shows its
// start and its end with "…" between, and the frame's tooltip holds the whole caption; the
// caption fits again as the frame widens.
class FrameWidget : public QGroupBox {
 public:
  explicit FrameWidget(QWidget* parent) : QGroupBox(parent) {
    setStyleSheet(QString("QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 0.5em; }"
                          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                          " left: %1px; padding: 0px %2px; }")
                      .arg(kFrameTitleLeft)
                      .arg(kFrameTitlePadding));
  }
  // The whole caption, and the tooltip the frame has while its caption fits.
  void SetCaption(const QString& caption, const QString& toolTip) {
    caption_ = caption;
    toolTip_ = toolTip;
    Fit();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QGroupBox::resizeEvent(e);
    Fit();
  }
  void changeEvent(QEvent* e) override {
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange) Fit();
  }

 private:
  void Fit() {
    // The room from the caption's place to as far from the right edge.
    const int room = std::max(0, width() - 2 * (kFrameTitleLeft + kFrameTitlePadding));
    const QFontMetrics metrics(font());
    const bool fits = metrics.horizontalAdvance(caption_) <= room;
    const QString shown = fits ? caption_ : metrics.elidedText(caption_, Qt::ElideMiddle, room);
    if (title() != shown) setTitle(shown);
    const QString tip = fits ? toolTip_ : caption_;
    if (toolTip() != tip) setToolTip(tip);
  }
  QString caption_, toolTip_;
};

// A picture box: replays the control's canvas and reports the mouse.
class PictureWidget : public QFrame {
 public:
  PictureWidget(FormBinding* b, Control* c, QWidget* parent, double dpiX, double dpiY)
      : QFrame(parent), b_(b), c_(c), dpiX_(dpiX), dpiY_(dpiY) {
    setMouseTracking(true);
  }
  bool painting = false;

  // True when the canvas holds another drawing than the one painted last.
  bool Changed() const { return DrawingOf(*c_) != painted_; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (!c_->autoRedraw && c_->onPaint) {
      Flag f(painting);
      b_->Guarded([this] { c_->onPaint(); });
    }
    // The drawing replayed below, kept after the Paint handler has drawn it.
    painted_ = DrawingOf(*c_);
    QPainter p(this);
    QRect r = contentsRect();
    p.setClipRect(r);
    uint32_t bg = painted_ ? painted_->background : c_->backColour();
    // A box of the colour it stands on shows what is under it (a frame's own shade).
    if (bg != b_->ContainerBackColour(*c_) || c_->borderStyle) p.fillRect(r, ToQColor(bg));
    if (painted_) {
      QRectF target = NaturalRect(*painted_, dpiX_, dpiY_).translated(r.topLeft());
      Replay(p, *painted_, target, false);
    }
  }
  void mousePressEvent(QMouseEvent* e) override { b_->PictureMouse(*c_, 0, e, Local(e)); }
  void mouseMoveEvent(QMouseEvent* e) override { b_->PictureMouse(*c_, 1, e, Local(e)); }
  void mouseReleaseEvent(QMouseEvent* e) override { b_->PictureMouse(*c_, 2, e, Local(e)); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { b_->PictureMouse(*c_, 3, e, Local(e)); }
  void leaveEvent(QEvent* e) override {
    QFrame::leaveEvent(e);
    if (c_->onMouseLeave) b_->Guarded([this] { c_->onMouseLeave(); });
  }

 private:
  QPoint Local(QMouseEvent* e) const {
    return e->position().toPoint() - contentsRect().topLeft();
  }
  FormBinding* b_;
  Control* c_;
  double dpiX_, dpiY_;
  std::shared_ptr<const platform::DisplayList> painted_;
};

// A line control: a thin line painted between two points of its container.
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  QPoint a, b;
  QColor colour = Qt::black;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(colour, 1));
    p.drawLine(a, b);
  }
};

// The border of a label or picture box: a setting of the declaration that the program also
// changes without announcing it (a figure box has a frame only while it is drawn to scale).
void ApplyBorder(const Control& c, QWidget* w) {
  if (c.kind() != ControlKind::Label && c.kind() != ControlKind::PictureBox) return;
  auto* frame = static_cast<QFrame*>(w);
  // A single sunken border. The figure box holds a white picture, against which the light
  // lower and right edges of a plain sunken panel vanish (the frame looks cut there): it gets
  // the style's own panel, whose outline shows on all four sides.
  const int shape = c.kind() == ControlKind::PictureBox ? QFrame::StyledPanel : QFrame::Panel;
  const int style = c.borderStyle ? (shape | QFrame::Sunken) : int(QFrame::NoFrame);
  if (frame->frameStyle() != style) frame->setFrameStyle(style);
}

bool IsInput(ControlKind k) {
  return k == ControlKind::TextBox || k == ControlKind::ComboBox || k == ControlKind::ListBox ||
         k == ControlKind::Grid;
}

// A canvas drawn at its own size into a pixmap (a command button's picture).
QPixmap CanvasPixmap(Control& c, double dpiX, double dpiY) {
  const platform::DisplayList& list = c.canvas().list();
  QRectF r = NaturalRect(list, dpiX, dpiY);
  QPixmap pm(std::max(1, static_cast<int>(std::lround(r.width()))),
             std::max(1, static_cast<int>(std::lround(r.height()))));
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  Replay(p, list, QRectF(QPointF(0, 0), QSizeF(pm.size())));
  return pm;
}

// Mirrors a grid's cells, column widths and merged spans into a table, changing only what
// differs (every cell change is announced on its own).
void SyncGrid(QTableWidget* t, Control& c, double dpiX) {
  const int rows = c.gridRows(), cols = c.gridCols();
  if (t->rowCount() != rows) t->setRowCount(rows);
  if (t->columnCount() != cols) t->setColumnCount(cols);
  const QColor gridBack = ToQColor(c.backColour());
  const QColor fixedBack = ToQColor(c.fixedBackColour);
  const QFont gridFont = ToQFont(c.font());
  for (int col = 0; col < cols; ++col) {
    int tw = c.columnWidth(col);
    int px = tw > 0 ? static_cast<int>(std::lround(tw * dpiX / 1440.0))
                    : t->horizontalHeader()->defaultSectionSize();
    if (t->columnWidth(col) != px) t->setColumnWidth(col, px);
  }
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const platform::GridCell& cell = c.cell(row, col);
      QTableWidgetItem* item = t->item(row, col);
      if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        t->setItem(row, col, item);
      }
      QString text = Q(cell.text);
      if (item->text() != text) item->setText(text);
      QColor back = cell.backColour != platform::kNoCellColour ? ToQColor(cell.backColour)
                    : row < c.fixedRows()                      ? fixedBack
                                                               : gridBack;
      if (item->background().color() != back) item->setBackground(back);
      QFont font = gridFont;
      if (cell.fontSize > 0) font.setPointSizeF(cell.fontSize);
      if (item->font() != font) item->setFont(font);
      Qt::Alignment align = Alignment(cell.alignment) | Qt::AlignVCenter;
      if (item->textAlignment() != static_cast<int>(align)) item->setTextAlignment(align);
    }
  }
  t->clearSpans();
  for (const platform::GridSpan& span : c.GridSpans())
    t->setSpan(span.row, span.col, span.rows, span.cols);
}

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

FormBinding::FormBinding(Form& form, platform::FormSet* set, double dpiX, double dpiY)
    : form_(form),
      set_(set),
      dpiX_(dpiX > 0 ? dpiX : ScreenDpi(true)),
      dpiY_(dpiY > 0 ? dpiY : ScreenDpi(false)) {
  EnterKeys::Watch();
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

void FormBinding::RefreshPictures(bool changedOnly) {
  for (auto& [c, w] : widgets_) {
    if (!w || !w->isVisible()) continue;
    {
      Flag a(applying_);
      ApplyBorder(*c, w);
    }
    if (c->kind() == ControlKind::PictureBox) {
      auto* p = static_cast<PictureWidget*>(w.data());
      if (!changedOnly || p->Changed()) p->update();
    } else if ((c->kind() == ControlKind::CommandButton || c->kind() == ControlKind::OptionButton) &&
               c->hasCanvas()) {
      if (buttonDrawings_[c] != DrawingOf(*c)) Apply(*c, Prop::Picture);
    }
  }
}

template <class F>
void FormBinding::Write(F f) {
  Flag w(writing_);
  f();
}

namespace {

// A failure is being told (its message is on its way or shown): the failures that come
// meanwhile are its repeats (a step that fails at every paint or move while the box is up) and
// are not told again.
bool telling = false;

}  // namespace

void FormBinding::Fault(std::exception_ptr failure) {
  platform::FormSet* set = set_;
  if (!set || !set->onFault) {
    qWarning("a step of window %s failed; its event was ended there", form_.name().c_str());
    return;
  }
  if (telling) return;
  telling = true;
  // The telling ends when the failure has been told, or when the window goes before it is.
  struct Telling {
    ~Telling() { telling = false; }
  };
  auto told = std::make_shared<Telling>();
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

void FormBinding::ApplyAll(Control& c) {
  for (Prop p : {Prop::Geometry, Prop::Colours, Prop::Font, Prop::Items, Prop::Text,
                 Prop::ListIndex, Prop::Value, Prop::Enabled, Prop::Selection, Prop::Picture,
                 Prop::Visible})
    Apply(c, p);
}

void FormBinding::Apply(Control& c, Prop p) {
  if (c.kind() == ControlKind::MenuItem) {
    ApplyMenu(c, p);
    return;
  }
  auto it = widgets_.find(&c);
  if (it == widgets_.end() || !it->second) return;
  QWidget* w = it->second;
  Flag a(applying_);
  const ControlKind k = c.kind();

  switch (p) {
    case Prop::Text: {
      switch (k) {
        case ControlKind::TextBox: {
          auto* e = static_cast<QLineEdit*>(w);
          if (e->text() != Q(c.text())) {
            e->setText(Q(c.text()));
            // The caret or selection the model gives the new text, not the line edit's own.
            Apply(c, Prop::Selection);
          }
          break;
        }
        case ControlKind::Label: static_cast<QLabel*>(w)->setText(StripMnemonic(c.text())); break;
        case ControlKind::ComboBox: Apply(c, Prop::ListIndex); break;
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::CommandButton:
          static_cast<QAbstractButton*>(w)->setText(Q(c.text()));
          break;
        case ControlKind::Frame: static_cast<FrameWidget*>(w)->SetCaption(Q(c.text()), Q(c.toolTip)); break;
        default: break;
      }
      break;
    }
    case Prop::Geometry: {
      if (k == ControlKind::Line) {
        auto* l = static_cast<LineWidget*>(w);
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) {
          x1 = c.left();
          y1 = c.top();
          x2 = c.left() + c.width();
          y2 = c.top() + c.height();
        }
        QPoint a(ToPxX(x1), ToPxY(y1)), b(ToPxX(x2), ToPxY(y2));
        QRect box = QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
        l->setGeometry(box);
        l->a = a - box.topLeft();
        l->b = b - box.topLeft();
        l->update();
        break;
      }
      int x = ToPxX(c.left()), y = ToPxY(c.top());
      int r = ToPxX(c.left() + c.width()), b = ToPxY(c.top() + c.height());
      w->setGeometry(x, y, std::max(0, r - x), std::max(0, b - y));
      // Settings that belong to the declaration and are not announced on their own.
      if (k == ControlKind::Label)
        static_cast<QLabel*>(w)->setAlignment(Alignment(c.alignment) | Qt::AlignTop);
      else if (k == ControlKind::TextBox)
        static_cast<QLineEdit*>(w)->setAlignment(Alignment(c.alignment) | Qt::AlignVCenter);
      ApplyBorder(c, w);
      if (platform::TakesFocus(k)) w->setFocusPolicy(c.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
      else w->setFocusPolicy(Qt::NoFocus);
      break;
    }
    case Prop::Colours: {
      QPalette pal = w->palette();
      QColor fore = ToQColor(c.foreColour()), back = ToQColor(c.backColour());
      if (k == ControlKind::Line) {
        static_cast<LineWidget*>(w)->colour = fore;
        w->update();
        break;
      }
      if (IsInput(k)) {
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::Base, back);
        if (k == ControlKind::Grid) Apply(c, Prop::Items);  // cells of the grid's colour
        if (k == ControlKind::ComboBox) {
          pal.setColor(QPalette::ButtonText, fore);
          pal.setColor(QPalette::Button, back);
        }
      } else if (k == ControlKind::CommandButton) {
        pal.setColor(QPalette::ButtonText, fore);
      } else if (k == ControlKind::PictureBox) {
        pal.setColor(QPalette::WindowText, fore);
        w->update();
      } else {
        // Labels, options, check boxes and frames (a frame's fore colour is its caption's).
        // Only a back colour of its own is painted: on a background of the same colour the
        // control shows what it stands on (a frame's own shade, say).
        pal.setColor(QPalette::WindowText, fore);
        if (k == ControlKind::Frame) pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::Window, back);
        w->setAutoFillBackground(c.backColour() != ContainerBackColour(c));
      }
      w->setPalette(pal);
      break;
    }
    case Prop::Font:
      if (k != ControlKind::Line) w->setFont(ToQFont(c.font()));
      break;
    case Prop::Visible:
      w->setVisible(c.visible());
      break;
    case Prop::Enabled:
      w->setEnabled(c.enabled());
      break;
    case Prop::Selection:
      if (k == ControlKind::TextBox) {
        auto* e = static_cast<QLineEdit*>(w);
        // A box without the focus shows its text from its first character, however long the
        // text (a number wider than the box is read from its start); the caret and selection
        // the model holds show when the box has the focus.
        if (form_.focus() != &c) {
          e->setCursorPosition(0);
          break;
        }
        int n = static_cast<int>(e->text().size());
        int start = std::clamp(c.selStart(), 0, n);
        int length = std::clamp(c.selLength(), 0, n - start);
        if (length > 0)
          e->setSelection(start, length);
        else
          e->setCursorPosition(start);
      }
      break;
    case Prop::Items: {
      QStringList items;
      for (const auto& s : c.items()) items << Q(s);
      if (k == ControlKind::ComboBox) {
        auto* b = static_cast<QComboBox*>(w);
        b->clear();
        b->addItems(items);
        Apply(c, Prop::ListIndex);
      } else if (k == ControlKind::ListBox) {
        auto* l = static_cast<QListWidget*>(w);
        l->clear();
        l->addItems(items);
        Apply(c, Prop::ListIndex);
      } else if (k == ControlKind::Grid) {
        SyncGrid(static_cast<QTableWidget*>(w), c, dpiX_);
      }
      break;
    }
    case Prop::ListIndex: {
      if (k == ControlKind::ComboBox) {
        auto* b = static_cast<QComboBox*>(w);
        int i = c.listIndex();
        if (i < 0 || i >= b->count() || b->itemText(i) != Q(c.text())) i = b->findText(Q(c.text()));
        if (i < 0 && c.listIndex() >= 0 && c.listIndex() < b->count()) i = c.listIndex();
        b->setCurrentIndex(i);
        // A text that is no item still shows.
        b->setPlaceholderText(i < 0 ? Q(c.text()) : QString());
      } else if (k == ControlKind::ListBox) {
        auto* l = static_cast<QListWidget*>(w);
        int i = c.listIndex();
        if (i >= l->count()) i = -1;
        if (l->currentRow() != i) l->setCurrentRow(i);
        if (i < 0) l->clearSelection();
      }
      break;
    }
    case Prop::Value: {
      if (k == ControlKind::OptionButton) {
        auto* r = static_cast<QRadioButton*>(w);
        if (r->isChecked() != c.value()) {
          // An exclusive option cannot be cleared directly.
          r->setAutoExclusive(false);
          r->setChecked(c.value());
          r->setAutoExclusive(true);
        }
      } else if (k == ControlKind::CheckBox) {
        static_cast<QCheckBox*>(w)->setChecked(c.value());
      }
      break;
    }
    case Prop::Focus: {
      // The box the focus left shows its text from its start again.
      if (Control* left = std::exchange(shownFocus_, form_.focus());
          left && left != form_.focus() && left->kind() == ControlKind::TextBox)
        Apply(*left, Prop::Selection);
      if (form_.focus() != &c || w->hasFocus()) break;
      if (inFocusEvent_) {
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, this, [this, target, cp = &c] {
          if (target && form_.focus() == cp) target->setFocus(Qt::OtherFocusReason);
        });
      } else {
        w->setFocus(Qt::OtherFocusReason);
      }
      break;
    }
    case Prop::Picture: {
      if (k == ControlKind::PictureBox && static_cast<PictureWidget*>(w)->painting) break;
      // A button with a picture (a graphical option button too) shows it as its icon.
      if ((k == ControlKind::CommandButton || k == ControlKind::OptionButton) && c.hasCanvas()) {
        auto* b = static_cast<QAbstractButton*>(w);
        QPixmap pm = CanvasPixmap(c, dpiX_, dpiY_);
        b->setIcon(QIcon(pm));
        b->setIconSize(pm.size());
        buttonDrawings_[&c] = DrawingOf(c);
      }
      w->update();
      break;
    }
    case Prop::Checked:
    case Prop::Front:
      break;
  }
}

// --- menus ------------------------------------------------------------------------------

void FormBinding::BuildMenus() {
  Flag a(applying_);
  for (auto it = menuObjects_.rbegin(); it != menuObjects_.rend(); ++it) delete *it;
  menuObjects_.clear();
  actions_.clear();
  menuBar_->clear();

  std::vector<Control*> items;
  for (auto& c : form_.controls())
    if (c->kind() == ControlKind::MenuItem) items.push_back(c.get());
  std::map<std::string, QMenu*> menus;
  // Parents come before their items in a declaration; a parent declared later is waited for.
  std::vector<Control*> pending = items;
  bool progress = true;
  while (!pending.empty() && progress) {
    progress = false;
    std::vector<Control*> later;
    for (Control* c : pending) {
      QMenu* parentMenu = nullptr;
      if (!c->menuParent.empty()) {
        auto pm = menus.find(c->menuParent);
        if (pm == menus.end()) {
          if (form_.Find(c->menuParent)) later.push_back(c);
          continue;  // an unknown parent: the item is left out
        }
        parentMenu = pm->second;
      }
      QWidget* owner = parentMenu ? static_cast<QWidget*>(parentMenu) : menuBar_;
      QAction* act = nullptr;
      if (form_.HoldsItems(*c)) {
        auto* m = new QMenu(Q(c->text()), owner);
        menuObjects_.push_back(m);
        menus[c->key()] = m;
        act = m->menuAction();
        connect(m, &QMenu::aboutToShow, this, [this, c] {
          menuCommand_ = false;
          if (c->onClick) Guarded([c] { c->onClick(); });
        });
        if (!parentMenu)
          connect(m, &QMenu::aboutToHide, this, [this, c] {
            QTimer::singleShot(0, this, [this, c] { MenuClosed(*c); });
          });
      } else {
        act = new QAction(owner);
        menuObjects_.push_back(act);
        connect(act, &QAction::triggered, this, [this, c] { MenuTriggered(*c); });
      }
      if (parentMenu)
        parentMenu->addAction(act);
      else
        menuBar_->addAction(act);
      actions_[c] = act;
      ApplyMenu(*c, Prop::Text);
      progress = true;
    }
    pending = std::move(later);
  }
  menuBar_->setVisible(!actions_.empty());
}

void FormBinding::ApplyMenu(Control& c, Prop) {
  auto it = actions_.find(&c);
  if (it == actions_.end() || !it->second) return;
  QAction* act = it->second;
  Flag a(applying_);
  // A "-" caption is a separator line, without a text (some styles would show it).
  const bool separator = !act->menu() && c.text() == "-";
  if (act->isSeparator() != separator) act->setSeparator(separator);
  act->setText(separator ? QString() : Q(c.text()));
  act->setVisible(c.visible());
  act->setEnabled(c.enabled());
  if (!act->menu()) {
    if (c.checkable || c.checked()) act->setCheckable(true);
    if (act->isCheckable()) act->setChecked(c.checked());
    QKeySequence keys(Q(c.shortcut));
    if (act->shortcut() != keys) act->setShortcut(keys);
  }
}

void FormBinding::PopupMenu(Control& menu) {
  if (!actions_.count(&menu)) AddNewControls();
  auto it = actions_.find(&menu);
  if (it == actions_.end() || !it->second || !it->second->menu()) return;
  it->second->menu()->exec(QCursor::pos());
}

void FormBinding::MenuClosed(Control& menu) {
  // A press that closed the menu is still held on the menu bar, whose release may choose a
  // command of the bar itself: the release decides. A press anywhere else chooses nothing: the
  // window is given back at once, without waiting for the release, which the window system
  // does not always tell (on X the release of a press that closed a menu may go to no window
  // of the program once the menu has let the pointer go); for the same reason the wait ends
  // once the pointer has left the bar.
  if (QGuiApplication::mouseButtons() != Qt::NoButton && PointerOnMenuBar()) {
    QTimer::singleShot(kHeldPressPollMs, this, [this, m = &menu] { MenuClosed(*m); });
    return;
  }
  if (menuCommand_ || AnyMenuOpen() || !menu.onDismiss) return;
  Guarded([&] {
    menu.onDismiss();
    RefreshPictures();
  });
}

bool FormBinding::PointerOnMenuBar() const {
  return menuBar_->isVisible() && menuBar_->rect().contains(menuBar_->mapFromGlobal(QCursor::pos()));
}

bool FormBinding::AnyMenuOpen() const {
  return std::any_of(menuObjects_.begin(), menuObjects_.end(), [](QObject* o) {
    auto* m = qobject_cast<QMenu*>(o);
    return m && m->isVisible();
  });
}

void FormBinding::MenuTriggered(Control& c) {
  if (applying_) return;
  menuCommand_ = true;
  Guarded([&] {
    if (c.onClick) c.onClick();
  });
  // A checkable action toggles itself: the model decides, whether its Click ended or failed.
  Guarded([&] {
    ApplyMenu(c, Prop::Checked);
    RefreshPictures();
  });
}

// --- form -------------------------------------------------------------------------------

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

std::optional<int> FormBinding::ClientTop(const Form&) {
  if (!window_ || !window_->isVisible()) return std::nullopt;
  return static_cast<int>(std::lround(ToTwipsY(client_->mapToGlobal(QPoint(0, 0)).y())));
}

// --- events from Qt -----------------------------------------------------------------------

void FormBinding::WindowActivated() {
  if (set_ && set_->active == &form_) return;
  form_.RaiseActivate();
  RefreshPictures();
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

void FormBinding::WindowCloseRequested() {
  form_.Unload();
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
    if (!EnterKeys::Watch().Repeats(e) && (mods & ~Qt::KeypadModifier) == Qt::NoModifier) {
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

// ---------------------------------------------------------------------------------------

FormSetBinding::FormSetBinding(platform::FormSet& set, double dpiX, double dpiY)
    : set_(set), dpiX_(dpiX), dpiY_(dpiY) {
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
  slot = std::make_unique<FormBinding>(form, &set_, dpiX_, dpiY_);
  slot->findOwner = [this](const std::string& owner) -> QWidget* {
    FormBinding* b = binding(owner);
    return b ? b->window() : nullptr;
  };
  slot->onHidden = [this] {
    if (!AnyVisible() && onLastWindowHidden) onLastWindowHidden();
  };
  return *slot;
}

bool FormSetBinding::AnyVisible() const {
  for (auto& [name, b] : bindings_)
    if (b->window() && b->window()->isVisible()) return true;
  return false;
}

}  // namespace qtui
