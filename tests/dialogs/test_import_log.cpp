// The import log of a position: its name, counting and drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/import_log.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "edit_fixture.h"
#include "foundation/wrxbase.h"
#include "platform/cp850.h"
#include "platform/temp_dir.h"

namespace {

// Hands the log module the suffix "_03". Joined to a base directory ending in P001, it gives the
// file name P001_03.EXP that Log_Path spells out.
const char* Position_3() {
    return "_03";
}

class ImportLog : public Edit_Fixture {
  protected:
    void SetUp() override {
        Edit_Fixture::SetUp();
        Set_Base_Dir((dir_ / "P001").c_str());
        Set_Import_Log_Suffix_Source(Position_3);
    }
    // The suffix source and the base directory outlive a single test, so both go back to null
    // before the base fixture is torn down.
    void TearDown() override {
        Set_Import_Log_Suffix_Source(nullptr);
        Set_Base_Dir(nullptr);
        Edit_Fixture::TearDown();
    }
    // Written out by hand rather than asked of the module, so that a change in the naming makes
    // the tests fail.
    std::string Log_Path() const { return dir_ / "P001_03.EXP"; }
    Temp_Dir dir_;
};

TEST_F(ImportLog, IsNamedFromThePositionCreatedForAppendingAndRemoved) {
    EXPECT_EQ(Open_Import_Log_File(0, 1), nullptr) << "missing: not for reading";
    // With both arguments 0 the log is opened for appending and created if it does not exist. A
    // second argument of 1 only reads, and a first argument of 1 deletes the log and gives back
    // null.
    FILE* f = Open_Import_Log_File(0, 0);
    ASSERT_NE(f, nullptr);
    std::fputs("Bauteil P002\n", f);
    std::fclose(f);
    EXPECT_EQ(Temp_Dir::Read(Log_Path()), "Bauteil P002\n");
    f = Open_Import_Log_File(0, 0);
    std::fputs("Schnitt 4\n", f);
    std::fclose(f);
    EXPECT_EQ(Temp_Dir::Read(Log_Path()), "Bauteil P002\nSchnitt 4\n") << "appended";
    EXPECT_EQ(Open_Import_Log_File(1, 0), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Log_Path()));
    EXPECT_EQ(Open_Import_Log_File(1, 0), nullptr) << "removing a missing log is silent";
}

TEST_F(ImportLog, TheLineCountSizesTheBox) {
    struct Case {
        int lines, count, height;
    };
    // The case without a log must come first, because the later ones leave their file behind. The
    // heights agree with 18 pixels a line plus 44 and a minimum of 544: 30 lines give 584, while
    // 27 lines would give only 530.
    for (const Case& c : {Case{-1, 0, 544}, Case{27, 27, 544}, Case{30, 30, 584}}) {
        if (c.lines >= 0) dir_.Write("P001_03.EXP", std::string(std::size_t(c.lines), '\n'));
        const int count = Count_Import_Log_Lines();
        EXPECT_EQ(count, c.count) << c.lines;
        EXPECT_EQ(Import_Log_Box_Height(count), c.height) << c.lines;
    }
    // A line of 250 characters is read as two pieces.
    dir_.Write("P001_03.EXP", std::string(250, 'a') + "\nb\n");
    // The two pieces of the long line and the line "b" make three.
    EXPECT_EQ(Count_Import_Log_Lines(), 3);
}

TEST_F(ImportLog, IsDrawnBelowItsHeadingEighteenPixelsALine) {
    struct Case {
        const char* what;
        const char* content;  // nullptr: no log
        std::vector<std::string> texts;
        int end_y;
    };
    const std::string heading = "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"_cp;
    const std::string long_line(250, 'x');
    const Case cases[] = {
        {"no log", nullptr, {}, 20},
        {"empty log", "", {heading}, 42},
        {"an empty line in between",
         "Bauteil P002\n\nSchnitt 4",
         {heading, "Bauteil P002", "Schnitt 4"},
         42 + 3 * 18},
    };
    for (const Case& c : cases) {
        // The previous case may have left a log, and the case without one needs the file gone.
        std::filesystem::remove(Log_Path());
        if (c.content) dir_.Write("P001_03.EXP", c.content);
        const int slot = Create_View_Area(10, 10, 500, 400, 0, 0);
        int y = 20;
        EXPECT_EQ(Draw_Import_Log(slot, 20, &y, nullptr), &y);
        EXPECT_EQ(y, c.end_y) << c.what;
        std::vector<std::string> texts;
        std::vector<int> ys;
        for (const View_Node* n = View_Areas[slot].first_node; n; n = n->next) {
            // The text is copied because the nodes go away with Free_View_Area.
            texts.emplace_back(n->text);
            ys.push_back(n->y);
        }
        EXPECT_EQ(texts, c.texts) << c.what;
        if (texts.size() == 3) {
            // The heading takes 22 pixels, from 20 to 42. The empty line creates no node but still
            // moves y on, so "Schnitt 4" stands at 42 + 2 * 18 = 78.
            EXPECT_EQ(ys, (std::vector<int>{20, 42, 78})) << "the empty line keeps its place";
        }
        Free_View_Area(slot);
    }
    dir_.Write("P001_03.EXP", long_line + "\n");
    const int slot = Create_View_Area(10, 10, 500, 400, 0, 0);
    int y = 20;
    Draw_Import_Log(slot, 20, &y, nullptr);
    EXPECT_EQ(y, 42 + 2 * 18) << "a long line in two pieces";
    Free_View_Area(slot);
}

}  // namespace
