// Cover-plate sets: defaults, file section, plate and bolt checks, the
// utilisation table of a cover-plate splice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "annex/annex_fixture.h"
#include "joint/joint_file.h"
#include "joint/loads.h"
#include "joint/splice_sets.h"
#include "joint_test.h"
#include "parts/read_contract.h"
#include "platform/capture.h"
#include "platform/cp850.h"

namespace {

using annex_test::Written_By;

// Initialises the set before filling in the defaults for the position, and returns it by value, so
// that each test can change its own copy.
Splice_Plate_Set Defaults(int position) {
    Splice_Plate_Set s;
    Splice_Plate_Set_Init(&s);
    Splice_Plate_Set_Defaults(&s, position);
    return s;
}

// An I beam with its section values (z_s at mid-height).
Steel_Profile Beam(double h, double b, double t_w, double t_f) {
    // The flanges are equal and the root radius is zero, so the clear web height is simply h - 2
    // t_f: a 400 high beam with 15 mm flanges has 370 mm, or 185 mm on either side of the
    // centroid.
    Steel_Profile p;
    Init_Profile(&p);
    p.type = 4;
    p.d1 = h;
    p.d2 = t_w;
    p.d3 = p.d5 = b;
    p.d4 = p.d6 = t_f;
    p.rolled = 1;
    p.r = 0.0;
    // Set by hand, since nothing in this helper computes section values; the web plate test
    // measures its clear heights from here.
    p.z_s = h / 2.0;
    return p;
}

TEST(Splice_Plate_Set, Defaults_Of_Flange_And_Web) {
    struct Case {
        int position;
        double outer_b;
        int cols;
        double e2, p2;
    };
    // The three web columns fill the plate exactly: 30 + 2 * 65 + 30 = 190. A flange group has a
    // single column, so its pitch p2 is 0.
    const Case cases[] = {{kSplice_Top, 260, 1, 50, 0},
                          {kSplice_Web, 190, 3, 30, 65},
                          {kSplice_Bottom, 260, 1, 50, 0}};
    for (const Case& c : cases) {
        const Splice_Plate_Set s = Defaults(c.position);
        EXPECT_EQ(s.outer_present, 1);
        EXPECT_DOUBLE_EQ(s.outer.t, 8.0);
        EXPECT_DOUBLE_EQ(s.outer.b, c.outer_b);
        EXPECT_DOUBLE_EQ(s.outer.l, 400.0);
        // The inner plate has the same default size in each position, unlike the outer one, whose
        // width varies.
        EXPECT_DOUBLE_EQ(s.inner.t, 8.0);
        EXPECT_DOUBLE_EQ(s.inner.b, 100.0);
        EXPECT_DOUBLE_EQ(s.inner.l, 400.0);
        for (const Splice_Bolt_Group* g : {&s.left, &s.right}) {
            EXPECT_EQ(g->rows, 3);
            EXPECT_EQ(g->cols, c.cols);
            EXPECT_EQ(g->bolt.size, 6);   // M20
            EXPECT_EQ(g->bolt.grade, 6);  // 10.9
            EXPECT_DOUBLE_EQ(g->e1, 30.0);
            EXPECT_DOUBLE_EQ(g->p1, 60.0);
            EXPECT_DOUBLE_EQ(g->e2, c.e2);
            EXPECT_DOUBLE_EQ(g->p2, c.p2);
        }
    }
}

// Feeds the text to the reader through a temporary file; the return code goes to *result and the
// set is returned even after a failure. The set is initialised first, so items that an older block
// version does not contain keep their initial values. fputs stops at a NUL byte, so the text must
// not contain one.
Splice_Plate_Set Read_Set(const std::string& text, int version, int* result) {
    Splice_Plate_Set back;
    Splice_Plate_Set_Init(&back);
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    *result = Splice_Plate_Set_Read(f, &back, version);
    std::fclose(f);
    return back;
}

// The print takes one set for both flanges, and one group for both beams,
// when they compare equal: the derived distances of the groups count, the
// derived differences of the contact faces and the bolts' washers do not.
TEST(Splice_Plate_Set, What_Makes_Two_Sets_Equal) {
    struct Row {
        const char* what;
        void (*change)(Splice_Plate_Set&);
        bool sets_equal;
        bool groups_equal;  // left of the sound set against left of the changed
    };
    // Distances are compared with a tolerance of 0.01: a shift of 0.005 still counts as equal,
    // 0.02 does not. A difference in a group also makes the sets differ, but not the reverse: a
    // thicker inner plate or another set option leaves the left groups equal.
    const Row rows[] = {
        {"e1 within 0.01", [](Splice_Plate_Set& s) { s.left.e1 += 0.005; }, true, true},
        {"e1", [](Splice_Plate_Set& s) { s.left.e1 += 0.02; }, false, false},
        {"rows", [](Splice_Plate_Set& s) { s.left.rows = 4; }, false, false},
        {"group option", [](Splice_Plate_Set& s) { s.left.option = 1; }, false, false},
        {"e1_joint", [](Splice_Plate_Set& s) { s.left.e1_joint = 5.0; }, false, false},
        {"bolt grade", [](Splice_Plate_Set& s) { s.left.bolt.grade = 5; }, false, false},
        {"bolt washers", [](Splice_Plate_Set& s) { s.left.bolt.washers = 1; }, true, true},
        {"inner plate", [](Splice_Plate_Set& s) { s.inner.t = 10.0; }, false, true},
        {"set option", [](Splice_Plate_Set& s) { s.option = 1; }, false, true},
        {"dt_outer", [](Splice_Plate_Set& s) { s.dt_outer = 2.0; }, true, true},
        {"gap_pitch", [](Splice_Plate_Set& s) { s.gap_pitch = 9.0; }, true, true},
    };
    const Splice_Plate_Set sound = Defaults(kSplice_Top);
    EXPECT_TRUE(Splice_Plate_Set_Equal(&sound, &sound));
    EXPECT_FALSE(Splice_Plate_Set_Equal(&sound, nullptr));
    for (const Row& row : rows) {
        // A fresh copy for each row keeps the changes from adding up.
        Splice_Plate_Set changed = sound;
        row.change(changed);
        EXPECT_EQ(Splice_Plate_Set_Equal(&sound, &changed) != 0, row.sets_equal) << row.what;
        EXPECT_EQ(Splice_Bolt_Group_Equal(&sound.left, &changed.left) != 0, row.groups_equal)
            << row.what;
    }
}

TEST(Splice_Plate_Set, File_Section_By_Block_Version) {
    Splice_Plate_Set s = Defaults(kSplice_Top);
    // The three options get different values, so that a reader mixing up their places would be
    // noticed.
    s.left.option = 4;
    s.right.option = 5;
    s.option = 1;
    const std::string text =
        Written_By([&](FILE* f) { EXPECT_EQ(Splice_Plate_Set_Write(f, &s), 0); });
    int result = 1;
    const Splice_Plate_Set back = Read_Set(text, 32, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(back.left.option, 4);
    EXPECT_EQ(back.right.option, 5);
    EXPECT_EQ(back.option, 1);
    // Read materials carry their table strengths: from then on the text is stable.
    const std::string text2 =
        Written_By([&](FILE* f) { EXPECT_EQ(Splice_Plate_Set_Write(f, &back), 0); });
    const Splice_Plate_Set again = Read_Set(text2, 32, &result);
    EXPECT_TRUE(Splice_Plate_Set_Equal(&back, &again));
    // Writing the set once more must give the same text, which also covers written items that the
    // equality test ignores.
    EXPECT_EQ(Written_By([&](FILE* f) { EXPECT_EQ(Splice_Plate_Set_Write(f, &again), 0); }), text2);

    // Older blocks: version 30 has the set option only, 29 no option at all.
    auto old_text = [&](bool set_option) {
        // Builds an old block by hand in file order: the two presence flags, outer and inner
        // plate, then for each group its bolt and the line rows, cols, e1, p1, e2, p2. So " 2 1
        // 30.0 60.0 50.0 0.0" means two rows in one column. The right group has p1 = 70 to tell it
        // from the left.
        return Written_By([&](FILE* f) {
            std::fprintf(f, " 1 1\n");
            EXPECT_EQ(Plate_Write(f, &s.outer), 0);
            EXPECT_EQ(Plate_Write(f, &s.inner), 0);
            EXPECT_EQ(Bolt_Write(f, &s.left.bolt), 0);
            std::fprintf(f, " 2 1 30.0 60.0 50.0 0.0\n");
            EXPECT_EQ(Bolt_Write(f, &s.right.bolt), 0);
            std::fprintf(f, " 3 1 30.0 70.0 50.0 0.0\n");
            if (set_option) std::fprintf(f, " 1\n");
        });
    };
    for (int version : {29, 30}) {
        SCOPED_TRACE(version);
        const Splice_Plate_Set o = Read_Set(old_text(version == 30), version, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(o.left.rows, 2);
        EXPECT_DOUBLE_EQ(o.right.p1, 70.0);
        // Neither old version holds group options, so both must still have the 0 of the
        // initialised set.
        EXPECT_EQ(o.left.option + o.right.option, 0);
        EXPECT_EQ(o.option, version == 30 ? 1 : 0);
    }
}

// The readers' contract: damaged sections fail with code 1, say what is
// wrong and leave the set byte for byte as it was; bolt counts far out of
// range (one that wraps to 1 when read narrow as well) are refused.
TEST(Splice_Plate_Set, Damaged_Sections_Leave_The_Set_As_It_Was) {
    using namespace read_contract;
    // Fixes the block version, leaving a reader that takes only the file and the set.
    const auto read = [](FILE* f, Splice_Plate_Set* s) {
        return Splice_Plate_Set_Read(f, s, kJoint_Block_Version);
    };
    Splice_Plate_Set written = Defaults(kSplice_Top);
    // The top and web defaults differ in plate width, columns and distances, so values from the
    // written section can be told from those of the other set.
    const Reader reader =
        Make_Reader("splice set", written, Defaults(kSplice_Web), Splice_Plate_Set_Write, read);
    const std::string& sound = reader.sound;
    // The trailing blanks and line breaks go first; otherwise cutting at the last separator would
    // remove only white space and the last item would still be there.
    const std::string trimmed = sound.substr(0, sound.find_last_not_of(" \n") + 1);
    // The endless run of digits is reported as 9223372036854775807, the largest signed 64-bit
    // value, under the name of the first item in the section. The NUL case needs the string
    // constructor with a length, because the one without would stop at the first byte.
    std::vector<Damage> damages = {
        {"empty", "", Short_Read()},
        {"cut at half", sound.substr(0, sound.size() / 2), Short_Read(), "Versionsnummer fehlt"},
        {"last item missing", trimmed.substr(0, trimmed.find_last_of(" \n")), Short_Read()},
        {"10 MB line", std::string(kTen_MB, 'x') + "\n" + sound, Short_Read()},
        {"10 MB run of digits", std::string(kTen_MB, '7'), "outer_present = 9223372036854775807"},
        {"UTF-8 bytes", "\xC3\xA4\xE2\x82\xAC " + sound, Short_Read()},
        {"NUL and 0xFF", std::string("\0\xFF", 2) + sound, Short_Read()},
    };
    // The two sets differ only in the left row count, so their texts differ only where that number
    // stands; With_Count gets both in order to put the bad count there.
    Splice_Plate_Set one = written, two = written;
    one.left.rows = 1;
    two.left.rows = 2;
    const std::string text_one =
        Written_By([&](FILE* f) { EXPECT_EQ(Splice_Plate_Set_Write(f, &one), 0); });
    const std::string text_two =
        Written_By([&](FILE* f) { EXPECT_EQ(Splice_Plate_Set_Write(f, &two), 0); });
    // 4294967297 is 2^32 + 1 and would turn into a plausible 1 in 32 bits, so the range has to be
    // checked before narrowing. The last number does not fit into 64 bits either.
    for (const char* bad : {"-1", "101", "4294967297", "99999999999999999999999"})
        damages.push_back({"bolt rows out of range", With_Count(text_two, text_one, bad),
                           "Anzahl der Schrauben außerhalb des Bereichs"_cp});
    // Flags beyond their range and distances that are not finite, named.
    damages.push_back({"outer plates flag 2", "2" + sound.substr(sound.find(' ', 1)),
                       "outer_present = 2 liegt nicht zwischen 0 und 1"});
    // The prefix " 0\n" is three characters long and substr(3) takes it off again; the two must be
    // changed together.
    for (const Damage& d : Non_Finite_Damages(" 0\n" + sound))
        damages.push_back({d.name, d.text.substr(3), d.message});
    Expect_Contract(reader, damages);
}

TEST(Splice_Check_Plate_Widths, Flange_Plate_Against_The_Narrower_Flange) {
    // The flanges are 250 and 300 mm wide, so the left one sets the limit for a plate that covers
    // both.
    const Steel_Profile left = Beam(300, 250, 10, 15), right = Beam(300, 300, 10, 15);
    struct Case {
        double b;
        int fault;
    };
    // 260 exceeds the limit of 250 and is a fault; 250.0005 exceeds it too, but lies within the
    // tolerance.
    for (const Case& c : {Case{260.0, 1}, Case{250.0005, 0}}) {
        SCOPED_TRACE(c.b);
        Splice_Plate_Set s = Defaults(kSplice_Top);
        // With the inner plates absent, a fault can only come from the outer plate.
        s.inner_present = 0;
        s.outer.b = c.b;
        s.outer.material.grade = 0;
        std::string text;
        // The call does two jobs: it returns the fault and stores the derived distances in the
        // set, which the expectations below read. The argument 10 is the gap between the beams.
        text = Written_By([&](FILE* f) {
            EXPECT_EQ(Splice_Check_Plate_Widths(&s, &left, &right, 0, 0, 10, kSplice_Top, f, 0,
                                                "Gurtlasche oben: "),
                      c.fault);
        });
        EXPECT_EQ(
            text.find("Gurtlasche oben: Breite der Außenlasche 260.0 mm > max b = 250.0 mm"_cp) !=
                std::string::npos,
            c.fault == 1);
        // Derived distances: (400 - 10)/2 - 30 - 2 * 60 and 400 - 2 (30 + 120).
        EXPECT_DOUBLE_EQ(s.left.e1_joint, 45.0);
        // The same value follows from the joint side: the end distance 45 on both beams plus the
        // gap, 2 * 45 + 10 = 100.
        EXPECT_DOUBLE_EQ(s.gap_pitch, 100.0);
        // The distance across the flange is the plate width less e2 = 50 on both edges, 160 for
        // the 260 plate. It is derived even when the width is a fault.
        EXPECT_DOUBLE_EQ(s.p2_across, c.b - 100.0);
    }
}

TEST(Splice_Check_Plate_Widths, A_Group_Without_Bolts_Is_A_Fault) {
    for (int which : {0, 1}) {
        // One pass clears the rows of the left group, the other the columns of the right, so
        // either count on either beam is enough for the fault.
        Splice_Plate_Set s = Defaults(kSplice_Web);
        (which ? s.right.cols : s.left.rows) = 0;
        // The profiles and the output file are null here, and the call must still return the
        // fault.
        EXPECT_EQ(
            Splice_Check_Plate_Widths(&s, nullptr, nullptr, 0, 0, 10, kSplice_Web, nullptr, 0, ""),
            1);
    }
}

TEST(Splice_Check_Plate_Widths, Web_Plate_Too_High_Is_A_Note) {
    // The clear height above the centroid is 400 / 2 - 15 = 185. Half the plate is 95 and the
    // shift of 100 lifts its upper edge to 195, which is 10 too far: hence the -10.0 mm in the
    // note.
    const Steel_Profile beam = Beam(400, 200, 10, 15);
    Splice_Plate_Set s = Defaults(kSplice_Web);
    s.outer.material.grade = 0;
    // Clear height 185 above and below the centroid; the 190 plate raised by 100.
    Message_Capture messages;
    // The message flag after the file is 1 here, unlike in the other tests, so the note goes to
    // the file with its amount and to the captured messages in a short form. The return value
    // stays 0, because a note is not a fault.
    const std::string text = Written_By([&](FILE* f) {
        EXPECT_EQ(Splice_Check_Plate_Widths(&s, &beam, &beam, 0, -100, 10, kSplice_Web, f, 1,
                                            "Steglasche: "),
                  0);
    });
    EXPECT_NE(text.find("Steglasche zu weit oben (\xA3z = -10.0 mm)"), std::string::npos);
    EXPECT_NE(messages.Text().find("Steglasche zu weit oben !"), std::string::npos);
    // What remains at the far edge is 30, equal to e2, because the default columns sit
    // symmetrically in the 190 plate.
    EXPECT_DOUBLE_EQ(s.left.e2_far, 190.0 - 30.0 - 2 * 65.0);
}

TEST(Splice_Check_Bolt_Spacing, Zero_Pitch_Counts_Only_With_Several_Rows) {
    // The flange is as wide as the default plate, 260 mm, so the width gives no fault of its own.
    const Steel_Profile beam = Beam(400, 260, 10, 15);
    for (int rows : {1, 2}) {
        SCOPED_TRACE(rows);
        Splice_Plate_Set s = Defaults(kSplice_Top);
        s.left.rows = s.right.rows = rows;
        s.left.p1 = s.right.p1 = 0.0;
        s.left.e1 = s.right.e1 = 40.0;
        s.outer.l = 200.0;
        // Run first for the derived distances it stores in the set; its return value is not
        // needed. With e1 = 40 and a pitch of 0 the end distance at the joint is (200 - 10) / 2 -
        // 40 = 55 for one row and for two, so only the number of rows decides the result.
        Splice_Check_Plate_Widths(&s, &beam, &beam, 0, 0, 10, kSplice_Top, nullptr, 0, "");
        s.outer.l = 200.0;
        EXPECT_EQ(Splice_Check_Bolt_Spacing(&s, &beam, &beam, kSplice_Top, nullptr, 0, 0),
                  rows == 2 ? 1 : 0);
    }
}

// Equal default sets on two equal (empty) beams; two load combinations.
void Two_Combinations_Of_A_Symmetric_Splice(Joint& j) {
    // The combinations are set up before the results, whose entries 0 and 1 the tests below fill
    // for them.
    Loads_Alloc(&j->loads, 2, kLoads_Node);
    Joint_Results_Alloc(&j.r);
    j->connection.cover_plates_top = Defaults(kSplice_Top);
    j->connection.cover_plates_web = Defaults(kSplice_Web);
    j->connection.cover_plates_bottom = Defaults(kSplice_Bottom);
}

TEST(Splice_Print_Utilisation, Table_Of_A_Symmetric_Splice) {
    Application app(165);
    Joint j;
    Two_Combinations_Of_A_Symmetric_Splice(j);
    // Only side 1 is filled and side 0 stays as allocated; the single group of columns must still
    // show these values.
    j->results[0].side[1].splice.U_max = 0.5;
    j->results[0].side[1].splice.U_face_stress = 0.4;
    j->results[0].max_utilisation = 0.5;
    j->results[1].side[1].splice.U_max = 1.2;
    j->results[1].side[1].splice.U_face_stress = 0.3;
    j->results[1].max_utilisation = 1.2;
    const std::string text = Written_By([&](FILE* f) { Splice_Print_Utilisation(&j.r, f); });
    const std::string head = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 4.5 20.5\n";
    ASSERT_NE(text.find(head), std::string::npos) << text;
    // Without separate columns for the two beams there is no heading naming the left one. The \x84
    // is the ä of code page 850.
    EXPECT_EQ(text.find("Tr\x84ger links"), std::string::npos);
    EXPECT_NE(text.find(" 1      0.500   0.400  0.500 \n"), std::string::npos) << text;
    // The second combination is governing and above 1.001: marked "*".
    EXPECT_NE(text.find("  1.200\xCEH*\xCEr"), std::string::npos) << text;
}

// The check of a symmetric splice writes the beam that the signs of M and V
// pick into either block (both when both are checked), per combination
// another: the single column group shows the checked beam.
TEST(Splice_Print_Utilisation, Symmetric_Splice_Shows_The_Checked_Beam) {
    struct Case {
        const char* name;
        double first[2][2], second[2][2];  // [block][U_l, U_sigma] of combinations 1 and 2
        const char* row1;
    };
    // The larger value is taken column by column: in the third case 0.5 comes from the first block
    // and 0.4 from the second. A value of -1.0 marks a failure and must win over the 0.4 of the
    // other block, where a plain maximum would hide it; the column beside it still prints its
    // number.
    const Case cases[] = {
        {"links (first block)",
         {{0.5, 0.4}, {0, 0}},
         {{1.2, 0.3}, {0, 0}},
         " 1      0.500   0.400  0.500 \n"},
        {"a side per combination",
         {{0.5, 0.4}, {0, 0}},
         {{0, 0}, {1.2, 0.3}},
         " 1      0.500   0.400  0.500 \n"},
        {"both sides: the larger",
         {{0.5, 0.1}, {0.2, 0.4}},
         {{1.2, 0.3}, {1.1, 0.2}},
         " 1      0.500   0.400  0.500 \n"},
        {"a failure in either block",
         {{0.5, -1.0}, {0.3, 0.4}},
         {{1.2, 0.3}, {0, 0}},
         " 1      0.500\xCE{C 1 230 0 0}  Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application app(165);
        Joint j;
        Two_Combinations_Of_A_Symmetric_Splice(j);
        for (int i = 0; i < 2; ++i) {
            Combination_Result& r = j->results[i];
            const auto& v = i == 0 ? c.first : c.second;
            for (int b = 0; b < 2; ++b)
                r.side[b].splice.U_max = v[b][0], r.side[b].splice.U_face_stress = v[b][1];
            // These are the largest U_l of each combination in every case, so the last column of
            // row 1 is 0.500 throughout.
            r.max_utilisation = i == 0 ? 0.5 : 1.2;
        }
        const std::string text = Written_By([&](FILE* f) { Splice_Print_Utilisation(&j.r, f); });
        // One group of two columns, U_l and U_sigma.
        EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 4.5 20.5\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(c.row1), std::string::npos) << text;
        EXPECT_NE(text.find(" 2    "), std::string::npos) << text;
        // The first and the last place found differ only if the number is printed at least twice.
        // In the second case this shows that combination 2 was read from the second block although
        // combination 1 used the first.
        EXPECT_NE(text.find("1.200"), text.rfind("1.200")) << text;  // U_l and U of row 2
    }
}

}  // namespace
