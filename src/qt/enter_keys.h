// The Enter keys as the user presses and holds them, watched at the application.
#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QKeyEvent;

namespace qtui {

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
  // Watches the keys at the application (made once its application object is, by the
  // program's run), until it ends.
  EnterKeys();
  ~EnterKeys() override;

  // True when the press is a repeat of a held Enter.
  bool Repeats(const QKeyEvent* e) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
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

}  // namespace qtui
