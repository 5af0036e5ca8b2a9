// velmar-cli: the document engine without a window. Converts drawings between file formats,
// reports what a drawing holds, and applies the registered operations to a drawing.
#include "cli/ApplyOperation.h"
#include "cli/CliUi.h"
#include "cli/DrawingFiles.h"
#include "cli/DrawingInfo.h"
#include "model/Document.h"
#include "platform/emf/EmfDevice.h"
#include "platform/freetype/FreeTypeFontEngine.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::cli;

namespace {

constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

const char kUsage[] =
    "Aufruf: velmar-cli convert EIN AUS [--plain] | info EIN | apply EIN AUS OP [ARG...] [OP ...]";

int Usage(const std::string& problem) {
    ReportError(problem + " (" + kUsage + ")");
    return kBadUsage;
}

// Checks the file names of a command before anything is read.
int CheckFiles(const std::string& in, const std::string* out) {
    if (!CanRead(KindOfFile(in)))
        return Usage("'" + in + "' ist kein lesbares Dateiformat (.velMar, .g, .jgs)");
    if (out && !CanWrite(KindOfFile(*out)))
        return Usage("'" + *out +
                     "' ist kein schreibbares Dateiformat (.velMar, .svg, .emf, .g, .jgs, .png, .pdf)");
    return 0;
}

int Convert(const std::vector<std::string>& args) {
    bool plain = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--plain")
            plain = true;
        else
            files.push_back(arg);
    }
    if (files.size() != 2)
        return Usage("convert braucht eine Eingabe- und eine Ausgabedatei");
    if (int status = CheckFiles(files[0], &files[1]))
        return status;
    auto doc = std::make_unique<Document>();
    if (!ReadDrawing(*doc, files[0]) || !WriteDrawing(*doc, files[1], plain))
        return kBadInput;
    return 0;
}

int Info(const std::vector<std::string>& args) {
    if (args.size() != 1)
        return Usage("info braucht genau eine Eingabedatei");
    if (int status = CheckFiles(args[0], nullptr))
        return status;
    auto doc = std::make_unique<Document>();
    if (!ReadDrawing(*doc, args[0]))
        return kBadInput;
    std::fputs(DescribeDrawing(*doc).c_str(), stdout);
    return 0;
}

struct PlannedOperation {
    const ApplyOperation* operation;
    std::vector<std::string> args;
};

// Splits the words after IN OUT into operations with their arguments; false after a report.
bool PlanOperations(const std::vector<std::string>& words, std::vector<PlannedOperation>& plan) {
    std::size_t i = 0;
    while (i < words.size()) {
        const ApplyOperation* operation = FindApplyOperation(words[i]);
        if (!operation) {
            Usage("unbekannte Operation '" + words[i] + "'");
            return false;
        }
        PlannedOperation step{operation, {}};
        ++i;
        while (i < words.size() && step.args.size() < operation->maxArgs && !FindApplyOperation(words[i]))
            step.args.push_back(words[i++]);
        if (step.args.size() < operation->minArgs) {
            Usage("'" + operation->word + "' braucht mindestens " + std::to_string(operation->minArgs) +
                  " Argumente");
            return false;
        }
        plan.push_back(std::move(step));
    }
    return true;
}

int Apply(const std::vector<std::string>& args) {
    if (args.size() < 3)
        return Usage("apply braucht eine Eingabedatei, eine Ausgabedatei und mindestens eine Operation");
    if (int status = CheckFiles(args[0], &args[1]))
        return status;
    std::vector<PlannedOperation> plan;
    if (!PlanOperations({args.begin() + 2, args.end()}, plan))
        return kBadUsage;
    auto doc = std::make_unique<Document>();
    if (!ReadDrawing(*doc, args[0]))
        return kBadInput;
    for (const PlannedOperation& step : plan) {
        std::string error;
        if (!step.operation->run(*doc, step.args, error))
            return Usage("'" + step.operation->word + "': " + error);
    }
    return WriteDrawing(*doc, args[1], false) ? 0 : kBadInput;
}

int Run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "convert")
        return Convert(args);
    if (command == "info")
        return Info(args);
    if (command == "apply")
        return Apply(args);
    return Usage("unbekannter Befehl '" + command + "'");
}

} // namespace

int main(int argc, char** argv) {
    CliUi ui;
    platform::ScopedUi scope(ui);
    platform::FreeTypeFontEngine fonts;
    platform::ScopedFontEngine fontScope(fonts);
    platform::InstallEmfDevice();
    if (argc < 2)
        return Usage("kein Befehl");
    try {
        return Run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::bad_alloc&) {
        ReportError("Nicht genug Speicher; der Befehl wurde abgebrochen, nichts wurde geschrieben.");
        return kBadInput;
    }
}
