// Replays a display list (recorded in twips) onto any QPainter target: a widget, an image,
// a printer page or a PDF page.
#pragma once

#include <QRectF>
#include <QString>

#include "platform/canvas.h"

class QPainter;

namespace qtui {

// Draws list stretched into target (device pixels of the painter): x scales by
// target.width() / list.widthTwips and y by target.height() / list.heightTwips (a list with
// no extent is drawn at the device's resolution, 1440 twips to the inch). Line widths are
// device pixels; text sizes follow the scale (a point is 20 twips). Nested pictures are
// stretched into their rectangles. The background is painted first when paintBackground.
void Replay(QPainter& painter, const platform::DisplayList& list, const QRectF& target,
            bool paintBackground = true);

// The target rectangle of a list drawn at its own size on a device of the given resolution.
QRectF NaturalRect(const platform::DisplayList& list, double dpiX, double dpiY);

// Writes the list as a one-page PDF of the list's size; false when the file cannot be written.
bool WritePdf(const platform::DisplayList& list, const QString& path, int resolution = 600);

}  // namespace qtui
