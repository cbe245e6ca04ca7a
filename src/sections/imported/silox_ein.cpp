/*
 * Writes the list of imported sections to a text file and reads single blocks of that file back
 * into the global thin-walled section record. Writing goes from Write_SILOX_EIN to a body function
 * for the section's kind, which finds a block in the section's text and turns the lines below it
 * into exchange rows. The block cursor is shared state, so one block must be used up before the
 * next is looked for. Reading goes through Read_Block, whose steps follow the order of the file,
 * nodes before the lines that refer to them. The name in g_name serves whoever opens the file
 * through Open_SILOX_EIN.
 */
#include "sections/imported/silox_ein.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "foundation/constants.h"
#include "foundation/textfields.h"
#include "foundation/wrxbase.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "sections/imported/qimport.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

constexpr int kRawLine = 512;  // one line of the exchange text

char g_name[100] = "SILOX.EIN";

// Formats through a fixed buffer, so one call can add at most 511 characters and a longer text is
// cut there. Use it for a single row, not for a whole block.
__attribute__((format(printf, 2, 3))) void Append(std::string& out, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    out += buffer;
}

// Transcribes the next `count` lines of the section's text under the block
// cursor through row(line, out); false when a line is missing or does not
// parse, so that a count never runs beyond what the text holds.
template <class Row>
bool Transcribe(std::string& out, long count, Row row) {
    char line[kRawLine];
    // Rows parsed before a failure stay in out, so a caller that gets false has to discard the
    // string it passed in.
    for (long i = 0; i < count; ++i)
        if (!QImport_Next_Line_Copy(line, sizeof line) || !row(line, out)) return false;
    return true;
}

// A counted block ("NODES", "LINES"): " %d /" and its rows, added to out
// only when the whole block could be transcribed.
template <class Row>
bool Counted_Block(std::string& out, const Imported_Section* s, const char* key, int* count,
                   Row row) {
    // A count of 0 is valid and yields just the count line; a negative count is treated like a
    // missing block.
    if (!QImport_Find_Block(s, key, count) || *count < 0) return false;
    std::string block;
    Append(block, " %d /\n", *count);
    if (!Transcribe(block, *count, row)) return false;
    out += block;
    return true;
}

bool Node_Row(const char* line, std::string& out) {
    int number;
    double y, z;
    if (std::sscanf(line, "%d%lf%lf", &number, &y, &z) != 3) return false;
    // The number is passed on unchanged because the LINES rows name their nodes by it; Node_Index
    // turns it into an array index on reading.
    Append(out, " %d %f %f /\n", number, y, z);
    return true;
}

bool Line_Row(const char* line, std::string& out) {
    int number, start, end;
    double t;
    if (std::sscanf(line, "%d%d%d%lf", &number, &start, &end, &t) != 4) return false;
    Append(out, " %d %d %d %f /\n", number, start, end, t);
    return true;
}

// NEWLINES row of the exchange file: number, start, end, 0, 0, e0, e1, e2,
// k, e5, e6, e7, e8, 1, e3, e4 (end angles in degrees), 0.
bool New_Line_Row(const char* line, std::string& out) {
    int number, start, end, k;
    double e[9];
    // The fields skipped with %*d are not counted by sscanf, so a full row gives 13 although it
    // holds more numbers.
    if (std::sscanf(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &number, &start, &end,
                    &e[0], &e[1], &e[2], &k, &e[5], &e[6], &e[7], &e[8], &e[3], &e[4]) != 13)
        return false;
    // The part number k moves to the front and the two end angles to the back, converted to
    // radians: 90 degrees is written as 1.570796. Read_Details undoes this order, so the two
    // functions must change together.
    Append(out, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", k, number, start, end, e[0], e[1],
           e[2], e[5], e[6], e[7], e[8], e[3] * kRadians_Per_Degree, e[4] * kRadians_Per_Degree);
    return true;
}

bool Poly_Point_Row(const char* line, std::string& out) {
    int number;
    double v[3];
    if (std::sscanf(line, "%d%lf%lf%lf", &number, &v[0], &v[1], &v[2]) != 4) return false;
    Append(out, " %d %f %f %f /\n", number, v[0], v[1], v[2]);
    return true;
}

// FEMVALUES of the cross-section program: q and up to ten values g1..g10.
// The code says which values are given: 4 the torsion constant (f1), 8 the
// warping constant (f2), 0x20 the shear-centre values (f3..f8).
std::string Fem_Values_Line(const Imported_Section* s) {
    int code = 0;
    double f[8] = {};
    char line[kRawLine];
    if (QImport_Find_Block(s, "FEMVALUES", nullptr) && QImport_Next_Line_Copy(line, sizeof line)) {
        int q = 0;
        double g[11] = {};
        // r counts q as well, so r == 11 means that all ten values were read, and r == 3 that g1
        // and g2 were.
        int r = std::sscanf(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &q, &g[1], &g[2], &g[3],
                            &g[4], &g[5], &g[6], &g[7], &g[8], &g[9], &g[10]);
        if (r == 11 && q > 9) {
            // 44 is 4 + 8 + 0x20, all three groups given. g3 and g4 have no place in the exchange
            // line, so f3 takes g5 and f8 takes g10.
            code = 44;
            const int from[8] = {1, 2, 5, 6, 7, 8, 9, 10};
            for (int i = 0; i < 8; ++i) f[i] = g[from[i]];
        } else if ((r == 11 && q >= 2 && q <= 9) || (r >= 3 && r <= 10 && q >= 2)) {
            // 12 is 4 + 8. A line "5 12.5 340" gives r = 3 and q = 5 and lands here, with f1 =
            // 12.5 and f2 = 340.
            code = 12;
            f[0] = g[1];
            f[1] = g[2];
        } else if ((r == 2 && q >= 1) || (r >= 3 && q == 1)) {
            code = 4;
            f[0] = g[1];
        }
    }
    std::string out;
    // The line is written even without a FEMVALUES block, as code 0 and eight zeros, because
    // Read_Details expects a line at this place.
    Append(out, " %d %f %f %f %f %f %f %f %f /\n", code, f[0], f[1], f[2], f[3], f[4], f[5], f[6],
           f[7]);
    return out;
}

// Body of a thin-walled section's block.
std::string Thin_Walled_Body(const Imported_Section* s, int detail) {
    std::string out;
    int n = 0, m = 0;
    // The " -1" stands where the reader expects the count. Read_Item_Count rejects it, so a
    // section without nodes or lines fails on reading instead of being taken for an empty one.
    if (!Counted_Block(out, s, "NODES", &n, Node_Row)) return out + " -1\n";
    if (!Counted_Block(out, s, "LINES", &m, Line_Row)) return out + " -1\n";
    if (detail) {
        std::string rows;
        Append(rows, " %d /\n", m);
        const bool found = QImport_Find_Block(s, "NEWLINES", nullptr);
        // The rows are counted by m from LINES, not by a count of the NEWLINES block itself. The
        // block must be found before Transcribe runs, since that sets the cursor; after a failure
        // the partial rows are dropped and " -1" takes their place.
        out += found && Transcribe(rows, m, New_Line_Row) ? rows : " -1\n";
        out += Fem_Values_Line(s);
    }
    return out;
}

// Body of a thick-walled section's block: polygon 0 and k holes.
std::string Thick_Walled_Body(const Imported_Section* s) {
    std::string out;
    int k = 0;
    if (!QImport_Find_Block(s, "POLYS", &k) || k < 0) return " -1\n";
    Append(out, " %d /\n", k);
    char line[kRawLine];
    // The loop includes k because the outline comes before the holes: k = 2 means three polygons.
    // A failure in any of them gives up the whole body, including polygons already transcribed.
    for (long i = 0; i <= k; ++i) {
        int p = 0;
        if (!QImport_Next_Line_Copy(line, sizeof line) || std::sscanf(line, "%d", &p) != 1 || p < 0)
            return " -1\n";
        Append(out, " %d /\n", p);
        if (!Transcribe(out, p, Poly_Point_Row)) return " -1\n";
    }
    return out;
}

// ------------------------------------------------------------- reader

// One line of at most size - 1 characters (the rest is skipped); false at
// the end of the file.
bool Next_Line(FILE* f, char* buffer, int size) {
    const int stored = Read_Line(f, buffer, size);
    return stored > 1 || (stored == 1 && !std::feof(f));
}

// A count line " %d /"; false when it gives none.
bool Read_Count(FILE* f, int* count) {
    char line[100];
    // The trailing " /" is not checked, and a negative number passes. The callers decide what it
    // means: Read_Item_Count fails on it, Read_Details takes it as no rows.
    return Next_Line(f, line, sizeof line) && std::sscanf(line, " %d", count) == 1;
}

// Index of the first of the n nodes with this number, or -1.
int Node_Index(const DWQB_Section& m, int n, int number) {
    for (int i = 0; i < n; ++i)
        if (m.node_id[i] == number) return i;
    return -1;
}

// Count of nodes or lines, 0..100; more are reported to the print list.
bool Read_Item_Count(FILE* f, FILE* print, int* count, const char* too_many) {
    if (!Read_Count(f, count) || *count < 0) return false;
    // 100 is accepted and 101 is reported. The limit must hold before the loops in Read_Block fill
    // their arrays by this count.
    if (*count <= SILOX_MAX_ITEMS) return true;
    if (print) std::fprintf(print, " %s\n", too_many);
    return false;
}

// NEWLINES rows and the FEMVALUES line of a detailed block.
bool Read_Details(FILE* file, int lines, int* part_numbers, double* plates, int* flags_out,
                  DWQB_Section& m) {
    char line[200];
    int rows = 0;
    if (!Read_Count(file, &rows)) return false;
    // A count of -1, written when NEWLINES was missing, skips the loop and leaves the default
    // plates set by Read_Block. The bound by lines keeps the writes inside the caller's arrays,
    // which are filled for that many lines.
    for (int i = 0; i < rows && i < lines; ++i) {
        double r[9];
        if (!Next_Line(file, line, sizeof line) ||
            std::sscanf(line, " %d %*d %*d %*d %lf %lf %lf %lf %lf %lf %lf %lf %lf",
                        &part_numbers[i], &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7],
                        &r[8]) != 10)
            return false;
        // Thicknesses, rise, radii and end angles: none beyond what a section has.
        for (double v : r)
            if (!QImport_Length_Fits(v)) return false;
        // Thickness at both ends, rise, end angles, further plate values.
        const double plate[9] = {r[0], r[1], r[2], r[7], r[8], r[3], r[4], r[5], r[6]};
        std::memcpy(plates + 9 * i, plate, sizeof plate);
    }

    int code = 0;
    double f[8] = {};
    if (!Next_Line(file, line, sizeof line)) return false;
    const int items = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &code, &f[0], &f[1],
                                  &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]);
    if (items < 1) return false;
    // sscanf accepts "nan" and "inf" as numbers, so a successful read does not yet mean a usable
    // value.
    for (int i = 0; i + 1 < items; ++i)
        if (!std::isfinite(f[i])) return false;
    int flags = 0;
    // Each group needs both its bit in the code and enough numbers read, so a short line cannot
    // pass a default zero off as a given value. Entries without their flag are not written here;
    // look at the flags before using them.
    if ((code & 4) && items >= 2) {
        flags |= DWQB_FLAG_GIVEN_IT;
        DWQB_Value(m.values, 9) = f[0];
    }
    if ((code & 8) && items >= 3) {
        flags |= DWQB_FLAG_GIVEN_IW;
        DWQB_Value(m.values, 30) = f[1];
    }
    if ((code & 0x20) && items >= 9) {
        flags |= DWQB_FLAG_GIVEN_SHEAR_CENTRE;
        const int to[6] = {29, 23, 24, 26, 27, 28};
        for (int i = 0; i < 6; ++i) DWQB_Value(m.values, to[i]) = f[2 + i];
    }
    m.flags = flags;
    if (flags_out) *flags_out = flags;
    return true;
}

bool Read_Block(FILE* file, FILE* print, int* part_numbers, double* plates, int* flags_out,
                DWQB_Section& m) {
    char line[100];
    int kind = 0, detail = 0;
    if (!Next_Line(file, line, sizeof line)) return false;
    // A missing second number means no details, and any positive one counts as 1. %i also takes
    // octal and hexadecimal forms, so "010" would be read as 8.
    switch (std::sscanf(line, " %i %i", &kind, &detail)) {
        case 1:
            detail = 0;
            break;
        case 2:
            detail = detail > 0;
            break;
        default:
            return false;
    }
    const int available = QImport_Available();
    m.kind = kind;
    m.reserved[0] = m.reserved[1] = 0;

    if (!Next_Line(file, line, sizeof line)) return false;
    // The name runs to the next quote or the end of the line and is cut to fit the field. Without
    // an opening quote the name set by the caller stays.
    if (const char* open = std::strchr(line, '\'')) {
        size_t length = std::strcspn(open + 1, "'\r\n");
        if (length > sizeof m.name - 1) length = sizeof m.name - 1;
        std::memcpy(m.name, open + 1, length);
        m.name[length] = '\0';
    }

    int n = 0;
    if (!Read_Item_Count(file, print, &n, "Es sind zuviele Knoten im X7-SILOX-Profil vorhanden."))
        return false;
    for (int i = 0; i < n; ++i)
        if (!Next_Line(file, line, sizeof line) ||
            std::sscanf(line, " %d%f%f", &m.node_id[i], &m.node_y[i], &m.node_z[i]) != 3 ||
            !QImport_Length_Fits(m.node_y[i]) || !QImport_Length_Fits(m.node_z[i]))
            return false;

    int lines = 0;
    if (!Read_Item_Count(file, print, &lines,
                         "Es sind zuviele Kanten im X7-SILOX-Profil vorhanden."))
        return false;
    for (int i = 0; i < lines; ++i) {
        int start = 0, end = 0;
        if (!Next_Line(file, line, sizeof line) ||
            std::sscanf(line, " %d%d%d%f", &m.line_id[i], &start, &end, &m.line_thickness[i]) !=
                4 ||
            !QImport_Length_Fits(m.line_thickness[i]))
            return false;
        // The record holds array indices, not node numbers: with nodes 10, 20 and 30, a line from
        // 10 to 30 gets start 0 and end 2. A line naming an unknown node fails the block.
        m.line_start[i] = Node_Index(m, n, start);
        m.line_end[i] = Node_Index(m, n, end);
        if (m.line_start[i] < 0 || m.line_end[i] < 0) return false;
        part_numbers[i] = 0;
        double* p = plates + 9 * i;
        // A plate of constant thickness without rise or angles is the default, which Read_Details
        // overwrites where a detailed row exists.
        p[0] = p[1] = m.line_thickness[i];
        for (int k = 2; k < 9; ++k) p[k] = 0.0;
    }

    if (available && detail && !Read_Details(file, lines, part_numbers, plates, flags_out, m))
        return false;
    // The counts are set last, so after a failure they are still 0 and the partly filled arrays
    // are not taken for a section.
    m.line_count = lines;
    m.node_count = n;
    return true;
}

}  // namespace

// The result points into g_name itself, so a later successful call changes the text behind it.
const char* Set_SILOX_EIN_Name(const char* name) {
    if (!QImport_Plain_File_Name(name)) return nullptr;
    Copy_String_Field(name, g_name, sizeof g_name, 0);
    return g_name;
}

// The caller checks the result for null and closes the file.
FILE* Open_SILOX_EIN(const char* mode) {
    return Fopen_Base(g_name, mode);
}

void Write_SILOX_EIN() {
    FILE* f = Open_SILOX_EIN("w");
    if (f == nullptr) {
        Init_Message();
        Fill_Message("Dateieröffnungsfehler:"_cp);
        Fill_Message("");
        Fill_Message("Die Querschnittsdatei kann");
        Fill_Message("nicht erzeugt werden!");
        Draw_Message();
        return;
    }
    const int detail = QImport_Program_Present() ? 1 : 0;
    const int count = QImport_Section_Count();
    // Sections are numbered from 1, and the number is the block's key: section 12 is written under
    // "#Q000012". A kind other than 1 or 2 gets its header lines without a body.
    for (int c = 1; c <= count; ++c) {
        const Imported_Section* s = QImport_Section_By_Number(c);
        std::fprintf(f, "\n#Q%06d\n %d %d /\n '%s' /\n", c, s->kind, detail, s->name);
        if (s->kind == 1)
            std::fputs(Thin_Walled_Body(s, detail).c_str(), f);
        else if (s->kind == 2)
            std::fputs(Thick_Walled_Body(s).c_str(), f);
    }
    std::fclose(f);
}

// The record is reset before the arguments are checked, so a failed call leaves no node or line
// count of the previous section. part_numbers needs room for SILOX_MAX_ITEMS integers and plates
// for nine times as many reals, since up to 100 lines are filled before the caller learns their
// number. The kind is stored but does not steer the reading: the block must have the node and line
// layout.
int Read_SILOX_EIN_Section(FILE* file, FILE* print, int* part_numbers, double* plates,
                           int* flags_out) {
    DWQB_Section& m = DWQB_Global_Section;
    std::snprintf(m.name, sizeof m.name, " ?????");
    m.kind = 1;
    m.reserved[0] = m.reserved[1] = -1;
    m.flags = 0;
    m.line_count = m.node_count = 0;
    if (flags_out) *flags_out = 0;
    if (file == nullptr || part_numbers == nullptr || plates == nullptr) return 1;
    return Read_Block(file, print, part_numbers, plates, flags_out, m) ? 0 : 1;
}
