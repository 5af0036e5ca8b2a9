// Hotspot: area, name from the run-wide counter, bounds, edge hit test and the reduced transform.
#include "model/Hotspot.h"

#include "geometry/SegmentHit.h"

#include <utility>

#include <utility>

namespace velmar {

namespace {

// Holds the number handed out last; 0 means none yet, so the first hotspot is named n1.
u32 hotspotNameCounter = 0;

} // namespace

u32 HotspotNameCounter::Next() {
    return ++hotspotNameCounter;
}

void HotspotNameCounter::Reset() {
    hotspotNameCounter = 0;
}

// The number is written in hexadecimal: the 26th hotspot after a reset becomes n1a. Clone goes
// through the copy constructor instead, so a copy takes no new number.
Hotspot::Hotspot() {
    String name;
    name.Format("n%x", HotspotNameCounter::Next());
    SetName(name.CStr());
}

// Left ends up at or below right, but top at or above bottom, because y grows upwards: (5, 2, 1,
// 8) is stored as left 1, top 8, right 5, bottom 2.
void Hotspot::SetArea(double x1, double y1, double x2, double y2) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y2 > y1)
        std::swap(y1, y2);
    area_ = Rect{x1, y1, x2, y2};
}

GraphicObject* Hotspot::Clone() const {
    return new Hotspot(*this);
}

void Hotspot::SwapContent(GraphicObject& other) {
    GraphicObject::SwapContent(other);
    auto& hotspot = static_cast<Hotspot&>(other);
    std::swap(area_, hotspot.area_);
    std::swap(mode_, hotspot.mode_);
}

bool Hotspot::HasSameContent(const GraphicObject& other) const {
    const auto& hotspot = static_cast<const Hotspot&>(other);
    const Rect& a = area_;
    const Rect& b = hotspot.area_;
    return GraphicObject::HasSameContent(other) && mode_ == hotspot.mode_ && a.left == b.left &&
           a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

const char* Hotspot::Describe(String& out) const {
    return out.Format("Hotspot (%s)", GetName().CStr());
}

u32 Hotspot::GetBounds(Rect& out, bool) {
    out = area_;
    return 1;
}

// Only the four edges count: with an area from 0 to 10 on both axes and tolerance 1, the point (5,
// 5) misses.
GraphicObject* Hotspot::HitTest(double x, double y, double tolerance) {
    const Point p{x, y};
    const Point topLeft{area_.left, area_.top};
    const Point topRight{area_.right, area_.top};
    const Point bottomRight{area_.right, area_.bottom};
    const Point bottomLeft{area_.left, area_.bottom};
    const bool hit = HitSegment(topLeft, topRight, p, tolerance) != HitNone ||
                     HitSegment(bottomRight, topRight, p, tolerance) != HitNone ||
                     HitSegment(bottomRight, bottomLeft, p, tolerance) != HitNone ||
                     HitSegment(topLeft, bottomLeft, p, tolerance) != HitNone;
    return hit ? this : nullptr;
}

void Hotspot::Transform(Matrix m) {
    // Without the cross terms the area stays axis-parallel; m is a copy, so the caller's matrix
    // keeps them.
    m.m12 = 0.0;
    m.m21 = 0.0;
    m.Apply(area_.left, area_.top);
    m.Apply(area_.right, area_.bottom);
}

} // namespace velmar
