// Sections imported from the cross-section program: exchange file, list,
// conversion file and queries.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/capture.h"
#include "sections/imported/import_fixture.h"
#include "sections/imported/qimport.h"

namespace {

using Exchange = Import_Test;

// The expected text is compared byte for byte, so a change in number format, blank lines or block
// order fails here. The same call also reads the file back into a new list entry, whose fields are
// checked afterwards.
TEST_F(Exchange, WrittenFromArraysAndReadBack) {
    const QImport_Node nodes[] = {{1, 0.0, 0.0}, {2, 12.5, -3.25}};
    // The first two of the nine values are averaged for the LINES row: (1.0 + 0.5) / 2 = 0.75. The
    // NEWLINES row keeps both, puts the 4 ahead of 0.1 to 0.4, and moves the 90 behind them.
    QImport_Line line{7, 1, 2, 4, {1.0, 0.5, 0.0, 90.0, 0.0, 0.1, 0.2, 0.3, 0.4}};
    const double values[] = {1.5, 2.5};
    // The five letters of the name are padded with blanks to the 24 characters that the exchange
    // format requires. The two values at the end become the last row, led by their count.
    QImport_Array_Source source{"Blech", 0, 2, 1, nodes, &line, 2, values};

    Imported_Section* s = QImport_Write_XPRT_From_Arrays(&source);
    ASSERT_NE(s, nullptr);
    const std::string expected =
        "\nOBJECT\n1 1000 1001\n\xAE"
        "Blech                   \xAF\n"
        "\nNODES 2\n1 0 0\n2 12.5 -3.25\n"
        "\nLINES 1\n7 1 2 0.75\n"
        "\nNEWLINES\n7 1 2 0 0 1 0.5 0 4 0.1 0.2 0.3 0.4 1 90 0 0\n -1\n"
        "2 1.5 2.5\n";
    EXPECT_EQ(Read("P001XPRT.TMP"), expected);
    EXPECT_EQ(s->kind, 1);
    EXPECT_STREQ(s->name, "Blech                   ");
    // The stored length includes the terminating zero, hence one more than the characters in the
    // file.
    EXPECT_EQ(s->text_length, static_cast<int>(expected.size()) + 1);
    EXPECT_EQ(std::string(s->text), expected);
    EXPECT_EQ(QImport_Section_Count(), 1);
}

// A source delivers its nodes and lines through callbacks, and a callback that returns 0 aborts
// the export. The result is then null and the list stays as it was.
TEST_F(Exchange, FailedNodeFunctionAddsNothing) {
    QImport_Source source{"X",
                          5,
                          2,
                          1,
                          [](void*, int i, int* n, double* y, double* z) {
                              *n = i + 1;
                              *y = *z = 0;
                              // The first node succeeds and the second fails, so the failure comes
                              // when part of the data has already been delivered.
                              return i == 0 ? 1 : 0;
                          },
                          [](void*, int, int*, int*, int*, double*) { return 1; },
                          nullptr};
    EXPECT_EQ(QImport_Write_XPRT(&source), nullptr);
    // The source is reused with no nodes at all, which is refused in the same way.
    source.node_count = 0;
    EXPECT_EQ(QImport_Write_XPRT(&source), nullptr);
    EXPECT_EQ(QImport_Section_Count(), 0);
}

// A failed read does not remove the entry: the pointer stays valid, but its kind is 0 and its text
// is null. Callers have to check the kind before they use the text.
TEST_F(Exchange, UnreadableExchangeFileEmptiesTheEntry) {
    const char* name = "\xAEQuerschnitt A           \xAF\n";
    const std::string kinds[] = {"\nOBJECT\n-7 0 1\n", "\nOBJECT\n-1 0 1\n", "\nOBJECT\n0 0 1\n",
                                 "\nOBJECT\n3 0 1\n", "\nOBJECT\n2147483647 0 1\n"};
    for (const std::string& object : kinds) {  // kinds other than thin- or thick-walled
        Imported_Section* s = Section_From(object + name);
        EXPECT_EQ(s->kind, 0) << object;
        EXPECT_EQ(s->text, nullptr) << object;
    }
    for (const char* text : {"\nOBJECT\n1 0 1\n\xAEzu kurz\xAF\n",  // name not 24 characters
                             "\nNODES 1\n1 0 0\n"}) {               // no OBJECT block
        Imported_Section* s = Section_From(text);
        EXPECT_EQ(s->kind, 0);
        EXPECT_EQ(s->text, nullptr);
        EXPECT_EQ(s->text_length, 0);
        EXPECT_STREQ(s->name, "");
    }
}

TEST_F(Exchange, BlocksLinesAndValues) {
    Imported_Section* s = Section_From(Angle_Exchange());
    int count = 0;
    // Finding a block also sets the reading position for the two calls that follow, which take no
    // section argument. They must therefore come directly after the search, before another search
    // moves the position.
    ASSERT_EQ(QImport_Find_Block(s, "LINES", &count), 1);
    EXPECT_EQ(count, 2);
    char line[64];
    EXPECT_STREQ(QImport_Next_Line_Copy(line, sizeof line), "1 1 2 1");
    // This variant returns a pointer into the section's text, not a separate line, so the rest of
    // the text follows it. Only the ten characters of the row, newline included, are compared.
    EXPECT_EQ(std::strncmp(QImport_Next_Line(), "2 1 3 0.9\n", 10), 0);
    EXPECT_EQ(QImport_Find_Block(s, "POLYS", &count), 0);

    double v = 0;
    EXPECT_EQ(QImport_Read_Values(s, ".I11", &v), 1);
    EXPECT_EQ(v, 210.25);
    // The fixture's VALUES block has no such key, so the result is 0, the same as for an unusable
    // value.
    EXPECT_EQ(QImport_Read_Values(s, ".CM_", &v), 0);

    // Key lines before the VALUES line do not count.
    Imported_Section* t = Section_From(
        "\nOBJECT\n1 0 1\n\xAE"
        "abcdefghijklmnopqrstuvwx\xAF\n.A__ 1\nVALUES\n.I22 2\n.IT_ nan\n.IW_ 1e999\n");
    EXPECT_EQ(QImport_Read_Values(t, ".A__", &v), 0);
    EXPECT_EQ(QImport_Read_Values(t, ".I22", &v), 1);
    EXPECT_EQ(v, 2.0);
    // A value that is no number is none; the one read before stays.
    EXPECT_EQ(QImport_Read_Values(t, ".IT_", &v), 0);
    // 1e999 is beyond the range of a double and is rejected like nan. The variable still holds the
    // 2.0 read from .I22.
    EXPECT_EQ(QImport_Read_Values(t, ".IW_", &v), 0);
    EXPECT_EQ(v, 2.0);
}

// The name is a field of exactly 24 characters between its two marks, so renaming overwrites it
// without moving the text behind it. Longer names are cut, here after "mit ", and shorter ones are
// filled with blanks; the text length never changes.
TEST_F(Exchange, RenamedInPlace) {
    Imported_Section* s = Section_From(Angle_Exchange());
    const int length = s->text_length;
    EXPECT_EQ(QImport_Set_Section_Name(s, "HEB 200 geschweisst mit Lasche"), 1);
    EXPECT_STREQ(s->name, "HEB 200 geschweisst mit ");
    EXPECT_EQ(s->text_length, length);
    EXPECT_NE(std::strstr(s->text, "\xAEHEB 200 geschweisst mit \xAF"), nullptr);
    EXPECT_EQ(QImport_Set_Section_Name(s, "L"), 1);
    EXPECT_NE(std::strstr(s->text, "\xAEL                       \xAF"), nullptr);
    EXPECT_EQ(QImport_Set_Section_Name(nullptr, "L"), 0);
}

// ------------------------------------------------------------- the list

using Section_List = Import_Test;

TEST_F(Section_List, MergePurgeAndNumbers) {
    Imported_Section* a = Section_Ref_Add(Section_From(Angle_Exchange()), 2);
    Imported_Section* other = Section_From(Angle_Exchange("anderer Querschnitt 1234"));
    // The copy is appended as entry 3 and does not take over the two holders of its original:
    // adding 3 gives 3, not 5.
    Imported_Section* b = Section_Ref_Add(QImport_Add_Section(a), 3);
    EXPECT_EQ(b->ref_count, 3);
    // The holder counts, 2 and 3, play no part in the comparison.
    EXPECT_EQ(QImport_Sections_Differ(a, b), 0);
    EXPECT_EQ(QImport_Sections_Differ(a, other), 1);
    EXPECT_EQ(QImport_Section_Number(b), 3);

    // The earlier equal entry survives and takes over the holders, 2 + 3 = 5, while the duplicate
    // leaves the list. From here on b must not be used; callers have to continue with the returned
    // pointer.
    EXPECT_EQ(QImport_Merge_Duplicate(b), a);
    EXPECT_EQ(a->ref_count, 5);
    EXPECT_EQ(QImport_Section_Count(), 2);
    EXPECT_EQ(QImport_Merge_Duplicate(other), other);

    QImport_Purge_Unused();  // `other` has no holder
    EXPECT_EQ(QImport_Section_Count(), 1);
    // Numbers start at 1 and follow the list order. Numbers outside the list give null, and a null
    // section gives number 0.
    EXPECT_EQ(QImport_Section_By_Number(1), a);
    EXPECT_EQ(QImport_Section_By_Number(2), nullptr);
    EXPECT_EQ(QImport_Section_By_Number(0), nullptr);
    EXPECT_EQ(QImport_Section_Number(nullptr), 0);
}

TEST_F(Section_List, FileNamesMustStayBesideThePosition) {
    EXPECT_STREQ(QImport_Exchange_Path(), "P001XPRT.TMP");
    EXPECT_STREQ(QImport_Conversion_Path(-1), "P001.KWT");
    // A number of 0 or more would be ambiguous with a separator-free base name only to a reader: 3
    // is appended directly to "P001", while -1 adds nothing.
    EXPECT_STREQ(QImport_Conversion_Path(3), "P0013.KWT");
    // Both kinds of slash are refused, as is a bare "..", because the name is appended to the base
    // and must not lead into another directory.
    for (const char* bad : {"../XPRT.TMP", "sub/XPRT.TMP", "sub\\XPRT.TMP", "..", "/tmp/x"}) {
        EXPECT_EQ(QImport_Set_Exchange_Name(bad), 0) << bad;
        EXPECT_EQ(QImport_Set_Conversion_Extension(bad), 0) << bad;
    }
    EXPECT_EQ(QImport_Set_Exchange_Name(nullptr), 0);
    // A refused call keeps the previous name. The fixture does not reset these names, so a change
    // made here would carry over into later tests.
    EXPECT_STREQ(QImport_Exchange_Path(), "P001XPRT.TMP");
    EXPECT_STREQ(QImport_Conversion_Path(-1), "P001.KWT");
}

// ------------------------------------------------------------- conversion file

using Conversion_File = Import_Test;

TEST_F(Conversion_File, RoundTrip) {
    Section_From(Angle_Exchange());
    Section_From(Angle_Exchange("zweiter Querschnitt     "));
    Section_From(
        "\nOBJECT\n2 0 1\n\xAE"
        "dickwandig              \xAF\n\nPOLYS 0\n3\n"
        "1 0 0 0\n2 1 0 0\n3 0 1 0\n");
    QImport_Write_Conversion_File(-1);
    const std::string file = Read("P001.KWT");
    EXPECT_EQ(file.rfind("VELMO-SILOX-ConversionFile V.1\n\n@SYNC1@\n1 ", 0), 0u);
    EXPECT_NE(file.find("\n@SYNC3@\n2 "), std::string::npos);

    // What was written, then the list read back.
    struct Written {
        int kind, length;
        std::string name, text;
    } written[3];
    // Reading replaces the whole list, so the expected values are copied into strings first;
    // pointers to the old entries would be of no use afterwards.
    for (int i = 0; i < 3; ++i) {
        const Imported_Section* s = QImport_Section_By_Number(i + 1);
        written[i] = {s->kind, s->text_length, s->name, s->text};
    }
    QImport_Read_Conversion_File(-1);
    ASSERT_EQ(QImport_Section_Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const Imported_Section* s = QImport_Section_By_Number(i + 1);
        EXPECT_EQ(s->kind, written[i].kind);
        EXPECT_EQ(s->text_length, written[i].length);
        EXPECT_EQ(s->name, written[i].name);
        EXPECT_EQ(s->text, written[i].text);
        // Entries read from the file start without holders. Whoever uses them has to add its
        // references before unused entries are purged.
        EXPECT_EQ(s->ref_count, 0);
    }
    EXPECT_EQ(QImport_Section_Kind(QImport_Section_By_Number(3)), 2);

    // An empty list removes the file.
    Free_All();
    QImport_Write_Conversion_File(-1);
    EXPECT_FALSE(Exists("P001.KWT"));
}

TEST_F(Conversion_File, ReadingStopsAtTheFirstEntryThatDoesNotMatch) {
    const std::string text = Angle_Exchange();
    // As in the list entry, the length in the file counts the terminating zero.
    const std::string length = std::to_string(text.size() + 1);
    // The head needs no newline of its own, because the exchange text begins with one.
    auto entry = [&](int n, const std::string& head) {
        return "\n@SYNC" + std::to_string(n) + "@\n" + head + text + "\n";
    };
    const std::string good = "1 " + length +
                             " \xAE"
                             "Winkel 100x50           \xAF";
    // Each case spoils only the head of the third entry. The fourth is good again, so a count of 2
    // shows that reading stops there and does not skip to the next sync mark.
    struct Case {
        const char* what;
        std::string third;
    } cases[] = {
        {"name of 23 characters", "1 " + length +
                                      " \xAE"
                                      "Winkel 100x50          \xAF"},
        {"text length 0",
         "1 0 \xAE"
         "Winkel 100x50           \xAF"},
        {"text length beyond the file",
         "1 999999 \xAE"
         "Winkel 100x50           \xAF"},
        {"no text length",
         "1 \xAE"
         "Winkel 100x50           \xAF"},
    };
    for (const Case& c : cases) {
        dir_.Write("P001.KWT", "VELMO-SILOX-ConversionFile V.1\n" + entry(1, good) +
                                   entry(2, good) + entry(3, c.third) + entry(4, good));
        QImport_Read_Conversion_File(-1);
        EXPECT_EQ(QImport_Section_Count(), 2) << c.what;
        EXPECT_EQ(QImport_Section_By_Number(2)->text_length, std::stoi(length)) << c.what;
    }
    std::remove("P001.KWT");
    // A missing file also empties the list, which still held the two entries of the last case.
    QImport_Read_Conversion_File(-1);
    EXPECT_EQ(QImport_Section_Count(), 0);
}

// The conversion file is replaced only by a complete new one: a write that
// fails (here: the file size limit) leaves the old file as it was.
TEST_F(Conversion_File, FailedWriteKeepsTheOldFile) {
    Section_From(Angle_Exchange());
    QImport_Write_Conversion_File(-1);
    const std::string old = Read("P001.KWT");
    ASSERT_FALSE(old.empty());

    // This entry is made before the limit is set, since the helper writes the exchange file
    // itself.
    Section_From(Angle_Exchange("zweiter Querschnitt     "));
    Message_Capture messages;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write exceeds the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    auto* old_handler = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    rlimit small = saved;
    small.rlim_cur = 300;  // below the new file, above the message
    setrlimit(RLIMIT_FSIZE, &small);
    QImport_Write_Conversion_File(-1);
    // The limit is lifted before the checks, so that it cannot disturb files or test output
    // written later.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, old_handler);

    EXPECT_EQ(Read("P001.KWT"), old);
    EXPECT_NE(messages.Text().find("Querschnitte können nicht"), std::string::npos);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_.Path())) files += e.is_regular_file();
    EXPECT_EQ(files, 2);  // the exchange file and the old conversion file, no leftover
}

// ------------------------------------------------------------- the program

using Section_Program = Import_Test;

TEST_F(Section_Program, MissingProgramIsReported) {
    Message_Capture messages;
    Imported_Section* s = Section_From(Angle_Exchange());
    EXPECT_EQ(QImport_Run_Section_Program(1, s), nullptr);  // EXEC not set
    Install_Program();                                      // Q.EXE cannot be started
    EXPECT_EQ(QImport_Run_Section_Program(1, s), nullptr);
    const std::string text = messages.Text();
    // The second search starts behind the first hit, so both failed runs must have reported the
    // program.
    size_t first = text.find("Das Programm X7-SILOX");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("Das Programm X7-SILOX", first + 1), std::string::npos);
    EXPECT_NE(text.find("ist nicht verfügbar."), std::string::npos);
    // Presence does not mean that the program can be started: the result is 1 although the run
    // above failed.
    EXPECT_EQ(QImport_Program_Present(), 1);
}

// The program gets its arguments as a vector; a stand-in writes them down
// and adds a VALUES block to the exchange file.
TEST_F(Section_Program, StartedWithArgumentVectorAndReadBack) {
    Install_Program(
        "#!/bin/sh\n"
        "for a in \"$@\"; do echo \"$a\"; done > args.txt\n"
        "printf 'VALUES\\n.A__ 7.5\\n' >> \"$2\"\n");
    Message_Capture messages;
    // The blanks, the semicolon and the star would be split or expanded by a shell. The name has
    // to arrive as one unchanged argument.
    QImport_Set_Frame_Program_Name("Rahmen; rm -rf *");
    Imported_Section* s = Section_From(Angle_Exchange());
    Imported_Section* edited = QImport_Run_Section_Program(1, s);
    // The edited section is read back into the entry that was passed in, so existing pointers to
    // it stay valid.
    ASSERT_EQ(edited, s);
    // The name outlives the fixture, so it is set again for the tests that follow.
    QImport_Set_Frame_Program_Name("X7-ORVIK");
    EXPECT_EQ(Read("args.txt"), "1\nP001XPRT.TMP\nRahmen; rm -rf *\n" +
                                    std::string(QImport_Available() ? "1" : "0") + "\n");
    double a = 0;
    EXPECT_EQ(QImport_Read_Values(edited, ".A__", &a), 1);
    EXPECT_EQ(a, 19.5);  // the first VALUES block counts
    EXPECT_NE(std::strstr(edited->text, ".A__ 7.5"), nullptr);
    EXPECT_NE(messages.Text().find("Warte auf"), std::string::npos);

    // Mode 1 with a thick-walled section: the program starts on no file.
    Imported_Section* thick = Section_From(
        "\nOBJECT\n2 0 1\n\xAE"
        "dickwandig              \xAF\n");
    EXPECT_EQ(QImport_Run_Section_Program(1, thick), thick);
    EXPECT_NE(Read("args.txt").find("P001XPRT.TMP"), std::string::npos);
    // The helper had left an OBJECT block in this file. It is gone, so the old file was removed or
    // emptied before the start, and the script's appending began with nothing.
    EXPECT_EQ(Read("P001XPRT.TMP"), "VALUES\n.A__ 7.5\n");  // only what the program wrote
}

}  // namespace
