// The window system behind the sheet calls (wrx_sheets.h): layer 2 of the
// design in px_canvas.h.
//
// The sheet calls keep the sheets, their members and the event loop; a
// window system gives them events and shows what they hold.  Two exist:
//   - the headless one (the default, and always with "-refresh"): no window;
//     events come from a script that tests and batch drivers fill; messages
//     go to standard error (wrx_messages.h); the clipboard is a string;
//   - GTK 3 (wrx_gtk.h, a library of its own): one window per sheet.
//
// A script that runs out acts as the close button of the window: the sheet
// loop returns the break-button code (or 0), getkeymask reports 1 and the
// waiting calls return 0, so a dialog driven by a script always ends.  A
// program that keeps waiting on an empty script all the same is ended after
// 10000 such waits, with a message on standard error.
#pragma once

#include <string>
#include <vector>

#include "platform/wrx_sheets.h"

enum class Wrx_Event_Kind {
    Press,    // mouse button down at (x, y); button 1 left, 2 right
    Release,  // mouse button up at (x, y)
    Move,     // mouse moved to (x, y)
    Key,      // key code
    Wheel,    // wheel steps, positive away from the user
    Idle,     // nothing happened for a while (runs the idle work)
    Close,    // the window's close button
    Member,   // a member acted on its own (a window system's widget):
              // member, and the text of a field
    Resize,   // the frame's client size is now (x, y)
    Drag,     // the user dragged the current sheet by (x, y) pixels
};

struct Wrx_Event {
    Wrx_Event_Kind kind = Wrx_Event_Kind::Idle;
    int x = 0;
    int y = 0;
    int button = 1;
    int key = -1;
    int wheel = 0;
    int member = 0;
    std::string text;
};

// Kinds of members.
enum class Wrx_Member_Kind {
    Button,
    Help,
    Escape_Area,
    Float_Field,
    Text_Field,
    Alternative,
    Register,
    Register_Tab,
    String_List,
    Area,
    Slider,
};

struct Wrx_Member {
    Wrx_Member_Kind kind = Wrx_Member_Kind::Button;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle, inclusive
    int code = 0;                        // code or event that ends the edit
    int activity = 1;
    int action_state = 1;
    int framed = 1;
    bool move_events = false;  // escape area: mouse moves end the edit
    const WRX_Raster* raster = nullptr;
    std::string comment;
    std::string topic;  // help button
    // Fields.
    double* value = nullptr;
    std::string format;
    double step = 0, minimum = 0, maximum = 0;
    bool has_step = false;
    char* text = nullptr;
    int capacity = 0;  // bytes of text, the end byte included
    // Alternatives and lists.
    int* selected = nullptr;
    int own_value = 0;
    std::string label;
    std::vector<std::string> lines;
    std::vector<int> colours;
    // Registers: the register of a tab; the shown tab of a register.
    int owner = 0;
    int current = 0;
    // Scrollable areas (and the area of a slider: owner).
    WRX_Area_Draw draw = nullptr;
    void* user = nullptr;
    int scroll_x = 0, scroll_y = 0;
    int virtual_w = 0, virtual_h = 0;
    int step_x = 10, step_y = 10;
    int vslider = 0, hslider = 0;
};

struct Wrx_Sheet {
    int number = 0;  // 1..16
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool framed = true;
    bool movable = false;
    std::string title;
    int budget = 1;
    bool active = false;
    bool auto_mode = false;
    int break_code = 0;  // 0 none
    int ok_code = 0;
    int outside_event = 0;
    int* dx = nullptr;  // displacement registered by the caller
    int* dy = nullptr;
    int disp_x = 0, disp_y = 0;
    std::vector<Wrx_Member> members;  // handle h is members[h - 1]
};

// A window system.  Every method but Next_Event has a headless default.
class Wrx_Window_System {
  public:
    virtual ~Wrx_Window_System() = default;
    // The next event, waiting at most timeout_ms (negative: without end).
    // false when none came.
    virtual bool Next_Event(Wrx_Event& event, int timeout_ms) = 0;
    // true when no event can ever come again.
    virtual bool Ended() const { return false; }

    // The sheet was shown, changed (members, states, values) or removed.
    virtual void Sheet_Shown(const Wrx_Sheet& sheet) {}
    virtual void Sheet_Changed(const Wrx_Sheet& sheet) {}
    virtual void Sheet_Removed(const Wrx_Sheet& sheet) {}
    // The area must be painted again: the default paints it at once.
    virtual void Paint_Area(const Wrx_Sheet& sheet, int area);

    // A message box; false: not shown here (the texts go to standard error).
    virtual bool Message_Box(const std::string& title, const std::vector<std::string>& lines,
                             bool question, bool default_yes, bool* yes) {
        return false;
    }
    virtual void Set_Clipboard(const std::string& text) { clipboard_ = text; }
    virtual std::string Clipboard() { return clipboard_; }
    virtual void Frame_Changed() {}
    virtual void Show_Help(const char* topic) {}
    virtual void Mouse_Cursor(int shape) {}

  private:
    std::string clipboard_;
};

// Installs a window system (nullptr: the headless one) and returns the one
// it replaces.  The caller keeps ownership.
Wrx_Window_System* Wrx_Set_Window_System(Wrx_Window_System* system);
Wrx_Window_System* Wrx_Current_Window_System(void);
// true while the headless window system is in use (no window can open).
bool Wrx_Headless(void);

// The sheet of a number (1..16), NULL when not defined.
const Wrx_Sheet* Wrx_Sheet_Of(int number);
// Paints one area of a sheet through its draw callback with the viewport
// set to the area (nothing when the area or the sheet is passive).
void Wrx_Paint_Area_Now(int sheet, int area);
// Drops every sheet and resets the sheet calls' state (tests).
void Wrx_Reset_Sheets(void);

// ---- The script of the headless window system --------------------------------

void Wrx_Script_Click(int x, int y, int button = 1);  // press and release
void Wrx_Script_Press(int x, int y, int button = 1);
void Wrx_Script_Release(int x, int y, int button = 1);
void Wrx_Script_Move(int x, int y);
void Wrx_Script_Key(int key);
void Wrx_Script_Keys(const char* text);  // one key a byte
void Wrx_Script_Wheel(int steps);
void Wrx_Script_Idle(int ticks = 1);
void Wrx_Script_Close(void);
// The user makes the frame's client area width x height pixels.
void Wrx_Script_Resize(int width, int height);
// The user drags the current sheet by (dx, dy) (its displacement grows).
void Wrx_Script_Drag_Sheet(int dx, int dy);
void Wrx_Script_Clear(void);
int Wrx_Script_Pending(void);
// Help topics the headless window system was asked to show, in order.
const std::vector<std::string>& Wrx_Headless_Help_Shown(void);
