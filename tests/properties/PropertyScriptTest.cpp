// Line splitting and number conversions of property scripts.
#include "properties/PropertyScript.h"

#include <gtest/gtest.h>

namespace velmar {
namespace {

TEST(PropertyScript, SplitsLinesAtEitherLineEndAndSkipsEmptyOnes) {
    // The pair \r\n counts as two line ends with an empty line between them, which is skipped like
    // the others. Blanks before a keyword are dropped, but of the two after SetName only the first
    // is the separator.
    auto lines = SplitPropertyScript("SetStroke 1\r\n\r\n  \t SetFill\t0\rSetName  two blanks\n\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].keyword, "SetStroke");
    EXPECT_EQ(lines[0].argument, "1");
    EXPECT_EQ(lines[1].keyword, "SetFill");
    EXPECT_EQ(lines[1].argument, "0");
    EXPECT_EQ(lines[2].keyword, "SetName");
    EXPECT_EQ(lines[2].argument, " two blanks");
}

TEST(PropertyScript, SeparatorIsWhicheverOfBlankAndTabComesFirst) {
    // In the second line the blank comes first, so the tab after x belongs to the argument.
    auto lines = SplitPropertyScript("SetText\ta b\nSetText x\ty\nSetName");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].argument, "a b");
    EXPECT_EQ(lines[1].argument, "x\ty");
    EXPECT_EQ(lines[2].keyword, "SetName");
    EXPECT_TRUE(lines[2].argument.empty());
}

TEST(PropertyScript, BytesAbove127AreNotSkippedAsControls) {
    // Where char is signed this byte is negative, and a plain comparison with the blank would skip
    // it like a control character.
    auto lines = SplitPropertyScript("\xE4X 1");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].keyword, "\xE4X");
}

TEST(PropertyScript, KeywordsIgnoreLetterCaseOnly) {
    EXPECT_TRUE(KeywordEquals("setfillcolor", "SetFillColor"));
    // A keyword that is only the beginning of another, or runs on past it, is a different one.
    EXPECT_FALSE(KeywordEquals("SetFillColo", "SetFillColor"));
    EXPECT_FALSE(KeywordEquals("SetFillColor2", "SetFillColor"));
}

TEST(PropertyScript, NumberConversions) {
    // Conversions skip leading blanks, read as far as the text is a number and ignore the rest;
    // without a digit the result is 0.
    EXPECT_EQ(ParseDecimal("  42abc"), 42);
    EXPECT_EQ(ParseDecimal("x"), 0);
    EXPECT_EQ(ParseDecimal("-3"), -3);
    EXPECT_DOUBLE_EQ(ParseNumber(" 0.75mm"), 0.75);
    EXPECT_DOUBLE_EQ(ParseNumber("-1e2"), -100.0);
    EXPECT_DOUBLE_EQ(ParseNumber("+2.5"), 2.5);
    EXPECT_DOUBLE_EQ(ParseNumber("0,5"), 0.0);
    EXPECT_DOUBLE_EQ(ParseNumber(""), 0.0);
    EXPECT_DOUBLE_EQ(ParseNumber(".5"), 0.5);
    // strtod would accept the first four words, but a script must not bring in values that are not
    // finite. The last has no digit at all.
    for (const char* word : {"nan", "inf", "-Infinity", "+NAN", "-.e1"})
        EXPECT_DOUBLE_EQ(ParseNumber(word), 0.0) << word;
    EXPECT_EQ(ParseHexadecimal("FF0000"), 0xFF0000);
    EXPECT_EQ(ParseHexadecimal("0x00ff00"), 0x00FF00);
    // Too large a value stops at the largest 32-bit signed integer instead of wrapping.
    EXPECT_EQ(ParseHexadecimal("FFFFFFFFFF"), 0x7FFFFFFF);
    EXPECT_EQ(ParseHexadecimal("zz"), 0);
}

TEST(PropertyScript, HexColourComesBackWithRedInTheLowestByte) {
    EXPECT_EQ(ParseHexColour("FF0000"), 0x0000FFu);
    // Red 12 goes to the lowest byte and blue 56 to the third.
    EXPECT_EQ(ParseHexColour("123456"), 0x563412u);
    EXPECT_EQ(ParseHexColour("FFFFFFFFFF"), 0xFFFFFFu);
}

TEST(PropertyScript, ArgumentsSplitAtBlanksAndTabsUpToALimit) {
    // The limit ends the list after three pieces; the 9 is dropped, not joined to the last one.
    auto pieces = SplitArguments(" 4 \t 2  7 9", 3);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], "4");
    EXPECT_EQ(pieces[1], "2");
    EXPECT_EQ(pieces[2], "7");
    EXPECT_TRUE(SplitArguments(" \t ", 8).empty());
    EXPECT_EQ(TrimControls("\t Arial \r"), "Arial");
}

} // namespace
} // namespace velmar
