// `velmar-cli apply` operations of the history: taking back and redoing the steps of the
// operations before them.
#include "cli/ApplyOperation.h"

#include "model/Document.h"

namespace velmar::cli {

namespace {

// Without a step to take back or redo there is nothing to do, which is no error.
bool Undo(Document& document, std::span<const std::string>, std::string&) {
    document.GetHistory().Undo();
    return true;
}

bool Redo(Document& document, std::span<const std::string>, std::string&) {
    document.GetHistory().Redo();
    return true;
}

const RegisterApplyOperations registration{
    {"undo", 0, 0, Undo},
    {"redo", 0, 0, Redo},
};

} // namespace

} // namespace velmar::cli
