#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "components/joint_model/joint_stiffness.h"
#include "components/joint_model/lever_arm.h"
#include "joint/member_checks.h"
#include "jointchecks/component_resistance.h"
#include "jointchecks/joint_checks.h"
#include "jointchecks/stiffener_checks.h"
#include "method/component_context.h"
#include "method/component_driver.h"
#include "method/component_fixture.h"
#include "method/component_frame.h"
#include "method/joint_resistance.h"
#include "method/rib_weld_hook.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using component_fixture::Side_Joint;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

int Drive(Side_Joint& j, FILE* file, int level = 2, int sketches = 1) {
    return Joint_Components_Driver(&j.r, 0, j->current, file, level, sketches, 1, 0);
}

}  // namespace

// The section of a one-sided end plate at full detail: connection line,
// the list of the components that apply, their headings in computation
// order with a sketch each, and beta_j = 1 of the one-sided joint.
TEST(Component_Driver, End_Plate_Section) {
    Side_Joint j;
    ASSERT_EQ(j.Prepare(100e6), 0);
    Print_Capture out;
    EXPECT_EQ(Drive(j, out.file()), 0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Grundkomponenten"));
    EXPECT_TRUE(
        Has(text, "Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10\n"_cp));
    const int order[] = {1, 2, 4, 3, 5, 7, 8};
    size_t last = 0;
    for (int k : order) {
        const size_t at = text.find("Gk " + std::to_string(k) + ": ");
        ASSERT_NE(at, std::string::npos) << "Gk " << k;
        EXPECT_GT(at, last) << "Gk " << k << " out of order";
        last = at;
    }
    EXPECT_TRUE(Has(text, "Gk 4: Stützenflansch mit Biegung"_cp));
    EXPECT_FALSE(Has(text, "Gk 6:"));
    EXPECT_GE(Count(text, "#SHOWGRAFIC"), 7);
    EXPECT_TRUE(Has(text, "╗╬\\j╬r = 1.00"_cp));
    const Joint_Result_Side& rs = j.Side(0);
    EXPECT_DOUBLE_EQ(rs.beta_j, 1.0);
    for (int k : order) EXPECT_TRUE(rs.components_done & Component_Bit(k)) << "Gk " << k;
    EXPECT_EQ(rs.any_component_listed, 1);
    EXPECT_EQ(rs.tension_zone_listed, 1);
}

// The row values the later components and the stiffness read: Gk 3 takes
// b_eff,t,wc = l_eff,i of Gk 4 (EN 1993-1-8 6.2.6.3 (6.15), beta 1:
// omega_1 = 1/sqrt(1 + 1.3 (b t_wc/A_vc)²)); Gk 8 takes b_eff,t,wb = l_eff,i
// of Gk 5 for the rows between the flanges (6.2.6.8 (6.22)); the first row
// in the extended part has none.
TEST(Component_Driver, Row_Values_Passed_On) {
    Side_Joint j;
    ASSERT_EQ(j.Prepare(100e6), 0);
    ASSERT_EQ(Drive(j, nullptr), 0);
    const Joint_Result_Side& rs = j.Side(0);
    const Steel_Profile& col = j->connection.column.profile;
    const double t_wc = 8.0, t_wb = 8.0, f_y = 235.0;
    for (int i = 0; i < 3; ++i) {
        const double b = rs.fc.l_eff[i];
        ASSERT_GT(b, 0.0) << "row " << i + 1;
        const double x = b * t_wc / col.A_vz;
        const double omega = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
        EXPECT_NEAR(rs.F_t_wc_Rd_row[i], omega * b * t_wc * f_y, 1e-6) << "row " << i + 1;
        EXPECT_GT(rs.ep.row[i], 0.0);
        EXPECT_GT(rs.ep.row_values[kTStub_Row_M][i], 0.0);
        EXPECT_GT(rs.ep.row_values[kTStub_Row_L_Eff_Min][i], 0.0);
    }
    EXPECT_EQ(rs.F_t_wb_Rd_row[0], 0.0);
    for (int i = 1; i < 3; ++i)
        EXPECT_NEAR(rs.F_t_wb_Rd_row[i], rs.ep.l_eff[i] * t_wb * f_y, 1e-6) << "row " << i + 1;
    EXPECT_EQ(rs.row_kinds[0], 2);
    EXPECT_GT(rs.F_c_fb_Rd_lower, 0.0);
}

// A former combination's column-flange values left in the block must not
// reach a reader when component 4 is not computed in the current one: with
// three bolts a row its data check fails (no bit), and a failed computation
// (bit set, values partial) counts as not computed.  Component 3 then has no
// widths (its note, no resistances), the stiffness gets no lengths of
// component 4.  The block keeps the former values; only the bits start anew.
TEST(Component_Driver, Stale_Column_Flange_Values_Are_Not_Read) {
    for (const bool check_fails : {true, false}) {
        Side_Joint j;
        ASSERT_EQ(j.Prepare(100e6), 0);
        ASSERT_EQ(Drive(j, nullptr), 0);
        Joint_Result_Side& rs = j.Side(0);
        ASSERT_GT(rs.fc.l_eff[0], 0.0);
        ASSERT_GT(rs.fc.row_values[kTStub_Row_M][0], 0.0);
        rs.components_done = rs.components_failed = 0;
        for (double& F : rs.F_t_wc_Rd_row) F = 0.0;
        if (check_fails) {
            j->connection.right.bolts_per_row = 3;
            EXPECT_EQ(Basic_Components_Compute(4, &j.r, 0, j->current, nullptr, 0, 0), 1);
            EXPECT_FALSE(rs.components_done & Component_Bit(4));
        } else {
            // Component 4 computed, but failed.
            rs.components_done = Component_Bit(4);
            rs.components_failed = Component_Bit(4);
        }
        Print_Capture out;
        EXPECT_EQ(Basic_Components_Compute(3, &j.r, 0, j->current, out.file(), 1, 0), 0);
        EXPECT_TRUE(Has(out.Text(), "Grundkomponente 4 muss")) << out.Text();
        EXPECT_FALSE(rs.components_done & Component_Bit(3));
        for (double F : rs.F_t_wc_Rd_row) EXPECT_EQ(F, 0.0);
        Row_Stiffness_Inputs in;
        Row_Stiffness_Head_Of(j->connection, 0, rs, 3, &in);
        EXPECT_EQ(in.components & Component_Bit(4), 0);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(in.rows[r].fc_l_eff, 0.0) << "row " << r + 1;
            for (double v : in.rows[r].fc) EXPECT_EQ(v, 0.0) << "row " << r + 1;
        }
    }
}

// Component 8 takes b_eff,t,wb from component 5 (EN 1993-1-8 6.2.6.8(2)):
// with component 5 failed its widths are not read, the note follows and
// component 8 stays without resistances and bit.
TEST(Component_Driver, Failed_End_Plate_Widths_Are_Not_Read) {
    Side_Joint j;
    ASSERT_EQ(j.Prepare(100e6), 0);
    ASSERT_EQ(Drive(j, nullptr), 0);
    Joint_Result_Side& rs = j.Side(0);
    ASSERT_GT(rs.ep.l_eff[1], 0.0);
    rs.components_done = rs.components_failed = Component_Bit(5);
    for (double& F : rs.F_t_wb_Rd_row) F = 0.0;
    Print_Capture out;
    EXPECT_EQ(Basic_Components_Compute(8, &j.r, 0, j->current, out.file(), 1, 0), 0);
    EXPECT_TRUE(Has(out.Text(), "Grundkomponente 5 muss")) << out.Text();
    EXPECT_FALSE(rs.components_done & Component_Bit(8));
    for (double F : rs.F_t_wb_Rd_row) EXPECT_EQ(F, 0.0);
}

// The group values of the webs (components 3 and 8, and 8 in tension
// alone) stay in the block from one combination to the next: each
// computation writes them whole, the entries of no group 0, so a former
// combination's (1 kN planted in every entry) reach no reader.
TEST(Component_Driver, Web_Group_Values_Written_Whole) {
    Side_Joint j;
    ASSERT_EQ(j.Prepare(100e6), 0);
    ASSERT_EQ(Drive(j, nullptr), 0);
    Joint_Result_Side& rs = j.Side(0);
    ASSERT_TRUE(Component_Computed(rs, 3) && Component_Computed(rs, 8));
    ASSERT_EQ(rs.pure_tension.computed, 1);
    const Joint_Result_Side first = rs;
    const auto non_zero = [](const double(&v)[kJoint_Max_Groups]) {
        return std::count_if(std::begin(v), std::end(v), [](double x) { return x != 0.0; });
    };
    EXPECT_GT(non_zero(first.F_t_wc_Rd_group), 0);
    EXPECT_GT(non_zero(first.F_t_wb_Rd_group), 0);
    EXPECT_LT(non_zero(first.F_t_wb_Rd_group), kJoint_Max_Groups);
    rs.components_done = rs.components_failed = 0;
    for (double* v : {rs.F_t_wc_Rd_group, rs.F_t_wb_Rd_group, rs.pure_tension.F_t_wb_Rd_group})
        std::fill(v, v + kJoint_Max_Groups, 1000.0);
    ASSERT_EQ(Drive(j, nullptr), 0);
    const auto differ = [](const double(&a)[kJoint_Max_Groups],
                           const double(&b)[kJoint_Max_Groups]) {
        return std::mismatch(std::begin(a), std::end(a), std::begin(b)).first - std::begin(a);
    };
    EXPECT_EQ(differ(rs.F_t_wc_Rd_group, first.F_t_wc_Rd_group), kJoint_Max_Groups);
    EXPECT_EQ(differ(rs.F_t_wb_Rd_group, first.F_t_wb_Rd_group), kJoint_Max_Groups);
    EXPECT_EQ(differ(rs.pure_tension.F_t_wb_Rd_group, first.pure_tension.F_t_wb_Rd_group),
              kJoint_Max_Groups);
    EXPECT_EQ(rs.M_j_Rd, first.M_j_Rd);
}

// A failed component's values (partial, or a former combination's) must not
// reach the design figures: the row resistances F_tr,Rd and M_j,Rd of the
// assembly (EN 1993-1-8 6.2.7.2), the bolt limit of a row and the
// component's resistance in the check with partial internal forces.  A
// value far too small is planted: component 4's row and group resistances,
// component 10's F_t,Rd of a full row (with the bolt limit on).  Marked
// failed, the component counts as not computed: the figures are those
// without its bit.  Counted as sound, the planted value lowers M_j,Rd, so
// the case would show a value that leaks through.
TEST(Component_Driver, Stale_Values_Do_Not_Reach_The_Joint_Resistance) {
    struct Case {
        int k;
        void (*plant)(Joint_Result_Side&);
    } const cases[] = {
        {4,
         [](Joint_Result_Side& rs) {
             for (double& F : rs.fc.row) F = 1000.0;  // 1 kN a row
             for (double& F : rs.fc.group_values) F = 1000.0;
             rs.fc.F_t_Rd = 1000.0;
         }},
        {10, [](Joint_Result_Side& rs) { rs.F_t_row_Rd = 1000.0; }},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE("Gk " + std::to_string(t.k));
        Side_Joint j;
        j->connection.limit_bolt_resistance = 1;
        ASSERT_EQ(j.Prepare(100e6), 0);
        ASSERT_EQ(Drive(j, nullptr), 0);
        j->component_method = 1;
        Joint_Result_Side& rs = j.Side(0);
        const Joint_Result_Side computed = rs;
        const int bit = Component_Bit(t.k);
        ASSERT_TRUE(Component_Computed(rs, t.k));
        // state 0: bit cleared; 1: bit and failed bit; 2: counted as sound.
        double M[3], F_tr[3][3], F_Rd[3];
        for (int state = 0; state < 3; ++state) {
            rs = computed;
            t.plant(rs);
            if (state == 0) rs.components_done &= ~bit;
            if (state == 1) rs.components_failed |= bit;
            // The row limit 0.95 n_t F_t,Rd / n_b of the planted 1 kN: 0.95 kN.
            if (t.k == 10) {
                EXPECT_EQ(Bolt_Row_Limit(&rs, 0, 2), state == 2 ? 950.0 : 0.0) << state;
            }
            F_Rd[state] = Component_Resistance_Print(t.k, 0, &j->connection, 0, &rs, nullptr, 0);
            ASSERT_EQ(Joint_Resistance_Assembly(&j.r, 0, &rs, nullptr, 0), 0);
            M[state] = rs.M_j_Rd;
            for (int r = 0; r < 3; ++r) F_tr[state][r] = rs.F_tr_Rd[r];
        }
        EXPECT_GT(M[0], 1e6);
        EXPECT_EQ(M[1], M[0]);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(F_tr[1][r], F_tr[0][r]) << "row " << r + 1;
        EXPECT_LT(M[2], M[0] - 1e6);
        EXPECT_EQ(F_Rd[1], 0.0);
        EXPECT_EQ(F_Rd[0], 0.0);
        EXPECT_GT(F_Rd[2], 0.0);
    }
}

// Hand values of EN 1993-1-8 for the column of the fixture (t_wc 8, t_fc 13,
// r 24, d_wc 196 mm, A_vc = 31.74 cm², S235, gamma_M0 1.0, gamma_M1 1.1):
//   6.2.6.1: V_wp,Rd = 0.9 f_y A_vc / (sqrt3 gamma_M0) = 387.6 kN;
//   6.2.6.2 at the compression flange of the 20 mm end plate (20 mm beyond
//   the flange, no weld): s_p = 20 + 20 = 40, b_eff,c,wc = 13 + 5 (13 + 24)
//   + 40 = 238 mm; omega_1 = 0.8254, lambda_p = 0.8417, rho = 0.9057;
//   F_c,wc,Rd = min(369.33, 369.33 rho / 1.1) = 304.12 kN.
TEST(Component_Driver, Column_Web_Hand_Values) {
    Side_Joint j;
    ASSERT_EQ(j.Prepare(100e6), 0);
    ASSERT_EQ(Drive(j, nullptr, 0, 0), 0);
    const Joint_Result_Side& rs = j.Side(0);
    const double A_vc = j->connection.column.profile.A_vz;
    EXPECT_NEAR(A_vc, 3174.4, 0.1);
    EXPECT_NEAR(rs.V_wp_Rd, 0.9 * 235.0 * A_vc / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(rs.b_eff_c_wc, 238.0, 1e-9);
    EXPECT_NEAR(rs.F_c_wc_Rd_lower, 304.12e3, 10.0);
    // The upper projection of 80 mm gives the same s_p = 20 + min(80, 20).
    EXPECT_NEAR(rs.F_c_wc_Rd_upper, rs.F_c_wc_Rd_lower, 1e-6);
}

// Column web panel with transverse stiffeners, EN 1993-1-8 6.2.6.1(4):
// V_wp,add,Rd only with stiffeners in both the compression and the tension
// zone.  Stiffeners 100 x 10 mm S235 at both beam flanges, d_st = 257 mm:
// M_pl,fc,Rd = 280·13²/4·235 = 2.780 kNm, M_pl,st,Rd = 2·100·10²/4·235 =
// 1.175 kNm; 4 M_pl,fc,Rd/d_st = 43.27 kN > 2 (2.780 + 1.175)/0.257 =
// 30.78 kN, so V_wp,Rd = 387.62 + 30.78 = 418.40 kN.  With the pair moved
// 100 mm up only the compression flange has one: no V_wp,add,Rd, and the
// print says that the stiffeners do not count, unless the joint's switch
// leaves that notice out.
TEST(Component_Driver, Column_Web_Panel_Stiffeners_In_Both_Zones) {
    const struct {
        double top, d_st, add;
        bool counted;
        int no_notice;
    } cases[] = {{6.5, 257.0, 30778.6, true, 0},
                 {-93.5, 357.0, 0.0, false, 0},
                 {-93.5, 357.0, 0.0, false, 1}};
    for (const auto& c : cases) {
        Side_Joint j;
        j->connection.no_stiffener_notice = c.no_notice;
        Column_Member& col = j->connection.column;
        col.stiffeners = 1;
        col.stiffener_plate.t = 10.0;
        col.stiffener_plate.b = 100.0;
        Material_Init_Default(&col.stiffener_plate.material);
        col.stiffener_top_position = c.top;
        col.stiffener_distance = c.d_st;
        ASSERT_EQ(j.Prepare(100e6), 0);
        col.stiffener_top_position = c.top;
        col.stiffener_distance = c.d_st;
        Print_Capture out;
        Drive(j, out.file(), 2, 0);
        const std::string text = out.Text();
        const double A_vc = col.profile.A_vz;
        EXPECT_NEAR(j.Side(0).V_wp_Rd, 0.9 * 235.0 * A_vc / std::sqrt(3.0) + c.add, 0.1) << c.top;
        EXPECT_EQ(Has(text, "plastische Schubtragfähigkeit mit Quersteifen"_cp), c.counted) << text;
        EXPECT_EQ(Has(text, "zwischenliegende Quersteifen zur Tragfähigkeit beitragen"_cp),
                  !c.counted && !c.no_notice)
            << text;
    }
}

// A row in the lower projection of a symmetric end plate (80 mm beyond
// each flange, e = 40 mm from each edge) is left out of the main runs of
// Gk 4 and Gk 5 and computed again as the extended row of the other flange:
// its values equal those of the first row.
TEST(Component_Driver, Lower_Projection_Row_Computed_Again) {
    Side_Joint j;
    Joint_Side& s = j->connection.right;
    s.end_plate_bottom = 80.0;
    s.end_plate.l = 430.0;
    s.row_pitches[1] = 260.0;  // rows at 40, 130 and 390 mm from the top edge
    s.last_row_edge = 40.0;
    ASSERT_EQ(j.Prepare(0.0, -200e3), 0);  // pure tension: every row counts
    Print_Capture out;
    ASSERT_EQ(Drive(j, out.file()), 0);
    const std::string text = out.Text();
    EXPECT_EQ(Count(text, "Schraubenreihe im unteren Stirnblechüberstand:"_cp), 2);
    const Joint_Result_Side& rs = j.Side(0);
    EXPECT_NEAR(rs.ep.row[2], rs.ep.row[0], 1e-6);
    EXPECT_NEAR(rs.ep.l_eff[2], rs.ep.l_eff[0], 1e-6);
    EXPECT_GT(rs.fc.row[2], 0.0);
    EXPECT_EQ(rs.F_t_wb_Rd_row[2], 0.0);  // not between the flanges
}

// A component that fails stops the method: three bolts per row.
TEST(Component_Driver, Failed_Components_Are_Reported) {
    Side_Joint j;
    j->connection.right.bolts_per_row = 3;
    ASSERT_EQ(j.Prepare(100e6), 0);
    Print_Capture out;
    EXPECT_EQ(Drive(j, out.file()), 1);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "(Anzahl Schrauben je Reihe)"));
    EXPECT_TRUE(Has(text, "der Grundkomponente(n) 4, 5"));
}

// Lists without a computation: no section in selection mode 2, a welded
// splice without haunch, no components at all with every method off.
TEST(Component_Driver, Empty_Lists) {
    {
        Side_Joint j;
        j->component_scope = 2;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Print_Capture out;
        EXPECT_EQ(Drive(j, out.file()), 0);
        EXPECT_FALSE(Has(out.Text(), "Grundkomponenten"));
    }
    {
        Side_Joint j(kJoint_Beam_Splice);
        j->connection.right.connection_kind = kConnection_Welded;
        j->component_method = 1;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Print_Capture out;
        EXPECT_EQ(Drive(j, out.file()), 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Es werden keine Grundkomponenten berechnet"));
        EXPECT_FALSE(Has(text, "Anschlusstragfähigkeit"_cp));
        EXPECT_EQ(j.Side(0).any_component_listed, 0);
    }
}

// Components 11 and 12 never apply to a welded side; on an end plate they
// follow the shear option.
TEST(Component_Driver, Bolt_Shear_Components_Only_On_Bolted_Sides) {
    const struct {
        int kind;
        const char* list;
    } cases[] = {
        {kConnection_Welded, "Grundkomponenten: 1, 2, 3, 4, 7\n"},
        {kConnection_End_Plate, "Grundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"},
    };
    for (const auto& c : cases) {
        Side_Joint j;
        j->connection.right.connection_kind = c.kind;
        j->welds_with_shear = 1;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Print_Capture out;
        Drive(j, out.file(), 2, 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, c.list)) << c.list;
        const bool bolted = c.kind == kConnection_End_Plate;
        EXPECT_EQ(Has(text, "Gk 11: "), bolted) << c.list;
        EXPECT_EQ(Has(text, "Gk 12: "), bolted) << c.list;
    }
}

// Selection mode 1: the selection is usable when it holds a component that
// applies to the connection.
TEST(Selected_Components, Usable_Selections) {
    const struct {
        int kind;
        int type;
        int selected;  // components
        int result;
        const char* printed;
    } cases[] = {
        {kConnection_Welded, kJoint_Beam_Column, Component_Bit(9), 0, "(n):  9\n"},
        {kConnection_End_Plate, kJoint_Beam_Column, Component_Bit(6), 1, nullptr},
        {kConnection_End_Plate, kJoint_Beam_Column, Component_Bit(20), 1, nullptr},
        {kConnection_End_Plate, kJoint_Beam_Splice, Component_Bit(1) | Component_Bit(5), 0,
         "(n):  5\n"},
        {kConnection_Flange_Angles, kJoint_Beam_Column, Component_Bit(6) | Component_Bit(12), 0,
         "(n):  6, 12\n"},
    };
    for (const auto& c : cases) {
        Side_Joint j(c.type);
        j->connection.right.connection_kind = c.kind;
        j->component_scope = 1;
        j->selected_components = c.selected;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Print_Capture out;
        EXPECT_EQ(Selected_Components_Print(&j.r, 0, j->current, out.file(), 2), c.result);
        const std::string text = out.Text();
        if (c.printed)
            EXPECT_TRUE(Has(text, c.printed)) << c.printed;
        else
            EXPECT_TRUE(Has(text,
                            "Zur gewählten Verbindung ist keine Grundkomponente "
                            "ausgewählt."_cp));
    }
}

// Group reduction of the column web and the beam web in tension: the sum of
// min(F_row, F_partner) over a group's rows is cut to the group value from
// its last row upwards (mode 1); mode 2 keeps the rows; groups whose rows
// lie outside the side's rows are skipped.
TEST(Component_Groups, Reduction_From_The_Last_Row) {
    const int first[] = {0, 0}, last[] = {1, 2}, outside_last[] = {1, 25};
    const double partner[] = {80.0, 120.0, 100.0};
    const double value[] = {170.0, 200.0};
    const struct {
        int mode;
        const int* last;
        double expected[3];
    } cases[] = {
        // 80 + 100 = 180 > 170: row 2 -> 90; then 170 + 100 = 270 > 200: row 3 -> 30.
        {1, last, {100.0, 90.0, 30.0}},
        {2, last, {100.0, 100.0, 100.0}},
        {1, outside_last, {100.0, 90.0, 100.0}},
    };
    for (const auto& c : cases) {
        double row[] = {100.0, 100.0, 100.0};
        Group_Reduction(c.mode, 3, 2, first, c.last, value, row, partner);
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(row[i], c.expected[i]) << "mode " << c.mode;
    }
}

// Normal-force joints: in compression without bolt rows the tension zone
// stays out of the list; in tension with nothing admissible the list is
// empty and no component is computed.
TEST(Component_Driver, Normal_Force_Lines) {
    {
        Side_Joint j;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Joint_Result_Side& rs = j.Side(0);
        rs.load_case = 1;
        rs.tension_rows = rs.group_rows = 0;
        Print_Capture out;
        EXPECT_EQ(Drive(j, out.file(), 1, 0), 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Normalkraftanschluss (Druck): 1, 2, 7\n"));
        EXPECT_FALSE(Has(text, "Gk 5: "));
        EXPECT_EQ(rs.tension_zone_listed, 0);
        EXPECT_EQ(rs.any_component_listed, 1);
    }
    {
        Side_Joint j(kJoint_Beam_Splice);
        j->connection.right.connection_kind = kConnection_Welded;
        ASSERT_EQ(j.Prepare(100e6), 0);
        j.Side(0).load_case = 2;
        Print_Capture out;
        EXPECT_EQ(Drive(j, out.file(), 2, 0), 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Normalkraftanschluss (Zug): --\n"));
        EXPECT_TRUE(Has(text, "Es werden keine Grundkomponenten berechnet"));
    }
}

// Shear resistances of the alternative method on a 20 mm S235 end plate
// with d_w = 196 mm: V = f_y/(sqrt3 gamma_M0) t d_w = 531.86 kN; the welds
// to the beam web (simplified method, beta_w 0.8, gamma_M2 1.25) carry
// F_w,Rd = 2 a d_w f_u/(sqrt3 beta_w gamma_M2) = 325.93 kN with a = 4 mm
// and govern; with a = 8 mm they do not; without welds V stays.
TEST(Component_Driver, Alternative_Method_Shear_Resistances) {
    const double V = 235.0 / std::sqrt(3.0) * 20.0 * 196.0;
    const double f_vw = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    const struct {
        double a;
        double V_ep;
        bool governing;
    } cases[] = {{4.0, 2.0 * 4.0 * 196.0 * f_vw, true}, {8.0, V, false}, {0.0, V, false}};
    for (const auto& c : cases) {
        Side_Joint j;
        j->partial_forces_method = 1;
        j->rotational_stiffness = 0;
        j->welds_with_shear = 1;
        j->weld_method = 1;
        j->connection.right.weld_web.a = c.a;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Print_Capture out;
        EXPECT_EQ(Drive(j, out.file(), 2, 0), 0);
        const Joint_Result_Side& rs = j.Side(0);
        EXPECT_NEAR(rs.V_ep_Rd, c.V_ep, 1.0) << "a = " << c.a;
        EXPECT_NEAR(rs.V_wp_Rd_joint, rs.V_wp_Rd, 1e-9);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Schubtragfähigkeit des Stirnblechs"_cp));
        EXPECT_EQ(Has(text, "nicht maßgebend"_cp), c.a > 0.0 && !c.governing) << "a = " << c.a;
    }
}

// A welded side takes its tension resistance from the column web in tension
// and the column flange in bending (EN 1993-1-8 6.2.7.2): the flange of the
// fixture (t_fc 13 mm, r 24 mm, t_wc 8 mm) carries b_eff,b,fc = t_wc + 2 r
// + 7 t_fc = 147 mm (6.2.6.4.3) and F_t,fc,Rd = 147 * 13 * 235 = 449.09 kN;
// the web in tension b_eff,t,wc = t_fb + 2 sqrt2 a_b + 5 (t_fc + r) with
// a_b = 7 mm = 217.8 mm and omega_1 = 0.8477 over A_vc = A - 2 b t_f +
// (t_w + 2 r) t_f = 3174.5 mm² (A = 9726.5 mm² with the root radii) give
// F_t,wc,Rd = 347.10 kN; the smaller of the two is the tension resistance, and M_j,Rd is the
// reduced force times the lever arm between the beam flanges.
TEST(Component_Driver, Welded_Side_Takes_The_Column_Flange_Into_The_Tension_Resistance) {
    Side_Joint j;
    Joint_Side& s = j->connection.right;
    s.connection_kind = kConnection_Welded;
    s.weld_flange_top.a = s.weld_flange_bottom.a = 7.0;
    s.weld_web.a = 4.0;
    // Beam flanges 200 mm wide: b_eff,b,fc = 147 mm is not below
    // (f_y/f_u) b_b = 130.6 mm, so the unstiffened flange applies.
    for (Steel_Profile* p : {&s.beam.profile, &s.beam.face_profile}) {
        p->d3 = p->d5 = 200.0;
        component_fixture::Complete(*p);
    }
    j->component_method = 1;
    j->rotational_stiffness = 0;
    ASSERT_EQ(j.Prepare(100e6), 0);
    Print_Capture out;
    ASSERT_EQ(Drive(j, out.file()), 0) << out.Text();
    const Joint_Result_Side& rs = j.Side(0);
    EXPECT_NEAR(rs.fc.F_t_Rd, 147.0 * 13.0 * 235.0, 1.0);
    EXPECT_NEAR(rs.F_t_wc_Rd, 347.10e3, 0.05e3);
    EXPECT_NEAR(rs.F_t_Rd_flange, std::min(rs.F_t_wc_Rd, rs.fc.F_t_Rd), 1e-6);
    EXPECT_GT(rs.M_j_Rd, 0.0);
    EXPECT_NEAR(rs.M_j_Rd, rs.F_Rd_reduced * 257.0, 0.01 * rs.M_j_Rd);
}

// The thermal separation layer of an end-plate splice is placed about the
// beam's system axis: with the layer as long as the end plate (370 mm, 80 mm
// above and 20 mm below the 270 mm beam) the axis lies z_se = 80 + 135 =
// 215 mm below the layer's top edge, e = z_se - l_e/2 = 30 mm from the
// layer's centre, and the layer covers the beam's depth.
TEST(Component_Driver, Thermal_Layer_About_The_System_Axis) {
    Side_Joint j(kJoint_Beam_Splice);
    Joint_Side& s = j->connection.right;
    s.has_thermal_layer = 1;
    s.thermal_layer.t = 20.0;
    s.thermal_layer.l = 370.0;
    s.thermal_layer.b = 280.0;
    s.thermal_layer_gamma = 1.0;
    s.thermal_layer_edge = 20.0;
    ASSERT_EQ(j.Prepare(25e6), 0);
    Print_Capture out;
    Drive(j, out.file(), 2, 0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Gk 15: "));
    EXPECT_FALSE(Has(text, "deckt nicht die gesamte Trägerhöhe ab"_cp)) << text;
    EXPECT_TRUE(Has(text, "(e = 30.0 mm)")) << text;
    EXPECT_GT(j.Side(0).F_c_e_Rd, 0.0) << text;
}

// The layer's width under the compressed flange spreads from the toe of that
// flange's weld to the end plate (EN 1993-1-8 6.2.6.2(1)); the web weld,
// here the thicker one, plays no part.  Layer 370 x 280 x 20 mm as long as
// the 20 mm end plate, t_fb = 13 mm, welds a = 4 (top flange), 8 (web) and
// 5 mm (bottom flange); s = sqrt(2) a_p + 1.25 t_p + 0.5 t_e.
//   M > 0, bottom flange compressed: z_se = 370 - 20 - 135 = 215 mm,
//     u_b = 370 + 135 - (215 + 270) = 20 mm, s = 7.071 + 25 + 10 = 42.07 mm,
//     b_eff = 13 + 42.07 + 20 = 75.07 mm, A_eff = 280 * 75.07 = 21020 mm²
//     (with the web weld s = 46.31 mm, A_eff = 22207 mm², +5.6 %).
//   M < 0, top flange compressed: z_se = 370 - 80 - 135 = 155 mm,
//     u_b = 80 mm > s = 5.657 + 35 = 40.66 mm, b_eff = 13 + 2 * 40.66 =
//     94.31 mm, A_eff = 26408 mm² (with the web weld 29577 mm², +12 %).
TEST(Component_Driver, Thermal_Layer_Width_From_The_Compressed_Flange_Weld) {
    const struct {
        double M;
        const char* width;
        double A_eff;
    } cases[] = {
        {25e6,
         "t╬\\fb╬r + 2╬/1/2╬r╬/.╬ra╬\\p╬r + 1.25╬/.╬rt╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r = "
         "75.1 mm,  ü╬\\b╬r = 20.0 mm,  a╬\\p╬r = 5.0 mm"_cp,
         21019.9},
        {-25e6,
         "t╬\\fb╬r + 2╬/.╬r2╬/1/2╬r╬/.╬ra╬\\p╬r + 2.5╬/.╬rt╬\\p╬r + t╬\\e╬r = 94.3 mm,  "
         "a╬\\p╬r = 4.0 mm"_cp,
         26408.0},
    };
    for (const auto& c : cases) {
        Side_Joint j(kJoint_Beam_Splice);
        Joint_Side& s = j->connection.right;
        s.has_thermal_layer = 1;
        s.thermal_layer.t = 20.0;
        s.thermal_layer.l = 370.0;
        s.thermal_layer.b = 280.0;
        s.thermal_layer_gamma = 1.0;
        s.thermal_layer_edge = 20.0;
        s.weld_flange_top.a = 4.0;
        s.weld_web.a = 8.0;
        s.weld_flange_bottom.a = 5.0;
        ASSERT_EQ(j.Prepare(c.M), 0);
        Print_Capture out;
        Drive(j, out.file(), 2, 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, c.width)) << c.M << "\n" << text;
        EXPECT_NEAR(j.Side(0).F_c_e_partner, c.A_eff, 1.0) << c.M;
        EXPECT_GT(j.Side(0).F_c_e_Rd, 0.0) << c.M;
    }
}

// A fourth row 90 mm below the third, in the plate's 120 mm projection under
// the beam (plate 470 = 80 + 270 + 120), lies 46.5 mm below the centre of
// compression: the tension model gives it no lever arm, but its bolts cross
// the layer where they are.  The system axis lies 80 + 135 = 215 mm below the
// plate's top edge, the rows at 40, 130, 300 and 390 mm: z_r = -175, -85, 85,
// 175 mm; the layer (470 x 280 x 20 mm) has its centre e = 215 - 235 = -20 mm
// off the axis, y_r = z_r + e = -195, -105, 65, 155 mm.  M_d = 50 kNm, so
// M = 50/1.4 = 35.714 kNm; F_p,C = 20 kN, 2 bolts a row: P = 160 kN.
//   sigma_o,u = -P/(b l) +- 6 M/(b l²) = -1.216 +- 3.465 = 2.249, -4.680 N/mm²
//   z_0 = 2.249/6.929 * 470 - 235 = -82.47 mm, bottom compressed, z = -235 mm
//   T = -[(z_0 - z) P/l + 6 M (z_0² - z²)/l³] = -(51.93 - 99.94) = 48.02 kN
//     in rows 1 and 2 (mean y -150 mm): sum F y = -7.203 kNm
//   M_p = 2 F_p,C sum y_r = 2 * 20 * (-80) = -3.2 kNm
//   h_m = -[2 z + 2 (M + sum F y + M_p)/(P + T)]
//       = -[-470 + 2 * 25.312/0.20802] = 226.6 mm
//   sigma_m = (P + T)/(b h_m) = 208019/(280 * 226.64) = 3.28 N/mm²
//   rows 3 and 4 beyond 235 - 226.6 = 8.4 mm: n_d = 4; holes d_0 = 22 mm
//   S = (226.64 * 280 - 4 * 380.1)/(20 (2 * 506.64 + 4 * 69.12)) = 2.401
//   sigma_m,zul = (S² + S + 1)/0.7 = 13.10 N/mm², U = 3.278/13.096 = 0.250
// With the row at the centre of compression (y = 108.5 mm) M_p would be
// -5.1 kNm, h_m 244.5 mm and U 0.215, on the unsafe side.
TEST(Component_Driver, Thermal_Layer_Row_Below_The_Centre_Of_Compression) {
    Side_Joint j(kJoint_Beam_Splice);
    Joint_Side& s = j->connection.right;
    s.end_plate.l = 470.0;
    s.end_plate_bottom = 120.0;
    s.row_count = 4;
    s.row_pitches[2] = 90.0;
    s.last_row_edge = 80.0;
    s.row_bolts[3] = 2, s.row_bolt_kind[3] = 1;
    s.tension_rows_top = s.tension_rows_bottom = 4;
    s.shear_rows_top = s.shear_rows_bottom = 4;
    s.has_thermal_layer = 1;
    s.thermal_layer.t = 20.0;
    s.thermal_layer.l = 470.0;
    s.thermal_layer.b = 280.0;
    s.thermal_layer_gamma = 1.0;
    s.thermal_layer_edge = 20.0;
    s.preload_force = 20e3;
    ASSERT_EQ(j.Prepare(50e6), 0);
    ASSERT_LT(j.Side(0).h_r[3], 0.001) << "the model drops the fourth row";
    Print_Capture out;
    Drive(j, out.file(), 2, 0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "(e = -20.0 mm)")) << text;
    EXPECT_TRUE(Has(text, "F╬\\p,C╬r = 160.0 kN,  2"_cp)) << text;
    EXPECT_TRUE(Has(text, "z╬\\r,i╬r = -3.2 kNm"_cp)) << text;
    EXPECT_TRUE(Has(text, " = 226.6 mm,  z = -235.0 mm")) << text;
    EXPECT_TRUE(Has(text, " = 3.28 N/mm²"_cp)) << text;
    EXPECT_TRUE(Has(text, "(2 Schraubenreihen) n╬\\d╬r = 4"_cp)) << text;
    EXPECT_NEAR(j.Side(0).U_layer, 0.2503, 0.0005);
}

// Component 15 computed among the checks (no intermediate results): a
// computation that fails without a utilisation above 1 (its data check: three
// bolts a row) counts as not computed, an error of the side (U = -1 and the
// error line, whatever the block held: 0.3 planted), never as a check within
// its limits; an overloaded layer (400 kNm) keeps its utilisation above 1,
// a failure as it is.  The layer computed: U_e = 0.2503 at 50 kNm (as above).
TEST(Component_Driver, Failed_Separation_Layer_Reads_As_An_Error) {
    const struct {
        int bolts;
        double M, U_layer;
    } cases[] = {{3, 50e6, -1.0}, {2, 50e6, 0.2503}, {2, 400e6, 2.168}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bolts * 1000 + c.M * 1e-6);
        Side_Joint j(kJoint_Beam_Splice);
        Joint_Side& s = j->connection.right;
        s.end_plate.l = 470.0;
        s.end_plate_bottom = 120.0;
        s.row_count = 4;
        s.row_pitches[2] = 90.0;
        s.last_row_edge = 80.0;
        s.row_bolts[3] = 2, s.row_bolt_kind[3] = 1;
        s.tension_rows_top = s.tension_rows_bottom = 4;
        s.shear_rows_top = s.shear_rows_bottom = 4;
        s.has_thermal_layer = 1;
        s.thermal_layer.t = 20.0;
        s.thermal_layer.l = 470.0;
        s.thermal_layer.b = 280.0;
        s.thermal_layer_gamma = 1.0;
        s.thermal_layer_edge = 20.0;
        s.preload_force = 20e3;
        ASSERT_EQ(j.Prepare(c.M), 0);
        j->print_options.intermediate_results = 0;
        j->print_options.result_level = 1;
        s.bolts_per_row = c.bolts;
        Joint_Result_Side& rs = j.Side(0);
        rs.U_layer = 0.3;
        Print_Capture out;
        const int failed =
            Joint_Checks(&j.r, 0, j->current, kJoint_Beam_Splice, nullptr, out.file(), 1, 0);
        const std::string text = out.Text();
        if (c.U_layer < 0.0) {
            EXPECT_EQ(rs.U_layer, -1.0);
        } else {
            EXPECT_NEAR(rs.U_layer, c.U_layer, 0.0005);
        }
        EXPECT_EQ(rs.U_layer_bolts, 0.0) << text;
        EXPECT_EQ(rs.U, rs.U_layer);
        EXPECT_EQ(failed, c.U_layer < 0.0 || c.U_layer > 1.0) << text;
        EXPECT_EQ(Has(text, "Fehler bei Berechnung der Trennschicht"), failed != 0) << text;
        EXPECT_EQ(Has(text, "Maximale Ausnutzung"), c.U_layer >= 0.0) << text;
    }
}

namespace {

// A side with a triangular rib 100 x 100 x t (S235) under each beam flange,
// cut-out 10 mm, rib welds a_R: the end plate reaches 100 mm below the beam,
// so the lower rib keeps its leg of 100 mm on the plate, and 80 mm above it,
// where the upper rib's leg ends at the plate edge.  The real rib-weld check
// is registered while the joint lives.
struct Rib_Joint : Side_Joint {
    Rib_Joint(int rib, double t, double a_R) {
        Joint_Side& s = r.connection.right;
        s.end_plate_bottom = 100.0;
        s.end_plate.l = 450.0;
        s.last_row_edge = 450.0 - 40.0 - 260.0;
        s.rib = rib;
        Material_Init_Default(&s.rib_plate.material);
        s.rib_plate.t = t;
        s.rib_plate.b = s.rib_plate.l = 100.0;
        s.rib_cope = 10.0;
        s.rib_weld = a_R;
        Stiffener_Checks_Register();
    }
    ~Rib_Joint() { Register_Rib_Weld_Check(nullptr); }
};

struct Flange_Resistances {
    double lower, upper;
    std::string text;
};

Flange_Resistances Flanges_With_Rib(int rib, double t, double a_R, int level = 2) {
    Rib_Joint j(rib, t, a_R);
    EXPECT_EQ(j.Prepare(100e6), 0);
    Print_Capture out;
    EXPECT_EQ(Drive(j, out.file(), level, 0), 0);
    const Joint_Result_Side& rs = j.Side(0);
    return {rs.F_c_fb_Rd_lower, rs.F_c_fb_Rd_upper, out.Text()};
}

}  // namespace

// The rib's share of F_c,fb,Rd by hand (f = 235 N/mm², welds 2 a f_vw,d L
// with f_vw,d = 360/(sqrt3 0.8 1.25) = 207.85 N/mm², both below 20 %):
//   lower rib, l_1 = l_2 = 90, e_1 = 10 + 90/2 = 55, e_2 = 10 + 2/3 90 = 70:
//   the beam edge governs, H_2 = f l_1 t / sqrt(1 + 3 (e_2/e_1)²) = 87.37 kN,
//   F_2 = 111.20 kN, S_2 = 141.42 kN; the welds 2 3 207.85 90 = 112.24 kN
//   cut it to F = 111.20 112.24/141.42 = 88.25 kN;
//   upper rib with its leg of 80 mm on the plate: l_2 = 70, e_1 = 45, the
//   column edge governs, F_1 = f l_2 t / sqrt(1 + 3 (e_1/e_2)²) = 109.92 kN,
//   S_1 = 130.67 kN; the welds over L = 70 mm carry 87.30 kN:
//   F = 109.92 87.30/130.67 = 73.43 kN.
TEST(Component_Driver, Triangular_Rib_Adds_Its_Share) {
    const Flange_Resistances bare = Flanges_With_Rib(0, 10.0, 3.0);
    const Flange_Resistances rib = Flanges_With_Rib(1, 10.0, 3.0);
    ASSERT_GT(bare.lower, 5.0 * 88.26e3);
    ASSERT_GT(bare.upper, 5.0 * 73.44e3);
    EXPECT_NEAR(rib.lower - bare.lower, 88.254e3, 1.0);
    EXPECT_NEAR(rib.upper - bare.upper, 73.431e3, 1.0);
    EXPECT_EQ(Count(rib.text, "Zusatztragfähigkeit durch eine Dreieckrippe"_cp), 2);
    EXPECT_TRUE(Has(rib.text, std::string("Tragfähigkeit gesamt F╬\\c,f,Rd╬r = "_cp) +
                                  Fmt_Static("%.2lf kN\n", rib.lower * 0.001)));
    EXPECT_TRUE(Has(rib.text, std::string("Tragfähigkeit gesamt F╬\\c,f,Rd╬r = "_cp) +
                                  Fmt_Static("%.2lf kN\n", rib.upper * 0.001)));
    EXPECT_FALSE(Has(rib.text, "> 20%"));
    EXPECT_FALSE(Has(bare.text, "Dreieckrippe"));
}

// A rib 25 mm thick with 10 mm welds would add F = 278.01 kN (lower) and
// 244.77 kN (upper), by the same hand steps: each flange takes exactly
// 0.2 F_c,fb,Rd more, and says so.
TEST(Component_Driver, Triangular_Rib_Share_Capped_At_20_Percent) {
    const Flange_Resistances bare = Flanges_With_Rib(0, 25.0, 10.0);
    ASSERT_LT(0.2 * bare.lower, 278.01e3);
    ASSERT_LT(0.2 * bare.upper, 244.77e3);
    for (int level : {1, 2}) {
        const Flange_Resistances rib = Flanges_With_Rib(1, 25.0, 10.0, level);
        EXPECT_NEAR(rib.lower, 1.2 * bare.lower, 1e-6) << level;
        EXPECT_NEAR(rib.upper, 1.2 * bare.upper, 1e-6) << level;
        EXPECT_TRUE(Has(rib.text, std::string("úF╬\\c,f,Rd╬r > 20%"_cp) + Times_Sign +
                                      "F╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = "_cp +
                                      Fmt_Static("%.2lf kN\n", 0.2 * bare.lower * 0.001)))
            << level;
        EXPECT_EQ(Count(rib.text, "Tragfähigkeit gesamt"_cp), 2) << level;
    }
}

// EN 1993-1-8 6.2.7.2(8): every group of consecutive tension rows limits its
// rows, whatever the pitches.  An IPE 450-like beam (h 450, b 190, t_w 9.4,
// t_f 14.6, r 21) on an HE 400 B-like column (h 400, b 300, t_w 13.5, t_f
// 24, r 27), end plate 20 x 220 mm projecting 90 mm, M20 10.9, S235,
// M_Ed 240 kNm.  Rows from 45 mm below the top edge:
// - six rows at 105 / 60 / 100 / 170 / 105 mm: row 1 in the projection,
//   rows 2 to 5 between the flanges and in tension, so the end plate and
//   the beam web form the 6 groups {2,3}, {3,4}, {2,3,4}, {4,5}, {3,4,5},
//   {2,..,5} and the column flange and web the 10 groups of rows 1 to 5;
// - three rows at 150 / 250 mm (the middle row's pitches differ by more
//   than half the smaller): rows 2 and 3 between the flanges, one end-plate
//   group {2,3}, column groups {1,2}, {2,3}, {1,2,3}.
// With automatic groups every group limits its rows also by method 0 ("the
// governing group", further settings): the components list every group and
// flag none.
// Without automatic groups (further settings) the designated rows, here
// every tension row, form their group (method 0: the flagged rows), and
// each row is limited by every smaller group of consecutive rows among them
// as well, the six-row joint's groups as above.
// Whatever governs, each row with the rows above it in a group keeps within
// the group's resistance of every component that forms it: Σ_{first..r}
// F_tr,Rd <= F_group.
TEST(Component_Driver, Every_Group_Of_Tension_Rows_Limits_Its_Rows) {
    const struct {
        std::vector<double> pitches;
        int plate_groups, column_groups;
        int automatic, method;
    } cases[] = {{{105.0, 60.0, 100.0, 170.0, 105.0}, 6, 10, 1, 2},
                 {{150.0, 250.0}, 1, 3, 1, 2},
                 {{105.0, 60.0, 100.0, 170.0, 105.0}, 6, 10, 0, 0},
                 {{105.0, 60.0, 100.0, 170.0, 105.0}, 6, 10, 1, 0}};
    for (const auto& c : cases) {
        Side_Joint j;
        j->component_method = 1;
        j->rotational_stiffness = 0;
        Joint_Connection& jc = j->connection;
        jc.auto_bolt_groups = c.automatic;  // 1: every group listed, as without further settings
        jc.groups_all_rel_row1 = c.method;
        jc.right.row_group_mode = 2;
        Steel_Profile& col = jc.column.profile;
        col.d1 = 400.0, col.d2 = 13.5, col.d3 = col.d5 = 300.0, col.d4 = col.d6 = 24.0;
        col.r = 27.0;
        component_fixture::Complete(col);
        jc.column.stiffener_distance = 450.0 - 14.6;
        jc.column.stiffener_top_position = 7.3;
        Joint_Side& s = jc.right;
        for (Steel_Profile* b : {&s.beam.profile, &s.beam.face_profile}) {
            b->d1 = 450.0, b->d2 = 9.4, b->d3 = b->d5 = 190.0, b->d4 = b->d6 = 14.6;
            b->r = 21.0;
            component_fixture::Complete(*b);
        }
        s.end_plate.b = 220.0;
        s.end_plate_top = s.end_plate_bottom = 90.0;
        s.end_plate.l = 630.0;
        s.first_row_edge = 45.0;
        s.row_count = int(c.pitches.size()) + 1;
        double sum = 0.0;
        for (size_t i = 0; i < c.pitches.size(); ++i) sum += s.row_pitches[i] = c.pitches[i];
        s.last_row_edge = 630.0 - 45.0 - sum;
        for (int i = 0; i < s.row_count; ++i) s.row_bolts[i] = 2, s.row_bolt_kind[i] = 1;
        s.tension_rows_top = s.shear_rows_top = s.shear_rows_bottom = s.row_count;
        s.tension_rows_bottom = 1;
        s.weld_flange_top.a = s.weld_flange_bottom.a = 8.0;
        s.weld_web.a = 5.0;
        ASSERT_EQ(j.Prepare(240e6), 0);
        Print_Capture out;
        ASSERT_EQ(Drive(j, out.file()), 0) << out.Text();
        const Joint_Result_Side& rs = j.Side(0);
        const auto count = [](const TStub_Component_Result& t) {
            int n = 0;
            for (int g = 0; g < kJoint_Max_Groups; ++g) n += t.group_first[g] >= 0;
            return n;
        };
        EXPECT_EQ(count(rs.ep), c.plate_groups) << s.row_count << " rows";
        EXPECT_EQ(count(rs.fc), c.column_groups) << s.row_count << " rows";
        const auto within = [&](const TStub_Component_Result& t, const double* other) {
            for (int g = 0; g < kJoint_Max_Groups; ++g) {
                if (t.group_first[g] < 0) continue;
                double V = t.group_values[g];
                if (other[g] > 0.001 && other[g] < V) V = other[g];
                double S = 0.0;
                for (int r = t.group_first[g]; r <= t.group_last[g]; ++r) {
                    S += rs.F_tr_Rd[r];
                    EXPECT_LE(S, V + 0.1) << "group " << t.group_first[g] + 1 << "-"
                                          << t.group_last[g] + 1 << ", row " << r + 1;
                }
            }
        };
        within(rs.ep, rs.F_t_wb_Rd_group);
        within(rs.fc, rs.F_t_wc_Rd_group);
        EXPECT_GT(rs.M_j_Rd, 0.0);
    }
}

namespace {

// The flush end-plate splice below with its groups by automatic and method.
void Splice_Rows_Of_Four(int automatic, int method) {
    Side_Joint j(kJoint_Beam_Splice);
    j->component_method = 1;
    j->rotational_stiffness = 0;
    Joint_Connection& jc = j->connection;
    jc.auto_bolt_groups = automatic;
    jc.groups_all_rel_row1 = method;
    jc.rows_individually = 1;
    Joint_Side& s = jc.right;
    for (Steel_Profile* b : {&s.beam.profile, &s.beam.face_profile}) {
        b->d1 = 400.0, b->d2 = 8.6, b->d3 = b->d5 = 180.0, b->d4 = b->d6 = 13.5;
        b->r = 21.0;
        component_fixture::Complete(*b);
    }
    s.end_plate.b = 200.0;
    s.end_plate_top = s.end_plate_bottom = 10.0;
    s.end_plate.l = 420.0;
    s.first_row_edge = 75.0;
    s.row_count = 4;
    for (int i = 0; i < 3; ++i) s.row_pitches[i] = 75.0;
    s.last_row_edge = 420.0 - 75.0 - 225.0;
    for (int i = 0; i < 4; ++i) s.row_bolts[i] = 2, s.row_bolt_kind[i] = 1;
    s.tension_rows_top = 4;
    s.shear_rows_top = s.shear_rows_bottom = 4;
    s.tension_rows_bottom = 1;
    s.weld_flange_top.a = s.weld_flange_bottom.a = 7.0;
    s.weld_web.a = 5.0;
    ASSERT_EQ(j.Prepare(150e6), 0);
    Print_Capture out;
    ASSERT_EQ(Drive(j, out.file()), 0) << out.Text();
    const Joint_Result_Side& rs = j.Side(0);
    EXPECT_NEAR(rs.F_tr_Rd[0], 321.5e3, 0.1e3) << out.Text();
    EXPECT_NEAR(rs.F_tr_Rd[1], 235.1e3, 0.1e3);
}

}  // namespace

// EN 1993-1-8 6.2.7.2(8) with the designated group (further settings, no
// automatic groups) or with automatic groups, by either method: a flush end-plate splice of an IPE
// 400-like beam (h 400, b 180, t_w 8.6, t_f 13.5, r 21), plate 20 x 200 mm 10 mm beyond each
// flange, e_2 50 (w 100), four rows M20 10.9 at 75 mm below the top edge and 75 mm apart, S235,
// welds a_f 7, a_w 5.  Table 6.6: m = (100 - 8.6)/2 - 0.8 5 sqrt 2 = 40.04, e = 50, n = 50; row 1
// next to the tension flange with m_2 = 75 - 10 - 13.5 - 0.8 7 sqrt 2 = 43.58, lambda_1 = 0.445,
// lambda_2 = 0.484, alpha = 6.01 (Figure 6.11), alpha m = 240.7 mm.
// - row 1 alone: l_eff = min(2 pi m, alpha m) = 240.7, mode 2:
//   (2 0.25 240.7 20^2 235 + 50 352.8e3) / 90.04 = 321.5 kN;
// - rows 2 to 4 alone: min(2 pi m, 4 m + 1.25 e) = 222.7, mode 2 312.1 kN;
// - group {1,2}: row 1 0.5 p + alpha m - (2 m + 0.625 e) = 166.9, row 2
//   2 m + 0.625 e + 0.5 p = 148.8 (pi m + p = 200.8 each), sum 315.7 mm,
//   mode 2: (2 0.25 315.7 20^2 235 + 50 705.6e3) / 90.04 = 556.6 kN;
// - the designated group {1,..,4}: 1026.7 kN.
// Row 1 takes 321.5 kN, row 2 what the group {1,2} leaves: 556.6 - 321.5 =
// 235.1 kN, not the 312.1 kN that the designated group alone leaves, nor
// (automatic groups, method 0) 312.1 kN without any group.
TEST(Component_Driver, Designated_Group_And_Its_Smaller_Groups_By_Hand) {
    const struct { int automatic, method; } cases[] = {{0, 0}, {0, 2}, {1, 0}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "automatic " << c.automatic << ", method " << c.method);
        Splice_Rows_Of_Four(c.automatic, c.method);
    }
}

// The tension-row option: with every row considered alone all three rows in
// tension count, else the two designated tension rows (those that may form
// groups); the components and the lever arm take the same count.
TEST(Component_Driver, Tension_Row_Option) {
    const struct {
        int individually;
        int n;
    } cases[] = {{1, 3}, {0, 2}};
    for (const auto& c : cases) {
        Side_Joint j;
        j->connection.rows_individually = c.individually;
        j->connection.right.tension_rows_top = 2;
        ASSERT_EQ(j.Prepare(100e6), 0);
        ASSERT_EQ(Drive(j, nullptr), 0);
        const Joint_Result_Side& rs = j.Side(0);
        ASSERT_EQ(rs.tension_rows, 3);
        ASSERT_EQ(rs.group_rows, 2);
        EXPECT_EQ(Component_Tension_Rows(&j.r, 0, &rs), c.n) << c.individually;
        EXPECT_EQ(Lever_Arm_Tension_Rows(&j->connection, &rs), c.n) << c.individually;
        EXPECT_EQ(rs.ep.row[2] > 0.0, c.n == 3) << c.individually;
        EXPECT_EQ(rs.F_t_wb_Rd_row[2] > 0.0, c.n == 3) << c.individually;
    }
}

// Backing plate of 10 mm on the column flange of the fixture (the side's
// packing plate of a beam-to-column joint), EN 1993-1-8 6.2.4.3 and Table
// 6.2, standard method.  Each row alone: m = 66.8 mm, e = n = 50 mm,
// Sigma l_eff,1 = 4m + 1.25e = 329.7 mm (Table 6.4), t_fc 13 mm, S235,
// M20 10.9: M_pl,1,Rd = 0.25·329.7·13²·235 = 3.274 kNm, M_bp,Rd =
// 0.25·329.7·10²·235 = 1.937 kNm, Sigma F_t,Rd = 2·0.9·1000·245/1.25 =
// 352.8 kN.  Without the plate mode 1 governs: 4 M_pl,1,Rd/m = 196.0 kN.
// With it F_T,1,Rd = (4 M_pl,1,Rd + 2 M_bp,Rd)/m = 254.0 kN and mode 2
// governs: (2 M_pl,2,Rd + n Sigma F_t,Rd)/(m + n) = 207.1 kN.  A plate of a
// weaker grade than the flange is not taken (M_bp,Rd needs f_y,bp).
TEST(Component_Driver, Column_Flange_Backing_Plate) {
    const struct {
        int has;
        double f_y_bp;
        bool taken;
    } cases[] = {{0, 235.0, false}, {1, 235.0, true}, {1, 215.0, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.has << " " << k.f_y_bp);
        Side_Joint j;
        Joint_Side& s = j->connection.right;
        s.has_packing = k.has;
        Material_Init_Default(&s.packing_plate.material);
        s.packing_plate.material.f_y = k.f_y_bp;
        s.packing_plate.t = 10.0;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Print_Capture out;
        ASSERT_EQ(Drive(j, out.file()), 0) << out.Text();
        const std::string text = out.Text();
        const Joint_Result_Side& rs = j.Side(0);
        const double e = 50.0, f_y = 235.0, F_t = 2.0 * 0.9 * 1000.0 * 245.0 / 1.25;
        for (int i = 0; i < 3; ++i) {
            const double m = rs.fc.row_values[kTStub_Row_M][i];
            ASSERT_NEAR(m, 66.8, 0.05);
            const double l = 4.0 * m + 1.25 * e;
            const double M_pl = 0.25 * l * 13.0 * 13.0 * f_y;
            const double M_bp = 0.25 * l * 10.0 * 10.0 * f_y;
            const double mode_1 = (4.0 * M_pl + (k.taken ? 2.0 * M_bp : 0.0)) / m;
            const double mode_2 = (2.0 * M_pl + e * F_t) / (m + e);
            EXPECT_NEAR(rs.fc.row[i], std::min(mode_1, mode_2), 1.0) << "row " << i + 1;
        }
        EXPECT_EQ(Has(text, "Flanschverstärkung:  M╬\\bp,Rd╬r"_cp), k.taken);
        EXPECT_EQ(Has(text, "M╬\\bp,Rd╬r) / m = 254.01 kN"_cp), k.taken);
        EXPECT_EQ(Has(text, "nicht angesetzt"), k.has && !k.taken);
    }
}

// Column stiffeners of a two-sided joint: a stiffener at the inner flange of
// a beam of the other side, 190 mm below the upper one, lies between the
// two in line with this side's flanges and counts for the column flange as
// an intermediate stiffener does on a one-sided joint (EN 1993-1-8
// 6.2.6.4.2, rows next to a stiffener).  The rows lie 0, 90 and 260 mm
// below the first, the stiffeners 46.5, 236.5 and 303.5 mm: row 3 comes
// 20 mm nearer to a stiffener, m_2 = 260 - 236.5 - 5 = 18.5 mm instead of
// 303.5 - 260 - 5 = 38.5 mm (5 mm the stiffener's half thickness, welds
// not counted), and its resistance rises.
TEST(Component_Driver, Column_Flange_Intermediate_Stiffeners_Of_Two_Sided_Joints) {
    struct Run {
        double m_2[3], F[3];
    };
    const auto run = [](int side, bool intermediate) {
        Side_Joint j(kJoint_Beam_Column, side);
        Column_Member& col = j->connection.column;
        col.stiffeners = 1;
        col.stiffener_plate.t = 10.0;
        col.stiffener_plate.b = 100.0;
        Material_Init_Default(&col.stiffener_plate.material);
        Joint_Side& s = j->connection.right;
        if (side != kSide_Both && intermediate) {
            s.intermediate_stiffeners_given = 1;
            s.has_intermediate_stiffeners = 1;
            s.intermediate_stiffener_position = 190.0;
        }
        EXPECT_EQ(j.Prepare(100e6), 0);
        col.stiffener_top_position = 6.5;
        col.stiffener_distance = 257.0;
        col.extra_stiffener_top = side == kSide_Both && intermediate ? 190.0 : 0.0;
        EXPECT_EQ(Drive(j, nullptr, 2, 0), 0);
        Run r{};
        const Joint_Result_Side& rs = j.Side(0);
        for (int i = 0; i < 3; ++i) {
            r.m_2[i] = rs.fc.row_values[kTStub_Row_M2][i];
            r.F[i] = rs.fc.row[i];
        }
        return r;
    };
    const Run plain = run(kSide_Both, false), two = run(kSide_Both, true);
    const Run one = run(kSide_Right, true);
    EXPECT_NEAR(plain.m_2[2], 303.5 - 260.0 - 5.0, 1e-6);
    EXPECT_NEAR(two.m_2[2], 260.0 - 236.5 - 5.0, 1e-6);
    EXPECT_GT(two.F[2], plain.F[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(two.m_2[i], one.m_2[i], 1e-9) << "row " << i + 1;
        EXPECT_NEAR(two.F[i], one.F[i], 1e-6) << "row " << i + 1;
    }
}

// The column-stiffener position option of an end plate: the column flange
// takes the stiffeners where they are.  The rows lie 40 mm above the beam's
// top edge and 50 and 220 mm below it; with the upper stiffener's centre
// line 20 mm below the top edge (d_st 257, half thickness 5 mm, welds not
// counted) the stiffeners stand 60 and 317 mm below the first row, so m_2
// = 60 - 5 = 55, 90 - 65 = 25 and 317 - 260 - 5 = 52 mm.  Without the
// option they stand at the flange centre, 46.5 mm below the first row: m_2
// = 41.5, 38.5, 38.5 mm; a stiffener at the flange centre (6.5 mm) gives
// the same with the option.  (Adding the position to the distance from the
// flange centre would count t_f/2 twice: 66.5 mm, m_2 = 61.5, 18.5, 58.5.)
TEST(Component_Driver, Column_Stiffener_Position_Option) {
    const struct {
        int option;
        double top;
        double m_2[3];
    } cases[] = {
        {1, 20.0, {55.0, 25.0, 52.0}},
        {0, 20.0, {41.5, 38.5, 38.5}},
        {1, 6.5, {41.5, 38.5, 38.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << " " << c.top);
        Side_Joint j;
        Column_Member& col = j->connection.column;
        col.stiffeners = 1;
        col.stiffener_plate.t = 10.0;
        col.stiffener_plate.b = 100.0;
        Material_Init_Default(&col.stiffener_plate.material);
        j->connection.column_stiffener_position = c.option;
        ASSERT_EQ(j.Prepare(100e6), 0);
        col.stiffener_top_position = c.top;
        col.stiffener_distance = 257.0;
        EXPECT_EQ(Drive(j, nullptr, 2, 0), 0);
        const Joint_Result_Side& rs = j.Side(0);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(rs.fc.row_values[kTStub_Row_M2][i], c.m_2[i], 1e-6) << "row " << i + 1;
    }
}

namespace {

// The fixture's end plate on a beam inclined by alpha degrees, its section
// in the connection plane derived as the data check derives it, and the
// side's design forces for M_d and V_d [N, N mm].
struct Inclined_Joint : Side_Joint {
    explicit Inclined_Joint(double alpha) {
        Beam_Member& b = r.connection.right.beam;
        b.beam_angle = b.haunch_angle = alpha;
        EXPECT_EQ(Beam_Geometry_Check(&b, 0, 0, 0, nullptr, nullptr, 0, 0), 0);
    }
    int Prepare_With_Shear(double M, double V) {
        Set(0, 0.0, M, V);
        Face_Force_Block faces;
        Joint_Mirror_Rows(&r, 0, r.current, &faces);
        return Design_Forces_Compute(&r, r.current, &faces, 0, 0, nullptr, 0, 0, 0, 1);
    }
};

}  // namespace

// EN 1993-1-8 6.2.6.7(1) on the beam's own cross-section, whatever its
// inclination; the joint takes the flange force's component perpendicular
// to the column face.  The fixture's beam (h 270, b 280, t_w 8, t_f 13,
// r 24, S235, class 1, gamma_M0 1.0):
//   W_pl = 280 13 257 + 8 244²/4 + 4 (1 - pi/4) 24² (122 - 5.361)
//        = 935480 + 119072 + 57672 = 1112224 mm³
//   M_c,Rd = 1112224 235 = 261.37 kNm, F_c,fb,Rd = 261.37/0.257 = 1017.01 kN
//   (the section library's fillets give W_pl 0.01 % less)
//   at 15°: F_c,fb,Rd cos 15° = 982.36 kN (of the vertical cut at the face,
//   h 279.52, t_f 13.46: M_c,Rd/(h - t_f) = 1051.1 kN, 7 % more).
// V_pl,Rd of the M-V check, EN 1993-1-1 6.2.6(3): A_v = A - 2 b t_f +
// (t_w + 2 r) t_f = 9726.4 - 7280 + 56 13 = 3174.4 mm², V_pl,Rd =
// 3174.4 235/sqrt3 = 430.7 kN (the cut's 3269 mm² would give 443.5 kN).
TEST(Component_Driver, Beam_Flange_In_Compression_Of_An_Inclined_Beam) {
    constexpr double kF_c_fb_Rd = 1017.01e3;
    // Sagging (-15°: the model is turned over, the upper flange compressed)
    // alike.
    for (double alpha : {0.0, 15.0, -15.0}) {
        Inclined_Joint j(std::fabs(alpha));
        ASSERT_EQ(j.Prepare_With_Shear(alpha < 0.0 ? -100e6 : 100e6, 100e3), 0) << alpha;
        Print_Capture out;
        ASSERT_EQ(Drive(j, out.file(), 2, 0), 0) << alpha;
        const std::string text = out.Text();
        const Joint_Result_Side& rs = j.Side(0);
        EXPECT_EQ(rs.mirrored != 0, alpha < 0.0) << alpha;
        const double c = std::cos(alpha * 3.141592653589793 / 180.0);
        EXPECT_NEAR(rs.F_c_fb_Rd_lower, kF_c_fb_Rd * c, 1e-4 * kF_c_fb_Rd) << alpha;
        EXPECT_DOUBLE_EQ(rs.F_c_fb_Rd_upper, rs.F_c_fb_Rd_lower) << alpha;
        EXPECT_TRUE(Has(text, "= 430.7 kN,  A╬\\v╬r = 31.74 cm²"_cp)) << alpha;
        EXPECT_EQ(Has(text, "bezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r"_cp +
                                std::string(Times_Sign) + "cos ║╬\\b╬r = "_cp +
                                Fmt_Static("%.2lf kN\n", rs.F_c_fb_Rd_lower * 0.001)),
                  alpha != 0.0)
            << alpha;
    }
}
