/*
 * Measures text by adding up character widths from two tables built at compile time, one per font
 * size. The current font is process-wide state: it selects the table and the line height for the
 * calls that take no font argument. Earlier fonts wait on a stack, so each Pop_RFont needs a later
 * Push_RFont to bring back what was current before it.
 */
#include "platform/text_metrics.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/cp850.h"

namespace {

// Standard font: narrow punctuation 3, brackets and f j r t 4, most
// characters 7, capitals 8, m w 10, M W @ % & 11; accented letters as their
// base letters, line-drawing characters 8; control characters 0.
constexpr int Standard_Width(unsigned char c) {
    constexpr std::string_view narrow = "!',.:;Iil|";
    constexpr std::string_view half = " \"()-/[\\]`fjrt{}";
    constexpr std::string_view wide = "mw";
    constexpr std::string_view widest = "%&@MW";
    if (c < 0x20 || c == 0x7F) return 0;
    if (c < 0x80) {
        if (narrow.find(char(c)) != std::string_view::npos) return 3;
        if (half.find(char(c)) != std::string_view::npos) return 4;
        if (wide.find(char(c)) != std::string_view::npos) return 10;
        if (widest.find(char(c)) != std::string_view::npos) return 11;
        if (c >= 'A' && c <= 'Z') return 8;
        return 7;
    }
    char32_t u = cp850::To_Unicode(c);
    if (u >= 0x2500) return 8;                          // box and block characters
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return 8;  // accented capitals
    return 7;
}

constexpr std::array<unsigned char, 256> Make_Table(bool small) {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        int w = Standard_Width(static_cast<unsigned char>(c));
        // Three quarters of the standard width, rounded to the nearest pixel with halves going up:
        // 7 becomes 23 / 4 = 5, 10 becomes 32 / 4 = 8, and 0 stays 0.
        t[c] = static_cast<unsigned char>(small ? (w * 3 + 2) / 4 : w);
    }
    return t;
}

constexpr auto standard_widths = Make_Table(false);
constexpr auto small_widths = Make_Table(true);

bool Is_Small(int font) {
    // The flags sit above the low 16 bits, so a bold small font (0x11002) still counts as small.
    return (font & 0xFFFF) == RFONT_SMALL;
}

int current_font = RFONT_STANDARD;
std::vector<int> kept_fonts;

}  // namespace

void Pop_RFont(int font) {
    kept_fonts.push_back(current_font);
    current_font = font;
}

void Push_RFont(void) {
    if (kept_fonts.empty()) return;
    current_font = kept_fonts.back();
    kept_fonts.pop_back();
}

void Set_RFont(int font) {
    current_font = font;
}

int Current_RFont(void) {
    return current_font;
}

int RFONT_WIDTH(int font) {
    return RFont_Char_Width(font, 'n');
}

int RFont_Height(void) {
    return Is_Small(current_font) ? 12 : 16;
}

int RFont_Char_Width(int font, unsigned char c) {
    return Is_Small(font) ? small_widths[c] : standard_widths[c];
}

int pxQTxX(const char* text, int n) {
    if (!text) return 0;
    // strnlen stops at n, so a text given with a count needs no terminator within those n
    // characters.
    std::size_t len = n >= 0 ? strnlen(text, std::size_t(n)) : std::strlen(text);
    int width = 0;
    for (std::size_t i = 0; i < len; ++i)
        width += RFont_Char_Width(current_font, static_cast<unsigned char>(text[i]));
    // Added once per call, not per character: bold "ab" measures 15, but "a" and "b" measured
    // apart give 8 + 8 = 16.
    if (len > 0 && (current_font & RFONT_BOLD)) width += 1;
    return width;
}
