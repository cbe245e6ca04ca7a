/*
 * Writes imported sections into an open print-list file by scanning the raw text each section
 * keeps. The drawing form parses and checks all nodes and plates before its first output, so a
 * broken section leaves no half-written block. The value form builds a temporary line model from
 * the NEWLINES rows and falls back to the drawing form when that gives no outline. Block reading
 * runs through one cursor shared by all sections, so a block is read to its end before the next is
 * searched; single values can be looked up at any time.
 */
#include "sections/imported/imported_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/files/line_model.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "sections/drawing/profil_graphic.h"
#include "sections/drawing/profil_line_model.h"

namespace {

// Glyph codes of the print font: the two principal axes.
constexpr const char* kAxis1 = "\xC1";
constexpr const char* kAxis2 = "\xD3";
// Glyph of the warping ordinate.
constexpr const char* kOmega = "\xD0";

// Longer rows are cut to 255 characters; the cut part is dropped and does not come back as a row
// of its own.
constexpr int kLineSize = 256;

// Shared by all later drawings. It is multiplied by the area of the print box: a full box of 7 by
// 9 gives 1710 * 63 = 107730. The value form does not use it.
int graphic_density = 1710;

// A point as the section's text gives it, in cm. The number is the text's own and need not match
// the position in the vector.
struct Node {
    int number;
    double y, z;
};

// A plate between two nodes, thickness in cm. a and b point into the node vector, so they may be
// set only once that vector is complete and it must not change afterwards.
struct Plate {
    int number, start, end;
    double t;
    const Node* a;
    const Node* b;
};

// Reads the rows of a block of the section's text with a scanner; false when
// the block is missing or a row is missing or does not parse.
template <class Row, class Scan>
bool Read_Rows(const Imported_Section* section, const char* keyword, std::vector<Row>& rows,
               Scan scan) {
    // A header without a number sets this to -1. The loop then does not run and the result is true
    // with no rows, so callers that need rows test for an empty vector themselves.
    int count = 0;
    if (!QImport_Find_Block(section, keyword, &count)) return false;
    char line[kLineSize];
    for (int i = 0; i < count; ++i) {
        // Zeroed for each row, so fields the scanner does not fill, such as the node pointers of a
        // plate, start as null.
        Row row{};
        // On failure the rows read so far stay in the vector; callers use it only after a true
        // result.
        if (QImport_Next_Line_Copy(line, sizeof line) == nullptr || !scan(line, row)) return false;
        rows.push_back(row);
    }
    return true;
}

bool Read_Nodes(const Imported_Section* section, std::vector<Node>& nodes) {
    return Read_Rows(section, "NODES", nodes, [](const char* line, Node& n) {
        // The number and both coordinates must parse; further text on the row is ignored.
        return std::sscanf(line, "%d%lf%lf", &n.number, &n.y, &n.z) == 3 &&
               QImport_Length_Fits(n.y) && QImport_Length_Fits(n.z);
    });
}

// The first match wins when a number occurs twice, whereas Node_Index takes the last. The pointer
// is valid as long as the vector is not changed.
const Node* Node_By_Number(const std::vector<Node>& nodes, int number) {
    for (const Node& n : nodes)
        if (n.number == number) return &n;
    return nullptr;
}

// The caption flags and lines; with mode bit 4 the flags "0 0 0" alone.
void Write_Caption(FILE* f, const Imported_Section* s, int mode) {
    if (mode & QPRINT_NO_CAPTION) {
        std::fprintf(f, "0 0 0\n");
        return;
    }
    std::fprintf(f, "1 0 1\n");
    std::fprintf(f, " Sonderquerschnitt: %s\n", s->name);
    std::fputs(
        s->kind == 1
            ? " importiert aus dem Programm ╬H╬_X7-SILOX╬r,  Typ: dünnwandig\n"_cp
            : " importiert aus dem Programm ╬H╬_X7-SILOX╬r,  Typ: dickwandig (ohne Abbildung)\n"_cp,
        f);
}

// A text of the drawing at (y, z), the point given twice.
// The number stands between the guillemets with the given blanks around it.
void Write_Label(FILE* f, double y, double z, const char* lead, int number, const char* trail) {
    std::fprintf(f, " 9 %f %f %f %f 210 \xAE%s%d%s\xAF\n", y, z, y, z, lead, number, trail);
}

// The four elastic section moduli that exist (absolute values).
void Write_Moduli(FILE* f, const Imported_Section* s, const char* indent) {
    // The sign belongs to the symbol and not to the value: -120.5 stored under .W1- is printed as
    // 120.50 behind a minus in the name. A modulus missing from the text gets no line.
    const struct {
        const char* key;
        const char* axis;
        char sign;
    } moduli[] = {
        {".W1+", kAxis1, '+'}, {".W1-", kAxis1, '-'}, {".W2+", kAxis2, '+'}, {".W2-", kAxis2, '-'}};
    double v = 0;
    for (const auto& m : moduli)
        if (QImport_Read_Values(s, m.key, &v))
            Checked_Fprintf(f, "%sWiderstandsmoment          W%s%c = %12.2f cm╬/3╬r\n"_cp, indent,
                            m.axis, m.sign, std::fabs(v));
}

}  // namespace

// The factor is taken without a range check and holds until the next call.
void QImport_Set_Graphic_Density(int factor) {
    graphic_density = factor;
}

// Mode 0 means the drawing form with its caption.
void QImport_Print_Section_Graphic_Plain(FILE* file, const Imported_Section* section) {
    QImport_Print_Section_Graphic(file, section, 0);
}

// The second point gives only the direction. The shaft length comes from the window edges, so the
// arrow ends inside the window when its origin lies there.
void QImport_Print_Axis(FILE* f, double y0, double z0, double y1, double z1, const char* label,
                        double y_left, double y_right, double z_low, double z_up, double factor,
                        double size) {
    if (f == nullptr) return;
    // With the origin at (0, 0) and edges at -10, 10, -20 and 20 the least distance is 10 and the
    // shaft 5 long; a factor of 10 draws it as 50.
    const double length = 0.5 * std::min({std::fabs(y0 - y_left), std::fabs(y0 - y_right),
                                          std::fabs(z0 - z_low), std::fabs(z0 - z_up)});
    const double dy = y1 - y0, dz = z1 - z0;
    const double d = std::hypot(dy, dz);
    // Two equal points have no direction. The zero vector avoids a division by zero and lets shaft
    // and head shrink to a point.
    const double uy = d > 0 ? dy / d : 0.0, uz = d > 0 ? dz / d : 0.0;
    const double ey = (y0 + length * uy) * factor, ez = (z0 + length * uz) * factor;
    std::fprintf(f, " 6 0.04\n");
    std::fprintf(f, " 1 %f %f %f %f\n", y0 * factor, z0 * factor, ey, ez);
    std::fprintf(f, " 6 0.01\n");
    std::fprintf(f, " 20 10\n");
    // Half the base of the arrow head, at right angles to the shaft. The tip lies 0.3 * size
    // beyond the shaft end. size is already in drawing units and is not multiplied by factor. For
    // direction (1, 0) and size 10 the base corners lie 1 to either side and the tip 3 ahead.
    const double by = 0.1 * size * uz, bz = -0.1 * size * uy;
    std::fprintf(f, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * size * uy, ez + 0.3 * size * uz, ey + by,
                 ez + bz, ey - by, ez - bz);
    std::fprintf(f, " 7 5\n");
    std::fprintf(f, " 23 0 0\n");
    // size is divided by factor here because the whole reach is multiplied by it afterwards. The
    // label thus lands 0.6 * size beyond the shaft end, which is clear of the tip at 0.3 * size.
    // The test keeps a zero factor from dividing.
    const double reach = factor != 0 ? 0.6 * size / factor + length : length;
    const double ly = factor * (y0 + reach * uy), lz = factor * (z0 + reach * uz);
    std::fprintf(f, " 9 %f %f %f %f 210 \xAE%s\xAF\n", ly, lz, ly, lz, label ? label : "");
}

namespace {

// The tables of the drawn section's points (coordinates) and line elements
// (end points and thickness), in mm.
void Write_Point_And_Line_Tables(FILE* f, const std::vector<Node>& nodes,
                                 const std::vector<Plate>& plates) {
    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n");
    std::fputs(" ╬H╬_Punktkoordinaten╬r\n"_cp, f);
    std::fprintf(f, " 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.      y       z\n    -      mm      mm\n");
    // The text holds cm, the table shows mm: 12.34 is printed as 123.4.
    for (const Node& n : nodes)
        Checked_Fprintf(f, " ╬b%4d╬r %8.1f%8.1f\n"_cp, n.number, n.y * 10, n.z * 10);
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n");
    std::fputs(" ╬H╬_Linienelemente╬r\n"_cp, f);
    std::fprintf(f, " 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    // Lists every plate read, including those of zero length that the drawing leaves out.
    for (const Plate& p : plates)
        Checked_Fprintf(f, " ╬b%4d╬r %5d%5d %6.1f\n"_cp, p.number, p.start, p.end, p.t * 10);
    std::fprintf(f, "#END_OF_TEXT\n");
}

}  // namespace

// Every check that can fail comes before the first output call, so the function writes either the
// complete sequence of blocks or nothing.
void QImport_Print_Section_Graphic(FILE* f, const Imported_Section* section, int mode) {
    if (f == nullptr || section == nullptr) return;
    std::vector<Node> nodes;
    std::vector<Plate> plates;
    if (!Read_Nodes(section, nodes)) return;
    // The keyword is compared from the start of a line, so a NEWLINES header is not mistaken for
    // this block.
    const bool lines_read = Read_Rows(section, "LINES", plates, [](const char* line, Plate& p) {
        return std::sscanf(line, "%d%d%d%lf", &p.number, &p.start, &p.end, &p.t) == 4 &&
               QImport_Length_Fits(p.t);
    });
    if (!lines_read || nodes.empty()) return;
    // Done only now that both vectors are complete. One plate naming an unknown node stops the
    // whole drawing.
    for (Plate& p : plates) {
        p.a = Node_By_Number(nodes, p.start);
        p.b = Node_By_Number(nodes, p.end);
        if (p.a == nullptr || p.b == nullptr) return;
    }

    // Extents, widened by the plate thickness and by d so that the drawing
    // keeps a margin on every side.
    double y_min = nodes[0].y, y_max = y_min, z_min = nodes[0].z, z_max = z_min, t_max = 0.0;
    for (const Node& n : nodes) {
        y_min = std::min(y_min, n.y), y_max = std::max(y_max, n.y);
        z_min = std::min(z_min, n.z), z_max = std::max(z_max, n.z);
    }
    for (const Plate& p : plates) t_max = std::max(t_max, p.t);
    // Node extents run along the centre lines; half the greatest thickness on each side makes room
    // for the plates' own width.
    double w = y_max - y_min + t_max, h = z_max - z_min + t_max;
    // This d solves (w + d)(h + d) = 1.5 * w * h, so the window has one and a half times the area
    // of the section. For w = h = 10 it is sqrt(150) - 10 = 2.25, and 12.25 squared is 150.
    const double d = std::sqrt((w + h) * (w + h) / 4.0 + w * h / 2.0) - (w + h) / 2.0;
    w += d;
    h += d;
    // Written as a negation so that NaN is refused too. A single node without plates gives 0 by 0
    // and ends here.
    if (!(w > 0.0 && h > 0.0)) return;  // a section without extent has no drawing

    double box_w, box_h, margin;
    // Fits the window into a print box of at most 7 by 9 with its proportions kept. 20 by 10
    // becomes 7 by 3.5 with margin 8.5; 10 by 20 becomes 4.5 by 9 with margin 6. The margin later
    // places the tables beside the drawing.
    if (w / h > 7.0 / 9.0) {
        box_w = 7.0, box_h = h * 7.0 / w, margin = 8.5;
    } else {
        box_h = 9.0, box_w = w * 9.0 / h, margin = box_w + 1.5;
    }
    // Drawing mm per unit of the print box, the same in both directions. Offsets and arrow sizes
    // given as multiples of s therefore print equally large for small and large sections. A window
    // 20 cm wide in a box of 7 gives 28.6.
    const double s = w * 10.0 / box_w;
    // The window is centred on the middle of the node extents, so the margin is equal on opposite
    // sides.
    const double y_left = (y_min + y_max - w) / 2.0, y_right = (y_min + y_max + w) / 2.0;
    const double z_low = (z_min + z_max - h) / 2.0, z_up = (z_min + z_max + h) / 2.0;

    OLI_setFlagsBlock(f, 4295);
    OLI_setYPosBlock(f, 768, 1, 0);
    std::fprintf(f, "#SHOWGRAFIC\n");
    Write_Caption(f, section, mode);
    std::fprintf(f, "0 0 0\n");
    std::fprintf(f, "%d\n", static_cast<int>(graphic_density * box_w * box_h));
    // The larger bound comes first in each pair, unlike in the value form, whose window line
    // starts at 0.
    std::fprintf(f, "%f %f %f %f\n", y_right * 10, y_left * 10, z_up * 10, z_low * 10);
    std::fprintf(f, "20 11\n");

    // Plate strips: corners A + n, A - n, B - n, B + n (mm).
    struct Strip {
        const Plate* p;
        double c[4][2];
    };
    // Kept in a list because the strips are written twice: first the areas of all plates, then the
    // outlines, centre lines and numbers. No area thus follows a neighbour's outline in the file.
    std::vector<Strip> strips;
    for (const Plate& p : plates) {
        const double dy = p.b->y - p.a->y, dz = p.b->z - p.a->z, len = std::hypot(dy, dz);
        // A plate without length has no normal, and the next step would divide by zero.
        if (!(len > 0.0)) continue;
        // The plate's normal, scaled to half its thickness. From (0, 0) to (10, 0) with t = 1 it
        // is (0, 0.5), which gives the corners (0, 5), (0, -5), (100, -5) and (100, 5) in mm.
        const double ny = -dz / len * p.t / 2.0, nz = dy / len * p.t / 2.0;
        strips.push_back({&p,
                          {{(p.a->y + ny) * 10, (p.a->z + nz) * 10},
                           {(p.a->y - ny) * 10, (p.a->z - nz) * 10},
                           {(p.b->y - ny) * 10, (p.b->z - nz) * 10},
                           {(p.b->y + ny) * 10, (p.b->z + nz) * 10}}});
    }
    for (const Strip& st : strips) {
        std::fprintf(f, "18 4\n");
        for (int k = 0; k < 3; ++k) std::fprintf(f, "%.2f %.2f  ", st.c[k][0], st.c[k][1]);
        std::fprintf(f, "%.2f %.2f\n", st.c[3][0], st.c[3][1]);
    }
    std::fprintf(f, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
    for (const Strip& st : strips) {
        std::fprintf(f, " 6 0.01\n");
        for (int k = 0; k < 4; ++k) {
            const double* p = st.c[k];
            // The remainder joins corner 3 back to corner 0 and so closes the outline.
            const double* q = st.c[(k + 1) % 4];
            std::fprintf(f, " 1 %f %f %f %f\n", p[0], p[1], q[0], q[1]);
        }
        const Plate& p = *st.p;
        std::fprintf(f, " 6 0.03\n");
        std::fprintf(f, " 1 %f %f %f %f\n", p.a->y * 10, p.a->z * 10, p.b->y * 10, p.b->z * 10);
        std::fprintf(f, " 4 1\n");
        // Times 5 is the mean of the two ends and the change from cm to mm in one: y = 2 and 6
        // give 40.
        Write_Label(f, (p.a->y + p.b->y) * 5, (p.a->z + p.b->z) * 5, "", p.number, " ");
    }
    std::fprintf(f, " 7 2\n");
    for (const Node& n : nodes) {
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        Write_Label(f, n.y * 10 - 0.2 * s, n.z * 10 - 0.1 * s, " ", n.number, "  ");
    }
    double ey = 0, ez = 0;
    // Both coordinates are needed; with either missing, the axes and the centroid mark are left
    // out.
    if (QImport_Read_Values(section, ".EY_", &ey) && QImport_Read_Values(section, ".EZ_", &ez)) {
        // The 1000 only sets the direction along y, and in the next call along z.
        QImport_Print_Axis(f, ey, ez, ey + 1000, ez, "m", y_left, y_right, z_low, z_up, 10, s);
        QImport_Print_Axis(f, ey, ez, ey, ez + 1000, "n", y_left, y_right, z_low, z_up, 10, s);
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", ey * 10, ez * 10);
        const double ly = ey * 10 - 0.3 * s, lz = ez * 10 - 0.1 * s;
        // The S can follow the escape directly because it is no hexadecimal digit; a label
        // beginning with a digit or A to F would be read as part of the escape.
        std::fprintf(f, " 9 %f %f %f %f 210 \xAES\xAF\n", ly, lz, ly, lz);
    }
    std::fprintf(f, "-1\n\n");
    OLI_setMarginsBlock(f, 257, margin, 6);
    OLI_setYPosBlock(f, 1024, 1, 0);
    // This further shift is needed only when a caption was written above the drawing.
    if (!(mode & QPRINT_NO_CAPTION)) OLI_setYPosBlock(f, 256, 1, 1);

    Write_Point_And_Line_Tables(f, nodes, plates);

    // Undoes the margin set for the tables, so that it does not carry over to what is printed
    // next.
    OLI_setMarginsBlock(f, 257, 0, 0);
    OLI_setYPosBlock(f, 4, 0, 0);
}

// Uses the stored values alone and reads no geometry. A value missing from the text leaves out its
// line instead of printing 0.
void QImport_Print_Section_Table(FILE* f, const Imported_Section* section) {
    if (f == nullptr || section == nullptr) return;
    std::fprintf(f, "#SHOWTABLE\n1 0 1\n");
    std::fprintf(f, " Sonderquerschnitt: %s\n", section->name);
    std::fputs(
        " importiert aus dem Programm ╬H╬_X7-SILOX╬r,  Typ: dickwandig (ohne Abbildung)\n"_cp, f);
    std::fprintf(f, " 1 0 -1 -1 0\n");
    std::fprintf(f, " Kennwerte\n");
    double v = 0;
    if (QImport_Read_Values(section, ".A__", &v))
        Checked_Fprintf(f, "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp, v);
    if (QImport_Read_Values(section, ".ALF", &v))
        Checked_Fprintf(f, "     Hauptachsenwinkel          ║   = %12.2f °\n"_cp, v);
    if (QImport_Read_Values(section, ".I11", &v))
        Checked_Fprintf(f, "     Trägheitsmoment            I╬\\%s╬r  = %12.2f cm╬/4╬r\n"_cp,
                        kAxis1, v);
    if (QImport_Read_Values(section, ".I22", &v))
        Checked_Fprintf(f, "     Trägheitsmoment            I╬\\%s╬r  = %12.2f cm╬/4╬r\n"_cp,
                        kAxis2, v);
    Write_Moduli(f, section, "     ");
    std::fprintf(f, "#END_OF_TEXT\n");
}

namespace {

// For places where a number must be printed or calculated with; a missing value cannot be told
// from a stored 0.
double Value_Or_Zero(const Imported_Section* s, const char* key) {
    double v = 0.0;
    return QImport_Read_Values(s, key, &v) ? v : 0.0;
}

// A row of the NEWLINES block: a line of the model when k is 0.
struct Newline {
    int number, start, end, k;
    // Indexed like the e of QImport_Line, not in column order: columns 6 to 8 hold e[0] to e[2],
    // columns 10 to 13 hold e[5] to e[8], and columns 15 and 16 hold e[3] and e[4].
    double e[9];
};

// The rows of the NEWLINES block up to the first with a negative number;
// false when the block is missing or a line of the model has a thickness,
// rise, radius or end angle beyond what a section can have (none of them
// exceeds QIMPORT_MAX_LENGTH, in cm or degrees).
bool Read_Newlines(const Imported_Section* section, std::vector<Newline>& rows) {
    // No count is asked for, because this block is ended by a row with a negative number.
    if (!QImport_Find_Block(section, "NEWLINES", nullptr)) return false;
    char line[kLineSize];
    while (QImport_Next_Line_Copy(line, sizeof line) != nullptr) {
        Newline r{};
        int i1 = 0, i2 = 0, i3 = 0;
        const int n = std::sscanf(line, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &r.number,
                                  &r.start, &r.end, &i1, &i2, &r.e[0], &r.e[1], &r.e[2], &r.k,
                                  &r.e[5], &r.e[6], &r.e[7], &r.e[8], &i3, &r.e[3], &r.e[4]);
        // A blank or non-numeric line ends the block as well, since nothing converts there.
        if (n < 1 || r.number < 0) break;
        // Incomplete rows and rows with a nonzero k are passed over without failing, and their
        // values are not checked.
        if (n != 16 || r.k != 0) continue;
        for (double e : r.e)
            if (!QImport_Length_Fits(e)) return false;
        rows.push_back(r);
    }
    return true;
}

// Index of the node of the given number (the last match), 0 when none.
int Node_Index(const std::vector<Node>& nodes, int number) {
    // The result is a valid model index even for an unknown number, as the model is built only for
    // a non-empty node list.
    int index = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].number == number) index = static_cast<int>(i);
    return index;
}

// A line of section values whose symbol carries a glyph of the print font.
struct Value_Line {
    const char* key;
    const char* before;           // text up to the glyph
    const char* glyph;            // may be empty
    Printf_Format<double> after;  // the rest, a format with the value
};

// before and glyph are written as plain text and may contain percent signs; only after is a
// format. A missing value drops the whole line, and n may be less than the array holds.
void Write_Value_Lines(FILE* f, const Imported_Section* s, const Value_Line* lines, int n) {
    double v = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!QImport_Read_Values(s, lines[i].key, &v)) continue;
        std::fputs(lines[i].before, f);
        std::fputs(lines[i].glyph, f);
        Checked_Fprintf(f, lines[i].after, v);
    }
}

}  // namespace

void QImport_Print_Section_Values(FILE* f, const Imported_Section* section, int mode) {
    if (f == nullptr || section == nullptr) return;
    std::vector<Newline> rows;
    std::vector<Node> nodes;
    // Without usable NEWLINES or NODES the drawing form takes over with the same mode. Nothing has
    // been written yet, so the switch leaves no trace in the print list.
    if (!Read_Newlines(section, rows) || !Read_Nodes(section, nodes)) {
        QImport_Print_Section_Graphic(f, section, mode);
        return;
    }
    const double ey = Value_Or_Zero(section, ".EY_"), ez = Value_Or_Zero(section, ".EZ_");
    Line_Model* model =
        nodes.empty() || rows.empty()
            ? nullptr
            : New_Line_Model(static_cast<int>(nodes.size()), static_cast<int>(rows.size()));
    if (model != nullptr) {
        // Moves the origin to the centroid: y = 5 with ey = 2 becomes 3.
        for (size_t i = 0; i < nodes.size(); ++i)
            Set_Line_Model_Node(model, static_cast<int>(i), nodes[i].y - ey, nodes[i].z - ez);
        for (size_t i = 0; i < rows.size(); ++i) {
            const double* e = rows[i].e;
            // The model takes the values in another order than the row: e[2] comes before e[0],
            // and e[7] before e[6].
            Set_Line_Model_Line(model, static_cast<int>(i), Node_Index(nodes, rows[i].start),
                                Node_Index(nodes, rows[i].end), e[2], e[0], e[1], e[3], e[4], e[5],
                                e[7], e[6], e[8]);
        }
        Build_Line_Model_Outline(model);
    }
    const double w = model ? model->y_max - model->y_min : 0.0;
    const double h = model ? model->z_max - model->z_min : 0.0;
    // A null model counts as 0 by 0 and takes this way too. The model is released here because the
    // function ends early.
    if (!(w > 0.0 && h > 0.0)) {  // no outline to draw: the drawing form
        Free_Line_Model(model);
        QImport_Print_Section_Graphic(f, section, mode);
        return;
    }
    // Fits the outline into 6 by 4.5: a ratio of 2 gives 6 by 3, a ratio of 1 gives 4.5 by 4.5.
    const double ratio = w / h;
    const double box_w = ratio > 4.0 / 3.0 ? 6.0 : 4.5 * ratio;
    const double box_h = ratio > 4.0 / 3.0 ? 6.0 / ratio : 4.5;

    // The printed limits come from the stored values, while b and h below are measured on the
    // model's outline.
    const double y_mn = Value_Or_Zero(section, ".YMN"), y_mx = Value_Or_Zero(section, ".YMX");
    const double z_mn = Value_Or_Zero(section, ".ZMN"), z_mx = Value_Or_Zero(section, ".ZMX");
    const double y_m = Value_Or_Zero(section, ".YM_"), z_m = Value_Or_Zero(section, ".ZM_");
    // From radians to degrees: 0.5 becomes 28.65.
    const double angle = Value_Or_Zero(section, ".ALF") * 57.29577951308232;

    std::fprintf(f, "#SHOWTABLE\n");
    Write_Caption(f, section, mode);
    std::fprintf(f, " 0 0 -1 -1 0\n");
    if (mode & QPRINT_MM) {
        Checked_Fprintf(
            f,
            " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, z╬\\min╬r = %.1f mm, z╬\\max╬r = %.1f mm\n"_cp,
            y_mn * 10, y_mx * 10, z_mn * 10, z_mx * 10);
        Checked_Fprintf(f, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n"_cp, w * 10,
                        h * 10);
        Checked_Fprintf(
            f,
            " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, ║ = %.2f °\n"_cp,
            ey * 10, ez * 10, angle);
        // Stored in the coordinates of the section, printed relative to the centroid: y_m = 3 and
        // ey = 5 give -20.0 mm.
        if (mode & QPRINT_MORE_VALUES)
            Checked_Fprintf(
                f,
                " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, z╬\\SM╬r = %.1f mm\n"_cp,
                (y_m - ey) * 10, (z_m - ez) * 10);
    } else {
        Checked_Fprintf(
            f,
            " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, z╬\\min╬r = %.2f cm, z╬\\max╬r = %.2f cm\n"_cp,
            y_mn, y_mx, z_mn, z_mx);
        Checked_Fprintf(f, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n"_cp, w, h);
        Checked_Fprintf(
            f,
            " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, ║ = %.2f °\n"_cp,
            ey, ez, angle);
        if (mode & QPRINT_MORE_VALUES)
            Checked_Fprintf(
                f,
                " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, z╬\\SM╬r = %.2f cm\n"_cp,
                y_m - ey, z_m - ez);
    }
    std::fprintf(f, "#END_OF_TEXT\n");

    OLI_setFlagsBlock(f, 4231);
    OLI_setYPosBlock(f, 768, 1, 0);
    std::fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", -1);
    std::fprintf(f, "%f %f %f %f\n", 0.0, box_w, 0.0, box_h);
    Write_Line_Model_Graphic(f, model, 0.0, 0.0, box_w, box_h);
    std::fprintf(f, "%d\n", -1);
    // Released as soon as the graphic is written; the text below uses only the stored values.
    Free_Line_Model(model);

    OLI_setMarginsBlock(f, 257, 8.5, 6);
    OLI_setYPosBlock(f, 1024, 1, 0);
    OLI_setYPosBlock(f, 256, -0.25, 2);
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    const Value_Line area_and_moments[] = {
        {".A__", " Querschnittsfläche         A   = "_cp, "", "%12.2f cm╬/2╬r\n"_cp},
        {".I11", " Biegeträgheitsmoment       I╬\\"_cp, kAxis1, "╬r  = %12.2f cm╬/4╬r\n"_cp},
        {".I22", " Biegeträgheitsmoment       I╬\\"_cp, kAxis2, "╬r  = %12.2f cm╬/4╬r\n"_cp},
    };
    Write_Value_Lines(f, section, area_and_moments, 3);
    Write_Moduli(f, section, " ");
    // The order matters: without QPRINT_MORE_VALUES only the first line is written, so .IT_ must
    // stay in front.
    const Value_Line torsion[] = {
        {".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = "_cp, "", "%12.2f cm╬/4╬r\n"_cp},
        {".CM_", " Wölbträgheitsmoment        I╬\\"_cp, kOmega, "╬r  = %12.2f cm╬/6╬r\n"_cp},
        {".iM_", " Querschnittsstrecke        i╬\\M╬r  = "_cp, "", "%12.2f cm\n"},
        {".r1_", " Querschnittsstrecke        r╬\\"_cp, kAxis1, "╬r  = %12.2f cm\n"_cp},
        {".r2_", " Querschnittsstrecke        r╬\\"_cp, kAxis2, "╬r  = %12.2f cm\n"_cp},
        {".rom", " Querschnittsstrecke        r╬\\"_cp, kOmega, "╬r  = %12.2f\n"_cp},
    };
    Write_Value_Lines(f, section, torsion, (mode & QPRINT_MORE_VALUES) ? 6 : 1);
    std::fprintf(f, "#END_OF_TEXT\n");
    OLI_setMarginsBlock(f, 257, 0, 0);
    OLI_setYPosBlock(f, 4, 0, 0);
}

// Even with QPRINT_VALUES set the result may be the drawing form, when the section has no usable
// outline.
void QImport_Print_Section(FILE* file, const Imported_Section* section, int mode) {
    if (mode & QPRINT_VALUES)
        QImport_Print_Section_Values(file, section, mode);
    else
        QImport_Print_Section_Graphic(file, section, mode);
}

// Prints in list order and leaves the print marks set, so a second call prints the same entries.
// The mode reaches only entries of kind 1; the table of the others has its caption in every mode.
void QImport_Print_All(FILE* file, int mode) {
    const int count = QImport_Section_Count();
    for (int n = 1; n <= count; ++n) {
        const Imported_Section* s = QImport_Section_By_Number(n);
        if (s == nullptr || s->print_mark == 0) continue;
        if (s->kind == 1)
            QImport_Print_Section(file, s, mode);
        else
            QImport_Print_Section_Table(file, s);
    }
}

void QImport_Print_All_Default(FILE* file) {
    QImport_Print_All(file, 0);
}
