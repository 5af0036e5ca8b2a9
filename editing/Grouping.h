// Turning the selection into one group and one selected group back into its members.
#pragma once

namespace velmar {

class Document;

// Moves the selected objects, in selection order, into a new group on top of the layer of the
// last selected object; the group becomes the only selected object. Members keep their ids.
// False, after a message and with nothing changed, when the new group would nest groups deeper
// than kMaxGroupNesting; true otherwise (also when nothing was grouped).
bool GroupSelection(Document& document);
// Dissolves the one selected group: its members go on top of its layer, in their order, and
// become the selection. Anything but exactly one selected group: nothing.
void UngroupSelection(Document& document);

} // namespace velmar
