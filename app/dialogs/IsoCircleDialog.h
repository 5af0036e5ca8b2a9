// "Isokreis...": asks the diameter of an isometric circle, which the next press on the canvas
// puts down in the current face plane.
#pragma once

#include "platform/DialogControls.h"

namespace velmar {

class Document;

constexpr int kIsoCircleDialog = 170;

void IsoCircleCommand(Document& document);

class IsoCircleDialogHandler : public platform::DialogHandler {
public:
    void OnInit(platform::DialogControls& controls) override;
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;
};

// The remembered diameter in millimetres.
double& RememberedIsoCircleDiameter();

} // namespace velmar
