/*
 * Checks the reading and writing of number blocks that start at a '#' line in a text file, and the
 * dialog that asks for such a file. The first tests work on temporary streams and compare values,
 * counts and file positions. The dialog tests queue clicks and keys first and then call the
 * dialog, which takes its input from that queue. Script, open sheets, screen size and the dialog's
 * remembered name and place are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/file_fixture.h"
#include "parts/control_word_file.h"
#include "platform/capture.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/sheet_recorder.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

using test::Content_Of;
using test::File_With;
using test::Rest_Of;

namespace {

TEST(ControlWordFile, SeparatorsDecimalCommaAndSinglePrecision) {
    auto f = File_With("vorher 9 9 9\n#S Lastf\x84lle\n1,5;2 3\n\n0.1 4 5\n#T\n7 7 7\n");
    double out[9] = {};
    // The count starts at -1 so that a reader that never sets it is noticed.
    int n = -1;
    // Lines ahead of the '#S' line are skipped, and the text behind the word does not matter. In
    // "1,5;2 3" the comma is a decimal sign while semicolon and blank separate, which gives 1.5, 2
    // and 3.
    EXPECT_EQ(Read_Control_Word_Block(f.get(), out, 3, 3, 9, nullptr, 0, "S", &n), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(out[0], 1.5);
    EXPECT_EQ(out[1], 2.0);
    EXPECT_EQ(out[2], 3.0);
    // Numbers pass through single precision, so 0.1 comes back as the float nearest to it and
    // would not equal the double 0.1.
    EXPECT_EQ(out[3], double(0.1f));
    EXPECT_EQ(out[5], 5.0);
    // The file is left at the next block's line.
    EXPECT_EQ(Rest_Of(f.get()), "#T\n7 7 7\n");
}

TEST(ControlWordFile, NamesBehindTheSets) {
    const std::string long_name(50, 'n');
    // The literal is split behind \xE1 because a hex escape takes in every hex digit that follows,
    // and the 'e' of the next letters is one.
    auto f = File_With(
        "#Schnittgr\x94\xE1"
        "en\n10 20 30 LK 1\n; 1 2 3 ;" +
        long_name + "\n4 5 6\n");
    double out[9];
    char names[3][41];
    int n = 0;
    // The word "S" also finds "#Schnittgr...", so matching the start is enough. Names go into one
    // flat buffer in steps of 41 characters: up to 40 are kept and the last one ends the string.
    EXPECT_EQ(Read_Control_Word_Block(f.get(), out, 3, 3, 9, names[0], 41, "S", &n), 1);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(out[2], 30.0);
    EXPECT_STREQ(names[0], "LK 1");
    EXPECT_EQ(std::string(names[1]), long_name.substr(0, 40));
    EXPECT_STREQ(names[2], "");
    EXPECT_EQ(out[6], 4.0);
}

TEST(ControlWordFile, BoundsOfTheSets) {
    const std::string data = "#S\n1 2\n3 4\n5 6\n7 8\n";
    double out[8] = {};
    int n = -1;
    // max_total counts doubles in the output, not sets. With stride 3 and room for 8 the third set
    // fills places 6 and 7 and still fits; a fourth would start at 9. An nsets of -1 means the
    // call was refused before it touched the count.
    struct Case {
        int per_set, stride, max_total, result, nsets;
    } cases[] = {
        {2, 2, 4, 1, 2},      // max_sets 2 reads two sets
        {2, 2, 8, 1, 4},      // exactly full
        {2, 3, 8, 1, 3},      // stride 3: sets at 0, 3 and 6
        {2, 2, 1, 0, 0},      // no room for one set
        {21, 21, 42, 0, -1},  // untouched
        {2, 1, 8, 0, -1},     // overlapping sets
    };
    for (const Case& c : cases) {
        // Each case needs a fresh file, since reading moves the position.
        auto f = File_With(data);
        n = -1;
        EXPECT_EQ(Read_Control_Word_Block(f.get(), out, c.per_set, c.stride, c.max_total, nullptr,
                                          0, "S", &n),
                  c.result)
            << c.per_set << " " << c.max_total;
        EXPECT_EQ(n, c.nsets) << c.per_set << " " << c.max_total;
    }
    // A malformed number ends the block; only the complete sets count.
    auto f = File_With("#S\n1 2 3\nx 6\n");
    // The second set begins with the 3 at the end of the first line and breaks off at the x, so it
    // is not counted.
    EXPECT_EQ(Read_Control_Word_Block(f.get(), out, 2, 2, 8, nullptr, 0, "S", &n), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(out[2], 3.0);
}

TEST(ControlWordFile, ColumnsWrittenAndReadBack) {
    const double x[2] = {1, 2}, y[2] = {-0.5, 0.25};
    test::File f(std::tmpfile());
    ASSERT_EQ(Write_Control_Word_Block(f.get(), x, y, nullptr, 2, 2, "P"), 1);
    EXPECT_EQ(Content_Of(f.get()), "#P\n 1.000000 -0.500000\n 2.000000 0.250000\n\n");
    // C requires a repositioning between writing to a stream and reading from it.
    std::rewind(f.get());
    double a[2], b[2];
    int rows = 0;
    EXPECT_EQ(Read_Control_Word_Columns(f.get(), a, b, nullptr, 2, &rows, 2, "P"), 1);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(b[1], 0.25);

    // Four columns, no columns and 10001 rows are refused. The arrays hold two values each, so the
    // refusal must come before the first access.
    EXPECT_EQ(Write_Control_Word_Block(f.get(), x, y, x, 4, 2, "P"), 0);
    EXPECT_EQ(Write_Control_Word_Block(f.get(), x, y, x, 3, 10001, "P"), 0);
    EXPECT_EQ(Read_Control_Word_Columns(f.get(), a, b, a, 3, &rows, 10001, "P"), 0);
    EXPECT_EQ(Read_Control_Word_Columns(f.get(), a, b, a, 0, &rows, 1, "P"), 0);
}

TEST(ControlWordFile, RingTemplateAndTrimmedLines) {
    test::File f(std::tmpfile());
    // Outer radius 10, inner radius 5 and four points per circle, a quarter turn apart. The bar
    // groups lie 1 inside the outer edge, 10 - 1 = 9, and 2 outside the inner one, 5 + 2 = 7.
    ASSERT_EQ(Write_Ring_Section_Template_To(f.get(), 10.0, 5.0, 1.0, 2.0, 0, 4), 1);
    const std::string s = Content_Of(f.get());
    EXPECT_NE(s.find(" k\xF6nnen bis zu 6 "), std::string::npos);
    EXPECT_NE(s.find(" n\xE4"
                     "chsten Steuerwort"),
              std::string::npos);
    EXPECT_NE(s.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 10.000000 0.000000\n"
                     " 0.000000 10.000000\n"),
              std::string::npos);
    EXPECT_NE(s.find("#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                     " 9.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(s.find("#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                     " 7.000000 0.000000\n"),
              std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 2), "\n\n");

    auto g = File_With("ab  \nlast");
    EXPECT_STREQ(Read_Trimmed_Line(g.get(), 80), "ab");
    // The last line has no line end and is still delivered; only the call after it returns null.
    EXPECT_STREQ(Read_Trimmed_Line(g.get(), 80), "last");
    EXPECT_EQ(Read_Trimmed_Line(g.get(), 80), nullptr);

    // Headless, the file dialog is cancelled: nsets stays untouched.
    int n = -7;
    double out[3];
    // The return value is 1 even though nothing was read. A caller can tell only from the count,
    // which it has to preset.
    EXPECT_EQ(Read_Control_Word_File(out, &n, 3, 3, 1, nullptr, 0, "S"), 1);
    EXPECT_EQ(n, -7);
}

}  // namespace

namespace {

// The file dialog on the 1280 x 1024 screen: the sheet (425, 451)-(854,
// 573), the name field from (437, 510), cancel at (437, 546), OK at (819,
// 546).
constexpr int kFieldX = 450, kFieldY = 518, kCancelX = 440, kOkX = 825, kButtonY = 550;

class DataFileDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        Wrx_Script_Clear();
        Wrx_Reset_Sheets();
        Forget_Data_File_Dialog();
        screen_w_ = NPIXEL_X;
        screen_h_ = NPIXEL_Y;
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        // One file per process: CTest runs the tests of this fixture at the
        // same time, each in its own process, and each removes its file.
        path_ = testing::TempDir() + "data_file_dialog_" + std::to_string(getpid()) + ".txt";
        // A file left by an earlier run would otherwise be found by the dialog.
        std::remove(path_.c_str());
    }
    void TearDown() override {
        Wrx_Script_Clear();
        Wrx_Reset_Sheets();
        Forget_Data_File_Dialog();
        NPIXEL_X = screen_w_;
        NPIXEL_Y = screen_h_;
        std::remove(path_.c_str());
    }
    // Types the name into the field and presses OK (dx, dy: the sheet's
    // displacement).
    static void Type_Name(const std::string& name, int dx = 0, int dy = 0) {
        // These calls only fill the queue, so they must come before Ask_Data_File. The click into
        // the field comes first because the keys are meant for it.
        Wrx_Script_Click(kFieldX + dx, kFieldY + dy);
        Wrx_Script_Keys(name.c_str());
        Wrx_Script_Click(kOkX + dx, kButtonY + dy);
    }
    std::string path_;
    int screen_w_ = 0, screen_h_ = 0;
};

TEST_F(DataFileDialog, OkOpensTheTypedFileAndTheNameIsKept) {
    Sheet_Recorder recorder;
    Wrx_Window_System* before = Wrx_Set_Window_System(&recorder);
    Type_Name(path_ + "   ");  // trailing blanks are no part of the name
    FILE* f = Ask_Data_File(1);
    // The old window system is put back before the first ASSERT, which leaves the test on failure
    // and would keep a pointer to the dead local recorder.
    Wrx_Set_Window_System(before);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Current_Prop_Sheet(), 0);
    // The caller owns the stream. It must be closed before the import below opens the same file
    // again.
    std::fputs("#S\n1 2 3 LK 1\n", f);
    std::fclose(f);
    EXPECT_EQ(std::string(Data_File_Name()), path_);
    ASSERT_EQ(recorder.sheets.size(), 1u);
    const Wrx_Sheet& s = recorder.sheets[0];
    EXPECT_EQ(s.title, "DATEI ÖFFNEN ZUM SCHREIBEN"_cp);
    // The sheet is centred: (1280 - 430) / 2 = 425 and (1024 - 123) / 2 = 450.5, placed at 451.
    EXPECT_EQ(s.x1, 425);
    EXPECT_EQ(s.y1, 451);
    EXPECT_EQ(s.x2 - s.x1 + 1, 430);
    EXPECT_EQ(s.y2 - s.y1 + 1, 123);
    // The browse button is there but passive: no file chooser here.
    int passive = 0;
    for (const Wrx_Member& m : s.members)
        passive += m.kind == Wrx_Member_Kind::Button && m.action_state == 0;
    EXPECT_EQ(passive, 1);

    // The load editor's import: the kept name is offered again, OK reads it.
    Wrx_Script_Click(kOkX, kButtonY);
    double out[3] = {};
    char names[41] = "";
    int n = -1;
    EXPECT_EQ(Read_Control_Word_File(out, &n, 3, 3, 10000, names, 41, "S"), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(out[2], 3.0);
    EXPECT_STREQ(names, "LK 1");
}

TEST_F(DataFileDialog, CancelClosedWindowAndAFileThatDoesNotOpenGiveNone) {
    // The lambdas capture nothing, so they convert to plain function pointers; the path therefore
    // comes in as an argument, and Type_Name can be called because it is static.
    struct Case {
        const char* what;
        void (*script)(const std::string& path);
        const char* message;  // part of the message, none when empty
    };
    const Case cases[] = {
        {"cancel", [](const std::string&) { Wrx_Script_Click(kCancelX, kButtonY); }, ""},
        {"typed, then cancelled",
         [](const std::string& p) {
             Wrx_Script_Click(kFieldX, kFieldY);
             Wrx_Script_Keys(p.c_str());
             Wrx_Script_Click(kCancelX, kButtonY);
         },
         ""},
        {"window closed", [](const std::string&) { Wrx_Script_Close(); }, ""},
        {"no more input", [](const std::string&) {}, ""},
        {"missing file", [](const std::string& p) { Type_Name(p + ".fehlt"); },
         "kann nicht geöffnet werden."},
        {"empty name", [](const std::string&) { Type_Name(" "); }, "Die Datei:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the message of one case out of the next.
        Message_Capture messages;
        c.script(path_);
        EXPECT_EQ(Ask_Data_File(0), nullptr);
        EXPECT_EQ(Current_Prop_Sheet(), 0);
        if (*c.message)
            EXPECT_NE(messages.Text().find(c.message), std::string::npos) << messages.Text();
        else
            EXPECT_EQ(messages.Text(), "");
        // Input that a case did not use up would otherwise drive the dialog of the next one.
        Wrx_Script_Clear();
    }
    // The reader of the load editor leaves the count alone without a file.
    Wrx_Script_Click(kCancelX, kButtonY);
    double out[3] = {};
    int n = -7;
    EXPECT_EQ(Read_Control_Word_File(out, &n, 3, 3, 10, nullptr, 0, "S"), 1);
    EXPECT_EQ(n, -7);
}

TEST_F(DataFileDialog, AMovedSheetReopensWhereItWasLeft) {
    Sheet_Recorder recorder;
    Wrx_Window_System* before = Wrx_Set_Window_System(&recorder);
    // The controls move with the sheet, so the cancel click is shifted by the same (40, -30). The
    // place is kept although the dialog is cancelled: the second sheet opens at 425 + 40 = 465 and
    // 451 - 30 = 421.
    Wrx_Script_Drag_Sheet(40, -30);
    Wrx_Script_Click(kCancelX + 40, kButtonY - 30);
    EXPECT_EQ(Ask_Data_File(0), nullptr);
    Type_Name(path_, 40, -30);
    FILE* f = Ask_Data_File(1);
    Wrx_Set_Window_System(before);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(recorder.sheets.size(), 2u);
    EXPECT_EQ(recorder.sheets[0].title, "DATEI ÖFFNEN ZUM LESEN"_cp);
    EXPECT_EQ(recorder.sheets[1].x1, 465);
    EXPECT_EQ(recorder.sheets[1].y1, 421);
}

}  // namespace
