// Editor pages of the annex parts on a view area of a plain sheet, with the
// registry of one running application; the page's nodes as lists.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "annex/registry.h"
#include "annex_fixture.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"
#include "printlist/oli_stream.h"

namespace annex_test {

class Page_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        OLI_Reset_Stream();
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Seite", 16, 1);
        area_ = Create_View_Area(10, 40, 600, 460, 0, 1);
    }
    void TearDown() override {
        Free_All_View_Areas();
        Wrx_Reset_Sheets();
        ::unsetenv("WRX_APPLICATION_NUMBER");
        Annex_Test::TearDown();
    }
    // The running application `number` with a registry file of the given
    // "#NADS" text.
    void Run_Application(int number, const std::string& nads) {
        char name[16];
        std::snprintf(name, sizeof name, "APP%04d.DEF", number);
        ::setenv("WRX_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
        Write_Text(exec_ / "Programm" / name, nads);
        Scan_Application_Registry();
    }
    // A registry entry whose part word of Eurocode part `part` is `word`
    // (the other parts unused).
    void Run_With_Part_Word(int number, int part, const std::string& word) {
        std::string words;
        for (int k = 0; k < 10; ++k) words += (k == part ? word : std::string("0")) + " ";
        Run_Application(number, "#NADS -1\n" + words + "\n");
    }
    std::vector<const View_Node*> Nodes(int kind) const {
        std::vector<const View_Node*> nodes;
        for (const View_Node* n = View_Areas[area_].first_node; n; n = n->next)
            if (n->kind == kind) nodes.push_back(n);
        return nodes;
    }
    // The first text, check box or radio button node with the text, none.
    const View_Node* Labelled(const std::string& text) const {
        for (const View_Node* n = View_Areas[area_].first_node; n; n = n->next)
            if (n->text && text == n->text) return n;
        return nullptr;
    }
    // The number field bound to the value, none.
    const View_Node* Field_Of(const double* value) const {
        for (const View_Node* n : Nodes(VIEW_FLOAT))
            if (n->number == value) return n;
        return nullptr;
    }
    // The check box or radio button bound to the int, none.
    const View_Node* Switch_Of(const int* value) const {
        for (const View_Node* n = View_Areas[area_].first_node; n; n = n->next)
            if ((n->kind == VIEW_CHECKBOX || n->kind == VIEW_RADIO_BUTTON) && n->value == value)
                return n;
        return nullptr;
    }
    std::vector<std::string> Check_Box_Labels() const {
        std::vector<std::string> labels;
        for (const View_Node* n : Nodes(VIEW_CHECKBOX)) labels.push_back(n->text ? n->text : "");
        return labels;
    }
    int area_ = -1;
};

}  // namespace annex_test
