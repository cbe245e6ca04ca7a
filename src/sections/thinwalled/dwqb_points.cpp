// Extent and placement of the thin-walled model; stress points and plate
// parts of the current section.
#include "sections/thinwalled/dwqb_points.h"

#include <algorithm>
#include <cmath>

#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"
#include "sections/thinwalled/internal/dwqb_shear.h"
#include "sections/thinwalled/internal/dwqb_topology.h"
#include "sections/thinwalled/internal/dwqb_warping.h"

namespace {

// Measures and moves the line model, and fills the stress points, unit stress coefficients, shear
// flows and plate-part data of the current section. A flag on the section or a global option picks
// the source: outline mode asks the solver for values at each point, line mode works them out from
// the section arrays and the flows kept on the model lines. Both paths write the same table,
// indexed by part, then by sample along the line, then by position across the thickness. The
// plate-part data later point into that table by index, so the layout must stay the same in all of
// these places.
bool Outline_Mode() {
    return DWQB_Outline_Option || (DWQB_Global_Section.flags & DWQB_FLAG_OUTLINE);
}

// Bounding box that is seeded by its first point. Until a point is added all four limits stay 0,
// which is also the result for a model without lines.
struct Extent {
    bool started = false;
    double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
    void Add(double y, double z) {
        if (!started) {
            y_min = y_max = y;
            z_min = z_max = z;
            started = true;
            return;
        }
        y_min = std::min(y_min, y);
        y_max = std::max(y_max, y);
        z_min = std::min(z_min, z);
        z_max = std::max(z_max, z);
    }
};

void Outline_Extent(Extent& e) {
    // The outlines read below come from the model's present state, so the edge structure and the
    // line outlines are built before the loop.
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    for (const DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        for (const DWQB_Outline_Edge& edge : l->outline) {
            // An edge counts when it is marked as set and not also marked as unset; the
            // coordinates of other edges are not read.
            if (!(edge.flags & DWQB_EDGE_SET) || (edge.flags & DWQB_EDGE_UNSET)) continue;
            if (!(edge.flags & DWQB_EDGE_ARC)) {
                e.Add(edge.y1, edge.z1);
                e.Add(edge.y2, edge.z2);
                continue;
            }
            // An arc is sampled at two steps per segment over the parameter range -1 to 1. With 3
            // segments m is 6 and the 7 points lie 1/3 apart; without segments m is 1 and just the
            // two ends are taken.
            const int m = edge.segments > 0 ? 2 * edge.segments : 1;
            DWQB_Edge_Points points;
            DWQB_Edge_Points_Init(&points, &edge);
            for (int i = 0; i <= m; ++i) {
                double y, z;
                DWQB_Edge_Point_At(&points, i == m ? 1.0 : -1 + 2.0 * i / m, &y, &z);
                e.Add(y, z);
            }
        }
}

void Line_Extent(Extent& e) {
    for (const DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        // A line lacking an end node has no position and adds nothing.
        if (!l->start || !l->end) continue;
        const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
        const double L = std::sqrt(dy * dy + dz * dz), h = l->mean_thickness / 2;
        // Half the thickness, laid off at right angles to the chord and split into y and z. A line
        // from (0, 0) to (100, 0) with thickness 10 gives wy = 0 and wz = 5, so its box runs from
        // 0 to 100 in y and from -5 to 5 in z. A line of zero length is widened by the half
        // thickness in both directions.
        const double wy = L > 0 ? std::fabs(h * dz / L) : std::fabs(h);
        const double wz = L > 0 ? std::fabs(h * dy / L) : std::fabs(h);
        if (!e.started) e.Add(l->start->y, l->start->z);
        for (const DWQB_Node* n : {l->start, l->end}) {
            e.Add(n->y - wy, n->z - wz);
            e.Add(n->y + wy, n->z + wz);
        }
    }
}

// A zero section value yields a zero coefficient, so the stress share that depends on it drops out
// instead of becoming infinite.
double Reciprocal(double x) {
    return x != 0 ? 1 / x : 0.0;
}

// Points and coefficients of one line from the outline-mode results.
void Outline_Line_Points(DWQB_Line* l, int i) {
    Current_Section& cs = Current_Section_Global;
    Section_Point_Table& p = cs.points;
    Current_Section_Part_Data& part = cs.parts[i];
    const DWQB_Line_Result* r = DWQB_Result_Of(l);
    const bool shear_line = l->result && l->result->kind == DWQB_PART_SHEAR_LINE;
    const int32_t flags = DWQB_Work.flags;
    const double G_t = DWQB_Given_Values.I_t, G_w = DWQB_Given_Values.I_omega;
    part.cell_torsion = r ? r->torsion_share : 0.0;
    // Position across the thickness for the three points of a sample: the middle first, then the
    // two faces. Line mode uses the same order.
    static constexpr double D[3] = {0, 1, -1};
    for (int k = 0; k < CURRENT_SECTION_SAMPLES; ++k) {
        // The line parameter runs from -1 to 1 in steps of 0.2, so k = 3 is at -0.4 and k = 10 is
        // the line end.
        const double s = -1 + 0.2 * k;
        // With 33 points per part, sample 4 of part 2 starts at 66 + 12 = 78 and fills 78 to 80.
        const int first = CURRENT_SECTION_POINTS_PER_PART * i + 3 * k;
        double u[5] = {};
        DWQB_Point_Coefficients(l, 1, s, 1, u);
        double S = u[3];
        // A given torsion constant replaces the calculated one in the share that varies across the
        // thickness. For G_t = 200 and u[4] = 0.5 the share is 1 / 100 = 0.01.
        if ((flags & DWQB_FLAG_GIVEN_IT) && G_t > 0) S = G_t * u[4] != 0 ? 1 / (G_t * u[4]) : 0.0;
        double w0[5] = {}, w1[5] = {};
        DWQB_Warping_Point_Values(l, DWQB_REF_SHEAR_CENTRE, w0, s, 0, 0, 0);
        // The two calls differ in their last argument. The first supplies the ordinate, the
        // warping flow and the reciprocal thickness, the second the coefficients for c_B and c_Tw.
        DWQB_Warping_Point_Values(l, DWQB_REF_SHEAR_CENTRE, w1, s, 0, 0, 1);
        const double omega = w0[0];
        const double t = w0[4] != 0 ? 1 / w0[4] : 0.0;
        // The ordinates at the first and last samples are kept on the line as well, and are copied
        // to the part after the loop.
        if (k == 0) l->omega_start = omega;
        if (k == CURRENT_SECTION_SAMPLES - 1) l->omega_end = omega;
        // A positive given warping constant takes precedence over the calculated coefficient.
        const double c_B = (flags & DWQB_FLAG_GIVEN_IW) && G_w > 0 ? omega / G_w : w1[0];
        part.flow[0][k] = u[0];
        part.flow[1][k] = u[1];
        part.flow[2][k] = w0[3];
        for (int j = 0; j < 3; ++j) {
            const int x = first + j;
            DWQB_Line_Section_Point(l, s, D[j], &p.y[x], &p.z[x]);
            double c[3] = {};
            // Lines of the shear-line kind keep zero coefficients for N, My and Mz, but still
            // receive those for shear and torsion.
            if (!shear_line) DWQB_Normal_Coefficients(p.y[x], p.z[x], c);
            p.c_N[x] = c[0];
            p.c_My[x] = c[1];
            p.c_Mz[x] = c[2];
            p.c_Vy[x] = u[0];
            p.c_Vz[x] = u[1];
            // The torsion stress is u[2] at mid-thickness and differs by S at the faces, with
            // opposite signs on the two sides.
            p.c_T[x] = u[2] - D[j] * S;
            p.c_Tw[x] = w1[3];
            p.c_B[x] = c_B;
            p.t[x] = t;
            p.omega[x] = omega;
        }
    }
    part.omega_ends[0] = l->omega_start;
    part.omega_ends[1] = l->omega_end;
}

// Points and coefficients of one line on its straight chord from the line
// model and the arrays of the section record.
bool Line_Mode_Points(int i) {
    const DWQB_Section& sec = DWQB_Global_Section;
    const DWQB_Section_Values& v = sec.values;
    Current_Section& cs = Current_Section_Global;
    Section_Point_Table& p = cs.points;
    DWQB_Line* l = nullptr;
    for (DWQB_Line* m = DWQB_Model.line_head; m && !l; m = m->next)
        if (m->id == sec.line_id[i]) l = m;
    const int a = sec.line_start[i], b = sec.line_end[i];
    // The node indices are checked before they address the node arrays; a failure here becomes
    // result 10 in the caller.
    if (!l || a < 0 || b < 0 || a >= DWQB_MAX_ARRAY || b >= DWQB_MAX_ARRAY) return false;
    const double inv_A = Reciprocal(v.A), inv_eta = Reciprocal(v.I_eta);
    const double inv_zeta = Reciprocal(v.I_zeta), inv_It = Reciprocal(v.I_t);
    // A warping constant of magnitude 1e-10 or less counts as none, which makes c_B zero.
    const double inv_Iw = std::fabs(v.I_omega) > 1e-10 ? 1 / v.I_omega : 0.0;
    const double t = sec.line_thickness[i], inv_t = t > 0 ? 1 / t : 0.0;
    const double ya = sec.node_y[a], za = sec.node_z[a];
    const double dy = sec.node_y[b] - ya, dz = sec.node_z[b] - za;
    const double L = std::sqrt(dy * dy + dz * dz);
    // Vector from the chord to one face. For a chord along +y with t = 10 it is (0, 5), so the
    // point with side 1 lies at greater z.
    const double ey = L > 0 ? -t / 2 * dz / L : 0.0, ez = L > 0 ? t / 2 * dy / L : 0.0;
    const double c = std::cos(v.alpha), s = std::sin(v.alpha);
    const double psi = l->cell_torsion;
    Current_Section_Part_Data& part = cs.parts[i];
    part.cell_torsion = psi;
    part.omega_ends[0] = l->omega_start;
    part.omega_ends[1] = l->omega_end;
    for (int k = 0; k < CURRENT_SECTION_SAMPLES; ++k) {
        const double f = k / 10.0;
        // The ordinate varies linearly between the line ends; f runs from 0 to 1 in tenths.
        const double omega = l->omega_start + f * (l->omega_end - l->omega_start);
        const double qz = l->shear_flow[0][k], qy = l->shear_flow[1][k], qw = l->warping_flow[k];
        part.flow[0][k] = qz;
        part.flow[1][k] = qy;
        part.flow[2][k] = qw;
        for (int j = 0; j < 3; ++j) {
            const int x = CURRENT_SECTION_POINTS_PER_PART * i + 3 * k + j;
            const double side = j == 0 ? 0 : j == 1 ? 1 : -1;
            p.y[x] = ya + f * dy + side * ey;
            p.z[x] = za + f * dz + side * ez;
            p.t[x] = t;
            p.omega[x] = omega;
            // Coordinates about the centroid, turned by alpha into the principal axes in which the
            // bending coefficients are formed.
            const double eta = (p.y[x] - v.y_s) * c + (p.z[x] - v.z_s) * s;
            const double zeta = (p.z[x] - v.z_s) * c - (p.y[x] - v.y_s) * s;
            p.c_N[x] = inv_A;
            p.c_My[x] = zeta * inv_eta;
            p.c_Mz[x] = -eta * inv_zeta;
            p.c_B[x] = omega * inv_Iw;
            // The flows belong to forces along the model axes, so they are combined for forces
            // along the principal axes and divided by the thickness. At alpha = 0 this leaves -qy
            // / t for Vy and -qz / t for Vz.
            p.c_Vy[x] = -(qy * c + qz * s) * inv_t;
            p.c_Vz[x] = -(qz * c - qy * s) * inv_t;
            p.c_Tw[x] = -qw * inv_t;
            // The cell flow gives a stress that is constant across the thickness, open torsion one
            // that changes sign. With psi = 0, t = 10 and I_t = 1000 the middle gets 0 and the
            // faces -0.01 and 0.01.
            p.c_T[x] = psi * inv_t - side * t * inv_It;
        }
    }
    return true;
}

}  // namespace

int DWQB_Model_Extent(double* y_min, double* z_min, double* y_max, double* z_max) {
    const DWQB_Section_Values& v = DWQB_Global_Section.values;
    // Both ranges must be strictly positive, so a zeroed record falls through to the model.
    if (v.y_min < v.y_max && v.z_min < v.z_max) {
        *y_min = v.y_min;
        *z_min = v.z_min;
        *y_max = v.y_max;
        *z_max = v.z_max;
        return 0;
    }
    Extent e;
    // In outline mode measuring rebuilds the outlines of the model as a side effect.
    if (Outline_Mode())
        Outline_Extent(e);
    else
        Line_Extent(e);
    *y_min = e.y_min;
    *z_min = e.z_min;
    *y_max = e.y_max;
    *z_max = e.z_max;
    return 1;
}

int DWQB_Move_Model(const double placement[3]) {
    const double dy = placement[0], dz = placement[1];
    const double c = std::cos(placement[2]), s = std::sin(placement[2]);
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        // The shift comes before the turn. A node at (1, 0) moved by (1, 0) and turned by 90
        // degrees ends at (0, 2); turning first would give (1, 1).
        const double y = n->y + dy, z = n->z + dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        DWQB_Line_Geometry& g = l->geometry;
        // The end thicknesses are recovered from the half mean and the half slope: m = 5 and k = 1
        // give 8 at the start and 12 at the end. A rigid motion leaves these and the rise
        // unchanged.
        const double m = g.half_thickness_mean, k = g.half_thickness_slope;
        DWQB_Set_Line_Geometry(l->start->y, l->start->z, l->end->y, l->end->z, g.rise, 2 * (m - k),
                               2 * (m + k), DWQB_GEOMETRY_TOLERANCE, &g);
    }
    return 1;
}

int DWQB_Calc_For_Profile() {
    const DWQB_Section& sec = DWQB_Global_Section;
    const DWQB_Section_Values& v = sec.values;
    Current_Section& cs = Current_Section_Global;
    // Lines beyond the capacity of the current section are left out, and a negative count becomes
    // 0. The counts and the section frame are stored even when no line remains.
    const int n = std::clamp(sec.line_count, 0, CURRENT_SECTION_MAX_PARTS);
    cs.part_count = n;
    cs.point_count = CURRENT_SECTION_POINTS_PER_PART * n;
    cs.alpha = v.alpha;
    cs.y_s = v.y_s;
    cs.z_s = v.z_s;
    cs.y_M = v.y_M;
    cs.z_M = v.z_M;
    cs.cos_alpha = std::cos(v.alpha);
    cs.sin_alpha = std::sin(v.alpha);
    if (n == 0) return 0;
    if (!Outline_Mode()) {
        for (int i = 0; i < n; ++i)
            if (!Line_Mode_Points(i)) return 10;
        return 0;
    }
    // The stress coefficients refer to the section's values with its given
    // axes, as the section values were filled.
    const DWQB_Part_Values reference = DWQB_Section_Part_Values;
    // The working values stand in for the global part values during the loop. A missing line ends
    // the loop through result rather than by returning, so the former values are restored on
    // failure too.
    DWQB_Section_Part_Values = DWQB_Section_Working_Values;
    int result = 0;
    for (int i = 0; i < n && result == 0; ++i) {
        DWQB_Line* l = DWQB_Find_Line(sec.line_id[i]);
        if (!l)
            result = 10;
        else
            Outline_Line_Points(l, i);
    }
    DWQB_Section_Part_Values = reference;
    return result;
}

int DWQB_Derive_Part_Data() {
    const DWQB_Section& sec = DWQB_Global_Section;
    Current_Section& cs = Current_Section_Global;
    const int n = std::min(sec.line_count, CURRENT_SECTION_MAX_PARTS);
    for (int i = 0; i < n; ++i) {
        Current_Section_Part_Data& part = cs.parts[i];
        // Cleared first, so a line without a plate part keeps no kind or ratio from an earlier
        // run. Its point range and end fractions are not reset and have meaning only with a kind
        // other than PART_NONE.
        part.support_kind = PART_NONE;
        part.c_t = 0;
        const DWQB_Line* l = nullptr;
        for (const DWQB_Line* m = DWQB_Model.line_head; m && !l; m = m->next)
            if (m->id == sec.line_id[i]) l = m;
        if (!l) return 11;
        switch (l->plate_part[DWQB_PP_END_TYPE]) {
            case 2:
                part.support_kind = PART_OUTSTAND_FREE_AT_START;
                break;
            case 1:
                part.support_kind = PART_OUTSTAND_FREE_AT_END;
                break;
            case 3:
                part.support_kind = PART_INTERNAL;
                break;
            default:
                continue;
        }
        // The ratio is a magnitude: c = -120 and t = 10 give 12. A zero thickness gives 0.
        part.c_t = l->plate_part_t != 0 ? std::fabs(l->plate_part_c / l->plate_part_t) : 0.0;
        auto end_point = [](int index, int reversed) {
            return CURRENT_SECTION_POINTS_PER_PART * index + (reversed == 1 ? 30 : 0);
        };
        part.point_range[0] =
            end_point(l->plate_part[DWQB_PP_BACK_LINE], l->plate_part[DWQB_PP_BACK_REVERSED]);
        part.point_range[1] =
            end_point(l->plate_part[DWQB_PP_FRONT_LINE], l->plate_part[DWQB_PP_FRONT_REVERSED]);
        part.end_fraction[0] = l->deduction[0];
        part.end_fraction[1] = l->deduction[1];
    }
    return 0;
}
