// Rectangle and ellipse paths between two sorted corners.
#include "generators/FlatShapes.h"

#include "model/PathObject.h"

namespace velmar {

void BuildRectangle(PathObject& path, double x1, double y1, double x2, double y2) {
    path.MoveTo(x1, y1);
    path.LineTo(x1, y2);
    path.LineTo(x2, y2);
    path.LineTo(x2, y1);
    path.LineTo(x1, y1);
    path.ClosePath();
}

void BuildEllipse(PathObject& path, double x1, double y1, double x2, double y2) {
    // For corners (0, 0) and (40, 20) the radii are 20 and 10, the centre is (20, 10) and the
    // handles are about 11.05 and 5.52 long. Unsorted corners would make a radius negative and
    // change the starting side or the direction.
    const double rx = (x2 - x1) / 2, ry = (y2 - y1) / 2;
    const double cx = x1 + rx, cy = y1 + ry;
    const double kx = rx * kEllipseKappa, ky = ry * kEllipseKappa;
    path.MoveTo(x1, cy);
    path.CurveTo({x1, cy + ky}, {cx - kx, y2}, {cx, y2});
    path.CurveTo({cx + kx, y2}, {x2, cy + ky}, {x2, cy});
    path.CurveTo({x2, cy - ky}, {cx + kx, y1}, {cx, y1});
    path.CurveTo({cx - kx, y1}, {x1, cy - ky}, {x1, cy});
    path.ClosePath();
}

} // namespace velmar
