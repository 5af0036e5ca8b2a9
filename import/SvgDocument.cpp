// Parsing with libxml2: no network, no external entities, its own nesting limit of 256 levels.
#include "import/SvgDocument.h"

#include <libxml/parser.h>

#include <climits>
#include <cstring>
#include <vector>

namespace velmar::svg {

namespace {

// Parses SVG bytes with libxml2 and answers lookups on the resulting tree. Parse builds the tree,
// checks the root and lets Index walk it once to fill the id map and the style sheet. Names and
// attribute values are handed out as views, so they must not outlive the SvgDocument. Values in
// several pieces are joined in the deque of the SvgDocument made last on the thread, reached
// through the thread-local spill.
constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kXlinkNamespace = "http://www.w3.org/1999/xlink";

std::string Content(const xmlNode* node) {
    std::string text;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
            text += reinterpret_cast<const char*>(child->content);
    }
    return text;
}

} // namespace

std::string_view SvgName(const xmlNode* node) {
    if (!node || node->type != XML_ELEMENT_NODE)
        return {};
    if (node->ns && node->ns->href &&
        std::strcmp(reinterpret_cast<const char*>(node->ns->href), kSvgNamespace) != 0)
        return {};
    return reinterpret_cast<const char*>(node->name);
}

bool HasAttribute(const xmlNode* node, const char* name, const char* ns) {
    return xmlHasNsProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(ns)) !=
           nullptr;
}

// Where the values of several pieces go, for the one document being read on this thread.
thread_local std::deque<std::string>* spill = nullptr;

std::string_view Attribute(const xmlNode* node, const char* name, const char* ns) {
    const xmlAttr* attribute =
        xmlHasNsProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(ns));
    if (!attribute || !attribute->children)
        return {};
    const xmlNode* first = attribute->children;
    // One piece is returned in place, without a copy.
    if (!first->next)
        return first->content ? std::string_view(reinterpret_cast<const char*>(first->content))
                              : std::string_view();
    std::string value;
    for (const xmlNode* child = first; child; child = child->next) {
        if (child->content)
            value += reinterpret_cast<const char*>(child->content);
    }
    if (!spill)
        return {};
    // A deque keeps its elements where they are when more are added at the end, so views handed
    // out earlier stay valid; a growing vector would move them.
    return spill->emplace_back(std::move(value));
}

std::string Fragment(const xmlNode* node) {
    std::string_view href = Attribute(node, "href", kXlinkNamespace);
    if (href.empty())
        href = Attribute(node, "href");
    // The size test turns a bare "#" into an empty result; a reference into another file has no
    // leading "#" and ends up empty too.
    return href.size() > 1 && href[0] == '#' ? std::string(href.substr(1)) : std::string();
}

SvgDocument::SvgDocument() {
    spill = &spilled_;
}

SvgDocument::~SvgDocument() {
    // Clears the pointer only while it is still this object's, so that a document made later on
    // the same thread keeps its own.
    if (spill == &spilled_)
        spill = nullptr;
}

bool SvgDocument::Parse(std::string_view bytes, std::string& error) {
    // xmlReadMemory takes the length as an int; a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "Die Datei ist zu groß.";
        return false;
    }
    doc_.reset(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA |
                                 XML_PARSE_COMPACT));
    if (!doc_) {
        const xmlError* last = xmlGetLastError();
        if (last && last->code == XML_ERR_INTERNAL_ERROR && last->message &&
            std::strstr(last->message, "depth"))
            error = "Die Elemente sind tiefer als 256 Ebenen verschachtelt.";
        else
            error = "Die Datei ist kein lesbares XML.";
        return false;
    }
    root_ = xmlDocGetRootElement(doc_.get());
    if (SvgName(root_) != "svg") {
        error = "Die Datei enthält keine SVG-Grafik.";
        return false;
    }
    Index();
    return true;
}

void SvgDocument::Index() {
    // Without recursion: the tree is as deep as the parser allowed.
    std::vector<xmlNode*> pending{root_};
    while (!pending.empty()) {
        xmlNode* node = pending.back();
        pending.pop_back();
        // emplace keeps the first entry, so of two elements with the same id the earlier one in
        // the file is found.
        if (const std::string_view id = Attribute(node, "id"); !id.empty())
            ids_.emplace(id, node);
        if (SvgName(node) == "style")
            sheet_.Add(Content(node));
        // Pushed from last to first, so the first child is popped next and the walk follows the
        // file's order, on which the choice between duplicate ids and the order of style sheets
        // rest.
        for (xmlNode* child = node->last; child; child = child->prev) {
            if (child->type == XML_ELEMENT_NODE)
                pending.push_back(child);
        }
    }
}

xmlNode* SvgDocument::ById(std::string_view id) const {
    const auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

} // namespace velmar::svg
