#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/file_fixture.h"
#include "foundation/wrxbase.h"
#include "platform/replacing_output.h"
#include "platform/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A scratch directory as base "<dir>/P001" for the file operations.
class BaseDirTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = temp_.Path();
        Set_Base_Dir((dir_.string() + "/P001").c_str());
    }
    void TearDown() override { Set_Base_Dir(nullptr); }
    Temp_Dir temp_;  // removed with the fixture
    fs::path dir_;
};

TEST(BaseDir, ParentDirectory) {
    struct Case {
        const char* base;
        const char* parent;
    };
    const Case cases[] = {
        {"C:\\DATA\\P001", "C:\\DATA"},
        {"C:P001", "C:"},
        {"/home/bau/P001", "/home/bau"},
    };
    for (const auto& c : cases) {
        Set_Base_Dir(c.base);
        EXPECT_STREQ(Get_Base_Dir(), c.base);
        EXPECT_STREQ(Get_Base_Parent_Dir(), c.parent) << c.base;
    }
    Set_Base_Dir("P001");
    EXPECT_EQ(fs::path(Get_Base_Parent_Dir()), fs::current_path());
    Set_Base_Dir(nullptr);
    EXPECT_STREQ(Get_Base_Dir(), "");
}

TEST(BaseDir, JoinsAsPrefix) {
    Set_Base_Dir("P001");
    char buf[261];
    EXPECT_STREQ(Make_Base_Path(buf, "_01.INP", sizeof buf), "P001_01.INP");
    EXPECT_STREQ(Make_Base_Path_Static(nullptr), "P001");
    EXPECT_STREQ(Make_Base_Path_Static("0007.SPF"), "P0010007.SPF");
    Set_Base_Dir(nullptr);
    EXPECT_STREQ(Make_Base_Path_Static("X.INP"), "X.INP");
}

TEST(BaseDir, PathsThatDoNotFit) {
    // Exactly as long as the buffer: the terminating zero does not fit.
    Set_Base_Dir("P001");
    char small[10];
    EXPECT_EQ(Make_Base_Path(small, "_01.IN", sizeof small), nullptr);
    EXPECT_STREQ(small, "P001_01.I");
    EXPECT_STREQ(Make_Base_Path(small, "_01.I", sizeof small), "P001_01.I");

    // A base of 300 characters keeps 260: only the empty name still fits.
    const std::string longer(300, 'a');
    Set_Base_Dir(longer.c_str());
    EXPECT_EQ(std::string(Get_Base_Dir()), longer.substr(0, 260));
    EXPECT_NE(Make_Base_Path_Static(""), nullptr);
    EXPECT_EQ(Make_Base_Path_Static("x"), nullptr);
    EXPECT_EQ(Fopen_Base("x", "r"), nullptr);
    EXPECT_EQ(Base_File_Exists("x"), 0);
    EXPECT_EQ(Remove_Base_File("x"), 1);
    EXPECT_EQ(Rename_Base_File("", "x"), 0);
    char big[400];
    EXPECT_EQ(Make_Base_Path(big, "x", sizeof big), nullptr);
    EXPECT_EQ(std::string(big), longer.substr(0, 260) + "x");
    Set_Base_Dir(nullptr);
}

TEST_F(BaseDirTest, OpenTestRenameRemove) {
    FILE* f = Fopen_Base("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("18\n", f);
    std::fclose(f);
    EXPECT_TRUE(fs::exists(dir_ / "P001_01.INP"));
    EXPECT_EQ(Base_File_Exists("_01.INP"), 1);
    EXPECT_EQ(Rename_Base_File("_01.INP", "_01.BAK"), 1);
    EXPECT_EQ(Base_File_Exists("_01.INP"), 0);
    EXPECT_EQ(Rename_Base_File("_01.INP", "_01.BAK"), 0);
    EXPECT_EQ(Remove_Base_File("_01.BAK"), 0);
    EXPECT_EQ(Remove_Base_File("_01.BAK"), 1);
    // A file there in another case is removed as the environment's file
    // system would.
    std::ofstream(dir_ / "p001_01_tmp.exp") << "log\n";
    EXPECT_EQ(Remove_Base_File("_01_TMP.EXP"), 0);
    EXPECT_FALSE(fs::exists(dir_ / "p001_01_tmp.exp"));
}

TEST_F(BaseDirTest, CopyAndRemoveByPattern) {
    fs::create_directories(dir_ / "Sub");
    for (const char* name : {"P001_01.EXP", "P001_02.EXP", "P001_01.INP", "Sub/x.tmp"}) {
        FILE* f = std::fopen((dir_ / name).c_str(), "w");
        std::fputs("1\n", f);
        std::fclose(f);
    }
    EXPECT_EQ(Copy_Base_File("_01.EXP", "_01_TMP.EXP", 0), 1);
    EXPECT_EQ(Copy_Base_File("_01.INP", "_01_TMP.EXP", 1), 0);  // target exists
    EXPECT_EQ(Copy_Base_File("_09.EXP", "_09_TMP.EXP", 0), 0);
    EXPECT_TRUE(fs::exists(dir_ / "P001_01_TMP.EXP"));

    EXPECT_EQ(Remove_Base_Files("_0?.EXP"), 2);
    EXPECT_FALSE(fs::exists(dir_ / "P001_01.EXP"));
    EXPECT_TRUE(fs::exists(dir_ / "P001_01_TMP.EXP"));
    EXPECT_EQ(Remove_Base_Files("*.exp"), 1);  // without regard to case
    EXPECT_EQ(Remove_Base_Files("*.EXP"), 0);
    EXPECT_TRUE(fs::exists(dir_ / "P001_01.INP"));

    // A relative name with "\\" between its parts.
    Set_Base_Dir((dir_.string() + "/").c_str());
    EXPECT_EQ(Base_File_Exists("Sub\\x.tmp"), 1);
    FILE* f = Fopen_Base("SUB\\X.TMP", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(Remove_Base_Files("Sub\\*.tmp"), 1);
    EXPECT_EQ(Base_File_Exists("Sub\\x.tmp"), 0);
    const std::string longer(300, 'a');
    EXPECT_EQ(Remove_Base_Files(longer.c_str()), -1);
    EXPECT_EQ(Copy_Base_File(longer.c_str(), "x", 0), 0);
}

// An output of the base replaces the file its name stands for as the
// mapping finds it: the file as spelt, in another case, or the file a link
// names (the link stays); the name's own status comes with the mapping
// only for a plain file found as spelt.
TEST_F(BaseDirTest, ReplacingOutputsReplaceTheFileTheNameStandsFor) {
    struct Case {
        const char* what;
        const char* on_disk;  // the file the name stands for
        bool link;            // P001_01.OLI a link to it
        bool own_status;
    } cases[] = {
        {"as spelt", "P001_01.OLI", false, true},
        {"in another case", "p001_01.oli", false, false},
        {"through a link", "target.oli", true, false},
    };
    for (const Case& c : cases) {
        for (const char* name : {"P001_01.OLI", "p001_01.oli", "target.oli"})
            fs::remove(dir_ / name);
        std::ofstream(dir_ / c.on_disk) << "earlier";
        fs::permissions(dir_ / c.on_disk, fs::perms(0640));
        if (c.link) fs::create_symlink(dir_ / c.on_disk, dir_ / "P001_01.OLI");
        char native[300];
        struct stat own;
        ASSERT_NE(Make_Native_Base_Path(native, "_01.OLI", sizeof native, &own), nullptr);
        EXPECT_EQ(S_ISREG(own.st_mode), c.own_status) << c.what;
        FILE* f = Fopen_Base_Replacing("_01.OLI");
        ASSERT_NE(f, nullptr) << c.what;
        std::fputs("new", f);
        ASSERT_EQ(Replacing_Commit(f), 0) << c.what;
        std::ifstream in(dir_ / c.on_disk);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new") << c.what;
        struct stat st;
        ASSERT_EQ(stat((dir_ / c.on_disk).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << c.what;
        EXPECT_EQ(fs::is_symlink(dir_ / "P001_01.OLI"), c.link) << c.what;
    }
}

TEST(TempFiles, NamesArePrivateAndFresh) {
    char a[261], b[261];
    ASSERT_EQ(Make_Temp_Name(a), a);
    ASSERT_EQ(Make_Temp_Name(b), b);
    EXPECT_STRNE(a, b);
    // The file is created at once by its owner alone, in a directory of ours.
    struct stat st;
    ASSERT_EQ(stat(a, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(fs::path(a).parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Make_Temp_Name(nullptr), nullptr);
    std::remove(a);
    std::remove(b);
}

TEST(TempFiles, FiveSlotsRemovedOnClose) {
    FILE* files[5];
    for (FILE*& f : files) ASSERT_NE(f = Open_Temp_File("w+"), nullptr);
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);

    // The path of a slot's file, found through /proc before it is closed.
    auto path_of = [](FILE* f) {
        return fs::read_symlink("/proc/self/fd/" + std::to_string(fileno(f)));
    };
    const fs::path second = path_of(files[1]);
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(Close_Temp_File(files[1]), 1);
    EXPECT_FALSE(fs::exists(second));

    files[1] = Open_Temp_File("w+");
    ASSERT_NE(files[1], nullptr);
    EXPECT_EQ(std::fputs("Lastfall 1\n", files[1]) >= 0, true);

    test::File stranger(std::tmpfile());
    EXPECT_EQ(Close_Temp_File(stranger.get()), 0);
    EXPECT_EQ(Close_Temp_File(nullptr), 0);
    for (FILE* f : files) EXPECT_EQ(Close_Temp_File(f), 1);
}

// A forked child ending through exit() leaves the parent's directory alone.
TEST(TempFilesDeathTest, ChildExitKeepsTheParentsDirectory) {
    char a[261];
    ASSERT_EQ(Make_Temp_Name(a), a);
    std::remove(a);  // the directory is empty now: an exit handler could remove it
    EXPECT_EXIT(std::exit(0), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_directory(fs::path(a).parent_path()));
    ASSERT_EQ(Make_Temp_Name(a), a);
    std::remove(a);
}

// A run without window ends through quick_exit: its own working folder,
// emptied, goes with it as at an exit.  The statement runs in a fresh
// process (so that the folder is the child's own), which starts the test
// again: it finds the TEMP folder the test made in the variable it set.
TEST(TempFilesDeathTest, AQuickExitRemovesTheOwnDirectory) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* given = std::getenv("JD_QUICK_EXIT_TEMP");
    std::string temp = given ? given : "";
    if (!given) {
        temp = (fs::temp_directory_path() / "jd_quick_XXXXXX").string();
        ASSERT_NE(mkdtemp(temp.data()), nullptr);
        setenv("JD_QUICK_EXIT_TEMP", temp.c_str(), 1);
    }
    const char* before = std::getenv("TEMP");
    const std::string kept = before ? before : "";
    setenv("TEMP", temp.c_str(), 1);
    EXPECT_EXIT(
        {
            char a[261];
            if (!Make_Temp_Name(a)) std::_Exit(2);
            std::remove(a);
            std::quick_exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(temp));
    fs::remove_all(temp);
    unsetenv("JD_QUICK_EXIT_TEMP");
    if (before)
        setenv("TEMP", kept.c_str(), 1);
    else
        unsetenv("TEMP");
}

// What a killed run leaves in TEMP: its directory with the lock file that no
// one holds any more.  Only such a directory of this program goes.
TEST(TempFiles, LeftoverDirectoriesRemovedOthersKept) {
    Temp_Dir temp;
    temp.Write("WRX_stale1/lock", "");
    temp.Write("WRX_stale1/WRX_a1b2c3", "partial");
    temp.Write("WRX_live01/lock", "");
    temp.Write("WRX_live01/WRX_x1y2z3", "in use");
    temp.Write("WRX_nolock/WRX_abcdef", "");  // being made, or not ours
    temp.Write("WRX_other1/lock", "");
    temp.Write("WRX_other1/notes.txt", "");       // a file the program never makes
    temp.Write("WRX_short/lock", "");             // five letters
    temp.Write("WRX_file01", "");                 // a file, not a directory
    temp.Write("elsewhere/WRX_s0s0s0/lock", "");  // reached only through a link
    fs::create_directory_symlink(temp / "elsewhere/WRX_s0s0s0", temp / "WRX_link01");
    const int live = open((temp / "WRX_live01/lock").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(flock(live, LOCK_EX | LOCK_NB), 0);  // a running process holds it

    EXPECT_EQ(Remove_Temp_Leftovers(temp.Path().c_str()), 1);
    EXPECT_FALSE(fs::exists(temp / "WRX_stale1"));
    for (const char* kept : {"WRX_live01/WRX_x1y2z3", "WRX_nolock/WRX_abcdef", "WRX_other1/lock",
                             "WRX_other1/notes.txt", "WRX_short/lock", "WRX_file01",
                             "elsewhere/WRX_s0s0s0/lock", "WRX_link01"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(temp / kept))) << kept;
    close(live);
    EXPECT_EQ(Remove_Temp_Leftovers(temp.Path().c_str()), 1);  // its run has ended
    EXPECT_FALSE(fs::exists(temp / "WRX_live01"));
    EXPECT_EQ(Remove_Temp_Leftovers((temp / "missing").c_str()), 0);
}

// A folder is read for leftovers unless it plainly holds no folder: the one
// leftover folder among files is found; files and a link to a folder alone
// are no working folders and stay.
TEST(TempFiles, LeftoverFolderFoundAmongFilesOnly) {
    Temp_Dir temp;
    temp.Write("WRX_file01", "");
    temp.Write("notes.txt", "");
    fs::create_directory_symlink("/", temp / "WRX_link01");
    EXPECT_EQ(Remove_Temp_Leftovers(temp.Path().c_str()), 0);
    for (const char* kept : {"WRX_file01", "notes.txt", "WRX_link01"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(temp / kept))) << kept;
    temp.Write("WRX_stale1/lock", "");
    EXPECT_EQ(Remove_Temp_Leftovers(temp.Path().c_str()), 1);
    EXPECT_FALSE(fs::exists(temp / "WRX_stale1"));
    EXPECT_EQ(Remove_Temp_Leftovers(temp.Path().c_str()), 0);
}

// Without a folder the one TEMP names is read, as spelt or found in
// another case.
TEST(TempFiles, LeftoversOfTheFolderTempNamesInAnyCase) {
    Temp_Dir root;
    const char* before = std::getenv("TEMP");
    const std::string kept = before ? before : "";
    for (const char* folder : {"Tmp", "tmp"}) {
        root.Write(std::string(folder) + "/WRX_stale1/lock", "");
        setenv("TEMP", (root.Path() + "\\Tmp").c_str(), 1);
        EXPECT_EQ(Remove_Temp_Leftovers(nullptr), 1) << folder;
        EXPECT_FALSE(fs::exists(root / (std::string(folder) + "/WRX_stale1"))) << folder;
        fs::remove_all(root / folder);
    }
    if (before)
        setenv("TEMP", kept.c_str(), 1);
    else
        unsetenv("TEMP");
}

// The process's own directory carries its held lock and stays.
TEST(TempFiles, OwnDirectoryIsHeld) {
    char a[261];
    ASSERT_EQ(Make_Temp_Name(a), a);
    const fs::path own = fs::path(a).parent_path();
    EXPECT_TRUE(fs::is_regular_file(own / "lock"));
    Remove_Temp_Leftovers(own.parent_path().c_str());
    EXPECT_TRUE(fs::exists(a));
    std::remove(a);
}

TEST(LineReaders, IntsAndReals) {
    auto f = test::File_With("0x10 010 7\n\n-3 x 5\n");
    int v[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Ints_Line(f.get(), v, 4), 1);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{16, 8, 7, 0}));
    EXPECT_EQ(Read_Ints_Line(f.get(), v, 4), 1);  // empty line
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{0, 0, 0, 0}));
    v[0] = v[1] = v[2] = 9;
    EXPECT_EQ(Read_Ints_Line(f.get(), v, 3), 1);  // a failed conversion zeroes the rest
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{-3, 0, 0}));
    v[0] = 9;
    EXPECT_EQ(Read_Ints_Line(f.get(), v, 4), 0);  // end of file
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Read_Ints_Line(nullptr, v, 1), 0);

    auto g = test::File_With("1.5 -2e3 4kN 7\nnext\n");
    double d[5];
    EXPECT_EQ(Read_Reals_Line(g.get(), d, 5), 1);
    EXPECT_EQ(std::vector<double>(d, d + 5), (std::vector<double>{1.5, -2000, 4, 7, 0}));
    EXPECT_EQ(Read_Reals_Line(g.get(), d, 0), 1);  // consumes the line
    EXPECT_EQ(Read_Reals_Line(g.get(), d, 1), 0);
}

TEST(LineReaders, LongLineIsReadInPieces) {
    std::string line(195, ' ');
    line += "1 2 3 4 5\n";  // the first piece of 199 characters ends before "3"
    auto f = test::File_With(line);
    int v[3];
    EXPECT_EQ(Read_Ints_Line(f.get(), v, 3), 1);
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Read_Ints_Line(f.get(), v, 3), 1);
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{3, 4, 5}));
}

TEST(ValueScanners, AcrossLineEnds) {
    auto f = test::File_With("1.5\n2.5 x");
    double d[3] = {9, 9, 9};
    EXPECT_EQ(Scan_Reals(f.get(), d, 3), 2);
    EXPECT_EQ(std::vector<double>(d, d + 3), (std::vector<double>{1.5, 2.5, 0}));
    auto g = test::File_With(" 0x1F\n\n 12 010");
    int v[3];
    EXPECT_EQ(Scan_Ints(g.get(), v, 3), 3);
    EXPECT_EQ(std::vector<int>(v, v + 3), (std::vector<int>{31, 12, 8}));
    v[0] = 4;
    EXPECT_EQ(Scan_Ints(g.get(), v, 0), 0);
    EXPECT_EQ(Scan_Ints(nullptr, v, 2), 0);
    EXPECT_EQ(v[0], 4);
}

}  // namespace
