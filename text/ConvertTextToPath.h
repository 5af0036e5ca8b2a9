// Text to path: fills a fresh path with a text's placed outline and its style.
#pragma once

namespace velmar {

class PathObject;
class TextObject;

// path should be empty; it receives the outline's name (always empty), style and nodes.
void ConvertTextToPath(PathObject& path, TextObject& text);

} // namespace velmar
