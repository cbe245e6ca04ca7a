/*
 * Builds the rows, bars and labels of the annex editor pages by adding nodes to a numbered view
 * area. Texts go through NAD_Page_Texts, which NAD_Page_Row calls after adding the shaded cells;
 * NAD_Page_Frame_Row and NAD_Page_Column_Heads build on these two. Nothing here keeps a page
 * position, so the caller passes y from row to row.
 */
#include "annex/nad_page.h"

#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

const NAD_Page_Colours& NAD_Page_Colour() {
    // A local static: the colours are looked up at the first call and the same three numbers serve
    // every page afterwards.
    static const NAD_Page_Colours colours{Nearest_RGB_Color(234, 255, 251),
                                          Nearest_RGB_Color(205, 254, 244),
                                          Nearest_RGB_Color(130, 130, 130)};
    return colours;
}

void NAD_Page_Texts(int area, int y, const char* clause, const char* parameter,
                    const char* explanation, int font) {
    if (clause && *clause) Add_Text_to_View_Area(area, 10, y, clause, font, BLACK_CI, 0);
    if (parameter && *parameter) Add_Text_to_View_Area(area, 67, y, parameter, font, BLACK_CI, 0);
    if (explanation && *explanation)
        Add_Text_to_View_Area(area, 206, y, explanation, font, BLACK_CI, 0);
}

void NAD_Page_Explanation(int area, int y, const char* text) {
    Add_Text_to_View_Area(area, 206, y, text, kNAD_Page_Small, BLACK_CI, 0);
}

void NAD_Page_Row(int area, int y, int top, int bottom, const char* clause, const char* parameter,
                  const char* explanation, int font) {
    const int light = NAD_Page_Colour().light;
    Add_Filled_Rect_to_View_Area(area, 4, top, 56, bottom, light);
    Add_Filled_Rect_to_View_Area(area, 200, top, 382, bottom, light);
    NAD_Page_Texts(area, y, clause, parameter, explanation, font);
}

// With y = 100 and height = 20 the cells span 95 to 120 and 120 comes back; a next row there
// starts its cells at 115, so shaded rows join without a gap. Height 0 returns y unchanged.
int NAD_Page_Frame_Row(int area, int y, int height, const char* clause, const char* parameter,
                       const char* explanation, int font) {
    if (height)
        NAD_Page_Row(area, y, y - 5, y + height, clause, parameter, explanation, font);
    else
        NAD_Page_Texts(area, y, clause, parameter, explanation, font);
    return y + height;
}

void NAD_Page_Section_Bar(int area, int y, const char* title, int* open, int* enable) {
    Add_Filled_Rect_to_View_Area(area, 4, y - 13, 382, y + 6, NAD_Page_Colour().bar);
    Add_Checkbox_to_View_Area(area, 26, y, title, kNAD_Page_Bold, BLACK_CI, open, enable);
}

void NAD_Page_Column_Heads(int area, int y, int empty_height, int lead) {
    // The empty texts are skipped in NAD_Page_Texts, so this row adds only its two cells.
    NAD_Page_Row(area, y - empty_height, y - empty_height - lead, y, "", "", "", kNAD_Page_Font);
    NAD_Page_Row(area, y, y - lead, y + 30, "Kapitel", "Parameter", "Erläuterung"_cp,
                 kNAD_Page_Bold);
    Add_Line_to_View_Area(area, 4, y + 6, 382, y + 6, BLACK_CI);
}

void NAD_Page_Symbol(int area, int x, int y, const char* symbol, const char* index) {
    Add_Text_to_View_Area(area, x, y, symbol, kNAD_Page_Font, BLACK_CI, 0);
    if (index && *index)
        Add_Text_to_View_Area(area, x + 8, y + 2, index, kNAD_Page_Small, BLACK_CI, 0);
}

int NAD_Page_Update(int area) {
    // Tested before the slot is looked up, so View_Area_Slot gets only numbers from 0 to
    // MAX_VIEW_AREAS - 1.
    if (area < 0 || area >= MAX_VIEW_AREAS) return 0;
    if (!View_Area_Slot(area)) return -1;
    Update_View_Area(area);
    return 1;
}
