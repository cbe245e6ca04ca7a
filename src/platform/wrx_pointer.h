// Mouse position and confinement, context menus, the special-character
// chooser and the help viewer of the window environment.
//
// The calls keep the shapes in which the dialogs call them.  The mouse
// position is the one of M_XPOS and M_YPOS (wrx_sheets.h): the headless
// window system has no pointer of its own, so putting the mouse somewhere
// moves those, and a confinement is kept for the window system to apply
// (the headless one only records it).
#pragma once

// Keeps the mouse position; Restore_Mouse_Position puts back the last one
// kept (a stack of at most 16; nothing when none is kept).
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// Puts the mouse at the screen point (x, y).
void msStCu(int x, int y);

// Confines the mouse to the rectangle, keeping the confinement before it;
// Push_Mouse_Move_Restriction brings that one back (a stack of at most 16).
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
// 1 and the rectangle while the mouse is confined, else 0.
int Mouse_Move_Restriction(int* x1, int* y1, int* x2, int* y2);

// Saves the screen under the rectangle, fills it in `fill` and frames it
// in `frame` (menus, hover texts); Restore_Screen_Rectangle of the same
// rectangle takes it away.
void Draw_Popup_Box(int x1, int y1, int x2, int y2, int fill, int frame);

// One entry of a context menu: its text, its key, and what a choice of it
// runs (called with the key; NULL: nothing).
struct WRX_Menu_Entry {
    const char* text;
    const char* key;
    void (*action)(const char* key);
};
inline constexpr int WRX_MENU_ROW_HEIGHT = 16;
// Shows the entries as a menu at the mouse and waits: a left click on an
// entry (rows of WRX_MENU_ROW_HEIGHT pixels from the mouse's y + 2, as wide
// as the widest text + 16 from the mouse's x) chooses it and runs its
// action; any other click or a key closes the menu.  The screen under the
// menu is put back.  The index chosen, -1 none.
int Menue_Manager(const WRX_Menu_Entry* entries, int count);

// Asks the user for a special character; the character (32..255), or 0
// when none was chosen.  Headless: the next key typed is the choice.
int Get_UserSelected_SpecialCharacter(void);

// Shows the help page of a topic.
void Helpview(const char* topic);
