// Helpers of the native format's record lines (the attribute lines are NativeWriter's).
#pragma once

#include "core/String.h"
#include "core/Types.h"

namespace velmar {

// The paint letter of a path or text record: B fill and stroke, F fill, S stroke, N neither.
char PaintLetter(bool fill, bool stroke);

// Appends "keyword" followed by " %g" of each number and the line end.
void AppendNumberLine(String& out, const char* keyword, const double* numbers, int count);

} // namespace velmar
