/*
 * Supplies colour codes, verdict markers and comparison signs as strings, writes fixed message
 * lines built from them, and strips or neutralises markup in existing text. The message functions
 * take their coloured parts from the marker functions and send them through OLI_Printf.
 * Markup_Plain_Mode is read at each marker call, so a switch affects only later calls.
 * Markup_Error_Shown is raised here but not cleared, so a caller wanting a fresh state resets it.
 */
#include "printlist/markup.h"

#include <array>
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "printlist/oli_stream.h"

// Colour starts (formatted with 1) and the colour end (formatted with 768).
#define JD_RED "╬{C 1 230 0 0}"
#define JD_BLUE "╬{C 1 40 140 255}"
#define JD_PURPLE "╬{C 1 165 75 165}"
#define JD_GREY "╬{C 1 110 110 110}"
#define JD_RESET "╬{C 768}"

const char* const Times_Sign = "╬/.╬r"_cp;
const char* const& Print_Times_Sign = Times_Sign;

const char* OLI_Line_Prefix = "";
const char*& Print_Line_Prefix = OLI_Line_Prefix;
const char*& Oli_Line_Prefix = OLI_Line_Prefix;

int Oli_Heading_Level = 0;
int Markup_Plain_Mode = 0;
int EC3_Condition_Hint_Pending = 0;
int Markup_Error_Shown = 0;

const char* Markup_Color_Red() {
    // The empty literal carries the _cp suffix, which C++ applies to the whole run of adjacent
    // literals, so the macro text is converted as well.
    return JD_RED ""_cp;
}
const char* Markup_Color_Blue() {
    return JD_BLUE ""_cp;
}
const char* Markup_Color_Purple() {
    return JD_PURPLE ""_cp;
}
const char* Markup_Color_Grey() {
    return JD_GREY ""_cp;
}
const char* Markup_Color_Reset() {
    return JD_RESET ""_cp;
}

const char* Markup_Ok() {
    return Markup_Plain_Mode ? "" : JD_BLUE "╬Hok" JD_RESET ""_cp;
}

const char* Markup_Not_Ok() {
    // The flag is raised before the mode is tested, so an error is recorded in plain mode too,
    // where the marker itself is empty.
    Markup_Error_Shown = 1;
    return Markup_Plain_Mode ? "" : JD_RED "╬Hnicht ok !!" JD_RESET ""_cp;
}

const char* Markup_EC3_Condition() {
    return Markup_Plain_Mode ? "" : JD_PURPLE "EC 3-Bedingung !!" JD_RESET ""_cp;
}

const char* Markup_Error_Exclamation() {
    Markup_Error_Shown = 1;
    return Markup_Plain_Mode ? "" : JD_RED "╬H!!" JD_RESET ""_cp;
}

const char* Markup_Warning_Exclamation() {
    return Markup_Plain_Mode ? "" : JD_PURPLE "╬H!!" JD_RESET ""_cp;
}

// This text and the two after it do not look at Markup_Plain_Mode and keep their colour codes in
// either mode.
const char* Markup_Check_Passed() {
    return JD_BLUE "Nachweis erbracht" JD_RESET ""_cp;
}

const char* Markup_Check_Incomplete() {
    return JD_PURPLE "Nachweis unvollständig !!" JD_RESET ""_cp;
}

const char* Markup_Capacity_Not_Given() {
    return JD_RED "Tragfähigkeit nicht gewährleistet !!" JD_RESET ""_cp;
}

namespace {

// The text between a colour start and the end, in the caller's buffer of 256
// bytes; texts over 200 characters give the "nicht ok" marker.
template <std::size_t N>
const char* Wrap_Text(char (&buf)[N], const char* start, const char* mark, const char* text,
                      const char* tail) {
    // The longest case is the red text: 14 bytes of colour start, 2 of highlight, 200 of text, 3
    // of tail, 8 of colour end and the zero make 228.
    static_assert(N >= 256, "a wrapped text needs 256 bytes");
    if (!text) text = "";
    // A text of 201 characters is not shortened but replaced. This also raises Markup_Error_Shown,
    // even for a purple or grey text, and gives an empty result in plain mode.
    if (std::strlen(text) > std::size_t(Markup_Text_Max)) return Markup_Not_Ok();
    std::snprintf(buf, N, "%s%s%s%s%s", start, mark, text, tail, Markup_Color_Reset());
    return buf;
}

}  // namespace

const char* Markup_Error_Text(const char* text) {
    static char buf[256];
    Markup_Error_Shown = 1;
    return Wrap_Text(buf, Markup_Color_Red(), "╬H"_cp, text, " !!");
}

const char* Markup_Purple_Text(const char* text) {
    static char buf[256];
    return Wrap_Text(buf, Markup_Color_Purple(), "", text, "");
}

const char* Markup_Grey_Text(const char* text) {
    static char buf[256];
    return Wrap_Text(buf, Markup_Color_Grey(), "", text, "");
}

// The tolerance keeps rounding noise from showing as a failure: against a limit of 1.0, a value of
// 1.0005 gives "=" and 1.002 the red sign.
const char* Markup_Compare_Max(double value, double limit) {
    if (value < limit - 0.001) return "<";
    if (value > limit + 0.001) return JD_RED "╬H>╬r" JD_RESET ""_cp;
    return "=";
}

// Mirror image of Markup_Compare_Max: against a limit of 1.0, 0.9995 gives "=" and 0.998 the red
// sign.
const char* Markup_Compare_Min(double value, double limit) {
    if (value > limit + 0.001) return ">";
    if (value < limit - 0.001) return JD_RED "╬H<╬r" JD_RESET ""_cp;
    return "=";
}

// Arguments of type double are rounded to float on the call, so 1.0 and 1.00000001 count as equal.
const char* Relation_Sign_Le(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return "\xF3";
}

const char* Relation_Sign_Ge(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return "\xF2";
}

// ---- Message lines -------------------------------------------------------------

namespace {

// "<title>", the optional " <text>", then the colour end and the red marker.
int Print_Red_Title_Line(FILE* file, const char* title, const char* text) {
    // Returning before the marker is requested means that a call without a file leaves
    // Markup_Error_Shown unchanged.
    if (!file) return 0;
    OLI_Printf(file, "╬H%s%s"_cp, Markup_Color_Red(), title);
    if (text && *text) OLI_Printf(file, " %s", text);
    return OLI_Printf(file, "%s %s\n", Markup_Color_Reset(), Markup_Error_Exclamation());
}

}  // namespace

int Print_Check_Not_Done(FILE* file, const char* reference) {
    if (!file) return 0;
    OLI_Printf(file, "%s", "╬HDer Nachweis konnte nicht erbracht werden"_cp);
    if (reference && *reference) OLI_Printf(file, ", s. %s", reference);
    return OLI_Printf(file, " %s\n", Markup_Error_Exclamation());
}

int Print_Calculation_Error(FILE* file, const char* text) {
    return Print_Red_Title_Line(file, "Fehler bei der Berechnung", text);
}

int Print_Datacheck_Error(FILE* file, const char* text) {
    return Print_Red_Title_Line(file, "Fehler beim Datencheck", text);
}

int Print_Error_Line(FILE* file, const char* text) {
    if (!file) return 0;
    Markup_Error_Shown = 1;
    OLI_Printf(file, "%s%s%s%s", OLI_Line_Prefix, Markup_Color_Red(), text ? text : "",
               Markup_Color_Reset());
    return OLI_Printf(file, " %s\n", Markup_Error_Exclamation());
}

int Print_Ok_Line(FILE* file, const char* text) {
    if (!file) return 0;
    return OLI_Printf(file, "%s%s  %s\n", OLI_Line_Prefix, text ? text : "", Markup_Ok());
}

int Print_Not_Calculated(FILE* file, const char* prefix) {
    if (!file) return 0;
    if (prefix && *prefix) OLI_Printf(file, "%s: ", prefix);
    // The warning marker is used here, so this line does not raise Markup_Error_Shown.
    return OLI_Printf(file, "Berechnung nicht durchgeführt %s\n"_cp, Markup_Warning_Exclamation());
}

int Print_Hint_Line(FILE* file, const char* text) {
    if (!file) return 0;
    return OLI_Printf(file, "%s%s%s !%s\n", OLI_Line_Prefix, Markup_Color_Purple(),
                      text ? text : "", Markup_Color_Reset());
}

int Print_EC3_Condition_Hint(FILE* file) {
    // The flag is cleared only when the hint is printed, so a call without a file leaves it
    // pending. The text has no line feed; the caller has to end the line.
    if (!file || !EC3_Condition_Hint_Pending) return 0;
    EC3_Condition_Hint_Pending = 0;
    return OLI_Printf(file, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s",
                      OLI_Line_Prefix, Markup_Color_Purple(), Markup_Color_Reset());
}

int Print_Limits_Line_End(FILE* file, bool below, bool above) {
    if (!file) return 0;
    // Only a value below its minimum raises Markup_Error_Shown; one above the maximum gets the
    // warning marker, which leaves the flag alone.
    if (below) return OLI_Printf(file, "  %s\n", Markup_Error_Exclamation());
    if (above) return OLI_Printf(file, "  %s\n", Markup_Warning_Exclamation());
    return OLI_Printf(file, "\n");
}

// ---- Further operations --------------------------------------------------------

void Markup_Set_Plain(int value) {
    Markup_Plain_Mode = value;
}

const char* Fmt_Static_V(const char* format, std::va_list ap) {
    static char buf[100];
    int n = Fast_Vsnprintf(buf, sizeof buf, format, ap);  // cuts at 99 characters
    if (n < 0) buf[0] = '\0';
    return buf;
}

namespace {

// Code page 850 to Windows 1252: the same character where 1252 has it, else
// a look-alike.
constexpr std::array<unsigned char, 256> Make_Ansi_Table() {
    // Built in two steps: the loop gives every byte a value, then the assignments below replace
    // chosen entries. They must stay behind the loop, which would otherwise overwrite them.
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        const char32_t u = cp850::To_Unicode(static_cast<unsigned char>(b));
        // Code points 0xA0 to 0xFF have the same numbers in Windows 1252, so they are taken over
        // directly.
        t[b] = u < 0x100 ? static_cast<unsigned char>(u) : u == 0x0192 ? 0x83 : '?';
    }
    for (int b : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xF2, 0xFE}) t[b] = '_';
    for (int b : {0xB3, 0xB4, 0xB9, 0xBA, 0xCC}) t[b] = 0xA6;
    for (int b : {0xBB, 0xBC, 0xBF, 0xC0, 0xC3, 0xC5, 0xC8, 0xC9, 0xCE, 0xD9, 0xDA}) t[b] = '+';
    for (int b : {0xC1, 0xC2, 0xC4, 0xCA, 0xCB, 0xCD}) t[b] = '-';
    t[0xD5] = 'i';
    t[0xDF] = 0xB7;
    t[0xFF] = ' ';
    t[0x0F] = 0xA4;
    t[0x14] = 0xB6;
    t[0x15] = 0xA7;
    return t;
}

constexpr auto kAnsi = Make_Ansi_Table();

}  // namespace

// Works in place because the write pointer never passes the read pointer: each step removes bytes
// or copies one.
void OLI_Strip_Markup(char* text, int strip, int to_ansi) {
    if (!text) return;
    if (strip) {
        const char* r = text;
        char* w = text;
        while (*r) {
            if (*r != OLI_Markup_Byte) {
                *w++ = *r++;
            } else if (r[1] == '{') {  // brace command up to "}", kept line end
                // "╬{C 1 230 0 0}ok" becomes "ok". A command without its brace ends at the line
                // feed, which stays in the text, so the following lines survive.
                r += 2;
                while (*r && *r != '}' && *r != '\n') ++r;
                if (*r == '}') ++r;
            } else {
                // A markup byte at the very end is skipped alone, so the reader does not run past
                // the terminating zero. A doubled markup byte is removed as a pair.
                r += r[1] ? 2 : 1;
            }
        }
        *w = '\0';
    }
    // Conversion has to come after stripping, because the table turns the markup byte into "+" and
    // the codes could no longer be found. The cast to unsigned char avoids a negative index where
    // char is signed.
    if (to_ansi)
        for (char* p = text; *p; ++p) *p = static_cast<char>(kAnsi[static_cast<unsigned char>(*p)]);
}

// The first argument has no effect: the pair is 18 and 24 for any value, and either pointer may be
// null.
void Get_Value_Pair(int, double* a, double* b) {
    if (a) *a = 18.0;
    if (b) *b = 24.0;
}

// Keeps the byte visible, where OLI_Clean_User_Text drops it; a null pointer gives an empty
// string.
std::string Markup_Literal(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        out += *p;
        if (*p == OLI_Markup_Byte) out += OLI_Markup_Byte;
    }
    return out;
}

void OLI_Clean_User_Text(char* text) {
    if (!text) return;
    char* w = text;
    bool line_start = true;
    for (const char* r = text; *r; ++r) {
        // Skipped characters leave line_start as it was, so "##x" and "╬#x" at the start of a line
        // both become "x", while "a#b" stays unchanged.
        if (*r == OLI_Markup_Byte || (line_start && *r == '#')) continue;
        *w++ = *r;
        line_start = *r == '\n';
    }
    *w = '\0';
}
