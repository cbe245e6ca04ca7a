/*
 * Writes a straight member to a scene file as flat polygons: first a quadrilateral for each loop
 * edge, then the end caps at A, then those at B. The cross-section comes from the shared state
 * behind Regions(), which is rebuilt when a model is given and otherwise used as it stands. Frame
 * places section points in the scene and supplies the edge normals; it uses the three axes as
 * given, without normalising them.
 */
#include "sections/drawing/member_surface.h"

#include <cmath>

#include "sections/drawing/internal/region_state.h"
#include "sections/drawing/section_regions.h"

namespace {

struct Vec {
    double x, y, z;
};

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator*(double k, Vec a) {
    return {k * a.x, k * a.y, k * a.z};
}

struct Frame {
    Vec a, b;        // end points
    Vec ex, ey, ez;  // member axes
    Vec At(const Vec& p, const Region_Point& q) const { return p + 0.01 * (q.y * ey + q.z * ez); }
    // Unit in-plane normal of the edge p -> q, or false for a zero edge.
    bool Normal(const Region_Point& p, const Region_Point& q, Vec* n) const {
        // The edge direction (dy, dz) is turned to (dz, -dy): an edge along +y gets the normal
        // -ez. With y to the right and z upwards, a counterclockwise loop thus gets outward
        // normals, a clockwise one normals into its interior.
        const double dy = q.y - p.y, dz = q.z - p.z;
        const double len = std::hypot(dy, dz);
        if (len == 0) return false;
        *n = (1 / len) * (dz * ey + (-dy) * ez);
        return true;
    }
};

void Vertex(FILE* f, int code, const Vec& p, const Vec& n) {
    std::fprintf(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", code, p.x, p.y, p.z, n.x, n.y, n.z);
}

void Side_Faces(FILE* f, const Frame& fr, int colour, const std::vector<Region_Point>& p) {
    const size_t n = p.size();
    const Vec zero{0, 0, 0};
    for (size_t k = 0; k < n; ++k) {
        const Region_Point& q = p[k];
        const Region_Point& r = p[(k + 1) % n];
        Vec normal = zero;
        if (fr.Normal(q, r, &normal)) normal = 0.01 * normal;
        std::fprintf(f, "4 %d 1\n%.5f %.5f %.5f\n", colour, normal.x, normal.y, normal.z);
        Vertex(f, 0, fr.At(fr.a, q), zero);
        Vertex(f, 0, fr.At(fr.a, r), zero);
        Vertex(f, 0, fr.At(fr.b, r), zero);
        Vertex(f, 0, fr.At(fr.b, q), zero);
    }
}

// The cap of one region at end P: side = -1 at A, +1 at B.
void Cap(FILE* f, const Frame& fr, int colour, const Region_State& st, const Section_Region& r,
         const Vec& end, double side) {
    const Vec zero{0, 0, 0};
    const double c = 1 / std::sqrt(2.0);
    int count = 0;
    for (int l : r.loops) count += int(st.loops[l].points.size());
    const int holes = int(r.loops.size()) - 1;
    // With holes the cap is one continuous walk: back to the outer start, then for each hole its
    // closing point and the return. An outer loop and one hole of 4 points each give 8 + 2 + 1 =
    // 11 vertices.
    if (holes > 0) count += 2 * holes + 1;
    const Vec face = (0.01 * side) * fr.ex;
    std::fprintf(f, "%d %d 0\n%.5f %.5f %.5f\n", count, colour, face.x, face.y, face.z);
    auto loop_vertex = [&](const std::vector<Region_Point>& p, size_t k, int code) {
        Vec n;
        // Midway between the end direction and the normal of the edge leaving the point; with
        // perpendicular unit axes the sum has length 1 before it is scaled to 0.01.
        const Vec normal = fr.Normal(p[k], p[(k + 1) % p.size()], &n)
                               ? 0.01 * ((side * c) * fr.ex + c * n)
                               : (0.01 * side) * fr.ex;
        Vertex(f, code, fr.At(end, p[k]), normal);
    };
    const auto& outer = st.loops[r.loops[0]].points;
    for (size_t k = 0; k < outer.size(); ++k) loop_vertex(outer, k, 1);
    if (holes == 0 || outer.empty()) return;
    Vertex(f, 0, fr.At(end, outer[0]), zero);
    for (int h = 1; h <= holes; ++h) {
        const auto& p = st.loops[r.loops[h]].points;
        for (size_t k = 0; k < p.size(); ++k) loop_vertex(p, k, k == 0 ? 999 : 1);
        if (!p.empty()) Vertex(f, 0, fr.At(end, p[0]), zero);
        Vertex(f, 999, fr.At(end, outer[0]), zero);
    }
}

}  // namespace

void Write_Member_Surface_File(const Line_Model* model, FILE* file, int colour, int mode,
                               const double a[3], const double b[3], const double axes[9]) {
    if (!file || !a || !b || !axes) return;
    if (model) {
        // The regions built here stay in the shared state after the call, so a later call without
        // a model can draw them again.
        Clear_Section_Regions();
        if (!Build_Section_Polygons(model, mode)) {
            Clear_Section_Regions();
            return;
        }
        Build_Section_Regions(model, mode);
    }
    const Frame fr{{a[0], a[1], a[2]},
                   {b[0], b[1], b[2]},
                   {axes[0], axes[1], axes[2]},
                   {axes[3], axes[4], axes[5]},
                   {axes[6], axes[7], axes[8]}};
    const Region_State& st = Regions();
    for (const Section_Region& r : st.regions)
        for (int l : r.loops) Side_Faces(file, fr, colour, st.loops[l].points);
    for (const Section_Region& r : st.regions) Cap(file, fr, colour, st, r, fr.a, -1);
    for (const Section_Region& r : st.regions) Cap(file, fr, colour, st, r, fr.b, +1);
}
