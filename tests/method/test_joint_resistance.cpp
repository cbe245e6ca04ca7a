// Joint resistance of a side from its component values: the effective row
// resistances after EN 1993-1-8 6.2.7.2, the flange-angle row and the shear
// resistances with the interaction of Table 3.4, checked against hand
// calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "components/basic/gk04_column_flange_bending.h"
#include "method/adapters/adapter_shared.h"
#include "method/joint_resistance.h"
#include "platform/cp850.h"
#include "print_capture.h"
#include "printlist/markup.h"

namespace {

constexpr double kN = 1000.0;

// An end-plate joint on the right side with n two-bolt rows, every row in
// tension and in shear; S235 end plate 20 mm, partial factors 1.0 / 1.25.
struct Side_Fixture {
    Joint_Record joint{};
    std::unique_ptr<Joint_Result_Side> rs = std::make_unique<Joint_Result_Side>();

    explicit Side_Fixture(int rows, int kind = kConnection_End_Plate) {
        joint.component_method = 1;
        joint.welds_with_shear = 1;
        joint.safety_factors.gamma_M0 = 1.0;
        joint.safety_factors.gamma_M2 = 1.25;
        joint.print_options.intermediate_results = 1;
        Joint_Connection& c = joint.connection;
        c.joint_type = kJoint_Beam_Column;
        c.rows_individually = 1;
        Joint_Side& s = c.right;
        s.connection_kind = kind;
        s.bolts_per_row = 2;
        s.row_count = rows;
        rs->tension_rows = rs->group_rows = rows;
        rs->shear_rows = rows;
        for (int r = 0; r < rows; ++r) rs->tension_bolts[r] = rs->shear_bolts[r] = 2;
    }
    Joint_Side& Side() { return joint.connection.right; }
    void Use(int k) { rs->components_done |= Component_Bit(k); }
    // Rows' tension resistance from component 5 (end plate in bending).
    void End_Plate_Rows(std::initializer_list<double> kN_values) {
        Use(5);
        int r = 0;
        for (double v : kN_values) rs->ep.row[r++] = v * kN;
    }
    void Lever_Arms(std::initializer_list<double> h) {
        int r = 0;
        for (double v : h) rs->h_r[r++] = v;
    }
    void Bolts(double F_t_row_kN) {
        Use(10);
        rs->F_t_row_Rd = F_t_row_kN * kN;
    }
    int Run(FILE* file = nullptr, int level = 2) {
        return Joint_Resistance_Assembly(&joint, 0, rs.get(), file, level);
    }
    // The print list of one run.
    std::string Printed(int level = 2, int* result = nullptr) {
        return Print_Capture([&](FILE* f) {
            const int rc = Run(f, level);
            if (result) *result = rc;
        });
    }
};

TEST(BoltRowLimit, NinetyFivePercentOfTheRowsBolts) {
    Side_Fixture x(2);
    x.Bolts(282.4);
    EXPECT_NEAR(Bolt_Row_Limit(x.rs.get(), 0, 2), 268.28 * kN, 1e-6);
    // A four-bolt side: a full row and a row with two of its four bolts.
    x.rs->tension_bolts[0] = 4;
    EXPECT_NEAR(Bolt_Row_Limit(x.rs.get(), 0, 4), 268.28 * kN, 1e-6);
    EXPECT_NEAR(Bolt_Row_Limit(x.rs.get(), 1, 4), 134.14 * kN, 1e-6);
    // Without component 10, or outside the rows: no limit.
    EXPECT_EQ(Bolt_Row_Limit(x.rs.get(), 20, 2), 0.0);
    x.rs->components_done = 0;
    EXPECT_EQ(Bolt_Row_Limit(x.rs.get(), 0, 2), 0.0);
}

// With the bolt limit on, each row is compared with lim = 268.28 kN: the
// print tolerance is 0.1 N, the lowering has none.
TEST(JointResistance, BoltLimitComparesAndLowersEachRow) {
    Side_Fixture x(4);
    x.joint.connection.limit_bolt_resistance = 1;
    x.Bolts(282.4);
    x.End_Plate_Rows({380.0, 268.28, 220.0, 268.30});
    x.Lever_Arms({450, 350, 250, 150});
    const std::string text = x.Printed();
    EXPECT_TRUE(Has(text, "Begrenzung der Schraubentragfähigkeit"_cp));
    EXPECT_TRUE(Has(text,
                    "Reihe 1: ╬tF╬\\tr,Rd╬r = 380.0 kN  >  lim F╬\\t,Rd╬r = 268.3 kN  ê  "
                    "F╬\\tr,Rd╬r = 268.3 kN"_cp));
    EXPECT_TRUE(Has(text, "Reihe 2: ╬tF╬\\tr,Rd╬r = 268.3 kN  =  lim F╬\\t,Rd╬r = 268.3 kN"_cp));
    EXPECT_TRUE(Has(text, "Reihe 3: ╬tF╬\\tr,Rd╬r = 220.0 kN  <  lim F╬\\t,Rd╬r = 268.3 kN"_cp));
    EXPECT_TRUE(Has(text, "Reihe 4: ╬tF╬\\tr,Rd╬r = 268.3 kN  >  lim"_cp));
    const double expected[] = {268.28, 268.28, 220.0, 268.28};
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(x.rs->F_tr_Rd[r], expected[r] * kN, 1e-6) << r;
    // The control after 6.2.7.2(9) does not run with the limit on.
    EXPECT_FALSE(Has(text, "Kontrolle nach EC 3-1-8"_cp));
}

// 6.2.7.2(9): row 1 at 380 kN > 1.9 F_t,Rd = 268.28 kN makes rows 2 and 3
// follow h_r/h_1: 380·350/450 = 295.6 kN and 380·250/450 = 211.1 kN.  The
// second pass lowers row 3 again by the column web in compression:
// 800 - 380 - 295.6 = 124.4 kN.  N_j,t,Rd keeps the first pass.
TEST(JointResistance, ControlAfterNineReplacesTheRowsBelowAndRepeats) {
    auto three_rows = [](Side_Fixture& s) {
        s.Bolts(282.4);
        s.End_Plate_Rows({380.0, 300.0, 250.0});
        s.Lever_Arms({450, 350, 250});
        s.Use(2);
        s.rs->F_c_wc_Rd_lower = s.rs->F_c_wc_Rd_upper = 800.0 * kN;
    };
    Side_Fixture x(3);
    three_rows(x);
    const std::string text = x.Printed();
    EXPECT_TRUE(Has(text, "F╬\\t2,Rd╬r = 295.6 kN"_cp));
    EXPECT_TRUE(Has(text, "F╬\\t3,Rd╬r = 211.1 kN"_cp));
    EXPECT_TRUE(Has(text, "Kontrolle der Tragfähigkeiten (Wiederholung)"_cp));
    EXPECT_NEAR(x.rs->F_tr_Rd[0], 380.0 * kN, 1e-6);
    EXPECT_NEAR(x.rs->F_tr_Rd[1], 380.0 * 350 / 450 * kN, 1e-6);
    EXPECT_NEAR(x.rs->F_tr_Rd[2], (800.0 - 380.0 - 380.0 * 350 / 450) * kN, 1e-6);
    EXPECT_NEAR(x.rs->N_j_t_Rd, (380.0 + 300.0 + 250.0) * kN, 1e-6);
    const double M = 380.0 * 0.45 + 380.0 * 350 / 450 * 0.35 +
                     (800.0 - 380.0 - 380.0 * 350 / 450) * 0.25;  // kNm
    EXPECT_NEAR(x.rs->M_j_Rd, M * 1e6, 1e-3);
    EXPECT_NEAR(x.rs->N_j_c_Rd, 1600.0 * kN, 1e-6);
    // The same joint without a print list gives the same resistances.
    Side_Fixture y(3);
    three_rows(y);
    EXPECT_EQ(y.Run(), 0);
    for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(y.rs->F_tr_Rd[r], x.rs->F_tr_Rd[r]);
    EXPECT_DOUBLE_EQ(y.rs->M_j_Rd, x.rs->M_j_Rd);
}

// Two designated tension rows with automatic bolt groups off: the
// components computed the group of rows 1 and 2, and EN 1993-1-8 6.2.7.2(8)
// limits row 2 to the group's resistance less row 1's.  Rows alone 200 and
// 200 kN at h = 300 and 200 mm.
// - End plate, group F_t,ep,Rd = 300 kN: F_t2,Rd = 300 - 200 = 100 kN;
//   M_j,Rd = 200·0.3 + 100·0.2 = 80 kNm (not 200·0.3 + 200·0.2 = 100 kNm).
// - Column side, group F_t,fc,Rd = 300 kN and F_t,wc,Rd = 280 kN: the web
//   governs, F_t2,Rd = 280 - 200 = 80 kN; M_j,Rd = 60 + 16 = 76 kNm.
// Every group method agrees (the flagged group, the listed groups, and
// method 1, which only automatic groups apply inside the components).
TEST(JointResistance, DesignatedGroupLimitsWithoutAutomaticGroups) {
    for (const bool plate : {true, false}) {
        for (const int method : {0, 1, 2}) {
            Side_Fixture x(2);
            x.joint.connection.auto_bolt_groups = 0;
            x.joint.connection.groups_all_rel_row1 = method;
            x.Lever_Arms({300.0, 200.0});
            Joint_Result_Side& rs = *x.rs;
            if (plate) {
                x.End_Plate_Rows({200.0, 200.0});
                x.Use(8);
                rs.F_t_wb_Rd_row[0] = rs.F_t_wb_Rd_row[1] = 250.0 * kN;
                rs.ep.F_t_Rd = rs.ep.group_values[0] = 300.0 * kN;
                rs.F_t_wb_Rd = rs.F_t_wb_Rd_group[0] = 400.0 * kN;
                rs.ep.row_in_group[0] = rs.ep.row_in_group[1] = 1;
                rs.ep.group_first[0] = 0, rs.ep.group_last[0] = 1;
            } else {
                x.Use(3), x.Use(4);
                rs.F_t_wc_Rd_row[0] = rs.F_t_wc_Rd_row[1] = 200.0 * kN;
                rs.fc.row[0] = rs.fc.row[1] = 220.0 * kN;
                rs.fc.F_t_Rd = rs.fc.group_values[0] = 300.0 * kN;
                rs.F_t_wc_Rd = rs.F_t_wc_Rd_group[0] = 280.0 * kN;
                rs.fc.row_in_group[0] = rs.fc.row_in_group[1] = 1;
                rs.fc.group_first[0] = 0, rs.fc.group_last[0] = 1;
            }
            const std::string text = x.Printed();
            const double row2 = plate ? 100.0 : 80.0;
            EXPECT_NEAR(rs.F_tr_Rd[0], 200.0 * kN, 1e-6) << plate << method;
            EXPECT_NEAR(rs.F_tr_Rd[1], row2 * kN, 1e-6) << plate << method;
            EXPECT_NEAR(rs.M_j_Rd, (200.0 * 300.0 + row2 * 200.0) * kN, 1e-3) << plate << method;
            EXPECT_NEAR(rs.N_j_t_Rd, (200.0 + row2) * kN, 1e-6) << plate << method;
            EXPECT_TRUE(Has(text, "6.2.7.2(8) für Schraubenreihen als Teil einer Gruppe"_cp))
                << text;
        }
    }
}

// EN 1993-1-8 6.2.7.2(8), listed groups: row 1 is held by the end plate
// (150 kN), the column flange takes 250 kN per row, 400 kN for rows 1-2,
// 380 kN for rows 2-3 and 600 kN for rows 1-3.  In the list's order:
// {1,2}: F_2 = min(250, 400 - 150) = 250; {2,3}: F_3 = 380 - 250 = 130;
// {1,2,3}: 600 - 400 = 200 > 130 stays.  Rows 150, 250, 130 kN, rows 2-3
// together the 380 kN of their group (groups from row 1 alone left
// F_3 = 200 kN, rows 2-3 450 kN).  M_j,Rd = 150 0.3 + 250 0.2 + 130 0.1 =
// 108 kNm.
TEST(JointResistance, ColumnFlangeGroupOfRowsBelowTheFirst) {
    Side_Fixture x(3);
    x.joint.connection.auto_bolt_groups = 1;
    x.joint.connection.groups_all_rel_row1 = 2;
    x.Lever_Arms({300.0, 200.0, 100.0});
    x.End_Plate_Rows({150.0, 400.0, 400.0});
    x.Use(4);
    Joint_Result_Side& rs = *x.rs;
    const double group[3][3] = {{0, 1, 400.0}, {1, 2, 380.0}, {0, 2, 600.0}};
    for (int g = 0; g < 3; ++g) {
        rs.fc.group_first[g] = int(group[g][0]);
        rs.fc.group_last[g] = int(group[g][1]);
        rs.fc.group_values[g] = group[g][2] * kN;
    }
    for (int g = 3; g < kJoint_Max_Groups; ++g) rs.fc.group_first[g] = rs.fc.group_last[g] = -1;
    for (int r = 0; r < 3; ++r) rs.fc.row[r] = 250.0 * kN;
    x.Printed();
    const double expected[3] = {150.0, 250.0, 130.0};
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(rs.F_tr_Rd[r], expected[r] * kN, 1e-6) << r;
    EXPECT_NEAR(rs.M_j_Rd, 108e6, 1e-3);
}

// The same groups as the column flange's computation lists them, spread
// over its list up to the last entry (the entries between hold no group),
// the governing rows 2-3 in the last: {1,2}: F_2 = 250; {1,2,3}: F_3 =
// 600 - 400 = 200; {2,3}: F_3 = 380 - 250 = 130 kN, as above.
TEST(JointResistance, ColumnFlangeGroupsStoredUpToTheListsLastEntry) {
    // Every listed group, and the flagged rows (none) with every listed group.
    for (const int method : {2, 0}) {
        SCOPED_TRACE(method);
        Side_Fixture x(3);
        x.joint.connection.auto_bolt_groups = 1;
        x.joint.connection.groups_all_rel_row1 = method;
        x.Lever_Arms({300.0, 200.0, 100.0});
        x.End_Plate_Rows({150.0, 400.0, 400.0});
        x.Use(4);
        Joint_Result_Side& rs = *x.rs;
        Gk04_Record r{};
        constexpr int kLast = int(sizeof r.group_F / sizeof r.group_F[0]) - 1;
        for (int g = 0; g <= kLast; ++g) r.group_first[g] = r.group_last[g] = -1;
        const int entry[3] = {0, 5, kLast};
        const double group[3][3] = {{0, 1, 400.0}, {0, 2, 600.0}, {1, 2, 380.0}};
        for (int g = 0; g < 3; ++g) {
            r.group_first[entry[g]] = int(group[g][0]);
            r.group_last[entry[g]] = int(group[g][1]);
            r.group_F[entry[g]] = group[g][2] * kN;
            r.group_l_eff[entry[g]] = 200.0;
        }
        adapters::Store_TStub_Groups(rs.fc, r);
        for (int i = 0; i < 3; ++i) rs.fc.row[i] = 250.0 * kN;
        x.Printed();
        const double expected[3] = {150.0, 250.0, 130.0};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(rs.F_tr_Rd[i], expected[i] * kN, 1e-6) << i;
        EXPECT_NEAR(rs.M_j_Rd, 108e6, 1e-3);
    }
}

// The governing group of a column flange (rows 3-4, 380 kN) listed in the
// list's last entry, after a group of as many rows with another value:
// its first row is found there, not the fallback.
TEST(JointResistance, GoverningGroupFoundInTheListsLastEntry) {
    Gk04_Record r{};
    constexpr int kLast = int(sizeof r.group_F / sizeof r.group_F[0]) - 1;
    for (int g = 0; g <= kLast; ++g) r.group_first[g] = r.group_last[g] = -1;
    r.group_first[0] = 0, r.group_last[0] = 1, r.group_F[0] = 400.0 * kN;
    r.group_first[kLast] = 2, r.group_last[kLast] = 3, r.group_F[kLast] = 380.0 * kN;
    r.governing_rows = 2;
    TStub_Component_Result t{};
    adapters::Store_TStub_Groups(t, r);
    EXPECT_EQ(adapters::Governing_First(r, t, 380.0 * kN, 0), 2);
    EXPECT_EQ(adapters::Governing_First(r, t, 400.0 * kN, 1), 0);
    EXPECT_EQ(adapters::Governing_First(r, t, 390.0 * kN, 1), 1);  // none: the fallback
}

// A stiffened column flange, flagged rows (method 0): the group above the
// top stiffener (rows 1-2, 300 kN, an entry of the list) applies besides
// the flagged group between the stiffeners (rows 3-4, 350 kN).  Rows alone
// 200 kN: F_2 = 300 - 200 = 100 kN, F_3 = 200 kN (the group's first row),
// F_4 = 350 - 200 = 150 kN.
TEST(JointResistance, ColumnFlangeGroupsAboveAndBetweenTheStiffeners) {
    Side_Fixture x(4);
    x.joint.connection.auto_bolt_groups = 1;
    x.joint.connection.groups_all_rel_row1 = 0;
    x.Lever_Arms({400.0, 300.0, 200.0, 100.0});
    x.Use(4);
    Joint_Result_Side& rs = *x.rs;
    for (int g = 0; g < kJoint_Max_Groups; ++g) rs.fc.group_first[g] = rs.fc.group_last[g] = -1;
    rs.fc.group_first[0] = 0, rs.fc.group_last[0] = 1;
    rs.fc.group_values[0] = 300.0 * kN;
    rs.fc.above_group = 1;  // entry 0
    rs.fc.row_in_group[2] = rs.fc.row_in_group[3] = 1;
    rs.fc.F_t_Rd = 350.0 * kN;
    for (int r = 0; r < 4; ++r) rs.fc.row[r] = 200.0 * kN;
    x.Printed();
    const double expected[4] = {200.0, 100.0, 200.0, 150.0};
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(rs.F_tr_Rd[r], expected[r] * kN, 1e-6) << r;
}

// EN 1993-1-8 6.2.7.2(8), row by row: a column flange with rows of 250 kN
// alone and the groups {1,2} 400 kN, {2,3} 380 kN, {1,2,3} 600 kN, listed
// after the designated group {1,2,3} (flagged, no automatic groups) or as
// automatic groups by either method.  F_1 = 250 kN; F_2 = 400 - 250 =
// 150 kN; F_3 = min(250, 380 - 150, 600 - 400) = 200 kN; M_j,Rd = 250 0.3 +
// 150 0.2 + 200 0.1 = 125 kNm.  Taking the designated group first would
// leave row 3 only 600 - 250 - 250 = 100 kN.
TEST(JointResistance, DesignatedAndAutomaticGroupsRowByRow) {
    const struct { int automatic, method; } cases[] = {{0, 0}, {0, 2}, {1, 0}, {1, 2}};
    for (const auto& c : cases) {
        Side_Fixture x(3);
        x.joint.connection.auto_bolt_groups = c.automatic;
        x.joint.connection.groups_all_rel_row1 = c.method;
        x.Lever_Arms({300.0, 200.0, 100.0});
        x.Use(4);
        Joint_Result_Side& rs = *x.rs;
        for (int g = 0; g < kJoint_Max_Groups; ++g) rs.fc.group_first[g] = rs.fc.group_last[g] = -1;
        const double designated[3][3] = {{0, 2, 600.0}, {0, 1, 400.0}, {1, 2, 380.0}};
        const double automatic[3][3] = {{0, 1, 400.0}, {1, 2, 380.0}, {0, 2, 600.0}};
        for (int g = 0; g < 3; ++g) {
            const double* e = c.automatic ? automatic[g] : designated[g];
            rs.fc.group_first[g] = int(e[0]);
            rs.fc.group_last[g] = int(e[1]);
            rs.fc.group_values[g] = e[2] * kN;
        }
        if (!c.automatic) {
            for (int r = 0; r < 3; ++r) rs.fc.row_in_group[r] = 1;
            rs.fc.F_t_Rd = 600.0 * kN;
        }
        for (int r = 0; r < 3; ++r) rs.fc.row[r] = 250.0 * kN;
        x.Printed();
        const double expected[3] = {250.0, 150.0, 200.0};
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(rs.F_tr_Rd[r], expected[r] * kN, 1e-6)
                << "automatic " << c.automatic << ", method " << c.method << ", row " << r + 1;
        EXPECT_NEAR(rs.M_j_Rd, 125e6, 1e-3) << c.automatic << c.method;
    }
}

// Automatic groups, flagged rows (method 0), end plate: rows 1 and 3 are
// flagged, row 2 is not but counts in the sum.  Single rows 200, 150, 120
// kN; F_t,ep,Rd of the group 400 kN, F_t,wb,Rd 450 kN.  Row 1 opens the
// group (sum 0); row 3: ΣF_tr,Rd = 200 + 150 = 350 kN, Gk 5 leaves
// 400 - 350 = 50 kN, Gk 8 450 - 350 = 100 kN: F_tr,Rd,3 = 50 kN.
// M_j,Rd = 200 . 0.3 + 150 . 0.2 + 50 . 0.1 = 95 kNm.
TEST(JointResistance, FlaggedGroupRowsAfter6_2_7_2_8) {
    Side_Fixture x(3);
    x.joint.connection.auto_bolt_groups = 1;
    x.joint.connection.groups_all_rel_row1 = 0;
    x.Lever_Arms({300.0, 200.0, 100.0});
    x.End_Plate_Rows({200.0, 150.0, 120.0});
    x.Use(8);
    Joint_Result_Side& rs = *x.rs;
    for (int r = 0; r < 3; ++r) rs.F_t_wb_Rd_row[r] = 250.0 * kN;
    rs.ep.F_t_Rd = 400.0 * kN;
    rs.F_t_wb_Rd = 450.0 * kN;
    rs.ep.row_in_group[0] = rs.ep.row_in_group[2] = 1;
    const std::string text = x.Printed();
    EXPECT_NEAR(rs.F_tr_Rd[0], 200.0 * kN, 1e-6);
    EXPECT_NEAR(rs.F_tr_Rd[1], 150.0 * kN, 1e-6);
    EXPECT_NEAR(rs.F_tr_Rd[2], 50.0 * kN, 1e-6);
    EXPECT_NEAR(rs.M_j_Rd, 95e6, 1e-3);
    EXPECT_NEAR(rs.N_j_t_Rd, 400.0 * kN, 1e-6);
    EXPECT_TRUE(Has(text, "Gruppe (Stirnblech)\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Reihe 3: ╬t▓F╬\\tr,Rd╬r = 350.0 kN  (Reihen 1 bis 2)"_cp)) << text;
    EXPECT_TRUE(Has(text, "F╬\\t,ep,Rd╬r - ▓F╬\\tr,Rd╬r = 50.0 kN"_cp)) << text;
    EXPECT_FALSE(Has(text, "Gruppe (Stütze)"_cp)) << text;
}

// The groups of 6.2.7.2(8) are the T-stub's (component 4 on the column
// side, 5 on the end plate): with only the webs computed (components 3 and
// 8, rows alone 200 and 210 kN, their values for a group of rows 1-2 250
// and 260 kN) the lists the T-stubs left from a former combination (rows
// 1-2, 300 kN) form no group.  F_tr,Rd = min(200, 210) = 200 kN in both
// rows, M_j,Rd = 200 0.3 + 200 0.2 = 100 kNm, and the print list is that
// of cleared lists (the stale group would leave row 2 250 - 200 = 50 kN).
TEST(JointResistance, GroupsOnlyOfATStubComputedInThisCombination) {
    for (const int method : {0, 2}) {
        SCOPED_TRACE(method);
        std::string printed[2];
        for (const bool stale : {false, true}) {
            Side_Fixture x(2);
            x.joint.connection.auto_bolt_groups = 1;
            x.joint.connection.groups_all_rel_row1 = method;
            x.Lever_Arms({300.0, 200.0});
            x.Use(3), x.Use(8);
            Joint_Result_Side& rs = *x.rs;
            for (int r = 0; r < 2; ++r) {
                rs.F_t_wc_Rd_row[r] = 200.0 * kN;
                rs.F_t_wb_Rd_row[r] = 210.0 * kN;
            }
            rs.F_t_wc_Rd_group[0] = 250.0 * kN;
            rs.F_t_wb_Rd_group[0] = 260.0 * kN;
            for (TStub_Component_Result* t : {&rs.fc, &rs.ep}) {
                if (!stale) continue;
                for (int g = 0; g < kJoint_Max_Groups; ++g)
                    t->group_first[g] = t->group_last[g] = -1;
                t->group_first[0] = 0, t->group_last[0] = 1;
                t->group_values[0] = 300.0 * kN;
                t->group_widths[0] = 200.0;
            }
            printed[stale] = x.Printed();
            EXPECT_NEAR(rs.F_tr_Rd[0], 200.0 * kN, 1e-6) << stale;
            EXPECT_NEAR(rs.F_tr_Rd[1], 200.0 * kN, 1e-6) << stale;
            EXPECT_NEAR(rs.M_j_Rd, 100e6, 1e-3) << stale;
        }
        EXPECT_TRUE(printed[1] == printed[0]);  // the print list of cleared lists
        EXPECT_FALSE(Has(printed[1], "als Teil einer Gruppe"_cp)) << printed[1];
    }
}

// N_j,t,Rd of a bending side is the resistance in tension alone (EN
// 1993-1-8 6.2.7.1(3)): both beam flanges in tension, the end plate's row 3
// next to the other flange is then a row below a tension flange (Table 6.6,
// alpha).  Rows alone in bending 200, 150, 120 kN, the listed group of rows
// 2-3 250 kN; in tension alone row 3 170 kN and the group 300 kN.
// Bending: F_3 = min(120, 250 - 150) = 100 kN, M_j,Rd = 200 . 0.3 + 150 .
// 0.2 + 100 . 0.1 = 100 kNm.  Tension alone: F_3 = min(170, 300 - 150) =
// 150 kN, N_j,t,Rd = 200 + 150 + 150 = 500 kN (the bending rows: 450 kN).
// A side in tension (load case 2) has both flanges in tension in its
// bending values already, and a side without the second computation keeps
// them: 450 kN.  With the beam web in tension alone limiting the group to
// 280 kN (component 8): F_3 = min(170, 300 - 150, 280 - 150) = 130 kN,
// N_j,t,Rd = 480 kN; the bending rows do not see that value.
TEST(JointResistance, TensionAloneTakesBothFlangesInTension) {
    const struct {
        int load_case, computed;
        double web_group, N_j_t_Rd;
    } cases[] = {{0, 1, 0.0, 500.0}, {0, 0, 0.0, 450.0}, {2, 1, 0.0, 450.0}, {0, 1, 280.0, 480.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load_case * 10 + c.computed + c.web_group);
        Side_Fixture x(3);
        if (c.web_group > 0.0) {
            x.Use(8);
            x.rs->pure_tension.F_t_wb_Rd_group[0] = c.web_group * kN;
        }
        x.joint.connection.auto_bolt_groups = 1;
        x.joint.connection.groups_all_rel_row1 = 2;
        x.Lever_Arms({300.0, 200.0, 100.0});
        x.End_Plate_Rows({200.0, 150.0, 120.0});
        Joint_Result_Side& rs = *x.rs;
        rs.load_case = c.load_case;
        TStub_Component_Result& alone = rs.pure_tension.ep;
        for (TStub_Component_Result* t : {&rs.ep, &alone})
            for (int g = 0; g < kJoint_Max_Groups; ++g) t->group_first[g] = t->group_last[g] = -1;
        rs.ep.group_first[0] = alone.group_first[0] = 1;
        rs.ep.group_last[0] = alone.group_last[0] = 2;
        rs.ep.group_values[0] = 250.0 * kN;
        alone.group_values[0] = 300.0 * kN;
        alone.row[0] = 200.0 * kN, alone.row[1] = 150.0 * kN, alone.row[2] = 170.0 * kN;
        rs.pure_tension.computed = c.computed;
        const std::string text = x.Printed();
        const double bending[3] = {200.0, 150.0, 100.0};
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(rs.F_tr_Rd[r], bending[r] * kN, 1e-6) << r;
        EXPECT_NEAR(rs.M_j_Rd, 100e6, 1e-3);
        EXPECT_NEAR(rs.N_j_t_Rd, c.N_j_t_Rd * kN, 1e-6);
        EXPECT_NEAR(rs.F_t_Rd_pure[2], (c.N_j_t_Rd - 350.0) * kN, 1e-6);
        EXPECT_EQ(Has(text, "Gk 5, 8 mit beiden Trägerflanschen auf Zug"_cp), c.N_j_t_Rd > 450.0)
            << text;
    }
}

// A welded side: F_t,Rd = min(F_t,wc,Rd 300, F_t,fc,Rd 280) = 280 kN, then
// lowered by V_wp,Rd / beta_j = 500 / 1 (no change), F_c,w,Rd = 250 kN and
// F_c,f,Rd = 260 kN (no change): F_Rd = 250 kN; N_j,t,Rd stays 280 kN.
TEST(JointResistance, WeldedSideReductionsAfter6_2_7_2_7) {
    Side_Fixture x(0, kConnection_Welded);
    Joint_Result_Side& rs = *x.rs;
    x.Use(1), x.Use(2), x.Use(3), x.Use(4), x.Use(7);
    rs.F_t_wc_Rd = 300.0 * kN;
    rs.fc.F_t_Rd = 280.0 * kN;
    rs.beta_j = 1.0;
    rs.V_wp_Rd = 500.0 * kN;
    rs.F_c_wc_Rd_lower = 250.0 * kN;
    rs.F_c_fb_Rd_lower = 260.0 * kN;
    const std::string text = x.Printed();
    EXPECT_NEAR(rs.F_t_Rd_flange, 280.0 * kN, 1e-6);
    EXPECT_NEAR(rs.F_Rd_reduced, 250.0 * kN, 1e-6);
    EXPECT_NEAR(rs.N_j_t_Rd, 280.0 * kN, 1e-6);
    EXPECT_TRUE(Has(text, "Abminderungen analog EC 3-1-8, 6.2.7.2(7)\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "F╬\\c,w,Rd╬r = 250.0 kN  ê  F╬\\Rd╬r = 250.0 kN\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "F╬\\Rd╬r = 250.0 kN\n"_cp)) << text;
}

// A reference row without a positive lever arm leaves nothing to the rows
// below it (no division by h_x = 0); negative lever arms stay out of M_j,Rd.
TEST(JointResistance, ReferenceRowAtTheCentreOfCompression) {
    Side_Fixture x(2);
    x.Bolts(282.4);
    x.End_Plate_Rows({380.0, 300.0});
    x.Lever_Arms({0.0, -20.0});
    const std::string text = x.Printed();
    EXPECT_TRUE(std::isfinite(x.rs->F_tr_Rd[1]));
    EXPECT_EQ(x.rs->F_tr_Rd[1], 0.0);
    EXPECT_EQ(x.rs->M_j_Rd, 0.0);
}

TEST(JointResistance, NegativeLeverArmIsLeftOutWithANote) {
    struct Case {
        double h2;
        bool note;
    };
    for (const Case& k : {Case{-20.0, true}, Case{-0.05, false}}) {
        Side_Fixture x(2);
        x.End_Plate_Rows({200.0, 100.0});
        x.Lever_Arms({300.0, k.h2});
        const std::string text = x.Printed();
        EXPECT_NEAR(x.rs->M_j_Rd, 200.0 * kN * 300.0, 1e-6) << k.h2;
        EXPECT_EQ(Has(text, "für h╬\\r╬r ‗ 0"_cp), k.note) << k.h2;
    }
}

// Flange angles: F_t,Rd is the smallest of components 3, 4 and 6; both
// angles carry it in pure tension.
TEST(JointResistance, FlangeAnglesTakeTheSmallestComponent) {
    Side_Fixture x(1, kConnection_Flange_Angles);
    x.Use(3), x.Use(4), x.Use(6);
    x.rs->F_t_wc_Rd = 300.0 * kN;
    x.rs->fc.row[0] = 280.0 * kN;
    x.rs->F_t_a_Rd = 250.0 * kN;
    x.Printed();
    EXPECT_NEAR(x.rs->F_tr_Rd[0], 250.0 * kN, 1e-6);
    EXPECT_NEAR(x.rs->F_t_Rd_pure[1], 250.0 * kN, 1e-6);
    EXPECT_NEAR(x.rs->N_j_t_Rd, 500.0 * kN, 1e-6);
}

// V_j,Rd of flange angles at the column flange: EN 1993-1-8 does not say
// which angle carries the shear; the program takes the tension angle's two
// bolts, reduced for their tension (Table 3.4), and the list says so.
// F_v,Rd = 2 x 150.8 = 301.6 kN, bearing of the column leg 259.2 kN, of the
// beam leg 182.7 kN; F_t,Rd = 250 kN of sum F_t,Rd = 352.8 kN:
//   f_vt = 1 - 250/(1.4 x 352.8) = 0.4938, V_j,Rd = 0.4938 x 259.2 = 128.0 kN,
//   V_j,b,Rd = 182.7 kN (the beam leg's row carries no tension).
TEST(ShearResistance, FlangeAnglesShearFromTheTensionAngleWithItsNote) {
    Side_Fixture x(1, kConnection_Flange_Angles);
    x.Side().angle_rows = 1;
    x.Use(3), x.Use(4), x.Use(6);
    x.rs->F_t_wc_Rd = 300.0 * kN;
    x.rs->fc.row[0] = 280.0 * kN;
    x.rs->F_t_a_Rd = 250.0 * kN;
    x.Bolts(352.8);
    x.Use(11), x.Use(12);
    x.rs->F_v_row_Rd = 301.6 * kN;
    x.rs->F_b_Rd_leg1 = 259.2 * kN;
    x.rs->F_b_Rd_leg2 = 182.7 * kN;
    const std::string text = x.Printed(1);
    const double f_vt = 1.0 - 250.0 / (1.4 * 352.8);
    EXPECT_NEAR(f_vt, 0.4938, 5e-5);
    EXPECT_NEAR(x.rs->V_j_Rd, f_vt * 259.2 * kN, 0.01);
    EXPECT_NEAR(x.rs->V_j_b_Rd, 182.7 * kN, 0.01);
    EXPECT_TRUE(Has(text, "V╬\\j,Rd╬r = F╬\\v1,Rd╬r = 128.0 kN"_cp)) << text;
    EXPECT_TRUE(Has(text,
                    "V╬\\j,Rd╬r: Querkraft über die Schrauben des Zugwinkels am Stützenflansch, "
                    "abgemindert für ihre Zugkraft (in EC 3-1-8 nicht geregelt)\n"_cp))
        << text;
}

// An end plate with four shear rows, F_v,Rd = 188 kN a row, bearing
// 300/300/300/90 kN; row 1 carries F_tr,Rd = 180 kN of F_t,Rd = 282.4 kN:
// f_vt = 1 - 180/(1.4·282.4) = 0.545 and F_vr,Rd = 102.4 kN.
struct Shear_Fixture : Side_Fixture {
    Shear_Fixture() : Side_Fixture(4) {
        rs->tension_rows = rs->group_rows = 1;
        Bolts(282.4);
        End_Plate_Rows({180.0});
        Lever_Arms({300.0, 200.0, 100.0, 50.0});
        Use(11), Use(12);
        rs->F_v_row_Rd = 188.0 * kN;
        const double bearing[] = {300.0, 300.0, 300.0, 90.0};
        for (int r = 0; r < 4; ++r) rs->F_b_Rd_row[r] = bearing[r] * kN;
    }
};

TEST(ShearResistance, TensionReducesOnlyTheRowInTension) {
    Shear_Fixture x;
    const std::string text = x.Printed();
    const double f_vt = 1.0 - 180.0 / (1.4 * 282.4);
    const double expected[] = {188.0 * f_vt, 188.0, 188.0, 90.0};
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(x.rs->F_vr_Rd[r], expected[r] * kN, 0.01) << r;
        EXPECT_NEAR(x.rs->F_v_Rd_row[r], (r == 3 ? 90.0 : 188.0) * kN, 1e-6) << r;
    }
    EXPECT_TRUE(Has(text, "= 0.545"));
    EXPECT_TRUE(Has(text, "= 102.4 kN"));
    EXPECT_TRUE(Has(text, "= 1.000"));
    EXPECT_NEAR(x.rs->V_j_Rd, (188.0 * f_vt + 188.0 + 188.0 + 90.0) * kN, 0.01);
}

TEST(ShearResistance, SimplifiedShearReducesEveryRow) {
    Shear_Fixture x;
    x.joint.connection.simplified_shear = 1;
    x.Run();
    const double before[] = {188.0, 188.0, 188.0, 90.0};
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(x.rs->F_vr_Rd[r] / (before[r] * kN), 0.2857, 5e-5);
}

// M12 bolt in an oversize hole (3.6.1(5)): 188/0.85 = 221.18 kN must not
// exceed the bearing resistance; row 4 with 90 kN fails the side.
TEST(ShearResistance, M12RuleInOversizeHoles) {
    Shear_Fixture x;
    Bolt& b = x.Side().bolt;
    b.kind = 0;
    b.derived_size = 4;
    b.derived_grade = 5;
    b.hole_type = 1;
    b.oversize = 2.0;
    int result = 0;
    const std::string text = x.Printed(2, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Has(text, "Reihe 1: ╬tF'╬\\vr,Rd╬r = 221.18 kN < 300.00 kN = F╬\\br,Rd╬r"_cp));
    EXPECT_TRUE(Has(text, "Reihe 4: ╬tF'╬\\vr,Rd╬r = 221.18 kN > 90.00 kN = F╬\\br,Rd╬r"_cp));
    EXPECT_TRUE(Has(text, "nicht ok !!"));
    // Without a print list the side fails all the same; with bearing enough
    // everywhere it passes.
    Shear_Fixture y;
    y.Side().bolt = b;
    EXPECT_EQ(y.Run(), 1);
    y.rs->F_b_Rd_row[3] = 250.0 * kN;
    EXPECT_EQ(y.Run(), 0);
}

// EN 1993-1-8 3.6.1(5) for every grade: bearing of the group >= its shear
// without the 0.85.  Row 4 bears 90 kN; the bolt row's F_v,Rd is 188 kN
// (4.6: no factor, F' = 188 kN; 8.8: F' = 188/0.85 = 221.18 kN).  Row 4
// raised to exactly F' passes (equality), 0.1 kN below it fails; an M14
// given by its dimensions takes the rule as M12 does.
TEST(ShearResistance, ClearanceHoleRuleForEveryGrade) {
    const struct {
        int grade;
        double d;
        double bearing_4;  // kN
        int result;
    } cases[] = {
        {0, 12.0, 90.0, 1},
        {0, 12.0, 188.0, 0},
        {0, 12.0, 187.9, 1},
        {5, 12.0, 188.0 / 0.85, 0},
        {5, 12.0, 188.0 / 0.85 - 0.1, 1},
        {2, 14.0, 90.0, 1},
    };
    for (const auto& k : cases) {
        Shear_Fixture x;
        Bolt& b = x.Side().bolt;
        b.kind = 0;
        b.d = k.d;
        b.derived_size = k.d < 13.0 ? 4 : 5;
        b.derived_grade = k.grade;
        b.delta_d = 2.0;
        x.rs->F_b_Rd_row[3] = k.bearing_4 * kN;
        int result = -1;
        const std::string text = x.Printed(2, &result);
        EXPECT_EQ(result, k.result) << k.grade << " " << k.bearing_4;
        char value[32];
        std::snprintf(value, sizeof value, " = %.2f kN", k.grade == 5 ? 188.0 / 0.85 : 188.0);
        const std::string line = std::string("Reihe 4: ╬tF'╬\\vr,Rd╬r"_cp) + value;
        EXPECT_TRUE(Has(text, line.c_str())) << k.grade << " " << k.bearing_4;
    }
}

// Shear of the end plate over the beam's web depth d_w = 400 mm:
// V_ep,Rd = 235/sqrt(3) · 20 · 400 = 1085.42 kN; the web welds give
// 2 a l f_vw,d with f_vw,d = 360/(sqrt(3)·0.8·1.25) = 207.85 N/mm².
TEST(ShearResistance, EndPlateShearAgainstTheWebWelds) {
    struct Case {
        double a;
        double V_ep_kN;
        bool note;
    };
    const Case cases[] = {
        {10.0, 1085.418, true},  // welds 1662.77 kN
        {5.0, 831.384, false},   // welds govern
        {0.1, 1085.418, false},  // no weld value
    };
    for (const Case& k : cases) {
        Side_Fixture x(0);
        Joint_Side& s = x.Side();
        s.end_plate.t = 20.0;
        s.end_plate.material.f_y = 235.0;
        s.weld_web.a = k.a;
        x.joint.weld_method = 1;
        Material& m = x.rs->beam.profile.material;
        m.f_y = m.f_y40 = 235.0;
        m.f_u = m.f_u40 = 360.0;
        m.beta_w = 0.8;
        x.rs->beam.profile.d_w = 400.0;
        const std::string text = x.Printed(1);
        EXPECT_NEAR(x.rs->V_ep_Rd, k.V_ep_kN * kN, 1.0) << k.a;
        EXPECT_EQ(Has(text, "  (‗ 1085.42 kN, nicht maßgebend)"_cp), k.note) << k.a;
    }
}

TEST(ShearResistance, SummaryNeedsTwoBlocks) {
    // Only the column web panel: no summary line.
    Side_Fixture x(0, kConnection_Welded);
    x.joint.welds_with_shear = 0;
    x.joint.component_method = 0;
    x.Use(1);
    x.rs->V_wp_Rd = 500.0 * kN;
    std::string text = x.Printed(1);
    EXPECT_NEAR(x.rs->V_wp_Rd_joint, 500.0 * kN, 1e-6);
    EXPECT_FALSE(Has(text, "Gesamt"));
    // Bolt shear and the panel: the summary lists both.
    Shear_Fixture y;
    y.Use(1);
    y.rs->V_wp_Rd = 500.0 * kN;
    text = y.Printed(1);
    EXPECT_TRUE(Has(text, "Gesamt"));
    EXPECT_TRUE(Has(text, "V╬\\wp,Rd╬r = 500.0 kN  "_cp));
}

}  // namespace
