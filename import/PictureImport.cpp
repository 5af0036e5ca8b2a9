// The import commands: reading files with their size checked first, reading aside, and telling
// the user. SVG++ and dxflib may throw inside; only running out of memory gets this far.
#include "import/PictureImport.h"

#include "import/DxfReader.h"
#include "import/ImportTree.h"
#include "import/SvgReader.h"
#include "model/Document.h"
#include "model/Group.h"
#include "model/History.h"
#include "model/Layer.h"
#include "platform/Ui.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

namespace velmar {

namespace {

// Turns SVG or DXF bytes into objects and wraps that in the import and open commands. The file
// commands settle the format, load the whole file and hand the bytes to ImportPictureBytes or
// OpenPictureBytes, which read into a detached Group or a separate Document. The open drawing is
// changed only after such a read has succeeded, so a failed one costs a message and nothing else.
// Losses travel in PictureRead as a report and are told to the user by the commands.
bool ReadInto(PictureFormat format, std::string_view bytes, ImportTree& tree, std::string& error) {
    return format == PictureFormat::Svg ? ReadSvg(bytes, tree, error) : ReadDxf(bytes, tree, error);
}

const char* KindName(PictureFormat format) {
    return format == PictureFormat::Svg ? "Die SVG-Grafik" : "Die DXF-Zeichnung";
}

void TellFailure(PictureFormat format, const char* name, const std::string& error) {
    ShowMessage("%s %s konnte nicht gelesen werden. %s", KindName(format), name, error.c_str());
}

void TellLeftOut(const ImportReport& report) {
    if (!report.IsEmpty())
        ShowMessage("%s", report.Message().c_str());
}

// The whole file, its size checked before anything is read; false after a message.
bool ReadPictureFile(const char* path, std::string& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        ShowMessage("Die Datei %s konnte nicht zum Lesen geöffnet werden.", path);
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > ImportLimits{}.largestFile) {
        ShowMessage("Die Datei %s ist größer als 1 GB und wird nicht gelesen.", path);
        return false;
    }
    // A failed size query leaves size without meaning, so it is treated like a file that cannot be
    // opened.
    std::FILE* file = error ? nullptr : std::fopen(path, "rb");
    if (!file) {
        ShowMessage("Die Datei %s konnte nicht zum Lesen geöffnet werden.", path);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    // A file that shrank since its size was taken gives fewer bytes; a truncated picture is
    // refused rather than parsed.
    if (read != bytes.size()) {
        ShowMessage("Die Datei %s konnte nicht zum Lesen geöffnet werden.", path);
        return false;
    }
    return true;
}

std::optional<PictureFormat> FormatOrTell(const char* path) {
    const std::optional<PictureFormat> format = PictureFormatOfName(path);
    if (!format)
        ShowMessage("Die Datei %s ist weder eine SVG-Grafik noch eine DXF-Zeichnung.", path);
    return format;
}

} // namespace

std::optional<PictureFormat> PictureFormatOfName(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a directory: in "plans.svg/house" there is no
    // extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::nullopt;
    std::string ext(path.substr(dot));
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which it does not accept.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".svg")
        return PictureFormat::Svg;
    if (ext == ".dxf")
        return PictureFormat::Dxf;
    return std::nullopt;
}

// Works on a shrinking view: the byte order mark and leading white space are cut off first, then
// the first character decides between XML and DXF.
std::optional<PictureFormat> PictureFormatOfContent(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF"))
        start.remove_prefix(3);
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    start.remove_prefix(first);
    if (start.front() == '<')
        return start.find("<svg") != std::string_view::npos ? std::optional(PictureFormat::Svg)
                                                            : std::nullopt;
    // Cuts the next line off start and returns it trimmed, so each call moves on: from the lines
    // "0" and "  SECTION" the first call gives "0" and the second "SECTION". Without a newline the
    // whole rest counts as the line.
    const auto line = [&start]() {
        const std::size_t end = std::min(start.find('\n'), start.size());
        std::string_view text = start.substr(0, end);
        start.remove_prefix(std::min(end + 1, start.size()));
        const std::size_t from = text.find_first_not_of(" \t"), to = text.find_last_not_of(" \t\r");
        return from == std::string_view::npos ? std::string_view() : text.substr(from, to - from + 1);
    };
    const std::string_view code = line();
    if (code == "0" && line() == "SECTION")
        return PictureFormat::Dxf;
    return std::nullopt;
}

PictureRead ReadPicture(PictureFormat format, std::string_view bytes, Document& drawing,
                        ImportLimits limits) {
    ImportTree tree(drawing, limits);
    PictureRead result;
    result.ok = ReadInto(format, bytes, tree, result.error);
    // Copied out because tree, which owns the report, ends with this function.
    result.report = tree.Report();
    return result;
}

PictureRead ReadPictureAsGroup(PictureFormat format, std::string_view bytes, Document& ids, Group& group,
                               ImportLimits limits) {
    ImportTree tree(ids, group, limits);
    PictureRead result;
    result.ok = ReadInto(format, bytes, tree, result.error);
    result.report = tree.Report();
    return result;
}

bool ImportPictureBytes(Document& document, PictureFormat format, std::string_view bytes, const char* name) {
    PictureRead read;
    // Owned here until the document takes it, so each early return below also frees what was read.
    auto group = std::make_unique<Group>();
    try {
        read = ReadPictureAsGroup(format, bytes, document, *group);
    } catch (const std::bad_alloc&) {
        ShowMessage("Nicht genug Speicher zum Lesen der Datei %s.", name);
        return false;
    }
    if (!read.ok) {
        TellFailure(format, name, read.error);
        return false;
    }
    // A picture can be read without error and still leave nothing, for instance when it held
    // images alone; the losses are told first because they explain the empty result.
    if (group->ChildCount() == 0) {
        TellLeftOut(read.report);
        ShowMessage("%s %s enthält nichts, das sich zeichnen lässt.", KindName(format), name);
        return false;
    }
    {
        // The step's scope ends before the report is shown, so a successful import does not keep a
        // history step open behind a message.
        HistoryStep step(document, StepScope::Insert);
        if (!document.AddObject(group.get())) {
            ShowMessage("Nicht genug Speicher zum Lesen der Datei %s.", name);
            return false;
        }
        // Released only after AddObject has succeeded: before that, a refusal would leak the
        // group.
        group.release();
    }
    TellLeftOut(read.report);
    return true;
}

bool ImportPictureFile(Document& document, const char* path, std::optional<PictureFormat> format) {
    // A format still empty after this ends the && chain below without a second message, since
    // FormatOrTell has already spoken.
    if (!format)
        format = FormatOrTell(path);
    std::string bytes;
    return format && ReadPictureFile(path, bytes) && ImportPictureBytes(document, *format, bytes, path);
}

bool OpenPictureBytes(Document& document, PictureFormat format, std::string_view bytes, const char* name) {
    PictureRead read;
    std::unique_ptr<Document> loaded;
    try {
        loaded = std::make_unique<Document>();
        read = ReadPicture(format, bytes, *loaded);
    } catch (const std::bad_alloc&) {
        ShowMessage("Nicht genug Speicher zum Lesen der Datei %s.", name);
        return false;
    }
    if (!read.ok) {
        TellFailure(format, name, read.error);
        return false;
    }
    // Reached with a completely read drawing in loaded; clearing the open one any earlier would
    // lose it when the read fails.
    document.Reset();
    document.SwapDrawing(*loaded);
    TellLeftOut(read.report);
    return true;
}

bool OpenPictureFile(Document& document, const char* path, std::optional<PictureFormat> format) {
    if (!format)
        format = FormatOrTell(path);
    std::string bytes;
    return format && ReadPictureFile(path, bytes) && OpenPictureBytes(document, *format, bytes, path);
}

} // namespace velmar
