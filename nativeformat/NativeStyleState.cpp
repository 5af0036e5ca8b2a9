// The style that the native reader's state gives to a new object.
#include "nativeformat/NativeStyleState.h"

#include "model/GraphicObject.h"

namespace velmar {

void ApplyNativeStyle(GraphicObject& object, char letter, const NativeStyleState& state) {
    object.SetFill(letter == 'B' || letter == 'F');
    object.SetFillColor(state.fillColor);
    object.SetStroke(letter == 'B' || letter == 'S');
    object.SetStrokeColor(state.strokeColor);
    object.SetPenWidth(state.penWidth);
    object.SetDashPattern(state.dash);
}

} // namespace velmar
