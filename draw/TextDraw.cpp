// TextObject::Draw: the glyph outline, drawn as a text outline path.
#include "text/TextObject.h"

#include "draw/DrawFlags.h"

namespace velmar {

void TextObject::Draw(platform::DeviceContext& dc, Matrix view, u32 drawFlags) {
    if (text_.IsEmpty())
        return;
    UpdateOutline();
    outline_.Draw(dc, view, drawFlags | DrawTextOutline);
}

} // namespace velmar
