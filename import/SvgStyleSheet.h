// The rules of the <style> elements of an SVG file, for element, class and element.class
// selectors; other selectors are passed over.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmar::svg {

// Property names and values; they live as long as the file and its style sheet.
using Declarations = std::vector<std::pair<std::string_view, std::string_view>>;

class StyleSheet {
public:
    // Adds the rules of one style element's text.
    void Add(std::string_view css);
    // Appends the declarations of the rules that match, least specific first, each group in the
    // order of the sheet.
    void Match(std::string_view element, std::string_view classes, Declarations& out) const;
    bool IsEmpty() const { return rules_.empty(); }

private:
    struct Rule {
        std::string element; // empty: any
        std::string cls;     // empty: none asked for
        std::vector<std::pair<std::string, std::string>> declarations;
        int Specificity() const { return (element.empty() ? 0 : 1) + (cls.empty() ? 0 : 10); }
    };
    std::vector<Rule> rules_;
};

} // namespace velmar::svg
