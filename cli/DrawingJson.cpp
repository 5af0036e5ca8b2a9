// `velmar-cli info --json`: the drawing's layers and objects as one JSON document.
#include "cli/DrawingInfo.h"

#include "core/RoundTo.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/Hotspot.h"
#include "model/Layer.h"
#include "model/PathObject.h"
#include "model/Visit.h"
#include "nativeformat/NativeNumber.h"
#include "text/TextObject.h"

#include <cstdio>
#include <string>

namespace velmar::cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
    // Bytes are compared unsigned, since a plain char may be negative from 0x80 up. The text must
    // not be empty because the lead byte is read at once; Quoted calls this only while bytes
    // remain.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF match no branch and leave length at 0, which is refused
    // below.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
        // would encode a surrogate: ED A0 80 would be U+D800.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // The size test must come before at(1), or a sequence cut off at the end of the text would be
    // read past its end.
    if (length == 0 || text.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    return length;
}

// A JSON string; bytes that are not UTF-8 (texts of old or damaged files) become U+FFFD, since
// a reader refuses the whole document for one of them.
std::string Quoted(std::string_view utf8) {
    std::string out = "\"";
    while (!utf8.empty()) {
        const char c = utf8.front();
        const auto byte = static_cast<unsigned char>(c);
        std::size_t length = 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            length = Utf8SequenceLength(utf8);
            out += length != 0 ? utf8.substr(0, length) : std::string_view("\xEF\xBF\xBD");
            // A bad byte is passed over alone, so the bytes after it are judged afresh: C3
            // followed by "(" gives U+FFFD and then "(". Advancing by 0 would never end the loop.
            length = length != 0 ? length : 1;
        }
        utf8.remove_prefix(length);
    }
    return out + "\"";
}

// Names are UTF-8 as the editor, the readers and the command line give them.
std::string Name(const GraphicObject& object) {
    return Quoted(object.GetName().View());
}

std::string Number(double value) {
    char text[kNumberTextRoom];
    return std::string(text, FormatG(RoundTo(value, 4), text));
}

// Red first, as every text form of the program writes colours.
std::string Colour(u32 colour) {
    char text[16];
    // The quotes are part of the result. Red is taken from the low byte, so 0x336699 is written as
    // "996633"; bits above the 24 colour bits are dropped.
    std::snprintf(text, sizeof text, "\"%02X%02X%02X\"", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return text;
}

// Gives null when the object reports no bounds or the box is still inverted. DescribeDrawingJson
// uses it for the whole document as well.
std::string Bounds(GraphicObject& object) {
    Rect box = kEmptyBounds;
    if (!object.GetBounds(box, false) || box.left > box.right || box.bottom > box.top)
        return "null";
    return "{\"left\": " + Number(box.left) + ", \"bottom\": " + Number(box.bottom) +
           ", \"right\": " + Number(box.right) + ", \"top\": " + Number(box.top) + "}";
}

std::string Style(const GraphicObject& object) {
    u8 d[8] = {};
    const u32 count = object.GetDashDot(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]);
    std::string dash = "[";
    // The count is capped at the eight bytes d holds; a count of 0 leaves an empty array.
    for (u32 i = 0; i < count && i < 8; ++i)
        dash += (i ? ", " : "") + std::to_string(d[i]);
    dash += "]";
    return "{\"stroke\": " + (object.HasStroke() ? Colour(object.GetStrokeColor()) : std::string("null")) +
           ", \"fill\": " + (object.HasFill() ? Colour(object.GetFillColor()) : std::string("null")) +
           ", \"penWidth\": " + Number(object.GetPenWidth()) + ", \"dash\": " + dash + "}";
}

// Declared ahead because Object and AppendObjects call each other, so the call depth grows with
// the nesting of groups.
void AppendObjects(Group& group, const std::string& indent, std::string& out);

std::string Object(GraphicObject& object, const std::string& indent) {
    std::string fields = "\"id\": " + std::to_string(object.GetId()) + ", \"name\": " + Name(object) +
                         ", \"bounds\": " + Bounds(object);
    // Each branch returns a complete JSON value. A nested layer or document becomes null rather
    // than nothing, which keeps the commas of the surrounding array valid.
    return Visit(
        object,
        [&](PathObject& path) {
            return "{\"kind\": \"path\", " + fields + ", \"nodes\": " + std::to_string(path.CountNodes()) +
                   ", \"style\": " + Style(path) + "}";
        },
        [&](TextObject& text) {
            return "{\"kind\": \"text\", " + fields + ", \"text\": " + Quoted(text.GetText().View()) +
                   ", \"style\": " + Style(text) + "}";
        },
        [&](Hotspot&) { return "{\"kind\": \"hotspot\", " + fields + "}"; },
        [&](Group& inner) {
            std::string children;
            AppendObjects(inner, indent + "  ", children);
            return "{\"kind\": \"group\", " + fields + ", \"children\": [" + children + "]}";
        },
        [&](Layer&) { return std::string("null"); }, [&](Document&) { return std::string("null"); });
}

// Separators go before each element, so no comma trails the last one. An empty group adds nothing
// and its array stays "[]".
void AppendObjects(Group& group, const std::string& indent, std::string& out) {
    for (u32 i = 0; i < group.ChildCount(); ++i)
        out += (i ? ",\n" : "\n") + indent + Object(*group.ChildAt(i), indent);
    // Puts the caller's closing bracket two columns left of the children. The indent must hold at
    // least two characters, as substr throws beyond the end; it starts at eight and grows by two
    // per group.
    if (group.ChildCount() > 0)
        out += "\n" + indent.substr(2);
}

} // namespace

std::string DescribeDrawingJson(Document& doc) {
    std::string out = "{\n  \"layers\": [";
    for (u32 i = 0; i < doc.LayerCount(); ++i) {
        Layer* layer = doc.LayerAt(i);
        if (!layer)
            continue;
        std::string objects;
        AppendObjects(*layer, "        ", objects);
        out += std::string(i ? "," : "") + "\n    {\"name\": " + Name(*layer) +
               ", \"visible\": " + (layer->IsHidden() ? "false" : "true") +
               ", \"locked\": " + (layer->IsLocked() ? "true" : "false") + ", \"objects\": [" + objects +
               "]}";
    }
    // With no layers the line break is left out, so the array closes directly as "[]".
    out += std::string(doc.LayerCount() ? "\n  " : "") + "],\n  \"bounds\": " + Bounds(doc) + "\n}\n";
    return out;
}

} // namespace velmar::cli
