// Annex list, active annex and NAD files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "annex/nad_legacy.h"
#include "annex_fixture.h"
#include "platform/capture.h"
#include "platform/cp850.h"
#include "platform/fresh_process.h"
#include "platform/wrx_files.h"
#include "printlist/text_utils.h"

using namespace annex_test;

namespace {

// A user annex file with a header and an EN 1993 section.
std::string User_Annex(int flag, const std::string& name, int variant, double gamma_M1 = 1.05) {
    char body[200];
    std::snprintf(body, sizeof body, " EC3-1 Parameter\n 3 1.0 %.2f 1.25 1.0 1.0 1.25 0 1.0\n",
                  gamma_M1);
    return "NAD/Version 1\n\n " + std::to_string(flag) + " \xAE" + name + "\xAF " +
           std::to_string(variant) + "\n\n\n#EC3\n" + body;
}

std::vector<std::string> Listed_Names() {
    std::vector<std::string> names;
    for (const NAD_Entry& e : NAD_List()) names.push_back(e.name);
    return names;
}

}  // namespace

TEST_F(Annex_Test, FirstRequestLoadsTheGermanAnnex) {
    Install_Builtin_Annexes();
    const EC3_Params* ec3 = NAD_Get_EC3();
    ASSERT_NE(ec3, nullptr);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(ec3->ec3_8.eta, 1.2);
    EXPECT_EQ(ec3->variant, 1);
    EXPECT_EQ(NAD_Get_Variant(), 1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_STREQ(NAD_Get_Display_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_Flag_Index(), 18);
    EXPECT_STREQ(Active_NAD_Record()->name, "Deutschland");

    // The standard set comes from Standard.NAD; the part pointer stays valid.
    NAD_Set_Current_Name("EC-Standardparameter");
    EXPECT_EQ(NAD_Activate(), 1);
    EXPECT_EQ(NAD_Get_EC3(), ec3);
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(NAD_Get_Variant(), 0);
    EXPECT_EQ(NAD_Get_Flag_Index(), 19);
}

// Without its file no annex lends its name to the defaults: in the window
// the built-in recommended values stand under their own name (the user is
// told); in a refresh the name stays and the program is told that the
// values were not read, so that it computes nothing under it.
TEST_F(Annex_Test, WithoutTheAnnexFileTheRecommendedValuesStandUnderTheirName) {
    const EC3_Params* ec3 = NAD_Get_EC3();
    EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_M1, 1.0);  // EN 1993-1-1 6.1 Note 2B
    EXPECT_EQ(ec3->variant, 0);
    EXPECT_EQ(NAD_Get_Variant(), 0);
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Get_Flag_Index(), 19);
    EXPECT_EQ(NAD_Active_Values_Read(), 0);
    EXPECT_NE(std::string(NAD_Load_Fault()).find("Deutschland.NAD: Datei fehlt"), std::string::npos)
        << NAD_Load_Fault();

    int refresh = 1;
    Register_Refresh_Mode(&refresh);
    NAD_Set_Current_Name("Deutschland");
    EXPECT_EQ(NAD_Activate(), 0);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_EQ(NAD_Active_Values_Read(), 0);
    Install_Builtin_Annexes();
    EXPECT_EQ(NAD_Activate(), 1);
    EXPECT_EQ(NAD_Active_Values_Read(), 1);
    EXPECT_STREQ(NAD_Load_Fault(), "");
    Register_Refresh_Mode(nullptr);
}

// An annex file that is empty, cut short or damaged, or whose factors no
// annex can give, is refused naming the file, the key and the value; the
// record keeps what it held (here the defaults of the reset).
TEST_F(Annex_Test, DamagedAnnexFilesAndImplausibleFactorsAreRefused) {
    Install_Builtin_Annexes();
    const fs::path file = data_ / "NAD" / "Deutschland.NAD";
    const std::string whole = Read_Text(file);
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = whole;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The German annex writes gamma_M0, gamma_M1, gamma_M2 as the first reals
    // of its EN 1993-1-1 body.
    const std::string factors = " 5 1.000000 1.100000 1.250000";
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        {"empty", "", "Deutschland.NAD: keine Datei eines nationalen Anhangs"},
        {"cut in a line", whole.substr(0, whole.size() / 2), "Deutschland.NAD"},
        {"gamma_M1 nan", with(factors, " 5 1.000000 nan 1.250000"), "gamma_M1 = nan"},
        {"gamma_M1 0", with(factors, " 5 1.000000 0 1.250000"),
         "#EC3: gamma_M1 = 0 liegt nicht zwischen 1 und 2"},
        {"gamma_M0 0.001", with(factors, " 5 0.001 1.100000 1.250000"), "gamma_M0 = 0.001"},
        {"gamma_M2 2.5", with(factors, " 5 1.000000 1.100000 2.5"), "gamma_M2 = 2.5"},
        {"eta 1.5", with(" 3 1.200000", " 3 1.5"), "eta = 1.5"},
        // EN 1990: F1, F2 are gamma sup/inf of permanent actions (persistent
        // situation), F57 - F59 psi0, psi1, psi2 of category A; F289 the
        // railway marker -0.10.
        {"gamma_G,sup nan", with("#EC0\n 1.35 1.00", "#EC0\n nan 1.00"),
         "#EC0: F1 (gamma) = nan: keine endliche Zahl"},
        {"gamma_G,inf -1", with("#EC0\n 1.35 1.00", "#EC0\n 1.35 -1"),
         "#EC0: F2 (gamma) = -1 liegt nicht zwischen 0 und 2"},
        {"psi1 1.5", with("\n 0.70 0.50 0.30\n", "\n 0.70 1.50 0.30\n"),
         "#EC0: F58 (psi) = 1.5 liegt nicht zwischen 0 und 1"},
        {"railway marker -0.15", with(" 0.80 -0.10 0.00", " 0.80 -0.15 0.00"),
         "#EC0: F289 (psi) = -0.15 liegt nicht zwischen 0 und 1"},
        // EN 1999-1-1: gamma_M0 gamma_M1 gamma_M2 gamma_Mp gamma_Mw gamma_Ms,ser
        // gamma_Ms,ult gamma_Ma gamma_Mp,ser, then C.
        {"EN 1999 gamma_M1 0.9", with(" 1.100000 1.100000 1.250000 1.250000", " 1.1 0.9 1.25 1.25"),
         "#EC9: gamma_M1 = 0.9 liegt nicht zwischen 1 und 2"},
        {"EN 1999 gamma_Ma inf", with(" 3.000000 1.000000\n", " inf 1.000000\n"),
         "#EC9: gamma_Ma = inf: keine endliche Zahl"},
        {"EN 1999 C 1.5", with(" 1.000000\n 1.200000\n", " 1.000000\n 1.5\n"),
         "#EC9: C = 1.5 liegt nicht zwischen 1 und 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_Text(file, c.text);
        NAD_Forget_State();
        EXPECT_EQ(NAD_Activate(), 0);
        EXPECT_EQ(NAD_Active_Values_Read(), 0);
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.0);  // the defaults, not the file's
        EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
        EXPECT_NE(std::string(NAD_Load_Fault()).find(c.said), std::string::npos)
            << NAD_Load_Fault();
    }
    // The whole file again: read, under its name.
    Write_Text(file, whole);
    NAD_Forget_State();
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_EQ(NAD_Active_Values_Read(), 1);
}

TEST_F(Annex_Test, BuiltinFilesAreFoundWithoutRegardToCase) {
    fs::copy_file(Built_Data_Dir() / "NAD" / "Deutschland.NAD", data_ / "NAD" / "deutschland.nad");
    fs::rename(data_ / "NAD", data_ / "nad");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
}

TEST_F(Annex_Test, UnknownNameFallsBackToGermany) {
    Install_Builtin_Annexes();
    NAD_Set_Current_Name("Atlantis");
    EXPECT_EQ(NAD_Activate(), 1);
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_Flag_Index(), 18);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
}

TEST_F(Annex_Test, UserAnnexesAreListedInNumberOrderAcrossGaps) {
    Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(3, "Österreich"_cp, 0));
    Write_Text(dram_ / "NADS" / "2.nad", User_Annex(7, "Norge", 1, 1.15));
    Write_Text(dram_ / "NADS" / "4.NAD", User_Annex(9, "Ireland", 0));  // 3 was deleted
    Write_Text(dram_ / "NADS" / "04.NAD", User_Annex(9, "leading zero", 0));
    Write_Text(dram_ / "NADS" / "x.NAD", User_Annex(9, "not numbered", 0));
    EXPECT_STREQ(Scan_NAD_List(), "Deutschland");
    EXPECT_EQ(Listed_Names(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland",
                                                        "Österreich"_cp, "Norge", "Ireland"}));
    EXPECT_EQ(NAD_List()[4].file_number, 4);

    // A user annex: its header gives flag, name and variant to the record.
    NAD_Set_Current_Name("Norge");
    EXPECT_EQ(NAD_Activate(), 1);
    EXPECT_EQ(NAD_Get_Flag_Index(), 7);
    EXPECT_EQ(NAD_Get_Variant(), 1);
    EXPECT_EQ(NAD_Get_EC3()->variant, 1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.15);
    EXPECT_STREQ(NAD_Get_Display_Name(), "Norge (benutzerdefiniert)");
}

TEST_F(Annex_Test, NamesAreBoundedByTheirFields) {
    const std::string long_name(60, 'N');
    Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(5, long_name, 0));
    Scan_NAD_List();
    ASSERT_EQ(NAD_List().size(), 3u);
    EXPECT_EQ(NAD_List()[2].name, long_name.substr(0, 27));
    NAD_Set_Current_Name(NAD_List()[2].name.c_str());
    EXPECT_EQ(NAD_Activate(), 1);
    EXPECT_EQ(Active_NAD_Record()->name, long_name.substr(0, 27));

    // The display name fits its 64 bytes whatever the current name.
    NAD_Set_Current_Name(std::string(200, 'x').c_str());
    const std::string shown = NAD_Get_Display_Name();
    EXPECT_EQ(shown.size(), 63u);
    EXPECT_EQ(shown.substr(43), " (benutzerdefiniert)");
}

TEST_F(Annex_Test, HeaderAndSectionsInAnyOrder) {
    // "#EC9", "#EC0", "#EC3" in that order, no "#EC2".
    const std::string text =
        "NAD/Version 1\n\n 7 \xAEProbe\xAF 1\n\n\n#EC9\n\n\n#EC0\n\n\n#EC3\n EC3-1 Parameter\n"
        " 3 1.0 1.05 1.25 1.0 1.0 1.25 0 1.0\n";
    NAD_Record record;
    NAD_Record_Defaults(&record);
    FILE* f = Stream_Of(text);
    EXPECT_EQ(NAD_Read_File(f, &record), 1);
    std::fclose(f);
    EXPECT_EQ(record.flag_index, 7);
    EXPECT_STREQ(record.name, "Probe");
    EXPECT_EQ(record.variant, 1);
    EXPECT_DOUBLE_EQ(record.ec3.ec3_1.gamma_M1, 1.05);

    f = Stream_Of("NAD/Versio 1\n 7 \xAEProbe\xAF 1\n");
    EXPECT_EQ(NAD_Read_File(f, &record), 0);
    std::fclose(f);
}

TEST_F(Annex_Test, NewerDamagedOrCutFileIsRefusedAndLeavesTheRecord) {
    const std::string head = " 7 \xAEProbe\xAF 1\n\n\n#EC3\n EC3-1 Parameter\n";
    const std::string body = " 3 1.0 1.05 1.25 1.0 1.0 1.25 0 1.0\n";
    const std::string refused[] = {
        "NAD/Version 2\n\n" + head + body,                 // newer than the program
        "NAD/Version -1\n\n" + head + body,                // damaged version
        "NAD/Version 99999999999\n\n" + head + body,       // overflowing version
        "NAD/Version 1\n\n" + head + " 5 1.0 1.05",        // body cut short
        "NAD/Version 1\n\n 2147483648 \xAEProbe\xAF 1\n",  // flag index beyond int
        "NAD/Version 1\n\n 7 \xAEProbe\xAF -7\n",          // variant out of range
        "NAD/Version 1\n\n 7 \xAEProbe\xAF",               // variant missing
    };
    for (const std::string& text : refused) {
        NAD_Record record;
        NAD_Record_Defaults(&record);
        const NAD_Record before = record;
        FILE* f = Stream_Of(text);
        EXPECT_EQ(NAD_Read_File(f, &record), 0) << text;
        std::fclose(f);
        EXPECT_EQ(record.flag_index, before.flag_index) << text;
        EXPECT_EQ(record.variant, before.variant) << text;
        EXPECT_STREQ(record.name, before.name) << text;
        EXPECT_EQ(record.ec3.ec3_1.gamma_M1, before.ec3.ec3_1.gamma_M1) << text;
    }
}

// A part body that stops early (a word where a factor belongs) refuses the
// whole file like a damaged header: a part kept half read would go on with
// the recommended values for the rest, unseen, and be saved back so.
TEST_F(Annex_Test, FileWithADamagedPartBodyIsRefused) {
    NAD_Record written;
    NAD_Record_Defaults(&written);
    EC3_Defaults_Variant1(&written.ec3);
    written.ec3.ec3_8.gamma_M3 = 1.3;
    const std::string file = Written_By([&](FILE* f) { NAD_Write_File(f, &written); });
    // The part, and the line below its key whose first item is spoilt.
    const std::pair<const char*, int> damage[] = {
        {"#EC0", 3}, {"#EC2", 2}, {"#EC3", 6}, {"#EC3", 7}, {"#EC5", 6}};
    for (const auto& [key, line] : damage) {
        std::string text = file;
        size_t at = text.find(std::string(key) + "\n");
        for (int n = 0; n < line; ++n) at = text.find('\n', at) + 1;
        text.replace(at, text.find_first_of("\n", at + 1) - at, " kaputt");
        NAD_Record record;
        NAD_Record_Defaults(&record);
        const NAD_Record before = record;
        Message_Capture window;
        FILE* f = Stream_Of(text);
        EXPECT_EQ(NAD_Read_File(f, &record), 0) << key << " " << line;
        std::fclose(f);
        EXPECT_EQ(EC3_Compare(&record.ec3, &before.ec3), 0) << key;
        EXPECT_DOUBLE_EQ(record.ec3.ec3_8.gamma_M3, 1.25) << key;
        EXPECT_EQ(record.variant, before.variant) << key;
        const std::string said =
            "Lesefehler: Nationaler Anhang: " + std::string(key) + ": unvollständig"_cp;
        EXPECT_NE(window.Text().find(cp850::To_Utf8(said)), std::string::npos) << window.Text();
    }
    // The file as written reads.
    NAD_Record record;
    NAD_Record_Defaults(&record);
    FILE* f = Stream_Of(file);
    EXPECT_EQ(NAD_Read_File(f, &record), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(record.ec3.ec3_8.gamma_M3, 1.3);
}

TEST_F(Annex_Test, SavedAnnexLoadsBackEqual) {
    NAD_Record saved;
    NAD_Record_Defaults(&saved);
    EXPECT_EQ(NAD_Save(1, &saved), 1);  // no user folder yet
    Scan_NAD_List();                    // creates it
    NAD_Record_Defaults(&saved);
    EC3_Defaults_Variant1(&saved.ec3);
    saved.ec3.ec3_1.gamma_M0 = 1.0523;
    saved.ec3.ec3_8.eta = 1.0;
    saved.flag_index = 4;
    saved.variant = 1;
    std::snprintf(saved.name, sizeof saved.name, "%s", "Eigenes NAD");
    ASSERT_EQ(NAD_Save(1, &saved), 0);

    NAD_Record loaded;
    NAD_Record_Defaults(&loaded);
    ASSERT_EQ(NAD_Load(1, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.user_file, 1);
    EXPECT_EQ(loaded.flag_index, 4);
    EXPECT_STREQ(loaded.name, "Eigenes NAD");
    EXPECT_EQ(EC3_Compare(&loaded.ec3, &saved.ec3), 0);

    // Deleting the file; a second delete reports the missing file.
    EXPECT_EQ(NAD_Save(1, nullptr), 0);
    EXPECT_FALSE(fs::exists(dram_ / "NADS" / "1.NAD"));
    EXPECT_EQ(NAD_Save(1, nullptr), 1);
    EXPECT_EQ(NAD_Load(1, nullptr, &loaded), 0);
}

// A load parses the bytes it read whole and finds the sections' key lines
// in them; reading the file itself finds them line by line.  Both find the
// same lines: a line that begins with the key, after a shorter one and a
// longer key's, with CR LF ends, missing, last without its line end, or
// after lines that hold it further on.
TEST_F(Annex_Test, SectionsAreFoundInTheBytesAsInTheFile) {
    const std::string head = "NAD/Version 1\n\n 3 \xAEProbe\xAF 0\n\n\n";
    const std::string body = " EC3-1 Parameter\n 3 1.0 1.07 1.25 1.0 1.0 1.25 0 1.0\n";
    const std::string texts[] = {
        head + "#EC3\n" + body,
        head + "#EC3 with more on the line\n" + body,
        head + "#EC\n#EC30\n" + body + "#EC3\n" + body,
        head + "#EC2\n\n#EC3\r\n" + body,
        head + "#EC9\n" + body,                             // no #EC3
        head + body + "#EC3",                               // the key last, without its line end
        head + "x#EC3\n #EC3\n#EC3\n" + body,               // the key inside lines first
        head + "#EC3\n" + body.substr(0, body.size() - 1),  // cut in the last line
        head + "#EC3\n" + body.substr(0, 30),               // cut inside the body
        head + "#EC3\n" + body + "\n",                      // the end checked from the end
    };
    Scan_NAD_List();  // the user folder
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Write_Text(dram_ / "NADS" / "1.NAD", text);
        NAD_Record loaded, read;
        NAD_Record_Defaults(&loaded);
        NAD_Record_Defaults(&read);
        const int load = NAD_Load(1, nullptr, &loaded);
        FILE* f = std::fopen((dram_ / "NADS" / "1.NAD").c_str(), "r");
        ASSERT_NE(f, nullptr);
        const int from_file = NAD_Read_File(f, &read);
        std::fclose(f);
        EXPECT_EQ(load, from_file);
        EXPECT_EQ(EC3_Compare(&loaded.ec3, &read.ec3), 0);
        EXPECT_DOUBLE_EQ(loaded.ec3.ec3_1.gamma_M1, read.ec3.ec3_1.gamma_M1);
    }
}

// A run loads the same annex file more than once (the default annex, then
// the position's): a load repeated on unchanged bytes gives what a new read
// gives.  The parts the file leaves out keep the record's own values, the
// file changed on the disk is read anew, and a damaged file says its fault
// on every load.
TEST_F(Annex_Test, RepeatedLoadsGiveWhatANewReadGives) {
    Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(3, "Probe", 0, 1.05));
    NAD_Record first, again, own;
    for (NAD_Record* r : {&first, &again, &own}) NAD_Record_Defaults(r);
    own.ec9.gamma_M1 = 1.4;  // EN 1999: not in the file
    for (NAD_Record* r : {&first, &own, &again}) ASSERT_EQ(NAD_Load(1, nullptr, r), 1);
    for (const NAD_Record* r : {&first, &again, &own}) {
        EXPECT_EQ(r->flag_index, 3);
        EXPECT_STREQ(r->name, "Probe");
        EXPECT_EQ(r->user_file, 1);
        EXPECT_DOUBLE_EQ(r->ec3.ec3_1.gamma_M1, 1.05);
    }
    EXPECT_EQ(EC3_Compare(&again.ec3, &first.ec3), 0);
    EXPECT_EQ(own.ec9.gamma_M1, 1.4);

    Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(3, "Probe", 0, 1.10));
    NAD_Record changed;
    NAD_Record_Defaults(&changed);
    ASSERT_EQ(NAD_Load(1, nullptr, &changed), 1);
    EXPECT_DOUBLE_EQ(changed.ec3.ec3_1.gamma_M1, 1.10);

    // A damaged file is refused by every load, but said once: a run loads
    // the default annex and then the position's, mostly the same file.  The
    // refusal names the fault each time; another fault is said again.
    struct Damage {
        const char* text;
        const char* said;
    };
    const Damage damages[] = {
        {"NAD/Version 1\n\n 3 \xAEProbe\xAF -7\n", "variant = -7"},
        {"NAD/Version 1\n\n 3 \xAEProbe\xAF 12\n", "variant = 12"},
    };
    for (const Damage& d : damages) {
        Write_Text(dram_ / "NADS" / "1.NAD", d.text);
        for (int load = 0; load < 3; ++load) {
            SCOPED_TRACE(std::string(d.said) + ", load " + std::to_string(load));
            NAD_Record damaged;
            NAD_Record_Defaults(&damaged);
            Message_Capture window;
            EXPECT_EQ(NAD_Load(1, nullptr, &damaged), 0);
            EXPECT_EQ(window.Text().find("Lesefehler") != std::string::npos, load == 0)
                << window.Text();
            EXPECT_NE(std::string(NAD_Last_Load_Fault()).find(d.said), std::string::npos)
                << NAD_Last_Load_Fault();
            NAD_Record defaults;
            NAD_Record_Defaults(&defaults);
            EXPECT_EQ(damaged.flag_index, defaults.flag_index) << "the record keeps what it held";
        }
    }
    // Missing: said once as well; a load that succeeds between says it again.
    fs::remove(dram_ / "NADS" / "1.NAD");
    for (int load = 0; load < 3; ++load) {
        if (load == 2) {
            Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(3, "Probe", 0, 1.05));
            NAD_Record good;
            NAD_Record_Defaults(&good);
            ASSERT_EQ(NAD_Load(1, nullptr, &good), 1);
            EXPECT_STREQ(NAD_Last_Load_Fault(), "");
            fs::remove(dram_ / "NADS" / "1.NAD");
        }
        NAD_Record missing;
        NAD_Record_Defaults(&missing);
        Message_Capture window;
        EXPECT_EQ(NAD_Load(1, nullptr, &missing), 0);
        EXPECT_EQ(window.Text().find("Datei fehlt") != std::string::npos, load != 1) << load;
        EXPECT_NE(std::string(NAD_Last_Load_Fault()).find("1.NAD: Datei fehlt"), std::string::npos);
    }

    // A run that holds the annex files reads them once: the file and the
    // list changed in it give the run's, an annex saved in it is read and
    // listed again, and the next run reads the changed files.
    Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(3, "Probe", 0, 1.05));
    auto gamma_M1 = [] {
        NAD_Record r{};  // as the active record starts: every byte set
        NAD_Record_Defaults(&r);
        return NAD_Load(1, nullptr, &r) == 1 ? r.ec3.ec3_1.gamma_M1 : -1.0;
    };
    auto listed = [](const char* name) {
        Scan_NAD_List();
        const std::vector<std::string> names = Listed_Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    NAD_Hold_Files();
    EXPECT_DOUBLE_EQ(gamma_M1(), 1.05);
    EXPECT_FALSE(listed("Zweite"));
    Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(3, "Probe", 0, 1.10));
    Write_Text(dram_ / "NADS" / "2.NAD", User_Annex(4, "Zweite", 0, 1.15));
    EXPECT_DOUBLE_EQ(gamma_M1(), 1.05);
    EXPECT_FALSE(listed("Zweite"));
    NAD_Record saved;
    NAD_Record_Defaults(&saved);
    std::snprintf(saved.name, sizeof saved.name, "%s", "Dritte");
    saved.ec3.ec3_1.gamma_M1 = 1.20;
    ASSERT_EQ(NAD_Save(3, &saved), 0);
    EXPECT_DOUBLE_EQ(gamma_M1(), 1.10);
    EXPECT_TRUE(listed("Zweite"));
    EXPECT_TRUE(listed("Dritte"));
    Write_Text(dram_ / "NADS" / "1.NAD", User_Annex(3, "Probe", 0, 1.25));
    NAD_Release_Files();
    NAD_Hold_Files();
    EXPECT_DOUBLE_EQ(gamma_M1(), 1.25);
    NAD_Release_Files();
}

// A load taken from the memo gives every byte of the record that a new
// read of the file gives, also for a record whose parts all differ from
// the file's and where the file sets a value to what the record holds; a
// load refused in its last part (the earlier parts read into the record
// itself) leaves every byte of the record as it was.
TEST_F(Annex_Test, LoadsFromTheMemoGiveTheRecordByteForByte) {
    Scan_NAD_List();  // the user folder
    NAD_Record written{};
    NAD_Record_Defaults(&written);
    EC3_Defaults_Variant1(&written.ec3);
    written.flag_index = 5;
    written.ec0.factor[7] = 1.35;
    written.ec2.gamma_c[0] = 1.4;
    written.ec3.ec3_1.gamma_M1 = 1.1;
    written.ec9.gamma_M1 = 1.2;
    std::snprintf(written.name, sizeof written.name, "%s", "Byteweise");
    const std::string file = Written_By([&](FILE* f) { NAD_Write_File(f, &written); });
    auto given = [] {
        NAD_Record r{};
        NAD_Record_Defaults(&r);
        r.ec0.factor[7] = 1.35;  // as the file
        r.ec2.gamma_c[1] = 1.6;
        r.ec5.na1_table = 3;
        r.ec6.gamma_M = 2.5;
        r.ec1.kind = 2;  // EN 1991: not in the file
        return r;
    };
    Write_Text(dram_ / "NADS" / "1.NAD", file);
    NAD_Record fresh = given();
    FILE* f = Stream_Of(file);
    ASSERT_EQ(NAD_Read_File(f, &fresh), 1);
    std::fclose(f);
    fresh.user_file = 1;  // what a load does after the read
    EC1_Load(1, fresh.name, &fresh.ec1);
    EC1_Set_Variant(&fresh.ec1, fresh.variant);
    EC2_Set_Variant(&fresh.ec2, fresh.variant);
    EC3_Set_Variant(&fresh.ec3, fresh.variant);
    EC5_Set_Variant(&fresh.ec5.variant, fresh.variant);
    EC6_Set_Variant(&fresh.ec6.variant, fresh.variant);
    EC9_Set_Variant(&fresh.ec9, fresh.variant);
    NAD_Hold_Files();
    for (int load = 0; load < 3; ++load) {  // read, from the memo, again
        if (load == 2) {
            NAD_Release_Files();
            NAD_Hold_Files();
        }
        NAD_Record loaded = given();
        ASSERT_EQ(NAD_Load(1, nullptr, &loaded), 1) << load;
        EXPECT_EQ(std::memcmp(&loaded, &fresh, sizeof loaded), 0) << load;
        EXPECT_DOUBLE_EQ(loaded.ec3.ec3_1.gamma_M1, 1.1);
        EXPECT_DOUBLE_EQ(loaded.ec6.gamma_M, written.ec6.gamma_M);
    }
    NAD_Release_Files();

    // Refused after every part was read: cut in its last line, and a
    // partial factor of EN 1993 no annex gives.
    NAD_Record implausible = written;
    implausible.ec3.ec3_1.gamma_M1 = 0.001;
    const std::string damages[] = {
        file.substr(0, file.size() - 1),
        Written_By([&](FILE* w) { NAD_Write_File(w, &implausible); }),
    };
    for (const std::string& damaged : damages) {
        Write_Text(dram_ / "NADS" / "1.NAD", damaged);
        for (int load = 0; load < 2; ++load) {
            NAD_Record kept = given();
            const NAD_Record before = kept;
            Message_Capture window;
            EXPECT_EQ(NAD_Load(1, nullptr, &kept), 0) << load;
            EXPECT_EQ(std::memcmp(&kept, &before, sizeof kept), 0) << load;
        }
    }
}

TEST_F(Annex_Test, FailedWritesAreReported) {
    fs::create_directories(dram_ / "NADS");
    NAD_Record record;
    NAD_Record_Defaults(&record);
    EXPECT_EQ(NAD_Save(0, &record), 1);
    // A device that takes no data: the write fails when the file is closed.
    if (fs::exists("/dev/full")) {
        fs::create_symlink("/dev/full", dram_ / "NADS" / "1.NAD");
        EXPECT_EQ(NAD_Save(1, &record), 1);
        fs::create_symlink("/dev/full", root_ / "position_EC2.NAD");
        EXPECT_EQ(NAD_Write_Copy((root_ / "position").c_str()), 1);
    }
    EXPECT_EQ(NAD_Write_Copy((root_ / "missing" / "position").c_str()), 1);
    EXPECT_EQ(NAD_Write_Copy((root_ / "copy").c_str()), 0);
    EXPECT_NE(Read_Text(root_ / "copy_EC2.NAD").find("#EC3\n EC3-1 Parameter\n"),
              std::string::npos);
    ::unsetenv("DRAM");
    EXPECT_EQ(NAD_Save(1, &record), 1);
}

TEST_F(Annex_Test, BuiltinNameMustBeAPlainFileName) {
    Write_Text(root_ / "evil.NAD", User_Annex(1, "evil", 1));
    NAD_Record record;
    NAD_Record_Defaults(&record);
    EXPECT_EQ(NAD_Load(0, "../../evil", &record), 0);
    EXPECT_EQ(NAD_Load(0, "", &record), 0);
    EXPECT_EQ(NAD_Load(-1, nullptr, &record), 0);
}

TEST(Seek_NAD_Section_Key, FoundStoppedOrAtTheEnd) {
    FILE* f = Stream_Of("a\n EC3-1 Parameter 12\nb\n#NAD 2\n EC3-8 Parameter\n");
    int number = -1;
    EXPECT_EQ(Seek_NAD_Section_Key(f, " EC3-1 Parameter", "#NAD", &number), 1);
    EXPECT_EQ(number, 12);
    char line[20];
    ASSERT_TRUE(std::fgets(line, sizeof line, f));
    EXPECT_STREQ(line, "b\n");
    // The stop key comes first: back where the search began.
    const long start = std::ftell(f);
    EXPECT_EQ(Seek_NAD_Section_Key(f, " EC3-8 Parameter", "#NAD", &number), 2);
    EXPECT_EQ(std::ftell(f), start);
    EXPECT_EQ(Seek_NAD_Section_Key(f, " EC5 Parameter", nullptr, nullptr), 0);
    EXPECT_EQ(std::ftell(f), start);
    EXPECT_EQ(Seek_NAD_Section_Key(f, " EC3-8 Parameter", nullptr, &number), 1);
    EXPECT_EQ(number, 12);  // no number after the key: left alone
    std::fclose(f);
}

TEST_F(Annex_Test, OlderListIsConvertedOnce) {
    std::string legacy;
    for (int i = 1; i <= 3; ++i)
        legacy += "#NAD\n " + std::to_string(i) + " \xAE" + "Alt " + std::to_string(i) +
                  "\xAF\n EC3-8 Parameter\n 1\n 2 1.0 1." + std::to_string(i) +
                  " 1.25 1.0 1.0 1.15 1\n 1.3 1.0 1.0 1.0 1.1 1.1\n";
    Write_Text(dram_ / "NADs-EC2.DEF", legacy);
    Scan_NAD_List();
    EXPECT_EQ(Listed_Names(), (std::vector<std::string>{"EC-Standardparameter", "Deutschland",
                                                        "Alt 1", "Alt 2", "Alt 3"}));
    const std::string second = Read_Text(dram_ / "NADS" / "2.NAD");
    EXPECT_EQ(second.rfind("NAD/Version 1\n\n 2 \xAE"
                           "Alt 2\xAF 0\n",
                           0),
              0u);
    for (const char* key : {"\n#EC0\n", "\n#EC2\n", "\n#EC3\n", "\n#EC5\n", "\n#EC6\n", "\n#EC9\n"})
        EXPECT_NE(second.find(key), std::string::npos) << key;
    NAD_Record record;
    NAD_Record_Defaults(&record);
    ASSERT_EQ(NAD_Load(2, nullptr, &record), 1);
    EXPECT_DOUBLE_EQ(record.ec3.ec3_1.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(record.ec3.ec3_8.gamma_M3, 1.3);
    EXPECT_EQ(record.variant, 0);

    // The folder marks the conversion as done: a second scan converts nothing.
    fs::remove(dram_ / "NADS" / "3.NAD");
    Scan_NAD_List();
    EXPECT_FALSE(fs::exists(dram_ / "NADS" / "3.NAD"));
    // So does the folder named in another case; its files are listed.
    fs::rename(dram_ / "NADS", dram_ / "nads");
    Scan_NAD_List();
    EXPECT_FALSE(fs::exists(dram_ / "NADS"));
    EXPECT_EQ(Listed_Names(),
              (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Alt 1", "Alt 2"}));
}

// The user folder that a run makes while the listings of its folders are
// held is found at once: the run's own change is seen.
TEST_F(Annex_Test, AUserFolderMadeWhileTheListingsAreHeldIsFound) {
    const std::string root = root_.string();
    const char* roots[] = {root.c_str()};
    WRX_Hold_Folder_Listings(roots, 1, "/elsewhere/position");
    NAD_Hold_Files();
    EXPECT_FALSE(Existing_User_NAD_Folder().has_value());  // DRAM read: no folder in it
    EXPECT_TRUE(Safeguard_User_NAD_Folder().has_value());
    EXPECT_EQ(Existing_User_NAD_Folder(), std::optional<std::string>((dram_ / "NADS").string()));
    NAD_Release_Files();
    WRX_Release_Folder_Listings();
}

// Two programs that find no user folder at once (two refreshes started
// together) both make it: neither says a fault, the folder holds the
// conversion whole, and nothing is left beside it.
TEST_F(Annex_Test, TheUserFolderIsMadeWholeByProgramsStartedAtOnce) {
    std::string legacy;
    for (int i = 1; i <= 3; ++i)
        legacy += "#NAD\n " + std::to_string(i) + " \xAE" + "Alt " + std::to_string(i) +
                  "\xAF\n EC3-8 Parameter\n 1\n 2 1.0 1." + std::to_string(i) +
                  " 1.25 1.0 1.0 1.15 1\n 1.3 1.0 1.0 1.0 1.1 1.1\n";
    Write_Text(dram_ / "NADs-EC2.DEF", legacy);
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 8; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string log = (root_ / ("child" + std::to_string(i) + ".log")).string();
            if (!std::freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(2);
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) < 0) _exit(3);  // all start when the pipe closes
            Safeguard_Proper_Version();
            std::fflush(nullptr);
            _exit(0);
        }
        children.push_back(pid);
    }
    close(start[0]);
    close(start[1]);
    for (size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        waitpid(children[i], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << i;
        EXPECT_EQ(Read_Text(root_ / ("child" + std::to_string(i) + ".log")), "") << i;
    }
    for (const auto& e : fs::directory_iterator(dram_))
        EXPECT_TRUE(e.path().filename() == "NADS" || e.path().filename() == "NADs-EC2.DEF")
            << e.path();
    for (int n = 1; n <= 3; ++n) {
        NAD_Record record;
        NAD_Record_Defaults(&record);
        EXPECT_EQ(NAD_Load(n, nullptr, &record), 1) << n;
    }
    EXPECT_FALSE(fs::exists(dram_ / "NADS" / "4.NAD"));
}

// A user folder that cannot be made is said in German with the folder and
// the reason (once "Safeguard_Proper_Version: ERROR 2"); the built-in
// annexes stay usable.
TEST_F(Annex_Test, AUserFolderThatCannotBeMadeIsSaidWithPlaceAndReason) {
    Install_Builtin_Annexes();
    const fs::path missing = root_ / "gone" / "dram";
    ::setenv("DRAM", missing.c_str(), 1);
    Run_In_Fresh_Process([&] {
        Message_Capture window;
        Scan_NAD_List();
        const std::string said = window.Text();
        EXPECT_NE(said.find(cp850::To_Utf8(
                      "Der Ordner der eigenen nationalen Anhänge kann nicht angelegt werden:"_cp)),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find((missing / "NADS").string() + ": das Verzeichnis fehlt"),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("ERROR"), std::string::npos) << said;
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
    });
    ::setenv("DRAM", dram_.c_str(), 1);
}

// A damaged block of the older list is said and not converted (the list
// file stays as it was); the next block takes its number.
TEST_F(Annex_Test, DamagedBlockOfTheOlderListIsNotConverted) {
    const std::string ec3 = " EC3-8 Parameter\n 1\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n";
    Write_Text(dram_ / "NADs-EC2.DEF",
               "#NAD\n 1 \xAE"
               "Alt 1\xAF\n" +
                   ec3 +
                   " 1.3 1.0 1.0 1.0 1.1 1.1\n"
                   "#NAD\n 2 \xAE"
                   "Alt 2\xAF\n" +
                   ec3 +
                   " 1.3 1.0 kaputt\n"
                   "#NAD\n 3 \xAE"
                   "Alt 3\xAF\n" +
                   ec3 + " 1.3 1.0 1.0 1.0 1.1 1.1\n");
    Message_Capture window;
    Scan_NAD_List();
    EXPECT_EQ(Listed_Names(),
              (std::vector<std::string>{"EC-Standardparameter", "Deutschland", "Alt 1", "Alt 3"}));
    EXPECT_FALSE(fs::exists(dram_ / "NADS" / "3.NAD"));
    EXPECT_NE(window.Text().find(cp850::To_Utf8(
                  "NADs-EC2.DEF: «Alt 2»: unvollständig oder fehlerhaft, nicht übernommen"_cp)),
              std::string::npos)
        << window.Text();
}

// One file per block only as far as the list can show them (298 beside the
// two built-ins); the rest is reported, not written.
TEST_F(Annex_Test, ConversionStopsAtTheListCapacity) {
    std::string legacy;
    for (int i = 1; i <= kNAD_List_Capacity + 1; ++i)
        legacy +=
            "#NAD\n 1 \xAE"
            "B" +
            std::to_string(i) + "\xAF\n";
    Write_Text(dram_ / "NADs-EC2.DEF", legacy);
    Message_Capture window;
    Scan_NAD_List();
    EXPECT_TRUE(fs::exists(dram_ / "NADS" / "298.NAD"));
    EXPECT_FALSE(fs::exists(dram_ / "NADS" / "299.NAD"));
    EXPECT_EQ(NAD_List().size(), size_t(kNAD_List_Capacity));
    EXPECT_NE(window.Text().find(cp850::To_Utf8(
                  "NADs-EC2.DEF: 3 Anhänge nicht übernommen (höchstens 298 Dateien)"_cp)),
              std::string::npos)
        << window.Text();
    // The older list itself is held only as far as the list goes.
    Load_Legacy_NAD_List();
    EXPECT_EQ(Legacy_NAD_Count(), kNAD_List_Capacity);
    EXPECT_NE(window.Text().find(cp850::To_Utf8("NADs-EC2.DEF: 2 Anhänge nicht übernommen"_cp)),
              std::string::npos)
        << window.Text();
    NAD_Legacy_Forget_State();
}

// Without DRAM there are no user annexes: the two built-ins, and nothing
// said on standard output about a run that goes on as it should.
TEST_F(Annex_Test, WithoutDramOnlyTheBuiltinsAreListed) {
    ::unsetenv("DRAM");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Scan_NAD_List(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(NAD_List().size(), 2u);
    EXPECT_EQ(NAD_Current_Name(), nullptr);
}
