#include <gtest/gtest.h>

#include <string>

#include "components/joint_model/lever_arm.h"
#include "jointchecks/component_resistance.h"
#include "jointchecks/flange_welds.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/mirror_rows.h"
#include "jointchecks/side_checks.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct Side {
    Joint j;
    Side() { rs().beam = j->connection.right.beam; }
    Joint_Result_Side& rs() { return j.Side(0); }
    double R(int k, int kind, FILE* file = nullptr, int detail = 0) {
        return Component_Resistance_Print(k, kind, &j->connection, 0, &rs(), file, detail);
    }
};

}  // namespace

// Flange cleat (6) with bolts of 200 kN per row: two bolts per row limit a
// cleat of 300 kN to 0.95 * 200 = 190 kN, four bolts to 200 kN (the note
// names the bolt limit); a cleat of 150 kN governs itself.  Welds (19) of
// force kind 2 give the third weld resistance; a component not computed
// gives 0 and prints nothing.
TEST(Component_Resistance_Print, Bolt_Limit_Welds_And_Missing_Components) {
    const struct {
        int bolts;
        double cleat, F;
        bool note;
    } cases[] = {{2, 300e3, 190e3, true}, {4, 300e3, 200e3, true}, {2, 150e3, 150e3, false}};
    for (const auto& k : cases) {
        Side s;
        s.j->connection.right.bolts_per_row = k.bolts;
        s.rs().components_done = Component_Bit(6) | Component_Bit(19);
        s.rs().F_t_a_Rd = k.cleat;
        s.rs().F_t_row_Rd = 200e3;
        s.rs().F_w_Rd[0] = 1e3, s.rs().F_w_Rd[1] = 2e3, s.rs().F_w_Rd[2] = 3e3;
        Print_Capture out;
        EXPECT_NEAR(s.R(6, 0, out.file()), k.F, 1e-6);
        EXPECT_EQ(Has(out.Text(), "(¾ 0.95"_cp), k.note) << out.Text();
        EXPECT_EQ(s.R(19, 2), 3e3);
        Print_Capture none;
        EXPECT_EQ(s.R(5, 0, none.file()), 0.0);
        EXPECT_EQ(s.R(13, 0), 0.0);
        EXPECT_EQ(none.Text().find("F"), std::string::npos);
    }
}

// End plate in bending (5) of three rows of 150 kN at h = 300, 200, 100 mm
// below the bolt limit (0.95 * 400 kN): in a group of 300 kN the first two
// rows count fully, the third with 0 (EN 1993-1-8 6.2.7.2(8)):
// F_Rd = (150 * 300 + 150 * 200)/z; the detail shows the reduction on the
// third row only.  One flagged row is no group: (150 * 600)/z.
TEST(Component_Resistance_Print, Group_Rule_Of_The_Row_Sum) {
    for (int flagged : {3, 1}) {
        Side s;
        Face_Force_Block faces;
        Joint_Mirror_Rows(&s.j.r, 0, s.j.r.current, &faces);
        Joint_Result_Side& r = s.rs();
        r.components_done = Component_Bit(5);
        r.group_rows = 3;
        r.F_t_row_Rd = 400e3;
        const double h[] = {300.0, 200.0, 100.0};
        for (int i = 0; i < 3; ++i) {
            r.h_r[i] = h[i];
            r.ep.row[i] = 150e3;
            r.ep.row_in_group[i] = i < flagged;
            r.tension_bolts[i] = 2;
        }
        r.ep.F_t_Rd = 300e3;
        const double z =
            Joint_Lever_Arm_By_Type(&s.j->connection, 0, &r, nullptr, nullptr, nullptr, 0);
        ASSERT_GT(z, 1.0);
        Print_Capture out;
        const double F = s.R(5, 0, out.file(), 1);
        const std::string text = out.Text();
        if (flagged == 3) {
            EXPECT_NEAR(F, 150e3 * 500.0 / z, 1e-6);
            EXPECT_TRUE(Has(text, "Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8)"_cp)) << text;
            EXPECT_TRUE(Has(text, "): F╬\\Rd,3╬r = 0.00 kN"_cp)) << text;
            EXPECT_TRUE(Has(text, "(▓F╬\\Rd,i╬r = 300.0 kN)"_cp)) << text;
            EXPECT_FALSE(Has(text, "F╬\\Rd,2╬r = 150.00 kN"_cp)) << text;
            EXPECT_TRUE(Has(text, "min(▓F╬\\t,ep,Rd,i╬r, F╬\\t,ep,Rd╬r)"_cp)) << text;
        } else {
            EXPECT_NEAR(F, 150e3 * 600.0 / z, 1e-6);
            EXPECT_FALSE(Has(text, "Gruppe")) << text;
        }
    }
}

// Bolts in shear (11) of an end plate with two shear rows of two bolts,
// F_v,Rd of a row 200 kN: 200 kN per row; with the simplified shear method
// the rows keep (1 - 1/1.4) of it (Table 3.4, bolts in tension too).
TEST(Component_Resistance_Print, Bolts_In_Shear) {
    for (int simplified : {0, 1}) {
        Side s;
        s.j->connection.simplified_shear = simplified;
        s.j->connection.right.row_count = 3;
        Joint_Result_Side& r = s.rs();
        r.components_done = Component_Bit(11);
        r.shear_rows = 2;
        r.shear_bolts[1] = r.shear_bolts[2] = 2;
        r.F_v_row_Rd = 200e3;
        Print_Capture out;
        const double F = s.R(11, 0, out.file());
        EXPECT_NEAR(F, simplified ? 200e3 * (1.0 - 1.0 / 1.4) : 200e3, 1e-6);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "▓F╬\\v,Rd╬r/2"_cp)) << text;
        EXPECT_EQ(Has(text, "(1-1/1.4)"), simplified == 1) << text;
        EXPECT_EQ(Has(text, "(ohne Abscheren mit Zug)"), simplified == 0) << text;
    }
}

// ---- Check with partial internal forces ---------------------------------------

namespace {

struct Partial : Side {
    Partial() {
        j->partial_forces_method = 1;
        rs().components_done = Component_Bit(9) | Component_Bit(19);
        rs().F_t_b_Rd = 500e3;                                            // (9) in tension
        rs().F_w_Rd[0] = 100e3, rs().F_w_Rd[1] = rs().F_w_Rd[2] = 400e3;  // (19)
    }
    int Check(FILE* file, int level = 1) {
        return Partial_Forces_Check(&j.r, 0, j->current, file, level);
    }
};

}  // namespace

// F_Ed of (9) is N_b,t = 250 kN: 0.5; the welds (19) carry N_b,t = 250 kN
// in the tension flange, 250/400 = 0.625; the web welds see no shear:
// "kein Nachweis".  N_b,t = 400.32 kN gives 1.0008, shown as 1.000 "ok".
TEST(Partial_Forces_Check, Each_Component_Against_Its_Force) {
    {
        Partial p;
        p.rs().N_bt = 250e3;
        Print_Capture out;
        EXPECT_EQ(p.Check(out.file()), 0);
        EXPECT_NEAR(p.rs().U_Gk, 0.625, 1e-12);
        EXPECT_NEAR(p.rs().U, 0.625, 1e-12);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen"_cp));
        EXPECT_TRUE(Has(text, "F╬\\Ed╬r = 250.0 kN  <  F╬\\Rd╬r = 500.0 kN  ê  U = 0.500"_cp))
            << text;
        EXPECT_TRUE(Has(text, "kein Nachweis")) << text;
        EXPECT_TRUE(Has(text, " U╬\\Gk╬r = 0.625"_cp)) << text;
    }
    {
        Partial p;
        p.rs().components_done = Component_Bit(19);
        p.rs().N_bt = 400.32e3;
        Print_Capture out;
        p.Check(out.file());
        EXPECT_EQ(p.rs().U_Gk, 1.0);
        const std::string verdict =
            std::string("U = 1.000  ") + Relation_Sign_Le(1.0f, 1.0f) + "  1  " + Markup_Ok();
        EXPECT_TRUE(Has(out.Text(), verdict)) << out.Text();
    }
}

// No component with a resistance: no section and U_Gk stays 0; a ratio of
// 1000 or more is not printed as "Ausnutzung Teilschnittgrößen" but enters
// the maximum.
TEST(Partial_Forces_Check, No_Section_And_Huge_Ratios) {
    {
        Partial p;
        p.rs().components_done = 0;
        Print_Capture out;
        EXPECT_EQ(p.Check(out.file()), 0);
        EXPECT_EQ(p.rs().U_Gk, 0.0);
        EXPECT_TRUE(out.Text().find("Teilschnitt") == std::string::npos);
    }
    {
        Partial p;
        p.rs().F_t_b_Rd = 100.0;  // 0.1 kN
        p.rs().N_bt = 100e3;
        Print_Capture out;
        p.Check(out.file());
        EXPECT_NEAR(p.rs().U_Gk, 1000.0, 1e-9);
        EXPECT_NEAR(p.rs().U, 1000.0, 1e-9);
        EXPECT_FALSE(Has(out.Text(), "Ausnutzung Teilschnittgrößen"_cp));
    }
}

// ---- Deviation forces of the flange welds, simplified method ------------------

// Compression flange inclined (V_b,c = 10 kN), N_b,c = 200 kN, contact share
// 0.9 used as 0.75: the welds carry 0.25 * 200 = 50 kN against F_w,Rd of
// 100 kN, U_w,f = 0.5.  Without component 19 only the heading is printed.
TEST(Flange_Welds_Check, Deviation_Forces_Against_Component_19) {
    for (bool computed : {true, false}) {
        Side s;
        Joint_Record& j = s.j.r;
        j.weld_method = 1;
        j.safety_factors.gamma_M2 = 1.25;
        j.connection.right.contact_share = 0.9;
        Joint_Result_Side& r = s.rs();
        r.weld_tension.a = r.weld_web.a = r.weld_compression.a = 5.0;
        r.N_bc = 200e3;
        r.V_bc = 10e3;
        r.F_w_Rd[2] = 100e3;
        if (computed) r.components_done = Component_Bit(19);
        Print_Capture out;
        Flange_Welds_Check(&j, 0, j.current, nullptr, out.file(), 1, 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "(Gk 19, vereinfachtes Verfahren)")) << text;
        EXPECT_EQ(Has(text, "F╬\\Ed╬r = 50.0 kN  <  F╬\\Rd╬r = 100.0 kN  ê  U╬\\w,f╬r = 0.500"_cp),
                  computed)
            << text;
        if (computed) {
            EXPECT_GE(r.U_sb, 0.5);
        }
        EXPECT_TRUE(Has(text, "Naht 8:  Trägerflansch mit Druck außen"_cp)) << text;
    }
}
