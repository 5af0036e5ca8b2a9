// The exchange format's running state: the style values last written (export) or currently in
// force (import), and the text cursor of relatively placed texts. Each ExchangeWriter and
// ExchangeReader owns one; what the format carries from one export or import to the next for the
// run (the bold and italic of the text style, the text cursor) and the last exchange file name
// live in ExchangeRun.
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

    // Start of an export: nothing counts as written yet (bold and italic are kept).
    void ResetWriter();
    // Start of an import: the format's defaults (bold and italic are kept).
    void ResetReader();
};

// What one export or import hands to the next one of the run.
struct ExchangeCarryOver {
    u8 bold = 0;
    u8 italic = 0;
    Point textCursor;
};

// The exchange format's state for the whole run. The carry-over is guarded, so exports and
// imports on several threads may take and leave it.
class ExchangeRun {
public:
    ExchangeCarryOver Take() const;
    void Leave(const ExchangeCarryOver& carried);
    // Shared by export and import; filled once, when empty. Touched by the window thread only.
    String& LastName() { return lastName_; }
    // Everything as at program start (tests).
    void Reset();

private:
    ExchangeCarryOver carried_;
    String lastName_;
};

ExchangeRun& TheExchangeRun();

} // namespace velmar
