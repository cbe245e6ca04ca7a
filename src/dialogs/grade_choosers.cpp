/*
 * Builds lists of concrete and steel grades and the form rows that choose a grade or define one
 * freely. A chooser hands its list to a choice field, reads back the code and flags of the
 * selected index and adds the rows that entry needs; it does not copy the grade into the record. A
 * free definition stands inline or behind a link, whose target the next build of the chooser sees,
 * clears and answers by running a dialog. That dialog's page reaches its record through a
 * file-level pointer set around the run.
 */
#include "dialogs/grade_choosers.h"

#include <algorithm>
#include <cstring>

#include "dialogs/form.h"
#include "dialogs/form_values.h"
#include "dialogs/register_dialog.h"
#include "dialogs/view_nodes.h"
#include "foundation/memory.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

// Greek letters and the per-mille sign of the form fonts.
constexpr const char* kAlpha = "\xBA";
constexpr const char* kEpsilon = "\xBE";
constexpr const char* kPerMille = "\x89";
constexpr const char* kStress = "MN/m²"_cp;
constexpr const char* kDensity = "kg/m·"_cp;
constexpr const char* kSeparator = "-------";

// Bytes per text, including the terminating zero; the separator takes 8 of them.
constexpr int kConcreteItem = 9;
// Exactly the fullest list: 5 old, 15 new and 11 lightweight grades, "frei" and 3 separators make
// 35. Append does not check the room, so a new entry needs a larger number here.
constexpr int kConcreteRoom = 35;
constexpr int kOldGrades = 5;
constexpr int kNewGrades = 15;
constexpr int kLightweightGrades = 11;
constexpr int kRebarItem = 13;
// 3 old steels, 2 newer ones, "frei" and 2 separators make 8, with none to spare.
constexpr int kRebarRoom = 8;
constexpr int kFlagOldSteel = 0x10;
constexpr int kFlagFreeSteel = 0x20;

constexpr int kRowStep = 23;
constexpr int kLabelColumn = 75;  // labels stand this far left of the choice
constexpr int kLinkValue = 1;

// Enable flags of the row families (passed as states, always 1 here).
int concrete_row_enable = 1;
int steel_row_enable = 1;
int concrete_chooser_enable = 1;
int steel_chooser_enable = 1;
int concrete_parameters_enable = 1;
int steel_parameters_enable = 1;

int free_definition_mode = 0;
// The link targets live at file level because a link is followed after the chooser has returned,
// and the next build reads the result.
int concrete_link_target = 0;
int steel_link_target = 0;

// ---- Grade lists -------------------------------------------------------------

Grade_List* New_List(int room, int item_length) {
    // The zeroed block makes count start at 0. The list owns its four arrays, and Free_Grade_List
    // releases them with it.
    auto* list = static_cast<Grade_List*>(Mem_Calloc_Or_Exit(sizeof(Grade_List)));
    list->item_length = item_length;
    list->texts = static_cast<char*>(Mem_Calloc_Or_Exit(std::size_t(room) * item_length));
    list->colours = static_cast<int*>(Mem_Calloc_Or_Exit(std::size_t(room) * sizeof(int)));
    list->flags = static_cast<int*>(Mem_Calloc_Or_Exit(std::size_t(room) * sizeof(int)));
    list->codes = static_cast<int*>(Mem_Calloc_Or_Exit(std::size_t(room) * sizeof(int)));
    return list;
}

void Append(Grade_List* list, const char* text, int colour, int flag, int code) {
    const int i = list->count++;
    // Texts lie in one block at fixed steps: with 9 bytes per text, entry 2 starts at byte 18.
    Str_Copy_N(list->texts + std::size_t(i) * list->item_length, text, list->item_length);
    list->colours[i] = colour;
    list->flags[i] = flag;
    list->codes[i] = code;
}

void Append_Separator(Grade_List* list) {
    // The code -1 keeps a separator from matching a search for a grade, and its flag lets
    // Grade_List_Entry step over it.
    Append(list, kSeparator, Nearest_RGB_Color(234, 164, 0), GRADE_LIST_SEPARATOR, -1);
}

// The entry selected, moved up over separators: code and flags.
struct Entry {
    int code = -1;
    int flags = 0;
};
Entry Selected_Entry(const Grade_List* list, const int* selected) {
    Entry e;
    if (selected) Grade_List_Entry(list, *selected, &e.code, &e.flags);
    return e;
}

// ---- Rows ----------------------------------------------------------------

// Label, number field at x + 75 and unit 3 pixels behind it.
void Parameter_Row(int x, int y, const char* symbol, const char* index, double* value,
                   double factor, int decimals, const char* unit, const int* state,
                   const int* enable) {
    Add_Form_Symbol(x, y, symbol, index, enable);
    // Eight characters make the field 79 wide, so the unit stands at x + 75 + 79 + 3 = x + 157.
    // The state governs the number, while the enable flag goes to the texts.
    const int w = Add_Form_Number(x + kLabelColumn, y, value, factor, 8, decimals, state);
    if (unit) Add_Form_Label(x + kLabelColumn + w + 3, y, unit, enable);
}

// The minus signs before a strain field that shows the magnitude.
void Minus_Signs(int x, int y, const int* enable) {
    Add_Form_Label(x + 65, y, "-", enable);
    Add_Form_Label(x + 68, y, "-", enable);
}

// The link of the dialog mode, blue, at (x, y + 23); 23.
int Definition_Link(int x, int y, const char* text, int* target) {
    Set_Form_Text_Color(Nearest_RGB_Color(0, 0, 255));
    Add_Form_Link_Label(x, y + kRowStep, text, kLinkValue, target, nullptr);
    // Goes back to black, not to the colour set before, so a caller with another text colour must
    // set it again.
    Set_Form_Text_Color(BLACK_CI);
    return kRowStep;
}

// ---- Parameter dialogs -------------------------------------------------------

struct Parameter_Dialog {
    bool initialised = false;
    Dialog_Layout layout;
    Dialog_Page page;
};
Parameter_Dialog concrete_dialog;
Parameter_Dialog steel_dialog;
// A page build function receives no record, so the running dialog leaves it here. NULL outside a
// dialog makes the page build nothing.
Concrete_Def* edited_concrete = nullptr;
Rebar_Def* edited_steel = nullptr;

void Build_Concrete_Page(int area, int) {
    if (edited_concrete) Add_Concrete_Parameter_Rows(area, 20, 0, edited_concrete);
}

void Build_Steel_Page(int area, int) {
    if (edited_steel) Add_Steel_Parameter_Rows(area, 20, 15, edited_steel);
}

void Prepare(Parameter_Dialog& d, const char* title, const char* caption, void (*build)(int, int),
             int height, int width) {
    // Layout and page are initialised once and kept; the assignments below are repeated for each
    // run, so the dialog opens with its sliders at 0.
    if (!d.initialised) {
        Init_Dialog_Layout(&d.layout);
        Init_Dialog_Pages(1, &d.page);
        d.initialised = true;
    }
    Str_Copy_N(d.layout.title, title, sizeof d.layout.title);
    Str_Copy_N(d.page.caption, caption, sizeof d.page.caption);
    d.page.horizontal_slider = d.page.vertical_slider = 0;
    d.page.build = build;
    d.layout.page_height = height;
    d.layout.page_width = width;
    d.layout.kind = 0;
}

// Runs a dialog from inside a page build and gives the page its form back.
template <class Run>
int Nested(Run run) {
    // The dialog builds its own page on the same current form. Without the copy, the rows added
    // after it would go on with the dialog's area, font and colours.
    const Form_State outer = Current_Form();
    const int result = run();
    Current_Form() = outer;
    return result;
}

}  // namespace

// ---------------------------------------------------------------- lists

Grade_List* New_Concrete_Grade_List(int with_new_grades, int flags) {
    // Without new grades the function returns before any other group or separator is added, so
    // five places are enough.
    Grade_List* list = New_List(with_new_grades ? kConcreteRoom : kOldGrades, kConcreteItem);
    list->mode = flags;
    list->alpha = (flags & CONCRETE_LIST_ALPHA) ? 1 : 0;
    if (flags & CONCRETE_LIST_OLD) {
        const int green = Nearest_RGB_Color(0, 164, 0);
        for (int i = 0; i < kOldGrades; ++i) {
            Concrete_Def_DIN1045 grade{};
            Concrete_Def_DIN1045_Grade(&grade, i);
            Append(list, grade.name, green, CONCRETE_LIST_OLD, i);
        }
        if (with_new_grades) Append_Separator(list);
    }
    if (!with_new_grades) return list;
    for (int i = 0; i < kNewGrades; ++i) {
        Concrete_Def grade{};
        // The record is filled just to obtain the name; the list keeps nothing else of it.
        Concrete_Def_Grade(&grade, i, 0, 2200);
        Append(list, grade.name, BLACK_CI, 0, i + 5);
    }
    if (flags & CONCRETE_LIST_LIGHTWEIGHT) {
        Append_Separator(list);
        const int brown = Nearest_RGB_Color(155, 126, 66);
        for (int i = 0; i < kLightweightGrades; ++i) {
            Concrete_Def grade{};
            // Lightweight codes repeat those of the new grades: code 8 is index 3 in both groups.
            // Only the flag tells them apart, so a search for one needs CONCRETE_LIST_LIGHTWEIGHT
            // as its mask.
            Concrete_Def_Grade(&grade, i, 1, 2000);
            Append(list, grade.name, brown, CONCRETE_LIST_LIGHTWEIGHT, i + 5);
        }
    }
    if (flags & CONCRETE_LIST_FREE) {
        Append_Separator(list);
        Append(list, "frei", Nearest_RGB_Color(0, 0, 255), CONCRETE_LIST_FREE, CONCRETE_CODE_FREE);
    }
    return list;
}

Grade_List* New_Rebar_Grade_List(int mode) {
    Grade_List* list = New_List(kRebarRoom, kRebarItem);
    list->mode = mode;
    const int green = Nearest_RGB_Color(0, 164, 0);
    for (int i = 0; i < 3; ++i) {
        Rebar_Def_DIN1045 steel{};
        Rebar_Def_DIN1045_Grade(&steel, i);
        Append(list, steel.name, green, kFlagOldSteel, i);
    }
    // Mode 0 ends with the three old steels, so "frei" cannot be chosen from such a list.
    if (mode == 0) return list;
    Append_Separator(list);
    for (int i = 0; i < 2; ++i) {
        Rebar_Def steel{};
        if (mode == 2)
            Rebar_Def_Grade_B500(&steel, i);
        else
            Rebar_Def_Grade(&steel, i);
        Append(list, steel.name, BLACK_CI, 0, 3 + i);
    }
    Append_Separator(list);
    Append(list, "frei", Nearest_RGB_Color(0, 0, 255), kFlagFreeSteel, REBAR_CODE_FREE);
    return list;
}

int Find_Grade_List_Index(const Grade_List* list, int code, int mask) {
    // 0 is also the index of the first entry, so a caller cannot tell from it that nothing was
    // found.
    if (!list || !list->codes) return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->codes[i] == code && (mask == 0 || (list->flags[i] & mask))) return i;
    return 0;
}

void Grade_List_Entry(const Grade_List* list, int index, int* code, int* flags) {
    // Set before the checks, so an early return leaves -1 and 0 behind instead of old values.
    if (code) *code = -1;
    if (flags) *flags = 0;
    // A separator counts as the entry above it: with old and new grades, index 5 is the first
    // separator and gives code 4, the last old grade.
    if (!list || !list->codes || index < 0 || index >= list->count) return;
    while (index > 0 && (list->flags[index] & GRADE_LIST_SEPARATOR)) --index;
    if (code) *code = list->codes[index];
    if (flags) *flags = list->flags[index];
}

void Free_Grade_List(Grade_List* list) {
    if (!list) return;
    Mem_Free_Null(&list->texts);
    Mem_Free_Null(&list->colours);
    Mem_Free_Null(&list->flags);
    Mem_Free_Null(&list->codes);
    // Clears the local pointer alone; the caller's own copy must not be used afterwards.
    Mem_Free_Null(&list);
}

void Set_Free_Definition_Mode(int mode) {
    free_definition_mode = mode;
}

// ---------------------------------------------------------------- rows

int Add_Concrete_Grade_Row(int x, int y, Grade_List* list, int* selected) {
    Set_Form_Text_Color(BLACK_CI);
    Add_Form_Label_Style2(x, y, "Betongüte"_cp, &concrete_row_enable);
    Add_Form_Choice_List(x + kLabelColumn, y, list, selected, &concrete_row_enable);
    return 0;
}

int Add_Steel_Grade_Row(int x, int y, Grade_List* list, int* selected) {
    Set_Form_Text_Color(BLACK_CI);
    Add_Form_Label_Style2(x, y, "Stahlgüte"_cp, &steel_row_enable);
    Add_Form_Choice_List(x + kLabelColumn, y, list, selected, &steel_row_enable);
    return 0;
}

int Add_Concrete_Grade_Chooser(int area, int x, int y, Concrete_Def* record, Grade_List* list,
                               int* selected) {
    // Handled before any row is added, so the rows below already show what the dialog left in the
    // record. The target is cleared first, or the dialog would open again at each build.
    if (concrete_link_target == kLinkValue) {
        concrete_link_target = 0;
        Nested([&] { return Edit_Concrete_Parameters(record); });
    }
    Add_Form_Choice_List(x, y, list, selected, &concrete_chooser_enable);
    if (!record) return 0;
    const Entry e = Selected_Entry(list, selected);
    int height = 0;
    if (e.code == CONCRETE_CODE_FREE) {
        // The parameter rows begin 57 below their origin, so raising it by 34 puts the first one
        // at y + 23, one row step below the choice. They contain alpha_c themselves, which is why
        // the row further down is skipped.
        if (free_definition_mode == 0)
            return Add_Concrete_Parameter_Rows(area, x - kLabelColumn, y - 34, record);
        height = Definition_Link(x - kLabelColumn, y, "-> Betonparameter definieren",
                                 &concrete_link_target);
    } else if (e.flags & CONCRETE_LIST_LIGHTWEIGHT) {
        height = kRowStep;
        Add_Form_Label(x - kLabelColumn, y + height, "Rohdichte", &concrete_chooser_enable);
        const int w = Add_Form_Density_Field(x, y + height, &record->rho, &concrete_chooser_enable);
        Add_Form_Label(x + w + 3, y + height, kDensity, &concrete_chooser_enable);
    }
    if (list && list->alpha) {
        // Stands below whatever came before: at y + 23 for a plain grade, at y + 46 under the
        // density of a lightweight one.
        height += kRowStep;
        Add_Form_Symbol(x - kLabelColumn, y + height, kAlpha, "c", &concrete_chooser_enable);
        Add_Form_Number(x, y + height, &record->alpha, 1, 8, 3, &concrete_chooser_enable);
    }
    return height;
}

int Add_Concrete_Grade_Chooser_Labelled(int area, int x, int y, Concrete_Def* record,
                                        Grade_List* list, int* selected) {
    Set_Form_Text_Color(BLACK_CI);
    Add_Form_Label_Style2(x, y, "Betongüte"_cp, nullptr);
    return Add_Concrete_Grade_Chooser(area, x + kLabelColumn, y, record, list, selected);
}

int Add_Steel_Grade_Chooser(int area, int x, int y, Rebar_Def* record, Grade_List* list,
                            int* selected) {
    if (steel_link_target == kLinkValue) {
        // Cleared before the run for the same reason as the concrete target.
        steel_link_target = 0;
        Nested([&] { return Edit_Steel_Parameters(record); });
    }
    Set_Form_Text_Color(BLACK_CI);
    Add_Form_Label_Style2(x, y, "Stahlgüte"_cp, &steel_chooser_enable);
    Add_Form_Choice_List(x + kLabelColumn, y, list, selected, &steel_chooser_enable);
    // Other grades need no rows, so nothing is used below the choice.
    if (!record || Selected_Entry(list, selected).code != REBAR_CODE_FREE) return 0;
    if (free_definition_mode == 0) return Add_Steel_Parameter_Rows(area, x, y, record);
    return Definition_Link(x, y, "-> Stahlparameter definieren", &steel_link_target);
}

int Add_Concrete_Parameter_Rows(int area, int x, int y, Concrete_Def* record) {
    if (!record) return 183;
    const int* on = &concrete_parameters_enable;
    Add_Bitmap_to_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                            Nearest_RGB_Color(239, 253, 238));
    Add_Form_Label(x, y + 57, "Rohdichte", on);
    const int w =
        Add_Form_Density_Field(x + kLabelColumn, y + 57, &record->rho, &concrete_parameters_enable);
    Add_Form_Label(x + kLabelColumn + w + 3, y + 57, kDensity, on);
    Parameter_Row(x, y + 80, kAlpha, "c", &record->alpha, 1, 3, nullptr, on, on);
    // Stored in kN/m² and shown in MN/m²: 25000 reads 25.00.
    Parameter_Row(x, y + 103, "f", "ck", &record->f_ck, 0.001, 2, kStress, on, on);
    Minus_Signs(x, y + 126, on);
    // The strain is stored negative and shown as a magnitude behind the minus signs: -0.002 times
    // -1000 reads 2.000. The commit divides by -1000 and restores the sign.
    Parameter_Row(x, y + 126, kEpsilon, "c2", &record->eps_c2, -1000, 3, kPerMille, on, on);
    Minus_Signs(x, y + 149, on);
    Parameter_Row(x, y + 149, kEpsilon, "c2u", &record->eps_cu2, -1000, 3, kPerMille, on, on);
    Parameter_Row(x, y + 172, "n", "c", &record->n, 1, 2, nullptr, on, on);

    // E_cm: read-only and taken from f_ck while the modulus is automatic.
    const int automatic = -1;
    const int y_e = y + 207;
    Add_Form_Symbol(x, y_e, "E", "cm", on);
    // The row reads the state while it is built and keeps no pointer to it, so the local variable
    // is enough for the read-only case.
    const int w_e = Add_Form_Number(x + kLabelColumn, y_e, &record->E, 0.001, 8, 1,
                                    record->auto_modulus ? &automatic : on);
    // Must follow both rows, because they register the factors; before that Form_Display_Factor
    // would return 1. A shown f_ck of 25 becomes 25 / 0.001 = 25000 for the formula, and the
    // modulus is scaled back by 0.001.
    if (record->auto_modulus) {
        // Both values may be shown in MN/m² by now: convert through their factors.
        const double f_ck = record->f_ck / Form_Display_Factor(&record->f_ck);
        record->E = Concrete_Def_Modulus(f_ck) * Form_Display_Factor(&record->E);
    }
    const int u = Add_Form_Label(x + kLabelColumn + w_e + 3, y_e, kStress, on);
    Add_Form_Checkbox(x + kLabelColumn + w_e + 3 + u + 10, y_e, "E-Modul automatisch ermitteln",
                      &record->auto_modulus, on);
    return 183;
}

int Add_Steel_Parameter_Rows(int area, int x, int y, Rebar_Def* record) {
    if (!record) return 107;
    const int* on = &steel_parameters_enable;
    Add_Bitmap_to_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                            Nearest_RGB_Color(239, 253, 238));
    Parameter_Row(x, y + 23, "f", "yk", &record->f_yk, 0.001, 2, kStress, on, on);
    Parameter_Row(x, y + 46, "f", "tk", &record->f_tk, 0.001, 2, kStress, on, on);
    // Unlike the concrete strains this one is shown with its stored sign: 0.025 reads 25.000.
    Parameter_Row(x, y + 69, kEpsilon, "su", &record->eps_uk, 1000, 3, kPerMille, on, on);
    Parameter_Row(x, y + 92, "E", "s", &record->E_s, 0.001, 1, kStress, on, on);
    return 107;
}

// ---------------------------------------------------------------- dialogs

int Edit_Concrete_Parameters(Concrete_Def* record) {
    if (!record) return 0;
    // The copy is taken before the record starts again from C25/30, so a
    // cancel gives back a free definition made before.
    const Concrete_Def before = *record;
    Concrete_Def_Grade(record, 3, 0, 2200);
    Prepare(concrete_dialog, "Freie Definition des Betons", "Betonparameter", Build_Concrete_Page,
            220, 440);
    // The previous pointer is kept and put back, so a dialog started while another is running does
    // not take away its record.
    Concrete_Def* const outer = edited_concrete;
    edited_concrete = record;
    const int confirmed = Run_Single_Page_Dialog(&concrete_dialog.layout, &concrete_dialog.page);
    // A cancel overwrites the whole record, including the C25/30 start values. After a confirm the
    // values are in stored units again, so the modulus is computed without display factors.
    edited_concrete = outer;
    if (!confirmed)
        *record = before;
    else if (record->auto_modulus)
        // The page derives E when it is built; an f_ck typed just before
        // the confirm has not been built yet.
        record->E = Concrete_Def_Modulus(record->f_ck);
    return confirmed;
}

int Edit_Steel_Parameters(Rebar_Def* record) {
    if (!record) return 0;
    const Rebar_Def before = *record;
    // The dialog starts from the first newer steel, whatever the record held; the copy above
    // preserves those values for a cancel.
    Rebar_Def_Grade(record, 0);
    Prepare(steel_dialog, "Freie Definition des Stahls", "Stahlparameter", Build_Steel_Page, 170,
            470);
    Rebar_Def* const outer = edited_steel;
    edited_steel = record;
    const int confirmed = Run_Single_Page_Dialog(&steel_dialog.layout, &steel_dialog.page);
    edited_steel = outer;
    // After a confirm nothing has to be derived, as the steel rows have no automatic value.
    if (!confirmed) *record = before;
    return confirmed;
}
