/*
 * Collects short texts in numbered lists while a computation runs and writes them to the print
 * list later. A list has to be opened first; each added text then takes the next free slot, and
 * writing sends the slots out in that order and closes the list. The box functions first work out
 * a height from the counters, reserve and frame it, and then leave the texts to the ordinary
 * writing step. Opening in two or three columns sets a layout that overrides the writing mode.
 */
#include "printlist/message_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "foundation/messages.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/layout_slots.h"
#include "printlist/oli_compare.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"
#include "printlist/oli_text.h"

namespace {

// Texts and blank lines share the slots in order of arrival. count + blanks is the number of used
// slots and also the index of the next free one.
struct Message_List {
    bool open = false;
    int layout = 1;
    int count = 0;
    int blanks = 0;
    // Largest printed length so far, with the start of the last column added in layouts 2 and 3.
    // Message_List_Box derives a box width from it.
    int width = 0;
    char slots[Message_List_Slot_Count][Message_List_Text_Max + 1] = {};
};

// Stays false until the first opening; up to then List returns null for any number.
bool Created = false;
Message_List Lists[Message_List_Count];
// One set of column positions serves all lists, so opening a second column list before the first
// is written replaces the positions of the first.
double X0 = 0.0, X1 = 0.0, X2 = 0.0;

// Finds a list whether it is open or closed. The counters survive closing, so Message_List_Slots
// and Message_List_Drop still work on a written list.
Message_List* List(int n) {
    return Created && n >= 0 && n < Message_List_Count ? &Lists[n] : nullptr;
}

Message_List* Open_List(int n) {
    Message_List* list = List(n);
    return list && list->open ? list : nullptr;
}

bool Is_Blank(const char* text) {
    for (int i = 0; i < 99 && text[i]; ++i)
        if (text[i] != ' ') return false;
    return true;
}

int Used(const Message_List& list) {
    return list.count + list.blanks;
}

// Layout 0 keeps the layout the list already has. Opening a list again discards its texts: the old
// characters stay in the slots, but with the counters at zero they are out of reach.
void Open(int n, int layout) {
    if (n < 0 || n >= Message_List_Count) return;
    if (!Created) {
        for (Message_List& list : Lists) list.open = false, list.layout = 1;
        Created = true;
    }
    Message_List& list = Lists[n];
    list.open = true;
    list.count = list.blanks = list.width = 0;
    if (layout) list.layout = layout;
}

// Stores a formatted text; `format` is what the blank test reads.
void Add_Text(int n, const char* format, const char* text) {
    Message_List* list = Open_List(n);
    if (!list || Used(*list) >= Message_List_Slot_Count) return;
    char* slot = list->slots[Used(*list)];
    Str_Copy_N(slot, text, Message_List_Text_Max + 1);
    // The test reads the format, not the result. A "%s" with an empty argument therefore raises
    // count, not blanks, and enters the box height as a text.
    if (Is_Blank(format)) {
        ++list->blanks;
        return;
    }
    ++list->count;
    const int length = OLI_getPrintedLength(slot);
    // In columns just the texts of the last column are measured, from where that column starts. In
    // layout 2 with X1 = 20, a fourth text of length 12 gives 32.
    if (list->layout == 1)
        list->width = std::max(list->width, length);
    else if (list->layout == 2 && list->count % 2 == 0)
        list->width = std::max(list->width, int(length + X1));
    else if (list->layout == 3 && list->count % 3 == 0)
        list->width = std::max(list->width, int(length + X2));
}

void Write_Columns(Message_List& list, FILE* file) {
    if (list.layout == 2)
        Oli_Row_Layout2(X0, X1);
    else
        Oli_Row_Layout3(X0, X1, X2);
    for (int i = 0; i < Used(list); ++i) {
        if (Is_Blank(list.slots[i]))
            OLI_Add_Space_Before(0.19);
        else
            Oli_Row_Cell(file, "%s", list.slots[i]);
    }
    Oli_Row_End(file);
    // Message_List_Open keeps the current layout, so without this reset the next plain use of the
    // list would come out in columns again.
    list.layout = 1;
}

// The indent of a continuation line equals the width of the number or mark, so the texts line up.
// i is the slot index, so blank and continuation lines use up numbers: "a", "+b", "c" in mode 2
// are numbered 0, none, 2.
void Write_Line(FILE* file, int mode, int i, const char* text) {
    if (Is_Blank(text)) {
        Fprintf_If_Open(file, " \n");
        return;
    }
    const bool more = text[0] == '+';
    if (more) ++text;
    switch (mode) {
        case 1:
            if (more)
                Fprintf_If_Open(file, "   %s\n", text);
            else
                Fprintf_If_Open(file, " %s %s\n", "╬/o╬r"_cp, text);
            break;
        case 2:
            if (more)
                Fprintf_If_Open(file, "    %s\n", text);
            else
                Fprintf_If_Open(file, " %2d %s\n", i, text);
            break;
        case 3:
            if (more)
                Fprintf_If_Open(file, "     %s !\n", text);
            else
                Fprintf_If_Open(file, " >>> %s !\n", text);
            break;
        default:
            Fprintf_If_Open(file, " %s\n", text);
            break;
    }
}

void Write_Lines(const Message_List& list, int mode, FILE* file) {
    // Here continuation texts are left out, not indented.
    if (mode == 4) {
        for (int i = 0; i < Used(list); ++i) {
            const char* text = list.slots[i];
            if (Is_Blank(text))
                Fprintf_If_Open(file, " \n");
            else if (text[0] != '+')
                Oli_One_Line_Text(file, "%s", text);
        }
        return;
    }
    // A mode outside 0 to 4, negative ones included, is written as mode 0 without the table lines
    // around it.
    const bool table = mode >= 0 && mode <= 3;
    if (table) Fprintf_If_Open(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int i = 0; i < Used(list); ++i) Write_Line(file, table ? mode : 0, i, list.slots[i]);
    if (table) Fprintf_If_Open(file, "#END_OF_TEXT\n");
}

// The text serves as format and content at once and is not run through printf, so a percent sign
// in it is kept.
void Hook_Add(int n, const char* text) {
    if (text) Add_Text(n, text, text);
}

// Its address is handed out at registration, so it has to live as long as the program.
const Message_List_Hooks Hooks = {Message_List_Open, Hook_Add, Message_List_Print};

}  // namespace

void Message_List_Open(int n) {
    Open(n, 0);
}

void Message_List_Open2(int n, double x0, double x1) {
    // Checked before the positions are stored, so a bad number cannot disturb the columns of
    // another list.
    if (n < 0 || n >= Message_List_Count) return;
    X0 = x0, X1 = x1;
    Open(n, 2);
}

void Message_List_Open3(int n, double x0, double x1, double x2) {
    if (n < 0 || n >= Message_List_Count) return;
    X0 = x0, X1 = x1, X2 = x2;
    Open(n, 3);
}

int Message_List_Is_Open(int n) {
    return Open_List(n) ? 1 : 0;
}

void Message_List_Add_V(int n, const char* format, std::va_list args) {
    if (!format || !Open_List(n)) return;
    char text[Message_List_Text_Max + 1] = "";
    std::vsnprintf(text, sizeof text, format, args);
    Add_Text(n, format, text);
}

// The pointer leads into the slot itself; its content changes once the list is reopened and filled
// again.
const char* Message_List_Text(int n, int i) {
    const Message_List* list = Open_List(n);
    if (!list || i < 0 || i >= Used(*list)) return "?????";
    return list->slots[i];
}

int Message_List_Slots(int n) {
    const Message_List* list = List(n);
    return list ? Used(*list) : 0;
}

// Lowers count by k, but not below zero: k = 5 with 3 texts leaves 0. The used slots shrink from
// the end, and width keeps its value.
void Message_List_Drop(int n, int k) {
    Message_List* list = List(n);
    if (list && k > 0) list->count -= std::min(k, list->count);
}

void Message_List_Write(int n, int mode, FILE* file) {
    Message_List* list = Open_List(n);
    if (!list) return;
    // A null file writes nothing but still closes the list.
    if (file) {
        if (list->layout == 2 || list->layout == 3)
            Write_Columns(*list, file);
        else
            Write_Lines(*list, mode, file);
    }
    list->open = false;
}

// The order matters: the height must be known before space is reserved, and the position is stored
// before the frame is drawn and restored after it, so the texts land inside the frame. In layout
// 2, four texts make two rows, giving (2 + 0.8) * h plus 0.19 for each blank line.
void Message_List_Box(FILE* file, int n, int small, double width) {
    const Message_List* list = Open_List(n);
    if (!list) return;
    const double h = small ? Oli_Small_Line_Height : Oli_Line_Height;
    double height = 0.0;
    if (list->layout == 2)
        height = (list->count * 0.5 + 0.8) * h + list->blanks * 0.19;
    else if (list->layout == 3)
        height = (list->count / 3.0 + 0.8) * h + list->blanks * 0.19;
    else
        height = (list->count + 0.8) * h + list->blanks * 0.38;
    // A list width of 30 gives a box 5.4 cm wide.
    if (width < 0) width = list->width * 0.18;
    OLI_reserveSpaceCM(file, float(height + 0.5));
    const int slot = file ? Oli_Store_Y_Slot(file) : -1;
    Oli_Grafic_Begin_Uniform(file, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
    Oli_Rectangle_Outline(0.0, 0.0, width, height);
    Fprintf_If_Open(Oli_Grafic.out, " -1\n");
    if (file) {
        if (slot >= 0) Oli_Restore_Y_Slot(file, slot);
        OLI_setYPositionCM(file, 1, 0.19f);
    }
    const double left = Oli_Get_Left_Margin();
    Oli_Set_Left_Margin(file, left + 0.3);
    // This closes the list, so a box can be printed once per opening.
    Message_List_Write(n, small ? 4 : 0, file);
    Oli_Set_Left_Margin(file, left);
}

void Message_List_Print(FILE* file, int n, double width) {
    Message_List_Box(file, n, 0, width);
}

void Message_List_Print_Small(FILE* file, int n, double width) {
    Message_List_Box(file, n, 1, width);
}

void Register_Message_Lists() {
    Set_Message_List_Hooks(&Hooks);
}
