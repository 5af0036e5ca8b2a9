// The native record of a hotspot: one line with mode, name and corners.
#include "model/Hotspot.h"

#include "nativeformat/NativeNumber.h"
#include "nativeformat/NativeWriter.h"

namespace velmar {

void NativeWriter::WriteHotspot(Hotspot& hotspot) {
    if (hotspot.GetName().IsEmpty()) {
        String name;
        name.Format("H_%x", HotspotNameCounter::Next());
        hotspot.SetName(name.CStr());
    }
    if (hotspot.GetName() == "start")
        hotspot.SetMode('v');
    out_.Append("Hotspot ");
    out_.Append(hotspot.GetMode());
    out_.Append(' ');
    // The name is one field of the line.
    String name = hotspot.GetName();
    name.ReplaceChar(' ', '_');
    name.ReplaceChar('\t', '_');
    out_.Append(name);
    const Rect& area = hotspot.GetArea();
    char numbers[4 * (kNumberTextRoom + 1) + 2];
    char* end = numbers;
    for (double value : {area.left, area.top, area.right, area.bottom}) {
        *end++ = ' ';
        end = FormatRounded(value, 4, end);
    }
    *end++ = '\r';
    *end++ = '\n';
    out_.Append(numbers, static_cast<u32>(end - numbers));
}

} // namespace velmar
