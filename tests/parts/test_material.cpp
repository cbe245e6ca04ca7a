// Material record: EN 1993-1-1 Table 3.1 by thickness, beta_w of
// EN 1993-1-8 Table 4.1 with NA-DE, user strengths, file section, print.
#include <cstring>

#include "parts/material.h"
#include "parts_test.h"
#include "platform/cp850.h"

namespace {

Material Table_Grade(int grade) {
    Material m;
    Material_Init(&m);
    m.grade = grade;
    return m;
}

Material User_Steel(double f_y, double f_u) {
    Material m;
    Material_Init(&m);
    m.user_defined = 1;
    m.f_y40 = m.f_y80 = f_y;
    m.f_u40 = m.f_u80 = f_u;
    m.f_y_over80 = f_y - 20;
    m.f_u_over80 = f_u - 20;
    return m;
}

TEST(Material, TableGradeStrengthsByThickness) {
    Annex_Rules rules(0);
    struct Case {
        int grade;
        double t, f_y, f_u;
        int result;
    } cases[] = {
        {0, 40.0, 235, 360, 0},     // S235, t <= 40 mm
        {0, 40.0005, 235, 360, 0},  // still the first range
        {0, 40.001, 215, 360, 0},   // 40 < t <= 80 mm
        {2, 80.0, 335, 470, 0},     // S355
        {0, 120.0, 215, 360, 0},    // above 80 mm: the 40..80 values
        {8, 20.0, 275, 370, 0},     // S275 M/ML
        {22, 40.0, 275, 360, 0},    // S275 MH/MLH: only up to 40 mm
        {22, 50.0, 0, 0, 1},        // ... refused above
        {25, 80.0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Material m = Table_Grade(c.grade);
        EXPECT_EQ(Material_Check(&m, c.t, nullptr, 0, ""), c.result) << c.grade << " t=" << c.t;
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << c.grade << " t=" << c.t;
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << c.grade << " t=" << c.t;
        EXPECT_DOUBLE_EQ(m.G, 210000 / 2.6);
    }
}

TEST(Material, BetaWOfTheGermanAnnex) {
    struct Case {
        int grade, variant;
        double beta_w;
    } cases[] = {
        {6, 1, 0.88},  // S420 N/NL
        {3, 1, 0.85},  // S450
        {7, 1, 0.85},  // S460 N/NL
        {2, 1, 0.9},   // S355 unchanged
        {6, 0, 1.0},  {3, 0, 1.0},
    };
    for (const Case& c : cases) {
        Annex_Rules rules(c.variant);
        Material m = Table_Grade(c.grade);
        Material_Check(&m, 10, nullptr, 0, "");
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w) << c.grade << " variant " << c.variant;
    }
}

// The strength classes of the grade table (EN 1993-1-1 Table 3.1 rows by
// their nominal f_y); nothing outside the table.
TEST(Material, GradeClasses) {
    struct Case {
        int grade;
        int s235, s275, s355, s420, s460, weathering;
    } cases[] = {
        {0, 1, 0, 0, 0, 0, 0},   // S235
        {1, 0, 1, 0, 0, 0, 0},   // S275
        {2, 0, 0, 1, 0, 0, 0},   // S355
        {3, 0, 0, 0, 0, 1, 0},   // S450
        {6, 0, 0, 0, 1, 0, 0},   // S420 N/NL
        {12, 1, 0, 0, 0, 0, 1},  // S235 W
        {13, 0, 0, 1, 0, 0, 1},  // S355 W
        {14, 0, 0, 0, 0, 1, 0},  // S460 Q/QL/QL1
        {22, 0, 1, 0, 0, 0, 0},  // S275 MH/MLH
        {24, 0, 0, 0, 1, 0, 0},  // S420 MH/MLH
        {25, 0, 0, 0, 0, 1, 0},  // S460 MH/MLH
        {-1, 0, 0, 0, 0, 0, 0}, {26, 0, 0, 0, 0, 0, 0}, {31, 0, 0, 0, 0, 0, 0},
        {32, 0, 0, 0, 0, 0, 0}, {44, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_S235_Class(c.grade), c.s235) << c.grade;
        EXPECT_EQ(Is_S275_Class(c.grade), c.s275) << c.grade;
        EXPECT_EQ(Is_S355_Class(c.grade), c.s355) << c.grade;
        EXPECT_EQ(Is_S420_Class(c.grade), c.s420) << c.grade;
        EXPECT_EQ(Is_S450_S460_Class(c.grade), c.s460) << c.grade;
        EXPECT_EQ(Is_Weathering_Steel(c.grade), c.weathering) << c.grade;
    }
}

// The check leaves the name blank-padded to its 25 characters.
TEST(Material, CheckPadsTheName) {
    Material m = Table_Grade(0);
    std::strcpy(m.name, "Blech A");
    Material_Check(&m, 10, nullptr, 0, "");
    EXPECT_STREQ(m.name, "Blech A                  ");
    std::memset(m.name, 'x', sizeof m.name);  // no end within the field
    Material_Check(&m, 10, nullptr, 0, "");
    EXPECT_EQ(std::string(m.name), std::string(25, 'x'));
    m.name[0] = '\0';
    Material_Check(&m, 10, nullptr, 0, "");
    EXPECT_EQ(std::string(m.name), std::string(25, ' '));
}

TEST(Material, FaultsAndHintsInPrintListAndMessageWindow) {
    Annex_Rules rules(0);
    {  // MH/MLH above 40 mm: a fault with the red marker
        Print_File p;
        Message_Capture window;
        Material m = Table_Grade(23);
        EXPECT_EQ(Material_Check(&m, 50, p.f, 1, "Stirnblech: "), 1);
        EXPECT_TRUE(Contains(
            p.Text(),
            "Stirnblech: Stahlgüte S355 MH/MLH: keine Festigkeitswerte für t = 50.0 mm > 40 mm  "_cpv));
        EXPECT_TRUE(Contains(p.Text(), Markup_Not_Ok()));
        EXPECT_TRUE(
            Contains(window.Text(), "Stirnblech: Stahlgüte S355 MH/MLH: keine Festigkeitswerte"));
    }
    {  // a table grade above 80 mm: message and a purple hint, no fault
        Print_File p;
        Message_Capture window;
        Material m = Table_Grade(0);
        EXPECT_EQ(Material_Check(&m, 120, p.f, 1, ""), 0);
        const std::string hint =
            "Stahldicke t = 120.0 mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)";
        EXPECT_TRUE(Contains(window.Text(), hint));
        EXPECT_TRUE(
            Contains(p.Text(), *cp850::From_Utf8(hint) + "  " + Markup_Warning_Exclamation()));
    }
    {  // user defined above 80 mm: third range, no message
        Message_Capture window;
        Material m = User_Steel(355, 490);
        EXPECT_EQ(Material_Check(&m, 120, nullptr, 1, ""), 0);
        EXPECT_DOUBLE_EQ(m.f_y, 335);
        EXPECT_EQ(window.Text(), "");
    }
}

TEST(Material, UserStrengths) {
    struct Case {
        double f_y, f_u, t;
        int result;
        double design_f_y, design_f_u;
    } cases[] = {
        {355, 354.9995, 10, 0, 355, 355},   // raised to f_y
        {355, 354.99, 10, 1, 355, 354.99},  // Zugfestigkeit < Streckgrenze
        {0.5, 360, 10, 1, 0.5, 360},        // Streckgrenze < 1
        {355, 490, 80.05, 0, 355, 490},     // 80.05 counts as 80: second range
        {355, 490, 80.2, 0, 335, 470},      // third range
    };
    for (const Case& c : cases) {
        Material m = User_Steel(c.f_y, c.f_u);
        EXPECT_EQ(Material_Check(&m, c.t, nullptr, 0, ""), c.result) << c.f_y << "/" << c.f_u;
        EXPECT_DOUBLE_EQ(m.f_y, c.design_f_y);
        EXPECT_DOUBLE_EQ(m.f_u, c.design_f_u);
    }
    Print_File p;
    Material m = User_Steel(355, 354.99);
    Material_Check(&m, 10, p.f, 0, "");
    EXPECT_TRUE(
        Contains(p.Text(),
                 "Zugfestigkeit f╬\\u╬r = 355.0 N/mm² < Streckgrenze f╬\\y╬r = 355.0 N/mm²  "_cpv));
}

TEST(Material, GradeNames) {
    EXPECT_STREQ(Steel_Grade_Name(0, 14), "S460 Q/QL/QL1");
    EXPECT_STREQ(Steel_Grade_Name(0, 26), "");
    EXPECT_STREQ(Steel_Grade_Name(1, 0), "");
    EXPECT_STREQ(Steel_Grade_Name(0, -1), "");
    EXPECT_EQ(Steel_Grade_Library_Id(6), 33);
    EXPECT_EQ(Steel_Grade_From_Library_Id(33), 6);
}

TEST(Material, FileSectionRoundTripsAndReadsVersion0) {
    Annex_Rules rules(0);
    Material m = User_Steel(300, 420);
    std::strcpy(m.name, "Blech A");
    Material_Check(&m, 10, nullptr, 0, "");
    Material back;
    Material_Init(&back);
    const std::string text = Round_Trip(m, back, Material_Write, Material_Read, Materials_Equal);
    EXPECT_TRUE(Contains(text, " Blech~A~~~~~~~~~~~~~~~~~~\n"));
    EXPECT_STREQ(back.name, "Blech A                  ");

    // Version 0: one pair for every thickness range; no name.
    Material old;
    Material_Init(&old);
    Read_Stream in(" 0\n 0 1 240.0 360.0 0.8 210000 0.3 80769.2 1.2\n");
    EXPECT_EQ(Material_Read(in.f, &old), 0);
    EXPECT_DOUBLE_EQ(old.f_y_over80, 240);
    EXPECT_DOUBLE_EQ(old.f_u80, 360);

    // A newer section is refused; a long name is cut at its field.
    Message_Capture window;
    Read_Stream newer(" 3\n");
    EXPECT_EQ(Material_Read(newer.f, &old), 1);
    Read_Stream long_name(" 2\n 0 0 0 0 0.8 210000 0.3 80769 1.2 1 2 3 4 5 6\n " +
                          std::string(40, 'X') + "\n");
    EXPECT_EQ(Material_Read(long_name.f, &old), 0);
    EXPECT_EQ(std::strlen(old.name), 25u);
}

TEST(Material, PrintBlocks) {
    Annex_Rules rules(0);
    Material m = Table_Grade(2);
    Material_Check(&m, 50, nullptr, 0, "");
    Print_File p;
    Material_Print(&m, p.f, 0x2, 1, "");
    const std::string text = p.Text();
    EXPECT_TRUE(Contains(text, "Stahlgüte S355, Rechenparameter:"_cpv));
    EXPECT_TRUE(Contains(text, "char. Streckgrenze f╬\\y╬r = 335.0 N/mm²"_cpv));
    EXPECT_TRUE(Contains(text, "Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.90"_cpv));

    Print_File q;
    Material_Print_Parameters(&m, q.f, 0, 0, "");
    EXPECT_TRUE(Contains(q.Text(), "f╬\\y,t¾80mm╬r = 335.0 N/mm²,  "_cpv));
}

}  // namespace
