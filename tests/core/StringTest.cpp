/*
 * Exercises String through its public calls, checking the text together with the block that holds
 * it. The block checks pin down when storage is allocated, reused and grown. The editing checks
 * run one string through a chain of changes, so each expectation depends on the calls before it.
 */
#include "core/String.h"

#include <gtest/gtest.h>

#include <string>

namespace velmar {
namespace {

TEST(String, EmptyAndNullGiveAnEmptyText) {
    String a, b;
    a.Assign("");
    b.Assign(nullptr);
    for (const String* s : {&a, &b}) {
        EXPECT_EQ(s->Length(), 0u);
        ASSERT_NE(s->CStr(), nullptr);
        EXPECT_STREQ(s->CStr(), "");
        EXPECT_EQ(s->BlockSize(), 0u);
    }
}

TEST(String, BlocksAreMultiplesOfEightWithRoomForHeaderAndTerminator) {
    // A 4-byte header fits all three rows: 4+3+1 = 8, 4+4+1 = 9 rounded up to 16, and 4+12+1 = 17
    // rounded up to 24.
    const struct {
        const char* text;
        u32 block;
    } cases[] = {{"abc", 8}, {"abcd", 16}, {"abcdefghijkl", 24}};
    for (const auto& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.BlockSize(), c.block) << c.text;
    }
}

TEST(String, ReusesItsBlockWhileLargeEnough) {
    String s("abcdefghijkl");
    const char* block = s.CStr();
    s.Assign("xyz");
    EXPECT_EQ(s.CStr(), block);
    EXPECT_EQ(s.BlockSize(), 24u);
}

TEST(String, TrimModes) {
    String s("\t  x");
    EXPECT_TRUE(s.TrimLeft(0));
    EXPECT_EQ(s, "x");
    String t("y\r\n");
    EXPECT_FALSE(t.TrimRight(0));
    EXPECT_TRUE(t.TrimRight(1));
    EXPECT_EQ(t, "y");
    // 0xE4 is negative where char is signed, so a blank test by signed comparison would strip it.
    String u("\xE4 a \xE4");
    EXPECT_FALSE(u.Trim(1));
    EXPECT_EQ(u.Length(), 5u);
}

TEST(String, ReplaceAllNeverFindsItsOwnReplacement) {
    String s("a & b & c");
    // The replacement contains the search text, so the search has to resume behind what was
    // inserted or it would not end.
    EXPECT_EQ(s.ReplaceAll("&", "&amp;"), 2u);
    EXPECT_EQ(s, "a &amp; b &amp; c");
    String t("xx-xx");
    EXPECT_EQ(t.ReplaceAll("xx", nullptr), 2u);
    EXPECT_EQ(t, "-");
}

TEST(String, CompareAndCompareNoCase) {
    String arial("Arial");
    EXPECT_EQ(arial.CompareNoCase("ARIAL"), 0);
    EXPECT_NE(arial.Compare("ARIAL"), 0);
    EXPECT_EQ(String().Compare(nullptr), 0);
    EXPECT_EQ(String().Compare("a"), -1);
    EXPECT_EQ(arial.Compare(""), 1);
    EXPECT_EQ(String("\xE4").Compare("a"), 1); // bytes compare unsigned
}

TEST(String, EditingOperations) {
    String s("Hello");
    s.Insert(0, ">");
    // A position past the end appends.
    s.Insert(99, "!");
    s.Insert(3, "--");
    EXPECT_EQ(s, ">He--llo!");
    s.Delete(3, 2);
    EXPECT_EQ(s, ">Hello!");
    s.Delete(5, 100);
    EXPECT_EQ(s, ">Hell");
    EXPECT_EQ(s.Find("l"), 3);
    EXPECT_EQ(s.Find("l", 4), 4);
    EXPECT_EQ(s.Find("l", 5), -1);
    EXPECT_EQ(s.Find(""), -1);
    s.SetCharAt(0, '<');
    // Writing a zero shortens the text to the characters before it.
    s.SetCharAt(3, 0);
    EXPECT_EQ(s, "<He");
    String empty;
    empty.SetCharAt(5, 'z');
    EXPECT_EQ(empty, "z");
    EXPECT_EQ(s.CharAt(3), 0);
    EXPECT_EQ(s.CharAt(9), 0);
    String r("a,b,c");
    EXPECT_EQ(r.ReplaceChar(',', '.'), 2u);
    EXPECT_EQ(r, "a.b.c");
    // Two dots, but one replacement: the first zero ends the text.
    EXPECT_EQ(r.ReplaceChar('.', 0), 1u);
    EXPECT_EQ(r, "a");
}

TEST(String, FormatGrowsBeyondTheWorkArea) {
    String s;
    const std::string big(3000, 'x');
    s.Format("%s|%d", big.c_str(), 7);
    EXPECT_EQ(s.Length(), 3002u);
    s.AppendFormat("%.2f", 1.5);
    EXPECT_EQ(std::string(s.CStr()).substr(3000), "|71.50");
}

TEST(String, AppendingManyPiecesKeepsEveryCharacter) {
    String s;
    for (int i = 0; i < 100000; ++i)
        s.Append("0123456789");
    EXPECT_EQ(s.Length(), 1000000u);
    EXPECT_EQ(s.CharAt(999999), '9');
    // The source lies inside the string's own block, so growing must not lose it before it is
    // copied.
    s.Append(s.CStr() + 5, 3); // a piece of its own text
    EXPECT_EQ(std::string(s.CStr()).substr(1000000), "567");
}

} // namespace
} // namespace velmar
