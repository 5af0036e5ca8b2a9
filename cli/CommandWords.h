// The words of one velmar-cli command: its options (anywhere among the words, "--name VALUE" or
// "--name=VALUE", "--" ending them) and its positional words. A word of one dash and a digit or a
// point ("-10", "-.5") is a number, not an option; "-" alone stands for a standard stream.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmar::cli {

struct OptionRule {
    std::string name;      // without the dashes
    std::string valueName; // empty for a switch
};

struct CommandWords {
    std::map<std::string, std::string> options; // a switch maps to ""
    std::vector<std::string> positional;

    bool Has(const std::string& name) const { return options.count(name) != 0; }
    const std::string& Value(const std::string& name) const { return options.at(name); }
};

// Splits args by rules; false with problem saying why (unknown option, missing value).
bool SplitCommandWords(const std::vector<std::string>& args, const std::vector<OptionRule>& rules,
                       CommandWords& words, std::string& problem);

} // namespace velmar::cli
