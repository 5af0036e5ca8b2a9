// Dialogs from templates: the controls of an open dialog addressed by their ids, the handler
// that a command writes for its dialog, and the host that shows a template with a handler.
#pragma once

#include "platform/Ui.h"

#include <span>
#include <string>

namespace velmar::platform {

class DeviceContext;

// Every template's OK and Cancel buttons carry the ids kIdOk and kIdCancel of platform/Ui.h.

// Notification codes passed to DialogHandler::OnCommand.
enum class Notification {
    Clicked,   // a push button, check box or radio button was clicked
    Changed,   // the text of an edit field changed
    SetFocus,  // an edit field received the keyboard focus
    KillFocus, // an edit field lost the keyboard focus
    Selected,  // the chosen entry of a list or combo box changed
};

class DialogControls {
public:
    virtual ~DialogControls() = default;
    // The text of a control, UTF-8; empty for an unknown id.
    virtual std::string GetText(int id) const = 0;
    // Sets the text of a control (edit field, label, button), UTF-8.
    virtual void SetText(int id, const std::string& text) = 0;
    // Check state of a check box or radio button.
    virtual bool IsChecked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    // Enables or greys a control.
    virtual void SetEnabled(int id, bool enabled) = 0;
    // Gives a control the keyboard focus.
    virtual void SetFocus(int id) = 0;
    // Selects the characters [start, end) of an edit field; end -1 means up to the end.
    virtual void SelectRange(int id, int start, int end) = 0;
    // Tab stops of a multi-line edit field, in dialog units (a quarter of the average character width).
    virtual void SetTabStops(int id, std::span<const int> dialogUnits) { (void)id, (void)dialogUnits; }
    // Asks for a repaint of an owner-drawn control (DialogHandler::OnDrawItem paints it).
    virtual void Redraw(int id) { (void)id; }
    // Ends a modal dialog; RunDialog returns result.
    virtual void EndDialog(int result) = 0;
};

class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    // Fills the controls when the dialog opens.
    virtual void OnInit(DialogControls& controls) { (void)controls; }
    // A control other than OK and Cancel reports something.
    virtual void OnCommand(DialogControls& controls, int id, Notification notification) {
        (void)controls, (void)id, (void)notification;
    }
    // OK was pressed: take over the values. False keeps the dialog open (e.g. after a message).
    virtual bool OnOk(DialogControls& controls) { return (void)controls, true; }
    // Cancel was pressed or the dialog was closed.
    virtual void OnCancel(DialogControls& controls) { (void)controls; }
    // Paints owner-drawn control id, whose client area is width × height pixels, into dc.
    virtual void OnDrawItem(DialogControls& controls, int id, DeviceContext& dc, int width, int height) {
        (void)controls, (void)id, (void)dc, (void)width, (void)height;
    }
};

// A box on the screen in pixels, its edges included; empty when right < left.
struct ScreenBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool IsEmpty() const { return right < left || bottom < top; }
};

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Shows template templateId modally, centred on the main window; returns kIdOk, kIdCancel or
    // the value given to EndDialog; 0 when the template does not exist.
    virtual int RunDialog(int templateId, DialogHandler& handler) = 0;
    // The same, placed beside keepClear (what its preview changes) where the screen has room.
    virtual int RunDialogBeside(int templateId, DialogHandler& handler, ScreenBox keepClear) {
        (void)keepClear;
        return RunDialog(templateId, handler);
    }
};

// The host in use; without a window it shows nothing and returns 0.
DialogHost& CurrentDialogHost();
// Installs a host (not owned); null restores the inert one.
void SetDialogHost(DialogHost* host);

// Convenience: CurrentDialogHost().RunDialog(templateId, handler), and its form beside a box.
int RunDialog(int templateId, DialogHandler& handler);
int RunDialogBeside(int templateId, DialogHandler& handler, ScreenBox keepClear);

} // namespace velmar::platform
