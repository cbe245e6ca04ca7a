// The fixed texts of the annex editor pages as the engineers know them from
// their printed forms, spelling included: a page that "corrects" a label no
// longer matches the forms and the print lists beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "annex/ec0.h"
#include "annex/ec0_views.h"
#include "annex/ec2.h"
#include "annex/ec2_page.h"
#include "annex/ec9.h"
#include "page_fixture.h"
#include "platform/cp850.h"

using namespace annex_test;

namespace {

class Page_Texts_Test : public Page_Test {
  protected:
    // Succeeds only when a node's whole text equals the label, byte for byte; a label that is
    // merely part of a longer text does not count. Nodes without text are passed over before the
    // comparison.
    bool Shows(const std::string& text) const {
        for (const View_Node* n = View_Areas[area_].first_node; n; n = n->next)
            if (n->text && text == n->text) return true;
        return false;
    }
};

TEST_F(Page_Texts_Test, LabelsStandAsOnTheForms) {
    struct Case {
        const char* page;
        // The three builders are lambdas of different types; std::function lets one table hold
        // them all.
        std::function<void(int)> build;
        std::string text;
    };
    // Defaults are set before the sheet is built, so the page does not depend on values an earlier
    // row or test left in the record.
    auto ec0 = [](int area) {
        EC0_Params& p = *NAD_Get_EC0();
        EC0_Defaults(&p);
        EC0_Edit_Sheet(area, &p, 1);
    };
    auto ec2 = [](int area) {
        EC2_Params& p = *NAD_Get_EC2();
        EC2_Defaults(&p);
        EC2_Edit_Sheet(area, &p, 1);
    };
    auto ec9 = [](int area) {
        EC9_Params& p = *NAD_Get_EC9();
        EC9_Defaults(&p);
        EC9_Edit_Sheet(area, &p, 1);
    };
    const Case cases[] = {
        {"EN 1990 bridge kinds", ec0, "außergwöhnliche Einwirkungen"_cp},
        {"EN 1990 rail rows", ec0, "Seitenstoä"_cp},
        {"EN 1992 6.2.2", ec2, "Querkraftbemesung, Bauteile ohne"},
        {"EN 1992 6.2.3", ec2, "Querkraftbemesung, Bauteile mit"},
        {"EN 1992 8.2", ec2, "parellelen Einzelstählen od. Stahllagen"_cp},
        {"EN 1992 7.2", ec2, "Faktor fü Betondruckspannung"_cp},
        {"EN 1992 7.2", ec2, "Faktor fü Stahlspannung"_cp},
        {"EN 1999 6.2", ec9, "Konstante C, Gleichnung 6.15"},
    };
    for (const Case& c : cases) {
        // Areas of the previous row go first, and area_ is set before building because Shows
        // searches that area alone.
        Free_All_View_Areas();
        area_ = Create_View_Area(10, 40, 600, 460, 0, 1);
        c.build(area_);
        // EXPECT lets the remaining rows run after a missing label.
        EXPECT_TRUE(Shows(c.text)) << c.page << ": " << c.text;
    }
}

}  // namespace
