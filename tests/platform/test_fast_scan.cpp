#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "platform/fast_scan.h"

namespace {

std::FILE* Stream_Of(const std::string& text, std::size_t buffer) {
    std::FILE* f = std::tmpfile();
    if (!f) return nullptr;
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    std::setvbuf(f, nullptr, _IOFBF, buffer);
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
        "0.30000000000000004 123456789.123456789 1.7976931348623157e308 007 -00.500e-001 +-3 ";
    for (std::size_t buffer : {std::size_t(3), std::size_t(16), std::size_t(4096)}) {
        Expect_Same_As_Fscanf(text, true, buffer);
        Expect_Same_As_Fscanf(text, false, buffer);
        Expect_Same_As_Fscanf(text + "42", true, buffer);  // a number at the end of the file
        Expect_Same_As_Fscanf(text + "42", false, buffer);
        Expect_Same_As_Fscanf(text, true, buffer, true);
        Expect_Same_As_Fscanf(text, false, buffer, true);
    }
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

}  // namespace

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
