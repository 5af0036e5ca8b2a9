// A device context that keeps every call as a line of text, for tests of the screen drawing and
// of the rendering.
#pragma once

#include "platform/DeviceContext.h"

#include <cstdio>
#include <string>
#include <vector>

namespace velmar::test {

// Nothing is drawn and no state is tracked: each override appends one line to calls, in the order
// of the calls. Tests compare single lines by index or count them by their beginning, so the
// wording and spacing of these lines is what the expectations are written against.
class RecordingDeviceContext : public platform::DeviceContext {
public:
    std::vector<std::string> calls;

    // Colours are written as the number passed in, padded to six hex digits: 0 gives "pen 1
    // 000000".
    void SelectSolidPen(int width, u32 colour) override { Add("pen %d %06x", width, colour); }
    void SelectDottedPen(u32 colour) override { Add("dotted %06x", colour); }
    void SelectDashPen(int width, u32 colour, const int* dashes, int count) override {
        // Put together in pieces because the number of entries varies; width 1 with the entries 5
        // and 2 gives "dash 1 000000 5 2".
        std::string text = Format("dash %d %06x", width, colour);
        for (int i = 0; i < count; ++i)
            text += Format(" %d", dashes[i]);
        calls.push_back(text);
    }
    void SelectNullPen() override { calls.push_back("nullpen"); }
    void SelectSolidBrush(u32 colour) override { Add("brush %06x", colour); }
    void SelectNullBrush() override { calls.push_back("nullbrush"); }
    void StrokeTrace(const platform::DevicePoint* points, const u8* types, std::size_t count) override {
        // No space after the word, since Trace puts one before each point.
        calls.push_back("stroke" + Trace(points, types, count));
    }
    void FillTrace(const platform::DevicePoint* points, const u8* types, std::size_t count) override {
        calls.push_back("fill" + Trace(points, types, count));
    }
    void Line(int x1, int y1, int x2, int y2) override { Add("line %d %d %d %d", x1, y1, x2, y2); }
    void Rectangle(int l, int t, int r, int b) override { Add("rect %d %d %d %d", l, t, r, b); }
    void Ellipse(int l, int t, int r, int b) override { Add("ellipse %d %d %d %d", l, t, r, b); }
    void SetInvertMode(bool on) override { calls.push_back(on ? "invert on" : "invert off"); }
    // The calls that build or paint a path begin with "path", so counting "stroke" or "line" does
    // not include them.
    void BeginPath() override { calls.push_back("path begin"); }
    void EndPath() override { calls.push_back("path end"); }
    void MoveTo(int x, int y) override { Add("path move %d %d", x, y); }
    void LineTo(int x, int y) override { Add("path line %d %d", x, y); }
    void BezierTo(platform::DevicePoint c1, platform::DevicePoint c2, platform::DevicePoint end) override {
        Add("path bezier %d %d %d %d %d %d", c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    }
    void CloseFigure() override { calls.push_back("path close"); }
    void StrokePath() override { calls.push_back("path stroke"); }
    void FillPath() override { calls.push_back("path fill"); }
    void StrokeAndFillPath() override { calls.push_back("path strokefill"); }
    void SetTextColour(u32 colour) override { Add("textcolour %06x", colour); }
    void SelectFont(const platform::FontRequest& font) override {
        // The face is appended outside Format, so its length is not bound by the buffer there.
        calls.push_back(Format("font %d %d %d %d ", font.height, font.escapement, font.weight, font.italic) +
                        font.face);
    }
    void TextOut(int x, int y, const std::u16string& text) override {
        std::string units;
        // Written as UTF-16 code units in hex: "A" becomes 0041, and a character beyond 16 bits
        // appears as two units.
        for (char16_t unit : text)
            units += Format(" %04x", unit);
        calls.push_back(Format("text %d %d", x, y) + units);
    }

    // How many calls start with prefix.
    int Count(const std::string& prefix) const {
        // Searching backwards from position 0 can match only at the start of a line. The prefix
        // may end inside a number: "pen 1" also counts "pen 18 000000", while "pen 1 " with the
        // space does not.
        int n = 0;
        for (const std::string& call : calls)
            n += call.rfind(prefix, 0) == 0;
        return n;
    }

private:
    template <class... Args> static std::string Format(const char* format, Args... args) {
        // Text beyond 255 characters is cut off by snprintf. Lines of variable length are
        // therefore joined from several short results.
        char text[256];
        // The arguments pass through C varargs, so they must be plain values that fit the format;
        // a std::string cannot be given here.
        std::snprintf(text, sizeof text, format, args...);
        return text;
    }
    template <class... Args> void Add(const char* format, Args... args) {
        calls.push_back(Format(format, args...));
    }
    static std::string Trace(const platform::DevicePoint* points, const u8* types, std::size_t count) {
        std::string text;
        // A point at 0,10 with type 2 becomes " 0,10/2"; a count of 0 gives an empty text.
        for (std::size_t i = 0; i < count; ++i)
            text += Format(" %d,%d/%d", points[i].x, points[i].y, types[i]);
        return text;
    }
};

} // namespace velmar::test
