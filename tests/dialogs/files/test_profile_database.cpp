// Profile database ProfilData.bin: records with rotated names and aliases,
// look-up by name and alias with its cache, shear areas by class.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/files/binary_le.h"
#include "dialogs/files/environment_file.h"
#include "dialogs/files/profile_database.h"
#include "jd_test_paths.h"

namespace fs = std::filesystem;

namespace {

// One raw 200-byte record: name and alias rotated left by n bits.
std::string Raw_Record(int family_code, int n, const std::string& name, const std::string& alias,
                       int profile_class, std::vector<float> values, int name_length = -1) {
    std::string r(PROFILDATA_RECORD_SIZE, '\0');
    r[0] = char(family_code << 4 | n);
    r[1] = char(name_length >= 0 ? name_length : int(name.size()));
    r[2] = char(alias.size());
    r[3] = char(profile_class);
    const std::string text = name + alias;
    for (size_t i = 0; i < text.size() && i < 39; ++i) {
        unsigned b = static_cast<unsigned char>(text[i]);
        int k = n & 7;
        r[5 + i] = char(k ? (b << k | b >> (8 - k)) : b);
    }
    values.resize(PROFILDATA_VALUE_COUNT);
    for (int i = 0; i < PROFILDATA_VALUE_COUNT; ++i)
        Float_To_LE(values[i], reinterpret_cast<unsigned char*>(&r[44 + 4 * i]));
    return r;
}

class ProfilDataFile : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("jd_profildata_" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        fs::remove_all(dir);
        unsetenv("DATA");
    }
    void Write(const std::vector<std::string>& records) {
        std::ofstream out(dir / "ProfilData.bin", std::ios::binary);
        for (const std::string& r : records) out << r;
        setenv("DATA", dir.c_str(), 1);
    }
};

}  // namespace

TEST_F(ProfilDataFile, RecordsDecodeRotatedNamesFamiliesFlagsAndScaledValues) {
    std::vector<float> v(39, 0.0f);
    v[1] = 6, v[2] = 0.5, v[12] = 30, v[13] = 40;
    Write({Raw_Record(6, 11, "Z60", "ZED", 7, v), Raw_Record(0, 0, "", "", 0, {})});
    FILE* f = std::fopen((dir / "ProfilData.bin").c_str(), "rb");
    ASSERT_TRUE(f);
    ProfilData_Record r;
    ASSERT_EQ(Read_ProfilData_Record(f, &r), 1);
    EXPECT_EQ(r.name, "Z60");
    EXPECT_EQ(r.alias, "ZED");
    EXPECT_EQ(r.family, 'Z');
    EXPECT_EQ(r.profile_class, 7);
    EXPECT_FLOAT_EQ(r.values[1], 2 * 6 - 0.5f);  // width over both flanges
    EXPECT_FLOAT_EQ(r.values[12], 3);
    EXPECT_FLOAT_EQ(r.values[13], 4);
    ASSERT_EQ(Read_ProfilData_Record(f, &r), 1);
    EXPECT_TRUE(r.name.empty());
    EXPECT_EQ(r.family, 'D');
    EXPECT_EQ(Read_ProfilData_Record(f, &r), 0);
    std::fclose(f);
}

TEST_F(ProfilDataFile, LengthsBeyondTheNameAreaGiveNoName) {
    // 30 + 12 bytes do not fit the 39-byte area: the record is read in step
    // but never matches.
    Write({Raw_Record(0, 3, std::string(30, 'A'), std::string(12, 'B'), 1, {}),
           Raw_Record(0, 3, "OK", "", 1, {})});
    FILE* f = std::fopen((dir / "ProfilData.bin").c_str(), "rb");
    ProfilData_Record r;
    ASSERT_EQ(Read_ProfilData_Record(f, &r), 1);
    EXPECT_TRUE(r.name.empty());
    EXPECT_TRUE(r.alias.empty());
    ASSERT_EQ(Read_ProfilData_Record(f, &r), 1);
    EXPECT_EQ(r.name, "OK");
    std::fclose(f);
}

TEST_F(ProfilDataFile, SmallFilesAreSearchedByNameEndsThenByAlias) {
    Write({Raw_Record(1, 1, "AB1", "FIRSTALIAS", 15, {}),
           Raw_Record(1, 9, "AB2", "SECONDALIAS", 15, {})});
    struct Case {
        const char* key;
        const char* name;  // nullptr: not found
    } cases[] = {{"ab1", "AB1"}, {"AB2", "AB2"}, {"secondalias", "AB2"}, {"AB15", nullptr}};
    for (const Case& c : cases) {
        ProfilData_Record* r = Load_Profile_From_Database(c.key);
        if (!c.name) {
            EXPECT_EQ(r, nullptr) << c.key;
            continue;
        }
        ASSERT_NE(r, nullptr) << c.key;
        EXPECT_EQ(r->name, c.name);
        delete r;
    }
}

// A last record cut in its values, read in step, keeps the values it has
// (the others are left as they were, here 0); one cut inside its name area
// is no record.  The look-up takes neither: trailing bytes of a cut record
// are no record of the bisection.
TEST_F(ProfilDataFile, ACutLastRecordKeepsTheValuesItHas) {
    const std::vector<float> v = {12.5f, 7.25f, 3.0f, 4.0f};
    const std::string whole = Raw_Record(0, 2, "AB2", "", 1, v);
    for (const size_t cut : {size_t(44 + 8 + 3), size_t(40)}) {
        Write({Raw_Record(0, 1, "AB1", "", 1, {}), Raw_Record(0, 1, "AB15", "", 1, {}),
               whole.substr(0, cut)});
        EXPECT_EQ(Load_Profile_From_Database("AB2"), nullptr) << cut;
        ProfilData_Record* found = Load_Profile_From_Database("AB15");  // the last whole one
        ASSERT_NE(found, nullptr) << cut;
        delete found;
        FILE* f = std::fopen((dir / "ProfilData.bin").c_str(), "rb");
        ASSERT_TRUE(f);
        ProfilData_Record r;
        ASSERT_EQ(std::fseek(f, 2 * PROFILDATA_RECORD_SIZE, SEEK_SET), 0);
        const bool named = cut >= 44;
        EXPECT_EQ(Read_ProfilData_Record(f, &r), named ? 1 : 0) << cut;
        if (named) {
            EXPECT_EQ(r.name, "AB2");
            EXPECT_FLOAT_EQ(r.values[0], 12.5f);
            EXPECT_FLOAT_EQ(r.values[1], 7.25f);
            EXPECT_FLOAT_EQ(r.values[2], 0.0f);  // cut off
        }
        std::fclose(f);
    }
}

TEST(ProfilDataCatalogue, BisectionAliasScanAndCache) {
    setenv("DATA", JD_DATA_DIR, 1);
    // HE 280 A in the middle of the file, found by bisection.
    ProfilData_Record* he = Find_Profile("he280a");
    ASSERT_NE(he, nullptr);
    EXPECT_EQ(he->name, "HE280A");
    EXPECT_EQ(he->family, 'D');
    EXPECT_FLOAT_EQ(he->values[0], 27.0f);
    EXPECT_FLOAT_EQ(he->values[4], 97.3f);
    EXPECT_FLOAT_EQ(he->values[26], 2.4f);
    // An alias-only key (DIN 1025-3 IPBl 280) is found by the linear scan and
    // is the cached record afterwards.
    EXPECT_EQ(Find_Profile("IPBL280"), he);
    ProfilData_Record* heb = Find_Profile("IPB300");
    ASSERT_NE(heb, nullptr);
    EXPECT_EQ(heb->name, "HE300B");
    EXPECT_EQ(Find_Profile("HE300B"), heb);
    // IPE variants are named as the series spell them; the table's spelling
    // is their alias.
    ProfilData_Record* ipea = Find_Profile("IPE120A");
    ASSERT_NE(ipea, nullptr);
    EXPECT_EQ(ipea->name, "IPEA120");
    // First and last records, and a key between two names.
    for (const char* key : {"HD260X114", "UPN80", "L100X10", "R42.4X1.2", "UPE400"})
        EXPECT_NE(Find_Profile(key), nullptr) << key;
    EXPECT_EQ(Find_Profile("HE280AB"), nullptr);
    unsetenv("DATA");
}

TEST(ProfilDataShearAreas, ByClassAsEN1993_1_1_6_2_6) {
    ProfilData_Record p;
    auto set = [&](int cls, double h, double b, double tw, double tf, double A, double r) {
        p = ProfilData_Record{};
        p.profile_class = cls;
        p.values[0] = float(h), p.values[1] = float(b), p.values[2] = float(tw);
        p.values[3] = float(tf), p.values[4] = float(A), p.values[26] = float(r);
    };
    struct Case {
        int cls;
        double h, b, tw, tf, A, r;
        int result;
        double web, Ay, Az;
    } cases[] = {
        // HE 280 A (cm): A_v,z = A - 2 b t_f + (t_w + 2 r) t_f = 31.78 cm².
        {2, 27, 28, 0.8, 1.3, 97.3, 2.4, 1, 0.8 * (27 - 2.6), 72.8, 31.78},
        // UPN 200: A - 2 b t_f + (t_w + r) t_f = 17.25 cm².
        {15, 20, 7.5, 0.85, 1.15, 32.2, 1.15, 1, 0.85 * (20 - 2.3), 17.25, 17.25},
        // Tee: web t_w (h - t_f), A - b t_f + (t_w + 2 r) t_f / 2.
        {19, 10, 10, 1.1, 1.1, 20.9, 1.1, 1, 1.1 * 8.9, 11, 20.9 - 11 + 3.3 * 0.55},
        // Circular hollow section: 2 A / pi.
        {24, 4.24, 4.24, 0.12, 0.12, 1.5532, 0, 1, 0, 2 * 1.5532 / M_PI, 2 * 1.5532 / M_PI},
        {26, 20, 10, 0.5, 0.5, 28, 0, 1, 0, 28.0 / 3, 56.0 / 3},
        {32, 10, 10, 1, 1, 19.2, 1.2, 1, 0, 10, 10},
        {30, 10, 10, 1, 1, 19.2, 1.2, 1, 0, 0, 0},
        {99, 10, 10, 1, 1, 19.2, 1.2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        set(c.cls, c.h, c.b, c.tw, c.tf, c.A, c.r);
        double web = -1, Ay = -1, Az = -1;
        EXPECT_EQ(Profile_Shear_Areas(&p, &web, &Ay, &Az), c.result) << c.cls;
        EXPECT_NEAR(web, c.web, 1e-5) << c.cls;
        EXPECT_NEAR(Ay, c.Ay, 1e-5) << c.cls;
        EXPECT_NEAR(Az, c.Az, 1e-5) << c.cls;
    }
    double web = -1, Ay = -1, Az = -1;
    EXPECT_EQ(Profile_Shear_Areas(nullptr, &web, &Ay, &Az), 0);
    EXPECT_EQ(web + Ay + Az, 0);
}

// Every name, looked up alone and in a run that holds the database (its
// records read before taken as read, the last few of a bisection read
// together).
TEST(ProfilDataCatalogue, EveryGeneratedNameIsFoundByBisection) {
    setenv("DATA", JD_DATA_DIR, 1);
    for (const bool held : {false, true}) {
        if (held) ProfilData_Hold();
        std::ifstream in(fs::path(JD_DATA_DIR) / "PROFIL", std::ios::binary);
        char raw[160];
        int names = 0;
        while (in.read(raw, sizeof raw)) {
            std::string name(raw, 15);
            name.erase(name.find_last_not_of(' ') + 1);
            ProfilData_Record* r = Load_Profile_From_Database(name.c_str());
            ASSERT_NE(r, nullptr) << name << (held ? " held" : "");
            EXPECT_EQ(r->name, name);
            delete r;
            ++names;
        }
        EXPECT_EQ(names, 1793);
        if (held) ProfilData_Release();
    }
    unsetenv("DATA");
}

// A run holds the database open: a database put in place of it during the
// run is read by the next run, and another DATA opens its own at once.
TEST_F(ProfilDataFile, AHeldDatabaseIsReadAnewByTheNextRun) {
    auto database = [](float h) {
        std::vector<std::string> records;
        for (int i = 0; i < 40; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "AB%02d", i);
            records.push_back(Raw_Record(0, i % 8, name, "", 1, {h + float(i)}));
        }
        return records;
    };
    auto height = [](const char* name) {
        ProfilData_Record* r = Load_Profile_From_Database(name);
        const float h = r ? r->values[0] : -1.0f;
        delete r;
        return h;
    };
    Write(database(100.0f));
    const fs::path other = dir / "other";
    fs::create_directories(other);
    {
        std::ofstream out(other / "ProfilData.bin", std::ios::binary);
        for (const std::string& r : database(500.0f)) out << r;
    }
    ProfilData_Hold();
    EXPECT_FLOAT_EQ(height("AB20"), 120.0f);
    EXPECT_FLOAT_EQ(height("AB03"), 103.0f);
    // Put in place under the name, as an installation does: the run reads on
    // in the file it holds open.
    fs::rename(other / "ProfilData.bin", dir / "ProfilData.bin");
    EXPECT_FLOAT_EQ(height("AB37"), 137.0f);
    ProfilData_Release();
    ProfilData_Hold();
    EXPECT_FLOAT_EQ(height("AB37"), 537.0f);  // the next run's
    Write(database(200.0f));
    setenv("DATA", other.c_str(), 1);
    EXPECT_EQ(height("AB37"), -1.0f);  // none there now
    setenv("DATA", dir.c_str(), 1);
    EXPECT_FLOAT_EQ(height("AB37"), 237.0f);
    ProfilData_Release();
}

// The length of an open catalogue: a regular file's from its status, the
// stream left at its first byte; a pipe, whose end no seek finds, has none.
TEST(CatalogueFileSize, RegularFileByItsStatusAPipeHasNone) {
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("0123456789", file);
    std::rewind(file);
    EXPECT_EQ(Catalogue_File_Size(file), 10);
    EXPECT_EQ(std::fgetc(file), '0');
    std::fclose(file);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "abc", 3), 3);
    FILE* pipe = ::fdopen(ends[0], "rb");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(Catalogue_File_Size(pipe), -1);
    EXPECT_EQ(std::fgetc(pipe), 'a');
    std::fclose(pipe);
    ::close(ends[1]);
    EXPECT_EQ(Catalogue_File_Size(nullptr), -1);
}
