// DXF drawings through dxflib: the adapter collects the entities of the model space and of every
// block with their style references; afterwards they are made into objects, blocks through their
// inserts, layers into layers, and the units into points.
#include "import/DxfReader.h"

#include "core/Style.h"
#include "core/Units.h"
#include "import/ArcSegments.h"
#include "import/DxfColours.h"
#include "import/DxfCurves.h"
#include "import/DxfText.h"
#include "import/FontFamilies.h"
#include "import/ImportTree.h"
#include "model/Group.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wall"
#pragma clang diagnostic ignored "-Wextra"
#endif
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace velmar {

namespace {

// Turns the text of a DXF drawing into objects of an ImportTree in two passes. ReadDxf checks the
// bytes and lets dxflib call back a Collector, which stores entities as items together with
// layers, linetypes, fonts and blocks. Entities that arrive in parts stay open there until Flush
// finishes them. Only after reading does a Placer walk the items, since a style or an insert can
// be resolved only once its layer or block is known. It recurses through inserts, handing down a
// matrix and a resolved style. Both passes count against the tree's element limit, and reaching it
// makes ReadDxf fail.
constexpr double kDefaultLineWeight = 25; // hundredths of a millimetre

// What an entity says about its style; BYLAYER and BYBLOCK are resolved when it is placed.
struct StyleRef {
    std::string layer = "0";
    // 256 and negative numbers mean by layer, 0 by block, others index the palette. An rgb that is
    // not negative wins over it.
    int aci = 256;
    int rgb = -1;
    int weight = -1; // hundredths of a millimetre; -1 by layer, -2 by block, -3 the default
    std::string linetype = "BYLAYER";
    double linetypeScale = 1;
};

// The style once placed: what BYBLOCK entities inside an insert take.
struct Resolved {
    std::string layer = "0";
    // 0xRRGGBB; Placer::Style swaps the bytes for the objects.
    u32 rgb = 0;
    double weight = kDefaultLineWeight;
    std::string linetype;
    double linetypeScale = 1;
};

// One record for all kinds; only the fields marked for its kind mean anything. The unique_ptr
// makes it move-only.
struct Item {
    enum class Kind { Path, Filled, Text, Insert, Omitted } kind = Kind::Path;
    StyleRef style;
    LeftOut omitted = LeftOut::DxfOther; // Omitted
    std::unique_ptr<PathObject> path;    // Path, Filled
    DxfText text;                        // Text
    // Insert
    std::string block;
    Point at;
    double sx = 1, sy = 1, degrees = 0;
    int cols = 1, rows = 1;
    double colSpacing = 0, rowSpacing = 0;
};

// base is the point of the block that lands on the insertion point.
struct Block {
    Point base;
    std::vector<Item> items;
};

// The defaults also serve for layers that entities name but the file does not define.
struct LayerInfo {
    int aci = 7;
    int rgb = -1;
    double weight = kDefaultLineWeight;
    std::string linetype = "CONTINUOUS";
    bool hidden = false;
};

// The matrix that applies first and then second. first is a copy, so the caller's matrix stays as
// it is.
Matrix Then(Matrix first, const Matrix& second) {
    first.Multiply(second);
    return first;
}

// True for an empty list, so Begin({}) checks no numbers.
bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Receives dxflib's callbacks in file order. items_ says where finished items go: to the model, to
// the block being read, or to discarded_. Begin copies an entity's attributes into style_, from
// which the Add functions take them.
class Collector : public DL_CreationAdapter {
public:
    explicit Collector(ImportTree& tree) : tree_(tree) {}

    std::map<std::string, LayerInfo> layers;
    // Keyed by upper-case name like the fonts; lookups convert the same way.
    std::map<std::string, std::vector<double>> linetypes;
    std::map<std::string, std::string> fonts; // text style → font family
    // A std::map keeps its elements in place when others are added, which items_ needs while it
    // points into a block.
    std::map<std::string, Block> blocks;
    std::vector<Item> model;
    int units = 0;
    double linetypeScale = 1;
    // Set once the element limit is reached; Begin then turns down each further entity.
    bool full = false;

    void processCodeValuePair(unsigned int code, const std::string& value) override {
        if (code == 0 && closingBlock_) {
            // The block's last entity may reach us after its end: it belongs to the block still.
            Flush();
            items_ = &model;
            discarded_.clear();
            closingBlock_ = false;
        }
        // Code 0 names the record that follows. Code 2 of a DIMENSION names the block holding its
        // drawn lines, kept until AddDimension takes it.
        if (code == 0)
            entity_ = value;
        else if (code == 2 && entity_ == "DIMENSION")
            dimensionBlock_ = value;
    }

    void setVariableInt(const std::string& key, int value, int) override {
        if (key == "$INSUNITS")
            units = value;
    }
    void setVariableDouble(const std::string& key, double value, int) override {
        // A zero, negative or non-finite scale would spoil the dash lengths, so the value before
        // it stays.
        if (key == "$LTSCALE" && std::isfinite(value) && value > 0)
            linetypeScale = value;
    }

    void addLayer(const DL_LayerData& data) override {
        // A layer defined twice overwrites its first entry, except that a negative width leaves
        // the weight alone.
        LayerInfo& layer = layers[data.name];
        const DL_Attributes& a = getAttributes();
        // The sign only says whether the layer is off, so the index is taken without it and the
        // sign is read again for hidden.
        layer.aci = std::abs(a.getColor());
        layer.rgb = a.getColor24();
        // Negative widths are codes, not hundredths of a millimetre.
        if (a.getWidth() >= 0)
            layer.weight = a.getWidth();
        layer.linetype = a.getLinetype();
        // Flag bit 1 marks a frozen layer, which is hidden like one switched off.
        layer.hidden = data.off || a.getColor() < 0 || (data.flags & 1) != 0;
    }

    // The library tells a linetype's dashes first and then the linetype.
    void addLinetype(const DL_LinetypeData& data) override {
        // The clear afterwards is needed because a moved-from vector has no specified content, and
        // the next linetype must start empty.
        linetypes[ToUpper(data.name)] = std::move(dashes_);
        dashes_.clear();
    }
    void addLinetypeDash(double length) override {
        // Dashes uses at most eight runs, so the bound costs nothing visible in ordinary
        // linetypes.
        if (std::isfinite(length) && dashes_.size() < 64)
            dashes_.push_back(length);
    }

    void addTextStyle(const DL_StyleData& data) override {
        fonts[ToUpper(data.name)] = FontOfFile(data.primaryFontFile);
    }

    void addBlock(const DL_BlockData& data) override {
        // Must come before items_ changes, or a polyline still open would land in the new block.
        Flush();
        Block& block = blocks[data.name];
        // A block defined again replaces the earlier content.
        block.items.clear();
        block.base = {data.bpx, data.bpy};
        items_ = &block.items;
        // The paper space holds layouts, not the drawing.
        if (ToUpper(data.name).rfind("*PAPER_SPACE", 0) == 0)
            items_ = &discarded_;
    }
    // Only notes the end; the switch back to the model waits for the next code 0 in
    // processCodeValuePair.
    void endBlock() override { closingBlock_ = true; }

    void addPoint(const DL_PointData&) override { Count(LeftOut::DxfPoint); }
    void addXLine(const DL_XLineData&) override { Count(LeftOut::DxfOther); }
    void addRay(const DL_RayData&) override { Count(LeftOut::DxfOther); }
    void addTrace(const DL_TraceData& d) override { AddQuadrilateral(d); }
    void addSolid(const DL_SolidData& d) override { AddQuadrilateral(d); }
    void add3dFace(const DL_3dFaceData&) override { Count(LeftOut::DxfSolid); }
    void addLeader(const DL_LeaderData&) override { Count(LeftOut::DxfOther); }
    void addImage(const DL_ImageData&) override { Count(LeftOut::Image); }
    void addArcAlignedText(const DL_ArcAlignedTextData&) override { Count(LeftOut::DxfOther); }

    void addLine(const DL_LineData& d) override {
        // Begin must run before the path is built: it finishes the previous entity and sets the
        // style_ that AddPath reads.
        if (!Begin({d.x1, d.y1, d.x2, d.y2}))
            return;
        auto path = std::make_unique<PathObject>();
        path->MoveTo(d.x1, d.y1);
        path->LineTo(d.x2, d.y2);
        AddPath(std::move(path));
    }

    void addCircle(const DL_CircleData& d) override {
        // Begin comes first, so a circle without a radius still counts as an element.
        if (!Begin({d.cx, d.cy, d.radius}) || !(d.radius > 0))
            return;
        AddPath(Ellipse({d.cx, d.cy}, d.radius, d.radius, 0, 0, 2 * std::numbers::pi));
    }

    void addArc(const DL_ArcData& d) override {
        if (!Begin({d.cx, d.cy, d.radius, d.angle1, d.angle2}) || !(d.radius > 0))
            return;
        // Arcs run counter-clockwise from angle1 to angle2. From 350 to 10 degrees fmod gives
        // -340, which becomes 20; equal angles become a full circle.
        double sweep = std::fmod(d.angle2 - d.angle1, 360.0);
        if (sweep <= 0)
            sweep += 360;
        const double start = d.angle1 * std::numbers::pi / 180;
        AddPath(Ellipse({d.cx, d.cy}, d.radius, d.radius, 0, start, sweep * std::numbers::pi / 180));
    }

    void addEllipse(const DL_EllipseData& d) override {
        if (!Begin({d.cx, d.cy, d.mx, d.my, d.ratio, d.angle1, d.angle2}))
            return;
        // (mx, my) is the end of the major axis seen from the centre; ratio gives the minor one.
        const double rx = std::hypot(d.mx, d.my), ry = rx * d.ratio;
        if (!(rx > 0 && ry > 0))
            return;
        double sweep = std::fmod(d.angle2 - d.angle1, 2 * std::numbers::pi);
        // A full ellipse from 0 to 2π leaves 0 or a tiny rest after fmod; the tolerance turns both
        // into a whole turn.
        if (sweep <= 1e-12)
            sweep += 2 * std::numbers::pi;
        AddPath(Ellipse({d.cx, d.cy}, rx, ry, std::atan2(d.my, d.mx), d.angle1, sweep));
    }

    void addPolyline(const DL_PolylineData& d) override {
        // No coordinates are known yet; addVertex checks them one vertex at a time.
        if (!Begin({}))
            return;
        polyline_ = std::make_unique<PathObject>();
        polylineClosed_ = (d.flags & 1) != 0;
        polylineStyle_ = style_;
        lastBulge_ = 0;
    }
    void addVertex(const DL_VertexData& d) override {
        // polyline_ is null when Begin refused the polyline, which drops its vertices too. A
        // vertex with bad numbers is skipped and its neighbours are joined.
        if (!polyline_ || !Finite({d.x, d.y, d.bulge}))
            return;
        const Point p{d.x, d.y};
        // A bulge belongs to the segment that starts at its vertex, so the one stored with the
        // last vertex is used here and the new one waits for the next.
        if (polyline_->CountNodes() == 0)
            polyline_->MoveTo(p);
        else
            AppendBulge(*polyline_, last_, p, lastBulge_);
        last_ = p;
        lastBulge_ = d.bulge;
    }

    void addSpline(const DL_SplineData& d) override {
        if (!Begin({}))
            return;
        spline_ = std::make_unique<DxfSpline>();
        spline_->degree = d.degree;
        spline_->closed = (d.flags & 1) != 0;
        splineStyle_ = style_;
    }
    void addControlPoint(const DL_ControlPointData& d) override {
        // Control points and weights grow together, so both lists keep the same length and one
        // bound serves for both.
        if (spline_ && spline_->control.size() < kMostSplinePoints) {
            spline_->control.push_back({d.x, d.y});
            spline_->weights.push_back(d.w);
        }
    }
    void addKnot(const DL_KnotData& d) override {
        if (spline_ && spline_->knots.size() < kMostSplinePoints)
            spline_->knots.push_back(d.k);
    }
    void addFitPoint(const DL_FitPointData& d) override {
        if (spline_ && spline_->fit.size() < kMostSplinePoints)
            spline_->fit.push_back({d.x, d.y});
    }

    void addHatch(const DL_HatchData&) override {
        if (!Begin({}))
            return;
        hatch_ = std::make_unique<PathObject>();
        hatchStyle_ = style_;
    }
    void addHatchLoop(const DL_HatchLoopData&) override { CloseHatchLoop(); }
    void addHatchEdge(const DL_HatchEdgeData& e) override {
        if (!hatch_ || !e.defined)
            return;
        // An edge with vertices is a complete polyline loop, whatever its type says.
        if (!e.vertices.empty()) {
            AddHatchPolyline(e.vertices);
            return;
        }
        // 1 is a line, 2 a circular arc, 3 an elliptical arc and 4 a spline.
        switch (e.type) {
        case 1:
            if (Finite({e.x1, e.y1, e.x2, e.y2})) {
                HatchStart({e.x1, e.y1});
                hatch_->LineTo(e.x2, e.y2);
            }
            break;
        case 2:
        case 3:
            AddHatchArc(e);
            break;
        case 4:
            AddHatchSpline(e);
            break;
        default:
            break;
        }
    }

    void addText(const DL_TextData& d) override {
        // The library gives the alignment point as NaN when the text names none (left-aligned
        // texts usually do not); it counts only where the justification uses it.
        const bool aligned = (d.hJustification != 0 || d.vJustification != 0) && d.hJustification != 3 &&
                             d.hJustification != 5 && std::isfinite(d.apx) && std::isfinite(d.apy);
        // Justifications 3 and 5 name two points; the text is placed at the first of them.
        const Point at = aligned ? Point{d.apx, d.apy} : Point{d.ipx, d.ipy};
        if (!Begin({at.x, at.y, d.height, d.angle, d.xScaleFactor}))
            return;
        DxfText text;
        text.lines = {PlainTextOfText(d.text)};
        text.at = at;
        text.height = d.height;
        text.radians = d.angle;
        // 0 is left, 1 centre, 2 right. Justification 4 centres the text both ways, hence also the
        // vertical 2 on the next line.
        text.horizontal = d.hJustification == 1 || d.hJustification == 4 ? 1 : d.hJustification == 2 ? 2 : 0;
        text.vertical = d.hJustification == 4 ? 2 : d.vJustification;
        text.font = FontOfStyle(d.style);
        AddText(std::move(text));
    }

    void addMTextChunk(const std::string& chunk) override {
        // Tested before appending: once 16 MiB are collected, further chunks are dropped.
        if (mtextChunks_.size() < (std::size_t{1} << 24))
            mtextChunks_ += chunk;
    }
    void addMText(const DL_MTextData& d) override {
        // Taken before Begin can refuse the entity; otherwise the chunks would end up in front of
        // the next text.
        std::string raw = std::move(mtextChunks_);
        mtextChunks_.clear();
        if (!Begin({d.ipx, d.ipy, d.height, d.angle, d.lineSpacingFactor}))
            return;
        // The text's last part comes with the entity itself, after all chunks.
        raw += d.text;
        DxfText text;
        text.lines = PlainLinesOfMText(raw);
        text.at = {d.ipx, d.ipy};
        text.height = d.height;
        text.radians = d.angle;
        // Attachment points count row by row from the top left. 6 gives horizontal 2 (right) and
        // vertical 3 - 5 / 3 = 2 (middle).
        const int attach = std::clamp(d.attachmentPoint, 1, 9);
        text.horizontal = (attach - 1) % 3;
        text.vertical = 3 - (attach - 1) / 3; // 3 top, 2 middle, 1 bottom
        text.lineSpacing = d.lineSpacingFactor > 0 ? d.lineSpacingFactor : 1;
        text.font = FontOfStyle(d.style);
        AddText(std::move(text));
    }

    void addInsert(const DL_InsertData& d) override {
        if (!Begin({d.ipx, d.ipy, d.sx, d.sy, d.angle, d.colSp, d.rowSp}))
            return;
        Item item;
        item.kind = Item::Kind::Insert;
        item.style = style_;
        // Kept as a name and looked up when placed, so an insert may come before the definition of
        // its block.
        item.block = d.name;
        item.at = {d.ipx, d.ipy};
        item.sx = d.sx;
        item.sy = d.sy;
        item.degrees = d.angle;
        // A count of 0 still places the block once.
        item.cols = std::max(1, d.cols);
        item.rows = std::max(1, d.rows);
        item.colSpacing = d.colSp;
        item.rowSpacing = d.rowSp;
        Push(std::move(item));
    }

    // The measurements are ignored for each kind of dimension: what is drawn comes from the
    // dimension's block.
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { AddDimension(); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { AddDimension(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { AddDimension(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { AddDimension(); }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { AddDimension(); }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { AddDimension(); }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { AddDimension(); }

    void endEntity() override { Flush(); }
    void endSequence() override { Flush(); }

    // Finishes the entity that collects parts (polyline, spline, hatch).
    void Flush() {
        // Each branch leaves its pointer null, so a second Flush does nothing.
        if (polyline_) {
            // The closing segment bends by the bulge of the last vertex and is drawn before the
            // path is marked closed.
            if (polylineClosed_ && polyline_->CountNodes() > 1) {
                AppendBulge(*polyline_, last_, polyline_->GetNode(0), lastBulge_);
                CloseLast(*polyline_);
            }
            // AddPath takes its style from style_, so the copy saved at the start of the entity is
            // put back.
            style_ = polylineStyle_;
            AddPath(std::move(polyline_));
        }
        if (spline_) {
            auto path = std::make_unique<PathObject>();
            // A refused spline is reported as a bad number; nothing of the partial path is kept.
            if (AppendSpline(*path, *spline_)) {
                if (spline_->closed)
                    CloseLast(*path);
                style_ = splineStyle_;
                AddPath(std::move(path));
            } else {
                tree_.Report().Add(LeftOut::BadNumber);
            }
            spline_.reset();
        }
        if (hatch_) {
            // Must run before hatch_ is moved away, since it closes the last loop on hatch_
            // itself.
            CloseHatchLoop();
            style_ = hatchStyle_;
            Item item;
            item.kind = Item::Kind::Filled;
            item.style = style_;
            item.path = std::move(hatch_);
            if (item.path->CountNodes() > 1)
                Push(std::move(item));
        }
    }

private:
    static constexpr std::size_t kMostSplinePoints = 1 << 20;

    static std::string ToUpper(std::string s) {
        // std::toupper is undefined for negative values, hence the unsigned char.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
        return s;
    }

    static std::string FontOfFile(const std::string& file) {
        // Cuts the extension and then the directories, so fonts/arial.ttf becomes arial and then
        // Arial. A name without a dot stays whole.
        std::string stem = file.substr(0, file.find_last_of('.'));
        const std::size_t slash = stem.find_last_of("/\\");
        if (slash != std::string::npos)
            stem = stem.substr(slash + 1);
        const std::string lower = ToUpper(stem);
        if (lower == "ARIAL")
            return "Arial";
        if (lower == "TIMES")
            return "Times New Roman";
        if (lower == "COUR")
            return "Courier New";
        return stem;
    }

    std::string FontOfStyle(const std::string& style) const {
        const auto it = fonts.find(ToUpper(style));
        const std::string font = it == fonts.end() ? std::string() : it->second;
        // An SHX font or one the system does not have: the default face.
        return font.empty() ? "Arial" : ResolveFontFamily(font + ", Arial");
    }

    // Starts an entity: finishes the one before, takes the attributes, counts it. False when it
    // is left out.
    bool Begin(std::initializer_list<double> numbers) {
        Flush();
        // Once full is set, the tree is not asked again.
        if (full || !tree_.CountElement()) {
            full = true;
            return false;
        }
        // Comes after the counting, so entities with bad numbers use up the limit as well.
        if (!Finite(numbers)) {
            tree_.Report().Add(LeftOut::BadNumber);
            return false;
        }
        const DL_Attributes& a = getAttributes();
        // An entity without a layer belongs to layer 0.
        style_.layer = a.getLayer().empty() ? "0" : a.getLayer();
        style_.aci = a.getColor();
        style_.rgb = a.getColor24();
        style_.weight = a.getWidth();
        style_.linetype = ToUpper(a.getLinetype());
        style_.linetypeScale =
            std::isfinite(a.getLinetypeScale()) && a.getLinetypeScale() > 0 ? a.getLinetypeScale() : 1;
        return true;
    }

    // Counts an entity that is left out; inside blocks only when an insert places it (the points
    // of a block are construction points and are not counted).
    void Count(LeftOut kind) {
        Flush();
        // Entities of the model are reported at once.
        if (items_ == &model) {
            tree_.Report().Add(kind);
        } else if (kind != LeftOut::DxfPoint) {
            // Inside a block the item is reported each time the block is placed: a block with one
            // image, inserted three times, reports three.
            Item item;
            item.kind = Item::Kind::Omitted;
            item.omitted = kind;
            Push(std::move(item));
        }
    }

    // A SOLID or TRACE: corners 1, 2, 4, 3 in this order around, filled.
    void AddQuadrilateral(const DL_TraceData& d) {
        if (!Begin({d.x[0], d.y[0], d.x[1], d.y[1], d.x[2], d.y[2], d.x[3], d.y[3]}))
            return;
        Item item;
        item.kind = Item::Kind::Filled;
        item.style = style_;
        item.path = std::make_unique<PathObject>();
        item.path->MoveTo(d.x[0], d.y[0]);
        item.path->LineTo(d.x[1], d.y[1]);
        item.path->LineTo(d.x[3], d.y[3]);
        item.path->LineTo(d.x[2], d.y[2]);
        item.path->ClosePath();
        Push(std::move(item));
    }

    void Push(Item item) { items_->push_back(std::move(item)); }

    void AddPath(std::unique_ptr<PathObject> path) {
        // A lone move-to draws nothing.
        if (path->CountNodes() < 2)
            return;
        Item item;
        item.style = style_;
        item.path = std::move(path);
        Push(std::move(item));
    }

    void AddText(DxfText text) {
        Item item;
        item.kind = Item::Kind::Text;
        item.style = style_;
        item.text = std::move(text);
        Push(std::move(item));
    }

    void AddDimension() {
        // Begin runs even without a block name, so the entity before is finished and this one
        // counted.
        if (!Begin({}) || dimensionBlock_.empty())
            return;
        // Position, scale and angle keep their defaults: the block of a dimension is already drawn
        // where it belongs.
        Item item;
        item.kind = Item::Kind::Insert;
        item.style = style_;
        item.block = dimensionBlock_;
        // Cleared so that a later dimension without a name cannot draw this block again.
        dimensionBlock_.clear();
        Push(std::move(item));
    }

    static std::unique_ptr<PathObject> Ellipse(Point centre, double rx, double ry, double rotation,
                                               double start, double sweep) {
        auto path = std::make_unique<PathObject>();
        path->MoveTo(EllipsePoint(centre, rx, ry, rotation, start));
        AppendEllipseArc(*path, centre, rx, ry, rotation, start, sweep);
        // A full turn ends exactly on its first node and is closed; a partial arc stays open.
        if (sweep >= 2 * std::numbers::pi - 1e-12) {
            path->SetNode(path->CountNodes() - 1, path->GetNode(0));
            CloseLast(*path);
        }
        return path;
    }

    static void CloseLast(PathObject& path) {
        // Only sets a flag on the last node. The path must have one, or the unsigned count would
        // wrap; callers see to that.
        const u32 last = path.CountNodes() - 1;
        path.SetNodeType(last, path.GetNodeType(last) | NodeClose);
    }

    // Starts a boundary piece at p unless the boundary already ends there.
    void HatchStart(Point p) {
        Point end;
        // Gaps up to 1e-9 count as joined, so edges that meet only up to rounding still form one
        // loop.
        if (!loopOpen_ || !hatch_->GetLastNode(end) || std::hypot(end.x - p.x, end.y - p.y) > 1e-9) {
            CloseHatchLoop();
            hatch_->MoveTo(p);
            loopOpen_ = true;
        }
    }

    void CloseHatchLoop() {
        // A loop holding nothing but its move-to is left unclosed.
        if (hatch_ && loopOpen_ && hatch_->CountNodes() > 0 &&
            NodeKind(hatch_->GetNodeType(hatch_->CountNodes() - 1)) != NodeMoveTo)
            hatch_->ClosePath();
        loopOpen_ = false;
    }

    void AddHatchPolyline(const std::vector<std::vector<double>>& vertices) {
        // A polyline is a loop of its own and does not continue edges that came before.
        CloseHatchLoop();
        Point first, previous;
        double bulge = 0;
        for (const std::vector<double>& v : vertices) {
            if (v.size() < 2 || !Finite({v[0], v[1]}))
                continue;
            const Point p{v[0], v[1]};
            if (!loopOpen_) {
                hatch_->MoveTo(p);
                first = p;
                loopOpen_ = true;
            } else {
                AppendBulge(*hatch_, previous, p, bulge);
            }
            previous = p;
            bulge = v.size() > 2 && std::isfinite(v[2]) ? v[2] : 0;
        }
        // Goes back to the first vertex with the last one's bulge, unless the vertices already
        // return there.
        if (loopOpen_ && (previous.x != first.x || previous.y != first.y))
            AppendBulge(*hatch_, previous, first, bulge);
        CloseHatchLoop();
    }

    void AddHatchArc(const DL_HatchEdgeData& e) {
        const bool ellipse = e.type == 3;
        const double rx = ellipse ? std::hypot(e.mx, e.my) : e.radius;
        const double ry = ellipse ? rx * e.ratio : e.radius;
        const double rotation = ellipse ? std::atan2(e.my, e.mx) : 0;
        if (!Finite({e.cx, e.cy, rx, ry, rotation, e.angle1, e.angle2}) || !(rx > 0 && ry > 0))
            return;
        // Circular arc edges come in radians from dxflib; counter-clockwise unless ccw is off.
        double start = e.angle1, end = e.angle2;
        // Clockwise edges store their angles mirrored. From 0 to π/2 becomes 0 to -π/2, a sweep of
        // -π/2.
        if (!e.ccw) {
            start = -start;
            end = -end;
        }
        // The sweep must have the sign of the direction: counter-clockwise from 6 to 1 gives -5,
        // which becomes about 1.28. Equal angles give a full turn.
        double sweep = end - start;
        if (e.ccw && sweep <= 0)
            sweep += 2 * std::numbers::pi;
        if (!e.ccw && sweep >= 0)
            sweep -= 2 * std::numbers::pi;
        const Point centre{e.cx, e.cy};
        HatchStart(EllipsePoint(centre, rx, ry, rotation, start));
        AppendEllipseArc(*hatch_, centre, rx, ry, rotation, start, sweep);
    }

    void AddHatchSpline(const DL_HatchEdgeData& e) {
        DxfSpline spline;
        spline.degree = e.degree;
        spline.knots = e.knots;
        for (const std::vector<double>& c : e.controlPoints) {
            if (c.size() >= 2)
                spline.control.push_back({c[0], c[1]});
        }
        // May differ in number from the control points; SplinePoint uses weights only when the
        // counts match.
        spline.weights = e.weights;
        for (const std::vector<double>& f : e.fitPoints) {
            if (f.size() >= 2)
                spline.fit.push_back({f[0], f[1]});
        }
        // Built apart because AppendSpline begins with a move-to, which would break the loop.
        // HatchStart decides whether one is needed, and the copying starts at node 1.
        PathObject piece;
        if (!AppendSpline(piece, spline))
            return;
        HatchStart(piece.GetNode(0));
        for (u32 i = 1; i < piece.CountNodes(); ++i)
            hatch_->AddNode(piece.GetNode(i).x, piece.GetNode(i).y, NodeKind(piece.GetNodeType(i)));
    }

    ImportTree& tree_;
    // Points into this object, so a Collector must stay where it was built.
    std::vector<Item>* items_ = &model;
    // Takes the entities of paper space blocks and is emptied when the block ends.
    std::vector<Item> discarded_;
    bool closingBlock_ = false;
    StyleRef style_;
    std::string entity_;
    std::string dimensionBlock_;
    std::vector<double> dashes_; // of the linetype being read
    std::unique_ptr<PathObject> polyline_;
    StyleRef polylineStyle_;
    bool polylineClosed_ = false;
    // The previous vertex and its bulge: the start of the polyline's next segment.
    Point last_;
    double lastBulge_ = 0;
    std::unique_ptr<DxfSpline> spline_;
    StyleRef splineStyle_;
    std::unique_ptr<PathObject> hatch_;
    StyleRef hatchStyle_;
    // True from a loop's move-to until CloseHatchLoop.
    bool loopOpen_ = false;
    // Chunks arrive before the text they belong to and wait here for addMText.
    std::string mtextChunks_;
};

// Points per drawing unit by $INSUNITS; unitless drawings count in millimetres.
double PointsPerUnit(int units) {
    switch (units) {
    case 1:
        return 72; // inch
    case 2:
        return 72 * 12; // foot
    // centimetre
    case 5:
        return 10 * PointsPerMillimetre;
    // metre
    case 6:
        return 1000 * PointsPerMillimetre;
    case 8:
        return 72e-6; // microinch
    case 9:
        return 72e-3; // mil
    case 10:
        return 72 * 36; // yard
    case 13:
        return 1e-3 * PointsPerMillimetre; // micron
    case 14:
        return 100 * PointsPerMillimetre; // decimetre
    // Also takes 4, the millimetre itself, and units not listed here.
    default:
        return PointsPerMillimetre;
    }
}

// Places the collected items as objects.
class Placer {
public:
    // Reads the units at once, so a Placer may be made only after the whole file has been read.
    Placer(Collector& dxf, ImportTree& tree) : dxf_(dxf), tree_(tree), unit_(PointsPerUnit(dxf.units)) {}

    // The model is placed once, so its items give up their paths (owned). Without a container,
    // objects go to the groups of their layers.
    void PlaceModel() { Place(dxf_.model, Matrix{unit_, 0, 0, unit_, 0, 0}, Resolved{}, nullptr, 1, true); }

private:
    Group& LayerGroup(const std::string& name) {
        // Layers come into being when the first object needs them, so they follow the order of
        // first use.
        const auto it = layerGroups_.find(name);
        if (it != layerGroups_.end())
            return *it->second;
        const auto info = dxf_.layers.find(name);
        // A layer missing from the table is visible.
        Group& group = tree_.AddLayer(name.c_str(), info != dxf_.layers.end() && info->second.hidden);
        layerGroups_.emplace(name, &group);
        return group;
    }

    const LayerInfo& Layer(const std::string& name) {
        // Static because a reference to it is returned.
        static const LayerInfo kDefault;
        const auto it = dxf_.layers.find(name);
        return it == dxf_.layers.end() ? kDefault : it->second;
    }

    Resolved Resolve(const StyleRef& s, const Resolved& outer, bool inBlock) {
        Resolved r;
        // Inside a block, layer 0 stands for the layer of the insert; entities on other layers
        // keep their own.
        r.layer = inBlock && s.layer == "0" ? outer.layer : s.layer;
        const LayerInfo& layer = Layer(r.layer);
        // The order decides: a true colour first, then by block, then by layer, then the palette.
        // A layer's own true colour likewise goes before its index.
        if (s.rgb >= 0)
            r.rgb = static_cast<u32>(s.rgb) & 0xFFFFFF;
        else if (s.aci == 0)
            r.rgb = outer.rgb;
        else if (s.aci == 256 || s.aci < 0)
            r.rgb = layer.rgb >= 0 ? static_cast<u32>(layer.rgb) & 0xFFFFFF : AciColour(layer.aci);
        else
            r.rgb = AciColour(s.aci);
        // -1 takes the layer's weight and -2 the insert's; other negative codes give the default.
        r.weight = s.weight >= 0    ? s.weight
                   : s.weight == -1 ? layer.weight
                   : s.weight == -2 ? outer.weight
                                    : kDefaultLineWeight;
        r.linetype = s.linetype == "BYLAYER"   ? ToUpperCopy(layer.linetype)
                     : s.linetype == "BYBLOCK" ? outer.linetype
                                               : s.linetype;
        // Only a linetype taken from the insert also takes on the insert's scale.
        r.linetypeScale = s.linetypeScale * (s.linetype == "BYBLOCK" ? outer.linetypeScale : 1);
        return r;
    }

    static std::string ToUpperCopy(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
        return s;
    }

    // Dash pairs of the linetype in whole points, up to four pairs.
    u64 Dashes(const Resolved& r) {
        // Linetypes without dashes, such as CONTINUOUS, give 0, the value filled objects get too.
        const auto it = dxf_.linetypes.find(r.linetype);
        if (it == dxf_.linetypes.end() || it->second.size() < 2)
            return 0;
        std::vector<double> runs; // alternating dash, gap, starting with a dash
        for (double element : it->second) {
            const bool gap = element < 0;
            // The pattern must start with a dash; a leading gap gets one of length 0, which ends
            // up as 1 point.
            if (runs.empty() && gap)
                runs.push_back(0);
            // An even count means a dash comes next. An element of the same kind as the last is
            // added to it: 5, 5, -2 becomes 10, 2.
            if (runs.size() % 2 == (gap ? 1u : 0u))
                runs.push_back(std::fabs(element));
            else
                runs.back() += std::fabs(element);
        }
        // Completes the last pair: 5, -2, 5 becomes 5, 2, 5, 0.
        if (runs.size() % 2)
            runs.push_back(0);
        u64 pattern = 0;
        const double scale = unit_ * dxf_.linetypeScale * r.linetypeScale;
        for (std::size_t i = 0; i < std::min<std::size_t>(runs.size(), 8); ++i) {
            // Each run must fit one byte and not be 0. At scale 1, the runs 12, 3, 0, 3 give
            // 0x0301030C, the first dash in the lowest byte. A NaN passes through clamp and
            // becomes 1.
            const double points = std::clamp(std::round(runs[i] * scale), 1.0, 255.0);
            pattern |= static_cast<u64>(std::isfinite(points) ? points : 1) << (8 * i);
        }
        return pattern;
    }

    void Style(GraphicObject& object, const Resolved& r, bool filled) {
        const u32 colour = SwapRedBlue(r.rgb);
        object.SetStroke(!filled);
        object.SetStrokeColor(colour);
        object.SetFill(filled);
        object.SetFillColor(colour);
        // From hundredths of a millimetre to points: 25 is 0.25 mm or about 0.71 points. Neither
        // the drawing's unit nor an insert's scale enters here.
        object.SetPenWidth(r.weight / 100 * PointsPerMillimetre);
        object.SetDashPattern(filled ? 0 : Dashes(r));
    }

    void Place(std::vector<Item>& items, const Matrix& m, const Resolved& outer, Group* container, int depth,
               bool owned) {
        for (Item& item : items) {
            if (tree_.IsFull())
                return;
            // Having a container means being inside a block, which is what makes layer 0 give way
            // to the insert's layer.
            const Resolved r = Resolve(item.style, outer, container != nullptr);
            Group& into = container ? *container : LayerGroup(r.layer);
            switch (item.kind) {
            case Item::Kind::Path:
            case Item::Kind::Filled: {
                // Items of a block are cloned because further inserts need them; those of the
                // model are handed over and leave the item empty.
                PathObject* path = owned ? item.path.release() : static_cast<PathObject*>(item.path->Clone());
                path->Transform(m);
                Style(*path, r, item.kind == Item::Kind::Filled);
                tree_.Add(into, path);
                break;
            }
            case Item::Kind::Text:
                PlaceText(item.text, m, r, into);
                break;
            case Item::Kind::Insert:
                PlaceInsert(item, m, r, into, depth);
                break;
            case Item::Kind::Omitted:
                tree_.Report().Add(item.omitted);
                break;
            }
        }
    }

    void PlaceText(const DxfText& text, const Matrix& m, const Resolved& r, Group& into) {
        for (std::size_t line = 0; line < text.lines.size(); ++line) {
            if (text.lines[line].empty())
                continue;
            // Every non-empty line becomes an object of its own and counts separately.
            if (!tree_.CountElement())
                return;
            // Held by the unique_ptr until it is handed over, so an exception on the way does not
            // leak it.
            auto object = std::make_unique<TextObject>();
            Style(*object, r, true);
            PlaceDxfText(*object, text, line, m);
            tree_.Add(into, object.release());
        }
    }

    void PlaceInsert(Item& item, const Matrix& m, const Resolved& r, Group& into, int depth) {
        const auto it = dxf_.blocks.find(item.block);
        // An insert of an unknown block adds nothing, not even an empty group.
        if (it == dxf_.blocks.end())
            return;
        // This also ends the recursion of blocks that insert themselves, directly or through
        // others.
        if (depth > tree_.Limits().deepestNesting) {
            tree_.Report().Add(LeftOut::TooDeep);
            return;
        }
        Block& block = it->second;
        Group& group = tree_.AddGroup(into);
        Matrix rotation;
        rotation.Rotate(-item.degrees); // counter-clockwise with y up
        for (int row = 0; row < item.rows; ++row) {
            for (int col = 0; col < item.cols; ++col) {
                // Every cell counts, even of an empty block, so a huge grid runs into the limit
                // instead of looping on.
                if (!tree_.CountElement())
                    return;
                // The spacing turns with the insert but is not multiplied by its scale.
                double ox = col * item.colSpacing, oy = row * item.rowSpacing;
                rotation.ApplyVector(ox, oy);
                // Scales about the block's base: with base x 2 and sx 3, a point at 5 goes to 15 -
                // 6 = 9. Rotation and the move to the cell must follow in this order, or the
                // offset itself would be turned.
                Matrix cell{item.sx, 0, 0, item.sy, -block.base.x * item.sx, -block.base.y * item.sy};
                cell.Multiply(rotation);
                cell.Multiply(Matrix{1, 0, 0, 1, item.at.x + ox, item.at.y + oy});
                // r becomes the outer style, from which the block's BYBLOCK entities take theirs.
                Place(block.items, Then(cell, m), r, &group, depth + 1, false);
            }
        }
    }

    Collector& dxf_;
    ImportTree& tree_;
    double unit_;
    std::map<std::string, Group*> layerGroups_;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool LooksLikeDxf(std::string_view bytes, std::string& error) {
    if (bytes.starts_with("AutoCAD Binary DXF")) {
        error = "Binäre DXF-Dateien werden nicht gelesen.";
        return false;
    }
    // The word must lie within the first 4096 bytes, which leaves room for comments before the
    // first section.
    if (bytes.find("SECTION") == std::string_view::npos ||
        bytes.substr(0, 4096).find("SECTION") == std::string_view::npos) {
        error = "Die Datei ist keine DXF-Zeichnung.";
        return false;
    }
    return true;
}

} // namespace

bool ReadDxf(std::string_view bytes, ImportTree& tree, std::string& error) {
    // On failure error holds the message, and the tree may already contain objects and counts.
    if (bytes.size() > tree.Limits().largestFile) {
        error = "Die Datei ist größer als 1 GB.";
        return false;
    }
    if (!LooksLikeDxf(bytes, error))
        return false;
    Collector dxf(tree);
    // The library reads streams of C files alike, and only those tell every group (the block of a
    // dimension comes in one); the bytes are read in place, not copied.
    std::unique_ptr<std::FILE, FileCloser> file(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r"));
    if (!file) {
        error = "Die Datei ist keine DXF-Zeichnung.";
        return false;
    }
    try {
        DL_Dxf reader;
        // The callbacks into dxf do the work; the loop ends when the reader has no more groups.
        while (reader.readDxfGroups(file.get(), &dxf)) {
        }
        // The last entity has no successor that would finish it.
        dxf.Flush();
    } catch (const std::bad_alloc&) {
        // Must stand before the handler for std::exception, its base class; otherwise lack of
        // memory would be reported as a damaged file.
        throw;
    } catch (const std::exception&) {
        error = "Die DXF-Daten sind beschädigt.";
        return false;
    }
    // A drawing that overran the limit while being read is not placed at all.
    if (!dxf.full)
        Placer(dxf, tree).PlaceModel();
    // Placing counts again, for lines of text and cells of inserts, so a small file can still
    // reach the limit here.
    if (dxf.full || tree.IsFull()) {
        // The fixed wording holds only for the default limit; another one is written out as a
        // number.
        error =
            tree.Limits().mostElements == ImportLimits{}.mostElements
                ? "Die Zeichnung hat mehr als 10 Millionen Elemente."
                : "Die Zeichnung hat mehr als " + std::to_string(tree.Limits().mostElements) + " Elemente.";
        return false;
    }
    // Comes last, when all objects are in the tree.
    tree.PlaceAtOrigin();
    return true;
}

} // namespace velmar
