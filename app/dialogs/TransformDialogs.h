// The dialogs of "Rotieren...", "Dehnen...", "Scheren..." and "Verschieben...": their controls
// handed to the transform operations, which keep the values and apply the maps.
#pragma once

#include "platform/DialogControls.h"

namespace velmar {

class Document;
struct TransformDialogValues;

constexpr int kRotateDialog = 160;
constexpr int kStretchDialog = 161;
constexpr int kShearDialog = 162;
constexpr int kMoveDialog = 164;

// The menu commands: "Kein Object markiert!" without a selection, else the dialog.
void RotateSelection(Document& document);
void StretchSelection(Document& document);
void ShearSelection(Document& document);
void MoveSelection(Document& document);

class RotateDialogHandler : public platform::DialogHandler {
public:
    RotateDialogHandler(Document& document, TransformDialogValues& values)
        : document_(document), values_(values) {}
    void OnInit(platform::DialogControls& controls) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
    TransformDialogValues& values_;
};

class StretchDialogHandler : public platform::DialogHandler {
public:
    StretchDialogHandler(Document& document, TransformDialogValues& values)
        : document_(document), values_(values) {}
    void OnInit(platform::DialogControls& controls) override;
    // With both axes equal, a value typed into one field is copied into the other.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
    TransformDialogValues& values_;
    bool filling_ = false; // a field is being filled from the other one
};

class ShearDialogHandler : public platform::DialogHandler {
public:
    ShearDialogHandler(Document& document, TransformDialogValues& values)
        : document_(document), values_(values) {}
    void OnInit(platform::DialogControls& controls) override;
    // Each angle field and its slope field follow each other.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
    TransformDialogValues& values_;
    bool filling_ = false;
};

class MoveDialogHandler : public platform::DialogHandler {
public:
    MoveDialogHandler(Document& document, TransformDialogValues& values)
        : document_(document), values_(values) {}
    void OnInit(platform::DialogControls& controls) override;
    bool OnOk(platform::DialogControls& controls) override;

private:
    Document& document_;
    TransformDialogValues& values_;
};

} // namespace velmar
