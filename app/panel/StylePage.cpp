// The style page: stroke and fill of the selection, shown from and kept in the current style.
#include "app/panel/PropertyPages.h"

#include "app/canvas/View.h"
#include "app/panel/FieldNumber.h"
#include "core/Style.h"
#include "model/Document.h"
#include "platform/DeviceContext.h"
#include "platform/Ui.h"

#include <cmath>
#include <string>

namespace velmar {

namespace {

// Keeps the current style, document_.Style, in step with the first selected object and shows it in
// the controls. Refresh copies the object's style there and fills the controls from it; OnCommand
// sends the user's edits through Execute as property commands and writes the new values to the
// current style as well. With nothing selected the page therefore still edits the current style.
// Number edits are applied when they lose the focus, check boxes and colour buttons at the click,
// and OnDrawItem paints the buttons from the same style.
constexpr int kDashEdits = 8;

// "%g" with a decimal comma, and ",0" when the number shows none.
String WidthText(double width) {
    // 2 becomes "2,0" and 0.25 becomes "0,25"; %g keeps six significant digits.
    String text;
    text.Format("%g", width);
    String shown = WithDecimalComma(text.CStr());
    if (shown.Find(",") < 0)
        shown.Append(",0");
    return shown;
}

constexpr double kWidestPen = 1000.0;
// The largest value a u8 holds, which the cast in ApplyDash relies on; the message there spells
// out the same limit.
constexpr double kLongestDash = 255.0;

// Counts on the eight ids being consecutive. Other pages reuse some of them, so the test holds
// only for this page's controls.
bool IsDashEdit(int id) {
    return id >= kFirstDashEdit && id < kFirstDashEdit + kDashEdits;
}

} // namespace

// Without a selection the current style stays as it is, which lets the handlers keep a value they
// have just written.
void StylePage::CopyStyleToCurrent() {
    GraphicObject* object = FirstSelected();
    if (!object)
        return;
    CurrentStyle& style = document_.Style;
    style.StrokeColor = object->GetStrokeColor();
    style.StrokeOn = object->HasStroke();
    style.PenWidth = object->GetPenWidth();
    style.SetDashPattern(object->GetDashPattern());
    style.FillColor = object->GetFillColor();
    style.FillOn = object->HasFill();
}

void StylePage::Refresh(platform::DialogControls& controls) {
    Filling filling(*this);
    CopyStyleToCurrent();
    const CurrentStyle& style = document_.Style;
    controls.SetChecked(kFillCheck, style.FillOn);
    controls.SetChecked(kStrokeCheck, style.StrokeOn);
    controls.SetText(kWidthEdit, WidthText(style.PenWidth).CStr());
    // Pairs up to the first one that holds a zero; that pair shows two zeros, later edits stay empty.
    bool ended = false;
    // A dash of 6 3 0 0 shows 6, 3, 0, 0 and four empty edits; one that starts 6 0 shows 0, 0 and
    // six empty ones, as a zero in either half ends the pattern.
    for (int k = 0; k < kDashEdits; k += 2) {
        String first, second; // empty after the pair that ends the pattern
        if (!ended) {
            ended = style.Dash[k] == 0 || style.Dash[k + 1] == 0;
            first.Format("%d", ended ? 0 : style.Dash[k]);
            second.Format("%d", ended ? 0 : style.Dash[k + 1]);
        }
        controls.SetText(kFirstDashEdit + k, first.CStr());
        controls.SetText(kFirstDashEdit + k + 1, second.CStr());
    }
    // The edits have just been filled from the style, so no typing is pending.
    dashModified_ = 0;
    controls.Redraw(kStrokeColourButton);
    controls.Redraw(kFillColourButton);
}

void StylePage::OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) {
    if (filling_)
        return;
    using platform::Notification;
    if (IsDashEdit(id)) {
        // Typing sets the edit's bit, id 1026 giving 1 << 2 = 4. Leaving an edit whose bit is
        // clear runs no command, so moving the focus through the edits changes nothing.
        if (notification == Notification::Changed)
            dashModified_ |= static_cast<u8>(1u << (id - kFirstDashEdit));
        else if (notification == Notification::KillFocus && (dashModified_ & (1u << (id - kFirstDashEdit))))
            ApplyDash(controls);
        return;
    }
    if (id == kWidthEdit && notification == Notification::KillFocus) {
        ApplyWidth(controls);
    } else if ((id == kStrokeCheck || id == kFillCheck) && notification == Notification::Clicked) {
        const bool on = controls.IsChecked(id);
        String command;
        command.Format("%s %c", id == kStrokeCheck ? "SetStroke" : "SetFill", on ? '1' : '0');
        Execute(command.CStr(), true);
        (id == kStrokeCheck ? document_.Style.StrokeOn : document_.Style.FillOn) = on;
        // With a selection, what the first object now holds replaces the value just written;
        // without one, the written value stands.
        CopyStyleToCurrent();
    } else if ((id == kStrokeColourButton || id == kFillColourButton) &&
               notification == Notification::Clicked) {
        ChooseColour(controls, id);
    }
}

void StylePage::ApplyWidth(platform::DialogControls& controls) {
    const std::string text = controls.GetText(kWidthEdit);
    const FieldNumber width = ReadFieldNumber(text, "pt");
    if (!width.ok) {
        ReportBadField(controls, kWidthEdit, text, width.badFrom,
                       "Fehler: Die Breite \"" + text + "\" ist keine Zahl.");
        return;
    }
    // A pen wider than the page paints the whole canvas.
    if (width.value > kWidestPen) {
        // A refused width runs no command, and the edit goes back to the width of the current
        // style.
        const String kept = WidthText(document_.Style.PenWidth);
        ShowMessage("Die Breite ist höchstens 1000 pt; sie bleibt %s pt.", kept.CStr());
        Filling filling(*this);
        controls.SetText(kWidthEdit, kept.CStr());
        return;
    }
    String command;
    // %g rounds to six significant digits, so the object may hold slightly less than width.value
    // says; the copy at the end takes over the object's own width.
    command.Format("%s %g", "SetPenWidth", width.value);
    Execute(command.CStr(), true);
    document_.Style.PenWidth = width.value;
    CopyStyleToCurrent();
}

void StylePage::ApplyDash(platform::DialogControls& controls) {
    // Collects all eight lengths before the command runs, so that one bad edit leaves the
    // selection and the current style untouched.
    u8 d[kDashEdits];
    for (int i = 0; i < kDashEdits; ++i) {
        const int id = kFirstDashEdit + i;
        const std::string text = controls.GetText(id);
        // An empty edit is the end of the pattern.
        const FieldNumber length = text.find_first_not_of(" \t") == std::string::npos
                                       ? FieldNumber{true, 0, 0}
                                       : ReadFieldNumber(text);
        // A value of 2.5 is a number, but its floor is 2, so it is refused too; the report then
        // points at the first character that is not blank.
        if (!length.ok || length.value != std::floor(length.value)) {
            ReportBadField(controls, id, text, length.ok ? text.find_first_not_of(" \t") : length.badFrom,
                           "Fehler: Die Musterlänge \"" + text + "\" ist keine ganze Zahl.");
            return;
        }
        if (length.value < 0 || length.value > kLongestDash) {
            ShowMessage("Eine Musterlänge liegt zwischen 0 und 255; sie bleibt %d.", document_.Style.Dash[i]);
            String kept;
            kept.Format("%d", document_.Style.Dash[i]);
            // Keeps the restored text from counting as typing and setting the edit's modified bit.
            Filling filling(*this);
            controls.SetText(id, kept.CStr());
            return;
        }
        // The cast is exact: the value is whole and between 0 and 255 by now.
        d[i] = static_cast<u8>(length.value);
    }
    String command;
    command.Format("%s %d %d %d %d %d %d %d %d", "SetDashDot", d[0], d[1], d[2], d[3], d[4], d[5], d[6],
                   d[7]);
    Execute(command.CStr(), true);
    for (int i = 0; i < kDashEdits; ++i)
        document_.Style.Dash[i] = d[i];
    CopyStyleToCurrent();
    // The command carried all eight lengths, so every bit is cleared, not just that of the edit
    // that lost the focus.
    dashModified_ = 0;
}

void StylePage::ChooseColour(platform::DialogControls& controls, int button) {
    const bool stroke = button == kStrokeColourButton;
    // Refers into the current style, so assigning to it changes the style itself. The dialog works
    // on a copy, and cancelling leaves the style alone.
    u32& current = stroke ? document_.Style.StrokeColor : document_.Style.FillColor;
    u32 colour = current;
    if (platform::CurrentChoosers().ChooseColour(colour, customColours_)) {
        current = StyleColour(colour);
        String command;
        command.Format("%s %06X", stroke ? "SetStrokeColor" : "SetFillColor", SwapRedBlue(current));
        Execute(command.CStr(), true);
        controls.Redraw(button);
        return;
    }
    InvalidateCanvas(true);
}

void StylePage::OnDrawItem(platform::DialogControls&, int id, platform::DeviceContext& dc, int width,
                           int height) {
    if (id != kStrokeColourButton && id != kFillColourButton)
        return;
    const CurrentStyle& style = document_.Style;
    constexpr int kInset = 4;
    dc.SelectSolidPen(1, 0x000000);
    dc.SelectSolidBrush(id == kStrokeColourButton ? style.StrokeColor : style.FillColor);
    // Leaves a margin of 4 on each side: a button 40 wide is filled from 4 to 36.
    dc.Rectangle(kInset, kInset, width - kInset, height - kInset);
}

} // namespace velmar
