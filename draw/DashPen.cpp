// CreateDashPen: each entry is corrected so the sum of whole entries keeps up with the exact sum.
#include "draw/DashPen.h"

#include "core/RoundTo.h"
#include "platform/DeviceContext.h"

namespace velmar {

// With four dashes of 1 and a scale of 1.4 the exact sums 1.4, 2.8, 4.2 and 5.6 round to 1, 3, 4
// and 6, so the entries are 1, 2, 1, 2.
void DashEntries(u32 count, const u8* d, double scale, int* out) {
    double exactSum = 0;
    int wholeSum = 0;
    for (u32 i = 0; i < count; ++i) {
        const double exact = d[i] * scale;
        exactSum += exact;
        const int target = static_cast<int>(RoundTo(exactSum, 0));
        int entry = static_cast<int>(RoundTo(exact, 0));
        while (wholeSum + entry < target)
            ++entry;
        while (wholeSum + entry > target)
            --entry;
        // No entry vanishes; the sum may run ahead here, and later entries are shortened to make
        // up for it.
        if (entry < 1)
            entry = 1;
        out[i] = entry;
        wholeSum += entry;
    }
}

void CreateDashPen(platform::DeviceContext& dc, int width, u32 colour, u32 count, const u8* d, double scale) {
    int entries[8] = {};
    // The entries array holds eight.
    if (count > 8)
        count = 8;
    DashEntries(count, d, scale, entries);
    dc.SelectDashPen(width < 1 ? 1 : width, colour, entries, static_cast<int>(count));
}

} // namespace velmar
