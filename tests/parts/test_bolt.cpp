// Bolt record: tables, check, file section.
#include <cmath>
#include <cstring>

#include "parts/bolt.h"
#include "parts_test.h"
#include "platform/cp850.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The defaults come from the size and grade tables, so one bolt checks a whole row of each: the
// M20 dimensions in mm and the 10.9 strengths of 900 and 1000. A change to either table or to the
// chosen default shows up here.
TEST(Bolt, DefaultIsM20_10_9_HV) {
    Annex_Rules rules(0);
    Bolt b;
    EXPECT_EQ(Bolt_Init_Default(&b), 0);
    EXPECT_DOUBLE_EQ(b.d, 20);
    EXPECT_DOUBLE_EQ(b.delta_d, 2);
    EXPECT_NEAR(b.A_s, 245, 1e-9);
    EXPECT_DOUBLE_EQ(b.s, 32);
    EXPECT_DOUBLE_EQ(b.e, 35.03);
    EXPECT_DOUBLE_EQ(b.t_p, 4);
    EXPECT_DOUBLE_EQ(b.d_p, 37);
    EXPECT_DOUBLE_EQ(b.t_k, 12.5);
    EXPECT_DOUBLE_EQ(b.t_m, 16);
    EXPECT_DOUBLE_EQ(b.f_yb, 900);
    EXPECT_DOUBLE_EQ(b.f_ub, 1000);
    EXPECT_DOUBLE_EQ(b.A, 9);
    EXPECT_EQ(b.preloaded, 1);
    EXPECT_EQ(b.washers, 2);
    EXPECT_STREQ(Bolt_Size_Text(b.size), "M20");
    EXPECT_STREQ(Bolt_Grade_Text(b.grade), "10.9");
}

// Each row is one bolt run through Bolt_Check, which returns 1 for a refused combination and also
// sets preloaded. The rows lie in pairs on either side of a limit, such as stainless 70, admitted
// at M24 and refused at M27.
TEST(Bolt, CheckAdmitsAndRefuses) {
    struct Case {
        const char* what;
        // Size and grade are table indexes, not diameters or strengths: size 5 is M16, 6 is M20, 8
        // is M24, and grade 5 is 8.8, while 7 to 9 are stainless 50, 70 and 80. Inserting a table
        // entry shifts every row here.
        int kind, size, grade, large_wrench, variant;
        // A refusal does not clear preloaded: the injection bolt M10 gives result 1 and still ends
        // with preloaded 1.
        int result, preloaded;
    } cases[] = {
        {"stainless 70 M27", kBolt_Screw, 9, 8, 0, 0, 1, 0},
        {"stainless 70 M24", kBolt_Screw, 8, 8, 0, 0, 0, 0},
        {"stainless 50 M36", kBolt_Screw, 11, 7, 0, 0, 0, 0},
        {"stainless 80 M24", kBolt_Screw, 8, 9, 0, 0, 1, 0},
        {"injection M10", kBolt_Injection, 3, 5, 0, 0, 1, 1},
        {"injection 4.6", kBolt_Injection, 5, 0, 0, 0, 1, 1},
        {"injection 8.8 M16", kBolt_Injection, 5, 5, 0, 0, 0, 1},
        {"5.8 with NA-DE", kBolt_Screw, 6, 3, 0, 1, 1, 0},
        {"5.8 without NA-DE", kBolt_Screw, 6, 3, 0, 0, 0, 0},
        {"8.8 HV", kBolt_Screw, 6, 5, 1, 0, 0, 1},
        {"8.8 normal width", kBolt_Screw, 6, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Constructed inside the loop so that the previous annex record is back before the next
        // row; the 5.8 bolt is refused under variant 1 and admitted under variant 0 right after
        // it.
        Annex_Rules rules(c.variant);
        Bolt b = Make_Bolt(c.size, c.grade, c.kind);
        b.large_wrench = c.large_wrench;
        EXPECT_EQ(Bolt_Check(&b, nullptr, 0), c.result) << c.what;
        EXPECT_EQ(b.preloaded, c.preloaded) << c.what;
        // The injection rows all enter with large_wrench 0, so the 1 found here was set by the
        // check, in the refused rows too.
        if (c.kind == kBolt_Injection) {
            EXPECT_EQ(b.large_wrench, 1) << c.what;
        }
    }
}

TEST(Bolt, TableColumnsFitBoltsAndDerivedValues) {
    Annex_Rules rules(0);
    Bolt fit = Make_Bolt(5, 5);  // M16 fit bolt
    // A fit bolt fills its hole: the M16 gets a shank of 17 mm and no clearance, and its shank
    // area follows from the 17, about 227 mm². The hole_type set to 1 below is put back to 0.
    fit.fit_bolt = 1;
    fit.hole_type = 1;
    Bolt_Check(&fit, nullptr, 0);
    EXPECT_DOUBLE_EQ(fit.d, 17);
    EXPECT_DOUBLE_EQ(fit.delta_d, 0);
    EXPECT_DOUBLE_EQ(fit.A_shank, kPi * 17 * 17 / 4);
    EXPECT_EQ(fit.hole_type, 0);

    Bolt m10 = Make_Bolt(3, 6), m12 = Make_Bolt(4, 6);
    m10.large_wrench = m12.large_wrench = 1;
    Bolt_Check(&m10, nullptr, 0);
    Bolt_Check(&m12, nullptr, 0);
    EXPECT_DOUBLE_EQ(m10.s, 16);  // no HV set below M12
    EXPECT_DOUBLE_EQ(m12.s, 22);

    struct Case {
        double f_yb, f_ub;
        // The derived grade is the one whose tensile strength lies nearest to f_ub: 740 is 60 away
        // from 800 but 140 from 600, so grade 5 stays. At 450 the grade moves from 5 to 0. A
        // stainless bolt is matched among the stainless grades only.
        int grade, result, derived;
        double f_yb_after;
    } strengths[] = {
        {800.05, 800, 5, 0, 5, 800},  // within 0.1: cut to f_ub
        {900, 800, 5, 1, 5, 900},     // Streckgrenze > Zugfestigkeit
        {600, 740, 5, 0, 5, 600},     // 800 nearer than 600
        {300, 450, 5, 0, 0, 300},     // 400/500 tie goes to 400
        {400, 650, 8, 0, 8, 400},     // stainless: 700 nearer than 500
    };
    for (const Case& c : strengths) {
        Bolt b = Make_Bolt(6, c.grade);
        b.user_strengths = 1;
        b.f_yb = c.f_yb, b.f_ub = c.f_ub;
        // A fresh capture for each row, so that a message found below belongs to this row.
        Message_Capture window;
        EXPECT_EQ(Bolt_Check(&b, nullptr, 1), c.result) << c.f_ub;
        EXPECT_EQ(b.grade, c.derived) << c.f_ub;
        EXPECT_DOUBLE_EQ(b.f_yb, c.f_yb_after);
        if (c.result) {
            EXPECT_TRUE(Contains(window.Text(), "Streckgrenze > Zugfestigkeit"));
        }
    }

    // The size starts at index 0 and is moved to the one nearest the given diameter, but the given
    // A_s of 280 is kept and not replaced by the 245 of an M20.
    Bolt user = Make_Bolt(0, 5);
    user.user_dimensions = 1;
    user.d = 21;
    user.A_s = 280;
    Bolt_Check(&user, nullptr, 0);
    EXPECT_EQ(user.size, 6);  // 20 and 22 equally near: the smaller
    EXPECT_DOUBLE_EQ(user.A_s, 280);
}

// The conflict is corrected, not refused: the check returns 0, clears the wide head, the preload
// and the slip resistance, and reports it both in the message window and in the print.
TEST(Bolt, CountersunkBoltCannotBePreloaded) {
    Annex_Rules rules(0);
    Bolt b = Make_Bolt(6, 6);
    b.countersunk = 1;
    b.large_wrench = 1;
    b.slip_resistant = 1;
    Message_Capture window;
    Print_File p;
    EXPECT_EQ(Bolt_Check(&b, p.f, 1), 0);
    EXPECT_TRUE(Contains(window.Text(), "Senkschraube: Vorspannung der Schraube nicht möglich"));
    // The print holds code page 850 bytes, the captured window UTF-8, hence the converted literal
    // only here.
    EXPECT_TRUE(Contains(p.Text(), "Senkschraube: Vorspannung der Schraube nicht möglich\n"_cpv));
    EXPECT_EQ(b.large_wrench, 0);
    EXPECT_EQ(b.preloaded, 0);
    EXPECT_EQ(b.slip_resistant, 0);
    // A second run finds nothing more to change.
    Bolt again = b;
    Bolt_Check(&again, nullptr, 0);
    EXPECT_TRUE(Bolt_Equal(&b, &again));
}

TEST(Bolt, RivetSteelsAndPins) {
    // The print names the rivet or the pin in the note, the material line,
    // the subscripts of f_y and f_u (r or p) and the hole; a pin hole
    // smaller than the pin is raised to its diameter.
    struct Kind_Text {
        std::string word, f_y, f_u, hole;
    };
    // The expected texts keep the print list's markup around the subscripts, since the print is
    // compared before any rendering.
    const Kind_Text rivet_text = {"Nietwerkstoff", "char. Streckgrenze f╬\\yr╬r = "_cp,
                                  "char. Zugfestigkeit f╬\\ur╬r = "_cp,
                                  "Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm\n"_cp};
    const Kind_Text pin_text = {"Bolzenwerkstoff", "char. Streckgrenze f╬\\yp╬r = "_cp,
                                "char. Zugfestigkeit f╬\\up╬r = "_cp,
                                "Durchmesser des Bolzenlochs d╬\\0╬r = 30.0 mm\n"_cp};
    struct Case {
        int kind, choice;
        double f_y, f_u;
        const char* steel;
    } cases[] = {
        {kBolt_Rivet, 0, 205, 330, "USt 36"},
        {kBolt_Rivet, 1, 225, 370, "RSt 38"},
        {kBolt_Pin, 0, 340, 420, "Festigkeitsklasse 4.8"},
        {kBolt_Pin, 1, 350, 450, "S235J2 + C450"},
    };
    for (const Case& c : cases) {
        Annex_Rules rules(0);
        Bolt b = Make_Bolt(0, 0, c.kind);
        b.material_choice = c.choice;
        // Both kinds get the same hole of 21 mm: the rivet prints it unchanged, while the pin of
        // 30 mm does not fit and its hole is printed as 30.0.
        b.d0 = 21;
        b.pin_diameter = 30;
        Print_File p;
        EXPECT_EQ(Bolt_Check(&b, p.f, 0), 0);
        EXPECT_DOUBLE_EQ(b.material.f_y, c.f_y);
        EXPECT_DOUBLE_EQ(b.material.f_u, c.f_u);
        const Kind_Text& k = c.kind == kBolt_Rivet ? rivet_text : pin_text;
        EXPECT_TRUE(Contains(p.Text(),
                             k.word + " entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)"_cp));
        // A second print file keeps the record's own print apart from the note of the check, which
        // contains the same material word.
        Print_File q;
        Bolt_Print(&b, -1, 0, q.f, 1);
        const std::string text = q.Text();
        for (const std::string& part : {k.word + ": " + c.steel, k.f_y, k.f_u, k.hole})
            EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
    }
    EXPECT_DOUBLE_EQ(Rivet_Steel_Fu(0, -1), 330);
    EXPECT_DOUBLE_EQ(Rivet_Steel_Fy(1, -1), 225);
    // Choice 2 has no fixed strength and gives -1; such a rivet takes its steel from
    // material.grade, as the cases below do.
    EXPECT_DOUBLE_EQ(Rivet_Steel_Fy(2, -1), -1);

    // Stays in force to the end of the test, so the unknown kind at the end is also checked under
    // the NA-DE rules.
    Annex_Rules na_de(1);
    Bolt rivet = Make_Bolt(0, 0, kBolt_Rivet);
    rivet.material_choice = 2;
    rivet.material.grade = 2;  // S355 rivet: not admitted by NA-DE
    rivet.d0 = 21;
    EXPECT_EQ(Bolt_Check(&rivet, nullptr, 0), 1);
    rivet.material.grade = 0;  // S235: f_ur = 400
    EXPECT_EQ(Bolt_Check(&rivet, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(rivet.material.f_u, 400);
    // Only the hole diameter changes after a check that passed, so the refusal can come from
    // nothing else.
    rivet.d0 = 0;
    EXPECT_EQ(Bolt_Check(&rivet, nullptr, 0), 1);

    Bolt unknown = Make_Bolt(6, 5, 4);
    EXPECT_EQ(Bolt_Check(&unknown, nullptr, 0), 1);
}

TEST(Bolt, FileSectionRoundTripsAndRefusesBadIndexes) {
    Annex_Rules rules(0);
    Bolt b;
    Bolt_Init_Default(&b);
    // Values away from the defaults, so that a field lost in writing or reading makes the records
    // differ.
    b.slip_resistant = 1;
    b.F_pC_given = 150000;
    b.blind_hole = 1;
    b.delta_e = 3.5;
    Material_Init_Default(&b.material);
    Bolt_Check(&b, nullptr, 0);
    Bolt back;
    Bolt_Init(&back);
    Round_Trip(b, back, Bolt_Write, Bolt_Read, Bolt_Equal);

    // Version 0 counted the sizes from M12.
    const std::string fields =
        " 0 6 0 0 0 1 0 2 0 0 900 1000 20 2 0 314.2 245 32 35.03 4 37 12.5 16 150 0 0 0 0\n";
    // A sound material section follows the bolt's line in every text below, so a refused row fails
    // on the bolt's own fields.
    const std::string material =
        " 2\n 0 0 0 0 0.8 210000 0.3 80769 1.2 235 360 215 360 215 360\n ~\n";
    {
        Read_Stream in(" 0\n" + fields + material);
        EXPECT_EQ(Bolt_Read(in.f, &back), 0);
        EXPECT_EQ(back.size, 6);
    }

    // Indexes outside the tables are refused before the record takes them.
    struct Case {
        // The version decides how the size, the eighth number, is counted. Version 0 starts at
        // M12, now index 4, so its 2 becomes 6 (M20) and its 8 becomes 12, one past M36 at index
        // 11; version 1 reaches the same bad index by writing 12 directly.
        int version;
        std::string line;
    } bad[] = {
        {0, " 0 6 0 0 0 1 0 8 0 0 900 1000 20 2 0 314.2 245 32 35.03 4 37 12.5 16 150 0 0 0 0\n"},
        {1, " 0 6 0 0 0 1 0 12 0 0 900 1000 20 2 0 314.2 245 32 35.03 4 37 12.5 16 150 0 0 0 0\n"},
        {1, " 0 10 0 0 0 1 0 6 0 0 900 1000 20 2 0 314.2 245 32 35.03 4 37 12.5 16 150 0 0 0 0\n"},
        {1, " 7 6 0 0 0 1 0 6 0 0 900 1000 20 2 0 314.2 245 32 35.03 4 37 12.5 16 150 0 0 0 0\n"},
        {1, " 0 6 0 9 0 1 0 6 0 0 900 1000 20 2 0 314.2 245 32 35.03 4 37 12.5 16 150 0 0 0 0\n"},
        {1, " 1 6 0 0 0 1 0 6 0 0 900 1000 20 2 0 314.2 245 32 35.03 4 37 12.5 16 150 0 0 0 -3\n"},
    };
    for (const Case& c : bad) {
        Bolt target;
        Bolt_Init_Default(&target);
        // The copy of a sound default record shows that a failed read leaves the caller's bolt as
        // it was, even when the bad value comes last in the line.
        const Bolt before = target;
        Read_Stream in(" " + std::to_string(c.version) + "\n" + c.line + material);
        EXPECT_EQ(Bolt_Read(in.f, &target), 1) << c.line;
        EXPECT_TRUE(Bolt_Equal(&before, &target)) << c.line;
    }
}

}  // namespace
