// Application registry: which Eurocode parts and clauses the running
// application uses.
#include <gtest/gtest.h>

#include "annex/registry.h"
#include "annex_fixture.h"

using namespace annex_test;

namespace {

class Registry_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        ::setenv("WRX_APPLICATION_NUMBER", "153", 1);
    }
    void TearDown() override {
        ::unsetenv("WRX_APPLICATION_NUMBER");
        Annex_Test::TearDown();
    }
};

}  // namespace

TEST_F(Registry_Test, MaskEntryOfTheRunningApplication) {
    Write_Text(exec_ / "Stahl" / "APP0153.DEF",
               "#NADS 8\n#NAME\n\xAEstahlbau\xAF\n#SERVICE\n\xAE"
               "Anschluss\xAF\n");
    Write_Text(exec_ / "Beton" / "APP0200.DEF", "#NADS 4\n");
    Write_Text(exec_ / "Beton" / "APP0201.DEF", "no key\n");  // ignored
    Write_Text(exec_ / "Beton" / "APPxyz.DEF", "#NADS 4\n");  // no number: ignored
    Scan_Application_Registry();
    ASSERT_EQ(NAD_Registry().size(), 2u);
    const NAD_Application& beton = NAD_Registry()[0];  // folders in name order
    EXPECT_EQ(beton.name, "BETON");                    // the folder's name
    EXPECT_EQ(beton.group_text, "Bauteil");
    const NAD_Application& stahl = NAD_Registry()[1];
    EXPECT_EQ(stahl.name, "STAHLBAU");
    EXPECT_EQ(stahl.group_text, "Anschluss");
    EXPECT_EQ(stahl.part_mask, 8);
    EXPECT_EQ(stahl.detail_flag, 0);
    EXPECT_EQ(Find_Current_Application(), 153);
    EXPECT_EQ(NAD_All_Rules, 0);
    EXPECT_EQ(NAD_Registry_Detail(), 0);
    EXPECT_EQ(NAD_Part_Used(3, 5), 1);
}

TEST_F(Registry_Test, PartWordsSelectClauses) {
    // Registry file name and folder in another case, and a "#GROUP" whose text
    // stands on the very next line: that line is skipped.
    Write_Text(exec_ / "stahl" / "app0153.def",
               "#GROUP\n\xAEskipped\xAF\n\xAE"
               "Gruppe\xAF\n"
               "#NADS -1\n 0 0 0 1100111 0 0 0 0 0 0\n");
    Scan_Application_Registry();
    ASSERT_EQ(NAD_Registry().size(), 1u);
    EXPECT_EQ(NAD_Registry()[0].part_mask, 8);
    EXPECT_EQ(NAD_Registry()[0].group_text, "Gruppe");
    EXPECT_EQ(NAD_Registry_Detail(), 1);
    struct Case {
        int part, position, used;
    };
    for (const Case c : {Case{3, 0, 1}, Case{3, 2, 0}, Case{3, 3, 0}, Case{3, 6, 1}, Case{3, 7, 0},
                         Case{2, 0, 1}, Case{10, 0, 1}, Case{-1, 0, 1}})
        EXPECT_EQ(NAD_Part_Used(c.part, c.position), c.used) << c.part << "/" << c.position;
}

TEST_F(Registry_Test, WithoutAnEntryEveryClauseCounts) {
    Write_Text(exec_ / "Beton" / "APP0200.DEF", "#NADS -1\n 0 0 11 0 0 0 0 0 0 0\n");
    Scan_Application_Registry();
    EXPECT_EQ(Find_Current_Application(), 0);
    EXPECT_EQ(NAD_All_Rules, 1);
    EXPECT_EQ(NAD_Registry_Detail(), 1);
    EXPECT_EQ(NAD_Part_Used(3, 2), 1);
    EXPECT_EQ(NAD_Groups_Used_EC2(), 16);
    EXPECT_EQ(NAD_Groups_Used_EC3(), 4);
    EXPECT_EQ(NAD_Groups_Used_EC6(), 0);
}

TEST_F(Registry_Test, TextsAreBoundedByTheirFields) {
    const std::string long_text(80, 'a');
    Write_Text(exec_ / "Stahl" / "APP0153.DEF", "#NADS -1\n 0 0 0 " + std::string(150, '1') +
                                                    " 0 0 0 0 0 0\n#NAME\n\xAE" + long_text +
                                                    "\xAF\n#SERVICE\n\xAE" + long_text + "\xAF\n");
    Scan_Application_Registry();
    ASSERT_EQ(NAD_Registry().size(), 1u);
    const NAD_Application& e = NAD_Registry()[0];
    EXPECT_EQ(e.name, std::string(54, 'A'));
    EXPECT_EQ(e.group_text, std::string(54, 'a'));
    ASSERT_TRUE(e.part_word[3]);
    EXPECT_EQ(e.part_word[3]->size(), 99u);
    EXPECT_FALSE(e.part_word[4]);  // the cut word's rest is no word of its own
    EXPECT_EQ(e.part_mask, 8);
}

// The getters read the registry and activate the annex on first use, then
// not again per call; a forgotten registry or annex name is prepared anew
// by the next getter.
TEST_F(Registry_Test, GettersPrepareAgainWhatWasForgotten) {
    Install_Builtin_Annexes();
    Write_Text(exec_ / "Stahl" / "APP0153.DEF", "#NADS 8\n");
    ASSERT_NE(NAD_Get_EC3(), nullptr);
    EXPECT_EQ(NAD_Registry().size(), 1u);
    EXPECT_STREQ(NAD_Get_Name(), kNAD_Name_Germany);

    Write_Text(exec_ / "Beton" / "APP0200.DEF", "#NADS 4\n");
    NAD_Get_EC3();
    EXPECT_EQ(NAD_Registry().size(), 1u);  // read once
    NAD_Registry_Forget_State();
    NAD_Get_EC3();
    EXPECT_EQ(NAD_Registry().size(), 2u);
    EXPECT_EQ(Find_Current_Application(), 153);

    NAD_Set_Current_Name(nullptr);  // no annex chosen: the default again
    ASSERT_NE(NAD_Get_EC3(), nullptr);
    ASSERT_NE(NAD_Current_Name(), nullptr);
    EXPECT_STREQ(NAD_Get_Name(), kNAD_Name_Germany);
    NAD_Forget_State();
    EXPECT_EQ(NAD_Get_Flag_Index(), kNAD_Flag_Germany);
}

// A program folder with programs but no application folders (the build's
// bin/) stays without entries and unscanned, and is listed once, not for
// every annex getter; a program folder that is not there yet is asked for
// again.
TEST_F(Registry_Test, ProgramFolderWithoutApplicationFolders) {
    Write_Text(exec_ / "jointdesign", "a program\n");
    Scan_Application_Registry();
    EXPECT_FALSE(Application_Registry_Scanned());
    EXPECT_TRUE(Application_Registry_Settled());  // the getters need not ask again
    EXPECT_TRUE(NAD_Registry().empty());
    EXPECT_EQ(NAD_All_Rules, 0);
    Write_Text(exec_ / "Stahl" / "APP0153.DEF", "#NADS 8\n");
    Scan_Application_Registry();
    EXPECT_TRUE(NAD_Registry().empty());

    NAD_Registry_Forget_State();
    const fs::path later = exec_ / "later";
    ::setenv("EXEC", later.c_str(), 1);
    Scan_Application_Registry();
    EXPECT_FALSE(Application_Registry_Scanned());
    EXPECT_FALSE(Application_Registry_Settled());
    Write_Text(later / "Stahl" / "APP0153.DEF", "#NADS 8\n");
    Scan_Application_Registry();
    EXPECT_TRUE(Application_Registry_Scanned());
    EXPECT_TRUE(Application_Registry_Settled());
    EXPECT_EQ(NAD_Registry().size(), 1u);
}
