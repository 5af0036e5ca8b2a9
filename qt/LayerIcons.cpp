// The pictures of the layers dock, drawn once on first use at 16 by 16 pixels.
#include "qt/LayerIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmar::platform {

namespace {

// Draws an eye and a padlock, each in two states, as smooth strokes on a transparent square. The
// first call for either kind draws both of its states and keeps them in statics; later calls
// return copies that share the picture. Since pixmaps are made, that first call needs a running
// QGuiApplication. The shapes use fixed coordinates, so changing the size constant alone would not
// scale them.
constexpr int kSize = 16;

QPixmap Blank() {
    QPixmap picture(kSize, kSize);
    // A new pixmap has undefined contents until it is filled.
    picture.fill(Qt::transparent);
    return picture;
}

QIcon Eye(bool open) {
    QPixmap picture = Blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath upper;
    upper.moveTo(1.5, 8);
    upper.quadTo(8, 1, 14.5, 8);
    if (open) {
        // The second curve leads back to the start and closes the eye. The lids reach y = 4.5 and
        // 11.5 at the middle, halfway to their control points at 1 and 15.
        upper.quadTo(8, 15, 1.5, 8);
        p.setPen(QPen(QColor(30, 30, 30), 1.3));
        p.setBrush(Qt::white);
        p.drawPath(upper);
        p.setBrush(QColor(40, 90, 170));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 8), 2.6, 2.6);
    } else {
        // A shut lid with lashes, grey.
        QPainterPath lid;
        lid.moveTo(1.5, 7);
        lid.quadTo(8, 13, 14.5, 7);
        p.setPen(QPen(QColor(140, 140, 140), 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        // The lashes spread outwards: the one at x = 4 ends at 4 + (4 - 8) / 4 = 3, the middle one
        // stays at 8 and the right one ends at 13.
        for (const double x : {4.0, 8.0, 12.0})
            p.drawLine(QPointF(x, x == 8.0 ? 10 : 9.2), QPointF(x + (x - 8) / 4, 12.8));
    }
    return QIcon(picture);
}

QIcon Padlock(bool shut) {
    QPixmap picture = Blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = shut ? QColor(30, 30, 30) : QColor(170, 170, 170);
    p.setPen(QPen(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(5, 8);
    shackle.lineTo(5, 5);
    // From the left end (180 degrees) clockwise over the top to (11, 5).
    shackle.arcTo(QRectF(5, 2, 6, 6), 180, -180);
    // Shut, the right leg reaches the body at y = 8; open, it stops 2 pixels above it.
    shackle.lineTo(11, shut ? 8 : 6);
    p.drawPath(shackle);
    p.setBrush(shut ? QColor(200, 150, 40) : QColor(235, 235, 235));
    p.drawRoundedRect(QRectF(3, 8, 10, 7), 1.2, 1.2);
    return QIcon(picture);
}

} // namespace

QIcon VisibilityIcon(bool visible) {
    static const QIcon open = Eye(true), shut = Eye(false);
    return visible ? open : shut;
}

QIcon LockIcon(bool locked) {
    static const QIcon shut = Padlock(true), open = Padlock(false);
    return locked ? shut : open;
}

} // namespace velmar::platform
