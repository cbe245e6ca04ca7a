// Part values of the thin-walled solver.
#include "sections/thinwalled/dwqb_results.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_outline.h"

namespace {

// Turns the area integrals, extremes and outline points of a part into its record of part values.
// The centroid and central second moments come first, then the principal axes, and from these the
// asymmetry values, the moduli and the ranges over the outline. The outline walk carries its
// running minima and maxima in a context that passes through nested groups. The ranges of k_y and
// k_z can be left out of that walk and formed later from the centroid, moments and angle already
// in the record.
double Ratio(double a, double b) {
    return b != 0 ? a / b : 0.0;
}

// What every point of a walk shares: the determinant of the second moments
// and the turn into the principal axes.
struct Point_Frame {
    double det;
    // When false, co and si are left at 0 and must not be used; eta and zeta are then simply dy
    // and dz.
    bool turned;
    double co, si;
};

Point_Frame Frame_Of(const DWQB_Outline_Extremes_Context* c) {
    // Angles up to 1e-6 in magnitude count as no turn.
    Point_Frame f{c->I_y * c->I_z - c->I_yz * c->I_yz, std::fabs(c->alpha) > 1e-6, 0.0, 0.0};
    if (f.turned) {
        f.co = std::cos(c->alpha);
        f.si = std::sin(c->alpha);
    }
    return f;
}

// The ranges of k_y, k_z, eta and zeta over the points of a walk, in locals
// while the points of a group are added.
struct Point_Ranges {
    int32_t started;
    double low[4], high[4];

    // Continues from the ranges already in the context, so several groups can add to one result.
    explicit Point_Ranges(const DWQB_Outline_Extremes_Context* c)
        : started(c->started),
          low{c->k_y[0], c->k_z[0], c->eta[0], c->zeta[0]},
          high{c->k_y[1], c->k_z[1], c->eta[1], c->zeta[1]} {}

    void Store(DWQB_Outline_Extremes_Context* c) const {
        // The order must match the constructor and the values array in Add: k_y, k_z, eta, zeta.
        double* ranges[4] = {c->k_y, c->k_z, c->eta, c->zeta};
        for (int k = 0; k < 4; ++k) {
            ranges[k][0] = low[k];
            ranges[k][1] = high[k];
        }
        c->started = started;
    }

    // Without k the ranges of k_y and k_z are left as they are.
    template <bool with_k>
    void Add(const DWQB_Outline_Extremes_Context* c, const Point_Frame& f, double y, double z) {
        double dy = y - c->y_s, dz = z - c->z_s;
        double ky = 0, kz = 0;
        if (with_k && f.det != 0) {
            // Bending stress per unit moment about y and z, with the coupling through I_yz. For
            // I_yz = 0 they reduce to dz / I_y and -dy / I_z; I_y = 1000 and dz = 50 give 0.05,
            // whose reciprocal 20 is the section modulus at that point. A zero determinant leaves
            // both at 0.
            ky = (c->I_z * dz - c->I_yz * dy) / f.det;
            kz = (c->I_yz * dz - c->I_y * dy) / f.det;
        }
        double eta = dy, zeta = dz;
        if (f.turned) {
            eta = dy * f.co + dz * f.si;
            zeta = dz * f.co - dy * f.si;
        }
        const double values[4] = {ky, kz, eta, zeta};
        // Without k the loop starts at index 2, which leaves the first two ranges untouched.
        for (int k = with_k ? 0 : 2; k < 4; ++k) {
            // One flag serves all four ranges and is set after the loop, so the first point seeds
            // each range in use. A context should therefore keep the same choice of k through all
            // its walks.
            if (!started) {
                low[k] = high[k] = values[k];
            } else {
                low[k] = std::min(low[k], values[k]);
                high[k] = std::max(high[k], values[k]);
            }
        }
        started = 1;
    }
};

}  // namespace

namespace {

// Walks the group depth first and adds the outline points of its single-line parts. A null group
// or context, or a group without children, leaves the context as it was.
template <bool with_k>
void Outline_Extremes(const DWQB_Part* group, DWQB_Outline_Extremes_Context* c) {
    if (!group || !c || !group->children) return;
    const Point_Frame f = Frame_Of(c);
    Point_Ranges r(c);
    DWQB_Part** children = DWQB_Part_Children(group);
    for (int i = 0; i < group->child_count; ++i) {
        const DWQB_Part* child = children[i];
        if (!child) continue;
        if (child->kind == DWQB_PART_GROUP) {
            // The nested call works on the context, so the local ranges are written out before it
            // and read back after it. Without the first step the child would miss the points so
            // far, without the second its own points would be lost.
            r.Store(c);
            Outline_Extremes<with_k>(child, c);
            r = Point_Ranges(c);
            continue;
        }
        const DWQB_Line* l = DWQB_Part_Line(child);
        // Other kinds, and parts that do not consist of exactly one line, add no points.
        if (child->kind != DWQB_PART_LINE || child->child_count != 1 || !l) continue;
        for (const DWQB_Outline_Edge& e : l->outline) {
            if (!(e.flags & DWQB_EDGE_SET) || (e.flags & DWQB_EDGE_UNSET)) continue;
            if (!(e.flags & DWQB_EDGE_ARC)) {
                r.template Add<with_k>(c, f, e.y1, e.z1);
                r.template Add<with_k>(c, f, e.y2, e.z2);
                continue;
            }
            r.template Add<with_k>(c, f, e.y1, e.z1);
            int m = std::max(2 * e.segments, 1);
            // Points already kept for this arc are reused if their number fits the sampling: 4
            // segments need m + 1 = 9. Index 0 is skipped because the start point has just been
            // added. Otherwise the points are computed at the same parameters.
            if (const DWQB_Arc_Points kept = DWQB_Find_Arc_Points(&e); kept.count == m + 1) {
                for (int k = 1; k <= m; ++k) r.template Add<with_k>(c, f, kept.y[k], kept.z[k]);
                continue;
            }
            DWQB_Edge_Points points;
            DWQB_Edge_Points_Init(&points, &e);
            for (int k = 1; k <= m; ++k) {
                double y, z;
                DWQB_Edge_Point_At(&points, k == m ? 1.0 : -1 + 2.0 * k / m, &y, &z);
                r.template Add<with_k>(c, f, y, z);
            }
        }
    }
    r.Store(c);
}
}  // namespace

void DWQB_Part_Outline_Extremes(const DWQB_Part* group, DWQB_Outline_Extremes_Context* c) {
    // A null context goes to the second branch, where the walk returns at once.
    if (c && c->without_k)
        Outline_Extremes<false>(group, c);
    else
        Outline_Extremes<true>(group, c);
}

void DWQB_Part_K_Ranges(DWQB_Part_Values* out, const DWQB_Part* group) {
    if (!out || !group) return;
    double* v = out->value;
    // Zeroed, so the walk starts without a first point and forms the k values.
    DWQB_Outline_Extremes_Context c = {};
    c.y_s = v[DWQB_PV_Y_S];
    c.z_s = v[DWQB_PV_Z_S];
    c.I_y = v[DWQB_PV_I_Y];
    c.I_z = v[DWQB_PV_I_Z];
    c.I_yz = v[DWQB_PV_I_YZ];
    c.alpha = v[DWQB_PV_ALPHA];
    DWQB_Part_Outline_Extremes(group, &c);
    const double ranges[4] = {c.k_y[0], c.k_y[1], c.k_z[0], c.k_z[1]};
    // The four targets are consecutive in the record. A range limit of 0, as for a group without
    // outline points, is stored as 0.
    for (int k = 0; k < 4; ++k) v[DWQB_PV_KY_MIN + k] = Ratio(1.0, ranges[k]);
}

void DWQB_Part_Asymmetry_Values(DWQB_Part_Values* out, const double integrals[DWQB_INT_COUNT]) {
    if (!out) return;
    double* v = out->value;
    const double* I = integrals;
    const double A = I[DWQB_INT_A];
    double S_y = 0, S_z = 0;
    if (A > 0) {
        // The cubic integrals are shifted from the model axes to the centroid. Two unit areas at y
        // = 0 and y = 2 have ys = 1, YY = 4 and YYY = 8, so yyy = 8 - 12 + 4 = 0, as symmetry
        // demands.
        const double ys = I[DWQB_INT_Y] / A, zs = I[DWQB_INT_Z] / A;
        // integral Y (Y² + Z²) and Z (Y² + Z²) dA about the centroid.
        double yyy = I[DWQB_INT_YYY] - 3 * ys * I[DWQB_INT_YY] + 2 * A * ys * ys * ys;
        double yzz =
            I[DWQB_INT_YZZ] - 2 * zs * I[DWQB_INT_YZ] - ys * I[DWQB_INT_ZZ] + 2 * A * ys * zs * zs;
        double zzz = I[DWQB_INT_ZZZ] - 3 * zs * I[DWQB_INT_ZZ] + 2 * A * zs * zs * zs;
        double yyz =
            I[DWQB_INT_YYZ] - 2 * ys * I[DWQB_INT_YZ] - zs * I[DWQB_INT_YY] + 2 * A * zs * ys * ys;
        S_y = yyy + yzz;
        S_z = zzz + yyz;
    }
    const double alpha = v[DWQB_PV_ALPHA], I_eta = v[DWQB_PV_I_ETA], I_zeta = v[DWQB_PV_I_ZETA];
    if (alpha != 0) {
        double co = std::cos(alpha), si = std::sin(alpha);
        // The pair turns like a vector, because the squared distance in the integrand does not
        // change with the axes. The new first component waits in a local since the second still
        // needs the old S_y.
        double s_eta = S_y * co + S_z * si;
        S_z = S_z * co - S_y * si;
        S_y = s_eta;
    }
    v[DWQB_PV_R_ETA] = I_zeta > 0 ? S_y / I_zeta : 0.0;
    v[DWQB_PV_R_ZETA] = I_eta > 0 ? S_z / I_eta : 0.0;
}

void DWQB_Part_Values_Calc(DWQB_Part_Values* out, const double integrals[DWQB_INT_COUNT],
                           const double extremes[6], const DWQB_Part* group, bool k_ranges) {
    if (!out) return;
    double* v = out->value;
    // Clearing first gives defined zeros to whatever is skipped below, such as the outline values
    // when there is no group.
    std::fill(v, v + DWQB_PV_COUNT, 0.0);
    const double* I = integrals;
    double A = I[DWQB_INT_A];
    v[DWQB_PV_A] = A;
    v[DWQB_PV_SY] = I[DWQB_INT_Y];
    v[DWQB_PV_SZ] = I[DWQB_INT_Z];
    v[DWQB_PV_ZZ] = I[DWQB_INT_ZZ];
    v[DWQB_PV_YY] = I[DWQB_INT_YY];
    v[DWQB_PV_YZ] = I[DWQB_INT_YZ];

    double ys = 0, zs = 0;
    // Without a positive area the centroid stays at the origin and the central moments at 0, so
    // the distances below are measured from the model axes.
    if (A > 0) {
        ys = I[DWQB_INT_Y] / A;
        zs = I[DWQB_INT_Z] / A;
        v[DWQB_PV_Y_S] = ys;
        v[DWQB_PV_Z_S] = zs;
        // Parallel-axis shift: A = 10, zs = 4 and an integral ZZ of 200 leave 200 - 160 = 40.
        v[DWQB_PV_I_Y] = I[DWQB_INT_ZZ] - zs * zs * A;
        v[DWQB_PV_I_Z] = I[DWQB_INT_YY] - ys * ys * A;
        v[DWQB_PV_I_YZ] = I[DWQB_INT_YZ] - ys * zs * A;
    }
    double alpha, I_eta, I_zeta;
    DWQB_Principal_Axes(v[DWQB_PV_I_Y], v[DWQB_PV_I_Z], v[DWQB_PV_I_YZ], &alpha, &I_eta, &I_zeta);
    v[DWQB_PV_ALPHA] = alpha;
    v[DWQB_PV_I_ETA] = I_eta;
    v[DWQB_PV_I_ZETA] = I_zeta;
    // The one integral YYY stands for all the cubic ones: NaN there means they were not formed,
    // and the asymmetry values are marked the same way.
    if (std::isnan(I[DWQB_INT_YYY])) {
        v[DWQB_PV_R_ETA] = v[DWQB_PV_R_ZETA] = std::numeric_limits<double>::quiet_NaN();
    } else {
        DWQB_Part_Asymmetry_Values(out, integrals);
    }

    v[DWQB_PV_DY_MIN] = extremes[DWQB_EXT_Y_MIN] - ys;
    v[DWQB_PV_DY_MAX] = extremes[DWQB_EXT_Y_MAX] - ys;
    v[DWQB_PV_DZ_MIN] = extremes[DWQB_EXT_Z_MIN] - zs;
    v[DWQB_PV_DZ_MAX] = extremes[DWQB_EXT_Z_MAX] - zs;
    v[DWQB_PV_T_MIN] = extremes[DWQB_EXT_T_MIN];
    v[DWQB_PV_T_MAX] = extremes[DWQB_EXT_T_MAX];
    // The moduli keep the sign of the distance: I_y = 1000 and a least distance of -50 give -20. A
    // zero distance gives 0.
    v[DWQB_PV_W_Y_ZMIN] = Ratio(v[DWQB_PV_I_Y], v[DWQB_PV_DZ_MIN]);
    v[DWQB_PV_W_Y_ZMAX] = Ratio(v[DWQB_PV_I_Y], v[DWQB_PV_DZ_MAX]);
    v[DWQB_PV_W_Z_YMIN] = Ratio(v[DWQB_PV_I_Z], v[DWQB_PV_DY_MIN]);
    v[DWQB_PV_W_Z_YMAX] = Ratio(v[DWQB_PV_I_Z], v[DWQB_PV_DY_MAX]);

    if (!group) return;
    DWQB_Outline_Extremes_Context c = {};
    c.y_s = ys;
    c.z_s = zs;
    c.I_y = v[DWQB_PV_I_Y];
    c.I_z = v[DWQB_PV_I_Z];
    c.I_yz = v[DWQB_PV_I_YZ];
    c.alpha = alpha;
    c.without_k = !k_ranges;
    DWQB_Part_Outline_Extremes(group, &c);
    const double ranges[8] = {c.k_y[0], c.k_y[1], c.k_z[0],  c.k_z[1],
                              c.eta[0], c.eta[1], c.zeta[0], c.zeta[1]};
    // NaN sets ranges that were not formed apart from a true 0.
    for (int k = 0; k < 4; ++k)
        v[DWQB_PV_KY_MIN + k] =
            k_ranges ? Ratio(1.0, ranges[k]) : std::numeric_limits<double>::quiet_NaN();
    // The eta and zeta limits are stored as distances, not as reciprocals like the four before
    // them.
    for (int k = 4; k < 8; ++k) v[DWQB_PV_KY_MIN + k] = ranges[k];
    v[DWQB_PV_W_ETA_ZMIN] = Ratio(I_eta, c.zeta[0]);
    v[DWQB_PV_W_ETA_ZMAX] = Ratio(I_eta, c.zeta[1]);
    v[DWQB_PV_W_ZETA_EMIN] = Ratio(I_zeta, c.eta[0]);
    v[DWQB_PV_W_ZETA_EMAX] = Ratio(I_zeta, c.eta[1]);
}
