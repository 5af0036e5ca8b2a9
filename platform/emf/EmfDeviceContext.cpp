// Device calls as EMF records. Paths are kept as runs: consecutive lines become one poly-line-to,
// consecutive Béziers one poly-Bézier-to, in their 16-bit form when every point fits.
#include "platform/emf/EmfDeviceContext.h"

#include "core/Angles.h"
#include "encoding/Encoding.h"
#include "platform/emf/EmfDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmar::platform {

namespace {

// Text boxes for the bounds: ascent and descent as parts of the em (generous for common faces).
constexpr double kAscent = 0.95;
constexpr double kDescent = 0.25;
constexpr double kHundredthsMmPerInch = 2540;

// Red is the lowest byte of colour, blue the third; the top byte is ignored.
U_COLORREF ColourRef(u32 colour) {
    return colorref3_set(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Converting a double outside the range of int32_t is undefined, so the limits are returned
// instead. The comparisons are negated so that a NaN, for which each comparison is false, ends in
// the first branch.
int32_t Clamped(double value) {
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    if (!(value > kLow))
        return std::numeric_limits<int32_t>::min();
    if (!(value < kHigh))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

bool FitsShort(const U_POINTL& p) {
    return p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767;
}

} // namespace

std::unique_ptr<MetafileContext> CreateEmfContext(std::u16string_view description) {
    return std::make_unique<EmfDeviceContext>(description);
}

void InstallEmfDevice() {
    SetMetafileMaker(&CreateEmfContext);
}

void EmfDeviceContext::Box::Add(double x, double y) {
    // The first point sets all four edges, so whatever an empty box holds doesn't enter the
    // minimum and maximum.
    if (IsEmpty()) {
        left = right = x;
        top = bottom = y;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

void EmfDeviceContext::Box::Add(const Box& other, double margin) {
    // Without this test the margin would be laid around the meaningless edges of an empty box.
    if (other.IsEmpty())
        return;
    Add(other.left - margin, other.top - margin);
    Add(other.right + margin, other.bottom + margin);
}

EmfDeviceContext::EmfDeviceContext(std::u16string_view description) : records_(description) {}

// Objects ---------------------------------------------------------------------------------------

void EmfDeviceContext::SelectCreated(uint32_t& selected, char* create, uint32_t handle) {
    // A null create is still passed to Append, but then nothing is selected and the previous
    // object stays in force.
    records_.Append(create);
    if (!create)
        return;
    // The new object is selected before the old one is deleted, because a selected object must not
    // be deleted. Deleting it at each change keeps the handle table from growing with the number
    // of pens, brushes and fonts used.
    records_.Append(selectobject_set(handle, records_.Handles()));
    if (selected)
        records_.Append(deleteobject_set(&selected, records_.Handles()));
    // This comes last because the delete record above still needs the old handle.
    selected = handle;
}

// Stock objects belong to the system and are not deleted. A selected of 0 records that, so the
// next change writes no delete record.
void EmfDeviceContext::SelectStock(uint32_t& selected, uint32_t stock) {
    records_.Append(selectobject_set(stock, records_.Handles()));
    if (selected)
        records_.Append(deleteobject_set(&selected, records_.Handles()));
    selected = 0;
}

// Keeps the width and visibility beside the record, since PenMargin needs them to work out how far
// strokes reach beyond their points.
void EmfDeviceContext::SetPen(char* create, uint32_t handle, double width) {
    SelectCreated(pen_, create, handle);
    penWidth_ = width;
    nullPen_ = false;
}

void EmfDeviceContext::SelectSolidPen(int width, u32 colour) {
    uint32_t handle = 0;
    char* create = createpen_set(&handle, records_.Handles(),
                                 logpen_set(U_PS_SOLID, point_set(std::max(width, 0), 0), ColourRef(colour)));
    SetPen(create, handle, std::max(width, 0));
}

void EmfDeviceContext::SelectDottedPen(u32 colour) {
    uint32_t handle = 0;
    char* create =
        createpen_set(&handle, records_.Handles(), logpen_set(U_PS_DOT, point_set(1, 0), ColourRef(colour)));
    // The record carries width 1, but the 0 passed here makes PenMargin reckon with one device
    // pixel.
    SetPen(create, handle, 0);
}

void EmfDeviceContext::SelectDashPen(int width, u32 colour, const int* dashes, int count) {
    // The limit matches the entries array, so further dashes are dropped. Lengths and width are
    // raised to at least 1.
    count = std::clamp(count, 0, 8);
    U_STYLEENTRY entries[8] = {};
    for (int i = 0; i < count; ++i)
        entries[i] = static_cast<U_STYLEENTRY>(std::max(dashes[i], 1));
    const uint32_t style = U_PS_GEOMETRIC | U_PS_USERSTYLE | U_PS_ENDCAP_ROUND | U_PS_JOIN_ROUND;
    const int penWidth = std::max(width, 1);
    PU_EXTLOGPEN pen = extlogpen_set(style, static_cast<uint32_t>(penWidth), U_BS_SOLID, ColourRef(colour), 0,
                                     static_cast<U_NUM_STYLEENTRY>(count), entries);
    uint32_t handle = 0;
    // A failed extlogpen_set leads to a null create, which SelectCreated handles. The pen
    // description is needed just for building the record and can be freed before that is appended.
    char* create = pen ? extcreatepen_set(&handle, records_.Handles(), nullptr, 0, nullptr, pen) : nullptr;
    std::free(pen);
    SetPen(create, handle, penWidth);
}

void EmfDeviceContext::SelectNullPen() {
    SelectStock(pen_, U_NULL_PEN);
    // penWidth_ keeps its old value; PenMargin tests nullPen_ first and returns 0.
    nullPen_ = true;
}

void EmfDeviceContext::SelectSolidBrush(u32 colour) {
    uint32_t handle = 0;
    char* create =
        createbrushindirect_set(&handle, records_.Handles(), logbrush_set(U_BS_SOLID, ColourRef(colour), 0));
    SelectCreated(brush_, create, handle);
}

void EmfDeviceContext::SelectNullBrush() {
    SelectStock(brush_, U_NULL_BRUSH);
}

void EmfDeviceContext::SelectStockObjects() {
    // Going back to stock objects writes delete records for the created pen, brush and font still
    // selected. The width 0 for the black pen counts as one pixel in PenMargin.
    SelectStock(pen_, U_BLACK_PEN);
    nullPen_ = false;
    penWidth_ = 0;
    SelectStock(brush_, U_WHITE_BRUSH);
    SelectStock(font_, U_ANSI_FIXED_FONT);
}

// Paths -----------------------------------------------------------------------------------------

void EmfDeviceContext::AddPoint(int x, int y) {
    // Inside a path the points are gathered without a margin, because whether and with which pen
    // it is stroked is known later, in Paint. Outside, the current pen's margin is added at once.
    if (inPath_) {
        path_.Add(x, y);
    } else {
        Box point;
        point.Add(x, y);
        drawn_.Add(point, PenMargin());
    }
}

// Writes the collected points as one record and starts afresh. Each record that must follow those
// lines or curves in the file needs this call first, or it would be written ahead of them.
void EmfDeviceContext::FlushRun() {
    if (run_ == Run::None)
        return;
    const uint32_t count = static_cast<uint32_t>(runPoints_.size());
    Box box;
    // For curves the control points are included. A Bézier curve stays within the hull of its
    // points, so the box may be too large but does not cut the curve.
    for (const U_POINTL& p : runPoints_)
        box.Add(p.x, p.y);
    const U_RECTL bounds = DeviceRect(box);
    // The 16-bit form takes 4 bytes a point instead of 8. A single point outside it, such as x =
    // 40000, puts the whole run into the 32-bit form.
    if (std::all_of(runPoints_.begin(), runPoints_.end(), FitsShort)) {
        shortPoints_.resize(count);
        for (uint32_t i = 0; i < count; ++i)
            shortPoints_[i] =
                point16_set(static_cast<int16_t>(runPoints_[i].x), static_cast<int16_t>(runPoints_[i].y));
        records_.Append(run_ == Run::Lines ? U_EMRPOLYLINETO16_set(bounds, count, shortPoints_.data())
                                           : U_EMRPOLYBEZIERTO16_set(bounds, count, shortPoints_.data()));
    } else {
        records_.Append(run_ == Run::Lines ? U_EMRPOLYLINETO_set(bounds, count, runPoints_.data())
                                           : U_EMRPOLYBEZIERTO_set(bounds, count, runPoints_.data()));
    }
    runPoints_.clear();
    run_ = Run::None;
}

void EmfDeviceContext::BeginPath() {
    // Points collected before the path must be written before its opening record, or they would
    // become part of it.
    FlushRun();
    records_.Append(U_EMRBEGINPATH_set());
    path_ = Box();
    inPath_ = true;
}

void EmfDeviceContext::EndPath() {
    // The last run belongs inside the bracket, so it is written before the closing record. path_
    // is left filled for the Paint that follows.
    FlushRun();
    records_.Append(U_EMRENDPATH_set());
    inPath_ = false;
}

void EmfDeviceContext::MoveTo(int x, int y) {
    // The pending run continues from the old position and must be written before the position
    // changes.
    FlushRun();
    records_.Append(U_EMRMOVETOEX_set(point32_set(x, y)));
    AddPoint(x, y);
}

void EmfDeviceContext::LineTo(int x, int y) {
    // A run holds one kind of segment. Two LineTo, one BezierTo and another LineTo give three
    // records, with 2, 3 and 1 points; an unbroken row of lines gives one.
    if (run_ != Run::Lines)
        FlushRun();
    run_ = Run::Lines;
    runPoints_.push_back(point32_set(x, y));
    AddPoint(x, y);
}

void EmfDeviceContext::BezierTo(DevicePoint c1, DevicePoint c2, DevicePoint end) {
    if (run_ != Run::Beziers)
        FlushRun();
    run_ = Run::Beziers;
    for (const DevicePoint& p : {c1, c2, end}) {
        runPoints_.push_back(point32_set(p.x, p.y));
        AddPoint(p.x, p.y);
    }
}

void EmfDeviceContext::CloseFigure() {
    // The record closes the figure as written so far, so the pending segments must come first.
    FlushRun();
    records_.Append(U_EMRCLOSEFIGURE_set());
}

// Expects a path ended by EndPath, with no run pending. make builds the one record that paints it,
// with the path's box as bounds, widened by the pen if it is stroked. path_ is emptied afterwards
// because painting uses up the path.
void EmfDeviceContext::Paint(char* (*make)(const U_RECTL), bool stroke, bool fill) {
    Box painted;
    painted.Add(path_, stroke ? PenMargin() : 0);
    records_.Append(make(DeviceRect(painted)));
    // The null pen leaves no mark, so a path only stroked with it adds nothing to the bounds.
    if (fill || (stroke && !nullPen_))
        drawn_.Add(painted, 0);
    path_ = Box();
}

void EmfDeviceContext::StrokePath() {
    Paint(U_EMRSTROKEPATH_set, true, false);
}

void EmfDeviceContext::FillPath() {
    Paint(U_EMRFILLPATH_set, false, true);
}

void EmfDeviceContext::StrokeAndFillPath() {
    Paint(U_EMRSTROKEANDFILLPATH_set, true, true);
}

void EmfDeviceContext::Trace(const DevicePoint* points, const u8* types, std::size_t count) {
    for (std::size_t j = 0; j < count; ++j) {
        // Masks out the kind of point; the close flag is tested on the whole byte.
        const u8 kind = types[j] & 6;
        if (kind == kTraceMoveTo) {
            MoveTo(points[j].x, points[j].y);
        } else if (kind == kTraceLineTo) {
            LineTo(points[j].x, points[j].y);
            if (types[j] & kTraceClose)
                CloseFigure();
        } else if (kind == kTraceBezierTo && j + 2 < count) {
            // Passes the two control points and the end, then moves to the end point, whose type
            // byte holds the close flag. A curve with fewer than two entries after it is skipped.
            BezierTo(points[j], points[j + 1], points[j + 2]);
            j += 2;
            if (types[j] & kTraceClose)
                CloseFigure();
        }
    }
}

void EmfDeviceContext::StrokeTrace(const DevicePoint* points, const u8* types, std::size_t count) {
    // The point list becomes one path bracket followed by one paint record. The order is fixed:
    // EndPath writes the last run, and Paint takes its bounds from what the calls before it
    // gathered.
    BeginPath();
    Trace(points, types, count);
    EndPath();
    StrokePath();
}

void EmfDeviceContext::FillTrace(const DevicePoint* points, const u8* types, std::size_t count) {
    BeginPath();
    Trace(points, types, count);
    EndPath();
    FillPath();
}

// Shapes ----------------------------------------------------------------------------------------

void EmfDeviceContext::Line(int x1, int y1, int x2, int y2) {
    // Written directly as a move and a line, not as a run, so the pending points have to go out
    // first.
    FlushRun();
    records_.Append(U_EMRMOVETOEX_set(point32_set(x1, y1)));
    records_.Append(U_EMRLINETO_set(point32_set(x2, y2)));
    Box line;
    line.Add(x1, y1);
    line.Add(x2, y2);
    // With the null pen the line leaves no mark and must not enlarge the picture's frame.
    if (!nullPen_)
        drawn_.Add(line, PenMargin());
}

void EmfDeviceContext::Rectangle(int left, int top, int right, int bottom) {
    records_.Append(U_EMRRECTANGLE_set(rectl_set(point32_set(left, top), point32_set(right, bottom))));
    Box box;
    box.Add(left, top);
    box.Add(right, bottom);
    // The brush can fill the area even without a pen, so the box counts in either case; just the
    // margin depends on the pen.
    drawn_.Add(box, nullPen_ ? 0 : PenMargin());
}

void EmfDeviceContext::Ellipse(int left, int top, int right, int bottom) {
    records_.Append(U_EMRELLIPSE_set(rectl_set(point32_set(left, top), point32_set(right, bottom))));
    Box box;
    box.Add(left, top);
    box.Add(right, bottom);
    drawn_.Add(box, nullPen_ ? 0 : PenMargin());
}

void EmfDeviceContext::SetInvertMode(bool on) {
    // U_R2_NOT inverts what is already there, whatever the pen's colour. The mode holds for later
    // drawing until it is switched off.
    records_.Append(U_EMRSETROP2_set(on ? U_R2_NOT : U_R2_COPYPEN));
}

// Text ------------------------------------------------------------------------------------------

void EmfDeviceContext::SetTextColour(u32 colour) {
    records_.Append(U_EMRSETTEXTCOLOR_set(ColourRef(colour)));
}

void EmfDeviceContext::SelectFont(const FontRequest& font) {
    uint16_t face[U_LF_FACESIZE] = {};
    const std::u16string wide = Utf8ToUtf16(font.face);
    // Copies at most U_LF_FACESIZE - 1 units, so a longer name is cut and the array still ends in
    // a null.
    std::copy_n(wide.begin(), std::min<std::size_t>(wide.size(), U_LF_FACESIZE - 1), face);
    const U_LOGFONT logfont = logfont_set(font.height, 0, font.escapement, 0, font.weight,
                                          font.italic ? 1 : 0, 0, 0, U_ANSI_CHARSET, U_OUT_DEFAULT_PRECIS,
                                          U_CLIP_DEFAULT_PRECIS, U_PROOF_QUALITY, U_VARIABLE_PITCH, face);
    uint32_t handle = 0;
    char* create = extcreatefontindirectw_set(&handle, records_.Handles(),
                                              reinterpret_cast<const char*>(&logfont), nullptr);
    SelectCreated(font_, create, handle);
    // Kept for TextOut, which measures the text by it, as the record itself can't be asked for
    // widths.
    fontRequest_ = font;
}

void EmfDeviceContext::TextOut(int x, int y, const std::u16string& text) {
    if (text.empty())
        return;
    std::vector<uint32_t> dx;
    // Fills dx with the advances of the text and returns their sum. The advances go into the
    // record, so the spacing doesn't depend on the reader's own font measures.
    const double width = static_cast<double>(spacing_.Advances(fontRequest_, text, dx));
    const double em = std::abs(static_cast<double>(fontRequest_.height));
    // The box of the text turned by its escapement (counter-clockwise on the page, y down here).
    const double angle = fontRequest_.escapement / 10.0 * kPi / 180;
    const double ax = std::cos(angle), ay = -std::sin(angle); // along the baseline
    const double ux = ay, uy = -ax;                           // towards the ascent
    // Spans the four corners of the text. Height 100, width 300 and no turn at (10, 200) give x
    // from 10 to 310 and y from 105 to 225. With escapement 900 the baseline runs up the page and
    // the ascent points left.
    Box box;
    for (const double along : {0.0, width})
        for (const double up : {kAscent * em, -kDescent * em})
            box.Add(x + ax * along + ux * up, y + ay * along + uy * up);
    std::vector<uint16_t> units(text.begin(), text.end());
    // No clipping or filling rectangle is asked for, so the empty one with corners (0, 0) and (-1,
    // -1) stands in its place.
    char* body = emrtext_set(point32_set(x, y), static_cast<U_NUM_STR>(units.size()), 2, units.data(),
                             U_ETO_NONE, rectl_set(point32_set(0, 0), point32_set(-1, -1)), dx.data());
    if (!body) {
        // The failure is passed on as a null record, and the text adds nothing to the bounds.
        records_.Append(nullptr);
        return;
    }
    // The scale of compatible text output: logical units to 0.01 mm.
    const float xScale = static_cast<float>(viewportX_ / windowX_ * kHundredthsMmPerInch / kReferenceDpi);
    const float yScale = static_cast<float>(viewportY_ / windowY_ * kHundredthsMmPerInch / kReferenceDpi);
    records_.Append(U_EMREXTTEXTOUTW_set(DeviceRect(box), U_GM_COMPATIBLE, xScale, yScale,
                                         reinterpret_cast<PU_EMRTEXT>(body)));
    std::free(body);
    // Text isn't drawn with the pen, so no margin is added.
    drawn_.Add(box, 0);
}

// Mapping and the end -----------------------------------------------------------------------------

void EmfDeviceContext::SetAnisotropicMapping(int windowX, int windowY, int viewportX, int viewportY) {
    // The mapping mode has to come first, because the extents take effect in a scalable mode.
    // Boxes are kept in logical units and converted by the factors in force when a record is made,
    // and in Finish for the whole picture, so the mapping belongs before the drawing.
    records_.Append(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    records_.Append(U_EMRSETWINDOWEXTEX_set(sizel_set(windowX, windowY)));
    records_.Append(U_EMRSETVIEWPORTEXTEX_set(sizel_set(viewportX, viewportY)));
    // These four values serve as divisors and factors for the bounds; a zero extent leaves the
    // earlier ones in use.
    if (windowX && windowY && viewportX && viewportY) {
        windowX_ = windowX, windowY_ = windowY;
        viewportX_ = viewportX, viewportY_ = viewportY;
    }
}

void EmfDeviceContext::SetTextAlignLeftBaseline() {
    // TextOut builds its box on this alignment, with (x, y) as the left end of the baseline.
    records_.Append(U_EMRSETTEXTALIGN_set(U_TA_LEFT | U_TA_BASELINE));
}

void EmfDeviceContext::SetTransparentBackground() {
    records_.Append(U_EMRSETBKMODE_set(U_TRANSPARENT));
}

double EmfDeviceContext::PenMargin() const {
    if (nullPen_)
        return 0;
    // One device pixel in logical units, on the coarser axis. With a window of 1000 over a
    // viewport of 100 it is 10: a pen of width 4 then has a margin of 5, one of width 30 a margin
    // of 15, half on each side of the line.
    const double onePixel = std::max(windowX_ / viewportX_, windowY_ / viewportY_);
    return std::max(penWidth_, onePixel) / 2;
}

// Logical units to device pixels, rounded outwards so that no part is cut: at a scale of 0.1,
// edges 12 and 38 become 1 and 4. An empty box gives the corners (0, 0) and (-1, -1), a rectangle
// without content.
U_RECTL EmfDeviceContext::DeviceRect(const Box& box) const {
    if (box.IsEmpty())
        return rectl_set(point32_set(0, 0), point32_set(-1, -1));
    const double sx = viewportX_ / windowX_, sy = viewportY_ / windowY_;
    return rectl_set(point32_set(Clamped(std::floor(box.left * sx)), Clamped(std::floor(box.top * sy))),
                     point32_set(Clamped(std::ceil(box.right * sx)), Clamped(std::ceil(box.bottom * sy))));
}

// The same box in hundredths of a millimetre: an edge at device pixel kReferenceDpi, one inch,
// becomes 2540. It is worked out from the logical box and not from DeviceRect, so the rounding to
// pixels doesn't add up.
U_RECTL EmfDeviceContext::FrameRect(const Box& box) const {
    if (box.IsEmpty())
        return rectl_set(point32_set(0, 0), point32_set(-1, -1));
    const double sx = viewportX_ / windowX_ * kHundredthsMmPerInch / kReferenceDpi;
    const double sy = viewportY_ / windowY_ * kHundredthsMmPerInch / kReferenceDpi;
    return rectl_set(point32_set(Clamped(std::floor(box.left * sx)), Clamped(std::floor(box.top * sy))),
                     point32_set(Clamped(std::ceil(box.right * sx)), Clamped(std::ceil(box.bottom * sy))));
}

bool EmfDeviceContext::Finish(std::string& out) {
    // A last run would otherwise be missing from the file. The overall bounds and frame are known
    // just now, after all drawing, and are given once in pixels and once in hundredths of a
    // millimetre.
    FlushRun();
    return records_.Finish(DeviceRect(drawn_), FrameRect(drawn_), out);
}

} // namespace velmar::platform
