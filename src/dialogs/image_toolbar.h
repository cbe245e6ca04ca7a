// Image toolbar: a bar of picture buttons drawn straight onto the screen,
// outside the view areas.  All looks of all buttons come from one bitmap,
// the atlas: every item names the top-left corners of its normal, hover,
// inactive and pressed cells.  While the pointer is over the bar,
// Run_Image_Toolbar runs the bar's own event loop: the item under the
// pointer shows its hover look, its hint appears when the pointer rests,
// an item may unfold a sub-bar below it, and a left click chooses the
// item's command, which is returned once the button is released.
//
// The bar and its items belong to the caller (usually static data); the
// toolbar keeps only the hint box and the sub-bar panel on the screen.
#pragma once

struct Image_Toolbar;

struct Image_Toolbar_Item {
    int width;
    int height;
    int normal_x, normal_y;  // cells in the atlas (top-left corners)
    int hover_x, hover_y;
    int inactive_x, inactive_y;
    int pressed_x, pressed_y;
    int offset_x, offset_y;  // of the item from the bar's (x1, y1)
    int state;               // above 0 active; else drawn inactive, never chosen
    int command;             // returned when the item is chosen
    const char* hint;        // shown when the pointer rests, or NULL; '\n' breaks lines
    Image_Toolbar* sub_bar;  // unfolds below the item, or NULL
};

struct Image_Toolbar {
    int count;
    int x1, y1, x2, y2;  // the bar's screen rectangle, bounds included
    const char* atlas;   // bitmap file with every look of every item
    Image_Toolbar_Item* items;
};

enum Toolbar_Look : int {
    TOOLBAR_LOOK_NORMAL = 0,
    TOOLBAR_LOOK_HOVER = 1,
    TOOLBAR_LOOK_INACTIVE = 2,
    TOOLBAR_LOOK_PRESSED = 3,
};

// Every item in its normal look (inactive items in the inactive look).
void Draw_Image_Toolbar(const Image_Toolbar* bar);
// One item in a look; an inactive item always in the inactive look.
void Draw_Toolbar_Item(const Image_Toolbar* bar, const Image_Toolbar_Item* item, int look);
void Draw_Toolbar_Item_Normal(const Image_Toolbar* bar, const Image_Toolbar_Item* item);
// Runs the bar while the pointer is over it: the chosen item's command, or
// 0 when the pointer left the bar (or a click hit no active item).
int Run_Image_Toolbar(Image_Toolbar* bar);
// 0 draws the items without filling their rectangles with the window
// background first; any other value fills (the default).
void Set_Toolbar_Background_Fill(int on);
