// Fuzz target: a fuzzed drawing goes through a random sequence of `velmar-cli apply` operations
// with random arguments (undo and redo among them). Taking back every step must give the drawing
// as loaded, byte for byte, and redoing every step the drawing the steps led to.
//
// Input: the drawing's text at the front; the operations are drawn from the bytes at the end.
#include "cli/ApplyOperation.h"
#include "fuzz/SilentUi.h"
#include "model/Document.h"
#include "model/History.h"
#include "nativeformat/NativeReader.h"
#include "nativeformat/NativeWriter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using velmar::cli::ApplyOperation;

constexpr int kMostOperations = 24;
constexpr std::size_t kMostExtraArgs = 6;

// Words the operations know, and some they do not.
const char* const kWords[] = {
    "X",          "Y",         "Z",           "x",     "XY",          "ZY",          "ZX",    "XZ",
    "cw",         "ccw",       "foreshorten", "left",  "right",       "top1",        "top2",  "from-left",
    "from-right", "from-top1", "from-top2",   "frame", "spokes",      "slices",      "start", "top",
    "bottom",     "centre",    "ticks",       "axes",  "archimedean", "logarithmic", "-111",  "-1",
    "1",          "111",       "G",           "a",     "b",           "inner",       "below", "",
    "nan",        "inf",       "1e999",       "-0",    "50%",         "1,5",         "abc",   "5x",
};

const char* const kUnits[] = {"", "mm", "pt", "cm", "in", "%", "µ"};

const char* const kProperties[] = {
    "SetPenWidth", "SetStroke", "SetFill",     "SetStrokeColor", "SetFillColor", "SetDashDot",
    "SetName",     "SetText",   "SetTextFont", "SetTextSize",    "SetTextStyle", "SetTextPosition",
};

// One branch gives whole numbers from -400 to 400, the other any finite double, whose 17
// significant digits read back to the same value. The longest such text has 24 characters, well
// inside the buffer.
std::string Number(FuzzedDataProvider& input) {
    char text[64];
    if (input.ConsumeBool())
        std::snprintf(text, sizeof text, "%d", input.ConsumeIntegralInRange(-400, 400));
    else
        std::snprintf(text, sizeof text, "%.17g", input.ConsumeFloatingPoint<double>());
    return text;
}

// An argument takes one of four shapes: a listed word, a number such as "12", a number with a unit
// such as "12mm", or a property script such as "SetPenWidth 12 5". The script stays one argument
// although it holds blanks.
std::string Word(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return kWords[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kWords) - 1)];
    case 1:
        return Number(input);
    case 2:
        return Number(input) + kUnits[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kUnits) - 1)];
    default: {
        std::string script =
            kProperties[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kProperties) - 1)];
        script += ' ';
        script += input.ConsumeBool()
                      ? Number(input)
                      : kWords[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kWords) - 1)];
        if (input.ConsumeBool())
            script += " " + Number(input);
        return script;
    }
    }
}

// The operations that change the drawing or the selection, the history's among them.
std::vector<const ApplyOperation*> DrawingOperations() {
    // The operations are kept by address, so the table behind ApplyOperations must stay in place
    // for the whole run.
    std::vector<const ApplyOperation*> operations;
    for (const ApplyOperation& op : velmar::cli::ApplyOperations())
        if (op.word != "print")
            operations.push_back(&op);
    return operations;
}

std::string Written(velmar::Document& document) {
    velmar::String out;
    WriteNative(document, out);
    return std::string(out.View());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar::fuzzing::SilenceMessages();
    velmar::fuzzing::InstallFonts();
    static const std::vector<const ApplyOperation*> operations = DrawingOperations();

    FuzzedDataProvider input(data, size);
    struct Call {
        const ApplyOperation* op;
        std::vector<std::string> args;
    };
    // Every call is drawn before ConsumeRemainingBytesAsString, which takes all that is still
    // unread and would leave later draws only their lowest values.
    std::vector<Call> calls(input.ConsumeIntegralInRange(0, kMostOperations));
    for (Call& call : calls) {
        call.op = operations[input.ConsumeIntegralInRange<std::size_t>(0, operations.size() - 1)];
        // If an operation takes 1 to 3 arguments, extra is 2 and the call gets 1 to 3; a much
        // larger maxArgs adds at most 6 to the minimum.
        const std::size_t extra = std::min(call.op->maxArgs - call.op->minArgs, kMostExtraArgs);
        call.args.resize(call.op->minArgs + input.ConsumeIntegralInRange<std::size_t>(0, extra));
        for (std::string& arg : call.args)
            arg = Word(input);
    }

    auto document = std::make_unique<velmar::Document>();
    if (!velmar::LoadNativeText(*document, input.ConsumeRemainingBytesAsString()))
        return 0;
    velmar::History& history = document->GetHistory();
    // Without this, the undo loop below could go back past the loaded drawing if loading left
    // steps in the history.
    history.Clear();
    const std::string loaded = Written(*document);

    for (const Call& call : calls) {
        std::string error;
        // The outcome is not looked at: an operation that refuses its arguments must still leave a
        // drawing that undo can take back to loaded.
        call.op->run(*document, call.args, error);
    }
    // The sequence may end with steps undone. After step A, step B and an undo, this brings B
    // back, so result is the state at the end of the history, the same one the last redo loop
    // reaches.
    while (history.Redo()) {
    }
    const std::string result = Written(*document);
    while (history.Undo()) {
    }
    // The trap stops the process in every build type, unlike an assert, which NDEBUG removes.
    if (Written(*document) != loaded)
        __builtin_trap();
    while (history.Redo()) {
    }
    if (Written(*document) != result)
        __builtin_trap();
    return 0;
}
