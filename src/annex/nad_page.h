// Pieces shared by the editor pages of the Eurocode parts: each page is a
// table of clause, parameter and explanation on a scrollable view area
// (dialogs/view_nodes.h), with shaded clause and explanation cells, section
// bars with a check box that opens and closes the section, and symbol
// labels such as gamma with its index.
#pragma once

// Font words of the pages: bold for section titles and column heads, the
// normal font for clauses, symbols and values, the small one for
// explanations and indexes.
inline constexpr int kNAD_Page_Bold = 0x11000;
inline constexpr int kNAD_Page_Font = 0x1000;
inline constexpr int kNAD_Page_Small = 0x1002;

// Colours of the pages, taken once: light cells, section bars, and the grey
// of the lines under column heads.
struct NAD_Page_Colours {
    int light, bar, grey;
};
const NAD_Page_Colours& NAD_Page_Colour();

// The shaded clause cell (x 4 to 56) and explanation cell (x 200 to 382)
// from `top` to `bottom`, and each non-empty text at x 10, 67 and 206 on
// the line y, black.
void NAD_Page_Row(int area, int y, int top, int bottom, const char* clause, const char* parameter,
                  const char* explanation, int font);
// The row of the EN 1992, EN 1996 and EN 1999 pages: cells from y - 5 to
// y + height when height is not 0, the texts as above; returns y + height.
int NAD_Page_Frame_Row(int area, int y, int height, const char* clause, const char* parameter,
                       const char* explanation, int font);
// The same texts without cells.
void NAD_Page_Texts(int area, int y, const char* clause, const char* parameter,
                    const char* explanation, int font);
// A line of an explanation at x 206 on the line y, small and black.
void NAD_Page_Explanation(int area, int y, const char* text);
// A section bar (4, y - 13)-(382, y + 6) and its check box at (26, y) with
// the title in bold.
void NAD_Page_Section_Bar(int area, int y, const char* title, int* open, int* enable);
// The column heads "Kapitel", "Parameter", "Erläuterung" in bold on the
// line y (height 30), after an empty shaded row of the given height that
// ends at y, and a black line 6 pixels under the heads.  Cells reach `lead`
// pixels above their text line.
void NAD_Page_Column_Heads(int area, int y, int empty_height, int lead);
// A symbol in the normal font at x and its index in the small font 8
// pixels to its right and 2 lower.
void NAD_Page_Symbol(int area, int x, int y, const char* symbol, const char* index);
// Update_View_Area and its status: negative for a free slot, 0 for no
// slot, 1 when the area was updated.
int NAD_Page_Update(int area);
