// The table of `velmar-cli apply` operations, filled by the registrations of each operations file.
#include "cli/ApplyOperation.h"

namespace velmar::cli {

namespace {
std::vector<ApplyOperation>& Table() {
    static std::vector<ApplyOperation> table;
    return table;
}
} // namespace

const std::vector<ApplyOperation>& ApplyOperations() {
    return Table();
}

const ApplyOperation* FindApplyOperation(const std::string& word) {
    for (const ApplyOperation& op : Table())
        if (op.word == word)
            return &op;
    return nullptr;
}

RegisterApplyOperations::RegisterApplyOperations(std::initializer_list<ApplyOperation> operations) {
    Table().insert(Table().end(), operations.begin(), operations.end());
}

} // namespace velmar::cli
