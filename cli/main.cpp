// velmar-cli: the document engine without a window. Converts drawings between file formats,
// reports what a drawing holds, and applies the registered operations to a drawing.
#include "cli/ApplyOperation.h"
#include "cli/CliUi.h"
#include "cli/CommandWords.h"
#include "cli/Counted.h"
#include "cli/DrawingFiles.h"
#include "cli/DrawingInfo.h"
#include "cli/PageOutputs.h"
#include "model/Document.h"
#include "platform/cairo/CairoPdfSurface.h"
#include "platform/emf/EmfDevice.h"
#include "platform/freetype/FreeTypeFontEngine.h"
#include "qt/paint/PictureExport.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::cli;

namespace {

// Also the exit code when writing fails, when an operation refuses, and when --strict turns a
// warning into a failure.
constexpr int kBadInput = 1;
constexpr int kBadUsage = 2;

const char kUsage[] =
    "Aufruf: velmar-cli convert EIN AUS [OPTION...] | convert --to FORMAT [--out-dir ORDNER] EIN... | "
    "info [--json] EIN | apply EIN AUS OP [ARG...] [OP ...]";

const char kHelp[] =
    "Aufruf: velmar-cli [--help] [--version] BEFEHL ...\n"
    "\n"
    "Die Zeichnungen von Velmar ohne Fenster, für Skripte.\n"
    "\n"
    "Befehle:\n"
    "  convert EIN AUS [OPTION...]\n"
    "        liest EIN (.velMar .g .jgs .svg .dxf, andere nach dem Inhalt) und schreibt AUS\n"
    "        (.velMar .svg .emf .g .jgs .png .pdf)\n"
    "  convert --to FORMAT [--out-dir ORDNER] EIN...\n"
    "        wandelt viele Dateien in einem Lauf; die Namen der Ausgaben kommen von den Eingaben\n"
    "  info [--json] EIN\n"
    "        Ebenen, Anzahl der Objekte und Umriss der Zeichnung; mit --json alle Objekte als JSON\n"
    "  apply EIN AUS OP [ARG...] [OP ...]\n"
    "        wendet die Operationen des Editors der Reihe nach an und schreibt AUS, z. B.\n"
    "        select-all iso left, select-name Kante rotate 30 cw\n"
    "\n"
    "Optionen (an jeder Stelle; nach -- ist alles Datei oder Operation):\n"
    "  -h, --help          diese Hilfe\n"
    "  -V, -v, --version   die Version\n"
    "  --to FORMAT         Format der Ausgabe statt der Endung: velMar, svg, emf, g, jgs, png, pdf\n"
    "  --out-dir ORDNER    Ordner der Ausgaben beim Wandeln vieler Dateien\n"
    "  --plain             Austauschdateien ungepackt schreiben\n"
    "  --page SEITE        Seite der PDF-Datei: drawing (die Zeichnung mit 10 pt Rand), a4, a3, letter\n"
    "  --dpi N             Auflösung des Bildes (.png) in Pixeln je Zoll, Vorgabe 96\n"
    "  --width B, --height H\n"
    "                      Breite oder Höhe des Bildes in Pixeln; die andere folgt dem Seitenverhältnis\n"
    "  --background FARBE  Hintergrund des Bildes: RRGGBB, white, black oder transparent\n"
    "  --area BEREICH      was das Bild zeigt: drawing (Vorgabe), page oder selection\n"
    "  --aliased           Bilder in ganzen Pixeln statt geglättet zeichnen\n"
    "  --json              info als JSON\n"
    "  --strict            Warnungen (eine beschädigte Eingabe, übersprungene Einträge, \"Nichts\n"
    "                      ausgewählt\") beenden mit Exit-Code 1\n"
    "\n"
    "'-' als EIN liest die Standardeingabe (eine Velmar-Datei oder eine Austauschdatei), '-' als\n"
    "AUS schreibt mit --to FORMAT auf die Standardausgabe; /dev/null und Pipes werden direkt\n"
    "beschrieben.\n"
    "Exit-Code 0: fertig, 1: fehlerhafte Eingabe, 2: falscher Aufruf. AUS wird nur bei Erfolg\n"
    "geschrieben.\n";

// Returns the exit code, so that commands can report and leave in one statement.
int Usage(const std::string& problem) {
    ReportError(problem + " (" + kUsage + ")");
    return kBadUsage;
}

// The arguments as Qt strings that keep every byte (a file name need not be valid UTF-8); the
// option names themselves are plain ASCII.
QStringList ByteStrings(const std::vector<std::string>& words) {
    // Latin-1 maps each byte to the character of the same number and back: the byte 0xFC becomes
    // U+00FC and returns as 0xFC. Decoding as UTF-8 would replace invalid bytes, and the file
    // would no longer be found under its name.
    QStringList list;
    for (const std::string& word : words)
        list.append(QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
    return list;
}

// The way back from ByteStrings. It is exact only for text made there, since characters above
// U+00FF have no Latin-1 byte.
std::string Bytes(const QString& word) {
    return word.toLatin1().toStdString();
}

std::vector<std::string> ByteWords(const QStringList& list) {
    std::vector<std::string> words;
    for (const QString& word : list)
        words.push_back(Bytes(word));
    return words;
}

// Why the words before the command could not be parsed.
std::string ParseProblem(const QCommandLineParser& parser) {
    // Unknown options are asked for first to give a message in the wording of this tool; any other
    // problem is left to the parser's own text. Only the first unknown name is reported.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText().toStdString();
    const std::string name = Bytes(unknown.first());
    // The parser gives the name without its dashes, so they are put back by length: "x" becomes -x
    // and "foo" becomes --foo.
    return "unbekannte Option '" + std::string(name.size() == 1 ? "-" : "--") + name + "'";
}

// These two stand before kOutputRules because the list copies them when it is built, and objects
// of one source file are initialised in the order of their definition. kStrict is also used by
// info, which takes none of the output options.
const OptionRule kStrict{"strict", ""};
const OptionRule kTo{"to", "ein FORMAT"};
// The options that shape an output file.
const std::vector<OptionRule> kOutputRules = {kTo,
                                              {"plain", ""},
                                              {"aliased", ""},
                                              {"page", "eine SEITE"},
                                              {"dpi", "N"},
                                              {"width", "eine Breite"},
                                              {"height", "eine Höhe"},
                                              {"background", "eine FARBE"},
                                              {"area", "einen BEREICH"},
                                              kStrict};

// The words of a command; false after a usage report.
bool SplitCommand(const std::string& command, const std::vector<std::string>& args,
                  const std::vector<OptionRule>& rules, CommandWords& words) {
    std::string problem;
    if (!SplitCommandWords(args, rules, words, problem)) {
        // The command name is put in front of the problem, and the report is already made when
        // false is returned. Callers then only pass on kBadUsage.
        Usage(command + ": " + problem);
        return false;
    }
    return true;
}

// A whole number from 1 to most; false when the word is none.
bool PositiveNumber(const std::string& word, double most, double& value) {
    // The end pointer must stand on the closing zero, so "96x" is refused. Fractions do pass, for
    // instance 150.5 as dpi; a caller that needs a whole number has to test for it. Infinity fails
    // the upper limit and NaN fails both comparisons.
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == 0 && value > 0 && value <= most;
}

// The output options of the words; false after a usage report.
bool ReadOutputOptions(const CommandWords& words, OutputOptions& options) {
    // Options that were not given keep the defaults of OutputOptions. The checks stop at the first
    // bad value, so one run reports one problem.
    options.plain = words.Has("plain");
    // The comma operator discards the result of Usage and returns false. Returning that result
    // directly would turn the exit code 2 into true, and the bad option would count as accepted.
    if (words.Has("page") && !PdfPageOfWord(words.Value("page"), options.page))
        return Usage("'" + words.Value("page") + "' ist keine Seite (a4, a3, letter, drawing)"), false;
    PictureOptions& picture = options.picture;
    double value = 0;
    if (words.Has("dpi")) {
        if (!PositiveNumber(words.Value("dpi"), 10000, value))
            return Usage("--dpi braucht eine Zahl über 0 bis 10000, nicht '" + words.Value("dpi") + "'"),
                   false;
        picture.dpi = value;
    }
    for (const char* side : {"width", "height"}) {
        if (!words.Has(side))
            continue;
        // The comparison with the floor adds the whole-number test that PositiveNumber lacks: 0.5
        // is above 0 but differs from its floor 0 and is refused. The upper limit also keeps the
        // cast to int below within range.
        if (!PositiveNumber(words.Value(side), kLargestPictureSide, value) || value != std::floor(value))
            return Usage(std::string("--") + side + " braucht eine ganze Zahl von 1 bis " +
                         std::to_string(kLargestPictureSide) + ", nicht '" + words.Value(side) + "'"),
                   false;
        (std::string(side) == "width" ? picture.width : picture.height) = static_cast<int>(value);
    }
    if (words.Has("background") && !BackgroundOfWord(words.Value("background"), picture))
        return Usage("'" + words.Value("background") +
                     "' ist keine Farbe (RRGGBB, white, black, transparent)"),
               false;
    if (words.Has("area") && !PictureAreaOfWord(words.Value("area"), picture.area))
        return Usage("'" + words.Value("area") + "' ist kein Bereich (page, drawing, selection)"), false;
    return true;
}

// The kind of an output: the --to word when given, else the extension of out; Unknown after a
// usage report.
FileKind OutputKind(const CommandWords& words, const std::string& out) {
    // --to wins over the extension, so an output file may have any name when the format is given.
    if (words.Has("to")) {
        const std::string& word = words.Value("to");
        const FileKind kind = KindOfFormat(word);
        if (!CanWrite(kind))
            Usage("'" + word + "' ist kein schreibbares Format (velMar, svg, emf, g, jgs, png, pdf)");
        return kind;
    }
    // A stream has no extension to tell the format from, so --to is required for it.
    if (IsStandardStream(out)) {
        Usage("für die Standardausgabe fehlt --to FORMAT");
        return FileKind::Unknown;
    }
    const FileKind kind = KindOfFile(out);
    if (!CanWrite(kind))
        Usage("'" + out + "' ist kein schreibbares Dateiformat (.velMar, .svg, .emf, .g, .jgs, .png, .pdf)");
    return kind;
}

// Reads in; false after a report. What the reading reported without failing (a damaged file,
// skipped entries) is a warning, which fails the run with --strict.
bool ReadInput(Document& doc, const std::string& in, const CommandWords& words) {
    // The watch must be set up before the reading, and Shown is asked only after it, which the
    // order of the && operands ensures. Without --strict a damaged drawing that could still be
    // read goes on to be written.
    MessageWatch watch;
    return ReadDrawing(doc, in) && !(watch.Shown() && words.Has("strict"));
}

// Reads in and writes out; false after a report.
bool ConvertOne(const std::string& in, const std::string& out, FileKind kind, const OutputOptions& options,
                const CommandWords& words) {
    // Each conversion gets a new Document, so nothing from one input of a batch reaches the next.
    auto doc = std::make_unique<Document>();
    // Pictures are drawn smooth unless whole pixels are asked for.
    doc->Display.SmoothDisplay = words.Has("aliased") ? 0 : 1;
    // Writing is reached only when reading has succeeded, so an input that fails leaves the output
    // untouched.
    return ReadInput(*doc, in, words) && WriteDrawing(*doc, out, kind, options);
}

// The output of in within folder (in's own folder when folder is empty): its name with the
// format's extension.
std::string BatchOutput(const std::string& in, const std::string& folder, const std::string& format) {
    const std::filesystem::path input(in);
    // Only the last extension is dropped: "plans/house.v2.g" with the format svg has the stem
    // "house.v2" and gives "plans/house.v2.svg", or "out/house.v2.svg" with the folder "out". The
    // format word becomes the extension just as it was typed.
    const std::filesystem::path name = input.stem().string() + "." + format;
    return (folder.empty() ? input.parent_path() / name : std::filesystem::path(folder) / name).string();
}

int ConvertMany(const CommandWords& words, const OutputOptions& options) {
    if (!words.Has("to"))
        return Usage("convert mit mehreren Eingaben braucht --to FORMAT");
    // The empty output name is never looked at, because --to is known to be present here.
    const FileKind kind = OutputKind(words, {});
    if (kind == FileKind::Unknown)
        return kBadUsage;
    // Standard input has no name from which an output name could be made. All inputs are checked
    // before the first conversion, so this mistake leaves no half-finished batch behind.
    for (const std::string& in : words.positional)
        if (IsStandardStream(in))
            return Usage("convert mit mehreren Eingaben liest nicht von der Standardeingabe");
    const std::string folder = words.Has("out-dir") ? words.Value("out-dir") : std::string();
    std::error_code error;
    // The directory test has to come first, because create_directories returns false for a folder
    // that already exists, and that would look like a failure.
    if (!folder.empty() && !std::filesystem::is_directory(folder) &&
        !std::filesystem::create_directories(folder, error)) {
        ReportError("Der Ordner '" + folder + "' konnte nicht angelegt werden.");
        return kBadInput;
    }
    int failed = 0;
    std::set<std::string> written;
    for (const std::string& in : words.positional) {
        const std::string out = BatchOutput(in, folder, words.Value("to"));
        // Two inputs of one name would write the same output; the first one keeps it.
        if (!written.insert(std::filesystem::weakly_canonical(out, error).string()).second) {
            ReportError("'" + in + "' übersprungen: " + out + " wurde in diesem Lauf schon geschrieben.");
            ++failed;
            continue;
        }
        // A failed file is counted and the rest still run; the exit code shows the failure at the
        // end.
        if (!ConvertOne(in, out, kind, options, words))
            ++failed;
    }
    if (failed > 0)
        ReportError(Counted(static_cast<unsigned long long>(failed), "Datei", "Dateien") + " von " +
                    std::to_string(words.positional.size()) + " nicht gewandelt.");
    return failed > 0 ? kBadInput : 0;
}

int Convert(const std::vector<std::string>& args) {
    // Works on a copy, because only convert knows --out-dir. The shared list stays as it is for
    // apply, where that option is refused.
    std::vector<OptionRule> rules = kOutputRules;
    rules.push_back({"out-dir", "einen ORDNER"});
    CommandWords words;
    if (!SplitCommand("convert", args, rules, words))
        return kBadUsage;
    OutputOptions options;
    if (!ReadOutputOptions(words, options))
        return kBadUsage;
    const std::vector<std::string>& files = words.positional;
    if (files.empty())
        return Usage("convert braucht eine Eingabe- und eine Ausgabedatei");
    // Two names without --out-dir always mean input and output, even when --to is given.
    // Converting exactly two or fewer inputs as a batch therefore needs --out-dir.
    if (words.Has("out-dir") || files.size() > 2)
        return ConvertMany(words, options);
    // Exactly one name is left at this point, since none and more than two have been handled
    // above.
    if (files.size() != 2)
        return Usage(
            "convert braucht eine Eingabe- und eine Ausgabedatei (oder --to FORMAT --out-dir ORDNER)");
    // Settled before any reading, so a wrong format is reported without opening the input.
    const FileKind kind = OutputKind(words, files[1]);
    if (kind == FileKind::Unknown)
        return kBadUsage;
    return ConvertOne(files[0], files[1], kind, options, words) ? 0 : kBadInput;
}

int Info(const std::vector<std::string>& args) {
    CommandWords words;
    if (!SplitCommand("info", args, {{"json", ""}, kStrict}, words))
        return kBadUsage;
    if (words.positional.size() != 1)
        return Usage("info braucht genau eine Eingabedatei");
    auto doc = std::make_unique<Document>();
    // With --strict, a warning during reading ends the command here, before anything is printed to
    // standard output.
    if (!ReadInput(*doc, words.positional[0], words))
        return kBadInput;
    std::fputs((words.Has("json") ? DescribeDrawingJson(*doc) : DescribeDrawing(*doc)).c_str(), stdout);
    return 0;
}

// One step of an apply run. The operation is borrowed from the registered table and not owned; the
// arguments are the step's own copies.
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
        // Arguments end at the most the operation takes or at the next word that names an
        // operation. "rotate 30 move 5 0" gives rotate only "30", although it could take two, and
        // move gets "5" and "0". An argument spelled like an operation therefore cannot be passed
        // on.
        while (i < words.size() && step.args.size() < operation->maxArgs && !FindApplyOperation(words[i]))
            step.args.push_back(words[i++]);
        // This check is what allows the operations to index their required arguments without
        // looking at the size.
        if (step.args.size() < operation->minArgs) {
            Usage("'" + operation->word + "' braucht mindestens " +
                  Counted(operation->minArgs, "Argument", "Argumente"));
            return false;
        }
        plan.push_back(std::move(step));
    }
    return true;
}

// Works in the order options, format, plan, reading, steps, writing. Everything that can be wrong
// in the call's structure is found before the input is opened, while argument values are checked
// only when their step runs.
int Apply(const std::vector<std::string>& args) {
    CommandWords words;
    if (!SplitCommand("apply", args, kOutputRules, words))
        return kBadUsage;
    OutputOptions options;
    if (!ReadOutputOptions(words, options))
        return kBadUsage;
    if (words.positional.size() < 3)
        return Usage("apply braucht eine Eingabedatei, eine Ausgabedatei und mindestens eine Operation");
    const std::string& in = words.positional[0];
    const std::string& out = words.positional[1];
    const FileKind kind = OutputKind(words, out);
    if (kind == FileKind::Unknown)
        return kBadUsage;
    std::vector<PlannedOperation> plan;
    // The iterators past the input and output names are valid because at least three words were
    // required above.
    if (!PlanOperations({words.positional.begin() + 2, words.positional.end()}, plan))
        return kBadUsage;
    auto doc = std::make_unique<Document>();
    doc->Display.SmoothDisplay = words.Has("aliased") ? 0 : 1;
    if (!ReadInput(*doc, in, words))
        return kBadInput;
    // All steps change the same document in memory, one after another, so a selection made by one
    // step is there for the next. Leaving the loop early leaves the output unwritten.
    for (const PlannedOperation& step : plan) {
        // Counted before the step runs, since the step itself may change the selection. The
        // operation still runs with nothing selected, and its own argument errors are reported
        // first.
        const bool nothingSelected = step.operation->needsSelection && doc->Selection.Count() == 0;
        // A new text for each step, because an empty one carries a meaning: the reason has been
        // told already and the exit code is 1. A filled one is a wrong call and gives 2.
        std::string error;
        // An operation that has told why it refused leaves no error text.
        if (!step.operation->run(*doc, step.args, error))
            return error.empty() ? kBadInput : Usage("'" + step.operation->word + "': " + error);
        if (nothingSelected) {
            ReportError("Nichts ausgewählt: " + step.operation->word);
            // Without --strict this is only a warning and the remaining steps go on.
            if (words.Has("strict"))
                return kBadInput;
        }
    }
    return WriteDrawing(*doc, out, kind, options) ? 0 : kBadInput;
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
    // The interface and the font engine are declared before the scopes that use them. Destruction
    // runs in reverse order, so each scope ends while its object still exists.
    CliUi ui;
    platform::ScopedUi scope(ui);
    platform::FreeTypeFontEngine fonts;
    platform::ScopedFontEngine fontScope(fonts);
    // The output devices are installed before any command runs, as the commands themselves do not
    // set them up.
    platform::InstallEmfDevice();
    platform::InstallCairoPdfSurface();
    platform::InstallQtPictureRenderer();
    // The options before the command; everything from the command on belongs to the command.
    QCommandLineParser parser;
    // Without this mode the parser would also look at the words after the command and report an
    // option such as --dpi as unknown. With it they stay in the positional words and reach
    // SplitCommand.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({"h", "help"}, "Hilfe");
    const QCommandLineOption version({"V", "v", "version"}, "Version");
    parser.addOptions({help, version});
    // The program name is passed along because the parser takes the first word as such and skips
    // it. parse only returns false on an error, whereas process would print its own message and
    // end the program.
    if (!parser.parse(ByteStrings({argv, argv + argc})))
        return Usage(ParseProblem(parser));
    // Asked before the command is required, so --help works alone. Given together with --version,
    // the help wins.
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
        // The first word picks the command and the others go to it unread, so each command checks
        // its own options.
        return Run(words[0], std::vector<std::string>(words.begin() + 1, words.end()));
    } catch (const std::bad_alloc&) {
        ReportError("Nicht genug Speicher; der Befehl wurde abgebrochen, nichts wurde geschrieben.");
        return kBadInput;
    }
}
