// A window system that records the sheets shown; the events come from the
// window system that was current when it was made (the headless script).
#pragma once

#include <vector>

#include "platform/wrx_window.h"

struct Sheet_Recorder : Wrx_Window_System {
    Wrx_Window_System* script = Wrx_Current_Window_System();
    bool Next_Event(Wrx_Event& e, int timeout_ms) override {
        return script->Next_Event(e, timeout_ms);
    }
    bool Ended() const override { return script->Ended(); }
    void Sheet_Shown(const Wrx_Sheet& sheet) override { sheets.push_back(sheet); }
    std::vector<Wrx_Sheet> sheets;
};
