// Collecting the characters of a text element into positioned runs.
#include "import/SvgText.h"

#include "import/ImportTree.h"
#include "import/SvgDocument.h"
#include "import/SvgPathBuilder.h"
#include "model/PathObject.h"

namespace velmar::svg {

namespace {

constexpr const char* kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// Takes the first item of a list attribute, so x="10 20 30" gives 10. When no number is read, out
// keeps its value, which callers use as the default.
bool FirstNumber(const xmlNode* node, const char* name, double& out) {
    std::vector<double> values;
    if (!ParseLengthList(Attribute(node, name), values) || values.empty())
        return false;
    out = values.front();
    return true;
}

// Walks the element depth first and appends characters to the last entry of runs_, so the order of
// calls decides the order of the text. It holds references only: what is passed in must outlive
// it.
class Collector {
public:
    Collector(std::vector<TextRun>& runs, const StyleOf& styleOf, const SvgDocument& file, ImportTree& tree)
        : runs_(runs), styleOf_(styleOf), file_(file), tree_(tree) {}

    void Element(const xmlNode* node, const InheritedStyle& style, const Matrix& ctm, bool preserve,
                 int depth) {
        if (Attribute(node, "space", kXmlNamespace) == "preserve")
            preserve = true;
        else if (Attribute(node, "space", kXmlNamespace) == "default")
            preserve = false;
        // Attributes left out fall back on the start of the latest run: after a run at (10, 20), a
        // tspan with only dy=12 starts one at (10, 32).
        double x = x_, y = y_;
        const bool hasX = FirstNumber(node, "x", x), hasY = FirstNumber(node, "y", y);
        double dx = 0, dy = 0;
        FirstNumber(node, "dx", dx);
        FirstNumber(node, "dy", dy);
        if (SvgName(node) == "textPath")
            StartOfPath(file_.ById(Fragment(node)), x, y);
        // The last test gives text without a position a run of its own, since Characters needs one
        // to append to.
        if (hasX || hasY || dx != 0 || dy != 0 || SvgName(node) == "textPath" || runs_.empty()) {
            x_ = x + dx;
            y_ = y + dy;
            runs_.push_back({x_, y_, ctm, style, {}});
        }
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                Characters(reinterpret_cast<const char*>(child->content), preserve);
                continue;
            }
            const std::string_view name = SvgName(child);
            if (name != "tspan" && name != "textPath" && name != "a")
                continue;
            // Bounds the recursion: a child too deep is reported and skipped with its content,
            // while its siblings are still read.
            if (depth + 1 > tree_.Limits().deepestNesting) {
                tree_.Report().Add(LeftOut::TooDeep);
                continue;
            }
            if (!tree_.CountElement())
                return;
            Element(child, styleOf_(child, style), ctm, preserve, depth + 1);
        }
    }

    // Has to wait until the whole element is walked, as a trailing blank may still be followed by
    // characters from a later node.
    void Finish() {
        for (TextRun& run : runs_) {
            while (!run.text.empty() && run.text.back() == ' ')
                run.text.pop_back();
        }
    }

private:
    void Characters(const char* text, bool preserve) {
        if (!text)
            return;
        // The blank test below looks at the whole run, not at this node alone: "a " followed by "
        // b" in the next node gives "a b".
        std::string& out = runs_.back().text;
        for (const char* c = text; *c; ++c) {
            char ch = *c;
            if (ch == '\n' || ch == '\r') {
                if (!preserve)
                    continue;
                ch = ' ';
            }
            if (ch == '\t')
                ch = ' ';
            if (!preserve && ch == ' ' && (out.empty() || out.back() == ' '))
                continue;
            out += ch;
        }
    }

    void StartOfPath(const xmlNode* path, double& x, double& y) {
        if (SvgName(path) != "path")
            return;
        PathObject nodes;
        PathBuilder builder(nodes);
        ParsePathData(Attribute(path, "d"), builder);
        // The parser's result is not needed: nodes read before an error still give the start, and
        // a path without nodes leaves x and y alone.
        if (nodes.CountNodes() > 0) {
            x = nodes.GetNode(0).x;
            y = nodes.GetNode(0).y;
        }
    }

    std::vector<TextRun>& runs_;
    const StyleOf& styleOf_;
    const SvgDocument& file_;
    ImportTree& tree_;
    double x_ = 0;
    double y_ = 0;
};

} // namespace

void CollectTextRuns(const xmlNode* text, const InheritedStyle& style, const Matrix& ctm,
                     std::vector<TextRun>& runs, int depth, const StyleOf& styleOf, const SvgDocument& file,
                     ImportTree& tree) {
    Collector collector(runs, styleOf, file, tree);
    collector.Element(text, style, ctm, false, depth);
    collector.Finish();
}

} // namespace velmar::svg
