// Steel and aluminium grade tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"
#include "sections/grades/grades_aluminium.h"
#include "sections/grades/grades_steel.h"

namespace {

// Checks the steel and aluminium grade tables: lookup by id, strength by thickness, the default
// record for unknown ids, user grades and the choice list. A steel id is a table row; EN or'ed
// into it selects the EN table, and without it the DIN table answers. Bit 0x8000 marks a user
// grade, kept in a list that changes at run time. Aluminium follows the same scheme with a single
// table and ignores the high word. The user lists outlive a test, so both fixtures empty them
// afterwards.
constexpr std::int32_t EN = STGUETE_EN;

class SteelGrades : public ::testing::Test {
  protected:
    // Grades left behind would upset later tests that count the list or expect a user id to be
    // absent.
    void TearDown() override { StGuete_Clear_User_Grades(); }
};

TEST_F(SteelGrades, YieldStrengthByThickness) {
    // The limit itself still belongs to the thinner range: S235 has 235 at 40.0 mm and 215 at 40.1
    // mm. Ids without a record go through the same choice on the default record, so 0x7FFF at 50
    // mm gives its reduced 215.
    struct Case {
        std::int32_t id;
        double t, f_y;
    } cases[] = {
        {5 | EN, 40.0, 235},  // EN 1993-1-1 Table 3.1: S235, t <= 40 mm
        {5 | EN, 40.1, 215},  // 40 < t <= 80 mm
        {5, 40.0, 240},       // DIN 18800: St 37
        {5, 40.1, 215},       {7 | EN, 40.0, 355},      {7 | EN, 80.0, 335},
        {7, 10.0, 360},       {27 | EN, 80.0, 640},  // FK 8.8: limit 80, equal on both sides
        {27 | EN, 80.1, 640}, {44 | EN, 10.0, 235},  // unlisted row: S235 values of the EN table
        {44, 10.0, 240},                             // ... and of the DIN table
        {0x7FFF, 50.0, 215},  {0x8007 | EN, 10.0, 235},  // user grade not defined
        {0x8007, 10.0, 240},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StGuete_Get_fy(c.id, c.t), c.f_y) << std::hex << c.id << " t=" << c.t;
}

TEST_F(SteelGrades, EnAndDinTablesDifferOnlyInYieldStrengthAndNames) {
    // Indexed by row. Rows 0 to 5, 7, 10 and 11 differ; the rows after the twelve listed values
    // are filled with 0 and must agree.
    const bool fy_differs[STGUETE_ROWS] = {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1};
    for (int row = 0; row < STGUETE_ROWS; ++row) {
        const Steel_Grade_Record en = StGuete_Copy_Record(row | EN);
        const Steel_Grade_Record din = StGuete_Copy_Record(row);
        SCOPED_TRACE(row);
        EXPECT_EQ(en.id, row);
        EXPECT_EQ(din.id, row);
        EXPECT_EQ(en.f_y != din.f_y, fy_differs[row]);
        if (fy_differs[row]) {
            // The DIN value is the higher one, e.g. 240 against 235 for row 5 and 360 against 355
            // for row 7.
            EXPECT_DOUBLE_EQ(din.f_y - en.f_y, 5.0);
        }
        // Only rows 5 to 7 carry the old St name in brackets in the DIN table.
        EXPECT_EQ(std::string(en.name) != din.name, row >= 5 && row <= 7);
        EXPECT_EQ(en.f_y_red, din.f_y_red);
        EXPECT_EQ(en.t_limit, din.t_limit);
        EXPECT_EQ(en.t_max, din.t_max);
        EXPECT_EQ(en.f_u, din.f_u);
        EXPECT_EQ(en.weld_factor, din.weld_factor);
        double G = 0;
        // E is the return value and G comes back through the pointer.
        EXPECT_EQ(StGuete_Get_E_G(row | EN, &G), 210000.0);
        EXPECT_EQ(G, 81000.0);
        EXPECT_EQ(en.nu, 0.3);
        EXPECT_EQ(din.alpha_T, 1.2e-5);
    }
    EXPECT_STREQ(StGuete_Get_Name(5 | EN), "S235");
    EXPECT_STREQ(StGuete_Get_Name(5), "S235 (St37)");
    EXPECT_STREQ(StGuete_Get_Name(7), "S355 (St52)");
    EXPECT_STREQ(StGuete_Get_Name(43 | EN), "S550GD");
}

TEST_F(SteelGrades, UnlistedIdsGiveTheDefaultRecord) {
    // 44 is the first number after the last row, 0x8123 a user grade that was never entered.
    // Shifting -1 right by 16 gives -1 and not 1, so it belongs to the DIN default.
    for (std::int32_t id : {44, 44 | EN, 0x7FFF, 0x8123, 0x8123 | EN, -1}) {
        const Steel_Grade_Record* r = StGuete_Get_Record(id);
        EXPECT_STREQ(StGuete_Get_Name(id), "?????") << id;
        EXPECT_EQ(r->id, 44);
        EXPECT_EQ(r->f_u, 360);
        EXPECT_EQ(r->t_max, 100);
        EXPECT_EQ(r->weld_factor, 0.95);
        // Compares addresses: an unknown id yields the shared default record itself, not a copy of
        // it.
        EXPECT_EQ(r, StGuete_Get_Default_Record((id >> 16) == 1 ? 1 : 0));
    }
    EXPECT_EQ(StGuete_Get_Default_Record(1)->f_y, 235);
    EXPECT_EQ(StGuete_Get_Default_Record(0)->f_y, 240);
}

TEST_F(SteelGrades, DesignStrengths) {
    // Filled with -1 so that an entry the call leaves untouched would show.
    double out[4] = {-1, -1, -1, -1};
    EXPECT_EQ(StGuete_Get_Strengths(7 | EN, 50.0, 1.1, out), 1);
    // 50 mm is above the 40 mm limit, so the reduced 335 counts: 335 / 1.1 = 304.5, and the third
    // value is that over √3, 175.8.
    const double f = 335.0 / 1.1;
    EXPECT_DOUBLE_EQ(out[0], f);
    EXPECT_DOUBLE_EQ(out[1], f);
    EXPECT_DOUBLE_EQ(out[2], f / std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(out[3], f);

    // A partial factor of 0 gives zero strengths instead of a division by zero.
    EXPECT_EQ(StGuete_Get_Strengths(5 | EN, 10.0, 0.0, out), 1);
    for (double v : out) EXPECT_EQ(v, 0.0);

    // The return value tells whether the id is accepted, not whether out was filled: here it is 0
    // although the default strengths are written.
    EXPECT_EQ(StGuete_Get_Strengths(44 | EN, 10.0, 1.0, out), 0);  // default values written
    EXPECT_DOUBLE_EQ(out[0], 235.0);
    EXPECT_EQ(StGuete_Get_Strengths(0x8009, 10.0, 1.0, out), 1);  // user id, even when absent
    EXPECT_EQ(StGuete_Get_Strengths(5, 10.0, 1.0, nullptr), 0);
}

TEST_F(SteelGrades, UserGradesAreAddedReplacedAndDeleted) {
    Steel_Grade_Record g = StGuete_Copy_Record(5 | EN);
    for (int n : {1, 2, 3}) {
        // A bare number is enough on input; the stored id gets 0x8000 added, so 1 becomes 0x8001.
        g.id = n | EN;  // the table selection is not kept
        g.f_y = g.f_y_red = 300 + n;
        // This string dies at the end of each pass. The names read back after the loop are right
        // only because the list keeps its own copy of the text.
        std::string name = "frei " + std::to_string(n);
        g.name = name.c_str();
        EXPECT_EQ(StGuete_Set_User_Grade(&g), 0x8000 | n);
    }
    EXPECT_EQ(StGuete_User_Grade_Count(), 3);
    // A user grade is found with or without EN, as there is one user list for both tables.
    EXPECT_STREQ(StGuete_Get_Name(0x8002 | EN), "frei 2");
    EXPECT_EQ(StGuete_Get_fy(0x8002, 10.0), 302);

    g.id = 0x8002;
    g.f_y = 420;
    g.name = nullptr;
    EXPECT_EQ(StGuete_Set_User_Grade(&g), 0x8002);
    EXPECT_EQ(StGuete_User_Grade_Count(), 3);
    EXPECT_STREQ(StGuete_Get_Name(0x8002), "?????");
    EXPECT_EQ(StGuete_Get_fy(0x8002, 10.0), 420);

    EXPECT_EQ(StGuete_Delete_User_Grade(0x8002), 1);
    // The second delete finds nothing and reports 0.
    EXPECT_EQ(StGuete_Delete_User_Grade(0x8002), 0);
    ASSERT_EQ(StGuete_User_Grade_Count(), 2);
    // Removing the middle grade closes the gap and keeps the order of the others.
    EXPECT_EQ(StGuete_User_Grade_At(0)->id, 0x8001);
    EXPECT_EQ(StGuete_User_Grade_At(1)->id, 0x8003);
    // Positions outside the list give the EN default record, so a caller never gets null here.
    EXPECT_EQ(StGuete_User_Grade_At(2), StGuete_Get_Default_Record(1));
    EXPECT_EQ(StGuete_User_Grade_At(-1), StGuete_Get_Default_Record(1));
    EXPECT_EQ(StGuete_Set_User_Grade(nullptr), 0);
}

// A record kept by a caller must survive later changes of the user list:
// growing the list moves its records, replacing a grade gives it a new name.
TEST_F(SteelGrades, CopiedRecordSurvivesChangesOfTheUserList) {
    Steel_Grade_Record g = StGuete_Copy_Record(5 | EN);
    g.id = 1;
    g.name = "frei";
    StGuete_Set_User_Grade(&g);
    // Takes a copy, not the pointer from StGuete_Get_Record, which may no longer hold once the
    // list grows.
    const Steel_Grade_Record kept = StGuete_Copy_Record(0x8001 | EN);

    // 38 more grades, enough to make the list move its records.
    for (int n = 2; n < 40; ++n) {
        g.id = n;
        StGuete_Set_User_Grade(&g);
    }
    // Renaming and then deleting grade 1 must leave the name in the copy readable and unchanged.
    g.id = 1;
    g.name = "neu";
    StGuete_Set_User_Grade(&g);
    StGuete_Delete_User_Grade(1);

    EXPECT_STREQ(kept.name, "frei");
    EXPECT_EQ(kept.id, 0x8001);
    EXPECT_EQ(kept.f_y, 235);
}

TEST_F(SteelGrades, ChoiceIdFallsBackToS235) {
    const std::int32_t ids[] = {5, 6, 7};
    // Choices count from 0, so 2 is the third id; positions before or after the list give 5, the
    // S235 row.
    EXPECT_EQ(StGuete_Id_Of_Choice(2, ids, 3), 7);
    EXPECT_EQ(StGuete_Id_Of_Choice(3, ids, 3), 5);
    EXPECT_EQ(StGuete_Id_Of_Choice(-1, ids, 3), 5);
}

TEST_F(SteelGrades, ChoiceListTakesTheNamesAndFindsTheCurrentId) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> ids;
        int n;
        std::int32_t current;
        int position;
        int entries;
    };
    // position is the index expected back. The search goes on after a hit, so with two equal ids
    // the last one wins, and without a match the answer is 0. An id matches only with its table
    // flag, as in EN | 7.
    const Case cases[] = {
        {"last of two equal ids", {5, EN | 7, 5}, 3, 5, 2, 3},
        {"in the middle", {5, EN | 7, 6}, 3, EN | 7, 1, 3},
        {"none matches", {5, 6}, 2, 9, 0, 2},
        {"n counts, not the array", {5, 6, 7}, 2, 7, 0, 2},
        {"no ids", {}, 3, 5, 0, 0},
        {"n = 0", {5}, 0, 5, 0, 0},
        {"n < 0", {5}, -1, 5, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from empty sheets, so the list handle belongs to the sheet defined just
        // below and holds no entries from the case before.
        Wrx_Reset_Sheets();
        Define_Prop_Sheet(0, 0, 99, 99, 1, 0, "Stahl", 1, 1);
        int selected = 0;
        const int list = Add_Stringlist_to_PS(0, 0, 99, 99, 1, &selected);
        EXPECT_EQ(
            StGuete_Fill_Choice_List(list, c.ids.empty() ? nullptr : c.ids.data(), c.n, c.current),
            c.position)
            << c.what;
        ASSERT_EQ(Stringlist_Count_PS(list), c.entries) << c.what;
        for (int i = 0; i < c.entries; ++i)
            EXPECT_STREQ(Stringlist_Text_PS(list, i), StGuete_Get_Name(c.ids[std::size_t(i)]));
    }
    // Guards the loop above: if the two names were equal, comparing texts could not show that
    // entries are in the right order.
    EXPECT_STRNE(StGuete_Get_Name(5), StGuete_Get_Name(EN | 7));
    Wrx_Reset_Sheets();
}

// The ultimate strengths of the grade library are kept as the table has
// always held them; in these rows they differ from EN 1993-1-1 Table 3.1.
// The joint design takes f_u of its EN materials from its own material table,
// not from here.
TEST_F(SteelGrades, UltimateStrengthsThatDifferFromEn1993Table31) {
    struct Difference {
        int row;
        double f_u_table;
        double f_u_en_t40;  // EN 1993-1-1 Table 3.1, t <= 40 mm
        double f_u_en_t80;  // 40 mm < t <= 80 mm
    } differences[] = {
        {4, 490, 510, 470},   // S355J0
        {7, 490, 510, 470},   // S355
        {12, 550, 540, 540},  // S460 N/NL
        {34, 520, 520, 500},  // S420 M/ML
    };
    for (const Difference& d : differences) {
        SCOPED_TRACE(d.row);
        // f_u is the same in both tables, so both ids must give the value.
        for (std::int32_t id : {d.row | EN, d.row})
            EXPECT_EQ(StGuete_Get_Record(id)->f_u, d.f_u_table);
        // Keeps the list itself honest: a row must differ in at least one thickness range. Row 34
        // agrees at 520 up to 40 mm and stays listed because of 500 above it.
        EXPECT_TRUE(d.f_u_table != d.f_u_en_t40 || d.f_u_table != d.f_u_en_t80);
    }
}

// ---------------------------------------------------------------- aluminium

class AluminiumGrades : public ::testing::Test {
  protected:
    void TearDown() override { AlGuete_Clear_User_Grades(); }
};

TEST_F(AluminiumGrades, RowsAndDefault) {
    // An aluminium row covers one thickness range, so an alloy can take several rows: 5083 runs up
    // to 50 mm in row 30 and from 50.001 mm in row 31, with f0 falling from 125 to 115.
    struct Case {
        std::int32_t id;
        double t_from, t_to, f0, f_u;
        int class_b;
        const char* alloy;
    } cases[] = {
        {0, 0, 6, 180, 220, 1, "3004"},
        {30, 0, 50, 125, 275, 1, "5083"},
        {31, 50.001, 80, 115, 270, 1, "5083"},
        {42, 0, 6, 260, 310, 0, "6082"},
        {96, 0, 100, 250, 290, 0, "6082"},
        {0x10000 | 96, 0, 100, 250, 290, 0, "6082"},  // the high word is ignored
        {97, 0, 10, 180, 220, 0, "?????"},            // default record
        {0x7FFF, 0, 10, 180, 220, 0, "?????"},
        {0x8005, 0, 10, 180, 220, 0, "?????"},  // user grade not defined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AlGuete_Get_Thickness_From(c.id), c.t_from);
        EXPECT_EQ(AlGuete_Get_Thickness_To(c.id), c.t_to);
        EXPECT_EQ(AlGuete_Get_f0(c.id), c.f0);
        EXPECT_EQ(AlGuete_Get_fu(c.id), c.f_u);
        EXPECT_EQ(AlGuete_Is_Class_B(c.id), c.class_b);
        EXPECT_STREQ(AlGuete_Get_Alloy(c.id), c.alloy);
        double G = 0;
        // The moduli are the same for every id in the list, the default record included.
        EXPECT_EQ(AlGuete_Get_E_G(c.id, &G), 70000.0);
        EXPECT_EQ(G, 27000.0);
    }
    // The names hold single-byte characters, written as hex escapes so that the encoding of the
    // source can't change the comparison.
    EXPECT_STREQ(AlGuete_Get_Name(30), "5083 O/H111 \xF3 50");  // 0xF3: ≤
    EXPECT_STREQ(AlGuete_Get_Temper(30), "O/H111, t \xF3 50 mm");
    EXPECT_STREQ(AlGuete_Get_Temper(92), "H112, l\x84ngs");
    EXPECT_STREQ(AlGuete_Get_Name(97), "?????");
    const Aluminium_Grade_Record* d = AlGuete_Get_Default_Record();
    // The default record bears the first number after the last row, as 44 does for steel.
    EXPECT_EQ(d->id, 97);
    EXPECT_EQ(d->n_p, 23);
    EXPECT_EQ(d->rho0_haz, 0.42);
}

// Rows 75 to 79 are alloy EN AW-6005A; the table names the alloy "6000A".
// Kept as the table holds it.
TEST_F(AluminiumGrades, Rows75To79NameTheAlloy6000A) {
    for (int row = 75; row <= 79; ++row) {
        EXPECT_EQ(std::string(AlGuete_Get_Name(row)).substr(0, 5), "6005A") << row;
        EXPECT_STREQ(AlGuete_Get_Alloy(row), "6000A") << row;
    }
}

TEST_F(AluminiumGrades, UserGrades) {
    // Row 37 serves as a template, so only the fields under test need setting.
    Aluminium_Grade_Record g = *AlGuete_Get_Record(37);
    g.id = 3;
    g.name = "eigen";
    g.alloy = nullptr;
    g.buckling_class = "b";
    EXPECT_EQ(AlGuete_Set_User_Grade(&g), 0x8003);
    // A plain copy of the record, so its text pointers still refer to the library's strings. They
    // must stay readable after the grade is replaced, as the check of kept.name further down
    // shows.
    const Aluminium_Grade_Record kept = *AlGuete_Get_Record(0x8003);
    EXPECT_STREQ(kept.buckling_class, "B");
    EXPECT_STREQ(kept.alloy, "?????");
    EXPECT_EQ(AlGuete_Is_Class_B(0x8003), 1);

    // Only the single letter counts as class B; \"Bb\" begins with it and is still refused.
    for (const char* cls : {"x", "", "Bb"}) {
        g.buckling_class = cls;
        AlGuete_Set_User_Grade(&g);
        EXPECT_EQ(AlGuete_Is_Class_B(0x8003), 0) << cls;
    }
    // A null class is allowed too. After five calls with the same id the list still holds one
    // grade.
    g.buckling_class = nullptr;
    g.name = "anders";
    AlGuete_Set_User_Grade(&g);
    EXPECT_EQ(AlGuete_User_Grade_Count(), 1);
    EXPECT_STREQ(AlGuete_Get_Name(0x8003), "anders");
    EXPECT_STREQ(kept.name, "eigen");

    // Deleting takes the bare number 3 as well as the full id 0x8003.
    EXPECT_EQ(AlGuete_Delete_User_Grade(3), 1);
    EXPECT_EQ(AlGuete_User_Grade_Count(), 0);
    // With the list empty, position 0 gives the default record.
    EXPECT_EQ(AlGuete_User_Grade_At(0), AlGuete_Get_Default_Record());
    EXPECT_EQ(AlGuete_Set_User_Grade(nullptr), 0);
}

}  // namespace
