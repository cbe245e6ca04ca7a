// A sheet with one view area that is the current form, on the headless window
// system and the recording canvas; helpers to look at the nodes the form
// builder made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/form.h"
#include "dialogs/form_drawing.h"
#include "dialogs/form_hover.h"
#include "dialogs/form_values.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

class Form_Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Seite", 10, 1);
        area_ = Create_View_Area(20, 30, 420, 330, 0, 0);
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
        Begin_Form(area_);
        Enter_Form_Dialog_Level();  // registrations of the rows end with the test
    }
    void TearDown() override {
        while (Form_Dialog_Level() > 0) Leave_Form_Dialog_Level();
        Reset();
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    static void Reset() {
        while (Page_Area_Count() > 0) Unregister_Page_Area();
        Set_Form_Transform(0, 0, 0, 1);
        Set_Form_Line_Drawing(1);
        Indent_Defaults();
        Wrx_Script_Clear();
        Begin_Form(-1);
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
    }
    // The nodes of the form's area, optionally of one kind.
    std::vector<const View_Node*> Nodes(int kind = 0) const {
        std::vector<const View_Node*> out;
        for (const View_Node* n = View_Areas[area_].first_node; n; n = n->next)
            if (kind == 0 || n->kind == kind) out.push_back(n);
        return out;
    }
    const View_Node* Last_Node() const { return View_Areas[area_].last_node; }
    // A page rebuild: the area cleared and begun again as the form.
    void Rebuild() {
        Clear_View_Area(area_);
        Begin_Form(area_);
    }
    std::vector<std::string> Lines_With(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& l : log_.Lines())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    int area_ = -1;
    // Variables bound to rows; they live until the level is left.
    double values_[FORM_REGISTRY_SIZE + 2] = {};
    int ints_[4] = {};
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};
