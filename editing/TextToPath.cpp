// Converting the selected texts into paths.
#include "editing/TextToPath.h"

#include "editing/DeleteFromDocument.h"
#include "model/Document.h"
#include "model/History.h"
#include "model/PathObject.h"
#include "model/SelectionStatus.h"
#include "text/ConvertTextToPath.h"
#include "text/TextObject.h"

#include <vector>

namespace velmar {

void ConvertSelectedTextToPaths(Document& document) {
    HistoryStep undoStep(document, StepScope::Selection);
    // Each conversion takes its text out of the selection and adds a path; the texts of the
    // selection as it was are visited once each.
    std::vector<TextObject*> texts;
    for (GraphicObject* object : document.Selection)
        if (object->GetKind() == KindText)
            texts.push_back(static_cast<TextObject*>(object));
    for (TextObject* text : texts) {
        GraphicObject* parent = text->GetParent();
        if (!parent || !IsContainerKind(parent->GetKind()))
            continue;
        auto* container = static_cast<Group*>(parent);
        const int index = container->IndexOf(text);
        auto* path = new PathObject;
        ConvertTextToPath(*path, *text);
        DeleteFromDocument(document, text);
        // The path takes the text's place among its siblings, with a fresh id.
        container->Insert(path, &document, true, container->GetId(), index, document.NewId());
    }
    SelectionChanged(document);
}

} // namespace velmar
