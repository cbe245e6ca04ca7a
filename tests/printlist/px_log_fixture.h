// Fixture of the screen drawing tests: a recording canvas, the screen
// palette and a known foreground colour before each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "printlist/screen_colours.h"

class Px_Log_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        Init_Screen_Colors();
        caller_colour_ = Nearest_RGB_Color(255, 128, 0);
        pxFgc(caller_colour_);
        log_.Clear();
    }
    void TearDown() override {
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    const std::vector<std::string>& Log() const { return log_.Lines(); }
    // The logged lines that begin with `call` followed by a blank.
    std::vector<std::string> Calls(const std::string& call) const {
        std::vector<std::string> out;
        for (const std::string& l : log_.Lines())
            if (l.rfind(call + " ", 0) == 0) out.push_back(l);
        return out;
    }
    int Foreground() const {
        int c = 0;
        pxQFgc(&c);
        return c;
    }

    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
    int caller_colour_ = 0;
};
