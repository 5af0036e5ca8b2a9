// Numbers typed into the fields of the properties panel: the whole text, blanks around it aside,
// must be one finite number; a decimal comma counts as a point. What does not read is shown as a
// fault with its bad part selected, and nothing is applied.
#pragma once

#include <cstddef>
#include <string>

namespace velmar {

namespace platform {
class DialogControls;
}

struct FieldNumber {
    bool ok = false;
    double value = 0;
    std::size_t badFrom = 0; // byte offset where the text stops being a number
};

// With a unit, the number may be followed by it (blanks between allowed): "3 pt".
FieldNumber ReadFieldNumber(const std::string& text, const char* unit = nullptr);

// The offset of a byte of UTF-8 text in UTF-16 units, as the edit controls count.
int UnitOffset(const std::string& text, std::size_t byteOffset);

// Shows the message, gives the field the focus and selects its text from badFrom to the end.
void ReportBadField(platform::DialogControls& controls, int id, const std::string& text, std::size_t badFrom,
                    const std::string& message);

} // namespace velmar
