// The libxml2 side of the SVG reader: the parsed file, its elements by id, its style sheet.
#pragma once

#include "import/SvgStyleSheet.h"

#include <libxml/tree.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmar::svg {

class SvgDocument {
public:
    SvgDocument();
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // Parses bytes; false with a German reason when they are not well-formed XML with an svg root.
    bool Parse(std::string_view bytes, std::string& error);

    xmlNode* Root() const { return root_; }
    // The element with this id, null when there is none.
    xmlNode* ById(std::string_view id) const;
    const StyleSheet& Sheet() const { return sheet_; }

private:
    struct Freer {
        void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
    };
    void Index();

    std::unique_ptr<xmlDoc, Freer> doc_;
    std::deque<std::string> spilled_; // attribute values made of several pieces
    xmlNode* root_ = nullptr;
    std::unordered_map<std::string_view, xmlNode*> ids_; // the ids live in the parsed file
    StyleSheet sheet_;
};

// The element's local name when it is in the SVG namespace (or in none), else empty.
std::string_view SvgName(const xmlNode* node);
// The value of an attribute without namespace, or in the namespace ns; empty when absent. It lives
// as long as the parsed file.
std::string_view Attribute(const xmlNode* node, const char* name, const char* ns = nullptr);
bool HasAttribute(const xmlNode* node, const char* name, const char* ns = nullptr);
// The reference of a use, textPath or gradient (href or xlink:href) without its "#", else empty.
std::string Fragment(const xmlNode* node);

inline constexpr const char* kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

} // namespace velmar::svg
