// The compile-time check of printf and scanf formats.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/cp850.h"
#include "platform/printf_format.h"

namespace {

using printf_format::Check_Args;
using printf_format::Fault;

enum Plain { kPlain_One = 1 };

// Matches: plain and code page 850 formats, every length the print lines
// use, widths and precisions from the list, the literal percent sign.
static_assert(Check_Args<>("kein Wert, 100 %%\n") == Fault::None);
static_assert(Check_Args<const char*, double>("%sM╬\\Ed╬r = %.2lf kNm\n"_cp) == Fault::None);
static_assert(Check_Args<int, long, long long, std::size_t>("%d %ld %lld %zu") == Fault::None);
static_assert(Check_Args<char, bool, short, Plain, unsigned>("%c %d %hd %d %u") == Fault::None);
static_assert(Check_Args<float, double, long double>("%f %-8.3lf %Lg") == Fault::None);
static_assert(Check_Args<int, int, double, char*>("%*.*e %-10s") == Fault::None);
static_assert(Check_Args<const void*, const char*>("%p %p") == Fault::None);

// Faults: a conversion without its argument (the fault of a formula line
// with one multiplication sign too few), an argument left over, a value of
// the wrong kind, conversions that write or that this program never uses.
static_assert(Check_Args<const char*, const char*, double>("%s2%s╔%sm = %.1lf mm\n"_cp) ==
              Fault::Mismatch);
static_assert(Check_Args<const char*, const char*>("%s2%s╔%sm\n"_cp) == Fault::Too_Few_Args);
static_assert(Check_Args<double, double>("%.1lf mm\n") == Fault::Too_Many_Args);
static_assert(Check_Args<int>("%lf") == Fault::Mismatch);
static_assert(Check_Args<double>("%d") == Fault::Mismatch);
static_assert(Check_Args<std::size_t>("%d") == Fault::Mismatch);
static_assert(Check_Args<long>("%lld") == Fault::Mismatch);
static_assert(Check_Args<std::string>("%s") == Fault::Mismatch);
static_assert(Check_Args<int>("%s") == Fault::Mismatch);
static_assert(Check_Args<double>("%*lf") == Fault::Mismatch);  // the width reads an int
static_assert(Check_Args<int*>("%n") == Fault::Unknown);
static_assert(Check_Args<int>("%1$d") == Fault::Unknown);
static_assert(Check_Args<>("100 %") == Fault::Unknown);
static_assert(Check_Args<>("%y") == Fault::Unknown);

// A checked format passes on to arguments of the same kinds (a table of
// double formats used with a float), never to others or to more.
static_assert(
    std::is_convertible_v<Printf_Format<double, const char*>, Printf_Format<float, char*>>);
static_assert(!std::is_convertible_v<Printf_Format<double>, Printf_Format<int>>);
static_assert(!std::is_convertible_v<Printf_Format<double>, Printf_Format<double, double>>);
static_assert(!std::is_convertible_v<Printf_Format<int>, Printf_Format<long>>);

// The plan of a format: the literal pieces and conversions of the forms
// the writers use most, at most four; any other format has none.
using printf_format::Plan_Of;
constexpr std::uint64_t Step(std::uint64_t piece, unsigned kind) {
    return piece | std::uint64_t(kind) << 8;
}
static_assert(Plan_Of("a%sbc%.2lf\n") ==
              (printf_format::kPlanned | 2 | Step(1, printf_format::Plan_Text) << 4 |
               Step(2, printf_format::Plan_Point_Lf) << 16 | 1 << 28));
static_assert(Plan_Of("") == printf_format::kPlanned);
static_assert(Plan_Of("%d%lf%f%.0f") != 0);
static_assert(Plan_Of("%d%d%d%d%d") == 0);  // five conversions
static_assert(Plan_Of("%5d") == 0);
static_assert(Plan_Of("%.12f") == 0);
static_assert(Plan_Of("100 %%") == 0);
static_assert(Plan_Of("%g") == 0);
constexpr auto kLong_Piece = [] {
    std::array<char, 258> text{};
    for (std::size_t i = 0; i < 256; ++i) text[i] = 'x';
    text[256] = '\0';
    return text;
}();
static_assert(Plan_Of(kLong_Piece.data()) == 0);
static_assert(Plan_Of(kLong_Piece.data() + 1) != 0);  // 255 bytes
// A checked format held in a table keeps its text for a planned writer,
// without a plan.
constexpr Printf_Format<double> kHeld = "%.1lf";
static_assert(printf_format::Planned<double>(kHeld).plan == 0);
static_assert(printf_format::Planned<double>("%.1lf").plan != 0);

template <class... Args>
consteval Fault Scan(const char* format) {
    const printf_format::Arg kinds[] = {printf_format::Scan_Kind<Args>()...,
                                        printf_format::Arg::Other};
    return printf_format::Check_Scan(format, kinds, sizeof...(Args));
}

// scanf: the targets by the kind they point to; a text needs a width.
static_assert(Scan<int*, double*, long*, float*>("%d%lf%ld%f") == Fault::None);
static_assert(Scan<char*, int*>("%79s %*d %d") == Fault::None);
static_assert(Scan<char*>("%99[^\n]") == Fault::None);
static_assert(Scan<double*>("%f") == Fault::Mismatch);
static_assert(Scan<int*, int*>("%d") == Fault::Too_Many_Args);
static_assert(Scan<int*>("%d%d") == Fault::Too_Few_Args);
static_assert(Scan<char*>("%s") == Fault::Unknown);
static_assert(Scan<const int*>("%d") == Fault::Mismatch);

// A checked format keeps its text for the call.
template <class... Args>
std::string Print(Printf_Format<Args...> format, Args... args) {
    char text[100];
    Checked_Snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace

TEST(Printf_Format, Checked_Format_Prints_As_Written) {
    EXPECT_EQ(Print("%s = %.2lf", "a", 1.5), "a = 1.50");
    EXPECT_EQ(Print("%5.1lf kN", 12.25), " 12.2 kN");
    EXPECT_EQ(cp850::To_Utf8(Print("M╬\\Ed╬r = %d"_cp, 3)), "M╬\\Ed╬r = 3");
}
