// The aids to drawing in isometric: the face plane the tools draw in, the grid, and snapping to
// the grid and to the objects. One set for the run, remembered between runs.
#pragma once

#include "snapping/GridSnap.h"
#include "transforms/FacePlane.h"

#include <optional>

namespace velmar {

class Document;

struct GridOptions {
    static constexpr double kDefaultSpacing = 5.0; // millimetres

    bool shown = false;
    double spacing = kDefaultSpacing; // millimetres between intersections
    GridKind kind = GridKind::Isometric;
};

struct DrawingAids {
    FacePlane plane = FacePlane::Flat;
    GridOptions grid;
    bool gridSnap = false;
    bool objectSnap = true;
    // The diameter in points of an isometric circle that the next press puts down ("Isokreis...").
    std::optional<double> pendingCircle;
};

DrawingAids& TheDrawingAids();

// Reads the remembered aids (missing or unusable values keep their defaults) and writes them.
void LoadDrawingAids(DrawingAids& aids);
void SaveDrawingAids(const DrawingAids& aids);

// The commands: each changes the aids, shows them in the menu, the palette and the status bar,
// and remembers them.
void SetFacePlane(FacePlane plane);
void CycleFacePlane();
void ToggleGridSnap();
void ToggleObjectSnap();
// Menu check marks, palette buttons and the plane's status field as the aids stand.
void ShowDrawingAids();

} // namespace velmar
