/*
 * Checks the exact bytes that the picture functions write to a print list and the values they read
 * back. Each test writes into its own Print_File and compares the whole text, so number formats
 * and line ends count too. Tests that need files on disk keep them in a Scratch directory, whose
 * destructor also puts EXEC back, since the probe test changes that variable for the whole
 * process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/wrxbase.h"
#include "print_file.h"
#include "printlist/oli_picture.h"

namespace {

namespace fs = std::filesystem;

// A directory of the test, removed however the test ends; EXEC set back.
struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("oli_picture_" + std::to_string(getpid()));
    // Copied into a string because a later setenv may invalidate the pointer from getenv; had_exec
    // keeps an unset variable apart from an empty one.
    std::string old_exec = std::getenv("EXEC") ? std::getenv("EXEC") : "";
    bool had_exec = std::getenv("EXEC") != nullptr;
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        if (had_exec)
            setenv("EXEC", old_exec.c_str(), 1);
        else
            unsetenv("EXEC");
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
};

// Files of the directory in which the temporary names are made.
int Files_In_Temp_Dir() {
    char name[kMaxPath + 1];
    if (!Make_Temp_Name(name)) return -1;
    const fs::path dir = fs::path(name).parent_path();
    // Removed before counting, so the name made here does not add to the result.
    fs::remove(name);
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(OliPicture, HeaderWithoutInfo) {
    Print_File pf;
    EXPECT_EQ(OLI_Write_Grafic_Header(pf.f, nullptr), 0);
    EXPECT_EQ(pf.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    OLI_Grafic_Header_Info info = OLI_Grafic_Header_Defaults;
    info.flags = 0x10000;
    info.kind = 3;
    // A hook that returns 0 makes the header fail with -1.
    info.caption_above = [](FILE*, void*) { return 0; };
    EXPECT_EQ(OLI_Write_Grafic_Header(pf.f, &info), -1);  // failing hook
    info.caption_above = nullptr;
    // A fresh file, because pf already holds the output of the earlier calls. The flags come out
    // in decimal: 0x10000 is 65536.
    Print_File pf2;
    EXPECT_EQ(OLI_Write_Grafic_Header(pf2.f, &info), 0);
    EXPECT_EQ(pf2.Text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 0 0 0\n0 10 0 5\n50\n");
}

TEST(OliPicture, EmbeddedPictureInHexLines) {
    Scratch s;
    std::string bytes;
    // 130 bytes fill two lines of 64 and leave two over. They run up to 0x81, so bytes above 0x7f
    // must also print as two digits, without sign extension.
    for (int i = 0; i < 130; ++i) bytes += char(i);
    const std::string path = s.Write("bild.png", bytes);
    OLI_Picture_Options o = OLI_Picture_Options_Defaults;
    o.flags = OLI_PICTURE_EMBED | 0x10 | 0x1;
    Print_File pf;
    ASSERT_EQ(OLI_Write_Picture(pf.f, 4.0, 3.0, path.c_str(), &o), 0);
    std::string hex;
    for (int i = 0; i < 130; ++i) {
        char h[3];
        std::snprintf(h, sizeof h, "%.2x", i);
        hex += h;
        if (i == 63 || i == 127) hex += "\n";
    }
    // 4113 is 0x1011, which contains the 0x10 and 0x1 set above. Between the quote bytes 0xAE and
    // 0xAF stands the file's extension, not its name.
    EXPECT_EQ(pf.Text(), "75 4113 4 3 300 1 1 \xAE.png\xAF\n{" + hex + "}\n");

    const std::string bare = s.Write("bild", "ab");
    Print_File pf2;
    ASSERT_EQ(OLI_Write_Picture(pf2.f, 1.0, 1.0, bare.c_str(), &o), 0);
    // No extension leaves the quotes empty; the bytes "ab" are 61 62 in hex.
    EXPECT_EQ(pf2.Text(), "75 4113 1 1 300 1 1 \xAE\xAF\n{6162}\n");
    EXPECT_EQ(OLI_Write_Picture(pf2.f, 1.0, 1.0, (s.dir / "fehlt.png").c_str(), &o), -1);
}

TEST(OliPicture, InfoRecordRoundTripAndRefusal) {
    Print_File pf;
    OLI_Picture_Info_Record r = OLI_Picture_Info_Defaults;
    std::snprintf(r.name, sizeof r.name, "%s", "bild");
    r.values[0] = 640, r.values[1] = 480, r.sizes[0] = 16.93;
    ASSERT_EQ(OLI_Write_Picture_Info(pf.f, &r), 1);
    EXPECT_EQ(pf.Text(),
              "OLI_GRAPHIC_Picture_Info\n\xAE"
              "bild\xAF\n640 480\n300\n16.9300 0.0000\n");
    // A stream must be repositioned between writing and reading.
    std::rewind(pf.f);
    OLI_Picture_Info_Record back;
    ASSERT_NE(OLI_Read_Picture_Info(pf.f, &back), 0);
    EXPECT_STREQ(back.name, "bild");
    EXPECT_EQ(back.values[1], 480);
    EXPECT_DOUBLE_EQ(back.sizes[0], 16.93);

    Print_File other;
    std::fputs(
        "OLI_GRAPHIC_Picture \xAE"
        "bild\xAF\n1 2\n3\n4 5\n",
        other.f);
    std::rewind(other.f);
    EXPECT_EQ(OLI_Read_Picture_Info(other.f, &back), 0);
    EXPECT_STREQ(back.name, "???");
}

// The probe runs with an argument vector and answers in the temporary
// file, which is removed afterwards, also when no probe can be run.
TEST(OliPicture, ProbeAnswerAndTemporaryFileRemoved) {
    Scratch s;
    const int before = Files_In_Temp_Dir();
    OLI_Picture_Info_Record r;
    unsetenv("EXEC");
    EXPECT_EQ(OLI_Picture_Info("x.png", &r), 0);
    EXPECT_EQ(Files_In_Temp_Dir(), before);

    // Stands in for the real probe: $1 is the picture name, $2 the answer file. Octal 256 and 257
    // are the quote bytes 0xAE and 0xAF.
    const std::string probe =
        s.Write("picprobe",
                "#!/bin/sh\n"
                "printf 'OLI_GRAPHIC_Picture_Info\\n\\256%s\\257\\n640 480\\n72\\n16.93 12.7\\n' "
                "\"$1\" > \"$2\"\n");
    fs::permissions(probe, fs::perms::owner_all);
    setenv("EXEC", s.dir.c_str(), 1);
    // The blank and the semicolon would split the name if a shell parsed the command; it must come
    // back whole.
    EXPECT_EQ(OLI_Picture_Info("a b;c.png", &r), 1);
    EXPECT_STREQ(r.name, "a b;c.png");
    EXPECT_EQ(r.number, 72);
    EXPECT_DOUBLE_EQ(r.sizes[1], 12.7);
    EXPECT_EQ(Files_In_Temp_Dir(), before);
}

}  // namespace
