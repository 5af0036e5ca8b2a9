// The text page: the text of the selected text object, applied while it is typed.
#include "app/panel/PropertyPages.h"

#include "model/Document.h"
#include "model/Visit.h"
#include "text/TextObject.h"

namespace velmar {

void TextPage::Refresh(platform::DialogControls& controls) {
    Filling filling(*this);
    const GraphicObject* object = FirstSelected();
    const TextObject* text = As<TextObject>(object);
    controls.SetText(kTextEdit, text ? text->GetText().CStr() : "");
}

void TextPage::OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) {
    if (id != kTextEdit || notification != platform::Notification::Changed || filling_)
        return;
    String command("SetText ");
    command.Append(controls.GetText(kTextEdit).c_str());
    Execute(command.CStr(), false);
}

} // namespace velmar
