// The messages of failed whole-file writes.
#include "platform/WriteReport.h"

#include "platform/Ui.h"

#include <cstring>

namespace velmar::platform {

namespace {

// Replaces the first "%s" by plain text search, not by printf, so percent signs in the path or
// elsewhere in the format stay as they are. A format without "%s" comes back unchanged.
std::string Substitute(const char* format, const char* path) {
    std::string text(format);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
}

} // namespace

std::string WriteFailureMessage(const char* path, const WriteResult& result, const char* unwritable) {
    switch (result.failure) {
    case WriteFailure::DiskFull:
        return Substitute("Der Datenträger ist voll: %s konnte nicht geschrieben werden; die alte Datei "
                          "ist unverändert.",
                          path);
    case WriteFailure::NotAFile:
        return Substitute("%s ist keine gewöhnliche Datei und wird nicht ersetzt.", path);
    case WriteFailure::Failed:
        // result.error is read as an errno value here; the other cases don't use it.
        return Substitute("%s konnte nicht geschrieben werden: ", path) + std::strerror(result.error) + ".";
    case WriteFailure::Unwritable:
    // None shares the caller's text, so this function gives a message even for a write that did
    // not fail.
    case WriteFailure::None:
        break;
    }
    return Substitute(unwritable, path);
}

void ReportWriteFailure(const char* path, const WriteResult& result, const char* unwritable) {
    // The finished message goes in as an argument, since a path may contain percent signs that a
    // format would interpret.
    ShowMessage("%s", WriteFailureMessage(path, result, unwritable).c_str());
}

} // namespace velmar::platform
