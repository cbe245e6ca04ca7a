// Shear centre, sectorial integrals and warping shear flow of the parts.
#include "sections/thinwalled/dwqb_shear_centre.h"

#include <algorithm>
#include <cmath>

#include "sections/thinwalled/dwqb_geometry.h"
#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"
#include "sections/thinwalled/internal/dwqb_shear.h"
#include "sections/thinwalled/internal/dwqb_warping.h"

// Shared record of the section's shear centre. DWQB_Sectorial_Integrals and DWQB_Calc_Warping_Flow
// write it; the warping stresses, the flow integrand and the table rows read it, so it must be
// current before those are called.
DWQB_Shear_Centre_Record DWQB_Section_Shear_Centre = {};

namespace {

// Points of the five-point Gauss-Legendre rule on -1..1.
constexpr double Gauss_Point[5] = {-0.906179845938664, -0.5384693101056831, 0.0, 0.5384693101056831,
                                   0.906179845938664};
// Half the usual weights, so they add up to 1 and the rule returns a mean over the line.
// Integrands therefore bring the line's length as a factor themselves.
constexpr double Half_Weight[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                   0.239314335249683, 0.1184634425280945};

// One interval for a straight line, up to four for an arc: 0 segments give 1, 12 segments give 4.
// The cost per line is thus at most 20 points.
int Rule_Intervals(const DWQB_Line* line) {
    return std::clamp(static_cast<int>(line->geometry.segments), 1, 4);
}

// Rule Q over any integrand f(s, out[count]).
template <class F>
void Rule_Q(const DWQB_Line* line, int count, double* sums, F f) {
    for (int i = 0; i < count; ++i) sums[i] = 0;
    const int k = Rule_Intervals(line);
    // Room for 16 values at one point, which is the upper limit for count.
    double v[16];
    for (int j = 0; j < k; ++j) {
        for (int i = 0; i < 5; ++i) {
            // Maps the rule's point into interval j of k: with k = 2, j = 1 and the middle point,
            // s = -1 + 3 / 2 = 0.5.
            double s = -1 + (2.0 * j + 1 + Gauss_Point[i]) / k;
            f(s, v);
            for (int c = 0; c < count; ++c) sums[c] += Half_Weight[i] / k * v[c];
        }
    }
}

double Thickness_At(const DWQB_Line* l, double s) {
    return (l->t_start * (1 - s) + l->t_end * (1 + s)) / 2;
}

void Centre_Point(const DWQB_Line* l, double s, double* y, double* z) {
    DWQB_Line_Point_Of(l->geometry, s, 0, *y, *z);
}

// Unit tangent at s times the line's length.
void Tangent_L(const DWQB_Line* l, double s, double* ty, double* tz) {
    double dy, dz;
    DWQB_Line_Tangent(&l->geometry, s, 0, &dy, &dz);
    double n = std::hypot(dy, dz);
    // A point without a tangent yields the zero vector and adds nothing to the force integrals.
    double f = n > 0 ? l->geometry.length / n : 0.0;
    *ty = dy * f;
    *tz = dz * f;
}

// Integral of ds/t from the start to s (t = 0 points left out).
double Flexibility_To(const DWQB_Line* l, double s) {
    static constexpr double Quarter_Weight[5] = {0.05923172126404725, 0.1196571676248415,
                                                 0.14222222222222225, 0.1196571676248415,
                                                 0.05923172126404725};
    const DWQB_Line_Geometry& g = l->geometry;
    double u = (s + 1) / 2, F = 0;
    for (int i = 0; i < 5; ++i) {
        // Works with the half thickness h, which the quartered weights make up for. With h = 1
        // throughout, L = 100 and s = 0, u is 0.5, F is 0.5 and the result is 0.5 * 100 * 0.5 =
        // 25, that is 50 / 2.
        double h = g.half_thickness_mean + g.half_thickness_slope * (u * (1 + Gauss_Point[i]) - 1);
        if (h != 0) F += Quarter_Weight[i] / h;
    }
    return F * g.length * u;
}

}  // namespace

// Entry for plain function integrands. With a null argument or a count outside 1..16 it returns
// without writing to sums, so the caller's old values remain.
void DWQB_Rule_Q(const DWQB_Line* line, DWQB_Rule_Integrand f, int count, double* sums) {
    if (!line || !f || !sums || count < 1 || count > 16) return;
    Rule_Q(line, count, sums, [&](double s, double* v) { f(v, line, count, s); });
}

// Derives shear centre and warping constant from the centre-line and sectorial integrals of a part
// or of the whole section. The record is cleared first, so a null part or zero area yields zeros.
// The torsion constants must be set as well, because they decide whether warping counts.
void DWQB_Shear_Centre_Values(const DWQB_Part* b, DWQB_Shear_Centre_Record* out) {
    if (!out) return;
    *out = {};
    if (!b) return;
    const double* c = b->centreline;
    const double* w = b->sectorial;
    const double A = c[DWQB_INT_A];
    if (A == 0) return;
    const double Sy = c[DWQB_INT_Y], Sz = c[DWQB_INT_Z];
    const double Iyy = c[DWQB_INT_YY], Iyz = c[DWQB_INT_YZ], Izz = c[DWQB_INT_ZZ];
    const double yb = Sy / A, zb = Sz / A, wb = w[0] / A;
    const double Cyy = Iyy - yb * Sy, Czz = Izz - zb * Sz, Cyz = Iyz - zb * Sy;
    // Principal second moments from the central ones. Their product la * lb equals Cyy * Czz - Cyz
    // * Cyz, the determinant needed below: Cyy = 4, Czz = 9 and Cyz = 0 give D = 5, la = 9, lb = 4
    // and 36.
    const double D = std::sqrt((Czz - Cyy) * (Czz - Cyy) + 4 * Cyz * Cyz);
    const double la = (Cyy + Czz + D) / 2, lb = (Cyy + Czz - D) / 2;
    // Sectorial products about the centroid, which removes the influence of a constant added to
    // omega.
    const double Pz = w[2] - zb * w[0], Py = w[1] - yb * w[0];
    const double Gz = zb * Iyz + w[2] - yb * Izz - wb * Sz - zb * w[0];
    const double Gy = zb * Iyy + w[1] - yb * Iyz - wb * Sy - yb * w[0];
    double yM = yb, zM = zb, U = 0;
    // If one principal moment is below a millionth of the other, as for a single thin strip, the
    // equations for the shear centre are close to singular. The centroid then stands as shear
    // centre and U stays 0.
    if (!(std::fabs(la) < std::fabs(lb) * 1e-6 || std::fabs(lb) < std::fabs(la) * 1e-6)) {
        double k = 1 / (la * lb);
        yM = (Cyy * Pz - Cyz * Py) * k;
        zM = (Cyz * Pz - Czz * Py) * k;
        U = (zb - zM) * Gy + (yM - yb) * Gz;
    }
    // Warping constant moved to the shear centre and to an ordinate of zero mean, in one step from
    // the stored integrals.
    double Iw = w[3] - A * wb * wb + zM * Py - yM * Pz;
    // Torsion constant times area has the dimension of the warping constant, so the comparison
    // does not depend on units. With a torsion constant of 100 and A = 1000 the limit is 0.1; a
    // smaller value, or a slightly negative one from rounding, counts as no warping.
    if ((b->open_torsion + b->closed_torsion) * A * 1e-6 > Iw) {
        out->I_omega = 0;
        out->I_omega_coupled = U;
    } else {
        out->I_omega = Iw;
        out->I_omega_coupled = U + Iw;
        if (Iw > 0)
            out->r_omega = (w[4] + w[6] - yM * (c[DWQB_INT_YYZ] + c[DWQB_INT_ZZZ]) -
                            (Iyy + Izz) * (wb + yb * zM - yM * zb) +
                            zM * (c[DWQB_INT_YYY] + c[DWQB_INT_YZZ])) /
                           Iw;
    }
    out->y_M = yM;
    out->z_M = zM;
    out->G_z = Gz;
    out->G_y = Gy;
    out->omega_min = b->omega_extremes[0];
    out->omega_max = b->omega_extremes[1];
}

namespace {

// Omega at s of a line with its result block, from the centre-line point
// (py, pz) there.
double Line_Omega_At(const DWQB_Line* l, const DWQB_Line_Result* r, double s, double py,
                     double pz) {
    const DWQB_Line_Geometry& g = l->geometry;
    double w;
    if (g.segments < 1 || g.radius == 0)
        w = (s + 1) / 2 * (g.y1 * (g.z2 - g.z1) - g.z1 * (g.y2 - g.y1));
    else
        w = g.centre_z * (g.y1 - py) + g.centre_y * (pz - g.z1) -
            g.radius * g.radius * g.half_angle * (s + 1);
    double omega = r->omega_start + w;
    if (r->torsion_share_end != 0) omega -= r->torsion_share_end * Flexibility_To(l, s);
    return omega;
}

}  // namespace

double DWQB_Line_Omega(const DWQB_Line* l, double s) {
    const DWQB_Line_Result* r = DWQB_Result_Of(l);
    if (!r) return 0;
    double py, pz;
    Centre_Point(l, s, &py, &pz);
    return Line_Omega_At(l, r, s, py, pz);
}

double DWQB_Line_Omega_About(const DWQB_Line* l, double s, double y_R, double z_R) {
    const DWQB_Line_Result* r = DWQB_Result_Of(l);
    if (!r) return 0;
    double py, pz;
    Centre_Point(l, s, &py, &pz);
    // Moves the pole from the origin to (y_R, z_R). Distances are taken from the stored centroid,
    // so the correction is zero there. With y_R = 2, z_R = 0 and a point 3 above the centroid in
    // z, the ordinate drops by 6.
    return Line_Omega_At(l, r, s, py, pz) + y_R * (r->centroid[1] - pz) +
           z_R * (py - r->centroid[0]);
}

// Ordinate, reference point, warping flow and 1/t at s. With mode 0 the pole follows the given
// system and the values stay as they are; otherwise the pole is the section's shear centre and the
// values become stresses.
void DWQB_Warping_Point_Values(const DWQB_Line* l, int system, double out[5], double s, double y0,
                               double z0, int mode) {
    const DWQB_Line_Result* r = DWQB_Result_Of(l);
    if (!r || !out) return;
    const DWQB_Line_Poly& q = r->warping_flow;
    out[3] = DWQB_Line_Poly_Value(q.d, q.f_start, q.f_end, s);
    double t = Thickness_At(l, s);
    out[4] = t != 0 ? 1 / t : 0.0;
    if (mode == 0) {
        double yR, zR;
        DWQB_Reference_Point(system, y0, z0, &yR, &zR);
        out[1] = yR;
        out[2] = zR;
        out[0] = DWQB_Line_Omega_About(l, s, yR, zR);
    } else {
        const DWQB_Shear_Centre_Record& sc = DWQB_Section_Shear_Centre;
        // Without a warping constant the first three outputs are not written; the callers through
        // Point_Values_At see zeros because that function clears the array.
        if (sc.I_omega > 0) {
            out[1] = sc.y_M;
            out[2] = sc.z_M;
            out[0] = DWQB_Line_Omega_About(l, s, sc.y_M, sc.z_M) / sc.I_omega;
        }
        // The flow becomes a stress even when no ordinate is given out; zero thickness makes it 0.
        out[3] *= out[4];
    }
}

namespace {

// The five values of DWQB_Warping_Point_Values at s of the line (stresses
// with stress set); 0 without a line or an output.
int Point_Values_At(const DWQB_Line* l, double s, int system, double y0, double z0, double out[5],
                    int stress) {
    if (!out) return 0;
    std::fill(out, out + 5, 0.0);
    if (!l) return 0;
    DWQB_Warping_Point_Values(l, system, out, s, y0, z0, stress);
    return 1;
}

}  // namespace

int DWQB_Omega_Values_At(const DWQB_Line* l, double s, int system, double y0, double z0,
                         double out[5]) {
    return Point_Values_At(l, s, system, y0, z0, out, 0);
}

int DWQB_Warping_Stress_Values_At(const DWQB_Line* l, double s, int system, double y0, double z0,
                                  double out[5]) {
    return Point_Values_At(l, s, system, y0, z0, out, 1);
}

namespace {

// The integrand with the reference point (yR, zR) of the context.
double Omega_Moment_At(const DWQB_Omega_Moment_Context* c, double s, double yR, double zR) {
    // Squeezes the range -1..1 onto the first fraction a of the line. With a = 0.2 it covers -1 to
    // -0.6, and the factor a in the product accounts for the shorter path.
    double sp = (s + 1) * c->a - 1;
    return Thickness_At(c->line, sp) * c->line->geometry.length * c->a *
           DWQB_Line_Omega_About(c->line, sp, yR, zR);
}

}  // namespace

double DWQB_Omega_Moment_Integrand(const DWQB_Omega_Moment_Context* c, double s) {
    if (!c || !c->line) return 0;
    double yR, zR;
    DWQB_Reference_Point(c->system, c->y0, c->z0, &yR, &zR);
    return Omega_Moment_At(c, s, yR, zR);
}

// Integral of omega * t along the first fraction a of the line, which is the sectorial static
// moment of that portion. With a = 1 it covers the whole line.
double DWQB_Omega_Moment_Sum(const DWQB_Omega_Moment_Context* c) {
    if (!c || !c->line) return 0;
    // The reference point is the same at every point of the rule.
    double yR, zR;
    DWQB_Reference_Point(c->system, c->y0, c->z0, &yR, &zR);
    double F;
    Rule_Q(c->line, 1, &F, [&](double s, double* v) { v[0] = Omega_Moment_At(c, s, yR, zR); });
    return F;
}

// Values are written as far as count asks: one for the cell equations, five for the full set of
// flow over thickness, torque, two force components and the square term. The torque refers to the
// section's shear centre, unlike that of the shear flows, which refers to the origin.
void DWQB_Warping_Flow_Integrand(double* out, const DWQB_Line* l, int count, double s) {
    // The flow and 1/t of DWQB_Warping_Point_Values at s (the ordinate
    // there is not needed).
    double q = 0, inv_t = 0;
    if (const DWQB_Line_Result* r = DWQB_Result_Of(l)) {
        const DWQB_Line_Poly& w = r->warping_flow;
        q = DWQB_Line_Poly_Value(w.d, w.f_start, w.f_end, s);
        const double t = Thickness_At(l, s);
        inv_t = t != 0 ? 1 / t : 0.0;
    }
    const double L = l->geometry.length;
    out[0] = q * inv_t * L;
    if (count < 2) return;
    // A request for two values gets a zero torque here; from three on it is overwritten below.
    out[1] = 0;
    if (count < 3) return;
    double ty, tz, py, pz;
    Tangent_L(l, s, &ty, &tz);
    Centre_Point(l, s, &py, &pz);
    const DWQB_Shear_Centre_Record& sc = DWQB_Section_Shear_Centre;
    out[1] = ((py - sc.y_M) * tz + (sc.z_M - pz) * ty) * q;
    out[2] = q * ty;
    if (count >= 4) out[3] = q * tz;
    if (count >= 5) out[4] = q * q * inv_t * L;
}

// ---- warping shear flow ------------------------------------------------------

namespace {

void Widen_Extremes(double value, int& started, double ext[2]) {
    // The first value sets both ends, so a range of purely positive ordinates does not start at 0:
    // a first value of 5 gives 5 to 5.
    if (!started) {
        ext[0] = ext[1] = value;
        started = 1;
    } else {
        ext[0] = std::min(ext[0], value);
        ext[1] = std::max(ext[1], value);
    }
}

// Warping flow integrand with the flow at its current scale.
void Flow_Integrals(const DWQB_Line* l, int count, double* sums) {
    Rule_Q(l, count, sums,
           [&](double s, double* v) { DWQB_Warping_Flow_Integrand(v, l, count, s); });
}

}  // namespace

// Starts the warping walk: section values, then cleared node sums. The root's integrals must be
// complete, as DWQB_Sectorial_Integrals leaves them.
int DWQB_Warping_Root_Pre(DWQB_Part* root, void* user) {
    auto* acc = static_cast<DWQB_Warping_Accumulator*>(user);
    acc->root = root;
    acc->root_started = 0;
    DWQB_Shear_Centre_Values(root, &acc->section);
    double A = root ? root->centreline[DWQB_INT_A] : 0.0;
    // A second limit for sections without noticeable warping, again free of units because A cubed
    // has the same dimension. With A = 100 a warping constant below 1 is set to zero, and
    // DWQB_Warping_Part_Post then makes the flows zero.
    if (std::fabs(acc->section.I_omega) < std::fabs(A * A * A) * 1e-6) acc->section.I_omega = 0;
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        n->flag = 0;
        std::fill(n->warping, n->warping + 4, 0.0);
        n->mark = n->references;
    }
    return 1;
}

int DWQB_Warping_Part_Pre(DWQB_Part* part, void* user) {
    auto* acc = static_cast<DWQB_Warping_Accumulator*>(user);
    acc->part_started = 0;
    acc->part_extremes[0] = acc->part_extremes[1] = 0;
    DWQB_Shear_Centre_Values(part, &acc->part);
    return 1;
}

// Counterpart of the shear line step with one flow, the sectorial static moment about the
// section's shear centre. The flow is still without its factor -1 / I_omega here, and the node
// sums stay in that unscaled form throughout the walk.
int DWQB_Line_Warping_Flow(DWQB_Part_Item* item, void* user) {
    auto* acc = static_cast<DWQB_Warping_Accumulator*>(user);
    DWQB_Line* l = item ? item->line : nullptr;
    DWQB_Line_Result* r = DWQB_Result_Of(l);
    if (!r || !l->start || !l->end) return 1;
    const double yM = acc->section.y_M, zM = acc->section.z_M;

    DWQB_Omega_Moment_Context c = {l, 0, 1.0, yM, zM};
    auto portion = [&](double a) {
        c.a = a;
        return DWQB_Omega_Moment_Sum(&c);
    };
    const double F = portion(1.0);
    static constexpr double At[4] = {-0.6, -0.2, 0.2, 0.6};
    DWQB_Line_Poly& q = r->warping_flow;
    // Deviation from the straight line between the end values, at the same four points as for the
    // shear flows: at -0.6 the moment of the first fifth minus a fifth of F.
    for (int i = 0; i < 4; ++i) q.d[i] = portion((At[i] + 1) / 2) - (At[i] + 1) / 2 * F;

    const bool cell = (item->flags & DWQB_ITEM_CELL_LINE) != 0;
    if (!(item->flags & DWQB_ITEM_REVERSED)) {
        double q0 = cell ? 0.0 : l->start->warping[DWQB_NODE_FLOW];
        q.f_start = q0;
        q.f_end = q0 + F;
        l->end->warping[DWQB_NODE_FLOW] += q0 + F;
    } else {
        double q1 = cell ? 0.0 : l->end->warping[DWQB_NODE_FLOW];
        q.f_end = -q1;
        // Backwards walk, with the sign turned to the line's own direction. For q1 = 1 and F = 4
        // the ends are f_end = -1 and f_start = -5, so the rise along the line is again F.
        q.f_start = -(F + q1);
        l->start->warping[DWQB_NODE_FLOW] += F + q1;
    }
    l->start->flag |= DWQB_NODE_IN_PART;
    l->end->flag |= DWQB_NODE_IN_PART;

    int started = 0;
    // Twelve even samples from s = -1 to s = 1 with both ends included. The inner ones catch
    // extremes within an arc, where the ordinate is not linear. The local flag makes the line's
    // range start afresh.
    for (int j = -11; j <= 11; j += 2) {
        double w = DWQB_Line_Omega_About(l, j / 11.0, yM, zM);
        Widen_Extremes(w, started, r->entry.omega_extremes);
        Widen_Extremes(w, acc->part_started, acc->part_extremes);
    }
    return 1;
}

// Scales the flows of a part, closes its cells and forms its resultants. The order matters: the
// scaling precedes the cell solve so that the circulations come out at the final scale.
int DWQB_Warping_Part_Post(DWQB_Part* part, void* user) {
    auto* acc = static_cast<DWQB_Warping_Accumulator*>(user);
    const double Iw = acc->section.I_omega;
    // Flow for a unit warping torque; without a warping constant the factor 0 wipes the flows
    // instead of dividing by zero.
    const double k = Iw != 0 ? -1 / Iw : 0.0;
    for (int i = 0; i < part->item_count; ++i) {
        DWQB_Line* l = part->items[i].line;
        DWQB_Line_Result* r = DWQB_Result_Of(l);
        if (!r) continue;
        DWQB_Line_Poly& q = r->warping_flow;
        for (double& d : q.d) d *= k;
        q.f_start *= k;
        q.f_end *= k;
    }
    // The integral of q_w/t of every line enters the cell equations alone
    // (the walk below forms it anew): formed where the part has cells.
    DWQB_Solve_Part_Cells(part, 1, [](DWQB_Part* p) {
        for (int i = 0; i < p->item_count; ++i) {
            DWQB_Line* l = p->items[i].line;
            if (DWQB_Line_Result* r = DWQB_Result_Of(l)) Flow_Integrals(l, 1, &r->flow_integral[2]);
        }
    });

    // The totals run on over the parts, so the part's own values are differences from this state.
    const double before[4] = {acc->totals[0], acc->totals[1], acc->totals[2], acc->totals[3]};
    for (int i = 0; i < part->item_count; ++i) {
        DWQB_Line* l = part->items[i].line;
        DWQB_Line_Result* r = DWQB_Result_Of(l);
        if (!r) continue;
        double V[5];
        Flow_Integrals(l, 5, V);
        r->flow_integral[2] = V[0];
        r->entry.shear[4] = V[2];
        r->entry.shear[5] = V[3];
        r->entry.warping_shear = (r->entry.open_torsion + r->entry.closed_torsion) * V[4];
        // The totals leave out the integral of q/t and are therefore shifted by one: totals[0] is
        // the torque, 1 and 2 are the forces, 3 is the square term.
        for (int j = 0; j < 4; ++j) acc->totals[j] += V[j + 1];
    }
    part->shear[4] = acc->totals[1] - before[1];
    part->shear[5] = acc->totals[2] - before[2];
    part->warping_shear =
        (part->open_torsion + part->closed_torsion) * (acc->totals[3] - before[3]);
    part->omega_extremes[0] = acc->part_extremes[0];
    part->omega_extremes[1] = acc->part_extremes[1];
    // A part without sampled lines is left out, since its extremes are placeholder zeros that
    // would widen the root's range.
    if (acc->part_started && acc->root) {
        Widen_Extremes(acc->part_extremes[0], acc->root_started, acc->root->omega_extremes);
        Widen_Extremes(acc->part_extremes[1], acc->root_started, acc->root->omega_extremes);
    }
    return 1;
}

// Computes the warping flow of the section after DWQB_Part_Shear_Step has provided torsion
// constants and sectorial integrals. The parts run in order; if one returns 0 the rest are skipped
// and the root receives the sums reached so far.
int DWQB_Calc_Warping_Flow() {
    DWQB_Part* root = DWQB_Result_Root;
    DWQB_Warping_Accumulator acc = {};
    if (root && root->kind == DWQB_PART_GROUP) {
        DWQB_Visitor v = {};
        v.group_pre = DWQB_Warping_Part_Pre;
        v.item = DWQB_Line_Warping_Flow;
        v.group_post = DWQB_Warping_Part_Post;
        v.group_user = v.item_user = &acc;
        DWQB_Warping_Root_Pre(root, &acc);
        DWQB_Section_Shear_Centre = acc.section;  // the flow integrands refer to it
        DWQB_Part** parts = DWQB_Part_Children(root);
        for (int i = 0; parts && i < root->child_count; ++i)
            if (!DWQB_Visit_Part(parts[i], &v)) break;
        root->shear[4] = acc.totals[1];
        root->shear[5] = acc.totals[2];
        root->warping_shear = acc.totals[3] * (root->open_torsion + root->closed_torsion);
    }
    // Evaluated again because the walk has just set the root's omega extremes, which the record
    // copies. Without a root the record is cleared.
    DWQB_Shear_Centre_Values(root, &DWQB_Section_Shear_Centre);
    return 1;
}

namespace {

// The seven sectorial integrals of one line about the model origin.
void Line_Sectorial(DWQB_Line* l) {
    DWQB_Line_Result* r = DWQB_Result_Of(l);
    if (!r) return;
    const bool straight = l->geometry.segments < 1 || l->geometry.radius == 0;
    // Linear interpolation between the end ordinates is exact for a straight line outside closed
    // cells. The ds/t term of a cell is not linear when the thickness varies, so such lines take
    // the full evaluation.
    const bool linear = straight && r->torsion_share_end == 0;
    const double L = l->geometry.length;
    Rule_Q(l, 7, r->entry.sectorial, [&](double s, double* v) {
        double w = linear ? ((1 - s) * r->omega_start + (1 + s) * r->omega_end) / 2
                          : DWQB_Line_Omega(l, s);
        double y, z;
        Centre_Point(l, s, &y, &z);
        double dA = Thickness_At(l, s) * L;
        v[0] = w * dA;
        v[1] = w * y * dA;
        v[2] = w * z * dA;
        v[3] = w * w * dA;
        v[4] = w * y * y * dA;
        v[5] = w * y * z * dA;
        v[6] = w * z * z * dA;
    });
}

// Lets the part callback prepare the shift and the entry callback apply it to the lines, with the
// context linking the two. Its mode tells them which of the two passes is running.
void Normalise_Walk(DWQB_Part* root, DWQB_Omega_Normalisation* c) {
    DWQB_Visitor v = {};
    v.group_pre = DWQB_Normalise_Part_Omega_Cb;
    v.entry = DWQB_Shift_Line_Omega;
    v.group_user = v.entry_user = c;
    DWQB_Part** parts = DWQB_Part_Children(root);
    for (int i = 0; parts && i < root->child_count; ++i) DWQB_Visit_Part(parts[i], &v);
}

}  // namespace

// Integrates the ordinates line by line, sums them up to the root, then normalises the ordinates
// and derives the section's shear centre. Returns 1 even when there is no root group, in which
// case the shared record is left as it was.
int DWQB_Sectorial_Integrals() {
    DWQB_Part* root = DWQB_Result_Root;
    if (!root || root->kind != DWQB_PART_GROUP || !root->children) return 1;
    DWQB_Part** parts = DWQB_Part_Children(root);
    for (int i = 0; i < root->child_count; ++i) {
        DWQB_Part* p = parts[i];
        if (!p || p->kind != DWQB_PART_GROUP || !p->children) continue;
        std::fill(p->sectorial, p->sectorial + 7, 0.0);
        DWQB_Part** entries = DWQB_Part_Children(p);
        for (int j = 0; j < p->child_count; ++j)
            if (entries[j] && entries[j]->kind != DWQB_PART_GROUP && entries[j]->child_count == 1)
                Line_Sectorial(DWQB_Part_Line(entries[j]));
    }
    std::fill(root->sectorial, root->sectorial + 7, 0.0);
    DWQB_Sum_Sectorial_Integrals(root);

    DWQB_Omega_Normalisation c = {};
    c.root = root;
    c.part_count = root->child_count;
    Normalise_Walk(root, &c);
    if (root->child_count > 1) {
        // Common pole of separate parts: their shear centres weighted by
        // their second moments.
        double a = c.sums[0], b = c.sums[1], cc = c.sums[2], k;
        // These sums were gathered by the first normalising walk, so the pole cannot be found
        // before it has finished.
        const double M1 = c.sums[3], M2 = c.sums[4], M3 = c.sums[5], M4 = c.sums[6];
        DWQB_Principal_2x2(&a, &b, &cc, &k);
        c.pole[0] = k * (cc * (M4 - M2) + a * (M1 - M3));
        c.pole[1] = k * (cc * (M1 - M3) + b * (M4 - M2));
        // Switches the callbacks to the second pass, which uses the pole just found. A single part
        // has no other to agree with and needs no such pass.
        c.mode = 1;
        Normalise_Walk(root, &c);
    }
    // Taken from the normalised integrals, hence after the last walk. The omega extremes in it are
    // those the root holds at this moment; DWQB_Calc_Warping_Flow renews them.
    DWQB_Shear_Centre_Values(root, &DWQB_Section_Shear_Centre);
    return 1;
}
