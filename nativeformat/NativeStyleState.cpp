// The shared attribute state of the native writer and reader.
#include "nativeformat/NativeStyleState.h"

#include "model/GraphicObject.h"

namespace velmar {

NativeStyleState& TheNativeStyleState() {
    static NativeStyleState state;
    return state;
}

void ResetWriterState() {
    TheNativeStyleState().Reset();
}

void ApplyNativeStyle(GraphicObject& object, char letter, const NativeStyleState& state) {
    object.SetFill(letter == 'B' || letter == 'F');
    object.SetFillColor(state.fillColor);
    object.SetStroke(letter == 'B' || letter == 'S');
    object.SetStrokeColor(state.strokeColor);
    object.SetPenWidth(state.penWidth);
    object.SetDashPattern(state.dash);
}

} // namespace velmar
