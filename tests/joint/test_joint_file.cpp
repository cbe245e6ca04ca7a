// The joint text file: write and read back in every application, old
// versions with their conversions, the new-position and viewer-end lines,
// and files that must be refused without touching the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "annex/annex_fixture.h"
#include "every_field.h"
#include "jd_test_paths.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file.h"
#include "joint/loads.h"
#include "joint/splice_sets.h"
#include "joint_test.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/profile_file.h"
#include "parts/safety_factors.h"
#include "parts/weld_seam.h"
#include "platform/capture.h"
#include "platform/cp850.h"
#include "printlist/print_options.h"
#include "printlist/text_utils.h"

namespace {

using annex_test::Stream_Of;
using annex_test::Version_Line;
using annex_test::Written_By;

std::string Write(Joint_Record* r) {
    return Written_By([&](FILE* f) { EXPECT_EQ(Joint_Write(f, r), 0); });
}

// The line of the block version `v` as the writer puts it after the loads.
std::string Block_Version_Line(int v) {
    return "\n" + Version_Line(v);
}

int Read(const std::string& text, Joint_Record* r, int kind = kJoint_File_Input) {
    Joint_File_Kind = kind;
    FILE* f = Stream_Of(text);
    const int result = Joint_Read(f, r);
    std::fclose(f);
    return result;
}

// The standard joint of the application with a few values off their defaults.
void Standard_Joint(Joint& j) {
    Joint_Reset(&j.r);
    Joint_Connection& c = j->connection;
    c.right.row_count = 3;
    c.right.row_pitches[0] = 90.0;
    c.right.row_pitches[1] = 170.0;
    c.right.row_bolts[2] = 4;
    c.has_tension_plate = 1;
    c.tension_plate_rows = 3;
    c.tension_plate_pitches[1] = 75.5;
    c.right.beta = 0.75;
    c.right.stiffener_mode = 1;
    std::strcpy(j->loads.node_loads[0].name, "Eigengewicht");
    j->loads.node_loads[0].forces[1] = 2.5e7;
}

TEST(Joint_File, Write_Read_Write_Gives_The_Same_Bytes_In_Every_Application) {
    for (int application : {153, 154, 161, 165}) {
        SCOPED_TRACE(application);
        Application app(application);
        Joint j;
        Standard_Joint(j);
        // Derived values (the plates' design strengths) are not read back:
        // from the first read on the bytes stay the same.
        Joint once, twice;
        ASSERT_EQ(Read(Write(&j.r), &once.r), 0);
        const std::string first = Write(&once.r);
        ASSERT_EQ(Read(first, &twice.r), 0);
        EXPECT_EQ(Write(&twice.r), first);
        Joint_Record* back = &twice.r;
        EXPECT_EQ(back->connection.joint_type, j->connection.joint_type);
        EXPECT_EQ(back->connection.right.connection_kind, j->connection.right.connection_kind);
        EXPECT_DOUBLE_EQ(back->connection.tension_plate_pitches[1], 75.5);
        if (application == 153) {
            EXPECT_DOUBLE_EQ(back->connection.right.beta, 0.75);
        }
        EXPECT_EQ(back->connection.right.stiffener_mode, 1);
        EXPECT_STREQ(back->loads.node_loads[0].name, "Eigengewicht");
        EXPECT_EQ(back->separate_window, 1);
    }
}

// The position of a field in the joint file: the one value of the written
// text (counted as every_field.h counts) that changes with the field.
int Position_Of(Joint_Record* j, double* field) {
    const std::vector<std::string> before = every_field::Values(Write(j));
    const double kept = *field;
    *field = -1.5;  // a value the fixture gives no field
    const std::vector<std::string> after = every_field::Values(Write(j));
    *field = kept;
    int position = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) {
            EXPECT_EQ(position, 0) << "a second value changed at " << i + 1;
            position = int(i) + 1;
        }
    EXPECT_EQ(before.size(), after.size());
    return position;
}

// A file of today's versions in which every value the joint keeps apart
// from its defaults has its own value (every_field.h: the reals n + 0.25
// for the n-th value of the file; flags, choices and counts where the joint
// admits another value) comes back byte for byte: no item is lost, moved,
// swapped with another or written in another form.  The fixture is what
// make_every_field writes today (`make examples` rewrites it).
TEST(Joint_File, Every_Field_Comes_Back_Byte_For_Byte) {
    Application app(153);
    std::ifstream in(JD_SOURCE_DIR "/tests/joint/data/every_field.INP", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, every_field::Text()) << "run make examples";
    ASSERT_EQ(text.substr(0, 4), Version_Line(kJoint_File_Version));
    // The fixture's own values: some nine hundred reals, none twice.
    std::set<std::string> own;
    int reals = 0;
    for (size_t at = text.find(".250000"); at != std::string::npos;
         at = text.find(".250000", at + 1)) {
        own.insert(
            text.substr(text.find_last_of(" \n", at) + 1, at - text.find_last_of(" \n", at)));
        ++reals;
    }
    EXPECT_GT(reals, 900);
    EXPECT_EQ(int(own.size()), reals);
    Joint j;
    ASSERT_EQ(Read(text, &j.r), 0);
    EXPECT_EQ(Write(&j.r), text);
    // Neighbours land in their own fields: each field holds the value of
    // the place where the writer puts it.
    Joint_Connection& c = j->connection;
    struct Case {
        const char* field;
        double* value;
    };
    const Case cases[] = {
        {"column stiffener cope", &c.column.stiffener_cope},
        {"column web plate weld", &c.column.web_plate_weld},
        {"right haunch length", &c.right.beam.haunch_length},
        {"right haunch web", &c.right.beam.haunch_web_thickness},
        {"right splice value 2", &c.right.beam.splice_values[1]},
        {"right angle length", &c.right.angle_length},
        {"right angle gap", &c.right.angle_gap},
        {"right e2", &c.right.edge_e2},
        {"right first row", &c.right.first_row_edge},
        {"right pitch 1", &c.right.row_pitches[0]},
        {"right w2", &c.right.inner_pitch_w2},
        {"plate weld web", &c.plate_weld_web},
        {"plate weld flange", &c.plate_weld_flange},
        {"right layer gamma", &c.right.thermal_layer_gamma},
        {"right preload", &c.right.preload_force},
        {"right contact share", &c.right.contact_share},
        {"right rib weld", &c.right.rib_weld},
        {"right layer edge", &c.right.thermal_layer_edge},
        {"beam gap", &c.beam_gap},
        {"beam height offset", &c.beam_height_offset},
        {"web plate offset", &c.web_plate_offset},
        {"head plate", &c.head_plate_thickness},
        {"right beta", &c.right.beta},
        {"intermediate plate top", &c.intermediate_plate_top},
        {"intermediate plate bottom", &c.intermediate_plate_bottom},
        {"beam level offset", &c.beam_level_offset},
        {"right intermediate stiffener", &c.right.intermediate_stiffener_length},
        {"left haunch length", &c.left.beam.haunch_length},
        {"left angle length", &c.left.angle_length},
        {"left angle gap", &c.left.angle_gap},
        {"left w2", &c.left.inner_pitch_w2},
        {"left layer gamma", &c.left.thermal_layer_gamma},
        {"left rib weld", &c.left.rib_weld},
        {"left intermediate stiffener", &c.left.intermediate_stiffener_length},
        {"left beta", &c.left.beta},
        {"tension plate width", &c.tension_plate_width},
        {"tension plate length", &c.tension_plate_length},
        {"tension plate pitch 1", &c.tension_plate_pitches[0]},
        {"second node load's force 5", &j->loads.node_loads[1].forces[4]},
    };
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(*k.value, every_field::Real(Position_Of(&j.r, k.value))) << k.field;
    EXPECT_EQ(c.right.row_count, 4);
    EXPECT_EQ(c.left.row_count, 3);
    EXPECT_EQ(c.tension_plate_rows, 3);
}

// The stiffener welds at both ends, the column-stiffener position option,
// the switch of the stiffener notice and the beam web plates' reference
// lengths L_s (the plates' stored lengths) come back from the file; a file
// of block version 45 has neither line and reads the one-end welds, the
// stiffeners at the beam flanges and the notice.
// (The column's web plate is cut to the clear column length by the data
// check that follows every read.)
TEST(Joint_File, Stiffener_End_Welds_And_Web_Plate_Lengths_Come_Back) {
    Application app(153);
    Joint j;
    Standard_Joint(j);
    Joint_Connection& c = j->connection;
    c.column.stiffener_welds_both_ends = 1;
    c.right.beam.stiffener_welds_both_ends = 0;
    c.left.beam.stiffener_welds_both_ends = 1;
    c.right.beam.web_plate_count = 2;
    c.right.beam.web_plate.l = 275.0;
    c.left.beam.web_plate_count = 1;
    c.left.beam.web_plate.l = 410.0;
    c.column_stiffener_position = 1;
    c.no_stiffener_notice = 1;
    const std::string text = Write(&j.r);
    Joint back;
    ASSERT_EQ(Read(text, &back.r), 0) << text;
    const Joint_Connection& b = back->connection;
    EXPECT_EQ(b.column.stiffener_welds_both_ends, 1);
    EXPECT_EQ(b.right.beam.stiffener_welds_both_ends, 0);
    EXPECT_EQ(b.left.beam.stiffener_welds_both_ends, 1);
    EXPECT_DOUBLE_EQ(b.right.beam.web_plate.l, 275.0);
    EXPECT_DOUBLE_EQ(b.left.beam.web_plate.l, 410.0);
    EXPECT_EQ(b.column_stiffener_position, 1);
    EXPECT_EQ(b.no_stiffener_notice, 1);

    // Version 45: the block version back and the flags' line (and the
    // stiffener-option line of version 47 after it) left out.
    const std::string flags = " 1 0 1\n 1 1\n";
    const size_t at = text.find(flags);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(text.find(flags, at + 1), std::string::npos);
    std::string old = text.substr(0, at) + text.substr(at + flags.size());
    const std::string block_line = Block_Version_Line(kJoint_Block_Version);
    const size_t block = old.find(block_line);
    ASSERT_NE(block, std::string::npos);
    old.replace(block, block_line.size(), Block_Version_Line(45));
    Joint older;
    ASSERT_EQ(Read(old, &older.r), 0);
    const Joint_Connection& o = older->connection;
    EXPECT_EQ(o.column.stiffener_welds_both_ends, 0);
    EXPECT_EQ(o.right.beam.stiffener_welds_both_ends, 0);
    EXPECT_EQ(o.left.beam.stiffener_welds_both_ends, 0);
    EXPECT_DOUBLE_EQ(o.left.beam.web_plate.l, 410.0);
    EXPECT_EQ(o.column_stiffener_position, 0);
    EXPECT_EQ(o.no_stiffener_notice, 0);

    // A flag other than 0 or 1 refuses the file and leaves the record.
    for (const char* line : {" 1 7 1\n 1 1\n", " 1 0 1\n 1 2\n"}) {
        std::string bad = text;
        bad.replace(at, flags.size(), line);
        Joint kept;
        kept->connection.right.row_count = 7;
        EXPECT_EQ(Read(bad, &kept.r), 1) << line;
        EXPECT_EQ(kept->connection.right.row_count, 7);
    }
}

TEST(Joint_File, Row_Lines_Hold_Pitches_And_Row_Bolts) {
    Application app(153);
    Joint j;
    Standard_Joint(j);
    Joint_Side& s = j->connection.right;
    s.thread_in_shear_plane = 1;
    const int bolts[3] = {5, 6, 7}, kinds[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        s.row_bolts[i] = bolts[i];
        s.row_bolt_kind[i] = kinds[i];
    }
    const std::string text = Write(&j.r);
    // Item 31 (two pitches of three rows) and item 54 (six integers).
    EXPECT_NE(text.find("\n 90.000000 170.000000\n 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n 5 1 6 0 7 2\n 0.750000 1\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(0, 4), Version_Line(kJoint_File_Version));
}

TEST(Joint_File, New_Position_Gets_The_Standard_Joint) {
    Application app(165);
    Joint j;
    j->separate_window = 0;
    EXPECT_EQ(Read(" -1\n garbage that is never read", &j.r), 2);
    EXPECT_EQ(j->separate_window, 1);
    EXPECT_EQ(j->partial_forces_method, 1);
    EXPECT_EQ(j->connection.right.connection_kind, kConnection_Cover_Plates);
    Joint reset;
    Joint_Reset(&reset.r);
    EXPECT_EQ(Write(&j.r), Write(&reset.r));
}

TEST(Joint_File, Newer_Files_Are_Refused_With_The_Warning_Of_Their_Kind) {
    Application app(153);
    struct Case {
        const char* text;
        int kind;
        const char* warning;  // nullptr: no message
    };
    const Case cases[] = {
        {" 19\n 1 1 1\n", kJoint_File_Input,
         "Die Eingabedatei ist aktueller als die Programmversion"},
        {" 19\n", kJoint_File_Exchange, "Die Importdatei ist aktueller als die Programmversion"},
        {" 9999\n", kJoint_File_Viewer, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Message_Capture messages;
        Joint j;
        j->connection.right.row_count = 7;
        EXPECT_EQ(Read(c.text, &j.r, c.kind), 1);
        EXPECT_EQ(j->connection.right.row_count, 7);  // untouched
        if (c.warning)
            EXPECT_NE(messages.Text().find(c.warning), std::string::npos) << messages.Text();
        else
            EXPECT_EQ(messages.Text(), "");
    }
    EXPECT_STREQ(kJoint_Viewer_End_Line, " 9999\n");
}

// Replaces the n-th whitespace-separated value of the text (0 first).
std::string With_Value(const std::string& text, int n, const std::string& value) {
    size_t pos = 0;
    for (int k = 0;; ++k) {
        pos = text.find_first_not_of(" \n", pos);
        const size_t end = text.find_first_of(" \n", pos);
        if (k == n) return text.substr(0, pos) + value + text.substr(end);
        pos = end;
    }
}

// Index of the first value that follows `marker` in the text.
int Value_Index_After(const std::string& text, const std::string& marker) {
    const size_t at = text.find(marker);
    int n = 0;
    size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(" \n", pos);
        if (pos >= at + marker.size()) return n;
        pos = text.find_first_of(" \n", pos);
        ++n;
    }
}

TEST(Joint_File, Bad_Counts_And_Kinds_Refuse_The_File_And_Leave_The_Record) {
    Application app(153);
    Joint source;
    Standard_Joint(source);
    const std::string good = Write(&source.r);
    // Item 25 stands right after the block version's beam part; find it by
    // the joint type line " 0 1 0\n" that follows the right beam.
    const int type_at = Value_Index_After(good, "\n 0 1 0\n") - 3;
    ASSERT_GT(type_at, 0);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"joint type 4", With_Value(good, type_at, "4")},
        {"connection kind -1", With_Value(good, type_at + 1, "-1")},
        {"joint side 3", With_Value(good, type_at + 2, "3")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no number", " x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joint j;
        j->connection.right.row_count = 7;
        j->connection.right.row_pitches[5] = 123.0;
        EXPECT_EQ(Read(c.text, &j.r), 1);
        EXPECT_EQ(j->connection.right.row_count, 7);
        EXPECT_DOUBLE_EQ(j->connection.right.row_pitches[5], 123.0);
    }
}

// A version that overflows int (it would wrap to an old layout) or a
// negative block version is refused with the read fault; the record stays.
TEST(Joint_File, Damaged_Versions_Refuse_The_File_And_Leave_The_Record) {
    Application app(153);
    Joint source;
    Standard_Joint(source);
    const std::string good = Write(&source.r);
    const int block_at = Value_Index_After(good, Block_Version_Line(kJoint_Block_Version)) - 1;
    ASSERT_GT(block_at, 0);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"record version 2^32 + 18", With_Value(good, 0, "4294967314")},
        {"block version -1", With_Value(good, block_at, "-1")},
        {"block version 2^32 + today's",
         With_Value(good, block_at, std::to_string((1LL << 32) + kJoint_Block_Version))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_Capture messages;
        Joint j;
        j->connection.right.row_count = 7;
        EXPECT_EQ(Read(c.text, &j.r), 1);
        EXPECT_EQ(j->connection.right.row_count, 7);
        EXPECT_NE(messages.Text().find("Lesefehler: Anschlussdaten: Versionsnummer ung"),
                  std::string::npos)
            << messages.Text();
    }
}

// Every number of a written file in turn: a real replaced by one that is
// not finite, an integer by one beyond int, refuses the file with the part
// of the file and the field named, and leaves the record as it was.
TEST(Joint_File, Every_Value_Not_Finite_Or_Beyond_Int_Refuses_The_File) {
    Application app(153);
    Joint source;
    Standard_Joint(source);
    const std::string good = Write(&source.r);
    std::vector<std::pair<size_t, size_t>> tokens;  // start and end of every value
    for (size_t pos = good.find_first_not_of(" \n"); pos != std::string::npos;) {
        const size_t end = std::min(good.find_first_of(" \n", pos), good.size());
        tokens.push_back({pos, end});
        pos = good.find_first_not_of(" \n", end);
    }
    int reals = 0, integers = 0;
    for (size_t n = 1; n < tokens.size(); ++n) {
        const auto [start, end] = tokens[n];
        const std::string token = good.substr(start, end - start);
        const bool real = token.find('.') != std::string::npos &&
                          token.find_first_not_of("-0123456789.") == std::string::npos;
        const bool integer = token.find_first_not_of("-0123456789") == std::string::npos;
        if (!real && !integer) continue;  // a name
        // Alternately: nan and -inf, and 2^31 and -10^20 (which "%d" wraps to 0).
        const int k = real ? reals++ : integers++;
        const char* bad =
            real ? (k % 2 ? "-inf" : "nan") : (k % 2 ? "-99999999999999999999" : "2147483648");
        SCOPED_TRACE("value " + std::to_string(n) + " " + token + " -> " + bad);
        Message_Capture messages;
        Joint j;
        j->connection.right.row_count = 7;
        j->connection.right.edge_e2 = 41.0;
        EXPECT_EQ(Read(good.substr(0, start) + bad + good.substr(end), &j.r), 1);
        EXPECT_EQ(j->connection.right.row_count, 7);
        EXPECT_DOUBLE_EQ(j->connection.right.edge_e2, 41.0);
        const std::string said = messages.Text();
        EXPECT_NE(said.find("Lesefehler: "), std::string::npos) << said;
        if (real) {
            EXPECT_NE(said.find("keine endliche Zahl"), std::string::npos) << said;
        }
    }
    EXPECT_GT(reals, 200);
    EXPECT_GT(integers, 100);
}

// Flags, choices and counts outside their ranges refuse the file with the
// part and field named.
TEST(Joint_File, Integers_Outside_Their_Ranges_Refuse_The_File) {
    Application app(153);
    struct Case {
        const char* what;
        std::function<void(Joint_Record&)> edit;
        const char* said;
    };
    const Case cases[] = {
        {"column stiffeners -7", [](Joint_Record& r) { r.connection.column.stiffeners = -7; },
         "Stütze: stiffeners = -7"},
        {"web plates 3", [](Joint_Record& r) { r.connection.right.beam.web_plate_count = 3; },
         "Träger rechts: web_plate_count = 3"},
        {"slip class 4", [](Joint_Record& r) { r.connection.right.slip_class = 4; },
         "Anschluss rechts: slip_class = 4"},
        {"tension rows 21", [](Joint_Record& r) { r.connection.right.tension_rows_top = 21; },
         "Anschluss rechts: tension_rows_top = 21"},
        {"detailed combination INT_MIN",
         [](Joint_Record& r) { r.print_options.detailed_combination = INT_MIN; },
         "detailed_combination = -2147483648"},
        {"weld method INT_MAX", [](Joint_Record& r) { r.weld_method = INT_MAX; },
         "Einstellungen: weld_method = 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Joint source;
        Standard_Joint(source);
        c.edit(source.r);
        const std::string text = Write(&source.r);
        Message_Capture messages;
        Joint j;
        EXPECT_EQ(Read(text, &j.r), 1);
        EXPECT_NE(messages.Text().find(c.said), std::string::npos) << messages.Text();
    }
}

TEST(Joint_File, More_Than_20_Rows_Refuse_The_File) {
    Application app(153);
    Joint source;
    Standard_Joint(source);
    const std::string good = Write(&source.r);
    // Right side: the line of item 30 ends with the row count 3.
    const std::string marker = " 1 3\n 90.000000 170.000000\n";
    ASSERT_NE(good.find(marker), std::string::npos);
    std::string rows21 = " 1 21\n";
    for (int i = 0; i < 20; ++i) rows21 += " 90.000000";
    std::string bad = good;
    bad.replace(good.find(marker), marker.size(), rows21 + "\n");
    Joint j;
    EXPECT_EQ(Read(bad, &j.r), 1);
    // Tension plate rows: item 76 " 1 3 0 ...".
    std::string bad2 = good;
    const size_t t = good.find("\n 1 3 0 200.000000");
    ASSERT_NE(t, std::string::npos);
    bad2.replace(t, 6, "\n 1 99");
    EXPECT_EQ(Read(bad2, &j.r), 1);
}

}  // namespace

namespace {

// A file of an older record version `rv` and block version `v`, written
// item by item as files of those versions hold them.
std::string Old_File(Joint_Record* j, int rv, int v) {
    return Written_By([&](FILE* f) {
        const Joint_Connection& c = j->connection;
        const Column_Member& col = c.column;
        const Joint_Side& s = c.right;
        const Beam_Member& b = s.beam;
        std::fprintf(f, " %d\n %d %d %d\n", rv, j->selected_components, j->checks_enabled,
                     j->uniform_grade);
        EXPECT_EQ(Safety_Factors_Write(f, &j->safety_factors), 0);
        EXPECT_EQ(Material_Write(f, &j->uniform_material), 0);
        EXPECT_EQ(Loads_Write(f, &j->loads), 0);
        std::fprintf(f, " %d\n", v);
        EXPECT_EQ(Write_Profile(f, &col.profile), 0);
        EXPECT_EQ(Plate_Write(f, &col.web_plate), 0);
        EXPECT_EQ(Plate_Write(f, &col.stiffener_plate), 0);
        std::fprintf(f, " %d %d %lf %lf %lf", col.web_plate_count, col.stiffeners,
                     col.stiffener_cope, col.stiffener_weld_flange, col.web_plate_weld);
        if (v >= 2) std::fprintf(f, " %lf", col.stiffener_weld_web);
        if (v >= 7 && v <= 37) std::fprintf(f, " 0");  // old head-plate marker
        std::fprintf(f, "\n");
        if (v >= 10) {
            EXPECT_EQ(Plate_Write(f, &col.diagonal_plate), 0);
        }
        if (v >= 21) std::fprintf(f, " 1.5 2.5");
        if (v >= 27) std::fprintf(f, " 3.5");
        // Right beam.
        EXPECT_EQ(Write_Profile(f, &b.profile), 0);
        std::fprintf(f, " %d %lf %lf %lf  %lf %lf %lf %lf\n", b.stiffeners, b.beam_angle,
                     b.haunch_angle, b.haunch_length, b.haunch_web_thickness, b.haunch_flange_width,
                     b.haunch_flange_thickness, b.haunch_weld);
        if (v >= 3) {
            EXPECT_EQ(Plate_Write(f, &b.stiffener_plate), 0);
            std::fprintf(f, " %lf %lf", b.stiffener_weld_flange, b.stiffener_weld_web);
        }
        if (v >= 9) std::fprintf(f, " %lf", b.stiffener_cope);
        if (v >= 11) {
            EXPECT_EQ(Plate_Write(f, &b.splice_end_plate), 0);
            std::fprintf(f, " %d %lf %lf %lf 0 0 0", b.has_end_plate_splice, b.splice_edge_e2,
                         b.splice_end_eo, b.splice_pitch);
        }
        if (v >= 14) std::fprintf(f, " %d %lf\n", b.haunch_rolled, b.haunch_radius);
        if (v >= 15) {
            EXPECT_EQ(Plate_Write(f, &b.web_plate), 0);
            std::fprintf(f, " %d %lf", b.web_plate_count, b.web_plate_weld);
        }
        if (v >= 29) {  // dropped by the reader
            EXPECT_EQ(Write_Profile(f, &b.profile), 0);
        }
        // Joint kind and right side.
        std::fprintf(f, " %d %d %d\n", c.joint_type, s.connection_kind, c.joint_side);
        EXPECT_EQ(Plate_Write(f, &s.end_plate), 0);
        EXPECT_EQ(Write_Profile(f, &s.angle_profile), 0);
        std::fprintf(f, " %lf %lf %lf %lf %d %lf %lf %lf %d %d %lf %lf %d %d %d\n", s.end_plate_top,
                     s.end_plate_bottom, s.angle_length, s.angle_gap, s.tension_rows_top, s.edge_e2,
                     s.first_row_edge, s.column_end_e1, c.bolt_distance_check, s.angle_rows,
                     s.angle_end_et, s.angle_pitch_pt, s.has_packing, s.shear_rows_top,
                     s.row_count);
        for (int i = 0; i + 1 < s.row_count; ++i) std::fprintf(f, " %lf", s.row_pitches[i]);
        std::fprintf(f, "\n %d\n", s.thread_in_shear_plane);
        EXPECT_EQ(Plate_Write(f, &s.packing_plate), 0);
        EXPECT_EQ(Bolt_Write(f, &s.bolt), 0);
        EXPECT_EQ(Weld_Seam_Write(f, &s.weld_flange_top), 0);
        EXPECT_EQ(Weld_Seam_Write(f, &s.weld_web), 0);
        EXPECT_EQ(Weld_Seam_Write(f, &s.weld_flange_bottom), 0);
        std::fprintf(f, " %d %d %d %d %lf %d", s.tension_rows_bottom, s.slip_class,
                     s.weld_execution, s.bolts_per_row, s.inner_pitch_w2, s.shear_rows_bottom);
        if (v >= 7) std::fprintf(f, " %d", c.four_bolt_method);
        if (v >= 8) std::fprintf(f, " %d %d\n", c.rows_individually, c.limit_bolt_resistance);
        if (v >= 10) {
            EXPECT_EQ(Plate_Write(f, &c.tension_plate), 0);
        }
        if (v >= 11) std::fprintf(f, " %d %lf", c.variant, c.plate_weld_web);
        if (v >= 12) std::fprintf(f, " %lf", c.plate_weld_flange);
        if (v >= 13) std::fprintf(f, " 0");
        if (v >= 16) {
            std::fprintf(f, " %d %lf\n", s.has_thermal_layer, s.thermal_layer_gamma);
            EXPECT_EQ(Plate_Write(f, &s.thermal_layer), 0);
        }
        if (v >= 17) std::fprintf(f, " %lf %d", s.preload_force, s.preload_given);
        if (v >= 18) std::fprintf(f, " %d", c.tstub_welds);
        if (v >= 19) std::fprintf(f, " %d", c.contact_for_stiffener_welds);
        if (v >= 20) std::fprintf(f, " %d", c.angle_leg_bending);
        if (v >= 22) std::fprintf(f, " %lf", s.contact_share);
        if (v >= 23) std::fprintf(f, " %d", c.web_plate_full_penetration);
        if (v >= 24) std::fprintf(f, " %d", c.tension_bolts_elastic);
        if (v >= 25) {
            std::fprintf(f, " %d %lf %lf\n", s.rib, s.rib_weld, s.rib_cope);
            EXPECT_EQ(Plate_Write(f, &s.rib_plate), 0);
        }
        if (v >= 26) std::fprintf(f, " %lf", s.thermal_layer_edge);
        if (v >= 28) std::fprintf(f, " %d", c.tstub_alternative);
        if (v >= 29) {
            std::fprintf(f, " %lf %lf %lf\n", c.beam_gap, c.beam_height_offset, c.web_plate_offset);
            EXPECT_EQ(Splice_Plate_Set_Write(f, &c.cover_plates_top), 0);
            EXPECT_EQ(Splice_Plate_Set_Write(f, &c.cover_plates_web), 0);
            EXPECT_EQ(Splice_Plate_Set_Write(f, &c.cover_plates_bottom), 0);
            std::fprintf(f, " %d", c.auto_bolt_groups);
        }
        if (v >= 30) std::fprintf(f, " %d %d", c.no_height_offset, c.web_plates_position);
        if (v >= 31) std::fprintf(f, " %d", c.contact_compression);
        if (v >= 33) std::fprintf(f, " %lf %d", c.head_plate_thickness, c.head_plate_effective);
        if (v >= 34) std::fprintf(f, " %d", c.check_corresponding_row);
        if (v >= 35) {
            std::fprintf(f, " %d\n", c.simplified_shear);
            for (int i = 0; i < s.row_count; ++i) std::fprintf(f, " %d", s.row_bolts[i]);
        }
        std::fprintf(f, "\n");
        // Print options and option words.
        Print_Options_Write(f, &j->print_options);
        std::fprintf(f, " %d %d %d %d %d %d", j->component_method, j->partial_forces_method,
                     j->rotational_stiffness, j->haunch_checks, j->check_welds, j->component_scope);
        if (rv >= 1)
            std::fprintf(f, " %d %d %d", j->weld_method, j->welds_with_shear, j->stiffener_checks);
        if (rv >= 2) std::fprintf(f, " %d %d", j->check_face_section, j->elastic_plastic);
        if (rv >= 3) std::fprintf(f, " %d", j->column_web_panel);
        if (rv >= 5) std::fprintf(f, " 0");
        if (rv >= 6) std::fprintf(f, " %d", j->buckling_check);
        if (rv >= 7) std::fprintf(f, " %d", j->elastic_shear_panel);
        if (rv >= 8) std::fprintf(f, " %d", j->buckling_method);
        if (rv >= 9) std::fprintf(f, " %d", j->face_section_with_column);
        if (rv >= 10) std::fprintf(f, " %d", j->further_settings);
        if (rv >= 13) std::fprintf(f, " %d %d", j->uniform_bolts, j->splice_load_split);
        std::fprintf(f, "\n");
        if (rv >= 13) {
            EXPECT_EQ(Bolt_Write(f, &j->uniform_bolt), 0);
        }
        if (rv >= 14) std::fprintf(f, " 0 0.0");
        if (rv >= 15) std::fprintf(f, " %d", j->column_forces_from_equilibrium);
        if (rv >= 16) std::fprintf(f, " %d", j->separate_window);
        if (rv >= 17) std::fprintf(f, " %d", j->equilibrium_control);
        std::fprintf(f, "\n");
    });
}

// A standard joint whose sides and options differ from the initial state.
void Old_Fixture(Joint& j) {
    Joint_Reset(&j.r);
    Joint_Connection& c = j->connection;
    c.right.first_row_edge = 45.0;
    c.right.bolt.size = 7;
    c.four_bolt_method = 1;
    c.auto_bolt_groups = 0;
    c.left.first_row_edge = 99.0;
    j->further_settings = 0;
    j->uniform_bolts = 0;
    j->check_welds = 0;
}

TEST(Joint_File, Block_Version_35_Copies_The_Right_Side_To_The_Left) {
    Application app(153);
    Joint source;
    Old_Fixture(source);
    const std::string text = Old_File(&source.r, 17, 35);
    Joint j;
    ASSERT_EQ(Read(text, &j.r), 0) << text;
    const Joint_Connection& c = j->connection;
    EXPECT_DOUBLE_EQ(c.right.first_row_edge, 45.0);
    EXPECT_DOUBLE_EQ(c.left.first_row_edge, 45.0);
    EXPECT_EQ(c.left.bolt.size, 7);
    EXPECT_EQ(c.four_bolt_method, 1);
    EXPECT_EQ(c.left.row_count, c.right.row_count);
}

// Every block version from 6 to 35 (with a record version of its time)
// that Old_File writes is read, its right side copied to the left; the
// four-bolt method comes from the file from version 7 on (before: after
// Wagenknecht, 2).  (Old_File writes the cover plate sets of today, whose
// options versions 29 to 31 lack.)
TEST(Joint_File, Every_Older_Block_Version_Is_Read) {
    Application app(153);
    for (int v = 6; v <= 35; ++v) {
        if (v >= 29 && v <= 31) continue;
        const int rv = std::min(17, v / 2);
        SCOPED_TRACE("block version " + std::to_string(v) + ", record version " +
                     std::to_string(rv));
        Joint source;
        Old_Fixture(source);
        Joint j;
        ASSERT_EQ(Read(Old_File(&source.r, rv, v), &j.r), 0);
        const Joint_Connection& c = j->connection;
        EXPECT_DOUBLE_EQ(c.right.first_row_edge, 45.0);
        EXPECT_DOUBLE_EQ(c.left.first_row_edge, 45.0);
        EXPECT_EQ(c.right.bolt.size, 7);
        EXPECT_EQ(c.four_bolt_method, v >= 7 ? 1 : 2);
    }
}

TEST(Joint_File, Old_Versions_Convert_As_Their_Time_Requires) {
    struct Case {
        int rv, v;
        int four_bolt_method;
        int uniform_bolts;
        int uniform_bolt_size;  // the right bolt's copy for record versions up to 12
    };
    const Case cases[] = {
        {12, 6, 2, 1, 7},  // four-bolt method after Wagenknecht before block version 7
        {12, 7, 1, 1, 7},  // from version 7 read from the file
        {17, 35, 1, 0, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.v);
        Application app(153);
        Joint source;
        Old_Fixture(source);
        source->further_settings = 1;  // item 83 of record version 12 keeps it
        Joint j;
        ASSERT_EQ(Read(Old_File(&source.r, k.rv, k.v), &j.r), 0);
        EXPECT_EQ(j->connection.four_bolt_method, k.four_bolt_method);
        EXPECT_EQ(j->uniform_bolts, k.uniform_bolts);
        EXPECT_EQ(j->uniform_bolt.size, k.uniform_bolt_size);
        EXPECT_EQ(j->further_settings, 1);
    }
}

TEST(Joint_File, Old_Welded_Check_Notices_Only_For_The_Input_File) {
    Application app(153);
    Joint source;
    Old_Fixture(source);
    source->check_welds = 1;
    const std::string text = Old_File(&source.r, 11, 35);
    for (int kind : {kJoint_File_Input, kJoint_File_Viewer}) {
        SCOPED_TRACE(kind);
        Message_Capture messages;
        Joint j;
        ASSERT_EQ(Read(text, &j.r, kind), 0);
        const bool shown =
            messages.Text().find("Nach der konventionellen Methode") != std::string::npos;
        EXPECT_EQ(shown, kind == kJoint_File_Input) << messages.Text();
    }
}

}  // namespace

namespace {

// The line (from 1) of the file text at which `line` stands whole.
int Line_Of(const std::string& text, const std::string& line) {
    const size_t at = ("\n" + text).find("\n" + line + "\n");
    if (at == std::string::npos) return 0;
    return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// The text with its line n (from 1) replaced, or left out when empty.
std::string With_Line(const std::string& text, int n, const char* line) {
    std::string out;
    size_t begin = 0;
    for (int k = 1; begin < text.size(); ++k) {
        const size_t end = text.find('\n', begin) + 1;
        if (k != n)
            out += text.substr(begin, end - begin);
        else if (*line)
            out += std::string(line) + "\n";
        begin = end;
    }
    return out;
}

}  // namespace

// In the refresh run no message box opens: the read fault alone tells what
// stopped the reading and where.  A file of today's versions is read line
// by line: with the pitch line left out, the line of the thread switch
// takes its place and ends before the second pitch, which is named with
// that line.
TEST(Joint_File, Read_Faults_Name_The_Line_Where_Reading_Stopped) {
    Application app(153);
    Joint j;
    Standard_Joint(j);
    const std::string text = Write(&j.r);
    const std::string block_line = Version_Line(kJoint_Block_Version);
    const int block = Line_Of(text, block_line.substr(0, block_line.size() - 1));
    const int pitches = Line_Of(text, " 90.000000 170.000000");
    ASSERT_GT(block, 1);
    ASSERT_GT(pitches, block);
    // The message of a version one above today's.
    auto newer = [](const char* what, int version, int line) {
        return "Lesefehler: Anschlussdaten: " + std::string(what) + " " +
               std::to_string(version + 1) + " ist neuer als die des Programms (" +
               std::to_string(version) +
               "): die Datei ist mit einer neueren Programmversion geschrieben (Zeile " +
               std::to_string(line) + ")\n";
    };
    auto newer_line = [](int version) {
        const std::string line = Version_Line(version + 1);
        return line.substr(0, line.size() - 1);
    };
    const struct {
        const char* what;
        std::string text;
        std::string said;
    } cases[] = {
        {"a newer file", With_Line(text, 1, newer_line(kJoint_File_Version).c_str()),
         newer("Dateiversion", kJoint_File_Version, 1)},
        {"a newer connection block",
         With_Line(text, block, newer_line(kJoint_Block_Version).c_str()),
         newer("Version", kJoint_Block_Version, block)},
        {"the pitch line left out", With_Line(text, pitches, ""),
         "Anschluss rechts: pitches: die Zeile endet vor diesem Wert (ein Wert zu wenig) (Zeile " +
             std::to_string(pitches) + ")\n"},
        {"cut after the pitches", text.substr(0, text.find('\n', text.find(" 90.000000 170")) + 1),
         "(Zeile " + std::to_string(pitches + 1) + ")\n"},
    };
    int refresh = 1;
    Register_Refresh_Mode(&refresh);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Message_Capture messages;
        Joint read;
        read->connection.right.row_count = 7;
        EXPECT_EQ(Read(c.text, &read.r), 1);
        EXPECT_EQ(read->connection.right.row_count, 7);  // untouched
        const std::string said = cp850::To_Utf8(messages.Text().c_str());
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
    Register_Refresh_Mode(nullptr);
}

// A bolt record of a table size with another size's d and A_s (M24 written
// with M20's 20 mm and 245 mm²) is computed with its size's values, and the
// reader keeps the note the input log gives; a record with its own
// dimensions and one that agrees get none.  The note lasts while the
// record keeps the size it was read with.
TEST(Joint_File, Bolt_Size_Against_Its_Dimensions_Is_Noted) {
    Application app(153);
    struct Case {
        int user_dimensions;
        double d, A_s;
        bool noted;
    };
    for (const Case& k :
         {Case{0, 20.0, 245.0, true}, Case{1, 20.0, 245.0, false}, Case{0, 24.0, 353.0, false}}) {
        SCOPED_TRACE(k.d);
        Joint j;
        Standard_Joint(j);
        j->uniform_bolts = 1;
        Bolt& b = j->uniform_bolt;
        b.size = kBolt_M24;
        b.user_dimensions = k.user_dimensions;
        b.d = k.d;
        b.A_s = k.A_s;
        Joint read;
        ASSERT_EQ(Read(Write(&j.r), &read.r), 0);
        const std::vector<std::string> notes = Joint_Read_Bolt_Notes(&read.r);
        ASSERT_EQ(notes.size(), k.noted ? 1u : 0u);
        if (!k.noted) continue;
        EXPECT_EQ(cp850::To_Utf8(notes[0].c_str()),
                  "Einheitliche Schraube: M24 mit d = 20.0 mm, A╬\\s╬r = 245 mm² angegeben, "
                  "gerechnet mit d = 24.0 mm, A╬\\s╬r = 353 mm² der Größe M24");
        read->uniform_bolt.size = kBolt_M27;  // changed since: the note is gone
        EXPECT_TRUE(Joint_Read_Bolt_Notes(&read.r).empty());
    }
}

// Read faults of a hand-edited file named where they stand (the fixture's
// n-th value is n + 0.25): a line one value short, a line one value long,
// a real in an integer field and a decimal comma name their own field and
// line, not the next value's; a steel grade outside the grade table (the
// carbon steels 0 to 25, the stainless 26 to 30) is refused unless the
// material's strengths are the user's.
TEST(Joint_File, Hand_Edit_Faults_Are_Named_Where_They_Stand) {
    Application app(153);
    std::ifstream in(JD_SOURCE_DIR "/tests/joint/data/every_field.INP", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int plate = Line_Of(text, " 382.250000 383.250000 384.250000");
    const int side = Line_Of(text,
                             " 440.250000 441.250000 442.250000 443.250000 2 445.250000 446.250000 "
                             "447.250000 2 2 450.250000 451.250000 2 2 4");
    ASSERT_GT(plate, 0);
    ASSERT_GT(side, 0);
    auto edit = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    const std::string at_side = " (Zeile " + std::to_string(side) + ")";
    const struct {
        const char* what;
        std::string text;
        std::string said;
        int result;
    } cases[] = {
        {"plate line one short", edit(" 383.250000 384.250000\n", " 383.250000\n"),
         "Lesefehler: Blechdaten: l: die Zeile endet vor diesem Wert (ein Wert zu wenig) (Zeile " +
             std::to_string(plate) + ")\nLesefehler: Anschlussdaten: Anschluss rechts: end_plate",
         1},
        {"plate line one long", edit(" 383.250000 384.250000\n", " 383.250000 384.250000 5\n"),
         "Lesefehler: Blechdaten: l: danach steht noch ein Wert (ein Wert zu viel in der Zeile) "
         "(Zeile " +
             std::to_string(plate) + ")",
         1},
        {"material line one long", edit(" 399.250000 400.250000\n", " 399.250000 400.250000 7\n"),
         "Lesefehler: Materialdaten: f_u_over80: danach steht noch ein Wert (ein Wert zu viel in "
         "der Zeile) (Zeile " +
             std::to_string(plate + 2) + ")",
         1},
        {"side line one long", edit(" 2 2 4\n", " 2 2 4 5\n"),
         "Anschluss rechts: row_count: danach steht noch ein Wert (ein Wert zu viel in der "
         "Zeile)" +
             at_side,
         1},
        {"real in an integer field", edit(" 443.250000 2 445", " 443.250000 2.5 445"),
         "Anschluss rechts: tension_rows_top: keine ganze Zahl" + at_side, 1},
        {"decimal comma", edit(" 445.250000 ", " 445,250000 "),
         "Anschluss rechts: edge_e2: Dezimalkomma statt Dezimalpunkt" + at_side, 1},
        {"grade 40", edit("\n 119 1 ", "\n 40 0 "),
         "Materialdaten: grade = 40: keine Stahlgüte der Tabelle (0 bis 30) (Zeile 7)", 1},
        {"grade 30, stainless", edit("\n 119 1 ", "\n 30 0 "), "", 0},
    };
    int refresh = 1;
    Register_Refresh_Mode(&refresh);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Message_Capture messages;
        Joint read;
        EXPECT_EQ(Read(c.text, &read.r), c.result);
        const std::string said = messages.Text();  // the window shows UTF-8
        if (c.result) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
    }
    Register_Refresh_Mode(nullptr);
}
