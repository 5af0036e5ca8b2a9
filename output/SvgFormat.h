// The pieces every SVG element is written with: numbers in the "%g" form, indentation, colours,
// escaped text, and the stroke and fill parts of an inline style.
#pragma once

#include "core/FormatG.h"
#include "core/String.h"
#include "core/Types.h"

#include <string_view>

namespace velmar {

// Room that one formatted number needs.
constexpr int kSvgNumberRoom = kGTextRoom;
// "%g" of value (six significant digits) into out; a value that is not finite is written as 0.
// Returns the end of the text.
char* FormatSvgNumber(char* out, double value);
// A point coordinate of path data: RoundTo(value, 4) with all its digits, trailing zeros dropped.
char* FormatSvgCoordinate(char* out, double value);
void AppendSvgNumber(String& out, double value);
void AppendSvgCoordinate(String& out, double value);
// level tabs, at most 20.
void AppendSvgIndent(String& out, int level);
// "#rrggbb" of a colour word (red in its low byte).
void AppendSvgColour(String& out, u32 colour);
// UTF-8 text with &, < and > (and in an attribute also ") escaped. Characters XML does not allow
// are left out (control characters) or become U+FFFD (bytes that are not UTF-8), so that every
// file stays readable.
void AppendSvgEscaped(String& out, std::string_view text, bool inAttribute = false);

void AppendSvgFill(String& out, bool on, u32 colour);
// Width and dash lengths are divided by scale, so they keep their size inside a scaled element.
void AppendSvgStroke(String& out, bool on, u32 colour, double width, u64 dash, u32 count, double scale);

} // namespace velmar
