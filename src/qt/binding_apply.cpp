// The form binding: the model's properties mirrored into the widgets.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qt/binding_common.h"
#include "qt/form_binding.h"
#include "qt/painter.h"
#include "qt/widgets.h"

namespace qtui {

namespace {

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

}  // namespace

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

}  // namespace qtui
