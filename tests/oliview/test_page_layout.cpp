// The print list's page as an engineer reads it: the symbol bytes show as
// the format names them.
#include <gtest/gtest.h>

#include <regex>

#include "oliview_fixture.h"
#include "platform/cp850.h"
#include "platform/px_symbols.h"

namespace {

using namespace oliview_test;

// docs/print-list-format.md names the symbol bytes in one table; the screen,
// the viewer and the plot renderer show exactly those (Px_Screen_Char), every
// other byte as its code page 850 character.
TEST(Oliview_Symbols, FormatTableIsTheTableShown) {
    const std::string doc = Slurp(fs::path(JD_SOURCE_DIR) / "docs" / "print-list-format.md");
    const std::regex row("\\| 0x([0-9A-F]{2}) \\| `([^`]+)` \\| ([^ |]+) ");
    char32_t shown[256] = {};
    int rows = 0;
    for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it) {
        const int byte = std::stoi((*it)[1], nullptr, 16);
        const std::string stored = (*it)[2], symbol = (*it)[3];
        EXPECT_EQ(cp850::To_Utf8(std::string(1, char(byte))), stored) << std::hex << byte;
        std::u32string u;
        for (std::size_t i = 0; i < symbol.size();) {
            const unsigned char c = symbol[i];
            const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t cp = n == 1 ? c : c & (0x7F >> n);
            for (int k = 1; k < n; ++k) cp = (cp << 6) | (symbol[i + k] & 0x3F);
            u.push_back(cp);
            i += n;
        }
        ASSERT_EQ(u.size(), 1u) << symbol;
        shown[byte] = u[0];
        ++rows;
    }
    EXPECT_GE(rows, 30);
    EXPECT_EQ(shown[0x87], U'\u22A5');  // ⊥ perpendicular
    EXPECT_EQ(shown[0xF7], U'\u2248');  // ≈ approximately equal
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t expected = shown[byte] ? shown[byte] : cp850::To_Unicode(byte);
        EXPECT_EQ(Px_Screen_Char(static_cast<unsigned char>(byte)), expected) << std::hex << byte;
    }
}

}  // namespace
