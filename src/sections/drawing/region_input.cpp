// Loops entered point by point, round bars, and the print-list graphic of
// the current regions.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sections/drawing/internal/region_state.h"
#include "sections/drawing/section_regions.h"

namespace {

// Bounds of entered input: loops per section and points per loop.
constexpr int kMaxLoops = 10000;
constexpr size_t kMaxLoopPoints = 100000;

// The loop that accepts points, or null. st.current holds its number counted from 1; zero (before
// the first loop), a negative number (just closed) and a number past the announced count all give
// null.
Region_Loop* Open_Loop() {
    Region_State& st = Regions();
    if (st.current < 1 || st.current > st.input_loops) return nullptr;
    Region_Loop& l = st.loops[st.current - 1];
    return l.closed ? nullptr : &l;
}

// Reverses the direction of a closed loop: every rise moves with its edge
// (from its start point to the edge's new start) and changes sign.
void Reverse_Loop(std::vector<Region_Point>& p) {
    // Expects the closing copy at the end. Points A, B, C, A with rises 1, 2, 3, 1 become A, C, B,
    // A with rises -3, -2, -1, -3.
    const size_t n = p.size();
    std::vector<Region_Point> r(n);
    for (size_t i = 0; i < n; ++i) {
        r[i] = p[n - 1 - i];
        r[i].s = i + 1 < n ? -p[n - 2 - i].s : 0;
    }
    if (n > 1) r[n - 1].s = r[0].s;  // the closing copy carries the first point's rise
    p = std::move(r);
}

// Modes 0 and 1: every arc edge becomes chords through points inserted at
// equal angle steps (15 degrees in mode 0, 6 in mode 1).
void Arcs_To_Chords(std::vector<Region_Point>& p, int mode) {
    std::vector<Region_Point> out;
    for (size_t i = 0; i < p.size(); ++i) {
        const Region_Point a = p[i];
        out.push_back({a.y, a.z, 0});
        // The last point has no edge after it, so it is copied without its rise.
        if (a.s == 0 || i + 1 >= p.size()) continue;
        const Region_Point& b = p[i + 1];
        const double s = a.s;
        const double uy = b.y - a.y, uz = b.z - a.z;
        const double c = std::hypot(uy, uz);
        if (c <= 0) continue;
        // R carries the sign of s. For chord 2 and rise 0.5, R = 1.25 and theta = 2 atan2(1,
        // 0.75), about 106 degrees; a negative rise yields the complement, which the next lines
        // turn back.
        const double R = (4 * s * s + c * c) / (8 * s);
        double theta = 2 * std::atan2(c / 2, R - s);
        if (s < 0) theta = 6.283185307178 - theta;
        const double per_degree = mode == 0 ? 1.0 / 15 : 0.16666666666666669;
        // n counts inserted points, so the arc gets n + 1 chords: a half circle in mode 0 gives
        // 180 / 15 + 1 = 13 points and 14 chords.
        const int n = std::max(1, int(std::lround(theta * 57.295779516178975 * per_degree + 1)));
        // Centre on the chord's normal towards side A (-uz, uy).
        const double ay = -uz / c, az = uy / c;
        const double cy = (a.y + b.y) / 2 + (s - R) * ay, cz = (a.z + b.z) / 2 + (s - R) * az;
        const double start = std::atan2(a.z - cz, a.y - cy);
        const double radius = std::hypot(a.y - cy, a.z - cz);
        // A positive rise bulges to the left of the direction of travel, so the arc is run through
        // with falling angle.
        const double turn = s > 0 ? -1 : 1;
        for (int k = 1; k <= n; ++k) {
            const double phi = start + turn * k * theta / (n + 1);
            out.push_back({cy + radius * std::cos(phi), cz + radius * std::sin(phi), 0});
        }
    }
    p = std::move(out);
}

}  // namespace

int Begin_Region_Input(int loop_count, int mode) {
    // Clearing comes before the check, so a refused count also discards the earlier regions.
    Clear_Section_Regions();
    if (loop_count < 1 || loop_count > kMaxLoops) return 0;
    Region_State& st = Regions();
    st.loops.assign(size_t(loop_count), {});
    st.input_loops = loop_count;
    st.input_mode = mode;
    return 1;
}

int Next_Region_Loop() {
    Region_State& st = Regions();
    // The absolute value steps on from a closed loop, whose number is negative, as well as from an
    // open one.
    st.current = std::abs(st.current) + 1;
    return st.current;
}

// Points are dropped silently when no loop is open or the loop is full.
void Add_Region_Point(double y, double z, double rise) {
    Region_Loop* l = Open_Loop();
    if (l && l->points.size() < kMaxLoopPoints) l->points.push_back({y, z, rise});
}

void Close_Region_Loop(int orientation) {
    Region_Loop* l = Open_Loop();
    if (!l) return;
    Region_State& st = Regions();
    auto& p = l->points;
    if (!p.empty()) {
        // The closing copy must exist before Reverse_Loop, which moves the rises on that
        // assumption. The zero-length edge it adds contributes no area.
        p.push_back(p.front());
        l->area = Region_Loop_Signed_Area(p);
        // A positive orientation asks for a positive area (an outer loop), a negative one for a
        // hole; 0 keeps the direction as entered.
        if ((orientation > 0 && l->area < 0) || (orientation < 0 && l->area > 0)) {
            Reverse_Loop(p);
            l->area = -l->area;
        }
        // Done after the area is taken, so the area remains that of the true arcs, not of the
        // chords.
        if (st.input_mode == 0 || st.input_mode == 1) Arcs_To_Chords(p, st.input_mode);
    }
    l->closed = true;
    st.current = -st.current;
}

int Finish_Region_Input() {
    Region_State& st = Regions();
    st.slots.clear();
    return Collect_Regions();
}

void Build_Round_Bar_Regions(double d, int mode) {
    Clear_Section_Regions();
    Region_State& st = Regions();
    const double r = d / 2;
    // Mode 2 needs just two points, each starting a half circle whose rise of -r bulges outwards.
    const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    const double step = 1.0 / n, rise = mode == 2 ? -r : 0;
    Region_Loop loop;
    for (int i = 0; i < n; ++i) {
        const double phi = i * 6.283185307 * step;
        loop.points.push_back({r * std::cos(phi), r * std::sin(phi), rise});
    }
    loop.points.push_back({r, 0, rise});
    // The circle's area is used, not the polygon's: for d = 2 that is 3.1416, where 24 chords
    // would enclose 3.1058.
    loop.area = d * d * 0.785398;
    loop.closed = true;
    st.loops.push_back(std::move(loop));
    st.regions.push_back({d * d * 0.785398, {0}});
    st.total_area = d * d * 0.785398;
    // Set directly because the two points of mode 2 both lie at z = 0 and would give a box without
    // height.
    st.y_min = st.z_min = -r;
    st.y_max = st.z_max = r;
}

void Write_Regions_Graphic(FILE* file, double x0, double y0, double x1, double y1) {
    const Region_State& st = Regions();
    if (!file || st.regions.empty()) return;
    const double w = st.y_max - st.y_min, h = st.z_max - st.z_min;
    if (!(w > 0) || !(h > 0)) return;
    const double scale = std::min((x1 - x0) / w, (y1 - y0) / h);
    // Both axes are mirrored: y_max falls on x0 and z_max on y0.
    auto X = [&](const Region_Point& p) { return x0 + scale * (st.y_max - p.y); };
    auto Y = [&](const Region_Point& p) { return y0 + scale * (st.z_max - p.z); };
    std::fprintf(file, " 4 2\n");
    for (const Section_Region& r : st.regions) {
        std::fprintf(file, " 61\n 50 104 156 104\n 59\n 20 33\n");
        for (size_t k = 0; k < r.loops.size(); ++k) {
            // Loops after the first are holes. They are written after the outer loop, with their
            // own fill settings, so that they lie on top of it.
            if (k > 0) std::fprintf(file, " 61\n 50 255 255 255\n 59\n 20  0\n");
            const auto& p = st.loops[r.loops[k]].points;
            const size_t n = p.size();
            std::fprintf(file, " 60\n 18 %d\n", int(n));
            for (const Region_Point& q : p) std::fprintf(file, " %f %f\n", X(q), Y(q));
            std::fprintf(file, " 61\n 50 0 0 0\n 60\n");
            for (size_t j = 0; j < n; ++j) {
                const Region_Point& a = p[j];
                const Region_Point& b = p[(j + 1) % n];
                std::fprintf(file, "1 %f %f", X(a), Y(a));
                std::fprintf(file, " %f %f\n", X(b), Y(b));
            }
        }
    }
}
