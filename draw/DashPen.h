// A pen with a user dash pattern whose whole-pixel entries follow the exact running lengths.
#pragma once

#include "core/Types.h"

namespace velmar {

namespace platform {
class DeviceContext;
}

// The count whole entries for dash bytes d (lengths in points) at scale pixels per point.
void DashEntries(u32 count, const u8* d, double scale, int* out);

// Selects into dc a geometric dash pen of width max(width, 1) in colour.
void CreateDashPen(platform::DeviceContext& dc, int width, u32 colour, u32 count, const u8* d, double scale);

} // namespace velmar
