// EN 1991 wind and snow tables: definitions, value blocks of the annexes,
// the annex variant, comparison and copy.
#include <gtest/gtest.h>

#include "annex/ec1.h"
#include "annex/nad.h"
#include "annex_fixture.h"

using namespace annex_test;

namespace {

// Tables 1 (2 x 2), 8 and 9 (1 x 3); numbers 0 and 11 name no table.
const char* const kDefinitions =
    "#TAB 0\nnull\n\n0 0 0 0 0 0 0 0 1 1 p0\n"
    "#TAB 1\nWindzonen\nTabelle NA.A.1\n10 20 0 0 110 220 0 0\n2 2 wind.bmp\n"
    "#TAB 8\nSchnee EN\n\n0 0 0 0 5 5 0 0 3 1 s8\n"
    "#TAB 9\nSchnee NA\n\n0 0 0 0 5 5 0 0 3 1 s9\n"
    "#TAB 11\nelf\n\n0 0 0 0 0 0 0 0 1 1 p11\n";

std::string Value_Block(const std::string& name, double first, int kind = 1) {
    return "#NAD\n" + name + "\n" + std::to_string(kind) + "\n\n~DATA\n1 3 4\n\n~TAB1\nWerte " +
           name + "\n " + std::to_string(first) +
           " 2.0\n 3.0 4.0\n\n~TAB8\nS8\n 0.8 0.8 0.8\n\n~TAB9\nS9\n 0.9 0.9 0.9\n\n"
           "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n";
}

class EC1_Test : public Annex_Test {
  protected:
    void SetUp() override {
        Annex_Test::SetUp();
        Write_Text(data_ / "NAD" / "WUSL-Tabs.def", kDefinitions);
        EC1_Read_Table_Definitions(&params_);
    }
    EC1_Params params_{};
};

}  // namespace

TEST_F(EC1_Test, DefinitionsCreateTheNumberedTables) {
    EC1_Params p{};
    EXPECT_EQ(EC1_Read_Table_Definitions(&p), 3);
    ASSERT_TRUE(p.table[0]);
    EXPECT_FALSE(p.table[1]);
    EXPECT_EQ(p.table[0]->title, "Windzonen");
    EXPECT_EQ(p.table[0]->note, "Tabelle NA.A.1");
    EXPECT_EQ(p.table[0]->picture, "wind.bmp");
    EXPECT_EQ(p.table[0]->layout[4], 100);  // extent, not corner
    EXPECT_EQ(p.table[0]->layout[5], 200);
    EXPECT_EQ(p.table[0]->values.size(), 4u);
    EXPECT_EQ(p.table[8]->columns, 3);

    // A size beyond any table ends the reading; the tables read so far stay.
    Write_Text(data_ / "NAD" / "WUSL-Tabs.def",
               "#TAB 2\nx\n\n0 0 0 0 0 0 0 0 2 2 a\n#TAB 3\ny\n\n0 0 0 0 0 0 0 0 -1 99999 b\n");
    EXPECT_EQ(EC1_Read_Table_Definitions(&p), 1);
    EXPECT_TRUE(p.table[1]);
    EXPECT_FALSE(p.table[0]);
}

// The definitions are read from a file of the name in any case; without
// one none is read.
TEST_F(EC1_Test, DefinitionsAreFoundInAnyCaseOfTheirName) {
    fs::remove(data_ / "NAD" / "WUSL-Tabs.def");
    EC1_Params p{};
    EXPECT_EQ(EC1_Read_Table_Definitions(&p), 0);
    EXPECT_FALSE(p.table[0]);
    Write_Text(data_ / "NAD" / "wusl-tabs.DEF", kDefinitions);
    EXPECT_EQ(EC1_Read_Table_Definitions(&p), 3);
    EXPECT_EQ(p.table[0]->title, "Windzonen");
}

// A corner whose extent no int holds ends the reading like an incomplete
// definition; an extent at the edge of int is read.
TEST_F(EC1_Test, LayoutExtentsBeyondIntEndTheReading) {
    const std::string sound = "#TAB 2\nx\n\n0 0 0 0 0 0 0 0 2 2 a\n";
    struct Case {
        const char* what;
        const char* layout;
        int count;
    } cases[] = {
        {"width beyond int", "-2147483648 10 10 0 210 90 0 0", 1},
        {"height below int", "0 2147483647 0 0 0 -2 0 0", 1},
        {"widest extent", "-1 0 0 0 2147483646 0 0 0", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_Text(data_ / "NAD" / "WUSL-Tabs.def",
                   sound + "#TAB 3\ny\n\n" + c.layout + "\n1 1 b\n");
        EC1_Params p{};
        EXPECT_EQ(EC1_Read_Table_Definitions(&p), c.count);
        EXPECT_TRUE(p.table[1]);
        EXPECT_EQ(p.table[2].has_value(), c.count == 2);
    }
    EC1_Params p{};
    Write_Text(data_ / "NAD" / "WUSL-Tabs.def", "#TAB 1\nx\n\n-1 0 0 0 2147483646 0 0 0 1 1 a\n");
    ASSERT_EQ(EC1_Read_Table_Definitions(&p), 1);
    EXPECT_EQ(p.table[0]->layout[4], 2147483647);
}

TEST_F(EC1_Test, AnnexNamesAreComparedWhole) {
    // "Deutschland" must not take the block of a longer name that begins with it.
    Write_Text(dram_ / "WUSL-NADs.def",
               Value_Block("Deutschland (alt)", 9.0) + Value_Block("Deutschland", 1.5, 2));
    EXPECT_EQ(EC1_Load(1, "Deutschland", &params_), 1);
    EXPECT_EQ(params_.kind, 2);
    EXPECT_EQ(params_.table[0]->value_set, "Werte Deutschland");
    EXPECT_DOUBLE_EQ(params_.table[0]->values[0], 1.5);
    EXPECT_DOUBLE_EQ(params_.table[0]->values[3], 4.0);
    EXPECT_EQ(params_.data1, 3);
    EXPECT_EQ(params_.selection[9], 10);  // count 12 cut to the ten slots
    EXPECT_EQ(EC1_Load(1, "Deutsch", &params_), 0);
    EXPECT_EQ(EC1_Load(0, "Deutschland", &params_), 0);  // no installation values
}

TEST_F(EC1_Test, ValueBlockRoundTripVariantCompareAndCopy) {
    Write_Text(dram_ / "WUSL-NADs.def", Value_Block("Norge", 1.23456));
    ASSERT_EQ(EC1_Load(1, "Norge", &params_), 1);
    const std::string block = Written_By([&](FILE* f) { EC1_Write_Body(f, &params_); });
    EC1_Params back{};
    EC1_Read_Table_Definitions(&back);
    FILE* f = Stream_Of(block + "#NAD\nx\n");
    EC1_Read_Body(f, &back);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(back.table[0]->values[0], 1.235);  // three decimals
    EXPECT_EQ(EC1_Compare(&back, &params_), 1);
    params_.table[0]->values[0] = 1.235;
    EXPECT_EQ(EC1_Compare(&back, &params_), 0);
    back.table[0]->values[1] += 0.001;
    EXPECT_EQ(EC1_Compare(&back, &params_), 1);

    // German annex: table 9 out, kind 2; recommended values: table 8 out.
    EC1_Set_Variant(&back, 1);
    EXPECT_EQ(back.kind, 2);
    EXPECT_EQ(back.table[8]->loaded, 0);
    EXPECT_EQ(back.table[7]->loaded, 1);
    EXPECT_EQ(EC1_Compare(&back, &params_), 1);
    EC1_Copy(&back, &params_);
    EXPECT_EQ(back.table[8]->loaded, 1);
    EXPECT_EQ(back.table[0]->value_set, "benutzerdefiniert, editierbar");
    EXPECT_EQ(EC1_Compare(&back, &params_), 0);

    // A user file written back holds the same block.
    EXPECT_EQ(EC1_Write_User_File(0, "Norge", &params_), 0);
    EC1_Params again{};
    EC1_Read_Table_Definitions(&again);
    ASSERT_EQ(EC1_Load(1, "Norge", &again), 1);
    EXPECT_EQ(EC1_Compare(&again, &params_), 0);
}

TEST_F(EC1_Test, ActivationAppliesTheAnnexVariant) {
    Install_Builtin_Annexes();
    Write_Text(data_ / "NAD" / "WUSL-Tabs.val",
               Value_Block("EC-Standardparameter", 0.5) + Value_Block("Deutschland", 0.65));
    const EC1_Params* ec1 = NAD_Get_EC1();
    EXPECT_EQ(ec1->kind, 2);
    EXPECT_DOUBLE_EQ(ec1->table[0]->values[0], 0.65);
    EXPECT_EQ(ec1->table[8]->loaded, 0);
    NAD_Set_Current_Name("EC-Standardparameter");
    NAD_Activate();
    EXPECT_EQ(ec1->kind, 1);
    EXPECT_DOUBLE_EQ(ec1->table[0]->values[0], 0.5);
    EXPECT_EQ(ec1->table[7]->loaded, 0);
    EXPECT_EQ(ec1->table[8]->loaded, 1);
}
