/*
 * Checks the small value types that the drawing code builds on: growing arrays, matrices, style
 * words, byte buffers and UTF-16 text. Each test builds its own values and shares no state with
 * the others. Besides results, the array tests check capacity, since growth and release of storage
 * are part of what is promised.
 */
#include "core/Bytes.h"
#include "core/Matrix.h"
#include "core/PointerArray.h"
#include "core/Style.h"
#include "core/WideString.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

TEST(GrowArray, GrowsInStepsOfEightAndNeverUsesTheLastElement) {
    U32Array a;
    EXPECT_EQ(a.Capacity(), 0u);
    a.Append(1);
    EXPECT_EQ(a.Capacity(), 8u);
    for (u32 i = 2; i <= 7; ++i)
        a.Append(i);
    EXPECT_EQ(a.Capacity(), 8u);
    a.Append(8); // count 7 before it
    EXPECT_EQ(a.Capacity(), 16u);
    EXPECT_EQ(a.At(7), 8u);
    // Index 8 is past the count but inside the capacity of 16, and reads as zero.
    EXPECT_EQ(a.At(8), 0u);
}

TEST(GrowArray, RemoveInsertAndRelease) {
    U32Array a;
    for (u32 i = 0; i < 10; ++i)
        a.Append(i);
    a.RemoveAt(0);
    // After the removal the array holds 1 to 9, so 99 lands behind 1, 2, 3 and the count is back
    // at 10.
    a.Insert(3, 99);
    EXPECT_EQ(a.At(0), 1u);
    EXPECT_EQ(a.At(3), 99u);
    EXPECT_EQ(a.Count(), 10u);
    a.RemoveRange(0, 10);
    EXPECT_EQ(a.Count(), 0u);
    EXPECT_EQ(a.Capacity(), 0u); // above one step: storage released
    PointerArray p;
    EXPECT_EQ(p.At(3), nullptr);
}

TEST(GrowArray, LargeArraysGrowGeometrically) {
    PointArray a;
    u32 grows = 0, capacity = 0;
    for (u32 i = 0; i < 1000000; ++i) {
        a.Append({double(i), 0});
        if (a.Capacity() != capacity) {
            capacity = a.Capacity();
            ++grows;
        }
    }
    EXPECT_EQ(a.Count(), 1000000u);
    // Growing by a fixed 8 elements would take about 125000 steps here.
    EXPECT_LT(grows, 200u);
}

TEST(Matrix, MultiplyAppliesThisFirst) {
    Matrix scale{2, 0, 0, 3, 0, 0};
    Matrix move{1, 0, 0, 1, 10, 20};
    Matrix m = scale;
    // (1, 1) is scaled to (2, 3) first and then moved to (12, 23); the other order would give (22,
    // 63).
    m.Multiply(move);
    double x = 1, y = 1;
    m.Apply(x, y);
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_DOUBLE_EQ(y, 23);
    Matrix pre = move;
    pre.PreScale(2, 3);
    pre.PreTranslate(1, 1);
    x = 0, y = 0;
    pre.Apply(x, y);
    EXPECT_DOUBLE_EQ(x, 12); // translate, scale, then move
    EXPECT_DOUBLE_EQ(y, 23);
}

TEST(Matrix, RotateIsClockwiseWithYUp) {
    Matrix m;
    m.Rotate(90);
    double x = 1, y = 0;
    m.Apply(x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, -1, 1e-9);
}

TEST(Matrix, InvertAndSingular) {
    Matrix a{2, 1, 1, 3, 5, -7};
    Matrix inv;
    ASSERT_TRUE(inv.Invert(a));
    double x = 4, y = 9;
    a.Apply(x, y);
    inv.Apply(x, y);
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, 9, 1e-12);
    // The determinant is 2*2 - 4*1 = 0. A failed Invert still overwrites its target, with the
    // identity.
    Matrix singular{2, 4, 1, 2, 0, 0};
    Matrix result{9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(result.Invert(singular));
    EXPECT_EQ(result, Matrix::Identity());
    // The x axis maps to (3, 4), which has length 5, so 2 becomes 10; the offset 7, 7 plays no
    // part.
    EXPECT_DOUBLE_EQ((Matrix{3, 4, 0, 1, 7, 7}).MappedLength(2), 10);
}

TEST(StyleWords, ColourAndSwitchAreIndependent) {
    // The colour fills the low 24 bits and the switch sits in bit 24, so setting one must leave
    // the other alone.
    u32 word = WithStyleSwitch(0x123456, true);
    EXPECT_EQ(word, 0x01123456u);
    word = WithStyleColour(word, 0xABCDEF);
    EXPECT_EQ(word, 0x01ABCDEFu);
    EXPECT_EQ(WithStyleSwitch(word, false), 0x00ABCDEFu);
    // The top byte is dropped, so the result is a bare colour.
    EXPECT_EQ(SwapRedBlue(0x01123456u), 0x563412u);
}

TEST(cBytes, AppendReserveAndLength) {
    cBytes b;
    EXPECT_FALSE(b.Append(nullptr, 3));
    EXPECT_FALSE(b.Append("x", 0));
    ASSERT_TRUE(b.Append("abc", 3));
    ASSERT_TRUE(b.Append("de", 2));
    EXPECT_EQ(b.Length(), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.Data()), 5), "abcde");
    EXPECT_EQ(b.SetLength(1000), b.Capacity());
    b.Free();
    EXPECT_EQ(b.Length(), 0u);
    EXPECT_STREQ(cBytes::ClassName(), "cBytes");
}

TEST(WideString, ConvertsBetweenCodePageUtf8AndUtf16) {
    WideString w;
    w.FromAnsi("Ma\xDF \xB5m"); // "Maß µm" in Windows-1252
    ASSERT_EQ(w.Length(), 6u);
    EXPECT_EQ(w.CharAt(2), u'\u00DF');
    EXPECT_EQ(w.CharAt(4), u'\u00B5');
    String utf8;
    EXPECT_STREQ(w.ToUtf8(utf8), "Ma\xC3\x9F \xC2\xB5m");
    WideString back;
    // Going through UTF-8 and back must return the very bytes that came in.
    back.FromUtf8(utf8.CStr());
    String ansi;
    EXPECT_STREQ(back.ToAnsi(ansi), "Ma\xDF \xB5m");
    WideString euro;
    euro.FromUtf8("\xE2\x82\xAC \xE4\xB8\x80"); // the euro sign exists in the code page, the CJK one not
    EXPECT_STREQ(euro.ToAnsi(ansi), "\x80 ?");
    // Null clears the earlier text, and CStr still gives a terminated string.
    w.FromAnsi(nullptr);
    EXPECT_EQ(w.Length(), 0u);
    EXPECT_EQ(w.CStr()[0], 0);
}

} // namespace
} // namespace velmar
