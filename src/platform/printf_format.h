// printf formats checked at compile time.
//
// The compiler's format attribute checks only a plain string literal: a
// code page 850 literal ("..."_cp) is a constant pointer, not a literal,
// and goes through unchecked.  Every function of the project that takes a
// printf format takes it as Printf_Format<Args...>, whose constructor runs
// at compile time, reads the format (plain or _cp) and stops the build
// when a conversion does not match its argument, an argument is missing or
// one is left over:
//
//     template <class... Args>
//     void Line(Printf_Format<const char*, Args...> format, Args... args);
//
// The failing call names the fault (a function that is not constexpr, so
// the constant evaluation fails on it).  A format that is not a constant
// does not compile either: choose between whole formats (a table of
// Printf_Format values, or a condition between two of them), or print the
// varying text through "%s".
//
// A writer that formats through a va_list (vsnprintf and the like) is a
// template that takes the checked format and hands it on with Forward:
//
//     int OLI_Printf_V(FILE* file, const char* format, std::va_list args);
//     template <class... Args>
//     int OLI_Printf(FILE* file, Printf_Format<Args...> format, Args... args) {
//         return printf_format::Forward(
//             [file](const char* f, std::va_list a) { return OLI_Printf_V(file, f, a); },
//             format, args...);
//     }
//
// The functions ending in _V are for these templates only.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "platform/fast_printf.h"
#include "platform/fast_scan.h"

namespace printf_format {

// What a conversion reads from the argument list, after default promotion.
enum class Arg : unsigned char {
    Int,          // int and everything promoted to it (char, short, bool, enum)
    Long,         // long, unsigned long, size_t
    Long_Long,    // long long
    Double,       // float, double
    Long_Double,  // long double
    Text,         // pointer to char
    Pointer,      // any other object pointer
    Float,        // float (scanf targets only)
    Other,        // matches no conversion
};

template <class T>
consteval Arg Kind() {
    using U = std::remove_cv_t<std::decay_t<T>>;
    if constexpr (std::is_enum_v<U>) {
        if constexpr (std::is_convertible_v<U, int> && sizeof(U) <= sizeof(int))
            return Arg::Int;
        else
            return Arg::Other;
    } else if constexpr (std::is_integral_v<U>) {
        if constexpr (sizeof(U) <= sizeof(int))
            return Arg::Int;
        else if constexpr (std::is_same_v<U, long> || std::is_same_v<U, unsigned long>)
            return Arg::Long;
        else
            return Arg::Long_Long;
    } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
        return Arg::Double;
    } else if constexpr (std::is_same_v<U, long double>) {
        return Arg::Long_Double;
    } else if constexpr (std::is_pointer_v<U>) {
        using P = std::remove_cv_t<std::remove_pointer_t<U>>;
        if constexpr (std::is_same_v<P, char> || std::is_same_v<P, signed char> ||
                      std::is_same_v<P, unsigned char>)
            return Arg::Text;
        else
            return Arg::Pointer;
    } else {
        return Arg::Other;
    }
}

// Not constexpr: reaching one of them in the check stops the build.
void printf_format_has_fewer_conversions_than_arguments();
void printf_format_has_more_conversions_than_arguments();
void printf_format_conversion_does_not_match_its_argument();
void printf_format_has_an_unknown_or_unsafe_conversion();

enum class Fault : unsigned char { None, Too_Many_Args, Too_Few_Args, Mismatch, Unknown };

// Stops the build on a fault of a checked format: the name of the function
// reached says what is wrong.
consteval void Stop_On(Fault fault) {
    switch (fault) {
        case Fault::None:
            break;
        case Fault::Too_Many_Args:
            printf_format_has_fewer_conversions_than_arguments();
            break;
        case Fault::Too_Few_Args:
            printf_format_has_more_conversions_than_arguments();
            break;
        case Fault::Mismatch:
            printf_format_conversion_does_not_match_its_argument();
            break;
        case Fault::Unknown:
            printf_format_has_an_unknown_or_unsafe_conversion();
            break;
    }
}

// The length modifier at f[i], stepping i past it: 0 none, 1 l, 2 ll,
// 3 L, -1 h or hh.  With size_types z, j and t count as l (long here).
consteval int Length_Modifier(const char* f, std::size_t& i, bool size_types) {
    static_assert(sizeof(std::size_t) == sizeof(long));
    switch (f[i]) {
        case 'h':
            i += f[i + 1] == 'h' ? 2 : 1;
            return -1;
        case 'l':
            if (f[i + 1] == 'l') {
                i += 2;
                return 2;
            }
            ++i;
            return 1;
        case 'L':
            ++i;
            return 3;
        case 'z':
        case 'j':
        case 't':
            if (!size_types) return 0;
            ++i;
            return 1;
        default:
            return 0;
    }
}

// Reads the format against the argument kinds; the first fault or None.
consteval Fault Check(const char* f, const Arg* args, std::size_t n) {
    std::size_t next = 0;
    auto take = [&](bool ok_for_kind) -> Fault {
        if (next >= n) return Fault::Too_Few_Args;
        ++next;
        return ok_for_kind ? Fault::None : Fault::Mismatch;
    };
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; f[i] != '\0'; ++i) {
        if (f[i] != '%') continue;
        ++i;
        if (f[i] == '%') continue;
        while (f[i] == '-' || f[i] == '+' || f[i] == ' ' || f[i] == '#' || f[i] == '0') ++i;
        if (f[i] == '*') {  // width from the list
            if (Fault r = take(next < n && args[next] == Arg::Int); r != Fault::None) return r;
            ++i;
        } else {
            while (is_digit(f[i])) ++i;
            if (f[i] == '$') return Fault::Unknown;  // positional arguments
        }
        if (f[i] == '.') {
            ++i;
            if (f[i] == '*') {
                if (Fault r = take(next < n && args[next] == Arg::Int); r != Fault::None) return r;
                ++i;
            } else {
                while (is_digit(f[i])) ++i;
            }
        }
        // Length: none, hh, h, l, ll, L, z, j, t (z, j, t are long here).
        const int length = Length_Modifier(f, i, true);
        const Arg a = next < n ? args[next] : Arg::Other;
        bool ok = false;
        switch (f[i]) {
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                ok = length <= 0   ? a == Arg::Int
                     : length == 1 ? a == Arg::Long
                     : length == 2 ? a == Arg::Long_Long
                                   : false;
                break;
            case 'c':
                ok = length == 0 && a == Arg::Int;
                break;
            case 's':
                ok = length == 0 && a == Arg::Text;
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                ok = (length == 0 || length == 1) ? a == Arg::Double
                     : length == 3                ? a == Arg::Long_Double
                                                  : false;
                break;
            case 'p':
                ok = length == 0 && (a == Arg::Pointer || a == Arg::Text);
                break;
            default:  // %n, a cut-off conversion, anything unknown
                return Fault::Unknown;
        }
        if (Fault r = take(ok); r != Fault::None) return r;
    }
    return next < n ? Fault::Too_Many_Args : Fault::None;
}

template <class... Args>
consteval Fault Check_Args(const char* format) {
    if constexpr (sizeof...(Args) == 0) {
        return Check(format, nullptr, 0);
    } else {
        const Arg kinds[] = {Kind<Args>()...};
        return Check(format, kinds, sizeof...(Args));
    }
}

// The plan of a format: where every conversion of the forms the writers
// use most stands, so that a formatter need not search the format for
// them (Fast_Vsnprintf_Planned).  A format of at most four conversions,
// each %s, %d, %lf, %f, %.Nf or %.Nlf (N one digit), literal pieces of at
// most 255 bytes between them and no "%%", has the plan
//   bits 0-2    the number of conversions
//   bit 3       set: the format has a plan
//   then per conversion 12 bits: the length of the literal piece before
//   it (8 bits) and its kind (4 bits, Plan_Kind); last the length of the
//   literal piece after the last conversion (8 bits).
// Every other format has the plan 0 and is read as it stands.
enum Plan_Kind : unsigned { Plan_Text = 1, Plan_Int, Plan_Lf, Plan_F, Plan_Point_F, Plan_Point_Lf };
inline constexpr std::uint64_t kPlanned = 8;
inline constexpr int kPlan_Most_Conversions = 4;
// The length of each kind's spelling in the format ("%.1lf": 5).
inline constexpr unsigned char kPlan_Spelt[] = {0, 2, 2, 3, 2, 4, 5};

consteval std::uint64_t Plan_Of(const char* f) {
    auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::uint64_t plan = 0;
    int count = 0, shift = 4;
    std::uint64_t piece = 0;  // the literal piece so far
    for (std::size_t i = 0; f[i] != '\0';) {
        if (f[i] != '%') {
            ++piece;
            ++i;
            continue;
        }
        const char* c = f + i + 1;
        unsigned kind = 0;
        if (c[0] == 's')
            kind = Plan_Text;
        else if (c[0] == 'd')
            kind = Plan_Int;
        else if (c[0] == 'l' && c[1] == 'f')
            kind = Plan_Lf;
        else if (c[0] == 'f')
            kind = Plan_F;
        else if (c[0] == '.' && is_digit(c[1]) && c[2] == 'f')
            kind = Plan_Point_F;
        else if (c[0] == '.' && is_digit(c[1]) && c[2] == 'l' && c[3] == 'f')
            kind = Plan_Point_Lf;
        if (kind == 0 || count == kPlan_Most_Conversions || piece > 255) return 0;
        plan |= (piece | std::uint64_t(kind) << 8) << shift;
        shift += 12;
        ++count;
        piece = 0;
        i += kPlan_Spelt[kind];
    }
    if (piece > 255) return 0;
    return plan | piece << shift | kPlanned | std::uint64_t(count);
}

template <class... Args>
struct Checked;

// Whether a format checked for From reads the arguments To alike: the same
// kind for every argument after promotion (float and double, int and
// unsigned, char* and const char*).
template <class From, class To>
struct Same_Kinds : std::false_type {};
template <class... From, class... To>
requires(sizeof...(From) == sizeof...(To)) struct Same_Kinds<Checked<From...>, Checked<To...>>
    : std::bool_constant<((Kind<From>() == Kind<To>() && Kind<To>() != Arg::Other) && ...)> {
};

// A format checked against the argument types Args (as passed, before
// promotion).  Construct it from a constant only.
template <class... Args>
struct Checked {
    const char* text;
    // A format checked for arguments of the same kinds (a table entry
    // used with a float where the table holds double).
    template <class... From>
    requires Same_Kinds<Checked<From...>, Checked>::value constexpr Checked(
        const Checked<From...>& checked)
        : text(checked.text) {}
    consteval Checked(const char* format) : text(format) { Stop_On(Check_Args<Args...>(format)); }
};

// A checked format with its plan, for a writer that formats by the plan.
// A checked format held elsewhere (a table entry) has none and is read as
// it stands.
template <class... Args>
struct Planned : Checked<Args...> {
    std::uint64_t plan;
    template <class... From>
    requires Same_Kinds<Checked<From...>, Checked<Args...>>::value constexpr Planned(
        const Checked<From...>& checked)
        : Checked<Args...>(checked), plan(0) {}
    consteval Planned(const char* format) : Checked<Args...>(format), plan(Plan_Of(format)) {}
};

// scanf: the kind of the object each pointer argument points to.
template <class T>
consteval Arg Scan_Kind() {
    if constexpr (!std::is_pointer_v<T> || std::is_const_v<std::remove_pointer_t<T>>) {
        return Arg::Other;
    } else {
        using P = std::remove_pointer_t<T>;
        if constexpr (std::is_same_v<P, char>)
            return Arg::Text;
        else if constexpr (std::is_same_v<P, int> || std::is_same_v<P, unsigned>)
            return Arg::Int;
        else if constexpr (std::is_same_v<P, long> || std::is_same_v<P, unsigned long>)
            return Arg::Long;
        else if constexpr (std::is_same_v<P, long long> || std::is_same_v<P, unsigned long long>)
            return Arg::Long_Long;
        else if constexpr (std::is_same_v<P, float>)
            return Arg::Float;
        else if constexpr (std::is_same_v<P, double>)
            return Arg::Double;
        else if constexpr (std::is_same_v<P, long double>)
            return Arg::Long_Double;
        else
            return Arg::Other;
    }
}

// Reads a scanf format against the kinds of the targets.  A %s or %[
// conversion needs a width (no unbounded read into a buffer).
consteval Fault Check_Scan(const char* f, const Arg* args, std::size_t n) {
    std::size_t next = 0;
    for (std::size_t i = 0; f[i] != '\0'; ++i) {
        if (f[i] != '%') continue;
        ++i;
        if (f[i] == '%') continue;
        const bool assign = f[i] != '*';
        if (!assign) ++i;
        bool width = false;
        while (f[i] >= '0' && f[i] <= '9') {
            width = true;
            ++i;
        }
        const int length = Length_Modifier(f, i, false);
        Arg wanted = Arg::Other;
        switch (f[i]) {
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                wanted = length == 0   ? Arg::Int
                         : length == 1 ? Arg::Long
                         : length == 2 ? Arg::Long_Long
                                       : Arg::Other;
                break;
            case 'f':
            case 'e':
            case 'g':
            case 'a':
                wanted = length == 0   ? Arg::Float
                         : length == 1 ? Arg::Double
                         : length == 3 ? Arg::Long_Double
                                       : Arg::Other;
                break;
            case 'c':
                wanted = length == 0 ? Arg::Text : Arg::Other;
                break;
            case 's':
            case '[':
                if (!width && assign) return Fault::Unknown;
                if (f[i] == '[') {
                    ++i;
                    if (f[i] == '^') ++i;
                    if (f[i] == ']') ++i;
                    while (f[i] != '\0' && f[i] != ']') ++i;
                    if (f[i] == '\0') return Fault::Unknown;
                }
                wanted = length == 0 ? Arg::Text : Arg::Other;
                break;
            default:  // %n, %p, a cut-off conversion, anything unknown
                return Fault::Unknown;
        }
        if (wanted == Arg::Other) return Fault::Unknown;
        if (!assign) continue;
        if (next >= n) return Fault::Too_Few_Args;
        if (args[next++] != wanted) return Fault::Mismatch;
    }
    return next < n ? Fault::Too_Many_Args : Fault::None;
}

// The same for scanf: Args are the target pointer types.
template <class... Args>
struct Checked_Scan {
    const char* text;
    consteval Checked_Scan(const char* format) : text(format) {
        const Arg kinds[] = {Scan_Kind<Args>()..., Arg::Other};
        Stop_On(Check_Scan(format, kinds, sizeof...(Args)));
    }
};

// Calls write(format, args) with the arguments after format as a va_list.
template <class Write>
auto Forward_List(Write& write, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    if constexpr (std::is_void_v<decltype(write(format, args))>) {
        write(format, args);
        va_end(args);
    } else {
        auto result = write(format, args);
        va_end(args);
        return result;
    }
}

}  // namespace printf_format

// The format parameter of a printf-style function: Args are the types of
// the arguments that the format reads, in order (not deduced from it).
template <class... Args>
using Printf_Format = std::type_identity_t<printf_format::Checked<Args...>>;

// The same for a writer that formats by the format's plan (Plan_Of).
template <class... Args>
using Printf_Planned = std::type_identity_t<printf_format::Planned<Args...>>;

// The format parameter of a scanf-style function: Args are the target
// pointer types.
template <class... Args>
using Scanf_Format = std::type_identity_t<printf_format::Checked_Scan<Args...>>;

namespace printf_format {

// Calls write(format.text, args) with args as a va_list: how a template
// that took a checked format reaches the writer of the v-family (_V) that
// does the work.  The format has been checked against exactly these
// arguments, so no other path leads there.
template <class Write, class... Args>
auto Forward(Write write, Printf_Format<Args...> format, Args... args) {
    return Forward_List(write, format.text, args...);
}

// The same for a checked scanf format and its targets.
template <class Write, class... Args>
auto Forward_Scan(Write write, Scanf_Format<Args...> format, Args... args) {
    return Forward_List(write, format.text, args...);
}

}  // namespace printf_format

// The C library's writers with a checked format, for formats the compiler's
// own check cannot read (code page 850 literals, tables of formats); the
// text into a buffer goes through Fast_Vsnprintf and the reader through
// Fast_Vfscanf, which hand the C library what they do not do themselves.
template <class... Args>
int Checked_Fprintf(std::FILE* file, Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward(
        [file](const char* f, std::va_list a) { return std::vfprintf(file, f, a); }, format,
        args...);
}
template <class... Args>
int Checked_Printf(Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward([](const char* f, std::va_list a) { return std::vprintf(f, a); },
                                  format, args...);
}
template <class... Args>
int Checked_Snprintf(char* buffer, std::size_t size, Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward(
        [buffer, size](const char* f, std::va_list a) {
            return Fast_Vsnprintf(buffer, size, f, a);
        },
        format, args...);
}
template <class... Args>
int Checked_Fscanf(std::FILE* file, Scanf_Format<Args...> format, Args... args) {
    return printf_format::Forward_Scan(
        [file](const char* f, std::va_list a) { return Fast_Vfscanf(file, f, a); }, format,
        args...);
}
