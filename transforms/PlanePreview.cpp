// Building, mapping and drawing the preview scene of the plane rotation dialog.
#include "transforms/PlanePreview.h"

#include <initializer_list>

#include "draw/DrawObject.h"
#include "platform/DeviceContext.h"
#include "transforms/IsoSpaceDialogValues.h"
#include "transforms/ObjectIsoSpaceMaps.h"
#include "transforms/PlaneRotation.h"
#include "transforms/PlaneRotationCommand.h"

namespace velmar {

namespace {

constexpr u32 kWhite = 0xFFFFFF;

// One subpath: a move-to and line-tos through the points.
void AddRun(PathObject& path, std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        if (first)
            path.MoveTo(p);
        else
            path.LineTo(p);
        first = false;
    }
}

void BuildFigure(PathObject& path) {
    AddRun(path, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    AddRun(path, {{10, 0}, {10, 10}, {0, 10}});
    AddRun(path, {{30, 0}, {30, 60}, {10, 60}, {50, 100}, {90, 60}, {70, 60}, {70, 0}});
}

void BuildXAxis(PathObject& path) {
    AddRun(path, {{0, 0}, {110, 0}});
    AddRun(path, {{105, -5}, {110, 0}, {105, 5}});
    AddRun(path, {{120, 5}, {130, -5}});
    AddRun(path, {{120, -5}, {130, 5}});
}

void BuildYAxis(PathObject& path) {
    AddRun(path, {{0, 0}, {0, 110}});
    AddRun(path, {{-5, 105}, {0, 110}, {5, 105}});
    AddRun(path, {{0, 125}, {-5, 130}});
    AddRun(path, {{5, 130}, {-5, 120}});
}

// Drawn along the page's y axis; standing it in the XZ plane puts the arrow head at Z = 110.
void BuildZAxis(PathObject& path) {
    AddRun(path, {{0, 0}, {0, 110}});
    AddRun(path, {{-5, 5}, {0, 0}, {5, 5}});
    AddRun(path, {{5, -10}, {5, -18}, {-5, -10}, {-5, -18}});
}

} // namespace

PlanePreviewScene::PlanePreviewScene(IsoSpaceDialogValues& values, const PlaneRotationChoice& choice) {
    for (PathObject* path : {&xAxis, &yAxis, &zAxis, &figure})
        path->SetFill(false);
    BuildXAxis(xAxis);
    BuildYAxis(yAxis);
    BuildZAxis(zAxis);
    BuildFigure(figure);

    // The axes stay put: only the view (and its foreshortening) applies to them.
    PlaneRotationParams params;
    StorePlaneRotationChoice(values, choice, params);
    params.plane = PlaneXY;
    params.axis1 = params.axis2 = AxisX;
    params.angle1 = params.angle2 = 0.0;
    params.bounds = Rect{0, 110, 110, 0};
    params.cx = params.cy = 0.0;
    RotateInPlane(xAxis, params);
    RotateInPlane(yAxis, params);
    params.plane = PlaneXZ;
    RotateInPlane(zAxis, params);

    StorePlaneRotationChoice(values, choice, params);
    params.bounds = Rect{0, 100, 100, 0};
    params.cx = params.cy = 0.0;
    RotateInPlane(figure, params);
}

Matrix PlanePreviewView(int width, int height) {
    Matrix view;
    view.PreTranslate(width / 2, height / 1.9);
    view.PreScale(width / 240.0, -width / 240.0);
    return view;
}

void DrawPlanePreview(platform::DeviceContext& dc, int width, int height, IsoSpaceDialogValues& values,
                      const PlaneRotationChoice& choice) {
    PlanePreviewScene scene(values, choice);
    dc.SelectSolidPen(0, kWhite);
    dc.SelectSolidBrush(kWhite);
    dc.Rectangle(0, 0, width, height);
    const Matrix view = PlanePreviewView(width, height);
    for (PathObject* path : {&scene.xAxis, &scene.yAxis, &scene.zAxis, &scene.figure})
        DrawPath(*path, dc, view, 0, 0); // no part of a drawing: one pixel wide
}

} // namespace velmar
