// Number rows with display units, integer shadows and limits.
#include "dialogs/form_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "dialogs/form.h"
#include "dialogs/form_drawing.h"
#include "dialogs/form_rows.h"
#include "dialogs/view_nodes.h"
#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/screen_bars.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// A registry: entries of level L are the last count[L] below the total.
// The slot after the last registrable one takes what does not fit.
template <typename Entry>
struct Registry {
    std::array<Entry, FORM_REGISTRY_SIZE + 1> entries{};
    // One slot more than the five dialog levels, because level 0, outside every dialog, can
    // register entries too.
    std::array<int, FORM_MAX_LEVELS + 1> count{};
    int total = 0;

    // Right only for the innermost level: with 4 entries at level 1 and 3 at level 2, total is 7
    // and level 2 starts at 4. Callers therefore pass the current level.
    int First_Of(int level) const { return total - count[std::size_t(level)]; }
    template <typename P>
    Entry* Find_At_Level(int level, const P* value) {
        for (int i = First_Of(level); i < total; ++i)
            if (entries[std::size_t(i)].value == value) return &entries[std::size_t(i)];
        return nullptr;
    }
    template <typename P>
    Entry* Find_Anywhere(const P* value) {
        // Searches from the bottom, so the entry of the outermost level is found first when a
        // value is registered at several.
        for (int i = 0; i < total; ++i)
            if (entries[std::size_t(i)].value == value) return &entries[std::size_t(i)];
        return nullptr;
    }
    // The new entry, counted at the level; NULL when the registry is full.
    Entry* Add(int level) {
        // A reused slot still holds the data of a dropped entry, so the caller has to fill it
        // completely.
        if (total >= FORM_REGISTRY_SIZE) return nullptr;
        ++count[std::size_t(level)];
        return &entries[std::size_t(total++)];
    }
    // Lies beyond total, so no search finds it and no commit writes it back.
    Entry& Scratch() { return entries[FORM_REGISTRY_SIZE]; }
    void Drop(int level) {
        total -= count[std::size_t(level)];
        count[std::size_t(level)] = 0;
    }
};

struct Limit_Entry {
    double* value = nullptr;
    double minimum = 0, maximum = 0;
};
struct Int_Entry {
    int* value = nullptr;
    double shadow = 0;
};
// While an entry exists, the caller's variable itself holds stored value times factor: 25000 with
// factor 0.001 reads 25 until the commit divides it again.
struct Unit_Entry {
    double* value = nullptr;
    double factor = 1;
};

Registry<Limit_Entry> limits;
Registry<Int_Entry> ints;
Registry<Unit_Entry> units;
int level = 0;
// When off, a commit writes the ints but keeps their entries, so the shadows stay registered until
// the level is left.
bool drop_ints = true;

// Registers a display unit; false when it does not fit (never converted).
bool Register_Unit(double* value, double factor) {
    // A value found at this level has been multiplied already; a second multiplication on a page
    // rebuild would corrupt it. Factor 1 needs no entry at all.
    if (factor == 1 || units.Find_At_Level(level, value)) return true;
    Unit_Entry* e = units.Add(level);
    if (!e) return false;
    *e = {value, factor};
    *value *= factor;
    return true;
}

// The shadow of an int and whether it is registered.
double* Shadow(int* value, bool* fits) {
    // This is how an edit reaches the int: the field changes the shadow, and the next build rounds
    // it into the int. A value written straight to a registered int is therefore lost; use
    // Set_Int_Shadow.
    if (Int_Entry* e = ints.Find_At_Level(level, value)) {
        *value = Form_Round(e->shadow);
        *fits = true;
        return &e->shadow;
    }
    Int_Entry* e = ints.Add(level);
    *fits = e != nullptr;
    if (!e) e = &ints.Scratch();
    *e = {value, double(*value)};
    return &e->shadow;
}

struct Row_Look {
    int colour;
    int* enable;
    bool box;
};

// Maps a row state to text colour, enable flag and box. The flags are globals, so a field node can
// keep their address after the row is built.
Row_Look Look(int state, int text_colour) {
    if (state == -1) return {Shade_Color(text_colour, 40), &Form_Enabled_Never, true};
    if (state == 1) return {text_colour, &Form_Enabled_Always, false};
    return {Form_Grey(), &Form_Enabled_Never, false};
}

int State_Of(const int* state) {
    return state ? *state : 1;
}

// The number field of every row at x (node at x + 7); `fits` false shows it
// read-only.
int Number_Field(int x, int y, double* value, int c, const char* format, int state, bool fits,
                 int text_colour) {
    Form_State& form = Current_Form();
    // A full registry overrides the caller's state, since an edit could not be converted back at
    // the commit.
    if (!fits) state = -1;
    const Row_Look look = Look(state, text_colour);
    // Eight characters give 8 * 8 + 15 = 79 pixels, the fixed width of the density field.
    const int width = c * 8 + 15;
    if (look.box) {
        // The box gets its grey through the form's background colour, which must be put back for
        // the rows that follow.
        const int saved = form.background_colour;
        form.background_colour = Nearest_RGB_Color(220, 220, 220);
        Add_Form_Filled_Rect(x, y + 5, x + width - 1, y - 13);
        form.background_colour = saved;
    }
    Add_Float_to_View_Area(form.area, x + 7, y, value, format, form.font & FORM_STYLE_BITS,
                           look.colour, look.enable);
    form.last = {state, x, y - 13, x + width, y + 5};
    return width;
}

int Double_Row(int x, int y, double* value, double factor, int c, int decimals, const int* state,
               int text_colour) {
    // Leaves before Register_Unit, so a row that is not built never converts its value.
    if (Current_Form().area < 0 || c <= 0 || !value) return 0;
    const bool fits = Register_Unit(value, factor);
    char format[32];
    // For c = 8 and decimals = 2 this gives "%8.2f".
    std::snprintf(format, sizeof format, "%%%d.%df", c, decimals);
    return Number_Field(x, y, value, c, format, State_Of(state), fits, text_colour);
}

int Int_Row(int x, int y, int* value, int c, const int* state, bool limited, int minimum,
            int maximum) {
    if (Current_Form().area < 0 || c <= 0 || !value) return 0;
    bool fits = false;
    double* shadow = Shadow(value, &fits);
    // Clamping changes the shadow alone; the int follows at the next build or commit. A maximum
    // below the minimum is raised to it, because std::clamp needs an ordered range: 5 and 3 become
    // 5 and 5.
    if (limited)
        *shadow = std::clamp(*shadow, double(minimum), std::max(double(minimum), double(maximum)));
    else
        *value = Form_Round(*shadow);
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", c);
    return Number_Field(x, y, shadow, c, format, State_Of(state), fits, Current_Form().text_colour);
}

// Label part of a value row: where its field starts.
int Label_End(int x, int y, const char* label, const int* state) {
    if (!label || !*label) return x;
    Add_Form_Label(x, y, label, state);
    const int font = Current_Form().font;
    // The style bits are masked out for measuring and paid for with 2 flat pixels. A width of 40
    // puts the field at x + 43, or x + 45 with a style.
    const int m = Form_Text_Width(label, font & ~FORM_STYLE_BITS);
    const int measured = m > 0 ? m - 3 : 0;
    const int styled = font & FORM_STYLE_BITS ? 2 : 0;
    return measured > 0 ? x + measured + 6 + styled : x + 3 + styled;
}

// Field and unit from h on; the total width from x.
int Field_And_Unit(int x, int y, int h, double* value, double factor, int c, int decimals,
                   const char* unit, const int* state) {
    const int end =
        h + Double_Row(h, y, value, factor, c, decimals, state, Current_Form().text_colour);
    if (!unit || !*unit) return end - x;
    Add_Form_Label(end + 3, y, unit, state);
    return end + 3 + Form_Text_Width(unit, Current_Form().font) - x;
}

}  // namespace

int Form_Dialog_Level(void) {
    return level;
}

int Enter_Form_Dialog_Level(void) {
    // The level stays as it is here, so a caller given -1 must not call Leave, which would close
    // the dialog already open.
    if (level >= FORM_MAX_LEVELS) return -1;
    return ++level;
}

void Commit_Form_Dialog_Level(int closing) {
    for (int i = units.First_Of(level); i < units.total; ++i) {
        Unit_Entry& e = units.entries[std::size_t(i)];
        // Undoes the multiplication of Register_Unit; the test avoids a division by zero.
        if (e.factor != 0) *e.value /= e.factor;
    }
    // Dropped even when the dialog stays open, so that the next page build converts the stored
    // values afresh.
    units.Drop(level);
    for (int i = ints.First_Of(level); i < ints.total; ++i) {
        Int_Entry& e = ints.entries[std::size_t(i)];
        *e.value = Form_Round(e.shadow);
    }
    if (drop_ints) ints.Drop(level);
    // Limits outlast a commit without closing, because the fields still on the page look them up
    // after an edit.
    if (closing) limits.Drop(level);
}

void Leave_Form_Dialog_Level(void) {
    Commit_Form_Dialog_Level(1);
    // Needed when the drop flag is off; otherwise the count is already 0 and nothing happens. It
    // must precede the step down, or these entries would be counted to the wrong level.
    ints.Drop(level);
    if (level > 0) --level;
}

void Set_Int_Shadow_Drop(int on) {
    drop_ints = on != 0;
}

int Add_Form_Number(int x, int y, double* value, double factor, int c, int decimals,
                    const int* state) {
    return Double_Row(x, y, value, factor, c, decimals, state, Current_Form().text_colour);
}

int Add_Form_Float(int x, int y, double* value, int c, int decimals, const int* state) {
    return Add_Form_Number(x, y, value, 1, c, decimals, state);
}

int Add_Form_Float_Colored(int x, int y, double* value, int c, int decimals, int colour,
                           const int* state) {
    return Double_Row(x, y, value, 1, c, decimals, state, colour);
}

int Add_Form_Integer(int x, int y, int* value, int c, const int* state) {
    return Int_Row(x, y, value, c, state, false, 0, 0);
}

int Add_Form_Integer_Limited(int x, int y, int* value, int c, int minimum, int maximum,
                             const int* state) {
    return Int_Row(x, y, value, c, state, true, minimum, maximum);
}

int Add_Form_Value_Row(int x, int y, const char* label, double* value, int c, int decimals,
                       const char* unit, const int* state) {
    // Tested before the label is added, so no label is left standing without its field.
    if (Current_Form().area < 0 || c <= 0 || !value) return 0;
    const int h = Label_End(x, y, label, state);
    return Field_And_Unit(x, y, h, value, 1, c, decimals, unit, state);
}

int Add_Form_Symbol_Value_Row(int x, int y, const char* symbol, const char* index, double* value,
                              double factor, int c, int decimals, const char* unit,
                              const int* state) {
    if (Current_Form().area < 0 || c <= 0 || !value) return 0;
    const int h = x + Add_Form_Symbol(x, y, symbol, index, state) + 3;
    return Field_And_Unit(x, y, h, value, factor, c, decimals, unit, state);
}

int Add_Form_Checked_Number(int x, int y, double* value, double factor, int c, int decimals,
                            double minimum, double maximum, const char* name, const int* state) {
    // Comes first because it converts the value: the limits below are compared in shown units.
    const int width = Add_Form_Number(x, y, value, factor, c, decimals, state);
    if (width == 0) return 0;
    // Outside only when outside at the shown decimals: 10.004 is within 10
    // at two decimals.
    const bool above = Round_To_Decimals(*value - maximum, decimals) > 0;
    const bool below = !above && Round_To_Decimals(*value - minimum, decimals) < 0;
    if (name && (above || below)) {
        // The limit is formatted first; neither it nor the name is read as
        // a format.
        char limit[64];
        // The clamp keeps the precision valid, as printf treats a negative one as absent and would
        // print six decimals.
        std::snprintf(limit, sizeof limit, "%.*f", std::clamp(decimals, 0, 20),
                      above ? maximum : minimum);
        Message_Hint_Mode(0, "%s darf den Wert %s nicht %s", name, limit,
                          above ? "überschreiten"_cp : "unterschreiten");
    }
    // Set after the message, so the next build finds the value at its limit and stays quiet. A
    // value outside only by rounding, such as 10.004, keeps its digits.
    if (above) *value = maximum;
    if (below) *value = minimum;
    return width;
}

int Add_Form_Density_Field(int x, int y, double* value, int* enable) {
    Form_State& form = Current_Form();
    if (form.area < 0 || !value) return 79;
    bool fits = true;
    // The limits are entered once per level; later builds find them by the address of the value.
    if (!limits.Find_At_Level(level, value)) {
        if (Limit_Entry* e = limits.Add(level))
            *e = {value, 500, 2200};
        else
            fits = false;
    }
    const bool enabled = fits && (!enable || *enable != 0);
    Add_Float_to_View_Area(form.area, x + 7, y, value, "%8.1f", form.font & FORM_STYLE_BITS,
                           enabled ? form.text_colour : Form_Grey(),
                           fits ? enable : &Form_Enabled_Never);
    // Applies to the last node, so it has to follow the number field directly.
    Set_Check_Function_of_Last_Node(form.area, Clamp_Checked_Value);
    return 79;
}

double Form_Display_Factor(const double* value) {
    const Unit_Entry* e = units.Find_At_Level(level, value);
    return e ? e->factor : 1.0;
}

// Never returns NULL: with a full registry it gives the scratch slot, which is not written back.
double* Int_Shadow_Of(int* value) {
    bool fits = false;
    return Shadow(value, &fits);
}

void Set_Int_Shadow(int* value, int new_value) {
    // Both are set together, since an old shadow would overwrite the int at the next build. An
    // unregistered int is left unchanged.
    if (Int_Entry* e = ints.Find_Anywhere(value)) {
        *value = new_value;
        e->shadow = new_value;
    }
}

int Registered_Int_Value(int* value) {
    return ints.Find_Anywhere(value) ? *value : FORM_UNREGISTERED_INT;
}

void Clamp_Checked_Value(int, double* value) {
    // A value without limits at the current level passes unchanged.
    if (const Limit_Entry* e = limits.Find_At_Level(level, value))
        *value = std::clamp(*value, e->minimum, e->maximum);
}
