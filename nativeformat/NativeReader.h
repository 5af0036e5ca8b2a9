// The tolerant reader of the native format: line by line, unknown lines ignored, missing numbers
// read as 0. Texts are read through a cursor, never shifted, so reading is linear in their size.
#pragma once

#include "model/Group.h"

#include "nativeformat/NativeStyleState.h"
#include "nativeformat/TextCursor.h"

#include <cstddef>
#include <string_view>

namespace velmar {

class Document;
class Group;

// Groups nested deeper than this are dissolved into the group at this depth while reading.
constexpr int kMaxNativeGroupDepth = kMaxGroupNesting;

// What a read met besides the drawing; offsets count in the text read.
struct NativeReadNotes {
    u32 skipped = 0;              // objects and values refused for a number infinite or none
    std::size_t firstSkipped = 0; // where the first of them stands
    bool ended = false;           // the end line came
    bool pathCut = false;         // a path lost its paint letter
    std::size_t cutAt = 0;        // where
};

// Reads a whole file text into doc. False, with a message and doc unchanged, when the text does
// not start with the header line. A text that ends before its end line, or a path that lacks its
// paint letter, is read as far as it goes and reported as damaged (*damaged true).
bool LoadNativeText(Document& doc, std::string_view text, bool* damaged = nullptr);
// True when the first line starts with the header keyword (a UTF-8 byte-order mark may precede it).
bool HasNativeHeader(std::string_view text);
// The message for a text without the header line, quoting its start.
void ReportMissingHeader(std::string_view text);
// The records of a text without its header line, read into doc's current layer from a reset
// attribute state (file loading after the header; clipboard paste). Objects with a number that
// is infinite or none are skipped, and the skip is reported.
NativeReadNotes ReadNativeRecords(Document& doc, TextCursor& text, bool select);
// Reads records into container until the text ends, the end line comes, or a line needs the
// caller (a layer line, or the end of a group). 1 tells the caller to go on, 0 to stop. With
// select, objects put directly into container are also selected. style is the attribute state of
// the read, which goes on from one call to the next.
int ReadNative(Group& container, TextCursor& text, bool select, NativeStyleState& style,
               NativeReadNotes& notes);

} // namespace velmar
