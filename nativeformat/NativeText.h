// The text object's side of the native reader.
#pragma once

#include <string_view>

namespace velmar {

class GraphicObject;
struct NativeStyleState;

// A new text from a "Text" line: paint letter, baseline start and characters, with the style,
// font, size and transform of the state.
GraphicObject* MakeNativeText(char letter, double x, double y, std::string_view text,
                              const NativeStyleState& state);

} // namespace velmar
