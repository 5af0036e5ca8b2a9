// The dialogs of "Um Zylinder wickeln..." (165) and "Ebene im Raum drehen..." (169, with its live
// preview), over the cylinder wrap and plane rotation operations.
#pragma once

#include "platform/DialogControls.h"
#include "transforms/PlaneRotationCommand.h"

namespace velmar {

class Document;
struct IsoSpaceDialogValues;

constexpr int kCylinderDialog = 165;
constexpr int kPlaneRotationDialog = 169;

// The menu commands: "Kein Object markiert!" without a selection, else the dialog.
void WrapSelectionOnCylinder(Document& document);
void RotatePlaneInSpace(Document& document);

class CylinderDialogHandler : public platform::DialogHandler {
public:
    CylinderDialogHandler(Document& document, IsoSpaceDialogValues& values)
        : document_(document), values_(values) {}
    void OnInit(platform::DialogControls& controls) override;
    // An angle beyond ±360 is replaced by the limit at once.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
    IsoSpaceDialogValues& values_;
    bool filling_ = false;
};

class PlaneRotationDialogHandler : public platform::DialogHandler {
public:
    PlaneRotationDialogHandler(Document& document, IsoSpaceDialogValues& values)
        : document_(document), values_(values) {}
    void OnInit(platform::DialogControls& controls) override;
    // Radio buttons keep the two axes apart; every change repaints the preview.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    void OnDrawItem(platform::DialogControls& controls, int id, platform::DeviceContext& dc, int width,
                    int height) override;
    bool OnOk(platform::DialogControls& controls) override;

    // The choice the controls hold (a group without a ticked button keeps the remembered value).
    PlaneRotationChoice ReadChoice(const platform::DialogControls& controls) const;

private:
    Document& document_;
    IsoSpaceDialogValues& values_;
};

} // namespace velmar
