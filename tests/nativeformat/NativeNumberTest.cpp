// Number texts of the native format against the C library's own conversions.
#include "nativeformat/NativeNumber.h"

#include "core/RoundTo.h"
#include "nativeformat/TextCursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace velmar {
namespace {

// FormatG returns the length, which bounds the string, so the buffer needs no terminator.
// Arguments are evaluated before the constructor runs, so the text is filled by the time it is
// copied.
std::string G(double value) {
    char text[kNumberTextRoom];
    return std::string(text, FormatG(value, text));
}

std::string PrintfG(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

TEST(NativeNumber, FormatGMatchesPrintfOnChosenValues) {
    // Many of these sit where %g changes its form: 0.0001 stays plain while 1e-5 gets an exponent,
    // and 999999.5 rounds up to a seventh digit and becomes 1e+06.
    const double values[] = {
        0,        -0.0,      1,      -1,      0.25,  1234.56789,  86.60254, 810,    99999.95,  99999.94,
        999999.5, 1e6,       123456, 1234567, 0.001, 0.0009999,   0.0001,   1e-5,   9.9999949, 9.9999951,
        0.5,      1.0000005, 12.5,   2.675,   1e300, -3.14159265, 5e-324,   100000, 4.35,      0.15};
    for (double v : values)
        EXPECT_EQ(G(v), PrintfG(v)) << v;
}

TEST(NativeNumber, FormatGMatchesPrintfOnRoundedCoordinates) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-20000, 20000);
    std::uniform_int_distribution<int> scale(-6, 4);
    for (int i = 0; i < 50000; ++i) {
        double v = spread(random);
        int s = scale(random);
        // Only a positive scale shrinks the value, down to about 2 at scale 4; negative draws
        // leave it in the full range, which keeps large coordinates the more frequent.
        v = s >= 0 ? v / std::pow(10.0, s) : v;
        for (double candidate : {v, RoundTo(v, 4), RoundTo(v, 2), RoundTo(v, 1)})
            ASSERT_EQ(G(candidate), PrintfG(candidate)) << candidate;
        // FormatRounded has to give the text that RoundTo followed by %g would give, also for 9
        // decimals, more than the six digits %g shows.
        for (int decimals : {0, 1, 2, 4, 9}) {
            char text[kNumberTextRoom];
            ASSERT_EQ(std::string(text, FormatRounded(v, decimals, text)), PrintfG(RoundTo(v, decimals)))
                << v;
        }
    }
}

TEST(NativeNumber, FormatRoundedOnTiesAndDecadeEdges) {
    const double values[] = {123.4565,   -123.4565, 1234.565, 12345.65, 99999.95, 99999.9949,
                             9999.99995, -0.00001,  0.00004,  0.00005,  999999.5, 100000,
                             0.333,      12.46,     86.60254, 1e300};
    for (double v : values)
        for (int decimals : {1, 2, 4}) {
            char text[kNumberTextRoom];
            EXPECT_EQ(std::string(text, FormatRounded(v, decimals, text)), PrintfG(RoundTo(v, decimals)))
                << v;
        }
}

TEST(NativeNumber, WhatIsNoNumberIsWrittenAsZero) {
    // Compared with a literal because printf would write inf or nan here.
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        char text[kNumberTextRoom];
        EXPECT_EQ(std::string(text, FormatG(v, text)), "0") << v;
        EXPECT_EQ(std::string(text, FormatRounded(v, 4, text)), "0") << v;
    }
    char text[kNumberTextRoom];
    // Multiplying by 10^4 would exceed the range of a double, yet a finite number must not turn
    // into 0.
    EXPECT_EQ(std::string(text, FormatRounded(1e308, 4, text)), "1e+308");
}

TEST(NativeNumber, NumbersInALineReadAsStrtodReadsThem) {
    std::mt19937_64 random(3);
    // Words that are only partly numbers count by their beginning, "3x" as 3 and "1.5.5" as 1.5,
    // and are then passed over whole; a leftover piece would shift all later words.
    std::vector<std::string> words = {"0",         "-0",       "12.",          ".5",          "-.25",
                                      "1234567.5", "12345678", "123456789.25", "0.123456789", "99999999.9",
                                      "7.1234567", "3x",       "4e2",          "-",           "1.5.5"};
    std::uniform_int_distribution<int> digits(1, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string word = random() % 4 == 0 ? "-" : "";
        // Up to nine digits here and eight after the point give 17, more than a double holds
        // exactly, so the rounding is tested too.
        for (int k = digits(random); k > 0; --k)
            word += static_cast<char>('0' + random() % 10);
        if (random() % 3)
            word += "." + std::to_string(random() % 100000000).substr(0, 1 + random() % 8);
        words.push_back(word);
    }
    std::string line;
    for (const std::string& word : words)
        line += word + (random() % 2 ? "\t" : " ");
    line += "\r\nM 1 2\r\n";
    LineTokens tokens(line);
    // The comparison is exact to the last bit; only 0 and -0 pass as equal.
    for (const std::string& word : words)
        ASSERT_EQ(tokens.NextNumber(), std::strtod(word.c_str(), nullptr)) << word;
    EXPECT_EQ(tokens.NextNumber(), 0.0); // the line has ended
}

TEST(NativeNumber, FormatHexAndUnsigned) {
    char text[kNumberTextRoom];
    // The second argument is a minimum number of digits: FF is padded to 0000FF for 6 but not
    // shortened for 1.
    EXPECT_EQ(std::string(text, FormatHex(0xAAAAAA, 6, text)), "AAAAAA");
    EXPECT_EQ(std::string(text, FormatHex(0xFF, 6, text)), "0000FF");
    EXPECT_EQ(std::string(text, FormatHex(0, 1, text)), "0");
    EXPECT_EQ(std::string(text, FormatHex(0xFF, 1, text)), "FF");
    EXPECT_EQ(std::string(text, FormatUnsigned(255, text)), "255");
}

TEST(NativeNumber, ReadingFollowsTheCLibraryForFiniteNumbers) {
    // The hexadecimal "0x1A" reads as 26, and "1e-999" underflows to 0, which is still finite.
    const char* tokens[] = {"12.5", "-3",  "+4.25", "7abc",  "abc", "",      "-",
                            ".5",   "1e3", "0x1A",  "-0x10", "0x",  "1e-999"};
    for (const char* token : tokens)
        EXPECT_EQ(ReadDouble(token), std::atof(token)) << token;
    // What is no finite number reads as such, for the readers to refuse.
    for (const char* token : {"1e999", "-1e999", "inf", "-infinity", "nan"})
        EXPECT_FALSE(std::isfinite(ReadDouble(token))) << token;
    const char* integers[] = {"4", "-7", "+3", "12x", "x", "", "300"};
    for (const char* token : integers)
        EXPECT_EQ(ReadInt(token), std::atoi(token)) << token;
    // Written out because atoi is undefined beyond the range of int; the reader stops at the
    // largest int.
    EXPECT_EQ(ReadInt("99999999999999999999"), 2147483647);
    const char* hex[] = {"FF", "ff0000", "0xFF", "12G", "G", "", "-1", "FFFFFFFF"};
    for (const char* token : hex)
        EXPECT_EQ(ReadHex(token), static_cast<u32>(std::strtoul(token, nullptr, 16))) << token;
    // Where unsigned long has 64 bits, strtoul followed by the cast would give 23456789, so the
    // expected value is a literal.
    EXPECT_EQ(ReadHex("123456789"), 0xFFFFFFFFu); // beyond 32 bits, as a 32-bit strtoul
}

} // namespace
} // namespace velmar
