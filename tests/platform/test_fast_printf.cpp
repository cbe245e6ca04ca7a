#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/fast_printf.h"
#include "platform/printf_format.h"

// The formats are the test data here: they are chosen at run time on purpose
// and checked against the C library itself.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

namespace {

std::string Fast(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Fast(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = Fast_Vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    EXPECT_EQ(n, int(std::strlen(buffer)));
    return buffer;
}

std::string Libc(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Libc(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The same bytes as the C library for every form the print list and the
// plot file use, ties of the binary value (0.125 to two decimals: to even),
// negative zero and values that round to zero, huge and tiny values.
TEST(FastPrintf, SameBytesAsTheCLibrary) {
    const double values[] = {
        0.0,    -0.0,  0.125, 0.375,      -0.125,      2.5,  1e-7,
        -1e-7,  0.005, 1.005, 123456.789, -98765.4321, 1e21, 1.7976931348623157e308,
        5e-324, 0.1,   2.675, 1.0 / 3.0};
    for (double v : values) {
        for (const char* f :
             {"%lf",    "%f",       "%.0f",  "%.1lf", "%.2lf",  "%.3f",      "%.4f",
              "%10.2f", "%-10.3f|", "%+.2f", "% .1f", "%08.2f", "%-+9.1lf|", "%.15f",
              "%F",     "%g",       "%.6g",  "%.0g",  "%.17g",  "%10.3g|",   "%-+12.8lg|"})
            EXPECT_EQ(Fast(f, v), Libc(f, v)) << f << " " << v;
    }
    const int ints[] = {
        0, 7, -7, 123456, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int i : ints)
        for (const char* f : {"%d", "%5d", "%-5d|", "%05d", "%+d", "% d", "%i", "%3u"})
            EXPECT_EQ(Fast(f, i), Libc(f, i)) << f << " " << i;
    EXPECT_EQ(Fast("%ld %lld %zu %lu", -5L, 1LL << 40, std::size_t(42), 7UL),
              Libc("%ld %lld %zu %lu", -5L, 1LL << 40, std::size_t(42), 7UL));
    EXPECT_EQ(Fast("%s|%8s|%-8s|%.3s|%.79s|%c%%", "abc", "ab", "ab", "abcdef", "x", 'q'),
              Libc("%s|%8s|%-8s|%.3s|%.79s|%c%%", "abc", "ab", "ab", "abcdef", "x", 'q'));
    EXPECT_EQ(Fast("%*d|%-*.*f|%.*f", 6, 42, 9, 2, 3.14159, 1, 2.25),
              Libc("%*d|%-*.*f|%.*f", 6, 42, 9, 2, 3.14159, 1, 2.25));
    for (unsigned x : {0u, 9u, 255u, 0x280u, 0xdeadbeefu})
        for (const char* f : {"%x", "0x%x", "%6x|", "%-6x|", "%06x", "%+x"})
            EXPECT_EQ(Fast(f, x), Libc(f, x)) << f << " " << x;
    EXPECT_EQ(Fast("%lx %llx %zx", 0xabcUL, 1ULL << 60, std::size_t(77)),
              Libc("%lx %llx %zx", 0xabcUL, 1ULL << 60, std::size_t(77)));
    // The pieces between the conversions at every length from none to
    // beyond 16 bytes, also into a buffer that cuts them.
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string piece;
        for (std::size_t i = 0; i < n; ++i) piece += char('a' + i % 26);
        const std::string format = piece + "%d" + piece + "%%" + piece + "%lf" + piece;
        EXPECT_EQ(Fast(format.c_str(), 7, 0.5), Libc(format.c_str(), 7, 0.5)) << n;
        char cut[24], expected[24];
        Fast_Snprintf(cut, sizeof cut, format.c_str(), 7, 0.5);
        std::snprintf(expected, sizeof expected, format.c_str(), 7, 0.5);
        EXPECT_STREQ(cut, expected) << n;
    }
    // Handed to the C library: other conversions and values.
    EXPECT_EQ(Fast("%e %G %X %#o %5.2e %#x %#g", 1234.5, 0.0001, 255, 8, -3.0, 10, 2.0),
              Libc("%e %G %X %#o %5.2e %#x %#g", 1234.5, 0.0001, 255, 8, -3.0, 10, 2.0));
    const double nan = std::nan(""), inf = HUGE_VAL;
    EXPECT_EQ(Fast("%f %lf %8.2f %.3d", nan, -inf, inf, 5),
              Libc("%f %lf %8.2f %.3d", nan, -inf, inf, 5));
}

// Many random values at the precisions of the drawings.
TEST(FastPrintf, RandomValuesAtEveryPrecision) {
    std::mt19937_64 random(850);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 12);
    for (int i = 0; i < 4000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        for (const char* f : {"%lf", "%.0f", "%.1lf", "%.2f", "%.4f", "%.6g", "%g", "%.0g", "%.1g",
                              "%.3lg", "%.17g", "%12.4g|", "%-+9.2g|", "%010.3g"})
            ASSERT_EQ(Fast(f, v), Libc(f, v)) << f << " " << v;
    }
    // Every pair of the six decimals of "%lf" (a step of 7e-6 through all
    // the fractions of a unit).
    for (int k = 0; k < 1000000; k += 7) {
        const double v = 12.0 + k * 1e-6;
        ASSERT_EQ(Fast("%lf", v), Libc("%lf", v)) << k;
    }
    // Short decimals and the half-way points between them, as a drawing's
    // coordinates often are: 0.005 steps of 0.001 and their neighbours.
    for (int i = -1500; i <= 1500; ++i) {
        const double v = i * 0.0005;
        for (double w : {v, std::nextafter(v, 1e9), std::nextafter(v, -1e9), v * 1000.0})
            for (const char* f : {"%lf", "%.0f", "%.1lf", "%.2f", "%.3f"})
                ASSERT_EQ(Fast(f, w), Libc(f, w)) << f << " " << w;
    }
}

// Every binary exponent around the limits of the exact integer path
// (values near 2^52 and 2^-67, quotients near 2^63 at 15 decimals,
// subnormals) from random bits, at every precision it takes and beyond.
TEST(FastPrintf, RandomBitsAroundTheLimitsOfTheIntegerPath) {
    std::mt19937_64 random(1993);
    std::uniform_int_distribution<int> exponent(-75, 64);
    for (int i = 0; i < 60000; ++i) {
        const std::uint64_t bits = random();
        double v = std::ldexp(double((bits >> 11) | 1), exponent(random) - 52);
        if (bits & 1) v = -v;
        if (i % 16 == 0) v = std::bit_cast<double>(bits >> 12);  // subnormal
        const int precision = int(i % 18);
        ASSERT_EQ(Fast("%.*f", precision, v), Libc("%.*f", precision, v)) << precision << " " << v;
        ASSERT_EQ(Fast("%lf|%.2f|%.15f|%g|%.*g", v, v, v, v, precision, v),
                  Libc("%lf|%.2f|%.15f|%g|%.*g", v, v, v, v, precision, v))
            << v;
    }
    // ... and where the binary point moves from the low half of the scaled
    // mantissa to the high half (2^-11: 63 bits below the point).
    for (double v : {0x1p52, std::nextafter(0x1p52, 0.0), 0x1p-67, std::nextafter(0x1p-67, 1.0),
                     9223.372036854775807, 9223.372036854776, 4.5, 5.5, -0.5, 1e-300, 0x1p-11,
                     std::nextafter(0x1p-11, 0.0), 0x1.fffffffffffffp-11, 0x1p-10, 0.0005,
                     -0.00048828125, 0x1.8p-12})
        for (int precision : {0, 1, 6, 14, 15, 16, 30})
            EXPECT_EQ(Fast("%.*f", precision, v), Libc("%.*f", precision, v))
                << precision << " " << v;
}

// The hot writers build their lines with Fast_Line: the same bytes as the
// printf format they stand for, also for values the C library formats and
// for a line longer than the buffer.
TEST(FastPrintf, FastLineWritesWhatTheFormatWrites) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::string expected;
    std::mt19937_64 random(8);
    std::uniform_real_distribution<double> value(-2e4, 2e4);
    for (int i = 0; i < 2000; ++i) {
        const double x = value(random), y = i % 7 == 0 ? -0.0 : value(random) * 1e-3;
        const int p = int(random() % 100000) - 50000;
        // Each line twice, and one value at two precisions: numbers met again.
        for (int twice = 0; twice < 2; ++twice) {
            Fast_Line(f)
                .Text("-line @")
                .Int(p)
                .Text(" ( ")
                .Fixed(x)
                .Text(" ")
                .Fixed(y, 2)
                .Text(" ")
                .Fixed(y)
                .Text(" ) #")
                .Int(p + 1)
                .Text("\n")
                .Write();
            expected += Libc("-line @%d ( %lf %.2f %lf ) #%d\n", p, x, y, y, p + 1);
        }
    }
    const double odd[] = {1e300, -HUGE_VAL, std::nan(""), 5e-324, 0.125};
    for (double v : odd) {
        Fast_Line(f).Fixed(v).Text(" ").Fixed(v, 0).Text(" ").Fixed(v, 20).Text("\n").Write();
        expected += Libc("%lf %.0f %.20f\n", v, v, v);
    }
    const long before = std::ftell(f);
    Fast_Line line(f);
    for (int i = 0; i < 100; ++i) line.Text(" ").Fixed(1e200 * i, 3);
    const std::string long_text(1500, 'y');
    line.Text(long_text);
    for (int i = 0; i < 100; ++i) expected += Libc(" %.3f", 1e200 * i);
    expected += long_text;
    EXPECT_EQ(line.Write(), int(expected.size()) - int(before));
    EXPECT_EQ(Fast_Line(nullptr).Text("x").Fixed(1.0).Int(2).Write(), 0);

    std::rewind(f);
    std::string text(expected.size() + 100, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    EXPECT_EQ(text, expected);
}

// A number's text built once for two places: what "%.*f" writes, the same
// again from the texts formatted last; null for a value without a short
// text, and a point " x y" only where both have one.
TEST(FastPrintf, ShortFixedAndPointTexts) {
    std::mt19937_64 random(52);
    std::uniform_real_distribution<double> value(-3e5, 3e5);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = int(random() % 16);
        const double scale = decimals > 12 ? 1e-3 : 1.0;  // the quotient below 2^63
        const double v = (i % 5 == 0 ? std::round(value(random)) / 64.0 : value(random)) * scale;
        for (int twice = 0; twice < 2; ++twice) {
            char text[Fast_Fixed_Room];
            const char* e = Fast_Put_Short_Fixed(text, v, decimals);
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(std::string(text, std::size_t(e - text)), Libc("%.*f", decimals, v))
                << decimals << " " << v;
        }
    }
    // "%lf" of the coordinates of a drawing, formatted in line from 2^-10
    // below 10^4: both ends and their neighbours (and those of 2^41), the
    // ties k/128 (0.0078125 to "0.007812", 0.0234375 to "0.023438"), a
    // carry through every digit and either sign, each first met and met
    // again.
    std::vector<double> six;
    for (double edge : {0x1p-10, 0x1p41, 0x1p-11, 0x1p42})
        six.insert(six.end(), {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1e300)});
    for (int k = 1; k < 4000; k += 2) six.push_back(k / 128.0 + (k % 3) * 1024.0);
    for (double v : {9999.9999995, 9999.9999994, 10000.0, 9.9999995, 0.9999995, 0.0000005, 1e-7,
                     2.5e12, 123456789.5, 0x1p-1074, 1e-300})
        six.push_back(v);
    // Around the halves of the last decimal, where the product by 10^6 in
    // double is a half or a hair off one: (n + 1/2 + d) 10^-6 for d from 0
    // to 10^-4, n up to 10^10, with their neighbours.
    for (int i = 0; i < 3000; ++i) {
        const double n = double(random() % (i % 2 ? 10000000000ull : 1000000ull));
        for (double d : {0.0, 1e-12, 3.7e-6, 3.9e-6, -3.9e-6, 1e-4}) {
            const double v = (n + 0.5 + d) / 1e6;
            six.insert(six.end(), {std::nextafter(v, 0.0), v, std::nextafter(v, 1e300)});
        }
    }
    for (double v : six)
        for (double s : {v, -v})
            for (int twice = 0; twice < 2; ++twice) {
                char text[Fast_Fixed_Room];
                const char* e = Fast_Put_Short_Fixed(text, s, 6);
                ASSERT_NE(e, nullptr) << s;
                ASSERT_EQ(std::string(text, std::size_t(e - text)), Libc("%lf", s)) << s;
            }
    // The longest short texts, kept whole for the next call: at every
    // number of decimals the largest value with a short text (below 2^52,
    // the quotient below 2^63), either sign.
    for (int decimals = 0; decimals < 16; ++decimals) {
        const double top = std::min(std::nextafter(0x1p52, 0.0), 9.2e18 / std::pow(10.0, decimals));
        for (double v : {top, -top, -top / 3.0})
            for (int twice = 0; twice < 2; ++twice) {
                char text[Fast_Fixed_Room];
                std::memset(text, '#', sizeof text);  // nothing left of the first call
                const char* e = Fast_Put_Short_Fixed(text, v, decimals);
                ASSERT_NE(e, nullptr) << decimals << " " << v;
                ASSERT_EQ(std::string(text, std::size_t(e - text)), Libc("%.*f", decimals, v))
                    << decimals << " " << v;
            }
    }
    char text[Fast_Fixed_Room];
    for (double v : {1e300, -HUGE_VAL, std::nan(""), 0x1p53})
        EXPECT_EQ(Fast_Put_Short_Fixed(text, v, 6), nullptr) << v;
    // One value asked for at other decimals in turn: each its own text,
    // none taken for another's; decimals beyond a byte (6 + 256) not for 6.
    for (int round = 0; round < 2; ++round)
        for (int decimals : {6, 2, 6, 0, 15, 1}) {
            const char* e = Fast_Put_Short_Fixed(text, 2.0 / 3.0, decimals);
            ASSERT_NE(e, nullptr) << decimals;
            EXPECT_EQ(std::string(text, std::size_t(e - text)), Libc("%.*f", decimals, 2.0 / 3.0));
        }
    ASSERT_NE(Fast_Put_Short_Fixed(text, 0.25, 6), nullptr);
    EXPECT_EQ(Fast_Put_Short_Fixed(text, 0.25, 6 + 256), nullptr);
    // Nor digits no slot keeps taken for an empty slot (the key of +0.0
    // has no bits set: a new thread's slots are all empty) or another's.
    std::thread([] {
        char t[Fast_Fixed_Room];
        for (double v : {0.0, 0.25})
            for (int decimals : {-1, 255, 256, -256, 6})
                EXPECT_EQ(Fast_Put_Short_Fixed(t, v, decimals) != nullptr, decimals == 6)
                    << v << " " << decimals;
    }).join();
    Fast_Point_Text point;
    ASSERT_TRUE(point.Set(-0.0, 2.0000005));
    EXPECT_EQ(point.View(), Libc(" %lf %lf", -0.0, 2.0000005));
    ASSERT_TRUE(point.Set(1.0 / 3.0, 7.0, 2));
    EXPECT_EQ(point.View(), " 0.33 7.00");
    EXPECT_FALSE(point.Set(1.0, 1e300));
}

// The texts of columns of numbers, each what "%lf" writes, whatever the
// columns kept before: a column asked for again, one that shares its first
// number and some of the others with a kept one (an arc round a dot), or
// numbers a bit off those of a kept one (of the same text or not), one
// that refills the very column it shares them with, shorter and longer
// ones, the same bits in other places; -0.0 beside 0.0, ties of the binary
// value (0.0078125 to "0.007812", 0.0234375 to "0.023438"), a zero radius
// (every number the same); a number without a short text gives null and
// leaves no column behind that a later one could take.
TEST(FastPrintf, ColumnTextsAreWhatTheFormatWrites) {
    using Columns = Fast_Column_Texts<8, 3>;
    Columns columns;
    const std::vector<std::vector<double>> asked = {
        {1.5, 0.0078125, -0.0, 0.0, 2.0},
        {1.5, 0.0078125, -0.0, 0.0, 2.0},  // the same again
        {1.5, std::nextafter(0.0078125, 1.0), -0.0, 0.0, std::nextafter(2.0, 3.0)},  // a bit off
        {1.5, std::nextafter(0.0078125, 0.0), 1e-9, -1e-9, 2.0},
        {1.5, 0.0234375, 0.0, -0.0, 2.0, 3.0},  // first shared, others not all
        {7.0, 7.0, 7.0, 7.0},                   // zero radius
        {1.5, 0.0234375, 0.0, -0.0, 2.0},       // shorter, refilling what it shares
        {-1.5, 1.5},
        {0.0, -0.0},
        {-0.0, 0.0, 9999.9999995, 0x1p-10, std::nextafter(0x1p-10, 0.0), 123.4567895, 5e-7, 1e-7},
        {1.5, 0.0078125, -0.0, 0.0, 2.0},  // after three others
        {7.0, 7.0, 7.0, 7.0, 7.25},
        {7.0, 7.0},
    };
    for (std::size_t a = 0; a < asked.size(); ++a) {
        const std::vector<double>& v = asked[a];
        const Columns::Column* c = columns.Texts(v.data(), int(v.size()));
        ASSERT_NE(c, nullptr) << a;
        ASSERT_EQ(c->n, int(v.size())) << a;
        for (std::size_t i = 0; i < v.size(); ++i) {
            char text[Fast_Fixed_Room + 1] = {};
            const char* e = c->Put(text, int(i));
            EXPECT_EQ(std::string(text, std::size_t(e - text)), Libc("%lf", v[i])) << a << " " << i;
        }
    }
    const double bad[] = {1.5, 0.0078125, 1e300, 0.0};
    EXPECT_EQ(columns.Texts(bad, 4), nullptr);
    const double after[] = {1.5, 0.0078125, 2.5, 0.0};
    const Columns::Column* c = columns.Texts(after, 4);
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 4; ++i) {
        char text[Fast_Fixed_Room + 1] = {};
        const char* e = c->Put(text, i);
        EXPECT_EQ(std::string(text, std::size_t(e - text)), Libc("%lf", after[i])) << i;
    }
}

// Numbers a few units in the last place apart (an arc round a dot beside
// the dot's circle) share a text only where "%lf" writes the same for both:
// steps of up to 65 ulps either way from the halves of the last decimal
// ((n + 1/2 + d) 10^-6, n up to 10^10), from the ties of the binary value
// (k/128) and from the ends of the short texts (2^-10, 10^4), either sign;
// no numbers farther apart.  A column refilled from a kept one of such
// neighbours has the texts the format writes.
TEST(FastPrintf, NearNumbersShareATextOnlyWhereTheFormatWritesOne) {
    std::mt19937_64 random(127);
    std::vector<double> from;
    for (int i = 0; i < 2000; ++i) {
        const double n = double(random() % (i % 2 ? 10000000000ull : 1000000ull));
        for (double d : {0.0, 1e-12, 3.9e-6, -3.9e-6}) from.push_back((n + 0.5 + d) / 1e6);
    }
    for (int k = 1; k < 400; k += 2) from.push_back(k / 128.0 + (k % 3) * 1024.0);
    for (double v : {0x1p-10, 9999.9999995, 10000.0, 1.0, 0.0}) from.push_back(v);
    const auto stepped = [](double v, int k) {
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) +
                                     std::uint64_t(std::int64_t(k)));
    };
    int shared = 0, apart = 0;
    for (double f : from)
        for (double v : {f, -f})
            for (int k : {-65, -64, -63, -9, -3, -2, -1, 0, 1, 2, 3, 9, 63, 64, 65}) {
                const double w = stepped(v, k);
                if (std::isnan(w) || (k < 0 && std::bit_cast<std::uint64_t>(v) << 1 == 0)) continue;
                const bool same = Fast_Same_Lf_Text(v, w);
                if (std::abs(k) > 64) {
                    EXPECT_FALSE(same) << v << " " << k;
                } else if (same) {
                    ++shared;
                    ASSERT_EQ(Libc("%lf", v), Libc("%lf", w)) << v << " " << k;
                } else if (Libc("%lf", v) != Libc("%lf", w)) {
                    ++apart;
                }
            }
    EXPECT_GT(shared, 50000);
    EXPECT_GT(apart, 30000);

    using Columns = Fast_Column_Texts<8, 3>;
    Columns columns;
    for (std::size_t at = 0; at + 7 <= from.size(); at += 7)
        for (int k : {0, 1, -2, 64, -64, 65}) {
            double v[8] = {1.5};
            for (int i = 1; i < 8; ++i)
                v[i] = stepped(from[at + std::size_t(i) - 1], i % 2 ? k : -k);
            const Columns::Column* c = columns.Texts(v, 8);
            ASSERT_NE(c, nullptr);
            for (int i = 0; i < 8; ++i) {
                char text[Fast_Fixed_Room + 1] = {};
                const char* e = c->Put(text, i);
                ASSERT_EQ(std::string(text, std::size_t(e - text)), Libc("%lf", v[i]))
                    << at << " " << k;
            }
        }
}

// The entity and point numbers of a plot file: what "%lld" writes, at the
// limits of the digit pairs (below 100, 10^4 and 10^8) and beyond; the
// integer conversions of the formats alike.
TEST(FastPrintf, PutIntWritesWhatTheFormatWrites) {
    const long long values[] = {0,
                                7,
                                10,
                                99,
                                100,
                                9999,
                                10000,
                                10001,
                                123456,
                                99999999,
                                100000000,
                                123456789,
                                -1,
                                -10000,
                                -99999999,
                                std::numeric_limits<long long>::min(),
                                std::numeric_limits<long long>::max()};
    for (long long v : values) {
        char text[Fast_Int_Room];
        const char* e = Fast_Put_Int(text, v);
        EXPECT_EQ(std::string(text, std::size_t(e - text)), Libc("%lld", v)) << v;
    }
    std::mt19937_64 random(4711);
    for (int i = 0; i < 20000; ++i) {
        const long long v = (long long)(random() >> (random() % 64)) - (i % 3 == 0 ? 5000 : 0);
        char text[Fast_Int_Room];
        const char* e = Fast_Put_Int(text, v);
        ASSERT_EQ(std::string(text, std::size_t(e - text)), Libc("%lld", v)) << v;
        const auto u = static_cast<unsigned long long>(v);
        ASSERT_EQ(Fast("%lld|%llu|%d|%u|%5d", v, u, int(v), unsigned(v), int(v % 1000)),
                  Libc("%lld|%llu|%d|%u|%5d", v, u, int(v), unsigned(v), int(v % 1000)))
            << v;
    }
}

// A table cell built in memory: the number as "%<width>.<decimals>f"
// writes it, padded in front, for the values the C library formats too.
TEST(FastPrintf, AppendFixedWritesWhatTheWidthFormatWrites) {
    const double values[] = {0.0,   -0.0,  0.9995, 1.0005,       -0.125,    2.675,    1234567.891,
                             -1e-9, 1e300, 5e-324, std::nan(""), -HUGE_VAL, 1.0 / 3.0};
    for (double v : values)
        for (int width : {0, 3, 7, 12})
            for (int decimals : {0, 1, 3, 15, 20}) {
                std::string text = "|";
                Fast_Append_Fixed(text, v, decimals, width);
                EXPECT_EQ(text, Libc("|%*.*f", width, decimals, v))
                    << v << " " << width << " " << decimals;
            }
}

// The %g text written piece by piece: what "%.*g" writes at every
// precision it takes, for random values each met twice (the second from the
// texts formatted last), colliding values and those the C library writes.
TEST(FastPrintf, PutGeneralWritesWhatTheFormatWrites) {
    std::mt19937_64 random(66);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    const auto check = [](double v, int precision) {
        char text[Fast_General_Room + 1];
        const char* e = Fast_Put_General(text, v, precision);
        ASSERT_LT(std::size_t(e - text), Fast_General_Room);
        ASSERT_EQ(std::string(text, std::size_t(e - text)), Libc("%.*g", precision, v))
            << precision << " " << v;
    };
    for (int i = 0; i < 20000; ++i) {
        const double v = i % 3 == 0 ? std::round(mantissa(random) * 400.0) / 8.0
                                    : mantissa(random) * std::pow(10.0, exponent(random));
        const int precision = int(random() % 18);
        check(v, precision);
        check(v, precision);
        check(v, (precision + 1) % 18);
    }
    for (double v : {0.0, -0.0, 999999.5, 9999995.0, 1e-5, 1.7976931348623157e308, 5e-324,
                     -2.2250738585072014e-308, std::nan(""), -HUGE_VAL, HUGE_VAL})
        for (int precision = 0; precision <= 17; ++precision) check(v, precision);
    // Ties of the binary value, values that round up to the next power of
    // ten (into or out of the %f form), every power of ten the %f form
    // takes and its neighbours.
    for (double v : {0.125, -2.5, 0.5, 1.5, 0.000099999999, 0.00009999, 9.9999995, 99999.95, 0.1,
                     1.0 / 3.0, 123456789012345.0, 2.675, 0.3, 1.43, 17.0, 29.0}) {
        for (int precision = 0; precision <= 17; ++precision) check(v, precision);
    }
    for (int k = -6; k <= 17; ++k) {
        const double ten = std::pow(10.0, k);
        for (double v : {ten, std::nextafter(ten, 0.0), std::nextafter(ten, HUGE_VAL), -ten})
            for (int precision = 0; precision <= 17; ++precision) check(v, precision);
    }
}

// A format by its plan: the C library's bytes for every form the plan
// takes (precision 0 to 9, ties of the binary value, negative zero, huge,
// tiny and not finite values, user text with '%' in it, a null text), the
// length of the whole in a short buffer; a format without a plan (a
// width, more decimals, "%%", %g) is read as it stands.
template <class... Args>
std::string Planned(Printf_Planned<Args...> format, std::size_t size, Args... args) {
    const auto run = [&](const char* f, ...) {
        char buffer[512];
        va_list list, again;
        va_start(list, f);
        va_copy(again, list);
        const int n = Fast_Vsnprintf_Planned(buffer, size, f, format.plan, list);
        EXPECT_EQ(n, std::vsnprintf(nullptr, 0, f, again)) << f;
        va_end(again);
        va_end(list);
        return std::string(buffer);
    };
    return run(format.text, args...);
}

TEST(FastPrintf, PlannedFormatsWriteWhatTheCLibraryWrites) {
    const printf_format::Planned<double> formats[] = {
        "%lf",          "%f",    "%.0f",  "%.1lf",   "%.2f", "%.5lf", "%.9f",
        "= %.3lf kN\n", "%8.2f", "%.17f", "%.3f %%", "%g",   "%.6g"};
    const double values[] = {0.0,    -0.0,      0.125,    0.375,     2.5,         0.5,
                             1.5,    -2.675,    1e-7,     1.005,     1e21,        1e300,
                             5e-324, 1.0 / 3.0, HUGE_VAL, -HUGE_VAL, std::nan("")};
    for (const auto& f : formats)
        for (double v : values)
            EXPECT_EQ(Planned(f, 512, v), Libc(f.text, v)) << f.text << " " << v;

    const printf_format::Planned<const char*, int, double> line = "%sReihe %d: F = %.1lf kN\n";
    EXPECT_NE(line.plan, 0u);
    for (int i : {0, -7, 123456, std::numeric_limits<int>::min()})
        EXPECT_EQ(Planned(line, 512, "Lk ", i, 12.25), Libc(line.text, "Lk ", i, 12.25));
    const char* user = "100 % mehr %d %s %%";
    EXPECT_EQ(Planned("%s", 512, user), user);
    const char* none = nullptr;
    EXPECT_EQ(Planned("(%s)", 512, none), Libc("(%s)", none));
    EXPECT_EQ(Planned("kein Wert\n", 512), "kein Wert\n");
    EXPECT_EQ(Planned("%s %lf", 6, "abc", 1.5), "abc 1");
}

// A short buffer keeps what fits, terminated, and the length of the whole.
TEST(FastPrintf, ShortBufferAndTheFileWriter) {
    char small[6];
    EXPECT_EQ(Fast_Snprintf(small, sizeof small, "%s %lf", "abc", 1.5), 12);
    EXPECT_STREQ(small, "abc 1");
    EXPECT_EQ(Fast_Snprintf(nullptr, 0, "%d", 12345), 5);

    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const std::string long_text(3000, 'x');
    EXPECT_EQ(Fast_Fprintf(f, "%s %.2f\n", long_text.c_str(), 0.125), 3006);
    EXPECT_EQ(Fast_Fprintf(f, "-point @%d %lf %lf\n", 7, 1.25, -2.0), 29);
    // A finished text handed on as "%s" is written as it is; a null one as
    // the C library writes it.
    EXPECT_EQ(Fast_Fprintf(f, "%s", "100%s\n"), 6);
    const char* none = nullptr;
    EXPECT_EQ(Fast_Fprintf(f, "%s", none), Libc("%s", none).size());
    std::rewind(f);
    std::string text(4000, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    EXPECT_EQ(text, long_text + " 0.12\n-point @7 1.250000 -2.000000\n100%s\n" + Libc("%s", none));
}

// Fast_Write leaves a stream as fwrite leaves it: positions, a rewrite in
// the middle, reading back, a line-buffered stream that must hand each
// line on, and a write error that must show.
TEST(FastPrintf, FastWriteKeepsTheStreamAsFwrite) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const std::string line = " 1  0.100000 0.200000 0.300000 0.400000\n";
    std::string expected;
    for (int i = 0; i < 500; ++i) {  // beyond the stream's buffer
        ASSERT_TRUE(Fast_Write(f, line.data(), line.size()));
        expected += line;
        ASSERT_EQ(std::ftell(f), long(expected.size()));
    }
    for (std::size_t n = 0; n <= line.size(); ++n) {  // every short length
        ASSERT_TRUE(Fast_Write(f, line.data() + line.size() - n, n));
        expected.append(line, line.size() - n, n);
    }
    ASSERT_EQ(line.size(), 40u);
    ASSERT_EQ(std::fseek(f, 40, SEEK_SET), 0);
    ASSERT_TRUE(Fast_Write(f, "XY", 2));
    expected.replace(40, 2, "XY");
    EXPECT_EQ(std::ftell(f), 42);
    char head[4] = {};
    ASSERT_EQ(std::fseek(f, 39, SEEK_SET), 0);
    ASSERT_EQ(std::fread(head, 1, 3, f), 3u);
    EXPECT_STREQ(head, "\nXY");
    ASSERT_EQ(std::fseek(f, 0, SEEK_END), 0);  // from reading to writing
    ASSERT_TRUE(Fast_Write(f, "end\n", 4));
    expected += "end\n";
    std::rewind(f);
    std::string text(expected.size() + 10, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    EXPECT_EQ(text, expected);

    std::FILE* lines = std::tmpfile();
    ASSERT_NE(lines, nullptr);
    std::setvbuf(lines, nullptr, _IOLBF, 4096);
    ASSERT_TRUE(Fast_Write(lines, "a\n", 2));
    ASSERT_TRUE(Fast_Write(lines, "b\n", 2));
    struct stat st {};
    ASSERT_EQ(fstat(fileno(lines), &st), 0);
    EXPECT_EQ(st.st_size, 4);  // each line reached the file at its end
    std::fclose(lines);

    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full";
    bool all = true;
    for (int i = 0; i < 1000 && all; ++i) all = Fast_Write(full, line.data(), line.size());
    EXPECT_FALSE(all);  // the failed flush of the full buffer
    std::fclose(full);
}

}  // namespace
