// Turns plain text into native text: one text object per non-empty line, all in one new group.
#pragma once

#include "core/String.h"

#include <string_view>

namespace velmar {

constexpr char kImportGroupName[] = "importierter Text";
constexpr int kImportProgressLines = 100;

// True when text holds at least one line that would become a text object.
bool HasImportableLine(std::string_view text);
// Asks whether to import text (UTF-8) and builds the native text into out, asking again every
// kImportProgressLines lines whether to go on. False, out untouched, when the user refuses.
bool ImportPlainText(std::string_view text, String& out);

} // namespace velmar
