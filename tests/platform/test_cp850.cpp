/*
 * Checks the conversion between UTF-8 text and code page 850 bytes, for literals and at run time.
 * The fixed pairs tie the table to known characters; the walk over the 256 bytes shows only that
 * both directions agree and no character occurs twice, so neither check replaces the other.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/cp850.h"

namespace {

TEST(Cp850, LiteralsBecomeCodePage850Bytes) {
    struct Case {
        std::string_view got;
        std::string_view want;
    };
    // A hex escape takes in every hex digit behind it, so a wanted text with a digit or a to f
    // right after one has to be split into two literals.
    const Case cases[] = {
        {"Die Daten können nicht gelesen werden!"_cpv, "Die Daten k\x94nnen nicht gelesen werden!"},
        {"M╬\\Ed╬r"_cpv, "M\xCE\\Ed\xCEr"},
        {"Tragfähigkeit nicht gewährleistet !!"_cpv, "Tragf\x84higkeit nicht gew\x84hrleistet !!"},
        {"Speicherkapazität, die"_cpv, "Speicherkapazit\x84t, die"},
        {"muß"_cpv, "mu\xE1"},
        {"«Text»"_cpv,
         "\xAE"
         "Text\xAF"},
        {"N/mm²"_cpv, "N/mm\xFD"},
        {"Ä Ö Ü ä ö ü °"_cpv, "\x8E \x99 \x9A \x84 \x94 \x81 \xF8"},
        {""_cpv, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Cp850, LiteralIsNulTerminated) {
    const char* s = "ü"_cp;
    // Plain char may be signed, and 0x81 would then compare as -127.
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x81);
    EXPECT_EQ(s[1], '\0');
}

TEST(Cp850, WholeTableRoundTripsBothWays) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        std::string utf8 = cp850::To_Utf8(one);
        auto back = cp850::From_Utf8(utf8);
        // Stops the test here, since reading an empty result below would be undefined.
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, one) << "byte " << b;
        EXPECT_EQ(cp850::From_Unicode(cp850::To_Unicode(static_cast<unsigned char>(b))), b);
        // A set drops repeats, so 256 entries at the end mean 256 different characters.
        seen.insert(cp850::To_Unicode(static_cast<unsigned char>(b)));
    }
    EXPECT_EQ(seen.size(), 256u) << "the table maps two bytes to one character";
}

TEST(Cp850, KnownCodePoints) {
    struct Case {
        unsigned char byte;
        char32_t cp;
    };
    // The no-break space (0x00A0) and the dotless i (0x0131) stand as numbers, being easily
    // misread as a plain space and an i.
    const Case cases[] = {{0x81, U'ü'}, {0x84, U'ä'}, {0x94, U'ö'}, {0xE1, U'ß'},   {0xAE, U'«'},
                          {0xAF, U'»'}, {0xCE, U'╬'}, {0xF8, U'°'}, {0xFD, U'²'},   {0xFC, U'³'},
                          {0xE6, U'µ'}, {0x9E, U'×'}, {0xF1, U'±'}, {0xFF, 0x00A0}, {0xD5, 0x0131}};
    for (const auto& c : cases) EXPECT_EQ(cp850::To_Unicode(c.byte), c.cp) << int(c.byte);
}

TEST(Cp850, RuntimeRefusesCharactersOutsideTheCodePage) {
    EXPECT_FALSE(cp850::From_Utf8("≤").has_value());
    EXPECT_FALSE(cp850::From_Utf8("€").has_value());
    EXPECT_FALSE(cp850::From_Utf8("\xC3").has_value());  // cut sequence
    EXPECT_EQ(*cp850::From_Utf8("a=b"), "a=b");
}

}  // namespace
