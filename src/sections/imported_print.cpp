/*
 * Turns an imported section into command text for the printout: a scaled drawing with point and
 * line tables for a section made of plates, or a table of section values. The drawing reads NODES
 * and LINES, ties each plate to its two nodes and works out the extents; writing starts after
 * these checks, so unusable section text adds nothing to the file. Coordinates come in cm and are
 * written in mm. The density set by QImport_Set_Graphic_Density is shared state and applies to the
 * drawings printed after it.
 */
#include "sections/imported_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/cp850.h"

namespace {

// Glyph codes of the print font: the two principal axes.
constexpr const char* kAxis1 = "\xC1";
constexpr const char* kAxis2 = "\xD3";

constexpr int kLineSize = 256;

int graphic_density = 1710;

struct Node {
    int number;
    double y, z;
};

// a and b point into the node vector, so that vector must be complete before they are set and must
// not grow afterwards.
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
    // A count of 0 or less reads no rows and still succeeds, which is why the drawing also tests
    // for empty nodes. On failure the rows read so far stay in the vector.
    int count = 0;
    if (!QImport_Find_Block(section, keyword, &count)) return false;
    char line[kLineSize];
    for (int i = 0; i < count; ++i) {
        Row row{};
        if (QImport_Next_Line_Copy(line, sizeof line) == nullptr || !scan(line, row)) return false;
        rows.push_back(row);
    }
    return true;
}

bool Read_Nodes(const Imported_Section* section, std::vector<Node>& nodes) {
    return Read_Rows(section, "NODES", nodes, [](const char* line, Node& n) {
        return std::sscanf(line, "%d%lf%lf", &n.number, &n.y, &n.z) == 3;
    });
}

// With duplicate numbers the first node wins. The pointer is valid as long as the vector is not
// changed.
const Node* Node_By_Number(const std::vector<Node>& nodes, int number) {
    for (const Node& n : nodes)
        if (n.number == number) return &n;
    return nullptr;
}

void Write_Caption(FILE* f, const Imported_Section* s) {
    std::fprintf(f, "1 0 1\n");
    std::fprintf(f, " Sonderquerschnitt: %s\n", s->name);
    std::fputs(s->kind == 1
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
    const struct {
        const char* key;
        const char* axis;
        char sign;
    } moduli[] = {{".W1+", kAxis1, '+'}, {".W1-", kAxis1, '-'}, {".W2+", kAxis2, '+'},
                  {".W2-", kAxis2, '-'}};
    double v = 0;
    // Moduli missing from the section's values are left out without a placeholder. The sign of the
    // side is already part of the label, so a stored -125.4 is printed as 125.40.
    for (const auto& m : moduli)
        if (QImport_Read_Values(s, m.key, &v))
            std::fprintf(f, "%sWiderstandsmoment          W%s%c = %12.2f cm╬/3╬r\n"_cp, indent,
                         m.axis, m.sign, std::fabs(v));
}

}  // namespace

void QImport_Set_Graphic_Density(int factor) { graphic_density = factor; }

void QImport_Print_Section_Graphic_Plain(FILE* file, const Imported_Section* section) {
    // Mode 0 has no QPRINT_NO_CAPTION bit, so the caption is printed.
    QImport_Print_Section_Graphic(file, section, 0);
}

// The point (y1, z1) gives just the direction; how far away it lies does not matter. Positions and
// limits are in section units and are multiplied by factor on output, while size is already in
// output units.
void QImport_Print_Axis(FILE* f, double y0, double z0, double y1, double z1, const char* label,
                        double y_left, double y_right, double z_low, double z_up, double factor,
                        double size) {
    if (f == nullptr) return;
    // Half the distance to the nearest limit keeps the shaft inside the drawing: from (0, 0) with
    // limits -10, 10, -5 and 5 it is 2.5 long.
    const double length = 0.5 * std::min({std::fabs(y0 - y_left), std::fabs(y0 - y_right),
                                          std::fabs(z0 - z_low), std::fabs(z0 - z_up)});
    const double dy = y1 - y0, dz = z1 - z0;
    const double d = std::hypot(dy, dz);
    // Two equal points give a zero direction instead of a division by zero; shaft and arrowhead
    // then shrink to a point.
    const double uy = d > 0 ? dy / d : 0.0, uz = d > 0 ? dz / d : 0.0;
    const double ey = (y0 + length * uy) * factor, ez = (z0 + length * uz) * factor;
    std::fprintf(f, " 6 0.04\n");
    std::fprintf(f, " 1 %f %f %f %f\n", y0 * factor, z0 * factor, ey, ez);
    std::fprintf(f, " 6 0.01\n");
    std::fprintf(f, " 20 10\n");
    // (by, bz) is perpendicular to the axis. The arrowhead has its base at the shaft's end, 0.1
    // size to either side, and its tip 0.3 size further on.
    const double by = 0.1 * size * uz, bz = -0.1 * size * uy;
    std::fprintf(f, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * size * uy, ez + 0.3 * size * uz,
                 ey + by, ez + bz, ey - by, ez - bz);
    std::fprintf(f, " 7 5\n");
    std::fprintf(f, " 23 0 0\n");
    // size is divided by factor because the sum is scaled again below. With length 2.5, factor 10
    // and size 10 the reach is 3.1, so the label stands at 31, behind the shaft's end at 25 and
    // the tip at 28.
    const double reach = factor != 0 ? 0.6 * size / factor + length : length;
    const double ly = factor * (y0 + reach * uy), lz = factor * (z0 + reach * uz);
    std::fprintf(f, " 9 %f %f %f %f 210 \xAE%s\xAF\n", ly, lz, ly, lz, label ? label : "");
}

void QImport_Print_Section_Graphic(FILE* f, const Imported_Section* section, int mode) {
    if (f == nullptr || section == nullptr) return;
    std::vector<Node> nodes;
    std::vector<Plate> plates;
    if (!Read_Nodes(section, nodes)) return;
    const bool lines_read = Read_Rows(section, "LINES", plates, [](const char* line, Plate& p) {
        return std::sscanf(line, "%d%d%d%lf", &p.number, &p.start, &p.end, &p.t) == 4;
    });
    if (!lines_read || nodes.empty()) return;
    for (Plate& p : plates) {
        p.a = Node_By_Number(nodes, p.start);
        p.b = Node_By_Number(nodes, p.end);
        // A plate naming an unknown node gives up the whole drawing, still before the first
        // output.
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
    double w = y_max - y_min + t_max, h = z_max - z_min + t_max;
    // d solves (w + d)(h + d) = 1.5 w h, so the margin adds half of the area whatever the
    // proportions. For w = h = 10 it is 2.247, and 12.247 squared is 150.
    const double d = std::sqrt((w + h) * (w + h) / 4.0 + w * h / 2.0) - (w + h) / 2.0;
    w += d;
    h += d;
    if (!(w > 0.0 && h > 0.0)) return;  // a section without extent has no drawing

    double box_w, box_h, margin;
    // The picture fills a box of at most 7 by 9 without distortion. Extents of 14 by 10 give 7 by
    // 5 with margin 8.5; 5 by 10 give 4.5 by 9 with margin 6. The margin is the box width plus 1.5
    // in both cases.
    if (w / h > 7.0 / 9.0) {
        box_w = 7.0, box_h = h * 7.0 / w, margin = 8.5;
    } else {
        box_h = 9.0, box_w = w * 9.0 / h, margin = box_w + 1.5;
    }
    // Section millimetres per unit of box width: w = 14 in a box 7 wide gives 20. Offsets and
    // arrow sizes are multiples of s, so they look the same for small and large sections.
    const double s = w * 10.0 / box_w;
    // The widened extents are laid evenly around the middle of the nodes, so the added width is
    // shared by opposite sides.
    const double y_left = (y_min + y_max - w) / 2.0, y_right = (y_min + y_max + w) / 2.0;
    const double z_low = (z_min + z_max - h) / 2.0, z_up = (z_min + z_max + h) / 2.0;

    std::fprintf(f, "#SETFLAGS\n %d\n\n", 4295);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(f, "#SHOWGRAFIC\n");
    if (mode & QPRINT_NO_CAPTION)
        std::fprintf(f, "0 0 0\n");
    else
        Write_Caption(f, section);
    std::fprintf(f, "0 0 0\n");
    // With the default density a full box of 7 by 9 gives 1710 * 63 = 107730.
    std::fprintf(f, "%d\n", static_cast<int>(graphic_density * box_w * box_h));
    // The larger limit comes first for both directions, unlike in the calls of QImport_Print_Axis
    // below.
    std::fprintf(f, "%f %f %f %f\n", y_right * 10, y_left * 10, z_up * 10, z_low * 10);
    std::fprintf(f, "20 11\n");

    // Plate strips: corners A + n, A - n, B - n, B + n (mm).
    struct Strip {
        const Plate* p;
        double c[4][2];
    };
    std::vector<Strip> strips;
    for (const Plate& p : plates) {
        const double dy = p.b->y - p.a->y, dz = p.b->z - p.a->z, len = std::hypot(dy, dz);
        // A plate without length has no normal and would divide by zero. It is left out of the
        // drawing but still appears in the line table.
        if (!(len > 0.0)) continue;
        // (ny, nz) is the plate's normal, half a thickness long. A plate from (0, 0) to (10, 0)
        // with t = 1 gets the corners (0, 5), (0, -5), (100, -5) and (100, 5) in mm.
        const double ny = -dz / len * p.t / 2.0, nz = dy / len * p.t / 2.0;
        strips.push_back({&p,
                          {{(p.a->y + ny) * 10, (p.a->z + nz) * 10},
                           {(p.a->y - ny) * 10, (p.a->z - nz) * 10},
                           {(p.b->y - ny) * 10, (p.b->z - nz) * 10},
                           {(p.b->y + ny) * 10, (p.b->z + nz) * 10}}});
    }
    // All strips are written before the first outline or label, so where plates overlap at a node
    // no strip follows the lines of another.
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
            const double* q = st.c[(k + 1) % 4];
            std::fprintf(f, " 1 %f %f %f %f\n", p[0], p[1], q[0], q[1]);
        }
        const Plate& p = *st.p;
        std::fprintf(f, " 6 0.03\n");
        std::fprintf(f, " 1 %f %f %f %f\n", p.a->y * 10, p.a->z * 10, p.b->y * 10, p.b->z * 10);
        std::fprintf(f, " 4 1\n");
        // The factor 5 is the half for the midpoint times 10 for mm: ends at 0 and 10 cm put the
        // number at 50 mm.
        Write_Label(f, (p.a->y + p.b->y) * 5, (p.a->z + p.b->z) * 5, "", p.number, " ");
    }
    std::fprintf(f, " 7 2\n");
    for (const Node& n : nodes) {
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", n.y * 10, n.z * 10);
        Write_Label(f, n.y * 10 - 0.2 * s, n.z * 10 - 0.1 * s, " ", n.number, "  ");
    }
    double ey = 0, ez = 0;
    // The axes and the point S need both centroid coordinates; if either is missing, the drawing
    // does without them.
    if (QImport_Read_Values(section, ".EY_", &ey) && QImport_Read_Values(section, ".EZ_", &ez)) {
        // The offset of 1000 only sets the direction. The length comes from the limits, which are
        // passed in cm along with factor 10, while s is in mm.
        QImport_Print_Axis(f, ey, ez, ey + 1000, ez, "m", y_left, y_right, z_low, z_up, 10, s);
        QImport_Print_Axis(f, ey, ez, ey, ez + 1000, "n", y_left, y_right, z_low, z_up, 10, s);
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", ey * 10, ez * 10);
        const double ly = ey * 10 - 0.3 * s, lz = ez * 10 - 0.1 * s;
        std::fprintf(f, " 9 %f %f %f %f 210 \xAES\xAF\n", ly, lz, ly, lz);
    }
    std::fprintf(f, "-1\n\n");
    // The margin from the box width applies to the two tables that follow; the same entry is
    // written again with 0 after them, so it does not carry over to later output.
    std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, margin);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    if (!(mode & QPRINT_NO_CAPTION)) std::fprintf(f, "#SETYPOS\n%d 1.0\n", 256);

    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n");
    std::fputs(" ╬H╬_Punktkoordinaten╬r\n"_cp, f);
    std::fprintf(f, " 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.      y       z\n    -      mm      mm\n");
    for (const Node& n : nodes)
        std::fprintf(f, " ╬b%4d╬r %8.1f%8.1f\n"_cp, n.number, n.y * 10, n.z * 10);
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SHOWTABLE\n 0 1 0\n");
    std::fputs(" ╬H╬_Linienelemente╬r\n"_cp, f);
    std::fprintf(f, " 1 1 -1 -1 1\n 5.4\n");
    std::fprintf(f, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
    // Node numbers are printed as they stand in the section's text, and the thickness is converted
    // from cm to mm.
    for (const Plate& p : plates)
        std::fprintf(f, " ╬b%4d╬r %5d%5d %6.1f\n"_cp, p.number, p.start, p.end, p.t * 10);
    std::fprintf(f, "#END_OF_TEXT\n");

    std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

// The caption names a thick-walled section without looking at its kind, so choosing this table for
// the right kind is up to the caller.
void QImport_Print_Section_Table(FILE* f, const Imported_Section* section) {
    if (f == nullptr || section == nullptr) return;
    std::fprintf(f, "#SHOWTABLE\n1 0 1\n");
    std::fprintf(f, " Sonderquerschnitt: %s\n", section->name);
    std::fputs(" importiert aus dem Programm ╬H╬_X7-SILOX╬r,  Typ: dickwandig (ohne Abbildung)\n"_cp, f);
    std::fprintf(f, " 1 0 -1 -1 0\n");
    std::fprintf(f, " Kennwerte\n");
    double v = 0;
    // v is printed only after a successful read, so a missing value drops its line and the number
    // of the line before it cannot appear again.
    if (QImport_Read_Values(section, ".A__", &v))
        std::fprintf(f, "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp, v);
    if (QImport_Read_Values(section, ".ALF", &v))
        std::fprintf(f, "     Hauptachsenwinkel          ║   = %12.2f °\n"_cp, v);
    if (QImport_Read_Values(section, ".I11", &v))
        std::fprintf(f, "     Trägheitsmoment            I╬\\%s╬r  = %12.2f cm╬/4╬r\n"_cp, kAxis1, v);
    if (QImport_Read_Values(section, ".I22", &v))
        std::fprintf(f, "     Trägheitsmoment            I╬\\%s╬r  = %12.2f cm╬/4╬r\n"_cp, kAxis2, v);
    Write_Moduli(f, section, "     ");
    std::fprintf(f, "#END_OF_TEXT\n");
}
