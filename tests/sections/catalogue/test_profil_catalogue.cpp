// Catalogue PROFIL: bisection by name, the last-read cache, type codes of
// names, the registry, and the profile-manager client's value record.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dialogs/files/binary_le.h"
#include "dialogs/files/environment_file.h"
#include "dialogs/files/profile_database.h"
#include "jd_test_paths.h"
#include "platform/capture.h"
#include "platform/cp850.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_manager.h"
#include "sections/thinwalled/dwqb_model.h"

namespace fs = std::filesystem;

namespace {

class ProfilCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Profile_Manager_State();
        Profil_Clear_Cache();
        setenv("DATA", JD_DATA_DIR, 1);
    }
    void TearDown() override {
        Reset_Profile_Manager_State();
        Profil_Clear_Cache();
        DWQB_Outline_Option = 0;
        unsetenv("DATA");
        unsetenv("EXEC");
    }
};

}  // namespace

TEST_F(ProfilCatalogue, HE280AHasItsTableDimensionsAndArea) {
    float v[PROFIL_VALUE_COUNT];
    char type[5];
    ASSERT_GT(Profil_Read_Values("HE280A", v, type), 0);
    EXPECT_STREQ(type, "HE D");
    // h 270, b 280, t_w 8, t_f 13, r 24 mm and A = 97.3 cm², in cm.
    EXPECT_FLOAT_EQ(v[0], 27.0f);
    EXPECT_FLOAT_EQ(v[1], 28.0f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    EXPECT_FLOAT_EQ(v[3], 1.3f);
    EXPECT_FLOAT_EQ(v[25], 2.4f);
    EXPECT_FLOAT_EQ(v[4], 97.3f);
    // Doubly symmetric: centroid at mid height and mid width, principal axes
    // along the flanges, I_w in cm⁶ (0.785 dm⁶).
    EXPECT_FLOAT_EQ(v[6], 13.5f);
    EXPECT_FLOAT_EQ(v[7], 14.0f);
    EXPECT_EQ(v[8], 0.0f);
    EXPECT_FLOAT_EQ(v[13], 13700.0f);
    EXPECT_FLOAT_EQ(v[24], 785000.0f);
}

TEST_F(ProfilCatalogue, AnglesCarryTheWarpingConstantOfTheirLegs) {
    // The centre lines of an angle meet at its shear centre, so only the
    // warping across the legs' thickness remains: I_w = t³/36 (b1³ + b2³)
    // with b1 = b - t/2, b2 = h - t/2 (cm⁶), worked by hand.
    const struct {
        const char* name;
        float I_w;
    } cases[] = {
        {"L100X10", 1.0f / 36 * (2 * 9.5f * 9.5f * 9.5f)},                          // 47.63
        {"L150X100X10", 1.0f / 36 * (14.5f * 14.5f * 14.5f + 9.5f * 9.5f * 9.5f)},  // 108.5
        {"L200X20", 8.0f / 36 * (2 * 19.0f * 19.0f * 19.0f)},                       // 3048.4
    };
    for (const auto& c : cases) {
        float v[PROFIL_VALUE_COUNT];
        char type[5];
        ASSERT_GT(Profil_Read_Values(c.name, v, type), 0) << c.name;
        EXPECT_NEAR(v[24], c.I_w, 1e-5 * c.I_w) << c.name;
    }
}

TEST_F(ProfilCatalogue, BisectionFindsEveryRecordAndRefusesOthers) {
    long n = 0;
    FILE* f = Profil_Open_Catalogue(&n);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(n, 556 + 1237);  // the table's rows and the round tubes
    float v[PROFIL_VALUE_COUNT];
    char type[5], name[PROFIL_NAME_SIZE];
    for (long k = 1; k <= n; ++k) {
        ASSERT_TRUE(Profil_Read_Record(f, k, name, nullptr, nullptr));
        ASSERT_EQ(Profil_File_Search(name, f, n, v, type), k) << name;
    }
    // Lower case finds the upper-case name; the caller's text is not cut.
    char key[] = "ipe300 extra";
    EXPECT_GT(Profil_File_Search(key, f, n, v, type), 0);
    EXPECT_STREQ(key, "ipe300 extra");
    for (const char* missing : {"IPE 300", "HE280AB", "A", "ZZZ", ""}) {
        EXPECT_EQ(Profil_File_Search(missing, f, n, v, type), 0) << missing;
        EXPECT_STREQ(type, "ERR");
        EXPECT_EQ(v[0], 0.0f);
        EXPECT_EQ(Profil_Name_Missing(missing, f, n, v, type), 1);
    }
    long first = 0, count = 0;
    ASSERT_EQ(Profil_Tube_Run(f, n, &first, &count), 1);
    EXPECT_EQ(count, 1237);
    std::fclose(f);
}

TEST_F(ProfilCatalogue, UnknownNameGivesERRAndMissingCatalogueLeavesOutputs) {
    float v[PROFIL_VALUE_COUNT] = {7};
    char type[5] = "abc";
    EXPECT_EQ(Profil_Read_Values("NOSUCH", v, type), 0);
    EXPECT_STREQ(type, "ERR");
    EXPECT_EQ(v[0], 0.0f);
    ASSERT_GT(Profil_Read_Values("IPE300", v, type), 0);
    unsetenv("DATA");
    // The last profile read comes from the cache; any other needs the file.
    EXPECT_GT(Profil_Read_Values(" IPE300", v, type), 0);
    v[0] = 7;
    EXPECT_EQ(Profil_Read_Values("IPE330", v, type), 0);
    EXPECT_EQ(v[0], 7.0f);
    EXPECT_EQ(Profil_Read_Values("IPE300", v, type), 0);  // a failure clears the cache
}

// A catalogue that cannot be used is named with what is wrong, once per
// file; a cut catalogue still serves its whole records.
TEST_F(ProfilCatalogue, MissingOrDamagedCatalogueIsNamedOnce) {
    const fs::path dir = fs::temp_directory_path() / ("jd_cat_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ifstream in(fs::path(JD_DATA_DIR) / "PROFIL", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        bytes.resize(bytes.size() - 7);  // the last record cut
        std::ofstream(dir / "PROFIL", std::ios::binary) << bytes;
    }
    struct Case {
        const char* what;
        const char* data;  // DATA, none: unset
        const char* file;
        std::string says;
    };
    const std::string empty = (dir / "none").string();
    const Case cases[] = {
        {"no DATA", nullptr, "PROFIL",
         "Katalog PROFIL nicht lesbar: Verzeichnis DATA nicht gesetzt"},
        {"no file", empty.c_str(), "ProfilData.bin",
         "Katalog " + empty + "/ProfilData.bin nicht vorhanden"},
        {"cut file", dir.c_str(), "PROFIL", "Katalog " + (dir / "PROFIL").string() + " besch"},
    };
    float v[PROFIL_VALUE_COUNT];
    char type[5];
    for (const Case& c : cases) {
        Forget_Catalogue_Reports();
        Profil_Clear_Cache();
        ProfilData_Forget_Cache();
        if (c.data)
            setenv("DATA", c.data, 1);
        else
            unsetenv("DATA");
        Message_Capture window;
        for (int k = 0; k < 2; ++k) {
            if (std::string(c.file) == "PROFIL")
                Profil_Read_Values(k ? "HEA200" : "IPE300", v, type);
            else
                delete Load_Profile_From_Database("IPE300");
        }
        const std::string text = window.Text();
        const size_t at = text.find(c.says);
        EXPECT_NE(at, std::string::npos) << c.what << ": " << text;
        EXPECT_EQ(text.find("Katalog", at + 1), std::string::npos) << c.what << ": said twice";
    }
    // The whole records of the cut catalogue are still found.
    EXPECT_GT(Profil_Read_Values("IPE300", v, type), 0);
    fs::remove_all(dir);
}

TEST_F(ProfilCatalogue, TypeCodesOfNames) {
    struct Case {
        const char* name;
        int type;
    } cases[] = {{"HE280A", 1},
                 {"IPE300", 1},
                 {"W310X310X97", 1},
                 {"DIL100", 1},
                 {"T100", 2},
                 {"1/2IPE300", 2},
                 {"\xAB"
                  "IPE300",
                  2},
                 {"UPN200", 3},
                 {"C150X51X12.2", 3},
                 {"RR100X5", 4},
                 {"MSH40X40X2.6", 4},
                 {"QR60X4", 4},
                 {"Q31", 0},
                 {"L100X10", 5},
                 {"Z30", 6},
                 {"R42.4X1.2", 7},
                 {"FL20X10", 11},
                 {"ROUND", 7},
                 {"X", 0}};
    for (const Case& c : cases) EXPECT_EQ(Profile_Type_Of_Name(c.name), c.type) << c.name;
    EXPECT_EQ(Profile_Type_Of_Name(nullptr), 0);
    EXPECT_EQ(Profile_Series_Index("UPN200"), 2);
    EXPECT_EQ(Profile_Series_Index("X"), -1);
}

TEST_F(ProfilCatalogue, RegistryKeepsOneEntryPerNameWithItsValues) {
    const int id = Register_Profile_Name("  IPE300 ");
    ASSERT_NE(id, 0);
    EXPECT_EQ(id & PROFILE_ID_BASE, PROFILE_ID_BASE);
    EXPECT_EQ(Register_Profile_Name("IPE300"), id);
    EXPECT_EQ(Register_Profile_Name("NOSUCH"), 0);
    float v[40];
    int type = 0;
    EXPECT_EQ(Registered_Profile_By_Name("IPE300", v, 40, &type), id);
    EXPECT_EQ(type, PROFILE_TYPE_I);
    EXPECT_FLOAT_EQ(v[0], 30.0f);
    EXPECT_EQ(v[39], 0.0f);
    char name[5];
    EXPECT_EQ(Registered_Profile_By_Id(id, name, sizeof name, nullptr, 0, nullptr), id);
    EXPECT_STREQ(name, "IPE3");
    int result = 0, n = 2;
    char fixed[10];
    Registered_Profile_By_Id_Fixed(&result, &id, v, &n, &type, fixed, sizeof fixed);
    EXPECT_EQ(result, id);
    EXPECT_EQ(std::string(fixed, sizeof fixed), "IPE300    ");
    Profil_Read_Values_Fixed(&result, v, "IPE300", 6);
    EXPECT_EQ(result, -1);  // the fixed reader answers only with the new manager
}

TEST_F(ProfilCatalogue, OldCatalogueValueRecordIsFoundWithoutRegardToCase) {
    const Profile_Value_Record* r = Get_Profile_Data(" he280a ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->family, 'D');
    EXPECT_STREQ(r->name, "HE280A         ");
    EXPECT_FLOAT_EQ(r->values[4], 97.3f);
    EXPECT_FLOAT_EQ(r->values[25], 2.4f);
    EXPECT_EQ(Get_Profile_Data("NOSUCH"), nullptr);
    EXPECT_EQ(Get_Profile_Data("   "), nullptr);
    EXPECT_EQ(New_Profile_Manager_Available(), 0);  // switch off: not tested
}

// The entry a name finds, asked in turn in other spellings and after the
// values of another name (each spelling its own key: trimmed, upper case),
// cut to the room given and always ended.
TEST_F(ProfilCatalogue, EntryNameOfEachSpellingCutToItsRoom) {
    struct Case {
        const char* name;
        size_t room;
        const char* entry;  // nullptr: not found
    };
    const Case cases[] = {
        {" he28 ", 20, "HE280A"}, {"HE28", 20, "HE280A"},  {"HE28", 4, "HE2"},
        {"HE28", 1, ""},          {"ipe30", 20, "IPE300"}, {"ipe30", 7, "IPE300"},
        {"ipe30", 6, "IPE30"},    {"NOSUCH", 20, nullptr}, {"   ", 20, nullptr},
        {" he28 ", 20, "HE280A"},
    };
    for (const Case& c : cases) {
        char entry[24];
        std::memset(entry, 'x', sizeof entry);
        const int found = Profile_Catalogue_Entry_Name(c.name, entry, c.room);
        EXPECT_EQ(found, c.entry ? 1 : 0) << c.name << " " << c.room;
        EXPECT_STREQ(entry, c.entry ? c.entry : "") << c.name << " " << c.room;
        EXPECT_EQ(entry[c.room], 'x') << c.name << " " << c.room;  // nothing beyond the room
        ASSERT_NE(Get_Profile_Data("HE300B"), nullptr);
    }
}

// A catalogue is opened as spelt where a file of that name stands, and
// found in another case where only such a file stands; the path it was
// opened at is told.
TEST_F(ProfilCatalogue, ACatalogueOpensAsSpeltOrInAnotherCase) {
    const fs::path dir = fs::temp_directory_path() / ("jd_case_" + std::to_string(getpid()));
    fs::create_directories(dir);
    setenv("DATA", (dir.string() + "\\\\").c_str(),
           1);  // separators as the environment writes them
    auto opened = [](std::string* path) {
        FILE* f = Open_Catalogue_File("PROFIL", path);
        char text[8] = "";
        if (f) {
            (void)!std::fgets(text, sizeof text, f);
            std::fclose(f);
        }
        return std::string(text);
    };
    std::string path;
    std::ofstream(dir / "profil") << "lower";
    EXPECT_EQ(opened(&path), "lower");
    EXPECT_EQ(path, (dir / "profil").string());
    std::ofstream(dir / "PROFIL") << "upper";
    EXPECT_EQ(opened(&path), "upper");
    EXPECT_EQ(path, (dir / "PROFIL").string());
    fs::remove(dir / "PROFIL");
    EXPECT_EQ(opened(&path), "lower");
    EXPECT_EQ(path, (dir / "profil").string());
    fs::remove_all(dir);
}

// The answers of the name search are kept for the catalogue file they came
// from: another catalogue (DATA changed), the first one again, and a
// catalogue rewritten in place each give their own values and names.
TEST_F(ProfilCatalogue, KeptAnswersFollowTheCatalogueFile) {
    const fs::path dir = fs::temp_directory_path() / ("jd_kept_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string bytes;
    {
        std::ifstream in(fs::path(JD_DATA_DIR) / "PROFIL", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    size_t he280a = 0;
    while (he280a + PROFIL_RECORD_SIZE <= bytes.size() && bytes.compare(he280a, 7, "HE280A ") != 0)
        he280a += PROFIL_RECORD_SIZE;
    ASSERT_LT(he280a, bytes.size());
    // The copy: another area of HE280A (value 4), and a record named NOSUCH.
    auto write_copy = [&](float area) {
        std::string copy = bytes;
        Float_To_LE(area, reinterpret_cast<unsigned char*>(&copy[he280a + 16 + 4 * 4]));
        copy.replace(0, 15, "NOSUCH         ");
        std::ofstream(dir / "PROFIL", std::ios::binary | std::ios::trunc) << copy;
    };
    auto area = [](const char* name) {
        const Profile_Value_Record* r = Get_Profile_Data(name);
        return r ? r->values[4] : -1.0f;
    };
    write_copy(100.0f);
    EXPECT_FLOAT_EQ(area("HE280A"), 97.3f);
    EXPECT_FLOAT_EQ(area("NOSUCH"), -1.0f);
    setenv("DATA", dir.c_str(), 1);
    EXPECT_FLOAT_EQ(area("HE280A"), 100.0f);
    EXPECT_GE(area("NOSUCH"), 0.0f);
    setenv("DATA", JD_DATA_DIR, 1);
    EXPECT_FLOAT_EQ(area("HE280A"), 97.3f);
    EXPECT_FLOAT_EQ(area("NOSUCH"), -1.0f);
    write_copy(111.0f);
    setenv("DATA", dir.c_str(), 1);
    EXPECT_FLOAT_EQ(area("HE280A"), 111.0f);
    char entry[20];
    ASSERT_EQ(Profile_Catalogue_Entry_Name("HE28", entry, sizeof entry), 1);
    EXPECT_STREQ(entry, "HE280A");
    fs::remove_all(dir);
}

// The first search that reads a kept catalogue whole keeps the names of its
// records; a later name is searched in them and only its record is read.
// Its answer is the one a whole search gives: the first record of the name
// with that record's values, the later record of the same name (a damaged
// catalogue), a prefix, a name that is not there.  Asked in either order.
TEST_F(ProfilCatalogue, ALaterNameIsSearchedInTheNamesOfTheFirstSearch) {
    const fs::path dir = fs::temp_directory_path() / ("jd_names_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string bytes;
    {
        std::ifstream in(fs::path(JD_DATA_DIR) / "PROFIL", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const long n = long(bytes.size()) / PROFIL_RECORD_SIZE;
    long he280a = 0;  // its record number
    for (long k = 1; k <= n && he280a == 0; ++k)
        if (bytes.compare((k - 1) * PROFIL_RECORD_SIZE, 7, "HE280A ") == 0) he280a = k;
    ASSERT_GT(he280a, 0);
    // The last record another HE280A with an area of 100 cm2; the first NOSUCH.
    std::string twice = bytes.substr((he280a - 1) * PROFIL_RECORD_SIZE, PROFIL_RECORD_SIZE);
    Float_To_LE(100.0f, reinterpret_cast<unsigned char*>(&twice[16 + 4 * 4]));
    bytes.replace((n - 1) * PROFIL_RECORD_SIZE, PROFIL_RECORD_SIZE, twice);
    bytes.replace(0, 15, "NOSUCH         ");
    std::ofstream(dir / "PROFIL", std::ios::binary) << bytes;
    // Answers are kept only for a catalogue unchanged for two seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    setenv("DATA", dir.c_str(), 1);

    struct Answer {
        long record, duplicate;
        float area, ipe300_area;
        std::string entry, file;
        bool nosuch, missing;
    };
    auto ask = [](bool ipe300_first) {
        Answer a{};
        auto area = [](const char* name) {
            const Profile_Value_Record* r = Get_Profile_Data(name);
            return r ? r->values[4] : -1.0f;
        };
        if (ipe300_first) a.ipe300_area = area("IPE300");  // reads the whole file
        Profile_Catalogue_Row row;
        EXPECT_EQ(Profile_Catalogue_Row_Of("he280a", &row), 1);
        a.record = row.record;
        a.duplicate = row.duplicate;
        a.file = row.file;
        a.area = area("HE280A");
        if (!ipe300_first) a.ipe300_area = area("IPE300");
        char entry[20] = "";
        EXPECT_EQ(Profile_Catalogue_Entry_Name("HE28", entry, sizeof entry), 1);
        a.entry = entry;
        a.nosuch = Get_Profile_Data("NOSUCH") != nullptr;
        a.missing = Get_Profile_Data("NOTHERE") != nullptr;
        return a;
    };
    for (bool ipe300_first : {true, false}) {
        Profil_Clear_Cache();
        const Answer a = ask(ipe300_first);
        EXPECT_EQ(a.record, he280a) << ipe300_first;
        EXPECT_EQ(a.duplicate, n) << ipe300_first;
        EXPECT_EQ(a.file, (dir / "PROFIL").string()) << ipe300_first;
        EXPECT_FLOAT_EQ(a.area, 97.3f) << ipe300_first;  // the first record's
        EXPECT_FLOAT_EQ(a.ipe300_area, 53.8f) << ipe300_first;
        EXPECT_EQ(a.entry, "HE280A") << ipe300_first;
        EXPECT_TRUE(a.nosuch) << ipe300_first;
        EXPECT_FALSE(a.missing) << ipe300_first;
    }
    fs::remove_all(dir);
}

// A run that holds the catalogue asks its status once: a file rewritten in
// the run still gives the run's answers, the next run sees the new file, and
// another DATA is seen at once.  HE280A: A = 97.3 cm2 shipped, 90 and then
// 100 in the copy.
TEST_F(ProfilCatalogue, AHeldCatalogueIsAskedOncePerRun) {
    const fs::path dir = fs::temp_directory_path() / ("jd_held_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string bytes;
    {
        std::ifstream in(fs::path(JD_DATA_DIR) / "PROFIL", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    size_t he280a = 0;
    while (he280a + PROFIL_RECORD_SIZE <= bytes.size() && bytes.compare(he280a, 7, "HE280A ") != 0)
        he280a += PROFIL_RECORD_SIZE;
    ASSERT_LT(he280a, bytes.size());
    auto write_copy = [&](float area) {
        std::string copy = bytes;
        Float_To_LE(area, reinterpret_cast<unsigned char*>(&copy[he280a + 16 + 4 * 4]));
        std::ofstream(dir / "PROFIL", std::ios::binary | std::ios::trunc) << copy;
    };
    auto area = [] {
        char stored[PROFIL_NAME_SIZE];
        float values[PROFIL_VALUE_COUNT];
        char type[5];
        return Profil_Find_Prefix("HE280A", stored, values, type) ? values[4] : -1.0f;
    };
    write_copy(90.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // answers kept
    setenv("DATA", dir.c_str(), 1);
    Profil_Hold_Catalogue();
    EXPECT_FLOAT_EQ(area(), 90.0f);
    setenv("DATA", JD_DATA_DIR, 1);
    EXPECT_FLOAT_EQ(area(), 97.3f);
    setenv("DATA", dir.c_str(), 1);
    EXPECT_FLOAT_EQ(area(), 90.0f);
    write_copy(100.0f);
    EXPECT_FLOAT_EQ(area(), 90.0f);  // the run's catalogue
    Profil_Release_Catalogue();
    Profil_Hold_Catalogue();
    EXPECT_FLOAT_EQ(area(), 100.0f);  // the next run's
    Profil_Release_Catalogue();
    write_copy(90.0f);
    EXPECT_FLOAT_EQ(area(), 90.0f);  // not held: asked every time

    // Another key of the run is searched in the catalogue the run holds
    // open (one record read); one whose record has moved since, the file
    // written over with a record less at its start, is searched anew and
    // gives its own values, not those of the record now at its place.
    auto first_of = [&](const std::string& text, const char* key) {
        size_t at = 0;
        while (at + PROFIL_RECORD_SIZE <= text.size() && text.compare(at, 6, key) != 0)
            at += PROFIL_RECORD_SIZE;
        return at;
    };
    auto area_of = [](const char* key) {
        char stored[PROFIL_NAME_SIZE];
        float values[PROFIL_VALUE_COUNT];
        char type[5];
        return Profil_Find_Prefix(key, stored, values, type) ? values[4] : -1.0f;
    };
    const size_t he200a = first_of(bytes, "HE200A");
    ASSERT_LT(he200a, bytes.size());
    const float he200a_area =
        Float_From_LE(reinterpret_cast<const unsigned char*>(&bytes[he200a + 16 + 4 * 4]));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // answers kept
    Profil_Hold_Catalogue();
    EXPECT_FLOAT_EQ(area(), 90.0f);  // read whole: the names kept
    EXPECT_FLOAT_EQ(area_of("IPE300"), 53.8f);
    std::ofstream(dir / "PROFIL", std::ios::binary | std::ios::trunc)
        << bytes.substr(PROFIL_RECORD_SIZE);
    EXPECT_FLOAT_EQ(area_of("HE200A"), he200a_area);
    Profil_Release_Catalogue();
    fs::remove_all(dir);
}

// The prefix search of a small catalogue against the rule itself for every
// key: the first record in file order whose name (ended at its first blank
// or NUL byte, blank-padded to 15, upper case) begins with the key, and the
// first later record of that padded name.  The records are unsorted, in
// either case, twice under one name, with a blank or a NUL byte inside, 16
// bytes long or beginning with a blank; the keys are every beginning of
// every stored name, in either case, a few with blanks and some that are
// not there.  Asked on a fresh file (each key searched in the file) and,
// two seconds old, in a held run (the later keys searched in the names the
// first one kept).
TEST_F(ProfilCatalogue, PrefixSearchGivesTheFirstRecordInFileOrder) {
    const fs::path dir = fs::temp_directory_path() / ("jd_prefix_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string names[] = {std::string("IPE300          "),
                                 std::string("ipe200          "),
                                 std::string("HE 200A         "),
                                 std::string("IPE300X         "),
                                 std::string("Ipe300          "),
                                 std::string("UPN80\0XY        ", 16),
                                 std::string(" BLANK          "),
                                 std::string("LONGNAME1234567X"),
                                 std::string("IPE30           "),
                                 std::string("HE              "),
                                 std::string("\xAB"
                                             "T100         "),
                                 std::string("ipe300          ")};
    std::string bytes;
    for (size_t k = 0; k < std::size(names); ++k) {
        std::string record(PROFIL_RECORD_SIZE, '\0');
        record.replace(0, 16, names[k]);
        for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
            Float_To_LE(float(100 * (k + 1) + i),
                        reinterpret_cast<unsigned char*>(&record[16 + 4 * i]));
        record.replace(156, 4, "T" + std::to_string(k % 10) + "xD");
        bytes += record;
    }
    std::ofstream(dir / "PROFIL", std::ios::binary) << bytes;
    setenv("DATA", dir.c_str(), 1);

    // The rule: the padded upper-case name of record k (1-based).
    auto padded = [&](size_t k) {
        const std::string& raw = names[k - 1];
        std::string p;
        for (size_t i = 0; i < 15 && raw[i] != ' ' && raw[i] != '\0'; ++i)
            p += char(std::toupper(static_cast<unsigned char>(raw[i])));
        return p + std::string(15 - p.size(), ' ');
    };
    std::vector<std::string> keys = {"IPE300 ", "HE ",     "HE 2",   " ",      "  B",
                                     "NOSUCH",  "IPE3000", "UPN80 ", "UPN80X", "Z"};
    for (size_t k = 1; k <= std::size(names); ++k)
        for (size_t n = 1; n <= 15; ++n) {
            std::string key = padded(k).substr(0, n);
            keys.push_back(key);
            for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
            keys.push_back(key);
        }
    struct Answer {
        bool found = false;
        std::string stored;
        float first = 0, last = 0;
        std::string type;
        long record = 0, duplicate = 0;
        bool operator==(const Answer&) const = default;
    };
    auto expected = [&](const std::string& key) {
        Answer a;
        for (size_t k = 1; k <= std::size(names); ++k) {
            if (a.found && padded(k) == a.stored) {
                a.duplicate = long(k);
                break;
            }
            if (a.found || padded(k).compare(0, key.size(), key) != 0) continue;
            a = {true,
                 padded(k),
                 float(100 * k),
                 float(100 * k + 34),
                 "T" + std::to_string((k - 1) % 10) + "xD",
                 long(k),
                 0};
        }
        return a;
    };
    auto asked = [](const std::string& key) {
        Answer a;
        char stored[PROFIL_NAME_SIZE];
        float values[PROFIL_VALUE_COUNT];
        char type[5];
        Profil_Row row;
        a.found = Profil_Find_Prefix(key, stored, values, type);
        EXPECT_EQ(Profil_Find_Prefix_Row(key, &row), a.found) << key;
        if (!a.found) return a;
        a = {true, stored, values[0], values[34], type, row.record, row.duplicate};
        return a;
    };
    auto ask_all = [&](const char* when) {
        for (const std::string& key : keys) {
            const Answer want = expected(key);
            const Answer got = asked(key);
            EXPECT_TRUE(got == want)
                << when << " '" << key << "': record " << got.record << " / " << want.record
                << ", later " << got.duplicate << " / " << want.duplicate;
        }
    };
    // IPE300 first, Ipe300 (5) and ipe300 (12) stored under its name later.
    ASSERT_EQ(expected("IPE300").record, 1);
    ASSERT_EQ(expected("IPE300").duplicate, 5);
    ASSERT_EQ(expected("HE").record, 3);  // "HE 200A" ends at its blank: HE
    ASSERT_EQ(expected("HE").duplicate, 10);
    ask_all("fresh");
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // answers kept
    Profil_Clear_Cache();
    Profil_Hold_Catalogue();
    ask_all("held");
    Profil_Release_Catalogue();
    fs::remove_all(dir);
}

namespace {

// A catalogue of 600 records (three reads of 256 records): the named
// records at their place, the others R0001 ... in order.
struct Placed_Name {
    long record;
    std::string name;  // 16 bytes
};
std::vector<std::string> Catalogue_Names(const std::vector<Placed_Name>& placed) {
    std::vector<std::string> names(600);
    for (size_t k = 0; k < names.size(); ++k) {
        const std::string number = std::to_string(10000 + k + 1).substr(1);  // 0001 ...
        names[k] = "R" + number + std::string(11, ' ');
    }
    for (const Placed_Name& p : placed) names[size_t(p.record - 1)] = p.name;
    return names;
}

// Record k (1-based) holds values 1000 k + i and type "T<k mod 10>xD".
void Write_Catalogue(const fs::path& file, const std::vector<std::string>& names) {
    std::string bytes;
    for (size_t k = 1; k <= names.size(); ++k) {
        std::string record(PROFIL_RECORD_SIZE, '\0');
        record.replace(0, 16, names[k - 1]);
        for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
            Float_To_LE(float(1000 * k + i), reinterpret_cast<unsigned char*>(&record[16 + 4 * i]));
        record.replace(156, 4, "T" + std::to_string(k % 10) + "xD");
        bytes += record;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

struct Prefix_Found {
    bool found = false;
    std::string stored;
    float first = 0, last = 0;
    std::string type;
    long record = 0, duplicate = 0;
    bool operator==(const Prefix_Found&) const = default;
};

// The rule, name by name: the first record whose name (ended at its first
// blank or NUL byte, blank-padded to 15, upper case) begins with the key,
// and the first later record of that padded name.
Prefix_Found Rule_Answer(const std::vector<std::string>& names, const std::string& key) {
    auto padded = [&](size_t k) {
        const std::string& raw = names[k - 1];
        std::string p;
        for (size_t i = 0; i < 15 && raw[i] != ' ' && raw[i] != '\0'; ++i)
            p += char(std::toupper(static_cast<unsigned char>(raw[i])));
        return p + std::string(15 - p.size(), ' ');
    };
    Prefix_Found a;
    for (size_t k = 1; k <= names.size(); ++k) {
        if (a.found && padded(k) == a.stored) {
            a.duplicate = long(k);
            break;
        }
        if (a.found || padded(k).compare(0, key.size(), key) != 0) continue;
        a = {true,
             padded(k),
             float(1000 * k),
             float(1000 * k + 34),
             "T" + std::to_string(k % 10) + "xD",
             long(k),
             0};
    }
    return a;
}

Prefix_Found Searched(const std::string& key) {
    Prefix_Found a;
    char stored[PROFIL_NAME_SIZE];
    float values[PROFIL_VALUE_COUNT];
    char type[5];
    Profil_Row row;
    a.found = Profil_Find_Prefix(key, stored, values, type);
    EXPECT_EQ(Profil_Find_Prefix_Row(key, &row), a.found) << key;
    if (a.found) a = {true, stored, values[0], values[34], type, row.record, row.duplicate};
    return a;
}

}  // namespace

// The names of one catalogue asked one after another: the first read whole,
// the later ones answered from the names it kept.  Each answer is the rule's
// for the name alone, for names that matter: the first record (HE240B, later
// again at 400), a later record of the name across the seam of two reads
// (IPE300 the last of the first read, ipe300 the first of the second), one
// in mixed case (Ipe300 at 513, the first of the third read), the last
// record (L80X6), a blank (HE 200A: HE) and a NUL byte inside (UPN80),
// a name beginning with a blank, prefixes, and names not there.  A catalogue
// written anew (HE240B no longer twice, IPE300 gone from 256) is searched
// anew, at once and when kept.
TEST_F(ProfilCatalogue, NamesAskedInTurnGetTheAnswersOfTheirOwnSearch) {
    const fs::path dir = fs::temp_directory_path() / ("jd_turn_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<Placed_Name> placed = {
        {1, "HE240B          "},   {100, "HE 200A         "},
        {255, "Ipe200          "}, {256, "IPE300          "},
        {257, "ipe300          "}, {300, std::string("UPN80\0XY        ", 16)},
        {350, " BLANK          "}, {400, "he240b          "},
        {513, "Ipe300          "}, {600, "L80X6           "}};
    const std::vector<std::string> keys = {
        "HE240B", "IPE300", "IPE30", "IPE2", "UPN80", "UPN80X", "HE", "HE ",    "HE 2",   " ",
        "  B",    " BLANK", "L80X6", "L80",  "L",     "R0599",  "R",  "he240b", "NOSUCH", "Z"};
    auto ask_all = [&](const std::vector<std::string>& names, const char* when) {
        for (const std::string& key : keys)
            EXPECT_TRUE(Searched(key) == Rule_Answer(names, key))
                << when << " '" << key << "': record " << Searched(key).record << " / "
                << Rule_Answer(names, key).record;
    };
    std::vector<std::string> names = Catalogue_Names(placed);
    ASSERT_EQ(Rule_Answer(names, "IPE300").record, 256);
    ASSERT_EQ(Rule_Answer(names, "IPE300").duplicate, 257);
    ASSERT_EQ(Rule_Answer(names, "HE240B").duplicate, 400);
    ASSERT_EQ(Rule_Answer(names, "L80").record, 600);
    Write_Catalogue(dir / "PROFIL", names);
    setenv("DATA", dir.c_str(), 1);
    ask_all(names, "fresh");
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // answers kept
    Profil_Clear_Cache();
    ask_all(names, "kept");
    Profil_Hold_Catalogue();
    ask_all(names, "held");
    Profil_Release_Catalogue();

    placed[3].name = "IPE320          ";
    placed[7].name = "HE260B          ";
    names = Catalogue_Names(placed);
    ASSERT_EQ(Rule_Answer(names, "IPE300").record, 257);
    ASSERT_EQ(Rule_Answer(names, "HE240B").duplicate, 0);
    Write_Catalogue(dir / "PROFIL", names);
    ask_all(names, "written anew");
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ask_all(names, "written anew, kept");
    fs::remove_all(dir);
}

TEST_F(ProfilCatalogue, NewDatabaseGivesTheSameValuesAsTheCatalogue) {
    const fs::path exec = fs::temp_directory_path() / ("jd_exec_" + std::to_string(getpid()));
    fs::create_directories(exec);
    std::ofstream(exec / "Stahlkat.exe") << "#!/bin/sh\n";
    chmod((exec / "Stahlkat.exe").c_str(), 0755);
    setenv("EXEC", exec.c_str(), 1);

    float from_file[PROFIL_VALUE_COUNT], from_database[PROFIL_VALUE_COUNT];
    char type[5];
    ASSERT_GT(Profil_Read_Values("UPN200", from_file, type), 0);
    Use_New_Profile_Manager();
    EXPECT_EQ(DWQB_Outline_Option, 1);
    EXPECT_EQ(New_Profile_Manager_Available(), 1);
    Profil_Clear_Cache();
    ASSERT_EQ(Profil_Read_Values("upn200", from_database, type), PROFIL_FROM_DATABASE);
    EXPECT_STREQ(type, "0   ");
    for (int i = 0; i <= 26; ++i) EXPECT_FLOAT_EQ(from_database[i], from_file[i]) << i;

    Profile_Value_Record record{};
    ASSERT_EQ(Copy_Profile_Data("HE280A", &record), 1);
    EXPECT_STREQ(record.name, "IPBL280");  // the alias
    ASSERT_EQ(Copy_Profile_Data("UPN200", &record), 1);
    EXPECT_STREQ(record.name, "neues Profil   ");
    EXPECT_FLOAT_EQ(record.values[9], from_file[9]);
    EXPECT_EQ(Copy_Profile_Data("NOSUCH", &record), 0);
    fs::remove_all(exec);
}

TEST_F(ProfilCatalogue, ManagerGetsItsArgumentVectorAndTheAnswerIsTrimmed) {
    // A stand-in manager that records its arguments and answers with a name
    // between blanks.
    const fs::path dir = fs::temp_directory_path() / ("jd_manager_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path tool = dir / "Stahlkat";
    std::ofstream(tool) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$TEMP/args\"\n"
                           "printf '  HE 300 B  \\n' > \"$TEMP/PROFIL\"\n";
    chmod(tool.c_str(), 0755);
    setenv("EXEC", dir.c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    Use_New_Profile_Manager();
    Set_Profile_Manager_Default("HE 300 B");
    Set_Profile_Manager_Filter("DU");
    const char* answer = Run_Profile_Manager(2);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "HE 300 B");
    EXPECT_FALSE(fs::exists(dir / "PROFIL"));  // the answer file is removed
    std::ifstream args(dir / "args");
    std::string all, line;
    while (std::getline(args, line)) all += line + "|";
    EXPECT_EQ(all, "TRANSFER|DEFAULT=HE~300~B|FILTER=DU|");
    unsetenv("TEMP");
    fs::remove_all(dir);
}

TEST_F(ProfilCatalogue, AvailabilityIsTestedOnceAndKept) {
    const fs::path dir = fs::temp_directory_path() / ("jd_avail_" + std::to_string(getpid()));
    fs::create_directories(dir / "X7-Silox");
    setenv("EXEC", dir.c_str(), 1);
    Use_New_Profile_Manager();
    EXPECT_EQ(New_Profile_Manager_Available(), 0);  // not installed at the first test
    EXPECT_EQ(Formblick_Available(), 0);
    for (const fs::path& p : {dir / "Stahlkat.exe", dir / "X7-Silox" / "Formblick.exe"}) {
        std::ofstream(p) << "#!/bin/sh\n";
        chmod(p.c_str(), 0755);
    }
    EXPECT_EQ(New_Profile_Manager_Available(), 0);  // installed later: still the old one
    EXPECT_EQ(Formblick_Available(), 0);
    // The old catalogue serves, with the key cut to 15 characters.
    const Profile_Value_Record* r = Get_Profile_Data("L150X100X10    TRAILING");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->family, 'L');
    fs::remove_all(dir);
}
