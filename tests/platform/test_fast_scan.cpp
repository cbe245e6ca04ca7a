#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/fast_scan.h"

namespace {

// A stream of the text read through a buffer of the given size (the C
// library takes the size only with the buffer; the buffers stay till the
// program ends, after their streams).
std::FILE* Stream_Of(const std::string& text, std::size_t buffer) {
    static std::vector<std::unique_ptr<char[]>> buffers;
    std::FILE* f = std::tmpfile();
    if (!f) return nullptr;
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    buffers.push_back(std::make_unique<char[]>(buffer));
    std::setvbuf(f, buffers.back().get(), _IOFBF, buffer);
    return f;
}

// Reads the text number after number with the fast reader and with fscanf
// on two streams and requires the same results, the same values to the bit
// and the same place in the stream after each; after a failed read both
// skip one character.  With push_back each read is followed by a getc and
// an ungetc of a blank in its place (the stream's push-back area).
void Expect_Same_As_Fscanf(const std::string& text, bool real, std::size_t buffer,
                           bool push_back = false) {
    std::FILE* fast = Stream_Of(text, buffer);
    std::FILE* libc = Stream_Of(text, buffer);
    ASSERT_TRUE(fast && libc);
    for (int count = 0; count < 100000; ++count) {
        int a, b;
        if (real) {
            double x = 7.0, y = 7.0;
            a = Fast_Scan_Double(fast, &x);
            b = std::fscanf(libc, "%lf", &y);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y))
                << x << " " << y << " at " << std::ftell(libc);
        } else {
            long x = 7, y = 7;
            a = Fast_Scan_Long(fast, &x);
            b = std::fscanf(libc, "%ld", &y);
            ASSERT_EQ(x, y) << " at " << std::ftell(libc);
        }
        ASSERT_EQ(a, b) << " at " << std::ftell(libc);
        ASSERT_EQ(std::ftell(fast), std::ftell(libc));
        if (a == EOF) break;
        if (a != 1) {
            ASSERT_EQ(std::fgetc(fast), std::fgetc(libc));
        } else if (push_back) {
            ASSERT_EQ(std::fgetc(fast), std::fgetc(libc));
            std::ungetc(' ', fast);
            std::ungetc(' ', libc);
        }
    }
    std::fclose(fast);
    std::fclose(libc);
}

// Plain numbers, and what the fast path leaves to fscanf: hexadecimal,
// inf and nan, a point first, a cut exponent, overflow and underflow,
// subnormals, a second point, too many digits for a long, text.
TEST(FastScan, SameAsFscanfForPlainAndOddNumbers) {
    const std::string text =
        "12 -3.5 +4.25e2\t1E-3\n0 -0 -0.0 0x1A 1e 1e+ 2e+x .5 5. -.25 nan inf -inf 1e400 "
        "-1e400 1e-400 4.9e-324 2.2250738585072014e-308 2.2250738585072011e-308 12.5.3 7, 8\n"
        " 99999999999999999999 123456789012345678 -123456789012345678 -9 +7 abc 0.1 "
        "0.30000000000000004 123456789.123456789 1.7976931348623157e308 007 -00.500e-001 +-3 "
        // zeros as the writers give them, and texts that only start like one
        "0.000000 -0.000000 +0.00 0.0 0.00000000 0.000000000 -0.0000000000 0.0000001 "
        "0.00000010 00.000000 0.000000x 0.000000e5 0.000000e-5 0.00.0 0.\t-0.000000\n"
        // integers at the 18 characters a long takes here, and signs alone
        "123456789012345678 +12345678901234567 -12345678901234567 1234567890123456789 "
        "+123456789012345678 -000000000000000001 9999999999999999999 -9999999999999999999 "
        "- + -+1 +0 -0 0001 ";
    for (std::size_t buffer : {std::size_t(3), std::size_t(16), std::size_t(4096)}) {
        Expect_Same_As_Fscanf(text, true, buffer);
        Expect_Same_As_Fscanf(text, false, buffer);
        Expect_Same_As_Fscanf(text + "42", true, buffer);  // a number at the end of the file
        Expect_Same_As_Fscanf(text + "42", false, buffer);
        Expect_Same_As_Fscanf(text, true, buffer, true);
        Expect_Same_As_Fscanf(text, false, buffer, true);
    }
}

// The readers of a whole file hold the locale's point: nested holds read
// as fscanf does, and so does a reader after them.
TEST(FastScan, SameAsFscanfWhileThePointIsHeld) {
    const std::string text = "1.500000 -0.000000 12 2.5e3 nan 0.1 -7 x 3.25 ";
    {
        const Fast_Point_Held outer;
        {
            const Fast_Point_Held inner;
            Expect_Same_As_Fscanf(text, true, 4096);
        }
        Expect_Same_As_Fscanf(text, true, 16);
        Expect_Same_As_Fscanf(text, false, 16);
    }
    Expect_Same_As_Fscanf(text, true, 4096);
}

// Many random values as the data files write them, across buffer ends.
TEST(FastScan, SameAsFscanfForRandomValues) {
    std::mt19937_64 random(1090);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    const char* const blanks[] = {" ", "\n", "  ", "\t", " \r\n"};
    std::string reals, ints;
    char number[64];
    for (int i = 0; i < 20000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 3 == 0)
            std::snprintf(number, sizeof number, "%.17g", v);
        else if (i % 3 == 1)
            std::snprintf(number, sizeof number, "%.6f", v);
        else
            std::snprintf(number, sizeof number, "%.3e", v);
        reals += number;
        reals += blanks[i % 5];
        ints += std::to_string(long(random() >> (i % 40))) + blanks[i % 5];
    }
    for (std::size_t buffer : {std::size_t(61), std::size_t(4096)}) {
        Expect_Same_As_Fscanf(reals, true, buffer);
        Expect_Same_As_Fscanf(ints, false, buffer);
    }
}

// The edges of the one-operation conversion: 2^53 in the digits (and one
// above, which rounds), 10^22 and 10^23 in the scale, leading and trailing
// zeros around 19 digits, 2^64 + 1 in 20 digits, exponents of more than
// three digits, ties to even; random 17-digit values scaled to
// the edge of the exact powers.
TEST(FastScan, SameAsFscanfAtTheEdgesOfTheExactConversion) {
    std::string text =
        "9007199254740992 9007199254740993 9007199254740994 9007199254740995 "
        "900719925474099.3 0.9007199254740993 1e22 1e23 1e-22 1e-23 3e22 3e-22 "
        "9007199254740991e22 9007199254740991e-22 9007199254740993e-22 1.5e-21 "
        "1234567890123456789 12345678901234567890 0.0000000000000000000012 "
        "18446744073709551617 1844674407370955161.7 184467440737095516.17e2 "
        "1.5e0002 25e-0001 7e00000 3e-0000022 1e0022 "
        "000000000000000000000000001.5 1.0000000000000000000000000 25e-1 "
        "0.1 0.2 0.3 0.7 2.675 1.005 4.35 8.875e-3 123456.7890123 -0.000001 ";
    std::mt19937_64 random(1091);
    std::uniform_int_distribution<std::uint64_t> digits(1, std::uint64_t(1) << 54);
    std::uniform_int_distribution<int> scale(-24, 24);
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(digits(random)) + "e" + std::to_string(scale(random)) + " ";
    Expect_Same_As_Fscanf(text, true, 4096);
}

}  // namespace

namespace {

int Fast_Format(std::FILE* file, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const int r = Fast_Vfscanf(file, format, args);
    va_end(args);
    return r;
}

int Libc_Format(std::FILE* file, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const int r = std::vfscanf(file, format, args);
    va_end(args);
    return r;
}

struct Targets {
    int i[2] = {7, 7};
    long l[2] = {7, 7};
    double d[3] = {7, 7, 7};
    char w[2][48] = {"x", "x"};
};

using Scanner = int (*)(std::FILE*, const char*, ...);

// A format and the call that hands it its targets.
struct Format_Case {
    const char* format;
    int (*call)(Scanner, std::FILE*, const char*, Targets&);
};

}  // namespace

// Whole formats read directive by directive as vfscanf reads them: the
// same count (EOF only before the first conversion), the same targets to
// the bit, the same place in the stream after every call, for formats of
// blanks, %d, %ld, %lf and words of a width (blanks between conversions
// and at the end, on buffers of one character and more), and for the
// formats left to vfscanf (a literal, %i, a word without its width).
// After every call both skip one character, so that the calls start at
// many places.
TEST(FastScan, FormatsSameAsVfscanf) {
    const Format_Case cases[] = {
        {"%d", [](Scanner s, std::FILE* f, const char* x, Targets& t) { return s(f, x, &t.i[0]); }},
        {" %d",
         [](Scanner s, std::FILE* f, const char* x, Targets& t) { return s(f, x, &t.i[0]); }},
        {"%d ",
         [](Scanner s, std::FILE* f, const char* x, Targets& t) { return s(f, x, &t.i[0]); }},
        {"%ld%ld", [](Scanner s, std::FILE* f, const char* x,
                      Targets& t) { return s(f, x, &t.l[0], &t.l[1]); }},
        {"%lf%lf%lf", [](Scanner s, std::FILE* f, const char* x,
                         Targets& t) { return s(f, x, &t.d[0], &t.d[1], &t.d[2]); }},
        {" %d %lf", [](Scanner s, std::FILE* f, const char* x,
                       Targets& t) { return s(f, x, &t.i[0], &t.d[0]); }},
        {"%d%lf%d", [](Scanner s, std::FILE* f, const char* x,
                       Targets& t) { return s(f, x, &t.i[0], &t.d[0], &t.i[1]); }},
        {"%25s",
         [](Scanner s, std::FILE* f, const char* x, Targets& t) { return s(f, x, t.w[0]); }},
        {"%ld%3s", [](Scanner s, std::FILE* f, const char* x,
                      Targets& t) { return s(f, x, &t.l[0], t.w[0]); }},
        {"%d,%d", [](Scanner s, std::FILE* f, const char* x,
                     Targets& t) { return s(f, x, &t.i[0], &t.i[1]); }},
        {" %lf %lf %lf ", [](Scanner s, std::FILE* f, const char* x,
                             Targets& t) { return s(f, x, &t.d[0], &t.d[1], &t.d[2]); }},
        {" %25s %d\t", [](Scanner s, std::FILE* f, const char* x,
                          Targets& t) { return s(f, x, t.w[0], &t.i[0]); }},
        {"%i", [](Scanner s, std::FILE* f, const char* x, Targets& t) { return s(f, x, &t.i[0]); }},
        {"%s", [](Scanner s, std::FILE* f, const char* x, Targets& t) { return s(f, x, t.w[0]); }},
    };
    const std::string texts[] = {
        "12 -3.5 +4.25e2\t1E-3\n0 -0.0 0x1A 1e 2e+x .5 nan -inf 1e400 1e-400 4.9e-324 7, 8\n"
        " 99999999999999999999 4294967297 -2147483649 abc Stahl~S235 \x84\x94 0.1 +-3 5,6 ",
        "   \n\t ",
        "1 2 3 4",
        "  1.5\n  2.25 \t x 3 \n\n 4.000000      5 ",
        "7            8 \n \n \n \n 9",
    };
    for (const std::string& text : texts)
        for (std::size_t buffer : {std::size_t(1), std::size_t(5), std::size_t(4096)})
            for (const Format_Case& c : cases) {
                std::FILE* fast = Stream_Of(text, buffer);
                std::FILE* libc = Stream_Of(text, buffer);
                ASSERT_TRUE(fast && libc);
                for (int call = 0; call < 1000; ++call) {
                    Targets a, b;
                    const int ra = c.call(Fast_Format, fast, c.format, a);
                    const int rb = c.call(Libc_Format, libc, c.format, b);
                    ASSERT_EQ(ra, rb) << c.format << " call " << call;
                    ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << c.format << " call " << call;
                    ASSERT_EQ(std::ftell(fast), std::ftell(libc)) << c.format << " call " << call;
                    if (ra == EOF) break;
                    if (std::fgetc(fast) != std::fgetc(libc)) FAIL() << c.format;
                }
                std::fclose(fast);
                std::fclose(libc);
            }
}

// Skipping to the next line feed as a getc loop does: the same character
// returned and the same place in the stream after each line, for lines
// shorter and longer than the buffer, empty lines, a last line without its
// line feed, an unbuffered stream and a character pushed back first.
TEST(FastScan, SkipLineSameAsGetc) {
    std::string text = "a\n\nkey value 12\n";
    text += std::string(9000, 'x') + "\n" + std::string(4095, 'y') + "\nlast";
    auto getc_skip = [](std::FILE* f) {
        int c;
        do c = std::getc(f);
        while (c != EOF && c != '\n');
        return c;
    };
    for (std::size_t buffer : {std::size_t(0), std::size_t(3), std::size_t(16), std::size_t(4096)})
        for (bool push_back : {false, true}) {
            std::FILE* fast = Stream_Of(text, buffer);
            std::FILE* libc = Stream_Of(text, buffer);
            ASSERT_TRUE(fast && libc);
            if (buffer == 0) {
                std::setvbuf(fast, nullptr, _IONBF, 0);
                std::setvbuf(libc, nullptr, _IONBF, 0);
            }
            for (int line = 0; line < 10; ++line) {
                if (push_back) {
                    ASSERT_EQ(std::fgetc(fast), std::fgetc(libc));
                    std::ungetc('\n', fast);
                    std::ungetc('\n', libc);
                }
                const int a = Fast_Skip_Line(fast), b = getc_skip(libc);
                ASSERT_EQ(a, b) << buffer << " line " << line;
                ASSERT_EQ(std::ftell(fast), std::ftell(libc)) << buffer << " line " << line;
                if (a == EOF) break;
            }
            std::fclose(fast);
            std::fclose(libc);
        }
}

namespace {

// Runs of 1 to 20 digits in the whole and the decimal part, ended by a
// blank, by the characters beside the digits ('/' and ':'), by bytes that
// are digits but for their high bit and by a point, across buffer ends
// at every place of an eight-character step.
TEST(FastScan, SameAsFscanfForDigitRunsOfEveryLength) {
    const std::string digits = "98765432109876543210";
    const char* const ends[] = {" ", "/ ", ": ", "\xB0 ", "\xB9 ", ". ", "\n"};
    std::string text;
    for (std::size_t whole = 1; whole <= digits.size(); ++whole)
        for (std::size_t decimals = 0; decimals <= digits.size(); ++decimals)
            for (const char* end : ends) {
                text += digits.substr(digits.size() - whole);
                if (decimals > 0) text += "." + digits.substr(0, decimals);
                text += end;
                text += "0" + std::string(decimals % 9, '0') + end;
            }
    for (std::size_t buffer = 7; buffer <= 17; ++buffer) {
        Expect_Same_As_Fscanf(text, true, buffer);
        Expect_Same_As_Fscanf(text, false, buffer);
    }
    Expect_Same_As_Fscanf(text, true, 4096);
    Expect_Same_As_Fscanf(text, false, 4096);
}

}  // namespace
