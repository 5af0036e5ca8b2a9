// The memory a printed page of the drawing needs in Qt's page description engine, checked before
// printing starts: Qt cannot recover from running out halfway through a page.
#pragma once

#include "core/Types.h"

namespace velmar {

class Document;

// Bytes the page description of the drawing holds at most (as written, while compressed, and
// as the finished document).
u64 PrintedPageBytes(const Document& document);

// Throws std::bad_alloc, before anything is painted, when that much memory is not at hand; the
// command reports it as any other lack of memory.
void EnsureRoomToPrint(const Document& document);

} // namespace velmar
