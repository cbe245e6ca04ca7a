// Name series and round-tube tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "jd_test_paths.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"
#include "sections/catalogue/profil_series.h"

// Checks the profile name series and the round-tube tables through their lookup, parse, clamp,
// list and name functions. A tube is given by a diameter index and a thickness index into one
// shared thickness table; each diameter permits only the range first to last of it. A position
// counts from the start of that range, so thickness index = first + position. The list test relies
// on global sheet state and the last test on the DATA environment variable, so each sets up and
// clears its own.
TEST(ProfilSeries, CountsAndOrderOfTheSeries) {
    const int counts[14] = {0, 43, 22, 19, 194, 114, 109, 3, 390, 6, 19, 24, 175, 9};
    // Series numbers start at 1; counts[0] only fills the unused slot.
    for (int s = 1; s <= PROFILE_SERIES_COUNT; ++s)
        EXPECT_EQ(Profile_Name_Series_Table[s].count, counts[s]) << s;
    EXPECT_STREQ(Profile_Series_Name(1, 0), "1/2I300");
    EXPECT_STREQ(Profile_Series_Name(13, 8), "Z160");
    // Series 13 has 9 names, so index 8 is the last and 9 already yields null.
    EXPECT_EQ(Profile_Series_Name(13, 9), nullptr);
    EXPECT_EQ(Profile_Series_Name(14, 0), nullptr);
    int hits = 0;
    for (int i = 0; i < Profile_Name_Series_Table[4].count; ++i) {
        const char* name = Profile_Series_Name(4, i);
        // strcmp gives 0 on a match, so each negated call adds 1 for a hit.
        hits += !std::strcmp(name, "HP360X410X176") + !std::strcmp(name, "HP360X410X194");
    }
    EXPECT_EQ(hits, 2);
}

TEST(ProfilSeries, TubeNamesParseIntoTableIndexes) {
    struct Case {
        const char* name;
        // For R1016.0X40.0 the range starts at 12, so thickness index 32 is position 20. A known
        // diameter keeps its index even when the thickness fails.
        int result, diameter, position, thickness;
    } cases[] = {
        {"R42.4X1.2", 1, 13, 0, 1},  // the range of 42.4 starts at index 1
        {"R1016.0X40.0", 1, 54, 20, 32},
        {"R42.4X1.0", 0, 13, -1, -1},  // 1.0 is outside the range
                                       // of 42.4
        {"R42.5X1.2", 0, -1, -1, -1},
        {"IPE300", 0, -1, -1, -1},
        {"R42.4", 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // Starting from 0 proves that the parser itself writes the -1 values.
        int d = 0, p = 0, t = 0;
        EXPECT_EQ(Parse_Tube_Name(c.name, &d, &p, &t), c.result) << c.name;
        EXPECT_EQ(d, c.diameter) << c.name;
        EXPECT_EQ(p, c.position) << c.name;
        EXPECT_EQ(t, c.thickness) << c.name;
    }
}

TEST(ProfilSeries, ClampKeepsTheChoiceInsideTheTables) {
    int d = -3, t = 50, p = -1;
    // Thickness comes before position here, the reverse of Parse_Tube_Name. The position is
    // recomputed: 50 is cut to 7, and 7 - 0 gives 7.
    Clamp_Tube_Choice(&d, &t, &p);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(t, 7);
    EXPECT_EQ(p, 7);
    d = 99, t = 0;
    Clamp_Tube_Choice(&d, &t, &p);
    EXPECT_EQ(d, 54);
    // Diameter 54 starts at index 12, so thickness 0 is raised to 12 and the position becomes 0.
    EXPECT_EQ(t, 12);
    EXPECT_EQ(p, 0);
}

TEST(ProfilSeries, TubeChoiceListsHoldTheTableTexts) {
    Wrx_Reset_Sheets();
    Define_Prop_Sheet(0, 0, 99, 99, 1, 0, "Rohr", 1, 1);
    const int diameters = Add_Stringlist_to_PS(0, 0, 99, 99, 1, nullptr);
    Fill_Tube_Diameter_List(diameters, BLACK_CI);
    ASSERT_EQ(Stringlist_Count_PS(diameters), 55);
    EXPECT_STREQ(Stringlist_Text_PS(diameters, 13), "  42.4");
    EXPECT_STREQ(Stringlist_Text_PS(diameters, 54), "1016.0");
    struct Case {
        int diameter, count;
        const char* first;
    } cases[] = {
        {0, 8, " 1.0"},    // thicknesses 0..7
        {13, 0, " 1.2"},   // 42.4 starts at index 1
        {54, 0, " 4.5"},   // 1016.0 starts at index 12
        {-1, 0, nullptr},  // outside the tables: nothing
        {55, 0, nullptr},
    };
    for (const Case& c : cases) {
        const int list = Add_Stringlist_to_PS(0, 0, 99, 99, 1, nullptr);
        Fill_Tube_Thickness_List(c.diameter, list, BLACK_CI);
        // A null first text marks a diameter outside the table; leaving here keeps -1 and 55 from
        // indexing it below.
        if (!c.first) {
            EXPECT_EQ(Stringlist_Count_PS(list), 0) << c.diameter;
            continue;
        }
        const Tube_Diameter& d = Tube_Diameter_Table[c.diameter];
        EXPECT_EQ(Stringlist_Count_PS(list), d.last - d.first + 1) << c.diameter;
        if (c.count) {
            EXPECT_EQ(Stringlist_Count_PS(list), c.count);
        }
        EXPECT_STREQ(Stringlist_Text_PS(list, 0), c.first) << c.diameter;
        EXPECT_STREQ(Stringlist_Text_PS(list, Stringlist_Count_PS(list) - 1),
                     Tube_Thickness_Table[d.last]);
    }
    Wrx_Reset_Sheets();
}

TEST(ProfilSeries, TubeNameFromTheCatalogueRun) {
    setenv("DATA", JD_DATA_DIR, 1);
    char name[32];
    Find_Tube_Profile_Name(13, 1, name);
    EXPECT_EQ(std::string(name), "R42.4X1.2      ");
    // Index 8 is one past the range, which gives the placeholder name.
    Find_Tube_Profile_Name(0, 8, name);  // 10.2 has thicknesses 0 to 7 only
    EXPECT_STREQ(name, " ??? ");
    Find_Tube_Profile_Name(54, 32, name);
    EXPECT_EQ(std::string(name), "R1016.0X40.0   ");
    unsetenv("DATA");
    // The same choice succeeded above, so the result depends on DATA at the time of the call.
    Find_Tube_Profile_Name(13, 1, name);
    EXPECT_STREQ(name, " ??? ");
}
