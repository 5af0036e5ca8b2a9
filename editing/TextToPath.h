// Replacing selected texts by paths of the same look.
#pragma once

namespace velmar {

class Document;

// Every selected text becomes a path with its outline and style, in the text's place among its
// siblings; the new paths are selected afterwards and the texts are gone.
void ConvertSelectedTextToPaths(Document& document);

} // namespace velmar
