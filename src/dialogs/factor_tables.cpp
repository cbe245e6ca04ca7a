/*
 * Lays out tables of factors as columns with pixel positions, adds their headers and legends to
 * the current form, and builds the page that switches the program hints back on. A Factor_Table is
 * prepared by Init_Factor_Table_Columns, filled by Add_Factor_Column, then drawn and at last
 * released by Free_Factor_Table. Add_Factor_Table_Header and Add_Factor_Legend take a bare column
 * array instead. The hint page shares no data with the tables; a press of its button takes effect
 * when the page is next built.
 */
#include "dialogs/factor_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/form.h"
#include "dialogs/form_drawing.h"
#include "dialogs/view_nodes.h"
#include "foundation/memory.h"
#include "foundation/number_words.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

constexpr int kStandardFont = 4096;
// Vertical mode of the aligned labels that keeps y as the baseline.
constexpr int kOnBaseline = 1;
constexpr int kCentred = 4;

template <std::size_t N>
void Cut_Copy(char (&field)[N], const char* text) {
    Str_Copy_N(field, text ? text : "", N);
}

Factor_Column Default_Column(int number) {
    Factor_Column c{};
    Cut_Copy(c.name, "Welcher Faktor ?");
    Cut_Copy(c.symbol, "???");
    Cut_Copy(c.unit, "???");
    // The step of 68 is the default width 63 plus the gap 5, so column 2 starts at 136.
    c.x = 68 * number;
    c.decimals = 6;
    c.width = 63;
    c.gap = 5;
    return c;
}

// The array at *place resized to count default columns.
void Resize_Columns(Factor_Column** place, int count) {
    // Room for one column is allocated even for a count of 0. Each of the count columns gets the
    // defaults, so nothing of their earlier content survives.
    count = std::max(count, 0);
    *place = static_cast<Factor_Column*>(
        Mem_Realloc_Or_Exit(*place, sizeof(Factor_Column) * std::size_t(std::max(count, 1)), 1));
    for (int i = 0; i < count; ++i) (*place)[i] = Default_Column(i);
}

// Leaves reserved0, left_margin, columns and capacity to the caller. The count of 0 means that the
// default columns are not in use until Add_Factor_Column fills them.
void Reset_Header_From_Third(Factor_Table* table) {
    table->reserved2 = 0;
    table->reserved3 = table->reserved4 = 1;
    table->reserved5 = table->reserved6 = 0;
    table->count = 0;
    table->min_right = FACTOR_TABLE_NO_RIGHT;
}

int Columns_Width(int n, const Factor_Column* columns) {
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += columns[i].width + columns[i].gap;
    return sum;
}

bool Empty(const char* text) {
    return !text || !*text;
}

// Symbol (with its index when it has one) centred on cx at y.
void Centred_Symbol(int cx, int y, const Factor_Column& c) {
    if (Empty(c.index))
        Add_Form_Aligned_Label(cx, y, c.symbol, kOnBaseline, kCentred, nullptr);
    else
        Add_Form_Aligned_Symbol(cx, y, c.symbol, c.index, kOnBaseline, kCentred, nullptr);
}

// The symbols and units of the header; the y of the symbols given.
void Header_Texts(int x, int y, int n, const Factor_Column* columns, int shift, int symbol_y,
                  bool units) {
    // Leaves the standard font, black text and line drawing 1 behind; a caller that needs the old
    // font or colour has to save them.
    Set_Form_Font(kStandardFont | FORM_BOLD);
    Set_Form_Text_Color(BLACK_CI);
    for (int i = 0; i < n; ++i)
        Centred_Symbol(x + columns[i].x + shift + Form_Round(columns[i].width / 2.0), symbol_y,
                       columns[i]);
    Set_Form_Font(kStandardFont);
    if (units) {
        Set_Form_Text_Color(Nearest_RGB_Color(160, 160, 164));
        for (int i = 0; i < n; ++i)
            Add_Form_Aligned_Label(x + columns[i].x + shift + Form_Round(columns[i].width / 2.0),
                                   y - 15, columns[i].unit, kOnBaseline, kCentred, nullptr);
    }
    Set_Form_Text_Color(BLACK_CI);
    Set_Form_Line_Drawing(1);
}

}  // namespace

// The array at *place stays with the caller and is not linked to the table, whose columns become
// null without being freed. Add_Factor_Column therefore refuses such a table.
void Init_Factor_Table(Factor_Table* table, int count, Factor_Column** place) {
    if (!table) return;
    if (place) Resize_Columns(place, count);
    Reset_Header_From_Third(table);
    table->columns = nullptr;
    table->capacity = 0;
}

// On entry columns must be null or an array from an earlier call, because it is passed to the
// reallocation. The capacity is fixed here; Add_Factor_Column does not enlarge it.
void Init_Factor_Table_Columns(Factor_Table* table, int count) {
    if (!table) return;
    Resize_Columns(&table->columns, count);
    Reset_Header_From_Third(table);
    table->reserved0 = 0;
    table->left_margin = 0;
    table->capacity = std::max(count, 0);
}

void Free_Factor_Table(Factor_Table* table) {
    if (!table) return;
    table->count = 0;
    table->capacity = 0;
    Mem_Free_Null(&table->columns);
}

int Factor_Table_Width(const Factor_Table* table) {
    if (!table) return 0;
    const int n = table->columns ? std::min(table->count, table->capacity) : 0;
    return table->left_margin + 8 + Columns_Width(n, table->columns);
}

int Add_Factor_Column(Factor_Table* table, const char* name, const char* symbol, const char* index,
                      const char* unit, int decimals, int width, int gap) {
    if (!table || !table->columns || table->count < 0 || table->count >= table->capacity) return 1;
    Factor_Column& c = table->columns[table->count];
    Cut_Copy(c.name, name);
    Cut_Copy(c.symbol, symbol);
    Cut_Copy(c.index, index);
    Cut_Copy(c.unit, unit);
    c.decimals = decimals;
    c.width = width;
    c.gap = gap;
    // Taken before the count goes up, so only the earlier columns are summed: after two columns of
    // 63 + 5 and no left margin, the third starts at 8 + 136 = 144.
    c.x = table->left_margin + 8 + Columns_Width(table->count, table->columns);
    ++table->count;
    return 0;
}

// Keeps the unit row even when all units are empty, and does not restore font and colour as
// Add_Factor_Table_Header_2 does.
void Add_Factor_Table_Header(int x, int y, int, int n, const Factor_Column* columns) {
    if (n < 1 || !columns || Get_Form_Area() < 0) return;
    Header_Texts(x, y, n, columns, 0, y - 31, true);
    const Factor_Column& last = columns[n - 1];
    Add_Form_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Add_Factor_Table_Header_2(int x, int y, const Factor_Table* table) {
    if (!table || !table->columns || Get_Form_Area() < 0) return;
    const int n = std::min(table->count, table->capacity);
    if (n < 1) return;
    const int font = Get_Form_Font(), colour = Get_Form_Text_Color();
    bool units = false;
    for (int i = 0; i < n; ++i) units = units || !Empty(table->columns[i].unit);
    // Without any unit the symbols move down from y - 31 to y - 16, close to where the units would
    // stand.
    Header_Texts(x, y, n, table->columns, -4, units ? y - 31 : y - 16, units);
    // The right end is relative to the table's x, as the column positions.
    const int right = std::max(Factor_Table_Width(table), table->min_right);
    Add_Form_Line(x, y - 9, x + right, y - 9);
    Set_Form_Font(font);
    Set_Form_Text_Color(colour);
}

void Add_Factor_Legend(int x, int y, int n, const Factor_Column* columns) {
    if (n < 1 || !columns || Get_Form_Area() < 0) return;
    Set_Form_Text_Color(Nearest_RGB_Color(128, 128, 128));
    Set_Form_Font(kStandardFont);
    // Estimates the symbol at 8 pixels a character and its index at 6: 5 and 4 characters give 40
    // + 24 + 5 = 69. The names all start at the largest such distance, at least 50.
    int w = 50;
    for (int i = 0; i < n; ++i)
        if (!Empty(columns[i].name))
            w = std::max(w, 8 * int(std::strlen(columns[i].symbol)) +
                                6 * int(std::strlen(columns[i].index)) + 5);
    for (int i = 0; i < n; ++i) {
        const Factor_Column& c = columns[i];
        // Columns without a name take no line, as y grows only after a drawn one.
        if (Empty(c.name)) continue;
        if (Empty(c.index))
            Add_Form_Label(x, y, c.symbol, nullptr);
        else
            Add_Form_Symbol(x, y, c.symbol, c.index, nullptr);
        Add_Form_Label(x + w, y, c.name, nullptr);
        y += 18;
    }
}

// ---------------------------------------------------------------- hint page

namespace {

constexpr int kHintCount = 4;
constexpr int kReactivate = 1;

// Both ints live at file level because the button is given their addresses and they have to
// outlast the call that builds the page.
int hint_page_result = 0;
int hint_button_enable = 0;

// x of a text of that width centred in w.
int Centred(int w, int width) {
    return Form_Round((w - width) / 2.0);
}

}  // namespace

void Add_Hint_Reactivation_Page(int area, int* flags, int w) {
    Begin_Form(area);
    if (Get_Form_Area() < 0 || !flags) return;
    // The press is acted on before the zeros are counted, so the page already shows the new state.
    // Clearing the result keeps a later build from setting the flags again.
    if (hint_page_result == kReactivate)
        for (int i = 0; i < kHintCount; ++i) flags[i] = 1;
    hint_page_result = 0;
    Set_Form_Font(kStandardFont);
    Set_Form_Text_Color(BLACK_CI);

    int k = 0;
    // A flag of 0 is a deactivated hint.
    for (int i = 0; i < kHintCount; ++i) k += flags[i] == 0 ? 1 : 0;

    char line[160];
    std::snprintf(line, sizeof line, "%s%s%s%s", "Von insgesamt ", Count_Word(kHintCount),
                  " möglichen Programmhinweisen "_cp, k < 2 ? "ist" : "sind");
    Add_Form_Label(Centred(w, Form_Text_Width(line, kStandardFont)), 50, line, nullptr);

    const int dark_green = Nearest_Color_Index(0, 95, 0);
    const char* count = Count_Word(k);
    Set_Form_Text_Color(dark_green);
    Add_Form_Label_Style2(Centred(w, Form_Text_Width(count, kStandardFont)), 75, count, nullptr);
    Set_Form_Text_Color(BLACK_CI);
    Add_Form_Label(Centred(w, Form_Text_Width("deaktiviert.", kStandardFont)), 100, "deaktiviert.",
                   nullptr);

    char caption[80];
    std::snprintf(caption, sizeof caption, "%d %s wieder aktivieren", k,
                  k <= 1 ? "Hinweis" : "Hinweise");
    hint_button_enable = k >= 1 ? 1 : 0;
    Add_Image_Button_to_View_Area(area, (w - 212) / 2, 130, 212, 21,
                                  "but_hinweise_reaktivieren.bmp", 0,
                                  Nearest_RGB_Color(255, 251, 240), 18, caption, kReactivate,
                                  &hint_page_result, &hint_button_enable);

    // The explaining box with its title set into the frame.
    const int x0 = (w - 365) / 2;
    Set_Form_Background_Color(Nearest_RGB_Color(240, 240, 240));
    Add_Form_Filled_Rect(x0 - 3, 202, x0 + 362, 262);
    Set_Form_Text_Color(dark_green);
    Add_Form_Line(x0 - 3, 202, x0 + 362, 202);
    Add_Form_Line(x0 + 362, 202, x0 + 362, 262);
    Add_Form_Line(x0 + 362, 262, x0 - 3, 262);
    Add_Form_Line(x0 - 3, 262, x0 - 3, 202);
    const char* title = "Programmhinweise";
    Set_Form_Background_Color(Nearest_RGB_Color(255, 251, 240));
    const int title_width = Form_Text_Width(title, kStandardFont | FORM_STYLE2);
    // Covers the frame's top line at y = 202 behind the title, so it has to be added after the
    // frame and before the title. The width is measured in the style the title is drawn in.
    Add_Form_Filled_Rect(x0 + 2, 210, x0 + title_width + 8, 193);
    Add_Form_Label_Style2(x0 + 5, 205, title, nullptr);
    Set_Form_Text_Color(BLACK_CI);
    const char* const text[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_cp,
        "führen."_cp,
    };
    for (int i = 0; i < 4; ++i) Add_Form_Small_Label(x0 + 5, 221 + 10 * i, text[i], nullptr);
}
