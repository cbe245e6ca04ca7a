// The word-wrapping multi-line text editor of the view areas (node kind 19).
//
// It works in place on the caller's buffer of capacity + 1 bytes: a zero-
// terminated code page 850 text whose lines are separated by line feeds and
// which ends with a line feed (an empty text is "\n").  The caret never
// passes that last line feed, Delete never removes it and select-all leaves
// it out.  A click into the box (Edit_View_Area) runs the editing loop until
// the user clicks outside the box.
#pragma once

#include "dialogs/view_nodes.h"

struct Multiline_Editor_State {
    int table_capacity;                  // entries of the line table
    int line_count;                      // laid-out lines + 1 final entry at the end zero
    int caret_x;                         // screen x of the drawn caret, 0 none drawn
    int caret_y;                         // its baseline
    int box_x1, box_y1, box_x2, box_y2;  // the box on the screen while editing
    int font;
    int background;
    int text_colour;
    int capacity;           // bytes of text, without the end zero
    int length;             // current text length
    int visible_lines;      // (box height - 22) / 14
    int first_line;         // first line shown
    char** lines;           // first character of every line
    char* caret;            // the character before which the caret stands
    char* text;             // the caller's buffer
    char* selection_start;  // NULL: no selection
    char* selection_end;    // one past the selection
    View_Node* node;
};

inline constexpr int MULTILINE_DEFAULT_FONT = 4099;
inline constexpr int MULTILINE_TABLE_START = 50;
inline constexpr int MULTILINE_LINE_STEP = 14;
inline constexpr int MULTILINE_CLIPBOARD_MAX = 5000;
inline constexpr char MULTILINE_MENU_KEY[] = "_SPEC";

// Appends a kind-19 node over (x1, y1)-(x2, y2) on the buffer; the enable
// int (NULL: always enabled) switches clicks on and off.
void Add_Multiline_Text_to_View_Area(int slot, int x1, int y1, int x2, int y2, char* buffer,
                                     int capacity, int text_colour, int background, int frame,
                                     int* enable);
// Font of the area's last node when it is a multi-line editor.
void Set_Multiline_Font(int slot, int font);
// Lays the text out and draws it into the screen box (x1, y1)-(x2, y2).
void Draw_Multiline_Text(View_Node* node, int x1, int y1, int x2, int y2);
// The editing loop, entered on a click into the node's box; the area is at
// (left, top)-(right, bottom) on the screen, scrolled to (scroll_x,
// scroll_y).  Returns when the user clicks outside the box (or no input can
// come any more).
void Edit_Multiline_Text(View_Node* node, int scroll_x, int scroll_y, int left, int top, int right,
                         int bottom);
// The editor being edited now, NULL none.
Multiline_Editor_State* Current_Multiline_Editor(void);
