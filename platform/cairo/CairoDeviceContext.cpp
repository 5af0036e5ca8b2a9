// Pens, brushes, traced point lists, recorded paths and text on a cairo context.
#include "platform/cairo/CairoDeviceContext.h"

#include "encoding/Encoding.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <numbers>

namespace velmar::platform {

namespace {

// The font for a request, as Fontconfig substitutes it (Arial by its metric twin); null when no
// font is installed.
cairo_font_face_t* MatchFont(FcConfig* fonts, const FontRequest& font) {
    // The caller owns the returned face and must destroy it. Both patterns made here are released
    // on each way out.
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return nullptr;
    // Face names are stored in the code page; Fontconfig reads UTF-8.
    const std::string family = AnsiToUtf8(font.face.empty() ? "Arial" : font.face);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Two weights are told apart: 700 and above asks for bold, so 600 is still regular.
    FcPatternAddInteger(pattern, FC_WEIGHT, font.weight >= 700 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match: the first applies the configuration's rules,
    // such as replacement families, and the second fills in what the pattern leaves open.
    FcConfigSubstitute(fonts, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fonts, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    return face;
}

} // namespace

// Caps, joins and the fill rule are set once here, and no method changes them later. With the
// even-odd rule a figure inside another one leaves a hole.
CairoDeviceContext::CairoDeviceContext(cairo_t* cr, FcConfig* fonts) : cr_(cr), fonts_(fonts) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
}

void CairoDeviceContext::SelectSolidPen(int width, u32 colour) {
    pen_ = {true, static_cast<double>(width), colour, {}};
}

// Width 0 makes Stroke use the hairline; the dashes are one unit on and one unit off, in the units
// of the context.
void CairoDeviceContext::SelectDottedPen(u32 colour) {
    pen_ = {true, 0, colour, {1, 1}};
}

void CairoDeviceContext::SelectDashPen(int width, u32 colour, const int* dashes, int count) {
    pen_ = {true, static_cast<double>(width), colour, {}};
    // Takes the lengths in pairs of dash and gap; a last one without a partner is dropped, so a
    // count of 3 uses the first two.
    for (int i = 0; i + 1 < count; i += 2) {
        pen_.dashes.push_back(dashes[i]);
        pen_.dashes.push_back(dashes[i + 1]);
    }
}

void CairoDeviceContext::SelectNullPen() {
    pen_ = {false, 0, 0, {}};
}

void CairoDeviceContext::SelectSolidBrush(u32 colour) {
    brush_ = {true, colour};
}

void CairoDeviceContext::SelectNullBrush() {
    brush_ = {false, 0};
}

void CairoDeviceContext::SetColour(u32 colour) {
    // Red is in the lowest byte: 0x336699 gives red 0x99 = 0.6, green 0.4 and blue 0.2.
    cairo_set_source_rgb(cr_, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         ((colour >> 16) & 0xFF) / 255.0);
}

void CairoDeviceContext::Stroke(bool keep) {
    // An invisible pen must still drop the path when keep is false, as a real stroke would;
    // otherwise the old figure would be part of what is drawn next.
    if (!pen_.visible) {
        if (!keep)
            cairo_new_path(cr_);
        return;
    }
    SetColour(pen_.colour);
    if (pen_.width > 0) {
        cairo_set_line_width(cr_, pen_.width);
    } else {
        // The thinnest line, whatever the units of the context are.
        double x = kHairlineWidth, y = 0;
        // Converts the width from device to user units: at a scale of 0.05, 0.1 becomes 2 units.
        // The length of the vector is taken because a turned context spreads it over x and y.
        cairo_device_to_user_distance(cr_, &x, &y);
        cairo_set_line_width(cr_, std::hypot(x, y));
    }
    // An empty list turns dashing off, which also clears the pattern of an earlier pen.
    cairo_set_dash(cr_, pen_.dashes.data(), static_cast<int>(pen_.dashes.size()), 0);
    if (keep)
        cairo_stroke_preserve(cr_);
    else
        cairo_stroke(cr_);
}

void CairoDeviceContext::Fill(bool keep) {
    // As in Stroke, a null brush still clears the path unless it is to be kept for the outline.
    if (!brush_.visible) {
        if (!keep)
            cairo_new_path(cr_);
        return;
    }
    SetColour(brush_.colour);
    if (keep)
        cairo_fill_preserve(cr_);
    else
        cairo_fill(cr_);
}

void CairoDeviceContext::Trace(const DevicePoint* points, const u8* types, std::size_t count) {
    cairo_new_path(cr_);
    for (std::size_t i = 0; i < count; ++i) {
        // The mask takes the kind of point out of the byte; the close flag is tested separately on
        // the whole byte.
        const u8 instruction = types[i] & 6;
        if (instruction == kTraceMoveTo) {
            cairo_move_to(cr_, points[i].x, points[i].y);
        } else if (instruction == kTraceLineTo) {
            cairo_line_to(cr_, points[i].x, points[i].y);
            if (types[i] & kTraceClose)
                cairo_close_path(cr_);
        } else if (instruction == kTraceBezierTo && i + 2 < count) {
            // A curve takes three entries: two control points and the end. With fewer than two
            // entries after it, it is skipped and nothing is read past the list.
            cairo_curve_to(cr_, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                           points[i + 2].y);
            // Moves to the end point, whose type byte carries the close flag; the loop's own step
            // then goes past it.
            i += 2;
            if (types[i] & kTraceClose)
                cairo_close_path(cr_);
        }
    }
}

void CairoDeviceContext::StrokeTrace(const DevicePoint* points, const u8* types, std::size_t count) {
    Trace(points, types, count);
    Stroke(false);
}

void CairoDeviceContext::FillTrace(const DevicePoint* points, const u8* types, std::size_t count) {
    Trace(points, types, count);
    Fill(false);
}

void CairoDeviceContext::Line(int x1, int y1, int x2, int y2) {
    // Shapes share cairo's one current path with BeginPath and MoveTo, so drawing a line,
    // rectangle, ellipse or text discards a path still being recorded.
    cairo_new_path(cr_);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    Stroke(false);
}

void CairoDeviceContext::Rectangle(int left, int top, int right, int bottom) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, left, top, right - left, bottom - top);
    // Fill keeps the path for the stroke, which comes second so that the outline lies over the
    // filled area.
    Fill(true);
    Stroke(false);
}

void CairoDeviceContext::Ellipse(int left, int top, int right, int bottom) {
    cairo_new_path(cr_);
    // The unit circle is scaled to the box: edges 10 and 30 give centre 20 and radius 10. The
    // scaling is undone before the stroke, or the pen would be stretched with it; the path itself
    // survives the restore.
    cairo_save(cr_);
    cairo_translate(cr_, (left + right) / 2.0, (top + bottom) / 2.0);
    // A scale of 0 would put the cairo context into an error state that stops all later drawing,
    // so an empty or reversed box counts as 1 unit wide or high.
    cairo_scale(cr_, std::max(1, right - left) / 2.0, std::max(1, bottom - top) / 2.0);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);
    Fill(true);
    Stroke(false);
}

void CairoDeviceContext::BeginPath() {
    cairo_new_path(cr_);
}

void CairoDeviceContext::MoveTo(int x, int y) {
    cairo_move_to(cr_, x, y);
}

void CairoDeviceContext::LineTo(int x, int y) {
    cairo_line_to(cr_, x, y);
}

void CairoDeviceContext::BezierTo(DevicePoint c1, DevicePoint c2, DevicePoint end) {
    cairo_curve_to(cr_, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
}

void CairoDeviceContext::CloseFigure() {
    cairo_close_path(cr_);
}

void CairoDeviceContext::StrokePath() {
    Stroke(false);
}

void CairoDeviceContext::FillPath() {
    Fill(false);
}

void CairoDeviceContext::StrokeAndFillPath() {
    // The path must survive the fill; the stroke then uses it up.
    Fill(true);
    Stroke(false);
}

void CairoDeviceContext::SetTextColour(u32 colour) {
    textColour_ = colour;
}

void CairoDeviceContext::SelectFont(const FontRequest& font) {
    font_ = font;
}

void CairoDeviceContext::TextOut(int x, int y, const std::u16string& text) {
    // The font is matched anew for each text from the last request. Without a configuration or a
    // match, the text is left out.
    cairo_font_face_t* face = fonts_ ? MatchFont(fonts_, font_) : nullptr;
    if (!face)
        return;
    const std::string utf8 = Utf16ToUtf8(text);
    // Save and restore confine the font, the colour, the shift and the turn to this text.
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_set_font_face(cr_, face);
    // The sign of the height is ignored, and a height of 0 falls back to 12 units.
    cairo_set_font_size(cr_, font_.height != 0 ? std::abs(font_.height) : 12);
    SetColour(textColour_);
    // Moving the origin first makes the text turn about its own starting point. An escapement of
    // 900, in tenths of a degree, gives a quarter turn, so the text runs up the page.
    cairo_translate(cr_, x, y);
    // The escapement turns the baseline counter-clockwise; y points down here.
    cairo_rotate(cr_, -font_.escapement / 10.0 * std::numbers::pi / 180);
    cairo_move_to(cr_, 0, 0);
    cairo_show_text(cr_, utf8.c_str());
    cairo_restore(cr_);
    // Gives up the reference from MatchFont; cairo holds its own for as long as it needs the face.
    cairo_font_face_destroy(face);
}

} // namespace velmar::platform
