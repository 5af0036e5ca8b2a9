// The values the cylinder wrap and the plane rotation dialogs remember for the program run.
#pragma once

#include <cstdint>

namespace velmar {

struct IsoSpaceDialogValues {
    double cylinderAngle = 0.0;      // radians
    bool foreshortenSetting = false; // "Mit Verkürzung": written only by the plane rotation
    std::uint8_t plane = 0;          // BasePlane
    std::uint8_t axis1 = 0;          // X
    double angle1 = 0.0;             // degrees
    std::uint8_t axis2 = 1;          // Y
    double angle2 = 0.0;

    void Reset() { *this = IsoSpaceDialogValues(); }
};

IsoSpaceDialogValues& RememberedIsoSpaceValues();

} // namespace velmar
