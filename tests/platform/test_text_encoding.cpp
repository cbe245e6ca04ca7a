// Outside text of an unknown encoding into code page 850.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"

namespace {

// The text in UTF-16 after its mark, in the byte order given.
std::string Utf16(const std::u16string& text, bool big_endian) {
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : text) {
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        out += big_endian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

}  // namespace

// "Stütze, Träger": ü is 0x81 and ä 0x84 in code page 850; € and the
// emoji (a surrogate pair in UTF-16) are not in it.
TEST(To_Code_Page_850, EncodingsByMarkOrByTheirBytes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
        const char* encoding;
        int replaced;
        char32_t first;
    };
    const Case cases[] = {
        {"UTF-16LE", Utf16(u"St\u00FCtze", false), "St\x81tze", "UTF-16LE", 0, 0},
        {"UTF-16BE", Utf16(u"Tr\u00E4ger", true), "Tr\x84ger", "UTF-16BE", 0, 0},
        {"UTF-16, not in the page", Utf16(u"5 \u20AC \U0001F600", false), "5 ? ?", "UTF-16LE", 2,
         0x20AC},
        {"UTF-8 with its mark", "\xEF\xBB\xBFTr\xC3\xA4ger", "Tr\x84ger", "UTF-8", 0, 0},
        {"UTF-8 without a mark", "St\xC3\xBCtze", "St\x81tze", "UTF-8", 0, 0},
        {"UTF-8, not in the page", "5 \xE2\x82\xAC", "5 ?", "UTF-8", 1, 0x20AC},
        {"UTF-8 of the markup glyph", "\xE2\x95\xAC", "\xCE", "UTF-8", 0, 0},
        // Not valid UTF-8: the bytes are the page's, kept as they are.
        {"code page 850", "Tr\x84ger", "Tr\x84ger", "Codepage 850", 0, 0},
        {"Latin-1 \xCE",
         "\xCE"
         "B",
         "\xCE"
         "B",
         "Codepage 850", 0, 0},
        {"an overlong sequence", "\xC0\xAF", "\xC0\xAF", "Codepage 850", 0, 0},
        {"a surrogate in UTF-8", "\xED\xA0\x80", "\xED\xA0\x80", "Codepage 850", 0, 0},
        {"a cut sequence", "Tr\xC3", "Tr\xC3", "Codepage 850", 0, 0},
        {"ASCII", "12: Stoss", "12: Stoss", "Codepage 850", 0, 0},
        {"empty", "", "", "Codepage 850", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Cp850_Text t = To_Code_Page_850(c.bytes);
        EXPECT_FALSE(t.refused);
        EXPECT_EQ(t.text, c.text);
        EXPECT_STREQ(t.encoding, c.encoding);
        EXPECT_EQ(t.replaced, c.replaced);
        EXPECT_EQ(t.first_replaced, c.first);
    }
}

// A byte-order mark whose text does not decode is refused, not read as
// bytes of the page.
TEST(To_Code_Page_850, AMarkWhoseTextDoesNotDecodeIsRefused) {
    const std::string cases[] = {
        std::string("\xFF\xFE"
                    "1\0"
                    "2",
                    5),                              // odd length
        std::string("\xFF\xFE\x00\xDC", 4),          // a low surrogate alone
        std::string("\xFE\xFF\xD8\x00\x00\x41", 6),  // a high surrogate without its low one
        std::string("\xFF\xFE\x00\xD8", 4),          // a high surrogate at the end
        "\xEF\xBB\xBF\x84",                          // UTF-8 mark, code page 850 bytes
    };
    for (const std::string& bytes : cases) {
        const Cp850_Text t = To_Code_Page_850(bytes);
        EXPECT_TRUE(t.refused) << bytes.size();
        EXPECT_EQ(t.text, "");
    }
}
