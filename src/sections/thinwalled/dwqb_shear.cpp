// Part shear-flow step and shear assembly of the thin-walled section.
#include "sections/thinwalled/internal/dwqb_shear.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/memory.h"
#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_rows.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"
#include "sections/thinwalled/internal/dwqb_warping.h"

namespace {

// Torsion constant of the whole section, the open share plus the closed share. It is 0 while no
// result tree exists, so callers test it before dividing by it.
double Root_Torsion() {
    const DWQB_Part* r = DWQB_Result_Root;
    return r ? r->open_torsion + r->closed_torsion : 0.0;
}

// Turns the axes, not the vector: the pair (a, b) is replaced by its components in axes rotated by
// angle. With angle = π/2 the pair (1, 0) becomes (0, -1). The new a is held in ra because b still
// needs the old one.
void Rotate(double angle, double& a, double& b) {
    if (angle == 0) return;
    const double c = std::cos(angle), s = std::sin(angle);
    const double ra = c * a + s * b;
    b = c * b - s * a;
    a = ra;
}

// Second moments of integrals[10] about (y0, z0): about y (z²), about z (y²), product.
void Moments_About(const double* I, double y0, double z0, double& Iy, double& Iz, double& Iyz) {
    // Parallel-axis shift that holds for any point, not just the centroid, because the static
    // moments stay in the formula. With A = 2, static moment 6, second moment 20 and z0 = 3 the
    // result is 20 - 36 + 18 = 2.
    const double A = I[DWQB_INT_A];
    Iy = I[DWQB_INT_ZZ] - 2 * z0 * I[DWQB_INT_Z] + z0 * z0 * A;
    Iz = I[DWQB_INT_YY] - 2 * y0 * I[DWQB_INT_Y] + y0 * y0 * A;
    Iyz = I[DWQB_INT_YZ] - y0 * I[DWQB_INT_Z] - z0 * I[DWQB_INT_Y] + y0 * z0 * A;
}

// Applies f to the line children of one part; null entries and nested groups are passed over. The
// return value of f is dropped, so a callback cannot end the loop early.
void For_Each_Line(DWQB_Part* group, int (*f)(DWQB_Line*)) {
    if (!group || !group->children) return;
    DWQB_Part** c = DWQB_Part_Children(group);
    for (int i = 0; i < group->child_count; ++i)
        if (c[i] && c[i]->kind != DWQB_PART_GROUP && DWQB_Part_Line(c[i])) f(DWQB_Part_Line(c[i]));
}

}  // namespace

void DWQB_Line_Point(const DWQB_Line_Geometry* g, double s, double* y, double* z) {
    DWQB_Eval_Line_Function(g, s, 0, y, z);
}

void DWQB_Normal_Coefficients(double y, double z, double out[3]) {
    DWQB_Normal_Stress_Coefficients(y, z, DWQB_REF_CENTROID, 0, 0, 1, 0, out);
}

// Values at s (-1 at the line's start, +1 at its end) for unit actions: the two shear flows, the
// torsion circulation, the open-wall torsion term and 1/t. A line without results gives five zeros
// and still returns 1, so the return value does not tell whether data was found.
int DWQB_Point_Coefficients(const DWQB_Line* line, int direction_mode, double s, int per_thickness,
                            double out[5], double angle) {
    std::fill(out, out + 5, 0.0);
    const DWQB_Line_Result* r = DWQB_Result_Of(line);
    if (!r) return 1;
    double q1 = DWQB_Line_Poly_Value(r->flow[0].d, r->flow[0].f_start, r->flow[0].f_end, s);
    double q2 = DWQB_Line_Poly_Value(r->flow[1].d, r->flow[1].f_start, r->flow[1].f_end, s);
    double psi = r->torsion_share;
    // Wall thickness varies linearly along the line: t_start = 4 and t_end = 8 give (4 * 0.5 + 8 *
    // 1.5) / 2 = 7 at s = 0.5. Where it is zero the reciprocal is set to 0, which turns the
    // stresses there into 0 instead of infinity.
    const double t = (line->t_start * (1 - s) + line->t_end * (1 + s)) / 2;
    const double inv_t = t != 0 ? 1 / t : 0.0;
    // In this mode the given angle counts from the current axes, so their own inclination is added
    // first. The circulation psi belongs to a torque and is not turned with the two shear flows.
    if (direction_mode == 1) angle += DWQB_Current_Axes().alpha;
    Rotate(angle, q1, q2);
    if (per_thickness) {
        q1 *= inv_t;
        q2 *= inv_t;
        psi *= inv_t;
    }
    const double I_t = Root_Torsion(), L = line->geometry.length;
    double venant = 0;
    // Open-wall torsion has two forms: as a stress it is t / I_t for a unit torque, as a flow it
    // is the line's open share of the torsion constant spread over the line's length. A section
    // without torsion stiffness, or a line without length in the flow form, keeps 0.
    if (I_t > 0) {
        if (per_thickness)
            venant = t / I_t;
        else if (L > 0)
            venant = r->entry.open_torsion / (I_t * L);
    }
    out[0] = q1;
    out[1] = q2;
    out[2] = psi;
    out[3] = venant;
    // The reciprocal thickness is handed out in the flow form too; DWQB_Shear_Flow_Integrand asks
    // for flows and divides by t itself with this value.
    out[4] = inv_t;
    return 1;
}

namespace {

// Common body of the two public point queries. It clears the output before looking at the line, so
// a null line returns 0 with five zeros rather than old contents.
int Unit_Values_At(const DWQB_Line* line, double s, int mode, double angle, int per_thickness,
                   double out[5]) {
    if (!out) return 0;
    std::fill(out, out + 5, 0.0);
    return line ? DWQB_Point_Coefficients(line, mode, s, per_thickness, out, angle) : 0;
}

}  // namespace

int DWQB_Unit_Shear_Flows_At(const DWQB_Line* line, double s, int mode, double angle,
                             double out[5]) {
    return Unit_Values_At(line, s, mode, angle, 0, out);
}

int DWQB_Unit_Shear_Stresses_At(const DWQB_Line* line, double s, int mode, double angle,
                                double out[5]) {
    return Unit_Values_At(line, s, mode, angle, 1, out);
}

// Number of table rows for an arc of half angle phi, about one per π/8 of the full opening. A half
// angle of π/2 gives 8.5, cut to 8 rows; π/16 gives 1.5, cut to 1, and fewer than two rows are
// reported as 0, meaning no subdivision.
int DWQB_Arc_Sub_Rows(double phi) {
    int n = static_cast<int>(std::fabs(phi) * 16 / std::numbers::pi + 0.5);
    return n >= 2 ? n : 0;
}

// ---- the part shear step -----------------------------------------------------

int DWQB_Shear_Root_Pre(DWQB_Part* root, void* user) {
    // Prepares the state shared by all parts: centroid and second moments of the whole section
    // from the outline integrals of the root, which must be summed beforehand. A section without
    // area gets its centroid at the origin.
    auto* c = static_cast<DWQB_Shear_Context*>(user);
    const double* I = root->outline;
    c->A = I[DWQB_INT_A];
    c->y_s = c->A > 0 ? I[DWQB_INT_Y] / c->A : 0.0;
    c->z_s = c->A > 0 ? I[DWQB_INT_Z] / c->A : 0.0;
    Moments_About(I, c->y_s, c->z_s, c->I_y, c->I_z, c->I_yz);
    // The nodes carry the running flow sums of the line walk, so they have to start at zero; sums
    // left from an earlier run would enter as flow at the first lines. The mark is reset to the
    // node's reference count.
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        n->flag = 0;
        n->warping[DWQB_NODE_PART_OMEGA] = 0;
        n->results[2] = n->results[3] = n->results[4] = 0;
        n->mark = n->references;
    }
    return 1;
}

// Two sets of data per part are needed later: its own principal axes from the centre-line
// integrals, in which the flows are built, and its outline second moments about the section
// centroid, which fix how much of the section's shear it takes. The centroid comes from
// DWQB_Shear_Root_Pre, so that has to run first.
int DWQB_Shear_Part_Pre(DWQB_Part* part, void* user) {
    auto* c = static_cast<DWQB_Shear_Context*>(user);
    DWQB_Part_Principal p;
    DWQB_Part_Principal_Values(part->centreline, &p);
    c->y_c = p.y_s;
    c->z_c = p.z_s;
    c->alpha = p.alpha;
    c->I_eta = p.I_eta;
    c->I_zeta = p.I_zeta;
    Moments_About(part->outline, c->y_s, c->z_s, c->I_y_p, c->I_z_p, c->I_yz_p);
    return 1;
}

// Builds the unscaled flows of one line as static moments about the part's principal axes and
// passes them on through the nodes. The items must arrive in flow order: the node a line starts
// from must already hold the sums of the lines that feed it.
int DWQB_Shear_Line_Item(DWQB_Part_Item* item, void* user) {
    auto* c = static_cast<DWQB_Shear_Context*>(user);
    DWQB_Line* l = item ? item->line : nullptr;
    DWQB_Line_Result* r = DWQB_Result_Of(l);
    if (!r || !l->start || !l->end) return 1;
    // Clears the block from omega_start to its end by address, so the result depends on the
    // declaration order of DWQB_Line_Result. Members before omega_start survive, among them the
    // centre-line integrals read below; a member that must outlive this step belongs ahead of
    // omega_start.
    char* from = reinterpret_cast<char*>(&r->omega_start);
    std::fill(from, reinterpret_cast<char*>(r + 1), 0);
    const DWQB_Line_Geometry& g = l->geometry;
    if (g.segments < 1 || g.radius == 0) {
        // Twice the signed area swept from the model origin along the straight line. From (1, 0)
        // to (1, 2) it is 1 * 2 - 1 * 0 = 2; walking the line the other way gives -2.
        r->omega_increment = g.y1 * g.z2 - g.y2 * g.z1;
    } else {
        double py, pz;
        DWQB_Line_Point(&g, 1, &py, &pz);
        // The arc form takes its end point from the curve at s = 1, and agrees with the arc term
        // of Line_Omega_At there, where the factor s + 1 becomes 2.
        r->omega_increment = g.centre_z * (g.y1 - py) + g.centre_y * (pz - g.z1) -
                             2 * g.radius * g.radius * g.half_angle;
    }
    // The start ordinate is zero after the clearing above, so the end ordinate equals the
    // increment for now.
    r->omega_end = r->omega_increment;

    const double ca = std::cos(c->alpha), sa = std::sin(c->alpha);
    // Moves static moments from the model origin to the part centroid, then turns them into the
    // part's principal axes.
    auto rotated = [&](double A, double Sy, double Sz, double& e, double& z) {
        double qy = Sy - c->y_c * A, qz = Sz - c->z_c * A;
        e = ca * qy + sa * qz;
        z = ca * qz - sa * qy;
    };
    const double* I = r->entry.centreline;
    double Te, Tz;
    rotated(I[DWQB_INT_A], I[DWQB_INT_Y], I[DWQB_INT_Z], Te, Tz);
    static constexpr double At[4] = {-0.6, -0.2, 0.2, 0.6};
    // A flow is stored as the straight line between its end values plus deviations d at four inner
    // points. The part f of the total belongs to the straight line, so at s = -0.6, where f = 0.2,
    // d holds the moment of the strip up to there minus 0.2 of the whole line's moment.
    for (int i = 0; i < 4; ++i) {
        double A, Sy, Sz, e, z;
        DWQB_Line_Strip_Integrals(l, At[i], &A, &Sy, &Sz, nullptr, nullptr, nullptr);
        rotated(A, Sy, Sz, e, z);
        double f = (At[i] + 1) / 2;
        r->flow[0].d[i] = e - f * Te;
        r->flow[1].d[i] = z - f * Tz;
    }
    // A cell line starts with zero flow whatever its first node has collected; the circulation
    // that the cell needs is added later by DWQB_Solve_Part_Cells.
    const bool cell = (item->flags & DWQB_ITEM_CELL_LINE) != 0;
    const bool reversed = (item->flags & DWQB_ITEM_REVERSED) != 0;
    DWQB_Node* F = reversed ? l->end : l->start;
    DWQB_Node* T = reversed ? l->start : l->end;
    const double a0 = cell ? 0.0 : F->results[2], a1 = cell ? 0.0 : F->results[3];
    if (!reversed) {
        r->flow[0].f_start = a0;
        r->flow[1].f_start = a1;
        r->flow[0].f_end = a0 + Te;
        r->flow[1].f_end = a1 + Tz;
    } else {
        // Stored flows are positive from start to end of the line, so a line walked backwards gets
        // negative values at swapped ends. With a0 = 2 and Te = 3, f_end = -2 and f_start = -5;
        // the difference is still +3, which is why the same deviations d fit both directions.
        r->flow[0].f_end = -a0;
        r->flow[1].f_end = -a1;
        r->flow[0].f_start = -(a0 + Te);
        r->flow[1].f_start = -(a1 + Tz);
    }
    l->start->flag |= DWQB_NODE_IN_PART;
    l->end->flag |= DWQB_NODE_IN_PART;
    // Adding, not assigning, lets several lines meet at a node; the next line that leaves it takes
    // up the sum.
    T->results[2] += a0 + Te;
    T->results[3] += a1 + Tz;
    return 1;
}

// Values to be integrated over a line, already multiplied by its length because the weights of the
// rule add up to one. The caller picks how far to go: 3 for the cell equations, 11 for the full
// set, and no more than 11 are written.
void DWQB_Shear_Flow_Integrand(double* out, const DWQB_Line* l, int count, double s) {
    double c[5];
    DWQB_Point_Coefficients(l, 0, s, 0, c, 0);
    const double q1 = c[0], q2 = c[1], psi = c[2], inv_t = c[4], L = l->geometry.length;
    const double v[3] = {q1 * L * inv_t, q2 * L * inv_t, L * inv_t};
    for (int i = 0; i < std::min(count, 3); ++i) out[i] = v[i];
    if (count < 4) return;
    double dy, dz;
    DWQB_Line_Tangent(&l->geometry, s, 0, &dy, &dz);
    // The tangent is stretched to the length of the line, so q times ty or tz integrates to the
    // force component along y or z.
    const double n = std::hypot(dy, dz), k = n > 0 ? L / n : 0.0;
    const double ty = dy * k, tz = dz * k;
    double py = 0, pz = 0;
    // The point is needed for the lever arm in the torsion term alone, so shorter requests skip
    // its evaluation.
    if (count >= 8) DWQB_Line_Point(&l->geometry, s, &py, &pz);
    const double w[8] = {ty * q1,
                         ty * q2,
                         tz * q1,
                         tz * q2,
                         (py * tz - pz * ty) * psi,
                         q1 * q1 * L * inv_t,
                         q2 * q2 * L * inv_t,
                         q1 * q2 * L * inv_t};
    for (int i = 3; i < std::min(count, 11); ++i) out[i] = w[i - 3];
}

// Finds the circulations that close the cells of one part: collect the cells, assemble one
// equation per cell, solve, then add the circulations back to the lines. Returns the number of
// cells; an open part returns 0 before anything is formed. With systems = 3 three right-hand sides
// share one matrix, any other value takes one.
int DWQB_Solve_Part_Cells(DWQB_Part* part, int systems, void (*prepare)(DWQB_Part*)) {
    DWQB_Part_Cells.count = 0;
    DWQB_Cell_Callbacks collect = {REALLOC_DWQB_CELLS_BUFFER, nullptr, nullptr};
    DWQB_Visit_Cells(part, &collect);
    const int n = DWQB_Part_Cells.count;
    if (n <= 0) return 0;
    // The hook fills the line integrals that the assembly reads, so it must run before the
    // assembly. It comes after the early return to spare open parts the integration.
    if (prepare) prepare(part);
    DWQB_Cells_Zero_System();
    // Every line once: the callbacks serve the cells on both of its sides.
    const bool three = systems == 3;
    For_Each_Line(part, three ? DWQB_Cells_Assemble_3 : DWQB_Cells_Assemble_1);
    if (three)
        DWQB_Gauss_Solve(DWQB_Cells_Matrix(), n, DWQB_Cells_Rhs(0), DWQB_Cells_Rhs(1),
                         DWQB_Cells_Rhs(2), 3);
    else
        DWQB_Gauss_Solve_1(DWQB_Cells_Matrix(), n, DWQB_Cells_Rhs(0));
    For_Each_Line(part, three ? DWQB_Cells_Add_Back_3 : DWQB_Cells_Add_Back_1);
    return n;
}

// Turns the static moments left by DWQB_Shear_Line_Item into flows per unit shear force, closes
// the cells, then integrates the final flows into the line and part results. It expects the part's
// items in place and the context values of this same part.
void DWQB_Part_Shear_Assembly(DWQB_Part* part, DWQB_Shear_Context* c) {
    if (!part || !c || !part->items || part->item_count <= 0) return;
    // The context holds totals over the parts done so far. Keeping their values on entry lets the
    // part's own contribution be taken as a difference at the end.
    const double R0[4] = {c->R[0], c->R[1], c->R[2], c->R[3]};
    const double K0[3] = {c->K[0], c->K[1], c->K[2]};
    const double C0 = c->C;

    double a = c->I_y, b = c->I_z, cc = c->I_yz, k;
    DWQB_Principal_2x2(&a, &b, &cc, &k);
    // Factors from the second moments of the part and of the whole section, both about the section
    // centroid, so that parts without a connection share the shear force by stiffness.
    const double m1 = (a * c->I_z_p - cc * c->I_yz_p) * k;
    const double m2 = (b * c->I_yz_p - c->I_z_p * cc) * k;
    const double m3 = (a * c->I_yz_p - cc * c->I_y_p) * k;
    const double m4 = (b * c->I_y_p - cc * c->I_yz_p) * k;
    const double co = std::cos(c->alpha), si = std::sin(c->alpha);
    // An axis counts as having no stiffness below 1e-7 of the sum of both principal moments. With
    // 1000 and 0 the limit is 1e-4; the factors of the weak axis then stay 0 and the division by
    // zero does not take place.
    const double tol = (std::fabs(c->I_eta) + std::fabs(c->I_zeta)) * 1e-7;
    double fa = 0, fb = 0, fa2 = 0, fd = 0;
    if (std::fabs(c->I_zeta) > tol) {
        fa = -(co * m1 + si * m3) / c->I_zeta;
        fb = -(co * m2 + si * m4) / c->I_zeta;
    }
    if (std::fabs(c->I_eta) > tol) {
        fa2 = -(co * m3 - si * m1) / c->I_eta;
        fd = -(co * m4 - si * m2) / c->I_eta;
    }
    for (int i = 0; i < part->item_count; ++i) {
        DWQB_Line* l = part->items[i].line;
        DWQB_Line_Result* r = DWQB_Result_Of(l);
        if (!r) continue;
        double* q1 = &r->flow[0].d[0];  // d[4], f_start, f_end: six values
        double* q2 = &r->flow[1].d[0];
        // Combines the flows of the two principal axes into those for the two shear directions.
        // The step is linear, so end values and deviations take the same factors; both old values
        // are saved because each new one needs them. The loop depends on f_start and f_end
        // directly following d in memory.
        for (int j = 0; j < 6; ++j) {
            double o1 = q1[j], o2 = q2[j];
            q1[j] = fa * o1 + fa2 * o2;
            q2[j] = fb * o1 + fd * o2;
        }
    }
    _Calc_Part_Warping(part);
    // The integrals of q1/t, q2/t and 1/t of every line enter the cell
    // equations alone (the walk below forms them anew with the others):
    // formed where the part has cells.
    const int cells = DWQB_Solve_Part_Cells(part, 3, [](DWQB_Part* p) {
        for (int i = 0; i < p->item_count; ++i) {
            DWQB_Line* l = p->items[i].line;
            DWQB_Line_Result* r = DWQB_Result_Of(l);
            if (!r) continue;
            double v[3];
            DWQB_Rule_Q(l, DWQB_Shear_Flow_Integrand, 3, v);
            r->flow_integral[0] = v[0];
            r->flow_integral[1] = v[1];
            r->flexibility = v[2];
        }
    });
    if (cells > 0) _Calc_Part_Warping(part);
    part->count_word = cells;
    c->cells += cells;

    // The flows now contain the cell circulations, so the integrals formed for the cell equations
    // are out of date and are replaced here.
    for (int i = 0; i < part->item_count; ++i) {
        DWQB_Line* l = part->items[i].line;
        DWQB_Line_Result* r = DWQB_Result_Of(l);
        if (!r) continue;
        double v[11];
        DWQB_Rule_Q(l, DWQB_Shear_Flow_Integrand, 11, v);
        r->flow_integral[0] = v[0];
        r->flow_integral[1] = v[1];
        r->flexibility = v[2];
        for (int j = 0; j < 4; ++j) r->entry.shear[j] = v[3 + j];
        r->entry.closed_torsion = v[7];
        const double A_l = r->entry.centreline[DWQB_INT_A];
        // The storage order differs from that of the integrand: the mixed term v[10] goes into the
        // middle slot and the square of the second flow v[9] into the last. The line is scaled by
        // its own area, while the context collects the bare integrals.
        r->entry.shear_deformation[0] = A_l * v[8];
        r->entry.shear_deformation[1] = A_l * v[10];
        r->entry.shear_deformation[2] = A_l * v[9];
        for (int j = 0; j < 4; ++j) c->R[j] += v[3 + j];
        c->K[0] += v[8];
        c->K[1] += v[10];
        c->K[2] += v[9];
        c->C += v[7];
    }
    const double A_p = part->centreline[DWQB_INT_A];
    for (int j = 0; j < 4; ++j) part->shear[j] = c->R[j] - R0[j];
    part->closed_torsion = c->C - C0;
    // The part is scaled by its own centre-line area after the subtraction; the scaled line values
    // could not simply be added up, since their areas differ.
    for (int j = 0; j < 3; ++j) part->shear_deformation[j] = (c->K[j] - K0[j]) * A_p;
}

int DWQB_Part_Shear_Post(DWQB_Part* part, void* user) {
    if (part && user) DWQB_Part_Shear_Assembly(part, static_cast<DWQB_Shear_Context*>(user));
    return 1;
}

// Runs the whole shear step: section values, then for each part its axes, its lines in flow order
// and its assembly, then the root totals, the torsion scaling and the sectorial integrals. Without
// a root group nothing is touched.
void DWQB_Part_Shear_Step() {
    DWQB_Part* root = DWQB_Result_Root;
    if (!root || root->kind != DWQB_PART_GROUP) return;
    DWQB_Shear_Context c = {};
    DWQB_Shear_Root_Pre(root, &c);
    DWQB_Visitor v = {};
    v.group_pre = DWQB_Shear_Part_Pre;
    v.item = DWQB_Shear_Line_Item;
    v.group_post = DWQB_Part_Shear_Post;
    v.group_user = v.item_user = &c;
    DWQB_Part** parts = DWQB_Part_Children(root);
    for (int i = 0; parts && i < root->child_count; ++i) DWQB_Visit_Part(parts[i], &v);

    for (int j = 0; j < 4; ++j) root->shear[j] = c.R[j];
    root->count_word = c.cells;
    for (int j = 0; j < 3; ++j) root->shear_deformation[j] = c.K[j] * c.A;
    root->closed_torsion = c.C;

    // Circulations per unit torque: the cells and the open walls twist
    // together, so the torque divides by the whole torsion constant.
    const double I_t = root->open_torsion + root->closed_torsion;
    // With open_torsion = 2 and closed_torsion = 8 the factor is 0.1. The root's closed_torsion
    // must be stored before this, and the scaling needs a second walk because the total is known
    // only after the last part.
    double factor = I_t != 0 ? 1 / I_t : 0.0;
    DWQB_Visitor scale = {};
    scale.entry = DWQB_Scale_Line_Torsion;
    scale.entry_user = &factor;
    for (int i = 0; parts && i < root->child_count; ++i) DWQB_Visit_Part(parts[i], &scale);

    // Comes last because the shear centre evaluation reads the root's open and closed torsion
    // constants.
    DWQB_Sectorial_Integrals();
}

// ---- outline walks -------------------------------------------------------------

namespace {

// Carries the caller's callback and its data through the edge walk, whose user pointer is taken by
// Clamp_Segment.
struct Clamped_Walk {
    DWQB_Segment_Callback callback;
    void* user;
};

// Outline corners may project beyond the ends of the centre line, so the line parameters are
// limited to -1..1 while the coordinates pass unchanged. The callback's return value is handed on
// and can end the walk.
int Clamp_Segment(double ya, double za, double yb, double zb, double sa, double sb, void* u) {
    auto* w = static_cast<Clamped_Walk*>(u);
    return w->callback(ya, za, yb, zb, std::clamp(sa, -1.0, 1.0), std::clamp(sb, -1.0, 1.0),
                       w->user);
}

}  // namespace

int DWQB_Walk_Line_Outline(const DWQB_Line* line, DWQB_Segment_Callback callback, void* user) {
    if (!line || !callback) return 1;
    Clamped_Walk w = {callback, user};
    for (const DWQB_Outline_Edge& e : line->outline) {
        if (!(e.flags & DWQB_EDGE_SET) || (e.flags & DWQB_EDGE_UNSET)) continue;
        // An arc edge is split into twice its segment count, a straight edge stays whole. The
        // lower limit of 1 below keeps an arc with zero segments in the walk.
        int n = (e.flags & DWQB_EDGE_ARC) ? 2 * e.segments : 1;
        if (!DWQB_Walk_Outline_Edge(&e, std::max(n, 1), Clamp_Segment, &w)) return 0;
    }
    return 1;
}

// ---- partial-section rows -------------------------------------------------------

namespace {

// Force of a constant flow along the row: with direction 0, length 100 and share 0.01 it is (1,
// 0).
void Torsion_Vector(TSG_Node* row, double share) {
    row->torsion_vector[0] = std::cos(row->direction) * row->length * share;
    row->torsion_vector[1] = std::sin(row->direction) * row->length * share;
}

double Shear_Factor(double A, double t_m) {
    // The smaller side of the equivalent rectangle. With A = 1000 and t_m = 10 the sides are 10
    // and 100, c = 10, den = (2000 - 100) * 10 = 19000 and the factor is 4 / 19000. Zero thickness
    // gives c = 0 and the result 0.
    const double c = std::min(t_m, t_m != 0 ? A / t_m : 0.0);
    const double den = (2 * A - c * c) * c;
    return den != 0 ? 4 / den : 0.0;
}

// Centre-line centroid of the portion of a line between s_a and s_b.
void Portion_Centroid(const DWQB_Line* l, double s_a, double s_b, double* y, double* z) {
    double A0 = 0, Sy0 = 0, Sz0 = 0, A1, Sy1, Sz1;
    // Strip integrals run from the start of the line, so a portion is the difference of two of
    // them. At s_a = -1 the first strip is empty and the zeros stand.
    if (s_a > -1) DWQB_Line_Strip_Integrals(l, s_a, &A0, &Sy0, &Sz0, nullptr, nullptr, nullptr);
    DWQB_Line_Strip_Integrals(l, s_b, &A1, &Sy1, &Sz1, nullptr, nullptr, nullptr);
    const double A = A1 - A0;
    *y = A != 0 ? (Sy1 - Sy0) / A : 0.0;
    *z = A != 0 ? (Sz1 - Sz0) / A : 0.0;
}

}  // namespace

// Fills one table row from the stored line results and, for a curved line, adds sub rows. The
// shear centre record of the section has to be current, since the warping ordinates refer to it.
// Returns 0 only without results or without a row.
int DWQB_Line_Row(const DWQB_Line* l, TSG_Node* row) {
    const DWQB_Line_Result* r = DWQB_Result_Of(l);
    if (!r || !row) return 0;
    const DWQB_Part& e = r->entry;
    const DWQB_Shear_Centre_Record& sc = DWQB_Section_Shear_Centre;
    row->number = l->id;
    row->kind = l->kind;
    const double A = e.outline[DWQB_INT_A];
    // A line without outline area takes its centroid from the centre-line integrals; if that area
    // is zero too, y and z keep what the row had before.
    const double* I = A != 0 ? e.outline : e.centreline;
    if (I[DWQB_INT_A] != 0) {
        row->y = I[DWQB_INT_Y] / I[DWQB_INT_A];
        row->z = I[DWQB_INT_Z] / I[DWQB_INT_A];
    }
    row->direction = l->geometry.direction;
    std::copy(e.shear, e.shear + 6, row->shear);
    const double L = l->geometry.length;
    row->length = L;
    row->area = A;
    row->inverse_area[0] = row->inverse_area[1] = A != 0 ? 1 / A : 0.0;
    row->thickness = L != 0 ? A / L : 0.0;
    row->shear_factor = Shear_Factor(A, row->thickness);
    Torsion_Vector(row, r->torsion_share);
    const double I_t = Root_Torsion();
    row->torsion_share = I_t != 0 ? e.open_torsion / I_t : 0.0;
    // Mean ordinate about the shear centre over the line's centre line.
    const double A_c = e.centreline[DWQB_INT_A];
    if (A_c != 0) {
        DWQB_Omega_Moment_Context c = {l, DWQB_REF_MODEL, 1.0, sc.y_M, sc.z_M};
        row->warping_ordinate = DWQB_Omega_Moment_Sum(&c) / A_c;
    }

    const int n = l->geometry.segments >= 2 ? DWQB_Arc_Sub_Rows(l->geometry.half_angle) : 0;
    if (n < 2) return 1;
    // List head and nodes share one block, with the nodes directly behind the head, so they are
    // released together. If the allocation fails the row stays valid without sub rows.
    auto* list = static_cast<TSG_List*>(
        Mem_Malloc("dwqb", __LINE__, "TSG_List", sizeof(TSG_List) + n * sizeof(TSG_Node)));
    if (!list) return 1;
    *list = {};
    list->nodes = reinterpret_cast<TSG_Node*>(list + 1);
    list->count = list->capacity = n;
    for (int i = 0; i < n; ++i) {
        TSG_Node& sub = list->nodes[i];
        sub = {};
        // Equal steps in s: for n = 4 and i = 1 the portion runs from -0.5 to 0 with its middle at
        // -0.25.
        const double s_a = -1 + 2.0 * i / n, s_b = -1 + 2.0 * (i + 1) / n;
        const double s_mid = -1 + (2.0 * i + 1) / n;
        sub.number = row->number;
        sub.kind = row->kind;
        // The row's direction belongs to the middle of the arc. For a half angle of 90 degrees and
        // n = 8 the first sub row has s_mid = -0.875 and is turned by +78.75 degrees.
        sub.direction = row->direction - l->geometry.half_angle * s_mid;
        sub.area = A / n;
        sub.length = L / n;
        sub.thickness = row->thickness;
        // Equal shares, so the sub rows add up to the row again; the reciprocal quantities below
        // grow by the factor n instead.
        for (int j = 0; j < 6; ++j) sub.shear[j] = row->shear[j] / n;
        Torsion_Vector(&sub, r->torsion_share);
        sub.inverse_area[0] = sub.inverse_area[1] = sub.area != 0 ? 1 / sub.area : 0.0;
        sub.shear_factor = row->shear_factor * n;
        sub.torsion_share = row->torsion_share / n;
        Portion_Centroid(l, s_a, s_b, &sub.y, &sub.z);
        // The ordinate at the middle of the portion, whereas the row itself holds the mean over
        // the line.
        sub.warping_ordinate = DWQB_Line_Omega_About(l, s_mid, sc.y_M, sc.z_M);
    }
    row->sub_rows = list;
    return 1;
}

int DWQB_Line_Row_Cb(void* line, int kind, void* row) {
    if (!row) return 1;
    *static_cast<TSG_Node*>(row) = {};
    return DWQB_Line_Row(static_cast<DWQB_Line*>(line), static_cast<TSG_Node*>(row));
}

// Appends in the space the caller has reserved and does not enlarge it; a full list returns 0. The
// count rises after success, so a failed row leaves its slot to the next one.
int DWQB_Append_Line_Row(DWQB_Part_Item* item, void* rows) {
    if (!item || !item->line || !rows) return 1;
    auto* list = static_cast<TSG_List*>(rows);
    if (!list->nodes || list->count >= list->capacity) return 0;
    TSG_Node* row = &list->nodes[list->count];
    *row = {};
    if (!DWQB_Line_Row(item->line, row)) return 0;
    ++list->count;
    return 1;
}

// ---- coefficient ranges ----------------------------------------------------------

int DWQB_Line_Coefficient_Range(void* line, int, void* sampler) {
    auto* c = static_cast<DWQB_Sampler*>(sampler);
    if (!c) return 1;
    const auto* l = static_cast<const DWQB_Line*>(line);
    for (int i = 0; i < c->sample_count; ++i) {
        double v[5] = {};
        if (l)
            DWQB_Point_Coefficients(l, c->direction_mode, DWQB_Sample_Parameter(i, c->sample_count),
                                    c->per_thickness, v, c->angle);
        // The mask has one bit for each of the five values. A null line still enters as a sample
        // of zeros, which draws the range to include 0.
        DWQB_Sample_Extremes(&c->started, v, 5, 0x1f, c->minimum, c->maximum);
    }
    return 1;
}

namespace {

struct Unit_Shear_Ranges {
    int32_t started = 0;
    double low[5] = {}, high[5] = {};
};

// The samples of DWQB_Line_Coefficient_Range in direction mode 2 at the
// angle 0 (no turn), as stresses and as flows at once: the values of
// DWQB_Point_Coefficients with and without the division by t.
int Unit_Shear_Line_Range(void* line, int, void* ranges) {
    auto* c = static_cast<Unit_Shear_Ranges*>(ranges);
    const auto* l = static_cast<const DWQB_Line*>(line);
    const DWQB_Line_Result* r = l ? DWQB_Result_Of(l) : nullptr;
    for (int i = 0; i < 11; ++i) {
        double v[5] = {};
        if (r) {
            const double s = DWQB_Sample_Parameter(i, 11);
            const double q1 =
                DWQB_Line_Poly_Value(r->flow[0].d, r->flow[0].f_start, r->flow[0].f_end, s);
            const double q2 =
                DWQB_Line_Poly_Value(r->flow[1].d, r->flow[1].f_start, r->flow[1].f_end, s);
            const double t = (l->t_start * (1 - s) + l->t_end * (1 + s)) / 2;
            const double inv_t = t != 0 ? 1 / t : 0.0;
            // Slots 0 to 2 hold stresses, 3 and 4 the matching flows. There is no slot for the
            // flow form of the torsion share.
            v[0] = q1 * inv_t;
            v[1] = q2 * inv_t;
            v[2] = r->torsion_share * inv_t;
            v[3] = q1;
            v[4] = q2;
        }
        DWQB_Sample_Extremes(&c->started, v, 5, 0x1f, c->low, c->high);
    }
    return 1;
}

}  // namespace

void DWQB_Unit_Shear_Ranges(double low[5], double high[5]) {
    Unit_Shear_Ranges ranges;
    DWQB_Visitor v = {};
    v.entry = Unit_Shear_Line_Range;
    v.entry_user = &ranges;
    DWQB_Walk_Tree(&v);
    std::copy(ranges.low, ranges.low + 5, low);
    std::copy(ranges.high, ranges.high + 5, high);
}

// Extends the range of the normal stress coefficients by the outline points of one line. Shear
// lines and lines of kind 1 are passed over with 1, so the walk goes on.
int DWQB_Outline_Normal_Range(void* line, int kind, void* context) {
    auto* c = static_cast<DWQB_Normal_Range_Context*>(context);
    const auto* l = static_cast<const DWQB_Line*>(line);
    if (!c || kind == DWQB_PART_SHEAR_LINE || (l && l->kind == 1)) return 1;
    auto sample = [&](double y, double z) {
        double v[3];
        DWQB_Normal_Stress_Coefficients(y, z, c->force_system, c->e, c->f, c->direction_mode,
                                        c->angle, v);
        DWQB_Sample_Extremes(&c->started, v, 3, 0x7, c->minimum, c->maximum);
    };
    if (!l) {
        sample(0, 0);
        return 1;
    }
    // The outline points: both ends of a straight edge, the start and
    // 2 n points along an arc edge.
    for (const DWQB_Outline_Edge& e : l->outline) {
        if (!(e.flags & DWQB_EDGE_SET) || (e.flags & DWQB_EDGE_UNSET)) continue;
        DWQB_Edge_Points points;
        DWQB_Edge_Points_Init(&points, &e);
        double y, z;
        DWQB_Edge_Point_At(&points, -1, &y, &z);
        sample(y, z);
        const int n = (e.flags & DWQB_EDGE_ARC) ? std::max(2 * e.segments, 1) : 1;
        for (int i = 1; i <= n; ++i) {
            // The last point is set to exactly 1 so that rounding cannot miss the edge's end. An
            // arc with 2 segments gives n = 4 and the points -0.5, 0, 0.5 and 1 after the start.
            DWQB_Edge_Point_At(&points, i == n ? 1.0 : -1 + 2.0 * i / n, &y, &z);
            sample(y, z);
        }
    }
    return 1;
}
