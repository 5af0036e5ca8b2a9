// Options anywhere on the line, as scripts write them.
#include "cli/CommandWords.h"

namespace velmar::cli {

namespace {

// Sorts the words of a command into options and positional words in one pass from left to right. A
// word is tested first as the end marker, then as a plain word or negative number, and only then
// as an option looked up in the rules. The first bad option stops the pass, leaving the words
// sorted so far in the result.
bool IsNumber(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

const OptionRule* Find(const std::vector<OptionRule>& rules, const std::string& name) {
    for (const OptionRule& rule : rules)
        if (rule.name == name)
            return &rule;
    return nullptr;
}

} // namespace

bool SplitCommandWords(const std::vector<std::string>& args, const std::vector<OptionRule>& rules,
                       CommandWords& words, std::string& problem) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--") {
            words.positional.insert(words.positional.end(), args.begin() + static_cast<long>(i) + 1,
                                    args.end());
            return true;
        }
        if (word.size() < 2 || word[0] != '-' || IsNumber(word)) {
            words.positional.push_back(word);
            continue;
        }
        const bool longForm = word[1] == '-';
        const std::string body = word.substr(longForm ? 2 : 1);
        const std::size_t equals = body.find('=');
        // For "--a=b=c" the name is "a" and the value "b=c"; without an equals sign the position
        // is npos and the whole body is the name.
        const std::string name = body.substr(0, equals);
        const OptionRule* rule = longForm ? Find(rules, name) : nullptr;
        if (!rule) {
            problem = "unbekannte Option '" + (longForm ? "--" + name : word) + "'";
            return false;
        }
        if (rule->valueName.empty()) {
            if (equals != std::string::npos) {
                problem = "--" + name + " nimmt keinen Wert";
                return false;
            }
            words.options[name] = "";
        } else if (equals != std::string::npos) {
            words.options[name] = body.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next word whatever it looks like, even "--", and steps past it so the loop
            // does not sort it again.
            words.options[name] = args[++i];
        } else {
            problem = "--" + name + " braucht " + rule->valueName;
            return false;
        }
    }
    return true;
}

} // namespace velmar::cli
