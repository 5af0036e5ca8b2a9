// What the plane rotation dialog does when it opens, whenever it reads its controls, and on "OK".
#pragma once

#include <cstdint>

namespace velmar {

class Document;
struct IsoSpaceDialogValues;
struct PlaneRotationParams;

// The dialog's choices, as its controls hold them.
struct PlaneRotationChoice {
    std::uint8_t plane = 0;
    std::uint8_t axis1 = 0;
    double angle1 = 0.0; // degrees
    std::uint8_t axis2 = 1;
    double angle2 = 0.0;
    bool foreshorten = false;
};

// The opening rule: plane limited to 0..3 and the axes to 0..2 (to the nearer limit), both angles
// reduced into −360..360 by fmod. Returns the choice the controls show.
PlaneRotationChoice OpenPlaneRotationValues(IsoSpaceDialogValues& values);

// What reading the controls does: the angles reduced by fmod, everything remembered (the
// foreshortening becomes ForeshortenSetting) and copied into the record.
void StorePlaneRotationChoice(IsoSpaceDialogValues& values, const PlaneRotationChoice& choice,
                              PlaneRotationParams& params);

// "OK": stores the choice, groups several selected objects for the map and ungroups them again
// (which moves them to the top of their layer), and turns the figure about the centre of its
// bounds. Returns whether anything was selected.
bool ApplyPlaneRotation(Document& document, IsoSpaceDialogValues& values, const PlaneRotationChoice& choice);

} // namespace velmar
