// Strain extremes of the composite section model for a strain state, the
// ultimate strain states of a section described by one parameter, and the
// utilisation of the limit strains: what the strain-plane solver needs to keep
// its strain planes admissible (concrete to EN 1992-1-1 3.1.7, reinforcement
// and structural steel limited on both sides).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/ptrarr.h"
#include "sections/composite/internal/xmasque_calc_util.h"
#include "sections/composite/xmasque_calc.h"

namespace {

// The minima start at the largest float and the maxima at its negative, so any real strain
// replaces them. A law class without groups keeps min > max, and Group_Extremes recognises an
// empty class by this.
void Reset_Extremes(XMasque_Extremes& r, double theta) {
    r = {theta, XMASQUE_FLT_MAX, -XMASQUE_FLT_MAX, XMASQUE_FLT_MAX, -XMASQUE_FLT_MAX, 0.0, 0.0, 0.0,
         0.0};
}

// Gives 0 for a missing group, a missing law or any other law typ. The callers skip such groups,
// so a non-zero class also guarantees that g->law may be dereferenced.
int Law_Class(const XMasque_Group* g) {
    if (!g || !g->law) return 0;
    const int32_t typ = XMasque_Law_Typ(g->law->type_word);
    return typ == 1 || typ == 2 ? typ : 0;
}

// Extreme strains of one group for the state S, whose gradient lies along y'
// of the current model frame, ordered so that e_min <= e_max.  False when the
// group has no extent.
bool Group_Strains(Composite_Section_Model* model, const XMasque_Strain_State& S,
                   const XMasque_Group& g, double& e_min, double& y_min, double& e_max,
                   double& y_max) {
    // The law is dereferenced unchecked: call this after Law_Class gave a non-zero class for the
    // group.
    const XMasque_Law& law = *g.law;
    // This is a copy, so the scaling below does not reach the law's own table.
    XMasque_Strain_State initial = law.table.initial;
    const bool use_initial =
        (model->flags & XMASQUE_USE_INITIAL) && (initial.eps0 != 0 || initial.kappa != 0);
    if (use_initial && XMasque_Initial_Strain_Factor != 1.0) {
        initial.eps0 *= XMasque_Initial_Strain_Factor;
        initial.kappa *= XMasque_Initial_Strain_Factor;
    }
    // With S.w at zero the field is still taken along when an initial strain is present, and the
    // sum is then formed by the general branch.
    const bool fourth = (model->options.word & XMASQUE_OPT_FOURTH) &&
                        XMasque_Field_Active(&g.field) && (S.w != 0 || use_initial);
    double lo, hi, ea, eb;
    if (!use_initial && !fourth) {
        // The strain is linear in y', so its extremes lie at the ends of the group's range. With
        // eps0 = -1, kappa = 0.01 and a range of -100 to 100, ea is -2 and eb is 0.
        if (!XMasque_Memo_Group_Range(&g, &lo, &hi)) return false;
        ea = S.eps0 + S.kappa * lo;
        eb = S.eps0 + S.kappa * hi;
    } else {
        // The sum starts with direction 0 because the model frame is already turned to the
        // direction of S. The parts added below have to be expressed in this frame too.
        XMasque_Strain_State total = {0.0, S.eps0, S.kappa, 0.0};
        if (fourth) {
            double d[3];
            XMasque_Field_In_Frame(g.field, model->frame, d);
            XMasque_Strain_State field;
            XMasque_Plane_To_Strain_State(d, S.w, &field);
            XMasque_Add_States(&total, &field, &total);
        }
        if (use_initial) {
            // The initial strain state belongs to the section's coordinates.
            XMasque_Strain_State in_frame;
            XMasque_State_To_Given_Frame(&initial, &model->frame, &in_frame, 0);
            XMasque_Add_States(&total, &in_frame, &total);
        }
        // A uniform strain needs no turned frame. The range is still asked for, because it
        // supplies the fibre positions and shows whether the group has any extent.
        if (total.kappa == 0) {
            if (!XMasque_Memo_Group_Range(&g, &lo, &hi)) return false;
            ea = eb = total.eps0;
        } else {
            // The added parts can turn the gradient away from y', so the range is measured in a
            // frame turned to the direction of the sum. In that case y_min and y_max are positions
            // in the turned frame. Angles up to 1e-10 are taken as no turn.
            const XMasque_Frame saved = model->frame;
            const bool turned = std::fabs(total.theta) > 1e-10;
            if (turned) XMasque_Turn_Frame(model, total.theta);
            const bool ranged = XMasque_Memo_Group_Range(&g, &lo, &hi);
            ea = total.eps0 + total.kappa * lo;
            eb = total.eps0 + total.kappa * hi;
            // The frame goes back before the failure return below, so the caller finds its own
            // frame in either case.
            if (turned) XMasque_Restore_Frame(model, saved);
            if (!ranged) return false;
        }
    }
    // A negative curvature puts the smaller strain at the upper end. With eps0 = -1, kappa = -0.01
    // and a range of -100 to 100, ea = 0 and eb = -2, so e_min is -2 at y' = 100.
    if (ea <= eb) {
        e_min = ea, y_min = lo, e_max = eb, y_max = hi;
    } else {
        e_min = eb, y_min = hi, e_max = ea, y_max = lo;
    }
    return true;
}

}  // namespace

// Measures along yl, so the nodes must have been placed in the wanted frame beforehand. On failure
// the two results stay untouched.
int XMasque_Group_Range(const XMasque_Group* group, double* minimum, double* maximum) {
    if (!group || !minimum || !maximum) return 0;
    double lo = XMASQUE_FLT_MAX, hi = -XMASQUE_FLT_MAX;
    auto take = [&](const XMasque_Node* n) {
        if (!n) return;
        lo = std::min(lo, n->yl);
        hi = std::max(hi, n->yl);
    };
    switch (group->kind) {
        case XMASQUE_CIRCLE:
            if (!group->centre) return 0;
            // A turn of the frame moves the centre but leaves the radius alone, so a circle needs
            // no nodes on its edge.
            lo = group->centre->yl - group->radius;
            hi = group->centre->yl + group->radius;
            break;
        case XMASQUE_POINTS:
        case XMASQUE_AREA:
        case XMASQUE_LINES:
            if (XMasque_For_Extent_Nodes(*group, take) == 0) return 0;
            break;
        default:
            return 0;
    }
    // The start values survive when the visit met null nodes alone; such a group has no range.
    if (lo > hi) return 0;
    *minimum = lo;
    *maximum = hi;
    return 1;
}

int XMasque_Group_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State* state,
                                  const XMasque_Group* group, XMasque_Extremes* extremes) {
    // Widens the extremes already held in the record, so the caller resets it before the first
    // group and then passes one group after another.
    if (!model || !state || !extremes) return 0;
    const int cls = Law_Class(group);
    double e_min, y_min, e_max, y_max;
    // A group without a usable law class or without extent is no failure: the record stays as it
    // is and the result is 1.
    if (!cls || !Group_Strains(model, *state, *group, e_min, y_min, e_max, y_max)) return 1;
    XMasque_Extremes& r = *extremes;
    double& min = cls == 1 ? r.min1 : r.min2;
    double& max = cls == 1 ? r.max1 : r.max2;
    // The comparison is strict, so among groups with equal strain the first one keeps its fibre
    // position.
    if (e_min < min) {
        min = e_min;
        (cls == 1 ? r.y_min1 : r.y_min2) = y_min;
    }
    if (e_max > max) {
        max = e_max;
        (cls == 1 ? r.y_max1 : r.y_max2) = y_max;
    }
    return 1;
}

namespace {

// The extremes over the groups in the model's frame, turned by the state's
// direction and updated (r reset before).
int Group_Extremes(Composite_Section_Model* model, const XMasque_Strain_State& state,
                   XMasque_Extremes& r) {
    int ok = 1;
    const int n = XMasque_Count_Groups(model);
    for (int i = 0; i < n; ++i)
        if (!XMasque_Group_Strain_Extremes(model, &state, XMasque_Get_Group(model, i), &r)) ok = 0;
    // A class without groups borrows the values of the other one, so callers may read min1 or max2
    // without asking which materials exist. With neither class present the strains become 0 in
    // place of the start values.
    const bool empty1 = r.min1 > r.max1, empty2 = r.min2 > r.max2;
    if (empty1 && !empty2) {
        r.min1 = r.min2, r.max1 = r.max2, r.y_min1 = r.y_min2, r.y_max1 = r.y_max2;
    } else if (empty2 && !empty1) {
        r.min2 = r.min1, r.max2 = r.max1, r.y_min2 = r.y_min1, r.y_max2 = r.y_max1;
    } else if (empty1 && empty2) {
        r.min1 = r.max1 = r.min2 = r.max2 = 0.0;
    }
    return ok;
}

}  // namespace

int XMasque_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State* state,
                            XMasque_Extremes* extremes) {
    if (!model || !state || !extremes) return 0;
    XMasque_Extremes& r = *extremes;
    Reset_Extremes(r, state->theta);
    // The frame is turned about its own origin so that y' runs along the state's gradient. The
    // update after it must follow the turn, because it is what places the nodes in the new frame.
    const XMasque_Frame saved = model->frame;
    if (state->theta != 0) Geom_Set_Frame(model, saved.y0, saved.z0, saved.angle + state->theta, 0);
    XMasque_Update_Model(model, 0);
    // The frame is placed and the model updated as for a new measurement:
    // what is kept is what the groups give in that frame.
    const int ok = XMasque_Memo_Strain_Extremes(model, *state, r, Group_Extremes);
    // This restores the frame record but moves no node. The nodes stay as placed for the turned
    // frame until the next XMasque_Update_Model finds frame and applied different.
    if (state->theta != 0) Geom_Copy_Frame(model, &saved, 0);
    return ok;
}

int XMasque_Get_Strain_Extremes(Composite_Section_Model* model, const XMasque_Strain_State* state,
                                XMasque_Extremes* extremes) {
    if (!model || !state || !extremes) return 0;
    return XMasque_Strain_Extremes(model, state, extremes);
}

int XMasque_State_From_Fibre_Strains(Composite_Section_Model* model, const double input[3],
                                     int flags, XMasque_Strain_State* state) {
    if (!model || !input || !state) return 0;
    const double theta = input[0];
    // Two unit states, one with uniform strain 1 and one with curvature 1, show how the strain at
    // the two fibres responds to eps0 and to kappa.
    const XMasque_Strain_State s1 = {theta, 1.0, 0.0, 0.0}, s2 = {theta, 0.0, 1.0, 0.0};
    XMasque_Extremes r1, r2;
    if (!XMasque_Strain_Extremes(model, &s1, &r1) || !XMasque_Strain_Extremes(model, &s2, &r2))
        return 0;
    // By default the lower fibre is taken from class 1 and the upper from class 2. Flag 0x2 moves
    // the lower fibre to class 2, flag 0x10 the upper one to class 1.
    auto lower = [flags](const XMasque_Extremes& r) { return flags & 0x2 ? r.min2 : r.min1; };
    auto upper = [flags](const XMasque_Extremes& r) { return flags & 0x10 ? r.max1 : r.max2; };
    const double f = lower(r1), e = upper(r1), b = lower(r2), c = upper(r2);
    // Solves f*eps0 + b*kappa = input[1] and e*eps0 + c*kappa = input[2] by Cramer's rule. With f
    // = e = 1, b = -100, c = 200 and wanted strains -3 and 0, det is 300, eps0 is -2 and kappa is
    // 0.01. A zero determinant, as for two fibres at the same place, leaves no unique state.
    const double det = f * c - b * e;
    if (det == 0) return 0;
    *state = {theta, (c * input[1] - b * input[2]) / det, (f * input[2] - e * input[1]) / det, 0.0};
    return 1;
}

namespace {

// The limit state of the plain limit surface: the limit strains of the
// laws at the extreme fibres of the frame turned by θ.
int Surface_Limit_State(Composite_Section_Model* model, const double input[2],
                        XMasque_Strain_State* state) {
    const double theta = input[0];
    // With eps0 = 0 and kappa = 1 the strain of a fibre equals its y' coordinate as long as no
    // initial strains take part, so the extremes read below serve as positions.
    const XMasque_Strain_State unit = {theta, 0.0, 1.0, 0.0};
    XMasque_Extremes r;
    if (!XMasque_Strain_Extremes(model, &unit, &r)) return 0;
    const double d_lo = r.min1, d1 = r.max1, d2 = r.max2;
    const double A = model->comp_min, B = model->comp_max, Cs = model->sym_max;
    // Values of the parameter outside 0 to 33 are held at the nearer end.
    double t = std::clamp(input[1], 0.0, 33.0);
    // The plane is fixed by two points: strain e_lo at d_lo and strain e_hi at d_hi. For -3.5 at
    // -100 and 1 at 200, kappa is -4.5 / -300 = 0.015 and eps0 is 600 / -300 = -2.
    double e_lo, d_hi, e_hi;
    // From uniform strain B at t = 0 the lower fibre goes to A while the upper one goes to 0. With
    // A = -3.5 and B = -2, t = 2.5 gives e_lo = -2.75 and e_hi = -1.
    if (t <= 5) {
        e_lo = B + 0.2 * t * (A - B);
        d_hi = d1, e_hi = 0.2 * (5.0 - t) * B;
    } else if (t <= 6) {
        e_lo = A;
        // The strains stay at A and 0 here; what moves is the zero point, from the upper fibre of
        // class 1 to that of class 2. This keeps the path continuous into the next stretch, which
        // works with d2.
        d_hi = (6.0 - t) * d1 + (t - 5.0) * d2, e_hi = 0.0;
    } else if (t <= 16) {
        e_lo = A;
        // The upper fibre of class 2 goes from 0 to Cs with the lower one held at A; t = 11 gives
        // half of Cs.
        d_hi = d2, e_hi = 0.1 * (t - 6.0) * Cs;
    } else {
        e_lo = A + (t - 16.0) * XMASQUE_PER_LAST_STRETCH * (Cs - A);
        d_hi = d2, e_hi = Cs;
    }
    // Without a distance between the fibres no curvature can be formed. The zero state is returned
    // as a success.
    if (d_hi <= d_lo) {
        *state = {theta, 0.0, 0.0, 0.0};
        return 1;
    }
    *state = {theta, (d_lo * e_hi - d_hi * e_lo) / (d_lo - d_hi), (e_lo - e_hi) / (d_lo - d_hi),
              0.0};
    return 1;
}

}  // namespace

int XMasque_Limit_State(Composite_Section_Model* model, const double input[2],
                        XMasque_Strain_State* state) {
    if (!model || !input || !state) return 0;
    // The variant is answered by the hull and bypasses the memo, which is filled from the plain
    // surface alone. A result is kept there after success, never after a failure.
    if (model->flags & XMASQUE_LIMIT_VARIANT) return XMasque_Hull_Strain_State(model, input, state);
    if (XMasque_Memo_Find_Limit_State(model, input, state)) return 1;
    if (!Surface_Limit_State(model, input, state)) return 0;
    XMasque_Memo_Keep_Limit_State(model, input, *state);
    return 1;
}

int XMasque_Limit_State_Extremes(Composite_Section_Model* model, const double input[2],
                                 XMasque_Extremes* extremes) {
    if (!extremes) return 0;
    XMasque_Strain_State s;
    if (!XMasque_Limit_State(model, input, &s)) return 0;
    return XMasque_Strain_Extremes(model, &s, extremes);
}

int XMasque_Limit_State_Derivatives(Composite_Section_Model* model, const double input[2], double h,
                                    double out[4]) {
    if (!model || !input || !out) return 0;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    if (h <= 0) h = 0.0001;
    // h is a fraction of the full range of each parameter, a whole turn or 33. The default 0.0001
    // gives steps of about 0.00063 rad and 0.0033.
    const double d_theta = 2.0 * std::numbers::pi * h;
    const double d_t = 33.0 * h;
    const double at[4][2] = {{input[0] - d_theta, input[1]},
                             {input[0] + d_theta, input[1]},
                             {input[0], input[1] - d_t},
                             {input[0], input[1] + d_t}};
    XMasque_Strain_State s[4];
    for (int i = 0; i < 4; ++i)
        if (!XMasque_Limit_State(model, at[i], &s[i])) return 0;
    // a and b are the central differences of eps0 and kappa over θ, c and d those over the
    // parameter t.
    const double a = (s[1].eps0 - s[0].eps0) / (2.0 * d_theta);
    const double b = (s[1].kappa - s[0].kappa) / (2.0 * d_theta);
    const double c = (s[3].eps0 - s[2].eps0) / (2.0 * d_t);
    const double d = (s[3].kappa - s[2].kappa) / (2.0 * d_t);
    // Inverting this 2x2 matrix gives the derivatives of t: out[1] with respect to eps0 and out[2]
    // with respect to kappa. out[0] and out[3] stay 0.
    const double D = b * c - a * d;
    if (D != 0) {
        out[1] = b / D;
        out[2] = -a / D;
    } else {
        // The matrix is singular, for instance when the state does not change with θ. A strain
        // component independent of θ then still gives its derivative as the plain reciprocal.
        if (a == 0 && c != 0) out[1] = 1.0 / c;
        if (d != 0 && b == 0) out[2] = 1.0 / d;
    }
    return 1;
}

int XMasque_Limit_State_Forces(Composite_Section_Model* model, const double input[2], double factor,
                               XMasque_Forces* forces) {
    if (!forces) return 0;
    XMasque_Strain_State s;
    if (!XMasque_Limit_State(model, input, &s)) return 0;
    return XMasque_Element_Integrals(model, &s, factor, forces);
}

int XMasque_Strain_Utilisation(Composite_Section_Model* model, const XMasque_Strain_State* state,
                               double utilisation[3]) {
    if (!model || !state || !utilisation) return 0;
    XMasque_Extremes r;
    if (!XMasque_Strain_Extremes(model, state, &r)) return 0;
    // The largest strain of the class 1 groups decides below whether the concrete is in
    // compression throughout.
    const double Rm = r.max1;
    utilisation[0] = utilisation[1] = utilisation[2] = 0.0;
    const double A = model->comp_min, B = model->comp_max;
    const double Cc = model->sym_min, Cs = model->sym_max;
    // Element 0 collects the lowest negative ratio and element 1 the highest positive one; both
    // stay 0 if no such ratio occurs.
    auto ratio = [utilisation](double v) {
        if (v > 0 && v > utilisation[1]) utilisation[1] = v;
        if (v < 0 && v < utilisation[0]) utilisation[0] = v;
    };
    const XMasque_Frame saved = model->frame;
    if (state->theta != 0) XMasque_Turn_Frame(model, state->theta);
    const int n = XMasque_Count_Groups(model);
    for (int i = 0; i < n; ++i) {
        const XMasque_Group* g = XMasque_Get_Group(model, i);
        const int cls = Law_Class(g);
        double e_min, y_min, e_max, y_max;
        if (!cls || !Group_Strains(model, *state, *g, e_min, y_min, e_max, y_max)) continue;
        if (cls == 2) {
            // Both limits are tried for both strains. With limits of ±25 a strain of 10 gives 0.4
            // against Cs and -0.4 against Cc, so it shows in both elements. A zero limit is
            // skipped and never divides.
            if (Cs > 0) ratio(e_min / Cs), ratio(e_max / Cs);
            if (Cc < 0) ratio(e_min / Cc), ratio(e_max / Cc);
        } else if (B < 0 && Rm <= 0 && e_max <= 0) {
            // Section fully in compression: the limit strain turns about the
            // pivot between A at the edge and B at the full section.
            double u;
            // A = -3.5, B = -2, Rm = -1 and e_min = -2.75 give dd = -0.75, disc = 12.25 - 8.25 = 4
            // and x = -1.5 / -1.5 = 1. That is the state Surface_Limit_State yields at t = 2.5, so
            // a state on the limit has utilisation 1.
            const double dd = (A - B) * Rm / B;
            // Rm = 0 lands here, which keeps the division by 2*dd away from zero; the limit is
            // then A alone.
            if (dd >= 0) {
                u = e_min / A;
            } else {
                const double disc = A * A - 4.0 * dd * e_min;
                if (disc < 0) {
                    u = e_min / B;
                } else {
                    const double x = (A + std::sqrt(disc)) / (2.0 * dd);
                    // Holds x between e_min / A and e_min / B, the utilisations for the two ends
                    // of the pivot range.
                    u = e_min > B * x ? e_min / B : A * x > e_min ? e_min / A : x;
                }
            }
            if (u > utilisation[1]) utilisation[1] = u;
        } else {
            if (B > 0) ratio(e_min / B), ratio(e_max / B);
            // A tensile strain against the compressive limit A gives a negative ratio and goes to
            // element 0: 0.7 / -3.5 = -0.2.
            if (A < 0) ratio(e_min / A), ratio(e_max / A);
        }
        utilisation[2] = utilisation[1];
    }
    if (state->theta != 0) Geom_Copy_Frame(model, &saved, 0);
    return 1;
}

int XMasque_Zone_Resultants(Composite_Section_Model* model, const XMasque_Strain_State* state,
                            double factor, double zone[6]) {
    if (!model || !state || !zone) return 0;
    for (int mode = 1; mode <= 2; ++mode) {
        XMasque_Trim_Laws(model, mode);
        XMasque_Forces f;
        XMasque_Element_Integrals(model, state, factor, &f);
        // Mode 1 fills elements 0 to 2 and mode 2 elements 3 to 5, each with the axial force and
        // its two lever arms. The arms are 0 when the force is 0, as the quotient does not exist
        // then.
        double* z = zone + 3 * (mode - 1);
        z[0] = f.N;
        z[1] = f.N != 0 ? -f.M2 / f.N : 0.0;
        z[2] = f.N != 0 ? f.M1 / f.N : 0.0;
    }
    // Trimming belongs to the model, not to this call, so mode 0 has to follow the loop; otherwise
    // later integrals would work on the laws as left by mode 2.
    XMasque_Trim_Laws(model, 0);
    return 1;
}
