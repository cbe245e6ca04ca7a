// Register dialogs: modal dialogs on a property sheet whose pages are forms
// of the form builder (form.h).  A page is a view area that the driver
// rebuilds from the caller's variables after every event, so it always shows
// their current values.
//
//   Run_Register_Dialog         any number of pages, a register (tab strip)
//                               when there is more than one
//   Run_Single_Page_Dialog      the same for exactly one page
//   Run_Simple_Register_Dialog  the older fixed layout, without a layout
//
// Dialogs nest: a page callback may open another dialog.  Each open dialog
// is one dialog level (Form_Dialog_Level of form_values.h); at most 5 are
// open at once, a sixth is refused with a message and gives 0.  The drivers
// commit the number rows of their level (display units back, integer
// shadows written) when the dialog is confirmed and when it closes.  A
// cancelled dialog does not undo edits: callers that must restore keep a
// copy.
//
// Results of the sheet that the drivers handle: 100 cancels, 200 confirms,
// 1000 + k selects page k (several pages), 2000 + k is an event in the area
// of page k; other results go to the layout's on_command.
#pragma once

#include "dialogs/table_editor.h"

inline constexpr int DIALOG_MAX_LEVELS = 5;
inline constexpr int DIALOG_CANCEL = 100;
inline constexpr int DIALOG_CONFIRM = 200;
inline constexpr int DIALOG_STATUS_TEXT = 200;  // bytes of the status-line text

// Page states.
inline constexpr int PAGE_DISABLED = 0;
inline constexpr int PAGE_NORMAL = 1;
inline constexpr int PAGE_HIDDEN = -2;

// Kinds of a dialog: frame and buttons.
//   0, 5, 7 and any other value: framed, cancel and OK picture buttons (7
//      without OK), help button when a topic is set; default button: OK for
//      5, else cancel
//   1: "Weiter" text button that cancels;   3: "Weiter" that confirms
//   2: framed, no buttons (ended by requests or a forced result)
//   4: whole screen, no frame, no buttons
//   6: OK picture button only
//   8: whole screen in the menu colour, "Weiter" that confirms
//   9: help button when a topic is set, OK picture button
struct Dialog_Layout {
    int kind = 0;
    int extra_elements = 40;  // added to the sheet's member budget
    char title[100] = "";
    int page_height = 150, page_width = 200;  // wanted size of a page area
    int margin_top = 8, margin_bottom = 8, margin_left = 8, margin_right = 8;
    int register_height = 0;         // 0 or less: 30
    int register_member_width = 0;   // 0 or less: the strip shared equally
    char register_bitmap[100] = "";  // drawn over the strip instead of captions
    char help_topic[52] = "";        // empty: no help button
    // Fills the status line (DIALOG_STATUS_TEXT bytes) every edit cycle.
    void (*status_line)(char* text) = nullptr;
    void (*decorate)(int x1, int y1, int x2, int y2) = nullptr;   // once, after building
    int (*on_command)(int result) = nullptr;                      // non-zero: handled
    int (*on_confirm)(void) = nullptr;                            // non-zero: stay open
    int (*on_cancel)(void) = nullptr;                             // non-zero: stay open
    int (*on_page_change)(int old_page, int new_page) = nullptr;  // non-zero: veto
    void (*before_edit)(int current_page) = nullptr;
    void (*on_close)(void) = nullptr;
    // In: the page shown first (negative page 0, beyond the last the last);
    // out: the page shown when the dialog closed.
    int page = -1;
    // 0 or more: the result of the next edit cycle instead of editing.
    int forced_result = -1;
};

struct Dialog_Page {
    int state = PAGE_NORMAL;
    char caption_top[50] = "";  // upper caption line (small font)
    char caption[50] = "";      // caption, or the lower line
    int caption_color = -9, caption_color_disabled = -6;
    int area_x = -1, area_y = -1;           // offset of the area, used when 0 or more
    int area_width = -1, area_height = -1;  // used when above 0, cut to the room
    int horizontal_slider = 0, vertical_slider = 0;
    // Applied at the next build when either is above 0, then -1; at the close
    // the area's scroll position is stored here.
    int scroll_x = -1, scroll_y = -1;
    int table_row_size = 0;
    int table_width = -1;  // 0 or less: the area width less 10 and the slider
    int table_left = 30, table_top = 10;
    Table_Row_Callback table_row_callback = nullptr;
    void (*on_start)(int page_data) = nullptr;
    void (*build)(int area, int page_data) = nullptr;  // a page without it has no area
    int (*check)(int page_data) = nullptr;             // non-zero refuses the confirm
};

void Init_Dialog_Layout(Dialog_Layout* layout);
void Init_Dialog_Pages(int count, Dialog_Page* pages);

// 1 confirmed, 0 cancelled (and for a page count below 1 or a sixth level).
int Run_Register_Dialog(Dialog_Layout* layout, int page_count, Dialog_Page* pages);
int Run_Single_Page_Dialog(Dialog_Layout* layout, Dialog_Page* page);
int Run_Simple_Register_Dialog(int page_height, int page_width, const char* title, int page_count,
                               Dialog_Page* pages, void (*status_line)(char* text),
                               const char* help_topic);

// For page callbacks: the innermost open dialog.
void Set_Page_State(int page, int state);
int Get_Page_State(int page);
// Makes page k current (the layout's on_page_change may veto).
void Select_Page(int page);
int Current_Page(void);
void Set_Page_Data(int page, int value);
void Request_Dialog_Confirm(void);
void Request_Dialog_Cancel(void);
void Request_Page_Rebuild(void);
// Top-left corner of the sheet as of the last edit cycle.
void Get_Dialog_Position(int* x, int* y);
// Commits the innermost level's values (keeping its registrations) and runs
// the check callbacks of every open level, innermost first: the first
// non-zero answer, or 0.
int Check_All_Dialog_Levels(void);
// The number of open dialogs.
int Dialog_Level(void);

// Whether a dialog puts the mouse on its default button when it opens.
void Set_Cursor_To_Default_Button(int flag);
void Cursor_To_Default_Button_On(void);
void Cursor_To_Default_Button_Off(void);

// The status line is drawn as a framed area, which belongs to the screen
// symbols of the print-list library; the programs register it at start-up.
// Without a painter the status line is filled but not drawn.
using Framed_Area_Painter = void (*)(int x1, int y1, int x2, int y2, const char* text,
                                     int text_flags, int kind, int font, int text_colour,
                                     int fill_colour);
void Set_Framed_Area_Painter(Framed_Area_Painter painter);
bool Framed_Area_Painter_Registered();
