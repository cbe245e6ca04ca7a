// Warping ordinates, warping constant and their normalisation.
#include "sections/thinwalled/internal/dwqb_warping.h"

#include <algorithm>
#include <cmath>

#include "sections/thinwalled/dwqb_integrals.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"

namespace {

// Torsion circulation of the cells that run along a line, each with its
// orientation sign (+ when the cell runs from the line's start node).
double Line_Cell_Circulation(const DWQB_Line* line);

// The first value sets both ends, so a range wholly above or below zero is not stretched to
// include zero.
void Widen(double value, bool& first, double& lo, double& hi) {
    if (first) {
        lo = hi = value;
        first = false;
    } else {
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
}

double Line_Area(const DWQB_Line* l) {
    return l->length * l->mean_thickness;
}

// Subtracts the area-weighted mean ordinate; collects the extremes.
void Remove_Mean(double& omega_min, double& omega_max) {
    // Ordinates run linearly along a line, so its mean is half the sum of the end values. Two
    // lines of equal area with 0 to 10 and 10 to 10 have the mean 7.5, provided the working area
    // is the sum of the line areas.
    double sum = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        sum += Line_Area(l) * (l->omega_start + l->omega_end) / 2;
    double mean = std::fabs(DWQB_Work.area) > 0 ? sum / DWQB_Work.area : 0.0;
    bool first = true;
    omega_min = omega_max = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        l->omega_start -= mean;
        l->omega_end -= mean;
        Widen(l->omega_start, first, omega_min, omega_max);
        Widen(l->omega_end, first, omega_min, omega_max);
    }
}

// One sweep step of the propagation from node n over line l.
void Propagate(DWQB_Node* n, DWQB_Line* l, double I_t) {
    // The ordinate changes by the moment of the line about the pole, less the cell flow's share.
    // With the pole at (0, 0), a line from (0, 5) to (10, 5) without cells changes it by -50.
    const double yw = DWQB_Work.y_w, zw = DWQB_Work.z_w;
    const double y1 = l->start->y, z1 = l->start->z, y2 = l->end->y, z2 = l->end->z;
    const double c = Line_Cell_Circulation(l);
    // A line without thickness gets no cell share instead of a division by zero.
    const double flex = l->mean_thickness != 0 ? l->length / l->mean_thickness : 0.0;
    if (c != 0 && I_t != 0) l->cell_torsion += c / I_t;
    if (n == l->start) {
        l->omega_start = n->warping[DWQB_NODE_OMEGA];
        l->omega_end = l->omega_start + (zw - z1) * (y2 - y1) - (yw - y1) * (z2 - z1) - flex * c;
        l->end->mark = 1;
        l->end->warping[DWQB_NODE_OMEGA] = l->omega_end;
        l->mark = 1;
    } else {
        l->omega_end = n->warping[DWQB_NODE_OMEGA];
        // The same step taken backwards with both signs reversed, so the difference between the
        // ends does not depend on the direction of travel.
        l->omega_start = l->omega_end + (zw - z2) * (y1 - y2) - (yw - y2) * (z1 - z2) + flex * c;
        l->start->mark = 1;
        l->start->warping[DWQB_NODE_OMEGA] = l->omega_start;
        l->mark = n->mark + 1;
    }
}

}  // namespace

// Spreads ordinates about the working centroid, forms the products and the warping constant from
// them, and only then moves the pole to the shear centre. The shear centre, the centroid and the
// nodes' first two results must be ready beforehand.
void DWQB_Calc_Warping() {
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    // Read before the calculated constant overwrites the same field further down.
    const double given = v.I_omega;
    const double yw = DWQB_Work.y_w, zw = DWQB_Work.z_w;

    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        n->mark = 0;
        n->warping[DWQB_NODE_OMEGA] = 0;
    }
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        l->mark = 0;
        l->cell_torsion = 0;
        l->omega_start = l->omega_end = 0;
    }
    if (!DWQB_Model.node_head) return;
    // The start node keeps ordinate 0; this arbitrary choice drops out when the mean is removed.
    DWQB_Model.node_head->mark = 1;
    DWQB_Spread_From_Marked([&](DWQB_Node* n, DWQB_Line* l) { Propagate(n, l, v.I_t); });

    Remove_Mean(v.omega_min, v.omega_max);
    bool first = true;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next)
        Widen(l->cell_torsion, first, v.psi_min.value, v.psi_max.value);

    // Sectorial products about the working centroid.
    double I_wy = 0, I_wz = 0, J = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        double A = Line_Area(l), w1 = l->omega_start, w2 = l->omega_end;
        double dy1 = l->start->y - yw, dz1 = l->start->z - zw;
        double dy2 = l->end->y - yw, dz2 = l->end->z - zw;
        // Exact integral of two linear functions over a line: z from 0 to 6, omega from 0 to 3 and
        // A = 2 give 2 * 2 * 18 / 6 = 12.
        I_wy += A * (2 * (dz1 * w1 + dz2 * w2) + dz1 * w2 + dz2 * w1) / 6;
        I_wz += A * (2 * (dy1 * w1 + dy2 * w2) + dy1 * w2 + dy2 * w1) / 6;
        J += A * (w1 * w1 + w1 * w2 + w2 * w2) / 3;
    }
    // Moves the constant from the working centroid to the shear centre by means of the products,
    // while the ordinates still refer to the centroid.
    double I_w = J + (v.z_M - zw) * I_wz + (yw - v.y_M) * I_wy;
    // Clears rounding residue so that a section with practically no warping stiffness reports
    // exactly 0.
    if (std::fabs(I_w) < 1e-6) I_w = 0;
    // Captures by reference, so the second call, after scaling, sees the new constant and
    // products.
    auto centroid_referred = [&] { return I_w + (v.z_s - v.z_M) * I_wz + (v.y_M - v.y_s) * I_wy; };
    v.I_omega_y = I_wy;
    v.I_omega_z = I_wz;
    v.I_omega = I_w;
    v.I_omega_S = centroid_referred();

    // Pole to the shear centre.
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        // Moving the pole adds a term linear in the coordinates: a pole 2 higher in z adds 10 at a
        // node 5 away from the centroid in y.
        l->omega_start += (l->start->y - yw) * (v.z_M - zw) - (l->start->z - zw) * (v.y_M - yw);
        l->omega_end += (l->end->y - yw) * (v.z_M - zw) - (l->end->z - zw) * (v.y_M - yw);
    }
    // Replaces the earlier extremes, which belonged to the centroid pole.
    Remove_Mean(v.omega_min, v.omega_max);

    // Twelve times integral omega (eta² + zeta²) dA; the nodes' first two
    // results hold their coordinates about the centroid (principal or not:
    // the radius is the same).
    double S = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        double e1 = l->start->results[0], z1 = l->start->results[1];
        double e2 = l->end->results[0], z2 = l->end->results[1];
        double w1 = l->omega_start, w2 = l->omega_end;
        // With omega = 1 and eta = 1 at both ends, zeta = 0 and area 1, this gives 2 * 2 + 4 * 2 =
        // 12, which the final division by 12 brings back to 1.
        S += Line_Area(l) * (2 * (w1 * (e1 * e1 + z1 * z1) + w2 * (e2 * e2 + z2 * z2)) +
                             ((e1 + e2) * (e1 + e2) + (z1 + z2) * (z1 + z2)) * (w1 + w2));
    }

    if ((DWQB_Work.flags & DWQB_FLAG_GIVEN_IW) && given > 0 && std::fabs(I_w) > 0.001) {
        // The constant is quadratic in the ordinates, so they scale by the root: given 400 against
        // a calculated 100 makes k = 2. The products and S are linear in omega and take k once.
        double k = std::sqrt(std::fabs(given / I_w));
        v.omega_min *= k;
        v.omega_max *= k;
        v.I_omega_y *= k;
        v.I_omega_z *= k;
        S *= k;
        for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
            l->omega_start *= k;
            l->omega_end *= k;
        }
        // The locals are renewed together with the stored values because centroid_referred and
        // r_omega read them.
        I_w = v.I_omega = given;
        I_wy = v.I_omega_y;
        I_wz = v.I_omega_z;
        v.I_omega_S = centroid_referred();
    }
    v.r_omega = std::fabs(I_w) > 0.001 ? S / 12 / I_w : 0.0;
    v.i_p2 = std::fabs(v.A) > 0.001 ? (v.I_eta + v.I_zeta) / v.A : 0.0;
}

namespace {

double Line_Cell_Circulation(const DWQB_Line* line) {
    double c = 0;
    for (int j = 0; j < DWQB_Cells.count; ++j) {
        // The iteration takes no handle, so its position is shared state and two such loops must
        // not be nested. A line between cells with psi 3 and 2 and opposite signs gets 1 or -1.
        DWQB_Begin_Cell_Lines(j, -1);
        int sign;
        while (DWQB_Line* l = DWQB_Next_Cell_Line(&sign))
            if (l == line) c += sign * DWQB_Cells.psi[j];
    }
    return c;
}

// Shifts a line's part-wise ordinates so that the one at `node` equals the
// node's value; the other node takes the line's other value unless the line
// closes a cell.
void Match_Node(DWQB_Line_Result* r, const DWQB_Line* l, DWQB_Node* node, bool propagate) {
    // With 12 at the node and line values 5 and 9, the node being the start, the shift is 7 and
    // the line becomes 12 and 16; with propagation the other node then takes 16.
    double shift =
        node->warping[DWQB_NODE_PART_OMEGA] - (node == l->start ? r->omega_start : r->omega_end);
    r->omega_start += shift;
    r->omega_end += shift;
    DWQB_Node* other = node == l->start ? l->end : l->start;
    if (other && propagate) {
        other->warping[DWQB_NODE_PART_OMEGA] = node == l->start ? r->omega_end : r->omega_start;
        other->flag |= DWQB_NODE_PART_SET;
    }
}

bool Is_Set(const DWQB_Node* n) {
    return n && (n->flag & DWQB_NODE_PART_SET);
}

void Set_Node(DWQB_Node* n, double omega) {
    n->flag |= DWQB_NODE_PART_SET;
    n->warping[DWQB_NODE_PART_OMEGA] = omega;
}

}  // namespace

// Makes the part-wise ordinates continuous from line to line by shifting whole lines, starting
// from one seeded node. The shape of omega along a line is unchanged; the constant left over is
// for DWQB_Normalise_Part_Omega to remove.
void _Calc_Part_Warping(DWQB_Part* part) {
    if (!part || !part->items) return;
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) {
        n->flag &= ~DWQB_NODE_PART_SET;
        n->warping[DWQB_NODE_PART_OMEGA] = 0;
    }
    const int count = part->item_count;
    DWQB_Part_Item* items = part->items;
    for (int i = 0; i < count; ++i) items[i].flags &= ~DWQB_ITEM_VISITED;

    // Seed at the first item with a line and its block.
    for (int i = 0; i < count; ++i) {
        // The seed is the line's own value, so this line later matches with shift 0. One end is
        // enough, since an ordinary line needs exactly one set node to be taken.
        DWQB_Line* l = items[i].line;
        DWQB_Line_Result* r = DWQB_Result_Of(l);
        if (!r || (!l->start && !l->end)) continue;
        if (!(items[i].flags & DWQB_ITEM_CELL_LINE)) {
            if (l->start)
                Set_Node(l->start, r->omega_start);
            else
                Set_Node(l->end, r->omega_end);
        } else if (items[i].flags & DWQB_ITEM_REVERSED) {
            if (l->start) Set_Node(l->start, r->omega_start);
        } else if (l->end) {
            Set_Node(l->end, r->omega_end);
        }
        break;
    }

    int done = 0;
    // Repeats because an item can only attach once a neighbour has set its node, whatever the item
    // order; a pass without progress ends the loop.
    for (bool progress = true; progress;) {
        progress = false;
        for (int i = 0; i < count; ++i) {
            DWQB_Part_Item& item = items[i];
            DWQB_Line* l = item.line;
            DWQB_Line_Result* r = DWQB_Result_Of(l);
            if ((item.flags & DWQB_ITEM_VISITED) || !r) continue;
            DWQB_Node* match = nullptr;
            if (item.flags & DWQB_ITEM_CELL_LINE) {
                // A cell line attaches at one fixed end, chosen by its direction, and passes
                // nothing on to its other node.
                DWQB_Node* n = (item.flags & DWQB_ITEM_REVERSED) ? l->start : l->end;
                if (Is_Set(n)) match = n;
            } else if (Is_Set(l->start) != Is_Set(l->end)) {
                match = Is_Set(l->start) ? l->start : l->end;
            }
            if (!match) continue;
            Match_Node(r, l, match, !(item.flags & DWQB_ITEM_CELL_LINE));
            item.flags |= DWQB_ITEM_VISITED;
            ++done;
            progress = true;
        }
    }
    // Items without a result block, and ordinary lines that never had exactly one set end, stay
    // unshifted and show up as a difference here.
    if (done != count) DWQB_Trace("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, count);
}

void DWQB_Shift_Sectorial(double w[7], const DWQB_Part& head, double d) {
    const double* c = head.centreline;
    // The square term must come first because it needs the old w[0]. With A = 4, w[0] = 8, w[3] =
    // 20 and d = 2, w[3] becomes 4 and w[0] becomes 0.
    w[3] += (c[DWQB_INT_A] * d - 2 * w[0]) * d;
    w[0] -= c[DWQB_INT_A] * d;
    w[1] -= c[DWQB_INT_Y] * d;
    w[2] -= c[DWQB_INT_Z] * d;
    w[4] -= c[DWQB_INT_YY] * d;
    w[5] -= c[DWQB_INT_YZ] * d;
    w[6] -= c[DWQB_INT_ZZ] * d;
}

int DWQB_Shift_Line_Omega(void* entry, int kind, void* context) {
    // The kind is tested before the cast, as entries of other kinds need not be lines. Returning 1
    // lets the walk go on.
    if (kind != DWQB_PART_LINE && kind != DWQB_PART_SHEAR_LINE) return 1;
    auto* c = static_cast<DWQB_Omega_Normalisation*>(context);
    DWQB_Line_Result* r = DWQB_Result_Of(static_cast<DWQB_Line*>(entry));
    if (!c || !r) return 1;
    r->omega_start -= c->d;
    r->omega_end -= c->d;
    r->centroid[0] = c->centroid[0];
    r->centroid[1] = c->centroid[1];
    DWQB_Shift_Sectorial(r->entry.sectorial, r->entry, c->d);
    return 1;
}

void DWQB_Normalise_Part_Omega(DWQB_Part* part, DWQB_Omega_Normalisation* c) {
    if (!part || !c) return;
    const double* pc = part->centreline;
    const double A = pc[DWQB_INT_A];
    // Without area there is no mean; the shift is set to 0 so that a following line shift does not
    // reuse the previous part's value.
    if (A == 0) {
        c->d = 0;
        return;
    }
    const double yp = pc[DWQB_INT_Y] / A, zp = pc[DWQB_INT_Z] / A;
    // Mode 1 refers the part to the centroid of the whole section, so the shift also carries the
    // distance between the two centroids times the pole. Otherwise the part's own mean is enough.
    if (c->mode == 1 && c->root && c->root->centreline[DWQB_INT_A] != 0) {
        const double* rc = c->root->centreline;
        double ys = rc[DWQB_INT_Y] / rc[DWQB_INT_A], zs = rc[DWQB_INT_Z] / rc[DWQB_INT_A];
        c->centroid[0] = ys;
        c->centroid[1] = zs;
        c->d = (yp - ys) * c->pole[1] + (zs - zp) * c->pole[0] + part->sectorial[0] / A;
    } else {
        c->centroid[0] = yp;
        c->centroid[1] = zp;
        c->d = part->sectorial[0] / A;
    }
    DWQB_Shift_Sectorial(part->sectorial, *part, c->d);
    // When the part is itself the root, the line above has already shifted it.
    if (c->root && c->root != part) DWQB_Shift_Sectorial(c->root->sectorial, *part, c->d);

    if (c->mode != 1 && c->part_count > 1) {
        // A vertical force divides over separate parts by their I_y, a
        // horizontal one by their I_z, each part's share acting at its own
        // shear centre: the common pole is their stiffness-weighted mean.
        DWQB_Part_Principal p;
        DWQB_Part_Principal_Values(part->centreline, &p);
        DWQB_Shear_Centre_Record sc;
        DWQB_Shear_Centre_Values(part, &sc);
        // Sums only grow here, part by part, so the context must start with them at zero. Parts
        // with I_y 30 at y_M = 0 and 10 at y_M = 8 give s[1] = 40 and s[3] = 80, a mean of 2 when
        // I_yz is 0.
        double* s = c->sums;
        s[0] += p.I_z;
        s[1] += p.I_y;
        s[2] += p.I_yz;
        s[3] += p.I_y * sc.y_M;
        s[4] += p.I_yz * sc.y_M;
        s[5] += p.I_yz * sc.z_M;
        s[6] += p.I_z * sc.z_M;
    }
}

// Fits the group callbacks of DWQB_Walk_Tree; the constant 1 keeps a part that was skipped from
// ending the walk.
int DWQB_Normalise_Part_Omega_Cb(DWQB_Part* part, void* context) {
    DWQB_Normalise_Part_Omega(part, static_cast<DWQB_Omega_Normalisation*>(context));
    return 1;
}
