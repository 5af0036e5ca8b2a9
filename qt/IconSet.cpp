// The icons, drawn once on first use; the program's own from its SVG icon.
#include "qt/IconSet.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace velmar::platform {

namespace {

// The program's mark at size × size: the installed icon, built in from the same file.
QPixmap ApplicationPicture(int size) {
    QImageReader reader(":/icons/org.velmar.Velmar.svg");
    reader.setScaledSize(QSize(size, size));
    return QPixmap::fromImage(reader.read());
}

void DrawArrow(QPainter& p, const QColor& fill) {
    p.setBrush(fill);
    p.drawPolygon(QPolygonF({{4, 2}, {4, 22}, {9, 17}, {13, 26}, {16, 25}, {12, 16}, {19, 16}}));
}

// A cube in outline with one face (0 left, 1 right, 2 top) filled.
void DrawCubeWithFace(QPainter& p, int face) {
    const QPointF top(14, 2), left(3, 8.5), right(25, 8.5), centre(14, 15), bottomLeft(3, 21.5),
        bottomRight(25, 21.5), bottom(14, 28);
    const QPolygonF faces[] = {{{left, centre, bottom, bottomLeft}},
                               {{centre, right, bottomRight, bottom}},
                               {{top, right, centre, left}}};
    p.setPen(QPen(Qt::black, 1.2));
    for (int f = 0; f < 3; ++f) {
        p.setBrush(f == face ? QColor(90, 140, 210) : QColor(Qt::white));
        p.drawPolygon(faces[f]);
    }
}

QPixmap ToolPicture(int id) {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(24 / 28.0, 24 / 28.0);
    p.setPen(QPen(Qt::black, 1.5));
    switch (id) {
    case 153: // select: black arrow
        DrawArrow(p, Qt::black);
        break;
    case 154: // scroll: open hand
        p.setBrush(Qt::white);
        for (int f = 0; f < 4; ++f)
            p.drawRoundedRect(QRectF(6 + 4 * f, 3 + (f == 0 || f == 3 ? 3 : 0), 4, 12), 2, 2);
        p.drawRoundedRect(QRectF(5, 11, 18, 12), 5, 5);
        p.drawRoundedRect(QRectF(1, 11, 6, 4), 2, 2);
        break;
    case 155: // zoom: magnifier
        p.setPen(QPen(Qt::black, 2.5));
        p.drawEllipse(QRectF(3, 3, 14, 14));
        p.drawLine(QPointF(15, 15), QPointF(24, 24));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(6, 10), QPointF(14, 10));
        p.drawLine(QPointF(10, 6), QPointF(10, 14));
        break;
    case 157: { // path: a curve with two nodes
        QPainterPath curve;
        curve.moveTo(4, 22);
        curve.cubicTo(8, 2, 18, 26, 24, 5);
        p.drawPath(curve);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(2, 20, 4, 4));
        p.drawRect(QRectF(22, 3, 4, 4));
        break;
    }
    case 158: // node: white arrow and a node square
        DrawArrow(p, Qt::white);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(19, 19, 6, 6));
        break;
    case 159: { // text: a serif T
        QFont font("serif");
        font.setPixelSize(24);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 28, 28), Qt::AlignCenter, "T");
        break;
    }
    case 160: // rectangle
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(3, 6, 22, 16));
        break;
    case 161: // ellipse
        p.setBrush(QColor(170, 170, 170));
        p.drawEllipse(QRectF(2, 6, 24, 16));
        break;
    case 170: // face plane flat: a square seen straight on
        p.setBrush(QColor(90, 140, 210));
        p.drawRect(QRectF(5, 5, 18, 18));
        break;
    case 171: // face planes left, right and top: the face of a cube
    case 172:
    case 173:
        DrawCubeWithFace(p, id - 171);
        break;
    default:
        return {};
    }
    return picture;
}

} // namespace

QIcon ProgramIcon(int id) {
    static QHash<int, QIcon> icons;
    if (auto found = icons.constFind(id); found != icons.constEnd())
        return *found;
    QIcon icon;
    if (id == 107 || id == 108) {
        for (int size : {id == 107 ? 32 : 16, id == 107 ? 48 : 32})
            if (QPixmap picture = ApplicationPicture(size); !picture.isNull())
                icon.addPixmap(picture);
    } else if (QPixmap picture = ToolPicture(id); !picture.isNull()) {
        icon.addPixmap(picture);
    }
    icons.insert(id, icon);
    return icon;
}

} // namespace velmar::platform
