// A sheet with view areas on the headless window system and the recording
// canvas: the scripted events drive the editing, the log shows the drawing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/view_area.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

// Gives each test one defined sheet and puts the shared globals back afterwards. Reset runs at
// both ends, so neither leftovers from earlier tests nor this test's own script, areas and
// short-key switches carry over.
class Edit_Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Seite", 10, 1);
        Set_MouseWheel_Activity(1);
        // Installed after the sheet is defined, so anything the definition draws stays out of the
        // log.
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
    }
    void TearDown() override {
        Reset();
        Px_Reset_State();
        // The canvas must go back before log_ is destroyed with the fixture.
        Px_Set_Canvas(old_);
        NPIXEL_X = screen_w_;
        NPIXEL_Y = screen_h_;
    }
    static void Reset() {
        Wrx_Script_Clear();
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        Use_Sheet_Break_Short_Key = Use_Sheet_Ok_Short_Key = Use_Sheet_Help_Short_Key =
            Use_Sheet_Jump_Short_Key = 0;
    }
    std::vector<std::string> Lines_With(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& l : log_.Lines())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
    // Read at construction, before SetUp, so a test may change the screen size freely.
    const int screen_w_ = NPIXEL_X, screen_h_ = NPIXEL_Y;
};
