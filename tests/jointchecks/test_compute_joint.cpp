// The joint computation from end to end: what it gives back to the caller's
// record and the frame of the print list around the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "joint/check_data.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "jointchecks/joint_fixture.h"
#include "parts/bolt.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The print list's heading level is left as the last section set it; the
// other tests start from level 0.
struct Heading_Level_Guard {
    ~Heading_Level_Guard() { Oli_Heading_Level = 0; }
};

// Three combinations of an end-plate beam-to-column joint, the second one
// without forces.
void Three_Combinations(Joint& j) {
    for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
        s->end_plate.b = 200.0;
        s->edge_e2 = 50.0;
    }
    Loads_Alloc(&j->loads, 3, kLoads_Face_Plane);
    j.Set(0, 0.0, 80e6, 120e3, 0);
    j.Set(0, 20e3, -60e6, 90e3, 2);
}

std::string Compute(Joint& j) {
    Heading_Level_Guard guard;
    Print_Capture out;
    Compute_Joint(&j.r, out.file());
    return out.Text();
}

// A computation on run state of its own: the copies start empty and keep
// what the run left in them for the test to read.
struct Own_Run {
    Joint_Record calc{}, stage2{};
    Face_Force_Block faces{};
    Joint_Run_Context run{calc, stage2, faces};
    ~Own_Run() {
        Joint_Release(&calc);
        Joint_Release(&stage2);
    }
    void Compute(Joint& j) { Compute_Joint_On(run, &j.r, nullptr); }
};

}  // namespace

// Without a print list the same code runs: the caller's record receives the
// same results as with one.
TEST(Compute_Joint, Results_Do_Not_Depend_On_The_Print_List) {
    for (int level : {0, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "results level " << level);
        Joint silent, printed;
        for (Joint* j : {&silent, &printed}) {
            Three_Combinations(*j);
            (*j)->print_options.result_level = level;
            (*j)->print_options.input_parameters = 1;
            (*j)->checks_enabled = 1;
        }
        Compute_Joint(&silent.r, nullptr);
        const std::string text = Compute(printed);
        EXPECT_FALSE(text.empty());
        ASSERT_EQ(silent->result_count, 3);
        ASSERT_EQ(printed->result_count, 3);
        EXPECT_EQ(silent->governing_combination, printed->governing_combination);
        EXPECT_EQ(silent->input_error, printed->input_error);
        EXPECT_DOUBLE_EQ(silent->max_utilisation, printed->max_utilisation);
        for (int i = 0; i < 3; ++i) {
            const Combination_Result& a = silent->results[i];
            const Combination_Result& b = printed->results[i];
            EXPECT_DOUBLE_EQ(a.max_utilisation, b.max_utilisation);
            for (int s = 0; s < 2; ++s) {
                EXPECT_DOUBLE_EQ(a.side[s].U, b.side[s].U);
                EXPECT_DOUBLE_EQ(a.side[s].M_j_Rd, b.side[s].M_j_Rd);
                EXPECT_DOUBLE_EQ(a.side[s].V_j_Rd, b.side[s].V_j_Rd);
                EXPECT_DOUBLE_EQ(a.side[s].S_j, b.side[s].S_j);
                EXPECT_EQ(a.side[s].components_done, b.side[s].components_done);
            }
        }
    }
}

// The left side of a two-sided joint computes on the column turned over
// (flanges of 13 and 17 mm swapped): every combination of the same forces
// gives the left side what the first gives, and what a computation of that
// one combination alone gives.
TEST(Compute_Joint, Turned_Column_Alike_In_Every_Combination) {
    auto two_sided = [](Joint& j, int n) {
        for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
            s->end_plate.b = 200.0;
            s->edge_e2 = 50.0;
        }
        j->connection.column.profile.d6 = 17.0;
        j->checks_enabled = 1;
        Loads_Alloc(&j->loads, n, kLoads_Face_Plane);
        Joint_Results_Alloc(&j.r);
        for (int i = 0; i < n; ++i) {
            j.Set(0, 0.0, 80e6, 100e3, i);
            j.Set(1, 0.0, -40e6, 50e3, i);
        }
    };
    Joint alone(kJoint_Beam_Column, kSide_Both), three(kJoint_Beam_Column, kSide_Both);
    two_sided(alone, 1);
    two_sided(three, 3);
    Compute_Joint(&alone.r, nullptr);
    Compute_Joint(&three.r, nullptr);
    ASSERT_EQ(three->result_count, 3);
    const Combination_Result_Side& a = alone.Kept(1);
    EXPECT_GT(a.M_j_Rd, 0.0);
    for (int i = 0; i < 3; ++i) {
        const Combination_Result_Side& b = three.Kept(1, i);
        EXPECT_EQ(a.U, b.U) << i;
        EXPECT_EQ(a.M_j_Rd, b.M_j_Rd) << i;
        EXPECT_EQ(a.V_j_Rd, b.V_j_Rd) << i;
        EXPECT_EQ(a.S_j, b.S_j) << i;
        EXPECT_EQ(a.components_done, b.components_done) << i;
        EXPECT_EQ(std::memcmp(&alone->results[0], &three->results[i], sizeof(Combination_Result)),
                  0)
            << i;
    }
}

// The name of a combination is user text: it reaches the heading as an
// argument and is never read as a format.
TEST(Compute_Joint, Combination_Heading_With_Its_Name) {
    Joint j;
    Three_Combinations(j);
    j->print_options.result_level = 1;
    const char* name = "Wind 100%s %d%% links  ";
    std::strcpy(j->loads.face_plane_loads[0].name, name);
    std::strcpy(j->loads.face_plane_loads[2].name, "  ");
    const std::string text = Compute(j);
    EXPECT_TRUE(Has(text, std::string("Lk 1: ") + Markup_Grey_Text("Wind 100%s %d%% links")))
        << text;
    EXPECT_FALSE(Has(text, "Lk 2"));  // not loaded
    EXPECT_TRUE(Has(text, "Lk 3"));
    EXPECT_FALSE(Has(text, "Lk 3:"));
}

// A record that the data check refuses computes nothing: one line in the
// print list, the input error in the caller's record.
TEST(Compute_Joint, Bad_Record_Computes_Nothing) {
    Joint j(kJoint_Beam_Splice);
    j->connection.right.connection_kind = kConnection_Cover_Plates;  // without any plate
    j.Set(0, 0.0, 80e6, 120e3);
    j->print_options.result_level = 1;
    const std::string text = Compute(j);
    EXPECT_TRUE(Has(text, "Fehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!"_cp))
        << text;
    EXPECT_FALSE(Has(text, "Lk 1"));
    EXPECT_FALSE(Has(text, "Endergebnis"));
    EXPECT_EQ(j->input_error, 1);
    EXPECT_EQ(j->governing_combination, -1);
    EXPECT_DOUBLE_EQ(j->results[0].max_utilisation, 0.0);
    EXPECT_EQ(j->results[0].side[0].components_done, 0);
}

// Failed combinations are listed up to 50 characters, then cut with " ...".
TEST(Compute_Joint, Failed_List) {
    char list[kFailed_List_Size] = "";
    for (int i = 1; i <= 12; ++i) Failed_List_Add(list, i);
    EXPECT_STREQ(list, " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 ...");
    char wide[kFailed_List_Size] = "";
    for (int i = 9995; i <= 10000; ++i) Failed_List_Add(wide, i);
    EXPECT_STREQ(wide, " Lk 9995, Lk 9996, Lk 9997, Lk 9998, Lk 9999, Lk 10000");
    EXPECT_LT(std::strlen(wide), sizeof wide);
}

// Forces the joint kind does not use are cleared in the calculation copy,
// never in the caller's record.
TEST(Compute_Joint, Unused_Forces_Of_The_Copy) {
    struct Case {
        const char* name;
        int type, side, variant, equilibrium;
        bool zero[4];  // beam right, beam left, column below, column above
    };
    const Case cases[] = {
        {"right beam", kJoint_Beam_Column, kSide_Right, 1, 0, {false, true, false, false}},
        {"right beam, equilibrium",
         kJoint_Beam_Column,
         kSide_Right,
         1,
         1,
         {false, true, false, true}},
        {"left beam", kJoint_Beam_Column, kSide_Left, 1, 0, {true, false, false, false}},
        {"both beams, equilibrium",
         kJoint_Beam_Column,
         kSide_Both,
         1,
         1,
         {false, false, false, false}},
        {"beam splice", kJoint_Beam_Splice, kSide_Right, 1, 0, {false, true, true, true}},
        {"T-joint 1, equilibrium", kJoint_T_Joint, kSide_Right, 1, 1, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Joint j(c.type, c.side);
        j->further_settings = 1;  // the options as given, not the standard ones
        j->connection.variant = c.variant;
        j->column_forces_from_equilibrium = c.equilibrium;
        for (int k = 0; k < 4; ++k) j.Set(k, 10e3 * (k + 1), 20e6 * (k + 1), 5e3 * (k + 1));
        Own_Run own;
        own.Compute(j);
        for (int k = 0; k < 4; ++k) {
            const Force_Triple model =
                Load_Section_Forces(own.calc.loads.face_plane_loads[0], Load_Section(k));
            const Force_Triple user =
                Load_Section_Forces(j->loads.face_plane_loads[0], Load_Section(k));
            EXPECT_EQ(model.N == 0.0 && model.M == 0.0 && model.V == 0.0, c.zero[k])
                << "section " << k;
            EXPECT_DOUBLE_EQ(user.M, 20e6 * (k + 1));
        }
    }
}

// A computation on a context of its own keeps its run state there: the
// program's copies and face-force block stay as they were, and the own
// block holds the faces of the last combination computed (Lk 3, face-plane
// input of the right beam, EN 1993-1-8 signs as entered: N_d = 20 kN,
// M_d = -60 kNm, V_d = 90 kN).
TEST(Compute_Joint, Own_Context_Leaves_The_Programs_Run_State) {
    Joint j;
    Three_Combinations(j);
    Face_Forces = Face_Force_Block{};
    Face_Forces.d.M = 1234.5;
    const int count = Calc_Joint.result_count, count2 = Calc_Joint_Stage2.result_count;
    const Joint_Result* current = Calc_Joint.current;
    Own_Run own;
    own.Compute(j);
    EXPECT_EQ(Face_Forces.d.M, 1234.5);
    EXPECT_EQ(Calc_Joint.result_count, count);
    EXPECT_EQ(Calc_Joint_Stage2.result_count, count2);
    EXPECT_EQ(Calc_Joint.current, current);
    EXPECT_EQ(own.calc.result_count, 3);
    EXPECT_DOUBLE_EQ(own.faces.d.N, 20e3);
    EXPECT_DOUBLE_EQ(own.faces.d.M, -60e6);
    EXPECT_DOUBLE_EQ(own.faces.d.V, 90e3);
}

// Without "Nachweise führen" no final result is formed: no governing
// combination, no maximum.
TEST(Compute_Joint, Without_Checks_No_Final_Result) {
    Joint j;
    Three_Combinations(j);
    j->further_settings = 1;
    j->checks_enabled = 0;
    j->print_options.result_level = 1;
    const std::string text = Compute(j);
    EXPECT_FALSE(Has(text, "Endergebnis"));
    EXPECT_EQ(j->governing_combination, -1);
    EXPECT_DOUBLE_EQ(j->max_utilisation, 0.0);
}

// A run keeps of each combination only what the result tables, the final
// result and the caller read, not its whole result block (some 17 kB): the
// caller's record, the calculation copy and, for the two-stage joints, the
// second stage hold together well below 10 kB per combination, so that 5000
// combinations stay below 50 MB.  Counted in bytes held, not resident
// memory, so the figure is the same under the sanitizers.
TEST(Compute_Joint, Memory_Per_Combination) {
    constexpr int kCount = 2000;
    for (const bool two_stage : {false, true}) {
        SCOPED_TRACE(two_stage ? "welded frame corner with an end-plate splice" : "end plate");
        Joint j(two_stage ? kJoint_Frame_Corner : kJoint_Beam_Column);
        for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
            s->end_plate.b = 200.0;
            s->edge_e2 = 50.0;
        }
        if (two_stage) {
            Joint_Side& r = j->connection.right;
            r.connection_kind = kConnection_Welded;
            r.beam.has_end_plate_splice = 1;
            r.beam.splice_end_plate = r.end_plate;
            r.beam.haunch_length = 800.0;
            r.beam.splice_pitch = 150.0;
            j->haunch_checks = 1;
        }
        Loads_Alloc(&j->loads, kCount, kLoads_Face_Plane);
        // A few combinations carry forces; the others are skipped but still
        // have their element.
        for (int i = 0; i < kCount; i += 500) j.Set(0, 0.0, 80e6 + 1e4 * i, 120e3, i);
        Own_Run own;
        own.Compute(j);
        ASSERT_EQ(j->result_count, kCount);
        ASSERT_EQ(own.calc.result_count, kCount);
        ASSERT_EQ(own.stage2.result_count, two_stage ? kCount : 0);
        // The caller's record receives what stays; the copy holds the block.
        EXPECT_EQ(j->current, nullptr);
        EXPECT_NE(own.calc.current, nullptr);
        if (!two_stage) {
            EXPECT_GT(j->results[kCount - 500].max_utilisation, 0.001);
        }
        const std::size_t held = Joint_Results_Bytes(&j.r) + Joint_Results_Bytes(&own.calc) +
                                 Joint_Results_Bytes(&own.stage2);
        EXPECT_LT(double(held) / kCount, 10e3);
    }
}

// The lines of a print list that hold a resistance ("Rd" in a symbol), in
// order: what the chapter numbers and margins around them do not change.
std::string Resistance_Lines(const std::string& text) {
    std::string lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        if (Has(line, "Rd")) lines += line + "\n";
        at = end + 1;
    }
    return lines;
}

// The combination printed again in full at the end goes on from what its
// own computation left, not from the group lists of the combinations after
// it (those stay in the block; the repeat writes them before it reads
// them).  Three combinations of an end-plate joint with groups of rows:
// the first, the given or governing one, is printed again; after it come
// two of the other moment sign (the other flange's groups) or two that are
// the first again.  The repeat prints the same resistances either way: the
// given one (results level 3 and 5) and the governing one (3 and 4).
TEST(Compute_Joint, Repeat_Reads_Only_Its_Own_Combination) {
    struct Case {
        const char* what;
        int level, detailed;
    };
    const Case cases[] = {{"given", 3, -1},
                          {"governing", 3, 1},
                          {"governing, every combination", 4, 0},
                          {"given, only it printed", 5, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string repeat[2];
        for (int after : {0, 1}) {
            Joint j;
            j->connection.rows_individually = 0;
            for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
                s->end_plate.b = 200.0;
                s->edge_e2 = 50.0;
            }
            j->print_options.result_level = k.level;
            j->print_options.detailed_combination = k.detailed;
            Loads_Alloc(&j->loads, 3, kLoads_Face_Plane);
            j.Set(0, 0.0, 80e6, 120e3, 0);
            // The others lower: the first governs.
            for (int i = 1; i < 3; ++i) j.Set(0, 0.0, after ? 80e6 : -20e6, 60e3, i);
            if (after) j.Set(0, 0.0, 80e6, 120e3, 2);
            const std::string text = Compute(j);
            ASSERT_EQ(j->governing_combination, 1) << text;
            const std::size_t at = text.rfind("Lk 1");
            ASSERT_NE(at, std::string::npos);
            repeat[after] = Resistance_Lines(text.substr(at));
        }
        EXPECT_GT(repeat[0].size(), 1000u) << repeat[0];
        EXPECT_EQ(repeat[0], repeat[1]);
    }
}

// A welded frame corner with an end-plate splice in the beam hands the
// splice the forces that act there.  Welded side, N = 0, V = 120 kN, the
// splice at e4 = L_v = 800 mm from the face (no end plate at the face):
//   M_v,d = M_d + (N tan(alpha) - V) e4 = M_d - 96 kNm,  V_v,d = V = 120 kN.
// M_d = +80 kNm: -16 kNm; M_d = -80 kNm: -176 kNm.  With M_d < 0 the first
// stage runs the mirrored model (M and V turned); the splice must still
// receive -176 kNm and +120 kN, not the mirrored +176 kNm and -120 kN
// (which would put the tension on the other flange of the splice).
TEST(Compute_Joint, Welded_Corner_Hands_The_Splice_Its_Forces) {
    struct Case {
        double M_d, M_v, mirrored;
    };
    for (const Case c : {Case{80e6, -16e6, 0}, Case{-80e6, -176e6, 1}}) {
        SCOPED_TRACE(testing::Message() << "M_d = " << c.M_d * 1e-6 << " kNm");
        Joint j(kJoint_Frame_Corner);
        for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
            s->end_plate.b = 200.0;
            s->edge_e2 = 50.0;
        }
        Joint_Side& r = j->connection.right;
        r.connection_kind = kConnection_Welded;
        r.beam.has_end_plate_splice = 1;
        r.beam.splice_end_plate = r.end_plate;
        r.beam.haunch_length = 800.0;
        r.beam.splice_pitch = 150.0;
        j->haunch_checks = 1;
        Loads_Alloc(&j->loads, 1, kLoads_Face_Plane);
        j.Set(0, 0.0, c.M_d, 120e3, 0);
        Own_Run own;
        own.Compute(j);
        ASSERT_NE(own.calc.current, nullptr);
        EXPECT_EQ(own.calc.current->side[0].mirrored, c.mirrored);
        const Force_Triple splice =
            Load_Section_Forces(own.stage2.loads.face_plane_loads[0], kLoad_Section_Beam);
        EXPECT_NEAR(splice.N, 0.0, 1e-6);
        EXPECT_NEAR(splice.M, c.M_v, 1.0);
        EXPECT_NEAR(splice.V, 120e3, 1e-3);
    }
}

// A welded beam flange whose weld cannot develop the flange's yield force
// (component 4, EN 1993-1-8 6.2.6.4.3 with 4.5.3): the side goes on to
// M_j,Rd, the weld's U counts as the side's weld utilisation and fails the
// verdict, no "Fehler bei der Berechnung" stops it.  Beam flange 150 x 13,
// S235, on the 280 x 13 column (t_w 8, r 24), fillets a = 3 mm:
//   F_Ed = 150 13 235 = 458.25 kN;  f_1w,d = 360/(0.8 1.25) = 360 N/mm²;
//   l = (150 + (150 - 8 - 2 24))/2 = 122 mm;
//   F_w,Rd = sqrt2 360 3 122 = 186.34 kN;  U = 2.459.
TEST(Compute_Joint, Short_Flange_Weld_Is_A_Check_Not_Met) {
    const double U = 150.0 * 13.0 * 235.0 / (std::sqrt(2.0) * 360.0 * 3.0 * 122.0);
    Joint j;
    Joint_Side& r = j->connection.right;
    r.connection_kind = kConnection_Welded;
    for (Steel_Profile* p : {&r.beam.profile, &r.beam.face_profile}) p->d3 = p->d5 = 150.0;
    j->print_options.intermediate_results = 1;
    for (Weld_Seam* w : {&r.weld_flange_top, &r.weld_web, &r.weld_flange_bottom}) {
        w->kind = kWeld_Fillet;
        w->a = 3.0;
    }
    j.Set(0, 0.0, 20e6, 10e3);
    Own_Run own;
    Print_Capture out;
    Compute_Joint_On(own.run, &j.r, out.file());
    const std::string text = out.Text();
    ASSERT_NE(own.calc.current, nullptr);
    const Joint_Result_Side& s = own.calc.current->side[0];
    EXPECT_NEAR(s.U_sb, U, 1e-3);
    EXPECT_NEAR(s.U, U, 1e-3);
    EXPECT_GT(s.M_j_Rd, 1e6);
    EXPECT_FALSE(Has(text, "Fehler bei der Berechnung")) << text;
    EXPECT_TRUE(Has(text, "Schweißnaht am Trägerflansch (Gk 4):  F╬\\Ed╬r/F╬\\Rd╬r = 2.459"_cp))
        << text;
    EXPECT_TRUE(Has(text, "Tragfähigkeit nicht gewährleistet"_cp)) << text;
}

// The sections of a position are solved once: the data check of its input
// and every computation of the position share them, and the next position
// starts from none, so that nothing kept for one position stands in for the
// sections of another.  The marker, a welded I 300 x 10 that no joint here
// uses, shows what a computation keeps from before it.
TEST(Compute_Joint, Sections_Kept_For_One_Position_Only) {
    Joint first, second;
    Three_Combinations(first);
    Three_Combinations(second);
    for (Joint_Side* s : {&second->connection.right, &second->connection.left})
        s->beam.profile.d1 = s->beam.face_profile.d1 = 300.0;
    for (Joint* j : {&first, &second})  // as read from an input file
        ASSERT_EQ(Joint_Check_Data(&(*j)->connection, 0, nullptr, 0, 0), 0);
    Joint_Position_Start();
    Compute_Joint(&second.r, nullptr);
    const double second_alone = second->max_utilisation;
    Steel_Profile marker = joint_fixture::I_Section();
    marker.d1 = 300.0, marker.d2 = 10.0, marker.rolled = 0, marker.r = 0.0;
    marker.a_o = marker.a_u = 5.0;

    Joint_Position_Start();
    EXPECT_EQ(Profile_Values_Cached(), 0u);
    Compute_Joint(&first.r, nullptr);
    const std::size_t solved = Profile_Values_Cached();
    EXPECT_GT(solved, 0u);
    Compute_Joint(&first.r, nullptr);
    EXPECT_EQ(Profile_Values_Cached(), solved);  // the second computation solves nothing

    Joint_Position_Start();
    EXPECT_EQ(Profile_Values_Cached(), 0u);
    EXPECT_EQ(Compute_Profile_Values(&marker, nullptr, 0, ""), 0);
    EXPECT_EQ(Joint_Check_Data(&first->connection, 0, nullptr, 0, 0), 0);  // on reading
    EXPECT_GT(Profile_Values_Cached(), 1u);
    Compute_Joint(&first.r, nullptr);
    EXPECT_EQ(Profile_Values_Cached(), solved + 1);  // the check's solves and the marker kept

    Joint_Position_Start();
    EXPECT_EQ(Profile_Values_Cached(), 0u);
    Compute_Joint(&second.r, nullptr);
    EXPECT_EQ(second->max_utilisation, second_alone);
    Joint_Position_Start();
}

// The bolt that counts.  A frame corner is computed with the uniform bolt
// whatever the file's `uniform_bolts`: the input log names each side's
// record that the uniform bolt replaces, with both sizes and grades.  A
// T-joint of variant 1 keeps its sides' own bolts while `uniform_bolts` is
// 0, and is computed with the uniform bolt, noted the same way, when 1.
TEST(Compute_Joint, The_Bolt_That_Counts_And_Its_Note) {
    struct Case {
        int type;
        int uniform_bolts;
        int computed_size;  // of the right side's bolt in the calculation copy
        bool noted;
    };
    const Case cases[] = {
        {kJoint_Frame_Corner, 0, kBolt_M24, true},
        {kJoint_Frame_Corner, 1, kBolt_M24, true},
        {kJoint_T_Joint, 0, kBolt_M27, false},
        {kJoint_T_Joint, 1, kBolt_M24, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << ", uniform " << k.uniform_bolts);
        Joint j(k.type, k.type == kJoint_T_Joint ? kSide_Both : kSide_Right);
        for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
            s->end_plate.b = 200.0;
            s->edge_e2 = 50.0;
            Bolt_Init_Default(&s->bolt);
            s->bolt.size = kBolt_M27;
            s->bolt.grade = 6;  // 10.9
        }
        Bolt_Init_Default(&j->uniform_bolt);
        j->uniform_bolt.size = kBolt_M24;
        j->uniform_bolt.grade = 5;  // 8.8
        j->uniform_bolts = k.uniform_bolts;
        j->print_options.input_parameters = 1;
        j.Set(0, 0.0, 80e6, 120e3);
        Heading_Level_Guard guard;
        Print_Capture out;
        Own_Run own;
        Compute_Joint_On(own.run, &j.r, out.file());
        EXPECT_EQ(own.calc.connection.right.bolt.size, k.computed_size);
        const std::string note =
            "Schraube Anschluss rechts: M27 10.9 angegeben, gerechnet mit der einheitlichen "
            "Schraube M24 8.8 "_cp +
            std::string(Markup_Warning_Exclamation());
        EXPECT_EQ(Has(out.Text(), note), k.noted) << out.Text();
    }
}

// What the input log says the program replaced.  With `further_settings` 0
// the stiffener's width (100 mm written) becomes the flange outstand
// (280 - 8)/2 = 136 mm, the cope is derived from the profile, the backing
// plate 100 x 400 becomes 4 d = 80 mm square (M20), and the row switches
// count every one of the three rows; with 1 the written sizes stand.  The
// 12 mm stiffener of S355 is taken as ineffective (EN 1993-1-5 9.2.1(8)):
// I_T/I_p = t² / (t² + b²) = 144 / (144 + 136²) = 0.0077 < 5.3 355 / 210000
// = 0.0090; at 14 mm 196 / (196 + 136²) = 0.0105 it holds.  The side's
// welds written with a = 0 are named.  In every mode the end plate's top
// flange seam, written as a butt weld of 8 mm, is computed as a fillet weld
// a = 8 mm (the weld list says so) and the log notes the change.
TEST(Compute_Joint, Replaced_Values_And_Ineffective_Stiffeners_Are_Named) {
    struct Case {
        int further_settings;
        double t_st;
        bool replaced, twists;
    };
    for (const Case& k : {Case{0, 12.0, true, true}, Case{1, 14.0, false, false}}) {
        SCOPED_TRACE(k.further_settings);
        Joint j;
        Joint_Connection& c = j->connection;
        c.right.end_plate.b = 200.0;
        c.right.edge_e2 = 50.0;
        Bolt_Init_Default(&c.right.bolt);
        j->uniform_bolt = c.right.bolt;
        c.right.tension_rows_top = 1;
        c.right.has_packing = 1;
        c.right.packing_plate.t = 10.0;
        c.right.packing_plate.b = 100.0;
        c.right.packing_plate.l = 400.0;
        c.column.stiffeners = 1;
        Plate& st = c.column.stiffener_plate;
        st.t = k.t_st, st.b = 100.0, st.l = 0.0;
        st.material.grade = 2;  // S355
        c.column.stiffener_cope = 25.0;
        c.right.weld_flange_top.kind = kWeld_Butt;
        c.right.weld_flange_top.a = 8.0;
        j->further_settings = k.further_settings;
        j->print_options.input_parameters = 1;
        j.Set(0, 0.0, 80e6, 120e3);
        Heading_Level_Guard guard;
        Print_Capture out;
        Compute_Joint(&j.r, out.file());
        const std::string text = out.Text();
        for (const char* line : {"Stütze: stiffener_plate.b = 100.0 mm ê 136.0 mm",
                                 "Stütze: stiffener_cope = 25.0 mm ê abgeleitet",
                                 "Anschluss rechts: packing_plate.b = 100.0 mm ê 80.0 mm",
                                 "Anschluss rechts: packing_plate.l = 400.0 mm ê 80.0 mm",
                                 "Anschluss rechts: tension_rows_top = 1 ê 3"})
            EXPECT_EQ(Has(text, cp850::From_Utf8(line).value()), k.replaced) << line << text;
        EXPECT_EQ(Has(text,
                      "Stegsteifen 12.0 x 136.0 mm: I╬\\T╬r / I╬\\p╬r = 0.0077 < 5.3 "
                      "f╬\\y╬r / E = 0.0090 (EN 1993-1-5, 9.2.1(8))"_cp),
                  k.twists)
            << text;
        EXPECT_TRUE(Has(text, "Trägersteg:  keine Naht (a = 0 mm angegeben)"_cp)) << text;
        EXPECT_TRUE(
            Has(text, "Anschluss rechts: weld_flange_top = Stumpfnaht ê Kehlnaht a = 8.0 mm"_cp))
            << text;
        EXPECT_TRUE(Has(text, "Trägerflansch oben:  Kehlnaht, Nahtdicke a = 8.0 mm"_cp)) << text;
        EXPECT_FALSE(Has(text, "weld_web = ")) << text;
        // ... and beside the verdict (with the checks the simple mode sets).
        const size_t verdict = text.find("Endergebnis");
        if (verdict == std::string::npos) {  // no checks with further_settings 1 here
            EXPECT_FALSE(k.twists);
            continue;
        }
        EXPECT_EQ(text.find("Stegsteifen der Stütze 12.0 x 136.0 mm: nach EN 1993-1-5, 9.2.1(8) "
                            "nicht wirksam"_cp,
                            verdict) != std::string::npos,
                  k.twists);
    }
}

// A frame corner with its one bolt row in the overhang above the beam:
// M = -80 kNm in the face array (EN 1993-1-8 signs) gives tension at the
// bottom, the corner is computed turned over and finds no row in tension.
// The failure then says what in the input leads there: the moment and the
// load mode's sign convention.  M = +80 kNm computes without it.
TEST(Compute_Joint, A_Mirrored_Frame_Corner_That_Fails_Names_The_Moment_And_Its_Signs) {
    for (const double M : {-80e6, 80e6}) {
        SCOPED_TRACE(M);
        Joint j(kJoint_Frame_Corner);
        for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
            s->end_plate.b = 200.0;
            s->edge_e2 = 50.0;
            s->row_count = 1;
        }
        j->print_options.result_level = 1;
        j.Set(0, 0.0, M, 120e3);
        const std::string text = Compute(j);
        const bool noted =
            Has(text,
                "Rahmenecke: das Moment M = -80.00 kNm der Eingabeart 2 (EN 1993-1-8: "
                "positives M gibt Zug oben) gibt Zug an der Trägerunterseite"_cp);
        EXPECT_EQ(noted, M < 0.0) << text;
        EXPECT_EQ(Has(text, "Fehler bei der Berechnung"), M < 0.0);
    }
}
