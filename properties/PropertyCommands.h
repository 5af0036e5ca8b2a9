// The property command language: short text commands, one a line, that set style, name and
// text of objects through the setters every graphic object has.
#pragma once

namespace velmar {

class Document;
class Group;
class GraphicObject;

// Runs the whole script, line by line, against one object. Unknown keywords are skipped, missing
// numbers are 0; setters the object's kind lacks do nothing.
void InterpretPropertyCommands(GraphicObject* object, const char* script);

// Applies the script to every selected object in list order (group null) or to each direct child
// of group. With recurse a Group is not given the script itself but passes it to its children.
void ExecPropertyCommand(Document& document, const char* script, bool recurse, Group* group);

} // namespace velmar
