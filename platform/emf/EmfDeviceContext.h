// The EMF recorder behind CreateEmfContext: maps each device call onto libUEMF records and keeps
// the bounds of what was drawn for the header.
#pragma once

#include "platform/MetafileContext.h"
#include "platform/emf/EmfRecords.h"
#include "platform/emf/TextSpacing.h"

#include <vector>

namespace velmar::platform {

// Turns drawing calls into EMF records in memory and keeps the state that has to last between
// them: the selected objects, the pen width, the mapping extents, a run of path points and two
// boxes of drawn extent. The boxes are in logical units, so they pass through the mapping before
// the header can use them. records_ gives its bytes away when it finishes, so one object yields
// one metafile.
class EmfDeviceContext final : public MetafileContext {
public:
    explicit EmfDeviceContext(std::u16string_view description);

    void SelectSolidPen(int width, u32 colour) override;
    void SelectDottedPen(u32 colour) override;
    void SelectDashPen(int width, u32 colour, const int* dashes, int count) override;
    void SelectNullPen() override;
    void SelectSolidBrush(u32 colour) override;
    void SelectNullBrush() override;
    void StrokeTrace(const DevicePoint* points, const u8* types, std::size_t count) override;
    void FillTrace(const DevicePoint* points, const u8* types, std::size_t count) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void SetInvertMode(bool on) override;

    void BeginPath() override;
    void EndPath() override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void BezierTo(DevicePoint c1, DevicePoint c2, DevicePoint end) override;
    void CloseFigure() override;
    void StrokePath() override;
    void FillPath() override;
    void StrokeAndFillPath() override;
    void SetTextColour(u32 colour) override;
    void SelectFont(const FontRequest& font) override;
    void TextOut(int x, int y, const std::u16string& text) override;

    void SetAnisotropicMapping(int windowX, int windowY, int viewportX, int viewportY) override;
    void SetTextAlignLeftBaseline() override;
    void SetTransparentBackground() override;
    void SelectStockObjects() override;
    bool Finish(std::string& out) override;

private:
    // A box in logical units; empty while left > right.
    struct Box {
        double left = 1, top = 1, right = 0, bottom = 0;
        // Only the horizontal sides count: the initial 1 > 0 is empty, while a single point at x =
        // 5 gives left = right = 5 and is not.
        bool IsEmpty() const { return left > right; }
        void Add(double x, double y);
        void Add(const Box& other, double margin);
    };
    enum class Run { None, Lines, Beziers };

    void SelectCreated(uint32_t& selected, char* create, uint32_t handle);
    void SelectStock(uint32_t& selected, uint32_t stock);
    void SetPen(char* create, uint32_t handle, double width);
    void AddPoint(int x, int y);
    void FlushRun();
    void Trace(const DevicePoint* points, const u8* types, std::size_t count);
    void Paint(char* (*make)(const U_RECTL), bool stroke, bool fill);
    U_RECTL DeviceRect(const Box& box) const;
    // The EMF frame counts in 0.01 mm: 1920 reference pixels span 508 mm, so 96 pixels come to
    // 2540 units.
    U_RECTL FrameRect(const Box& box) const;
    // Half the pen's width in logical units (a pixel for the thinnest pen).
    double PenMargin() const;

    EmfRecords records_;
    // Index 0 of an EMF handle table is reserved for the metafile itself, so no created object can
    // have it.
    uint32_t pen_ = 0, brush_ = 0, font_ = 0; // created objects selected now, 0 for stock ones
    double penWidth_ = 0;
    bool nullPen_ = false;
    double windowX_ = 1, windowY_ = 1, viewportX_ = 1, viewportY_ = 1;
    Box drawn_;
    Box path_;
    bool inPath_ = false;
    Run run_ = Run::None;
    std::vector<U_POINTL> runPoints_;
    // EMF's 16-bit point records take 4 bytes a point instead of 8, but hold only coordinates from
    // -32768 to 32767.
    std::vector<U_POINT16> shortPoints_;
    FontRequest fontRequest_;
    // Lives as long as the metafile so that advances are reused; its key leaves out the height, so
    // all sizes of a face share them.
    TextSpacing spacing_;
};

} // namespace velmar::platform
