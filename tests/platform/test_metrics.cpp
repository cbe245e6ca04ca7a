/*
 * Pins the pixel widths and line heights of the two built-in fonts, plain and bold, so that
 * layouts computed from them stay put. The current font is global state kept on a stack, which
 * pxQTxX and RFONT_HEIGHT read; a test therefore has to leave the stack as it found it.
 */
#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "platform/text_metrics.h"

namespace {

TEST(TextMetrics, FixedWidthsOfTheStandardAndSmallFont) {
    struct Case {
        int font;
        const char* text;
        // Counts the characters to measure, with -1 for the whole text: 3 characters of "Nachweis"
        // give 8 + 7 + 7 = 22.
        int n;
        int want;
    };
    const Case cases[] = {
        {RFONT_STANDARD, "Nachweis", -1, 8 + 7 + 7 + 7 + 10 + 7 + 3 + 7},
        {RFONT_STANDARD, "Nachweis", 3, 8 + 7 + 7},
        {RFONT_STANDARD, "Nachweis", 0, 0},
        {RFONT_STANDARD, "Nachweis", 99, 56},  // never beyond the end
        {RFONT_STANDARD, "ill.", -1, 12},
        {RFONT_STANDARD, "M W", -1, 11 + 4 + 11},
        {RFONT_STANDARD, "Größe"_cp, -1, 8 + 4 + 7 + 7 + 7},  // umlauts as their letters
        {RFONT_STANDARD, "Ü"_cp, -1, 8},
        {RFONT_STANDARD, "╬"_cp, -1, 8},
        {RFONT_SMALL, "Nachweis", -1, 6 + 5 + 5 + 5 + 8 + 5 + 2 + 5},
        {RFONT_STANDARD | RFONT_BOLD, "Nachweis", -1, 57},  // bold: one pixel more
        {RFONT_STANDARD | RFONT_BOLD, "", -1, 0},
        {RFONT_SMALL | RFONT_BOLD, "ab", -1, 11},
        {0, "ab", -1, 14},  // other codes: standard
        {0x41003, "ab", -1, 14},
        {RFONT_STANDARD, nullptr, -1, 0},
    };
    for (const auto& c : cases) {
        // Contrary to the usual meaning of the names, Pop_RFont selects a font and keeps the
        // former one, and Push_RFont returns to it.
        Pop_RFont(c.font);
        EXPECT_EQ(pxQTxX(c.text, c.n), c.want)
            << std::hex << c.font << " " << (c.text ? c.text : "");
        Push_RFont();
    }
}

TEST(TextMetrics, FontStackAndLineHeight) {
    EXPECT_EQ(Current_RFont(), RFONT_STANDARD);
    EXPECT_EQ(RFONT_HEIGHT, 16);
    Pop_RFont(RFONT_SMALL);
    EXPECT_EQ(RFONT_HEIGHT, 12);
    Pop_RFont(RFONT_STANDARD | RFONT_BOLD);
    EXPECT_EQ(Current_RFont(), 0x11000);
    EXPECT_EQ(RFONT_HEIGHT, 16);
    Push_RFont();
    // Leaving bold brings back the small font selected before it, not the standard one.
    EXPECT_EQ(Current_RFont(), RFONT_SMALL);
    Push_RFont();
    Push_RFont();  // nothing kept: the font stays
    EXPECT_EQ(Current_RFont(), RFONT_STANDARD);
}

TEST(TextMetrics, WidthTableCoversTheCodePage) {
    for (int c = 0; c < 256; ++c) {
        int w = RFont_Char_Width(RFONT_STANDARD, static_cast<unsigned char>(c));
        // Control codes and 0x7F take no room; the other codes, including the upper half of the
        // code page, need a width from 3 to 11.
        if (c < 0x20 || c == 0x7F) {
            EXPECT_EQ(w, 0) << c;
        } else {
            EXPECT_GE(w, 3) << c;
            EXPECT_LE(w, 11) << c;
            EXPECT_LE(RFont_Char_Width(RFONT_SMALL, static_cast<unsigned char>(c)), w) << c;
        }
    }
}

}  // namespace
