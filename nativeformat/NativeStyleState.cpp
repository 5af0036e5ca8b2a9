// The shared attribute state of the native writer and reader.
#include "nativeformat/NativeStyleState.h"

namespace velmar {

NativeStyleState& TheNativeStyleState() {
    static NativeStyleState state;
    return state;
}

void ResetWriterState() {
    TheNativeStyleState().Reset();
}

} // namespace velmar
