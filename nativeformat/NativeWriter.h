// NativeWriter: the native text of objects, appended to one string. An attribute line is written
// only when its value differs from what this writer wrote before (from the reset state on), so
// one writer serves one file or clipboard text and writers of other texts never meet.
#pragma once

#include "core/String.h"
#include "core/Types.h"
#include "nativeformat/NativeStyleState.h"

#include <array>

namespace velmar {

class GraphicObject;
class Document;
class Group;
class Hotspot;
class PathObject;
class TextObject;

class NativeWriter {
public:
    explicit NativeWriter(String& out) : out_(out) {}
    NativeWriter(const NativeWriter&) = delete;
    NativeWriter& operator=(const NativeWriter&) = delete;

    // Appends the record of object by its kind; objects of no written kind append nothing.
    void Write(GraphicObject& object);
    void WritePath(PathObject& path);
    void WriteText(TextObject& text);
    void WriteHotspot(Hotspot& hotspot);
    // The contents of a group or layer.
    void WriteGroup(Group& group);
    // The whole file text with its frame, in place of what the string held.
    void WriteDocument(Document& doc);

    // Attribute lines: each appends its line only when the value differs from the state, takes
    // the value into the state and returns the length appended (0 when nothing was due).
    // Colours in the style-word order (red lowest); only the colour bits count.
    u32 WriteStrokeColor(u32 colour);
    u32 WriteFillColor(u32 colour);
    u32 WritePenWidth(double width);
    // The eight dash bytes, d0 in the lowest byte of the pattern.
    u32 WriteDash(u64 pattern);
    u32 WriteFont(const String& name, bool bold, bool italic);
    u32 WriteTextSize(double size);
    // The text's 2x2 matrix m11, m12, m21, m22.
    u32 WriteTextTransform(const std::array<double, 4>& m);

private:
    String& out_;
    NativeStyleState state_;
};

// The native text of object from the reset state, appended to out (a document replaces it).
void WriteNative(GraphicObject& object, String& out);

} // namespace velmar
