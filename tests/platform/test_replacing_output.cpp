// An output replaces its earlier file only when it is whole: a write that
// fails (a full disk, a file grown beyond the limit) or a process killed in
// the middle leaves the earlier file byte for byte as it was.  Files held
// together replace their earlier files together or not at all; a signal
// that ends the process and the next run leave nothing beside a name.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/replacing_output.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The names in the folder besides the given one: a partial file left over.
int Other_Files(const Temp_Dir& dir, const std::string& name) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        if (e.path().filename() != name) ++n;
    return n;
}

// Writes `bytes` bytes into the output of path in a child process whose
// files may grow to `limit` bytes; with `killed` the child dies of the
// signal at the write that crosses the limit, else that write fails.
// The child's exit status.
int Write_In_Child(const std::string& path, size_t bytes, rlim_t limit, bool killed) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        const rlimit r{limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
        FILE* f = Replacing_Open(path.c_str());
        if (!f) _exit(3);
        for (size_t i = 0; i < bytes; ++i) std::fputc('x', f);
        if (Replacing_Commit(f) == 0) _exit(0);
        _exit(Replacing_Last_Error() == EFBIG ? 1 : 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Writes the text into the output of path and commits it: 0 committed.
int Write_Whole(const std::string& path, const char* text) {
    FILE* f = Replacing_Open(path.c_str());
    if (!f) return 1;
    std::fputs(text, f);
    return Replacing_Commit(f);
}

// The entries of the folder: the files and what stands beside them.
long Entries(const Temp_Dir& dir) {
    return std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{});
}

// The data syncs the outputs ask for, as this test program's own fdatasync
// below (it stands before the C library's) sees them: the calls so far, and
// the call that fails as a disk's late write error would (0: none).
int sync_calls = 0;
int sync_fails_at = 0;

}  // namespace

extern "C" int fdatasync(int fd) {
    if (++sync_calls == sync_fails_at) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fdatasync, fd));
}

TEST(Replacing_Output, AWholeFileReplacesTheEarlierOneKeepingItsMode) {
    Temp_Dir dir;
    const std::string path = dir.Write("LIST.OLI", "earlier");
    chmod(path.c_str(), 0640);
    FILE* f = Replacing_Open(path.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("new list\n", f);
    EXPECT_EQ(Temp_Dir::Read(path), "earlier");  // untouched while it is written
    EXPECT_EQ(Other_Files(dir, "LIST.OLI"), 1);  // the file beside it
    EXPECT_EQ(Replacing_Commit(f), 0);
    EXPECT_EQ(Temp_Dir::Read(path), "new list\n");
    EXPECT_EQ(Other_Files(dir, "LIST.OLI"), 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // Abandoned: the earlier file stays, nothing is left beside it.
    f = Replacing_Open(path.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("half", f);
    Replacing_Abandon(f);
    EXPECT_EQ(Temp_Dir::Read(path), "new list\n");
    EXPECT_EQ(Other_Files(dir, "LIST.OLI"), 0);
}

// The new file has the earlier file's mode whatever the umask takes from a
// new file (a mode wider than the umask allows stays wide); without an
// earlier file it has the mode of a newly created one.
TEST(Replacing_Output, TheModeOfTheEarlierFileWhateverTheUmask) {
    struct Case {
        mode_t umask, earlier, expected;  // earlier 0: no earlier file
    };
    const Case cases[] = {{022, 0640, 0640}, {022, 0666, 0666}, {077, 0644, 0644},
                          {077, 0600, 0600}, {027, 0604, 0604}, {002, 0400, 0400},
                          {022, 0, 0644},    {077, 0, 0600}};
    const mode_t before = umask(022);
    for (const Case& c : cases) {
        Temp_Dir dir;
        const std::string path = dir.Path() + "/LIST.OLI";
        if (c.earlier) {
            dir.Write("LIST.OLI", "earlier");
            chmod(path.c_str(), c.earlier);
        }
        umask(c.umask);
        EXPECT_EQ(Write_Whole(path, "new"), 0);
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << c.umask << " " << c.earlier;
        EXPECT_EQ(Temp_Dir::Read(path), "new");
    }
    umask(before);
}

// A folder whose default ACL gives new files no rights for the group and
// others: the file replaced keeps the earlier file's mode all the same.
TEST(Replacing_Output, TheModeOfTheEarlierFileUnderADefaultAcl) {
    Temp_Dir dir;
    // The default ACL user::rw- group::--- other::--- in the system's form.
    struct Acl_Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    struct {
        std::uint32_t version = 2;
        Acl_Entry entries[3] = {{0x01, 6, ~0u}, {0x04, 0, ~0u}, {0x20, 0, ~0u}};
    } acl;
    if (setxattr(dir.Path().c_str(), "system.posix_acl_default", &acl, sizeof acl, 0) != 0)
        GTEST_SKIP() << "no ACLs here";
    const mode_t before = umask(022);
    const std::string path = dir.Path() + "/LIST.OLI";
    // The first file has no earlier one: 0666 less the umask, not what the
    // ACL gives a new file (0600).
    for (const mode_t earlier : {0u, 0640u, 0604u}) {
        if (earlier) chmod(path.c_str(), earlier);
        EXPECT_EQ(Write_Whole(path, "new"), 0);
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, earlier ? earlier : 0644u) << std::oct << earlier;
    }
    umask(before);
}

TEST(Replacing_Output, AFailedWriteOrAKillLeavesTheEarlierFile) {
    Temp_Dir dir;
    const std::string earlier(100000, 'e');
    const std::string path = dir.Write("LIST.OLI", earlier);
    // The write that crosses 64 kB fails: the commit says so (EFBIG), the
    // partial file is removed.
    int status = Write_In_Child(path, 200000, 65536, false);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Temp_Dir::Read(path), earlier);
    EXPECT_EQ(Other_Files(dir, "LIST.OLI"), 0);
    // Killed at that write: the earlier file is whole (the partial one may
    // stay beside it under its own name).
    status = Write_In_Child(path, 200000, 65536, true);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Temp_Dir::Read(path), earlier);
    // Within the limit the file is replaced.
    status = Write_In_Child(path, 1000, 65536, false);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Temp_Dir::Read(path), std::string(1000, 'x'));
}

TEST(Replacing_Output, ADeviceIsWrittenInPlaceWithItsErrors) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    // A full device: the error of the write is the commit's.
    FILE* f = Replacing_Open("/dev/full");
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 100000; ++i) std::fputc('x', f);
    EXPECT_EQ(Replacing_Commit(f), 1);
    EXPECT_EQ(Replacing_Last_Error(), ENOSPC);
    EXPECT_STREQ(File_Error_Text(ENOSPC), "kein Platz mehr auf dem Datentr\x84ger");
    // Through a link: the link stays a link.
    Temp_Dir dir;
    const std::string link = dir / "PLOT.SPF";
    ASSERT_EQ(symlink("/dev/full", link.c_str()), 0);
    f = Replacing_Open(link.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("*EOI\n", f);
    EXPECT_EQ(Replacing_Commit(f), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Other_Files(dir, "PLOT.SPF"), 0);
}

TEST(Replacing_Output, ALinkedFileIsReplacedAndTheLinkStays) {
    Temp_Dir dir;
    const std::string target = dir.Write("real/LIST.OLI", "earlier");
    const std::string link = dir / "LIST.OLI";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    FILE* f = Replacing_Open(link.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("new", f);
    EXPECT_EQ(Replacing_Commit(f), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Temp_Dir::Read(target), "new");
}

TEST(Replacing_Output, AFileThatCannotBeCreatedSaysWhy) {
    Temp_Dir dir;
    EXPECT_EQ(Replacing_Open((dir / "missing/LIST.OLI").c_str()), nullptr);
    EXPECT_EQ(Replacing_Last_Error(), ENOENT);
    EXPECT_STREQ(File_Error_Text(ENOENT), "das Verzeichnis fehlt");
    fs::create_directory(dir / "folder");
    EXPECT_EQ(Replacing_Open((dir / "folder").c_str()), nullptr);
    EXPECT_EQ(Replacing_Last_Error(), EISDIR);
}

// A print list and its plot file are held together: neither replaces its
// earlier file before both are put in place; dropped, or with one output
// that could not be created, both earlier files stay; nothing is left beside
// them.
TEST(Replacing_Output, FilesHeldTogetherReplaceTheirEarlierFilesTogether) {
    Temp_Dir dir;
    const std::string plot = dir.Write("PLOT.SPF", "earlier plot");
    const std::string list = dir.Write("LIST.OLI", "earlier list");
    Replacing_Hold_Start();
    EXPECT_EQ(Write_Whole(plot, "new plot"), 0);
    EXPECT_EQ(Write_Whole(list, "new list"), 0);
    EXPECT_EQ(Temp_Dir::Read(plot), "earlier plot");
    EXPECT_EQ(Temp_Dir::Read(list), "earlier list");
    EXPECT_EQ(Entries(dir), 4);  // both written whole beside their names
    EXPECT_FALSE(Replacing_Hold_Failed());
    EXPECT_EQ(Replacing_Hold_Put_In_Place(), 0);
    EXPECT_EQ(Temp_Dir::Read(plot), "new plot");
    EXPECT_EQ(Temp_Dir::Read(list), "new list");
    EXPECT_EQ(Entries(dir), 2);

    Replacing_Hold_Start();
    EXPECT_EQ(Write_Whole(plot, "dropped"), 0);
    EXPECT_EQ(Write_Whole(list, "dropped"), 0);
    Replacing_Hold_Drop();
    EXPECT_EQ(Temp_Dir::Read(plot), "new plot");
    EXPECT_EQ(Temp_Dir::Read(list), "new list");
    EXPECT_EQ(Entries(dir), 2);

    // An output of the hold that cannot be created: nothing is put in place.
    Replacing_Hold_Start();
    EXPECT_EQ(Write_Whole(plot, "third"), 0);
    EXPECT_EQ(Replacing_Open((dir / "missing/OTHER.OLI").c_str()), nullptr);
    EXPECT_TRUE(Replacing_Hold_Failed());
    EXPECT_EQ(Write_Whole(list, "third"), 0);
    EXPECT_EQ(Replacing_Hold_Put_In_Place(), 1);
    EXPECT_EQ(Replacing_Last_Error(), ENOENT);
    EXPECT_EQ(Temp_Dir::Read(plot), "new plot");
    EXPECT_EQ(Temp_Dir::Read(list), "new list");
    EXPECT_EQ(Entries(dir), 2);

    // The renames follow the commits: when the list's fails (its name became
    // a folder), the plot file committed first is new, the list's file
    // beside is removed.
    Replacing_Hold_Start();
    EXPECT_EQ(Write_Whole(plot, "fourth"), 0);
    EXPECT_EQ(Write_Whole(list, "fourth"), 0);
    fs::remove(list);
    fs::create_directory(list);
    EXPECT_EQ(Replacing_Hold_Put_In_Place(), 1);
    EXPECT_EQ(Replacing_Last_Error(), EISDIR);
    EXPECT_EQ(Temp_Dir::Read(plot), "fourth");
    EXPECT_TRUE(fs::is_directory(list));
    EXPECT_EQ(Entries(dir), 2);
    // Without a hold a commit puts its file in place at once.
    EXPECT_EQ(Replacing_Hold_Put_In_Place(), 0);
    EXPECT_EQ(Write_Whole(plot, "fifth"), 0);
    EXPECT_EQ(Temp_Dir::Read(plot), "fifth");
}

// Each file is synced once, and the files held together only at the end,
// all before the first rename: a write error that the disk reports only
// then (here on the list, the second) keeps both earlier files, the plot
// file committed first too, and leaves nothing beside them.
TEST(Replacing_Output, FilesAreSyncedOnceBeforeAnyRenameAndALateErrorKeepsThePair) {
    Temp_Dir dir;
    const std::string plot = dir.Write("PLOT.SPF", "earlier plot");
    const std::string list = dir.Write("LIST.OLI", "earlier list");
    sync_calls = 0;
    EXPECT_EQ(Write_Whole(plot, "alone"), 0);  // without a hold: synced, then renamed
    EXPECT_EQ(sync_calls, 1);
    EXPECT_EQ(Temp_Dir::Read(plot), "alone");

    Replacing_Hold_Start();
    sync_calls = 0;
    EXPECT_EQ(Write_Whole(plot, "new plot"), 0);
    EXPECT_EQ(Write_Whole(list, "new list"), 0);
    EXPECT_EQ(sync_calls, 0);  // the waits come together at the end
    EXPECT_EQ(Replacing_Hold_Put_In_Place(), 0);
    EXPECT_EQ(sync_calls, 2);
    EXPECT_EQ(Temp_Dir::Read(plot), "new plot");
    EXPECT_EQ(Temp_Dir::Read(list), "new list");

    Replacing_Hold_Start();
    sync_calls = 0;
    sync_fails_at = 2;
    EXPECT_EQ(Write_Whole(plot, "lost plot"), 0);
    EXPECT_EQ(Write_Whole(list, "lost list"), 0);
    EXPECT_EQ(Replacing_Hold_Put_In_Place(), 1);
    EXPECT_EQ(Replacing_Last_Error(), EIO);
    EXPECT_EQ(Temp_Dir::Read(plot), "new plot");
    EXPECT_EQ(Temp_Dir::Read(list), "new list");
    EXPECT_EQ(Entries(dir), 2);

    sync_calls = 0;
    sync_fails_at = 1;  // a commit without a hold alike
    EXPECT_EQ(Write_Whole(list, "lost list"), 1);
    EXPECT_EQ(Replacing_Last_Error(), EIO);
    EXPECT_EQ(Temp_Dir::Read(list), "new list");
    EXPECT_EQ(Entries(dir), 2);
    sync_fails_at = 0;
}

namespace {

// A child process with an earlier plot file and list that holds a new plot
// file, has a new list open and then receives the signal (ignored with
// `ignored`).  Its status.
int Signalled_Child(const Temp_Dir& dir, int signal, bool ignored) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(signal, ignored ? SIG_IGN : SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        Replacing_Remove_On_Signals();
        Replacing_Hold_Start();
        if (Write_Whole(dir / "PLOT.SPF", "new plot") != 0) _exit(3);
        FILE* list = Replacing_Open((dir / "LIST.OLI").c_str());
        if (!list) _exit(3);
        std::fputs("half a list", list);
        std::fflush(list);
        raise(signal);
        if (Replacing_Commit(list) != 0) _exit(4);
        _exit(Replacing_Hold_Put_In_Place());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

}  // namespace

// SIGTERM, SIGINT and SIGHUP remove the files beside their names, the held
// one and the open one, and end the process with the signal itself; a
// signal the process was started ignoring stays ignored.
TEST(Replacing_Output, ASignalRemovesTheFilesBesideAndEndsTheProcessWithIt) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        Temp_Dir dir;
        dir.Write("PLOT.SPF", "earlier plot");
        dir.Write("LIST.OLI", "earlier list");
        const int status = Signalled_Child(dir, signal, false);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(Entries(dir), 2);
        EXPECT_EQ(Temp_Dir::Read(dir / "PLOT.SPF"), "earlier plot");
        EXPECT_EQ(Temp_Dir::Read(dir / "LIST.OLI"), "earlier list");
    }
    Temp_Dir dir;
    const int status = Signalled_Child(dir, SIGHUP, true);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Temp_Dir::Read(dir / "PLOT.SPF"), "new plot");
    EXPECT_EQ(Temp_Dir::Read(dir / "LIST.OLI"), "half a list");
}

// What a killed run left beside a name: exactly "<name>." and six letters or
// digits, a regular file in the name's folder.  Other names, folders, links
// and the file a live writer holds stay.
TEST(Replacing_Output, LeftoversOfTheNamesAreRemovedAndNothingElse) {
    Temp_Dir dir;
    dir.Write("LIST.OLI", "list");
    const std::vector<std::string> left = {"LIST.OLI.a1B2c3", "LIST.OLI.ZZZZZZ",
                                           "sub/PLOT.SPF.000000"};
    const std::vector<std::string> foreign = {
        "LIST.OLI.a1B2c",   "LIST.OLI.a1B2c34",   "LIST.OLI.a1B-c3", "LIST.OLI.a1B2c3.bak",
        "XLIST.OLI.a1B2c3", "LIST.OLIXa1B2c3",    "LIST.OL.a1B2c3",  "sub/LIST.OLI.a1B2c3",
        "PLOT.SPF.000000",  "sub/PLOT.SPF.00000", "LIST.OLI."};
    for (const auto& name : left) dir.Write(name, "partial");
    for (const auto& name : foreign) dir.Write(name, "foreign");
    fs::create_directory(dir / "LIST.OLI.dir123");
    ASSERT_EQ(symlink("LIST.OLI", (dir / "LIST.OLI.lnk456").c_str()), 0);
    FILE* live = Replacing_Open((dir / "LIVE.OLI").c_str());
    ASSERT_NE(live, nullptr);
    const std::string list = dir / "LIST.OLI", plot = dir / "sub/PLOT.SPF",
                      live_name = dir / "LIVE.OLI";
    const char* paths[] = {list.c_str(), plot.c_str(), live_name.c_str()};
    EXPECT_EQ(Replacing_Remove_Leftovers(paths, 3), 3);
    for (const auto& name : left) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : foreign) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir / "LIST.OLI.dir123"));
    EXPECT_TRUE(fs::is_symlink(dir / "LIST.OLI.lnk456"));
    std::fputs("live", live);
    EXPECT_EQ(Replacing_Commit(live), 0);
    EXPECT_EQ(Temp_Dir::Read(live_name), "live");
}

// A name that is a link has its leftovers beside the file it names; a name
// that is a folder never has any (its look-alikes stay), and a missing name
// has them where it is written.
TEST(Replacing_Output, LeftoversOfALinkAreBesideItsFileAndAFolderHasNone) {
    Temp_Dir dir;
    dir.Write("real/PLOT.SPF", "plot");
    dir.Write("real/PLOT.SPF.a1b2c3", "partial");
    dir.Write("pos/PLOT.SPF.d4e5f6", "not its own");
    ASSERT_EQ(symlink((dir / "real/PLOT.SPF").c_str(), (dir / "pos/PLOT.SPF").c_str()), 0);
    fs::create_directory(dir / "pos/LIST.OLI");
    dir.Write("pos/LIST.OLI.g7h8i9", "a look-alike");
    dir.Write("pos/NEW.OLI.j1k2l3", "partial");
    const std::string plot = dir / "pos/PLOT.SPF", list = dir / "pos/LIST.OLI",
                      fresh = dir / "pos/NEW.OLI";
    const char* paths[] = {plot.c_str(), list.c_str(), fresh.c_str()};
    EXPECT_EQ(Replacing_Remove_Leftovers(paths, 3), 2);
    EXPECT_FALSE(fs::exists(dir / "real/PLOT.SPF.a1b2c3"));
    EXPECT_FALSE(fs::exists(dir / "pos/NEW.OLI.j1k2l3"));
    EXPECT_TRUE(fs::exists(dir / "pos/PLOT.SPF.d4e5f6"));
    EXPECT_TRUE(fs::exists(dir / "pos/LIST.OLI.g7h8i9"));
    EXPECT_EQ(Temp_Dir::Read(dir / "real/PLOT.SPF"), "plot");
}

// The reading of a folder for the leftovers also says whether a further
// name stood in it then, in any case; a folder not read says nothing.
TEST(Replacing_Output, TheReadingForLeftoversAnswersAWatchedName) {
    Temp_Dir dir;
    dir.Write("LIST.OLI", "list");
    dir.Write("List.Oli_Tmp.exp", "backup");
    dir.Write("LIST.OLI.a1B2c3", "partial");
    const std::string list = dir / "LIST.OLI";
    const char* paths[] = {list.c_str()};
    struct Case {
        std::string watched;
        bool read, found;
    } cases[] = {
        {dir / "LIST.OLI_TMP.EXP", true, true},
        {dir / "list.oli_tmp.exp", true, true},
        {dir / "LIST.OLI_TMP.EX", true, false},
        {dir / "other/LIST.OLI_TMP.EXP", false, false},
    };
    for (const Case& c : cases) {
        Leftover_Watch watch;
        watch.path = c.watched.c_str();
        watch.found = !c.found;  // each answer is the reading's own
        Replacing_Remove_Leftovers(paths, 1, &watch);
        EXPECT_EQ(watch.read, c.read) << c.watched;
        EXPECT_EQ(watch.found, c.found) << c.watched;
    }
    EXPECT_FALSE(fs::exists(dir / "LIST.OLI.a1B2c3"));
}
