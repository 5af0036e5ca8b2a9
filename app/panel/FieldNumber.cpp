// Reading a field's number strictly, with from_chars (no locale), after the comma became a point.
#include "app/panel/FieldNumber.h"

#include "platform/DialogControls.h"
#include "platform/Ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velmar {

// Turns the text of a panel field into a number, or into the byte offset where it stops being one.
// UnitOffset translates such an offset into the units of the edit control, and ReportBadField uses
// it to select the faulty tail after its message. The offsets stay valid for the caller's text
// because the working copy keeps leading blanks and swaps comma for point byte by byte.
FieldNumber ReadFieldNumber(const std::string& text, const char* unit) {
    FieldNumber number;
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return number;
    number.badFrom = first;
    std::size_t last = text.find_last_not_of(" \t") + 1;
    std::string work = text.substr(0, last);
    for (char& c : work)
        if (c == ',')
            c = '.';
    // from_chars takes no leading plus, so one is stepped over here.
    const char* start = work.data() + first + (work[first] == '+' ? 1 : 0);
    const char* end = work.data() + work.size();
    if (start == end || *start == '+')
        return number;
    const std::from_chars_result read = std::from_chars(start, end, number.value);
    if (read.ec != std::errc() || !std::isfinite(number.value))
        return number;
    // For " 12x" this is 3, the offset of the x.
    number.badFrom = static_cast<std::size_t>(read.ptr - work.data());
    std::string_view rest(read.ptr, static_cast<std::size_t>(end - read.ptr));
    if (unit && !rest.empty()) {
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        if (rest == unit)
            rest = {};
    }
    number.ok = rest.empty();
    return number;
}

int UnitOffset(const std::string& text, std::size_t byteOffset) {
    int units = 0;
    for (std::size_t i = 0; i < byteOffset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes add nothing, and four-byte characters need a surrogate pair: "Größe"
        // has 7 bytes but 5 units.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

void ReportBadField(platform::DialogControls& controls, int id, const std::string& text, std::size_t badFrom,
                    const std::string& message) {
    platform::CurrentUi().Message(message, platform::kMsgOk);
    controls.SetFocus(id);
    controls.SelectRange(id, UnitOffset(text, badFrom), UnitOffset(text, text.size()));
}

} // namespace velmar
