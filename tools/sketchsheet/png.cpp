/*
 * Replays a display list onto an in-memory image and saves it as PNG, while a Session keeps the Qt
 * application alive.
 */
#include "png.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "qt/painter.h"

namespace sketchsheet {

struct Session::App {
  // QGuiApplication keeps references to argc and argv, so they are declared before app and
  // destroyed after it.
  int argc = 1;
  char name[20] = "velmora-sketchsheet";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
};

Session::Session() : app_(std::make_unique<App>()) {
  // Needs no display; a platform already set in the environment wins.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  app_->app = std::make_unique<QGuiApplication>(app_->argc, app_->argv);
}

Session::~Session() = default;

bool WritePng(const platform::DisplayList& list, const std::string& path, double scale) {
  // Adding 0.5 rounds to nearest: 625 twips at scale 4 give 166.67, so 167 pixels.
  const int w = static_cast<int>(list.widthTwips / 15.0 * scale + 0.5);
  const int h = static_cast<int>(list.heightTwips / 15.0 * scale + 0.5);
  QImage image(w, h, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96 dpi, so that a point is 4/3 of a pixel at scale 1
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter painter(&image);
  qtui::Replay(painter, list, QRectF(0, 0, w, h));
  painter.end();
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace sketchsheet
