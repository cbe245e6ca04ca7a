// Reference systems, normal-stress coefficients, stresses at a point and
// points of the plate outlines.
#include "sections/thinwalled/dwqb_stress.h"

#include <algorithm>
#include <cmath>

#include "sections/thinwalled/dwqb_geometry.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"
#include "sections/thinwalled/internal/dwqb_shear.h"

// Turns the results of the last section calculation into stresses at a point, and gives points on
// the plate outlines. DWQB_Line_Stresses finds the line, gathers normal, shear and warping
// coefficients per unit force and stores them in a DWQB_Stress_Point, which
// DWQB_Stress_From_Forces then multiplies by actual forces. The reference systems and normal
// stresses read this global and the shear-centre record, so a calculation must have filled both
// first. The outline functions work on the ten edges kept with each line.
DWQB_Part_Values DWQB_Section_Part_Values = {};

// Returns a snapshot by value, put together from two globals. DWQB_Swap_State exchanges both, so
// the axes follow the state in use and a copy taken earlier does not.
DWQB_Section_Axes DWQB_Current_Axes() {
    const double* v = DWQB_Section_Part_Values.value;
    const DWQB_Shear_Centre_Record& sc = DWQB_Section_Shear_Centre;
    return {v[DWQB_PV_A],     v[DWQB_PV_Y_S],    v[DWQB_PV_Z_S], v[DWQB_PV_ALPHA],
            v[DWQB_PV_I_ETA], v[DWQB_PV_I_ZETA], sc.y_M,         sc.z_M};
}

// Adds the system's origin to give model coordinates. An unknown system returns 0 but still writes
// the coordinates unshifted.
int DWQB_Reference_Point(int system, double y, double z, double* y_out, double* z_out) {
    int ok = system >= DWQB_REF_MODEL && system <= DWQB_REF_SHEAR_CENTRE;
    if (system == DWQB_REF_CENTROID || system == DWQB_REF_SHEAR_CENTRE) {
        DWQB_Section_Axes a = DWQB_Current_Axes();
        y += system == DWQB_REF_CENTROID ? a.y_s : a.y_M;
        z += system == DWQB_REF_CENTROID ? a.z_s : a.z_M;
    }
    if (y_out) *y_out = y;
    if (z_out) *z_out = z;
    return ok;
}

// Only systems 0 and 1 are accepted; system 1 measures from the principal axes, hence the added
// alpha. Otherwise the angle is written unchanged with result 0.
int DWQB_Reference_Angle(int system, double angle, double* angle_out) {
    int ok = system == 0 || system == 1;
    if (system == 1) angle += DWQB_Current_Axes().alpha;
    if (angle_out) *angle_out = angle;
    return ok;
}

// Works in principal axes about the centroid: point and force point are shifted and rotated there,
// the coefficients formed, and the two moment terms finally turned to the requested moment axes.
int DWQB_Normal_Stress_Coefficients_Of(const DWQB_Section_Axes& a, double y, double z,
                                       int force_system, double e, double f, int direction_mode,
                                       double angle, double out[3]) {
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0;
    // Force point about the centroid.
    if (force_system == DWQB_REF_SHEAR_CENTRE) {
        e += a.y_M - a.y_s;
        f += a.z_M - a.z_s;
    } else if (force_system != DWQB_REF_CENTROID) {
        e -= a.y_s;
        f -= a.z_s;
    }
    // Angle of the moment axes from the principal axes. Mode 1 gives it directly; other modes
    // measure from the model axes, so with alpha = 0.3 an angle of 0.3 gives delta 0.
    const double delta = direction_mode == 1 ? angle : angle - a.alpha;
    double eta = y - a.y_s, zeta = z - a.z_s;
    if (a.alpha != 0) {
        const double c = std::cos(a.alpha), s = std::sin(a.alpha);
        // The temporary keeps the old eta until zeta has been computed; likewise e and f below.
        double t = eta * c + zeta * s;
        zeta = zeta * c - eta * s;
        eta = t;
        t = e * c + f * s;
        f = f * c - e * s;
        e = t;
    }
    // A zero area or moment of inertia drops its term instead of dividing by zero.
    double c0 = a.A != 0 ? 1 / a.A : 0.0;
    const double c1 = a.I_eta != 0 ? zeta / a.I_eta : 0.0;
    const double c2 = a.I_zeta != 0 ? -eta / a.I_zeta : 0.0;
    // N at (e, f) acts with M_eta = N f and M_zeta = -N e about the centroid:
    // sigma = N (1/A + f zeta / I_eta + e eta / I_zeta).
    c0 += f * c1 - e * c2;
    // With A = 100, I_eta = 500, zeta = 5, f = 2 and e = 0: c1 = 0.01 and c0 = 0.01 + 2 * 0.01 =
    // 0.03.
    out[0] = c0;
    out[1] = c1;
    out[2] = c2;
    if (delta != 0) {
        out[1] = c1 * std::cos(delta) + c2 * std::sin(delta);
        out[2] = c2 * std::cos(delta) - c1 * std::sin(delta);
    }
    return 1;
}

int DWQB_Normal_Stress_Coefficients(double y, double z, int force_system, double e, double f,
                                    int direction_mode, double angle, double out[3]) {
    return DWQB_Normal_Stress_Coefficients_Of(DWQB_Current_Axes(), y, z, force_system, e, f,
                                              direction_mode, angle, out);
}

// The record is cleared and the inputs copied first, so any skipped stress part stays zero. The
// flags travel with the record and later decide which forces count.
int DWQB_Line_Stresses(int line_id, double y, double z, int flags, int force_system, double e,
                       double f, int direction_mode, double angle, int pole_system, double h,
                       double l, DWQB_Stress_Point* out) {
    if (!out) return 0;
    *out = {};
    out->flags = flags;
    out->line_id = line_id;
    out->y = y;
    out->z = z;
    out->force_system = force_system;
    out->direction_mode = direction_mode;
    out->pole_system = pole_system;
    out->force_point[0] = e;
    out->force_point[1] = f;
    out->angle = angle;
    out->pole[0] = h;
    out->pole[1] = l;
    DWQB_Reference_Point(force_system, e, f, &out->force_point_model[0],
                         &out->force_point_model[1]);
    DWQB_Reference_Point(pole_system, h, l, &out->pole_model[0], &out->pole_model[1]);
    const int all = DWQB_STRESS_NO_NORMAL | DWQB_STRESS_NO_SHEAR | DWQB_STRESS_NO_WARPING;
    const DWQB_Line* line = DWQB_Find_Line(line_id);
    // Without a line the call succeeds only if all three stress parts are switched off.
    if (!line) return (flags & all) == all;

    const bool shear_line = line->result && line->result->kind == DWQB_PART_SHEAR_LINE;
    if (!(flags & DWQB_STRESS_NO_NORMAL) && !shear_line)
        DWQB_Normal_Stress_Coefficients(y, z, force_system, e, f, direction_mode, angle,
                                        out->normal);
    // Normal stress needs no position on the line, so s, d and the thickness stay zero on this
    // return.
    if ((flags & DWQB_STRESS_NO_SHEAR) && (flags & DWQB_STRESS_NO_WARPING)) return 1;

    double s, d;
    DWQB_Line_Local_Coords(&line->geometry, y, z, &s, &d);
    out->s = s;
    out->d = std::clamp(d, -1.0, 1.0);
    // Twice the linearly varying thickness: 8 to 12 at s = 0.5 gives 4 + 18 = 22, so t = 11.
    const double sum = line->t_start * (1 - s) + line->t_end * (1 + s);
    out->t = sum / 2;
    out->inv_t = sum != 0 ? 2 / sum : 0.0;

    const DWQB_Section_Values& v = DWQB_Global_Section.values;
    const int32_t calc_flags = DWQB_Global_Section.flags;
    if (!(flags & DWQB_STRESS_NO_SHEAR)) {
        double c[5];
        DWQB_Point_Coefficients(line, direction_mode, s, 1, c, angle);
        out->shear[0] = c[0];
        out->shear[1] = c[1];
        // The torsion term is linear in d: nothing at mid-plane, opposite signs on the two faces.
        // A given I_t replaces the calculated scale of this term only.
        if ((calc_flags & DWQB_FLAG_GIVEN_IT) && v.I_t > 0)
            out->shear[2] = c[2] - out->d / (v.I_t * c[4]);
        else
            out->shear[2] = c[2] - out->d * c[3];
    }
    if (!(flags & DWQB_STRESS_NO_WARPING)) {
        // Mode 1 supplies the stresses per unit warping action, mode 0 the ordinate about the
        // caller's pole. The ordinate must be stored before the given I_omega divides it.
        double w[5] = {};
        DWQB_Warping_Point_Values(line, pole_system, w, s, h, l, 1);
        out->warping_normal = w[0];
        out->warping_shear = w[3];
        double o[5] = {};
        DWQB_Warping_Point_Values(line, pole_system, o, s, h, l, 0);
        out->omega = o[0];
        if ((calc_flags & DWQB_FLAG_GIVEN_IW) && v.I_omega > 0)
            out->warping_normal = out->omega / v.I_omega;
    }
    return 1;
}

int DWQB_Stress_From_Forces(const DWQB_Stress_Point* p, const double F[8], double out[3]) {
    if (out) out[0] = out[1] = out[2] = 0;
    if (!out || !p || !F) return 0;
    double sigma = 0, tau = 0;
    if (!(p->flags & DWQB_STRESS_NO_NORMAL))
        sigma = p->normal[0] * F[0] + p->normal[1] * F[1] + p->normal[2] * F[2];
    if (!(p->flags & DWQB_STRESS_NO_SHEAR))
        tau = p->shear[2] * F[5] + p->shear[0] * F[3] + p->shear[1] * F[4];
    if (!(p->flags & DWQB_STRESS_NO_WARPING)) {
        sigma += p->warping_normal * F[6];
        tau += p->warping_shear * F[7];
    }
    out[0] = sigma;
    out[1] = tau;
    // Equivalent stress: sigma = 1 and tau = 4 give sqrt(1 + 48) = 7.
    out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

DWQB_Outline_Edge* DWQB_Find_Line_Result(int line_id) {
    DWQB_Line* l = DWQB_Find_Line(line_id);
    return l ? l->outline : nullptr;
}

// Passes the edge to the callback as n chords, each starting where the last ended. Negative n
// takes the edge's own segment count, and n = 0 becomes one chord. A callback returning 0 stops
// the walk; otherwise the last callback's value is returned.
int DWQB_Walk_Outline_Edge(const DWQB_Outline_Edge* edge, int n, DWQB_Edge_Callback callback,
                           void* user) {
    if (!edge || !callback) return 0;
    if (n < 0) n = edge->segments;
    if (n < 1) n = 1;
    // Maps the edge parameter in [-1, 1] to the line parameter: s1 = -0.8, s2 = 0.4 gives -0.2 at
    // the middle.
    auto sigma = [&](double s) { return ((edge->s1 + edge->s2) + s * (edge->s2 - edge->s1)) / 2; };
    DWQB_Edge_Points points;
    DWQB_Edge_Points_Init(&points, edge);
    double ya, za;
    DWQB_Edge_Point_At(&points, -1, &ya, &za);
    double sa = -1;
    int result = 0;
    for (int i = 1; i <= n; ++i) {
        // The last point is set to exactly 1 so rounding cannot miss the edge's end.
        double sb = i == n ? 1.0 : -1 + 2.0 * i / n, yb, zb;
        DWQB_Edge_Point_At(&points, sb, &yb, &zb);
        result = callback(ya, za, yb, zb, sigma(sa), sigma(sb), user);
        if (!result) return 0;
        ya = yb;
        za = zb;
        sa = sb;
    }
    return result;
}

namespace {

bool Edge_Set(const DWQB_Outline_Edge& e) {
    return (e.flags & DWQB_EDGE_SET) && !(e.flags & DWQB_EDGE_UNSET);
}

}  // namespace

// Finds a point on the face and one on the centreline for the same s, then goes the fraction |d|
// from centre to face. A non-null line needs its ten outline edges; a null line gives (0, 0). d =
// 0 takes the right-hand branch.
void DWQB_Line_Section_Point(const DWQB_Line* line, double s, double d, double* y, double* z) {
    double ry = 0, rz = 0;
    if (line) {
        const DWQB_Outline_Edge* o = line->outline;
        const bool left = d > 0;
        // Line parameter on the face, and the face edge that holds it.
        double sf = left ? ((o[8].s2 + o[6].s1) + s * (o[6].s1 - o[8].s2)) / 2
                         : ((o[1].s1 + o[3].s2) + s * (o[3].s2 - o[1].s1)) / 2;
        const DWQB_Outline_Edge* face = left ? &o[6] : &o[3];
        static constexpr int Left_Edges[2] = {8, 7}, Right_Edges[2] = {1, 2};
        // Edges 8, 7, 6 on the left and 1, 2, 3 on the right are tried from the line's start; the
        // first set edge whose upper end reaches sf wins, the last being the fallback. Left edges
        // run backwards, so their upper end is s1.
        for (int k : left ? Left_Edges : Right_Edges) {
            const DWQB_Outline_Edge& e = o[k];
            if (Edge_Set(e) && (left ? e.s1 >= sf : e.s2 >= sf)) {
                face = &e;
                break;
            }
        }
        double lo = std::min(face->s1, face->s2), hi = std::max(face->s1, face->s2);
        // Clamping keeps the point on the chosen edge when sf falls in a gap before it or beyond
        // its end.
        double x = std::clamp(sf, lo, hi);
        // Inverse of the edge-to-line mapping; an edge of zero length uses its middle.
        double u =
            face->s1 != face->s2 ? (2 * x - (face->s1 + face->s2)) / (face->s2 - face->s1) : 0.0;
        double fy, fz;
        DWQB_Line_Value_At(u, face, &fy, &fz);
        // The centreline has its own end parameters, taken from the cap edges, so a line of
        // constant s may cross the plate at a slant.
        double sc = left ? ((o[9].s2 + o[5].s1) + s * (o[5].s1 - o[9].s2)) / 2
                         : ((o[0].s1 + o[4].s2) + s * (o[4].s2 - o[0].s1)) / 2;
        double cy, cz;
        DWQB_Line_Centre_Point(line, sc, &cy, &cz);
        double k = std::fabs(d);
        ry = cy + k * (fy - cy);
        rz = cz + k * (fz - cz);
    }
    if (y) *y = ry;
    if (z) *z = rz;
}

const DWQB_Line* DWQB_Line_Centre_Point(const DWQB_Line* line, double s, double* y, double* z) {
    double ry = 0, rz = 0;
    if (line) DWQB_Line_Point(&line->geometry, s, &ry, &rz);
    if (y) *y = ry;
    if (z) *z = rz;
    return line;
}

const DWQB_Line* DWQB_Line_Point_Coords(const DWQB_Line* line, double y, double z, double* s,
                                        double* d) {
    double rs = 0, rd = 0;
    if (line) DWQB_Line_Local_Coords(&line->geometry, y, z, &rs, &rd);
    if (s) *s = rs;
    if (d) *d = rd;
    return line;
}

// Copies the values stored on the line without calculating anything; null outputs are skipped.
int DWQB_Line_Plate_Part(int line_id, int* end_type, int* back_index, int* back_flag,
                         double* back_deduction, int* front_index, int* front_flag,
                         double* front_deduction, double* c, double* t) {
    const DWQB_Line* l = DWQB_Model.line_head;
    while (l && l->id != line_id) l = l->next;
    if (!l) return 0;
    if (end_type) *end_type = l->plate_part[DWQB_PP_END_TYPE];
    if (back_index) *back_index = l->plate_part[DWQB_PP_BACK_LINE];
    if (back_flag) *back_flag = l->plate_part[DWQB_PP_BACK_REVERSED];
    if (back_deduction) *back_deduction = l->deduction[0];
    if (front_index) *front_index = l->plate_part[DWQB_PP_FRONT_LINE];
    if (front_flag) *front_flag = l->plate_part[DWQB_PP_FRONT_REVERSED];
    if (front_deduction) *front_deduction = l->deduction[1];
    if (c) *c = l->plate_part_c;
    if (t) *t = l->plate_part_t;
    return 1;
}
