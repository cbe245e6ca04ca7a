// Page areas, hover help, hot buttons and the import buttons of load pages.
#include "dialogs/form_hover.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/form.h"
#include "dialogs/form_rows.h"
#include "dialogs/tool_clients.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"

namespace {

// Keeps the registered page areas and, for the current form, the tips and hot buttons that react
// to the mouse without a click. The first Register_Page_Area installs Hover_Call_Always as idle
// function; Begin_Form empties the lists, and the button adders and Add_Tooltip fill them again.
// On a call the idle function converts the mouse position to form coordinates, compares it with
// the stored rectangles and draws or removes a tip and a highlight, saving the screen beneath. The
// import and explorer buttons at the end combine labels with image buttons.
constexpr int kTooltipLineMax = 99;  // characters of a tip line

// Used as a stack: Unregister_Page_Area removes the newest entry, so dialogs must unregister in
// the reverse order of registering. Pointers from Page_Area_At may become invalid when the list
// changes.
std::vector<Page_Area_Entry> page_areas;
// True while at least one page area is registered. Without it the adders still make their buttons
// but store no tips or hot entries.
bool hover_active = false;

struct Tooltip {
    int escape_area = 0;
    // In form coordinates, copied from the element the tip belongs to; scrolling and dialog
    // movement are added when the tip is shown.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::vector<std::string> lines;
    int width = 0, height = 0;
    int below = 0;
    int align = 0;
};
std::vector<Tooltip> tooltips;

struct Hot_Button {
    int escape_area = 0;
    // Unhighlight redraws this bitmap when there is one; without it the saved screen pixels are
    // put back.
    std::string normal_bitmap;  // empty: none
    std::string hover_bitmap;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int transparent = WHITE_CI;
    std::string caption;
    int caption_font = 0;
    int caption_x = 0, caption_y = 0;
    int caption_colour = 0;
};
std::vector<Hot_Button> hot_buttons;

// What the idle function shows: a tip and a highlighted hot button, with
// the screen pixels under each.
struct Shown {
    bool on = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<unsigned char> pixels;
    // Index into hot_buttons, used for the highlight alone. It is -1 when no valid entry is known,
    // in particular after Clear_Form_Hover.
    int entry = -1;

    void Save(int a, int b, int c, int d) {
        x1 = a, y1 = b, x2 = c, y2 = d;
        // The needed buffer size comes from pxQSvR; a negative answer is taken as 0. The buffer
        // then stays empty, and neither saving nor restoring touches the screen.
        pixels.assign(std::size_t(std::max(pxQSvR(a, b, c, d), 0)), 0);
        if (!pixels.empty()) pxSvRc(a, b, c, d, pixels.data());
    }
    void Restore() {
        if (!pixels.empty()) pxStRc(x1, y1, x2, y2, pixels.data());
        on = false;
    }
};
Shown tip;
Shown hot;

// Static storage keeps the addresses of these two flags valid after the adder that passes them on
// has returned. The next call of the same adder sets its flag anew.
int component_import_enabled = 0;
int file_import_enabled = 0;

int Deref(const int* p) {
    return p ? *p : 0;
}

// Form point to screen and back, by the form's origin, the dialog's
// displacement and the page's scroll position.
struct Form_Offset {
    int x = 0, y = 0;
};
Form_Offset Screen_Offset() {
    const Form_State& form = Current_Form();
    int sx = 0, sy = 0;
    Get_View_Area_Scroll_Position(form.area, &sx, &sy);
    // Adding the offset takes a form point to the screen, subtracting it takes the mouse back.
    // Origin 200, displacement 30 and scroll position 50 give 180, so form x 40 appears at screen
    // x 220. Missing displacement counters count as 0.
    return {Deref(form.displacement_x) + form.origin_x - sx,
            Deref(form.displacement_y) + form.origin_y - sy};
}

bool Active(int escape_area) {
    return ActivState_of_Button_PS(escape_area) == 1;
}

bool Strictly_Inside(int x, int y, int x1, int y1, int x2, int y2) {
    // Points on the border do not count, so two elements sharing an edge are not both hit there.
    return x > x1 && x < x2 && y > y1 && y < y2;
}

void Show_Tip(const Tooltip& t, Form_Offset o) {
    const int centre = (t.x1 + t.x2) / 2 + o.x;
    // The tip hangs from the middle of its element: with align 3 it ends there, otherwise it
    // starts there.
    const int left = t.align == 3 ? centre - t.width : centre;
    const int right = t.align == 3 ? centre : centre + t.width;
    // A gap of 5 pixels separates tip and element. Two lines make a height of 30, so above an
    // element with y1 = 100 the tip spans 65 to 95; below one with y2 = 118 it starts at 123.
    const int top = t.below == 0 ? t.y1 - 5 - t.height + o.y : t.y2 + 5 + o.y;
    const int bottom = top + t.height;
    int colour = 0;
    pxQFgc(&colour);
    // The background must be saved before the first drawing call, or removing the tip would bring
    // back parts of the tip itself.
    tip.Save(left, top, right, bottom);
    tip.on = true;
    pxFgc(WHITE_CI);
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxFgc(BLACK_CI);
    pxSFnt(RFONT_STANDARD);
    for (std::size_t k = 0; k < t.lines.size(); ++k)
        pxText(left + 3, top + 12 + 12 * int(k), t.lines[k].c_str(), int(t.lines[k].size()));
    pxFgc(colour);
    pxFlsh();
}

void Draw_Bitmap_Over(const std::string& bitmap, int transparent, const Shown& where) {
    int r = 0, g = 0, b = 0;
    // The transparent colour is kept as a colour index, but the drawing call wants its red, green
    // and blue parts.
    pxQCR(transparent, &r, &g, &b);
    pxDrawPartialTransparentDIB(bitmap.c_str(), 0, 0, -1, -1, where.x1, where.y1, where.x2,
                                where.y2, 201, -1, r, g, b);
}

void Highlight(const Hot_Button& h, Form_Offset o) {
    // Saved first, while the button still has its normal look, so that Unhighlight can bring back
    // a button without a normal bitmap.
    hot.Save(h.x1 + o.x, h.y1 + o.y, h.x2 + o.x, h.y2 + o.y);
    hot.on = true;
    if (!h.hover_bitmap.empty()) Draw_Bitmap_Over(h.hover_bitmap, h.transparent, hot);
    if (!h.caption.empty()) {
        int colour = 0;
        pxQFgc(&colour);
        const int n = int(h.caption.size());
        pxSFnt(h.caption_font & ~FORM_BOLD);
        pxFgc(h.caption_colour);
        pxText(h.caption_x + o.x, h.caption_y + o.y, h.caption.c_str(), n);
        // A bold caption is drawn twice, the second time 1 pixel to the right, over the plain one.
        // Without the bold bit the first pass is enough.
        if (h.caption_font & FORM_BOLD) {
            pxSFnt(h.caption_font);
            pxText(h.caption_x + o.x + 1, h.caption_y + o.y, h.caption.c_str(), n);
        }
        pxFgc(colour);
    }
    pxFlsh();
}

void Unhighlight() {
    // The list may have been emptied or refilled since the highlight was drawn, so the index is
    // checked before use. Without a valid entry the saved pixels are restored.
    const Hot_Button* h = hot.entry >= 0 && hot.entry < int(hot_buttons.size())
                              ? &hot_buttons[std::size_t(hot.entry)]
                              : nullptr;
    if (h && !h->normal_bitmap.empty()) {
        Draw_Bitmap_Over(h->normal_bitmap, h->transparent, hot);
        // Restore is not called on this path, so the flag has to be cleared by hand; otherwise the
        // next entry of the mouse would draw no highlight.
        hot.on = false;
    } else {
        hot.Restore();
    }
    pxFlsh();
}

// The frame button's rectangle: 18 high, w wide.
Form_Rect Frame_Rect(double x, double y, double w, int vertical, int horizontal) {
    const int wi = static_cast<int>(w), xi = static_cast<int>(x), yi = static_cast<int>(y);
    // The right edge is left + w - 1, hence the added 1 when x is the right edge. For w = 80, mode
    // 1 spans x - 79 to x and mode 4 spans x - 39 to x + 40. The doubles are truncated first, so
    // this is whole-number arithmetic.
    const int left = horizontal == 1 ? xi + 1 - wi : horizontal == 4 ? xi - (wi - 1) / 2 : xi;
    const int top = vertical == 2 ? yi - 18 : vertical == 4 ? yi - 9 : yi;
    return {left, top, left + wi - 1, top + 18};
}

struct Frame_Look {
    int frame_colour;
    int caption_colour;
    int caption_font;
};

// Frame, caption and (enabled) the invisible button of a frame or text
// button; stores the hot entry when `store`.
void Frame_Button(int area, Form_Rect r, const Frame_Look& look, const char* caption, int value,
                  int* target, int enabled, Hot_Button entry, bool store) {
    // Recorded so that an Add_Tooltip call directly afterwards attaches to this button. A disabled
    // button records 0 and gets no tip. The record and the escape area belong to the current form,
    // so `area` should be the area of that form.
    Current_Form().last = {enabled, r.x1, r.y1, r.x2, r.y2};
    Add_Line_to_View_Area(area, r.x1, r.y1, r.x2, r.y1, look.frame_colour);
    Add_Line_to_View_Area(area, r.x2, r.y1, r.x2, r.y2, look.frame_colour);
    Add_Line_to_View_Area(area, r.x2, r.y2, r.x1, r.y2, look.frame_colour);
    Add_Line_to_View_Area(area, r.x1, r.y2, r.x1, r.y1, look.frame_colour);
    const int w = r.x2 - r.x1 + 1;
    const std::string text = caption ? caption : "";
    const int measured = Text_Width_In_Font(text.c_str(), 0);
    // Centres the caption including its 3 extra pixels: w = 80 and a measure of 40 give (79 - 43)
    // / 2 = 18 pixels from the left edge.
    const int cx = r.x1 + (measured > 0 ? ((w - 1) - (measured + 3)) / 2 : (w - 1) / 2);
    const int cy = r.y1 + 14;
    if (!text.empty()) Add_Text_to_View_Area(area, cx, cy, text.c_str(), 0, look.caption_colour, 0);
    if (enabled) {
        Add_Button_to_View_Area(area, r.x1, r.y1, r.x2, r.y2, value, target);
        Set_Button_State(area, 18);
    }
    // A full list merely costs the highlight; the frame, caption and click area have already been
    // added at this point.
    if (!hover_active || !store || hot_buttons.size() >= MAX_HOT_BUTTONS) return;
    entry.escape_area = Current_Form().escape_area;
    entry.x1 = r.x1, entry.y1 = r.y1, entry.x2 = r.x2, entry.y2 = r.y2;
    // The caption is stored with its position because Highlight draws over the node's text on
    // screen and cannot take it from the node.
    entry.caption = text;
    entry.caption_font = look.caption_font;
    entry.caption_x = cx, entry.caption_y = cy;
    entry.caption_colour = look.caption_colour;
    hot_buttons.push_back(std::move(entry));
}

void Image_Button(int x, int y, int w, int h, const char* file, int row, int transparent,
                  const char* caption, int identifier, int* result, int* enable) {
    Add_Image_Button_to_View_Area(Current_Form().area, x, y, w, h, file, row, transparent, 18,
                                  caption, identifier, result, enable);
}

}  // namespace

void Register_Page_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2,
                        int* displacement_x, int* displacement_y) {
    // When the table is full the call has no effect, and Begin_Form will not find the area.
    if (page_areas.size() >= MAX_PAGE_AREAS) return;
    page_areas.push_back({escape_area, view_area, x1, y1, x2, y2, displacement_x, displacement_y});
    // Installed on the first registration alone; further page areas share the same idle function.
    if (page_areas.size() == 1) {
        Define_Call_Allways_Function(Hover_Call_Always);
        Activate_Call_Allways_Function(1);
        hover_active = true;
    }
}

void Unregister_Page_Area(void) {
    if (!page_areas.empty()) {
        // The form keeps an entry's displacement pointers after a later
        // Begin_Form finds no entry; once the entry goes, its dialog's
        // counters may go with it, so the form forgets them.
        Form_State& form = Current_Form();
        const Page_Area_Entry& e = page_areas.back();
        // The pointers are dropped just when they are those of the entry being removed; a form
        // that took them from another page area keeps them.
        if (form.displacement_x == e.displacement_x) form.displacement_x = nullptr;
        if (form.displacement_y == e.displacement_y) form.displacement_y = nullptr;
        page_areas.pop_back();
    }
    if (page_areas.empty()) {
        Activate_Call_Allways_Function(0);
        hover_active = false;
        // With the idle function off, nothing else would remove a visible tip, so it is restored
        // here. The highlight is merely marked as gone, without drawing.
        if (tip.on) tip.Restore();
        hot.on = false;
    }
}

int Page_Area_Count(void) {
    return int(page_areas.size());
}

const Page_Area_Entry* Page_Area_At(int index) {
    return index >= 0 && index < int(page_areas.size()) ? &page_areas[std::size_t(index)] : nullptr;
}

void Enable_Hover(int on) {
    // A pause switch: it cannot start the idle function while no page area is registered.
    // hover_active stays as it is, so tips and hot buttons added during a pause are still
    // collected.
    Activate_Call_Allways_Function(on != 0 && hover_active ? 1 : 0);
}

void Clear_Form_Hover(void) {
    tooltips.clear();
    hot_buttons.clear();
    // The index would point into the emptied list. The `on` flags are left set on purpose of
    // cleanup: the next idle call finds no match and takes the old tip and highlight off the
    // screen.
    hot.entry = -1;
}

int Form_Tooltip_Count(void) {
    return int(tooltips.size());
}

int Form_Hot_Button_Count(void) {
    return int(hot_buttons.size());
}

void Hover_Call_Always(void) {
    const Form_Offset o = Screen_Offset();
    // The mouse is converted once to form coordinates, so the stored rectangles need no update
    // when the form scrolls or the dialog moves.
    const int mx = M_XPOS - o.x, my = M_YPOS - o.y;

    bool on_tip = false;
    for (const Tooltip& t : tooltips) {
        // The page must be active as well as hit, so elements of a page that is not active do not
        // react. The first matching tip ends the search.
        if (!Active(t.escape_area) || !Strictly_Inside(mx, my, t.x1, t.y1, t.x2, t.y2)) continue;
        // Drawn once on entering. Showing it again while it is up would save the tip's own pixels
        // as background.
        if (!tip.on) Show_Tip(t, o);
        on_tip = true;
        break;
    }
    if (!on_tip && tip.on) {
        tip.Restore();
        pxFlsh();
    }

    bool on_hot = false;
    for (std::size_t i = 0; i < hot_buttons.size(); ++i) {
        const Hot_Button& h = hot_buttons[i];
        if (!Active(h.escape_area) || !Strictly_Inside(mx, my, h.x1, h.y1, h.x2, h.y2)) continue;
        if (!hot.on) Highlight(h, o);
        hot.entry = int(i);
        on_hot = true;
    }
    if (!on_hot && hot.on) Unhighlight();
}

void Add_Tooltip(const char* text, int below, int align) {
    const Form_State& form = Current_Form();
    // The tip belongs to the element recorded last, so this call must follow its element before
    // another one is added. A disabled element, a null text or a full list leaves it without a
    // tip.
    if (!hover_active || form.last.state == 0 || !text || tooltips.size() >= MAX_FORM_TOOLTIPS)
        return;
    Tooltip t;
    std::string line;
    for (const char* p = text; *p && int(t.lines.size()) < MAX_TOOLTIP_LINES; ++p) {
        if (*p == '\n') {
            t.lines.push_back(line);
            line.clear();
            continue;
        }
        line += *p;
        // Overlong lines are broken hard at 99 characters, without looking for a blank: 120
        // characters become 99 and 21. The look at p[1] prevents an empty extra line when the text
        // has a line break or its end right there.
        if (int(line.size()) == kTooltipLineMax && p[1] != '\n' && p[1] != '\0') {
            t.lines.push_back(line);
            line.clear();
        }
    }
    // Takes the remainder after the last line break. A text ending in a line break leaves nothing
    // here and gets no empty last line.
    if (!line.empty() && int(t.lines.size()) < MAX_TOOLTIP_LINES) t.lines.push_back(line);
    int widest = 0;
    for (const std::string& l : t.lines)
        widest = std::max(widest, Text_Width_In_Font(l.c_str(), RFONT_STANDARD) + 3);
    t.escape_area = form.escape_area;
    t.x1 = form.last.x1, t.x2 = form.last.x2, t.y1 = form.last.y1, t.y2 = form.last.y2;
    // 3 pixels of margin at both sides, matching the text start at left + 3 in Show_Tip; the
    // height is 12 per line plus 6.
    t.width = widest + 6;
    t.height = 12 * int(t.lines.size()) + 6;
    t.below = below;
    t.align = align;
    tooltips.push_back(std::move(t));
}

void Add_Hot_Bitmap_Button(int area, double x, double y, double w, double h, int vertical,
                           int horizontal, const char* bitmap, const char* passive_bitmap,
                           const char* hover_bitmap, const char* passive_hover_bitmap,
                           int transparent, int value, int* target, int enabled) {
    const Form_Rect r = Form_Button_Rect(x, y, w, h, vertical, horizontal);
    Current_Form().last = {enabled, r.x1, r.y1, r.x2, r.y2};
    // A disabled button can still show a bitmap and react to the mouse if passive bitmaps are
    // given; it just gets no click area.
    const char* normal = enabled ? bitmap : passive_bitmap;
    const char* hover = enabled ? hover_bitmap : passive_hover_bitmap;
    if (normal) Add_Bitmap_to_View_Area(area, normal, r.x1, r.y1, r.x2, r.y2, transparent);
    if (enabled) {
        Add_Button_to_View_Area(area, r.x1, r.y1, r.x2, r.y2, value, target);
        Set_Button_State(area, 18);
    }
    // Without a hover bitmap there is nothing to highlight, so no entry is stored, while the
    // button itself works as usual.
    if (!hover_active || !hover || hot_buttons.size() >= MAX_HOT_BUTTONS) return;
    Hot_Button e;
    e.escape_area = Current_Form().escape_area;
    e.normal_bitmap = normal ? normal : "";
    e.hover_bitmap = hover;
    e.x1 = r.x1, e.y1 = r.y1, e.x2 = r.x2, e.y2 = r.y2;
    e.transparent = transparent;
    hot_buttons.push_back(std::move(e));
}

void Add_Hot_Frame_Button(int area, double x, double y, double w, int vertical, int horizontal,
                          int caption_colour, int frame_colour, int, const char* caption, int value,
                          int* target, int enabled) {
    const Form_Rect r = Frame_Rect(x, y, w, vertical, horizontal);
    const Frame_Look look = enabled ? Frame_Look{frame_colour, caption_colour, FORM_BOLD}
                                    : Frame_Look{Nearest_RGB_Color(196, 196, 196), Form_Grey(), 0};
    // No bitmaps are stored, so the highlight consists of the caption alone, bold when enabled,
    // and leaving the button restores the saved pixels. Hence an empty caption stores no entry.
    Frame_Button(area, r, look, caption, value, target, enabled, Hot_Button{}, caption && *caption);
}

void Add_Hot_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                         const char* caption, int value, int* target, int enabled) {
    const Form_Rect r = Frame_Rect(x, y, w, vertical, horizontal);
    Add_Bitmap_to_View_Area(area, enabled ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", r.x1,
                            r.y1, r.x2, r.y2, WHITE_CI);
    const Frame_Look look = enabled
                                ? Frame_Look{Nearest_RGB_Color(144, 144, 144), BLACK_CI, FORM_BOLD}
                                : Frame_Look{Nearest_RGB_Color(196, 196, 196), Form_Grey(), 0};
    Hot_Button e;
    e.normal_bitmap = enabled ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
    e.hover_bitmap = enabled ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
    e.transparent = WHITE_CI;
    // The entry is stored even without a caption, because the change of background bitmap is
    // visible by itself.
    Frame_Button(area, r, look, caption, value, target, enabled, std::move(e), true);
}

int Add_Delete_Loads_Button(int x, int y, const char* hover_caption, int identifier, int* result,
                            int* enable) {
    const Form_State& form = Current_Form();
    if (form.area < 0) return -form.area;
    // The import and delete buttons share one bitmap file and pick their picture by the row
    // argument: 36 here, 0 for the component import and 76 for the file import.
    Image_Button(x, y, 51, 36, "SniGrImportButton.bmp", 36, Nearest_RGB_Color(198, 222, 228),
                 hover_caption, identifier, result, enable);
    return Add_Form_Label(x + 51, y + 12, ".... alle Lastkollektive löschen"_cp, enable);
}

int Add_Component_Import_Button(int x, int y, const char* label, int identifier, int* result,
                                int* enable) {
    const Form_State& form = Current_Form();
    if (form.area < 0) return 0;
    const bool flag = !enable || *enable != 0;
    // Active just when the tool is installed and the caller allows it. The caller's own flag is
    // not changed; labels and image button use the combined one.
    component_import_enabled = Section_Force_Tool_Installed() && flag ? 1 : 0;
    int* enabled = &component_import_enabled;
    const int e =
        x + Add_Form_Label(x, y, label ? label : "Lagergrößen importieren aus "_cp, enabled);
    // This tests the caller's flag, not the combined one: without the tool the bitmap still
    // appears, between grey labels.
    if (flag)
        Add_Bitmap_to_View_Area(form.area, "SniX7.bmp", e, y - 12, e + 55, y + 2, WHITE_CI);
    else
        Add_Form_Label(e, y, "X7-", enabled);
    const int end = e + 21 + Add_Form_Label(e + 21, y, "Programmen ...", enabled);
    Image_Button(end + 3, y - 23, 51, 33, "SniGrImportButton.bmp", 0, WHITE_CI,
                 "Werte aus WRX-Bauteil\nimportieren", identifier, result, enabled);
    // Measured from x to the right edge of the image button: the text, a gap of 3 and the image
    // width of 51.
    return end - x + 54;
}

int Add_File_Import_Button(int x, int y, const char* label, int identifier, int* result,
                           int* enable) {
    const Form_State& form = Current_Form();
    if (form.area < 0) return 0;
    // A null pointer counts as enabled. The result goes into the static flag, so label and button
    // get a valid address even when the caller passes none.
    file_import_enabled = !enable || *enable != 0 ? 1 : 0;
    char text[256];
    // The label and its ending are cut together to 255 characters.
    std::snprintf(text, sizeof text, "%s Datei ...",
                  label ? label : "Lastkollektive importieren aus");
    const int w = Add_Form_Label(x, y, text, &file_import_enabled);
    Image_Button(x + w + 3, y - 16, 51, 36, "SniGrImportButton.bmp", 76, WHITE_CI,
                 "Werte aus ASCII-Datei\nimportieren", identifier, result, &file_import_enabled);
    return w + 54;
}

void Add_Explorer_Button(int x, int y, int identifier, int* result, int* enable) {
    if (Current_Form().area < 0) return;
    // The caller's flag goes straight to the image button, without a flag of its own as the import
    // buttons have, since there is no second condition or label.
    Image_Button(x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240),
                 "Aufruf Eplorer um Datei zu finden", identifier, result, enable);
}
