/*
 * Filters the application's key events so that a held Enter's repeats reach only the window it
 * went down in, keeping the last verdict for Repeats.
 */
#include "qt/enter_keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace qtui {

EnterKeys::EnterKeys() { QCoreApplication::instance()->installEventFilter(this); }

EnterKeys::~EnterKeys() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool EnterKeys::Repeats(const QKeyEvent* e) const {
  // A later event may reuse the address, so the time must match too.
  return e->isAutoRepeat() || (e == judged_ && e->timestamp() == judgedTime_ && judgedRepeat_);
}

bool EnterKeys::eventFilter(QObject* watched, QEvent* event) {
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
  // After a release at 5000, a press at 5000 is a repeat; one at 5001 is new unless Qt marks it.
  judgedRepeat_ = e->isAutoRepeat() || (key.releaseSeen && e->timestamp() == key.released);
  if (!judgedRepeat_) {
    key.downIn = watched;
    return false;
  }
  // True drops the repeat, as also happens once the first window is destroyed and downIn is null.
  return watched != key.downIn;
}

}  // namespace qtui
