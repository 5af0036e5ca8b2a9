// The exchange format's program-wide state and its resets.
#include "exchange/ExchangeState.h"

#include <cstring>

namespace velmar {

void ExchangeState::ResetWriter() {
    strokeColour = 0xFFFFFFFFu;
    fillColour = 0xFFFFFFFFu;
    penWidth = -1;
    std::memset(dash, 0xFF, sizeof dash);
    dashCount = -1;
    face.Assign("Arial "); // the trailing blank never matches a real face
    textHeight = 87654321;
    angle = 0;
}

void ExchangeState::ResetReader() {
    fillColour = 0xFFFFFF;
    strokeColour = 0;
    penWidth = 20;
    std::memset(dash, 0, sizeof dash);
    dashCount = 0;
    face.Assign("Arial");
    textHeight = 200;
    angle = 0;
}

void ExchangeState::ResetAll() {
    *this = ExchangeState();
}

ExchangeState& TheExchangeState() {
    static ExchangeState state;
    return state;
}

void ResetExchangeWriter() {
    TheExchangeState().ResetWriter();
}
void ResetExchangeReader() {
    TheExchangeState().ResetReader();
}

} // namespace velmar
