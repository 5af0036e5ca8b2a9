// The font page: font, size and style of the selected texts, and the font chooser.
#include "app/panel/PropertyPages.h"

#include "app/panel/FieldNumber.h"
#include "model/Document.h"
#include "model/Visit.h"
#include "text/TextObject.h"

#include <cstdlib>

namespace velmar {

namespace {

// Shows font, size, bold and italic of the first selected text and turns changes to them into text
// commands for Execute. document_.Style sits in between: Refresh copies the first text's values
// into it and fills the controls from there. The controls act through OnCommand, and the font
// chooser writes its result into the same controls before running the same apply steps.
constexpr std::size_t kLongestFace = 32;

String Trimmed(const std::string& text) {
    String out(text);
    out.Trim(0);
    return out;
}

// Only the first selected object counts; the result is null if that is not a text, even when texts
// follow it.
const TextObject* FirstText(const Document& document) {
    return document.Selection.Count() > 0 ? As<TextObject>(document.Selection[0]) : nullptr;
}

// Without a leading text the current style stays as it was, and Refresh shows that.
void CopyFontToCurrent(Document& document) {
    if (const TextObject* text = FirstText(document)) {
        document.Style.Font = text->GetFontName();
        document.Style.TextSize = text->GetSize();
        document.Style.Bold = text->IsBold() ? 1 : 0;
        document.Style.Italic = text->IsItalic() ? 1 : 0;
    }
}

} // namespace

void FontPage::Refresh(platform::DialogControls& controls) {
    // Setting the controls can raise notifications; OnCommand drops them while filling_ is set, so
    // a refresh does not run commands.
    Filling filling(*this);
    CopyFontToCurrent(document_);
    const CurrentStyle& style = document_.Style;
    controls.SetText(kFontEdit, style.Font.CStr());
    String size;
    size.Format("%.1f", style.TextSize);
    controls.SetText(kSizeEdit, WithDecimalComma(size.CStr()).CStr());
    controls.SetChecked(kBoldCheck, style.Bold != 0);
    controls.SetChecked(kItalicCheck, style.Italic != 0);
}

void FontPage::OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) {
    if (filling_)
        return;
    using platform::Notification;
    // The two edits apply when they lose the focus, so a half-typed size or name runs no command;
    // the boxes apply at the click.
    if (id == kSizeEdit && notification == Notification::KillFocus)
        ApplySize(controls);
    else if (id == kFontEdit && notification == Notification::KillFocus)
        ApplyFont(controls);
    else if ((id == kBoldCheck || id == kItalicCheck) && notification == Notification::Clicked)
        ApplyStyle(controls);
    else if (id == kFontButton && notification == Notification::Clicked)
        ChooseFont(controls);
}

void FontPage::ApplySize(platform::DialogControls& controls) {
    const String size = Trimmed(controls.GetText(kSizeEdit));
    // An emptied field is no error: it runs no command and shows no message.
    if (size.IsEmpty())
        return;
    const std::string text = controls.GetText(kSizeEdit);
    const FieldNumber number = ReadFieldNumber(text);
    if (!number.ok) {
        ReportBadField(controls, kSizeEdit, text, number.badFrom,
                       "Fehler: Die Größe \"" + text + "\" ist keine Zahl.");
        return;
    }
    // The command carries the typed digits, not the parsed value: "10,5" becomes "SetTextSize
    // 10.5".
    const std::string command = "SetTextSize " + WithDecimalPoint(std::string(size.View()));
    Execute(command.c_str(), true);
    CopyFontToCurrent(document_);
}

void FontPage::ApplyFont(platform::DialogControls& controls) {
    const String face = Trimmed(controls.GetText(kFontEdit));
    if (face.IsEmpty())
        return;
    String command("SetTextFont ");
    command.Append(face);
    Execute(command.CStr(), true);
    CopyFontToCurrent(document_);
}

void FontPage::ApplyStyle(platform::DialogControls& controls) {
    document_.Style.Bold = controls.IsChecked(kBoldCheck) ? 1 : 0;
    document_.Style.Italic = controls.IsChecked(kItalicCheck) ? 1 : 0;
    String command;
    // Bold counts 1 and italic 2, so both together send 3.
    command.Format("%s %d", "SetTextStyle", document_.Style.Bold + 2 * document_.Style.Italic);
    Execute(command.CStr(), true);
}

void FontPage::ChooseFont(platform::DialogControls& controls) {
    const double size = std::strtod(WithDecimalPoint(controls.GetText(kSizeEdit)).c_str(), nullptr);
    platform::FontChoice font;
    font.face = controls.GetText(kFontEdit).substr(0, kLongestFace);
    // Points become pixels at 96 per inch, truncated and negated: 12 gives -16, 10 gives -13.
    font.height = -static_cast<int>(size * 96.0 / 72.0);
    font.weight = controls.IsChecked(kBoldCheck) ? 700 : 400;
    font.italic = controls.IsChecked(kItalicCheck);
    font.pointSizeTenths = static_cast<int>(size * 10.0);
    if (!platform::CurrentChoosers().ChooseFont(font))
        return;
    String points;
    points.Format("%g", static_cast<double>(font.pointSizeTenths / 10));
    {
        Filling filling(*this);
        controls.SetText(kFontEdit, font.face);
        controls.SetText(kSizeEdit, points.CStr());
        // Weights from 700 up count as bold; 600 leaves the box unchecked.
        controls.SetChecked(kBoldCheck, font.weight > 699);
        controls.SetChecked(kItalicCheck, font.italic);
    }
    // As if the user had left both fields and clicked both boxes.
    ApplyFont(controls);
    ApplySize(controls);
    ApplyStyle(controls);
}

} // namespace velmar
