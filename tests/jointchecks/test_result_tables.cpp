// Result tables, final result and node equilibrium of a joint computation.
#include <gtest/gtest.h>

#include <string>

#include "joint/check_data.h"
#include "jointchecks/final_result.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/utilisation_table.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// The table block from "#SHOWTABLE" to "#END_OF_TEXT".
std::string Table_Block(const std::string& text, int which = 0) {
    auto begin = text.find("#SHOWTABLE");
    for (int k = 0; k < which && begin != std::string::npos; ++k)
        begin = text.find("#SHOWTABLE", begin + 1);
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find("#END_OF_TEXT", begin) - begin);
}

std::string Table(const Joint& j, const char* caption = nullptr) {
    Print_Capture out;
    Utilisation_Table_Print(&j.r, out.file(), caption);
    return out.Text();
}

void Combinations(Joint& j, int count) {
    Loads_Alloc(&j->loads, count, kLoads_Face_Plane);
    Joint_Results_Alloc(&j.r);
}

}  // namespace

// Columns: a partial utilisation is shown when some combination produced
// it; a lone one is dropped in favour of U, the separators still count it.
TEST(Utilisation_Table, Columns_Separators_And_Cells) {
    Joint j;
    Combinations(j, 2);
    j.Kept(0, 0).face_beam.U_stress = 0.412;
    j.Kept(0, 0).U_v = 0.25;
    j.Kept(0, 1).U_wp = 0.8;
    j.Kept(0, 0).U = 0.412;
    j.Kept(0, 1).U = 0.8;
    const std::string block = Table_Block(Table(j));
    // n_sigma 1, n_m 2: a = 12.4, b = 12.6, c = 8 * 3 + 4.5, d = c + 8 = e = f.
    EXPECT_EQ(block.substr(0, block.find(" Lk")),
              "#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 12.4 12.6 28.5 36.5 36.5 36.5\n");
    EXPECT_TRUE(Has(block, " Lk    U╬\\╠,b╬r    U╬\\v╬r      U╬\\wp╬r      U    \n"_cp)) << block;
    EXPECT_TRUE(Has(block, " --    ---     ---     ---     ---   \n"));
    // Row 1: U_b governs its row (underlined), U_wp was not computed; row 2
    // holds the maximum U, blue with the star of a one-sided joint.
    const std::string reset = Markup_Color_Reset();
    EXPECT_TRUE(Has(block, " 1    ╬u  0.412╬r   0.250   ---    0.412 "_cp + reset + "\n")) << block;
    EXPECT_TRUE(Has(block, " 2      ---     ---   ╬u  0.800╬r"_cp +
                               std::string(Markup_Color_Blue()) + "  0.800╬H*╬r"_cp + reset + "\n"))
        << block;
    Joint lone;
    lone.Kept(0, 0).U_v = 0.3;
    lone.Kept(0, 0).U = 0.3;
    const std::string alone = Table_Block(Table(lone));
    EXPECT_TRUE(Has(alone, "4.4 4.6 4.4 4.6 12.5 20.5 20.5 20.5\n")) << alone;
    EXPECT_TRUE(Has(alone, " Lk     U    \n")) << alone;
}

// More than 20 combinations or more than 9 value columns add the line that
// lets the viewer break the table.
TEST(Utilisation_Table, Wide_Or_Long_Tables) {
    struct Case {
        const char* name;
        int combinations;
        int partial_columns;
        bool stiffness;
        bool addition;
    };
    const Case cases[] = {
        {"narrow, 20 combinations", 20, 2, false, false},
        {"narrow, 21 combinations", 21, 2, false, true},
        {"9 value columns", 1, 5, true, false},
        {"10 value columns", 1, 6, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Joint j;
        Combinations(j, c.combinations);
        Combination_Result_Side& s = j.Kept(0, 0);
        double* fields[] = {&s.U_m, &s.U_v, &s.U_wp, &s.U_ep, &s.U_cf, &s.U_sb};
        for (int k = 0; k < c.partial_columns; ++k) *fields[k] = 0.1 * (k + 1);
        s.U = 0.1 * c.partial_columns;
        if (c.stiffness) s.S_j_ini = s.S_j = 5e9, s.phi_j = 0.001;
        const std::string block = Table_Block(Table(j));
        EXPECT_EQ(Has(block, "1 1 -1 -1 8 0 0 0 0 0 0 0 2\n"), c.addition) << block;
        EXPECT_EQ(Count(block, "\n") - 6, c.combinations);  // after four lines, header and dashes
    }
}

TEST(Utilisation_Table, Two_Sided_Stiffness_And_Input_Error) {
    Joint j(kJoint_Beam_Column, kSide_Both);
    Combinations(j, 2);
    // Side, combination.
    j.Kept(0, 0).U = 0.7, j.Kept(0, 0).U_m = 0.7;
    j.Kept(1, 0).U = 0.5, j.Kept(1, 0).U_m = 0.5;
    j.Kept(0, 1).S_j_ini = 2e20, j.Kept(0, 1).S_j = 2e20;  // infinitely stiff
    j.Kept(0, 1).U = 0.2, j.Kept(0, 1).U_m = 0.2;
    const std::string text = Table(j);
    EXPECT_TRUE(Has(text, "Ausnutzung/Rotation je Anschlussseite (rechts)"));
    EXPECT_TRUE(Has(text, "Ausnutzung je Anschlussseite (links)"));
    EXPECT_FALSE(Has(text, "╬H*╬r"_cp));
    EXPECT_FALSE(Has(text, "maximale Ausnutzung"));
    const std::string right = Table_Block(text, 0);
    EXPECT_TRUE(Has(right, "   ý       ý    "_cp)) << right;
    EXPECT_TRUE(Has(right, "    ---     ---     --- ")) << right;   // combination 1
    EXPECT_EQ(Count(text, "Ausnutzung je Anschlussseite"), 2 + 1);  // U legends and one heading

    Joint failed;
    failed.Kept(0, 0).U = 0.6, failed.Kept(0, 0).U_m = 0.6;
    failed->input_error = 1;
    const std::string after_error = Table(failed, "Stirnblechstoß"_cp);
    EXPECT_TRUE(Has(after_error, "╬HAusnutzung Stirnblechstoß\n"_cp)) << after_error;
    EXPECT_FALSE(Has(Table_Block(after_error), Markup_Color_Blue()));
    EXPECT_FALSE(Has(Table_Block(after_error), "╬H*╬r"_cp));
}

// ---- Final result ------------------------------------------------------------

namespace {

std::string Summary(Joint& j, int level = 1) {
    Print_Capture out;
    Final_Summary_Print(&j.r, out.file(), level);
    return out.Text();
}

}  // namespace

// The tolerance bridges a small excess of a complete computation only.
TEST(Final_Summary, Verdict_With_Tolerance) {
    const std::string passed = std::string("╬B"_cp) + Markup_Check_Passed();
    const std::string refused = std::string("╬B"_cp) + Markup_Capacity_Not_Given();
    struct Case {
        double U;
        double tolerance;
        int input_error;
        std::string verdict;
        bool tolerance_text;
    };
    const Case cases[] = {
        {1.03, 5.0, 0, passed, true},   {1.05, 5.0, 0, refused, false},
        {1.0, 5.0, 0, passed, false},   {0.6, 0.0, 0, passed, false},
        {1.03, 5.0, 1, refused, false}, {-1.0, 5.0, 0, refused, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "U = " << c.U << ", error " << c.input_error);
        Joint j(kJoint_Beam_Splice);
        j->checks_done = 1;
        j->max_utilisation = c.U;
        j->governing_combination = 1;
        j->input_error = c.input_error;
        j->print_options.final_tolerance = c.tolerance;
        const std::string text = Summary(j);
        EXPECT_TRUE(Has(text, c.verdict)) << text;
        EXPECT_EQ(Has(text, "╬r  (5% Toleranz)\n"_cp), c.tolerance_text) << text;
        if (c.U > 0.001) {
            EXPECT_TRUE(Has(text, "╬HMaximale Ausnutzung:╬r ╬tmax U = "_cp)) << text;
        }
    }
    Joint quiet(kJoint_Beam_Splice);
    quiet->checks_done = 1;
    quiet->max_utilisation = 0.5;
    const std::string level0 = Summary(quiet, 0);
    EXPECT_TRUE(Has(level0, "Maximale Ausnutzung:╬r ╬tmax U = 0.500  <  1  "_cp)) << level0;
    EXPECT_FALSE(Has(level0, "╬HMaximale"_cp));
    EXPECT_FALSE(Has(level0, "╬B"_cp));
}

TEST(Final_Summary, Governing_Combination_Stiffness_And_Errors) {
    Joint j(kJoint_Beam_Splice);
    Loads_Alloc(&j->loads, 3, kLoads_Face_Plane);
    Joint_Results_Alloc(&j.r);
    j->checks_done = 1;
    j->max_utilisation = 0.75;
    j->governing_combination = 2;
    j->rotational_stiffness = 1;
    j->min_stiffness[0] = 12.5e9;  // N mm/rad = 12.5 MNm/rad
    j->initial_stiffness[0] = 25e9;
    j->rotation[0] = 0.002;  // 0.115°
    const std::string text = Summary(j);
    EXPECT_TRUE(Has(text, "Maximale Ausnutzung [Lk 2]:"));
    EXPECT_TRUE(
        Has(text,
            "Minimale Rotationssteifigkeit:╬r ╬tmin S╬\\j╬r = 12.5 MNm/rad,  S╬\\j,ini╬r = 25.0 "
            "MNm/rad,  ┌╬\\j╬r = 0.115°"_cp))
        << text;

    j->max_utilisation = -1.0;
    j->min_stiffness[0] = 2e20;
    const std::string failed = Summary(j);
    EXPECT_TRUE(Has(failed, "der maximalen Ausnutzung")) << failed;
    EXPECT_TRUE(Has(failed, "Rotationssteifigkeit:╬r ╬tS╬\\j╬r = ý\n"_cp)) << failed;
    j->min_stiffness[0] = -1.0;
    EXPECT_TRUE(Has(Summary(j), "der minimalen Rotationssteifigkeit"));
}

// A validity hint of the data check is printed once and then cleared.
TEST(Final_Summary, Data_Check_Hint) {
    Joint j(kJoint_Beam_Splice);
    TStub_Validity_Switch = 1;
    EXPECT_TRUE(Has(Summary(j), "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp));
    EXPECT_EQ(TStub_Validity_Switch, 0);
    EXPECT_FALSE(Has(Summary(j), "Gültigkeit"_cp));
}

// A two-sided joint's table over the combinations: U_j has its rule under
// the header like every utilisation column, and the governing value its
// mark.
TEST(Final_Summary, Two_Sided_Utilisation_Column_Has_Its_Rule) {
    Joint j;
    j->connection.joint_side = kSide_Both;
    Loads_Alloc(&j->loads, 2, kLoads_Face_Plane);
    Joint_Results_Alloc(&j.r);
    j->checks_done = 1;
    j->results[0].max_utilisation = 0.5;
    j->results[1].max_utilisation = 0.799;
    j->max_utilisation = 0.799;
    j->governing_combination = 2;
    const std::string block = Table_Block(Summary(j));
    EXPECT_TRUE(Has(block, " Lk     U╬\\j╬r   \n --    ---   \n"_cp)) << block;
    EXPECT_TRUE(Has(block, "0.799╬H*"_cp)) << block;
}

// ---- Node equilibrium ---------------------------------------------------------

namespace {

std::string Cells(const Node_Residuals& r) {
    Print_Capture out;
    Equilibrium_Cells_Print(out.file(), r);
    return out.Text();
}

}  // namespace

// Tolerances of 1 kN and 1 kNm hold with equality.
TEST(Node_Equilibrium, Tolerances_And_Infinity) {
    const std::string ok = std::string(" ") + Markup_Ok() + " ";
    const std::string warning = std::string(" ") + Markup_Warning_Exclamation() + " ";
    EXPECT_EQ(Cells({1000.0, 1000.0, 1e6}), "   1.00    1.00    1.00 " + ok);
    EXPECT_EQ(Cells({1000.5, 0.0, 0.0}), "   1.00    0.00    0.00 " + warning);
    EXPECT_EQ(Cells({0.0, 0.0, 1.0000001e6}), "   0.00    0.00    1.00 " + warning);
    EXPECT_EQ(Cells({1e10, 0.0, 1e13}), "   ý       0.00    ý    "_cp + warning);
}

// Right-hand beam-to-column joint with forces at the face (third array): a
// beam shear of 100 kN acts at e1 = h_c - z_c = 270 - 135 = 135 mm from the
// column axis, so the column below must carry N = 100 kN and
// M = 50 + 0.135 * 100 = 63.5 kNm.
TEST(Node_Equilibrium, Residuals_Of_A_Right_Hand_Joint) {
    Joint j;
    j.Set(0, 0.0, 50e6, 100e3);
    j.Set(2, 100e3, 63.5e6, 0.0);
    Node_Residuals r = Node_Equilibrium_Residuals(&j.r, 0);
    EXPECT_NEAR(r.H, 0.0, 1e-6);
    EXPECT_NEAR(r.V, 0.0, 1e-6);
    EXPECT_NEAR(r.M, 0.0, 1e-3);
    j.Set(2, 99e3, 62.4e6, 0.0);
    r = Node_Equilibrium_Residuals(&j.r, 0);
    EXPECT_NEAR(r.V, 1000.0, 1e-6);
    EXPECT_NEAR(r.M, 1.1e6, 1e-3);
    // The node moments alone (second array) ignore the lever arms.
    Loads_Alloc(&j->loads, 1, kLoads_Node);
    j.Set(0, 0.0, 50e6, 100e3);
    j.Set(2, 0.0, 50e6, 0.0);
    EXPECT_NEAR(Node_Equilibrium_Residuals(&j.r, 0).M, 0.0, 1e-3);
}

// The same right-hand joint with the forces at the face in the system axes
// (first array).  EN 1993-1-8 signs (mode 0): the column below carries
// N_3 = V_1 = 100 kN and M_3 = M_1 + e1 V_1 = 50 + 13.5 = 63.5 kNm.  Statics
// signs (mode 4): N_3 = -100 kN and M_3 = M_1 - e1 V_1 = 36.5 kNm.  A column
// shear of 1.5 kN below is left over in ΣH, 1 kN less N_3 in ΣV and
// 1.1 kNm less M_3 in ΣM.
TEST(Node_Equilibrium, Residuals_In_The_System_Axes_With_Both_Sign_Rules) {
    struct Case {
        int mode;
        double N3, M3;
        double dN3, dM3;  // the change that leaves 1 kN and 1.1 kNm over
    };
    const Case cases[] = {
        {kLoads_Face_Axis_EC3, 100e3, 63.5e6, -1e3, -1.1e6},
        {kLoads_Face_Axis_Statics, -100e3, 36.5e6, 1e3, 1.1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Joint j;
        Loads_Alloc(&j->loads, 1, c.mode);
        j.Set(0, 0.0, 50e6, 100e3);
        j.Set(2, c.N3, c.M3, 0.0);
        Node_Residuals r = Node_Equilibrium_Residuals(&j.r, 0);
        EXPECT_NEAR(r.H, 0.0, 1e-6);
        EXPECT_NEAR(r.V, 0.0, 1e-6);
        EXPECT_NEAR(r.M, 0.0, 1e-3);
        j.Set(2, c.N3 + c.dN3, c.M3 + c.dM3, 1.5e3);
        r = Node_Equilibrium_Residuals(&j.r, 0);
        EXPECT_NEAR(r.H, 1500.0, 1e-6);
        EXPECT_NEAR(r.V, 1000.0, 1e-6);
        EXPECT_NEAR(r.M, 1.1e6, 1e-3);
    }
}

// One-sided joint with "Gleichgewichtskontrolle" on: an equilibrium table
// without heading; with the column forces from equilibrium, none.
TEST(Final_Summary, Equilibrium_Table_Of_A_One_Sided_Joint) {
    Joint j;
    j->equilibrium_control = 1;
    j.Set(0, 0.0, 50e6, 100e3);
    j.Set(2, 100e3, 62.0e6, 0.0);  // 1.5 kNm missing
    const std::string text = Summary(j);
    const std::string block = Table_Block(text);
    EXPECT_TRUE(Has(block, "#SHOWTABLE\n0 0 0\n2 1 -1 -1 5\n4.4 4.6 4.5 4.5 4.5\n")) << block;
    EXPECT_TRUE(Has(block, "       Gleichgewicht  \n Lk      ▓H      ▓V      ▓M\n"_cp)) << block;
    EXPECT_TRUE(Has(block, " 1      0.00    0.00    1.50 "));
    EXPECT_TRUE(Has(block, Markup_Warning_Exclamation()));
    EXPECT_FALSE(Has(text, " der Verbindung\n"));
    EXPECT_TRUE(Has(text, "Gleichgewichtstoleranzen 1 kN / 1 kNm"));
    j->column_forces_from_equilibrium = 1;
    EXPECT_FALSE(Has(Summary(j), "#SHOWTABLE"));
}

// ---- Notes ---------------------------------------------------------------------

namespace {

// An end-plate joint of rolled profiles whose options leave no note open.
void Without_Notes(Joint& j) {
    j->check_face_section = 1;
    j->face_section_with_column = 1;
    j->column_web_panel = 1;
    Joint_Connection& c = j->connection;
    c.tstub_alternative = c.tstub_welds = c.check_corresponding_row = 1;
    c.bolt_distance_check = 1;
}

std::string Notes(Joint& j, int mode = 0) {
    Print_Capture out;
    Joint_Notes_Print(&j.r, out.file(), mode);
    return out.Text();
}

struct Application {
    explicit Application(const char* number) { setenv("WRX_APPLICATION_NUMBER", number, 1); }
    ~Application() { unsetenv("WRX_APPLICATION_NUMBER"); }
};

}  // namespace

// The heading counts the weights of the applying notes: one note of weight
// 1 is a "Hinweis", the note on thin stiffeners alone weighs 3.
TEST(Joint_Notes, Heading_By_Weight) {
    Joint j;
    Without_Notes(j);
    EXPECT_EQ(Joint_Notes_Print(&j.r, nullptr, 0), 0);
    EXPECT_EQ(Notes(j), "");

    j->component_scope = 1;
    std::string text = Notes(j);
    EXPECT_TRUE(Has(text, "╬_Hinweis\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Es sind einzelne Grundkomponenten ausgewählt"_cp));
    EXPECT_EQ(Notes(j, 1).find("Die Gesamttragfähigkeit der Verbindung ist ggf. nicht "
                               "gewährleistet (s. Hinweise)"_cp) != std::string::npos,
              true);

    j->component_scope = 0;
    j->connection.column.stiffener_plate.t = 2.0;
    text = Notes(j);
    EXPECT_TRUE(Has(text, "╬_Hinweise\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert.\n"));
    EXPECT_EQ(Notes(j, 1), "");  // not a note that limits the result
}

// Application 161 without component method and alternative method checks
// component 15 alone; that hint replaces the one on selected components.
TEST(Joint_Notes, Separation_Layer_Only) {
    Application application("161");
    Joint j;
    Without_Notes(j);
    j->component_method = j->partial_forces_method = 0;
    j->component_scope = 1;
    const std::string text = Notes(j);
    EXPECT_TRUE(Has(text, "╬_Hinweise\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Es wird nur Grundkomponente 15 nachgewiesen"));
    EXPECT_FALSE(Has(text, "einzelne Grundkomponenten"));
    Application cover("167");
    EXPECT_EQ(Notes(j), "");
}
