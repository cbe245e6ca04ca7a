/*
 * Checks the helpers that turn numbers and lists of integers into German text, compare version
 * texts and replace text in a file. The word tests compare returned strings in code page 850,
 * where ö is 0x94 and ü is 0x81. The file test works in a temporary directory of its own, because
 * it also counts what is left there afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/number_words.h"
#include "platform/cp850.h"

namespace fs = std::filesystem;

namespace {

TEST(NumberWords, WholeNumbers) {
    const struct {
        // Unsigned, so that the table can reach 4294967295, the largest 32-bit value.
        unsigned n;
        const char* word;
    } cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {21, "Einundzwanzig"},
        {101, "Einhunderteins"},
        {1001, "Eintausendeins"},
        {1000000, "Einemillion"},
        {2000000, "Zweimillionen"},
        {1000001, "Einemillioneins"},
        {4294967295u,
         "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausendzweihundertfünfundneunzig"_cp},
    };
    for (const auto& c : cases) EXPECT_STREQ(Number_Word(c.n), c.word) << c.n;
    // 0 and 20 are outside what this helper can name and give the error text, whereas 0 below a
    // million gives an empty string.
    EXPECT_STREQ(Number_Word_Small(0, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word_Small(20, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word_Below_Million(0), "");
    EXPECT_STREQ(Number_Word_Below_100(12, 0), "zw\x94lf");
}

TEST(NumberWords, CountWords) {
    EXPECT_STREQ(Count_Word(0), "keiner");
    EXPECT_STREQ(Count_Word(1), "einer");
    EXPECT_STREQ(Count_Word(5), "f\x81nf");
    // Counts without a word of their own, negative ones included, come out as digits.
    EXPECT_STREQ(Count_Word(12), "12");
    EXPECT_STREQ(Count_Word(-3), "-3");
}

// The last value goes behind "und" and does not join a run: 1, 2, 3, 4 becomes "1 bis 3 und 4".
// Before it two neighbours are enough for "bis", as 4, 1, 2, 3 shows. The order of the input is
// kept.
TEST(IntListText, GermanEnumeration) {
    const struct {
        std::vector<int> values;
        const char* text;
    } cases[] = {
        {{5}, "5"},
        {{1, 3, 5}, "1, 3 und 5"},
        {{1, 2}, "1 und 2"},
        {{1, 2, 3, 4}, "1 bis 3 und 4"},
        {{1, 2, 3, 7, 8}, "1 bis 3, 7 und 8"},
        {{4, 1, 2, 3}, "4, 1 bis 2 und 3"},
        {{-2147483647 - 1, 2147483647}, "-2147483648 und 2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Int_List_Text(int(c.values.size()), c.values.data()), c.text) << c.text;
    const int one = 1;
    EXPECT_STREQ(Int_List_Text(0, &one), "");
}

TEST(VersionText, ComparesYearThenNumberThenSuffix) {
    // A plain text comparison would put 11 after 03; the year decides first, so the result is -1.
    EXPECT_EQ(Version_Text_Compare("Stand 11/2014", "Stand 03/2015"), -1);
    EXPECT_EQ(Version_Text_Compare("Stand 03/2015", "Stand 11/2014"), 1);
    EXPECT_LT(Version_Text_Compare("V 2.3.a", "V 2.3.b"), 0);
    // Starting at 7 shows that a failed parse writes zeros. Without a word in front of the numbers
    // the text is not recognised.
    int a = 7, b = 7;
    char s[4];
    Version_Text_Parse("2.3.abcdef", &a, &b, s);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_STREQ(s, "???");
    Version_Text_Parse("Version 4.1.abcdef", &a, &b, s);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 1);
    // Compares four bytes, so the suffix must be cut to three characters and its terminator must
    // be in place.
    EXPECT_EQ(std::string(s, 4), std::string("abc\0", 4));
}

class ReplaceTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side apart. TearDown removes the
        // parent and "sub" with it.
        dir_ = fs::temp_directory_path() / ("jd_replace_" + std::to_string(getpid())) / "sub";
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_.parent_path()); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(ReplaceTest, ReplacementMayHoldThePatternAndLinesAnyLength) {
    const fs::path file = dir_ / "list.txt";
    const std::string long_line = std::string(300, 'y') + "ab" + std::string(10, 'z');
    std::ofstream(file, std::ios::binary) << "x ab y ab z\nnone\n" << long_line << "\nab";
    // Two hits are in the first line, one behind 300 characters and one in a last line without a
    // newline. The inserted text holds the pattern again and must not be searched, or the
    // replacing would not end.
    EXPECT_EQ(Text_File_Replace(file.c_str(), "ab", "<ab>"), 4);
    EXPECT_EQ(Read(file), "x <ab> y <ab> z\nnone\n" + std::string(300, 'y') + "<ab>" +
                              std::string(10, 'z') + "\n<ab>");
    // Only the file itself is left in the directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A missing file counts as no replacement and must not be created.
    EXPECT_EQ(Text_File_Replace((dir_ / "missing.txt").c_str(), "ab", "c"), 0);
    EXPECT_FALSE(fs::exists(dir_ / "missing.txt"));
    EXPECT_EQ(Text_File_Replace(file.c_str(), "", "c"), 0);
}

}  // namespace
