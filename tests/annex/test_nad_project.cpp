// The annex key of a project file and making a named annex current.
#include <gtest/gtest.h>

#include <string>

#include "annex/nad_project.h"
#include "annex/nad_select.h"
#include "annex_fixture.h"
#include "platform/cp850.h"
#include "platform/text_metrics.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

using namespace annex_test;

namespace {

class NAD_Project_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Install_Builtin_Annexes();
        Scan_NAD_List();  // creates the user folder
        Write_Text(dram_ / "NADS" / "1.NAD",
                   "NAD/Version 1\n\n 4 \xAE"
                   "Eigenes NAD\xAF 0\n");
        messages_ = std::tmpfile();
        Set_Headless_Message_Stream(messages_);
    }
    void TearDown() override {
        Set_Headless_Message_Stream(nullptr);
        std::fclose(messages_);
        Register_Refresh_Mode(nullptr);
        Annex_Test::TearDown();
    }
    // The current annex after reading the project text.
    std::string Read_Project(const std::string& text) {
        FILE* f = Stream_Of(text);
        NAD_Read_Project(f);
        std::fclose(f);
        return NAD_Current_Name() ? NAD_Current_Name() : "";
    }
    std::string Messages() {
        std::fflush(messages_);
        std::string text(static_cast<size_t>(std::ftell(messages_)), '\0');
        std::rewind(messages_);
        text.resize(std::fread(text.data(), 1, text.size(), messages_));
        return text;
    }
    FILE* messages_ = nullptr;
};

}  // namespace

TEST_F(NAD_Project_Test, KeyBlockIsWrittenAndReadBack) {
    EXPECT_EQ(Written_By(NAD_Write_Project),
              "\n\nACTIV_NADNAME\n\xAE"
              "Deutschland\xAF\n");
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");

    const std::string joint = "Stoss 153\n 1 2 3\n";  // the joint's data come first
    EXPECT_EQ(Read_Project(joint + "\n\nACTIV_NADNAME\n\xAE"
                                   "Eigenes NAD\xAF\n"),
              "Eigenes NAD");
    EXPECT_EQ(NAD_Get_Flag_Index(), 4);
    EXPECT_EQ(Written_By(NAD_Save_To_Project),
              "\n\nACTIV_NADNAME\n\xAE"
              "Eigenes NAD\xAF\n");

    // Without the key, or with the key but no name: "Deutschland", silently.
    EXPECT_EQ(Read_Project(joint), "Deutschland");
    EXPECT_EQ(Read_Project("Eigenes NAD\n"), "Deutschland");
    EXPECT_EQ(Read_Project(joint + "ACTIV_NADNAME\n\n"), "Deutschland");
    EXPECT_EQ(Read_Project(joint + "ACTIV_NADNAME\n\xAE\xAF\n"), "Deutschland");
    EXPECT_EQ(Messages(), "");
}

TEST_F(NAD_Project_Test, OlderAndMissingAnnexesFallBackToGermany) {
    EXPECT_EQ(NAD_Set("lokale Definitionen"), 0);  // the local annex of older projects
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_Set(nullptr), 1);  // Deutschland.NAD read
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_Set(NAD_Current_Name()), 0);  // the current name itself
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_EQ(NAD_Set(NAD_List()[2].name.c_str()), 0);  // a name of the list
    EXPECT_STREQ(NAD_Current_Name(), "Eigenes NAD");
    EXPECT_EQ(Messages(), "");

    // A project annex that is no longer listed: the user is told which
    // annex is used instead; in refresh mode only on standard output.
    EXPECT_EQ(Read_Project("\n\nACTIV_NADNAME\n«Gelöscht»\n"_cp), "Deutschland");
    EXPECT_NE(Messages().find("kann nicht gefunden werden"), std::string::npos);

    const int refresh = 1;
    Register_Refresh_Mode(&refresh);
    const long before = std::ftell(messages_);
    testing::internal::CaptureStdout();
    EXPECT_EQ(NAD_Set("100% weg"), 0);
    const std::string note = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(NAD_Current_Name(), "Deutschland");
    EXPECT_NE(note.find("NAD \xAE"
                        "100% weg\xAF kann nicht gefunden werden"),
              std::string::npos);
    EXPECT_NE(note.find("\xAE"
                        "Deutschland\xAF umgeschaltet"),
              std::string::npos);
    EXPECT_EQ(std::ftell(messages_), before);  // no window in refresh mode
}

TEST_F(NAD_Project_Test, ListedAnnexWithoutReadableFileFallsBackVisibly) {
    // Listed, but its file no longer reads as a NAD file: the read fault
    // names the file and what is wrong, and the defaults stand under the
    // name of the recommended values, never under the annex's.
    Write_Text(dram_ / "NADS" / "1.NAD",
               "NAD-Datei\n\n 4 \xAE"
               "Eigenes NAD\xAF 0\n 1 1.1\n");
    EXPECT_EQ(NAD_Set("Eigenes NAD"), 0);
    EXPECT_STREQ(NAD_Current_Name(), "EC-Standardparameter");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(NAD_Active_Values_Read(), 0);
    const std::string said = Messages();
    EXPECT_NE(said.find("Lesefehler: "), std::string::npos) << said;
    EXPECT_NE(said.find("1.NAD: keine Datei eines nationalen Anhangs"), std::string::npos) << said;
    EXPECT_NE(said.find("Eigenes NAD"), std::string::npos) << said;
    EXPECT_NE(said.find("kann nicht gelesen werden; es gelten die empfohlenen Werte"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("kann nicht gefunden werden"), std::string::npos) << said;
}

TEST_F(NAD_Project_Test, ListedAnnexWhoseFileIsGoneIsNamed) {
    Write_Text(dram_ / "NADS" / "1.NAD",
               "NAD/Version 1\n\n 4 \xAE"
               "Eigenes NAD\xAF 0\n");
    EXPECT_EQ(NAD_Set("Eigenes NAD"), 0);
    std::filesystem::remove(dram_ / "NADS" / "1.NAD");
    NAD_Activate();
    const std::string said = Messages();
    EXPECT_NE(said.find("1.NAD: Datei fehlt oder ist nicht lesbar"), std::string::npos) << said;
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.0);
}

TEST(NAD_List_Row, LongNamesAreCutWithAnEllipsis) {
    const std::string name = "Ein sehr langer Name eines NAD";
    const std::string shown = NAD_List_Shown_Name(name.c_str());
    ASSERT_GT(pxQTxX(name.c_str(), -1), kNAD_List_Name_Width);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(name.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
    EXPECT_LE(pxQTxX(shown.c_str(), -1), kNAD_List_Name_Width);
    // One character more would not fit.
    const std::string longer = name.substr(0, shown.size() - 2) + "...";
    EXPECT_GT(pxQTxX(longer.c_str(), -1), kNAD_List_Name_Width);
    EXPECT_EQ(NAD_List_Shown_Name("Deutschland"), "Deutschland");
}
