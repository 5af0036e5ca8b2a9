// The exchange reader: the document frame and the container's line dispatch.
#include "exchange/ExchangeReader.h"

#include "encoding/Encoding.h"
#include "exchange/ExchangeState.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "model/Document.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Selection.h"
#include "model/SelectionStatus.h"
#include "platform/Ui.h"
#include "text/TextObject.h"

#include <algorithm>
#include <memory>

namespace velmar {

namespace {

// Turns exchange text into drawing objects, line by line. The document frame checks the header,
// derives the scale and feeds the current layer to the object loop, which dispatches on the first
// letter of each keyword. Style lines only change the running state; path lines collect in one
// open path until a paint line applies that state and closes it, while text and hotspots become
// objects of their own. The objects read are gathered in order and join the selection in one step
// at the end. Text style and cursor pass from one reader to the next through the run.
u32 GreyColour(i32 v) {
    const u32 grey = static_cast<u32>(v) & 0xFF;
    return grey | (grey << 8) | (grey << 16);
}

// Each NextInt takes its number off the front of line, so the three reads must stay in this order.
// Red lands in the low byte: 255 128 0 gives 255 + 256 * 128 = 33023.
u32 RgbColour(std::string_view& line) {
    const u32 r = static_cast<u32>(NextInt(line)) & 0xFF;
    const u32 g = static_cast<u32>(NextInt(line)) & 0xFF;
    const u32 b = static_cast<u32>(NextInt(line)) & 0xFF;
    return r + 256 * g + 65536 * b;
}

// Takes up to four pairs and ends at the first one containing a zero. The array is cleared first
// because PaintPath packs all eight bytes, whatever the count.
void ReadDash(std::string_view line, const Matrix& m, ExchangeState& state) {
    std::fill(std::begin(state.dash), std::end(state.dash), u8{0});
    state.dashCount = 0;
    for (int pair = 0; pair < 4; ++pair) {
        const i32 a = NextInt(line);
        const i32 b = NextInt(line);
        if (a == 0 || b == 0)
            return;
        for (const i32 length : {a, b}) {
            const i32 value = std::max<i32>(1, ExchangeRound(m.MappedLength(length)));
            state.dash[state.dashCount++] = static_cast<u8>(value); // lengths above 255 keep their low bits
        }
    }
}

// The exchange format's one-letter face names.
const char* FullFaceName(std::string_view face) {
    if (face.empty())
        return "Helvetica";
    if (face.size() != 1)
        return nullptr;
    // Setting bit 0x20 folds capitals to small letters: 'H' (0x48) becomes 'h' (0x68).
    switch (face[0] | 0x20) {
    case 'h':
        return "Helvetica";
    case 't':
        return "Times";
    case 'c':
        return "Courier";
    case 's':
        return "Symbol";
    case 'w':
        return "Wingdings";
    case 'z':
        return "ZapfDingbats";
    default:
        return nullptr;
    }
}

void ReadTextFont(std::string_view line, ExchangeState& state) {
    // Bit 0 is bold and bit 1 italic, so 3 sets both. Once style and height are taken off, the
    // rest of the line is the face, so a name may contain blanks.
    const i32 style = NextInt(line);
    state.bold = style & 1;
    state.italic = style & 2;
    state.textHeight = NextInt(line);
    const std::string_view face = TrimBlanks(line);
    const char* full = FullFaceName(face);
    if (full)
        state.face.Assign(full);
    else
        state.face = String(face);
}

void PaintPath(PathObject* path, char paint, const Matrix& m, const ExchangeState& state) {
    if (!path)
        return;
    const bool fill = paint == 'B' || paint == 'F';
    const bool stroke = paint == 'B' || paint == 'S';
    path->SetFill(fill);
    if (fill)
        path->SetFillColor(state.fillColour);
    path->SetStroke(stroke);
    if (stroke) {
        path->SetStrokeColor(state.strokeColour);
        // The width is kept unscaled in the state and mapped only here, whereas dash lengths were
        // already mapped when their line was read.
        path->SetPenWidth(m.MappedLength(state.penWidth));
        u64 dash = 0;
        // Runs from the last byte down so that dash[0] ends up lowest: dashes 3 and 2 give 0x0203.
        for (int i = 7; i >= 0; --i)
            dash = (dash << 8) | state.dash[i];
        path->SetDashPattern(dash);
    }
}

// Adds the objects read, which are the container's last children in this order, to the selection
// in one step: one search for their place instead of one per object keeps a large import linear.
void SelectRead(Document* doc, const Group& container, const PointerArray& added) {
    if (!doc || added.IsEmpty())
        return;
    PointerArray& selection = doc->Selection;
    U32Array key;
    added[0]->DocumentOrderKey(key);
    // The key of the first new object places the whole block, since the others follow it directly
    // in document order.
    const u32 low = InsertionPosition(selection, key);
    if (low > 0 && selection[low - 1] == &container)
        return; // the container is selected as a whole already
    PointerArray merged;
    merged.Reserve(selection.Count() + added.Count());
    for (u32 i = 0; i < low; ++i)
        merged.Append(selection[i]);
    for (GraphicObject* object : added) {
        merged.Append(object);
        object->SetSelected(true);
    }
    for (u32 i = low; i < selection.Count(); ++i)
        merged.Append(selection[i]);
    // Replaced only now, because selection still supplies the entries on both sides of the new
    // block.
    selection = std::move(merged);
    SelectionChanged(*doc);
}

} // namespace

// ResetReader does not touch the three carried fields, so they survive it while the other style
// values return to the defaults.
ExchangeReader::ExchangeReader() {
    const ExchangeCarryOver carried = TheExchangeRun().Take();
    state_.bold = carried.bold;
    state_.italic = carried.italic;
    state_.textCursor = carried.textCursor;
    state_.ResetReader();
}

ExchangeReader::~ExchangeReader() {
    TheExchangeRun().Leave({state_.bold, state_.italic, state_.textCursor});
}

// A text line. The mode is the number behind the "T" ("T1" 1, "T2" 2), except for "T3" and "Td".
void ExchangeReader::ReadText(Group& container, Document* doc, std::string_view keyword,
                              std::string_view line, const Matrix& m, PointerArray& added) {
    const char variant = keyword.size() > 1 ? keyword[1] : 0;
    u32 mode = 0;
    if (variant != '3' && variant != 'd')
        mode = static_cast<u32>(ParseExchangeInt(keyword.substr(1)));
    auto text = std::make_unique<TextObject>();
    // The container takes over the object on insertion; this plain pointer serves to fill it
    // afterwards.
    TextObject* placed = text.get();
    container.Insert(text.release(), doc, false, 0, -1, 0);
    added.Append(placed);
    placed->SetExchangeTextMode(mode);
    ExchangeState& state = state_;
    // Holds for this one line only and is cleared again below, so a following "T" line is not
    // placed relatively.
    state.relativePlacement = variant == 'd';
    ReadTextLine(*placed, line, m);
    state.relativePlacement = false;
}

void ExchangeReader::ReadHotspot(Group& container, Document* doc, ExchangeCursor& text, const Matrix& m,
                                 PointerArray& added) {
    auto hotspot = std::make_unique<Hotspot>();
    ReadHotspotLines(*hotspot, text, m);
    // One without a usable rectangle is dropped before it ever enters the drawing.
    if (hotspot->GetName().IsEmpty() && doc)
        return;
    added.Append(hotspot.get());
    container.Insert(hotspot.release(), doc, false, 0, -1, 0);
}

void ExchangeReader::ReadObjects(Group& container, ExchangeCursor& text, const Matrix& m) {
    Document* doc = container.GetDocument();
    ExchangeState& state = state_;
    PointerArray added;
    PathObject* current = nullptr;
    // No real length can equal this value, so the first pass is never mistaken for a standstill.
    std::size_t lengthBefore = static_cast<std::size_t>(-1);
    while (!text.AtEnd()) {
        // Only the hotspot branch goes round without dropping a line itself. If it consumed
        // nothing, the line is dropped here, or the loop would never end.
        if (text.Remaining() == lengthBefore) { // the last pass consumed nothing
            text.DropLine();
            if (text.AtEnd())
                break;
        }
        lengthBefore = text.Remaining();
        std::string_view line = text.FirstLine();
        const std::string_view keyword = FirstWord(line);
        const char first = keyword.empty() ? 0 : keyword[0];
        // Other lines starting with "%" run on into the switch, where the default case ignores
        // them.
        if (first == '%') {
            if (keyword == "%a0") {
                ReadHotspot(container, doc, text, m, added);
                continue;
            }
            if (keyword == "%end")
                break;
        }
        text.DropLine();
        std::string_view rest = line;
        DropWord(rest);
        switch (first) {
        case 'P':
            // The first "P" line opens a path and later ones extend it. A "C" line without an open
            // path is ignored.
            if (!current) {
                auto path = std::make_unique<PathObject>();
                current = path.get();
                container.Insert(path.release(), doc, false, 0, -1, 0);
                added.Append(current);
            }
            ReadPathLine(*current, line, m);
            break;
        case 'C':
            if (current)
                ReadPathLine(*current, line, m);
            break;
        case 'B':
        case 'F':
        case 'S':
        case 'N':
            // "N" leaves the path with neither fill nor stroke. Clearing current makes the next
            // "P" line start a new object, and a second paint line in a row then has no effect.
            PaintPath(current, first, m, state);
            current = nullptr;
            break;
        case 'R':
            if (keyword == "RGBF")
                state.fillColour = RgbColour(rest);
            else if (keyword == "RGBS")
                state.strokeColour = RgbColour(rest);
            break;
        case 'G':
            if (keyword.size() > 1 && keyword[1] == 'F')
                state.fillColour = GreyColour(NextInt(rest));
            else if (keyword.size() > 1 && keyword[1] == 'S')
                state.strokeColour = GreyColour(NextInt(rest));
            break;
        case 'W':
            state.penWidth = NextInt(rest);
            break;
        case 'D':
            ReadDash(rest, m, state);
            break;
        case 'T': {
            // "TR" gives the angle in tenths, so 450 becomes 45.0; it applies to later lines until
            // changed. Variants not listed are skipped.
            const char variant = keyword.size() > 1 ? keyword[1] : 0;
            if (variant == 0 || variant == '1' || variant == '2' || variant == 'T' || variant == '3' ||
                variant == 'd')
                ReadText(container, doc, keyword, line, m, added);
            else if (variant == 'F')
                ReadTextFont(rest, state);
            else if (variant == 'R')
                state.angle = NextInt(rest) / 10.0;
            break;
        }
        default:
            break;
        }
    }
    // Reached both at the end of the text and at an end line, so the objects read are selected
    // either way.
    SelectRead(doc, container, added);
}

bool ExchangeReader::ReadDocument(Document& document, const String& source) {
    Matrix m;
    ExchangeCursor text(source.View());
    if (!text.FirstLine().starts_with("% JGS")) {
        ShowMessage("Die Grafik wurde nicht erkannt.");
        return false;
    }
    std::string_view line;
    // Drops the header line, then blank lines up to the first one with content.
    do {
        text.DropLine();
        line = TrimBlanks(text.FirstLine());
    } while (!text.AtEnd() && line.empty());
    // The keyword and two values are skipped; the third value is the units per point. With 20 the
    // scale is 0.05 and y is mirrored by -0.05. The minimum of 1 keeps a zero or negative value
    // out of the division. Without this line m keeps its default.
    if (FirstWord(line) == "%Dim") {
        for (int i = 0; i < 3; ++i)
            DropWord(line);
        const double unitsPerPoint = std::max<i32>(1, ParseExchangeInt(FirstWord(line)));
        m = Matrix{1 / unitsPerPoint, 0, 0, -1 / unitsPerPoint, 0, 0};
        text.DropLine();
    }
    // Tested before the first object is inserted, so a missing or locked layer leaves the drawing
    // unchanged.
    Layer* layer = document.CurrentLayer();
    if (!layer || layer->IsLocked())
        return false;
    ReadObjects(*layer, text, m);

    Rect bounds = kEmptyBounds;
    document.GetBounds(bounds, false);
    // Bounds with left above right or bottom above top have no extent and cause no move. Otherwise
    // left 30 and bottom -10 shift everything by -30 and +10.
    const bool hasExtent = bounds.left <= bounds.right && bounds.bottom <= bounds.top;
    if (hasExtent && (bounds.left != 0 || bounds.bottom != 0))
        document.Transform(Matrix{1, 0, 0, 1, -bounds.left, -bounds.bottom});
    return true;
}

// The temporary reader is destroyed before the function returns, so its text style and cursor are
// already back in the run when the caller continues.
bool ReadExchangeDocument(Document& document, const String& text) {
    return ExchangeReader().ReadDocument(document, text);
}

} // namespace velmar
