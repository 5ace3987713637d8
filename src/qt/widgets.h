// The widgets the form binding builds of its own: a text box, a frame, a picture box and a line.
#pragma once

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "platform/fitcaption.h"
#include "qt/binding_common.h"
#include "qt/form_binding.h"
#include "qt/painter.h"

namespace qtui {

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
// caption wider than the frame (a failure line naming a file, its record and why) shows what
// platform::FitCaption leaves of it, the folders of its paths giving way first, and the frame's
// tooltip holds the whole caption; the caption fits again as the frame widens.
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
    const std::string whole = caption_.toStdString();
    const std::string fitted = platform::FitCaption(whole, room, [&metrics](std::string_view s) {
      return static_cast<double>(metrics.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()))));
    });
    const bool fits = fitted == whole;
    const QString shown = fits ? caption_ : QString::fromStdString(fitted);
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

}  // namespace qtui
