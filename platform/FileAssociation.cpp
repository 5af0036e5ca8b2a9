// The XDG form of the file association: a shared MIME info package and a desktop entry.
#include "platform/FileAssociation.h"

#include "platform/Files.h"

#include <cstdlib>
#include <sys/stat.h>

namespace velmar::platform {

namespace {

constexpr const char* kMimeType = "application/x-velmar";

// Creates every missing folder of path; true when it exists afterwards.
bool MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && mkdir(prefix.c_str(), 0755) != 0 && !FileExists(prefix))
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

// A desktop entry's Exec value: the program as one quoted argument ("`$\ escaped inside the
// quotes, % doubled against field codes), then written with the escapes of a string value.
std::string QuoteExec(const std::string& program) {
    std::string argument = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            argument += '\\';
        if (c == '%')
            argument += '%';
        argument += c;
    }
    argument += '"';
    std::string value;
    for (char c : argument) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else
            value += c;
    }
    return value;
}

} // namespace

bool WriteFileAssociation(const std::string& dataHome, const std::string& programPath) {
    if (dataHome.empty() || programPath.empty())
        return false;
    const std::string mime = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                                         "shared-mime-info\">\n"
                                         "  <mime-type type=\"") +
                             kMimeType +
                             "\">\n"
                             "    <comment>Velmar</comment>\n"
                             "    <glob pattern=\"*.velMar\"/>\n"
                             "    <glob pattern=\"*.velmar\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n";
    const std::string desktop = "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Velmar\n"
                                "Exec=" +
                                QuoteExec(programPath) + " %f\n" + "MimeType=" + kMimeType +
                                ";\n"
                                "Terminal=false\n";
    return MakeFolders(dataHome + "/mime/packages") &&
           WriteWholeFile(dataHome + "/mime/packages/velmar.xml", mime) &&
           MakeFolders(dataHome + "/applications") &&
           WriteWholeFile(dataHome + "/applications/velmar.desktop", desktop);
}

std::string XdgDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share" : std::string();
}

void RegisterFileAssociation() {
    WriteFileAssociation(XdgDataHome(), ModulePath());
}

} // namespace velmar::platform
