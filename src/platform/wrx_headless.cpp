// The headless window system: events from a script.
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/px_graphics.h"
#include "platform/wrx_window.h"

namespace {

// Plays back a queue of scripted events in place of a real window. The Wrx_Script_ functions
// append to the queue of one shared instance, and Next_Event takes events from its front in the
// same order, ignoring the wait argument. That instance is also the window system in use while no
// other is set. Help topics are recorded rather than displayed, so a caller can read them back
// afterwards.
class Headless_Window_System : public Wrx_Window_System {
  public:
    bool Next_Event(Wrx_Event& event, int) override {
        if (script.empty()) {
            // A program that keeps waiting on an empty script would hang.
            if (++empty_waits > kMaxEmptyWaits) {
                // The count covers consecutive calls on an empty script: 10000 of them return
                // false, and the 10001st ends the process with status 2. A delivered event or
                // Wrx_Script_Clear starts it again from 0.
                std::fputs("headless window system: the script ran out long ago; ending\n", stderr);
                std::exit(2);
            }
            return false;
        }
        empty_waits = 0;
        event = script.front();
        script.pop_front();
        return true;
    }
    bool Ended() const override { return script.empty(); }
    // A null topic is kept as empty text, since a std::string must not be built from a null
    // pointer.
    void Show_Help(const char* topic) override { help.emplace_back(topic ? topic : ""); }

    static constexpr int kMaxEmptyWaits = 10000;
    std::deque<Wrx_Event> script;
    std::vector<std::string> help;
    int empty_waits = 0;
};

Headless_Window_System& Headless() {
    // Built on the first call, so the script can be filled even during static initialization.
    static Headless_Window_System system;
    return system;
}

Wrx_Window_System* current = nullptr;

void Push(Wrx_Event event) {
    Headless().script.push_back(std::move(event));
}

// An event of kind with a pair of numbers: a position, a size or a shift.
Wrx_Event With_XY(Wrx_Event_Kind kind, int x, int y) {
    Wrx_Event e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

Wrx_Event Mouse(Wrx_Event_Kind kind, int x, int y, int button) {
    Wrx_Event e = With_XY(kind, x, y);
    e.button = button;
    return e;
}

}  // namespace

void Wrx_Window_System::Paint_Area(const Wrx_Sheet& sheet, int area) {
    Wrx_Paint_Area_Now(sheet.number, area);
}

Wrx_Window_System* Wrx_Set_Window_System(Wrx_Window_System* system) {
    // The result is the system that was in effect, never null: the headless one when none was set.
    // Passing null selects the headless one again.
    Wrx_Window_System* before = Wrx_Current_Window_System();
    current = system;
    return before;
}

Wrx_Window_System* Wrx_Current_Window_System(void) {
    return current ? current : &Headless();
}

bool Wrx_Headless(void) {
    return Wrx_Current_Window_System() == &Headless();
}

void Wrx_Script_Click(int x, int y, int button) {
    Wrx_Script_Press(x, y, button);
    Wrx_Script_Release(x, y, button);
}
void Wrx_Script_Press(int x, int y, int button) {
    Push(Mouse(Wrx_Event_Kind::Press, x, y, button));
}
void Wrx_Script_Release(int x, int y, int button) {
    Push(Mouse(Wrx_Event_Kind::Release, x, y, button));
}
void Wrx_Script_Move(int x, int y) {
    Push(Mouse(Wrx_Event_Kind::Move, x, y, 0));
}
void Wrx_Script_Key(int key) {
    Wrx_Event e;
    e.kind = Wrx_Event_Kind::Key;
    e.key = key;
    Push(e);
}
void Wrx_Script_Keys(const char* text) {
    // The cast keeps bytes above 127 positive where char is signed: 0xE9 gives key 233, not -23.
    // Null text adds nothing.
    for (const char* p = text; p && *p; ++p) Wrx_Script_Key(static_cast<unsigned char>(*p));
}
void Wrx_Script_Wheel(int steps) {
    Wrx_Event e;
    e.kind = Wrx_Event_Kind::Wheel;
    e.wheel = steps;
    Push(e);
}
void Wrx_Script_Idle(int ticks) {
    for (int i = 0; i < ticks; ++i) Push(Wrx_Event{});
}
void Wrx_Script_Close(void) {
    Wrx_Event e;
    e.kind = Wrx_Event_Kind::Close;
    Push(e);
}
void Wrx_Script_Resize(int width, int height) {
    Push(With_XY(Wrx_Event_Kind::Resize, width, height));
}
void Wrx_Script_Drag_Sheet(int dx, int dy) {
    Push(With_XY(Wrx_Event_Kind::Drag, dx, dy));
}
void Wrx_Script_Clear(void) {
    // Only the script state is reset; the window system in use stays selected.
    Headless().script.clear();
    Headless().help.clear();
    Headless().empty_waits = 0;
}
int Wrx_Script_Pending(void) {
    return static_cast<int>(Headless().script.size());
}
const std::vector<std::string>& Wrx_Headless_Help_Shown(void) {
    // This is the live list, not a copy: later help calls extend it and Wrx_Script_Clear empties
    // it.
    return Headless().help;
}
