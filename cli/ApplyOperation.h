// One operation of `velmar-cli apply`: the word that names it, how many argument words it takes,
// and what it does to the drawing. Each cli/*Operations.cpp registers its own table at start-up.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace velmar {
class Document;
}

namespace velmar::cli {

// Runs the operation on the drawing. An operation that cannot apply (empty selection, wrong kind)
// does nothing and still succeeds; false means the arguments are unusable, with `error` saying why.
using ApplyFunction = bool (*)(Document& document, std::span<const std::string> args, std::string& error);

struct ApplyOperation {
    std::string word;
    std::size_t minArgs = 0;
    // The parser hands over up to this many following words that are not themselves operation words.
    std::size_t maxArgs = 0;
    ApplyFunction run = nullptr;
    // Whether it works on the selection: with nothing selected it is reported ("Nichts
    // ausgewählt: OP") and, with --strict, refused.
    bool needsSelection = false;
};

constexpr bool kOnSelection = true;

constexpr std::size_t kAnyNumberOfArgs = std::numeric_limits<std::size_t>::max();

// Whether new objects can go into the current layer; a locked one is reported (bad input) for
// the operations that draw, which would otherwise do nothing and succeed.
bool CurrentLayerTakesObjects(Document& document);

// All registered operations, in registration order.
const std::vector<ApplyOperation>& ApplyOperations();
const ApplyOperation* FindApplyOperation(const std::string& word);

// A file-level object of this type registers a table of operations before main runs.
struct RegisterApplyOperations {
    explicit RegisterApplyOperations(std::initializer_list<ApplyOperation> operations);
};

} // namespace velmar::cli
