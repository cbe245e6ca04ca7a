// Bolted connection record: Init, Copy, the text format with its older
// versions, and the input print.
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "annex/annex_fixture.h"
#include "connection_fixture.h"
#include "parts/read_contract.h"
#include "platform/capture.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/text_utils.h"

namespace {

using Record_Test = Connection_Test;

// A record with a distinct value in every stored input.
Bolted_Connection Filled(const Bolted_Connection& base) {
    // The copy keeps the bolt, both plates and the safety factor pointer of the base. The values
    // set below also have to stay inside the ranges the reader accepts (slip class 0 to 3, at
    // least one shear plane), because the tests read the written text back and expect success.
    Bolted_Connection r = base;
    r.has_packing = 1;
    r.packing_thickness = 6;
    r.shear_category = kShear_Category_C;
    r.tension_category = kTension_Category_E;
    r.flags = kBC_Thread_In_Shear_Plane | kBC_Concentric_Group;
    r.e1_1 = 40, r.e1_2 = 45, r.e2 = 30, r.p1 = 70, r.p2 = 60;
    r.no_distance_check = 1;
    r.a_net_slip = 1234.5;
    r.shear_planes = 2;
    r.slip_class = 2;
    r.eye_bar_gap = 1.5;
    r.eye_bar_geometry = 1;
    // Zeros and ones are mixed so that two check flags which differ here cannot change places
    // unnoticed. Tension and block tearing are set opposite to their initial values of 1 and 0, so
    // a copy that skipped them would show.
    r.check_punching = 0, r.check_shear = 0, r.check_bearing = 1, r.check_slip = 0;
    r.check_net_section = 1, r.check_tension = 0, r.check_block_tearing = 1;
    r.a_nt = 500, r.a_nv = 900;
    r.check_angle = 1, r.angle_bolts_per_row = 3, r.a_net_angle = 777;
    r.joint_length = 400;
    // Copied from record to record but not part of the text, so comparing two texts says nothing
    // about it and the tests look at it directly.
    r.slot_bearing_percent = 45;
    r.f_v_ed = 50000, r.f_v_ed_ser = 40000, r.sum_f_v_ed = 200000;
    r.f_t_ed = 30000, r.f_t_ed_ser = 20000, r.v_eff_ed = 150000, r.n_ed = 250000;
    // The moments, and below them the print settings, the outcome and the results, get non-zero
    // values so that the tests can see them come back as 0 after a copy or a read.
    r.m_ed = 2.5e6, r.m_ed_ser = 1.5e6;
    r.print_material = 1, r.with_forces = 1, r.closing_verdict = 1, r.tension_rupture = 1;
    r.outcome = 0x81;
    r.results.f_v_rd = 1;
    r.results.u_max = 0.5;
    return r;
}

std::string Written(const Bolted_Connection& r) {
    // The expectation inside the callback is not fatal: a failed write marks the test as failed,
    // but the text is still returned and the caller goes on.
    return Written_By([&](FILE* f) { EXPECT_EQ(Write_Bolted_Connection(f, &r), 0); });
}

// The text of an older version: the version line changed and the values
// that the version did not store yet taken off the end.
std::string Older(const std::string& text, int version) {
    // Indexed by version: version 4 lacks one value, version 1 lacks eight and version 0 nine. A
    // value appended to the format raises every entry by one and needs a new entry for the new
    // version.
    static const int dropped[6] = {9, 8, 3, 2, 1, 0};
    // The first line is a blank and the version number. Everything from its line break on is kept,
    // so only the number changes.
    std::string out = " " + std::to_string(version) + text.substr(text.find('\n'));
    for (int i = 0; i < dropped[version]; ++i) {
        // First the blanks and line breaks at the end go, then the last value with the separator
        // before it. A text ending in "45 400" then ends in "45", ready for the next round.
        out.erase(out.find_last_not_of(" \n") + 1);
        out.erase(out.find_last_of(" \n"));
    }
    return out;
}

// Texts are compared for the stored inputs, single fields for what the text does not hold. The
// target starts as a full record, so whatever the first copy failed to reset would still be there.
TEST_F(Record_Test, CopyCarriesTheInputsButNotMomentsSettingsOrResults) {
    const Bolted_Connection source = Filled(c_);
    Bolted_Connection target = source;
    // A null source is a valid call: it puts the target back to the initial state instead of
    // leaving it alone.
    Copy_Bolted_Connection(nullptr, &target);
    Bolted_Connection init;
    Init_Bolted_Connection(&init);
    EXPECT_EQ(Written(target), Written(init));
    // The source points to the factors of the fixture. A copy does not take that pointer over, so
    // whoever copies a record has to set the factors again before using them.
    EXPECT_EQ(target.safety_factors, nullptr);
    EXPECT_EQ(target.shear_category, kShear_Category_A);
    EXPECT_EQ(target.tension_category, kTension_Category_D);
    EXPECT_EQ(target.shear_planes, 1);
    EXPECT_EQ(target.check_block_tearing, 0);
    EXPECT_EQ(target.check_tension, 1);

    // The target is in its initial state here, so every filled value found in it below was brought
    // by this copy.
    Copy_Bolted_Connection(&source, &target);
    EXPECT_EQ(Written(target), Written(source));
    EXPECT_EQ(target.slot_bearing_percent, 45);
    EXPECT_EQ(target.n_ed, 250000);
    EXPECT_EQ(target.m_ed, 0);
    EXPECT_EQ(target.m_ed_ser, 0);
    EXPECT_EQ(target.print_material, 0);
    EXPECT_EQ(target.with_forces, 0);
    EXPECT_EQ(target.tension_rupture, 0);
    EXPECT_EQ(target.outcome, 0u);
    EXPECT_EQ(target.safety_factors, nullptr);
    EXPECT_EQ(target.results.u_max, 0);
}

// Records are compared bytewise: the init leaves the same bytes whatever
// the record held, padding included, with the initial bolt and plates.
TEST_F(Record_Test, InitLeavesNoByteOfThePreviousContents) {
    auto bytes = [](const auto& r) {
        return std::string(reinterpret_cast<const char*>(&r), sizeof r);
    };
    Bolted_Connection a, b;
    // The two records start with different byte patterns. A byte that the init does not write,
    // padding between fields included, stays 0x00 in one and 0xA5 in the other and breaks the
    // comparison.
    std::memset(static_cast<void*>(&a), 0x00, sizeof a);
    std::memset(static_cast<void*>(&b), 0xA5, sizeof b);
    Init_Bolted_Connection(&a);
    Init_Bolted_Connection(&b);
    EXPECT_EQ(bytes(a), bytes(b));
    Bolt bolt;
    Bolt_Init(&bolt);
    Plate plate;
    Plate_Init(&plate);
    // The local bolt and plate are not preset, so equality also needs Bolt_Init and Plate_Init to
    // write all their bytes. The record prefilled with 0xA5 is the one compared, as leftovers
    // would show there.
    EXPECT_EQ(bytes(b.bolt), bytes(bolt));
    EXPECT_EQ(bytes(b.plate1), bytes(plate));
    EXPECT_EQ(bytes(b.plate2), bytes(plate));
}

// The individual check owns the factors and the print settings; preparing it hands them on to the
// connection inside it.
TEST_F(Record_Test, PrepareTakesTheSettingsOfTheIndividualCheck) {
    Bolted_Connection_Check_Record check;
    Safety_Factors_Init(&check.safety_factors);
    check.print_material = 1;
    check.with_forces = 1;
    check.connection = Filled(c_);
    // Filled sets both to 1. They are cleared so that the ones expected below can only come from
    // the settings of the check.
    check.connection.print_material = check.connection.with_forces = 0;
    EXPECT_EQ(Prepare_Bolted_Connection_Check(&check), &check);
    // The connection holds a pointer into its own check record, not a copy of the factors. A
    // copied check record would still point to the factors of the first one until it is prepared
    // again.
    EXPECT_EQ(check.connection.safety_factors, &check.safety_factors);
    EXPECT_EQ(check.connection.closing_verdict, 1);
    // Filled had set this to 1, so preparing has to clear it actively.
    EXPECT_EQ(check.connection.tension_rupture, 0);
    EXPECT_EQ(check.connection.print_material, 1);
    EXPECT_EQ(check.connection.with_forces, 1);
    // Null is passed through without an access, and the init likewise accepts null and returns 0.
    EXPECT_EQ(Prepare_Bolted_Connection_Check(nullptr), nullptr);
    EXPECT_EQ(Init_Bolted_Connection(nullptr), 0);
}

TEST_F(Record_Test, WriteAndReadBackGivesTheStoredInputs) {
    const Bolted_Connection original = Filled(c_);
    const std::string text = Written(original);
    EXPECT_EQ(text.substr(0, 3), annex_test::Version_Line(kBolted_Connection_File_Version));
    EXPECT_NE(text.back(), '\n');  // the owner's file goes on on the same line

    // Left uninitialised on purpose of the test: the reader initialises the record itself, so
    // callers need not do it first.
    Bolted_Connection back;
    Read_Stream in(text);
    ASSERT_EQ(Read_Bolted_Connection(in.f, &back, 0), 0);
    // Writing the read record again and comparing the texts covers all stored values at once; the
    // single fields below give a readable failure for some of them.
    EXPECT_EQ(Written(back), text);
    EXPECT_TRUE(Bolt_Equal(&back.bolt, &original.bolt));
    EXPECT_EQ(back.packing_thickness, 6);
    EXPECT_EQ(back.flags, original.flags);
    EXPECT_EQ(back.e1_2, 45);
    EXPECT_EQ(back.joint_length, 400);
    EXPECT_EQ(back.angle_bolts_per_row, 3);
    // Not stored: the slot share, the moments, the settings and the results.
    EXPECT_EQ(back.slot_bearing_percent, 0);
    EXPECT_EQ(back.m_ed, 0);
    EXPECT_EQ(back.m_ed_ser, 0);
    EXPECT_EQ(back.print_material, 0);
    EXPECT_EQ(back.tension_rupture, 0);
    EXPECT_EQ(back.results.u_max, 0);

    // A missing stream or a missing record is reported as 1, the same value as for a failed read.
    EXPECT_EQ(Write_Bolted_Connection(nullptr, &original), 1);
    EXPECT_EQ(Read_Bolted_Connection(in.f, nullptr, 0), 1);
}

TEST_F(Record_Test, OlderVersionsTakeTheirDefaults) {
    Bolted_Connection r = Filled(c_);
    // All five are written as 0, so the ones found after reading version 1 are its defaults and
    // not values from the text. The same holds for has_packing, which is 0 here although the
    // thickness stays 6 mm.
    r.check_shear = r.check_bearing = r.check_slip = r.check_net_section = r.check_tension = 0;
    r.has_packing = 0;
    r.shear_planes = 1;
    const std::string v5 = Written(r);

    Bolted_Connection back;
    // Version 1 ends before the five check flags, has_packing, e1_2 and joint_length. The distance
    // switch is the ninth value from the end and still present, so its stored 1 comes back.
    Read_Stream v1(Older(v5, 1));
    ASSERT_EQ(Read_Bolted_Connection(v1.f, &back, 0), 0);
    EXPECT_EQ(back.no_distance_check, 1);
    // The sum is 5 when each of the five flags has its default of 1.
    EXPECT_EQ(back.check_shear + back.check_bearing + back.check_slip + back.check_net_section +
                  back.check_tension,
              5);
    EXPECT_EQ(back.has_packing, 1);  // t_p = 6 mm > 0.1 mm
    EXPECT_EQ(back.e1_2, 40);        // e1,1
    EXPECT_EQ(back.joint_length, 0);
    EXPECT_EQ(back.plate2.t, 10);

    // Version 4 lacks just the joint length. Here has_packing is in the text and its 0 is kept
    // despite the 6 mm packing; the thickness decides only for versions without the flag.
    Read_Stream v4(Older(v5, 4));
    ASSERT_EQ(Read_Bolted_Connection(v4.f, &back, 0), 0);
    EXPECT_EQ(back.e1_2, 45);
    EXPECT_EQ(back.has_packing, 0);
    EXPECT_EQ(back.joint_length, 0);
}

// Three reads of the same 20 mm plate separate the conditions: two shear planes give 10 mm, a pin
// with one plane gives 10 mm, and a screw with one plane keeps 20 mm.
TEST_F(Record_Test, VersionZeroHalvesTheSecondPlateOfTwoShearAndPinConnections) {
    Bolted_Connection r = c_;
    r.plate2.t = 20;
    r.shear_planes = 2;
    Message_Capture messages;
    Bolted_Connection back;
    Read_Stream two_shear(Older(Written(r), 0));
    ASSERT_EQ(Read_Bolted_Connection(two_shear.f, &back, 0), 0);
    EXPECT_EQ(back.plate2.t, 10);
    EXPECT_EQ(back.no_distance_check, 0);
    // Checked before the pin is read, since that read is expected to report something.
    EXPECT_EQ(messages.Text(), "");

    r.bolt.kind = kBolt_Pin;
    // Back to one shear plane, so that the halving below is due to the pin alone.
    r.shear_planes = 1;
    Read_Stream pin(Older(Written(r), 0));
    // The last argument is 1 here and 0 in the other reads; this is the read whose message is
    // looked for.
    ASSERT_EQ(Read_Bolted_Connection(pin.f, &back, 1), 0);
    EXPECT_EQ(back.plate2.t, 10);
    EXPECT_TRUE(Contains(messages.Text(), "*** Bolzenverbindung ***"));

    r.bolt.kind = kBolt_Screw;  // one shear plane: unchanged
    Read_Stream one_shear(Older(Written(r), 0));
    ASSERT_EQ(Read_Bolted_Connection(one_shear.f, &back, 0), 0);
    EXPECT_EQ(back.plate2.t, 20);
}

TEST_F(Record_Test, RefusesNewerFilesAndValuesOutsideTheirTables) {
    const Bolted_Connection original = Filled(c_);
    std::string v6 = Written(original);
    // Index 1 is the version digit, behind the leading blank. The rest stays a sound text, so the
    // version alone is the reason for the refusal.
    v6[1] = '6';
    // The record is filled beforehand to show that a refused version leaves it untouched.
    Bolted_Connection back = original;
    Read_Stream newer(v6);
    Message_Capture messages;
    EXPECT_EQ(Read_Bolted_Connection(newer.f, &back, 0), 1);
    EXPECT_TRUE(
        Contains(messages.Text(), "Die Eingabedatei ist aktueller als die Programmversion"));
    EXPECT_EQ(Written(back), Written(original));  // unchanged

    // Each case spoils one field through a lambda without captures, which converts to the plain
    // function pointer.
    struct Case {
        const char* name;
        void (*spoil)(Bolted_Connection&);
    };
    const Case cases[] = {
        {"slip class", [](Bolted_Connection& r) { r.slip_class = 9; }},
        {"slip class", [](Bolted_Connection& r) { r.slip_class = -1; }},
        {"shear category", [](Bolted_Connection& r) { r.shear_category = 7; }},
        {"tension category", [](Bolted_Connection& r) { r.tension_category = 2; }},
        {"eye-bar geometry", [](Bolted_Connection& r) { r.eye_bar_geometry = 3; }},
        {"shear planes", [](Bolted_Connection& r) { r.shear_planes = 0; }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so exactly one value is out of range and no earlier case can
        // cause the failure.
        Bolted_Connection r = original;
        c.spoil(r);
        // The writer does not check ranges: Written expects success for these records too, so
        // refusing the value is left to the reader.
        Read_Stream in(Written(r));
        EXPECT_EQ(Read_Bolted_Connection(in.f, &back, 0), 1) << c.name;
        // After a failed read the record must not hold the spoiled 9 or -1, nor the geometry 3, as
        // later code could use them as table indices.
        EXPECT_GE(back.slip_class, 0) << c.name;
        EXPECT_LE(back.slip_class, 3) << c.name;
        EXPECT_LE(back.eye_bar_geometry, 2) << c.name;
    }
}

// The readers' contract: a damaged text fails, says what is wrong and
// leaves the record as it was (the reader starts by initialising the record
// it reads into); a negative or overflowing version is refused.
TEST_F(Record_Test, DamagedTextsLeaveTheRecordAsItWas) {
    using namespace read_contract;
    Bolted_Connection target = Filled(c_);
    // The target differs from the sound text, which has 40 here. With equal records, a reader that
    // overwrote part of the target before failing would go unnoticed.
    target.e1_1 = 55;
    const Reader reader =
        Make_Reader("bolted connection", Filled(c_), target, Write_Bolted_Connection,
                    [](FILE* f, Bolted_Connection* r) { return Read_Bolted_Connection(f, r, 0); });
    // The three sets of damages go through the same contract, each derived from the sound text.
    Expect_Contract(reader, Damages_Of(reader.sound, true, true));
    Expect_Contract(reader, Non_Finite_Damages(reader.sound));
    Expect_Contract(reader, Every_Value_Damages(reader.sound));
}

// Flags, bits and counts outside their ranges but within int are refused
// with the field named, not taken into the check.  The values are counted
// from the end of the text (joint_length is the first).
TEST_F(Record_Test, FlagsOutOfRangeAreRefused) {
    using namespace read_contract;
    Bolted_Connection target = Filled(c_);
    target.e1_1 = 55;
    const Reader reader =
        Make_Reader("bolted connection", Filled(c_), target, Write_Bolted_Connection,
                    [](FILE* f, Bolted_Connection* r) { return Read_Bolted_Connection(f, r, 0); });
    // Replaces one value, counted from the end, and leaves all others in place, so the number of
    // values stays right and only the range can be wrong. In " 5\n1 2 3", with(2, "9") gives "
    // 5\n1 9 3". The position must exist in the text, because finding it is the only way out of
    // the loop.
    auto with = [&](int from_end, const char* value) {
        const std::string& t = reader.sound;
        size_t end = t.size();
        for (int k = 1;; ++k) {
            // The end moves back over separators to just behind a value, and the start is just
            // behind the separator before it. The next round searches in front of that start.
            end = t.find_last_not_of(" \n", end - 1) + 1;
            const size_t start = t.find_last_of(" \n", end - 1) + 1;
            if (k == from_end) return t.substr(0, start) + value + t.substr(end);
            end = start;
        }
    };
    // Each entry has a name, the damaged text and the part of the message that must name the field
    // and its value. The positions depend on the order of writing: a value appended to the format
    // shifts them all by one. 2147483647 still fits into an int, so it is the range of the field
    // that refuses it, not the conversion.
    Expect_Contract(
        reader,
        {
            {"has_packing 2", with(3, "2"), "has_packing = 2 liegt nicht zwischen"},
            {"check_tension -1", with(4, "-1"), "check_tension = -1 liegt nicht zwischen"},
            {"check_shear 2", with(8, "2"), "check_shear = 2 liegt nicht zwischen"},
            {"no_distance_check 2", with(9, "2"), "no_distance_check = 2 liegt nicht zwischen"},
            {"check_punching 3", with(10, "3"), "check_punching = 3 liegt nicht zwischen"},
            {"angle_bolts_per_row -3", with(15, "-3"),
             "angle_bolts_per_row = -3 liegt nicht zwischen"},
            {"angle_bolts_per_row 2^31 - 1", with(15, "2147483647"),
             "angle_bolts_per_row = 2147483647 liegt nicht zwischen"},
            {"check_angle 2", with(16, "2"), "check_angle = 2 liegt nicht zwischen"},
            {"check_block_tearing -1", with(19, "-1"),
             "check_block_tearing = -1 liegt nicht zwischen"},
            {"flags -1", with(28, "-1"), "flags = -1 liegt nicht zwischen"},
            {"flags beyond the bits", with(28, "131072"), "flags = 131072 liegt nicht zwischen"},
        });
}

TEST_F(Record_Test, InputPrintOfABoltedConnection) {
    Bolted_Connection r = Filled(c_);
    // Filled is turned into a category B joint with one shear plane, with the shear and slip
    // checks switched on, to match the lines expected below.
    r.shear_category = kShear_Category_B;
    r.shear_planes = 1;
    r.check_shear = r.check_slip = 1;
    // The bolts per row and the net area of the angle stay filled; with the check off, the print
    // must still not mention an angle.
    r.check_angle = 0;
    r.slip_class = 1;
    Print_File p;
    // The left indent is state shared by all printing. The print may change it but has to restore
    // it, or whatever is printed next would be shifted.
    const double indent = OLI_Get_Left_Indent();
    Print_Bolted_Connection_Input(&r, p.f, 0);
    EXPECT_NEAR(OLI_Get_Left_Indent(), indent, 1e-9);
    const std::string text = p.Text();
    // Each line is searched for on its own, so neither the order nor additional lines matter.
    // Forces are stored in N and printed in kN: 50000 appears as 50.0 kN, while lengths stay in
    // mm.
    for (
        std::string_view line : {
            "╬HVerbindungsmittel\n"_cpv,
            "Blech 1 mit Dicke t╬\\1╬r = 10.0 mm\n"_cpv,
            "Futterblech mit Dicke t╬\\p╬r = 6.0 mm\n"_cpv,
            "einschnittiger Anschluss\n"_cpv,
            "Scherverbindung Kategorie B (Abscheren, Lochleibungsversagen, Gleiten):\n"_cpv,
            "je Schraube F╬\\v,Ed╬r = 50.0 kN\n"_cpv,
            "(GZG) je Schraube F╬\\v,Ed,ser╬r = 40.0 kN\n"_cpv,
            "Abscheren:  Gewinde der Schraube liegt in der Scherfuge\n"_cpv,
            "Abscheren:  Langer Anschluss mit L╬\\j╬r = 400.0 mm\n"_cpv,
            "Randabstand e╬\\1,1╬r = 40.0 mm, e╬\\1,2╬r = 45.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n"_cpv,
            "Randabstand e╬\\2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 60.0 mm\n"_cpv,
            "Gleiten:  Gleitflächenklasse B (Reibungszahl ã = 0.40)\n"_cpv,
            "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n"_cpv,
            "Zugverbindung Kategorie E:\n"_cpv,
            "je Schraube F╬\\t,Edr╬r = 30.0 kN\n"_cpv,
            "(GZG) je Schraube F╬\\t,Ed,ser╬r = 20.0 kN\n"_cpv,
            "A╬\\nt╬r = 500.0 mm²\n"_cpv,
            "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"_cpv,
        })
        EXPECT_TRUE(Contains(text, line)) << line;
    EXPECT_FALSE(Contains(text, "Winkel"));
    EXPECT_FALSE(Contains(text, "Nettofläche längs"_cpv));  // category C only

    // A pin: eye bars, the forces and nothing of the bolt categories.
    r.bolt.kind = kBolt_Pin;
    // Replaces all flags, so the thread and group flags of the first print are gone and the second
    // eye bar is marked as not checked.
    r.flags = kBC_Plate2_Unchecked;
    r.bolt.pin_replaceable = 1;
    // A new output file, because the search for absent words must not see the text of the first
    // print.
    Print_File q;
    Print_Bolted_Connection_Input(&r, q.f, 0);
    EXPECT_NEAR(OLI_Get_Left_Indent(), indent, 1e-9);
    const std::string pin = q.Text();
    EXPECT_TRUE(Contains(pin, "Augenstab 1 mit Dicke"));
    EXPECT_TRUE(Contains(pin, "Augenstab 2 (ohne Nachweis) mit Dicke"));
    EXPECT_TRUE(Contains(pin, "Lochspiel zwischen den Augenstäben út = 1.5 mm\n"_cpv));
    // The same 50000 N as in the first print, now labelled as the tension in the plate per pin
    // instead of a shear force per bolt.
    EXPECT_TRUE(Contains(pin, "Zugkraft im Blech je Bolzen F╬\\Ed╬r = 50.0 kN\n"_cpv));
    EXPECT_TRUE(Contains(pin, "(GZG) je Bolzen F╬\\Ed,ser╬r = 40.0 kN\n"_cpv));
    EXPECT_TRUE(Contains(
        pin, "Augenstäbe mit Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben\n"_cpv));
    // The record still holds the categories B and E; for a pin the print has to leave them out.
    EXPECT_FALSE(Contains(pin, "Kategorie"));
}

}  // namespace
