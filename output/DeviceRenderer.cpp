// Device rendering dispatched on the kind of the object, and the selections that consult the
// renderer's record of the last ones.
#include "output/DeviceRenderer.h"

#include "core/Pixel.h"
#include "draw/DashPen.h"
#include "model/Group.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "platform/DeviceContext.h"
#include "text/TextObject.h"

#include <string_view>

namespace velmar {

namespace {

// The face of a font request holds at most 31 bytes; a cut never splits a UTF-8 sequence.
std::string_view CutFace(std::string_view face) {
    constexpr std::size_t kLongest = 31;
    if (face.size() <= kLongest)
        return face;
    // The byte at the cut is the first one dropped. While it is a continuation byte, the cut lies
    // inside a character and moves back to its lead byte: a two-byte character at offsets 30 and
    // 31 goes entirely, leaving 30 bytes.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(face[cut]) & 0xC0) == 0x80)
        --cut;
    return face.substr(0, cut);
}

} // namespace

void DeviceRenderer::Render(GraphicObject& object, Matrix m) {
    Visit(
        object, [&](PathObject& path) { RenderPath(path, m); },
        [&](TextObject& text) { RenderText(text, m); }, [](Hotspot&) {},
        [&](Group& group) { RenderGroup(group, m); });
}

// Calls back into Render for each child with the same matrix, so nested containers are drawn depth
// first and later children land on top of earlier ones.
void DeviceRenderer::RenderGroup(Group& group, Matrix m) {
    for (GraphicObject* child : group.Children())
        Render(*child, m);
}

void DeviceRenderer::SelectFillBrush(u32 colour) {
    if (colour == state_.brushColour)
        return;
    state_.brushColour = colour;
    dc_.SelectSolidBrush(colour);
}

void DeviceRenderer::SelectStrokePen(u32 colour, double width, u64 dash, u32 count) {
    // Widths are compared after conversion, so two that give the same whole number of units share
    // one pen.
    const int w = ToPixel(width * LogicalUnitsPerPoint);
    // A solid pen has no use for the dash bytes, so with a count of 0 a different dash does not
    // force a new selection.
    if (colour == state_.penColour && w == state_.penWidth && count == state_.dashCount &&
        (count == 0 || dash == state_.dash))
        return;
    state_.penColour = colour;
    state_.penWidth = w;
    state_.dash = dash;
    state_.dashCount = count;
    if (count == 0) {
        dc_.SelectSolidPen(w, colour);
        return;
    }
    u8 bytes[8];
    // Lowest byte first, whatever the machine's byte order: a dash of 0x0302 gives 2, 3 and six
    // zeros.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<u8>(dash >> (8 * i));
    CreateDashPen(dc_, w, colour, count, bytes, LogicalUnitsPerPoint);
}

void DeviceRenderer::SelectNullPen() {
    if (state_.penColour == kNoRenderColour)
        return;
    // Only the colour is overwritten. The old width and dash stay in the record, but the next real
    // stroke colour differs from kNoRenderColour and so selects its pen again.
    state_.penColour = kNoRenderColour;
    dc_.SelectNullPen();
}

void DeviceRenderer::SelectTextFont(const String& face, double size, int escapement, bool bold, bool italic) {
    // The default is filled in before the comparison, so an empty face and "Arial" count as the
    // same font.
    const String requested = face.IsEmpty() ? String("Arial") : face;
    const int height = ToPixel(size * LogicalUnitsPerPoint);
    if (requested == state_.fontFace && height == state_.fontHeight && u8{bold} == state_.bold &&
        u8{italic} == state_.italic && escapement == state_.escapement)
        return;
    // The record keeps the uncut name, which the comparison above needs: a long face stored in its
    // cut form would never match its next request.
    state_.fontFace = requested;
    state_.fontHeight = height;
    state_.bold = bold;
    state_.italic = italic;
    state_.escapement = escapement;
    platform::FontRequest font;
    font.face.assign(CutFace(requested.View()));
    font.height = -height;
    font.escapement = escapement;
    font.weight = bold ? 700 : 400;
    font.italic = italic;
    dc_.SelectFont(font);
}

void DeviceRenderer::SelectTextColour(u32 colour) {
    if (colour == state_.textColour)
        return;
    state_.textColour = colour;
    dc_.SetTextColour(colour);
}

} // namespace velmar
