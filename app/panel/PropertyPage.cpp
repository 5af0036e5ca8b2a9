// What the pages of the properties panel share: number texts and running a command.
#include "app/panel/PropertyPages.h"

#include "app/canvas/View.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/SelectionStatus.h"
#include "properties/PropertyCommands.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace velmar {

String WithDecimalComma(const char* text) {
    String out(text);
    out.ReplaceChar('.', ',');
    return out;
}

std::string WithDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void PropertyPage::Execute(const char* command, bool recurse) {
    // Typing in one field gives one step: the edits of the same property merge.
    HistoryStep undoStep(document_, StepScope::Selection);
    const std::string_view text(command);
    undoStep.SetMergeKey(std::string(text.substr(0, text.find_first_of(" \r\n"))).c_str());
    ExecPropertyCommand(document_, command, recurse, nullptr);
    // The selection stays, but what the status bar says of it may change (a text's length).
    UpdateSelectionStatus(document_);
    InvalidateCanvas(true);
}

GraphicObject* PropertyPage::FirstSelected() const {
    return document_.Selection.Count() > 0 ? document_.Selection[0] : nullptr;
}

} // namespace velmar
