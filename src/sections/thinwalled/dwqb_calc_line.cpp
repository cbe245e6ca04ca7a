// Line mode of the thin-walled calculation: classic thin-walled theory on
// the centre lines of one connected section. Static moments and unit shear
// flows at eleven points of every line, Bredt cells for torsion and shear,
// shear centre, warping ordinates and the warping shear flow.
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/memory.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"
#include "sections/thinwalled/internal/dwqb_warping.h"

namespace {

constexpr int Points = 11;

// Cell equation buffer, kept for later calculations.
double* Cell_Matrix = nullptr;
// Size in bytes, not in cells. It is raised only after a successful reallocation, so a failed one
// leaves the old buffer and its size matching.
size_t Cell_Capacity = 0;

// Room for the n x n matrix followed by three right-hand sides of n values: n = 2 needs 2 * 5 = 10
// doubles, 4 for the matrix and 6 behind it. There is one buffer, so a new call overwrites the
// previous system.
double* Cell_Buffer(int n) {
    const size_t size = static_cast<size_t>(n) * (n + 3) * sizeof(double);
    if (size > Cell_Capacity) {
        void* p = Mem_Realloc("dwqb", __LINE__, "null", Cell_Matrix, size);
        if (!p) return nullptr;
        Cell_Matrix = static_cast<double*>(p);
        Cell_Capacity = size;
    }
    // The matrix and right-hand sides are built with +=, so leftovers of an earlier system must be
    // cleared even when the buffer did not grow.
    std::fill(Cell_Matrix, Cell_Matrix + static_cast<size_t>(n) * (n + 3), 0.0);
    return Cell_Matrix;
}

// Simpson's rule over the eleven points of a line: integral f ds.
double Simpson(const double* f, double L) {
    // Weights 1, 4, 2, ..., 4, 1 with the step L / 10, hence L / 30. For f = 1 the weights add up
    // to 2 + 5 * 4 + 4 * 2 = 30 and the result is L. Exact up to cubic f, so exact for the
    // quadratic flows but not for their squares.
    double sum = f[0] + f[Points - 1];
    for (int k = 1; k < Points - 1; ++k) sum += (k % 2 ? 4 : 2) * f[k];
    return L / 30 * sum;
}

// Only the nodes reached from the first node over the lines are connected.
bool Connected() {
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) n->mark = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) l->mark = 0;
    // Needs at least one node; the head is used without a test.
    DWQB_Model.node_head->mark = 1;
    DWQB_Spread_From_Marked([](DWQB_Node* n, DWQB_Line* l) {
        DWQB_Node* other = l->start == n ? l->end : l->start;
        if (other->mark == 0) other->mark = 1;
        l->mark = 1;
    });
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next)
        if (n->mark == 0) return false;
    return true;
}

// Walks every line once away from a node with one remaining line (cells
// cut at their closing lines) and hands each walk to `walk(line, from)`.
template <class Walk>
void Open_Walk(Walk walk) {
    // The node mark counts the lines still to be walked, and DWQB_Traversal_Start looks for a
    // count of 1. Such a node has already received the sums of its other lines, so its last line
    // can start from the complete value.
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) n->mark = n->references;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) l->mark = 0;
    // DWQB_Traversal_Start uses up the closing links of the cell search, so they are restored for
    // each walk. The records of DWQB_Find_Cells must therefore still describe this model.
    DWQB_Begin_Traversal();
    for (;;) {
        DWQB_Line* cut = nullptr;
        DWQB_Node* n = DWQB_Traversal_Start(&cut);
        if (!n) return;
        // With a cut, only the closing line itself may be walked. If it has been walked already, l
        // stays null and the next call offers another link.
        DWQB_Line* l = cut && !cut->mark ? cut : nullptr;
        if (!cut)
            for (DWQB_Line* m = DWQB_Model.line_head; m && !l; m = m->next)
                if (!m->mark && (m->start == n || m->end == n)) l = m;
        if (!l) {
            // Without this the same node would be returned again and the loop would not end.
            if (!cut) n->mark = 0;  // nothing left at this node
            continue;
        }
        // Both counts drop before the walk. In a triangle with counts 2, 2, 2 the cut leaves 1, 1,
        // 2, and the rest can then be walked as an open chain.
        l->mark = 1;
        --l->start->mark;
        --l->end->mark;
        walk(l, n);
    }
}

// Stores the eleven values of a walk (s = 0 .. 1 from `from`) in the line's
// direction: reversed and negated when the walk started at the end node.
void Store_Along(double* out, const double* walk, bool reversed) {
    // A walk from the end node meets the points in the opposite order and its flow runs against
    // the line, so out[0] becomes -walk[10].
    for (int k = 0; k < Points; ++k) out[k] = reversed ? -walk[Points - 1 - k] : walk[k];
}

// M and rhs point into the shared cell buffer and own nothing; they hold until the next
// Cell_Buffer call.
struct Cell_System {
    int n = 0;
    double* M = nullptr;
    double* rhs[3] = {};
};

// The L/t matrix of the cells; null when it cannot be allocated.
bool Cell_Matrix_Of(Cell_System& c) {
    // An open section needs no system: success, with M and rhs left null, so callers test n before
    // using them.
    c.n = DWQB_Cells.count;
    if (c.n < 1) return true;
    c.M = Cell_Buffer(c.n);
    if (!c.M) return false;
    for (int k = 0; k < 3; ++k) c.rhs[k] = c.M + static_cast<size_t>(c.n) * (c.n + k);
    for (int i = 0; i < c.n; ++i)
        for (int j = 0; j < c.n; ++j) {
            // The diagonal sums L / t over the whole cell, the other elements over the lines
            // shared by cells i and j. A shared wall of L = 100 and t = 10, passed in opposite
            // directions, adds -10 to both M[i][j] and M[j][i].
            DWQB_Begin_Cell_Lines(i, i == j ? -1 : j);
            int sign;
            while (DWQB_Line* l = DWQB_Next_Cell_Line(&sign))
                c.M[i * c.n + j] += (i == j ? 1 : sign) * l->length / l->mean_thickness;
        }
    return true;
}

// Subtracts the circulating flows x (one per cell) from the eleven values
// that array_of(line) gives.
template <class Array_Of>
void Subtract_Circulation(const double* x, int n, Array_Of array_of) {
    // The right-hand side holds the circulation of q with a plus sign, so subtracting the solution
    // makes the integral of q ds / t vanish round each cell. The sign turns the cell's direction
    // into the line's; a shared line is corrected once for each of its cells.
    for (int i = 0; i < n; ++i) {
        DWQB_Begin_Cell_Lines(i, -1);
        int sign;
        while (DWQB_Line* l = DWQB_Next_Cell_Line(&sign)) {
            double* q = array_of(l);
            for (int k = 0; k < Points; ++k) q[k] -= sign * x[i];
        }
    }
}

double Circulation(const double* q, const DWQB_Line* l) {
    return Simpson(q, l->length) / l->mean_thickness;
}

// Static moments, unit shear flows, torsion with the cells, shear
// deformation and shear centre.
bool Shear_Flows(DWQB_Section_Values& v, double A, double y_c, double z_c) {
    // Entries 0 and 1 are coordinates from the computed centroid, also when other axes were given.
    // Entries 2 and 3 collect the static moments arriving at the node and must start at 0.
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        n->results[0] = n->y - y_c;
        n->results[1] = n->z - z_c;
        n->results[2] = n->results[3] = 0;
    }
    Open_Walk([](DWQB_Line* l, DWQB_Node* from) {
        const bool reversed = from == l->end;
        DWQB_Node* to = reversed ? l->start : l->end;
        const double y0 = from->results[0], z0 = from->results[1];
        const double y1 = to->results[0], z1 = to->results[1];
        double S1[Points], S2[Points];
        for (int k = 0; k < Points; ++k) {
            const double s = k / 10.0;
            // Moment at the node plus the area walked so far times the coordinate at the middle of
            // that piece. With area 20, z0 = 10 and z1 = -10 this adds 20 * 0.5 * (10 - 5) = 50 at
            // s = 0.5 and 0 at s = 1.
            S1[k] = from->results[2] + l->area * s * (z0 + (z1 - z0) * s / 2);
            S2[k] = from->results[3] + l->area * s * (y0 + (y1 - y0) * s / 2);
        }
        Store_Along(l->static_moment[0], S1, reversed);
        Store_Along(l->static_moment[1], S2, reversed);
        to->results[2] += S1[Points - 1];
        to->results[3] += S2[Points - 1];
    });

    double a = DWQB_Work.thin_I_y, b = DWQB_Work.thin_I_z, c = DWQB_Work.thin_I_yz, g;
    DWQB_Principal_2x2(&a, &b, &c, &g);
    double I_t = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        for (int k = 0; k < Points; ++k) {
            const double S1 = l->static_moment[0][k], S2 = l->static_moment[1][k];
            l->shear_flow[0][k] = g * (b * S1 - c * S2);
            l->shear_flow[1][k] = g * (a * S2 - c * S1);
        }
        // Open-section share t^3 L / 3 of each line, for example 1000 * 300 / 3 = 100000 for t =
        // 10 and L = 300. Closed cells add their Bredt share further down.
        const double t = l->mean_thickness;
        I_t += t * t * t * l->length / 3;
    }

    Cell_System cells;
    if (!Cell_Matrix_Of(cells)) return false;
    const int n = cells.n;
    for (int i = 0; i < n; ++i) {
        DWQB_Begin_Cell_Lines(i, -1);
        int sign;
        while (DWQB_Line* l = DWQB_Next_Cell_Line(&sign)) {
            cells.rhs[0][i] += sign * Circulation(l->shear_flow[0], l);
            cells.rhs[1][i] += sign * Circulation(l->shear_flow[1], l);
            const DWQB_Node* p = sign > 0 ? l->start : l->end;
            const DWQB_Node* q = sign > 0 ? l->end : l->start;
            // Cross products in the cell's direction sum to twice the signed enclosed area. A
            // square of side 2 with a corner at the origin gives 0 + 4 + 4 + 0 = 8.
            cells.rhs[2][i] += p->y * q->z - q->y * p->z;
        }
    }
    if (n > 0) {
        // The solver replaces the right-hand sides by the solutions, but the torsion sum needs the
        // areas as well.
        std::vector<double> area2(cells.rhs[2], cells.rhs[2] + n);
        DWQB_Gauss_Solve(cells.M, n, cells.rhs[0], cells.rhs[1], cells.rhs[2], 3);
        Subtract_Circulation(cells.rhs[0], n, [](DWQB_Line* l) { return l->shear_flow[0]; });
        Subtract_Circulation(cells.rhs[1], n, [](DWQB_Line* l) { return l->shear_flow[1]; });
        for (int i = 0; i < n; ++i) {
            if (DWQB_Cells.psi) DWQB_Cells.psi[i] = cells.rhs[2][i];
            // Twice the area times the solution of each cell; reversing a cell flips both factors
            // and leaves the product unchanged. A square box of side 100 and t = 5 has 20000 and
            // 400 / 5 = 80, so the solution is 250 and the share 5000000.
            I_t += area2[i] * cells.rhs[2][i];
        }
    }
    if (!((DWQB_Work.flags & DWQB_FLAG_GIVEN_IT) && DWQB_Given_Values.I_t > 0)) v.I_t = I_t;

    double ky = 0, kz = 0, my = 0, mz = 0;
    bool first = true;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        const double t = l->mean_thickness, L = l->length;
        double qz2[Points], qy2[Points];
        for (int k = 0; k < Points; ++k) {
            qz2[k] = l->shear_flow[0][k] * l->shear_flow[0][k];
            qy2[k] = l->shear_flow[1][k] * l->shear_flow[1][k];
        }
        ky += Simpson(qy2, L) / t;
        kz += Simpson(qz2, L) / t;
        const DWQB_Node* s = l->start;
        // Signed distance of the centroid from the line's axis, the lever arm of its flow. A line
        // from (0, 0) to (4, 0) with the centroid at (1, 3) gives 4 * 3 / 4 = 3.
        const double arm =
            L > 0 ? ((l->end->y - s->y) * (z_c - s->z) - (l->end->z - s->z) * (y_c - s->y)) / L
                  : 0.0;
        mz += Simpson(l->shear_flow[0], L) * arm;
        my += Simpson(l->shear_flow[1], L) * arm;
        const double inv_t = t > 0 ? 1 / t : 1.0;
        for (int j = 0; j < 2; ++j)
            for (double q : l->shear_flow[j]) {
                // The ranges start at 0 rather than at the first flow, so the minima are at most 0
                // and the maxima at least 0.
                if (first) {
                    v.q_min.value = v.q_max.value = v.tau_min.value = v.tau_max.value = 0;
                    first = false;
                }
                v.q_min.value = std::min(v.q_min.value, q);
                v.q_max.value = std::max(v.q_max.value, q);
                v.tau_min.value = std::min(v.tau_min.value, q * inv_t);
                v.tau_max.value = std::max(v.tau_max.value, q * inv_t);
            }
    }
    if (A != 0) {
        v.kappa_y = A * ky;
        v.kappa_z = A * kz;
    }
    if (!(DWQB_Work.flags & DWQB_FLAG_GIVEN_SHEAR_CENTRE)) {
        // The moments were taken about the centroid, so they are offsets from it. Rounding noise
        // below 1e-10 becomes a clean 0.
        const double y_M = y_c - mz, z_M = z_c + my;
        v.y_M = std::fabs(y_M) < 1e-10 ? 0.0 : y_M;
        v.z_M = std::fabs(z_M) < 1e-10 ? 0.0 : z_M;
    }
    return true;
}

// Sectorial static moments per unit warping constant and their cell
// correction.
bool Warping_Flow(const DWQB_Section_Values& v) {
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) n->results[4] = 0;
    const double I_w = v.I_omega;
    Open_Walk([I_w](DWQB_Line* l, DWQB_Node* from) {
        const bool reversed = from == l->end;
        DWQB_Node* to = reversed ? l->start : l->end;
        const double w0 = reversed ? l->omega_end : l->omega_start;
        const double w1 = reversed ? l->omega_start : l->omega_end;
        double S[Points];
        for (int k = 0; k < Points; ++k) {
            const double s = k / 10.0;
            S[k] = from->results[4] + l->area * s * (w0 + (w1 - w0) * s / 2);
        }
        // The node collects the undivided moment; dividing by I_w first would scale the sums
        // passed on to later lines again. With I_w = 0 the undivided values are stored.
        to->results[4] += S[Points - 1];
        if (I_w != 0)
            for (double& x : S) x /= I_w;
        Store_Along(l->warping_flow, S, reversed);
    });
    Cell_System cells;
    // Shear_Flows used the same buffer, so the matrix is assembled again.
    if (!Cell_Matrix_Of(cells)) return false;
    if (cells.n < 1) return true;
    for (int i = 0; i < cells.n; ++i) {
        DWQB_Begin_Cell_Lines(i, -1);
        int sign;
        while (DWQB_Line* l = DWQB_Next_Cell_Line(&sign))
            cells.rhs[0][i] += sign * Circulation(l->warping_flow, l);
    }
    DWQB_Gauss_Solve_1(cells.M, cells.n, cells.rhs[0]);
    Subtract_Circulation(cells.rhs[0], cells.n, [](DWQB_Line* l) { return l->warping_flow; });
    return true;
}

}  // namespace

int DWQB_Calc_Line_Mode() {
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    if (!Connected()) return DWQB_Status = DWQB_NOT_CONNECTED;
    DWQB_Find_Cells();
    // Too many connections at a node set the status during the cell search; nothing has been
    // written to the section values by then.
    if (DWQB_Status) return DWQB_Status;

    double A = 0, Sy = 0, Sz = 0, t_max = 0;
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    bool first = true;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
        const double L = l->length, t = l->mean_thickness;
        // Shear_Flows and Warping_Flow read this area, so it must be set before them.
        l->area = L * t;
        A += l->area;
        Sy += l->area * (l->start->y + l->end->y) / 2;
        Sz += l->area * (l->start->z + l->end->z) / 2;
        t_max = std::max(t_max, t);
        // Half the thickness projected across the line: an upright line with t = 10 widens y by 5
        // and z by 0. The ends are not lengthened along the line.
        const double wy = L > 0 ? std::fabs(t / 2 * dz / L) : std::fabs(t / 2);
        const double wz = L > 0 ? std::fabs(t / 2 * dy / L) : std::fabs(t / 2);
        for (const DWQB_Node* n : {l->start, l->end}) {
            if (first) {
                y_min = n->y - wy;
                y_max = n->y + wy;
                z_min = n->z - wz;
                z_max = n->z + wz;
                first = false;
            }
            y_min = std::min(y_min, n->y - wy);
            y_max = std::max(y_max, n->y + wy);
            z_min = std::min(z_min, n->z - wz);
            z_max = std::max(z_max, n->z + wz);
        }
    }
    const double y_c = A != 0 ? Sy / A : 0.0, z_c = A != 0 ? Sz / A : 0.0;
    DWQB_Work.area = A;
    DWQB_Work.y_w = y_c;
    DWQB_Work.z_w = z_c;
    // Given axes replace only the reported area and centroid; the steps below still receive the
    // computed A, y_c and z_c.
    if (!(DWQB_Work.flags & DWQB_FLAG_GIVEN_AXES)) {
        v.A = A;
        v.y_s = std::fabs(y_c) < 1e-10 ? 0.0 : y_c;
        v.z_s = std::fabs(z_c) < 1e-10 ? 0.0 : z_c;
        // A coordinate set to 0 also clears its static moment, so the two reported values agree.
        v.S_y = v.y_s != 0 ? Sy : 0.0;
        v.S_z = v.z_s != 0 ? Sz : 0.0;
    } else {
        v.S_y = v.A * v.y_s;
        v.S_z = v.A * v.z_s;
    }
    v.y_min = y_min;
    v.y_max = y_max;
    v.z_min = z_min;
    v.z_max = z_max;
    v.t_max = t_max;

    DWQB_Calc_Second_Moments();  // may set status 5
    // A status set by the second moments does not stop the calculation; it is returned at the end
    // with the values filled in.
    if (!Shear_Flows(v, A, y_c, z_c)) {
        DWQB_Free_Cells();
        v = {};
        return DWQB_Status = DWQB_NO_RESULT;
    }
    DWQB_Calc_Warping();
    const bool warping_ok = Warping_Flow(v);
    // Warping_Flow is the last step here that walks the cells, so they are released on both
    // outcomes.
    DWQB_Free_Cells();
    if (!warping_ok) {
        v = {};
        return DWQB_Status = DWQB_NO_RESULT;
    }
    // Given plastic moduli are kept only when both are nonzero; otherwise both are calculated.
    if (!((DWQB_Work.flags & DWQB_FLAG_GIVEN_PLASTIC) && DWQB_Given_Values.W_pl_y != 0 &&
          DWQB_Given_Values.W_pl_z != 0))
        DWQB_Plastic_Moduli(A, y_c, z_c);
    DWQB_Plate_Parts(0, 0);
    return DWQB_Status;
}
