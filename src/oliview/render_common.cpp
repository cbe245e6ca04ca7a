/*
 * Gives the renderers their common text work: it reads an input file whole, cuts it into lines and
 * tokens, turns tokens into checked numbers and turns code page 850 into UTF-8. The splitting
 * functions copy nothing; they return views into the caller's text, which therefore has to outlive
 * them. A bad number ends in Fault, whose exception carries the line, while a file error comes
 * back as false with a reason. Break_Allowed judges words that are already UTF-8, so it runs after
 * the markup is gone.
 */
#include "oliview/render_common.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp850.h"
#include "platform/px_symbols.h"

namespace oliview {

void Fault(long line, std::string what) {
    throw Render_Fault{line, std::move(what)};
}

// On failure *text keeps whatever was read up to then, so only a true result makes it usable.
bool Read_File(const char* path, std::string* text, std::string* why) {
    text->clear();
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        *why = std::string("kann nicht geöffnet werden ("_cp) + std::strerror(errno) + ")";
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        if (n == 0) break;
        // Tested before the append, so text never holds more than the limit; a file of exactly
        // kMax_File_Bytes still passes.
        if (long(text->size() + n) > kMax_File_Bytes) {
            *why = "ist größer als 64 MB"_cp;
            ok = false;
            break;
        }
        text->append(buffer, n);
    }
    // fread gives 0 at the end of the file and on a read error alike, and only ferror tells them
    // apart. Without this test a half-read file would count as whole.
    if (ok && std::ferror(f)) {
        *why = "kann nicht gelesen werden";
        ok = false;
    }
    std::fclose(f);
    return ok;
}

std::string Fault_Message(const Render_Fault& fault) {
    return fault.line > 0 ? "Zeile " + std::to_string(fault.line) + ": " + fault.what : fault.what;
}

bool Read_Input(const char* path, std::string* text, std::string* message) {
    std::string why;
    if (Read_File(path, text, &why)) return true;
    if (message) *message = std::string(path ? path : "") + ": " + why;
    return false;
}

bool Put_Output(const std::string& part, const char* target, bool written) {
    // An incomplete part never reaches rename, because written is tested first. A failed rename
    // falls through to the same clean-up.
    if (written && std::rename(part.c_str(), target) == 0) return true;
    std::remove(part.c_str());
    return false;
}

void Append_Char_Utf8(std::string* out, unsigned char byte) {
    char32_t cp = Px_Screen_Char(byte);
    if (cp < 0x20 && cp != '\t') cp = ' ';  // control bytes show as blanks
    // One to three bytes, by the size of the code point: U+00FC becomes C3 BC, U+2264 becomes E2
    // 89 A4. There is no four-byte form, so Px_Screen_Char has to stay below 0x10000.
    if (cp < 0x80) {
        out->push_back(char(cp));
    } else if (cp < 0x800) {
        out->push_back(char(0xC0 | (cp >> 6)));
        out->push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out->push_back(char(0xE0 | (cp >> 12)));
        out->push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string To_Utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (unsigned char c : text) Append_Char_Utf8(&out, c);
    return out;
}

std::string Printed_Bytes(std::string_view text) {
    std::string out;
    // The empty handlers drop codes and brace commands; what is collected is still code page 850.
    Walk_Markup(
        text, [](char) {}, [](std::string_view) {},
        [&](unsigned char c) { out.push_back(static_cast<char>(c)); });
    return out;
}

std::string Plain_Utf8(std::string_view text) {
    // The markup has to go first: Walk_Markup looks for the byte 0xCE, which in UTF-8 is also the
    // lead byte of many Greek letters.
    return To_Utf8(Printed_Bytes(text));
}

namespace {
// As separators.find(c) != npos, without a library call per character:
// the graphic blocks' numbers are split here, a few characters each.
bool Is_Separator(char c, std::string_view separators) {
    for (const char s : separators)
        if (c == s) return true;
    return false;
}
}  // namespace

// A *pos beyond the line's end is pulled back to the end, here and in the two functions below, so
// a further call after the last token does no harm.
bool Skip_Separators(std::string_view line, std::size_t* pos, std::string_view separators) {
    std::size_t i = std::min(*pos, line.size());
    while (i < line.size() && Is_Separator(line[i], separators)) ++i;
    *pos = i;
    return i < line.size();
}

// Returns an empty token without moving when *pos stands on a separator or at the end. A loop
// therefore needs Skip_Separators before each call, or it stands still.
std::string_view Take_Token(std::string_view line, std::size_t* pos, std::string_view separators) {
    const std::size_t start = std::min(*pos, line.size());
    std::size_t i = start;
    while (i < line.size() && !Is_Separator(line[i], separators)) ++i;
    *pos = i;
    return line.substr(start, i - start);
}

// Separators at *pos stay in the result; a caller that doesn't want them skips them first.
std::string_view Take_Rest(std::string_view line, std::size_t* pos) {
    const std::size_t start = std::min(*pos, line.size());
    *pos = line.size();
    return line.substr(start);
}

std::vector<std::string_view> Split_Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A line end at the very end of the text opens no further line, but empty lines in between are
    // kept, so that index + 1 is the line number: "a\r\n\nb\n" gives "a", "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

namespace {
std::string Token_Text(std::string_view token) {
    std::string t;
    // The token is quoted in a message, so bytes with a meaning of their own are masked: 0xCE
    // would begin a markup code and % a printf conversion. Tokens over 40 characters are cut and
    // marked with "...".
    for (char c : token.substr(0, 40)) t.push_back(c == '\xCE' || c == '%' ? '?' : c);
    if (token.size() > 40) t += "...";
    return t;
}

[[noreturn]] void Not_A_Number(std::string_view token, long line, const char* what,
                               const char* kind) {
    Fault(line, std::string(what) + ": " + kind + ": \"" + Token_Text(token) + "\"");
}
}  // namespace

namespace {
// The whole token converted by convert(text, &end) (strtod, strtol, ...) in
// a buffer of N bytes: a fault "what: kind: "token"" where the token is
// empty, does not fit, is not read to its end or is out of the type's range.
template <std::size_t N, class Convert>
auto Convert_Whole(std::string_view token, long line, const char* what, const char* kind,
                   Convert convert) {
    // The C conversions need a terminated string, which a view into a line is not. The token may
    // have at most N - 1 characters.
    char buffer[N];
    if (token.empty() || token.size() >= sizeof buffer) Not_A_Number(token, line, what, kind);
    std::memcpy(buffer, token.data(), token.size());
    buffer[token.size()] = '\0';
    char* end = nullptr;
    // strtod and its relatives set errno on an error but don't clear it on success, so an old
    // ERANGE would reject a good token.
    errno = 0;
    const auto v = convert(buffer, &end);
    if (end != buffer + token.size() || errno == ERANGE) Not_A_Number(token, line, what, kind);
    return v;
}
}  // namespace

namespace {
// The value of a token of the plain form [-]digits[.digits] of at most 40
// characters, the numbers of a graphic block.  Such a number lies far
// inside the range of a double (no overflow, no underflow), and
// std::from_chars rounds it correctly to the nearest, as strtod does in
// the C locale: the same value, without strtod's cost.  False for any
// other token.
bool Plain_Decimal(std::string_view token, double* value) {
    // Digits are required before the point and, if there is a point, after it: "-12.5" is taken
    // here, while "5.", ".5", "+5" and "1e-3" return false and go to strtod in Parse_Real.
    if (token.empty() || token.size() > 40) return false;
    std::size_t i = token[0] == '-' ? 1 : 0;
    const std::size_t first_digit = i;
    while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
    if (i == first_digit) return false;
    if (i < token.size()) {
        if (token[i] != '.') return false;
        const std::size_t first_decimal = ++i;
        while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
        if (i == first_decimal || i < token.size()) return false;
    }
    const char* const last = token.data() + token.size();
    const std::from_chars_result r = std::from_chars(token.data(), last, *value);
    return r.ec == std::errc() && r.ptr == last;
}
}  // namespace

double Parse_Real(std::string_view token, long line, double limit, const char* what) {
    double v = 0;
    if (!Plain_Decimal(token, &v)) {
        const char* kind = "keine Zahl";
        v = Convert_Whole<64>(token, line, what, kind,
                              [](const char* b, char** e) { return std::strtod(b, e); });
        // strtod also accepts "inf" and "nan". A NaN has to be stopped here, because the
        // comparison with limit below is false for it.
        if (!std::isfinite(v)) Not_A_Number(token, line, what, kind);
    }
    if (std::fabs(v) > limit)
        Fault(line, std::string(what) + ": Wert außerhalb des Bereichs: "_cp + Token_Text(token));
    return v;
}

long Parse_Int(std::string_view token, long line, long lo, long hi, const char* what) {
    // Base 10 is fixed, so "010" is ten here, whereas Parse_Word with base 0 reads it as octal
    // eight.
    const long v = Convert_Whole<32>(token, line, what, "keine ganze Zahl",
                                     [](const char* b, char** e) { return std::strtol(b, e, 10); });
    if (v < lo || v > hi)
        Fault(line, std::string(what) + ": Wert außerhalb des Bereichs: "_cp + Token_Text(token));
    return v;
}

unsigned long Parse_Word(std::string_view token, long line, const char* what) {
    const char* kind = "kein Bitwort";
    const unsigned long long v = Convert_Whole<32>(
        token, line, what, kind, [](const char* b, char** e) { return std::strtoull(b, e, 0); });
    // strtoull accepts a minus sign and wraps, so "-18446744073709551615" would arrive as 1 and
    // pass the upper bound. token[0] exists, since Convert_Whole has already refused an empty
    // token.
    if (token[0] == '-' || v > 0xFFFFFFFFull) Not_A_Number(token, line, what, kind);
    return static_cast<unsigned long>(v);
}

std::vector<std::string_view> Split_Blanks(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        // Blanks at the end of the text leave start equal to i, and no empty token is stored.
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

namespace {

bool One_Of(std::string_view word, std::initializer_list<std::string_view> set) {
    for (std::string_view w : set)
        if (word == w) return true;
    return false;
}

// Relation and operator signs of a formula (UTF-8).
bool Formula_Sign(std::string_view w) {
    return One_Of(w, {"=",  "<",      ">",      "\u2264", "\u2265", "\u2248", "\u2260", "+",
                      "-",  "\u2212", "\u2013", "\u00B7", "*",      "/",      "x",      "\u00D7",
                      "<=", ">=",     "<<",     ">>",     "\u2192", "\u22A5"});
}

bool Unit(std::string_view w) {
    // The whole word has to match, upper and lower case included. A unit that is not in this list
    // can be parted from its value at a line end.
    return One_Of(w, {"mm",         "cm",      "dm",          "m",          "km",        "N",
                      "kN",         "MN",      "Nm",          "kNm",        "MNm",       "Nmm",
                      "kNcm",       "N/mm",    "N/m",         "N/mm\u00B2", "N/m\u00B2", "kN/m",
                      "kN/m\u00B2", "kN/cm",   "kN/cm\u00B2", "kNm/m",      "mm\u00B2",  "mm\u00B3",
                      "mm\u2074",   "mm4",     "cm4",         "cm\u00B2",   "cm\u00B3",  "cm\u2074",
                      "m\u00B2",    "m\u00B3", "\u00B0",      "%",          "\u2030",    "rad",
                      "mrad",       "MNm/rad", "kNm/rad",     "kg",         "kN/m\u00B3"});
}

}  // namespace

bool Break_Allowed(std::string_view before, std::string_view after) {
    if (before.empty() || after.empty()) return false;
    // The word after without the punctuation that closes a clause.
    std::string_view core = after;
    // "kN)," is reduced to "kN", so that a unit before punctuation is still known as one.
    while (!core.empty() && std::string_view(",;.:)").find(core.back()) != std::string_view::npos)
        core.remove_suffix(1);
    const char last = before.back();
    // The superscripts are two bytes each in UTF-8, so they are compared as strings and not
    // through last.
    const bool value_before = (last >= '0' && last <= '9') || before.ends_with("\u00B2") ||
                              before.ends_with("\u00B3") || before.ends_with(")");
    if (value_before && Unit(core)) return false;
    if (One_Of(core, {"ok", "!", "!!"}) || after.starts_with("!!")) return false;
    // "Reihe 1:", "Naht 2", "für 4 Schrauben": a number stays with the word
    // it counts, unless a clause ends before it.
    const bool clause_end = std::string_view(",;:").find(last) != std::string_view::npos;
    // "Naht" and "2" stay together, but after "Naht:" the 2 may start a new line.
    if (after.front() >= '0' && after.front() <= '9' && !clause_end) return false;
    if (Formula_Sign(before) || before.back() == '(' || before.back() == '=') return false;
    // Only the arrow as the word after is exempt. As the word before, it was already refused by
    // Formula_Sign above, so a line may begin with an arrow but not end with one.
    if (after != "\u2192" && (Formula_Sign(after) || after.front() == ')' || after.front() == '='))
        return false;
    return true;
}

bool Numeric_Token(std::string_view t) {
    while (!t.empty() && (t.back() == '*' || t.back() == '!' || t.back() == ')'))
        t.remove_suffix(1);
    if (t.empty()) return false;
    // Dashes alone are a placeholder from two upwards; a single "-" is not a number.
    if (t.find_first_not_of('-') == std::string_view::npos) return t.size() >= 2;
    std::size_t i = t.front() == '-' || t.front() == '+' ? 1 : 0;
    if (i < t.size() && t[i] == '.') ++i;
    // Only the start is looked at: "-.5" counts, and so does a word such as "4xM20".
    return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

}  // namespace oliview
