// Input rows of the form builder.
#include "dialogs/form_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "dialogs/form.h"
#include "dialogs/form_drawing.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "foundation/screen_bars.h"
#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"

namespace {

constexpr int kFixedFieldMax = 266;  // characters of a fixed-width text field

// A negative area means that no form is open. The row functions then return 0 before they touch a
// buffer or the last-element record.
bool Has_Form() {
    return Current_Form().area >= 0;
}

int State_Of(const int* state) {
    return state ? *state : 1;
}

// The record holds a single element, so each call replaces the one before. A row that builds on
// another row function can therefore call this afterwards to put its own rectangle in place.
void Set_Last(int x1, int y1, int x2, int y2, int state) {
    Current_Form().last = {state, x1, y1, x2, y2};
}

// y lies inside the row, not at its top: with y = 100 the recorded rectangle runs from 87 to 105.
void Set_Last_Row(int x, int y, int width, int state) {
    Set_Last(x, y - 13, x + width, y + 5, state);
}

// Width of a labelled box (radio, check box) after its label.
int Labelled_Width(const char* label) {
    if (!label || !*label) return 13;
    const int font = Current_Form().font;
    // The label is measured without the style bits, and any style adds a flat 2 pixels instead. A
    // label 40 pixels wide gives 63 plain and 65 styled.
    Pop_RFont(font & ~FORM_STYLE_BITS);
    const int m = Markup_Text_Width(label);
    Push_RFont();
    const int styled = font & FORM_STYLE_BITS ? 2 : 0;
    return m > 0 ? m + 23 + styled : 20 + styled;
}

// The entry tables of choice fields; a table lives while a node of any view
// area still points to it.
std::vector<std::unique_ptr<View_Choice_Entry[]>> choice_tables;

// Compares addresses, not contents. The kind is tested first because only a choice node's target
// is read as an entry table.
bool Table_In_Use(const View_Choice_Entry* table) {
    for (int slot = 0; slot < MAX_VIEW_AREAS; ++slot) {
        const Scrollable_View_Area* a = View_Area_Slot(slot);
        if (!a) continue;
        for (const View_Node* n = a->first_node; n; n = n->next)
            if (n->kind == VIEW_CHOICE_FIELD && n->target.entries == table) return true;
    }
    return false;
}

// Unused tables are dropped before the new one is added, since no node points to the new one yet
// and it would be erased too. For the same reason the caller has to attach the table to a node
// before the next call. Growth of the vector does not move the tables, as each is a separate
// allocation.
View_Choice_Entry* New_Choice_Table(int count) {
    std::erase_if(choice_tables, [](const auto& t) { return !Table_In_Use(t.get()); });
    choice_tables.push_back(std::make_unique<View_Choice_Entry[]>(std::size_t(count)));
    return choice_tables.back().get();
}

// Rewrites the buffer to exactly c characters, blank-filled or cut.
void Fix_Buffer(char* buffer, int c) {
    // The upper limit leaves one byte of the work array for the terminator.
    c = std::clamp(c, 0, kFixedFieldMax);
    char work[kFixedFieldMax + 1];
    // With c = 5, "ab" becomes "ab" plus three blanks and "abcdefg" becomes "abcde". The detour
    // through the work array is needed because snprintf must not read from the buffer it writes
    // to.
    std::snprintf(work, sizeof work, "%-*.*s", c, c, buffer);
    std::memcpy(buffer, work, std::size_t(c) + 1);
}

}  // namespace

int Form_State_Colour(const int* state) {
    const int s = State_Of(state);
    return s == -1 || s == 1 ? Current_Form().text_colour : Form_Grey();
}

// The result points to a shared flag chosen now, so a later change of *state does not reach a node
// that was already added.
int* Form_State_Enable(const int* state) {
    return State_Of(state) == 1 ? &Form_Enabled_Always : &Form_Enabled_Never;
}

int Add_Form_Text_Field(int x, int y, char* buffer, int, const int* state) {
    if (!Has_Form() || !buffer) return 0;
    Add_Text_Field_to_View_Area(Current_Form().area, x + 7, y, buffer, 0, Form_State_Colour(state),
                                Form_State_Enable(state));
    // The width is measured in font 0 and not in the form's font. A text of 50 pixels gives 66, an
    // empty one 13.
    Pop_RFont(0);
    const int m = Markup_Text_Width(buffer);
    Push_RFont();
    const int width = m > 0 ? m + 16 : 13;
    // The field's own state, so that hover help after it follows this field.
    Set_Last_Row(x, y, width, State_Of(state));
    return width;
}

int Add_Form_Fixed_Text_Field(int x, int y, char* buffer, int c, const int* state) {
    if (!Has_Form() || !buffer) return 0;
    Fix_Buffer(buffer, c);
    return Add_Form_Text_Field(x, y, buffer, 0, state);
}

int Add_Form_Limited_Text_Field(int x, int y, char* buffer, int length, int c, const int* state) {
    if (!Has_Form() || !buffer) return 0;
    // The buffer is rewritten to the larger of both lengths, capped at kFixedFieldMax, so it needs
    // room for that many characters and a terminator.
    Fix_Buffer(buffer, std::max(length, c));
    Add_Form_Text_Field(x, y, buffer, 0, state);
    // This call names only the area and not the field, so it stays directly behind the call that
    // adds the field.
    Set_Text_Field_Max_Length(Current_Form().area, c);
    const int width = c * 8 + 19;
    // Replaces the rectangle left by Add_Form_Text_Field, which followed the text's width; here c
    // alone decides, for example 99 pixels for c = 10.
    Set_Last_Row(x, y, width, State_Of(state));
    return width;
}

int Add_Form_Radio(int x, int y, const char* label, int own_value, int* selected, int* enable) {
    if (!Has_Form()) return 0;
    const Form_State& form = Current_Form();
    const bool enabled = !enable || *enable != 0;
    const bool set = selected && *selected == own_value;
    const int font = form.font | (set && enabled ? FORM_BOLD : 0);
    Add_Radio_Button_to_View_Area(form.area, x + 20, y, label ? label : "", font,
                                  Form_Enabled_Colour(enable), own_value, selected, enable);
    // Measured from the form's font, not from the local one with the bold bit, so selecting a
    // button does not change its returned width.
    const int width = Labelled_Width(label);
    Set_Last_Row(x, y, width, enable ? *enable : 1);
    return width;
}

int Add_Form_Checkbox(int x, int y, const char* label, int* checked, const int* state) {
    if (!Has_Form()) return 0;
    Form_State& form = Current_Form();
    const int s = State_Of(state);
    const int saved_background = form.background_colour;
    // Only on this one background colour, and only in states 1 and -1, is a white square laid
    // under the box.
    const bool box =
        form.background_colour == Nearest_RGB_Color(255, 251, 240) && (s == -1 || s == 1);
    const int font = form.font | (checked && *checked != 0 && s != 0 ? FORM_BOLD : 0);
    const int colour = Form_State_Colour(state);
    if (box) {
        form.background_colour = WHITE_CI;
        Add_Form_Filled_Rect(x, y, x + 10, y - 10);
    }
    // The form's background is still white here if the square was drawn; it is restored only at
    // the end.
    Add_Checkbox_to_View_Area(form.area, x + 20, y, label ? label : "", font, colour, checked,
                              Form_State_Enable(state));
    // In state -1 the node above is added as disabled, so the label is added once more at the same
    // place in the normal text colour.
    if (s == -1) Add_Text_to_View_Area(form.area, x + 20, y, label ? label : "", font, colour, 0);
    const int width = Labelled_Width(label);
    Set_Last_Row(x, y, width, s);
    form.background_colour = saved_background;
    return width;
}

int Add_Form_Choice(int x, int y, const char* texts, const int* colours, int item_length, int count,
                    int* selected, const int* state) {
    if (!Has_Form() || !texts || count <= 0 || item_length <= 1) return 0;
    Form_State& form = Current_Form();
    const int s = State_Of(state);
    const int state_colour = s == -1 ? Shade_Color(form.text_colour, 40) : Form_State_Colour(state);
    View_Choice_Entry* table = New_Choice_Table(count);
    int w = 0;
    for (int i = 0; i < count; ++i) {
        // The entry points into the caller's texts, which are not copied here, so they have to
        // stay valid as long as the field uses the table.
        table[i].text = texts + std::size_t(i) * std::size_t(item_length);
        // Colours given by the caller win over the state's colour, even when the row is not
        // editable.
        table[i].colour = colours ? colours[i] : state_colour;
        w = std::max(w, Form_Text_Width(table[i].text, form.font));
    }
    // Rounded down to whole steps of 8 pixels: a widest text of 100 gives 12 steps and a width of
    // 129.
    const int width = (w / 8) * 8 + 33;
    if (s == -1) {
        // The grey box under the whole field.
        const int saved = form.background_colour;
        form.background_colour = Nearest_RGB_Color(220, 220, 220);
        Add_Form_Filled_Rect(x, y + 5, x + width - 1, y - 13);
        form.background_colour = saved;
    }
    Add_Choice_Field_to_View_Area(form.area, x + 7, y, table, form.font, w / 8, count, selected,
                                  Form_State_Enable(state));
    Set_Last_Row(x, y, width, s);
    return width;
}

int Add_Form_Choice_List(int x, int y, const Grade_List* list, int* selected, const int* state) {
    if (!list) return 0;
    // With separators at 3 and 4, a selection of 4 becomes 2. The search stops at entry 0 even if
    // that is a separator, and an index at or beyond the count is left as it is.
    if (selected && list->flags && *selected < list->count)
        while (*selected > 0 && (list->flags[*selected] & GRADE_LIST_SEPARATOR)) --*selected;
    return Add_Form_Choice(x, y, list->texts, list->colours, list->item_length, list->count,
                           selected, state);
}

// Uses the same formula as Add_Form_Choice, so both agree for the same texts and font. NULL texts
// or a count of 0 give 33.
int Form_Column_Width(const char* texts, int item_length, int count, int font) {
    int w = 0;
    for (int i = 0; texts && i < count; ++i)
        w = std::max(w, Form_Text_Width(texts + std::size_t(i) * std::size_t(item_length), font));
    return (w / 8) * 8 + 33;
}

// Right and bottom come from the truncated size, so the size does not vary with the position. In
// mode 4, x = 100.5 and w = 25 give a half width of 12, a left edge of 88 and a right edge of 113.
Form_Rect Form_Button_Rect(double x, double y, double w, double h, int vertical, int horizontal) {
    const int wi = static_cast<int>(w), hi = static_cast<int>(h);
    const int left = horizontal == 1   ? static_cast<int>(x - w)
                     : horizontal == 4 ? static_cast<int>(x - static_cast<int>(w / 2))
                                       : static_cast<int>(x);
    const int top = vertical == 2   ? static_cast<int>(y - h)
                    : vertical == 4 ? static_cast<int>(y - static_cast<int>(h / 2))
                                    : static_cast<int>(y);
    return {left, top, left + wi, top + hi};
}

void Add_Bitmap_Button(int area, double x, double y, double w, double h, int vertical,
                       int horizontal, const char* bitmap, const char* passive_bitmap,
                       int transparent, int value, int* target, int enabled) {
    const Form_Rect r = Form_Button_Rect(x, y, w, h, vertical, horizontal);
    // Recorded before the branch, so the element has a rectangle even when no picture is drawn.
    Set_Last(r.x1, r.y1, r.x2, r.y2, enabled);
    if (enabled != 0) {
        if (bitmap) Add_Bitmap_to_View_Area(area, bitmap, r.x1, r.y1, r.x2, r.y2, transparent);
        Add_Button_to_View_Area(area, r.x1, r.y1, r.x2, r.y2, value, target);
        Set_Button_State(area, 18);
    } else if (passive_bitmap) {
        // No button node is added here, so a click on the passive picture leaves *target alone.
        Add_Bitmap_to_View_Area(area, passive_bitmap, r.x1, r.y1, r.x2, r.y2, transparent);
    }
}

namespace {

void Bitmap_Box(int area, int x, int y, bool set, const char* const pictures[4], int* enable) {
    const bool enabled = !enable || *enable != 0;
    // Clear adds 1 and disabled adds 2: a clear, disabled box takes pictures[3]. The choice is
    // made once, when the box is added.
    const char* picture = pictures[(set ? 0 : 1) + (enabled ? 0 : 2)];
    if (picture) Add_Bitmap_to_View_Area(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    Set_Last(x, y - 10, x + 12, y + 2, enable ? *enable : 1);
}

}  // namespace

void Add_Bitmap_Radio(int area, double x, double y, int own_value, int* selected,
                      const char* set_enabled, const char* clear_enabled, const char* set_disabled,
                      const char* clear_disabled, int* enable) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // The node gets an empty label, and Bitmap_Box then adds the picture that shows the state at
    // x, left of the node's own position.
    Add_Radio_Button_to_View_Area(area, ix + 20, iy, "", 0, WHITE_CI, own_value, selected, enable);
    const char* const pictures[4] = {set_enabled, clear_enabled, set_disabled, clear_disabled};
    Bitmap_Box(area, ix, iy, selected && *selected == own_value, pictures, enable);
}

void Add_Bitmap_Checkbox(int area, double x, double y, int* checked, const char* set_enabled,
                         const char* clear_enabled, const char* set_disabled,
                         const char* clear_disabled, int* enable) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    Add_Checkbox_to_View_Area(area, ix + 20, iy, "", 0, WHITE_CI, checked, enable);
    const char* const pictures[4] = {set_enabled, clear_enabled, set_disabled, clear_disabled};
    Bitmap_Box(area, ix, iy, checked && *checked != 0, pictures, enable);
}
