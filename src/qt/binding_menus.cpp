// The form binding: the menu bar, its menus and the context menus.
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "qt/binding_common.h"
#include "qt/form_binding.h"

namespace qtui {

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

}  // namespace qtui
