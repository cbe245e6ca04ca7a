// Hover help of the form builder, the page areas it watches, hot buttons
// and the import buttons of the load pages.
//
// While a page area is registered, the window library's idle function
// (Hover_Call_Always) watches the mouse over the pages: it shows a white tip
// box with the help text of the element under the mouse, and swaps the
// picture (or makes the caption bold) of a hot button while the mouse is
// over it.  Positions are kept in form coordinates and corrected by the
// form's origin, the page's scroll position and the displacement of the
// dialog that hosts it, so the tip stays at its element when the dialog is
// moved.  Tooltips and hot buttons live until the next Begin_Form.
#pragma once

inline constexpr int MAX_PAGE_AREAS = 20;
inline constexpr int MAX_FORM_TOOLTIPS = 100;
inline constexpr int MAX_TOOLTIP_LINES = 5;
inline constexpr int MAX_HOT_BUTTONS = 100;

// A page of a dialog that shows a form: its escape area, its view area, its
// screen rectangle and the dialog's displacement.
struct Page_Area_Entry {
    int escape_area = 0;
    int view_area = -1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int* displacement_x = nullptr;
    int* displacement_y = nullptr;
};

// Appends an entry (a 21st is not recorded); the first switches the idle
// function on.  Unregister removes the last; with none left it is off.
void Register_Page_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2,
                        int* displacement_x, int* displacement_y);
void Unregister_Page_Area(void);
int Page_Area_Count(void);
const Page_Area_Entry* Page_Area_At(int index);  // NULL outside the table
// Switches the idle function on (while page areas exist) or off.
void Enable_Hover(int on);
// The idle function: shows and hides tips and hot-button looks.
void Hover_Call_Always(void);

// Empties the tooltips and hot buttons of the form (Begin_Form).
void Clear_Form_Hover(void);
int Form_Tooltip_Count(void);
int Form_Hot_Button_Count(void);

// Help for the last input element (form.h), when hover is on and the
// element is not disabled (state 0): at most 5 lines of 99 characters, split
// at line feeds.  below != 0 opens the tip below the element, else above;
// align 3 extends it to the left of the element's centre, else to the right.
void Add_Tooltip(const char* text, int below, int align);

// Buttons whose look changes under the mouse.  The rectangle: left edge x,
// x - w (horizontal mode 1) or x - w / 2 (mode 4); top y, y - h (vertical
// mode 2) or y - h / 2 (mode 4).  A click gives value to *target.
void Add_Hot_Bitmap_Button(int area, double x, double y, double w, double h, int vertical,
                           int horizontal, const char* bitmap, const char* passive_bitmap,
                           const char* hover_bitmap, const char* passive_hover_bitmap,
                           int transparent, int value, int* target, int enabled);
// 18 pixels high, framed, the caption bold under the mouse.
void Add_Hot_Frame_Button(int area, double x, double y, double w, int vertical, int horizontal,
                          int caption_colour, int frame_colour, int unused, const char* caption,
                          int value, int* target, int enabled);
void Add_Hot_Text_Button(int area, double x, double y, double w, int vertical, int horizontal,
                         const char* caption, int value, int* target, int enabled);

// The import buttons of the load pages on the current form.
int Add_Delete_Loads_Button(int x, int y, const char* hover_caption, int identifier, int* result,
                            int* enable);
// Enabled only while the section-force selection tool is installed.
int Add_Component_Import_Button(int x, int y, const char* label, int identifier, int* result,
                                int* enable);
int Add_File_Import_Button(int x, int y, const char* label, int identifier, int* result,
                           int* enable);
void Add_Explorer_Button(int x, int y, int identifier, int* result, int* enable);
