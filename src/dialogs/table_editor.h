// Table editor: an editable list of fixed-size row records inside a view
// area.  The caller's row callback lays out the input nodes of one row,
// bound to the record's fields, so editing a cell writes into the record.
// The table adds per-row buttons to delete and duplicate a row, a button to
// append a row copied from a template, row numbers, and per-column buttons
// whose menu sorts the rows by that column or fills it with a number series.
//
// 55 tables (slots 0..54) exist for the whole run.  Every call takes the
// slot first and ignores a slot outside 0..54 or a free one (returning 0 or
// NULL).
#pragma once

inline constexpr int MAX_TABLES = 55;

// Row actions of Enable_Table_Row_Action.
enum : int {
    TABLE_ACTION_DELETE = 1,
    TABLE_ACTION_DUPLICATE = 2,
    TABLE_ACTION_APPEND = 3,
    TABLE_ACTION_NUMBERS = 4,
};

// Flags of Add_Table_Column.
enum : int {
    TABLE_COLUMN_SORTABLE = 1,
    TABLE_COLUMN_FILLABLE = 2,
};

// Adds the nodes of one row at (x, y) for its record; called with mode 1.
using Table_Row_Callback = int (*)(int mode, int area, int x, int y, void* record);

struct Table_Row_Node {
    void* record;  // row-size bytes owned by the node
    Table_Row_Node* previous;
    Table_Row_Node* next;
};

struct Table_Column {
    char format[36];  // printf format of the column's numbers
    int x, y;         // centre of the column's menu button inside the area
    int data_offset;  // byte offset of the column's double in a row record
    int sortable;
    int fillable;
    Table_Column* next;
};

struct Table_Row_Action {
    int enabled;
    int dx, dy;
};

struct Table_Def {
    int used;
    int area;
    int row_count;
    int row_size;
    int row_origin_y;
    int x1, x2;
    int row_height;
    int append_cell;  // 1 after a click on the append button
    int row_limit;    // 0 unlimited
    Table_Row_Action delete_action;
    Table_Row_Action duplicate_action;
    Table_Row_Action append_action;
    Table_Row_Action row_numbers;
    void* delete_cell;     // the row node whose delete button was clicked
    void* duplicate_cell;  // ... whose duplicate button was clicked
    Table_Row_Callback row_callback;
    Table_Column* first_column;
    Table_Column* last_column;
    void* column_cell;  // the column whose menu button was clicked
    Table_Row_Node* template_row;
    Table_Row_Node* first_row;
    Table_Row_Node* last_row;
    Table_Row_Node* current_row;
};

// The slot, or -1 when all 55 are used.
int Define_Table(int area, int row_origin_y, int x1, int x2, int row_height, int row_size,
                 Table_Row_Callback callback);
void Enable_Table_Row_Action(int slot, int action, int dx, int dy);
void Set_Table_Default_Row(int slot, const void* record);
void Set_Table_Option(int slot, int limit);
// Appends a copy of the record; the table's copy, NULL when memory runs out
// (the table is then unchanged).
void* Append_Table_Row(int slot, const void* record);
// A NULL format gives "%14.8f"; longer formats than 35 characters are cut.
void Add_Table_Column(int slot, int x, int y, int flags, const char* format, int data_offset);
// Adds the nodes of the rows and buttons; the caller clears the area
// before and updates it after.
void Build_Table_View(int slot);
// A mouse event over the table: 0 not concerned, 1 handled, 2 rows added or
// removed (the page must be rebuilt).
int Edit_Table(int slot);
void* First_Table_Row(int slot);
void* Next_Table_Row(int slot);
int Table_Row_Count(int slot);
// 1-based position of the row holding the record, 0 when none.
int Table_Row_Number(int slot, const void* record);
void Move_Table(int slot, int row_origin_y, int x1);
void Clear_Table_Rows(int slot);
void Free_Table(int slot);
void Free_Tables_Of_Area(int area);
// The slot's record, NULL for a free or invalid slot.
const Table_Def* Table_Of(int slot);

// Handlers of the column menu, on the table and column whose menu runs.
void Sort_Table_Column_Ascending(void);
void Sort_Table_Column_Descending(void);
void Fill_Table_Column_Dialog(void);
