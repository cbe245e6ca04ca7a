#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/wrx_files.h"
#include "platform/wrx_stdio.h"
#include "temp_dir.h"

namespace {

TEST(Files, WildcardsMatchWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        const char* name;
        int want;
    };
    const Case cases[] = {
        {"APP*.DEF", "APP0153.DEF", 1},
        {"APP*.DEF", "app0154.def", 1},
        {"APP*.DEF", "APP.DEF", 1},
        {"APP*.DEF", "APP0153.DEFX", 0},
        {"APP*.DEF", "XAPP1.DEF", 0},
        {"*.*", "readme", 1},
        {"*.*", "a.b.c", 1},
        {"*", ".hidden", 1},
        {"*.NAD", "1.nad", 1},
        {"*.NAD", "1.nadx", 0},
        {"?.NAD", "12.NAD", 0},
        {"??.NAD", "12.nad", 1},
        {"PROFIL", "profil", 1},
        {"PROFIL", "PROFILE", 0},
        {"WRX*", "wrx", 1},
        {"*_TMP.EXP", "Pos_01_TMP.exp", 1},
        {"a*b*c", "aXbYbZc", 1},
        {"a*b*c", "aXbYbZ", 0},
        {"", "", 1},
        {"", "x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DOS_Wildcard_Match(c.pattern, c.name), c.want) << c.pattern << " ~ " << c.name;
}

class Search_Dir : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"APP0153.DEF", "app0154.def", "App0161.Def", "readme", "Notes.txt",
                                 "Tools/APP0165.DEF", "nad/Deutschland.NAD"})
            dir.Write(name, name);
    }
    // Every name the search reports, in order.
    std::vector<std::string> Find(const std::string& pattern, bool directories) {
        std::vector<std::string> names;
        DOS_Find_Record record;
        int r = directories ? DOSFindFirstDirectory(pattern.c_str(), &record)
                            : DOSFindFirstFile(pattern.c_str(), &record);
        for (; r == 0; r = DOSFindNext(&record)) names.push_back(record.name);
        DOSFindClose(&record);
        EXPECT_EQ(record.search, nullptr);
        return names;
    }
    Temp_Dir dir;
};

// A folder listed once is not listed again while nothing in it changes,
// but every entry created, removed or renamed after is seen by the next
// lookup (the folder's change time moves on).  The folder must be older
// than the two seconds within which no listing is kept.
TEST(Folder_Listings, Kept_Until_The_Folder_Changes) {
    WRX_Forget_Folder_Listings();
    Temp_Dir dir;
    dir.Write("Alpha.txt", "a");
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    auto native = [&](const std::string& name) {
        char out[512];
        EXPECT_NE(WRX_Native_Path((dir.Path() + "\\" + name).c_str(), out, sizeof out), nullptr);
        return std::string(out).substr(dir.Path().size() + 1);
    };
    EXPECT_EQ(native("ALPHA.TXT"), "Alpha.txt");
    EXPECT_EQ(native("BETA.TXT"), "BETA.TXT");  // from the kept listing
    dir.Write("Beta.txt", "b");
    EXPECT_EQ(native("BETA.TXT"), "Beta.txt");
    ASSERT_EQ(std::rename((dir / "Beta.txt").c_str(), (dir / "Gamma.txt").c_str()), 0);
    EXPECT_EQ(native("BETA.TXT"), "BETA.TXT");
    EXPECT_EQ(native("gamma.TXT"), "Gamma.txt");
    ASSERT_EQ(std::remove((dir / "Alpha.txt").c_str()), 0);
    EXPECT_EQ(native("ALPHA.TXT"), "ALPHA.TXT");
    WRX_Forget_Folder_Listings();
}

TEST_F(Search_Dir, FindsFilesByPatternInNameOrder) {
    using V = std::vector<std::string>;
    std::string base = dir.Path();
    EXPECT_EQ(Find(base + "\\APP*.DEF", false), (V{"APP0153.DEF", "app0154.def", "App0161.Def"}));
    EXPECT_EQ(Find(base + "\\*.*", false),
              (V{"APP0153.DEF", "app0154.def", "App0161.Def", "Notes.txt", "readme"}));
    EXPECT_EQ(Find(base + "\\TOOLS\\app*.def", false), (V{"APP0165.DEF"}));
    EXPECT_EQ(Find(base + "/NAD/*.nad", false), (V{"Deutschland.NAD"}));
    EXPECT_EQ(Find(base + "\\*.*", true), (V{"nad", "Tools"}));  // no "." and ".."
    EXPECT_EQ(Find(base + "\\*.XYZ", false), V{});
    EXPECT_EQ(Find(base + "\\missing\\*.*", false), V{});
}

TEST_F(Search_Dir, RecordCarriesNameKindAndSize) {
    DOS_Find_Record record;
    ASSERT_EQ(DOSFindFirstFile((dir.Path() + "\\notes.TXT").c_str(), &record), 0);
    EXPECT_STREQ(record.name, "Notes.txt");
    EXPECT_EQ(record.is_directory, 0);
    EXPECT_EQ(record.size, 9);
    EXPECT_EQ(DOSFindNext(&record), 1);
    EXPECT_EQ(DOSFindNext(&record), 1);
    DOSFindClose(&record);
    DOSFindClose(&record);  // closing twice is harmless
    EXPECT_EQ(DOSFindFirstFile(nullptr, &record), 1);
    DOSFindClose(&record);
    EXPECT_EQ(DOSFindFirstFile("*", nullptr), 1);
}

TEST_F(Search_Dir, NativePathMatchesPartsWithoutRegardToCase) {
    // `found`: the existing path of the same mapping is given, a missing one
    // is none.
    struct Case {
        std::string in;
        std::string want;
        bool found;
    };
    std::string base = dir.Path();
    const Case cases[] = {
        {base + "\\NAD\\deutschland.nad", base + "/nad/Deutschland.NAD", true},
        {base + "\\tools\\App0165.def", base + "/Tools/APP0165.DEF", true},
        {base + "\\tools\\neu.txt", base + "/Tools/neu.txt", false},  // new file in a found dir
        {base + "\\nix\\Tools\\x", base + "/nix/Tools/x", false},     // below a missing part
        {base + "\\readme.exe", base + "/readme", true},              // a program without .exe
        {base + "\\fehlt.EXE", base + "/fehlt.EXE", false},           // no such program
        {"relative\\name.TXT", "relative/name.TXT", false},
        // Existing as spelt: separators folded, a trailing one kept.
        {base + "\\\\Tools\\\\APP0165.DEF", base + "/Tools/APP0165.DEF", true},
        {base + "\\Tools\\", base + "/Tools/", true},
        {base + "\\readme\\", base + "/readme/", false},  // a file is no folder: as written
    };
    for (const auto& c : cases) {
        char out[512];
        ASSERT_NE(WRX_Native_Path(c.in.c_str(), out, sizeof out), nullptr) << c.in;
        EXPECT_EQ(std::string(out), c.want) << c.in;
        char existing[512] = "alt";
        const char* got = WRX_Native_Existing_Path(c.in.c_str(), existing, sizeof existing);
        EXPECT_EQ(got != nullptr, c.found) << c.in;
        EXPECT_EQ(std::string(existing), c.found ? c.want : "") << c.in;
    }
    char small[8] = "alt";
    EXPECT_EQ(WRX_Native_Path("abcdefgh", small, sizeof small), nullptr);  // does not fit
    EXPECT_STREQ(small, "");
    char fits[9];
    EXPECT_STREQ(WRX_Native_Path("abcdefgh", fits, sizeof fits), "abcdefgh");
}

// A held folder answers the mappings in it as its first reading found it:
// the answers without the hold, and none of its entries asked again.  An
// entry that the process itself makes or removes there is seen at once;
// one that another program makes, after the hold.  No folder at, above or
// below the one the run writes into is held.
TEST_F(Search_Dir, HeldListingsAnswerAsTheFirstReadingFoundThem) {
    const std::string base = dir.Path();
    auto native = [](const std::string& in) {
        char out[512], existing[512];
        const bool found = WRX_Native_Existing_Path(in.c_str(), existing, sizeof existing);
        EXPECT_NE(WRX_Native_Path(in.c_str(), out, sizeof out), nullptr) << in;
        return std::string(out) + (found ? " found" : " missing");
    };
    const std::vector<std::string> paths = {base + "\\NAD\\deutschland.nad",
                                            base + "\\tools\\App0165.def",
                                            base + "\\Tools\\neu.txt",
                                            base + "\\nix\\Tools\\x",
                                            base + "\\readme.exe",
                                            base + "\\fehlt.EXE",
                                            base + "\\Tools\\",
                                            base + "\\README",
                                            base + "\\Tools\\APP0165.DEF",
                                            base + "\\readme\\"};
    std::vector<std::string> unheld;
    for (const auto& p : paths) unheld.push_back(native(p));
    const char* roots[] = {base.c_str()};
    WRX_Hold_Folder_Listings(roots, 1, "/elsewhere/position");
    for (int pass = 0; pass < 2; ++pass)  // the first reads the folders, the second holds them
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(native(paths[i]), unheld[i]) << paths[i] << " pass " << pass;
    dir.Write("Tools/neu.txt", "another program's");
    EXPECT_EQ(native(base + "\\Tools\\neu.txt"), base + "/Tools/neu.txt missing");
    EXPECT_EQ(WRXRemoveFile((base + "\\tools\\app0165.def").c_str(), 0), 0);
    EXPECT_EQ(native(base + "\\Tools\\App0165.def"), base + "/Tools/App0165.def missing");
    EXPECT_EQ(WRXCopyFile((base + "\\readme").c_str(), (base + "\\Kopie").c_str(), 1), 1);
    EXPECT_EQ(native(base + "\\KOPIE"), base + "/Kopie found");
    WRX_Release_Folder_Listings();
    EXPECT_EQ(native(base + "\\Tools\\NEU.TXT"), base + "/Tools/neu.txt found");
    for (const std::string& own : {base, base + "/Tools", base.substr(0, base.rfind('/'))}) {
        WRX_Hold_Folder_Listings(roots, 1, own.c_str());
        EXPECT_EQ(native(base + "\\Tools\\later.txt"), base + "/Tools/later.txt missing");
        dir.Write("Tools/later.txt", "later");
        EXPECT_EQ(native(base + "\\Tools\\LATER.txt"), base + "/Tools/later.txt found") << own;
        WRX_Release_Folder_Listings();
        std::remove((dir / "Tools/later.txt").c_str());
    }
}

// A folder whose entries take several reads is listed whole, once each,
// without "." and ".."; what is no folder gives none.
TEST(Folder_Listings, AFolderOfManyEntriesIsReadWhole) {
    Temp_Dir dir;
    const std::string stem(40, 'n');
    for (int i = 0; i < 1500; ++i) dir.Write(stem + std::to_string(i) + ".txt", "");
    const int fd = open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    std::vector<std::string> names;
    EXPECT_TRUE(WRX_For_Folder_Entries(fd, [&](const char* name, unsigned char type) {
        names.push_back(name);
        EXPECT_EQ(type, DT_REG) << name;
    }));
    close(fd);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names.size(), 1500u);
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    DOS_Find_Record record;
    int found = 0;
    for (int r = DOSFindFirstFile((dir.Path() + "\\*.TXT").c_str(), &record); r == 0;
         r = DOSFindNext(&record))
        ++found;
    DOSFindClose(&record);
    EXPECT_EQ(found, 1500);
    const int file = open((dir / (stem + "1.txt")).c_str(), O_RDONLY);
    EXPECT_FALSE(WRX_For_Folder_Entries(file, [](const char*, unsigned char) {}));
    close(file);
}

// The path as spelt is what the mapping gives where every part exists as
// written; no file is asked for it.
TEST_F(Search_Dir, SpeltPathIsTheMappingOfAPathThatExistsAsWritten) {
    const std::string base = dir.Path();
    for (const std::string& in : {base + "\\\\Tools\\\\APP0165.DEF", base + "\\Tools\\",
                                  base + "/nad//Deutschland.NAD", base}) {
        char spelt[512], native[512];
        ASSERT_NE(WRX_Spelt_Path(in.c_str(), spelt, sizeof spelt), nullptr) << in;
        ASSERT_NE(WRX_Native_Path(in.c_str(), native, sizeof native), nullptr) << in;
        EXPECT_STREQ(spelt, native) << in;
    }
    struct Case {
        const char* in;
        const char* spelt;
    } cases[] = {
        {"a\\\\b\\", "a/b/"},
        {"\\x", "/x"},
        {"/", "/"},
        {"", ""},
        {"nad\\deutschland.nad", "nad/deutschland.nad"},
    };
    for (const Case& c : cases) {
        char out[64];
        ASSERT_NE(WRX_Spelt_Path(c.in, out, sizeof out), nullptr) << c.in;
        EXPECT_STREQ(out, c.spelt) << c.in;
    }
    char small[4] = "alt";
    EXPECT_EQ(WRX_Spelt_Path("a\\bcd", small, sizeof small), nullptr);  // does not fit
    EXPECT_STREQ(small, "");
}

// Bytes of `path` on disk now (what stdio has not written yet is missing).
long On_Disk(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

TEST(Files, OutputBufferHoldsMoreThanStdioDefault) {
    Temp_Dir dir;
    const std::string text(6000, 'x');  // beyond stdio's 4 kB, within the 32 kB
    FILE* files[3];
    for (int i = 0; i < 3; ++i) {
        files[i] = std::fopen((dir / std::to_string(i)).c_str(), "w");
        ASSERT_NE(files[i], nullptr);
        WRX_Give_Output_Buffer(files[i]);
        std::fputs(text.c_str(), files[i]);
    }
    EXPECT_EQ(On_Disk(dir / "0"), 0);
    EXPECT_EQ(On_Disk(dir / "1"), 0);
    EXPECT_GT(On_Disk(dir / "2"), 0);  // both buffers held: stdio's own
    for (FILE* f : files) EXPECT_EQ(WRX_Close_Output(f), 0);
    for (const char* name : {"0", "1", "2"}) EXPECT_EQ(On_Disk(dir / name), 6000) << name;
    // Closing gave the buffers back.
    FILE* again = std::fopen((dir / "3").c_str(), "w");
    WRX_Give_Output_Buffer(again);
    std::fputs(text.c_str(), again);
    EXPECT_EQ(On_Disk(dir / "3"), 0);
    EXPECT_EQ(WRX_Close_Output(again), 0);
    EXPECT_EQ(On_Disk(dir / "3"), 6000);
}

TEST(Files, CopyAndRemove) {
    Temp_Dir dir;
    std::string from = dir.Write("Pos_01.EXP", std::string("Import\0Protokoll\xE1", 17));
    std::string to = dir / "Pos_01_TMP.EXP";
    std::string base = dir.Path();
    EXPECT_NE(WRXCopyFile((base + "\\POS_01.exp").c_str(), to.c_str(), 0), 0);
    EXPECT_EQ(Temp_Dir::Read(to), Temp_Dir::Read(from));

    dir.Write("Pos_01_TMP.EXP", "alt");
    EXPECT_EQ(WRXCopyFile(from.c_str(), to.c_str(), 1), 0);  // target exists: left alone
    EXPECT_EQ(Temp_Dir::Read(to), "alt");
    EXPECT_EQ(WRXCopyFile((base + "\\fehlt.exp").c_str(), to.c_str(), 0), 0);
    EXPECT_EQ(Temp_Dir::Read(to), "alt");  // a failed copy does not touch the target
    EXPECT_EQ(WRXCopyFile(from.c_str(), (base + "\\nodir\\x").c_str(), 0), 0);
    EXPECT_NE(WRXCopyFile(from.c_str(), to.c_str(), 0), 0);  // overwrites when allowed
    EXPECT_EQ(Temp_Dir::Read(to), Temp_Dir::Read(from));

    EXPECT_EQ(WRXRemoveFile((base + "\\pos_01_tmp.exp").c_str(), 0), 0);
    EXPECT_EQ(WRXRemoveFile(to.c_str(), 0), 1);  // already gone
    EXPECT_EQ(WRXRemoveFile(nullptr, 0), 1);
}

}  // namespace
