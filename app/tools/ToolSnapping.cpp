// The snapped pointer of the tools, the marker and the word of the status bar.
#include "app/tools/ToolSnapping.h"

#include "app/DrawingAids.h"
#include "app/Editor.h"
#include "app/StatusBar.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/ToolSupport.h"
#include "app/tools/Tools.h"
#include "app/tools/XorFeedback.h"
#include "core/Units.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "platform/DeviceContext.h"
#include "snapping/SnapIndex.h"
#include "transforms/PlaneFigures.h"

namespace velmar {

namespace {

// Turns the mouse pixel of an event into the point a tool works with, and keeps a small circle and
// a status word in step with it. SnapToolPoint tries the end of the selected path, then the
// objects' snap points, then the grid, and falls back to the raw pointer. The circle is drawn by
// inversion, so its pixel is kept in one shared SnapFeedback that moving, painting and hiding all
// go through. One shared index serves the document given to FollowDrawingWithSnapIndex; for
// another document the drawing is walked instead.
constexpr int kMarkerRadius = 5;
constexpr double kTiePixels = 0.5;

// The index is used only for the document in followed, which is compared by address and not read
// through here.
struct ObjectSnapper {
    SnapIndex index;
    const Document* followed = nullptr;
};

ObjectSnapper& TheObjectSnapper() {
    static ObjectSnapper snapper;
    return snapper;
}

// marker must name exactly the circle now inverted on the canvas, since inverting there again is
// what removes it. altAtPress holds until the next press.
struct SnapFeedback {
    std::optional<PixelPoint> marker;
    bool altAtPress = false;
};

SnapFeedback& TheSnapFeedback() {
    static SnapFeedback feedback;
    return feedback;
}

void InvertMarker(Document& document, PixelPoint at) {
    XorEllipse(WindowsOf(document).Canvas, at.x - kMarkerRadius, at.y - kMarkerRadius, at.x + kMarkerRadius,
               at.y + kMarkerRadius);
}

// The marker moves to at (none: it goes), and the status word follows.
void ShowMarker(Document& document, std::optional<PixelPoint> at, const char* word) {
    SnapFeedback& feedback = TheSnapFeedback();
    // A marker that stays on its pixel is not drawn again, as a second inversion would erase it.
    // With no old and no new marker same is false, but then neither inversion runs.
    const bool same = feedback.marker && at && feedback.marker->x == at->x && feedback.marker->y == at->y;
    if (!same) {
        if (feedback.marker)
            InvertMarker(document, *feedback.marker);
        if (at)
            InvertMarker(document, *at);
        feedback.marker = at;
    }
    // The word is set even when the marker stays put, because another kind of snap can share the
    // pixel. word may be null only when at is empty.
    SetStatusField(kStatusSnapField, at ? word : "");
}

bool ToolSnaps(const Document& document) {
    if (TheDrawingAids().pendingCircle)
        return true;
    switch (CurrentTool(document)) {
    case ToolPath:
    case ToolNode:
    case ToolText:
    case ToolRect:
    case ToolEllipse:
        return true;
    default:
        return false;
    }
}

// The end of the selected path that the path tool's first press snaps to by itself.
std::optional<Point> PathToolEnd(const Document& document, Point at) {
    // Applies only before a node is being moved and with exactly one object selected; the Kind
    // check must come before the static_cast below.
    if (CurrentTool(document) != ToolPath || (document.Tool.ToolState & MovingFlag) ||
        document.Selection.Count() != 1 || document.Selection[0]->Kind() != ObjectKind::Path)
        return std::nullopt;
    const auto* path = static_cast<const PathObject*>(document.Selection[0]);
    double distance = 0;
    Point end;
    // A negative index counts as no end found. The distance comes in document units and is turned
    // into pixels, so the reach on screen is the same at every zoom.
    if (path->FindNearestEndpoint(at.x, at.y, distance, end) < 0 ||
        DistanceInPixels(document, distance) > kGrabPixels)
        return std::nullopt;
    return end;
}

// The path whose nodes the node tool drags is not snapped to: the index still has it as it was.
const GraphicObject* EditedObject(const Document& document) {
    if (CurrentTool(document) == ToolNode && (document.Tool.ToolState & MovingFlag) &&
        document.Selection.Count() > 0)
        return document.Selection[0];
    return nullptr;
}

} // namespace

void FollowDrawingWithSnapIndex(Document& document) {
    ObjectSnapper& snapper = TheObjectSnapper();
    snapper.followed = &document;
    // Whatever the index holds may belong to the document followed before, so it is dropped at
    // once.
    snapper.index.Invalidate();
    // The listener captures nothing and reaches the shared snapper itself. Small changes update
    // only the touched objects; a change to everything discards the index.
    document.GetHistory().SetDrawingListener([](std::span<GraphicObject* const> touched, bool everything) {
        if (everything)
            TheObjectSnapper().index.Invalidate();
        else
            TheObjectSnapper().index.Update(touched);
    });
}

std::optional<SnapHit> FindObjectSnap(Document& document, const SnapQuery& query) {
    ObjectSnapper& snapper = TheObjectSnapper();
    if (snapper.followed == &document)
        return snapper.index.Find(document, query);
    return FindSnapByWalking(document, query);
}

ToolPoint SnapToolPoint(Document& document, u32 flags, int x, int y, SnapMoment moment) {
    const ToolPoint raw{PixelToDocument(document, x, y), {x, y}};
    SnapFeedback& feedback = TheSnapFeedback();
    // Alt is latched at the press, so a drag begun with Alt stays free after the key is let go.
    // Hovering looks only at the key as it is now.
    if (moment == SnapMoment::Press)
        feedback.altAtPress = (flags & kMouseAlt) != 0;
    const bool gesture = moment == SnapMoment::Drag || moment == SnapMoment::Release;
    const bool free = (flags & kMouseAlt) || (gesture && feedback.altAtPress);
    const DrawingAids& aids = TheDrawingAids();
    // On release the marker is taken away first, but an unfree pointer is still snapped below, so
    // the gesture can end on the snapped point.
    if (free || !ToolSnaps(document) || moment == SnapMoment::Release) {
        ShowMarker(document, std::nullopt, nullptr);
        if (free || !ToolSnaps(document))
            return raw;
    }
    const double pixelsPerPoint = PixelsPerPoint * document.View.ZoomFactor;
    std::optional<ToolPoint> snapped;
    const char* word = nullptr;
    if (const std::optional<Point> end = PathToolEnd(document, raw.point)) {
        // The path tool continues its path from the end itself; the marker only shows it.
        ShowMarker(document, DocumentToPixel(document, *end), SnapWord(SnapKind::End));
        return raw;
    }
    if (aids.objectSnap) {
        // Pixel radii become document units here. At 2 pixels per point the 5 pixel reach is 2.5
        // points and the 0.5 pixel tie 0.25 points.
        const SnapQuery query{raw.point, kGrabPixels / pixelsPerPoint, kTiePixels / pixelsPerPoint,
                              EditedObject(document)};
        if (const std::optional<SnapHit> hit = FindObjectSnap(document, query)) {
            snapped = ToolPoint{hit->point, DocumentToPixel(document, hit->point)};
            word = SnapWord(hit->kind);
        }
    }
    // The grid is asked only when no object point was found, so an object within reach wins even
    // if a grid point is nearer.
    if (!snapped && aids.gridSnap) {
        const double step = ShownGridStep(aids.grid.spacing * PointsPerMillimetre, pixelsPerPoint);
        const Point q = NearestGridPoint(aids.grid.kind, step, raw.point);
        // The pixel is worked out from the snapped point, so callers get a pair that agrees and
        // not the raw mouse pixel.
        snapped = ToolPoint{q, DocumentToPixel(document, q)};
        word = "Raster";
    }
    if (moment != SnapMoment::Release)
        ShowMarker(document, snapped ? std::optional<PixelPoint>(snapped->pixel) : std::nullopt, word);
    return snapped ? *snapped : raw;
}

void PaintSnapMarker(platform::DeviceContext& dc) {
    const std::optional<PixelPoint>& at = TheSnapFeedback().marker;
    if (!at)
        return;
    // The circle must have the same corners as in InvertMarker, otherwise the next inversion would
    // leave traces on the canvas.
    dc.SetInvertMode(true);
    dc.SelectDefaultPen();
    dc.SelectNullBrush();
    dc.Ellipse(at->x - kMarkerRadius, at->y - kMarkerRadius, at->x + kMarkerRadius, at->y + kMarkerRadius);
    dc.SetInvertMode(false);
}

std::optional<PixelPoint> SnapMarkerPixel() {
    return TheSnapFeedback().marker;
}

void HideSnapMarker(Document& document) {
    ShowMarker(document, std::nullopt, nullptr);
}

bool PlaceWaitingCircle(Document& document, Point point) {
    DrawingAids& aids = TheDrawingAids();
    if (!aids.pendingCircle)
        return false;
    // The diameter is copied before the reset empties the optional. The circle stops waiting
    // before the figure is added, so one press uses it up whatever comes of the adding.
    const double diameter = *aids.pendingCircle;
    aids.pendingCircle.reset();
    ShowMarker(document, std::nullopt, nullptr);
    AddPlaneFigure(document, aids.plane, PlaneFigure::Ellipse, CircleCorners(point, diameter));
    SetStatusText(nullptr);
    InvalidateCanvas(true);
    return true;
}

void CancelWaitingCircle() {
    // Without a waiting circle the status text is left alone, as it may belong to something else.
    if (!TheDrawingAids().pendingCircle)
        return;
    TheDrawingAids().pendingCircle.reset();
    SetStatusText(nullptr);
}

} // namespace velmar
