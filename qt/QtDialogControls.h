// platform::DialogControls over the widgets of a dialog or child window; a control is the child
// widget whose property "controlId" holds its id.
#pragma once

#include "platform/DialogControls.h"

#include <QPointer>
#include <QWidget>

namespace velmar::platform {

// The name of the dynamic property that carries a control's id in the templates.
constexpr const char* kControlIdProperty = "controlId";

class QtDialogControls : public DialogControls {
public:
    explicit QtDialogControls(QWidget* root) : root_(root) {}

    // The control with that id, or null.
    QWidget* Find(int id) const;

    std::string GetText(int id) const override;
    void SetText(int id, const std::string& text) override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    void SetEnabled(int id, bool enabled) override;
    void SetFocus(int id) override;
    void SelectRange(int id, int start, int end) override;
    void SetTabStops(int id, std::span<const int> dialogUnits) override;
    void Redraw(int id) override;
    void EndDialog(int result) override;

private:
    QPointer<QWidget> root_;
};

} // namespace velmar::platform
