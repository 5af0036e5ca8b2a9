// Dialog controls kept in maps; a change of a text is reported to the handler as the window
// system would.
#pragma once

#include "platform/DialogControls.h"

#include <map>
#include <string>

namespace velmar::test {

class FakeDialogControls : public platform::DialogControls {
public:
    explicit FakeDialogControls(platform::DialogHandler& handler) : handler_(handler) {}

    // Opens the dialog: the handler fills the controls.
    void Open() { handler_.OnInit(*this); }
    // The user types text into a field.
    void Type(int id, const std::string& text) { SetText(id, text); }
    bool PressOk() { return handler_.OnOk(*this); }

    std::string GetText(int id) const override {
        const auto found = texts.find(id);
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(int id, const std::string& text) override {
        texts[id] = text;
        handler_.OnCommand(*this, id, platform::Notification::Changed);
    }
    bool IsChecked(int id) const override {
        const auto found = checks.find(id);
        return found != checks.end() && found->second;
    }
    void SetChecked(int id, bool checked) override { checks[id] = checked; }
    void SetEnabled(int id, bool enabled) override { enabledState[id] = enabled; }
    void SetFocus(int id) override { focused = id; }
    void SelectRange(int id, int from, int to) override { selected = {id, from, to}; }
    void EndDialog(int) override {}

    std::map<int, std::string> texts;
    int focused = 0;
    struct Range {
        int id = 0, from = 0, to = 0;
        bool operator==(const Range&) const = default;
    } selected;
    std::map<int, bool> checks;
    std::map<int, bool> enabledState;

private:
    platform::DialogHandler& handler_;
};

} // namespace velmar::test
