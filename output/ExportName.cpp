// File names proposed by the export commands.
#include "output/ExportName.h"

#include <string_view>

namespace velmar {

namespace {

// Folds only A to Z, independent of the locale; every other byte, including those of UTF-8
// sequences, must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

String ProposedExportName(const String& fileName, const char* extension) {
    const std::string_view name = fileName.View();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return fileName;
    const std::string_view ending = name.substr(dot);
    if (!EqualsNoCase(ending, ".velmar") && !EqualsNoCase(ending, ".vel") && !EqualsNoCase(ending, ".mar"))
        return fileName;
    // The dot stays and only the letters after it are replaced: "plan.VEL" with "pdf" keeps
    // "plan." and becomes "plan.pdf", while "plan.v2" has already been returned unchanged.
    String proposed(name.substr(0, dot + 1));
    proposed.Append(extension);
    return proposed;
}

const String& RememberedExportName::Propose(const String& fileName, const char* extension,
                                            const char* fallback) {
    // Once a name is held, all three arguments are ignored until Reset. An empty fileName has no
    // dot and comes back empty, which leads to the fallback below.
    if (name_.IsEmpty())
        name_ = ProposedExportName(fileName, extension);
    if (name_.IsEmpty())
        name_.Assign(fallback);
    return name_;
}

} // namespace velmar
