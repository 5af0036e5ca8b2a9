// The exchange format's running state, its resets, and the state of the run.
#include "exchange/ExchangeState.h"

#include <cstring>
#include <mutex>

namespace velmar {

namespace {

std::mutex& CarryOverLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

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

ExchangeCarryOver ExchangeRun::Take() const {
    std::lock_guard<std::mutex> hold(CarryOverLock());
    return carried_;
}

void ExchangeRun::Leave(const ExchangeCarryOver& carried) {
    std::lock_guard<std::mutex> hold(CarryOverLock());
    carried_ = carried;
}

void ExchangeRun::Reset() {
    Leave(ExchangeCarryOver());
    lastName_.Clear();
}

ExchangeRun& TheExchangeRun() {
    static ExchangeRun run;
    return run;
}

} // namespace velmar
