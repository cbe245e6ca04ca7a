// Drop-down lists of choice fields (kind 16) and image lists (kind 17).
//
// A list is drawn over the screen (what it covers is saved and put back),
// keeps the mouse to itself, follows the mouse and the cursor keys, and
// scrolls with a slider of its own when it is longer than the room.  The
// caller's index int takes the current index when the user accepts with
// Return or with a click inside the list; a cancelled list leaves it.
#pragma once

#include "dialogs/view_nodes.h"

inline constexpr int TEXT_LIST_ROW = 13;
inline constexpr int LIST_SLIDER_WIDTH = 15;
inline constexpr int LIST_THUMB_MIN = 6;

// The text list of a choice field whose anchor is at screen (x, y); 1 when
// accepted with Return, else 0.
int Show_Text_List(int x, int y, View_Node* node);
// The image list of an image-list field whose box is at screen (x, y), in
// an area from area_top to area_bottom on the screen; 1 with Return.
int Show_Image_List(int area_top, int area_bottom, int x, int y, View_Node* node);

// Where a list opens: its screen rectangle and the rows it shows.
struct Drop_List_Geometry {
    int left, top, right, bottom;
    int rows;
};
Drop_List_Geometry Text_List_Geometry(int x, int y, const View_Node& node);
Drop_List_Geometry Image_List_Geometry(int area_top, int area_bottom, int x, int y,
                                       const View_Node& node);
