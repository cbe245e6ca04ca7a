// The section file SILOX.EIN: written from the imported-section list, read
// back block by block into the thin-walled model.
#include <gtest/gtest.h>

#include <string>

#include "foundation/textfields.h"
#include "platform/capture.h"
#include "platform/temp_dir.h"
#include "sections/imported/import_fixture.h"
#include "sections/imported/silox_ein.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// Writes the section file through the import list and reads single blocks back. The three arrays
// and flags below receive what the reader returns beside the global thin-walled model.
class Silox_Ein : public Import_Test {
  protected:
    // Reads the block with this key from the written file.
    int Read_Block(const char* key, FILE* print = nullptr) {
        FILE* f = Open_SILOX_EIN("r");
        EXPECT_NE(f, nullptr);
        // EXPECT_NE records the failure but goes on, so the null file has to be left here. The -1
        // differs from the reader's results 0 for success and 1 for refusal.
        if (f == nullptr) return -1;
        EXPECT_EQ(Find_Line_Key(f, key, 1), 1) << key;
        int result = Read_SILOX_EIN_Section(f, print, parts_, &plates_[0][0], &flags_);
        std::fclose(f);
        return result;
    }
    // A block of the file from its key line to the next key.
    std::string Block(const std::string& key) {
        const std::string file = Read("P001SILOX.EIN");
        size_t from = file.find(key);
        if (from == std::string::npos) return {};
        // The search starts at the block's own '#', behind the line end before it, so it finds the
        // next key and not this one. For the last block find gives npos, and substr then runs to
        // the end of the file.
        return file.substr(from, file.find("\n#Q", from) - from);
    }

    int parts_[SILOX_MAX_ITEMS] = {};
    double plates_[SILOX_MAX_ITEMS][9] = {};
    // Starts at -1 so that a 0 from the reader can be told from a value it did not write.
    int flags_ = -1;
};

TEST_F(Silox_Ein, WithTheProgramInstalledEveryBlockHasItsDetails) {
    Install_Program();
    // The outline option is kept across QImport_Enable and put back, so the test runs with the
    // value it had before that call.
    const int outline = DWQB_Outline_Option;
    QImport_Enable();
    DWQB_Outline_Option = outline;

    // The blocks are numbered in the order in which the sections are added, so the unnamed one in
    // the middle becomes #Q000002.
    Section_From(Angle_Exchange("erster Querschnitt      "));
    Section_From(Angle_Exchange());
    Section_From(Angle_Exchange("dritter Querschnitt     "));
    Write_SILOX_EIN();

    EXPECT_EQ(Read("P001SILOX.EIN").rfind("\n#Q000001\n", 0), 0u);
    // After the header and the name come the nodes, the lines with one thickness each, the plates
    // in detail and the given values. The second line shows 0.9, the mean of the plate's
    // thicknesses 1.0 and 0.8. The last number of its detail row is 45 degrees in radians,
    // 0.785398.
    EXPECT_EQ(Block("#Q000002"),
              "#Q000002\n"
              " 1 1 /\n"
              " 'Winkel 100x50           ' /\n"
              " 3 /\n"
              " 1 0.000000 0.000000 /\n"
              " 2 10.000000 0.000000 /\n"
              " 3 0.000000 5.000000 /\n"
              " 2 /\n"
              " 1 1 2 1.000000 /\n"
              " 2 1 3 0.900000 /\n"
              " 2 /\n"
              " 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
              "0.000000 0.000000 /\n"
              " 3 2 1 3 1.000000 0.800000 0.000000 0.500000 0.600000 0.700000 0.800000 "
              "0.000000 0.785398 /\n"
              " 44 0.250000 12.500000 1.500000 2.500000 3.500000 4.500000 5.500000 6.500000 /\n");
    EXPECT_NE(Block("#Q000003").find("dritter"), std::string::npos);

    ASSERT_EQ(Read_Block("#Q000002"), 0);
    const DWQB_Section& m = DWQB_Global_Section;
    EXPECT_STREQ(m.name, "Winkel 100x50           ");
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.reserved[0], 0);
    EXPECT_EQ(m.node_count, 3);
    EXPECT_EQ(m.line_count, 2);
    EXPECT_EQ(m.node_y[1], 10.0f);
    EXPECT_EQ(m.line_start[1], 0);
    EXPECT_EQ(m.line_end[1], 2);
    EXPECT_EQ(m.line_thickness[1], 0.9f);
    EXPECT_EQ(parts_[1], 3);
    // The order differs from the file row. The two angles, last in the row, go to places 3 and 4,
    // and the four values 0.5 to 0.8 move behind them to places 5 to 8.
    const double plate[9] = {1.0, 0.8, 0.0, 0.0, 0.785398, 0.5, 0.6, 0.7, 0.8};
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(plates_[1][k], plate[k]) << k;
    EXPECT_EQ(plates_[0][3], 0.0);
    EXPECT_EQ(flags_, DWQB_FLAG_GIVEN_IT | DWQB_FLAG_GIVEN_IW | DWQB_FLAG_GIVEN_SHEAR_CENTRE);
    DWQB_Section_Values v = m.values;
    // The given values do not go to consecutive places: the first four of the row land at 9, 30,
    // 29 and 23, and the last at 28.
    EXPECT_EQ(DWQB_Value(v, 9), 0.25);
    EXPECT_EQ(DWQB_Value(v, 30), 12.5);
    EXPECT_EQ(DWQB_Value(v, 29), 1.5);
    EXPECT_EQ(DWQB_Value(v, 23), 2.5);
    EXPECT_EQ(DWQB_Value(v, 28), 6.5);
}

// The exchange file's end angles in degrees are written and read back in
// radians, the start angle before the end angle.
TEST_F(Silox_Ein, EndAnglesInDegreesBecomeRadians) {
    Install_Program();
    const int outline = DWQB_Outline_Option;
    QImport_Enable();
    DWQB_Outline_Option = outline;
    std::string text = Angle_Exchange();
    const std::string square = "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n";
    // Stops the test if the exchange text no longer has this row; replace would otherwise throw on
    // the position npos.
    ASSERT_NE(text.find(square), std::string::npos);
    text.replace(text.find(square), square.size(), "1 1 2 0 0 1 1 0 0 0 0 0 0 1 -30 15 0\n");
    Section_From(text);
    Write_SILOX_EIN();
    EXPECT_NE(Block("#Q000001")
                  .find(" 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 "
                        "0.000000 0.000000 -0.523599 0.261799 /\n"),
              std::string::npos);
    ASSERT_EQ(Read_Block("#Q000001"), 0);
    // Compared with the six decimals of the file, not with -π/6: -30·π/180 is rounded when
    // written, and the reader cannot get the lost digits back.
    EXPECT_DOUBLE_EQ(plates_[0][3], -0.523599);
    EXPECT_DOUBLE_EQ(plates_[0][4], 0.261799);
}

// Without the installed program the second header number is 0 instead of 1, and neither plate
// details nor given values follow the lines. The reader then has to fill the plates from the lines
// alone.
TEST_F(Silox_Ein, WithoutTheProgramBlocksEndAfterTheLines) {
    Section_From(Angle_Exchange());
    Write_SILOX_EIN();
    const std::string block = Block("#Q000001");
    EXPECT_EQ(block.substr(0, 16), "#Q000001\n 1 0 /\n");
    EXPECT_TRUE(block.ends_with("\n 2 /\n 1 1 2 1.000000 /\n 2 1 3 0.900000 /\n")) << block;

    ASSERT_EQ(Read_Block("#Q000001"), 0);
    EXPECT_EQ(DWQB_Global_Section.line_count, 2);
    EXPECT_EQ(flags_, 0);
    // Each plate gets part 0 and the line's thickness at both ends, with the other values checked
    // here at zero. The flags are 0 because the block gives no values.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(parts_[i], 0);
        EXPECT_DOUBLE_EQ(plates_[i][0], plates_[i][1]);
        EXPECT_EQ(plates_[i][2], 0.0);
        EXPECT_EQ(plates_[i][4], 0.0);
    }
    // The thickness has passed through a float of the model, so it equals the float nearest to 0.9
    // and not the double 0.9.
    EXPECT_DOUBLE_EQ(plates_[1][0], double(0.9f));
}

// FEMVALUES of the program become the code of the given values.
TEST_F(Silox_Ein, FemValuesCodes) {
    Install_Program();
    // The first number of fem selects the code, not how many values follow. 1 gives code 4 with
    // one value, 2 and 9 give 12 with two, and 10 gives 44 and goes on with the fifth and sixth
    // value, leaving out the third and fourth.
    struct Case {
        const char* fem;
        const char* line;
    } cases[] = {
        {"1 7.5\n", " 4 7.500000 0.000000"},      // q = 1, one value
        {"1 7.5 8.5\n", " 4 7.500000 0.000000"},  // q = 1, two values
        {"2 7.5 8.5\n", " 12 7.500000 8.500000 0.000000"},
        {"9 1 2 3 4 5 6 7 8 9 10\n", " 12 1.000000 2.000000 0.000000"},
        {"10 1 2 3 4 5 6 7 8 9 10\n", " 44 1.000000 2.000000 5.000000 6.000000"},
        {"0 1 2\n", " 0 0.000000"},
        {"\n", " 0 0.000000"},
    };
    for (const Case& c : cases) {
        // Empties the list so that the section of each case is #Q000001 again.
        Free_All();
        std::string text = Angle_Exchange();
        text = text.substr(0, text.find("FEMVALUES")) + "FEMVALUES\n" + c.fem;
        Section_From(text);
        Write_SILOX_EIN();
        const std::string block = Block("#Q000001");
        // The "/\n" in front ties the match to the start of a row, so the same numbers inside
        // another row do not count. Zeros that follow in the row are not compared.
        EXPECT_NE(block.find(std::string("/\n") + c.line), std::string::npos) << c.fem << block;
    }
}

// Counts of the section's text that run beyond what it holds, or that are
// negative, give the "missing block" line instead of a transcription.
TEST_F(Silox_Ein, BlocksThatDoNotMatchTheirCountsAreWrittenMissing) {
    // The literal is split after \xAE because a hex escape takes in every hex digit that follows,
    // and the name starts with a to f. The name between the two marks has 24 characters.
    const std::string head =
        "\nOBJECT\n1 0 1\n\xAE"
        "abcdefghijklmnopqrstuvwx\xAF\n";
    struct Case {
        const char* what;
        std::string text;
        const char* tail;
    } cases[] = {
        {"nodes beyond the text", head + "\nNODES 5\n1 0 0\n2 1 0\n",
         " 'abcdefghijklmnopqrstuvwx' /\n -1\n"},
        {"negative node count", head + "\nNODES -2\n", " 'abcdefghijklmnopqrstuvwx' /\n -1\n"},
        {"line that does not parse", head + "\nNODES 1\n1 0 0\n\nLINES 1\n1 x\n",
         " 1 0.000000 0.000000 /\n -1\n"},
        {"no lines block", head + "\nNODES 1\n1 0 0\n", " 1 0.000000 0.000000 /\n -1\n"},
    };
    // Rows written before the fault stay in the file, so a bad LINES block still leaves its node
    // row above the -1. A node count that cannot be right gives no node rows at all.
    for (const Case& c : cases) {
        Free_All();
        Section_From(c.text);
        Write_SILOX_EIN();
        const std::string file = Read("P001SILOX.EIN");
        const std::string tail = c.tail;
        EXPECT_EQ(file.substr(file.size() - tail.size()), tail) << c.what;
    }
}

TEST_F(Silox_Ein, ThickWalledPolygons) {
    const std::string head =
        "\nOBJECT\n2 0 1\n\xAE"
        "dickwandig              \xAF\n";
    Section_From(head + "\nPOLYS 0\n3\n1 0 0 0\n2 4 0 0\n3 0 4 0.5\n");
    // Count word 1 announces two polygons but just one follows. The block then holds the -1
    // directly after the name, without the points of the complete first polygon.
    Section_From(head + "\nPOLYS 1\n3\n1 0 0 0\n2 4 0 0\n3 0 4 0\n");  // hole missing
    Write_SILOX_EIN();
    EXPECT_EQ(Block("#Q000001"),
              "#Q000001\n 2 0 /\n 'dickwandig              ' /\n 0 /\n 3 /\n"
              " 1 0.000000 0.000000 0.000000 /\n 2 4.000000 0.000000 0.000000 /\n"
              " 3 0.000000 4.000000 0.500000 /\n");
    EXPECT_EQ(Block("#Q000002"), "#Q000002\n 2 0 /\n 'dickwandig              ' /\n -1\n");
    EXPECT_EQ(Read_Block("#Q000001"), 1);  // a thick-walled section cannot be read
}

TEST_F(Silox_Ein, ReaderRefusesWhatItCannotHold) {
    // Node numbers and rows are all valid here, so the count of 101 alone causes the refusal.
    std::string nodes = " 101 /\n";
    for (int i = 1; i <= 101; ++i) nodes += " " + std::to_string(i) + " 0.0 0.0 /\n";
    const std::string head = "\n#Q000001\n 1 0 /\n 'Name' /\n";
    struct Case {
        const char* what;
        std::string file;
        const char* print;
    } cases[] = {
        {"101 nodes", head + nodes, " Es sind zuviele Knoten im X7-SILOX-Profil vorhanden.\n"},
        {"negative node count", head + " -3 /\n", ""},
        {"unknown end node", head + " 2 /\n 1 0 0 /\n 2 1 0 /\n 1 /\n 1 1 3 0.5 /\n", ""},
        {"short node list", head + " 2 /\n 1 0 0 /\n", ""},
        {"no header", "\n#Q000001\n", ""},
        // Numbers no section has: they would reach the outline as infinities.
        {"thickness beyond float", head + " 2 /\n 1 0 0 /\n 2 1 0 /\n 1 /\n 1 1 2 1e39 /\n", ""},
        {"thickness beyond 100 m", head + " 2 /\n 1 0 0 /\n 2 1 0 /\n 1 /\n 1 1 2 10001 /\n", ""},
        {"node not a number", head + " 2 /\n 1 0 0 /\n 2 nan 0 /\n 1 /\n 1 1 2 1 /\n", ""},
        {"node at infinity", head + " 2 /\n 1 0 0 /\n 2 1 -inf /\n 1 /\n 1 1 2 1 /\n", ""},
    };
    // The files are written by hand, so the reader meets input that the writer would not produce.
    // Of these cases just the one with too many nodes prints a message.
    for (const Case& c : cases) {
        dir_.Write("P001SILOX.EIN", c.file);
        FILE* print = std::tmpfile();
        EXPECT_EQ(Read_Block("#Q000001", print), 1) << c.what;
        // Some cases fail after nodes have been read, such as the unknown end node behind two good
        // ones. The model must be left empty and not half filled.
        EXPECT_EQ(DWQB_Global_Section.node_count, 0) << c.what;
        EXPECT_EQ(DWQB_Global_Section.line_count, 0) << c.what;
        // A stream open for both needs a repositioning between writing and reading. The zeroed
        // buffer, read to one character less than its size, keeps the text terminated.
        std::rewind(print);
        char text[200] = {};
        std::fread(text, 1, sizeof text - 1, print);
        std::fclose(print);
        EXPECT_STREQ(text, c.print) << c.what;
    }
    EXPECT_EQ(Read_SILOX_EIN_Section(nullptr, nullptr, parts_, &plates_[0][0], &flags_), 1);
    EXPECT_STREQ(DWQB_Global_Section.name, " ?????");
}

TEST_F(Silox_Ein, NameIsCutTo27Characters) {
    // The name has 30 characters: the 26 letters and the first digit are kept. The header with a
    // single number and an empty line list are accepted.
    dir_.Write("P001SILOX.EIN",
               "\n#Q000001\n 1 /\n 'abcdefghijklmnopqrstuvwxyz1234' /\n 1 /\n"
               " 1 0 0 /\n 0 /\n");
    ASSERT_EQ(Read_Block("#Q000001"), 0);
    EXPECT_STREQ(DWQB_Global_Section.name, "abcdefghijklmnopqrstuvwxyz1");
}

TEST_F(Silox_Ein, FileNameStaysBesideThePosition) {
    // A name with a slash or backslash, or none at all, is refused with null. An accepted name is
    // returned and put behind the position prefix, as in P001QUER.EIN.
    for (const char* bad :
         {"../SILOX.EIN", "a/SILOX.EIN", "a\\SILOX.EIN", static_cast<const char*>(nullptr)})
        EXPECT_EQ(Set_SILOX_EIN_Name(bad), nullptr);
    EXPECT_STREQ(Set_SILOX_EIN_Name("QUER.EIN"), "QUER.EIN");
    Section_From(Angle_Exchange());
    Write_SILOX_EIN();
    EXPECT_TRUE(Exists("P001QUER.EIN"));
    // The name outlives the test, so it is set back for the tests that expect P001SILOX.EIN.
    Set_SILOX_EIN_Name("SILOX.EIN");
}

}  // namespace
