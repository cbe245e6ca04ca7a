/*
 * Tests the data backup through two callbacks that stand for the program's data: Write_Data puts
 * out current_data, Read_Data takes a file into loaded. The fixture points the backup at a new
 * directory for each test and catches the messages. The tests write or plant backup files, queue
 * an answer to the question, and then check the result, the loaded text and which files remain.
 * They need their order of definition, because the last one leaves the backup switched off.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/temp_backup.h"
#include "platform/capture.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace fs = std::filesystem;

namespace {

std::string current_data = "Daten 1\n";
std::string loaded;

int Write_Data(FILE* f) {
    return std::fputs(current_data.c_str(), f) < 0 ? 1 : 0;
}

// The whole text goes into loaded before it is judged, so a rejected file can still be seen there:
// "kaputt\n" is stored and gives 1. Only the start counts, so "Daten alt\n" gives 0.
int Read_Data(FILE* f) {
    loaded.clear();
    for (int c; (c = std::fgetc(f)) != EOF;) loaded += char(c);
    return loaded.rfind("Daten", 0) == 0 ? 0 : 1;
}

class BackupTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("jd_backup_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // calc.res is named here but not created; ComparisonsAndCalculationState relies on its
        // absence first and creates it later.
        Init_Temp_Backup(Read_Data, Write_Data, (dir_.string() + "/").c_str(), "POS1", nullptr,
                         (dir_ / "calc.res").c_str());
        current_data = "Daten 1\n";
        loaded.clear();
        Clear_Message_Answers();
    }
    void TearDown() override { fs::remove_all(dir_); }
    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path dir_;
    Message_Capture capture_;
};

TEST_F(BackupTest, EqualBackupIsRemovedSilently) {
    ASSERT_EQ(Write_Temp_Backup(), 0);
    ASSERT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Offer_Temp_Backup(), 0);
    EXPECT_FALSE(fs::exists(Temp_Backup_Path()));
    EXPECT_FALSE(fs::exists(Calc_Backup_Path()));
    EXPECT_FALSE(fs::exists(Compare_File_Path()));
    EXPECT_EQ(capture_.Text(), "");
}

TEST_F(BackupTest, AnswersToTheQuestion) {
    // Answer 0 drops the backup without reading it, so loaded stays empty. Answer 1 reads it, and
    // the file goes only if Read_Data accepts it.
    struct Case {
        int yes;
        const char* backup;
        int result;
        const char* loaded;
        bool backup_kept;
    } cases[] = {
        {0, "Daten alt\n", 0, "", false},
        {1, "Daten alt\n", 0, "Daten alt\n", false},
        {1, "kaputt\n", 1, "kaputt\n", true},  // the crash data stay
    };
    for (const Case& c : cases) {
        Put(Temp_Backup_Path(), c.backup);
        Queue_Message_Answer(c.yes);
        EXPECT_EQ(Offer_Temp_Backup(), c.result) << c.backup;
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(fs::exists(Temp_Backup_Path()), c.backup_kept);
        EXPECT_FALSE(fs::exists(Compare_File_Path()));
        loaded.clear();
    }
    EXPECT_NE(capture_.Text().find("nicht lesbar!"), std::string::npos);
}

TEST_F(BackupTest, ComparisonsAndCalculationState) {
    // The named second file does not exist: outdated without comparing.
    ASSERT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Calc_Backup_Outdated(), 1);
    EXPECT_FALSE(fs::exists(Compare_File_Path()));
    Put((dir_ / "calc.res").string(), "x");
    EXPECT_EQ(Calc_Backup_Outdated(), 0);
    // The calculation backup still holds "Daten 1", so it is now outdated although calc.res
    // exists.
    current_data = "Daten 2\n";
    EXPECT_EQ(Calc_Backup_Outdated(), 1);

    Put((dir_ / "a").string(), "abc");
    // "abc" is the beginning of "abcd", so the difference shows only where the shorter file ends.
    Put((dir_ / "b").string(), "abcd");
    EXPECT_EQ(Files_Differ((dir_ / "a").c_str(), (dir_ / "a").c_str()), 0);
    EXPECT_EQ(Files_Differ((dir_ / "a").c_str(), (dir_ / "b").c_str()), 1);
    EXPECT_EQ(Files_Differ((dir_ / "a").c_str(), (dir_ / "none").c_str()), 1);
    // The target comes first: c does not exist yet and is made from b.
    EXPECT_EQ(Copy_File((dir_ / "c").c_str(), (dir_ / "b").c_str()), 0);
    EXPECT_EQ(Files_Differ((dir_ / "c").c_str(), (dir_ / "b").c_str()), 0);
}

// Runs last in this file: the switch stays off for the rest of the run.
// The sheets a run shows and the question's place among them.
struct Sheet_Recorder : Wrx_Window_System {
    // With no events and Ended() true, nothing can wait for input. Sheets are stored as copies, so
    // they can be examined after the real one is gone.
    bool Next_Event(Wrx_Event&, int) override { return false; }
    bool Ended() const override { return true; }
    void Sheet_Shown(const Wrx_Sheet& sheet) override { sheets.push_back(sheet); }
    std::vector<Wrx_Sheet> sheets;
};

TEST_F(BackupTest, TheQuestionComesWithAOnePixelSheetThatIsGoneAtOnce) {
    Wrx_Reset_Sheets();
    Sheet_Recorder recorder;
    Wrx_Window_System* before = Wrx_Set_Window_System(&recorder);
    // An equal backup asks nothing and shows no sheet.
    ASSERT_EQ(Write_Temp_Backup(), 0);
    EXPECT_EQ(Offer_Temp_Backup(), 0);
    EXPECT_TRUE(recorder.sheets.empty());
    // A differing one brings the window to the front first.
    Put(Temp_Backup_Path(), "Daten alt\n");
    Queue_Message_Answer(0);
    EXPECT_EQ(Offer_Temp_Backup(), 0);
    // Put back before the next ASSERT, which leaves the test on failure and would destroy the
    // recorder while it is still installed.
    Wrx_Set_Window_System(before);
    ASSERT_EQ(recorder.sheets.size(), 1u);
    const Wrx_Sheet& s = recorder.sheets[0];
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.y1, 0);
    EXPECT_EQ(s.x2, 1);
    EXPECT_EQ(s.y2, 1);
    EXPECT_FALSE(s.framed);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    EXPECT_NE(capture_.Text().find("-> nein"), std::string::npos) << capture_.Text();
    EXPECT_EQ(loaded, "");
}

TEST_F(BackupTest, ZzSwitchedOffWritesNothingAndComparesDifferent) {
    const std::string too_long(300, 'd');
    Init_Temp_Backup(Read_Data, Write_Data, (dir_.string() + "/").c_str(), too_long.c_str(),
                     nullptr, nullptr);
    EXPECT_EQ(Temp_Backup_Path()[0], '\0');  // never a cut path
    Init_Temp_Backup(Read_Data, Write_Data, (dir_.string() + "/").c_str(), "POS1", nullptr,
                     nullptr);
    // The second Init names a usable path again, yet writing stays off: both calls return 1 and
    // the directory stays empty.
    EXPECT_EQ(Write_Temp_Backup(), 1);
    EXPECT_EQ(Write_Calc_Backup(), 1);
    EXPECT_TRUE(fs::is_empty(dir_));
    Put((dir_ / "a").string(), "abc");
    // Even a file compared with itself counts as different now; with the backup on, the same call
    // gives 0.
    EXPECT_EQ(Files_Differ((dir_ / "a").c_str(), (dir_ / "a").c_str()), 1);
    EXPECT_EQ(Data_Differs_From_Temp_Backup(), 1);
    // The planted file equals the current data and would be accepted by Read_Data, so the 1 comes
    // from the switch.
    Put(Temp_Backup_Path(), "Daten 1\n");
    EXPECT_EQ(Read_Temp_Backup_With(Read_Data), 1);
    Remove_Backup_Files();
    EXPECT_TRUE(fs::exists(Temp_Backup_Path()));
}

}  // namespace
