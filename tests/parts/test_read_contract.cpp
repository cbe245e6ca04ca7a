// The contract of every part-record reader: damaged input gives the failure
// code, says what is wrong and leaves the caller's record byte for byte as
// it was.
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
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

namespace {

constexpr size_t kTen_MB = 10 * 1024 * 1024;

struct Reader {
    const char* name;
    std::string sound;  // what the writer makes of a sound record
    // Reads the text into a record unlike the written one; the result code,
    // and whether the record kept every byte.
    std::function<int(const std::string& text, bool* unchanged)> read;
    // What is said of damage right after the version: a section that starts
    // with the section of a part misses that part's version.
    bool nested_first = false;
};

template <class R>
Reader Make_Reader(const char* name, const R& written, const R& target,
                   int (*write)(FILE*, const R*), int (*read)(FILE*, R*)) {
    static_assert(std::is_trivially_copyable_v<R>);
    Reader r{name, Written_By([&](FILE* f) { EXPECT_EQ(write(f, &written), 0); }), {}};
    r.read = [target, read](const std::string& text, bool* unchanged) {
        R record, before;
        std::memcpy(&record, &target, sizeof record);
        std::memcpy(&before, &target, sizeof before);
        Read_Stream in(text);
        const int code = read(in.f, &record);
        *unchanged = std::memcmp(&record, &before, sizeof record) == 0;
        return code;
    };
    return r;
}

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

Weld_Seam Fillet(double a, double l) {
    Weld_Seam w;
    Weld_Seam_Init(&w);
    w.kind = kWeld_Fillet;
    w.a = a, w.l = l, w.l_w = l, w.angle = 90.0, w.e = 1.5;
    return w;
}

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
    wc.seam = Fillet(5.0, 200.0);
    wc.plate1 = Plate_Of(12, 200, 300, 2);
    wc.plate2 = Plate_Of(15, 250, 300, 0);
    wc.N_Ed = 150e3;
    wc_target.N_Ed = -20e3;

    Steel_Profile bar, profile_target;
    Set_Default_Flat_Bar_100x10(&bar);
    Init_Profile(&profile_target);
    profile_target.d1 = 7.0;

    Print_Options options, options_target;
    Print_Options_Defaults(&options);
    Print_Options_Defaults(&options_target);
    options.graphics = 0;
    options.final_tolerance = 2.5;

    Reader connection =
        Make_Reader("weld connection", wc, wc_target, Weld_Connection_Write, Weld_Connection_Read);
    connection.nested_first = true;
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

struct Damage {
    const char* name;
    std::string text;
    const char* message;  // part of what the message window shows
};

std::vector<Damage> Damages_Of(const std::string& sound, bool nested_first) {
    const size_t line_end = sound.find('\n') + 1;
    const std::string head = sound.substr(0, line_end), body = sound.substr(line_end);
    const int version = std::stoi(head);
    const std::string trimmed = sound.substr(0, sound.find_last_not_of(" \n") + 1);
    const char* short_read = "unvollständig oder fehlerhaft"_cp;
    const char* bad_version = "Versionsnummer ungültig"_cp;
    const char* after_head = nested_first ? "Versionsnummer fehlt" : short_read;
    return {
        {"empty", "", "Versionsnummer fehlt"},
        {"cut at half", sound.substr(0, sound.size() / 2), short_read},
        {"last item missing", trimmed.substr(0, trimmed.find_last_of(" \n")), short_read},
        {"newer version", " " + std::to_string(version + 1) + "\n" + body,
         "Die Eingabedatei ist aktueller als die Programmversion"},
        {"negative version", " -1\n" + body, bad_version},
        {"version beyond int", " 4294967297\n" + body, bad_version},  // 2^32 + 1 reads as 1
        {"version of 10 MB digits", std::string(kTen_MB, '9') + "\n" + body, bad_version},
        {"10 MB line", head + std::string(kTen_MB, 'x') + "\n" + body, after_head},
        {"10 MB run of digits", head + std::string(kTen_MB, '7'),
         nested_first ? bad_version : short_read},
        {"UTF-8 bytes", head + "\xC3\xA4\xE2\x82\xAC " + body, after_head},
        {"NUL and 0xFF", head + std::string("\0\xFF", 2) + body, after_head},
    };
}

TEST(ReadContract, DamagedSectionsLeaveTheRecordAsItWas) {
    for (const Reader& reader : Part_Readers()) {
        bool unchanged = false;
        {  // the sound text is read and changes the record
            Message_Capture window;
            EXPECT_EQ(reader.read(reader.sound, &unchanged), 0) << reader.name;
            EXPECT_FALSE(unchanged) << reader.name;
            EXPECT_EQ(window.Text(), "") << reader.name;
        }
        for (const Damage& d : Damages_Of(reader.sound, reader.nested_first)) {
            Message_Capture window;
            EXPECT_EQ(reader.read(d.text, &unchanged), 1) << reader.name << ": " << d.name;
            EXPECT_TRUE(unchanged) << reader.name << ": " << d.name;
            EXPECT_TRUE(Contains(window.Text(), cp850::To_Utf8(d.message)))
                << reader.name << ": " << d.name << "\n"
                << window.Text();
        }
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
    for (int bad : {-2000000000, 1000000, 2147483647}) {
        Bolt b = bolt;
        b.size = bad;
        rows.push_back(Make_Reader("bolt size", b, bolt, Bolt_Write, Bolt_Read));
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
