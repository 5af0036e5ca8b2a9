// Lengths with units read into millimetres and shown again.
#include <gtest/gtest.h>

#include "generators/LengthEntry.h"

namespace velmar {
namespace {

TEST(ParseLength, NumbersAndUnits) {
    struct Case {
        const char* text;
        double millimetres;
    };
    const Case cases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"1,5 cm", 15},
        {"1.5cm", 15},
        {"3 in", 3 / 2.834653369727658 * 72},
        {"1 mi", 1609344},
        {"2 km", 2000000},
        {"500 nm", 0.0005},
        {"4 dm", 400},
        {"2 m", 2000},
        {"10 pt", 10 / 2.834653369727658},
        {"1 ft", 72 * 12 / 2.834653369727658},
        {"1 yd", 72 * 36 / 2.834653369727658},
        {"250 \xB5m", 0.25},     // micro sign as the 8-bit byte
        {"250 \xC2\xB5m", 0.25}, // and as UTF-8
        {"250\xB5", 0.25},
        {"250 \xC2\xB5", 0.25},
        {"10 MM", 10}, // units are case-sensitive; unknown ones are millimetres
        {"10 furlong", 10},
        {"0 km", 0},
        {"abc", 0},
        {"", 0},
        {"1e2 mm", 100},
        {"-5,5 mm", -5.5},
        {"\t7mm\r\n", 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ParseLength(c.text), c.millimetres) << c.text;
    EXPECT_NEAR(ParseLength("3 in"), 76.19979, 1e-5);
    EXPECT_EQ(ParseLength(nullptr), 0);
}

TEST(ParseLength, LeadingNumberStopsWhereTheNumberEnds) {
    EXPECT_EQ(ReadLeadingNumber("2.5"), 2.5);
    const char* end = nullptr;
    EXPECT_EQ(ReadLeadingNumber("  +3.25e1x", &end), 32.5);
    EXPECT_STREQ(end, "x");
    EXPECT_EQ(ReadLeadingNumber("+-3", &end), 0);
    EXPECT_EQ(ReadLeadingNumber("mm", &end), 0);
    EXPECT_STREQ(end, "mm");
    // Only digits make a number: the words of infinity and NaN are text.
    for (const char* word : {"inf", "-inf", "Infinity", "nan", "NAN(1)", ".e5"}) {
        EXPECT_EQ(ReadLeadingNumber(word, &end), 0) << word;
        EXPECT_EQ(ParseLength(word), 0) << word;
    }
    // Beyond the range of a double is no number; too small to tell from 0 is 0.
    for (const char* word : {"1e999", "-1e999", "1e+400", "123456789e301"}) {
        EXPECT_EQ(ReadLeadingNumber(word, &end), 0) << word;
        EXPECT_STREQ(end, word);
    }
    for (const char* word : {"1e-999", "0.000e-400", "-5e-330"}) {
        EXPECT_EQ(ReadLeadingNumber(word, &end), 0) << word;
        EXPECT_STREQ(end, "") << word;
    }
    EXPECT_EQ(ReadLeadingNumber(".5"), 0.5);
}

TEST(FormatLength, ShowsGFormatWithMillimetres) {
    EXPECT_STREQ(FormatLength(10).CStr(), "10 mm");
    EXPECT_STREQ(FormatLength(2.5).CStr(), "2.5 mm");
    EXPECT_STREQ(FormatLength(1234567).CStr(), "1.23457e+06 mm");
    EXPECT_STREQ(FormatLength(0.0005).CStr(), "0.0005 mm");
    String text = FormatLength(2.5);
    DecimalCommaToPoint(text);
    EXPECT_STREQ(text.CStr(), "2.5 mm");
    String typed("1,25,5");
    DecimalCommaToPoint(typed);
    EXPECT_STREQ(typed.CStr(), "1.25.5");
}

} // namespace
} // namespace velmar
