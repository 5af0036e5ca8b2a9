// The program's cursor pictures (black on a white rim, so they show on any background).
#include "qt/CursorSet.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmar::platform {

namespace {

// Draws the shape twice: a wide white rim, then the black picture.
template <class Draw> QPixmap Picture(Draw draw) {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Without smoothing the edges stay hard pixels of pure black and white.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int pass = 0; pass < 2; ++pass) {
        // The white pen is 3 wide and the black one 1, so one pixel of white remains on each side
        // of a line.
        p.setPen(QPen(pass ? Qt::black : Qt::white, pass ? 1 : 3));
        // The flag tells the shape that this is the black pass. The painter keeps its state
        // between passes, so a shape that changes the brush has to set it again.
        draw(p, pass == 1);
    }
    return picture;
}

// The lines meet at (8, 8), the hot spot of every cursor that uses them. The small sketch beside
// them stays to the lower right, clear of the cross.
void CrossHair(QPainter& p) {
    p.drawLine(8, 0, 8, 16);
    p.drawLine(0, 8, 16, 8);
}

// The tip is the first point, (0, 0), which is also the hot spot of the arrow cursors.
QPolygon ArrowOutline() {
    return QPolygon({{0, 0}, {0, 16}, {4, 12}, {7, 19}, {9, 18}, {6, 11}, {11, 11}});
}

QCursor OwnCursor(CursorId id) {
    switch (id) {
    case CursorId::Hand:
        return QCursor(Picture([](QPainter& p, bool) {
                           p.setBrush(Qt::white);
                           // Four fingers, 3 wide, at x = 3, 6, 9 and 12; the outer two start at y
                           // = 4, the inner two at y = 2. The palm is drawn last and covers their
                           // lower ends.
                           for (int f = 0; f < 4; ++f)
                               p.drawRoundedRect(3 + 3 * f, 2 + (f == 0 || f == 3 ? 2 : 0), 3, 9, 1, 1);
                           p.drawRoundedRect(3, 8, 12, 9, 3, 3);
                       }),
                       9, 7);
    case CursorId::PathCross:
        return QCursor(Picture([](QPainter& p, bool) {
                           CrossHair(p);
                           QPainterPath curve;
                           curve.moveTo(12, 24);
                           curve.cubicTo(14, 14, 20, 28, 24, 16);
                           p.setBrush(Qt::NoBrush);
                           p.drawPath(curve);
                       }),
                       8, 8);
    case CursorId::NodeArrow:
    case CursorId::NodeArrowOver: {
        const bool solid = id == CursorId::NodeArrowOver;
        return QCursor(Picture([solid](QPainter& p, bool inner) {
                           // Both arrows share outline and hot spot. Only the black pass of
                           // NodeArrowOver fills with black; its first pass is white like the
                           // other's.
                           p.setBrush(inner && solid ? Qt::black : Qt::white);
                           p.drawPolygon(ArrowOutline());
                       }),
                       0, 0);
    }
    case CursorId::Zoom:
        return QCursor(Picture([](QPainter& p, bool) {
                           p.setBrush(Qt::white);
                           p.drawPolygon(ArrowOutline());
                           p.setBrush(Qt::white);
                           // The lens spans 13 to 25, so its centre is (19, 19), where the two
                           // strokes of the plus sign cross. The hot spot is still the arrow's
                           // tip.
                           p.drawEllipse(13, 13, 12, 12);
                           p.drawLine(24, 24, 30, 30);
                           p.drawLine(16, 19, 22, 19);
                           p.drawLine(19, 16, 19, 22);
                       }),
                       0, 0);
    case CursorId::TextBeam:
        return QCursor(Picture([](QPainter& p, bool) {
                           // The stem runs from y = 8 to 26 and the hot spot lies at its middle,
                           // (8 + 26) / 2 = 17. The short strokes at both ends leave out the
                           // stem's column, x = 5.
                           p.drawLine(5, 8, 5, 26);
                           p.drawLine(2, 7, 4, 7);
                           p.drawLine(6, 7, 8, 7);
                           p.drawLine(2, 27, 4, 27);
                           p.drawLine(6, 27, 8, 27);
                       }),
                       5, 17);
    case CursorId::RectCross:
        return QCursor(Picture([](QPainter& p, bool) {
                           CrossHair(p);
                           p.setBrush(Qt::NoBrush);
                           p.drawRect(13, 14, 12, 8);
                       }),
                       8, 8);
    case CursorId::EllipseCross:
        return QCursor(Picture([](QPainter& p, bool) {
                           CrossHair(p);
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(13, 14, 13, 9);
                       }),
                       8, 8);
    // An entry without a picture here gets the plain arrow, so a new id still has a usable cursor.
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

} // namespace

QCursor CursorFor(CursorId id) {
    switch (id) {
    case CursorId::Arrow:
        return QCursor(Qt::ArrowCursor);
    case CursorId::MoveAll:
        return QCursor(Qt::SizeAllCursor);
    // Qt names diagonals by their slant: BDiag runs like a slash, from lower left to upper right,
    // and FDiag like a backslash.
    case CursorId::SizeNeSw:
        return QCursor(Qt::SizeBDiagCursor);
    case CursorId::SizeNs:
        return QCursor(Qt::SizeVerCursor);
    case CursorId::SizeNwSe:
        return QCursor(Qt::SizeFDiagCursor);
    case CursorId::SizeWe:
        return QCursor(Qt::SizeHorCursor);
    default:
        break;
    }
    // Built pictures stay here until the program ends. The map has no lock and pixmaps need a
    // running QGuiApplication, so call this from the GUI thread once the application exists.
    static QHash<int, QCursor> own;
    const int key = static_cast<int>(id);
    if (!own.contains(key))
        own.insert(key, OwnCursor(id));
    // QCursor shares its data, so returning a copy does not copy the picture.
    return own.value(key);
}

} // namespace velmar::platform
