// The live preview of the plane rotation dialog: the three axes of isometric space and a test
// figure (a square with a corner mark and an upward arrow) turned with the dialog's choices.
#pragma once

#include "core/Matrix.h"
#include "model/PathObject.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

struct IsoSpaceDialogValues;
struct PlaneRotationChoice;

// The scene in preview units (240 of them span the preview's width), already mapped. Building it
// reads the choice as the dialog's controls do, so the choice is remembered in values.
class PlanePreviewScene {
public:
    PlanePreviewScene(IsoSpaceDialogValues& values, const PlaneRotationChoice& choice);

    PathObject xAxis;
    PathObject yAxis;
    PathObject zAxis;
    PathObject figure;
};

// Preview units to the pixels of a client area of width × height: the origin at the horizontal
// middle and 1/1.9 of the height from the top, y up.
Matrix PlanePreviewView(int width, int height);

// Fills the client area white and draws the axes and the test figure on it.
void DrawPlanePreview(platform::DeviceContext& dc, int width, int height, IsoSpaceDialogValues& values,
                      const PlaneRotationChoice& choice);

} // namespace velmar
