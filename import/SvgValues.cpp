// SVG++ is the parser; this file alone instantiates its templates. It may throw on a value it
// cannot read: that is caught here and becomes false.
#include "import/SvgValues.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wall"
#pragma clang diagnostic ignored "-Wextra"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#endif
#include <svgpp/svgpp.hpp>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <exception>

namespace velmar::svg {

namespace tag = svgpp::tag;

namespace {

using Range = boost::iterator_range<std::string_view::const_iterator>;

// The parser calls these methods by name and signature, so neither can change freely. Only
// absolute overloads exist: relative coordinates have to be resolved before they arrive here.
struct PathEvents {
    PathSink& sink;
    void path_move_to(double x, double y, tag::coordinate::absolute) { sink.MoveTo(x, y); }
    void path_line_to(double x, double y, tag::coordinate::absolute) { sink.LineTo(x, y); }
    void path_cubic_bezier_to(double x1, double y1, double x2, double y2, double x, double y,
                              tag::coordinate::absolute) {
        sink.CubicTo(x1, y1, x2, y2, x, y);
    }
    void path_quadratic_bezier_to(double x1, double y1, double x, double y, tag::coordinate::absolute) {
        sink.QuadraticTo(x1, y1, x, y);
    }
    void path_elliptical_arc_to(double rx, double ry, double rotation, bool large, bool sweep, double x,
                                double y, tag::coordinate::absolute) {
        sink.ArcTo(rx, ry, rotation, large, sweep, x, y);
    }
    void path_close_subpath() { sink.Close(); }
    // The parser requires this call at the end of the data; PathSink has no counterpart, so an
    // open subpath simply stays open.
    void path_exit() {}
};

// Assigns the matrix instead of multiplying it in, so it relies on the transform policy joining
// the list into a single call. A lone translate(10, 20) arrives as 1, 0, 0, 1, 10, 20.
struct TransformEvents {
    Matrix& out;
    void transform_matrix(const boost::array<double, 6>& m) {
        out = Matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
    }
};

// Receives single values and lists.
struct ValueEvents {
    double number = 0;
    // Not owned; stays null when a single value or a paint is parsed.
    std::vector<double>* list = nullptr;
    Paint paint;
    // Set by every handler that takes a value, so a caller can tell a delivered value from the
    // defaults above.
    bool ok = false;

    template <class Tag> void set(Tag, double v) {
        number = v;
        ok = true;
    }
    template <class Tag> void set(Tag, tag::value::none) { Set(PaintKind::None, 0); }
    template <class Tag> void set(Tag, tag::value::currentColor) { Set(PaintKind::CurrentColour, 0); }
    template <class Tag> void set(Tag, tag::value::inherit) { Set(PaintKind::Inherit, 0); }
    template <class Tag> void set(Tag, int rgb) { Set(PaintKind::Colour, static_cast<u32>(rgb)); }
    template <class Tag> void set(Tag, int rgb, tag::skip_icc_color) {
        Set(PaintKind::Colour, static_cast<u32>(rgb));
    }
    template <class Tag, class R> void set(Tag, tag::iri_fragment, const R& fragment) { Reference(fragment); }
    template <class Tag, class R> void set(Tag, tag::iri_fragment, const R& fragment, tag::value::none) {
        Reference(fragment);
    }
    template <class Tag, class R>
    void set(Tag, tag::iri_fragment, const R& fragment, tag::value::currentColor) {
        Reference(fragment);
        paint.fallback = PaintKind::CurrentColour;
    }
    // For "url(#a) #ff0000" the fragment becomes a and fallbackRgb 0xFF0000. The overload for none
    // sets no fallback, because None is already the default.
    template <class Tag, class R> void set(Tag, tag::iri_fragment, const R& fragment, int rgb) {
        Reference(fragment);
        paint.fallback = PaintKind::Colour;
        paint.fallbackRgb = static_cast<u32>(rgb);
    }
    template <class Tag, class R>
    void set(Tag t, tag::iri_fragment f, const R& fragment, int rgb, tag::skip_icc_color) {
        set(t, f, fragment, rgb);
    }
    // A list of lengths or numbers, or a reference outside the file (drawn as its fallback).
    template <class Tag, class R> void set(Tag, const R& values) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(*boost::begin(values))>>) {
            // Characters count as arithmetic too, so a range of them also gets here; without a
            // list it sets only ok and leaves the paint at None.
            if (list) {
                for (auto v : values)
                    list->push_back(static_cast<double>(v));
            }
            ok = true;
        } else {
            Set(PaintKind::None, 0);
        }
    }
    // Overload resolution picks this last, for argument forms that none of the handlers above
    // takes; they count as read and give no paint.
    template <class Tag, class... A> void set(Tag, const A&...) { Set(PaintKind::None, 0); }

    void Set(PaintKind kind, u32 rgb) {
        paint.kind = kind;
        paint.rgb = rgb;
        ok = true;
    }
    template <class R> void Reference(const R& fragment) {
        paint.kind = PaintKind::Reference;
        paint.fragment.assign(boost::begin(fragment), boost::end(fragment));
        ok = true;
    }
};

// Runs a parse and turns its exceptions into false. The bad_alloc handler must come first, since
// that type derives from std::exception and would otherwise be reported as an unreadable value.
// Exceptions thrown by a sink or callback during the parse pass through here as well.
template <class Parse> bool Guarded(const Parse& parse) {
    try {
        return parse();
    } catch (const std::bad_alloc&) {
        throw; // the import as a whole reports it
    } catch (const std::exception&) {
        return false;
    }
}

// Only a view: the characters must stay alive until the parse is over.
Range Of(std::string_view text) {
    return Range(text.begin(), text.end());
}

} // namespace

bool ParsePathData(std::string_view data, PathSink& sink) {
    PathEvents events{sink};
    return Guarded([&] {
        return svgpp::value_parser<tag::type::path_data>::parse(tag::attribute::d(), events, Of(data),
                                                                tag::source::attribute());
    });
}

bool ParseTransform(std::string_view text, Matrix& out) {
    // Parsed into a local, so that out keeps its old value when the list cannot be read.
    Matrix m;
    TransformEvents events{m};
    const bool ok = Guarded([&] {
        return svgpp::value_parser<
            tag::type::transform_list,
            svgpp::transform_policy<svgpp::policy::transform::matrix>>::parse(tag::attribute::transform(),
                                                                              events, Of(text),
                                                                              tag::source::attribute());
    });
    if (ok)
        out = m;
    return ok;
}

bool ParseLength(std::string_view text, double& out, double reference) {
    // Percentages: SVG++ gives them as a fraction of a viewport of 1 here.
    std::string_view trimmed = text;
    // Trailing blanks are cut only so that the last character can be tested for a percent sign;
    // other lengths go to the parser as given.
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t' || trimmed.back() == '\n'))
        trimmed.remove_suffix(1);
    if (!trimmed.empty() && trimmed.back() == '%') {
        double percent = 0;
        if (!ParseNumber(trimmed.substr(0, trimmed.size() - 1), percent))
            return false;
        // With a reference of 200, "50%" gives 50 / 100 * 200 = 100. With the default reference of
        // 0 each percentage gives 0.
        out = percent / 100 * reference;
        return true;
    }
    ValueEvents events;
    const bool ok = Guarded([&] {
        return svgpp::value_parser<tag::type::length>::parse(tag::attribute::stroke_width(), events, Of(text),
                                                             tag::source::attribute());
    });
    // Both are needed: the parser accepted the text and a handler received a number. Otherwise out
    // is left as it was, so callers can preset a default.
    if (ok && events.ok)
        out = events.number;
    return ok && events.ok;
}

// Values are appended one by one to the caller's vector, which is neither cleared first nor rolled
// back on failure. Pass an empty vector, and check the result before using what is in it.
bool ParseLengthList(std::string_view text, std::vector<double>& out) {
    ValueEvents events;
    events.list = &out;
    return Guarded([&] {
        return svgpp::value_parser<tag::type::list_of<tag::type::length>>::parse(
            tag::attribute::stroke_dasharray(), events, Of(text), tag::source::attribute());
    });
}

// Appends in the same way as ParseLengthList, but reads the items as plain numbers, not as
// lengths.
bool ParseNumberList(std::string_view text, std::vector<double>& out) {
    ValueEvents events;
    events.list = &out;
    return Guarded([&] {
        return svgpp::value_parser<tag::type::list_of<tag::type::number>>::parse(
            tag::attribute::viewBox(), events, Of(text), tag::source::attribute());
    });
}

bool ParseNumber(std::string_view text, double& out) {
    ValueEvents events;
    const bool ok = Guarded([&] {
        return svgpp::value_parser<tag::type::number>::parse(tag::attribute::opacity(), events, Of(text),
                                                             tag::source::attribute());
    });
    if (ok && events.ok)
        out = events.number;
    return ok && events.ok;
}

// True means the text was understood, not that there is something to draw: "none" gives true with
// PaintKind::None. On false, out is unchanged.
bool ParsePaint(std::string_view text, Paint& out) {
    ValueEvents events;
    const bool ok = Guarded([&] {
        return svgpp::value_parser<tag::type::paint>::parse(tag::attribute::fill(), events, Of(text),
                                                            tag::source::css());
    });
    if (ok && events.ok)
        out = events.paint;
    return ok && events.ok;
}

bool ParseColour(std::string_view text, u32& rgb, bool& current) {
    std::string_view trimmed = text;
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.remove_suffix(1);
    // Caught before the parser, in this exact spelling; rgb is left alone, so the caller has to
    // look at current first.
    if (trimmed == "currentColor") {
        current = true;
        return true;
    }
    Paint paint;
    // Keywords such as none or inherit and references are valid paints but not colours, so they
    // give false here. On false neither rgb nor current is touched.
    if (!ParsePaint(trimmed, paint) || paint.kind != PaintKind::Colour)
        return false;
    current = false;
    rgb = paint.rgb;
    return true;
}

void ForEachDeclaration(std::string_view style,
                        const std::function<void(std::string_view name, std::string_view value)>& use) {
    // The result is dropped: an error ends the loop, and declarations already handed to use stay
    // in effect. A std::exception thrown by use ends it quietly too, except bad_alloc, which
    // reaches the caller.
    Guarded([&] {
        for (svgpp::css_style_iterator<std::string_view::const_iterator> it(style.begin(), style.end());
             !it.eof(); ++it) {
            use(std::string_view(it->first.begin(), it->first.end()),
                std::string_view(it->second.begin(), it->second.end()));
        }
        return true;
    });
}

} // namespace velmar::svg
