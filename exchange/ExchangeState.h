// The exchange format's program-wide state: the style values last written (export) or currently
// in force (import), the text cursor of relatively placed texts, and the last exchange file name.
#pragma once

#include "core/Point.h"
#include "core/String.h"
#include "core/Types.h"

namespace velmar {

struct ExchangeState {
    u32 strokeColour = 0;
    u32 fillColour = 0;
    i32 penWidth = 0; // exchange units
    u8 dash[8] = {};
    i32 dashCount = 0;
    String face;
    i32 textHeight = 0; // exchange units
    u8 bold = 0;
    u8 italic = 0;    // the reader keeps 0 or 2
    double angle = 0; // writer: tenths of a degree; reader: degrees counterclockwise

    // Reader only; not touched by either reset.
    Point textCursor;
    bool relativePlacement = false;

    // Shared by export and import; filled once, when empty.
    String lastName;

    // Start of an export: nothing counts as written yet (bold and italic are kept).
    void ResetWriter();
    // Start of an import: the format's defaults (bold and italic are kept).
    void ResetReader();
    // Everything as at program start (tests).
    void ResetAll();
};

ExchangeState& TheExchangeState();
void ResetExchangeWriter();
void ResetExchangeReader();

} // namespace velmar
