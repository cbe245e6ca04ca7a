// Scrollable view areas: rectangles of the current property sheet on which a
// dialog page is composed from typed nodes (view_nodes.h), drawn
// (view_draw.cpp) and edited (the editing joins through the hooks below).
//
// One fixed table of 20 slots for the whole run.  Every call takes the slot
// first; an index outside 0..19 or a free slot makes it do nothing (getters
// give -1 or leave their outputs).  A reserved slot (handle 9999) counts as
// in use for the setters.
//
// A page: Create_View_Area once when the sheet is built; per build
// Clear_View_Area, the node adders, Update_View_Area; Free_View_Area before
// the sheet is undefined.  Clear keeps the user's scroll position, so a page
// rebuilt after a change stays where it was.
#pragma once

struct View_Node;

inline constexpr int MAX_VIEW_AREAS = 20;
inline constexpr int VIEW_AREA_FREE = -1;
inline constexpr int VIEW_AREA_RESERVED = 9999;
inline constexpr int VIEW_AREA_SLIDER_WIDTH = 17;

struct Scrollable_View_Area {
    // Visible rectangle relative to the sheet; x2 (y2) already less the
    // vertical (horizontal) slider.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int background = 0;  // colour index behind the nodes
    int frame_flag = 0;  // 1: a frame 2 pixels outside the rectangle
    int virtual_width = 0, virtual_height = 0;
    int scroll_x = 0, scroll_y = 0;                  // content point at the rectangle's top-left
    int handle = VIEW_AREA_FREE;                     // platform area; -1 free, 9999 reserved
    int vertical_slider = 0, horizontal_slider = 0;  // 0 none
    int activity = 0;                                // 1 drawn and redrawn
    int key_wake = 0;                                // the hover wait returns on a key
    int right_button_wake = 0;                       // ... and on the right button
    int* stop_flag = nullptr;                        // while *stop_flag: no waiting
    int hover_flag = 0;                              // 1: the hover rectangle limits the wait
    int hover_x1 = 0, hover_y1 = 0, hover_x2 = 0, hover_y2 = 0;
    int escape_value = 0;
    int* escape_target = nullptr;
    int return_value = 0;
    int* return_target = nullptr;
    int help_value = 0;
    int* help_target = nullptr;
    View_Node* first_node = nullptr;
    View_Node* last_node = nullptr;
};

// The table; the editing reads the per-area options from it.
extern Scrollable_View_Area View_Areas[MAX_VIEW_AREAS];
// The slot when it is in use or reserved, else NULL.
Scrollable_View_Area* View_Area_Slot(int slot);

// Short keys of the sheets, from the user settings "UseSheetBreakShortKey",
// "UseSheetOkShortKey", "UseSheetHelpShortKey", "UseSheetJumpShortKey"
// (read on the first Create; 0 unless a setting is exactly one integer).
extern int Use_Sheet_Break_Short_Key;
extern int Use_Sheet_Ok_Short_Key;
extern int Use_Sheet_Help_Short_Key;
extern int Use_Sheet_Jump_Short_Key;

// Claiming and releasing.  Create and Reserve give the slot, or -1 with
// "maximale Anzahl Scrollable_View_Areas erreicht\n" on standard output.
int Create_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
int Reserve_View_Area(void);
void Open_Reserved_View_Area(int slot, int x1, int y1, int x2, int y2, int horizontal_slider,
                             int vertical_slider);
void Free_View_Area(int slot);
void Clear_View_Area(int slot);
void Free_All_View_Areas(void);
// Hands virtual size and origin to the platform, reads the origin back and
// sets the sliders' activity (1 when the content does not fit, else -1).
void Update_View_Area(int slot);
void Set_View_Area_Activity(int slot, int state);
// Moves the platform area to the sheet rectangle (x1, y1)-(x2, y2) and
// stores it as Create does (relative to the sheet, not reduced for sliders).
void Reshape_View_Area(int slot, int x1, int y1, int x2, int y2);

// Appearance and options.
void Set_View_Area_Background(int slot, int colour);
int Get_View_Area_Background(int slot);
void Set_View_Area_Frameflag(int slot, int flag);
void Set_View_Area_Key_Wake(int slot, int flag);
void Set_View_Area_Right_Button_Wake(int slot, int flag);
void Set_View_Area_Stop_Flag(int slot, int* flag);
void Set_View_Area_Hover_Rect(int slot, int x1, int y1, int x2, int y2);
void Set_View_Area_Escape_Key(int slot, int value, int* target);
void Set_View_Area_Return_Key(int slot, int value, int* target);
void Set_View_Area_Help_Key(int slot, int value, int* target);

// Scroll position and geometry.
void Get_View_Area_Scroll_Position(int slot, int* x, int* y);
void Save_View_Area_Scroll_Position(int slot);
void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy);
void Get_View_Area_Scroll_Fraction(int slot, double* fx, double* fy);
// Moves the stored origin, clamped to the scrollable range; the deltas come
// back as applied.  The caller updates the area.
void Scroll_View_Area_By(int slot, int* dx, int* dy);
// Scrolls in 10 steps of 30 ms until the content rectangle is visible.
void Scroll_View_Area_To(int slot, int x1, int y1, int x2, int y2);
void Get_View_Area_Extent(int slot, int* width, int* height);
void Get_View_Area_Screen_Origin(int slot, int* x, int* y);
void Get_View_Area_Virtual_Size(int slot, int* width, int* height);

// The draw callback of every view area (registered by Create); it draws only
// while the area's activity is 1.
void View_Area_Draw_Callback(int handle, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                             void* user);
// The drawing itself (the editing calls it to redraw an area).
void Draw_View_Area_Nodes(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                          Scrollable_View_Area* area);
