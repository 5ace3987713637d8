// The X server under the scenarios run by with-window-manager.sh (openbox on an Xvfb display of
// its own, the platform xcb): what the server holds of a window (its client area and the frame
// the window manager gave it), and the user's real input, pressed and clicked through the
// server with xdotool as a keyboard and a mouse press them.
#pragma once

#include <gtest/gtest.h>

#include <QMargins>
#include <QEventLoop>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "tests/qt/scenario_fixture.h"

namespace xserver {

// What the X server holds of a window (xwininfo and xprop ask it): its client area on the
// screen, and the frame's width on each side as the window manager gives it
// (_NET_FRAME_EXTENTS); none while it is not mapped or not framed. Qt's own frameGeometry is
// what it last heard, which after a show can stay without the frame.
struct OnServer {
  QRect client;
  QMargins frame;
  QRect Frame() const { return client.marginsAdded(frame); }
};

// A program's standard output once it has ended (empty when it failed); the program's own
// windows wait meanwhile, as they would for a question to the server.
inline QString Output(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(scenario::kWaitMs) || p.exitCode() != 0) return {};
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

inline std::optional<OnServer> AskServer(QWidget* w) {
  const QString id = QString::number(w->winId());
  const QString info = Output("xwininfo", {"-id", id});
  const QString extents = Output("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
  auto number = [&](const char* label) {
    const QRegularExpressionMatch m =
        QRegularExpression(QString(label) + R"(:\s*(-?\d+))").match(info);
    return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
  };
  const auto x = number("Absolute upper-left X"), y = number("Absolute upper-left Y"),
             width = number("Width"), height = number("Height");
  // left, right, top, bottom
  const QRegularExpressionMatch sides =
      QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
  if (!info.contains("IsViewable") || !x || !y || !width || !height || !sides.hasMatch())
    return std::nullopt;
  const QMargins frame(sides.captured(1).toInt(), sides.captured(3).toInt(),
                       sides.captured(2).toInt(), sides.captured(4).toInt());
  if (frame.top() == 0) return std::nullopt;
  return OnServer{QRect(*x, *y, *width, *height), frame};
}

// The user's keyboard and mouse through the X server (xdotool's commands, chained: "keydown
// Return sleep 1.75 keyup Return", "mousemove 300 200 click 1"), while the program's event loop
// waits for events as it does for a user's: each event the server sends is taken as it comes
// (a wait that looks now and then would let the events of a held key pile up and be taken
// together). False, with a failure told, when xdotool failed or did not end within the
// scenarios' wait.
inline bool Xdo(const QStringList& commands) {
  QProcess p;
  QEventLoop loop;
  QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(scenario::kWaitMs, &loop, &QEventLoop::quit);
  p.start("xdotool", commands);
  if (p.state() != QProcess::NotRunning) loop.exec();
  const bool ended = p.state() == QProcess::NotRunning;
  if (!ended) {
    p.kill();
    p.waitForFinished();
  }
  if (ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
  ADD_FAILURE() << "xdotool " << commands.join(' ').toStdString() << " failed: "
                << p.readAllStandardError().toStdString();
  return false;
}

}  // namespace xserver
