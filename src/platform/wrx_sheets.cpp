// Property sheets, members and the event loop over a window system.
#include "platform/wrx_sheets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/px_graphics.h"
#include "platform/text_metrics.h"
#include "platform/wrx_window.h"

// The mouse as programs see it: buttons are non-zero while down, the position is in screen pixels,
// and M_SCROLL sums up the wheel steps until Wrx_Reset_Sheets clears it. Fetch writes these from
// the events, and a program may set them as well.
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int M_XPOS = 0;
int M_YPOS = 0;
// The key that ended the last standalone edit, or 0 when a click, a close or the end of the events
// did. By it a caller can tell cursor up from Return, which give the same result.
int LAST_SHEET_EDIT_KEY = 0;

namespace {

constexpr int kMaxMembers = 4000;
constexpr int kMaxTitle = 255;
constexpr int kMaxListLines = 10000;
// Hit turns the height of a click into a line number with this, so a list has to be drawn with
// lines just as high.
constexpr int kLineHeight = 16;  // lines of a choice list
constexpr int kCharWidth = 8;    // width of a field character

const WRX_Raster ok_raster{"Symbols\\ok.bmp", 24, 24, "OK"};
const WRX_Raster break_raster{"Symbols\\break.bmp", 24, 24, "Abbrechen"};
const WRX_Raster more_raster{"Symbols\\more.bmp", 24, 24, "..."};

// A field edit in progress. Keys change only this copy of the text; the field's variable is
// written by Take, so dropping an edit needs no undo.
struct Edit_State {
    int member = 0;  // the field being edited, 0 none
    std::string text;
    bool replace = true;  // the next printable key replaces the text
};

// The whole state of the sheets and of the event loop in one object, so that Wrx_Reset_Sheets can
// clear it by assigning a fresh one.
struct State {
    // Held by pointer, so that a sheet keeps its address while others are put above it:
    // Edit_Prop_Sheet holds such an address while callbacks run.
    std::vector<std::unique_ptr<Wrx_Sheet>> sheets;  // the top one is current
    // The last key fetched and not yet read, -1 when there is none. There is a single slot, so a
    // newer key replaces one that nobody read.
    int pending_key = -1;
    // The buttons as the last press or release left them: M_LEFT and
    // M_RIGHT may be set by a program that clicks on the user's behalf.
    bool left_down = false, right_down = false;
    // Set by Fetch when a close arrives, reported by getkeymask and cleared when the sheet loop
    // handles the close.
    bool close_asked = false;
    WRX_Periodic_Function periodic = nullptr;
    bool end_asked = false;  // End_Edit_Prop_Sheet
    int end_code = 0;
    void (*idle)() = nullptr;
    bool idle_on = false;
    bool timer_on = false;
    bool wheel_on = false;
    std::string frame_title;
    void (*close_fct)() = nullptr;
    void (*size_fct)(int, int) = nullptr;
    int min_w = 0, min_h = 0, max_w = 0, max_h = 0;
    // Holds for the next sheet defined only; Define_Prop_Sheet clears it.
    bool no_frame_next = false;
    bool auto_mode_next = false;
    int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;      // -1: the screen
    int mouse_x1 = 0, mouse_y1 = 0, mouse_x2 = -1, mouse_y2 = -1;  // -1: the screen
    int cursor = 0;
    bool pointer_hidden = false;
    // Room for the text of the next Short_Edit_Text, which sets it back to 0.
    int short_capacity = 0;
    Edit_State edit;
    // An event that ended a short edit, to be taken again by whoever waits
    // next: the click that ends the edit also reaches the sheet.
    std::optional<Wrx_Event> unread;
    // The event of the message GetWRXMessage returned last.
    std::optional<Wrx_Event> last_message;
};
State S;

Wrx_Window_System& Sys() {
    return *Wrx_Current_Window_System();
}

Wrx_Sheet* Current() {
    return S.sheets.empty() ? nullptr : S.sheets.back().get();
}

Wrx_Sheet* Sheet_Number(int number) {
    for (auto& s : S.sheets)
        if (s->number == number) return s.get();
    return nullptr;
}

// The member of a handle on the current sheet, and that sheet.
Wrx_Member* Member(int handle, Wrx_Sheet** owner = nullptr) {
    // A handle is the member's place in the vector plus one, so members must never be removed or
    // reordered, and 0 can mean none. The pointer returned is good only until the next Add, which
    // may move the members in memory.
    Wrx_Sheet* s = Current();
    if (!s || handle < 1 || handle > static_cast<int>(s->members.size())) return nullptr;
    if (owner) *owner = s;
    return &s->members[std::size_t(handle - 1)];
}

// Puts the corners in order, appends the member to the top sheet and returns its handle, or 0 when
// there is no sheet or it is full. A sheet already shown reports the new member at once.
int Add(Wrx_Member m) {
    Wrx_Sheet* s = Current();
    if (!s || static_cast<int>(s->members.size()) >= kMaxMembers) return 0;
    if (m.x1 > m.x2) std::swap(m.x1, m.x2);
    if (m.y1 > m.y2) std::swap(m.y1, m.y2);
    s->members.push_back(std::move(m));
    if (s->active) Sys().Sheet_Changed(*s);
    return static_cast<int>(s->members.size());
}

// Members may change while a sheet is still being built; the window system hears of it only once
// Activate_Prop_Sheet has shown the sheet.
void Changed(Wrx_Sheet* s) {
    if (s && s->active) Sys().Sheet_Changed(*s);
}

// Gives the text of a value as a field shows and edits it. The blanks that a width puts in front
// are removed: 3.5 with "%8.2f" becomes "3.50". A format that fails the check falls back to "%g".
std::string Format_Value(const char* format, double value) {
    char buffer[512];
    // The field's format comes with the sheet, not from the code: it is
    // checked here, at run time, to read exactly one double.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buffer, sizeof buffer, Double_Format(format) ? format : "%g", value);
#pragma GCC diagnostic pop
    std::string text(buffer);
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The whole text as one number (blanks around it allowed).
bool Parse_Number(const std::string& text, double* out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod skips blanks in front by itself, so only those behind are skipped below. "12 " reads
    // as 12, while "12a", an empty text, "inf" and "nan" are refused and leave *out untouched.
    const double v = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ') ++end;
    if (*end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Members keep the coordinates they were defined with, and disp_x and disp_y tell how far the
// sheet has been dragged since. Both edges belong to the member: one from x 10 to 33 on a sheet
// dragged by 5 is hit from 15 to 38.
bool Inside(const Wrx_Sheet& s, const Wrx_Member& m, int x, int y) {
    return x >= m.x1 + s.disp_x && x <= m.x2 + s.disp_x && y >= m.y1 + s.disp_y &&
           y <= m.y2 + s.disp_y;
}

// Keeps the scroll origin within the part of the contents that does not fit. A virtual height of
// 500 in an area from y 100 to 300 allows 0 to 300; contents smaller than the area stay at 0.
void Clamp_Origin(Wrx_Member& a) {
    const int max_x = std::max(0, a.virtual_w - (a.x2 - a.x1));
    const int max_y = std::max(0, a.virtual_h - (a.y2 - a.y1));
    a.scroll_x = std::clamp(a.scroll_x, 0, max_x);
    a.scroll_y = std::clamp(a.scroll_y, 0, max_y);
}

// The periodic function belongs to the sheet loop alone, while the idle function also runs in the
// other waits, such as those for a key or a mouse event.
void Run_Idle(bool sheet) {
    if (sheet && S.periodic) S.periodic();
    if (S.idle_on && S.idle) S.idle();
}

// Takes the next event and lets the mouse state and the pending key follow it.
bool Fetch(Wrx_Event& e, int timeout_ms) {
    // An event put back in S.unread goes before those of the window system. The loop repeats only
    // for a dropped wheel event. False means that no event came; the caller has to ask Ended()
    // whether more can follow.
    for (;;) {
        if (S.unread) {
            e = std::move(*S.unread);
            S.unread.reset();
        } else if (!Sys().Next_Event(e, timeout_ms)) {
            if (Sys().Ended()) {
                // After the last event no release can come any more, so the buttons are let go
                // here; a loop waiting for M_LEFT to fall would otherwise never see it happen.
                M_LEFT = M_RIGHT = 0;
                S.left_down = S.right_down = false;
            }
            return false;
        }
        switch (e.kind) {
            case Wrx_Event_Kind::Press:
            case Wrx_Event_Kind::Release: {
                // A press or release sets the public state and the private one alike.
                // Get_Mouse_Event compares the two to find a button that a program pressed. Any
                // button but 2 counts as the left one.
                const int down = e.kind == Wrx_Event_Kind::Press;
                (e.button == 2 ? M_RIGHT : M_LEFT) = down;
                (e.button == 2 ? S.right_down : S.left_down) = down != 0;
                M_XPOS = e.x;
                M_YPOS = e.y;
                break;
            }
            case Wrx_Event_Kind::Move:
                M_XPOS = e.x;
                M_YPOS = e.y;
                break;
            case Wrx_Event_Kind::Wheel:
                if (!S.wheel_on) continue;  // dropped while the wheel is off
                M_SCROLL += e.wheel;
                break;
            case Wrx_Event_Kind::Key:
                S.pending_key = e.key;
                break;
            case Wrx_Event_Kind::Close:
                S.close_asked = true;
                break;
            case Wrx_Event_Kind::Resize:
                // The size function runs inside Fetch, so it may be called during any wait and not
                // just in the sheet loop.
                if (S.size_fct) S.size_fct(e.x, e.y);
                break;
            default:
                break;
        }
        return true;
    }
}

// ---- Field edits -------------------------------------------------------------

enum class Edit_Result { Going_On, Taken, Dropped, Next };

// The capacity counts the terminating zero. It is at least 1, so that capacity - 1, the number of
// characters that fit, cannot fall below 0.
int Text_Capacity(const Wrx_Member& m) {
    return std::max(1, m.capacity);
}

// One key into an edit of a float (value) or text (capacity) field.
Edit_Result Edit_Key(Edit_State& e, int key, bool is_float, int capacity, const Wrx_Member* m) {
    // Only the edit changes here, never the field's variable. Taken and Next both tell the caller
    // to keep the text, Next also that the following field is wanted, and Dropped tells it to
    // forget the text.
    switch (key) {
        case WRX_KEY_RETURN:
            return Edit_Result::Taken;
        case WRX_KEY_ESCAPE:
            return Edit_Result::Dropped;
        case 9:
            return Edit_Result::Next;
        case WRX_KEY_BACKSPACE:
            // A text not yet touched is treated as selected, so the first backspace clears all of
            // it; later ones take away one character each.
            if (e.replace)
                e.text.clear();
            else if (!e.text.empty())
                e.text.pop_back();
            e.replace = false;
            return Edit_Result::Going_On;
        case WRX_KEY_UP:
        case WRX_KEY_DOWN: {
            // Without a single step the cursor keys end the edit and take
            // the text: down goes on to the next field, up stops, and the
            // caller reads the key (a table moves to the row above).
            if (!is_float || !m || !m->has_step) {
                return key == WRX_KEY_DOWN ? Edit_Result::Next : Edit_Result::Taken;
            }
            double v = 0;
            // A text that does not read as a number steps from the stored value instead. With a
            // step of 1 and limits of 0 and 10, cursor up turns 9.5 into 10 and not 10.5. The
            // limits may be given in either order, since std::clamp needs the smaller one first.
            if (!Parse_Number(e.text, &v)) v = m->value ? *m->value : 0;
            v += key == WRX_KEY_UP ? m->step : -m->step;
            v = std::clamp(v, std::min(m->minimum, m->maximum), std::max(m->minimum, m->maximum));
            e.text = Format_Value(m->format.c_str(), v);
            // The stepped value counts as untouched again, so a digit typed next starts a new
            // number instead of extending this one.
            e.replace = true;
            return Edit_Result::Going_On;
        }
        default:
            break;
    }
    // Characters are single bytes from 32 to 255 without 127. Other keys are ignored and leave the
    // edit open.
    if (key < 32 || key > 255 || key == 127) return Edit_Result::Going_On;
    if (e.replace) e.text.clear();
    e.replace = false;
    // A text that is full ignores further characters; the last byte of the capacity is kept for
    // the terminating zero.
    if (static_cast<int>(e.text.size()) < capacity - 1) e.text.push_back(static_cast<char>(key));
    return Edit_Result::Going_On;
}

// Writes the edit into the field's variable; false when a float does not read.
bool Take(Wrx_Member& m, const std::string& text) {
    // A number that does not read leaves the variable as it was and gives false, so the callers
    // report no event for it.
    if (m.kind == Wrx_Member_Kind::Float_Field) {
        double v = 0;
        if (!m.value || !Parse_Number(text, &v)) return false;
        *m.value = v;
        return true;
    }
    if (m.kind == Wrx_Member_Kind::Text_Field && m.text) {
        const std::size_t n = std::min(text.size(), std::size_t(Text_Capacity(m) - 1));
        std::memcpy(m.text, text.data(), n);
        m.text[n] = '\0';
        return true;
    }
    return false;
}

// Starts from a fresh state with `replace` set, so the first character typed replaces the old
// text. strnlen keeps the read within the field's capacity even when the buffer holds no
// terminating zero.
void Start_Edit(int handle, const Wrx_Member& m) {
    S.edit = Edit_State{};
    S.edit.member = handle;
    if (m.kind == Wrx_Member_Kind::Float_Field)
        S.edit.text = m.value ? Format_Value(m.format.c_str(), *m.value) : std::string();
    else if (m.text)
        S.edit.text.assign(m.text, strnlen(m.text, std::size_t(Text_Capacity(m) - 1)));
}

// ---- The sheet loop ------------------------------------------------------------

constexpr int kGoOn = -0x7fffffff;

// A close of the window: the break-button code ends the edit; else the frame's
// close function runs, and a script that ran out ends the edit with 0.
int Close(Wrx_Sheet& s, bool ended) {
    // With a break code set the close acts like that button, and the frame's close function does
    // not run.
    if (s.break_code) {
        S.close_asked = false;
        return s.break_code;
    }
    if (S.close_fct) S.close_fct();
    // Cleared only after the close function has run, so that the function can still see the
    // request through getkeymask.
    S.close_asked = false;
    return ended ? 0 : kGoOn;
}

// Finds what a press at (x, y) does and returns the event code, or kGoOn when the sheet loop is to
// go on. The first pass tries all members but the escape areas, the second only those; within a
// pass the member added first wins. Kinds that do nothing themselves let the search go on to
// members lying on them. A press that hits nothing and lies beyond the sheet gives the outside
// event, if one is set.
int Hit(Wrx_Sheet& s, int x, int y, int button) {
    // Buttons and fields lie over the escape areas.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < s.members.size(); ++i) {
            Wrx_Member& m = s.members[i];
            const int handle = static_cast<int>(i) + 1;
            const bool escape = m.kind == Wrx_Member_Kind::Escape_Area;
            if (escape != (pass == 1) || m.activity <= 0 || !Inside(s, m, x, y)) continue;
            // Buttons, fields and the other members answer to the left button only, while an
            // escape area takes any button.
            if (!escape && button != 1) continue;
            switch (m.kind) {
                case Wrx_Member_Kind::Button:
                case Wrx_Member_Kind::Escape_Area:
                    return m.code;
                case Wrx_Member_Kind::Help:
                    Sys().Show_Help(m.topic.c_str());
                    return kGoOn;
                case Wrx_Member_Kind::Float_Field:
                case Wrx_Member_Kind::Text_Field:
                    Start_Edit(handle, m);
                    return kGoOn;
                case Wrx_Member_Kind::Alternative:
                    // The variable is written before the code is returned, so a caller that
                    // handles the event already finds the new choice in it.
                    if (m.selected) *m.selected = m.own_value;
                    Changed(&s);
                    return m.code;
                case Wrx_Member_Kind::Register_Tab:
                    // The register remembers the handle of its current tab, and
                    // Current_Register_Member reads it from there.
                    if (Wrx_Member* r = Member(m.owner)) r->current = handle;
                    Changed(&s);
                    return m.code;
                case Wrx_Member_Kind::String_List: {
                    // With the list's top at 100 on a sheet not dragged, a click at y = 135 gives
                    // (135 - 100) / 16 = 2, the third line. A click below the last line is
                    // ignored.
                    const int line = (y - m.y1 - s.disp_y) / kLineHeight;
                    if (line >= static_cast<int>(m.lines.size())) return kGoOn;
                    if (m.selected) *m.selected = line;
                    Changed(&s);
                    return m.code;
                }
                default:
                    break;  // areas, sliders, registers: the members on them act
            }
        }
    }
    const bool outside =
        x < s.x1 + s.disp_x || x > s.x2 + s.disp_x || y < s.y1 + s.disp_y || y > s.y2 + s.disp_y;
    if (outside && s.outside_event) return s.outside_event;
    return kGoOn;
}

// Ends the field edit; the field's event when the value was taken.
int Finish_Edit(Wrx_Sheet& s, bool take) {
    Wrx_Member* m = Member(S.edit.member);
    // The text is copied out first, because resetting the edit clears it.
    const std::string text = S.edit.text;
    S.edit = Edit_State{};
    // A dropped edit or an unreadable number gives no event, and the field goes back to showing
    // its old value.
    if (!m || !take || !Take(*m, text)) return kGoOn;
    Changed(&s);
    return m->code;
}

int Edit_Field_Key(Wrx_Sheet& s, int key) {
    Wrx_Member* m = Member(S.edit.member);
    // Without a member for the handle there is nothing to edit; the edit is given up and the key
    // stays pending.
    if (!m) {
        S.edit = Edit_State{};
        return kGoOn;
    }
    // The edit uses the key up, so hitkey and getkey must not report it a second time.
    S.pending_key = -1;
    const bool is_float = m->kind == Wrx_Member_Kind::Float_Field;
    const int capacity = is_float ? 512 : Text_Capacity(*m);
    switch (Edit_Key(S.edit, key, is_float, capacity, m)) {
        case Edit_Result::Going_On:
            // In auto mode a step with the cursor keys is written to the variable at once and its
            // event returned, while S.edit stays open. The caller can follow the value and enter
            // the sheet loop again, and the next key goes on with the same edit.
            if (s.auto_mode && (key == WRX_KEY_UP || key == WRX_KEY_DOWN)) {
                Take(*m, S.edit.text);
                Changed(&s);
                return m->code;
            }
            return kGoOn;
        case Edit_Result::Dropped:
            return Finish_Edit(s, false);
        default:
            return Finish_Edit(s, true);
    }
}

// Carries out an event that the window system has already tied to a member. No position is tested
// as in Hit: e.member is the handle, e.text the new text of a field and e.x the line chosen in a
// list. It also sends no Sheet_Changed back to the window system.
int Act(Wrx_Sheet& s, const Wrx_Event& e) {
    Wrx_Member* m = Member(e.member);
    if (!m || m->activity <= 0) return kGoOn;
    switch (m->kind) {
        case Wrx_Member_Kind::Button:
        case Wrx_Member_Kind::Escape_Area:
            return m->code;
        case Wrx_Member_Kind::Help:
            Sys().Show_Help(m->topic.c_str());
            return kGoOn;
        case Wrx_Member_Kind::Float_Field:
        case Wrx_Member_Kind::Text_Field:
            return Take(*m, e.text) ? m->code : kGoOn;
        case Wrx_Member_Kind::Alternative:
            if (m->selected) *m->selected = m->own_value;
            return m->code;
        case Wrx_Member_Kind::Register_Tab:
            if (Wrx_Member* r = Member(m->owner)) r->current = e.member;
            return m->code;
        case Wrx_Member_Kind::String_List:
            if (e.x < 0 || e.x >= static_cast<int>(m->lines.size())) return kGoOn;
            if (m->selected) *m->selected = e.x;
            return m->code;
        default:
            return kGoOn;
    }
}

int Wheel(Wrx_Sheet& s, int steps) {
    // An active escape area under the mouse goes first and turns the wheel into its event; only
    // without one does the first active area under the mouse scroll.
    for (std::size_t i = 0; i < s.members.size(); ++i) {
        Wrx_Member& m = s.members[i];
        if (m.activity <= 0 || !Inside(s, m, M_XPOS, M_YPOS)) continue;
        if (m.kind == Wrx_Member_Kind::Escape_Area) return m.code;
    }
    for (std::size_t i = 0; i < s.members.size(); ++i) {
        Wrx_Member& m = s.members[i];
        if (m.kind != Wrx_Member_Kind::Area || m.activity <= 0 || !Inside(s, m, M_XPOS, M_YPOS))
            continue;
        const int before = m.scroll_y;
        // One wheel step moves three steps of the area: with step_y = 16 a step of 1 lowers the
        // origin by 48. Clamp_Origin stops it at the ends, and the area is painted only if the
        // origin really moved.
        m.scroll_y -= steps * 3 * std::max(1, m.step_y);
        Clamp_Origin(m);
        if (m.scroll_y != before) Sys().Paint_Area(s, static_cast<int>(i) + 1);
        break;
    }
    return kGoOn;
}

// Turns one event into the value Edit_Prop_Sheet returns, or kGoOn to keep waiting. Zero is a real
// result and ends the loop, so "nothing happened" needs a value of its own.
int Sheet_Event(Wrx_Sheet& s, const Wrx_Event& e) {
    switch (e.kind) {
        case Wrx_Event_Kind::Idle:
            Run_Idle(true);
            return kGoOn;
        case Wrx_Event_Kind::Close:
            // A close throws away the text typed so far; the field keeps its old value.
            if (S.edit.member) S.edit = Edit_State{};
            return Close(s, false);
        case Wrx_Event_Kind::Press: {
            if (S.edit.member) {
                // A press ends an open edit, whose text is taken only in auto mode, and then acts
                // as usual. The field is finished first, because the press may start the edit of
                // another one. When both give an event the press wins, though the field's value
                // has been written by then.
                const int field = Finish_Edit(s, s.auto_mode);
                const int hit = Hit(s, e.x, e.y, e.button);
                return hit != kGoOn ? hit : field;
            }
            return Hit(s, e.x, e.y, e.button);
        }
        case Wrx_Event_Kind::Move:
            for (const Wrx_Member& m : s.members)
                if (m.kind == Wrx_Member_Kind::Escape_Area && m.move_events && m.activity > 0 &&
                    Inside(s, m, e.x, e.y))
                    return m.code;
            return kGoOn;
        case Wrx_Event_Kind::Wheel:
            return Wheel(s, e.wheel);
        case Wrx_Event_Kind::Key:
            // An open edit gets the key before the sheet does, so Escape and Return end the edit
            // first and not the whole sheet.
            if (S.edit.member) return Edit_Field_Key(s, e.key);
            if (e.key == WRX_KEY_ESCAPE && s.break_code) {
                S.pending_key = -1;
                return s.break_code;
            }
            if (e.key == WRX_KEY_RETURN && s.ok_code) {
                S.pending_key = -1;
                return s.ok_code;
            }
            return 0;  // the key stays pending for the caller
        case Wrx_Event_Kind::Member:
            return Act(s, e);
        case Wrx_Event_Kind::Drag:
            if (s.movable) {
                // A drag event carries a distance, which is added up here, while the members keep
                // their coordinates.
                s.disp_x += e.x;
                s.disp_y += e.y;
                Sys().Sheet_Changed(s);
            }
            return kGoOn;
        default:
            return kGoOn;
    }
}

// What a standalone edit at (x, y) shows: the text typed so far in a white
// box with the caret after it (the old text on the selection colour until
// the first key replaces it).  The box keeps the widest extent drawn, so
// that a shorter text leaves nothing of a longer one.
struct Short_Edit_View {
    int x = 0, y = 0;
    int right = 0;  // right edge of the widest box drawn
    void Draw(const Edit_State& e) {
        // The caller's drawing colour is read first and set again at the end, as the edit runs in
        // the middle of the caller's own drawing.
        int colour = 0;
        pxQFgc(&colour);
        const int n = static_cast<int>(e.text.size());
        const int w = n > 0 ? pxQTxX(e.text.c_str(), n) : 0;
        const int tx = x + 8, baseline = y + 14;
        // The edge only moves outwards, so after a shorter text the white box still covers the
        // longer one drawn before.
        right = std::max(right, tx + w + 6);
        pxFgc(Nearest_Color_Index(255, 255, 255));
        pxRect(x + 2, y + 1, right, y + 19);
        if (e.replace && n > 0) {
            pxFgc(Nearest_Color_Index(173, 214, 255));
            pxRect(tx - 1, y + 2, tx + w, y + 18);
        }
        pxFgc(BLACK_CI);
        if (n > 0) pxText(tx, baseline, e.text.c_str(), n);
        pxLine(tx + w + 1, y + 3, tx + w + 1, y + 17);
        pxFgc(colour);
    }
};

// A standalone edit (Short_Edit_Text, Short_Edit_Float); shown at the
// view's place when one is given.
Edit_Result Short_Edit(Edit_State& e, bool is_float, int capacity, const Wrx_Member* m,
                       Short_Edit_View* view = nullptr) {
    // Cleared at the start, so that an edit ended without a key does not leave the key of an
    // earlier edit behind.
    LAST_SHEET_EDIT_KEY = 0;
    if (view) view->Draw(e);
    for (;;) {
        Wrx_Event ev;
        if (!Fetch(ev, -1)) {
            // Once the events have ended nobody can finish the edit, so it is dropped and the
            // caller's value stays.
            if (Sys().Ended()) return Edit_Result::Dropped;
            continue;
        }
        switch (ev.kind) {
            case Wrx_Event_Kind::Key: {
                S.pending_key = -1;
                const Edit_Result r = Edit_Key(e, ev.key, is_float, capacity, m);
                if (r != Edit_Result::Going_On) {
                    LAST_SHEET_EDIT_KEY = ev.key;
                    return r;
                }
                if (view) view->Draw(e);
                break;
            }
            case Wrx_Event_Kind::Press:
            case Wrx_Event_Kind::Member:
                // A click elsewhere, or a button of the window, takes the
                // text and then acts as it would without the edit.
                S.unread = std::move(ev);
                return Edit_Result::Taken;
            case Wrx_Event_Kind::Close:
                // The close is put back for the loop around this edit, which has to act on it as
                // well; the text is given up.
                S.unread = std::move(ev);
                return Edit_Result::Dropped;
            case Wrx_Event_Kind::Idle:
                Run_Idle(false);
                break;
            default:
                break;
        }
    }
}

}  // namespace

bool Double_Format(const char* format) {
    if (!format) return false;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++p;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        // The end of the text is tested first, because strchr also finds the terminating zero and
        // would accept a format that stops after the percent sign.
        if (!*p || !std::strchr("feEgG", *p)) return false;
        ++conversions;
    }
    return conversions == 1;
}

// ---- Mouse and keys ------------------------------------------------------------

int Get_Mouse_Event(void) {
    // A button that a program pressed on the user's behalf (a table that
    // clicks the row above) is already up: its release has happened.
    if ((M_LEFT && !S.left_down) || (M_RIGHT && !S.right_down)) {
        // Only a button set by a program falls here; one that the user really holds down stays
        // down. No event is fetched for this.
        if (!S.left_down) M_LEFT = 0;
        if (!S.right_down) M_RIGHT = 0;
        return 1;
    }
    for (;;) {
        Wrx_Event e;
        if (!Fetch(e, -1)) {
            if (Sys().Ended()) return 0;
            continue;
        }
        switch (e.kind) {
            case Wrx_Event_Kind::Press:
            case Wrx_Event_Kind::Release:
            case Wrx_Event_Kind::Move:
            case Wrx_Event_Kind::Wheel:
                return 1;
            case Wrx_Event_Kind::Idle:
                Run_Idle(false);
                break;
            // A key or a close does not end this wait, but Fetch has noted it for hitkey and
            // getkeymask.
            default:
                break;
        }
    }
}

// Only looks at the key noted last and fetches nothing, so a key shows up here after some wait has
// run Fetch. The key stays until getkey takes it; -1 means none.
int hitkey(void) {
    return S.pending_key;
}

int getkey(void) {
    // Waits until Fetch has noted a key and runs the idle function meanwhile. Mouse events that
    // arrive during the wait are used up and leave only the new mouse state. The result is -1 when
    // the events have ended.
    while (S.pending_key < 0) {
        Wrx_Event e;
        if (!Fetch(e, -1) && Sys().Ended()) return -1;
        if (e.kind == Wrx_Event_Kind::Idle) Run_Idle(false);
    }
    const int key = S.pending_key;
    S.pending_key = -1;
    return key;
}

// Gives 1 when a close was asked for, or when the events have ended and the last key has been
// read. A program that polls for input can leave its loop by it.
int getkeymask(void) {
    return S.close_asked || (Sys().Ended() && S.pending_key < 0) ? 1 : 0;
}

void InitWRXMessage(WRX_Message* message) {
    if (!message) return;
    *message = WRX_Message{};
    message->key = -1;
}

// Waits for an event of a kind in the mask, fills in the message and returns the kind. It returns
// 0 when the events have ended or when a member of the sheet was used, so a caller has to leave
// its own loop on 0.
int GetWRXMessage(int mask, WRX_Message* message) {
    WRX_Message local{};
    InitWRXMessage(&local);
    // The local message stands in when the caller passes none, so the code below can write without
    // asking.
    WRX_Message& m = message ? *message : local;
    const int wait = m.wait_ms > 0 ? m.wait_ms : -1;
    if (mask & WRX_MSG_POLL) {
        m.kind = 0;
        return 0;
    }
    for (;;) {
        Wrx_Event e;
        int kind = 0;
        if (!Fetch(e, (mask & WRX_MSG_TIMEOUT) ? wait : -1)) {
            if (Sys().Ended()) {
                m.kind = 0;
                return 0;
            }
            if (mask & WRX_MSG_TIMEOUT) kind = WRX_MSG_TIMEOUT;
        } else {
            switch (e.kind) {
                case Wrx_Event_Kind::Press:
                case Wrx_Event_Kind::Release:
                    kind = e.button == 2 ? WRX_MSG_RIGHT : WRX_MSG_LEFT;
                    break;
                case Wrx_Event_Kind::Move:
                    kind = WRX_MSG_MOVE;
                    break;
                case Wrx_Event_Kind::Wheel:
                    kind = WRX_MSG_WHEEL;
                    break;
                case Wrx_Event_Kind::Key:
                    kind = WRX_MSG_KEY;
                    break;
                case Wrx_Event_Kind::Close:
                case Wrx_Event_Kind::Resize:
                    kind = WRX_MSG_FRAME;
                    break;
                case Wrx_Event_Kind::Idle:
                    Run_Idle(false);
                    // An idle event counts as a timeout when the timer is on or the caller gave a
                    // waiting time; the mask must ask for WRX_MSG_TIMEOUT too, or it is passed
                    // over below.
                    if (S.timer_on || m.wait_ms > 0) kind = WRX_MSG_TIMEOUT;
                    break;
                default:
                    break;
            }
        }
        if (e.kind == Wrx_Event_Kind::Member) {
            // A button of the sheet was pressed: the wait ends and the
            // sheet loop acts on it.
            S.unread = std::move(e);
            m.kind = 0;
            return 0;
        }
        // Events that the mask leaves out are used up here, but Fetch has already brought the
        // mouse state and the pending key up to date with them.
        if (!(kind & mask)) continue;
        // A copy is kept, so that Repeat_Last_WRX_Message can put the event back for the next
        // wait.
        S.last_message = e;
        m.kind = kind;
        m.x = M_XPOS;
        m.y = M_YPOS;
        m.buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
        m.key = S.pending_key;
        m.wheel = kind == WRX_MSG_WHEEL ? e.wheel : 0;
        return kind;
    }
}

// Puts the event of the last message back, so that the next wait of any kind takes it again. It
// works once per message, since the kept event is cleared; a second call changes nothing.
void Repeat_Last_WRX_Message(void) {
    if (S.last_message) S.unread = std::move(S.last_message);
    S.last_message.reset();
}

// ---- Idle work, timer, wheel -----------------------------------------------------

void Set_CallSometimesFunc_to_PS(WRX_Periodic_Function fn) {
    S.periodic = fn;
}
WRX_Periodic_Function Get_CallSometimesFunc_of_PS(void) {
    return S.periodic;
}
// Only stores the function; it runs in the waits once Activate_Call_Allways_Function has switched
// it on.
void Define_Call_Allways_Function(void (*fn)()) {
    S.idle = fn;
}
void Activate_Call_Allways_Function(int on) {
    S.idle_on = on != 0;
}
// Starts no clock: the flag only lets GetWRXMessage report an idle event as WRX_MSG_TIMEOUT. The
// state before is returned, so that a caller can set it again later.
int WRXSetTimer(int on) {
    const int before = S.timer_on;
    S.timer_on = on != 0;
    return before;
}
// While this is off Fetch drops wheel events, so neither M_SCROLL nor the sheet under the mouse
// notices them. The return value is the state before.
int Set_MouseWheel_Activity(int on) {
    const int before = S.wheel_on;
    S.wheel_on = on != 0;
    return before;
}
int Get_MouseWheel_Activity(void) {
    return S.wheel_on;
}

// ---- Frame and clipboard -----------------------------------------------------------

void WRXSetFrameTitle(const char* title) {
    S.frame_title.assign(title ? title : "", 0, kMaxTitle);
    Sys().Frame_Changed();
}
void WRXSetCloseFct(void (*fn)()) {
    S.close_fct = fn;
}
void WRXSetSizeFct(void (*fn)(int, int)) {
    S.size_fct = fn;
}
void WRXSetMinMaxSize(int min_w, int min_h, int max_w, int max_h) {
    // The maximum is never kept below the minimum: a min_w of 400 with a max_w of 0 gives 400 for
    // both.
    S.min_w = std::max(0, min_w);
    S.min_h = std::max(0, min_h);
    S.max_w = std::max(S.min_w, max_w);
    S.max_h = std::max(S.min_h, max_h);
    Sys().Frame_Changed();
}
const char* WRXGetFrameTitle(void) {
    return S.frame_title.c_str();
}

int WRXSetClipboardText(const char* text) {
    Sys().Set_Clipboard(text ? text : "");
    return 0;
}
// Copies as much of the clipboard as fits together with its terminating zero and returns the
// number of bytes copied, so a size of 1 gives an empty text and 0. Without a buffer the result is
// -1.
int WRXGetClipboardText(char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    const std::string text = Sys().Clipboard();
    const std::size_t n = std::min(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// ---- Sheets ---------------------------------------------------------------------

const WRX_Raster* const SYMBOLIC_OK_RASTER = &ok_raster;
const WRX_Raster* const SYMBOLIC_BREAK_RASTER = &break_raster;
const WRX_Raster* const SYMBOLIC_MORE_RASTER = &more_raster;

void Init_Prop_Sheets(void) {}

// Puts a new sheet on top of the stack. From then on the Add calls and member handles refer to it,
// until it is undefined or another sheet is put above it. Nothing is shown before
// Activate_Prop_Sheet. The result is the sheet's number, or -1 when the stack is full.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int movable, const char* title,
                      int budget, int mode) {
    if (static_cast<int>(S.sheets.size()) >= WRX_MAX_SHEETS) return -1;
    auto s = std::make_unique<Wrx_Sheet>();
    // The lowest free number is taken: with sheets 1 and 3 open the new one becomes 2. A number
    // may therefore come back after its sheet was removed.
    int number = 1;
    while (Sheet_Number(number)) ++number;
    s->number = number;
    s->x1 = std::min(x1, x2);
    s->x2 = std::max(x1, x2);
    s->y1 = std::min(y1, y2);
    s->y2 = std::max(y1, y2);
    s->framed = framed != 0 && !S.no_frame_next;
    // A title bar can always be dragged: the sheets that remember where the
    // user left them are framed whatever their `movable` argument says.
    s->movable = movable != 0 || s->framed;
    s->title.assign(title ? title : "", 0, kMaxTitle);
    s->budget = std::clamp(budget, 1, kMaxMembers);
    // The budget only reserves memory, so that the members seldom have to move; Add goes on past
    // it up to kMaxMembers.
    s->members.reserve(std::size_t(s->budget));
    S.no_frame_next = false;
    // An edit names its field by a handle on the top sheet, and with another sheet on top that
    // handle would mean a different member.
    S.edit = Edit_State{};
    S.sheets.push_back(std::move(s));
    return number;
}

void Set_NoFrameFlag_to_Next_PropSheet(void) {
    S.no_frame_next = true;
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    // The headless window system has no mouse to keep; a window system with
    // one restricts the pointer while the whole-screen sheet is shown.
    S.mouse_x1 = std::min(x1, x2);
    S.mouse_x2 = std::max(x1, x2);
    S.mouse_y1 = std::min(y1, y2);
    S.mouse_y2 = std::max(y1, y2);
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    S.base_x1 = std::min(x1, x2);
    S.base_x2 = std::max(x1, x2);
    S.base_y1 = std::min(y1, y2);
    S.base_y2 = std::max(y1, y2);
}

void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (!x1 || !y1 || !x2 || !y2) return;
    // A right or lower edge below 0 means that no base was set, and the whole screen is used in
    // that direction.
    const int bx1 = S.base_x2 < 0 ? 0 : S.base_x1, bx2 = S.base_x2 < 0 ? NPIXEL_X - 1 : S.base_x2;
    const int by1 = S.base_y2 < 0 ? 0 : S.base_y1, by2 = S.base_y2 < 0 ? NPIXEL_Y - 1 : S.base_y2;
    // Moves a span into lo..hi and keeps its length where it fits: 900..1100 in 0..1023 becomes
    // 823..1023. A span longer than the range ends up as the whole range.
    auto fit = [](int* a, int* b, int lo, int hi) {
        if (*a > *b) std::swap(*a, *b);
        if (*b > hi) {
            *a -= *b - hi;
            *b = hi;
        }
        if (*a < lo) {
            *b = std::min(hi, *b + (lo - *a));
            *a = lo;
        }
    };
    fit(x1, x2, bx1, bx2);
    fit(y1, y2, by1, by2);
}

int Activate_Prop_Sheet(void) {
    Wrx_Sheet* s = Current();
    if (!s) return 1;
    // Set before the window system is told, because Wrx_Paint_Area_Now paints nothing on a sheet
    // that is not active. The areas follow once the sheet itself is shown.
    s->active = true;
    Sys().Sheet_Shown(*s);
    for (std::size_t i = 0; i < s->members.size(); ++i)
        if (s->members[i].kind == Wrx_Member_Kind::Area && s->members[i].activity > 0)
            Sys().Paint_Area(*s, static_cast<int>(i) + 1);
    return 0;
}

// Runs the top sheet until an event gives a result. Callbacks may put sheets above this one, but
// have to remove them before they return, because handles are looked up on the top sheet; they
// must not remove this one, which is used through a plain pointer.
int Edit_Prop_Sheet(void) {
    Wrx_Sheet* s = Current();
    if (!s) return 0;
    for (;;) {
        // Looked at before each wait, so a call of End_Edit_Prop_Sheet from a callback takes
        // effect once the event in hand is done and gave no result of its own.
        if (S.end_asked) {
            S.end_asked = false;
            return S.end_code;
        }
        Wrx_Event e;
        int result = kGoOn;
        if (!Fetch(e, -1)) {
            if (Sys().Ended()) {
                S.edit = Edit_State{};
                // The end of the events is treated as a close of the window: it gives the break
                // code or, without one, 0 after the close function has run.
                result = Close(*s, true);
            } else {
                Run_Idle(true);
            }
        } else {
            result = Sheet_Event(*s, e);
        }
        // Written before the result is checked, so that the caller's variables are up to date when
        // the loop returns.
        if (s->dx) *s->dx = s->disp_x;
        if (s->dy) *s->dy = s->disp_y;
        if (result != kGoOn) return result;
    }
}

void End_Edit_Prop_Sheet(int code) {
    S.end_asked = true;
    S.end_code = code;
}

int Undefine_Prop_Sheet(void) {
    if (S.sheets.empty()) return 1;
    // Taken off the stack before the window system is told, so the sheet below is already the
    // current one by then. The local pointer keeps the removed sheet alive until the call is over.
    std::unique_ptr<Wrx_Sheet> s = std::move(S.sheets.back());
    S.sheets.pop_back();
    S.edit = Edit_State{};
    if (s->active) Sys().Sheet_Removed(*s);
    return 0;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
    Wrx_Sheet* s = Current();
    if (!s) return;
    // The pointers are kept and written after each event of the sheet loop, so the variables must
    // live as long as the sheet is edited. NULL ends the writing.
    s->dx = dx;
    s->dy = dy;
    if (dx) *dx = s->disp_x;
    if (dy) *dy = s->disp_y;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    Wrx_Sheet* s = Current();
    if (dx) *dx = s ? s->disp_x : 0;
    if (dy) *dy = s ? s->disp_y : 0;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) {
    if (Wrx_Sheet* s = Current()) s->auto_mode = true;
}
// The code that Escape and a close of the window return. With 0 there is none: Escape then stays
// pending for the caller, and a close runs the frame's close function.
void Set_Windows_Break_Button(int code) {
    if (Wrx_Sheet* s = Current()) s->break_code = code;
}
void Set_Windows_OK_Button(int code) {
    if (Wrx_Sheet* s = Current()) s->ok_code = code;
}
// An event of 0 means none, and a press beyond the sheet then has no effect.
void Set_ClickOutsideEvent_to_PS(int event) {
    if (Wrx_Sheet* s = Current()) s->outside_event = event;
}
int Current_Prop_Sheet(void) {
    const Wrx_Sheet* s = Current();
    return s ? s->number : 0;
}

// The sheet stays owned by the stack, so the pointer is good only until the sheet is undefined. An
// unknown number gives NULL.
const Wrx_Sheet* Wrx_Sheet_Of(int number) {
    return Sheet_Number(number);
}

void Wrx_Reset_Sheets(void) {
    while (!S.sheets.empty()) Undefine_Prop_Sheet();
    // Comes after the sheets have been undefined one by one; assigning first would drop active
    // sheets without telling the window system.
    S = State{};
    M_LEFT = M_RIGHT = M_SCROLL = M_XPOS = M_YPOS = 0;
}

// ---- Members ----------------------------------------------------------------------

namespace {

// A member of the kind on the screen rectangle (inclusive).
Wrx_Member Member_In(Wrx_Member_Kind kind, int x1, int y1, int x2, int y2) {
    Wrx_Member m;
    m.kind = kind;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    return m;
}

}  // namespace

int Add_Single_Button_to_PS(int x, int y, int framed, int code, int mode, const WRX_Raster* raster,
                            int flags) {
    // The raster gives the size, 24 pixels where it has none. Both edges belong to the button,
    // hence the - 1: at x = 10 a width of 24 covers 10 to 33.
    const int w = raster && raster->width > 0 ? std::min(raster->width, 4096) : 24;
    const int h = raster && raster->height > 0 ? std::min(raster->height, 4096) : 24;
    Wrx_Member m = Member_In(Wrx_Member_Kind::Button, x, y, x + w - 1, y + h - 1);
    m.framed = framed;
    m.code = code;
    m.raster = raster;
    return Add(std::move(m));
}

int Add_Help_to_PS(int x, int y, int framed, int, int, const char* topic) {
    Wrx_Member m = Member_In(Wrx_Member_Kind::Help, x, y, x + 23, y + 23);
    m.framed = framed;
    m.topic.assign(topic ? topic : "", 0, kMaxTitle);
    return Add(std::move(m));
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int, int event) {
    Wrx_Member m = Member_In(Wrx_Member_Kind::Escape_Area, x1, y1, x2, y2);
    m.code = event;
    return Add(std::move(m));
}

// While this is on, a mere move over the area makes the sheet loop return the area's event, with
// no button pressed.
void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    if (Wrx_Member* m = Member(area)) m->move_events = on != 0;
}

// The variable stays the caller's and is written each time an edit is taken, so it must outlive
// the sheet. The width counts characters: 10 of them make the field reach from x to x + 10 * 8 +
// 8, that is x + 88.
int Add_Float_to_PS(int x, int y, int width, const char* format, int framed, int event,
                    double* value) {
    width = std::clamp(width, 1, 64);
    Wrx_Member m =
        Member_In(Wrx_Member_Kind::Float_Field, x, y, x + width * kCharWidth + 8, y + 19);
    m.framed = framed;
    m.code = event;
    m.format = Double_Format(format) ? format : "%g";
    m.value = value;
    return Add(std::move(m));
}

void Add_SingleStep_to_Float(int field, double minimum, double step, double maximum) {
    Wrx_Member* m = Member(field);
    if (!m || m->kind != Wrx_Member_Kind::Float_Field) return;
    // A limit that is not finite would spoil the clamping of a step, so the field is left without
    // stepping and the cursor keys end its edit.
    if (!std::isfinite(minimum) || !std::isfinite(step) || !std::isfinite(maximum)) return;
    m->has_step = true;
    m->minimum = minimum;
    m->step = step;
    m->maximum = maximum;
}

// The caller's buffer needs room for length + 1 bytes, as taking an edit writes up to `length`
// characters and a terminating zero into it.
int Add_Text_to_PS(int x, int y, int length, int framed, int event, char* text) {
    length = std::clamp(length, 1, 511);
    Wrx_Member m =
        Member_In(Wrx_Member_Kind::Text_Field, x, y, x + length * kCharWidth + 8, y + 19);
    m.framed = framed;
    m.code = event;
    m.text = text;
    m.capacity = length + 1;
    return Add(std::move(m));
}

// Lets a field hold more text than its width shows. The capacity counts the terminating zero, and
// the buffer given to Add_Text_to_PS must be that large.
void Set_Text_Button_to_ScrollMode(int field, int capacity) {
    Wrx_Member* m = Member(field);
    if (m && m->kind == Wrx_Member_Kind::Text_Field && capacity >= 1)
        m->capacity = std::min(capacity, 65536);
}

// Buttons given the same `selected` form a group: a click stores the value of the button clicked
// there and so replaces the choice made before.
int Add_Alternativ_Button_to_PS(int x, int y, int layout, int event, int* selected, int value,
                                const char* text) {
    std::string label;
    label.assign(text ? text : "", 0, kMaxTitle);
    const int x2 = x + 20 + pxQTxX(label.c_str(), -1);
    Wrx_Member m = Member_In(Wrx_Member_Kind::Alternative, x, y, x2, y + 15);
    m.label = std::move(label);
    m.code = event;
    m.selected = selected;
    m.own_value = value;
    return Add(std::move(m));
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int strip_bottom) {
    Wrx_Member m = Member_In(Wrx_Member_Kind::Register, x1, y1, x2, y2);
    // In a register own_value holds the lower edge of the tab strip, from which
    // Add_Member_to_Register takes the height of its tabs.
    m.own_value = strip_bottom;
    return Add(std::move(m));
}

int Add_Member_to_Register(int reg, int left, int right, int framed, int event) {
    Wrx_Member* r = Member(reg);
    if (!r || r->kind != Wrx_Member_Kind::Register) return 0;
    Wrx_Member m =
        Member_In(Wrx_Member_Kind::Register_Tab, left, r->y1, right, std::max(r->y1, r->own_value));
    m.framed = framed;
    m.code = event;
    m.owner = reg;
    // Read before Add, which may move the members and leave r pointing nowhere; the register is
    // looked up again afterwards for the same reason. The first tab added becomes the current one.
    const bool first = r->current == 0;
    const int handle = Add(std::move(m));
    if (first && handle) Member(reg)->current = handle;
    return handle;
}

int Current_Register_Member(int reg) {
    const Wrx_Member* r = Member(reg);
    return r && r->kind == Wrx_Member_Kind::Register ? r->current : 0;
}

// Switches the tab from the program, without an event. A member that is not a tab of this very
// register is refused.
void Select_Register_Member(int reg, int member) {
    Wrx_Sheet* s = nullptr;
    Wrx_Member* r = Member(reg, &s);
    const Wrx_Member* m = Member(member);
    if (!r || !m || r->kind != Wrx_Member_Kind::Register || m->owner != reg) return;
    r->current = member;
    Changed(s);
}

int Add_Stringlist_to_PS(int x1, int y1, int x2, int y2, int event, int* selected) {
    Wrx_Member m = Member_In(Wrx_Member_Kind::String_List, x1, y1, x2, y2);
    m.code = event;
    m.selected = selected;
    return Add(std::move(m));
}

// A text and its colour are added together, so one index serves both vectors.
void Fill_Stringlist_of_PS(int list, int colour, const char* text) {
    Wrx_Sheet* s = nullptr;
    Wrx_Member* m = Member(list, &s);
    if (!m || m->kind != Wrx_Member_Kind::String_List) return;
    if (static_cast<int>(m->lines.size()) >= kMaxListLines) return;
    m->lines.emplace_back(text ? text : "");
    m->colours.push_back(colour);
    Changed(s);
}

int Stringlist_Count_PS(int list) {
    const Wrx_Member* m = Member(list);
    return m && m->kind == Wrx_Member_Kind::String_List ? static_cast<int>(m->lines.size()) : 0;
}

// The pointer leads into the list itself: a further line may move the texts, so it should be used
// before the list grows or the sheet goes.
const char* Stringlist_Text_PS(int list, int index) {
    const Wrx_Member* m = Member(list);
    if (!m || m->kind != Wrx_Member_Kind::String_List || index < 0 ||
        index >= static_cast<int>(m->lines.size()))
        return nullptr;
    return m->lines[std::size_t(index)].c_str();
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int framed, int, int step_x,
                              int step_y, WRX_Area_Draw draw, void* user, int) {
    Wrx_Member m = Member_In(Wrx_Member_Kind::Area, x1, y1, x2, y2);
    m.framed = framed;
    // A step of at least 1 keeps the wheel working; the draw function and `user` are kept as given
    // for Wrx_Paint_Area_Now.
    m.step_x = std::clamp(step_x, 1, 1000);
    m.step_y = std::clamp(step_y, 1, 1000);
    m.draw = draw;
    m.user = user;
    return Add(std::move(m));
}

namespace {
int Add_Slider(int area, bool vertical, int width) {
    Wrx_Member* a = Member(area);
    if (!a || a->kind != Wrx_Member_Kind::Area) return 0;
    // Along the right edge or below the area, 17 pixels wide.
    Wrx_Member m = vertical
                       ? Member_In(Wrx_Member_Kind::Slider, a->x2 + 1, a->y1, a->x2 + 17, a->y2)
                       : Member_In(Wrx_Member_Kind::Slider, a->x1, a->y2 + 1, a->x2, a->y2 + 17);
    m.owner = area;
    m.own_value = vertical;
    const int handle = Add(std::move(m));
    // The area is looked up again, because Add may have moved the members and the pointer from
    // above no longer counts.
    if (handle) (vertical ? Member(area)->vslider : Member(area)->hslider) = handle;
    return handle;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int width, int, int, int) {
    return Add_Slider(area, true, width);
}
int Add_HSlider_to_Scrollable_Area(int area, int width, int, int, int) {
    return Add_Slider(area, false, width);
}
void Set_VSlider_Speed(int, double, double) {}
void Set_HSlider_Speed(int, double, double) {}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height) {
    Wrx_Member* a = Member(area);
    if (!a || a->kind != Wrx_Member_Kind::Area) return;
    a->virtual_w = std::max(0, width);
    a->virtual_h = std::max(0, height);
    // Contents that have shrunk pull an origin beyond their new end back. Nothing is painted here;
    // that takes a call of Redraw_Scrollable_Area_PS.
    Clamp_Origin(*a);
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y) {
    Wrx_Member* a = Member(area);
    if (!a || a->kind != Wrx_Member_Kind::Area) return;
    a->scroll_x = scroll_x;
    a->scroll_y = scroll_y;
    // An origin out of range goes to the nearest one allowed, so a caller can reach the end of the
    // contents with any large scroll_y.
    Clamp_Origin(*a);
}

void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y) {
    const Wrx_Member* a = Member(area);
    if (!a || a->kind != Wrx_Member_Kind::Area) return;
    if (scroll_x) *scroll_x = a->scroll_x;
    if (scroll_y) *scroll_y = a->scroll_y;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    Wrx_Sheet* s = nullptr;
    Wrx_Member* a = Member(area, &s);
    if (!a || a->kind != Wrx_Member_Kind::Area) return;
    a->x1 = std::min(x1, x2);
    a->x2 = std::max(x1, x2);
    a->y1 = std::min(y1, y2);
    a->y2 = std::max(y1, y2);
    // Another size changes how far the origin may go, so it is checked again before the window
    // system hears of the change.
    Clamp_Origin(*a);
    Changed(s);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    if (Wrx_Member* a = Member(area)) a->framed = flag;
}

void Redraw_Scrollable_Area_PS(int area) {
    Wrx_Sheet* s = nullptr;
    Wrx_Member* a = Member(area, &s);
    if (a && a->kind == Wrx_Member_Kind::Area && s->active && a->activity > 0)
        Sys().Paint_Area(*s, area);
}

// Runs the area's draw function with the viewport set to the area, and sets the old viewport again
// afterwards. The sheet is found by its number and not as the top one, so areas of sheets further
// down can be painted too. The function gets the scroll origin and the area's place on the screen,
// with the drag of the sheet included.
void Wrx_Paint_Area_Now(int sheet, int area) {
    Wrx_Sheet* s = Sheet_Number(sheet);
    if (!s || !s->active || area < 1 || area > static_cast<int>(s->members.size())) return;
    const Wrx_Member& a = s->members[std::size_t(area - 1)];
    if (a.kind != Wrx_Member_Kind::Area || a.activity <= 0 || !a.draw) return;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int x1 = a.x1 + s->disp_x, y1 = a.y1 + s->disp_y;
    const int x2 = a.x2 + s->disp_x, y2 = a.y2 + s->disp_y;
    pxView(x1, y1, x2, y2);
    a.draw(area, a.scroll_x, a.scroll_y, x1, y1, x2, y2, a.user);
    pxView(vx1, vy1, vx2, vy2);
}

// A member with a state of 0 or less is passed over by clicks, the wheel and member events. An
// area that becomes active is painted after the sheet's change is reported, so that its contents
// come last.
void Change_Activity_PS(int member, int state) {
    Wrx_Sheet* s = nullptr;
    Wrx_Member* m = Member(member, &s);
    if (!m) return;
    m->activity = state;
    Changed(s);
    if (m->kind == Wrx_Member_Kind::Area && state > 0 && s->active) Sys().Paint_Area(*s, member);
}

// An unknown handle gives 0, the same as an inactive member.
int ActivState_of_Button_PS(int member) {
    const Wrx_Member* m = Member(member);
    return m ? m->activity : 0;
}

void Change_Action_State_PS(int member, int state) {
    Wrx_Sheet* s = nullptr;
    if (Wrx_Member* m = Member(member, &s)) {
        m->action_state = state;
        Changed(s);
    }
}

void Set_Comment_to_Button_PS(int member, const char* comment) {
    if (Wrx_Member* m = Member(member)) m->comment.assign(comment ? comment : "", 0, kMaxTitle);
}

const char* Comment_of_Button_PS(int member) {
    const Wrx_Member* m = Member(member);
    return m ? m->comment.c_str() : nullptr;
}

void Reset_Button_Frame(int) {}
void Snap_Colored_Layout_of_Single_Button(int) {}

void Move_Mouse_Cursor_to_Button_of_PS(int member, int dx, int dy) {
    Wrx_Sheet* s = nullptr;
    const Wrx_Member* m = Member(member, &s);
    if (!m) return;
    // The middle of the member, moved by dx and dy: a member from x 10 to 33 gives (10 + 33) / 2 =
    // 21. Only the two globals change.
    M_XPOS = (m->x1 + m->x2) / 2 + s->disp_x + dx;
    M_YPOS = (m->y1 + m->y2) / 2 + s->disp_y + dy;
}

// Draws at once and keeps no member, so the text belongs to the picture and not to the sheet. x
// and y are used as given, without the sheet's displacement. Font and colour are put back for the
// caller.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int) {
    if (!text) return;
    int colour = 0;
    pxQFgc(&colour);
    Pop_RFont(font > 0 ? font : RFONT_STANDARD);
    pxFgc(BLACK_CI);
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    pxFgc(colour);
}

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2) {
    int colour = 0;
    pxQFgc(&colour);
    const bool raised = style >= 4;
    const bool vertical = x1 == x2;
    // The second line lies one pixel to the right of a vertical line and one pixel below any
    // other. Grey followed by white looks like a groove, and from style 4 on the swapped order
    // looks raised.
    const int ox = vertical ? 1 : 0, oy = vertical ? 0 : 1;
    pxFgc(raised ? WHITE_CI : Nearest_Color_Index(128, 128, 128));
    pxLine(x1, y1, x2, y2);
    pxFgc(raised ? Nearest_Color_Index(128, 128, 128) : WHITE_CI);
    pxLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy);
    pxFgc(colour);
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(GetWRXColor(WRX_Color_Panel));
    pxRect(x1, y1, x2, y2);
    // The frame comes after the fill, which would cover it otherwise.
    Draw_Funny_Area_to_PS(4, x1, y1, x2, y2, 0);
    pxFgc(colour);
}

void setMouseCursor(int shape) {
    S.cursor = shape;
    Sys().Mouse_Cursor(shape);
}

int currentMouseCursor(void) {
    return S.cursor;
}

// A negative state hides the pointer, 0 or more shows it. Only the flag is kept, for
// Mouse_Pointer_Hidden to report.
void msVisi(int state) {
    S.pointer_hidden = state < 0;
}

int Mouse_Pointer_Hidden(void) {
    return S.pointer_hidden ? 1 : 0;
}

// ---- Short edits ---------------------------------------------------------------------

int Short_Edit_Text(int x, int y, char* text, int length, int) {
    if (!text || length < 1) return 0;
    // The capacity includes the terminating zero: a length of 20 after
    // Set_Short_Edit_Text_Scrollmode(81) gives max(20, 80) + 1 = 81, and without that call 21. The
    // caller's buffer must hold that many bytes.
    const int capacity = std::max(length, S.short_capacity - 1) + 1;
    S.short_capacity = 0;
    Edit_State e;
    e.text.assign(text, strnlen(text, std::size_t(capacity - 1)));
    Short_Edit_View view{x, y};
    const Edit_Result r = Short_Edit(e, false, capacity, nullptr, &view);
    // Dropped leaves the caller's text untouched. The result 0 thus covers a dropped edit and a
    // text taken in place; 1 means taken, with the next field wanted.
    if (r == Edit_Result::Dropped) return 0;
    const std::size_t n = std::min(e.text.size(), std::size_t(capacity - 1));
    std::memcpy(text, e.text.data(), n);
    text[n] = '\0';
    return r == Edit_Result::Next ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int capacity) {
    S.short_capacity = std::clamp(capacity, 0, 65536);
}

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    if (!value) return 0;
    Edit_State e;
    e.text = Format_Value(format, *value);
    Short_Edit_View view{x, y};
    // No member is passed along, so there is no step, and the cursor keys end the edit instead of
    // changing the number.
    const Edit_Result r = Short_Edit(e, true, 512, nullptr, &view);
    if (r == Edit_Result::Dropped) return 0;
    double v = 0;
    // A text that does not read as a number leaves the value alone, but the result still tells
    // whether the next field is wanted.
    if (Parse_Number(e.text, &v)) *value = v;
    return r == Edit_Result::Next ? 1 : 0;
}
