// Input check of a bolted connection: categories (EN 1993-1-8 Table 3.2),
// special bolts, plate thicknesses and spacings (Table 3.3).
#include "connection_fixture.h"
#include "platform/capture.h"
#include "printlist/markup.h"

namespace {

class Input_Check_Test : public Connection_Test {
  protected:
    Input_Check_Test() {
        c_.e1_1 = c_.e1_2 = 40;
        c_.p1 = 70;
        c_.e2 = 30;
        c_.p2 = 60;
    }
    // Runs the check with a print list; the text written.
    int Run(std::string& text, int show = 0) {
        Print_File p;
        const int result = Check_Bolted_Connection_Input(&c_, p.f, show);
        text = p.Text();
        return result;
    }
    int Count(const std::string& text, std::string_view part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

const std::string kClosing =
    "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"_cp;

TEST_F(Input_Check_Test, CategoriesOfTheFastener) {
    std::string text;
    // A: 8.8 slip-resistant and preloaded: two warnings, no error.
    c_.bolt = Checked_M20(5, 1);
    c_.bolt.slip_resistant = 1;
    EXPECT_EQ(Run(text), 0);
    EXPECT_TRUE(Contains(text,
                         "gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C "
                         "erforderlich "));
    EXPECT_TRUE(
        Contains(text, "vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich "));
    EXPECT_FALSE(Contains(text, kClosing));
    EXPECT_EQ(Count(text, "Randabstand: "), 2);  // e1 once (same plates), e2

    // B with D and 4.6 not preloaded: the D warning, both B/C errors, no spacings.
    c_.bolt = Checked_M20(0);
    c_.shear_category = kShear_Category_B;
    c_.slip_class = 7;
    Message_Capture messages;
    EXPECT_EQ(Run(text, 1), 1);
    EXPECT_TRUE(Contains(text, "Zugnachweis nach Kategorie E erforderlich"));
    EXPECT_TRUE(Contains(text, "Kategorie B/C: Fehler Festigkeitsklasse "));
    EXPECT_TRUE(Contains(text, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt "));
    EXPECT_TRUE(Contains(text, kClosing));
    EXPECT_FALSE(Contains(text, "Randabstand"));
    EXPECT_EQ(c_.slip_class, 3);
    EXPECT_TRUE(Contains(messages.Text(), "Kategorie B/C: Fehler Festigkeitsklasse !!"));
    // Without a print list: the same result, the window texts all the same.
    Message_Capture silent;
    EXPECT_EQ(Check_Bolted_Connection_Input(&c_, nullptr, 1), 1);
    EXPECT_TRUE(
        Contains(silent.Text(), "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!"));

    // E needs a preloaded high-strength bolt.
    c_.shear_category = kShear_Category_A;
    c_.tension_category = kTension_Category_E;
    EXPECT_EQ(Run(text), 1);
    EXPECT_TRUE(Contains(text, "Kategorie E: Fehler Festigkeitsklasse "));
    EXPECT_TRUE(Contains(text, "Kategorie E: Fehler - Schraube nicht vorgespannt "));
}

TEST_F(Input_Check_Test, CorrectionsThatFollowFromTheFastenerKind) {
    std::string text;
    // A rivet in C and E becomes A and D without a message.
    c_.bolt = Make_Bolt(6, 0, kBolt_Rivet);
    c_.bolt.d0 = 21;
    c_.shear_category = kShear_Category_C;
    c_.tension_category = kTension_Category_E;
    EXPECT_EQ(Run(text), 0);
    EXPECT_EQ(c_.shear_category, kShear_Category_A);
    EXPECT_EQ(c_.tension_category, kTension_Category_D);
    EXPECT_FALSE(Contains(text, "Kategorie"));
    // ... and alone in a one-shear connection it is an error.
    c_.p1 = c_.p2 = 0;
    EXPECT_EQ(Run(text), 1);
    EXPECT_TRUE(Contains(text, "Einschnittige Anschlüsse mit nur einem Niet"_cpv));

    // A pin takes two shear planes and has no spacing lines.
    c_.bolt = Make_Bolt(6, 0, kBolt_Pin);
    c_.bolt.pin_diameter = 30;
    c_.shear_planes = 1;
    EXPECT_EQ(Run(text), 0);
    EXPECT_EQ(c_.shear_planes, 2);
    EXPECT_FALSE(Contains(text, "abstand"));

    // Injection bolt: never the thread in the shear plane; a blind hole: one shear plane.
    c_.bolt = Checked_M20(5);
    c_.bolt.kind = kBolt_Injection;
    c_.flags = kBC_Thread_In_Shear_Plane | kBC_Concentric_Group;
    Check_Bolted_Connection_Input(&c_, nullptr, 0);
    EXPECT_EQ(c_.flags, uint32_t(kBC_Concentric_Group));
    c_.bolt = Checked_M20(5);
    c_.bolt.blind_hole = 1;
    c_.bolt.delta_e = 9.5;  // t2 = 10 < 9.5 + 1
    c_.shear_planes = 2;
    c_.angle_bolts_per_row = -3;
    EXPECT_EQ(Run(text), 1);
    EXPECT_EQ(c_.shear_planes, 1);
    EXPECT_EQ(c_.angle_bolts_per_row, 1);
    EXPECT_TRUE(Contains(text, "Sacklochverbindung: úe > t╬\\2╬r - 1 mm "_cpv));
}

TEST_F(Input_Check_Test, SpecialBoltsAndPlates) {
    std::string text;
    c_.bolt.countersunk = 1;
    c_.bolt.t_ks = 9.5;
    c_.bolt.t_ms = 8;
    EXPECT_EQ(Run(text), 1);
    EXPECT_TRUE(Contains(text, "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm "_cpv));
    EXPECT_FALSE(Contains(text, "t╬\\m,s╬r"_cpv));

    c_.bolt = Checked_M20(5);
    c_.bolt.fit_bolt = 1;
    c_.flags = kBC_Thread_In_Shear_Plane;
    EXPECT_EQ(Run(text), 1);
    EXPECT_TRUE(Contains(text, "Bei Passschrauben liegt der Schaft in der Scherfuge "));

    c_.bolt = Checked_M20(5);
    c_.flags = 0;
    c_.plate1.t = 0.5;
    Message_Capture messages;
    EXPECT_EQ(Run(text, 1), 1);
    EXPECT_TRUE(Contains(text, "Fehler in den Blechdicken\n"));
    EXPECT_TRUE(Contains(text, kClosing));
    EXPECT_FALSE(Contains(text, "Randabstand"));
    EXPECT_TRUE(Contains(messages.Text(), "Fehler in den Blechdicken"));

    c_.plate1.t = 10;
    c_.e1_1 = c_.e1_2 = c_.p1 = c_.e2 = c_.p2 = 0;
    EXPECT_EQ(Run(text), 1);
    EXPECT_TRUE(Contains(text, "Fehler bei den Schraubenabständen "_cpv));

    c_.no_distance_check = 1;
    c_.e1_1 = 10;  // far below 1.2 d0, not looked at
    EXPECT_EQ(Run(text), 0);
    EXPECT_FALSE(Contains(text, "Randabstand"));
}

TEST_F(Input_Check_Test, MinimumSpacingsWithinTheTolerance) {
    const std::string times = Times_Sign;
    std::string text;
    c_.e1_1 = c_.e1_2 = 26.3995;  // 1.2 d0 = 26.4 mm
    EXPECT_EQ(Run(text), 0);
    EXPECT_TRUE(Contains(text, "Randabstand: ╬te╬\\1╬r = 26.4 mm = 1.2"_cp + times +
                                   "d╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 26.4 mm < 4"_cp + times +
                                   "t╬\\1╬r + 40 mm = 80.0 mm\n"_cp));

    c_.e1_1 = c_.e1_2 = 26.398;
    Message_Capture messages;
    EXPECT_EQ(Run(text, 1), 1);
    EXPECT_TRUE(Contains(text, Markup_Compare_Min(26.398, 26.4)));
    EXPECT_TRUE(
        Contains(text, "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden "_cp));
    EXPECT_TRUE(Contains(text, kClosing));
    EXPECT_TRUE(Contains(messages.Text(), "Schraubenabstand e1 < 1.2 d0 = 26.4 mm"));

    c_.e1_1 = c_.e1_2 = 40;
    c_.p2 = 50;  // 2.4 d0 = 52.8 mm
    EXPECT_EQ(Run(text, 1), 1);
    EXPECT_TRUE(Contains(messages.Text(), "Schraubenabstand p2 < 2.4 d0 = 52.8 mm"));
}

TEST_F(Input_Check_Test, MaximumSpacingsAreWarnings) {
    const std::string times = Times_Sign;
    std::string text;
    // Two equal plates give one end-distance line, a thicker plate 2 a second.
    EXPECT_EQ(Run(text), 0);
    EXPECT_EQ(Count(text, "╬te╬\\1╬r = 40.0 mm >"_cpv), 1);
    c_.plate2 = S235_Plate(12);
    EXPECT_EQ(Run(text), 0);
    EXPECT_EQ(Count(text, "╬te╬\\1╬r = 40.0 mm >"_cpv), 2);
    EXPECT_TRUE(Contains(text, "4"_cp + times + "t╬\\2╬r + 40 mm = 88.0 mm\n"_cp));
    EXPECT_TRUE(Contains(text, "4"_cp + times + "t╬\\min╬r + 40 mm = 80.0 mm\n"_cp));

    // A slotted hole: the end distance has no maximum; the pitch keeps its own.
    c_.plate2 = S235_Plate(10);
    c_.bolt.hole_type = 2;
    c_.e1_1 = c_.e1_2 = 200;
    c_.p1 = 200;
    c_.e2 = 40;
    EXPECT_EQ(Run(text), 0);
    EXPECT_TRUE(Contains(
        text, "Randabstand: ╬te╬\\1╬r = 200.0 mm > 1.5"_cp + times + "d╬\\0╬r = 33.0 mm\n"_cp));
    EXPECT_TRUE(Contains(text, "min(14"_cp + times + "t╬\\min╬r, 200 mm) = 140.0 mm  "_cp +
                                   Markup_Warning_Exclamation() + "\n"));
    EXPECT_TRUE(Contains(text,
                         "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von "
                         "Korrosion sowie zur Verhinderung lokalen Beulens eingehalten "
                         "werden.\n"_cp));

    // Weathering steel: max(8 t, 125 mm) and min(14 t, 175 mm).
    c_.bolt.hole_type = 0;
    c_.plate1.material.grade = 12;  // S235 W
    c_.e1_1 = c_.e1_2 = 130;
    c_.p1 = 170;
    EXPECT_EQ(Run(text), 0);
    EXPECT_TRUE(Contains(text, "max(8"_cp + times + "t╬\\1╬r, 125 mm) = 125.0 mm  "_cp +
                                   Markup_Warning_Exclamation()));
    EXPECT_TRUE(Contains(text, "min(14"_cp + times + "t╬\\min╬r, 175 mm) = 140.0 mm  "_cp));
}

}  // namespace
