// The attribute lines of the native format. Each writer compares with the shared state
// (NativeStyleState), appends its line only when the value differs, updates the state and
// returns the length it appended (0 when nothing was due).
#pragma once

#include "core/String.h"
#include "core/Types.h"

#include <array>

namespace velmar {

// Colours in the style-word order (red lowest); only the colour bits count.
u32 WriteStrokeColor(String& out, u32 colour);
u32 WriteFillColor(String& out, u32 colour);
u32 WritePenWidth(String& out, double width);
// The eight dash bytes, d0 in the lowest byte of the pattern.
u32 WriteDash(String& out, u64 pattern);
u32 WriteFont(String& out, const String& name, bool bold, bool italic);
u32 WriteTextSize(String& out, double size);
// The text's 2x2 matrix m11, m12, m21, m22.
u32 WriteTextTransform(String& out, const std::array<double, 4>& m);

// The paint letter of a path or text record: B fill and stroke, F fill, S stroke, N neither.
char PaintLetter(bool fill, bool stroke);

// Appends "keyword" followed by " %g" of each number and the line end.
void AppendNumberLine(String& out, const char* keyword, const double* numbers, int count);

} // namespace velmar
