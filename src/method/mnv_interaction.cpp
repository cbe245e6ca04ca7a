// M-N-V interaction of an end-plate side (Cerfontaine): the bolt rows are the
// tension rows of the linear program, the two beam flanges its compression
// rows.  The records hold N, N mm and mm; the program is fed kN, kNm and m
// (forces x 0.001, positions x 0.001, moments x 1e-6) and its results are
// scaled back by 1000.
#include "method/mnv_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "components/joint_model/lever_arm.h"
#include "method/joint_nmv.h"

namespace {

// Thresholds of the set-up, each with its unit.
constexpr double kForce_Absent = 0.01;        // N, N mm, N: a face force below is absent
constexpr double kResistance_Given = 0.001;   // N: a component value above counts
constexpr double kNo_Limit = 1e9;             // N: a resistance above means "no value"
constexpr double kNot_Found = 1e10;           // N: the start of every minimum
constexpr double kExceed_Margin = 0.001;      // N: a row force beyond its bolt limit
constexpr double kFlange_Margin = 0.001;      // kN: one flange compressed more than the other
constexpr double kSecond_Lower_Min = 0.0001;  // kN: lower flange of the second solution
constexpr double kFirst_Lower_Min = 0.1;      // N:  lower flange of the first solution
constexpr double kUtilisation_Not_Found = 1e9;
constexpr double kBolt_Share = 0.95;  // bolts of a row in tension (EN 1993-1-8 Table 6.2)
constexpr double kTo_kN = 0.001, kTo_kNm = 1e-6, kTo_N = 1000.0;

// Component k's values count only when computed in this combination and
// not failed; else they are missing (a former combination's may remain).
bool Done(const Joint_Result_Side& rs, int k) {
    return Component_Computed(rs, k);
}

// A web's group value where its component is done, else none.
double Web_Cap(const Joint_Result_Side& rs, int k, const double* web, int g) {
    return Done(rs, k) ? web[g] : 0.0;
}

// Smallest of the values in (0.001, 1e10) N; none: 1e10; above 1e9: 0.
struct Min_Resistance {
    double v = kNot_Found;
    void Take(double x) {
        if (x > kResistance_Given && x < kNot_Found) v = std::min(v, x);
    }
    double Value() const { return v > kNo_Limit ? 0.0 : v; }
};

// Bolt limit of a row with n_i bolts in tension: 0.95 F_t,Rd n_i / n [N].
double Bolt_Row_Limit(const Joint_Result_Side& rs, int n_i, int n) {
    return n > 0 ? kBolt_Share * rs.F_t_row_Rd * n_i / n : 0.0;
}

struct Group {
    double R;  // N
    int first, last;
};

// The rows marked as grouped: first and last, or -1 when none is marked.
void Marked_Rows(const int* marks, int rows, int* first, int* last) {
    *first = *last = -1;
    for (int i = 0; i < rows; ++i) {
        if (!marks[i]) continue;
        if (*first < 0) *first = i;
        *last = i;
    }
}

double Smaller_Given(double a, double b) {
    if (a > kResistance_Given && b > kResistance_Given) return std::min(a, b);
    return a > kResistance_Given ? a : b;
}

// Tension groups of the interaction (EN 1993-1-8 6.2.7.2(8)).
std::vector<Group> Row_Groups(const Joint_Connection& c, const Joint_Result_Side& rs, int rows) {
    std::vector<Group> g;
    if (rows <= 1) return g;
    // Automatic groups: every group of consecutive rows, whatever the method.
    const bool all = c.auto_bolt_groups != 0;
    auto add = [&](double R, int first, int last) {
        if (first < 0 || last < first || last >= rows) return;
        g.push_back({R > kNo_Limit ? 0.0 : R, first, last});
    };
    if (all) {
        // The T-stub's groups, each capped by its web's (components 3, 8).
        for (int k = 0; k < kJoint_Max_Groups && Done(rs, 4); ++k) {
            const double R = rs.fc.group_values[k];
            if (R <= kResistance_Given) continue;
            const double cap = Web_Cap(rs, 3, rs.F_t_wc_Rd_group, k);
            add(cap > kResistance_Given ? std::min(R, cap) : R, rs.fc.group_first[k],
                rs.fc.group_last[k]);
        }
        if (Done(rs, 5)) {
            for (int k = 0; k < kJoint_Max_Groups; ++k) {
                const double R = rs.ep.group_values[k];
                if (R <= kResistance_Given) continue;
                const double cap = Web_Cap(rs, 8, rs.F_t_wb_Rd_group, k);
                add(cap > kResistance_Given ? std::min(R, cap) : R, rs.ep.group_first[k],
                    rs.ep.group_last[k]);
            }
        }
        return g;
    }
    int first, last;
    if (Done(rs, 4) && rs.fc.F_t_Rd > kResistance_Given) {
        Marked_Rows(rs.fc.row_in_group, rows, &first, &last);
        add(Smaller_Given(Done(rs, 3) ? rs.F_t_wc_Rd : 0.0, rs.fc.F_t_Rd), first, last);
        // The group above the top stiffener besides the flagged one.
        const int k = rs.fc.above_group - 1;
        if (k >= 0 && k < kJoint_Max_Groups && first != 0)
            add(Smaller_Given(Web_Cap(rs, 3, rs.F_t_wc_Rd_group, k), rs.fc.group_values[k]),
                rs.fc.group_first[k], rs.fc.group_last[k]);
    }
    if (Done(rs, 5) && rs.ep.F_t_Rd > kResistance_Given) {
        Marked_Rows(rs.ep.row_in_group, rows, &first, &last);
        add(Smaller_Given(Done(rs, 8) ? rs.F_t_wb_Rd : 0.0, rs.ep.F_t_Rd), first, last);
    }
    // Without automatic groups, every smaller group of consecutive rows of
    // the designated one (entry 0 of each list) as well.
    auto sub_groups = [&](const TStub_Component_Result& t, int web_k, const double* web) {
        const int r0 = t.group_first[0], r1 = t.group_last[0];
        for (int k = 1; k < kJoint_Max_Groups; ++k) {
            const int f0 = t.group_first[k], l0 = t.group_last[k];
            if (t.group_values[k] <= kResistance_Given || f0 < r0 || l0 > r1 ||
                (f0 == r0 && l0 == r1))
                continue;
            add(Smaller_Given(Web_Cap(rs, web_k, web, k), t.group_values[k]), f0, l0);
        }
    };
    if (!c.auto_bolt_groups) {
        if (Done(rs, 4) && rs.fc.F_t_Rd > kResistance_Given)
            sub_groups(rs.fc, 3, rs.F_t_wc_Rd_group);
        if (Done(rs, 5) && rs.ep.F_t_Rd > kResistance_Given)
            sub_groups(rs.ep, 8, rs.F_t_wb_Rd_group);
    }
    return g;
}

// Compression resistance of a flange (upper or lower) [N].
double Flange_Resistance(const Joint_Result_Side& rs, bool upper) {
    Min_Resistance m;
    if (Done(rs, 1) && rs.beta_j > 0.001) {
        const double r = rs.V_wp_Rd / rs.beta_j;
        if (r > kResistance_Given && r < kNot_Found) m.Take(r);
    }
    if (Done(rs, 2)) m.Take(upper ? rs.F_c_wc_Rd_upper : rs.F_c_wc_Rd_lower);
    if (Done(rs, 7)) m.Take(upper ? rs.F_c_fb_Rd_upper : rs.F_c_fb_Rd_lower);
    if (Done(rs, 20)) m.Take(upper ? rs.F_c_v_Rd_upper : rs.F_c_v_Rd_lower);
    if (Done(rs, 15)) m.Take(rs.F_c_e_Rd);
    return m.Value();
}

// Shear resistance of row i [N].
double Row_Shear_Resistance(const Joint_Connection& c, const Joint_Side& s,
                            const Joint_Result_Side& rs, int i) {
    Min_Resistance m;
    const int n = s.bolts_per_row;
    if (Done(rs, 11) && n > 0) {
        const bool own = s.connection_kind == kConnection_End_Plate && !c.simplified_shear;
        const int k = own ? rs.shear_bolts[i] : n;
        m.Take(double(k) / n * rs.F_v_row_Rd);
    }
    if (Done(rs, 12)) m.Take(rs.F_b_Rd_row[i]);
    return m.Value();
}

struct Solution {
    jointNMV_Result* r = nullptr;
    explicit Solution(const jointNMV_Input* in)
        : r(jointNMV_New_Result(in->nt, in->nc, in->ntg, in->ncg)) {}
    ~Solution() { jointNMV_Free_Result(r); }
    Solution(const Solution&) = delete;
    Solution& operator=(const Solution&) = delete;
};

struct Input {
    jointNMV_Input* in;
    Input(int nt, int nc, int ntg) : in(jointNMV_New_Input(nt, nc, ntg, 0)) {}
    ~Input() { jointNMV_Free_Input(in); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
};

// Writes a solution into the side result; with `first` also the row forces
// of the first solution.  offset [mm]: from the centroid to the centre of
// the lower flange.
void Write_Back(const jointNMV_Result& r, Joint_Result_Side* rs, bool first, double offset) {
    for (int i = 0; i < r.nt && i < kJoint_Max_Rows; ++i) {
        if (first) rs->F_t_Rd_pure[i] = r.Ft[i] * kTo_N;
        rs->F_tr_Rd[i] = r.Ft[i] * kTo_N;
        rs->F_vr_Rd[i] = r.Fv[i] * kTo_N;
    }
    rs->F_c_Rd_upper = r.Fc[0] * kTo_N;
    rs->F_c_Rd_lower = r.Fc[1] * kTo_N;
    if (!(r.flags & jointNMV_NO_SHEAR)) rs->V_j_Rd = r.V * kTo_N;
    rs->U_m = r.U;
    rs->mnv_F_t_Rd = r.Ft_sum * kTo_N;
    rs->mnv_h_t = r.zt * kTo_N + offset;
    rs->mnv_F_c_Rd = r.Fc_sum * kTo_N;
    rs->mnv_h_c = r.zc * kTo_N + offset;
}

}  // namespace

int MNV_Interaction_Solve(Joint_Connection* c, int side, Joint_Result_Side* rs) {
    if (!c || !rs || side < 0 || side > 1) return 1;
    const Joint_Side& s = side == 0 ? c->right : c->left;
    if (s.connection_kind != kConnection_End_Plate) return 0;
    if (rs->load_case == 1 && !rs->tension_zone_listed) return 0;
    if (std::fabs(rs->d.N) < kForce_Absent && std::fabs(rs->d.M) < kForce_Absent &&
        std::fabs(rs->d.V) < kForce_Absent)
        return 0;

    // Positions relative to the centroid of the section in the connection
    // plane, upwards positive [mm].
    const Steel_Profile& b = Result_Beam_Section(rs);
    const double h = b.d1, t_fo = b.d4, t_fu = b.d6, y_s = b.z_s;
    const double z_l = t_fu / 2.0 - h + y_s;
    const double z_u = y_s - t_fo / 2.0;

    const int nt = std::clamp(s.row_count, 0, kJoint_Max_Rows);
    const int zone = std::clamp(rs->tension_rows, 0, nt);
    const int n_v = std::clamp(rs->shear_rows, 0, nt);  // never more rows than the side has
    const int n = s.bolts_per_row;

    const std::vector<Group> groups = Row_Groups(*c, *rs, nt);
    Input input(nt, 2, int(groups.size()));
    if (!input.in) return 1;
    jointNMV_Input* in = input.in;
    jointNMV_Init_Input(in);

    const bool limit_rows = c->limit_bolt_resistance && Done(*rs, 10);
    bool any_nm_row = false;
    for (int i = 0; i < nt; ++i) {
        jointNMV_Row& row = in->tension[i];
        row.z = (z_l + rs->h_r[i]) * kTo_kN;
        row.K = 0.0;
        if (i < zone) {
            Min_Resistance m;
            if (Done(*rs, 3)) m.Take(rs->F_t_wc_Rd_row[i]);
            if (Done(*rs, 4)) m.Take(rs->fc.row[i]);
            if (Done(*rs, 5)) m.Take(rs->ep.row[i]);
            if (Done(*rs, 8)) m.Take(rs->F_t_wb_Rd_row[i]);
            double F = m.Value();
            if (limit_rows) F = std::min(F, Bolt_Row_Limit(*rs, rs->tension_bolts[i], n));
            row.R = F * kTo_kN;
            any_nm_row = any_nm_row || F > 0.0;
        }
        if (i >= nt - n_v) row.Rv = Row_Shear_Resistance(*c, s, *rs, i) * kTo_kN;
    }
    const double flange_z[2] = {z_u, z_l};
    for (int j = 0; j < 2; ++j) {
        jointNMV_Row& row = in->compression[j];
        const double F = Flange_Resistance(*rs, j == 0);
        row.R = F * kTo_kN;
        row.z = flange_z[j] * kTo_kN;
        row.K = 0.0;
        any_nm_row = any_nm_row || F > 0.0;
    }
    for (std::size_t k = 0; k < groups.size(); ++k)
        in->tension_groups[k] = {groups[k].R * kTo_kN, groups[k].first, groups[k].last, 0};

    jointNMV_Reset_Forces(in);
    in->dN = -kTo_kN * rs->d.N;
    in->dM = kTo_kNm * rs->d.M;
    in->dV = kTo_kN * std::fabs(rs->d.V);

    // N or M with no row to carry them: the program would answer with the
    // shear alone or "nothing to carry", neither of which is a resistance.
    // A failure; the caller says so in the print list.
    const bool nm_load = std::fabs(in->dN) > in->tolerance || std::fabs(in->dM) > in->tolerance;
    if (nm_load && !any_nm_row) return 1;

    Solution first(in);
    if (!first.r) return 1;
    if (!jointNMV_Calc(in, first.r)) return 1;
    if (nm_load && (first.r->flags & jointNMV_NO_NM)) return 1;  // every N-M row switched off
    const double offset = h - y_s - t_fu / 2.0;
    Write_Back(*first.r, rs, true, offset);
    int result = 0;

    // Bolt-row limitation by linearisation about the compressed flange.
    if (nt > 1 && !c->limit_bolt_resistance && Done(*rs, 10)) {
        const double Fc_l = first.r->Fc[1], Fc_u = first.r->Fc[0];
        int from = 0, to = 0, step = 0;
        if (Fc_l > Fc_u + kFlange_Margin) {
            in->z0 = z_l * kTo_kN;
            from = 0, to = nt - 1, step = 1;  // first row to the last but one
        } else if (Fc_u > Fc_l + kFlange_Margin) {
            in->z0 = z_u * kTo_kN;
            from = zone - 1, to = -1, step = -1;  // last tension row back to the first
        }
        if (step != 0) {
            in->flags |= jointNMV_LINEAR;
            Solution second(in);
            if (!second.r) return 1;
            const jointNMV_Result* latest = first.r;
            bool solved_again = false;
            for (int i = from; i != to; i += step) {
                const double limit = Bolt_Row_Limit(*rs, rs->tension_bolts[i], n);
                if (latest->Ft[i] * kTo_N <= limit + kExceed_Margin) continue;
                in->ref_row = i;
                if (!jointNMV_Calc(in, second.r)) return 1;
                latest = second.r;
                solved_again = true;
            }
            if (solved_again && second.r->Fc[1] > kSecond_Lower_Min &&
                Fc_l * kTo_N > kFirst_Lower_Min)
                Write_Back(*second.r, rs, false, offset);
        }
    }
    if (rs->U_m > kUtilisation_Not_Found) {
        rs->U_m = 0.0;
        result = 1;
    }
    return result;
}
