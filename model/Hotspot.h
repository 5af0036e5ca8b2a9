// Hotspot: a named, axis-parallel rectangle marking an area for other programs.
#pragma once

#include "core/Rect.h"
#include "model/GraphicObject.h"

namespace velmar {

class Hotspot : public GraphicObject {
public:
    static constexpr char kDefaultMode = 'p';

    // Area (0, 1, 1, 0), mode p, and a name "n%x" that no other hotspot of the run has.
    Hotspot();

    // Stores the rectangle with its corners put in order.
    void SetArea(double x1, double y1, double x2, double y2);
    const Rect& GetArea() const { return area_; }
    char GetMode() const { return mode_; }
    void SetMode(char mode) { mode_ = mode; }

    const char* Describe(String& out) const override;
    ObjectKind Kind() const override { return ObjectKind::Hotspot; }
    u32 GetBounds(Rect& out, bool withPen) override;
    GraphicObject* HitTest(double x, double y, double tolerance) override;
    // Keeps only scale and translation; the corners are not re-ordered afterwards.
    void Transform(Matrix m) override;
    GraphicObject* Clone() const override;
    void SwapContent(GraphicObject& other) override;
    bool HasSameContent(const GraphicObject& other) const override;

private:
    Rect area_{0.0, 1.0, 1.0, 0.0};
    char mode_ = kDefaultMode;
};

// Hands out the numbers of new hotspot names; one counter for the program run.
class HotspotNameCounter {
public:
    static u32 Next();
    static void Reset();
};

} // namespace velmar
