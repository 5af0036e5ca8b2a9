// The undo and redo commands of the edit menu.
#include "app/commands/HistoryCommands.h"

#include "app/tools/Tools.h"
#include "model/Document.h"

namespace velmar {

namespace {

bool GestureUnderWay(const Document& document) {
    return (document.Tool.ToolState & ~kToolNumberMask) != 0;
}

} // namespace

bool UndoCommand(Document& document) {
    return !GestureUnderWay(document) && document.GetHistory().Undo();
}

bool RedoCommand(Document& document) {
    return !GestureUnderWay(document) && document.GetHistory().Redo();
}

} // namespace velmar
