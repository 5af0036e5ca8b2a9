/*
 * Tests the helpers that take exchange text apart: a cursor that walks line by line, functions
 * that cut words off the front of a line, and the number parsers. The word functions shorten the
 * string_view they are given, so the checks on one line depend on their order.
 */
#include "exchange/ExchangeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmar {
namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    ExchangeCursor cursor(text);
    while (!cursor.AtEnd()) {
        lines.emplace_back(cursor.FirstLine());
        cursor.DropLine();
    }
    return lines;
}

TEST(ExchangeCursor, EachLineEndCountsOnce) {
    EXPECT_EQ(Lines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // LF and then CR LF are two line ends with an empty line between them. The last CR closes an
    // empty line and does not open another.
    EXPECT_EQ(Lines("a\n\r\nb\r\r"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Lines(""), std::vector<std::string>{});
}

TEST(ExchangeCursor, DropLineOnLastLineReachesTheEnd) {
    ExchangeCursor cursor("%end ");
    EXPECT_EQ(cursor.FirstLine(), "%end ");
    cursor.DropLine();
    EXPECT_TRUE(cursor.AtEnd());
    // Dropping a line at the end must change nothing.
    cursor.DropLine();
    EXPECT_EQ(cursor.Remaining(), 0u);
}

TEST(ExchangeWords, WordsAreSeparatedByBlanksAndTabs) {
    std::string_view line = "  T\t100 200   two  blanks";
    EXPECT_EQ(FirstWord(line), "T");
    // The word goes together with the blanks before it and a single separator after it. That is
    // why two of the three blanks before the text are still there at the end.
    DropWord(line);
    EXPECT_EQ(line, "100 200   two  blanks");
    EXPECT_EQ(NextInt(line), 100);
    EXPECT_EQ(NextInt(line), 200);
    EXPECT_EQ(line, "  two  blanks");
    EXPECT_EQ(FirstWord(" \t "), "");
    EXPECT_EQ(TrimBlanks(" \tTimes New Roman \t"), "Times New Roman");
}

TEST(ExchangeNumbers, IntegersAndDecimals) {
    struct Case {
        const char* word;
        i32 integer;
        double decimal;
    };
    // The integer parser stops at the first character that does not fit, so 1e3 gives 1 while the
    // decimal parser gives 1000. Integers beyond the unsigned 32-bit range are clamped, and a
    // decimal that overflows gives 0.
    const Case cases[] = {
        {"42", 42, 42.0},
        {"-17x", -17, -17.0},
        {"+3", 3, 3.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"12.5", 12, 12.5},
        {"-.25", 0, -0.25},
        {"1e3", 1, 1000.0},
        {"4294967276", -20, 4294967276.0}, // written unsigned, read back as the signed value
        {"99999999999999999999", INT32_MAX, 1e20},
        {"-99999999999", INT32_MIN, -99999999999.0},
        {"inf", 0, 0.0},
        {"1e999", 1, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseExchangeInt(c.word), c.integer) << c.word;
        EXPECT_DOUBLE_EQ(ParseExchangeDecimal(c.word), c.decimal) << c.word;
    }
}

} // namespace
} // namespace velmar
