// Where the editor opens and how its text reaches the object.
#include "app/tools/InPlaceText.h"

#include "app/Editor.h"
#include "app/WindowEvents.h"
#include "app/canvas/View.h"
#include "app/tools/SelectTool.h"
#include "app/tools/Tools.h"
#include "core/Units.h"
#include "editing/ClickSelect.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/History.h"
#include "model/SelectionStatus.h"
#include "model/Visit.h"
#include "platform/CanvasWindow.h"
#include "platform/StatusHooks.h"
#include "properties/PropertyCommands.h"
#include "text/TextObject.h"

#include <cmath>

namespace velmar {

namespace {

// The text being edited, known by address and id: the drawing may change under the editor.
struct EditedText {
    TextObject* text = nullptr;
    // Tells the edited text from another object that has since come to lie at the same address.
    u32 id = 0;
};

// One record for the whole program: EditTextInPlace fills it and FinishInPlaceText empties it.
EditedText& TheEditedText() {
    static EditedText edited;
    return edited;
}

// Searches nested groups depth first and only compares the wanted address, without following it,
// so it may be asked about an object that no longer exists.
bool InDrawing(const GraphicObject& container, const GraphicObject* wanted) {
    const Group* group = As<Group>(container);
    if (!group)
        return false;
    for (u32 i = 0; i < group->ChildCount(); ++i) {
        const GraphicObject* child = group->ChildAt(i);
        if (child == wanted || InDrawing(*child, wanted))
            return true;
    }
    return false;
}

} // namespace

void EditTextInPlace(Document& document, TextObject& text, bool isNew) {
    platform::CanvasWindow* canvas = WindowsOf(document).Canvas;
    if (!canvas)
        return;
    // The text must be the whole selection, because the commit runs its command on the selection.
    if (!text.IsSelected() || document.Selection.Count() != 1) {
        ClickSelect(document, &text, 0);
        InvalidateCanvas(true);
    }
    TheEditedText() = {&text, text.GetId()};
    const Matrix& placement = text.GetTextMatrix();
    // The root of the determinant's size is the mean scale: factors 2 and 8 give 4, and a pure
    // rotation gives 1. A matrix that flattens the text gives 0, for which the font size below
    // uses 1.
    const double stretch =
        std::sqrt(std::fabs(placement.m11 * placement.m22 - placement.m12 * placement.m21));
    const PixelPoint start = DocumentToPixel(document, text.GetPosition());
    platform::InPlaceText request;
    request.text = text.GetText().CStr();
    request.font = text.GetFontName().CStr();
    request.pixelSize =
        text.GetSize() * PixelsPerPoint * document.View.ZoomFactor * (stretch > 0 ? stretch : 1);
    request.bold = text.IsBold();
    request.italic = text.IsItalic();
    request.x = start.x;
    request.y = start.y;
    request.selectAll = isNew;
    canvas->EditTextInPlace(request);
}

bool EditTextAt(Document& document, int x, int y) {
    // A running drag or another tool keeps the double click from opening the editor.
    if (CurrentTool(document) != ToolSelect || (document.Tool.ToolState & DragActive))
        return false;
    const Point p = PixelToDocument(document, x, y);
    TextObject* text = As<TextObject>(ObjectUnder(document, p.x, p.y));
    if (!text)
        return false;
    EditTextInPlace(document, *text, false);
    return true;
}

void FinishInPlaceText(Document& document, bool commit, const std::string& typed) {
    const EditedText edited = TheEditedText();
    // Emptied before the checks, so that every way out forgets the text and a second call does
    // nothing.
    TheEditedText() = {};
    TextObject* text = edited.text;
    // The order matters: InDrawing must confirm the address before GetId and GetText read through
    // it.
    if (!commit || typed.empty() || !text || !InDrawing(document, text) || text->GetId() != edited.id ||
        typed == text->GetText().CStr())
        return;
    // The selection may have changed while the editor was open.
    if (!text->IsSelected() || document.Selection.Count() != 1)
        ClickSelect(document, text, 0);
    {
        // The inner block ends the step before the status and the panel are refreshed.
        HistoryStep step(document, StepScope::Selection);
        const std::string command = "SetText " + typed;
        ExecPropertyCommand(document, command.c_str(), false, nullptr);
    }
    UpdateSelectionStatus(document);
    platform::CurrentStatusHooks().RefreshPropertiesPanel(document);
    InvalidateCanvas(true);
}

} // namespace velmar
