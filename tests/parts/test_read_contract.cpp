// The contract of every part-record reader: damaged input gives the failure
// code, says what is wrong and leaves the caller's record byte for byte as
// it was.
#include <climits>
#include <utility>
#include <vector>

#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/profile_file.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile.h"
#include "parts/weld_connection.h"
#include "parts/weld_seam.h"
#include "parts_test.h"
#include "platform/cp850.h"
#include "printlist/print_options.h"
#include "read_contract.h"

namespace {

using namespace read_contract;

// Writes part records with their own writers, spoils the data and checks that the matching reader
// refuses it without touching the target record. Part_Readers pairs a filled record with a
// different target for each kind of part, and Make_Reader binds the two to their write and read
// functions. The first two tests damage the written text through Damages_Of and
// Non_Finite_Damages. The last two put a bad value into the record before it is written, then call
// the reader themselves and look for the message in a Message_Capture.
Material Steel(int grade) {
    Material m;
    Material_Init(&m);
    m.grade = grade;
    Material_Check(&m, 10.0, nullptr, 0, nullptr);
    return m;
}

Plate Plate_Of(double t, double b, double l, int grade) {
    Plate p;
    Plate_Init(&p);
    p.t = t, p.b = b, p.l = l;
    p.material = Steel(grade);
    return p;
}

// Both l and l_w get the full length given, so Fillet(5.0, 200.0) holds 200 in each.
Weld_Seam Fillet(double a, double l) {
    Weld_Seam w;
    Weld_Seam_Init(&w);
    w.kind = kWeld_Fillet;
    w.a = a, w.l = l, w.l_w = l, w.angle = 90.0, w.e = 1.5;
    return w;
}

// Each target differs from the record that is written. If the two were equal, a reader that copied
// some fields and then failed would leave the same bytes behind, and the check for an unchanged
// record could not see it.
std::vector<Reader> Part_Readers() {
    Safety_Factors sf, sf_target;
    Safety_Factors_Init(&sf);
    Safety_Factors_Init(&sf_target);
    sf.standard = 0;
    sf.gamma_M2 = 1.4;
    sf_target.gamma_M0 = 1.05;

    Bolt bolt, bolt_target;
    Bolt_Init_Default(&bolt);
    Bolt_Init(&bolt_target);
    bolt.washers = 1;
    bolt.delta_e = 2.0;

    Weld_Connection wc, wc_target;
    Weld_Connection_Init(&wc);
    Weld_Connection_Init(&wc_target);
    // The connection holds a seam and two plates, and each plate holds a material, so its reader
    // has to pass a failure up from records nested two deep.
    wc.seam = Fillet(5.0, 200.0);
    wc.plate1 = Plate_Of(12, 200, 300, 2);
    wc.plate2 = Plate_Of(15, 250, 300, 0);
    wc.N_Ed = 150e3;
    wc_target.N_Ed = -20e3;

    Steel_Profile bar, profile_target;
    Set_Default_Flat_Bar_100x10(&bar);
    Init_Profile(&profile_target);
    // An odd value in the target: a read that stored the bar's height before failing would replace
    // the 7.
    profile_target.d1 = 7.0;

    Print_Options options, options_target;
    Print_Options_Defaults(&options);
    Print_Options_Defaults(&options_target);
    options.graphics = 0;
    options.final_tolerance = 2.5;

    Reader connection =
        Make_Reader("weld connection", wc, wc_target, Weld_Connection_Write, Weld_Connection_Read);
    // Has to be set before the return below, because the list takes a copy of the reader. The
    // first test hands the flag on to Damages_Of.
    connection.nested_first = true;
    // The records above are locals and the readers are used after this function returns, so a
    // Reader must carry its own copies and never point into them.
    return {
        Make_Reader("material", Steel(2), Steel(0), Material_Write, Material_Read),
        Make_Reader("plate", Plate_Of(10, 120, 240, 2), Plate_Of(20, 100, 100, 0), Plate_Write,
                    Plate_Read),
        Make_Reader("safety factors", sf, sf_target, Safety_Factors_Write, Safety_Factors_Read),
        Make_Reader("bolt", bolt, bolt_target, Bolt_Write, Bolt_Read),
        Make_Reader("weld seam", Fillet(4.0, 150.0), Fillet(7.0, 80.0), Weld_Seam_Write,
                    Weld_Seam_Read),
        connection,
        Make_Reader("profile", bar, profile_target, Write_Profile, Read_Profile),
        Make_Reader("print options", options, options_target, Print_Options_Write,
                    Print_Options_Read),
    };
}

TEST(ReadContract, DamagedSectionsLeaveTheRecordAsItWas) {
    for (const Reader& reader : Part_Readers())
        Expect_Contract(reader, Damages_Of(reader.sound, reader.nested_first));
}

// NaN compares false with any bound, so a range check written as x < low || x > high lets it pass.
// That is why non-finite numbers are tried apart from the other damages.
TEST(ReadContract, NumbersThatAreNotFiniteAreRefused) {
    for (const Reader& reader : Part_Readers())
        Expect_Contract(reader, Non_Finite_Damages(reader.sound));
}

// Flags, choices and counts outside their ranges are refused with the field
// named: the writer puts out what a damaged record holds.
TEST(ReadContract, IntegersOutOfTheirRanges) {
    Bolt bolt;
    Bolt_Init_Default(&bolt);
    Weld_Seam seam = Fillet(4.0, 150.0);
    Steel_Profile bar;
    Set_Default_Flat_Bar_100x10(&bar);
    Print_Options options;
    Print_Options_Defaults(&options);
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    std::vector<std::pair<Reader, const char*>> rows;
    // 2 is the first value above a 0/1 flag, -7 lies below it, and the two limits catch arithmetic
    // done before the check. Every row spoils one field of a fresh copy, so the field named in the
    // message can only be the one meant.
    for (int bad : {-7, 2, INT_MAX, INT_MIN}) {
        Bolt b = bolt;
        b.fit_bolt = bad;
        rows.push_back({Make_Reader("bolt fit_bolt", b, bolt, Bolt_Write, Bolt_Read), "fit_bolt"});
        Weld_Seam w = seam;
        w.full_penetration = bad;
        rows.push_back(
            {Make_Reader("weld full_penetration", w, seam, Weld_Seam_Write, Weld_Seam_Read),
             "full_penetration"});
        Steel_Profile p = bar;
        p.rolled = bad;
        rows.push_back(
            {Make_Reader("profile rolled", p, bar, Write_Profile, Read_Profile), "rolled"});
        Material m = Steel(2);
        m.user_defined = bad;
        rows.push_back(
            {Make_Reader("material user_defined", m, Steel(0), Material_Write, Material_Read),
             "user_defined"});
    }
    // The first value is one step below the lowest allowed number. INT_MIN has no positive
    // counterpart in int, so the range has to be tested without negating the value first.
    for (int bad : {-Print_Options_Max_Combination - 1, INT_MIN, INT_MAX}) {
        Print_Options o = options;
        o.detailed_combination = bad;  // INT_MIN once reached a negation and a crash
        rows.push_back({Make_Reader("print options detailed_combination", o, options,
                                    Print_Options_Write, Print_Options_Read),
                        "detailed_combination"});
    }
    // -1 and 100 lie on either side of the valid numbers; 0 is valid and used in Part_Readers.
    for (int bad : {-1, 100, INT_MAX}) {
        Safety_Factors s = sf;
        s.standard = bad;
        rows.push_back({Make_Reader("safety factors standard", s, sf, Safety_Factors_Write,
                                    Safety_Factors_Read),
                        "standard"});
    }
    for (const auto& [reader, field] : rows) {
        // A new capture for each row, so a message from an earlier row cannot satisfy a later one.
        Message_Capture window;
        // Starts as false: a read that never reports on the record fails the test.
        bool unchanged = false;
        // For these rows reader.sound holds the text with the bad value, since it was written from
        // the spoilt record.
        EXPECT_EQ(reader.read(reader.sound, &unchanged), 1) << reader.name;
        EXPECT_TRUE(unchanged) << reader.name;
        EXPECT_TRUE(Contains(window.Text(), std::string(field) + " = ")) << reader.name << "\n"
                                                                         << window.Text();
    }
}

// Indexes far outside their tables are refused before the record takes them.
TEST(ReadContract, IndexesOutOfRange) {
    Bolt bolt;
    Bolt_Init_Default(&bolt);
    Weld_Seam seam = Fillet(4.0, 150.0);
    Steel_Profile bar;
    Set_Default_Flat_Bar_100x10(&bar);
    std::vector<Reader> rows;
    // Values this far out would reach well outside a table if one were used as an index before
    // being checked, so a late check may crash here instead of passing unnoticed.
    for (int bad : {-2000000000, 1000000, 2147483647}) {
        Bolt b = bolt;
        b.size = bad;
        rows.push_back(Make_Reader("bolt size", b, bolt, Bolt_Write, Bolt_Read));
        // Starts again from the good bolt. With the bad size still in place the reader could stop
        // there, and the grade would never be tested.
        b = bolt;
        b.grade = bad;
        rows.push_back(Make_Reader("bolt grade", b, bolt, Bolt_Write, Bolt_Read));
        Weld_Seam w = seam;
        w.kind = bad;
        rows.push_back(Make_Reader("weld kind", w, seam, Weld_Seam_Write, Weld_Seam_Read));
        Steel_Profile p = bar;
        p.type = bad;
        rows.push_back(Make_Reader("profile type", p, bar, Write_Profile, Read_Profile));
    }
    // The same message is expected for all four fields and names none of them, so the rows need no
    // field name beside the reader.
    for (const Reader& reader : rows) {
        Message_Capture window;
        bool unchanged = false;
        EXPECT_EQ(reader.read(reader.sound, &unchanged), 1) << reader.name;
        EXPECT_TRUE(unchanged) << reader.name;
        EXPECT_TRUE(Contains(window.Text(), cp850::To_Utf8("Index außerhalb der Tabellen"_cp)))
            << reader.name << "\n"
            << window.Text();
    }
}

}  // namespace
