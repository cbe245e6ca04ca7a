/*
 * Turns the text blocks of an imported section into outline geometry and a small picture. The two
 * load functions parse NODES and LINES, or POLYS, shift the points to the centroid and keep the
 * result for one section each in file-wide caches. The corner and normal queries read only those
 * caches, so the matching load must have succeeded for the same section first; otherwise they
 * return 0. Drawing parses PICTURE anew on each call and leaves the caches alone. The parsing runs
 * on the shared line cursor that QImport_Find_Block sets, so no other text query may come between
 * finding a block and reading its rows.
 */
#include "sections/imported/qimport_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/px_graphics.h"

namespace {

struct Node {
    int number;
    double y, z;
};
struct Line {
    int number;
    double t;
    int start, end;  // node indexes
};
struct Point {
    double y, z, w;  // w: arc value of the edge that starts here
};

// Cache of the last loaded section, recognised by its address alone. A changed text or a new entry
// at the same address goes unnoticed until QImport_Geometry_Forget is called.
struct Line_Section {
    const Imported_Section* section = nullptr;
    std::vector<Node> nodes;
    std::vector<Line> lines;
} current_lines;

struct Polygon_Section {
    const Imported_Section* section = nullptr;
    std::vector<std::vector<Point>> polygons;
} current_polygons;

// POLYS gives the last polygon index, not a count, so this limit admits 100 polygons.
constexpr int kMaxPolygonIndex = 99;
constexpr double kSqrtHalf = 0.7071067811865475;

// A count read from the text may be no larger than the lines the rest of the
// text can hold.
bool Count_Fits(const Imported_Section* section, int count) {
    // Each line takes at least its '\n' and text_length includes the terminating zero, so a
    // text_length of 100 allows counts up to 99. This also bounds the loops and the memory that a
    // damaged count could ask for.
    return count >= 0 && count < section->text_length;
}

void Centroid(const Imported_Section* section, double* ey, double* ez) {
    *ey = *ez = 0;
    // A missing value leaves the offset at 0, so the section then stays in the coordinates of the
    // text.
    if (!QImport_Read_Values(section, ".EY_", ey)) *ey = 0;
    if (!QImport_Read_Values(section, ".EZ_", ez)) *ez = 0;
}

// Replaces every edge with an arc value by chords on its circle.
std::vector<Point> With_Arcs(const std::vector<Point>& points) {
    std::vector<Point> out;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& A = points[i];
        const Point& B = points[(i + 1) % n];
        out.push_back(A);
        if (A.w == 0) continue;
        const double c = std::hypot(B.y - A.y, B.z - A.z);
        if (!(c > 0)) continue;
        const double my = (A.y + B.y) / 2, mz = (A.z + B.z) / 2;
        const double ny = (B.z - A.z) / c, nz = (A.y - B.y) / c;
        // The arc value is the rise as a fraction of the chord: c = 2 and w = 0.25 give s = 0.5. A
        // positive value bulges against the normal (ny, nz), a negative one along it.
        double s = A.w * c;  // sagitta
        // Keeps the division by s below from blowing up on a nearly flat arc.
        if (std::fabs(s) < 1e-5 * c) s = 1e-5 * c;
        // Signed distance from the circle's centre to the chord's midpoint along the normal. With
        // c = 2 and s = 0.5, d = 0.25 - 1 = -0.75, which gives the radius 1.25.
        const double d = s / 2 - c * c / (8 * s);
        const double oy = my - d * ny, oz = mz - d * nz;
        const double vy = A.y - oy, vz = A.z - oz;
        // Full opening angle of the arc. The sign of d is kept in atan2, so rises above half the
        // chord give angles beyond 180 degrees.
        const double phi = s <= 0 ? 2 * std::atan2(c, 2 * d) : 2 * std::atan2(c, -2 * d);
        // About five chords per radian, with at least 3 inner points. The example above has phi =
        // 1.85, so 9 points are inserted and the arc is split into 10 equal steps.
        const int m = std::max(int(5 * phi), 3);
        const double step = (s <= 0 ? phi : -phi) / (m + 1);
        // Only inner points are added: A is already stored and B follows as the next corner, or is
        // the first point for the closing edge.
        for (int j = 1; j <= m; ++j) {
            const double a = j * step;
            out.push_back({oy + vy * std::cos(a) - vz * std::sin(a),
                           oz + vy * std::sin(a) + vz * std::cos(a), 0});
        }
    }
    return out;
}

// A null section must be refused explicitly, because the empty cache holds a null section too.
bool Line_Index_Ok(const Imported_Section* section, int i) {
    return section && section == current_lines.section && i >= 0 &&
           i < int(current_lines.lines.size());
}

bool Polygon_Index_Ok(const Imported_Section* section, int i) {
    return section && section == current_polygons.section && i >= 0 &&
           i < int(current_polygons.polygons.size());
}

// The next line of the block on its own, so that a short line is not
// completed from the line after it.
struct Text_Line {
    char text[256];
    // Every call overwrites the same buffer, so a row must be parsed before the next one is
    // fetched. Rows longer than 255 characters are cut.
    const char* Next() { return QImport_Next_Line_Copy(text, int(sizeof text)); }
};

// Callers may pass null for results they don't need. The section lies in the y-z plane, so the
// first component is 0.
void Put(QImport_Vector* out, double y, double z) {
    if (out) *out = {0, y, z};
}

// Unit direction of line i; false for a line of zero length.
bool Line_Direction(int i, double* uy, double* uz) {
    const Line& l = current_lines.lines[size_t(i)];
    const Node& a = current_lines.nodes[size_t(l.start)];
    const Node& b = current_lines.nodes[size_t(l.end)];
    const double len = std::hypot(b.y - a.y, b.z - a.z);
    // Callers check the line index first, as the vectors are accessed here without a range check.
    if (!(len > 0)) return false;
    *uy = (b.y - a.y) / len, *uz = (b.z - a.z) / len;
    return true;
}

}  // namespace

// Needed before an entry is freed or its text replaced; otherwise the next load would return the
// old geometry for that address.
void QImport_Geometry_Forget(const Imported_Section* section) {
    if (section && section == current_lines.section) current_lines = {};
    if (section && section == current_polygons.section) current_polygons = {};
}

// Returns the number of lines, or 0 on failure. Parsing fills a local object that replaces the
// cache only at the end, so an unreadable row leaves the cache empty rather than half filled.
int QImport_Load_Lines(const Imported_Section* section) {
    if (section && section == current_lines.section) return int(current_lines.lines.size());
    current_lines = {};
    if (!section || !section->text) return 0;
    double ey, ez;
    // Read before the block search, so that QImport_Find_Block is the last to place the cursor.
    Centroid(section, &ey, &ez);
    Line_Section loaded;
    Text_Line reader;
    int n = 0;
    if (!QImport_Find_Block(section, "NODES", &n) || !Count_Fits(section, n)) return 0;
    for (int k = 0; k < n; ++k) {
        const char* line = reader.Next();
        Node node{};
        if (!line || std::sscanf(line, "%d%lf%lf", &node.number, &node.y, &node.z) != 3 ||
            !QImport_Length_Fits(node.y) || !QImport_Length_Fits(node.z))
            return 0;
        node.y -= ey, node.z -= ez;
        loaded.nodes.push_back(node);
    }
    if (!QImport_Find_Block(section, "LINES", &n) || !Count_Fits(section, n)) return 0;
    // Lines name nodes by number, while the cache stores indexes. With nodes 10, 20, 30, a line
    // from 10 to 30 is stored as 0 and 2; an unknown number rejects the whole section.
    auto find_node = [&](int number) {  // the last node with that number
        for (int k = int(loaded.nodes.size()) - 1; k >= 0; --k)
            if (loaded.nodes[size_t(k)].number == number) return k;
        return -1;
    };
    for (int k = 0; k < n; ++k) {
        const char* line = reader.Next();
        int number = 0, start = 0, end = 0;
        double t = 0;
        if (!line || std::sscanf(line, "%d%d%d%lf", &number, &start, &end, &t) != 4 ||
            !QImport_Length_Fits(t))
            return 0;
        const int a = find_node(start), b = find_node(end);
        if (a < 0 || b < 0) return 0;
        loaded.lines.push_back({number, t, a, b});
    }
    if (loaded.lines.empty()) return 0;
    loaded.section = section;
    current_lines = std::move(loaded);
    return int(current_lines.lines.size());
}

// Works like QImport_Load_Lines, with its own cache; returns the number of polygons, or 0 on
// failure.
int QImport_Load_Polygons(const Imported_Section* section) {
    if (section && section == current_polygons.section)
        return int(current_polygons.polygons.size());
    current_polygons = {};
    if (!section || !section->text) return 0;
    double ey, ez;
    Centroid(section, &ey, &ez);
    int n = 0;
    if (!QImport_Find_Block(section, "POLYS", &n)) return 0;
    n = std::min(n, kMaxPolygonIndex);
    Polygon_Section loaded;
    Text_Line reader;
    // The bound is inclusive because n is the last index: "POLYS 1" reads two polygons. Without a
    // number n is -1, nothing is read and the load fails.
    for (int i = 0; i <= n; ++i) {
        const char* line = reader.Next();
        int count = 0;
        if (!line || std::sscanf(line, "%d", &count) != 1 || !Count_Fits(section, count)) return 0;
        std::vector<Point> points;
        for (int k = 0; k < count; ++k) {
            const char* p = reader.Next();
            int number = 0;
            Point pt{};
            // The arc value is a ratio to the chord, not a length, so it only has to be finite.
            if (!p || std::sscanf(p, "%d%lf%lf%lf", &number, &pt.y, &pt.z, &pt.w) != 4 ||
                !QImport_Length_Fits(pt.y) || !QImport_Length_Fits(pt.z) || !std::isfinite(pt.w))
                return 0;
            pt.y -= ey, pt.z -= ez;
            points.push_back(pt);
        }
        // Point indexes in the queries below count the inserted arc points too, not just the rows
        // of the text.
        loaded.polygons.push_back(With_Arcs(points));
    }
    if (loaded.polygons.empty()) return 0;
    loaded.section = section;
    current_polygons = std::move(loaded);
    return int(current_polygons.polygons.size());
}

// A zero-length line also counts 4 corners, but its corner and normal queries return 0.
int QImport_Line_Corner_Count(const Imported_Section* section, int i) {
    return Line_Index_Ok(section, i) ? 4 : 0;
}

int QImport_Line_Edge_Normal(const Imported_Section* section, int i, int k, int /*reserved*/,
                             QImport_Vector* normal_out) {
    double uy, uz;
    if (!Line_Index_Ok(section, i) || k < 0 || k > 4 || !Line_Direction(i, &uy, &uz)) return 0;
    // Edge k runs from corner k to corner k + 1, and k = 4 means edge 0 again. For a line along +y
    // the outward normals are (0,-1), (1,0), (0,1) and (-1,0) in y, z.
    switch (k % 4) {
        case 0:
            Put(normal_out, uz, -uy);
            break;
        case 1:
            Put(normal_out, uy, uz);
            break;
        case 2:
            Put(normal_out, -uz, uy);
            break;
        default:
            Put(normal_out, -uy, -uz);
            break;
    }
    return 1;
}

int QImport_Line_Corner(const Imported_Section* section, int i, int k, int /*reserved*/,
                        int* sign_out, QImport_Vector* point_out, QImport_Vector* bisector_out) {
    double uy, uz;
    if (!Line_Index_Ok(section, i) || k < 0 || k > 4 || !Line_Direction(i, &uy, &uz)) return 0;
    const Line& l = current_lines.lines[size_t(i)];
    const Node& a = current_lines.nodes[size_t(l.start)];
    const Node& b = current_lines.nodes[size_t(l.end)];
    // Half the thickness across the line. From (0,0) to (10,0) with t = 2 the corners are (0,-1),
    // (10,-1), (10,1) and (0,1).
    const double ry = uz * l.t / 2, rz = -uy * l.t / 2;
    // Adjacent unit normals are perpendicular, so their sum has length sqrt(2); this factor makes
    // the outward bisector a unit vector.
    const double c = kSqrtHalf;
    switch (k % 4) {
        case 0:
            Put(point_out, a.y + ry, a.z + rz);
            Put(bisector_out, c * (uz - uy), -c * (uy + uz));
            break;
        case 1:
            Put(point_out, b.y + ry, b.z + rz);
            Put(bisector_out, c * (uy + uz), c * (uz - uy));
            break;
        case 2:
            Put(point_out, b.y - ry, b.z - rz);
            Put(bisector_out, c * (uy - uz), c * (uy + uz));
            break;
        default:
            Put(point_out, a.y - ry, a.z - rz);
            Put(bisector_out, -c * (uy + uz), c * (uy - uz));
            break;
    }
    // The corners of a rectangle are all convex, hence the fixed sign.
    if (sign_out) *sign_out = 1;
    return 1;
}

int QImport_Polygon_Point_Count(const Imported_Section* section, int i) {
    return Polygon_Index_Ok(section, i) ? int(current_polygons.polygons[size_t(i)].size()) : 0;
}

int QImport_Polygon_Edge_Normal(const Imported_Section* section, int i, int k, int /*reserved*/,
                                QImport_Vector* normal_out) {
    if (!Polygon_Index_Ok(section, i)) return 0;
    const std::vector<Point>& p = current_polygons.polygons[size_t(i)];
    const int n = int(p.size());
    if (k < 0 || k >= n) return 0;
    const Point& a = p[size_t(k)];
    const Point& b = p[size_t((k + 1) % n)];
    const double dy = b.y - a.y, dz = b.z - a.z, len = std::hypot(dy, dz);
    if (!(len > 0)) return 0;
    // The same side as for line edges: outward when the points run in the order of the line
    // corners, inward when they run the other way.
    Put(normal_out, dz / len, -dy / len);
    return 1;
}

int QImport_Polygon_Corner(const Imported_Section* section, int i, int k, int /*reserved*/,
                           int* sign_out, QImport_Vector* point_out, QImport_Vector* bisector_out) {
    if (!Polygon_Index_Ok(section, i)) return 0;
    const std::vector<Point>& p = current_polygons.polygons[size_t(i)];
    const int n = int(p.size());
    // k = n is accepted as the first point again, so that a caller can close the outline. The test
    // for n = 0 also protects the modulo below.
    if (n == 0 || k < 0 || k > n) return 0;
    const int at = k == n ? 0 : k;
    const Point& P = p[size_t(at)];
    const Point& pred = p[size_t((at + n - 1) % n)];
    const Point& succ = p[size_t((at + 1) % n)];
    Put(point_out, P.y, P.z);
    const double la = std::hypot(P.y - pred.y, P.z - pred.z);
    const double lb = std::hypot(P.y - succ.y, P.z - succ.z);
    // A neighbour at the same place gives no direction. The point is still valid, but the sign is
    // 0 and the bisector is left unwritten.
    if (!(la > 0) || !(lb > 0)) {
        if (sign_out) *sign_out = 0;
        return 1;
    }
    const double ay = (P.y - pred.y) / la, az = (P.z - pred.z) / la;
    const double by = (P.y - succ.y) / lb, bz = (P.z - succ.z) / lb;
    // Sum of the unit vectors from both neighbours towards P. Its length is 2 sin(turn / 2): 0 on
    // a straight run, sqrt(2) at a right angle.
    const double sy = ay + by, sz = az + bz, s2 = sy * sy + sz * sz;
    int sign = 1;
    // A length up to 0.2, a turn of about 11.5 degrees, counts as straight. The vector is then not
    // normalised and may be zero, so callers must look at the sign first.
    if (s2 <= 0.04000000000000001) {
        sign = 0;
        Put(bisector_out, sy, sz);
    } else {
        const double len = std::sqrt(s2);
        // The expression equals twice the cross product of the two unit vectors and tells the
        // turning direction. For a reverse turn the vector is flipped, so that it points to the
        // same side as the edge normals.
        if (sz * (ay - by) - sy * (az - bz) > 0) {
            sign = -1;
            Put(bisector_out, -sy / len, -sz / len);
        } else {
            Put(bisector_out, sy / len, sz / len);
        }
    }
    if (sign_out) *sign_out = sign;
    return 1;
}

void QImport_Draw_Picture(const Imported_Section* section, int x1, int y1, int x2, int y2,
                          int margin, int kind_filter) {
    // The background is painted before any check, so the area is cleared even when there is
    // nothing to draw.
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    if (!section || !section->text) return;
    // Filter 3 accepts both kinds; another value must equal the section's kind.
    if (kind_filter != 3 && kind_filter != section->kind) return;
    int n = 0;
    if (!QImport_Find_Block(section, "PICTURE", &n) || n < 0 || !Count_Fits(section, n)) return;
    const double w = x2 - x1 - 2.0 * margin, h = y2 - y1 - 2.0 * margin;
    // Picture coordinates are relative to the centre and scaled by the shorter side. A width of
    // 200 with margin 10 and a usable height of 100 give S = 100 and X0 = x1 + 100, so p = 0.5
    // lands at x1 + 150.
    const double S = std::min(w, h), X0 = x1 + margin + w / 2, Y0 = y1 + margin + h / 2;
    // Clamping comes before the conversion, because a double outside the range of int has no
    // defined result.
    auto px = [&](double p) { return int(std::clamp(X0 + S * p, -2e6, 2e6)); };
    auto py = [&](double q) { return int(std::clamp(Y0 + S * q, -2e6, 2e6)); };

    // The viewport comes back on every way out.
    struct Viewport {
        int v[4] = {};
        Viewport() { pxQVwp(&v[0], &v[1], &v[2], &v[3]); }
        ~Viewport() { pxView(v[0], v[1], v[2], v[3]); }
    } saved;
    pxView(x1, y1, x2, y2);
    Text_Line reader;

    if (section->kind == 1) {
        for (int k = 0; k < n; ++k) {
            const char* line = reader.Next();
            double p1, q1, p2, q2, t;
            // One test of the sum covers all five values, since an infinity or NaN carries
            // through. A bad row ends the drawing; what was drawn before stays.
            if (!line || std::sscanf(line, "%lf%lf%lf%lf%lf", &p1, &q1, &p2, &q2, &t) != 5 ||
                !std::isfinite(p1 + q1 + p2 + q2 + t))
                return;
            const double len = std::hypot(p2 - p1, q2 - q1);
            if (!(len > 0)) continue;
            const double hp = -(q2 - q1) / len * t / 2, hq = (p2 - p1) / len * t / 2;
            // The corners go round the rectangle in order, as the fill and the outline loop need.
            const int xs[4] = {px(p1 + hp), px(p1 - hp), px(p2 - hp), px(p2 + hp)};
            const int ys[4] = {py(q1 + hq), py(q1 - hq), py(q2 - hq), py(q2 + hq)};
            pxFgc(Nearest_Color_Index(128, 192, 192));
            pxFill(4, xs, ys);
            pxFgc(Nearest_Color_Index(64, 96, 128));
            for (int j = 0; j < 4; ++j) pxLine(xs[j], ys[j], xs[(j + 1) % 4], ys[(j + 1) % 4]);
        }
    } else if (section->kind == 2) {
        // For polygons the number after PICTURE is the last index, as in POLYS; for lines above it
        // is a count.
        for (int i = 0; i <= n; ++i) {
            const char* line = reader.Next();
            int count = 0;
            if (!line || std::sscanf(line, "%d", &count) != 1 || !Count_Fits(section, count))
                return;
            std::vector<int> xs, ys;
            for (int k = 0; k < count; ++k) {
                const char* pt = reader.Next();
                double p, q;
                if (!pt || std::sscanf(pt, "%lf%lf", &p, &q) != 2 || !std::isfinite(p + q)) return;
                xs.push_back(px(p)), ys.push_back(py(q));
            }
            // An empty polygon has no last point for the closing edge below.
            if (count == 0) continue;
            // The first polygon is filled as material and the later ones in the background colour,
            // so they appear as openings. This depends on the outer outline coming first.
            pxFgc(i == 0 ? Nearest_Color_Index(200, 200, 170) : background);
            pxFill(count, xs.data(), ys.data());
            pxFgc(BLACK_CI);
            pxLine(xs[size_t(count - 1)], ys[size_t(count - 1)], xs[0], ys[0]);
            for (int k = 0; k + 1 < count; ++k)
                pxLine(xs[size_t(k)], ys[size_t(k)], xs[size_t(k + 1)], ys[size_t(k + 1)]);
        }
    }
}
