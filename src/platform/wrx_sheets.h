// Windows, property sheets and events of the window environment.
//
// Layer 2 of the design in px_canvas.h.  The calls keep the shapes in which
// the dialogs call them; what happens on the screen is the business of the
// window system behind them (wrx_window.h): headless and scripted, or GTK 3.
//
// Property sheets.  `Define_Prop_Sheet` makes a screen rectangle the current
// sheet; the adding calls below add members to it and return their handles
// (positive; 0 when no sheet is defined or its member budget is spent).
// `Activate_Prop_Sheet` shows it and paints its scrollable areas through
// their draw callbacks; `Edit_Prop_Sheet` runs its event loop and returns
// the code of the member that ended the edit; `Undefine_Prop_Sheet` removes
// it and makes the sheet below current again (sheets nest, at most 16).
//
// What ends an edit, and with which code:
//   click on an active button, help button excepted     the button's code
//   click in an active escape area                      the area's event
//   mouse move inside an escape area with move events   the area's event
//   click on a register tab                             the tab's event
//   click on an alternative                             its event (the
//                                                       selection int is set)
//   a float or text field edited and taken (Return, or  the field's event
//     in auto mode any change)
//   click outside the sheet, when set                   that event
//   the window's close button, or Escape                the break-button code
//                                                       (Set_Windows_Break_Button)
// A close without a break-button code calls the close function of the frame
// (WRXSetCloseFct) and goes on editing; without one it returns 0.
//
// Field editing: a click on a float or text field starts its edit; printable
// keys append, 8 deletes the last character, cursor up and down apply the
// single step of a float field, Return takes the text (a float field only
// when it reads as a number; the bound double gets it), Escape drops it.
#pragma once

#include <cstdint>

// ---- Mouse and keys --------------------------------------------------------

// The mouse state as the last event left it (`Get_Mouse_Event`,
// `GetWRXMessage`): buttons 1 while pressed; M_SCROLL the wheel steps since
// it was last reset by the caller (positive away from the user).
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;
extern int M_XPOS;
extern int M_YPOS;
// The key that ended the last short edit (Short_Edit_Text, Short_Edit_Float,
// and so the fields of the view areas): Return, Escape, Tab or cursor down;
// 0 when a click, the window or the end of the events ended it.  Callers
// may clear it before an edit.
extern int LAST_SHEET_EDIT_KEY;

// Key codes of getkey.
enum : int {
    WRX_KEY_CTRL_A = 1,
    WRX_KEY_CTRL_C = 3,
    WRX_KEY_BACKSPACE = 8,
    WRX_KEY_RETURN = 13,
    WRX_KEY_CTRL_V = 22,
    WRX_KEY_CTRL_X = 24,
    WRX_KEY_ESCAPE = 27,
    WRX_KEY_F1 = 315,
    WRX_KEY_HOME = 327,
    WRX_KEY_UP = 328,
    WRX_KEY_PAGE_UP = 329,
    WRX_KEY_LEFT = 331,
    WRX_KEY_RIGHT = 333,
    WRX_KEY_END = 335,
    WRX_KEY_DOWN = 336,
    WRX_KEY_PAGE_DOWN = 337,
    WRX_KEY_DELETE = 339,
    WRX_KEY_TEXT_END = 373,
    WRX_KEY_TEXT_START = 375,
};

// Waits for the next mouse event (press, release, move or wheel) and updates
// M_LEFT, M_RIGHT, M_SCROLL, M_XPOS, M_YPOS.  Returns 1; 0 when the window
// system has no more events (the script ran out), with both buttons up.
int Get_Mouse_Event(void);
// The pending key, which stays pending; -1 none.
int hitkey(void);
// Takes the pending key (waiting for one); -1 when none can come.
int getkey(void);
// 1 while the user asks to break off (the window is being closed), else 0.
int getkeymask(void);

// ---- Messages of the window system ----------------------------------------

// Message classes of GetWRXMessage's mask.
enum : int {
    WRX_MSG_POLL = 0x1,            // return at once after the pending work
    WRX_MSG_LEFT = 0x2,            // left button pressed or released
    WRX_MSG_RIGHT = 0x8,           // right button pressed or released
    WRX_MSG_MOVE = 0x20,           // mouse moved
    WRX_MSG_WHEEL = 0x4000,        // wheel turned
    WRX_MSG_KEY = 0x10000,         // key pending
    WRX_MSG_FRAME = 0x80000,       // window closed or resized
    WRX_MSG_TIMEOUT = 0x40000000,  // the record's wait time passed, or the timer ticked
};

// A message: what came, where the mouse was, and the wait time the caller
// sets (the sixth word, milliseconds; 0 waits without end).
struct WRX_Message {
    int kind;  // one WRX_MSG_ class, 0 none
    int x;     // mouse position
    int y;
    int buttons;  // 1 left, 2 right
    int key;      // pending key, -1 none
    int wait_ms;  // sixth word: wait time
    int wheel;    // wheel steps of this message
    int reserved;
};
void InitWRXMessage(WRX_Message* message);
// Waits for a message of the classes in `mask` and returns its class; the
// mouse state follows every message.  WRX_MSG_POLL returns 0 at once.  With
// WRX_MSG_TIMEOUT in the mask and a wait time, returns WRX_MSG_TIMEOUT when
// nothing came in time.  0 when the window system has no more messages,
// and when a member of the sheet acted on its own (a button of the window
// system's): that action is left for the sheet loop (Edit_Prop_Sheet), so
// that a wait in an area never swallows a click on the sheet's buttons.
int GetWRXMessage(int mask, WRX_Message* message);
// The message that GetWRXMessage returned last is given again to the next
// wait: the click that ends an editing loop also acts where it lands.
void Repeat_Last_WRX_Message(void);

// ---- Idle work, timer, wheel -----------------------------------------------

// The periodic function of the current sheet (NULL none); the sheet loop
// calls it whenever the window system is idle.
using WRX_Periodic_Function = void (*)();
void Set_CallSometimesFunc_to_PS(WRX_Periodic_Function fn);
WRX_Periodic_Function Get_CallSometimesFunc_of_PS(void);
// The idle function of the program: called when the window system is idle,
// while switched on.
void Define_Call_Allways_Function(void (*fn)());
void Activate_Call_Allways_Function(int on);
// Timer messages (WRX_MSG_TIMEOUT) on (1) or off (0); returns the setting
// before.
int WRXSetTimer(int on);
// The mouse wheel on (non-zero) or off; returns the setting before.  While
// off, wheel events are dropped.
int Set_MouseWheel_Activity(int on);
int Get_MouseWheel_Activity(void);

// ---- Frame of the program --------------------------------------------------

void WRXSetFrameTitle(const char* title);
// Called when the user closes the frame (the close button of a sheet without
// a break-button code).
void WRXSetCloseFct(void (*fn)());
// Called with the new client size when the frame is resized.
void WRXSetSizeFct(void (*fn)(int width, int height));
void WRXSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
const char* WRXGetFrameTitle(void);

// ---- Clipboard ---------------------------------------------------------------

// Puts the text (code page 850) on the clipboard; 0 done.
int WRXSetClipboardText(const char* text);
// Copies at most size - 1 bytes of the clipboard text into buffer, ended by
// 0; returns the count copied, 0 when empty, -1 for a NULL buffer or size < 1.
int WRXGetClipboardText(char* buffer, int size);

// ---- Property sheets ---------------------------------------------------------

inline constexpr int WRX_MAX_SHEETS = 16;

// Pictures of buttons: a raster names a picture (resolved as the px picture
// calls do) and its size; without a picture the button is an empty frame of
// that size.
struct WRX_Raster {
    const char* picture;
    int width;
    int height;
    const char* label;  // what a text-only window system shows
};
extern const WRX_Raster* const SYMBOLIC_OK_RASTER;
extern const WRX_Raster* const SYMBOLIC_BREAK_RASTER;
extern const WRX_Raster* const SYMBOLIC_MORE_RASTER;
inline constexpr int RADIO_BUTTON_LAYOUT = 1;

void Init_Prop_Sheets(void);
// The screen rectangle of the sheet; `framed` gives it a title bar by which
// the user can drag it, `movable` lets a sheet without one be dragged too;
// `budget` the most members (at least 1 is taken;
// at most 2000); `mode` is kept.  Returns the sheet's number (1..16), -1 when
// 16 sheets are defined.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int movable, const char* title,
                      int budget, int mode);
// The next sheet defined gets no frame.
void Set_NoFrameFlag_to_Next_PropSheet(void);
// The rectangle the mouse is kept in while a whole-screen sheet is open.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// The rectangle within which sheets are placed (the whole screen at start).
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Moves the rectangle onto the screen base (keeping its size where it fits).
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
int Activate_Prop_Sheet(void);
int Edit_Prop_Sheet(void);
// Ends the running edit with `code` once the event being handled is done
// (the way a periodic function ends it); asked outside an edit, the next
// Edit_Prop_Sheet returns `code` at once.
void End_Edit_Prop_Sheet(int code);
int Undefine_Prop_Sheet(void);
// Registers two ints that follow the user's dragging of the current sheet.
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// Field edits are taken at once, without Return.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
// The codes of the window's own buttons.
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
void Set_ClickOutsideEvent_to_PS(int event);
// The sheet number current now, 0 none.
int Current_Prop_Sheet(void);

// ---- Members -------------------------------------------------------------------

// A button at (x, y) of the raster's size (24 x 24 without one).
int Add_Single_Button_to_PS(int x, int y, int framed, int code, int mode, const WRX_Raster* raster,
                            int flags);
// A help button (24 x 24); a click shows the topic and goes on editing.
int Add_Help_to_PS(int x, int y, int framed, int a, int b, const char* topic);
// An area that ends the edit with `event` when clicked.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int mode, int event);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// A number field bound to *value, shown in `format` over `width` characters.
int Add_Float_to_PS(int x, int y, int width, const char* format, int framed, int event,
                    double* value);
// Single steps of a float field: cursor up and down add +-step, kept within
// [minimum, maximum].
void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum);
// A text field bound to text (capacity `length` + 1 bytes until scroll mode
// gives a larger capacity).
int Add_Text_to_PS(int x, int y, int length, int framed, int event, char* text);
void Set_Text_Button_to_ScrollMode(int field, int capacity);
// An alternative (radio button): a click sets *selected to value.
int Add_Alternativ_Button_to_PS(int x, int y, int layout, int event, int* selected, int value,
                                const char* text);
// A register (tab strip) over (x1, y1)-(x2, strip_bottom) of a page reaching
// to y2, and its tabs.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int strip_bottom);
int Add_Member_to_Register(int reg, int left, int right, int framed, int event);
int Current_Register_Member(int reg);  // the tab shown, 0 none
// Shows the tab `member` of the register (nothing for a tab of another one).
void Select_Register_Member(int reg, int member);
// A choice list over the rectangle; a click on line i (16 pixels a line)
// sets *selected to i and ends the edit with `event`.
int Add_Stringlist_to_PS(int x1, int y1, int x2, int y2, int event, int* selected);
// Appends one text in a colour index to a choice list.
void Fill_Stringlist_of_PS(int list, int colour, const char* text);
int Stringlist_Count_PS(int list);
const char* Stringlist_Text_PS(int list, int index);  // NULL outside

// 1 when the format is a printf format for one double: exactly one
// conversion f, e, E, g or G (%% aside).  Float fields show a value with any
// other format by "%g".
bool Double_Format(const char* format);

// Scrollable areas.  The draw callback paints the area: its handle, the
// scroll origin and the clip rectangle on the screen, and the caller's data.
using WRX_Area_Draw = void (*)(int handle, int scroll_x, int scroll_y, int x1, int y1, int x2,
                               int y2, void* user);
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int framed, int mode, int step_x,
                              int step_y, WRX_Area_Draw draw, void* user, int flags);
int Add_VSlider_to_Scrollable_Area(int area, int width, int step, int a, int b);
int Add_HSlider_to_Scrollable_Area(int area, int width, int step, int a, int b);
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
// The virtual size of the content; the origin is kept within it.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);
void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y);
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c,
                                int d);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// Paints the area again now (when it and its sheet are active).
void Redraw_Scrollable_Area_PS(int area);

// States of members: activity 1 active; 0 and below passive (not hit, and
// an area is not painted).  The action state of a button: 0 passive look.
void Change_Activity_PS(int member, int state);
int ActivState_of_Button_PS(int member);
void Change_Action_State_PS(int member, int state);
void Set_Comment_to_Button_PS(int member, const char* comment);
const char* Comment_of_Button_PS(int member);
void Reset_Button_Frame(int member);
void Snap_Colored_Layout_of_Single_Button(int member);
// Puts the mouse on the button's centre moved by (dx, dy).
void Move_Mouse_Cursor_to_Button_of_PS(int member, int dx, int dy);

// Sheet texts and lines, drawn at once with the px calls: a text at (x, y)
// (top left) in `font` (0: the standard font); a line of `style` (4 and
// above raised, else sunken, two pixels wide).
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode);
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);

// A raised panel box over the rectangle (sheet colour, two-pixel frame),
// drawn at once; what was under it is the caller's to save.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// Mouse cursor shapes: 0 normal; others as the callers number them.
void setMouseCursor(int shape);
int currentMouseCursor(void);
// The mouse pointer hidden (-1) or shown (0); Mouse_Pointer_Hidden tells
// which (1 hidden).  The headless window system only keeps the state.
void msVisi(int state);
int Mouse_Pointer_Hidden(void);

// Short edits outside any sheet at (x, y): keys as in a field; 1 when taken
// with Return, 0 when dropped (Escape, a click, or no more events).  The
// text keeps at most `length` characters; the float is changed only when
// taken and the text reads as a number.  While the edit runs the field
// shows what is typed, with a caret after it: a white box from (x + 2,
// y + 1) to (x + 19) in height, the text at (x + 8, y + 14) in the current
// font, as a view area's field is drawn whose text stands at (x + 8,
// y + 14).  Until the first key replaces it the old text stands on the
// selection colour.
int Short_Edit_Text(int x, int y, char* text, int length, int mode);
void Set_Short_Edit_Text_Scrollmode(int capacity);
int Short_Edit_Float(int x, int y, const char* format, double* value);
