/*
 * Keeps tables of fixed-size records in an array of slots and shows and edits them inside a view
 * area. A table owns a doubly linked list of row nodes with their own record copies, a list of
 * columns and an optional template record. Build_Table_View registers icons together with the
 * addresses of click cells; Edit_Table runs the area, looks for a filled cell and changes the list
 * accordingly. It does not rebuild the page, so the caller does that after a change. The column
 * menu's sort and fill functions find their target through current_table and current_column, which
 * are set just while the menu runs.
 */
#include "dialogs/table_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "foundation/memory.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"

namespace {

constexpr int kFont = 4096;
constexpr int kSmallFont = 4098;
constexpr int kCaptionFont = 0x41006;
constexpr int kHandCursor = 18;
constexpr const char* kDefaultFormat = "%14.8f";

Table_Def tables[MAX_TABLES];
// The first Define_Table resets the whole array; later calls must not, since slots may be in use
// by then.
bool tables_ready = false;

// The table and column whose menu runs.
Table_Def* current_table = nullptr;
// Both are null while no menu runs; Sort_Current and Fill_Table_Column_Dialog then return without
// effect.
Table_Column* current_column = nullptr;

// ---- Icons: pictures in the tree-image format, drawn from character rows --------

// '#' black, 'r' red, 'g' grey, 'w' white, 'b' blue; anything else is
// transparent.
int Ink(char code) {
    struct Colour {
        char code;
        int r, g, b;
    };
    static constexpr Colour inks[] = {
        {'#', 0, 0, 0},       {'r', 200, 0, 0},  {'g', 160, 160, 160},
        {'w', 255, 255, 255}, {'b', 0, 80, 160},
    };
    for (const Colour& c : inks)
        if (c.code == code) return Nearest_Color_Index(c.r, c.g, c.b);
    return -1;
}

// The width comes from the first row and is applied to the others, so the list must not be empty
// and no row may be shorter than the first. The result is the type, width and height followed by
// the colour indexes row by row: a 14 x 16 icon takes 3 + 224 = 227 ints.
std::vector<int> Picture(const std::vector<const char*>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(std::strlen(rows[0]));
    std::vector<int> image{TREE_IMAGE_PICTURE, w, h};
    for (const char* row : rows)
        for (int k = 0; k < w; ++k) image.push_back(Ink(row[k]));
    return image;
}

struct Icons {
    std::vector<int> remove, duplicate, no_duplicate, append, column;
};

const Icons& Table_Icons() {
    // Built at the first call and kept until the program ends, so the data pointers that
    // Build_Table_View hands to the view area remain valid.
    static const Icons icons{
        Picture({"..............", "..............", ".rr........rr.", "..rr......rr..",
                 "...rr....rr...", "....rr..rr....", ".....rrrr.....", "......rr......",
                 ".....rrrr.....", "....rr..rr....", "...rr....rr...", "..rr......rr..",
                 ".rr........rr.", "..............", "..............", ".............."}),
        Picture({"..................", "..#######.........", "..#wwwww#.........",
                 "..#wwwww#.........", "..#ww#######......", "..#ww#wwwww#......",
                 "..#ww#wwwww#......", "..#ww#wwwww#......", "..####wwwww#......",
                 ".....#wwwww#..b...", ".....#wwwww#.bbb..", ".....#######..b...",
                 "..................", "..................", "..................",
                 ".................."}),
        Picture({"..................", "..ggggggg.........", "..g.....g.........",
                 "..g.....g.........", "..g..ggggggg......", "..g..g.....g......",
                 "..g..g.....g......", "..g..g.....g......", "..ggggg.....g.....",
                 ".....g.....g......", ".....g.....g......", ".....ggggggg......",
                 "..................", "..................", "..................",
                 ".................."}),
        Picture({"...................................", "...................................",
                 "...................................", "....bb.............................",
                 "....bb......###########............", "..bbbbbb....#wwwwwwwww#............",
                 "..bbbbbb....#wwwwwwwww#............", "....bb......#wwwwwwwww#............",
                 "....bb......###########............", "...................................",
                 "...................................", "...................................",
                 "...................................", "...................................",
                 "...................................", "..................................."}),
        Picture({"............................", "..########################..",
                 "..#wwwwwwwwwwwwwwwwwwwwww#..", "..#wwwwwwwwwwwwwwwwwwwwww#..",
                 "..#wwwwwwwww#######wwwwww#..", "..#wwwwwwwwww#####wwwwwww#..",
                 "..#wwwwwwwwwww###wwwwwwww#..", "..#wwwwwwwwwwww#wwwwwwwww#..",
                 "..#wwwwwwwwwwwwwwwwwwwwww#..", "..#wwwwwwwwwwwwwwwwwwwwww#..",
                 "..########################..", "............................",
                 "............................", "............................",
                 "............................", "............................"}),
    };
    return icons;
}

// ---- Slots and rows ------------------------------------------------------------------

Table_Def* Used(int slot) {
    // The range test has to precede the array access. The public functions that take a slot go
    // through here, so a bad or free slot leaves the tables untouched.
    if (slot < 0 || slot >= MAX_TABLES || !tables[slot].used) return nullptr;
    return &tables[slot];
}

// A detached row node with a copy of the record (zeroes without one); NULL
// when memory runs out.
Table_Row_Node* New_Row(const Table_Def& t, const void* record) {
    auto* node = static_cast<Table_Row_Node*>(
        Mem_Calloc(__FILE__, __LINE__, "Table_Row_Node", 1, sizeof(Table_Row_Node)));
    if (!node) return nullptr;
    // A record size of 0 still allocates one byte, so the record pointer is non-null and
    // Append_Table_Row can return it as a sign of success.
    const std::size_t size = t.row_size > 0 ? std::size_t(t.row_size) : 1;
    node->record = Mem_Calloc(__FILE__, __LINE__, "Table_Row", 1, size);
    if (!node->record) {
        // The node goes back as well, so a failure leaves nothing allocated.
        Mem_Free(__FILE__, __LINE__, "Table_Row_Node", node);
        return nullptr;
    }
    if (record && t.row_size > 0) std::memcpy(node->record, record, std::size_t(t.row_size));
    return node;
}

// Accepts null, which Free_Table needs when no template row was set. The record goes first because
// its address is stored in the node.
void Free_Row(Table_Row_Node* node) {
    if (!node) return;
    Mem_Free(__FILE__, __LINE__, "Table_Row", node->record);
    Mem_Free(__FILE__, __LINE__, "Table_Row_Node", node);
}

// Links the node in after `after` (NULL: at the front).
void Link_After(Table_Def& t, Table_Row_Node* after, Table_Row_Node* node) {
    // Appending passes t.last_row, which is null for an empty table; the node then becomes both
    // first and last.
    node->previous = after;
    // The successor has to be read before after->next is overwritten below.
    node->next = after ? after->next : t.first_row;
    if (node->next)
        node->next->previous = node;
    else
        t.last_row = node;
    if (after)
        after->next = node;
    else
        t.first_row = node;
    ++t.row_count;
}

// Takes the node out of the list but does not free it; that is left to the caller.
void Unlink(Table_Def& t, Table_Row_Node* node) {
    if (node->previous)
        node->previous->next = node->next;
    else
        t.first_row = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        t.last_row = node->previous;
    // Keeps a walk with First_Table_Row and Next_Table_Row from stepping on from a removed node;
    // the next step then returns null.
    if (t.current_row == node) t.current_row = nullptr;
    --t.row_count;
}

bool Is_Row_Of(const Table_Def& t, const void* node) {
    // Compares addresses without reading through `node`, so it can also be asked about a row that
    // has been freed.
    for (const Table_Row_Node* r = t.first_row; r; r = r->next)
        if (r == node) return true;
    return false;
}

bool Offers_More_Rows(const Table_Def& t) {
    // A limit of 0 means no limit.
    return t.row_limit == 0 || t.row_count < t.row_limit;
}

// The offset is in bytes. No bound is tested here: Add_Table_Column switches sorting and filling
// off when the double does not fit the record. The callers reach the value with memcpy, so it need
// not be aligned.
double* Column_Value(const Table_Column& c, void* record) {
    return reinterpret_cast<double*>(static_cast<char*>(record) + c.data_offset);
}

// A column's value lies inside the record.
bool Column_Fits(const Table_Def& t, int offset) {
    // Negative numbers are ruled out before the unsigned conversion, where they would turn huge.
    // With 24-byte records, offset 16 fits (24 <= 24) and 20 does not (28 > 24).
    return offset >= 0 && t.row_size >= 0 &&
           std::size_t(offset) + sizeof(double) <= std::size_t(t.row_size);
}

// Exchange sort over the list: after the inner loop, row a holds the smallest (or largest) of the
// remaining values. Ascending, 3 1 2 becomes 1 3 2 and then 1 2 3. Record contents are swapped
// while the nodes stay linked as they are, so a record pointer held by a caller keeps its place in
// the table but shows another row's data afterwards. The effort grows with the square of the row
// count.
void Sort_Current(bool ascending) {
    Table_Def* t = current_table;
    Table_Column* c = current_column;
    if (!t || !c || t->row_size <= 0) return;
    void* buffer = Mem_Malloc(__FILE__, __LINE__, "Table_Row", std::size_t(t->row_size));
    // Without the swap buffer the rows stay in their old order.
    if (!buffer) return;
    const std::size_t size = std::size_t(t->row_size);
    for (Table_Row_Node* a = t->first_row; a; a = a->next) {
        double va = 0;
        std::memcpy(&va, Column_Value(*c, a->record), sizeof va);
        for (Table_Row_Node* b = a->next; b; b = b->next) {
            double vb = 0;
            std::memcpy(&vb, Column_Value(*c, b->record), sizeof vb);
            // The strict comparison leaves equal values in place, and a NaN on either side causes
            // no swap.
            if (ascending ? va > vb : va < vb) {
                std::memcpy(buffer, a->record, size);
                std::memcpy(a->record, b->record, size);
                std::memcpy(b->record, buffer, size);
                // va must follow the record now in a; otherwise the rest of the inner loop would
                // compare with the value just swapped away.
                std::memcpy(&va, Column_Value(*c, a->record), sizeof va);
            }
        }
    }
    Mem_Free(__FILE__, __LINE__, "Table_Row", buffer);
}

// ---- The column menu -------------------------------------------------------------------

void Sort_Ascending_Entry(const char*) {
    Sort_Table_Column_Ascending();
}

void Sort_Descending_Entry(const char*) {
    Sort_Table_Column_Descending();
}

void Sort_Entry(const char*) {
    static const WRX_Menu_Entry order[] = {
        {"aufsteigend", "aufsteigend", Sort_Ascending_Entry},
        {"absteigend", "absteigend", Sort_Descending_Entry},
    };
    Menue_Manager(order, 2);
}

void Fill_Entry(const char*) {
    Fill_Table_Column_Dialog();
}

// The entries "Spalte sortieren" (opening the order) and "Spalte belegen";
// an entry that the column does not offer stays in its place and does
// nothing.
void Run_Column_Menu(const Table_Column& column) {
    const WRX_Menu_Entry entries[] = {
        {"Spalte sortieren", "sortieren", column.sortable ? Sort_Entry : nullptr},
        {"Spalte belegen", "belegen", column.fillable ? Fill_Entry : nullptr},
    };
    Menue_Manager(entries, 2);
}

// ---- The fill dialog --------------------------------------------------------------------

struct Fill_Centre {
    // False until the first opening, which takes the middle of the screen; after that the centre
    // follows the user's dragging.
    bool used = false;
    int x = 0, y = 0;
} fill_centre;

enum : int {
    // These codes come back from Edit_Prop_Sheet. The fields for start value and increment are
    // created with 0 instead, so editing them triggers no adjustment of the row limits.
    FILL_CONFIRM = 1,
    FILL_CANCEL = 2,
    FILL_CHOICE = 3,
    FILL_FIRST = 4,
    FILL_LAST = 5,
};

void Fill_Rows(Table_Def& t, const Table_Column& c, bool section, double first, double last,
               double start, double step) {
    // number counts the table's rows from 1, k just the rows written, so the first row of a
    // section gets the start value itself: section 3 to 5, start 10 and step 2 give 10, 12 and 14.
    int number = 1, k = 0;
    for (Table_Row_Node* r = t.first_row; r; r = r->next, ++number) {
        if (section && (number < first || number > last)) continue;
        // Multiplying avoids the rounding errors that repeated adding would pile up over many
        // rows.
        const double v = start + k * step;
        std::memcpy(Column_Value(c, r->record), &v, sizeof v);
        ++k;
    }
}

}  // namespace

int Define_Table(int area, int row_origin_y, int x1, int x2, int row_height, int row_size,
                 Table_Row_Callback callback) {
    if (!tables_ready) {
        for (Table_Def& t : tables) t = Table_Def{};
        tables_ready = true;
    }
    // Takes the lowest free slot; the result is -1 when none is left.
    for (int slot = 0; slot < MAX_TABLES; ++slot) {
        if (tables[slot].used) continue;
        Table_Def& t = tables[slot];
        t = Table_Def{};
        t.used = 1;
        t.area = area;
        t.row_origin_y = row_origin_y;
        t.x1 = x1;
        t.x2 = x2;
        t.row_height = row_height;
        // A negative size would become a huge number in the later conversions to size_t.
        t.row_size = std::max(row_size, 0);
        t.row_callback = callback;
        return slot;
    }
    return -1;
}

const Table_Def* Table_Of(int slot) {
    return Used(slot);
}

// dx and dy are offsets from the table's left edge and the row's y, so the icons follow when the
// table moves. An unknown action changes nothing.
void Enable_Table_Row_Action(int slot, int action, int dx, int dy) {
    Table_Def* t = Used(slot);
    if (!t) return;
    Table_Row_Action* a = nullptr;
    switch (action) {
        case TABLE_ACTION_DELETE:
            a = &t->delete_action;
            break;
        case TABLE_ACTION_DUPLICATE:
            a = &t->duplicate_action;
            break;
        case TABLE_ACTION_APPEND:
            a = &t->append_action;
            break;
        case TABLE_ACTION_NUMBERS:
            a = &t->row_numbers;
            break;
        default:
            return;
    }
    *a = {1, dx, dy};
}

void Set_Table_Default_Row(int slot, const void* record) {
    Table_Def* t = Used(slot);
    if (!t || !record) return;
    // The template is a detached row node: it is not linked in, so it is neither counted nor
    // shown, and later calls reuse it. Free_Table releases it.
    if (!t->template_row) {
        t->template_row = New_Row(*t, nullptr);
        if (!t->template_row) Out_Of_Memory_Abort();
    }
    // Copies row_size bytes, so the caller's record must be at least that long.
    std::memcpy(t->template_row->record, record, std::size_t(t->row_size));
}

void Set_Table_Option(int slot, int limit) {
    // The limit governs what the page offers the user. Append_Table_Row does not test it, so the
    // program itself can go beyond it.
    if (Table_Def* t = Used(slot)) t->row_limit = std::max(limit, 0);
}

void* Append_Table_Row(int slot, const void* record) {
    Table_Def* t = Used(slot);
    if (!t) return nullptr;
    Table_Row_Node* node = New_Row(*t, record);
    if (!node) return nullptr;
    Link_After(*t, t->last_row, node);
    // Points to the table's own copy, which stays valid until the row is deleted or the rows are
    // cleared. Null means a bad slot or lack of memory.
    return node->record;
}

void Add_Table_Column(int slot, int x, int y, int flags, const char* format, int data_offset) {
    Table_Def* t = Used(slot);
    if (!t) return;
    auto* c = static_cast<Table_Column*>(
        Mem_Calloc(__FILE__, __LINE__, "Table_Column", 1, sizeof(Table_Column)));
    if (!c) Out_Of_Memory_Abort();
    // A format longer than the field is cut and still gets its end byte.
    std::snprintf(c->format, sizeof c->format, "%s", format ? format : kDefaultFormat);
    c->x = x;
    c->y = y;
    c->data_offset = data_offset;
    c->sortable = flags & TABLE_COLUMN_SORTABLE ? 1 : 0;
    c->fillable = flags & TABLE_COLUMN_FILLABLE ? 1 : 0;
    // A column whose double would reach beyond the record offers nothing.
    if (!Column_Fits(*t, data_offset)) c->sortable = c->fillable = 0;
    if (t->last_column)
        t->last_column->next = c;
    else
        t->first_column = c;
    t->last_column = c;
}

void Build_Table_View(int slot) {
    Table_Def* t = Used(slot);
    if (!t) return;
    static const int grey = Nearest_Color_Index(232, 232, 232);
    static const int number_grey = Nearest_Color_Index(130, 130, 130);
    const Icons& icons = Table_Icons();
    const int area = t->area;
    int y = t->row_origin_y;
    int number = 1;
    for (Table_Row_Node* r = t->first_row; r; r = r->next, ++number) {
        // The first row's background starts 6 pixels higher. It is added before the callback runs,
        // so the row's content and icons come after it.
        Add_Filled_Rect_to_View_Area(area, t->x1, r == t->first_row ? y - 6 : y, t->x2,
                                     y + t->row_height, grey);
        if (t->row_callback) t->row_callback(1, area, t->x1, y, r->record);
        if (t->delete_action.enabled) {
            const int x = t->x1 + t->delete_action.dx, top = y + t->delete_action.dy;
            Add_Tree_Image_to_View_Area(area, icons.remove.data(), x, top, x + 14, top + 16, -1);
            // A click puts the node's address into the cell, where Edit_Table finds it. The page
            // therefore has to be rebuilt once rows have been added or removed.
            Add_Pointer_Button_to_View_Area(area, x, top, x + 14, top + 16, r, &t->delete_cell);
            Set_Button_State(area, kHandCursor);
            Set_Button_Text(area, "Zeile löschen"_cp, kCaptionFont, BLACK_CI, 0);
        }
        if (t->duplicate_action.enabled) {
            const int x = t->x1 + t->duplicate_action.dx, top = y + t->duplicate_action.dy;
            if (!Offers_More_Rows(*t)) {
                // At the row limit the grey icon keeps the place but gets no button, so it cannot
                // be clicked.
                Add_Tree_Image_to_View_Area(area, icons.no_duplicate.data(), x, top, x + 18,
                                            top + 16, -1);
            } else {
                Add_Tree_Image_to_View_Area(area, icons.duplicate.data(), x, top, x + 18, top + 16,
                                            -1);
                Add_Pointer_Button_to_View_Area(area, x, top, x + 18, top + 16, r,
                                                &t->duplicate_cell);
                Set_Button_State(area, kHandCursor);
                Set_Button_Text(area, "Zeile duplizieren", kCaptionFont, BLACK_CI, 0);
            }
        }
        if (t->row_numbers.enabled) {
            // Enough for the ten digits of the largest int, the colon and the end byte.
            char text[16];
            std::snprintf(text, sizeof text, "%d:", number);
            Add_Text_to_View_Area(area, t->x1 + t->row_numbers.dx, y + t->row_numbers.dy, text,
                                  kFont, number_grey, 1);
        }
        y += t->row_height;
    }
    if (t->append_action.enabled && Offers_More_Rows(*t)) {
        // y now stands below the last row, so the append line takes up one further row height,
        // which Edit_Table adds to its lower edge.
        const int x = t->x1 + t->append_action.dx, top = y + t->append_action.dy;
        Add_Filled_Rect_to_View_Area(area, t->x1, y, t->x2, y + t->row_height - 5, grey);
        Add_Tree_Image_to_View_Area(area, icons.append.data(), x, top, x + 35, top + 16, -1);
        // Appending refers to no row, so a plain 1 goes into the cell instead of an address.
        Add_Button_to_View_Area(area, x, top, x + 35, top + 16, 1, &t->append_cell);
        Set_Button_State(area, kHandCursor);
        Set_Button_Text(area, "neue Zeile anfügen"_cp, kCaptionFont, BLACK_CI, 0);
    }
    for (Table_Column* c = t->first_column; c; c = c->next) {
        // Column positions are absolute within the area and mark the centre of the icon; unlike
        // the rows they do not derive from row_origin_y, so Move_Table has to shift them.
        Add_Tree_Image_to_View_Area(area, icons.column.data(), c->x - 14, c->y - 8, c->x + 14,
                                    c->y + 8, -1);
        Add_Pointer_Button_to_View_Area(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, c,
                                        &t->column_cell);
        Set_Button_State(area, kHandCursor);
    }
}

// The result is 0 when no click fell into the table, 2 when a row was added or removed, and 1 for
// everything else, including the column menu and a failed allocation.
int Edit_Table(int slot) {
    Table_Def* t = Used(slot);
    if (!t) return 0;
    const int area = t->area;
    // Without a pressed button it waits once in the area and gives up if there is still no click.
    if (!M_LEFT) {
        Wait_In_View_Area(area);
        if (!M_LEFT) return 0;
    }
    while (M_LEFT) {
        int ox = 0, oy = 0, sx = 0, sy = 0, width = 0, height = 0;
        // Read anew on each pass, because the arrow keys below can have scrolled the area.
        Get_View_Area_Screen_Origin(area, &ox, &oy);
        Get_View_Area_Scroll_Position(area, &sx, &sy);
        Get_View_Area_Extent(area, &width, &height);
        // From area to screen coordinates: add the origin, subtract the scroll position. With x1 =
        // 20, origin 100 and scroll 30 the left edge is at 90.
        const int left = t->x1 + ox - sx, right = t->x2 + ox - sx;
        // With columns the range begins 25 pixels higher, to take in clicks above the rows.
        const int top = t->row_origin_y + oy - sy - (t->first_column ? 25 : 0);
        const int bottom = t->row_origin_y + oy - sy +
                           (t->row_count + (t->append_action.enabled ? 1 : 0)) * t->row_height;
        if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom) return 0;

        // Cleared so that the key read further down stems from this call of Edit_View_Area.
        LAST_SHEET_EDIT_KEY = 0;
        if (Edit_View_Area(area) == 0) {
            // Takes in events until the button is up or Get_Mouse_Event gives 0, so the caller
            // does not see the same press again.
            while (M_LEFT && Get_Mouse_Event()) {
            }
            return 1;
        }
        if (t->delete_action.enabled && t->delete_cell) {
            auto* row = static_cast<Table_Row_Node*>(t->delete_cell);
            t->delete_cell = nullptr;
            // The cell can name a row that has gone since the page was built; the address is
            // checked before the node is read.
            if (!Is_Row_Of(*t, row)) return 1;
            Unlink(*t, row);
            Free_Row(row);
            return 2;
        }
        if (t->duplicate_action.enabled && t->duplicate_cell) {
            auto* row = static_cast<Table_Row_Node*>(t->duplicate_cell);
            t->duplicate_cell = nullptr;
            if (!Is_Row_Of(*t, row)) return 1;
            // Without memory for the copy the table stays as it is.
            Table_Row_Node* copy = New_Row(*t, row->record);
            if (!copy) return 1;
            // The copy is placed directly below its original, not at the end.
            Link_After(*t, row, copy);
            return 2;
        }
        if (t->append_action.enabled && t->append_cell) {
            t->append_cell = 0;
            // Without a template the new record is all zeroes.
            Table_Row_Node* node = New_Row(*t, t->template_row ? t->template_row->record : nullptr);
            if (!node) return 1;
            Link_After(*t, t->last_row, node);
            return 2;
        }
        if (t->first_column && t->column_cell) {
            auto* column = static_cast<Table_Column*>(t->column_cell);
            // Set just for the run of the menu, whose entries take no table argument, and reset
            // afterwards so that a sort or fill call from elsewhere has no effect.
            current_table = t;
            current_column = column;
            Run_Column_Menu(*column);
            t->column_cell = nullptr;
            current_table = nullptr;
            current_column = nullptr;
            Update_View_Area(area);
            return 1;
        }
        const int key = LAST_SHEET_EDIT_KEY;
        if (key != WRX_KEY_UP && key != WRX_KEY_DOWN) return 1;
        // The same column one row up or down: the next pass clicks there.
        if (key == WRX_KEY_UP) {
            // Moves the pointer up one row. At the upper edge of a scrolled area the page scrolls
            // instead and the pointer is moved back: with a row height of 20 it goes up by 20,
            // then dy = -20 returns it, so it stands still while the rows move under it.
            M_YPOS -= t->row_height;
            if (M_YPOS <= oy + 9 && sy > 0) {
                int dx = 0, dy = -t->row_height;
                Scroll_View_Area_By(area, &dx, &dy);
                M_YPOS -= dy;
                Update_View_Area(area);
            }
        } else {
            M_YPOS += t->row_height;
            // The same towards the lower edge: the page scrolls by one row, and subtracting dy
            // takes the pointer back.
            if (M_YPOS > oy + height - t->row_height + 10) {
                int dx = 0, dy = t->row_height;
                Scroll_View_Area_By(area, &dx, &dy);
                M_YPOS -= dy;
                Update_View_Area(area);
            }
        }
        // Stands for a new press, so the loop runs again and clicks at the new position. Moving
        // beyond the first or last line ends in the range test above with 0.
        M_LEFT = 1;
    }
    return 1;
}

void* First_Table_Row(int slot) {
    Table_Def* t = Used(slot);
    if (!t) return nullptr;
    // The position is kept in the table itself, so just one walk per table can run at a time.
    t->current_row = t->first_row;
    return t->current_row ? t->current_row->record : nullptr;
}

void* Next_Table_Row(int slot) {
    Table_Def* t = Used(slot);
    // After the last row current_row is null, and further calls keep giving null until
    // First_Table_Row starts again.
    if (!t || !t->current_row) return nullptr;
    t->current_row = t->current_row->next;
    return t->current_row ? t->current_row->record : nullptr;
}

int Table_Row_Count(int slot) {
    const Table_Def* t = Used(slot);
    return t ? t->row_count : 0;
}

int Table_Row_Number(int slot, const void* record) {
    const Table_Def* t = Used(slot);
    if (!t || !record) return 0;
    int number = 1;
    // Compares the record's address, not its contents, so a copy of a record is not found. Numbers
    // start at 1; 0 means no such row.
    for (const Table_Row_Node* r = t->first_row; r; r = r->next, ++number)
        if (r->record == record) return number;
    return 0;
}

void Move_Table(int slot, int row_origin_y, int x1) {
    Table_Def* t = Used(slot);
    if (!t) return;
    const int dx = x1 - t->x1, dy = row_origin_y - t->row_origin_y;
    t->x1 = x1;
    // The right edge moves by the same distance, so the width is kept: x1 from 50 to 80 shifts x2
    // and the columns by 30. The rows need no change, as Build_Table_View derives them from
    // row_origin_y.
    t->x2 += dx;
    t->row_origin_y = row_origin_y;
    for (Table_Column* c = t->first_column; c; c = c->next) {
        c->x += dx;
        c->y += dy;
    }
}

void Clear_Table_Rows(int slot) {
    Table_Def* t = Used(slot);
    if (!t) return;
    for (Table_Row_Node* r = t->first_row; r;) {
        // The successor is read before the node is freed.
        Table_Row_Node* next = r->next;
        Free_Row(r);
        r = next;
    }
    t->first_row = t->last_row = t->current_row = nullptr;
    t->row_count = 0;
    // These two cells can hold addresses of rows just freed. Columns and the template row outlast
    // the clearing.
    t->delete_cell = t->duplicate_cell = nullptr;
}

void Free_Table(int slot) {
    Table_Def* t = Used(slot);
    if (!t) return;
    // Rows go first while the slot still counts as used, since Clear_Table_Rows looks it up again.
    // The reset at the end makes the slot free for Define_Table.
    Clear_Table_Rows(slot);
    Free_Row(t->template_row);
    for (Table_Column* c = t->first_column; c;) {
        Table_Column* next = c->next;
        Mem_Free(__FILE__, __LINE__, "Table_Column", c);
        c = next;
    }
    *t = Table_Def{};
}

void Free_Tables_Of_Area(int area) {
    for (int slot = 0; slot < MAX_TABLES; ++slot)
        if (tables[slot].used && tables[slot].area == area) Free_Table(slot);
}

void Sort_Table_Column_Ascending(void) {
    Sort_Current(true);
}

void Sort_Table_Column_Descending(void) {
    Sort_Current(false);
}

void Fill_Table_Column_Dialog(void) {
    Table_Def* t = current_table;
    Table_Column* c = current_column;
    // Works just while the column menu runs; it is the menu that sets the target.
    if (!t || !c) return;
    constexpr int kWidth = 327, kHeight = 239;
    if (!fill_centre.used) {
        fill_centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
    }
    int x1 = fill_centre.x - kWidth / 2, y1 = fill_centre.y - kHeight / 2;
    int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The check can shift the corners, so the centre is taken back from them before the drag
    // distance is added at the end.
    fill_centre.x = x1 + kWidth / 2;
    fill_centre.y = y1 + kHeight / 2;

    double first = 1, last = 1000, start = 1, step = 0;
    int choice = 1;
    char sample[64];
    // The column's format is the caller's, kept as text: checked here, at
    // run time, to read exactly one double, as the sheet's fields do.
    const char* format = Double_Format(c->format) ? c->format : "%14.8f";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(sample, sizeof sample, format, 1.0);
#pragma GCC diagnostic pop
    // The printed sample shows how wide the column's format is: \"%14.8f\" pads 1.00000000 to 14
    // characters, so the fields get width 14. The clamp keeps the width within 1 to 30.
    const int value_width = std::clamp(static_cast<int>(std::strlen(sample)), 1, 30);

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 20, 1);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 42, "anwenden auf", kFont, 0);
    Add_Alternativ_Button_to_PS(x1 + 120, y1 + 40, RADIO_BUTTON_LAYOUT, FILL_CHOICE, &choice, 1,
                                "gesamte Spalte");
    Add_Alternativ_Button_to_PS(x1 + 120, y1 + 60, RADIO_BUTTON_LAYOUT, FILL_CHOICE, &choice, 2,
                                "Zeilenausschnitt");
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 92, "erste Zeile", kFont, 0);
    const int first_field = Add_Float_to_PS(x1 + 120, y1 + 90, 5, "%5.0f", 1, FILL_FIRST, &first);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 117, "letzte Zeile", kFont, 0);
    const int last_field = Add_Float_to_PS(x1 + 120, y1 + 115, 5, "%5.0f", 1, FILL_LAST, &last);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 147, "Startwert", kFont, 0);
    Add_Float_to_PS(x1 + 120, y1 + 145, value_width, c->format, 1, 0, &start);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 162, "(für erste Zeile)"_cp, kSmallFont, 0);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 182, "Inkrement", kFont, 0);
    Add_Float_to_PS(x1 + 120, y1 + 180, value_width, c->format, 1, 0, &step);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 197, "(Zuwachs für jede weitere Zeile)"_cp, kSmallFont, 0);
    const int cancel =
        Add_Single_Button_to_PS(x1 + 15, y2 - 30, 1, FILL_CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + kWidth / 2 - 12, y2 - 30, 1, 0, 0, "");
    Add_Single_Button_to_PS(x2 - 40, y2 - 30, 1, FILL_CONFIRM, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(FILL_CANCEL);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    // The row limits start inactive because the preset choice is the whole column; FILL_CHOICE
    // switches them in the loop.
    Change_Activity_PS(first_field, 0);
    Change_Activity_PS(last_field, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == FILL_CONFIRM || code == FILL_CANCEL) break;
        if (code == FILL_CHOICE) {
            const int state = choice == 2 ? 1 : 0;
            Change_Activity_PS(first_field, state);
            Change_Activity_PS(last_field, state);
            // Sends a change of choice through the limit check below as well, with the first row
            // as the leading value.
            code = FILL_FIRST;
        }
        // The field just edited wins and draws the other along: entering 8 as first row with last
        // row 5 makes both 8.
        if (code == FILL_FIRST && first > last) last = first;
        if (code == FILL_LAST && first > last) first = last;
    }
    // dx and dy were registered by address with Prop_Sheet_Displacement, so they are read after
    // the loop.
    fill_centre.x += dx;
    fill_centre.y += dy;
    Undefine_Prop_Sheet();
    // The records are written after the sheet has closed, so cancelling leaves the column as it
    // was.
    if (code == FILL_CONFIRM) Fill_Rows(*t, *c, choice == 2, first, last, start, step);
}
