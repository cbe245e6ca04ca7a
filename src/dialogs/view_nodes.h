// The nodes of a view area: one record a text, line, picture, box, check
// box, radio button, field, choice, image list, button or multi-line editor,
// appended in drawing order.  Input nodes point at the caller's variables,
// so editing writes straight into the caller's data.
//
// Every adder takes the area slot first, does nothing for a free or invalid
// slot, appends the node and grows the area's virtual size (never shrinks
// it).  Coordinates are content pixels; y of a text is its baseline.  Font
// words: the font id, plus 0x10000 bold; for plain texts 0x20000 and 0x40000
// the two shadow styles (text_metrics.h).
//
// A node owns the copies its adder or setter makes (texts, labels, file
// names, formats, captions, disabled texts, the editor state of kind 19);
// the caller keeps alive what the node points to (buffers, ints, doubles,
// entry tables, masks, images, callback data).
#pragma once

#include <string>

#include "dialogs/view_area.h"

enum View_Node_Kind : int {
    VIEW_TEXT = 1,
    VIEW_LINE = 2,
    VIEW_BITMAP = 3,
    VIEW_CALLBACK_BOX = 4,
    VIEW_MASK = 5,
    VIEW_ROTATED_TEXT = 6,
    VIEW_CHECKBOX = 7,
    VIEW_RADIO_BUTTON = 8,
    VIEW_SELECTABLE_TEXT = 9,
    VIEW_FLOAT = 10,
    VIEW_FILLED_RECT = 11,
    VIEW_BUTTON = 12,
    VIEW_MARKER = 13,
    VIEW_TREE_IMAGE = 14,
    VIEW_TEXT_FIELD = 15,
    VIEW_CHOICE_FIELD = 16,
    VIEW_LIST_BOX = 17,
    VIEW_IMAGE_BUTTON = 18,
    VIEW_MULTILINE_TEXT = 19,
};

// Called after the user changed a value: the int value (check box, radio
// button, choice and list index) or the double, which it may correct.
using View_Check_Function = void (*)(int value, double* number);
// Draws a callback box into its screen rectangle.
using View_Box_Function = void (*)(int x1, int y1, int x2, int y2, void* user);

// One entry of a choice field.
struct View_Choice_Entry {
    int colour;
    const char* text;
};

// A mask of kind 5 (the caller's): rows of two bytes, high bit leftmost.
struct View_Mask {
    int width;
    int height;
    int mode;
    const unsigned char* bits;
};

struct View_Node {
    int kind;
    int colour;  // cursor shape (18); visible characters of a choice (16)
    int font;    // identifier of an image button (18)
    // Fixed flag (3), own value (8), display length (10), capacity (15),
    // pixel width (16), value (17), cursor shape (12), atlas row (18),
    // frame flag (19), key of a marker (13).
    int aux;
    int x;
    int y;
    int x2;    // right edge; text style (0 plain, 1 bold, 2 and 3 shadowed);
               // bold flag (6); entry width (17)
    int y2;    // bottom edge; rotation code (6); visible length (15);
               // entry height (17)
    int aux2;  // highlight (9); entry count (16, 17); transparent colour
               // (18); background (19); caption flags (12)
    int* value;
    int* enable;
    double* number;
    char* text;
    char* second_text;
    View_Box_Function draw_function;
    View_Check_Function check_function;
    union {
        const View_Mask* mask;  // 5
        void* user;             // 4; the value of a pointer button (12)
        const int* image_set;   // 7, 8
    } object;
    union {
        const int* image;        // 14
        int own_value;           // 9, 12
        const int* image_clear;  // 7, 8
        void* state;             // 19
    } data;
    union {
        int* target;                       // 9, 12
        void** pointer_target;             // 12 with a pointer value
        const View_Choice_Entry* entries;  // 16
    } target;
    View_Node* next;
};

// Adders.  Alignment 1: the text ends at x; else it starts there.
void Add_Text_to_View_Area(int slot, int x, int y, const char* text, int font, int colour,
                           int alignment);
// Angle 90, 180, 270; any other draws unturned.
void Add_Rotated_Text_to_View_Area(int slot, int x, int y, const char* text, int font, int colour,
                                   int angle);
void Add_Line_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour);
void Add_Bitmap_to_View_Area(int slot, const char* file, int x1, int y1, int x2, int y2,
                             int transparent);
void Add_Tree_Image_to_View_Area(int slot, const int* image, int x1, int y1, int x2, int y2,
                                 int colour);
void Add_Mask_to_View_Area(int slot, int x, int y, const View_Mask* mask, int colour);
void Add_Callback_Box_to_View_Area(int slot, int x1, int y1, int x2, int y2, void* user,
                                   View_Box_Function draw);
void Add_Checkbox_to_View_Area(int slot, int x, int y, const char* label, int font, int colour,
                               int* state, int* enable);
void Add_Radio_Button_to_View_Area(int slot, int x, int y, const char* label, int font, int colour,
                                   int own_value, int* selected, int* enable);
void Add_Selectable_Text_to_View_Area(int slot, int x, int y, const char* text, int font,
                                      int colour, int alignment, int highlight, int own_value,
                                      int* selection);
void Add_Float_to_View_Area(int slot, int x, int y, double* number, const char* format, int font,
                            int colour, int* enable);
// The buffer itself: capacity = visible length = its text's length now.
void Add_Text_Field_to_View_Area(int slot, int x, int y, char* buffer, int font, int colour,
                                 int* enable);
// An index outside 0..count - 1 is set to 0.
void Add_Choice_Field_to_View_Area(int slot, int x, int y, const View_Choice_Entry* entries,
                                   int font, int characters, int count, int* index, int* enable);
void Add_List_Box_to_View_Area(int slot, int x, int y, const char* file, int entry_width,
                               int entry_height, int count, int value, int* index, int* enable);
void Add_Filled_Rect_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour);
void Add_Button_to_View_Area(int slot, int x1, int y1, int x2, int y2, int own_value, int* target);
// A button whose value is a pointer (not NULL): a click stores it into
// *target, so a page can tell which of its records was clicked.
void Add_Pointer_Button_to_View_Area(int slot, int x1, int y1, int x2, int y2, void* value,
                                     void** target);
void Add_Image_Button_to_View_Area(int slot, int x, int y, int width, int height, const char* file,
                                   int row_offset, int transparent, int cursor, const char* caption,
                                   int identifier, int* result, int* enable);
void Add_Marker_to_View_Area(int slot, int key);

// Setters of the last node; each does nothing unless the last node is of
// the kinds named.
void Set_Check_Function_of_Last_Node(int slot, View_Check_Function check);      // 7 8 10 16 17
void Set_Check_Images(int slot, const int* image_set, const int* image_clear);  // 7 8
void Set_Bitmap_Fixed(int slot);                                                // 3
void Set_Field_Disabled_Text(int slot, const char* text);                       // 10 15
void Set_Text_Field_Max_Length(int slot, int length);                           // 15
void Set_Button_State(int slot, int cursor);                                    // 12
void Set_Button_Text(int slot, const char* caption, int font, int colour, int centred);  // 12

// Frees the first marker with the key and every node after it; nothing
// without such a marker.  The virtual size stays.
void Remove_View_Nodes_From_Marker(int slot, int key);

// A zeroed node (counted allocator) of the kind over the rectangle.
View_Node* New_View_Node(int kind, int x = 0, int y = 0, int x2 = 0, int y2 = 0, int colour = 0);
// Appends a node the caller filled (the multi-line editor makes kind 19 this
// way); it takes the node (allocated with Mem_Calloc_Or_Exit) and grows the
// virtual size.
void Append_View_Node(int slot, View_Node* node);
// Frees a node with what it owns.
void Free_View_Node(View_Node* node);
// The value of a number field in its format ("%g" for a format that is not
// one for a double), uncut.
std::string Format_View_Float(const View_Node& node);

// Text measuring in pixels (0 for NULL): in the current font, in a font,
// the first n characters.
int Text_Width(const char* text);
int Text_Width_In_Font(const char* text, int font);
int Text_Width_N(const char* text, int n);

// The multi-line editor plugs in here: it draws the text of a kind-19 node
// (the frame is drawn by the area drawing) and frees its editor state.
struct View_Multiline_Hooks {
    void (*draw)(View_Node* node, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2);
    void (*free_state)(void* state);
};
void Set_View_Multiline_Hooks(const View_Multiline_Hooks& hooks);
const View_Multiline_Hooks& Get_View_Multiline_Hooks(void);

// Adds the text wrapped to width pixels in the font as text nodes at x from
// *y on, advancing *y by line_step a line (a line feed alone: an empty line).
void Add_Wrapped_Text_to_View_Area(int slot, int x, int width, int* y, const char* text, int font,
                                   int colour, int line_step);
