// Export and import of a joint through the exchange file in TEMP, and the
// reading of the position's input file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "annex/annex_fixture.h"
#include "joint/exchange_file.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file.h"
#include "joint_test.h"
#include "platform/capture.h"
#include "printlist/text_utils.h"

namespace {

using annex_test::Written_By;

// Exports a joint to a fixed-name file in the TEMP directory, imports it back, and checks the
// result codes and messages of that path and of reading a position's input file. The fixture
// points TEMP below root_, so Exchange_Path() names the file that the export writes and the import
// reads. Each test creates its Application before resetting or reading a joint, because the
// application number decides the standard joint and which exchange files are accepted. Success
// gives 0, a refused file 1 and a missing input file 3.
class Exchange_File : public annex_test::Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        temp_dir_ = (root_ / "temp").string();
        std::filesystem::create_directories(temp_dir_);
        ::setenv("TEMP", temp_dir_.c_str(), 1);
    }
    // TEMP is process-wide, so it is removed here lest later tests use this directory; an earlier
    // value is not restored.
    void TearDown() override {
        ::unsetenv("TEMP");
        Annex_Test::TearDown();
    }
    std::string Exchange_Path() const { return temp_dir_ + "/" + kJoint_Exchange_File_Name; }
    std::string temp_dir_;
};

// The written text stands for the whole record, so two joints compare in one step; a failed write
// fails the calling test.
std::string Bytes(Joint_Record* r) {
    return Written_By([&](FILE* f) { EXPECT_EQ(Joint_Write(f, r), 0); });
}

TEST_F(Exchange_File, Export_And_Import_Give_The_Same_Joint) {
    Application app(153);
    Message_Capture messages;
    Joint j;
    Joint_Reset(&j.r);
    // The standard joint of 153 has 40.0 here, so 45.0 after the import can only come from the
    // file.
    j->connection.right.first_row_edge = 45.0;
    ASSERT_EQ(Export_Joint_Data(&j.r), 0);
    EXPECT_NE(messages.Text().find("Die Daten wurden erfolgreich exportiert."), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(Exchange_Path().c_str(), &st), 0);
    // The mask drops the file-type bits, leaving read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string text = Temp_Dir::Read(Exchange_Path());
    EXPECT_NE(text.find("ACTIV_NADNAME"), std::string::npos);

    Joint back;
    ASSERT_EQ(Import_Joint_Data(&back.r), 0);
    EXPECT_DOUBLE_EQ(back->connection.right.first_row_edge, 45.0);
    // The same joint as the text file gives (design strengths are derived).
    Joint expected;
    // Joint_Read has no parameter for the file kind, so this global must be set before the call.
    Joint_File_Kind = kJoint_File_Input;
    FILE* f = annex_test::Stream_Of(Bytes(&j.r));
    ASSERT_EQ(Joint_Read(f, &expected.r), 0);
    std::fclose(f);
    EXPECT_EQ(Bytes(&back.r), Bytes(&expected.r));
}

TEST_F(Exchange_File, A_Link_In_Place_Of_The_File_Is_Refused) {
    Application app(153);
    const std::string victim = (root_ / "victim.txt").string();
    { std::ofstream(victim) << "keep me"; }
    ASSERT_EQ(::symlink(victim.c_str(), Exchange_Path().c_str()), 0);
    Message_Capture messages;
    Joint j;
    Joint_Reset(&j.r);
    EXPECT_EQ(Export_Joint_Data(&j.r), 1);
    // The unchanged text shows that the export did not write through the link.
    EXPECT_EQ(Temp_Dir::Read(victim), "keep me");
    EXPECT_NE(messages.Text().find("nicht exportiert"), std::string::npos) << messages.Text();
    EXPECT_EQ(messages.Text().find("erfolgreich"), std::string::npos);

    j->connection.right.first_row_edge = 47.0;
    EXPECT_EQ(Import_Joint_Data(&j.r), 1);
    EXPECT_DOUBLE_EQ(j->connection.right.first_row_edge, 47.0);  // untouched
}

TEST_F(Exchange_File, Import_Refuses_A_Joint_Of_Another_Module) {
    Joint splice;
    {
        // The inner scope ends application 165 before 153 starts, so the file comes from a
        // different module than the one importing it.
        Application app(165);
        Joint_Reset(&splice.r);
        ASSERT_EQ(Export_Joint_Data(&splice.r), 0);
    }
    Application app(153);
    Message_Capture messages;
    Joint j;
    Joint_Reset(&j.r);
    EXPECT_EQ(Import_Joint_Data(&j.r), 1);
    EXPECT_NE(messages.Text().find("nicht aus dem Programm Z7-OZ3ID"), std::string::npos)
        << messages.Text();
    EXPECT_NE(messages.Text().find("Lesefehler"), std::string::npos) << messages.Text();
    EXPECT_EQ(j->connection.right.connection_kind, kConnection_End_Plate);  // standard joint
}

TEST_F(Exchange_File, Input_File_Missing_Unreadable_And_In_The_Refresh_Run) {
    Application app(153);
    Joint j;
    EXPECT_EQ(Read_Input_File((root_ / "none_01.INP").c_str(), &j.r), 3);
    EXPECT_EQ(j->separate_window, 0);  // the initial state

    const std::string bad = (root_ / "bad_01.INP").string();
    { std::ofstream(bad) << " 18\n 1 2\n"; }
    int refresh = 1;
    Register_Refresh_Mode(&refresh);
    {
        // No message box; the read fault names the part, the field and
        // the line that is one value short.
        Message_Capture messages;
        // Differs from the standard 3, so the count checked at the end proves a reset.
        j->connection.right.row_count = 9;
        EXPECT_EQ(Read_Input_File(bad.c_str(), &j.r), 1);
        EXPECT_EQ(messages.Text(),
                  "Lesefehler: Anschlussdaten: Dateikopf: uniform_grade: die Zeile endet vor "
                  "diesem Wert (ein Wert zu wenig) (Zeile 2)\n");
        EXPECT_EQ(kRefresh_Unreadable_Exit_Code, 0);
    }
    // Ends the refresh run, so the next read reports in the normal way.
    Register_Refresh_Mode(nullptr);
    Message_Capture messages;
    EXPECT_EQ(Read_Input_File(bad.c_str(), &j.r), 1);
    EXPECT_NE(messages.Text().find("Lesefehler"), std::string::npos);
    EXPECT_EQ(j->separate_window, 1);  // the standard joint of a reset
    EXPECT_EQ(j->connection.right.row_count, 3);
}

}  // namespace
