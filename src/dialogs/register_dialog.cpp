// The register dialog drivers: sheet, register, page areas, buttons, the
// edit cycles and the level stack of nested dialogs.
#include "dialogs/register_dialog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "dialogs/dialog_centre.h"
#include "dialogs/form.h"
#include "dialogs/form_hover.h"
#include "dialogs/form_values.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "foundation/messages.h"
#include "foundation/screen_bars.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kFont = 4096;
constexpr int kSmallFont = 4098;
constexpr int kSliderWidth = VIEW_AREA_SLIDER_WIDTH;
// Tab i reports 1000 + i and page area i reports 2000 + i. Each range is 1000 wide, so codes of
// other elements that reach on_command should stay out of both.
constexpr int kTabEvent = 1000;
constexpr int kAreaEvent = 2000;
// The simple driver's own button codes; they are compared in Simple_Edit_Cycles alone and have
// nothing to do with DIALOG_CANCEL and DIALOG_CONFIRM.
constexpr int kSimpleCancel = 1;
constexpr int kSimpleConfirm = 2;

const WRX_Raster kWeiterButton = {nullptr, 100, 24, "Weiter      "};

// One open dialog.
struct Level {
    Dialog_Layout* layout = nullptr;  // NULL for the simple driver
    // The caller's array, used in place: states are read anew in every cycle and scroll positions
    // are written back on closing, so it must live as long as the dialog.
    Dialog_Page* pages = nullptr;
    int count = 0;
    int current = 0;
    int shown = -1;   // the page shown last
    int before = -1;  // the page shown before that
    bool simple = false;
    int reg = 0;  // register, 0 none
    // One entry per page, indexed by page number. In data, table, escape, view and caption_x, -1
    // marks what does not exist; seen_state holds the page states the simple driver has last acted
    // on.
    std::vector<int> member, data, table, escape, view, caption_x, seen_state;
    int caption_y = 0;  // bottom of the tab strip
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int dx = 0, dy = 0;  // the user's displacement of the sheet
    int default_button = 0;
    int help_x = 0, ok_x = 0;  // ends of the status line
    // How many hover entries this level added, so that closing takes off exactly these and leaves
    // those of outer dialogs.
    int registered_areas = 0;
    void (*status_line)(char* text) = nullptr;
};

// A fixed array, because the addresses of dx and dy are handed to the sheet and hover modules and
// the drivers hold references to their level while nested dialogs open. A growing vector would
// move the entries.
std::array<Level, DIALOG_MAX_LEVELS> levels;
int depth = 0;

// Shared by all levels. Callbacks set them, the edit loop picks them up, and Close_Level clears
// them so that a request made in an inner dialog cannot close the outer one.
bool confirm_request = false, cancel_request = false, rebuild_request = false;
int cursor_to_default = 1;
int position_x = 0, position_y = 0;
Framed_Area_Painter framed_area_painter = nullptr;

// Each driver remembers its own place on the screen, shared by all dialogs it runs.
Dialog_Centre register_centre, simple_centre;

Level* Innermost() {
    return depth > 0 ? &levels[std::size_t(depth - 1)] : nullptr;
}

bool Valid_Page(const Level& lv, int page) {
    return page >= 0 && page < lv.count;
}

// Five dialogs open already: a sixth is refused, with a message, before
// anything of it is built (the level tables hold five).
bool Refuse_Another_Level() {
    // Two limits apply: the level table here and the form module's own levels, which other users
    // of that module may also take.
    if (depth < DIALOG_MAX_LEVELS && Form_Dialog_Level() < FORM_MAX_LEVELS) return false;
    Message_Error("Es sind bereits %d Dialoge ineinander geöffnet"_cp, DIALOG_MAX_LEVELS);
    return true;
}

// Takes the next level (Refuse_Another_Level said there is one).
Level& Push_Level() {
    Enter_Form_Dialog_Level();
    Level& lv = levels[std::size_t(depth++)];
    // Entries are reused, so everything left from an earlier dialog at this depth is wiped before
    // the drivers fill it.
    lv = Level{};
    return lv;
}

void Size_Level(Level& lv, Dialog_Page* pages, int count) {
    lv.pages = pages;
    lv.count = count;
    const std::size_t n = std::size_t(count);
    lv.member.assign(n, 0);
    // Pages that get no area keep these -1 marks, and the functions that build, hide, edit and
    // close pages test the view for them.
    lv.data.assign(n, -1);
    lv.table.assign(n, -1);
    lv.escape.assign(n, -1);
    lv.view.assign(n, -1);
    lv.caption_x.assign(n, -1);
    lv.seen_state.assign(n, 0);
    for (int i = 0; i < count; ++i) lv.seen_state[std::size_t(i)] = pages[i].state;
}

// The area of page i over the rectangle: escape area, view area, hover
// entry (unless `hover` is false) and table.
void Open_Page_Area(Level& lv, int i, int left, int top, int right, int bottom, bool hover) {
    Dialog_Page& p = lv.pages[i];
    const std::size_t k = std::size_t(i);
    // The escape area, which reports clicks on the page, leaves out the slider strips; the view
    // area below covers the full rectangle.
    lv.escape[k] = Add_Escape_Area_to_PS(
        left, top, p.vertical_slider ? right - kSliderWidth : right,
        p.horizontal_slider ? bottom - kSliderWidth : bottom, 0, kAreaEvent + i);
    Set_Escape_Area_to_MouseMoveEvent(lv.escape[k], 1);
    lv.view[k] = Create_View_Area(left, top, right, bottom, p.horizontal_slider, p.vertical_slider);
    // Without a view the page stays inert: building, hiding, editing and closing all skip it.
    if (lv.view[k] < 0) return;
    if (hover) {
        // The count is compared before and after, since a registration may add nothing; the level
        // then has nothing to take off for it.
        const int before = Page_Area_Count();
        Register_Page_Area(lv.escape[k], lv.view[k], left, top, right, bottom, &lv.dx, &lv.dy);
        lv.registered_areas += Page_Area_Count() - before;
    }
    // Without a table width of its own the table fills the area less 10 pixels and the slider: an
    // area from 20 to 420 without a vertical slider gives 390.
    const int width = p.table_width > 0
                          ? p.table_width
                          : right - left - 10 - (p.vertical_slider ? kSliderWidth : 0);
    lv.table[k] = Define_Table(lv.view[k], p.table_top, p.table_left, p.table_left + width, 20,
                               p.table_row_size, p.table_row_callback);
    // The page callbacks first receive the table handle as their data; Set_Page_Data can put
    // another value in its place.
    lv.data[k] = lv.table[k];
}

void Select_In_Register(const Level& lv, int page) {
    // A dialog with a single page has no register, so the call then does nothing.
    if (lv.reg && Valid_Page(lv, page))
        Select_Register_Member(lv.reg, lv.member[std::size_t(page)]);
}

void Draw_Caption(const Level& lv, int i, int colour) {
    const Dialog_Page& p = lv.pages[i];
    const int x = lv.caption_x[std::size_t(i)];
    // Hidden pages and tabs painted by a bitmap have no caption position and are left alone.
    if (x < 0) return;
    if (p.caption_top[0]) {
        Screen_Text_Font_Color(x, lv.caption_y - 18, p.caption_top, kSmallFont, colour);
        Screen_Text_Font_Color(x, lv.caption_y - 6, p.caption, kFont, colour);
    } else {
        Screen_Text_Font_Color(x, lv.caption_y - 10, p.caption, kFont, colour);
    }
}

void Draw_Status_Line(const Level& lv) {
    if (!lv.status_line) return;
    // The callback gets a zeroed buffer of DIALOG_STATUS_TEXT bytes, and the last byte is set to
    // zero again afterwards, so a text that fills the buffer is still terminated. The callback
    // must not write beyond it.
    char text[DIALOG_STATUS_TEXT] = {};
    lv.status_line(text);
    text[DIALOG_STATUS_TEXT - 1] = '\0';
    // The callback above runs even without a painter, but nothing is drawn then. The displacement
    // is added because the stored corners are those from the opening of the sheet.
    if (framed_area_painter)
        framed_area_painter(lv.help_x + 30 + lv.dx, lv.y2 - 26 + lv.dy, lv.ok_x - 20 + lv.dx,
                            lv.y2 - 9 + lv.dy, text, 209, 1, kFont, BLACK_CI,
                            GetWRXColor(WRX_Color_Panel));
}

// Builds the current page (once more when a rebuild is asked for).
void Build_Current_Page(Level& lv) {
    const int i = lv.current;
    const std::size_t k = std::size_t(i);
    if (!Valid_Page(lv, i) || lv.view[k] < 0) return;
    Dialog_Page& p = lv.pages[i];
    const int area = lv.view[k];
    // The history moves on only when another page appears. Rebuilding the same page leaves
    // `before` intact, which Follow_Page_Change needs to find a way back from a disabled page.
    if (lv.shown != i) {
        lv.before = lv.shown;
        lv.shown = i;
    }
    // At most two passes: a request made during the first build is met by the second, one made
    // during the second is just cleared. A build that asks every time therefore cannot loop for
    // ever.
    for (int pass = 0; pass < 2; ++pass) {
        Clear_View_Area(area);
        Begin_Form(area);
        if (p.build) p.build(area, lv.data[k]);
        if (lv.table[k] >= 0) Build_Table_View(lv.table[k]);
        // The position saved by Close_Level is used once and then set to -1, so later rebuilds do
        // not jump back to it.
        if (p.scroll_x > 0 || p.scroll_y > 0) {
            int w = 0, h = 0;
            Get_View_Area_Extent(area, &w, &h);
            Scroll_View_Area_To(area, p.scroll_x, p.scroll_y, p.scroll_x + w, p.scroll_y + h);
            p.scroll_x = p.scroll_y = -1;
        }
        Set_View_Area_Activity(area, 1);
        Update_View_Area(area);
        Change_Activity_PS(lv.escape[k], 1);
        if (!rebuild_request) break;
        rebuild_request = false;
    }
}

void Hide_Page(const Level& lv, int page) {
    if (!Valid_Page(lv, page) || lv.view[std::size_t(page)] < 0) return;
    // View and escape area are switched together; otherwise a hidden page could still be drawn or
    // still report clicks.
    Set_View_Area_Activity(lv.view[std::size_t(page)], 0);
    Change_Activity_PS(lv.escape[std::size_t(page)], 0);
}

// A page that can be shown in place of a disabled one.
int First_Enabled_Page(const Level& lv) {
    for (int i = 0; i < lv.count; ++i)
        if (lv.pages[i].state != PAGE_DISABLED && lv.pages[i].state != PAGE_HIDDEN) return i;
    return -1;
}

// Converts the level's values back, then runs its pages' checks.
int End_Dialog_Level(const Level& lv) {
    // The values are converted first, as the checks look at the caller's variables. Every page
    // with a check is asked, shown or not, until one answers nonzero; that answer keeps the dialog
    // open.
    Commit_Form_Dialog_Level(0);
    for (int i = 0; i < lv.count; ++i)
        if (lv.pages[i].check)
            if (const int answer = lv.pages[i].check(lv.data[std::size_t(i)])) return answer;
    return 0;
}

// The event of page area i: the table first, else the form.
void Edit_Page_Area(const Level& lv, int i) {
    if (!Valid_Page(lv, i)) return;
    const std::size_t k = std::size_t(i);
    if (lv.view[k] < 0) return;
    // A nonzero answer means the table has dealt with the event, so the form must not see it as
    // well.
    if (lv.table[k] >= 0 && Edit_Table(lv.table[k]) != 0) return;
    Edit_View_Area(lv.view[k]);
}

int Close_Level(Level& lv, Dialog_Centre& centre, int result) {
    // Here the user's shift of the sheet enters the shared centre, so the driver's next dialog
    // opens where this one was left.
    centre.x += lv.dx;
    centre.y += lv.dy;
    Commit_Form_Dialog_Level(1);
    for (int i = 0; i < lv.count; ++i) {
        const std::size_t k = std::size_t(i);
        if (lv.view[k] < 0) continue;
        // Read before the view is freed. It goes into the caller's page, so running the same pages
        // again restores the scrolling.
        Get_View_Area_Scroll_Position(lv.view[k], &lv.pages[i].scroll_x, &lv.pages[i].scroll_y);
        Free_Tables_Of_Area(lv.view[k]);
        Free_View_Area(lv.view[k]);
    }
    for (int i = 0; i < lv.registered_areas; ++i) Unregister_Page_Area();
    if (lv.layout) {
        // Called while the level is still on the stack and its sheet still exists, so page queries
        // inside on_close refer to this dialog.
        if (lv.layout->on_close) lv.layout->on_close();
        // The page shown last is stored in the layout, where the next run takes it as the starting
        // page.
        lv.layout->page = lv.shown >= 0 ? lv.shown : lv.current;
    }
    Undefine_Prop_Sheet();
    Leave_Form_Dialog_Level();
    // Everything that needs the level's handles must come before this reset; lv is the caller's
    // reference to the same entry.
    lv = Level{};
    --depth;
    confirm_request = cancel_request = rebuild_request = false;
    return result;
}

// ---- Run_Register_Dialog -------------------------------------------------------

struct Sizes {
    // Pixel sizes worked out in Run_Register_Dialog: f the inset round the pages, R the tab strip,
    // T the strip plus 10, H the title height, B the button row. Parts a dialog lacks are 0.
    int f, R, T, H, B;
};

void Add_Buttons(Level& lv, const Dialog_Layout& layout) {
    const int kind = layout.kind;
    const int y = lv.y2 - 29;
    const int centre = (lv.x1 + lv.x2) / 2;
    lv.help_x = lv.x1 + layout.margin_left + 32;
    lv.ok_x = lv.x2 - layout.margin_right - 23;
    auto help = [&] {
        if (!layout.help_topic[0]) return;
        // With a status line the help button moves to the left end, as the line takes up the
        // middle.
        const int x = layout.status_line ? lv.help_x : centre - 23;
        const int h = Add_Help_to_PS(x, y, 1, 0, 0, layout.help_topic);
        Set_Comment_to_Button_PS(h, "Hilfe");
    };
    auto ok = [&](bool comment) {
        const int b =
            Add_Single_Button_to_PS(lv.ok_x, y, 1, DIALOG_CONFIRM, 0, SYMBOLIC_OK_RASTER, 0);
        if (comment) Set_Comment_to_Button_PS(b, "bestätigen"_cp);
        return b;
    };
    switch (kind) {
        case 1:
        case 3:
        case 8:
            // One centred button, 100 pixels wide, hence the 50. For kind 1 it ends the dialog as
            // a cancel, for kinds 3 and 8 as a confirm, which includes the checks and on_confirm.
            lv.default_button = Add_Single_Button_to_PS(centre - 50, kind == 8 ? lv.y2 - 37 : y, 1,
                                                        kind == 1 ? DIALOG_CANCEL : DIALOG_CONFIRM,
                                                        0, &kWeiterButton, 0);
            break;
        case 2:
        case 4:
            // No buttons at all; default_button stays 0, and the places that use it test for that.
            break;
        case 6:
            lv.default_button = ok(false);
            break;
        case 9:
            help();
            lv.default_button = ok(true);
            break;
        default: {
            const int cancel = Add_Single_Button_to_PS(lv.x1 + layout.margin_left - 3, y, 1,
                                                       DIALOG_CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
            Set_Comment_to_Button_PS(cancel, "abbrechen");
            help();
            // Kind 7 has no confirm button. Kind 5 makes confirming the default, the remaining
            // kinds cancelling.
            const int confirm = kind == 7 ? 0 : ok(true);
            lv.default_button = kind == 5 ? confirm : cancel;
        }
    }
}

void Add_Register(Level& lv, const Dialog_Layout& layout, const Sizes& s, int tab_width) {
    const int left = lv.x1 + layout.margin_left;
    const int right = lv.x2 - layout.margin_right;
    const int top = lv.y1 + s.H + layout.margin_top;
    const int bottom = top + s.R;
    lv.caption_y = bottom;
    pxFgc(GetWRXColor(WRX_Color_Window));
    pxRect(left, top, right, bottom);
    if (layout.register_bitmap[0])
        pxDrawTransparentDIB(layout.register_bitmap, left, top, right, bottom, 0, 0, 192, 192, 192);
    lv.reg = Add_Register_to_PS(left, top, right, lv.y2 - layout.margin_bottom - s.B, bottom);
    int k = 0;
    for (int i = 0; i < lv.count; ++i) {
        const Dialog_Page& p = lv.pages[i];
        const std::size_t n = std::size_t(i);
        if (p.state == PAGE_HIDDEN) {
            // A hidden page still gets a member, of no width at the right edge and switched off,
            // so that member indexes and tab events match the page numbers. k is not advanced, so
            // the visible tabs close up without a gap.
            lv.member[n] = Add_Member_to_Register(lv.reg, right, right, 1, kTabEvent + i);
            Change_Activity_PS(lv.member[n], 0);
            continue;
        }
        // Neighbouring tabs are one pixel apart: with left = 10 and a width of 100 they begin at
        // 10, 111 and 212.
        const int tab = left + k * (tab_width + 1);
        // With a bitmap caption_x stays -1, so Draw_Caption later leaves the picture alone too.
        if (!layout.register_bitmap[0]) {
            lv.caption_x[n] = lv.x1 + layout.margin_left + 8 + (tab_width + 1) * k;
            if (p.caption_top[0]) {
                Draw_Funny_Text_to_PS(lv.caption_x[n], bottom - 18, p.caption_top, kSmallFont, 2);
                Draw_Funny_Text_to_PS(lv.caption_x[n], bottom - 6, p.caption, kFont, 2);
            } else {
                Draw_Funny_Text_to_PS(lv.caption_x[n], bottom - 10, p.caption, kFont, 2);
            }
        }
        lv.member[n] = Add_Member_to_Register(lv.reg, tab, tab + tab_width, 1, kTabEvent + i);
        ++k;
    }
}

// Step 4 and 5 of an edit cycle: leaving the page shown last, and leaving a
// disabled page.
void Follow_Page_Change(Level& lv) {
    const Dialog_Layout& layout = *lv.layout;
    if (lv.shown >= 0 && lv.current != lv.shown) {
        const int old = lv.shown;
        Hide_Page(lv, old);
        // A nonzero answer refuses the change. The old page is already hidden at this point, but
        // Build_Current_Page, which follows in the same cycle, switches it on again.
        if (layout.on_page_change && layout.on_page_change(old, lv.current)) {
            lv.current = old;
            Select_In_Register(lv, old);
        }
    }
    if (lv.count <= 1) return;
    // The replacement is normally enabled, so one round is enough; the guard bounds the loop
    // should the states stay unsuitable.
    for (int guard = 0; guard <= lv.count && lv.pages[lv.current].state == PAGE_DISABLED; ++guard) {
        // Goes back to the page the user came from: the one still shown if the disabled page has
        // not been built yet, else the one shown before it. If that cannot be used, the first
        // enabled page is taken.
        int back = lv.shown != lv.current ? lv.shown : lv.before;
        if (!Valid_Page(lv, back) || back == lv.current || lv.pages[back].state == PAGE_DISABLED ||
            lv.pages[back].state == PAGE_HIDDEN)
            back = First_Enabled_Page(lv);
        // No page is enabled, so the disabled one stays current.
        if (back < 0) break;
        if (lv.shown == lv.current) Hide_Page(lv, lv.current);
        lv.current = back;
        Select_In_Register(lv, back);
    }
    for (int i = 0; i < lv.count; ++i)
        if (i != lv.current && lv.pages[i].state == PAGE_DISABLED)
            Draw_Caption(lv, i, lv.pages[i].caption_color_disabled);
}

// Results other than cancel and confirm.
void Dispatch(Level& lv, int result) {
    const Dialog_Layout& layout = *lv.layout;
    if (layout.on_command) {
        // Hover is off while the command runs, since the callback may open dialogs of its own. It
        // comes back only if page areas are registered.
        Enable_Hover(0);
        const int handled = layout.on_command(result);
        if (Page_Area_Count() > 0) Enable_Hover(1);
        // on_command sees tab and area events too, so a nonzero answer can suppress a page change
        // or the editing of a page.
        if (handled) return;
    }
    if (result >= kTabEvent && result < kTabEvent + 1000 && lv.count > 1) {
        if (Valid_Page(lv, result - kTabEvent)) lv.current = result - kTabEvent;
    } else if (result >= kAreaEvent && result < kAreaEvent + 1000) {
        Edit_Page_Area(lv, result - kAreaEvent);
    }
}

int Register_Edit_Cycles(Level& lv) {
    Dialog_Layout& layout = *lv.layout;
    for (;;) {
        // Cleared before the callbacks of this cycle run: a request made in before_edit or in a
        // build survives and is honoured after the next event that goes through Dispatch.
        confirm_request = cancel_request = false;
        Draw_Status_Line(lv);
        if (lv.default_button) Change_Activity_PS(lv.default_button, 1);
        const int buffering = pxBuff(-1);
        if (layout.before_edit) layout.before_edit(lv.current);
        // Must come before the build: it may still change the current page, and it needs `shown`
        // to hold the old one, which Build_Current_Page overwrites.
        Follow_Page_Change(lv);
        Build_Current_Page(lv);
        pxBuff(buffering);
        int result = 0;
        // A forced result stands in for one user event and is used up at once; from then on the
        // loop waits for input again.
        if (layout.forced_result >= 0) {
            result = layout.forced_result;
            layout.forced_result = -1;
        } else {
            result = Edit_Prop_Sheet();
        }
        // Taken right after the input, because the user may have moved the sheet meanwhile;
        // callbacks that ask for the position get the new one.
        position_x = lv.x1 + lv.dx;
        position_y = lv.y1 + lv.dy;
        bool cancel = result == DIALOG_CANCEL;
        bool confirm = result == DIALOG_CONFIRM;
        // No event can come any more: the window is gone.
        if (result == 0 && !cancel_request && !confirm_request) cancel = true;
        if (!cancel && !confirm) {
            Dispatch(lv, result);
            cancel = cancel_request;
            // If a callback requests both, cancelling wins.
            confirm = !cancel && confirm_request;
        }
        if (cancel) {
            // A nonzero answer from on_cancel keeps the dialog open. This also holds for the
            // cancel made from result 0 above.
            if (layout.on_cancel && layout.on_cancel()) continue;
            return Close_Level(lv, register_centre, 0);
        }
        if (confirm) {
            // on_confirm runs only after the values are converted and each check has passed; a
            // nonzero answer from either side starts another cycle.
            if (End_Dialog_Level(lv) || (layout.on_confirm && layout.on_confirm())) continue;
            return Close_Level(lv, register_centre, 1);
        }
    }
}

// ---- Run_Simple_Register_Dialog ---------------------------------------------------

void Simple_Page_Change(Level& lv) {
    if (lv.count > 1) {
        for (int i = 0; i < lv.count; ++i) {
            const std::size_t k = std::size_t(i);
            // Members are touched only when their state differs from the one acted on last, and
            // the new state is noted in the same step.
            if (lv.pages[i].state == lv.seen_state[k]) continue;
            lv.seen_state[k] = lv.pages[i].state;
            Change_Activity_PS(lv.member[k], lv.pages[i].state == PAGE_DISABLED ? -1 : 1);
        }
        if (lv.pages[lv.current].state == PAGE_DISABLED) {
            // Steps to a neighbour: from page 0 to page 1, otherwise to the page before, so from 3
            // to 2. There is one step per call.
            const int back = lv.current == 0 ? 1 : lv.current - 1;
            Hide_Page(lv, lv.current);
            lv.current = back;
            Select_In_Register(lv, back);
        }
        for (int i = 0; i < lv.count; ++i)
            if (i != lv.current)
                Draw_Caption(lv, i,
                             lv.pages[i].state == PAGE_DISABLED ? lv.pages[i].caption_color_disabled
                                                                : lv.pages[i].caption_color);
    }
    // Covers both a click on another tab and the step above; the new page is switched on by the
    // build that follows.
    if (lv.shown >= 0 && lv.shown != lv.current) Hide_Page(lv, lv.shown);
}

bool States_Changed(Level& lv) {
    bool changed = false;
    // Only compares. Simple_Page_Change must run afterwards to update seen_state, otherwise the
    // answer would stay true.
    for (int i = 0; i < lv.count; ++i)
        if (lv.pages[i].state != lv.seen_state[std::size_t(i)]) changed = true;
    return changed;
}

int Simple_Edit_Cycles(Level& lv) {
    for (;;) {
        Draw_Status_Line(lv);
        Simple_Page_Change(lv);
        Build_Current_Page(lv);
        // A build that changes page states is followed by another, a few at most.
        for (int guard = 0; guard < 8 && lv.count > 1 && States_Changed(lv); ++guard) {
            Simple_Page_Change(lv);
            Build_Current_Page(lv);
        }
        const int result = Edit_Prop_Sheet();
        position_x = lv.x1 + lv.dx;
        position_y = lv.y1 + lv.dy;
        // Result 0 is treated like the cancel button, so the loop also ends when no event can
        // come.
        if (result == kSimpleCancel || result == 0) return Close_Level(lv, simple_centre, 0);
        if (result == kSimpleConfirm) {
            // If a check objects, nothing is closed and the next cycle shows the dialog again.
            if (End_Dialog_Level(lv) == 0) return Close_Level(lv, simple_centre, 1);
        } else if (result >= kTabEvent && result < kTabEvent + 1000 && lv.count > 1) {
            if (Valid_Page(lv, result - kTabEvent)) lv.current = result - kTabEvent;
        } else if (result >= kAreaEvent && result < kAreaEvent + 1000) {
            Edit_Page_Area(lv, result - kAreaEvent);
        }
    }
}

}  // namespace

void Init_Dialog_Layout(Dialog_Layout* layout) {
    if (layout) *layout = Dialog_Layout{};
}

void Init_Dialog_Pages(int count, Dialog_Page* pages) {
    if (!pages) return;
    for (int i = 0; i < count; ++i) pages[i] = Dialog_Page{};
}

// Returns 1 after a confirmed close and 0 otherwise: cancelled, bad arguments, too many levels or
// a sheet that could not be defined. A caller cannot tell these cases of 0 apart.
int Run_Register_Dialog(Dialog_Layout* layout, int page_count, Dialog_Page* pages) {
    if (!layout || !pages || page_count < 1) return 0;
    if (Refuse_Another_Level()) return 0;
    Hover_Call_Always();
    const int buffering = pxBuff(-1);
    const int kind = layout->kind;
    // These kinds cover the screen and have neither title nor button row, so their heights H and B
    // are 0.
    const bool full_screen = kind == 4 || kind == 8;
    const bool several = page_count > 1;
    Sizes s{};
    s.f = several ? 10 : 0;
    s.R = several ? (layout->register_height > 0 ? layout->register_height : 30) : 0;
    s.T = several ? s.R + 10 : 0;
    s.H = full_screen ? 0 : 33;
    s.B = kind == 2 || full_screen ? 0 : 27;
    int visible = 0;
    for (int i = 0; i < page_count; ++i)
        if (pages[i].state != PAGE_HIDDEN) ++visible;
    const int ml = layout->margin_left, mr = layout->margin_right;
    const int mt = layout->margin_top, mb = layout->margin_bottom;
    // The page width is cut to what the screen leaves and the insets are added after that. With
    // several pages, no margins, NPIXEL_X = 1024 and page_width 600: min(600, 989) + 20 = 620.
    const int W = std::min(layout->page_width, NPIXEL_X - 2 * s.f - ml - mr - 15) + 2 * s.f;
    // Shares the width among the visible tabs less the one-pixel gaps: 620 for three tabs gives
    // 618 / 3 = 206. The max() avoids a division by zero when all pages are hidden.
    const int tab_width = layout->register_member_width > 0
                              ? layout->register_member_width
                              : (W - (visible - 1)) / std::max(visible, 1);
    const int P =
        std::min(layout->page_height, NPIXEL_Y - 2 * s.f - s.R - s.H - mt - mb - s.B - 30);
    const int width = ml + W + mr;
    const int height = P + s.T + s.f + s.H + mt + mb + s.B;
    // Number of elements the sheet is defined for; on_start and decorate callbacks that add their
    // own must have them counted in extra_elements. Three pages without extras give 115.
    const int budget = page_count * 5 + layout->extra_elements + 100;

    int x1 = 0, y1 = 0, x2 = NPIXEL_X - 1, y2 = NPIXEL_Y - 1;
    if (full_screen) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        if (kind == 8) {
            WRXSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            pxBgc(GetWRXColor(WRX_Color_Panel));
            pxCls();
        }
        // Applies to the next sheet defined, so no other sheet may be defined between here and
        // Define_Prop_Sheet.
        Set_NoFrameFlag_to_Next_PropSheet();
    } else {
        register_centre.First_Use();
        x1 = register_centre.x - width / 2;
        x2 = x1 + width - 1;
        y1 = register_centre.y - height / 2;
        y2 = y1 + height - 1;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    }
    if (Define_Prop_Sheet(x1, y1, x2, y2, full_screen ? 0 : 1, full_screen ? 0 : 1,
                          full_screen ? "" : layout->title, budget, 1) < 0) {
        // No level has been pushed yet, so the buffering mode is all that is put back here.
        pxBuff(buffering);
        return 0;
    }
    Level& lv = Push_Level();
    lv.layout = layout;
    lv.status_line = layout->status_line;
    lv.x1 = x1, lv.y1 = y1, lv.x2 = x2, lv.y2 = y2;
    Size_Level(lv, pages, page_count);
    // The remembered page may come from a run with more pages, hence the clamp; full-screen kinds
    // start on page 0.
    lv.current = full_screen ? 0 : std::clamp(layout->page, 0, page_count - 1);
    if (several) {
        Add_Register(lv, *layout, s, tab_width);
        if (!full_screen) Select_In_Register(lv, lv.current);
    }

    const bool hover = kind != 1 && kind != 3;
    for (int i = 0; i < page_count; ++i) {
        const Dialog_Page& p = pages[i];
        // Pages without a build function get no area and keep view -1; their tab still exists and
        // can be selected.
        if (!p.build || p.state == PAGE_HIDDEN) continue;
        // The room begins below title, margin and tab strip. A page's own offsets move the corner
        // inwards, and its own size is cut at the room's right and lower edge.
        int left = x1 + s.f + ml, top = y1 + s.f + s.H + mt + s.R;
        const int right_room = x2 - s.f - mr, bottom_room = y2 - s.f - mb - s.B;
        if (p.area_x >= 0) left += p.area_x;
        if (p.area_y >= 0) top += p.area_y;
        const int right =
            p.area_width > 0 ? std::min(right_room, left + p.area_width - 1) : right_room;
        const int bottom =
            p.area_height > 0 ? std::min(bottom_room, top + p.area_height - 1) : bottom_room;
        Open_Page_Area(lv, i, left, top, right, bottom, hover);
    }
    Add_Buttons(lv, *layout);
    Set_Windows_Break_Button(DIALOG_CANCEL);
    if (layout->decorate) layout->decorate(x1, y1, x2, y2);
    // All areas and buttons exist by now, so on_start may use them. Pages without an area receive
    // -1 unless Set_Page_Data has already set a value.
    for (int i = 0; i < page_count; ++i)
        if (pages[i].on_start) pages[i].on_start(lv.data[std::size_t(i)]);
    if (cursor_to_default && lv.default_button)
        Move_Mouse_Cursor_to_Button_of_PS(lv.default_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    // Hands over the addresses of the level's displacement; the drawing code, the stored position
    // and Close_Level read the current shift from there.
    Prop_Sheet_Displacement(&lv.dx, &lv.dy);
    return Register_Edit_Cycles(lv);
}

int Run_Single_Page_Dialog(Dialog_Layout* layout, Dialog_Page* page) {
    return Run_Register_Dialog(layout, 1, page);
}

int Run_Simple_Register_Dialog(int page_height, int page_width, const char* title, int page_count,
                               Dialog_Page* pages, void (*status_line)(char* text),
                               const char* help_topic) {
    if (!pages || page_count < 1 || Refuse_Another_Level()) return 0;
    const bool several = page_count > 1;
    // Fixed measures for the two looks, with and without tabs; unlike the register driver this one
    // takes no layout record.
    const int m = several ? 10 : 7, t = several ? 40 : 35, R = several ? 30 : 0;
    const int B = several ? 35 : 30, e = several ? 40 : 7, reserve = several ? 20 : 14;
    const int width = std::min(page_width, NPIXEL_X - reserve - 30) + 4 * m;
    const int height = std::min(page_height, NPIXEL_Y - t - B - R - 45) + e + m + t + B;
    simple_centre.First_Use();
    int x1 = simple_centre.x - width / 2, y1 = simple_centre.y - height / 2;
    int x2 = x1 + width - 1, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The corners may have been corrected to fit the screen, so the centre is taken from the
    // result before the user's shift is added on closing.
    simple_centre.x = x1 + width / 2;
    simple_centre.y = y1 + height / 2;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 140, 1) < 0) return 0;
    Level& lv = Push_Level();
    lv.simple = true;
    lv.status_line = status_line;
    lv.x1 = x1, lv.y1 = y1, lv.x2 = x2, lv.y2 = y2;
    Size_Level(lv, pages, page_count);
    lv.current = 0;
    const int y = y2 - 29;
    lv.help_x = status_line ? x1 + m + 30 : (x1 + x2) / 2 - 12;
    lv.ok_x = x2 - m - 20;
    if (several) {
        const int left = x1 + m, right = x2 - m, top = y1 + t, bottom = top + 30;
        lv.caption_y = bottom;
        pxFgc(GetWRXColor(WRX_Color_Window));
        pxRect(left, top, right, bottom);
        lv.reg = Add_Register_to_PS(left, top, right, y2 - B, bottom);
        const int tab = (right - left + 1 - (page_count - 1)) / page_count;
        for (int i = 0; i < page_count; ++i) {
            const int a = left + i * (tab + 1);
            // The last tab takes the remainder of the division: from 0 to 399 with three pages tab
            // is 132, the first two begin at 0 and 133, and the third runs from 266 to 399.
            const int b = i == page_count - 1 ? right : a + tab;
            lv.caption_x[std::size_t(i)] = left + 8 + (tab + 1) * i;
            lv.member[std::size_t(i)] = Add_Member_to_Register(lv.reg, a, b, 1, kTabEvent + i);
            Change_Activity_PS(lv.member[std::size_t(i)], pages[i].state == PAGE_DISABLED ? -1 : 1);
            Draw_Caption(lv, i, pages[i].caption_color);
        }
    }
    // Unlike in the register driver every page gets an area here, whatever its state, and all of
    // them take part in hover.
    for (int i = 0; i < page_count; ++i)
        Open_Page_Area(lv, i, x1 + 2 * m, y1 + t + R + m, x2 - 2 * m, y2 - B - m, true);
    const int cancel =
        Add_Single_Button_to_PS(x1 + m - 3, y, 1, kSimpleCancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    if (help_topic && *help_topic) {
        const int h = Add_Help_to_PS(lv.help_x, y, 1, 0, 0, help_topic);
        Set_Comment_to_Button_PS(h, "Hilfe");
    }
    const int ok = Add_Single_Button_to_PS(lv.ok_x, y, 1, kSimpleConfirm, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "bestätigen"_cp);
    Set_Windows_Break_Button(kSimpleCancel);
    // The pointer goes to the cancel button regardless of the setting for the default button,
    // which concerns the register driver.
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&lv.dx, &lv.dy);
    return Simple_Edit_Cycles(lv);
}

void Set_Page_State(int page, int state) {
    // Just stores the state. Tabs, captions and a change away from a disabled page follow in the
    // next cycle of the edit loop.
    if (Level* lv = Innermost(); lv && Valid_Page(*lv, page)) lv->pages[page].state = state;
}

int Get_Page_State(int page) {
    const Level* lv = Innermost();
    // The 0 for a missing page or no open dialog may coincide with a real state, so callers should
    // pass a valid page.
    return lv && Valid_Page(*lv, page) ? lv->pages[page].state : 0;
}

void Select_Page(int page) {
    Level* lv = Innermost();
    if (!lv || !Valid_Page(*lv, page) || page == lv->current) return;
    const int old = lv->current;
    lv->current = page;
    Select_In_Register(*lv, page);
    // A nonzero answer takes the selection back. `shown` still names the old page, so in the next
    // cycle Follow_Page_Change calls on_page_change for the same change once more; handlers must
    // bear two calls.
    if (lv->layout && lv->layout->on_page_change && lv->layout->on_page_change(old, page)) {
        lv->current = old;
        Select_In_Register(*lv, old);
    }
}

int Current_Page(void) {
    const Level* lv = Innermost();
    return lv ? lv->current : -1;
}

void Set_Page_Data(int page, int value) {
    // The new value is passed to this page's build and check from their next call on.
    if (Level* lv = Innermost(); lv && Valid_Page(*lv, page)) lv->data[std::size_t(page)] = value;
}

void Request_Dialog_Confirm(void) {
    // Takes effect after the current event's callbacks have returned, and then still runs the
    // checks and on_confirm. The simple driver's loop does not look at this flag or at the cancel
    // flag.
    confirm_request = true;
}
void Request_Dialog_Cancel(void) {
    cancel_request = true;
}
void Request_Page_Rebuild(void) {
    // Read at the end of a build pass, in both drivers; set at another time, it causes a second
    // pass in the next build.
    rebuild_request = true;
}

void Get_Dialog_Position(int* x, int* y) {
    // The sheet's upper left corner as of the last event, not followed during a move. Either
    // pointer may be null.
    if (x) *x = position_x;
    if (y) *y = position_y;
}

int Check_All_Dialog_Levels(void) {
    // Switched off for the length of the checks; both ways out must switch it on again.
    Set_Int_Shadow_Drop(0);
    Commit_Form_Dialog_Level(0);
    // From the innermost dialog outwards; the first nonzero answer ends the search. Unlike
    // End_Dialog_Level this covers the outer dialogs as well.
    for (int d = depth - 1; d >= 0; --d) {
        const Level& lv = levels[std::size_t(d)];
        for (int i = 0; i < lv.count; ++i)
            if (lv.pages[i].check)
                if (const int answer = lv.pages[i].check(lv.data[std::size_t(i)])) {
                    Set_Int_Shadow_Drop(1);
                    return answer;
                }
    }
    Set_Int_Shadow_Drop(1);
    return 0;
}

int Dialog_Level(void) {
    return depth;
}

void Set_Cursor_To_Default_Button(int flag) {
    cursor_to_default = flag;
}
void Cursor_To_Default_Button_On(void) {
    cursor_to_default = 1;
}
void Cursor_To_Default_Button_Off(void) {
    cursor_to_default = 0;
}

void Set_Framed_Area_Painter(Framed_Area_Painter painter) {
    // Null removes the painter, after which status lines are no longer drawn.
    framed_area_painter = painter;
}

bool Framed_Area_Painter_Registered() {
    return framed_area_painter != nullptr;
}
