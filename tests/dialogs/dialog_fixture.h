// Dialogs on the headless window system with a screen of 1024 x 768: the
// sheets, view areas, page areas and dialog levels are reset around every
// test, the environment's messages go into a file of the test's own, and
// the pixel calls into a recording canvas.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/form.h"
#include "dialogs/form_hover.h"
#include "dialogs/form_values.h"
#include "dialogs/register_dialog.h"
#include "dialogs/view_area.h"
#include "foundation/file_fixture.h"
#include "foundation/messages.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_window.h"

// A click of the left button at (x, y).
inline void Push_Click(std::deque<Wrx_Event>& events, int x, int y) {
    for (Wrx_Event_Kind kind : {Wrx_Event_Kind::Press, Wrx_Event_Kind::Release}) {
        Wrx_Event e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        events.push_back(e);
    }
}

// A window system whose events a test makes when the first one is asked
// for (when the dialog stands and its pages are built), and which records
// the sheets it was shown.
class Scripted_System : public Wrx_Window_System {
  public:
    std::function<void(std::deque<Wrx_Event>&)> on_first_event;
    std::vector<Wrx_Sheet> shown;

    bool Next_Event(Wrx_Event& event, int) override {
        if (on_first_event) {
            auto make = std::move(on_first_event);
            on_first_event = nullptr;
            make(events_);
        }
        if (events_.empty()) return false;
        event = events_.front();
        events_.pop_front();
        return true;
    }
    bool Ended() const override { return events_.empty() && !on_first_event; }
    void Sheet_Shown(const Wrx_Sheet& sheet) override { shown.push_back(sheet); }

  private:
    std::deque<Wrx_Event> events_;
};

class Dialog_Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_x_ = NPIXEL_X;
        saved_y_ = NPIXEL_Y;
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Reset();
        old_canvas_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        Set_Headless_Message_Stream(messages_.get());
    }
    void TearDown() override {
        Wrx_Set_Window_System(nullptr);
        Set_Headless_Message_Stream(nullptr);
        Reset();
        Px_Reset_State();
        Px_Set_Canvas(old_canvas_);
        NPIXEL_X = saved_x_;
        NPIXEL_Y = saved_y_;
    }
    static void Reset() {
        while (Form_Dialog_Level() > 0) Leave_Form_Dialog_Level();
        while (Page_Area_Count() > 0) Unregister_Page_Area();
        Wrx_Script_Clear();
        Begin_Form(-1);
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
    }
    // What the environment's message window received.
    std::string Messages() { return test::Content_Of(messages_.get()); }

    Px_Recording_Canvas log_;
    Px_Canvas* old_canvas_ = nullptr;
    test::File messages_{std::tmpfile()};
    int saved_x_ = 0, saved_y_ = 0;
};
