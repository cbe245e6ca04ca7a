// Fonts and text widths of the window library, headless.
//
// Texts are measured with a fixed table of character widths, so that text
// wrapped by pixel width comes out the same on every machine.  Font words:
// the font code in the low 16 bits (RFONT_STANDARD 4096, RFONT_SMALL 4098;
// every other code measures as the standard font) plus the flags below.
#pragma once

inline constexpr int RFONT_STANDARD = 4096;
inline constexpr int RFONT_SMALL = 4098;
inline constexpr int RFONT_BOLD = 0x10000;      // drawn twice, one pixel apart
inline constexpr int RFONT_SHADOW_1 = 0x20000;  // shadow styles of plain texts
inline constexpr int RFONT_SHADOW_2 = 0x40000;

// Makes `font` current and keeps the previous one; Push_RFont brings the
// previous one back (with none kept it leaves the current font).  At start
// the standard font is current.
void Pop_RFont(int font);
void Push_RFont(void);
int Current_RFont(void);
// Makes `font` current without keeping the previous one.
void Set_RFont(int font);

// Character cell of a font for fields sized in characters: the width of
// most characters, with no extra spacing between them (the widths include
// it).
inline constexpr int RFONT_SPACE = 0;
int RFONT_WIDTH(int font);

// Line height in pixels of the current font: 16 standard, 12 small.
int RFont_Height(void);
#define RFONT_HEIGHT (RFont_Height())

// Width in pixels of the first `n` characters of `text` (all of it when n is
// negative; never beyond its end) in the current font; a bold font adds one
// pixel to a text that is not empty.  0 for NULL.
int pxQTxX(const char* text, int n);

// Width in pixels of one code page 850 character in the plain form of a font.
int RFont_Char_Width(int font, unsigned char c);
