/*
 * Lays out columns of numbers, texts and bar sets as a table block and writes it to the print-list
 * file. OliTabelle packs the numeric data, chooses the rows to show, derives marks, sums and
 * widths, and only then writes head, rows, sums and footnotes, since head and cells must agree on
 * the widths. Strings carry control codes that take no print position, so padding counts
 * positions, not bytes. The footnote list, the allocated column count, the long-table limit and a
 * run's options are file-wide: columns must be allocated and footnotes added before the table is
 * printed.
 */
#include "printlist/oli_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/format_number.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_text.h"

namespace {

// Size of the latest Oli_Table_Columns_Alloc, whichever array that was for. OliTabelle refuses a
// table that names more columns.
int Allocated_Columns = 0;
// A table with this many rows or more gets flags 640 unless flags 896 are asked for.
int Long_Table_Rows = 100;

// Options that hold for one run of OliTabelle_With_Options only.
const int* Run_Middle_Lines = nullptr;
// Index of the column whose repeated values mark a jump in Selected_Rows; -1 turns the test off.
int Run_Jump_Column = -1;

// A name keeps nine characters and its terminator. The key links the note to the footnote_keys of
// the columns, and uses counts the cells that referred to it, so that notes without a reference
// are not printed. The count runs on until the list is cleared.
struct Footnote {
    char name[10];
    char text[200];
    int key;
    int uses;
};
std::vector<Footnote> Footnotes;

constexpr int kHeaderMax = 256;  // positions of a header row
constexpr int kTextCellMax = 999;
// Indexed by the diameter_index of a bar set. The order is part of the data's meaning, so the
// values must not be sorted.
constexpr double kDiameters[12] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

// A column left as allocated has type ZZ and simply numbers the rows.
const Oli_Table_Column kDefaultColumn = {"",  "Nr", "ZZ", 4,       0, nullptr, -1,
                                         1.0, 0,    0,    nullptr, 0, nullptr, 1};

// The tolerance is relative: a value within 1e88 of 1e100 still matches, so a special value
// survives small rounding errors.
bool Is(double x, double special) {
    return std::fabs(x - special) <= 1e-12 * std::fabs(special);
}

// These four stand for text, not for quantities, and must not win a search for extremes. 1e100 and
// -1e100 are left in, so they count as the greatest and the least number.
bool Is_Passed_Over(double x) {
    return Is(x, 2e100) || Is(x, -2e100) || Is(x, 3e100) || Is(x, -3e100);
}

// Text of a special value, or none.
const char* Special_Text(double x) {
    if (Is(x, -1e100)) return "-\xEC ";
    if (Is(x, 1e100)) return " \xEC ";
    if (Is(x, 2e100)) return "n.e. ";
    if (Is(x, 3e100)) return "auto";
    if (Is(x, -2e100)) return "---";
    if (Is(x, -3e100)) return "    ";
    return nullptr;
}

bool Starts(const char* type, const char* prefix) {
    return std::strncmp(type, prefix, std::strlen(prefix)) == 0;
}

enum class Kind { Text, Char, Bars, Running, Number };

// TXT and GEW are matched by prefix because a unit may follow them. A type that matches nothing
// here is taken as the unit of a numeric column, so a misspelt type has its data read as doubles.
Kind Kind_Of(const char* type) {
    if (Starts(type, "TXT")) return Kind::Text;
    if (!std::strcmp(type, "CHAR")) return Kind::Char;
    if (Starts(type, "GEW")) return Kind::Bars;
    if (!std::strcmp(type, "ZZ")) return Kind::Running;
    return Kind::Number;
}

// For texts and bars the unit starts after the three letters and one separator: "TXT m" gives "m".
// A numeric type is itself the unit.
std::string Unit_Of(const Oli_Table_Column& c) {
    const Kind k = Kind_Of(c.type);
    if (k == Kind::Number) return c.type;
    if ((k == Kind::Text || k == Kind::Bars) && std::strlen(c.type) >= 4) return c.type + 4;
    return "";
}

int Printed(const std::string& s) {
    return OLI_getPrintedLength(s.c_str());
}

// A negative count gives an empty string. Callers rely on this: text wider than its field is kept
// whole and only the padding goes.
std::string Blanks(int n) {
    return std::string(std::size_t(std::max(n, 0)), ' ');
}

// Right-aligned in w print positions.
std::string Right(const std::string& s, int w) {
    return Blanks(w - Printed(s)) + s;
}

// pad blanks, "╬r" and the text, blanks to w print positions.
std::string Field(const std::string& text, int w, int pad) {
    pad = std::max(pad, 0);
    return Blanks(pad) + "╬r"_cp + text + Blanks(w - pad - Printed(text));
}

// Centred, or, for d > 0, ending no more than d positions before the end.
std::string Centred(const std::string& text, int w, int d) {
    const int vis = Oli_Visible_Width(text.c_str());
    int pad = int(std::lround((w - vis) / 2.0));
    // Keeps a title or unit close to the numbers' decimals. With w 10, a text of 4 and d 2, plain
    // centring gives pad 3 and leaves 3 positions behind the text; that is more than 2, so pad
    // becomes 10 - 2 - 4 = 4.
    if (d > 0 && w - (pad + vis) > d) pad = w - d - vis;
    return Field(text, w, pad);
}

// A leading '-' puts the title at the left after one blank, a leading '+' at the right edge; the
// sign itself is not printed. Other titles are centred with regard to the decimals.
std::string Title_Field(const Oli_Table_Column& c, int w) {
    const char* t = c.title;
    if (t[0] == '-') return Field(t + 1, w, 1);
    if (t[0] == '+') return Field(t + 1, w, w - Oli_Visible_Width(t + 1));
    return Centred(t, w, c.decimals);
}

// Cuts by bytes, so control codes count towards the 255 as well.
std::string Bounded(std::string row) {
    if (row.size() > kHeaderMax - 1) row.resize(kHeaderMax - 1);
    return row;
}

// The column's numbers, packed; zeros without data.
std::vector<double> Values_Of(const Oli_Table_Column& c, int nrows) {
    std::vector<double> v(std::size_t(nrows), 0.0);
    if (!c.data) return v;
    const char* base = static_cast<const char*>(c.data);
    for (int i = 0; i < nrows; ++i) {
        // A positive stride is the distance in bytes between values that sit inside larger
        // records; memcpy reads them without asking for alignment. Otherwise the data is a plain
        // array of doubles. Either way the result is indexed by row alone.
        if (c.stride > 0)
            std::memcpy(&v[std::size_t(i)], base + std::size_t(i) * std::size_t(c.stride),
                        sizeof(double));
        else
            v[std::size_t(i)] = static_cast<const double*>(c.data)[i];
    }
    return v;
}

int Longest_Footnote_Name() {
    int n = 0;
    for (const Footnote& f : Footnotes) n = std::max(n, int(std::strlen(f.name)));
    return n;
}

// Rows of a mark code among the shown rows.
void Mark_Rows(int code, const std::vector<double>& v, const int* shown, int rows[2]) {
    // -1 equals no row number, so an unused slot marks nothing. The code is not the search mode of
    // Oli_Extreme_Row: 2 marks the greatest magnitude, 3 the least and the greatest magnitude, -1
    // the least value, -2 the least magnitude, and other codes but 0 the greatest value.
    rows[0] = rows[1] = -1;
    const int n = int(v.size());
    switch (code) {
        case 0:
            break;
        case 2:
            rows[0] = Oli_Extreme_Row(2, n, v.data(), shown);
            break;
        case 3:
            rows[0] = Oli_Extreme_Row(3, n, v.data(), shown);
            rows[1] = Oli_Extreme_Row(2, n, v.data(), shown);
            break;
        case -1:
            rows[0] = Oli_Extreme_Row(1, n, v.data(), shown);
            break;
        case -2:
            rows[0] = Oli_Extreme_Row(3, n, v.data(), shown);
            break;
        default:
            rows[0] = Oli_Extreme_Row(0, n, v.data(), shown);
            break;
    }
}

int Sign(double x) {
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

// Rows shown under the selection flags 0x10 and 0x100.
std::vector<int> Selected_Rows(const std::vector<Oli_Table_Column>& cols,
                               const std::vector<std::vector<double>>& values, int nrows,
                               int flags) {
    std::vector<int> show(std::size_t(nrows), 0);
    const bool full = flags & OLI_TABLE_SELECT;
    // The full selection keeps the first and the last row. front and back need at least one row,
    // which OliTabelle has checked before it calls.
    if (full) show.front() = show.back() = 1;
    const int ncols = int(cols.size());
    const bool jump = Run_Jump_Column >= 0 && Run_Jump_Column < ncols &&
                      Oli_Column_Is_Numeric(cols[std::size_t(Run_Jump_Column)]);
    // Comparisons use the values as printed, with factor and decimals applied, so that differences
    // the reader cannot see do not bring in rows.
    auto rounded = [&](int c, int k) {
        const Oli_Table_Column& col = cols[std::size_t(c)];
        return Round_To_Decimals(values[std::size_t(c)][std::size_t(k)] * col.factor, col.decimals);
    };
    for (int c = 0; c < ncols; ++c) {
        if (!Oli_Column_Is_Numeric(cols[std::size_t(c)])) continue;
        const std::vector<double>& v = values[std::size_t(c)];
        // The greatest and the least value of each numeric column are kept under either flag; the
        // tests further down belong to the full selection.
        for (int mode : {0, 1}) {
            const int r = Oli_Extreme_Row(mode, nrows, v.data(), nullptr);
            if (r >= 0) show[std::size_t(r)] = 1;
        }
        if (!full) continue;
        for (int k = 0; k + 2 < nrows; ++k) {
            const double a = rounded(c, k), b = rounded(c, k + 1), e = rounded(c, k + 2);
            // The signs of two successive steps find a turning point: 1, 3, 2 gives +1 and -1, so
            // the middle row is shown. A step of zero does not count as a turn.
            const int s1 = Sign(b - a), s2 = Sign(e - b);
            if (s1 && s2 && s1 != s2) show[std::size_t(k) + 1] = 1;
            // A change of sign between neighbours shows the rows on both sides of the zero
            // crossing. A value that rounds to zero has no sign and does not trigger it.
            if (Sign(a) && Sign(b) && Sign(a) != Sign(b))
                show[std::size_t(k)] = show[std::size_t(k) + 1] = 1;
            // Two neighbours with the same rounded value in the jump column but different values
            // here are the two sides of a jump, such as 5 and 7 at the same position; both are
            // needed to show it.
            if (jump && rounded(Run_Jump_Column, k) == rounded(Run_Jump_Column, k + 1) && a != b)
                show[std::size_t(k)] = show[std::size_t(k) + 1] = 1;
        }
    }
    return show;
}

bool All_Zero(const std::vector<Oli_Table_Column>& cols,
              const std::vector<std::vector<double>>& values, int row) {
    // Stays false in a table without numeric columns, so rows made only of texts or bars are never
    // dropped as zero rows.
    bool any = false;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        if (!Oli_Column_Is_Numeric(cols[c])) continue;
        any = true;
        const double x = values[c][std::size_t(row)];
        // Zero is judged as printed: 0.004 with two decimals and factor 1 counts as zero. A
        // special value counts as content and keeps the row.
        if (Special_Text(x) || Round_To_Decimals(x * cols[c].factor, cols[c].decimals) != 0.0)
            return false;
    }
    return any;
}

std::string Number_Text(double x, int w, int decimals) {
    return formatNumber(x, decimals == 0 ? kFormatNumberWhole : 0, w, 0, decimals);
}

// The leading blank is the gap between columns, so a cell takes w + 1 print positions. If both
// marks are set the underline wins, as only one code is opened and closed.
std::string Wrap_Marks(const std::string& s, int underline, int bold) {
    if (underline) return " ╬u"_cp + s + "╬r"_cp;
    if (bold) return " ╬b"_cp + s + "╬r"_cp;
    return " " + s;
}

std::string Text_Cell(const char* data, int row, int w, int width_field, int decimals, int stride) {
    // In a text column decimals can give a text length greater than the column's width. The text
    // is then laid out in that longer field and cut back to the column at the end.
    const bool wide = decimals > width_field;
    const int field = std::max((wide ? decimals : w) - 1, 0);
    std::string text;
    if (data) {
        // Without a stride the texts lie one after another in fields of the larger of the two
        // widths. strnlen stops at the step, so a text that fills its field needs no terminator.
        const int step = stride > 0 ? stride : std::max(width_field, decimals);
        const char* t = data + std::size_t(row) * std::size_t(std::max(step, 1));
        text.assign(t, strnlen(t, std::size_t(std::max(step, 1))));
    }
    if (text.size() > kTextCellMax) text = "?????";
    if (int(text.size()) > field) text.resize(std::size_t(field));
    std::string cell = "  " + text + Blanks(field - int(text.size()));
    // Control codes take bytes but no print position; these blanks make up for them so that the
    // next column stays in line.
    cell += Blanks(int(text.size()) - Printed(text));
    if (wide) {  // back to w + 1 print positions
        // With decimals 30, width_field 10 and w 12 the text is held to 29 bytes and the cell has
        // 31; cutting 18 leaves 13, which is w + 1.
        const int cut = decimals - w;
        if (cut > 0 && int(cell.size()) > cut)
            cell.resize(cell.size() - std::size_t(cut));
        else if (cut < 0)
            cell += Blanks(-cut);
    }
    return cell;
}

std::string Bar_Cell(const Oli_Bar_Set* bars, int row, int w, int underline) {
    // A column without data still fills its w + 1 positions, so the columns to its right keep
    // their place.
    if (!bars) return " " + Blanks(w);
    const Oli_Bar_Set& b = bars[row];
    std::string text;
    // A negative count prints dashes and a count of zero leaves the cell blank. A diameter index
    // outside the table prints as 0 instead of reading beyond it.
    if (b.count < 0) {
        text = "---  ";
    } else if (b.count > 0) {
        const double d =
            b.diameter_index >= 0 && b.diameter_index < 12 ? kDiameters[b.diameter_index] : 0.0;
        char buffer[80];
        if (b.bundle >= 2)
            Checked_Snprintf(buffer, sizeof buffer, " ╬b%s%d %s %.0f %der Bnd.╬r"_cp,
                             underline ? "╬u"_cp : "", b.count, "î"_cp, d, b.bundle);
        else
            Checked_Snprintf(buffer, sizeof buffer, " ╬b%s%d %s %.0f╬r"_cp,
                             underline ? "╬u"_cp : "", b.count, "î"_cp, d);
        text = buffer;
    }
    return " " + Right(text, w);
}

}  // namespace

bool Oli_Column_Is_Numeric(const Oli_Table_Column& column) {
    return Kind_Of(column.type) == Kind::Number;
}

// Mode 0 finds the greatest value, 1 the least, 2 the greatest magnitude and 3 the least. The
// comparison is strict, so the first of equal rows wins: 3, -7, 7 in mode 2 gives row 1. A null
// shown admits all rows; -1 comes back for a bad mode, null values or no row left.
int Oli_Extreme_Row(int mode, int n, const double values[], const int shown[]) {
    if (mode < 0 || mode > 3 || !values) return -1;
    int best = -1;
    double best_value = 0.0;
    for (int i = 0; i < n; ++i) {
        if ((shown && !shown[i]) || Is_Passed_Over(values[i])) continue;
        const double x = mode >= 2 ? std::fabs(values[i]) : values[i];
        const bool better = mode == 0 || mode == 2 ? x > best_value : x < best_value;
        if (best < 0 || better) best = i, best_value = x;
    }
    return best;
}

// Measures text for centring. A code is two bytes and is stepped over; the characters between "/"
// or "\" and "r" are set smaller and count four fifths. The deduction is cut to whole positions:
// five such characters save one, four save none.
int Oli_Visible_Width(const char* text) {
    if (!text) return 0;
    int raised = 0;
    bool in = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '\xCE' && p[1]) {
            if (p[1] == '/' || p[1] == '\\') in = true;
            if (p[1] == 'r') in = false;
            ++p;
            continue;
        }
        if (in) ++raised;
    }
    return OLI_getPrintedLength(text) - int(0.2 * raised);
}

namespace {

// The cell of the row of data; text_stride the bytes between two texts
// (-1: the text field's width).
std::string Cell(const Oli_Cell_Format& format, const void* data, int row, int text_stride) {
    const char* type = format.type;
    const int w = format.w, width_field = format.width_field, decimals = format.decimals;
    const double factor = format.factor;
    const int underline = format.underline, bold = format.bold;
    const int* footnote_key = format.footnote_key;
    std::string mark;
    const Footnote* note = nullptr;
    if (footnote_key) {
        // Oli_Footnote_Add refuses a key that is already listed, so at most one note matches.
        // Counting the use here is what makes the note appear below the table. An unknown key
        // gives a mark without a name.
        for (Footnote& f : Footnotes)
            if (f.key == *footnote_key) note = &f, ++f.uses;
        mark = "╬/"_cp + std::string(note ? note->name : "") + "╬r"_cp;
    }
    std::string cell;
    std::string number;
    switch (Kind_Of(type ? type : "ZZ")) {
        case Kind::Text:
            cell = Text_Cell(static_cast<const char*>(data), row, w, width_field, decimals,
                             text_stride);
            break;
        case Kind::Char: {
            std::string s = Blanks(w);
            // One character per row, set in the middle of the field: position 2 for w 5, position
            // 0 for w 1.
            if (data && w > 0) s[std::size_t(w * 0.5)] = static_cast<const char*>(data)[row];
            cell = " " + s;
            break;
        }
        case Kind::Bars:
            cell = Bar_Cell(static_cast<const Oli_Bar_Set*>(data), row, w, underline);
            break;
        case Kind::Running:
            // For a running number decimals holds the first number, at least 1: with 5 the rows
            // read 5, 6, 7.
            number = formatNumber(row + std::max(decimals, 1), kFormatNumberWhole, w, 0, 0);
            break;
        case Kind::Number: {
            const double x = data ? static_cast<const double*>(data)[row] : 0.0;
            // The stored value is tested before the factor is applied, otherwise a factor of 1000
            // would hide a special value and print it as a huge number.
            if (const char* special = Special_Text(x)) {
                number = Right(special, w);
            } else {
                number = Number_Text(x * factor, w, decimals);
                // In columns with this unit a vanishing value prints as a single dash in the
                // middle of the field instead of a zero.
                if (std::strstr(type, "cm╬/2"_cp) && std::fabs(x) <= 1e-8) {
                    const std::size_t at = std::size_t(number.size() * 0.5);
                    number.assign(number.size(), ' ');
                    if (at < number.size()) number[at] = '-';
                }
            }
            break;
        }
    }
    // Text, character and bar cells begin with at least one blank, so an empty cell here means
    // that the result is in number.
    const bool numeric = cell.empty();
    if (!footnote_key) return numeric ? Wrap_Marks(number, underline, bold) : cell;
    if (Footnotes.empty()) return (numeric ? Wrap_Marks(number, underline, bold) : cell) + mark;
    if (!numeric) return cell;
    const int longest = Longest_Footnote_Name();
    // Derive_Columns has widened the column by the longest name. Taking that many leading
    // positions off the number and filling up behind the mark keeps the digits aligned: w 10,
    // longest 2 and a name of 1 give 8 + 1 + 1 positions.
    number.erase(0, std::min(number.size(), std::size_t(longest)));
    const int name = note ? int(std::strlen(note->name)) : 0;
    return Wrap_Marks(number, underline, bold) + mark + Blanks(longest - name);
}

}  // namespace

std::string Oli_Table_Cell_Text(const Oli_Cell_Format& f, const void* data, int row) {
    return Cell(f, data, row, -1);
}

// The out buffer must have room for Oli_Table_Cell_Max + 1 bytes. Footnote references count as
// uses here just as in a printed table.
void Oli_Table_Cell(const char* type, const void* data, int row, int w, int width_field,
                    int decimals, double factor, int underline, int bold, char* out,
                    const int* footnote_key) {
    if (!out) return;
    const std::string cell = Oli_Table_Cell_Text(
        {type, w, width_field, decimals, factor, underline, bold, footnote_key}, data, row);
    Str_Copy_N(out, cell.c_str(), Oli_Table_Cell_Max + 1);
}

// The array must be null or come from an earlier call, since it is reallocated. All n columns are
// set back to the default, also those filled before, so allocate first and fill afterwards.
void Oli_Table_Columns_Alloc(int n, Oli_Table_Column** array) {
    if (!array) return;
    n = std::max(n, 0);
    *array = static_cast<Oli_Table_Column*>(
        Mem_Realloc_Or_Exit(*array, std::size_t(n) * sizeof(Oli_Table_Column), 1));
    for (int i = 0; i < n; ++i) (*array)[i] = kDefaultColumn;
    Allocated_Columns = n;
}

void Oli_Table_Columns_Free(Oli_Table_Column** array) {
    if (array) Mem_Free_Null(array);
}

void Oli_Set_Long_Table_Rows(int n) {
    Long_Table_Rows = n;
}

// Fields are overwritten without being read, so the structure may be uninitialised. The shown
// array belongs to the options and is released by Oli_Table_Options_Free. With no rows it stays
// null, which OliTabelle takes as every row allowed.
void Oli_Table_Options_Init(Oli_Table_Options* options, int nrows) {
    if (!options) return;
    *options = Oli_Table_Options{0, nullptr, nullptr, nullptr, -1, 0, nullptr};
    if (nrows > 0) {
        options->shown =
            static_cast<int*>(Mem_Realloc_Or_Exit(nullptr, std::size_t(nrows) * sizeof(int), 0));
        std::fill(options->shown, options->shown + nrows, 1);
    }
}

void Oli_Table_Options_Free(Oli_Table_Options* options) {
    if (options) Mem_Free_Null(&options->shown);
}

// Returns the new number of notes, 0 if the name is already listed, or -1 if the key belongs to
// another name. Names are compared over the nine characters that are stored. On 0 or -1 the list
// stays as it was.
int Oli_Footnote_Add(int key, const char* name, const char* text) {
    if (!name) name = "";
    for (const Footnote& f : Footnotes) {
        if (!std::strncmp(f.name, name, sizeof f.name - 1)) return 0;
        if (f.key == key) return -1;
    }
    Footnote f{};
    Str_Copy_N(f.name, name, sizeof f.name);
    Str_Copy_N(f.text, text ? text : "", sizeof f.text);
    f.key = key;
    if (Footnotes.size() == Footnotes.capacity()) Footnotes.reserve(Footnotes.size() + 5);
    Footnotes.push_back(f);
    return int(Footnotes.size());
}

int Oli_Footnote_Count() {
    return int(Footnotes.size());
}

// Clearing also drops the use counts and the room that Derive_Columns adds for names, so columns
// with footnote keys become narrower again.
void Oli_Footnotes_Clear() {
    Footnotes.clear();
    Footnotes.shrink_to_fit();
}

namespace {

// A column's marked rows, its least width, sum and unit, and its width.
struct Derived {
    int underline[2] = {-1, -1};
    int bold[2] = {-1, -1};
    int min_width = 0;
    double sum = 0.0;
    std::string unit;
    int w = 0;
};

// Marks, minimum widths, sums and widths of the columns.
std::vector<Derived> Derive_Columns(const std::vector<Oli_Table_Column>& cols,
                                    const std::vector<std::vector<double>>& values,
                                    const std::vector<int>& show, int nrows, int flags) {
    std::vector<Derived> d(cols.size());
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const Oli_Table_Column& col = cols[c];
        d[c].unit = Unit_Of(col);
        if (!Oli_Column_Is_Numeric(col)) continue;
        const std::vector<double>& v = values[c];
        // Marks are sought among the shown rows, so that a marked row is not a hidden one. The
        // least width and the sum below take in hidden rows too.
        Mark_Rows(col.underline_mark, v, show.data(), d[c].underline);
        Mark_Rows(col.bold_mark, v, show.data(), d[c].bold);
        // The number of greatest magnitude is formatted without a field to get its natural length.
        // If that is 7 positions, the column becomes at least 8 wide.
        if (flags & OLI_TABLE_WIDEN) {
            const int r = Oli_Extreme_Row(2, nrows, v.data(), nullptr);
            if (r >= 0)
                d[c].min_width =
                    Printed(Number_Text(v[std::size_t(r)] * col.factor, 0, col.decimals)) + 1;
        }
        // Values are summed after the factor. One 2e100 turns the whole sum into 2e100, which
        // prints as "n.e.", and ends the loop; -2e100 and -3e100 add nothing.
        if (col.sum) {
            for (double x : v) {
                const double p = x * col.factor;
                if (Is(d[c].sum, 2e100)) break;
                if (Is(p, 2e100)) {
                    d[c].sum = 2e100;
                } else if (!Is(p, -2e100) && !Is(p, -3e100)) {
                    d[c].sum += p;
                }
            }
        }
    }

    // Widths.
    const int longest_note = Longest_Footnote_Name();
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const Oli_Table_Column& col = cols[c];
        int w = col.width;
        // A column grows to fit its title and unit. With width 5, a title of 6 and a unit of 2 in
        // the second column the result is the greatest of 5, 7 and 3. Fixed widths skip this step,
        // but the least width and the footnote names can still widen the column.
        if (!(flags & OLI_TABLE_FIXED_WIDTHS)) {
            const char* title =
                col.title[0] == '-' || col.title[0] == '+' ? col.title + 1 : col.title;
            w = std::max({w, Oli_Visible_Width(title) + (c > 0 ? 1 : 0),
                          Oli_Visible_Width(d[c].unit.c_str()) + 1});
        }
        w = std::max(w, d[c].min_width);
        if (col.footnote_keys && !Footnotes.empty()) w += longest_note;
        d[c].w = w;
    }
    return d;
}

// The row of the columns' sums, the first column without a sum marked.
void Print_Sums_Row(FILE* file, const std::vector<Oli_Table_Column>& cols,
                    const std::vector<Derived>& d) {
    bool marked = false;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const int w = d[c].w;
        std::string cell;
        if (cols[c].sum && Oli_Column_Is_Numeric(cols[c])) {
            cell = Is(d[c].sum, 2e100) ? Right("n.e. ", w)
                                       : Number_Text(d[c].sum, w, cols[c].decimals);
        } else {
            cell = Blanks(w);
            if (!marked && w > 0) {
                const bool running = Kind_Of(cols[c].type) == Kind::Running;
                // The mark goes under the last digit of a running number, otherwise to the second
                // position, or to the first if the column is one wide.
                cell[running ? std::size_t(w - 1) : std::size_t(std::min(1, w - 1))] = '\xB2';
                marked = true;
            }
        }
        Fprintf_If_Open(file, " %s", cell.c_str());
    }
    Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f }"_cp, 0.0, 0.0);
    Fprintf_If_Open(file, "\n");
}

// The footnotes used in the table and the caller's footer lines.
void Print_Footnotes_And_Footer(FILE* file, int nfooter, char* footer[]) {
    if (!Footnotes.empty()) {
        // Room is reserved for the whole list at once, 0.286 cm a note, whether or not a note was
        // used.
        OLI_reserveSpaceCM(file, float(double(Footnotes.size()) * 0.286));
        OLI_setYPositionCM(file, 1, -0.114f);
        for (const Footnote& f : Footnotes)
            if (f.uses > 0) Oli_One_Line_Text(file, "╬/%s╬r %s"_cp, f.name, f.text);
        OLI_setYPositionCM(file, 1, 0.228f);
        Oli_Set_Left_Margin(file, Oli_Get_Left_Margin());
    }
    if (nfooter > 0 && footer) {
        OLI_reserveSpaceCM(file, float(nfooter * 0.286));
        OLI_setYPositionCM(file, 1, -0.19f);
        for (int i = 0; i < nfooter; ++i) Oli_One_Line_Text(file, "%s", footer[i] ? footer[i] : "");
        OLI_setYPositionCM(file, 1, 0.19f);
    }
}

// The group, title and unit rows of the table's head.
struct Header_Rows {
    bool has_groups = false;
    std::string group_row, title_row, unit_row;
};

Header_Rows Table_Header(const std::vector<Oli_Table_Column>& cols, const std::vector<Derived>& d) {
    Header_Rows h;
    bool& has_groups = h.has_groups;
    std::string &group_row = h.group_row, &title_row = h.title_row, &unit_row = h.unit_row;
    for (const Oli_Table_Column& col : cols) has_groups = has_groups || col.group_title[0];
    for (std::size_t c = 0; c < cols.size(); ++c) {
        const std::string sep = c > 0 ? " " : "";
        const Oli_Table_Column& col = cols[c];
        title_row += sep + Title_Field(col, d[c].w);
        unit_row += sep + Centred(d[c].unit, d[c].w, col.decimals);
        // A group title "=" continues the group on its left, whose field already spans this
        // column. In the first column there is no such group, so it becomes a blank field.
        if (!has_groups || (c > 0 && col.group_title[0] == '=')) continue;
        if (!col.group_title[0] || col.group_title[0] == '=') {
            group_row += sep + Blanks(d[c].w);
            continue;
        }
        // The group field covers its columns and the blanks between them: widths 8, 8 and 10 give
        // 8 + 9 + 11 = 28.
        int gw = d[c].w;
        for (std::size_t j = c + 1; j < cols.size() && cols[j].group_title[0] == '='; ++j)
            gw += d[j].w + 1;
        group_row += sep + Centred(col.group_title, gw, 0);
    }
    return h;
}

// The greatest and the least number of the shown rows of every numeric
// column: column and row, -1 where there is none.
struct Table_Extremes {
    int max_col = -1, max_row = -1, min_col = -1, min_row = -1;
};

Table_Extremes Extremes_Of(const std::vector<Oli_Table_Column>& cols,
                           const std::vector<std::vector<double>>& values,
                           const std::vector<int>& show, int nrows) {
    Table_Extremes x;
    int &max_col = x.max_col, &max_row = x.max_row, &min_col = x.min_col, &min_row = x.min_row;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        if (!Oli_Column_Is_Numeric(cols[c])) continue;
        const std::vector<double>& v = values[c];
        const int hi = Oli_Extreme_Row(0, nrows, v.data(), show.data());
        const int lo = Oli_Extreme_Row(1, nrows, v.data(), show.data());
        // Columns are compared by their stored values, without the factor. On a tie the leftmost
        // column and its first such row stay.
        if (hi >= 0 && (max_col < 0 ||
                        v[std::size_t(hi)] > values[std::size_t(max_col)][std::size_t(max_row)]))
            max_col = int(c), max_row = hi;
        if (lo >= 0 && (min_col < 0 ||
                        v[std::size_t(lo)] < values[std::size_t(min_col)][std::size_t(min_row)]))
            min_col = int(c), min_row = lo;
    }
    return x;
}

}  // namespace

void OliTabelle(FILE* file, int ncols, int nrows, const Oli_Table_Column columns[],
                const int shown[], const int separators[], int mark, int flags,
                const int caption_counts[3], char* captions[], int nfooter, char* footer[]) {
    if (!file || !columns || ncols < 1 || nrows < 1) {
        // An empty table ends with the same flags as a printed one, so what follows looks the same
        // in both cases.
        if (flags & OLI_TABLE_FLAGS_640) OLI_setFlags(file, 896);
        return;
    }
    if (ncols > Allocated_Columns) {
        // The caller's array holds fewer records than it names: report and
        // write nothing rather than read beyond it.
        Message_Set_Mode(0);
        Message_Printf(
            "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
        return;
    }
    const std::vector<Oli_Table_Column> cols(columns, columns + ncols);

    // A request for 896 wins over both a request for 640 and the row limit.
    if (flags & OLI_TABLE_FLAGS_896)
        OLI_setFlags(file, 896);
    else if ((flags & OLI_TABLE_FLAGS_640) || nrows >= Long_Table_Rows)
        OLI_setFlags(file, 640);

    // Non-numeric columns keep an empty vector, so values[c] may be read only after
    // Oli_Column_Is_Numeric.
    std::vector<std::vector<double>> values(cols.size());
    for (std::size_t c = 0; c < cols.size(); ++c)
        if (Oli_Column_Is_Numeric(cols[c])) values[c] = Values_Of(cols[c], nrows);

    // Shown rows.
    std::vector<int> show(std::size_t(nrows), 1);
    if (flags & (OLI_TABLE_SELECT | OLI_TABLE_EXTREMES))
        show = Selected_Rows(cols, values, nrows, flags);
    // The caller's list comes after the automatic selection and can only hide rows, not bring back
    // one that was left out. Marks and extremes are sought after this, in the final set.
    if (shown)
        for (int i = 0; i < nrows; ++i)
            if (!shown[i]) show[std::size_t(i)] = 0;

    // Marks, minimum widths, sums and widths.
    const std::vector<Derived> d = Derive_Columns(cols, values, show, nrows, flags);
    bool any_sum = false;
    for (const Oli_Table_Column& col : cols)
        any_sum = any_sum || (col.sum && Oli_Column_Is_Numeric(col));

    // Header rows.
    const Header_Rows head = Table_Header(cols, d);
    const bool has_groups = head.has_groups;
    const std::string &group_row = head.group_row, &title_row = head.title_row,
                      &unit_row = head.unit_row;

    if (!(flags & OLI_TABLE_NO_MOVES)) OLI_setYPositionCM(file, 1, 0.1f);

    // Block head.
    int counts[3] = {0, 0, 0};
    // The counts stay zero unless both arrays are given, so the caption loop below never touches a
    // null array. The three groups of captions follow each other in captions.
    if (caption_counts && captions)
        for (int i = 0; i < 3; ++i) counts[i] = std::max(caption_counts[i], 0);
    Fprintf_If_Open(file, "#SHOWTABLE\n %d %d %d\n", counts[0], counts[1], counts[2]);
    for (int i = 0; i < counts[0] + counts[1] + counts[2]; ++i)
        Fprintf_If_Open(file, " %s\n", captions[i] ? captions[i] : "");
    // The last column is left out, as in the loop that writes the positions; the number announced
    // here must equal the number written there.
    int framed = 0;
    for (int c = 0; c + 1 < ncols; ++c) framed += cols[std::size_t(c)].framed ? 1 : 0;
    Fprintf_If_Open(file, " %d %d -1 -1 %d", has_groups ? 2 : 1, flags & OLI_TABLE_NO_UNITS ? 0 : 1,
                    framed);
    if (flags & OLI_TABLE_TAIL) Fprintf_If_Open(file, " 0 0 0 0 0 0 0 %d", 2);
    Fprintf_If_Open(file, "\n");
    if (ncols > 1) {
        // Positions are running sums of width plus gap: widths 4 and 8 put the lines at 5 and 14.
        // With more than one column the line is written even if no column is framed.
        int end = 0;
        for (int c = 0; c + 1 < ncols; ++c) {
            end += d[std::size_t(c)].w + 1;
            if (cols[std::size_t(c)].framed) Fprintf_If_Open(file, " %f", double(end));
        }
        Fprintf_If_Open(file, "\n");
    }
    if (has_groups) Fprintf_If_Open(file, " %s\n", Bounded(group_row).c_str());
    Fprintf_If_Open(file, " %s\n", Bounded(title_row).c_str());
    if (!(flags & OLI_TABLE_NO_UNITS)) Fprintf_If_Open(file, " %s\n", Bounded(unit_row).c_str());

    // The table's extreme numbers (mark argument).
    const Table_Extremes x = Extremes_Of(cols, values, show, nrows);
    const int max_col = x.max_col, max_row = x.max_row, min_col = x.min_col, min_row = x.min_row;
    // 999 makes the table's maximum bold, -999 the minimum, 999999 both, and 9999 underlines both.
    const bool bold_max = mark == 999 || mark == 999999;
    const bool bold_min = mark == -999 || mark == 999999;
    // Other marks beyond the column count underline one extreme: in a table of 6 columns 10
    // underlines the maximum and -10 the minimum, while marks from -6 to 6 have no effect here.
    const bool under_max = mark == 9999 || (mark > ncols && !bold_max && !bold_min);
    const bool under_min = mark == 9999 || (mark < -ncols && mark != -999);

    // Rows in print order.
    std::vector<int> order;
    // order holds row numbers of the data in printing order, so below place is a position on paper
    // and row an index into the caller's arrays.
    for (int i = 0; i < nrows; ++i) {
        const int row = flags & OLI_TABLE_REVERSE ? nrows - 1 - i : i;
        if (!show[std::size_t(row)]) continue;
        if ((flags & OLI_TABLE_NO_ZERO_ROWS) && All_Zero(cols, values, row)) continue;
        order.push_back(row);
    }
    for (std::size_t place = 0; place < order.size(); ++place) {
        const int row = order[place];
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const Oli_Table_Column& col = cols[c];
            const bool at_max = int(c) == max_col && row == max_row;
            const bool at_min = int(c) == min_col && row == min_row;
            const int underline = row == d[c].underline[0] || row == d[c].underline[1] ||
                                  (at_max && under_max) || (at_min && under_min);
            const int bold = row == d[c].bold[0] || row == d[c].bold[1] ||
                             (col.bold_rows && col.bold_rows[row]) || (at_max && bold_max) ||
                             (at_min && bold_min);
            const int* note = col.footnote_keys ? &col.footnote_keys[row] : nullptr;
            // Both widths are passed: d[c].w is the printed width, while col.width still gives the
            // distance between texts stored without a stride.
            const Oli_Cell_Format format{col.type,   d[c].w,    col.width, col.decimals,
                                         col.factor, underline, bold,      note};
            // Numbers come from the packed copy, where the stride is already resolved; other kinds
            // go to Cell with the caller's data and stride.
            const std::string cell = Cell(
                format, Oli_Column_Is_Numeric(col) ? values[c].data() : col.data, row, col.stride);
            Fprintf_If_Open(file, "%s", cell.c_str());
        }
        // Middle lines are looked up by printed place, separators by data row, so hiding or
        // reversing rows moves separators with their rows but not middle lines. No separator
        // follows the last printed row.
        if (Run_Middle_Lines && Run_Middle_Lines[place])
            Fprintf_If_Open(file, "\n ╬{╬L 0 -1 -1 %f %f }"_cp, 0.5, 0.5);
        if (separators && separators[row] && place + 1 < order.size())
            Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f }"_cp, 1.0, 1.0);
        Fprintf_If_Open(file, "\n");
    }

    if (any_sum) Print_Sums_Row(file, cols, d);

    Fprintf_If_Open(file, "#END_OF_TEXT\n");
    if (!(flags & OLI_TABLE_NO_MOVES)) OLI_setYPositionCM(file, 1, -0.4f);

    // The notes have to come after the rows, because the use counts that select them are raised
    // while the cells are built.
    Print_Footnotes_And_Footer(file, nfooter, footer);
    if (flags & OLI_TABLE_FLAGS_640) OLI_setFlags(file, 896);
}

// Takes nrows before ncols, the other way round from OliTabelle. Null options print all rows
// without marks, captions or footer.
void OliTabelle_With_Options(FILE* file, int nrows, int ncols, const Oli_Table_Column columns[],
                             const Oli_Table_Options* options) {
    if (!options) {
        OliTabelle(file, ncols, nrows, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
                   nullptr);
        return;
    }
    // OliTabelle has no parameters for these two, so they reach it through file-wide variables.
    // Both are set back after the call, otherwise a later direct call would use this table's lines
    // and jump column.
    Run_Middle_Lines = options->middle_lines;
    Run_Jump_Column = options->jump_column;
    OliTabelle(file, ncols, nrows, columns, options->shown, options->separators, 0, options->flags,
               nullptr, nullptr, options->footer_count, options->footer);
    Run_Middle_Lines = nullptr;
    Run_Jump_Column = -1;
}
