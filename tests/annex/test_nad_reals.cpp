// The reals of an annex body against fscanf's "%lf" read one after another,
// and the test for an empty body against the reading with fscanf.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "annex/nad_internal.h"
#include "platform/fast_scan.h"
#include "platform/printf_format.h"

namespace {

constexpr int kCount = 6;

// What a read leaves: the values (their bits), the count read, where the
// stream stands and the character it gives next.
struct Outcome {
    double values[kCount];
    int count;
    long at;
    int next;
};

FILE* Stream_Of(const std::string& text, bool file) {
    if (!file) return ::fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    FILE* f = std::tmpfile();
    if (!f) return nullptr;
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

template <class Read>
Outcome Read_With(const std::string& text, bool file, Read read) {
    Outcome o;
    for (double& v : o.values) v = -7.25;  // kept where nothing is read
    FILE* s = Stream_Of(text, file);
    EXPECT_NE(s, nullptr);
    if (!s) return o;
    o.count = read(s, o.values);
    o.at = std::ftell(s);
    o.next = std::fgetc(s);
    std::fclose(s);
    return o;
}

Outcome Old_Path(const std::string& text, bool file) {
    return Read_With(text, file, [](FILE* s, double* values) {
        int n = 0;
        while (n < kCount && std::fscanf(s, "%lf", &values[n]) == 1) ++n;
        return n;
    });
}

Outcome New_Path(const std::string& text, bool file) {
    return Read_With(text, file,
                     [](FILE* s, double* values) { return NAD_Read_Reals(s, values, kCount); });
}

// The six reals as two formats of three: the count of formats read whole.
Outcome Old_Scans(const std::string& text, bool file) {
    return Read_With(text, file, [](FILE* s, double* v) {
        if (std::fscanf(s, "%lf%lf%lf", &v[0], &v[1], &v[2]) != 3) return 0;
        return std::fscanf(s, "%lf%lf%lf", &v[3], &v[4], &v[5]) != 3 ? 1 : 2;
    });
}

Outcome New_Scans(const std::string& text, bool file) {
    return Read_With(text, file, [](FILE* s, double* v) {
        if (!NAD_Scan(s, "%lf%lf%lf", &v[0], &v[1], &v[2])) return 0;
        return !NAD_Scan(s, "%lf%lf%lf", &v[3], &v[4], &v[5]) ? 1 : 2;
    });
}

// Integers and reals mixed as the bodies write them, read with the formats
// "%d%lf" and "%lf%d%lf%d": the integers and reals in the values (an
// integer as a double), the count of formats read whole.
template <class Scan>
Outcome Mixed(const std::string& text, bool file, Scan scan) {
    return Read_With(text, file, [scan](FILE* s, double* v) {
        int i[3] = {-7, -7, -7};
        double d[3] = {-7.25, -7.25, -7.25};
        const int whole = scan(s, i, d);
        for (int k = 0; k < 3; ++k) v[k] = i[k], v[3 + k] = d[k];
        return whole;
    });
}

Outcome Old_Mixed(const std::string& text, bool file) {
    return Mixed(text, file, [](FILE* s, int* i, double* d) {
        if (Checked_Fscanf(s, "%d%lf", &i[0], &d[0]) != 2) return 0;
        return Checked_Fscanf(s, "%lf%d%lf%d", &d[1], &i[1], &d[2], &i[2]) != 4 ? 1 : 2;
    });
}

Outcome New_Mixed(const std::string& text, bool file) {
    return Mixed(text, file, [](FILE* s, int* i, double* d) {
        if (!NAD_Scan(s, "%d%lf", &i[0], &d[0])) return 0;
        return !NAD_Scan(s, "%lf%d%lf%d", &d[1], &i[1], &d[2], &i[2]) ? 1 : 2;
    });
}

void Expect_Same(const Outcome& new_read, const Outcome& old_read) {
    EXPECT_EQ(new_read.count, old_read.count);
    EXPECT_EQ(std::memcmp(new_read.values, old_read.values, sizeof old_read.values), 0);
    EXPECT_EQ(new_read.at, old_read.at);
    EXPECT_EQ(new_read.next, old_read.next);
}

}  // namespace

// Sound bodies, damaged ones (a value that does not scan, a cut file), blanks
// and line ends between the values, and numbers the short form leaves to the
// general reader: each read as the old reading did, value for value and to
// the character where the stream stops; so are formats of reals alone
// and of integers and reals; the same where the locale's point is held for
// a whole file (NAD_Read_File), also in a hold within a hold.
TEST(NAD_Reals, Read_As_Fscanf_Reads_Them) {
    const char* const kTexts[] = {
        " 1.35 1.00\n 1.50 0.00\n 0.70 0.50 0.30\n",  // a sound body
        "\n\n \t 2.50\r\n\v\f 9.99 0.01 0.10 0.00 1.00\n",
        " -0.10 -0.20 +1.35 1.355 10.00 1.3\n",  // sign, long, short
        " 1234567.1234567 0.577350 12345678.5 1.12345678 00.50 200.000000\n",
        " 1.35 1.00 0.5e1 1.00E-2 .50 1.\n",  // exponent, no whole, no decimals
        " 1.35 1.00 1.3x 2.00\n",             // damaged inside the line
        " 1.35 1,00 2.00\n",                  // a comma
        " 1.35 1.00 nan inf 0x1.8p1 1.00\n",  // the C library's own forms
        " 1.35 1.00 #EC2\n 1.00\n",           // the next key too early
        " 1.35 1.00",                         // the file ends in the number
        " 1.35 1.0",                          // ... in a short one
        " 1.35 1.",
        " 1.35 -",
        " 1.35   ",
        "",                                       // cut short, blanks, nothing
        " 1.35\xA0 1.00 2.00 3.00 4.00 5.00\n",   // a byte after the number
        " 1.35 1.00 2.00 3.00 4.00 5.00 6.00\n",  // more than asked for
        " 1 0.750000 0.001500 2 1.0 -3\n",
        " -3 1.5 +4 2 2 7\n",  // integers
        " 2147483648 1.0 1.0 -2147483649 1.0 99999999999999999999\n",
        " 1 2.5 1.0 2.5",
        " 1 x",
        " 1",
        "1\xA0 2.0 1.0 2 1.0 3\n",
        " 12345678901234567890.5 1e400 1e-400 4.9e-324 1.00 1.00\n",
    };
    for (int holds : {0, 1, 2}) {
        std::vector<std::unique_ptr<Fast_Point_Held>> held;
        for (int h = 0; h < holds; ++h) held.push_back(std::make_unique<Fast_Point_Held>());
        for (const char* text : kTexts)
            for (bool file : {false, true}) {
                SCOPED_TRACE(std::to_string(holds) + (file ? " file: " : " memory: ") + text);
                Expect_Same(New_Path(text, file), Old_Path(text, file));
                Expect_Same(New_Scans(text, file), Old_Scans(text, file));
                Expect_Same(New_Mixed(text, file), Old_Mixed(text, file));
            }
        EXPECT_TRUE(Fast_Point_Held::Is_Dot());  // the C locale's point
    }
}

// A long line of blanks puts the numbers across the end of the stream's
// buffer (4 kB of a file, the whole text of a memory stream): read there as
// the old reading did.
TEST(NAD_Reals, Numbers_Across_The_Buffer_End_Read_As_Before) {
    for (std::size_t blanks = 4080; blanks < 4100; ++blanks) {
        const std::string text = std::string(blanks, ' ') + "1.35 2.50 0.00\n 1.00 9.99 0.01\n";
        SCOPED_TRACE(blanks);
        EXPECT_EQ(New_Path(text, true).count, kCount);
        Expect_Same(New_Path(text, true), Old_Path(text, true));
        Expect_Same(New_Scans(text, true), Old_Scans(text, true));
        Expect_Same(New_Mixed(text, true), Old_Mixed(text, true));
    }
}

// Random numbers and the edges of an exact conversion (2^53, 10^15 and
// 10^22, halfway cases between two doubles, subnormals, overflow, -0), in
// the plain form and beside it, with blanks, line ends and damage between
// them: each text read as the old reading did.
TEST(NAD_Reals, Random_And_Edge_Numbers_Read_As_Fscanf_Reads_Them) {
    const char* const kEdges[] = {"9007199254740992",
                                  "9007199254740993",
                                  "9007199254740993.0",
                                  "1e15",
                                  "999999999999999",
                                  "1000000000000000.5",
                                  "1e22",
                                  "1e23",
                                  "123456789012345e22",
                                  "0.1e-22",
                                  "9007199254740993e-22",
                                  "2.2250738585072011e-308",
                                  "2.2250738585072014e-308",
                                  "4.9406564584124654e-324",
                                  "2.4703282292062327e-324",
                                  "2.4703282292062328e-324",
                                  "1.7976931348623157e308",
                                  "1.7976931348623159e308",
                                  "-0",
                                  "-0.00",
                                  "+0.0",
                                  "0.50e",
                                  "1.5e+",
                                  "1.35-",
                                  "1.3.5",
                                  "9.9999999",
                                  "0.00000005",
                                  "1.2345675",
                                  "5e-1",
                                  "0.30000000000000004",
                                  "4.35",
                                  "8.125",
                                  "9.99"};
    std::srand(127);
    const char* const kBetween[] = {" ", "\n ", "\t", "  \r\n", " x ", ",", "\n#EC3\n "};
    std::vector<std::string> texts;
    for (int t = 0; t < 2000; ++t) {
        std::string text;
        for (int k = 0; k < kCount; ++k) {
            text += kBetween[std::rand() % 100 < 95 ? std::rand() % 4 : 4 + std::rand() % 3];
            const int kind = std::rand() % 8;
            if (kind == 0) {
                text += kEdges[std::rand() % (sizeof kEdges / sizeof kEdges[0])];
                continue;
            }
            if (kind == 1) text += "+-"[std::rand() % 2];
            const int whole = kind == 2 ? 1 + std::rand() % 18 : 1;
            for (int d = 0; d < whole; ++d) text += char('0' + std::rand() % 10);
            if (kind != 3) text += '.';
            const int decimals = kind == 4 ? std::rand() % 20 : std::rand() % 9;
            for (int d = 0; d < decimals; ++d) text += char('0' + std::rand() % 10);
            if (kind == 5)
                text += (std::rand() % 2 ? "e" : "E") + std::to_string(std::rand() % 700 - 350);
        }
        if (std::rand() % 4) text += "\n";
        texts.push_back(text);
    }
    for (const std::string& text : texts)
        for (bool file : {false, true}) {
            SCOPED_TRACE(std::string(file ? "file: " : "memory: ") + text);
            Expect_Same(New_Path(text, file), Old_Path(text, file));
            Expect_Same(New_Scans(text, file), Old_Scans(text, file));
        }
}

// The plain form gives strtod's value (1.35 = 135 / 100, the double nearest
// to it; 0.577350 = 577350 / 10^6), and its count stops before the blank.
TEST(NAD_Reals, Plain_Form_Gives_Strtod_Value) {
    std::vector<std::string> numbers;
    char text[64];
    for (int h = 0; h < 1000; ++h) {
        std::snprintf(text, sizeof text, " %d.%02d", h / 100, h % 100);
        numbers.push_back(text);
    }
    for (long k = 1; k < 100000000; k = k * 7 + 3)
        for (int decimals = 1; decimals <= 7; ++decimals) {
            long tens = 1;
            for (int d = 0; d < decimals; ++d) tens *= 10;
            std::snprintf(text, sizeof text, "\t\n%ld.%0*ld", k / tens % 10, decimals, k % tens);
            numbers.push_back(text);
        }
    for (const std::string& number : numbers) {
        const std::string t = number + "\n        ";
        double v = -1.0;
        ASSERT_EQ(NAD_Plain_Real(t, &v), number.size()) << t;
        const double expected = std::strtod(t.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << t;
    }
    double v = -1.0;
    for (const char* other :
         {" 1.35 ", " 1.35", "-1.35      ", "+1.35      ", "10.00      ", "1.12345678      ",
          "1.        ", ".5         ", "a.bc       ", " 1.3x      ", "1.35e2     ", "1,35       ",
          "1.35x      ", "1.35.      ", "1.3\xA0      ",
          "1.\xA0"
          "5      "})
        EXPECT_EQ(NAD_Plain_Real(other, &v), 0u) << other;
    EXPECT_EQ(v, -1.0);
}

namespace {

// The test for an empty body as the reader made it with fscanf alone.
bool Old_Body_Is_Empty(FILE* s) {
    fpos_t start;
    if (std::fgetpos(s, &start) != 0) return false;
    (void)std::fscanf(s, " ");
    const int next = std::fgetc(s);
    std::fsetpos(s, &start);
    return next == EOF || next == '#';
}

}  // namespace

// Empty bodies (the next key or the end after blanks and line ends) and
// bodies with an item, a byte no locale may call a blank, control bytes and
// blanks across the end of a file's buffer: the same answer as before, the
// stream where it stood, also after a character has been taken.
TEST(NAD_Reals, Empty_Body_Told_As_Before) {
    std::vector<std::string> texts = {
        "",        "   ",  "\n\n\n#EC3\n 1\n", " \t\r\n\v\f#", " 1.35\n#EC3", "\n x\n", " \xA0#",
        "\x01#\n", "\x7F", " \xFF 1\n",        " #",           "\n\n"};
    for (std::size_t blanks : {4094u, 4095u, 4096u, 4097u, 8191u, 8192u})
        for (const char* end : {"#EC5\n", " 0\n", ""})
            texts.push_back(std::string(blanks, ' ') + end);
    for (const std::string& text : texts)
        for (bool file : {false, true})
            for (bool taken : {false, true}) {
                SCOPED_TRACE(std::string(file ? "file: " : "memory: ") + text.substr(0, 12));
                auto outcome = [&](bool (*empty)(FILE*)) {
                    const std::string held = " " + text;  // read in place by fmemopen
                    FILE* s = Stream_Of(held, file);
                    EXPECT_NE(s, nullptr);
                    if (taken) (void)std::fgetc(s);
                    const bool answer = empty(s);
                    const long at = std::ftell(s);
                    const int next = std::fgetc(s);
                    std::fclose(s);
                    return std::to_string(answer) + " " + std::to_string(at) + " " +
                           std::to_string(next);
                };
                EXPECT_EQ(outcome(NAD_Body_Is_Empty), outcome(Old_Body_Is_Empty));
            }
}
