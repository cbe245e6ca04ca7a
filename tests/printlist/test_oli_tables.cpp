/*
 * Checks the table writers from a single cell up to whole tables of results, load combinations and
 * fixed rows. A test allocates columns, fills in title, unit, width and a pointer to its data,
 * lets the table be written to a Print_File and reads single lines of the result by index from the
 * front or the back. Some state outlives a table: the registered footnotes and the texts of the
 * last load combinations. Tests that depend on it clear it or run in a process of their own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/fresh_process.h"
#include "platform/wrx_messages.h"
#include "print_file.h"
#include "printlist/load_combinations.h"
#include "printlist/oli_lists.h"
#include "printlist/oli_table.h"

namespace {

// A line end at the end of the text adds no empty entry, so back() is the last line written. Empty
// lines in between are kept and count in the indices.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Columns of the caller, freed however the test ends.
struct Columns {
    Oli_Table_Column* cols = nullptr;
    // Allocates through the address of the pointer, and the destructor frees through it too, so a
    // failed ASSERT that leaves the test early does not leak the columns.
    explicit Columns(int n) { Oli_Table_Columns_Alloc(n, &cols); }
    ~Columns() { Oli_Table_Columns_Free(&cols); }
    Oli_Table_Column& operator[](int i) { return cols[i]; }
};

// Stores the data pointer without copying the values, so the caller's array must live until the
// table is written. Fields not set here keep what the allocation gave them.
void Number_Column(Oli_Table_Column& c, const char* title, int width, const double* data) {
    std::strcpy(c.title, title);
    std::strcpy(c.type, "kN");
    c.width = width;
    c.data = data;
}

// A cell takes one blank and w positions: width 6 gives the 7 characters of "  n.e. ". Markup such
// as the underline is not counted. A text that does not fit makes the cell longer and is not cut,
// as the bar set with "2er Bnd." shows at width 9.
TEST(OliTableCell, CellsByColumnType) {
    const double numbers[] = {2e100, -1e100, 0.0, 12.5};
    // The first number is the count of bars and -1 stands for no bars, printed as dashes. The
    // third is not printed as it is: 5 comes out as 16. The second adds the bundle text when it is
    // 2.
    const Oli_Bar_Set bars[] = {{3, 1, 5}, {3, 2, 5}, {-1, 0, 0}};
    const char chars[] = {'x'};
    struct Case {
        const char* type;
        const void* data;
        int row, w, decimals, underline;
        std::string cell;
    } const cases[] = {
        {"kN", numbers, 0, 6, 1, 0, "  n.e. "},
        {"kN", numbers, 1, 4, 1, 0, "  -\xEC "},
        {"cm╬/2"_cp, numbers, 2, 5, 2, 0, "   -  "},  // no area: a dash
        {"kN", numbers, 3, 6, 1, 1, " ╬u  12.5╬r"_cp},
        {"ZZ", nullptr, 0, 4, 10, 0, "   10"},  // numbering from 10
        {"CHAR", chars, 0, 3, 0, 0, "  x "},
        {"GEW", bars, 0, 9, 0, 0, "    ╬b3 î 16╬r"_cp},
        {"GEW", bars, 1, 9, 0, 0, "  ╬b3 î 16 2er Bnd.╬r"_cp},
        {"GEW", bars, 2, 6, 0, 0, "  ---  "},
    };
    for (const Case& c : cases) {
        // The extra place is for the terminating zero.
        char out[Oli_Table_Cell_Max + 1];
        Oli_Table_Cell(c.type, c.data, c.row, c.w, c.w, c.decimals, 1.0, c.underline, 0, out,
                       nullptr);
        EXPECT_EQ(out, c.cell) << c.type << " row " << c.row;
    }
}

TEST(OliTabelle, OneRunningNumberColumnIsWrittenWhole) {
    Print_File pf;
    // A column left as allocated is a running number: it gets the title "Nr" and counts the rows
    // from 1, without any data.
    Columns cols(1);
    OliTabelle(pf.f, 1, 2, cols.cols, nullptr, nullptr, 0, OLI_TABLE_NO_MOVES, nullptr, nullptr, 0,
               nullptr);
    // Table line "1 1 -1 -1 0" and no positions line; title and unit centred.
    EXPECT_EQ(
        pf.Text(),
        "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n  ╬rNr \n   ╬r  \n    1\n    2\n#END_OF_TEXT\n"_cp);
}

TEST(OliTabelle, FramedColumnsGiveTheirEndPositions) {
    Print_File pf;
    Columns cols(3);
    const double a[] = {1.0}, b[] = {2.0}, c[] = {3.0};
    Number_Column(cols[0], "a", 5, a);
    Number_Column(cols[1], "b", 8, b);
    Number_Column(cols[2], "c", 6, c);
    // Each frame position is the sum of the cells up to it, a cell being its width plus one: 5 + 1
    // = 6, then 6 + 8 + 1 = 15. The last column gets none, so the table line ends in 2. Flags of 0
    // keep the moves, which put one line before the table and one after it and shift the indices
    // by one.
    OliTabelle(pf.f, 3, 1, cols.cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    const std::vector<std::string> lines = Lines(pf.Text());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "#Y_POSITION_CM 1 0.1");
    EXPECT_EQ(lines[3], " 1 1 -1 -1 2");
    EXPECT_EQ(lines[4], " 6.000000 15.000000");
    EXPECT_EQ(lines[7], "     1        2      3");  // each cell " " + w positions
    EXPECT_EQ(lines.back(), "#Y_POSITION_CM 1 -0.4");
}

TEST(OliTabelle, SumsRowAndSpecialValues) {
    Print_File pf;
    Columns cols(2);
    // One special value is enough to make the sum special as well; 1 and 3 are not added up
    // without it.
    const double v[] = {1.0, 2e100, 3.0};
    Number_Column(cols[1], "N", 6, v);
    cols[1].sum = 1;
    OliTabelle(pf.f, 2, 3, cols.cols, nullptr, nullptr, 0, OLI_TABLE_NO_MOVES, nullptr, nullptr, 0,
               nullptr);
    const std::vector<std::string> lines = Lines(pf.Text());
    ASSERT_GE(lines.size(), 4u);
    // Counted from the end: the end mark, the sum row, row 3, then row 2.
    EXPECT_EQ(lines[lines.size() - 4], "    2  n.e. ");
    // Sum of 2e100: "n.e. "; the first other column carries 0xB2 (last
    // position of a running-number column).
    EXPECT_EQ(lines[lines.size() - 2],
              "    \xB2" + std::string("  n.e.  ╬{╬L 0 -1 -1 0.000000 0.000000 }"_cp));
    EXPECT_EQ(lines.back(), "#END_OF_TEXT");
}

// Rows shown under flag 0x10: extremes, first and last row, turning points
// and sign changes, compared pairwise only up to rows n - 3 and n - 2.
TEST(OliTabelle, RowSelection) {
    struct Case {
        std::vector<double> v;
        std::vector<std::string> rows;
    } const cases[] = {
        {{1, 3, 2, 5}, {"    1", "    3", "    2", "    5"}},
        {{1, 3, 2, -1}, {"    1", "    3", "   -1"}},
    };
    // In the second list the 2 is left out: it is no extreme and neither first nor last row, and
    // the sign change from 2 to -1 falls on the last two rows, which are not compared.
    for (const Case& c : cases) {
        Print_File pf;
        Columns cols(1);
        Number_Column(cols[0], "v", 4, c.v.data());
        OliTabelle(pf.f, 1, int(c.v.size()), cols.cols, nullptr, nullptr, 0,
                   OLI_TABLE_SELECT | OLI_TABLE_NO_MOVES, nullptr, nullptr, 0, nullptr);
        std::vector<std::string> lines = Lines(pf.Text());
        ASSERT_GE(lines.size(), 6u);
        // Five lines come before the rows, namely the start mark, two lines of numbers, title and
        // unit; one line, the end mark, follows them.
        const std::vector<std::string> rows(lines.begin() + 5, lines.end() - 1);
        EXPECT_EQ(rows, c.rows) << c.v.back();
    }
}

TEST(OliTabelle, TooFewAllocatedColumnsAreReportedAndNothingIsWritten) {
    Print_File pf;
    FILE* messages = std::tmpfile();
    Set_Headless_Message_Stream(messages);
    {
        // Two columns are allocated but the table asks for three. The inner block frees them while
        // messages still go to the temporary file.
        Columns cols(2);
        OliTabelle(pf.f, 3, 1, cols.cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    }
    // Must come before the file is closed, or a later message would go to a closed stream.
    Set_Headless_Message_Stream(nullptr);
    EXPECT_EQ(pf.Text(), "");
    std::rewind(messages);
    char line[200] = "";
    ASSERT_NE(std::fgets(line, sizeof line, messages), nullptr);
    EXPECT_NE(std::strstr(line, "zu wenig Spalten allociert"), nullptr);
    std::fclose(messages);
}

// A registered footnote widens the column; the number gives way to the mark
// and the used footnote is listed below the table.
TEST(OliTabelle, FootnoteMarksAndLines) {
    // The list of footnotes is shared by the whole process, so it is emptied before and after;
    // otherwise a name left by another test would make the first entry fail.
    Oli_Footnotes_Clear();
    EXPECT_EQ(Oli_Footnote_Add(7, "1)", "Randbedingung"), 1);
    EXPECT_EQ(Oli_Footnote_Add(8, "1)", "anders"), 0);  // name taken
    // A key that is already registered is not refused like a taken name: the result is not 0, yet
    // the count stays at 1.
    EXPECT_NE(Oli_Footnote_Add(7, "2)", "anders"), 0);  // key taken
    EXPECT_EQ(Oli_Footnote_Count(), 1);
    Print_File pf;
    Columns cols(1);
    const double v[] = {12.5};
    // One key for each row of the column; row 0 refers to the footnote registered with key 7.
    const int keys[] = {7};
    Number_Column(cols[0], "F", 6, v);
    cols[0].decimals = 1;
    cols[0].footnote_keys = keys;
    OliTabelle(pf.f, 1, 1, cols.cols, nullptr, nullptr, 0, OLI_TABLE_NO_MOVES, nullptr, nullptr, 0,
               nullptr);
    Oli_Footnotes_Clear();
    const std::string text = pf.Text();
    EXPECT_NE(text.find("\n   12.5╬/1)╬r\n#END_OF_TEXT\n#RESERVE_SPACE_CM 0.286\n"
                        "#Y_POSITION_CM 1 -0.114\n"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" ╬/1)╬r Randbedingung\n"_cp), std::string::npos) << text;
}

TEST(LoadCombinationTable, NoTextBeforeAnyRun) {
    // The texts stay in memory after a table has been written. Only a fresh process can show what
    // is returned before the first one.
    Run_In_Fresh_Process([] { EXPECT_STREQ(Oli_Load_Combination_Text(0), "???"); });
}

TEST(LoadCombinationTable, FactorsGroupedAndTable) {
    Oli_Load_Combination_Set set;
    Oli_Load_Combinations_Init(4, 2, &set);
    Oli_Load_Combination& c = set.combinations[0];
    // Neighbouring cases with the same factors share one bracket, here "1.35(Lf1+Lf2)". The second
    // factor is printed only where it is not 1, so case 3 becomes 1.5 times 0.7.
    c.factor_a[0] = c.factor_a[1] = 1.35;
    c.factor_a[2] = 1.5, c.factor_b[2] = 0.7;
    c.factor_a[3] = 0.0;  // left out
    set.case_numbers[1] = -1;
    set.combinations[1].factor_a[0] = 0.0;
    set.case_numbers[1] = 2;
    set.case_numbers[3] = -1;
    for (int t = 0; t < 4; ++t) set.combinations[1].factor_b[t] = 0.0;  // no case at all
    Print_File pf;
    Oli_Load_Combination_Table(pf.f, &set);
    EXPECT_STREQ(Oli_Load_Combination_Text(0), "1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬r0.7╬/.╬rLf3"_cp);
    EXPECT_STREQ(Oli_Load_Combination_Text(1), "");
    EXPECT_STREQ(Oli_Load_Combination_Text(2), "???");
    const std::vector<std::string> lines = Lines(pf.Text());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[2], " 0 0 0");
    EXPECT_EQ(lines[3], " 1 0 -1 -1 2");  // no unit row; LK and situation framed
    // Factor texts at their printed width, markup made good by blanks.
    EXPECT_EQ(lines[4], " 4.000000 20.000000");
    EXPECT_EQ(lines[6], "   1  ???             1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬r0.7╬/.╬rLf3"_cp);
    EXPECT_EQ(lines.back(), "#FLAGS 0x380");
    Oli_Load_Combinations_Free(&set);
    // Freeing also resets the count, so the set reads as empty afterwards.
    EXPECT_EQ(set.ncombinations, 0);
}

TEST(LoadCombinationTable, TwelveCombinationsSwitchTheLayoutFlags) {
    Oli_Load_Combination_Set set;
    Oli_Load_Combinations_Init(1, 12, &set);
    set.tail = 1;
    Print_File pf;
    Oli_Load_Combination_Table(pf.f, &set);
    const std::vector<std::string> lines = Lines(pf.Text());
    ASSERT_GE(lines.size(), 5u);
    // The flags line in front moves the table line to index 4, one place later than with two
    // combinations. The flags at the end are 0x380 in both tests, which is 0x280 plus 0x100.
    EXPECT_EQ(lines[0], "#FLAGS 0x280");
    EXPECT_EQ(lines[4], " 1 0 -1 -1 2 0 0 0 0 0 0 0 2");
    EXPECT_EQ(lines.back(), "#FLAGS 0x380");
    Oli_Load_Combinations_Free(&set);
}

TEST(FixedTable, OneValueGivesTwoPositions) {
    Print_File pf;
    const double f[] = {12.5}, g[] = {3.0};
    // Each entry is one row of the table with its name, unit, width, decimals, data and factor;
    // the values run across.
    Oli_Fixed_Row rows[2] = {{"N", "kN", 6, 1, f, 1.0}, {"Moment", "kNm", 6, 1, g, 1.0}};
    Oli_Fixed_Table(pf.f, 2, 1, rows);
    const std::vector<std::string> lines = Lines(pf.Text());
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], " 0 0 -1 -1 2");
    // The first frame stands after the leading blank and the six letters of "Moment", the longest
    // name. The "N" is filled up to the same width, so the units begin in one column.
    EXPECT_EQ(lines[4], " 7.000000 12.000000");
    EXPECT_EQ(lines[5], " ╬bN╬r       kN╬r     12.5 ╬{╬L 0 -1 -1 1.000000 1.000000 }"_cp);
    EXPECT_EQ(lines[6], " ╬bMoment╬r  kNm╬r     3.0"_cp);
}

}  // namespace
