/*
 * Exercises the calls that write print-list layout commands, and the replaceable table of stdio
 * functions those commands are written through. The output tests write to a temporary stream and
 * compare its exact bytes, read back by Contents, so spacing, number format and line ends all
 * count. The table in use is global to the process: a test that installs its own puts the runtime
 * table back through a local object's destructor, because a later test asserts that the runtime
 * table is in use when it starts. The last test counts the characters of a text that remain once
 * its markup is taken out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/wrx_stdio.h"

namespace {

// Everything written into a temporary print list.
std::string Contents(FILE* f) {
    // The stream was last written to, so it is flushed and repositioned before the first read.
    // Reading runs to the end, so a call returns the whole stream and not just what was added
    // since the last one.
    std::fflush(f);
    std::rewind(f);
    std::string out;
    // The character stays an int until it has been compared with EOF. As a char, a byte 0xFF could
    // be taken for the end of the stream.
    for (int c; (c = std::fgetc(f)) != EOF;) out += char(c);
    return out;
}

TEST(Layout, BlockFormsWriteKeywordAndValueLines) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(OLI_setFlagsBlock(f, 4295), 0);
    EXPECT_EQ(OLI_setYPosBlock(f, 768, 1, 0), 0);
    EXPECT_EQ(OLI_setYPosBlock(f, 256, 1, 1), 0);
    // The last argument is the number of decimals: 1 with 0 gives "1", 1 with 1 gives "1.0", and
    // -0.25 with 2 gives "-0.25".
    EXPECT_EQ(OLI_setYPosBlock(f, 256, -0.25, 2), 0);
    EXPECT_EQ(OLI_setMarginsBlock(f, 257, 2.6342761, 6), 0);
    EXPECT_EQ(OLI_setMarginsBlock(f, 257, 0, 0), 0);
    EXPECT_EQ(Contents(f), std::string("#SETFLAGS\n 4295\n\n"
                                       "#SETYPOS\n768 1\n"
                                       "#SETYPOS\n256 1.0\n"
                                       "#SETYPOS\n256 -0.25\n"
                                       "#SETMARGINS\n257 2.634276 0\n"
                                       "#SETMARGINS\n257 0 0\n"));
    std::fclose(f);
    EXPECT_EQ(OLI_setFlagsBlock(nullptr, 1), -1);
}

TEST(Layout, EveryCommandWritesItsOwnLine) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The calls of the print-list header, the heading writer and the tables.
    EXPECT_EQ(OLI_setFlags(f, 0x1000000), 0);
    EXPECT_EQ(OLI_storeYPosition(f, 1), 0);
    EXPECT_EQ(OLI_pushMargins(f), 0);
    EXPECT_EQ(OLI_setMarginsCM(f, 1, 1.4f, 0.0f), 0);
    EXPECT_EQ(OLI_restoreYPosition(f, 1), 0);
    EXPECT_EQ(OLI_popMargins(f, 0x100000), 0);
    EXPECT_EQ(OLI_setYPositionCM(f, 4, 0.0f), 0);
    EXPECT_EQ(OLI_setYPositionCM(f, 1, -0.6011333f), 0);
    EXPECT_EQ(OLI_reserveSpaceCM(f, 3.0f), 0);
    // The float product is not exactly 1.43, but six significant digits print it as "1.43".
    EXPECT_EQ(OLI_reserveSpaceCM(f, 5 * 0.286f), 0);
    EXPECT_EQ(OLI_setMarginsChar(f, 0x80001, 1.5, 7, 0, 7), 0);
    EXPECT_EQ(OLI_resetMaxMargin(f), 0);
    // A null text leaves the quotes out altogether, while the empty text of the next call still
    // writes an empty pair.
    EXPECT_EQ(OLI_setBookmark(f, 17, nullptr), 0);
    EXPECT_EQ(OLI_setBookmark(f, 15, ""), 0);
    EXPECT_EQ(OLI_setBookmark(f, 16, "3.1 Schweißnähte"_cp), 0);
    EXPECT_EQ(OLI_setFlags(f, 896), 0);
    EXPECT_EQ(OLI_setLayout(f, 2), 0);
    EXPECT_EQ(OLI_setConvertionFlags(f, 1), 0);
    EXPECT_EQ(Contents(f), std::string("#FLAGS 0x1000000\n"
                                       "#STORE_Y_POSITION 1\n"
                                       "#PUSH_MARGINS\n"
                                       "#MARGINS_CM 0x1 1.4 0\n"
                                       "#RESTORE_Y_POSITION 1\n"
                                       "#POP_MARGINS 0x100000\n"
                                       "#Y_POSITION_CM 4 0\n"
                                       "#Y_POSITION_CM 1 -0.601133\n"
                                       "#RESERVE_SPACE_CM 3\n"
                                       "#RESERVE_SPACE_CM 1.43\n"
                                       "#MARGINS_CHAR 0x80001 1.5 7 0 7\n"
                                       "#RESET_MAX_MARGIN\n"
                                       "#BOOKMARK 17\n"
                                       "#BOOKMARK 15 «»\n"
                                       "#BOOKMARK 16 «3.1 Schweißnähte»\n"
                                       "#FLAGS 0x380\n"
                                       "#LAYOUT 2\n"
                                       "#CONVERSION_FLAGS 0x1\n"_cp));
    std::fclose(f);
}

TEST(Layout, BookmarkTextStaysOnItsLine) {
    FILE* f = std::tmpfile();
    // A closing quote, line feed or carriage return inside the text would end the quoted part or
    // the line early, so each becomes one blank. The quote and line feed after "Wind" therefore
    // give two blanks, and the final carriage return gives one. The inner opening quote stays.
    OLI_setBookmark(f, 0, "Lk 1: «Wind»\nzweite Zeile\r"_cp);
    EXPECT_EQ(Contents(f), std::string("#BOOKMARK 0 «Lk 1: «Wind  zweite Zeile »\n"_cp));
    std::fclose(f);
}

// The numbers of a command as "%.6g" and "%x" write them, for every value
// a length can take (negative zero, tiny, huge, not finite); a bookmark's
// text at and beyond the room of a command line.
TEST(Layout, CommandNumbersAndLongBookmarks) {
    const float values[] = {0.0f,         -0.0f,      0.254f,
                            -0.6011333f,  1234567.0f, 1e-5f,
                            3e38f,        5 * 0.286f, std::numeric_limits<float>::infinity(),
                            std::nanf("")};
    for (float v : values) {
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        OLI_reserveSpaceCM(f, v);
        OLI_setYPositionCM(f, -3, v);
        OLI_setMarginsCM(f, 0x80001, v, -v);
        // Flags are printed as unsigned hex, so -1 becomes 0xffffffff, while the smallest int is
        // written in decimal with its sign.
        OLI_setMarginsChar(f, -1, double(v), std::numeric_limits<int>::min(), 0.5, 7);
        char want[512];
        // The expected text comes straight from the C library, so infinities, NaN and negative
        // zero are compared in whatever spelling the library uses.
        std::snprintf(want, sizeof want,
                      "#RESERVE_SPACE_CM %.6g\n#Y_POSITION_CM -3 %.6g\n#MARGINS_CM 0x80001 %.6g "
                      "%.6g\n#MARGINS_CHAR 0xffffffff %.6g %d 0.5 7\n",
                      double(v), double(v), double(v), double(-v), double(v),
                      std::numeric_limits<int>::min());
        EXPECT_EQ(Contents(f), want) << v;
        std::fclose(f);
    }
    for (std::size_t n : {std::size_t(256), std::size_t(257), std::size_t(3000)}) {
        FILE* f = std::tmpfile();
        // The text is n bytes long with the two bytes to be replaced at its very end, so the
        // replacement is checked on the last bytes of a long text too. 0xAE and 0xAF are the
        // opening and closing quotes in code page 850.
        const std::string text = std::string(n - 2, 'x') + "\n\xAF";
        EXPECT_EQ(OLI_setBookmark(f, 3, text.c_str()), 0);
        EXPECT_EQ(Contents(f),
                  "#BOOKMARK 3 \xAE" + std::string(n, 'x').replace(n - 2, 2, "  ") + "\xAF\n")
            << n;
        std::fclose(f);
    }
}

TEST(Layout, NoFileWritesNothing) {
    EXPECT_EQ(OLI_setMarginsCM(nullptr, 1, 0, 0), -1);
    EXPECT_EQ(OLI_pushMargins(nullptr), -1);
    EXPECT_EQ(OLI_setBookmark(nullptr, 17, "x"), -1);
    EXPECT_EQ(OLI_setYPositionCM(nullptr, 1, 0.1f), -1);
}

// A program's own table: the layout commands go through its fprintf slot.
int printed = 0;
// Has the signature of the Fprintf slot. The arguments can only be passed on as a va_list, hence
// vfprintf, whose result is returned unchanged.
int Counting_Fprintf(FILE* f, const char* format, ...) {
    ++printed;
    va_list args;
    va_start(args, format);
    int r = std::vfprintf(f, format, args);
    va_end(args);
    return r;
}
int Failing_Fprintf(FILE*, const char*, ...) {
    return -1;
}

TEST(Layout, CommandsGoThroughTheStdioTable) {
    const WRX_Stdio_Table* runtime = WRX_Runtime_Stdio_Table();
    ASSERT_EQ(WRX_STDIO_FCT, runtime);
    // The runtime table is back in use however the test ends.
    struct Runtime_Table_Back {
        // Runs on a failed ASSERT as well, since that returns from the test. The table is held by
        // address, so without this the global pointer would go on pointing at a local table that
        // no longer exists.
        ~Runtime_Table_Back() { WRXSetStdioFctPtr(WRX_Runtime_Stdio_Table()); }
    } back;
    printed = 0;
    WRX_Stdio_Table own = *runtime;
    own.Fprintf = Counting_Fprintf;
    ASSERT_EQ(WRXSetStdioFctPtr(&own), 0);
    FILE* f = std::tmpfile();
    OLI_setFlags(f, 640);
    OLI_reserveSpaceCM(f, 3.0f);
    // Two commands, two calls: each command reaches the slot as a single print.
    EXPECT_EQ(printed, 2);
    EXPECT_EQ(Contents(f), "#FLAGS 0x280\n#RESERVE_SPACE_CM 3\n");

    // Changing the installed table takes effect at once, with no second WRXSetStdioFctPtr, because
    // the table is not copied.
    own.Fprintf = Failing_Fprintf;
    EXPECT_EQ(OLI_setFlags(f, 640), -1);  // a write error reaches the caller

    // A table is refused with 1 when a slot is null or its count is not the expected 18. Both
    // copies differ from a table that was accepted in just that one field.
    WRX_Stdio_Table incomplete = own;
    incomplete.Ungetc = nullptr;
    WRX_Stdio_Table wrong_count = own;
    wrong_count.count = 17;
    EXPECT_EQ(WRXSetStdioFctPtr(&incomplete), 1);
    EXPECT_EQ(WRXSetStdioFctPtr(&wrong_count), 1);
    EXPECT_EQ(WRXSetStdioFctPtr(nullptr), 1);
    EXPECT_EQ(WRX_STDIO_FCT, &own);  // the table in use stays
    EXPECT_EQ(WRXSetStdioFctPtr(runtime), 0);
    std::fclose(f);
}

// A finished text goes to the stream as the fprintf slot in use writes
// "%s" of it: by its length for the platform's own slots, through the call
// for any other, whose result (a write error too) is the result.
TEST(Layout, FinishedTextsGoAsTheSlotInUseWritesThem) {
    struct Runtime_Table_Back {
        ~Runtime_Table_Back() { WRXSetStdioFctPtr(WRX_Runtime_Stdio_Table()); }
    } back;
    WRX_Stdio_Table own = *WRX_Runtime_Stdio_Table();
    ASSERT_EQ(WRXSetStdioFctPtr(&own), 0);
    struct Case {
        const char* name;
        int (*slot)(FILE*, const char*, ...);
        int want_calls;
    };
    const Case cases[] = {
        {"the runtime slot", WRX_Runtime_Stdio_Table()->Fprintf, 0},
        {"the fast slot", WRX_Fast_Fprintf, 0},
        {"a slot of the program's own: one call a text", Counting_Fprintf, 2},
    };
    for (const Case& c : cases) {
        // The table is already installed by address, so swapping the slot is enough for each case.
        own.Fprintf = c.slot;
        printed = 0;
        FILE* f = std::tmpfile();
        // The percent sign must come out as it is: the text is data and never a format. The result
        // is the number of bytes, here 10.
        EXPECT_EQ(WRX_Stdio_Put_Text(f, "50 % mehr\n", 10), 10) << c.name;
        // An empty text still makes a call through a program's own slot, which is why that case
        // expects two calls.
        EXPECT_EQ(WRX_Stdio_Put_Text(f, "", 0), 0) << c.name;
        EXPECT_EQ(printed, c.want_calls) << c.name;
        EXPECT_EQ(Contents(f), "50 % mehr\n") << c.name;
        std::fclose(f);
        // The refusal comes from the stream's read-only mode, not from the device. Only the sign
        // of the result is checked.
        FILE* read_only = std::fopen("/dev/null", "r");
        ASSERT_NE(read_only, nullptr);
        EXPECT_LT(WRX_Stdio_Put_Text(read_only, "a", 1), 0) << c.name << ": the stream refuses";
        std::fclose(read_only);
    }
    own.Fprintf = Failing_Fprintf;
    FILE* f = std::tmpfile();
    EXPECT_EQ(WRX_Stdio_Put_Text(f, "a", 1), -1);
    EXPECT_EQ(Contents(f), "");
    std::fclose(f);
}

TEST(Layout, RuntimeTableServesEverySlot) {
    const WRX_Stdio_Table& t = *WRX_Runtime_Stdio_Table();
    EXPECT_EQ(t.count, 18);
    FILE* f = std::tmpfile();
    EXPECT_EQ(t.Fprintf(f, "%d %s\n", 18, "Slots"), 9);
    EXPECT_GE(t.Fputs("ab", f), 0);
    t.Fputc('c', f);
    // 9 bytes of "18 Slots" with its line feed, 2 from Fputs and 1 from Fputc make 12.
    EXPECT_EQ(t.Ftell(f), 12);
    // Besides going back to the start, the seek is what allows reading after writing on the same
    // stream.
    EXPECT_EQ(t.Fseek(f, 0, SEEK_SET), 0);
    int n = 0;
    char word[8];
    EXPECT_EQ(t.Fscanf(f, "%d %7s", &n, word), 2);
    EXPECT_EQ(n, 18);
    EXPECT_STREQ(word, "Slots");
    EXPECT_EQ(t.Fgetc(f), '\n');
    // The line feed has just been read, so the pushed-back x stands directly before "abc" and the
    // next line reads "xabc".
    EXPECT_EQ(t.Ungetc('x', f), 'x');
    char line[8];
    EXPECT_STREQ(t.Fgets(line, sizeof line, f), "xabc");
    EXPECT_EQ(t.Ferror(f), 0);
    char text[16];
    EXPECT_EQ(t.Sprintf(text, "%.2f", 2.5), 4);
    double v = 0;
    EXPECT_EQ(t.Sscanf(text, "%lf", &v), 1);
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(t.Fclose(f), 0);
}

TEST(Layout, PrintedLengthLeavesOutTheMarkup) {
    struct Case {
        const char* text;
        int want;
    };
    // A markup byte and the character after it count nothing, and with an opening brace everything
    // up to the closing one is left out. In the second case "Widerstand = 0 " gives 15 and "!!"
    // gives 2, so 17. An unclosed brace swallows the rest of the text, and a lone markup byte at
    // the end counts nothing.
    const Case cases[] = {
        {"M╬\\Ed╬r"_cp, 3},  // M, E, d
        {"╬HWiderstand = 0 ╬{C 4 230 0 0}!!╬{C 4}"_cp, 17},
        {"f╬\\y╬r / └╬\\M0╬r"_cp, 8},  // f y / └ M 0 and the blanks
        {"3╬/1/2╬r"_cp, 4},
        {"offen ╬{C 1"_cp, 6},  // unclosed brace command
        {"Ende╬"_cp, 4},
        {"12: ╬╬Bau"_cp, 8},  // the doubled markup byte is one character of text
        {"", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OLI_getPrintedLength(c.text), c.want) << (c.text ? c.text : "(null)");
}

}  // namespace
