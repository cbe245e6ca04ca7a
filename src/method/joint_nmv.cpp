// Largest load factor of a joint section under M, N and V: one linear
// program per call on lp_solve 5.5.
//
// Columns: the forces F_t of the active tension rows, F_c of the active
// compression rows and V of the rows with active shear, each bounded by 0
// and its resistance. Rows: group resistances, the tension-shear interaction
// of EN 1993-1-8 Table 3.4, equilibrium of the components without variable
// part, the direction rows that keep (N, M, V) on the load direction, and the
// optional linear force distribution about a rotation point z0.
#include "method/joint_nmv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "foundation/memory.h"

// After the standard headers: lp_lib.h defines short macros of its own.
#include <lpsolve/lp_lib.h>

namespace {

// Part of the tension use that enters the combined tension and shear use: 1/1.4 = 5/7, so a row at
// full tension keeps 1 - 5/7 = 2/7 of its shear resistance.
constexpr double kTensionShare = 5.0 / 7.0;  // F_t / (1.4 F_t,Rd)
// Written to U in place of 1/lambda when lambda is 0, so that a section without reserve gets a
// large finite use instead of a division by zero.
constexpr double kNoLoadFactor = 1e10;

constexpr int kInactive = jointNMV_STATUS_INACTIVE;
constexpr int kShearInactive = jointNMV_STATUS_SHEAR_INACTIVE;

// Tests the tension or compression bit alone. A row whose word holds just kShearInactive still
// counts as active here, so shear needs its own test of that bit.
bool Active(int status) {
    return !(status & kInactive);
}

struct Lp_Delete {
    void operator()(lprec* lp) const { delete_lp(lp); }
};
struct Mem_Delete {
    void operator()(void* p) const { Mem_Free(__FILE__, __LINE__, "jointNMV_Buffer", p); }
};

// The variable load in the sign of the calculation (dV >= 0) with its
// components that count as zero.
struct Load {
    double dN, dM, dV, N0, M0, V0;
    double sign_v;  // sign of the given dV
    bool zero_n, zero_m, zero_v;
};

// Mirrors the shear components so that dV is not negative, because the lp columns for V have the
// lower bound 0. With dV = -50 and V0 = -10 the program works with 50 and 10, and Evaluate turns
// the shear results back through sign_v. Components within the tolerance become exactly 0, so the
// zero flags and the values agree; the constant parts are kept.
Load Load_Of(const jointNMV_Input& in) {
    Load l{};
    l.sign_v = in.dV < 0.0 ? -1.0 : 1.0;
    const double tol = std::max(in.tolerance, 0.0);
    l.zero_n = std::fabs(in.dN) <= tol;
    l.zero_m = std::fabs(in.dM) <= tol;
    l.zero_v = std::fabs(in.dV) <= tol;
    l.dN = l.zero_n ? 0.0 : in.dN;
    l.dM = l.zero_m ? 0.0 : in.dM;
    l.dV = l.zero_v ? 0.0 : l.sign_v * in.dV;
    l.N0 = in.N0;
    l.M0 = in.M0;
    l.V0 = l.sign_v * in.V0;
    return l;
}

// Which rows take part: the status words of the result.
void Mark_Rows(const jointNMV_Input& in, jointNMV_Result& res, bool linear, double z0, double h0) {
    const bool axis_mode = (in.flags & jointNMV_AXIS) != 0;
    double axis_z = in.axis_z;
    int axis_dir = in.axis_dir < 0 ? -1 : 1;
    if (axis_mode) {
        // The elastic axis replaces the given one when it is found; otherwise the axis position
        // and direction of the input stay in force. The result records the axis that was used.
        if (in.flags & jointNMV_AXIS_ELASTIC) {
            double z = 0.0;
            int dir = 1, quality = 0;
            if (jointNMV_Neutral_Axis_Elastic(&in, 1e-6, &z, &dir, &quality)) {
                axis_z = z;
                axis_dir = dir;
            }
        }
        res.axis_z = axis_z;
        res.axis_dir = axis_dir;
    }
    for (int i = 0; i < in.nt; ++i) {
        const jointNMV_Row& r = in.tension[i];
        int st = 0;
        // A row switched off by the input loses shear as well as tension, whereas a row without
        // tension resistance may go on carrying shear.
        if (r.flags & jointNMV_ROW_INACTIVE) {
            st = kInactive | kShearInactive;
        } else {
            // With an axis at 100 and direction 1, a tension row at z = 250 stays and one at 100
            // drops out. Without axis mode the linear distribution decides: for z0 = 0 and a
            // reference row at 300, h0 is -300 and rows at z <= 0 are off. The reference row
            // itself is exempt from that test.
            bool off = r.R <= 0.0;
            if (axis_mode)
                off = off || !(axis_dir * (r.z - axis_z) > 0.0);
            else if (linear && i != in.ref_row)
                off = off || (h0 < 0.0 ? r.z <= z0 : r.z >= z0);
            if (off) st |= kInactive;
            if (r.Rv <= 0.0 || (off && (r.flags & jointNMV_ROW_SHEAR_WITH_TENSION)))
                st |= kShearInactive;
        }
        res.st_t[i] = st;
    }
    for (int j = 0; j < in.nc; ++j) {
        const jointNMV_Row& r = in.compression[j];
        bool off = (r.flags & jointNMV_ROW_INACTIVE) || r.R <= 0.0;
        // The opposite strict comparison to the tension rows: a row exactly on the axis takes part
        // on neither side.
        if (axis_mode) off = off || !(axis_dir * (r.z - axis_z) < 0.0);
        res.st_c[j] = off ? kInactive : 0;
    }
}

// Groups of one kind. A group whose rows lie outside the row array is
// inactive; one with R <= 0 takes all its rows out of the calculation.
void Mark_Groups(const jointNMV_Group* groups, int ng, int* st_group, const jointNMV_Row* rows,
                 int* st_rows, int nrows, bool tension) {
    for (int k = 0; k < ng; ++k) {
        const jointNMV_Group& g = groups[k];
        // The index range is checked before any row is touched, since the loops below and in
        // Program index the row arrays with first and last unchecked.
        bool off = (g.flags & jointNMV_GROUP_INACTIVE) || g.first > g.last || g.first < 0 ||
                   g.last >= nrows;
        if (!off && g.R <= 0.0) {
            for (int i = g.first; i <= g.last; ++i) {
                st_rows[i] |= kInactive;
                if (tension && (rows[i].flags & jointNMV_ROW_SHEAR_WITH_TENSION))
                    st_rows[i] |= kShearInactive;
            }
            off = true;
        }
        st_group[k] = off ? kInactive : 0;
    }
    // Needs a second pass: groups may overlap, and a later group with R <= 0 can switch off rows
    // of a group already handled. A group left without active rows would give a constraint without
    // columns.
    for (int k = 0; k < ng; ++k) {
        if (!Active(st_group[k])) continue;
        bool any = false;
        for (int i = groups[k].first; i <= groups[k].last; ++i) any = any || Active(st_rows[i]);
        if (!any) st_group[k] = kInactive;
    }
}

int Count_Active(const int* st, int n) {
    return static_cast<int>(std::count_if(st, st + n, Active));
}

// Rows of the linearisation: active tension rows other than the reference
// on the z0 side of it.
bool Linear_Row(const jointNMV_Input& in, const jointNMV_Result& res, int i, double zref,
                double h0) {
    if (i == in.ref_row || !Active(res.st_t[i])) return false;
    const double z = in.tension[i].z;
    return h0 >= 0.0 ? z >= zref : z <= zref;
}

// Builds and solves the program once the activity is known; fills the row
// forces from the optimum.
class Program {
  public:
    Program(const jointNMV_Input& in, jointNMV_Result& res, const Load& load, bool linear,
            double zref, double h0)
        : in_(in), res_(res), l_(load), linear_(linear), zref_(zref), h0_(h0) {}

    int Solve();

  private:
    int Allocate();
    int Count_Rows() const;
    bool Add_Full(int type, double rh) {
        return add_constraint(lp_.get(), full_, type, rh) != FALSE;
    }
    bool Add_Groups(const jointNMV_Group* g, int ng, const int* st_group, const int* col);
    bool Add_Interaction();
    bool Add_Equilibrium();
    bool Add_Direction();
    bool Add_Linear();
    void Fill_Full(double t_n, double t_m, double c_n, double c_m, double v);
    void Evaluate(double lambda, const double* var);

    const jointNMV_Input& in_;
    jointNMV_Result& res_;
    const Load& l_;
    bool linear_;
    double zref_, h0_;
    bool nm_ = false, shear_ = false;
    int ncol_ = 0;
    int* col_t_ = nullptr;  // lp column of each row's force, 0 for none
    int* col_c_ = nullptr;
    int* col_v_ = nullptr;
    int* idx_ = nullptr;  // coefficient buffer of one row
    double* val_ = nullptr;
    double* full_ = nullptr;  // dense row, index 0 unused
    std::unique_ptr<void, Mem_Delete> block_;
    std::unique_ptr<lprec, Lp_Delete> lp_;
};

// Takes one block for the coefficient buffers and the column maps, with the doubles in front so
// that the ints behind them need no padding. The activity is counted first because the size
// depends on it, then the columns are numbered.
int Program::Allocate() {
    nm_ = !(res_.flags & jointNMV_NO_NM);
    shear_ = !(res_.flags & jointNMV_NO_SHEAR);
    // Active groups lie inside their row arrays.
    int largest_group = 0;
    const auto largest = [&](const jointNMV_Group* g, int ng, const int* st) {
        for (int k = 0; k < ng; ++k)
            if (Active(st[k])) largest_group = std::max(largest_group, g[k].last - g[k].first + 1);
    };
    largest(in_.tension_groups, in_.ntg, res_.st_tg);
    largest(in_.compression_groups, in_.ncg, res_.st_cg);
    int ncol = 0;
    for (int i = 0; i < in_.nt; ++i)
        ncol += (nm_ && Active(res_.st_t[i])) + (shear_ && Active(res_.st_v[i]));
    for (int j = 0; j < in_.nc; ++j) ncol += nm_ && Active(res_.st_c[j]);
    // val_ has to hold the longest group row, the two entries of an interaction or linear row, and
    // later the ncol variables of the solution; full_ needs ncol + 1. With 10 columns and a
    // largest group of 3 rows, len is 20 + 3 + 4 = 27.
    const std::size_t len = 2 * static_cast<std::size_t>(ncol) + largest_group + 4;
    const std::size_t n_cols = 2 * static_cast<std::size_t>(in_.nt) + in_.nc;
    const std::size_t size = (2 * len) * sizeof(double) + (len + n_cols) * sizeof(int);
    block_.reset(Mem_Malloc(__FILE__, __LINE__, "jointNMV_Buffer", size));
    if (!block_) return jointNMV_NO_MEMORY;
    val_ = static_cast<double*>(block_.get());
    full_ = val_ + len;
    idx_ = reinterpret_cast<int*>(full_ + len);
    col_t_ = idx_ + len;
    col_c_ = col_t_ + in_.nt;
    col_v_ = col_c_ + in_.nc;
    // Columns count from 1 in the order tension, compression, shear, and 0 marks a force without a
    // column. With three tension rows, the second inactive in tension but not in shear, and one
    // compression row: col_t_ = 1, 0, 2, col_c_ = 3, col_v_ = 4, 5, 6.
    for (int i = 0; i < in_.nt; ++i) col_t_[i] = nm_ && Active(res_.st_t[i]) ? ++ncol_ : 0;
    for (int j = 0; j < in_.nc; ++j) col_c_[j] = nm_ && Active(res_.st_c[j]) ? ++ncol_ : 0;
    for (int i = 0; i < in_.nt; ++i) col_v_[i] = shear_ && Active(res_.st_v[i]) ? ++ncol_ : 0;
    return jointNMV_SOLVED;
}

// Mirrors the conditions of the Add_ methods, so a change to one of them belongs here too. With
// dN, dM and shear all present there are two direction rows, N with M and N with V; the pair M
// with V follows from these.
int Program::Count_Rows() const {
    if (!nm_) return 0;
    int n = res_.ntg_active + res_.ncg_active + res_.ni_active + l_.zero_n + l_.zero_m;
    const int present = !l_.zero_n + !l_.zero_m + shear_;
    if (present >= 2) n += (!l_.zero_n && !l_.zero_m) + (shear_ && (!l_.zero_n || !l_.zero_m));
    if (linear_)
        for (int i = 0; i < in_.nt; ++i) n += Linear_Row(in_, res_, i, zref_, h0_);
    return n;
}

bool Program::Add_Groups(const jointNMV_Group* g, int ng, const int* st_group, const int* col) {
    for (int k = 0; k < ng; ++k) {
        if (!Active(st_group[k])) continue;
        int n = 0;
        for (int i = g[k].first; i <= g[k].last; ++i) {
            // Inactive rows inside an active group have column number 0, which is no variable, and
            // are left out of the sum.
            if (!col[i]) continue;
            val_[n] = 1.0;
            idx_[n++] = col[i];
        }
        if (!add_constraintex(lp_.get(), n, val_, idx_, LE, g[k].R)) return false;
    }
    return true;
}

bool Program::Add_Interaction() {
    for (int i = 0; i < in_.nt; ++i) {
        if (!Active(res_.st_i[i])) continue;
        const jointNMV_Row& r = in_.tension[i];
        // The divisions are sound because an active st_i implies an active tension row with R > 0
        // and active shear with Rv > 0; both columns exist for the same reason. With factors 5/7
        // and 1, a row at Ft = R leaves Fv <= 2/7 Rv.
        val_[0] = in_.tension_factor / r.R;
        idx_[0] = col_t_[i];
        val_[1] = in_.shear_factor / r.Rv;
        idx_[1] = col_v_[i];
        if (!add_constraintex(lp_.get(), 2, val_, idx_, LE, 1.0)) return false;
    }
    return true;
}

// Dense row: t_n + t_m z on each tension column, c_n + c_m z on each
// compression column, v on each shear column.
void Program::Fill_Full(double t_n, double t_m, double c_n, double c_m, double v) {
    // Clears the previous row first, as the objective and the dense constraints share this buffer.
    // The extra entry is index 0, since lp_solve counts columns from 1.
    std::fill_n(full_, ncol_ + 1, 0.0);
    for (int i = 0; i < in_.nt; ++i) {
        if (col_t_[i]) full_[col_t_[i]] = t_n + t_m * in_.tension[i].z;
        if (col_v_[i]) full_[col_v_[i]] = v;
    }
    for (int j = 0; j < in_.nc; ++j)
        if (col_c_[j]) full_[col_c_[j]] = c_n + c_m * in_.compression[j].z;
}

// A component without variable part stays at its constant value.
bool Program::Add_Equilibrium() {
    // N is the tension sum minus the compression sum, hence the opposite signs. A constant shear
    // needs no row here: with dV = 0 the shear row of Add_Direction reduces to V = V0.
    if (l_.zero_n) {
        Fill_Full(1.0, 0.0, -1.0, 0.0, 0.0);
        if (!Add_Full(EQ, l_.N0)) return false;
    }
    if (l_.zero_m) {
        Fill_Full(0.0, 1.0, 0.0, -1.0, 0.0);
        if (!Add_Full(EQ, l_.M0)) return false;
    }
    return true;
}

// (N, M, V) - (N0, M0, V0) parallel to (dN, dM, dV): one equation per pair
// of non-zero components, scaled to unit size.
bool Program::Add_Direction() {
    // Shear counts as present even when dV is 0, because V must then be held at V0. With a single
    // component there is no ratio to keep and no row is needed.
    const int present = !l_.zero_n + !l_.zero_m + shear_;
    if (present < 2) return true;
    // Largest lever arm of the rows in use, which brings dN to the unit of a moment. The lower
    // limit keeps it positive when the rows lie at z = 0.
    double Y = 0.001;
    for (int i = 0; i < in_.nt; ++i)
        if (col_t_[i]) Y = std::max(Y, std::fabs(in_.tension[i].z));
    for (int j = 0; j < in_.nc; ++j)
        if (col_c_[j]) Y = std::max(Y, std::fabs(in_.compression[j].z));
    const double dN = l_.dN, dM = l_.dM, dV = l_.dV;
    if (!l_.zero_n && !l_.zero_m) {
        // The row states dM (N - N0) = dN (M - M0). For dN = 3, dM = 400 and Y = 100, b is 1/500,
        // and a tension row at z = 100 gets 0.8 - 0.6 = 0.2 as its coefficient.
        const double b = 1.0 / std::sqrt(dM * dM + (dN * Y) * (dN * Y));
        Fill_Full(b * dM, -b * dN, -b * dM, b * dN, 0.0);
        if (!Add_Full(EQ, b * (dM * l_.N0 - dN * l_.M0))) return false;
    }
    if (!shear_) return true;
    if (!l_.zero_n) {
        const double v = 1.0 / std::sqrt(dN * dN + dV * dV);
        Fill_Full(v * dV, 0.0, -v * dV, 0.0, -v * dN);
        return Add_Full(EQ, v * (dV * l_.N0 - dN * l_.V0));
    }
    // Reached when dN is zero, so M takes the place of N in the pair with V. The moment is not
    // zero then, as Calc sets jointNMV_NO_NM when both are, and the direction rows are skipped.
    const double w = 1.0 / std::sqrt(dM * dM + (dV * Y) * (dV * Y));
    Fill_Full(0.0, w * dV, 0.0, -w * dV, -w * dM);
    return Add_Full(EQ, w * (dV * l_.M0 - dM * l_.V0));
}

// Tension forces no larger than the linear distribution about z0 through
// the reference row allows.
bool Program::Add_Linear() {
    if (!linear_) return true;
    const int ref = in_.ref_row;
    const double z0 = in_.z0;
    const bool stiff = (in_.flags & jointNMV_LINEAR_STIFFNESS) != 0;
    for (int i = 0; i < in_.nt; ++i) {
        if (!Linear_Row(in_, res_, i, zref_, h0_)) continue;
        const double zi = in_.tension[i].z;
        bool ok;
        // A row at or beyond the rotation point gets no tension. Mark_Rows removes such rows
        // itself except in axis mode, where it does not look at z0.
        if (h0_ * (z0 - zi) <= 0.0) {
            val_[0] = 1.0;
            idx_[0] = col_t_[i];
            ok = add_constraintex(lp_.get(), 1, val_, idx_, EQ, 0.0);
        } else {
            // Multiplied out to avoid dividing by h0 or a stiffness. For z0 = 0, the reference row
            // at 300 and this row at 200 it reads 300 F_i - 200 F_ref <= 0, so F_i is at most 2/3
            // of F_ref. With stiffnesses the limit is further multiplied by K_i / K_ref.
            val_[0] = std::fabs(h0_) * (stiff ? in_.tension[ref].K : 1.0);
            idx_[0] = col_t_[i];
            val_[1] = -std::fabs(z0 - zi) * (stiff ? in_.tension[i].K : 1.0);
            idx_[1] = col_t_[ref];
            ok = add_constraintex(lp_.get(), 2, val_, idx_, LE, 0.0);
        }
        if (!ok) return false;
    }
    return true;
}

// Builds the columns with their bounds, then the objective, then the rows, and evaluates after an
// optimal solution. On any other outcome it returns before Evaluate, so no forces are written to
// the result.
int Program::Solve() {
    if (Allocate() != jointNMV_SOLVED) return jointNMV_NO_MEMORY;
    // Starts without rows; they are appended below. The lower bound 0 of each column is the
    // lp_solve default, so just the upper bounds are set.
    lp_.reset(make_lp(0, ncol_));
    if (!lp_) return jointNMV_NO_MEMORY;
    lprec* lp = lp_.get();
    set_maxim(lp);
    set_verbose(lp, CRITICAL);
    for (int i = 0; i < in_.nt; ++i) {
        if (col_t_[i] && !set_upbo(lp, col_t_[i], in_.tension[i].R)) return jointNMV_LP_CALL_FAILED;
        if (col_v_[i] && !set_upbo(lp, col_v_[i], in_.tension[i].Rv))
            return jointNMV_LP_CALL_FAILED;
    }
    for (int j = 0; j < in_.nc; ++j)
        if (col_c_[j] && !set_upbo(lp, col_c_[j], in_.compression[j].R))
            return jointNMV_LP_CALL_FAILED;
    // Row entry mode speeds up adding constraints and has to be switched off again before solve.
    set_add_rowmode(lp, TRUE);

    // Objective u (dN N + dM M + dV V): the load factor itself when the
    // constant forces are 0.
    const double sum = l_.dN * l_.dN + l_.dM * l_.dM + l_.dV * l_.dV;
    // With dN = 3, dV = 4 and no constant load, u is 1/25; forces N = 6 and V = 8 give (18 +
    // 32)/25 = 2, the multiple of the variable load.
    const double u = sum > 0.0 ? 1.0 / sum : 0.0;
    Fill_Full(u * l_.dN, u * l_.dM, -u * l_.dN, -u * l_.dM, u * l_.dV);
    if (!set_obj_fn(lp, full_)) return jointNMV_LP_CALL_FAILED;
    // Reserves room for the expected rows in one step instead of growing the model row by row.
    if (!resize_lp(lp, Count_Rows(), get_Ncolumns(lp))) return jointNMV_LP_CALL_FAILED;

    // Without N and M the program has no constraint rows: each shear force simply runs up to its
    // bound Rv.
    if (nm_) {
        if (!Add_Groups(in_.tension_groups, in_.ntg, res_.st_tg, col_t_) ||
            !Add_Groups(in_.compression_groups, in_.ncg, res_.st_cg, col_c_) ||
            !Add_Interaction() || !Add_Equilibrium() || !Add_Direction() || !Add_Linear())
            return jointNMV_LP_CALL_FAILED;
    }
    set_add_rowmode(lp, FALSE);

    const int status = jointNMV_Solve_Status(solve(lp));
    if (status != jointNMV_SOLVED) return status;
    const double lambda = get_objective(lp);
    // Reuses val_, whose coefficients are no longer needed. The variables arrive counted from 0,
    // so column c is found at var[c - 1].
    if (!get_variables(lp, val_)) return jointNMV_LP_CALL_FAILED;
    Evaluate(lambda, val_);
    return jointNMV_SOLVED;
}

// Turns the optimum into row forces, uses, sums and residuals. The sums V, Vzug, Vmax and Vmin are
// accumulated in the result, and uses with a zero resistance are not written, so it relies on the
// result having been cleared by Calc.
void Program::Evaluate(double lambda, const double* var) {
    jointNMV_Result& r = res_;
    r.lambda = lambda;
    r.U = lambda == 0.0 ? kNoLoadFactor : 1.0 / lambda;
    const double s = in_.shear_factor;
    const double tol = std::max(in_.tolerance, 0.0);
    double sum_t = 0.0, mom_t = 0.0, sum_c = 0.0, mom_c = 0.0;
    for (int i = 0; i < in_.nt; ++i) {
        const jointNMV_Row& row = in_.tension[i];
        const double Ft = col_t_[i] ? var[col_t_[i] - 1] : 0.0;
        const double Fv = col_v_[i] ? var[col_v_[i] - 1] : 0.0;
        r.Ft[i] = Ft;
        r.Fv[i] = Fv;
        if (row.R != 0.0) r.Ut[i] = Ft / row.R;
        if (row.Rv != 0.0) r.Uv[i] = Fv / row.Rv;
        // Where the interaction applies, this is the combined use; otherwise the shear use alone.
        r.UNMV[i] = Active(r.st_i[i]) ? s * r.Uv[i] + kTensionShare * Ft / row.R : r.Uv[i];
        sum_t += Ft;
        mom_t += Ft * row.z;
        r.V += Fv;

        // An active tension row can lack shear resistance; cutting Rv off at 0 keeps it from
        // reducing the sums below.
        const double Rv = std::max(row.Rv, 0.0);
        if (Active(r.st_t[i])) {
            // Shear resistance left beside the tension. Vzug takes the tension at the optimum,
            // Vmax scales it by U down or up to the given load, and Vmin deducts the full 5/7 as
            // soon as there is tension above the tolerance. For s = 1, Rv = 100, Ut = 0.7 and U =
            // 0.8 the row adds 50, 60 and about 28.6.
            r.Vzug += s > 0.0 ? (1.0 - kTensionShare * r.Ut[i]) * Rv / s : Rv;
            r.Vmax += s > 0.0 ? (1.0 - kTensionShare * r.U * r.Ut[i]) * Rv / s : Rv;
            r.Vmin += Ft <= tol ? Rv : (1.0 - kTensionShare) * Rv;
        } else if (!(r.st_t[i] & kShearInactive)) {
            // A row out of tension but still in shear has nothing to deduct and adds its full Rv
            // to the three sums.
            r.Vzug += Rv;
            r.Vmax += Rv;
            r.Vmin += Rv;
        }
    }
    for (int j = 0; j < in_.nc; ++j) {
        const jointNMV_Row& row = in_.compression[j];
        const double Fc = col_c_[j] ? var[col_c_[j] - 1] : 0.0;
        r.Fc[j] = Fc;
        if (row.R != 0.0) r.Uc[j] = Fc / row.R;
        sum_c += Fc;
        mom_c += Fc * row.z;
    }
    r.N = sum_t - sum_c;
    r.M = mom_t - mom_c;
    r.Ft_sum = sum_t;
    r.Fc_sum = sum_c;
    if (sum_t > 0.0) r.zt = mom_t / sum_t;
    if (sum_c > 0.0) r.zc = mom_c / sum_c;
    // The lever arm exists when both sides carry force; otherwise the cleared value stays.
    if (sum_t > 0.0 && sum_c > 0.0) r.z = r.zt - r.zc;
    // Residuals of the forces against constant load plus lambda times variable load. They use the
    // mirrored shear and therefore have to be formed before the sign is turned back.
    r.eN = r.N - l_.N0 - lambda * l_.dN;
    r.eM = r.M - l_.M0 - lambda * l_.dM;
    r.eV = r.V - l_.V0 - lambda * l_.dV;

    const auto group_use = [](const jointNMV_Group* g, int ng, const int* st, const double* F,
                              double* U) {
        for (int k = 0; k < ng; ++k) {
            if (!Active(st[k])) continue;
            double sum = 0.0;
            for (int i = g[k].first; i <= g[k].last; ++i) sum += F[i];
            // The resistance is positive here, since Mark_Groups makes a group with R <= 0
            // inactive.
            U[k] = sum / g[k].R;
        }
    };
    group_use(in_.tension_groups, in_.ntg, r.st_tg, r.Ft, r.Utg);
    group_use(in_.compression_groups, in_.ncg, r.st_cg, r.Fc, r.Ucg);

    // The shear forces take the sign of the given dV.
    if (l_.sign_v < 0.0) {
        // The uses and the shear resistances above were formed from non-negative forces and stay
        // as they are; just the forces, their sum and the residual change sign.
        for (int i = 0; i < in_.nt; ++i) r.Fv[i] = -r.Fv[i];
        r.V = -r.V;
        r.eV = -r.eV;
    }
}

}  // namespace

// Translates the return code of lp_solve's solve. Codes not listed, a suboptimal solution among
// them, are reported as a failed call, so their forces are not used.
int jointNMV_Solve_Status(int solve_result) {
    switch (solve_result) {
        case OPTIMAL:
            return jointNMV_SOLVED;
        case NOMEMORY:
            return jointNMV_NO_MEMORY;
        case NUMFAILURE:
        case ACCURACYERROR:
            return jointNMV_NUM_FAILURE;
        case INFEASIBLE:
            return jointNMV_INFEASIBLE;
        case UNBOUNDED:
            return jointNMV_UNBOUNDED;
        case DEGENERATE:
            return jointNMV_DEGENERATE;
        default:
            return jointNMV_LP_CALL_FAILED;
    }
}

// Settles which rows, groups and effects take part, then hands the program to Program. Returns 1
// when solved or when there is nothing to calculate, and 0 on failure with the reason in status; a
// null result returns 0 with nothing written.
int jointNMV_Calc(const jointNMV_Input* in, jointNMV_Result* res) {
    if (!res) return 0;
    jointNMV_Clear_Result(res);
    // The counts must match because the loops below run over the input's counts while writing to
    // the arrays of the result.
    if (!in || in->nt != res->nt || in->nc != res->nc || in->ntg != res->ntg ||
        in->ncg != res->ncg) {
        res->status = jointNMV_NO_INPUT;
        return 0;
    }
    if (in->nt + in->nc < 1) return 1;

    res->dN = in->dN;
    res->dM = in->dM;
    res->dV = in->dV;
    res->N0 = in->N0;
    res->M0 = in->M0;
    res->V0 = in->V0;
    const Load load = Load_Of(*in);
    int flags = in->flags;
    if (load.zero_n && load.zero_m)
        flags |= jointNMV_NO_NM;
    else if (load.zero_n)
        flags |= jointNMV_DN_ZERO;
    else if (load.zero_m)
        flags |= jointNMV_DM_ZERO;
    if (load.zero_v) flags |= jointNMV_DV_ZERO;
    if (flags & (jointNMV_NO_NM | jointNMV_NO_SHEAR)) flags |= jointNMV_NO_INTERACTION;
    // Stored already here so that the early return for a zero load still reports why nothing was
    // calculated.
    res->flags = flags;
    if (load.zero_n && load.zero_m && load.zero_v) return 1;

    // The range check comes before ref_row is used as an index; an invalid reference row means
    // calculating without the linear distribution.
    bool linear = (flags & jointNMV_LINEAR) && in->ref_row >= 0 && in->ref_row < in->nt;
    const double zref = linear ? in->tension[in->ref_row].z : 0.0;
    const double h0 = linear ? in->z0 - zref : 0.0;
    // Rows first, then groups: a group without resistance switches off further rows, and the
    // counts and flags below have to see the final state.
    Mark_Rows(*in, *res, linear, in->z0, h0);
    Mark_Groups(in->tension_groups, in->ntg, res->st_tg, in->tension, res->st_t, in->nt, true);
    Mark_Groups(in->compression_groups, in->ncg, res->st_cg, in->compression, res->st_c, in->nc,
                false);

    bool shear = false;
    for (int i = 0; i < in->nt; ++i) shear = shear || !(res->st_t[i] & kShearInactive);
    if (!shear || (flags & jointNMV_NO_SHEAR)) flags |= jointNMV_NO_SHEAR;
    res->nt_active = Count_Active(res->st_t, in->nt);
    res->nc_active = Count_Active(res->st_c, in->nc);
    // With no tension or compression row left N and M cannot be carried, but rows with shear may
    // still be solved for V alone.
    if (res->nt_active + res->nc_active == 0) flags |= jointNMV_NO_NM;
    if (flags & (jointNMV_NO_NM | jointNMV_NO_SHEAR)) flags |= jointNMV_NO_INTERACTION;
    for (int i = 0; i < in->nt; ++i) {
        const bool v = !(flags & jointNMV_NO_SHEAR) && !(res->st_t[i] & kShearInactive);
        res->st_v[i] = v ? 0 : kInactive;
        // Interaction needs both forces of the row as variables, so its status is active just when
        // shear and tension both are.
        res->st_i[i] =
            v && !(flags & jointNMV_NO_INTERACTION) && Active(res->st_t[i]) ? 0 : kInactive;
    }
    res->nv_active = Count_Active(res->st_v, in->nt);
    res->ni_active = Count_Active(res->st_i, in->nt);
    res->ntg_active = Count_Active(res->st_tg, in->ntg);
    res->ncg_active = Count_Active(res->st_cg, in->ncg);
    if (res->ni_active == 0) flags |= jointNMV_NO_INTERACTION;

    if (linear) {
        bool between = false;
        for (int i = 0; i < in->nt; ++i) between = between || Linear_Row(*in, *res, i, zref, h0);
        // The linear distribution needs the reference row's own column and at least one row to
        // limit; otherwise it is dropped and its flag cleared, which tells the caller that it had
        // no effect.
        linear = !(flags & jointNMV_NO_NM) && Active(res->st_t[in->ref_row]) && between;
    }
    if (!linear) flags &= ~jointNMV_LINEAR;
    // Must precede Program, whose Allocate reads these flags to decide which columns exist.
    res->flags = flags;
    if ((flags & jointNMV_NO_NM) && (flags & jointNMV_NO_SHEAR)) return 1;

    Program program(*in, *res, load, linear, zref, h0);
    res->status = program.Solve();
    return res->status == jointNMV_SOLVED ? 1 : 0;
}
