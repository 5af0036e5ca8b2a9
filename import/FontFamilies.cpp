// Fontconfig answers every match with some font, so a family counts as known when it lists
// fonts of that family, or when it is one of the faces the engine's metric substitutes stand in for.
#include "import/FontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace velmar {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A configuration of its own, loaded at the first question and given back at exit, so that the
// leak checker finds nothing of it.
class Families {
public:
    Families() : config_(FcInitLoadConfigAndFonts()) {}
    ~Families() {
        if (config_)
            FcConfigDestroy(config_);
    }
    Families(const Families&) = delete;
    Families& operator=(const Families&) = delete;
    FcConfig* Config() const { return config_; }
    std::map<std::string, bool>& Known() { return known_; }

private:
    FcConfig* config_;
    std::map<std::string, bool> known_;
};

bool FontconfigKnows(const std::string& family) {
    static std::mutex guard;
    static Families families;
    const std::lock_guard lock(guard);
    std::map<std::string, bool>& known = families.Known();
    if (const auto it = known.find(family); it != known.end())
        return it->second;
    bool found = false;
    if (FcPattern* pattern = families.Config() ? FcPatternCreate() : nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        if (FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr)) {
            if (FcFontSet* fonts = FcFontList(families.Config(), pattern, objects)) {
                found = fonts->nfont > 0;
                FcFontSetDestroy(fonts);
            }
            FcObjectSetDestroy(objects);
        }
        FcPatternDestroy(pattern);
    }
    known.emplace(family, found);
    return found;
}

// The family to use for one entry of the list, empty when the system does not know it.
std::string Known(std::string_view family) {
    const std::string lower = Lower(family);
    if (lower == "sans-serif" || lower == "arial" || lower == "helvetica")
        return lower == "helvetica" ? "Helvetica" : "Arial";
    if (lower == "serif" || lower == "times new roman" || lower == "times")
        return lower == "times" ? "Times" : "Times New Roman";
    if (lower == "monospace" || lower == "courier new" || lower == "courier")
        return lower == "courier" ? "Courier" : "Courier New";
    const std::string name(family);
    return FontconfigKnows(name) ? name : std::string();
}

std::string_view Unquoted(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    if (s.size() >= 2 && (s.front() == '\'' || s.front() == '"') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

} // namespace

std::string ResolveFontFamily(std::string_view families) {
    std::string first;
    std::size_t from = 0;
    while (from <= families.size()) {
        std::size_t comma = families.find(',', from);
        if (comma == std::string_view::npos)
            comma = families.size();
        const std::string_view family = Unquoted(families.substr(from, comma - from));
        from = comma + 1;
        if (family.empty())
            continue;
        if (first.empty())
            first = family;
        if (std::string known = Known(family); !known.empty())
            return known;
    }
    return first.empty() ? "Arial" : first;
}

} // namespace velmar
