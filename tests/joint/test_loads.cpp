// Load combinations: allocation, the file section in its versions, the
// removal of empty combinations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "annex/annex_fixture.h"
#include "joint/loads.h"
#include "joint_test.h"
#include "platform/capture.h"
#include "platform/cp850.h"

namespace {

using annex_test::Written_By;

// Tests the load combinations of a joint: allocation, writing and reading the file section,
// copying, converting between tables and dropping empty combinations. A combination has one entry
// in each of three parallel arrays, face_axis_loads, node_loads and face_plane_loads, and
// input_mode says which of them, if any, is in force, so removal has to keep the three aligned by
// index. The reading tests put a written or composed text through Stream into Loads_Read, with an
// Application set up beforehand, and compare fields or the text written again. Loads owns the
// arrays and frees them when a test ends, even early.
struct Loads {
    Joint_Loads l{};
    Loads(int count, int mode) { Loads_Alloc(&l, count, mode); }
    ~Loads() { Loads_Free(&l); }
    Joint_Loads* operator->() { return &l; }
};

// Holds a text as a temporary file that is rewound for reading and vanishes when closed. The
// length is passed explicitly, so a text with a zero byte inside, as one of the refused sections
// has, reaches the reader whole.
struct Stream {
    FILE* f;
    explicit Stream(const std::string& text) : f(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
    }
    ~Stream() { std::fclose(f); }
};

// Writes the name and the first forces of a combination; forces not given keep what they held, so
// an empty list only renames. The caller keeps the name within its field and the list within the
// twelve forces.
void Set(Load_Combination& c, const char* name, std::initializer_list<double> forces) {
    std::strcpy(c.name, name);
    int k = 0;
    for (double f : forces) c.forces[k++] = f;
}

TEST(Loads, Alloc_Gives_At_Least_One_Blank_Combination) {
    for (int count : {0, -4}) {
        Loads loads(count, 1);
        EXPECT_EQ(loads->count, 1);
        EXPECT_EQ(loads->input_mode, 1);
        EXPECT_STREQ(loads->face_plane_loads[0].name, " ");
        EXPECT_EQ(Load_Combination_Has_Forces(&loads.l, 0), 0);
    }
}

TEST(Loads, Section_Written_Byte_For_Byte_And_Read_Back) {
    Loads loads(1, kLoads_Node);
    loads->with_cantilever = 1;
    Set(loads->face_axis_loads[0], "Eigengewicht", {1000.5});
    Set(loads->node_loads[0], "Lk mit einem Namen, der 40 Zeichen übersteigt"_cp,
        {0, 2.5e7, -3000});
    Set(loads->face_plane_loads[0], "    ", {});
    // Writing pads names to 40 characters and puts ~ for blanks: Eigengewicht has 12 letters and
    // gets 28 of them. The long name is cut after its 40th character, and its umlaut counts as one
    // because in CP850 it is the single byte 0x81.
    const std::string text = Written_By([&](FILE* f) { EXPECT_EQ(Loads_Write(f, &loads.l), 0); });
    const std::string zeros3 = " 0.000000 0.000000 0.000000";
    const std::string expected =
        " 6\n 1 1 1 0\n"
        " 0 Eigengewicht~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
        " 1000.500000 0.000000 0.000000" +
        zeros3 + zeros3 + zeros3 +
        "\n"
        " 0 Lk~mit~einem~Namen,~der~40~Zeichen~\x81"
        "bers\n"
        " 0.000000 25000000.000000 -3000.000000" +
        zeros3 + zeros3 + zeros3 +
        "\n"
        " 0 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n" +
        zeros3 + zeros3 + zeros3 + zeros3 + "\n";
    EXPECT_EQ(text, expected);
    // The names in memory are those of the file.
    EXPECT_STREQ(loads->node_loads[0].name,
                 "Lk mit einem Namen, der 40 Zeichen \x81"
                 "bers");
    // Writing also alters the loads: the four blanks were trimmed to an empty name in memory, so
    // the memory agrees with what a later read returns.
    EXPECT_STREQ(loads->face_plane_loads[0].name, "");

    Application app(153);
    // Starts with three combinations in mode 0, so the count of 1 expected below has to come from
    // the file.
    Loads back(3, 0);
    Stream in(text);
    ASSERT_EQ(Loads_Read(in.f, &back.l), 0);
    EXPECT_EQ(back->count, 1);
    EXPECT_EQ(back->with_cantilever, 1);
    EXPECT_STREQ(back->face_axis_loads[0].name, "Eigengewicht");
    EXPECT_STREQ(back->face_plane_loads[0].name, "");
    EXPECT_DOUBLE_EQ(back->node_loads[0].forces[1], 2.5e7);
    EXPECT_EQ(Written_By([&](FILE* f) { EXPECT_EQ(Loads_Write(f, &back.l), 0); }), text);
}

// The 12000 stands at index 9, the first value of the fourth section, which the older versions use
// differently.
const char* const kArrays12 = " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 12000.0 0.0 0.0\n";

TEST(Loads, Version_4_Moves_Section_4_To_Shear) {
    Application app(153);
    const std::string text =
        std::string(" 4\n 0 1 1\n 0 A\n") + kArrays12 + " 0 B\n" + kArrays12 + " 0 C\n" + kArrays12;
    Loads loads(1, 0);
    Stream in(text);
    ASSERT_EQ(Loads_Read(in.f, &loads.l), 0);
    EXPECT_EQ(loads->with_cantilever, 1);
    for (const Load_Combination* a :
         {loads->face_axis_loads, loads->node_loads, loads->face_plane_loads}) {
        EXPECT_DOUBLE_EQ(a[0].forces[9], 0.0);
        // Section 4 covers indices 9 to 11; the value read at 9 has to end at 11 in all three
        // arrays, leaving 0 behind.
        EXPECT_DOUBLE_EQ(a[0].forces[11], 12000.0);
    }
}

TEST(Loads, Version_2_Third_Array_And_Frame_Corner_Notice) {
    Application app(154);
    Message_Capture messages;
    // Third array, section 2 of version 2: M, N, a dropped value, V.
    const std::string text = std::string(" 2\n 2 1\n 0 A\n") + kArrays12 + " 0 B\n" + kArrays12 +
                             " 0 C\n 1 2 3 40 50 99 60 7 8 9 5000 0 0\n";
    Loads loads(1, 0);
    Stream in(text);
    ASSERT_EQ(Loads_Read(in.f, &loads.l), 0);
    const double* f = loads->face_plane_loads[0].forces;
    // The first section is taken as it stands. In the second, 40 50 99 60 becomes 50, 40, 60: the
    // first two change places and 99 is dropped. The third stays 7, 8, 9, and the 5000 of the
    // fourth moves from its first to its last value, as in version 4.
    const double want[12] = {1, 2, 3, 50, 40, 60, 7, 8, 9, 0, 0, 5000};
    for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(f[k], want[k]) << k;
    EXPECT_NE(messages.Text().find("Rahmeneckvariante 2"), std::string::npos);
}

// A refused section says why and leaves the loads as they were: the same
// arrays, the same text written.
TEST(Loads, Read_Refuses_Bad_Input) {
    Application app(153);
    struct Case {
        std::string text;
        const char* message;
    };
    const char* short_read = "Lastdaten: unvollständig oder fehlerhaft"_cp;
    const char* bad_count = "Anzahl der Lastfälle außerhalb des Bereichs"_cp;
    const Case cases[] = {
        {" 7\n 1 1 0 0\n", "Die Eingabedatei ist aktueller als die Programmversion"},
        {" -1\n 1 1 0 0\n", "Versionsnummer ungültig"_cp},
        {" 4294967302\n 1 1 0 0\n", "Versionsnummer ungültig"_cp},  // 2^32 + 6 reads as 6
        {" 6\n 1 10001 0 0\n", bad_count},  // more combinations than any position holds
        {" 6\n 1 -5 0 0\n", bad_count},
        {" 6\n 1 4294967297 0 0\n", bad_count},                      // 2^32 + 1 reads as 1
        {" 6\n 7 1 0 0\n", "Eingabeart außerhalb des Bereichs"_cp},  // no such input mode
        {" 6\n 1 1 0 0\n 0 ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ 1 2 3\n",
         short_read},
        // A section cut within its forces, and one whose third force is no number.
        {" 6\n 1 1 0 0\n 0 LK1\n 1 2 3 4 5", short_read},
        {" 6\n 1 1 0 0\n 0 LK1\n 1 2 x 4 5 6 7 8 9 10 11 12\n", short_read},
        {"", "Lastdaten: Versionsnummer fehlt"},
        {" 6\n" + std::string(10 * 1024 * 1024, 'x'), short_read},
        {" 6\n 1 1 0 0\n" + std::string("\0\xFF", 2), short_read},
        // Forces that are not finite, named with their combination and place.
        {" 6\n 1 1 0 0\n 0 LK1\n 1 nan 3 0 0 0 0 0 0 0 0 0\n 0 LK1\n 0 0 0 0 0 0 0 0 0 0 0 0\n"
         " 0 LK1\n 0 0 0 0 0 0 0 0 0 0 0 0\n",
         "Lk 1: face_axis_loads.forces[1] = nan: keine endliche Zahl"},
        {" 6\n 1 1 0 0\n 0 LK1\n 0 0 0 0 0 0 0 0 0 0 0 0\n 0 LK1\n 0 0 0 0 0 0 0 0 0 0 0 0\n"
         " 0 LK1\n 0 0 0 0 0 0 0 0 0 0 0 -inf\n",
         "Lk 1: face_plane_loads.forces[11] = -inf: keine endliche Zahl"},
        {" 6\n 1 1 2 0\n", "with_cantilever = 2 liegt nicht zwischen 0 und 1"},
        {" 6\n -99999999999999999999 1 0 0\n", "Eingabeart außerhalb des Bereichs"_cp},  // not 0
    };
    for (const Case& c : cases) {
        // Only the start of the text is traced, because one case is 10 MB long.
        SCOPED_TRACE(c.text.substr(0, 80));
        Loads loads(2, 0);
        Set(loads->face_axis_loads[1], "LK~2", {5.0, 6.0});
        // Comparing this pointer after the read shows that a refused section replaced no array;
        // the texts written before and after show that the content is unchanged.
        const Load_Combination* arrays = loads->face_axis_loads;
        const std::string before =
            Written_By([&](FILE* f) { EXPECT_EQ(Loads_Write(f, &loads.l), 0); });
        Message_Capture window;
        Stream in(c.text);
        EXPECT_EQ(Loads_Read(in.f, &loads.l), 1);
        EXPECT_EQ(loads->face_axis_loads, arrays);
        EXPECT_EQ(Written_By([&](FILE* f) { EXPECT_EQ(Loads_Write(f, &loads.l), 0); }), before);
        EXPECT_NE(window.Text().find(cp850::To_Utf8(c.message)), std::string::npos)
            << window.Text();
    }
}

TEST(Loads, Cover_Plate_Splice_Keeps_Beam_Node_Forces_Only) {
    Application app(165);
    Loads loads(1, 0);
    Set(loads->face_axis_loads[0], "A", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Set(loads->node_loads[0], "A", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Set(loads->face_plane_loads[0], "A", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const std::string text = Written_By([&](FILE* f) { EXPECT_EQ(Loads_Write(f, &loads.l), 0); });
    Loads back(1, 0);
    Stream in(text);
    ASSERT_EQ(Loads_Read(in.f, &back.l), 0);
    EXPECT_EQ(back->input_mode, kLoads_Node);
    for (int k = 0; k < 12; ++k) {
        EXPECT_DOUBLE_EQ(back->face_axis_loads[0].forces[k], 0.0);
        EXPECT_DOUBLE_EQ(back->face_plane_loads[0].forces[k], 0.0);
        // The first two sections, indices 0 to 5, keep 1 to 6; the other two are cleared.
        EXPECT_DOUBLE_EQ(back->node_loads[0].forces[k], k < 6 ? k + 1.0 : 0.0);
    }
    // The file chose the face forces: the splice does not compute with
    // them, and the read keeps which array held them for the print list.
    EXPECT_EQ(back->unused_input_mode, kLoads_Face_Axis_EC3);
    // The copy is allocated separately in mode 1, so the value found in it afterwards shows that
    // Loads_Copy carries the field along.
    Loads copy(1, 1);
    Loads_Copy(&back.l, &copy.l);
    EXPECT_EQ(copy->unused_input_mode, kLoads_Face_Axis_EC3);
}

// Which array a cover-plate splice file had in force, by its mode and what
// the array holds: only an array with forces that are dropped is named.
TEST(Loads, Cover_Plate_Splice_Names_An_Unused_Array_Of_Forces) {
    struct Case {
        int mode;
        bool forces;
        int unused;
    } const cases[] = {
        {kLoads_Face_Axis_EC3, true, kLoads_Face_Axis_EC3},
        {kLoads_Face_Plane, true, kLoads_Face_Plane},
        {kLoads_Face_Axis_Statics, true, kLoads_Face_Axis_Statics},
        {kLoads_Face_Axis_EC3, false, -1},
        {kLoads_Node, true, -1},
        {kLoads_None, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Application 153 reads the same texts as a control, and no array is reported as unused
        // there. In 165 the face-plane mode with forces gives kLoads_Face_Plane, while the case
        // without forces, the node mode and kLoads_None leave -1.
        for (int app : {153, 165}) {
            Application application(app);
            Loads loads(1, c.mode);
            if (c.forces)
                for (Load_Combination* a :
                     {loads->face_axis_loads, loads->node_loads, loads->face_plane_loads})
                    Set(a[0], "A", {0, 110e6, 80e3});
            const std::string text =
                Written_By([&](FILE* f) { EXPECT_EQ(Loads_Write(f, &loads.l), 0); });
            Loads back(1, 0);
            Stream in(text);
            ASSERT_EQ(Loads_Read(in.f, &back.l), 0);
            EXPECT_EQ(back->unused_input_mode, app == 165 ? c.unused : -1) << app;
        }
    }
}

TEST(Loads, Remove_Empty_Keeps_The_Arrays_Paired) {
    struct Case {
        const char* name;
        int mode;
        double forces[4];  // M of section 1 of each combination in the array in force
        int count;
        const char* names;  // first letters of the remaining names, in every array
    };
    // A moment counts as empty up to 0.001 either way, so 0.001 and -0.001 go and 0.0011 stays.
    // With 0, 5, 6 the first is removed and B and C move up. If all are empty the last one, C,
    // remains, because one combination has to be left.
    const Case cases[] = {
        {"first of three empty", kLoads_Node, {0, 5, 6, 0}, 2, "BC"},
        {"all empty", kLoads_Node, {0, 0.001, -0.001, 0}, 1, "C"},
        {"0.0011 counts as loaded", kLoads_Face_Plane, {0.0011, 0, 1, 0}, 2, "AC"},
        {"mode 3 removes nothing", kLoads_None, {0, 0, 0, 0}, 3, "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loads loads(3, c.mode);
        for (int i = 0; i < 3; ++i) {
            const char name[2] = {char('A' + i), 0};
            for (Load_Combination* a :
                 {loads->face_axis_loads, loads->node_loads, loads->face_plane_loads})
                Set(a[i], name, {});
            // The 100 in every combination of the first array would keep all three if the removal
            // looked there.
            loads->face_axis_loads[i].forces[0] = 100;  // not the array in force
            Load_Combination* in_force = Loads_Array_In_Force(&loads.l);
            // With kLoads_None there is no array in force and the pointer is null.
            if (in_force) in_force[i].forces[1] = c.forces[i];
        }
        Loads_Remove_Empty(&loads.l);
        ASSERT_EQ(loads->count, c.count);
        for (int i = 0; i < c.count; ++i) {
            const char want[2] = {c.names[i], 0};
            EXPECT_STREQ(loads->face_axis_loads[i].name, want);
            EXPECT_STREQ(loads->node_loads[i].name, want);
            EXPECT_STREQ(loads->face_plane_loads[i].name, want);
        }
    }
}

TEST(Loads, Copy_And_Convert) {
    Loads source(2, kLoads_Face_Plane);
    source->unhaunched_axis = 1;
    Set(source->face_axis_loads[1], "Wind", {0, 1});
    Set(source->face_plane_loads[1], "anders", {0, 0, 0, 7});
    // The target starts larger, so the count of 2 shows that the copy takes the source's size too.
    Loads target(5, 0);
    Loads_Copy(&source.l, &target.l);
    EXPECT_EQ(target->count, 2);
    EXPECT_EQ(target->input_mode, kLoads_Face_Plane);
    EXPECT_EQ(target->unhaunched_axis, 1);
    EXPECT_STREQ(target->face_plane_loads[1].name, "anders");

    // The edited third array into the first, then into the second.
    Loads_Convert(&target.l, 2, 0);
    Loads_Convert(&target.l, 2, 1);
    EXPECT_STREQ(target->face_axis_loads[1].name, "anders");
    EXPECT_DOUBLE_EQ(target->node_loads[1].forces[3], 7.0);
    // Into the third array the names come from the first.
    Set(target->face_axis_loads[1], "erste", {});
    // The second array is the source, yet the expected name is erste, which only the first array
    // was given.
    Loads_Convert(&target.l, 1, 2);
    EXPECT_STREQ(target->face_plane_loads[1].name, "erste");
    EXPECT_DOUBLE_EQ(target->face_plane_loads[1].forces[3], 7.0);
}

TEST(Loads, Store_Tables_Makes_Every_Array_The_Edited_One) {
    // One case per edited table: afterwards the three arrays hold its names
    // and forces; the third takes its names through the first.
    for (int edited = 0; edited < 3; ++edited) {
        SCOPED_TRACE(edited);
        Loads loads(2, kLoads_Node);
        Load_Combination* arrays[3] = {loads->face_axis_loads, loads->node_loads,
                                       loads->face_plane_loads};
        // The tables get different leading forces, 10, 11 and 12, and an old name. A table that
        // was not replaced would therefore fail both on its name and on forces[0], which is 0 in
        // the edited one.
        for (int a = 0; a < 3; ++a) Set(arrays[a][1], "alt", {double(a + 10)});
        Set(arrays[edited][1], "LK 2", {0, 1.5e6, -3000, 0, 0, 0, 0, 0, 0, 0, 0, 12000});
        Loads_Store_Tables(&loads.l, edited);
        for (const Load_Combination* a :
             {loads->face_axis_loads, loads->node_loads, loads->face_plane_loads}) {
            EXPECT_STREQ(a[1].name, "LK 2");
            EXPECT_DOUBLE_EQ(a[1].forces[0], 0.0);
            EXPECT_DOUBLE_EQ(a[1].forces[1], 1.5e6);
            EXPECT_DOUBLE_EQ(a[1].forces[2], -3000.0);
            EXPECT_DOUBLE_EQ(a[1].forces[11], 12000.0);
        }
    }
    // A table number outside 0..2 changes nothing.
    Loads loads(1, kLoads_Node);
    Set(loads->node_loads[0], "bleibt", {1});
    Loads_Store_Tables(&loads.l, 3);
    Loads_Store_Tables(&loads.l, -1);
    Loads_Store_Tables(nullptr, 0);
    EXPECT_STREQ(loads->node_loads[0].name, "bleibt");
    EXPECT_STREQ(loads->face_axis_loads[0].name, " ");
    // The table numbers match the second argument of Loads_Store_Tables: 0 for the first array, 2
    // for the third. The -1 for a mode without a table, or for an unknown one such as 5, is a
    // number that call ignores.
    EXPECT_EQ(Loads_Edited_Table(kLoads_Face_Axis_Statics), 0);
    EXPECT_EQ(Loads_Edited_Table(kLoads_Face_Plane), 2);
    EXPECT_EQ(Loads_Edited_Table(kLoads_None), -1);
    EXPECT_EQ(Loads_Edited_Table(5), -1);
}

TEST(Loads, Mode_4_Stores_The_Tables_At_The_Start_And_A_Splice_Takes_Mode_1) {
    struct Case {
        const char* what;
        int mode, joint_type;
        int mode_after;
        bool stored;
    };
    // In mode 4 the first table is copied to the other two, so node_loads[0].forces[1] becomes
    // 2e6. A beam splice then goes on in mode 1, whose forces are in node_loads, and finds the
    // same values there. In mode 0 nothing is copied, even for a splice, and the blank name stays.
    const Case cases[] = {
        {"beam-column joint keeps mode 4", kLoads_Face_Axis_Statics, kJoint_Beam_Column,
         kLoads_Face_Axis_Statics, true},
        {"beam splice goes to mode 1", kLoads_Face_Axis_Statics, kJoint_Beam_Splice, kLoads_Node,
         true},
        {"mode 0 is left alone", kLoads_Face_Axis_EC3, kJoint_Beam_Splice, kLoads_Face_Axis_EC3,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loads loads(1, c.mode);
        Set(loads->face_axis_loads[0], "LK", {0, 2e6});
        Loads_Start_Position(&loads.l, c.joint_type);
        EXPECT_EQ(loads->input_mode, c.mode_after);
        EXPECT_DOUBLE_EQ(loads->node_loads[0].forces[1], c.stored ? 2e6 : 0.0);
        EXPECT_STREQ(loads->face_plane_loads[0].name, c.stored ? "LK" : " ");
    }
}

}  // namespace
