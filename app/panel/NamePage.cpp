// The name page: the kind of the selection and the name, applied to the selection while typed.
#include "app/panel/PropertyPages.h"

#include "model/GraphicObject.h"

namespace velmar {

void NamePage::Refresh(platform::DialogControls& controls) {
    Filling filling(*this);
    const GraphicObject* object = FirstSelected();
    controls.SetText(kNameEdit, object ? object->GetName().CStr() : "");
}

void NamePage::SetKindLabel(platform::DialogControls& controls, const char* text, bool enabled) {
    if (text)
        controls.SetText(kKindLabel, text);
    controls.SetEnabled(kKindLabel, enabled);
}

void NamePage::OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) {
    if (id != kNameEdit || notification != platform::Notification::Changed || filling_)
        return;
    // Names are single words in the file: inner blanks and tabs become underscores.
    String name(controls.GetText(kNameEdit));
    name.Trim(0);
    name.ReplaceChar(' ', '_');
    name.ReplaceChar('\t', '_');
    String command("SetName ");
    command.Append(name);
    Execute(command.CStr(), false);
}

} // namespace velmar
