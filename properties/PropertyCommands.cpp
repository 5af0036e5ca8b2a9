// Interpreter of the property command language and its application to the selection.
#include "properties/PropertyCommands.h"

#include "model/Document.h"
#include "model/Group.h"
#include "model/History.h"
#include "model/Visit.h"
#include "properties/PropertyScript.h"
#include "text/TextObject.h"

#include <array>
#include <string>

namespace velmar {

namespace {

// Missing pieces stay 0, and the cast keeps only the low 8 bits, so 300 is stored as 44.
void SetDashDotFrom(GraphicObject& object, std::string_view argument) {
    std::array<u8, 8> dash{};
    auto pieces = SplitArguments(argument, dash.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        dash[i] = static_cast<u8>(ParseDecimal(pieces[i]));
    object.SetDashDot(dash[0], dash[1], dash[2], dash[3], dash[4], dash[5], dash[6], dash[7]);
}

void SetTextPositionFrom(GraphicObject& object, std::string_view argument) {
    auto pieces = SplitArguments(argument, 2);
    // A single number serves both axes, so 50 alone gives (50, 50); no pieces at all give (0, 0).
    double x = pieces.empty() ? 0.0 : ParseNumber(pieces[0]);
    double y = pieces.size() < 2 ? x : ParseNumber(pieces[1]);
    object.SetTextPosition(x, y);
}

// Bit 0 is bold and bit 1 italic, so 2 gives italic alone and 0 clears both; values outside 0 to 3
// change nothing.
void SetTextStyleFrom(GraphicObject& object, std::string_view argument) {
    long style = ParseDecimal(argument);
    if (style < 0 || style > 3)
        return;
    object.SetTextBold((style & 1) != 0);
    object.SetTextItalic((style & 2) != 0);
}

void RunCommand(GraphicObject& object, const PropertyCommandLine& line) {
    const std::string_view keyword = line.keyword;
    // A string_view need not end in a null byte, so text arguments go through a temporary
    // std::string, which lives until the setter returns. An unknown keyword matches no branch and
    // has no effect, and the script goes on.
    const std::string_view argument = line.argument;
    if (KeywordEquals(keyword, "SetName"))
        object.SetName(std::string(argument).c_str());
    else if (KeywordEquals(keyword, "SetStrokeColor"))
        object.SetStrokeColor(ParseHexColour(argument));
    else if (KeywordEquals(keyword, "SetStroke"))
        object.SetStroke(ParseDecimal(argument) != 0);
    else if (KeywordEquals(keyword, "SetFillColor"))
        object.SetFillColor(ParseHexColour(argument));
    else if (KeywordEquals(keyword, "SetFill"))
        object.SetFill(ParseDecimal(argument) != 0);
    else if (KeywordEquals(keyword, "SetPenWidth"))
        object.SetPenWidth(ParseNumber(argument));
    else if (KeywordEquals(keyword, "SetDashDot"))
        SetDashDotFrom(object, argument);
    else if (KeywordEquals(keyword, "SetText"))
        object.SetText(std::string(argument).c_str());
    else if (KeywordEquals(keyword, "SetTextSize"))
        object.SetTextSize(ParseNumber(argument));
    else if (KeywordEquals(keyword, "SetTextPosition"))
        SetTextPositionFrom(object, argument);
    else if (KeywordEquals(keyword, "SetTextFont"))
        object.SetTextFont(std::string(TrimControls(argument)).c_str());
    else if (KeywordEquals(keyword, "SetTextStyle"))
        SetTextStyleFrom(object, argument);
}

void ApplyTo(GraphicObject* object, const char* script, bool recurse) {
    if (!object)
        return;
    // With recurse set a group gets no command itself; the objects inside it do, at any depth, as
    // recurse is passed down. Otherwise the group is treated like a single object.
    if (const Group* group = recurse ? AsExactly<Group>(object) : nullptr) {
        for (u32 i = 0; i < group->ChildCount(); ++i)
            ApplyTo(group->ChildAt(i), script, recurse);
        return;
    }
    InterpretPropertyCommands(object, script);
}

} // namespace

void InterpretPropertyCommands(GraphicObject* object, const char* script) {
    if (!object || !script || !*script)
        return;
    // Lines are run in sequence, so of two commands for one property the later one decides.
    for (const PropertyCommandLine& line : SplitPropertyScript(script))
        RunCommand(*object, line);
}

void ExecPropertyCommand(Document& document, const char* script, bool recurse, Group* group) {
    if (group) {
        // undoStep is made before the first change and lives until the return, so one step spans
        // all the children.
        HistoryStep undoStep(document, *group);
        // The children get the commands even without recurse, which only decides how groups among
        // them are treated; the passed group itself gets none.
        for (u32 i = 0; i < group->ChildCount(); ++i)
            ApplyTo(group->ChildAt(i), script, recurse);
        return;
    }
    HistoryStep undoStep(document, StepScope::Selection);
    // Without recurse a selected group receives the commands itself, unlike a group passed as
    // argument.
    for (u32 i = 0; i < document.Selection.Count(); ++i)
        ApplyTo(document.Selection[i], script, recurse);
}

} // namespace velmar
