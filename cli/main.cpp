// velmar-cli: the document engine without a window. Converts drawings between file formats,
// reports what a drawing holds, and applies the registered operations to a drawing.
#include "cli/ApplyOperation.h"
#include "cli/CliUi.h"
#include "cli/DrawingFiles.h"
#include "cli/DrawingInfo.h"
#include "model/Document.h"
#include "platform/cairo/CairoPdfSurface.h"
#include "platform/emf/EmfDevice.h"
#include "platform/freetype/FreeTypeFontEngine.h"

#include <QCommandLineParser>
#include <QStringList>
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

const char kUsage[] = "Aufruf: velmar-cli convert EIN AUS [--plain] [--aliased] [--to FORMAT] | info EIN | "
                      "apply [--to FORMAT] EIN AUS OP [ARG...] [OP ...]";

const char kHelp[] =
    "Aufruf: velmar-cli [--help] [--version] BEFEHL ...\n"
    "\n"
    "Die Zeichnungen von Velmar ohne Fenster, für Skripte.\n"
    "\n"
    "Befehle:\n"
    "  convert EIN AUS [--plain] [--aliased] [--to FORMAT] [--page SEITE]\n"
    "        liest EIN (.velMar .g .jgs .svg .dxf) und schreibt AUS (.velMar .svg .emf .g .jgs .png .pdf)\n"
    "  info EIN\n"
    "        Ebenen, Anzahl der Objekte und Umriss der Zeichnung\n"
    "  apply [--to FORMAT] EIN AUS OP [ARG...] [OP ...]\n"
    "        wendet die Operationen des Editors der Reihe nach an und schreibt AUS, z. B.\n"
    "        select-all iso left, select-name Kante rotate 30 cw\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe\n"
    "  -v, --version  die Version\n"
    "  --plain        Austauschdateien ungepackt schreiben\n"
    "  --aliased      Bilder (.png) in ganzen Pixeln statt geglättet zeichnen\n"
    "  --to FORMAT    Format der Ausgabe statt der Endung: velMar, svg, emf, g, jgs, png, pdf\n"
    "  --page SEITE   Seite der PDF-Datei: drawing (die Zeichnung mit 10 pt Rand), a4, a3, letter\n"
    "\n"
    "'-' als EIN liest die Standardeingabe (eine Velmar-Datei oder eine Austauschdatei), '-' als\n"
    "AUS schreibt mit --to FORMAT auf die Standardausgabe.\n"
    "Exit-Code 0: fertig, 1: fehlerhafte Eingabe, 2: falscher Aufruf. AUS wird nur bei Erfolg\n"
    "geschrieben.\n";

int Usage(const std::string& problem) {
    ReportError(problem + " (" + kUsage + ")");
    return kBadUsage;
}

// The arguments as Qt strings that keep every byte (a file name need not be valid UTF-8); the
// option names themselves are plain ASCII.
QStringList ByteStrings(const std::vector<std::string>& words) {
    QStringList list;
    for (const std::string& word : words)
        list.append(QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
    return list;
}

std::string Bytes(const QString& word) {
    return word.toLatin1().toStdString();
}

std::vector<std::string> ByteWords(const QStringList& list) {
    std::vector<std::string> words;
    for (const QString& word : list)
        words.push_back(Bytes(word));
    return words;
}

// Why the words could not be parsed, in the tool's own words: an option that is not known, else
// the one option with a value (--to) without it.
std::string ParseProblem(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return "--to braucht ein FORMAT";
    const std::string name = Bytes(unknown.first());
    return "unbekannte Option '" + std::string(name.size() == 1 ? "-" : "--") + name + "'";
}

// The options of a command and its positional words; false after a usage report.
bool ParseCommand(QCommandLineParser& parser, const std::string& command,
                  const std::vector<std::string>& args, std::vector<std::string>& words) {
    QStringList list = ByteStrings(args);
    list.prepend(QString::fromLatin1(command.c_str()));
    if (!parser.parse(list)) {
        Usage(command + ": " + ParseProblem(parser));
        return false;
    }
    words = ByteWords(parser.positionalArguments());
    return true;
}

QCommandLineOption ToOption() {
    return QCommandLineOption("to", "Format der Ausgabe", "FORMAT");
}

// The kind of the output: the --to word when given, else the extension of out; Unknown after a
// usage report.
FileKind OutputKind(const QCommandLineParser& parser, const QCommandLineOption& to, const std::string& out) {
    if (parser.isSet(to)) {
        const std::string word = Bytes(parser.value(to));
        const FileKind kind = KindOfFormat(word);
        if (!CanWrite(kind))
            Usage("'" + word + "' ist kein schreibbares Format (velMar, svg, emf, g, jgs, png, pdf)");
        return kind;
    }
    if (IsStandardStream(out)) {
        Usage("für die Standardausgabe fehlt --to FORMAT");
        return FileKind::Unknown;
    }
    const FileKind kind = KindOfFile(out);
    if (!CanWrite(kind))
        Usage("'" + out + "' ist kein schreibbares Dateiformat (.velMar, .svg, .emf, .g, .jgs, .png, .pdf)");
    return kind;
}

// Checks the input file name of a command before anything is read.
int CheckInput(const std::string& in) {
    if (!IsStandardStream(in) && !CanRead(KindOfFile(in)))
        return Usage("'" + in + "' ist kein lesbares Dateiformat (.velMar, .g, .jgs, .svg, .dxf)");
    return 0;
}

int Convert(const std::vector<std::string>& args) {
    QCommandLineParser parser;
    const QCommandLineOption plain("plain");
    const QCommandLineOption aliased("aliased");
    const QCommandLineOption to = ToOption();
    const QCommandLineOption page("page", "Seite", "SEITE");
    parser.addOptions({plain, aliased, to, page});
    std::vector<std::string> files;
    if (!ParseCommand(parser, "convert", args, files))
        return kBadUsage;
    if (files.size() != 2)
        return Usage("convert braucht eine Eingabe- und eine Ausgabedatei");
    if (int status = CheckInput(files[0]))
        return status;
    const FileKind kind = OutputKind(parser, to, files[1]);
    if (kind == FileKind::Unknown)
        return kBadUsage;
    OutputOptions options;
    options.plain = parser.isSet(plain);
    if (parser.isSet(page) && !PdfPageOfWord(Bytes(parser.value(page)), options.page))
        return Usage("'" + Bytes(parser.value(page)) + "' ist keine Seite (a4, a3, letter, drawing)");
    auto doc = std::make_unique<Document>();
    // Pictures are drawn smooth unless whole pixels are asked for.
    doc->Display.SmoothDisplay = parser.isSet(aliased) ? 0 : 1;
    if (!ReadDrawing(*doc, files[0]) || !WriteDrawing(*doc, files[1], kind, options))
        return kBadInput;
    return 0;
}

int Info(const std::vector<std::string>& args) {
    QCommandLineParser parser;
    std::vector<std::string> files;
    if (!ParseCommand(parser, "info", args, files))
        return kBadUsage;
    if (files.size() != 1)
        return Usage("info braucht genau eine Eingabedatei");
    if (int status = CheckInput(files[0]))
        return status;
    auto doc = std::make_unique<Document>();
    if (!ReadDrawing(*doc, files[0]))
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
    // Options only before the files: the words of the operations may start with a dash ("-10").
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption to = ToOption();
    parser.addOption(to);
    std::vector<std::string> words;
    if (!ParseCommand(parser, "apply", args, words))
        return kBadUsage;
    if (words.size() < 3)
        return Usage("apply braucht eine Eingabedatei, eine Ausgabedatei und mindestens eine Operation");
    if (int status = CheckInput(words[0]))
        return status;
    const FileKind kind = OutputKind(parser, to, words[1]);
    if (kind == FileKind::Unknown)
        return kBadUsage;
    std::vector<PlannedOperation> plan;
    if (!PlanOperations({words.begin() + 2, words.end()}, plan))
        return kBadUsage;
    auto doc = std::make_unique<Document>();
    if (!ReadDrawing(*doc, words[0]))
        return kBadInput;
    for (const PlannedOperation& step : plan) {
        std::string error;
        // An operation that has told why it refused leaves no error text.
        if (!step.operation->run(*doc, step.args, error))
            return error.empty() ? kBadInput : Usage("'" + step.operation->word + "': " + error);
    }
    return WriteDrawing(*doc, words[1], kind, OutputOptions{}) ? 0 : kBadInput;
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
    platform::InstallCairoPdfSurface();
    // The options before the command; everything from the command on belongs to the command.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({"h", "help"}, "Hilfe");
    const QCommandLineOption version({"v", "version"}, "Version");
    parser.addOptions({help, version});
    if (!parser.parse(ByteStrings({argv, argv + argc})))
        return Usage(ParseProblem(parser));
    if (parser.isSet(help)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs("velmar-cli " VELMAR_VERSION "\n", stdout);
        return 0;
    }
    const std::vector<std::string> words = ByteWords(parser.positionalArguments());
    if (words.empty())
        return Usage("kein Befehl");
    try {
        return Run(words[0], std::vector<std::string>(words.begin() + 1, words.end()));
    } catch (const std::bad_alloc&) {
        ReportError("Nicht genug Speicher; der Befehl wurde abgebrochen, nichts wurde geschrieben.");
        return kBadInput;
    }
}
