// The SVG reader: walks the elements of the file with their inherited style and the matrix from
// their user space to the page (points, y up), and makes paths, texts, groups and layers.
#include "import/SvgReader.h"

#include "core/Style.h"
#include "import/ArcSegments.h"
#include "import/FontFamilies.h"
#include "import/ImportTree.h"
#include "import/SvgDocument.h"
#include "import/SvgPathBuilder.h"
#include "import/SvgStyle.h"
#include "import/SvgText.h"
#include "model/Group.h"
#include "model/PathObject.h"
#include "text/TextObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmar {

namespace svg {

namespace {

// Our own export scales pixels to points by 96/72 cut to six decimals; read as written, every
// coordinate would come back short by a quarter of a millionth.
constexpr double kCutPixelScale = 1.333333;

// Compares exactly, so a factor with other digits is left alone. With 1.333333 a coordinate of
// 1000 would come out at 1000 * 1.333333 * 0.75 = 999.99975 points; with 96/72 it is 1000 again.
double UnCut(double v) {
    return v == kCutPixelScale ? 96.0 / 72.0 : v == -kCutPixelScale ? -96.0 / 72.0 : v;
}

// "first then second".
Matrix Then(Matrix first, const Matrix& second) {
    first.Multiply(second);
    return first;
}

double Scale(const Matrix& m) {
    return std::sqrt(std::fabs(m.m11 * m.m22 - m.m12 * m.m21));
}

double LengthAttribute(const xmlNode* node, const char* name, double fallback, double reference = 0) {
    const std::string_view text = Attribute(node, name);
    double value = fallback;
    // The fallback is returned by name and not through value, so a failed parse cannot pass on
    // something it wrote there.
    return !text.empty() && ParseLength(text, value, reference) ? value : fallback;
}

// Treats the three low bytes alike, so it does not matter which of them is red. t must lie in 0 to
// 1, or a channel could leave its byte and spill into the next. Mixing 000000 and FFFFFF with t =
// 0.25 gives lround(63.75) = 64 per channel, 404040.
u32 MixColour(u32 a, u32 b, double t) {
    u32 out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<u32>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// The viewBox mapping of an svg or symbol with a viewport of width by height.
Matrix ViewBoxMatrix(const xmlNode* node, double width, double height) {
    std::vector<double> box;
    // A box without extent is turned away before the divisions by its size; the default Matrix is
    // returned instead.
    if (!ParseNumberList(Attribute(node, "viewBox"), box) || box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        return {};
    double sx = width / box[2], sy = height / box[3];
    const std::string_view aspect = Attribute(node, "preserveAspectRatio");
    double ax = 0.5, ay = 0.5;
    // Without "none" both axes share one factor, the smaller one or, for "slice", the larger. For
    // a viewport of 200 by 100 and a box of 0 0 50 50, sx is 4 and sy 2; both become 2, and of the
    // 200 - 50 * 2 = 100 left over in width the default alignment puts 50 on the left.
    if (aspect.find("none") == std::string::npos) {
        const double s = aspect.find("slice") != std::string::npos ? std::max(sx, sy) : std::min(sx, sy);
        sx = sy = s;
        ax = aspect.find("xMin") != std::string::npos   ? 0
             : aspect.find("xMax") != std::string::npos ? 1
                                                        : 0.5;
        ay = aspect.find("YMin") != std::string::npos   ? 0
             : aspect.find("YMax") != std::string::npos ? 1
                                                        : 0.5;
    }
    const double tx = (width - box[2] * sx) * ax, ty = (height - box[3] * sy) * ay;
    return Matrix{sx, 0, 0, sy, tx - box[0] * sx, ty - box[1] * sy};
}

// Walks the tree recursively and hands style, matrix and container down as arguments, so siblings
// do not influence each other. ReadRoot starts the walk, ReadElement sorts the elements by name,
// and ReadShape and ReadText end in tree_.Add. file_ and tree_ are references and must outlive the
// Reader; declarations_ is one buffer shared by all calls of Begin.
class Reader {
public:
    Reader(const SvgDocument& file, ImportTree& tree) : file_(file), tree_(tree) {}

    void ReadRoot() {
        const xmlNode* root = file_.Root();
        std::vector<double> box;
        const bool hasBox = ParseNumberList(Attribute(root, "viewBox"), box) && box.size() == 4;
        const double width = LengthAttribute(root, "width", hasBox ? box[2] : 100);
        const double height = LengthAttribute(root, "height", hasBox ? box[3] : 0);
        // Pixels at 96 per inch become points, and the y axis turns upwards about the lower edge
        // of the picture, which comes to lie on the page's origin. A picture of no height is
        // placed by its bounds afterwards.
        sized_ = height > 0;
        // For a height of 200 a point at y = 0 lands at 150 points and one at y = 200 at 0.
        const Matrix page =
            Then(ViewBoxMatrix(root, width, height), Matrix{0.75, 0, 0, -0.75, 0, 0.75 * height});
        Element element = Begin(root, InheritedStyle{});
        ReadChildren(root, element.style, page, nullptr, 1, true);
    }

private:
    struct Element {
        InheritedStyle style;
        OwnStyle own;
    };

    // Builds the style of one element on a copy of its parent's. Declarations are gathered from
    // weak to strong by the rules of CSS: presentation attributes, then matching sheet rules, then
    // the style attribute; they are applied in one go at the end. The buffer is cleared and
    // refilled by the next call, so the result has to be taken from the returned Element.
    Element Begin(const xmlNode* node, const InheritedStyle& parent) {
        Element e{parent, {}};
        Declarations& declarations = declarations_;
        declarations.clear();
        for (const xmlAttr* a = node->properties; a; a = a->next) {
            // Attributes in a namespace, such as an editor's own, are not style even if their
            // local name looks like it.
            if (a->ns)
                continue;
            const std::string_view name = reinterpret_cast<const char*>(a->name);
            if (IsPresentationAttribute(name))
                declarations.emplace_back(name, Attribute(node, reinterpret_cast<const char*>(a->name)));
        }
        if (!file_.Sheet().IsEmpty())
            file_.Sheet().Match(SvgName(node), Attribute(node, "class"), declarations);
        ForEachDeclaration(Attribute(node, "style"), [&](std::string_view name, std::string_view value) {
            declarations.emplace_back(name, value);
        });
        ApplyDeclarations(declarations, e.style, e.own, paints_);
        return e;
    }

    // The matrix of node's user space: its transform, then the parent's.
    static Matrix Local(const xmlNode* node, const Matrix& parent) {
        Matrix transform;
        const std::string_view text = Attribute(node, "transform");
        if (text.empty() || !ParseTransform(text, transform))
            return parent;
        transform.m11 = UnCut(transform.m11);
        transform.m22 = UnCut(transform.m22);
        return Then(transform, parent);
    }

    // Calls Root only for a null container, which stands for the top level outside any layer; this
    // puts off the first layer until an object or group needs it.
    Group& Into(Group* container) { return container ? *container : tree_.Root(); }

    void ReadChildren(const xmlNode* node, const InheritedStyle& style, const Matrix& ctm, Group* container,
                      int depth, bool topLevel) {
        // IsFull is asked before each sibling, so once the element limit is passed the loops on
        // all levels end one after another.
        for (const xmlNode* child = node->children; child && !tree_.IsFull(); child = child->next) {
            if (child->type == XML_ELEMENT_NODE)
                ReadElement(child, style, ctm, container, depth, topLevel);
        }
    }

    void ReadElement(const xmlNode* node, const InheritedStyle& parentStyle, const Matrix& parentCtm,
                     Group* container, int depth, bool topLevel) {
        const std::string_view name = SvgName(node);
        // Definitions are passed over before anything is counted; their content can still be
        // reached by id, through a use or a paint.
        if (name.empty() || IsNotDrawn(name))
            return;
        // Also ends a use that refers to one of its own ancestors, as each round goes deeper.
        if (depth > tree_.Limits().deepestNesting) {
            tree_.Report().Add(LeftOut::TooDeep);
            return;
        }
        // Bounds the work where uses multiply: ten uses of a group with ten uses of a group of ten
        // shapes already read a thousand shapes.
        if (!tree_.CountElement())
            return;
        Element e = Begin(node, parentStyle);
        CountOwnLosses(e.own);
        const bool hidden = e.own.displayNone;
        // Objects keep no hidden flag in the drawing's files: what the picture does not show is
        // left out and counted, so it cannot come back on saving; only a hidden layer stays.
        if (hidden && !(name == "g" && topLevel && IsLayer(node))) {
            tree_.Report().Add(LeftOut::Invisible);
            return;
        }
        const Matrix ctm = Local(node, parentCtm);
        // A visible layer that holds nothing but layers is dissolved here too, and its sublayers
        // become layers in its place. A hidden one is kept out of this branch, because its flag
        // would be lost with it and its sublayers would appear.
        if (name == "g" && topLevel && !hidden && HoldsOnlyLayers(node)) {
            // A group around the layers (as our own export writes one for the pixel scale)
            // passes its transform and style on and makes no group of its own.
            ReadChildren(node, e.style, ctm, container, depth + 1, true);
        } else if (name == "g" || name == "a" || name == "switch") {
            // Below this group topLevel is false, so layers nested deeper become named groups.
            Group& group = OpenGroup(node, container, topLevel, hidden);
            if (name == "switch")
                ReadFirstChild(node, e.style, ctm, &group, depth + 1);
            else
                ReadChildren(node, e.style, ctm, &group, depth + 1, false);
        } else if (name == "svg") {
            ReadNestedSvg(node, e.style, ctm, container, depth);
        } else if (name == "use") {
            ReadUse(node, e.style, ctm, container, depth);
        } else if (name == "text") {
            ReadText(node, e.style, ctm, container, depth);
        } else if (name == "image") {
            tree_.Report().Add(LeftOut::Image);
        } else if (IsShape(name)) {
            ReadShape(node, name, e, ctm, container);
        } else {
            tree_.Report().Add(LeftOut::Unsupported);
        }
    }

    // Names that draw nothing where they stand, passed over without an entry in the report.
    static bool IsNotDrawn(std::string_view name) {
        static constexpr std::string_view kNames[] = {"defs",
                                                      "symbol",
                                                      "title",
                                                      "desc",
                                                      "metadata",
                                                      "style",
                                                      "script",
                                                      "marker",
                                                      "mask",
                                                      "clipPath",
                                                      "linearGradient",
                                                      "radialGradient",
                                                      "pattern",
                                                      "filter",
                                                      "cursor",
                                                      "font",
                                                      "font-face",
                                                      "view",
                                                      "animate",
                                                      "set",
                                                      "animateTransform",
                                                      "animateMotion",
                                                      "animateColor",
                                                      "color-profile"};
        return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
    }

    static bool IsShape(std::string_view name) {
        return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
               name == "polyline" || name == "polygon";
    }

    // Looks at own and not at the inherited style, so a clip path on a group of 50 shapes is
    // counted once, not 50 times.
    void CountOwnLosses(const OwnStyle& own) {
        if (own.clipPath)
            tree_.Report().Add(LeftOut::ClipPath);
        if (own.mask)
            tree_.Report().Add(LeftOut::Mask);
        if (own.filter)
            tree_.Report().Add(LeftOut::Filter);
        if (own.marker)
            tree_.Report().Add(LeftOut::Marker);
    }

    static bool IsLayer(const xmlNode* node) {
        return SvgName(node) == "g" && Attribute(node, "groupmode", kInkscapeNamespace) == "layer";
    }

    // Nodes without an SVG name, such as white space, comments and editor settings, do not count
    // against it, but a title or defs does. An empty group gives false and so stays a group.
    static bool HoldsOnlyLayers(const xmlNode* node) {
        bool any = false;
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (SvgName(child).empty())
                continue;
            if (!IsLayer(child))
                return false;
            any = true;
        }
        return any;
    }

    Group& OpenGroup(const xmlNode* node, Group* container, bool topLevel, bool hidden) {
        const bool layer = IsLayer(node);
        const std::string label(Attribute(node, "label", kInkscapeNamespace));
        Group& group =
            layer && topLevel ? tree_.AddLayer(label.c_str(), hidden) : tree_.AddGroup(Into(container));
        // hidden needs no handling here: ReadElement lets it through for top-level layers alone.
        if (!(layer && topLevel))
            group.SetName(label.c_str());
        return group;
    }

    void ReadFirstChild(const xmlNode* node, const InheritedStyle& style, const Matrix& ctm, Group* container,
                        int depth) {
        // White space and foreign elements have an empty SvgName, so the first SVG element is
        // taken and the loop ends there.
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (!SvgName(child).empty()) {
                ReadElement(child, style, ctm, container, depth, false);
                return;
            }
        }
    }

    void ReadNestedSvg(const xmlNode* node, const InheritedStyle& style, const Matrix& ctm, Group* container,
                       int depth) {
        const double x = LengthAttribute(node, "x", 0), y = LengthAttribute(node, "y", 0);
        const double width = LengthAttribute(node, "width", 100),
                     height = LengthAttribute(node, "height", 100);
        // Reads in the order a point passes through: viewBox to viewport, then the offset x, y,
        // then the outer matrix. With the first two swapped, the offset would be scaled by the
        // viewBox as well.
        const Matrix inner = Then(Then(ViewBoxMatrix(node, width, height), Matrix{1, 0, 0, 1, x, y}), ctm);
        Group& group = tree_.AddGroup(Into(container));
        ReadChildren(node, style, inner, &group, depth + 1, false);
    }

    void ReadUse(const xmlNode* node, const InheritedStyle& style, const Matrix& ctm, Group* container,
                 int depth) {
        const xmlNode* target = file_.ById(Fragment(node));
        if (!target || SvgName(target).empty())
            return;
        const bool symbol = SvgName(target) == "symbol";
        // A symbol does not go through ReadElement, where display is checked for other elements,
        // so it is checked here.
        if (symbol && Begin(target, style).own.displayNone) {
            tree_.Report().Add(LeftOut::Invisible);
            return;
        }
        const double x = LengthAttribute(node, "x", 0), y = LengthAttribute(node, "y", 0);
        Matrix placed = Then(Matrix{1, 0, 0, 1, x, y}, ctm);
        Group& group = tree_.AddGroup(Into(container));
        if (symbol) {
            Element e = Begin(target, style);
            const double width = LengthAttribute(node, "width", 0),
                         height = LengthAttribute(node, "height", 0);
            // The offset of the use comes after the symbol's own transform, and the viewBox
            // mapping, when there is one, goes in front of both.
            Matrix inner = Local(target, placed);
            if (width > 0 && height > 0)
                inner = Then(ViewBoxMatrix(target, width, height), inner);
            ReadChildren(target, e.style, inner, &group, depth + 1, false);
        } else {
            ReadElement(target, style, placed, &group, depth + 1, false);
        }
    }

    // The colour a paint reference stands for; counts what it could not keep.
    bool ReferencedColour(const Paint& paint, const InheritedStyle& style, u32& rgb) {
        const xmlNode* target = file_.ById(paint.fragment);
        const std::string_view kind = SvgName(target);
        if (kind == "linearGradient" || kind == "radialGradient") {
            if (MiddleColour(target, rgb)) {
                tree_.Report().Add(LeftOut::Gradient);
                return true;
            }
        } else if (kind == "pattern") {
            tree_.Report().Add(LeftOut::Pattern);
        }
        // Reached when a gradient yields no stop, for a pattern, and when the id leads nowhere.
        // For the paint "url(#p) red" with a pattern p, the loss is counted and red is used.
        if (paint.fallback == PaintKind::Colour) {
            rgb = paint.fallbackRgb;
            return true;
        }
        if (paint.fallback == PaintKind::CurrentColour) {
            rgb = style.colour;
            return true;
        }
        return false;
    }

    // The colour at the middle of a gradient, from its stops or those of the gradient it refers to.
    bool MiddleColour(const xmlNode* gradient, u32& rgb) {
        // The hop limit ends chains of references that run in a circle.
        for (int hops = 0; gradient && hops < 16; ++hops) {
            std::vector<std::pair<double, u32>> stops;
            for (const xmlNode* stop = gradient->children; stop; stop = stop->next) {
                if (SvgName(stop) != "stop")
                    continue;
                Element e = Begin(stop, InheritedStyle{});
                std::string colour(Attribute(stop, "stop-color"));
                // The style attribute is read after the presentation attribute and so wins over
                // it, as in CSS; of several entries the last one stays.
                ForEachDeclaration(Attribute(stop, "style"),
                                   [&](std::string_view name, std::string_view value) {
                                       if (name == "stop-color")
                                           colour = value;
                                   });
                u32 c = 0;
                bool current = false;
                if (!ParseColour(colour.empty() ? "black" : colour, c, current))
                    c = 0;
                // currentColor refers to the stop's own colour property, which Begin has worked
                // out.
                if (current)
                    c = e.style.colour;
                double offset = 0;
                std::string text(Attribute(stop, "offset"));
                const bool percent = !text.empty() && text.back() == '%';
                if (percent)
                    text.pop_back();
                if (ParseNumber(text, offset) && percent)
                    offset /= 100;
                offset = std::clamp(offset, 0.0, 1.0);
                // Offsets may not run backwards: after a stop at 70% one at 40% is treated as 70%.
                // The search for the middle below relies on this order.
                if (!stops.empty())
                    offset = std::max(offset, stops.back().first);
                stops.emplace_back(offset, c);
            }
            if (!stops.empty()) {
                // Stays in force when all stops lie before the middle, as the last colour runs on
                // to the end.
                rgb = stops.back().second;
                for (std::size_t i = 0; i < stops.size(); ++i) {
                    if (stops[i].first >= 0.5) {
                        if (i == 0) {
                            rgb = stops[0].second;
                        } else {
                            // For black at 0.25 and white at 1, span is 0.75 and t = 0.25 / 0.75 =
                            // 1/3, so each channel becomes 85 and the colour 555555.
                            const double span = stops[i].first - stops[i - 1].first;
                            const double t = span > 0 ? (0.5 - stops[i - 1].first) / span : 1;
                            rgb = MixColour(stops[i - 1].second, stops[i].second, t);
                        }
                        break;
                    }
                }
                return true;
            }
            gradient = file_.ById(Fragment(gradient));
        }
        return false;
    }

    // Whether the paint draws, and in which colour word; counts what it could not keep.
    bool PaintColour(const Paint& paint, double opacity, const InheritedStyle& style, u32& colour) {
        u32 rgb = 0;
        switch (paint.kind) {
        case PaintKind::None:
        case PaintKind::Inherit:
            return false;
        case PaintKind::Colour:
            rgb = paint.rgb;
            break;
        case PaintKind::CurrentColour:
            rgb = style.colour;
            break;
        case PaintKind::Reference:
            if (!ReferencedColour(paint, style, rgb))
                return false;
            break;
        }
        // Opacity comes down to all or nothing: opacity 0.8 with fill-opacity 0.6 makes 0.48 and
        // leaves the paint out, while 0.5 is still painted solid.
        if (opacity < 0.5) {
            tree_.Report().Add(LeftOut::Translucent);
            return false;
        }
        colour = SwapRedBlue(rgb);
        return true;
    }

    void ApplyStyle(GraphicObject& object, const InheritedStyle& style, const Matrix& ctm) {
        u32 colour = 0;
        const bool fill = PaintColour(style.fill, style.opacity * style.fillOpacity, style, colour);
        object.SetFill(fill);
        object.SetFillColor(fill ? colour : 0);
        // The width is tested first, so a stroke of no width does not add its gradient or
        // translucency to the report.
        const bool stroke = style.strokeWidth > 0 &&
                            PaintColour(style.stroke, style.opacity * style.strokeOpacity, style, colour);
        object.SetStroke(stroke);
        // PaintColour leaves colour untouched when it returns false, so it may still hold the
        // fill's word; the test keeps that out of the stroke.
        object.SetStrokeColor(stroke ? colour : 0);
        const double scale = Scale(ctm);
        object.SetPenWidth(style.strokeWidth * scale);
        object.SetDashPattern(DashPattern(style.dash, scale));
    }

    // Up to four dash pairs in whole points (1 to 255); an odd list is taken twice, as SVG does.
    static u64 DashPattern(const std::vector<double>& dash, double scale) {
        // A dash of 3 1 2 at scale 0.75 is doubled to six lengths and rounds to 2 1 2 2 1 2, the
        // first of them in the lowest byte. Beyond eight lengths the rest is dropped, as a u64 has
        // eight bytes.
        std::vector<double> lengths = dash;
        if (lengths.size() % 2 == 1)
            lengths.insert(lengths.end(), dash.begin(), dash.end());
        // Dashes that are all zero mean a solid line in SVG; without this test the clamp below
        // would raise them to 1 and break the line up.
        if (lengths.empty() || std::all_of(lengths.begin(), lengths.end(), [](double d) { return d == 0; }))
            return 0;
        u64 pattern = 0;
        for (std::size_t i = 0; i < std::min<std::size_t>(lengths.size(), 8); ++i) {
            // The clamp keeps a length from vanishing or reaching into the next byte; a NaN passes
            // through it and is caught by isfinite.
            const double points = std::clamp(std::round(lengths[i] * scale), 1.0, 255.0);
            pattern |= static_cast<u64>(std::isfinite(points) ? points : 1) << (8 * i);
        }
        return pattern;
    }

    void ReadShape(const xmlNode* node, std::string_view name, const Element& e, const Matrix& ctm,
                   Group* container) {
        // Tested on the shape and not on the groups above it, since the flag travels in the
        // inherited style, where a descendant's own declarations may change it.
        if (e.style.invisible) {
            tree_.Report().Add(LeftOut::Invisible);
            return;
        }
        auto path = std::make_unique<PathObject>();
        PathBuilder builder(*path);
        if (!BuildShape(node, name, builder)) {
            return;
        }
        builder.Finish();
        // Counted after Finish, which may have removed a trailing move-to; one node alone has no
        // segment to draw.
        if (path->CountNodes() < 2)
            return;
        // The shape is built in user space and transformed as a whole, so arcs are worked out on
        // the plain ellipse and turned or skewed with it. ApplyStyle follows because it scales the
        // pen width itself.
        path->Transform(ctm);
        ApplyStyle(*path, e.style, ctm);
        tree_.Add(Into(container), path.release());
    }

    // Basic shapes as path data in user space.
    static bool BuildShape(const xmlNode* node, std::string_view name, PathBuilder& b) {
        const auto length = [node](const char* attribute) { return LengthAttribute(node, attribute, 0); };
        if (name == "path") {
            ParsePathData(Attribute(node, "d"), b);
            return true;
        }
        if (name == "rect") {
            const double x = length("x"), y = length("y"), w = length("width"), h = length("height");
            if (!(w > 0 && h > 0))
                return false;
            const bool hasRx = HasAttribute(node, "rx"), hasRy = HasAttribute(node, "ry");
            // A radius given alone serves for both axes, and it is copied before the limits are
            // applied: with width 10, height 40 and rx 8, rx becomes 5 and ry stays 8.
            double rx = hasRx ? length("rx") : length("ry"), ry = hasRy ? length("ry") : rx;
            rx = std::clamp(rx, 0.0, w / 2);
            ry = std::clamp(ry, 0.0, h / 2);
            if (rx > 0 && ry > 0) {
                // Runs along the top edge and round to the starting point, clockwise as seen with
                // SVG's downward y, which is why the arcs have sweep set.
                b.MoveTo(x + rx, y);
                b.LineTo(x + w - rx, y);
                b.ArcTo(rx, ry, 0, false, true, x + w, y + ry);
                b.LineTo(x + w, y + h - ry);
                b.ArcTo(rx, ry, 0, false, true, x + w - rx, y + h);
                b.LineTo(x + rx, y + h);
                b.ArcTo(rx, ry, 0, false, true, x, y + h - ry);
                b.LineTo(x, y + ry);
                b.ArcTo(rx, ry, 0, false, true, x + rx, y);
            } else {
                b.MoveTo(x, y);
                b.LineTo(x + w, y);
                b.LineTo(x + w, y + h);
                b.LineTo(x, y + h);
            }
            // For the plain rectangle Close adds the left edge, as its last node is still at the
            // lower left.
            b.Close();
            return true;
        }
        if (name == "circle" || name == "ellipse") {
            const double cx = length("cx"), cy = length("cy");
            const double rx = name == "circle" ? length("r") : length("rx");
            const double ry = name == "circle" ? rx : length("ry");
            if (!(rx > 0 && ry > 0))
                return false;
            b.Ellipse(cx, cy, rx, ry);
            return true;
        }
        if (name == "line") {
            b.MoveTo(length("x1"), length("y1"));
            b.LineTo(length("x2"), length("y2"));
            return true;
        }
        std::vector<double> points;
        ParseNumberList(Attribute(node, "points"), points);
        // An odd number at the end is ignored, since i + 1 must still lie inside the list.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            if (i == 0)
                b.MoveTo(points[0], points[1]);
            else
                b.LineTo(points[i], points[i + 1]);
        }
        if (name == "polygon")
            b.Close();
        return points.size() >= 4;
    }

    void ReadText(const xmlNode* node, const InheritedStyle& style, const Matrix& ctm, Group* container,
                  int depth) {
        std::vector<TextRun> runs;
        // The callback lends Begin to the collecting of runs, so elements inside the text get
        // their style by the same rules as those outside it.
        CollectTextRuns(
            node, style, ctm, runs, depth,
            [this](const xmlNode* n, const InheritedStyle& s) { return Begin(n, s).style; }, file_, tree_);
        bool any = false;
        for (TextRun& run : runs) {
            if (run.text.empty())
                continue;
            // Set before the visibility test, so a text whose runs are all hidden is counted as
            // invisible and not as empty as well.
            any = true;
            if (run.style.invisible) {
                tree_.Report().Add(LeftOut::Invisible);
                continue;
            }
            auto text = std::make_unique<TextObject>();
            PlaceText(*text, run);
            ApplyStyle(*text, run.style, run.ctm);
            tree_.Add(Into(container), text.release());
        }
        if (!any)
            tree_.Report().Add(LeftOut::EmptyText);
    }

    // Splits the run's matrix: the position takes it whole, the size takes the uniform scale, and
    // the text matrix keeps the rotation, skew and uneven stretch left after dividing by that
    // scale. With factors of 0.75 and -0.75, a font size of 16 becomes 12 points and the text
    // matrix becomes 1, 0, 0, 1.
    void PlaceText(TextObject& text, const TextRun& run) {
        double x = run.x, y = run.y;
        run.ctm.Apply(x, y);
        const double scale = Scale(run.ctm);
        // Glyphs are drawn y up; in SVG's user space they hang y down.
        Matrix glyphs =
            Then(Matrix{1, 0, 0, -1, 0, 0}, Matrix{run.ctm.m11, run.ctm.m12, run.ctm.m21, run.ctm.m22, 0, 0});
        // A collapsed matrix has scale 0 and cannot be divided by it; the text size is then zero
        // as well.
        if (scale > 0) {
            glyphs.m11 /= scale;
            glyphs.m12 /= scale;
            glyphs.m21 /= scale;
            glyphs.m22 /= scale;
        }
        text.SetText(run.text.c_str());
        text.SetTextFont(ResolveFontFamily(run.style.fontFamily).c_str());
        text.SetTextSize(run.style.fontSize * scale);
        text.SetTextPosition(x, y);
        text.SetTextMatrix(glyphs);
        text.SetTextBold(run.style.bold);
        text.SetTextItalic(run.style.italic);
    }

public:
    bool IsSized() const { return sized_; }

private:
    const SvgDocument& file_;
    ImportTree& tree_;
    PaintCache paints_;
    Declarations declarations_; // of the element being begun, kept for its room
    bool sized_ = false;
};

} // namespace

} // namespace svg

bool ReadSvg(std::string_view bytes, ImportTree& tree, std::string& error) {
    if (bytes.size() > tree.Limits().largestFile) {
        error = "Die Datei ist größer als 1 GB.";
        return false;
    }
    // Declared before the Reader and so destroyed after it, as the Reader refers to it and to
    // views into it.
    svg::SvgDocument file;
    if (!file.Parse(bytes, error))
        return false;
    svg::Reader reader(file, tree);
    reader.ReadRoot();
    // The walk just stops when the limit is passed, without an error of its own, so the tree is
    // asked here; what it holds by then is only part of the picture.
    if (tree.IsFull()) {
        error = tree.Limits().mostElements == ImportLimits{}.mostElements
                    ? "Die Grafik hat mehr als 10 Millionen Elemente."
                    : "Die Grafik hat mehr als " + std::to_string(tree.Limits().mostElements) + " Elemente.";
        return false;
    }
    // Without a height there was no lower edge to turn the y axis about, so the bounds of the
    // finished objects decide.
    if (!reader.IsSized())
        tree.PlaceAtOrigin();
    return true;
}

} // namespace velmar
