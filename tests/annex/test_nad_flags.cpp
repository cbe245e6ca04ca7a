// Flag cells of the national annexes on the recording canvas.
#include <gtest/gtest.h>

#include <string>

#include "annex/nad.h"
#include "annex/nad_flags.h"
#include "annex_fixture.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"

namespace {

// Each test draws into log_ in place of the current canvas, and Cell() reduces the recorded calls
// to one string that can be compared with an expected cell.
class NadFlags : public annex_test::Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
    }
    void TearDown() override {
        // The old canvas goes back before log_ is destroyed with the fixture, so no later drawing
        // reaches a dead object.
        Px_Set_Canvas(old_);
        Px_Reset_State();
        Annex_Test::TearDown();
    }
    // The source and target cell of the one flag drawn, "" when none was.
    std::string Cell() const {
        std::string cell;
        for (const std::string& line : log_.Lines()) {
            if (line.rfind("pxDrawPartialTransparentDIB", 0) != 0) continue;
            EXPECT_NE(line.find("EuroFlags.bmp\""), std::string::npos) << line;
            // The offset 15 covers the 14 characters of the name with its closing quote, plus one
            // separator. A later match overwrites an earlier one.
            cell = line.substr(line.find("EuroFlags.bmp\"") + 15);
        }
        return cell;
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

TEST_F(NadFlags, EachIndexShowsItsRowOfThePicture) {
    struct Case {
        const char* what;
        void (*draw)();
        std::string cell;
    };
    // Static, so the lambdas can use it without a capture and still convert to plain function
    // pointers.
    static int index = 3;
    Install_Builtin_Annexes();
    // Source rows are 19 pixels apart and 18 high: index 3 gives 57 to 75. Legacy index 20 lands
    // on 323, which is row 17.
    const Case cases[] = {
        {"list row", [] { Draw_NAD_List_Flag(10, 20, 220, 45, &index); },
         "0 57 25 75 10 20 34 38 201 -1 255 251 240"},
        {"legacy index 5", [] { Draw_Legacy_NAD_Flag(10, 20, 40, 40, 7, 5); },
         "0 95 25 113 10 20 40 40 7 -1 255 251 240"},
        {"legacy index 19", [] { Draw_Legacy_NAD_Flag(10, 20, 40, 40, 201, 19); },
         "0 361 25 379 10 20 40 40 201 -1 255 251 240"},
        {"legacy index above 19", [] { Draw_Legacy_NAD_Flag(10, 20, 40, 40, 201, 20); },
         "0 323 25 341 10 20 40 40 201 -1 255 251 240"},
        {"active annex (Deutschland)", [] { Draw_NAD_Flag(100, 200); },
         "0 342 25 360 100 200 124 218 201 -1 255 251 240"},
        {"no index", [] { Draw_NAD_List_Flag(10, 20, 220, 45, nullptr); }, ""},
    };
    for (const Case& c : cases) {
        // Without this, the "no index" case would still find the flag of the case before it.
        log_.Clear();
        c.draw();
        EXPECT_EQ(Cell(), c.cell) << c.what;
    }
    ::unsetenv("DATA");
    log_.Clear();
    Draw_NAD_List_Flag(10, 20, 220, 45, &index);
    EXPECT_EQ(Cell(), "") << "without DATA";
}

}  // namespace
