// Powell's hybrid method: our iteration against the library's own hybrj and
// hybrd where no addition changes anything, then each addition alone.
#include <cminpack.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "foundation/nonlinear_solver.h"

namespace {

// Test systems of the MINPACK test set.
struct System {
    const char* name;
    std::vector<double> start;
    std::function<void(const double* x, double* f)> residual;
    // The derivative of f[i] by x[j] goes to J[i + j * ld]. For Rosenbrock J[1] is therefore the
    // derivative of f[1] by x[0], -20 * x[0].
    std::function<void(const double* x, double* J, int ld)> jacobian;  // column-major
};

// Returns fresh copies, so a caller has to keep its System alive while current points to it. Index
// 0 is Rosenbrock, which several tests below rely on for its two unknowns and its known solution.
std::vector<System> Systems() {
    std::vector<System> s;
    s.push_back({"Rosenbrock",
                 {-1.2, 1.0},
                 [](const double* x, double* f) {
                     // Both residuals vanish only at (1, 1). At the start point (-1.2, 1) they are
                     // 2.2 and -4.4.
                     f[0] = 1 - x[0];
                     f[1] = 10 * (x[1] - x[0] * x[0]);
                 },
                 [](const double* x, double* J, int ld) {
                     J[0] = -1;
                     J[1] = -20 * x[0];
                     J[ld] = 0;
                     J[ld + 1] = 10;
                 }});
    s.push_back({"Powell singular",
                 {3, -1, 0, 1},
                 [](const double* x, double* f) {
                     // The root is at zero, where rows 2 and 3 of the Jacobian vanish as well.
                     // This exercises the solver on a matrix that becomes singular on the way to
                     // the solution.
                     f[0] = x[0] + 10 * x[1];
                     f[1] = std::sqrt(5.0) * (x[2] - x[3]);
                     f[2] = (x[1] - 2 * x[2]) * (x[1] - 2 * x[2]);
                     f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
                 },
                 [](const double* x, double* J, int ld) {
                     // The whole matrix is cleared first, since the lines below set just 8 of its
                     // 16 entries.
                     for (int j = 0; j < 4; ++j)
                         for (int i = 0; i < 4; ++i) J[i + j * ld] = 0;
                     J[0] = 1;
                     J[ld] = 10;
                     J[1 + 2 * ld] = std::sqrt(5.0);
                     J[1 + 3 * ld] = -std::sqrt(5.0);
                     // Chain rule for the squared term: the derivative by x[1] is a, by x[2] it is
                     // -2 * a. At the start point a is -2, so the entries are -2 and 4.
                     double a = 2 * (x[1] - 2 * x[2]);
                     J[2 + ld] = a;
                     J[2 + 2 * ld] = -2 * a;
                     double b = 2 * std::sqrt(10.0) * (x[0] - x[3]);
                     J[3] = b;
                     J[3 + 3 * ld] = -b;
                 }});
    s.push_back({"Broyden tridiagonal",
                 {-1, -1, -1, -1, -1},
                 [](const double* x, double* f) {
                     for (int i = 0; i < 5; ++i) {
                         // Neighbours beyond either end count as 0. With all x at -1 the first
                         // residual is -5 - 0 + 2 + 1 = -2, an inner one -5 + 1 + 2 + 1 = -1 and
                         // the last -5 + 1 - 0 + 1 = -3.
                         double left = i > 0 ? x[i - 1] : 0, right = i < 4 ? x[i + 1] : 0;
                         f[i] = (3 - 2 * x[i]) * x[i] - left - 2 * right + 1;
                     }
                 },
                 [](const double* x, double* J, int ld) {
                     for (int j = 0; j < 5; ++j)
                         for (int i = 0; i < 5; ++i) J[i + j * ld] = 0;
                     for (int i = 0; i < 5; ++i) {
                         // Derivative of (3 - 2x) * x; at the start value -1 it is 7.
                         J[i + i * ld] = 3 - 4 * x[i];
                         if (i > 0) J[i + (i - 1) * ld] = -1;
                         if (i < 4) J[i + (i + 1) * ld] = -2;
                     }
                 }});
    return s;
}

// What one run saw: every residual and Jacobian evaluation point.
struct Trace {
    // Runs parallel to points: flags[k] is the flag with which points[k] was evaluated. Print
    // calls enter neither list.
    std::vector<int> flags;
    std::vector<std::vector<double>> points;
    std::vector<std::vector<double>> printed;  // the library's print calls (iflag 0)
    void Add(int iflag, int n, const double* x) {
        auto& to = iflag == 0 ? printed : points;
        to.emplace_back(x, x + n);
        if (iflag != 0) flags.push_back(iflag);
    }
    // Accepted steps of a library run printed at every iteration.
    int Library_Accepted() const {
        // An accepted step shows as a point that differs from the print before it, while a
        // rejected trial repeats the old point. Prints of A, A, B, C count as 2.
        int changes = 0;
        for (size_t i = 1; i < printed.size(); ++i) changes += printed[i] != printed[i - 1];
        return changes;
    }
};

// Our callbacks carry no user pointer, so the system and the recorder reach them through these
// globals. Both must be set before a solver is started, and they point to objects that belong to
// that run.
const System* current;
Trace* trace;
// iflag 3 hook: may change the step; null leaves it alone.
std::function<void(int n, const double* x, double* step)> on_step;
// Stop (iflag -1) at this residual evaluation (1-based), 0 never.
int stop_at_evaluation;
// Counts the residual calls of Our_J. The run functions do not reset it, so a test with a second
// stopped run must call Reset_Hooks in between.
int evaluations;

// Serves three requests by flag: 1 wants the residuals, 2 the Jacobian, and 3 offers the step in
// fvec for a change. Flag 3 returns before the trace is written, as it evaluates nothing and the
// library has no counterpart to compare it with.
void Our_J(int* n, double* x, double* fvec, double* fjac, int* ld, int* iflag) {
    if (*iflag == 3) {
        if (on_step) on_step(*n, x, fvec);
        return;
    }
    trace->Add(*iflag, *n, x);
    if (*iflag == 1) {
        current->residual(x, fvec);
        // The counter is raised before the comparison, so the first evaluation is number 1 and a
        // stop value of 0 is not met. The residual has already been computed when the stop is
        // signalled.
        if (++evaluations == stop_at_evaluation) *iflag = -1;
    } else {
        current->jacobian(x, fjac, *ld);
    }
}

void Our_D(int* n, double* x, double* fvec, int* iflag) {
    trace->Add(*iflag, *n, x);
    current->residual(x, fvec);
}

// Flag 0 is the library's print call: the point is recorded and nothing is computed. Returning 0
// lets the library go on; a negative value would end the run.
int Library_J(void*, int n, const double* x, double* fvec, double* fjac, int ld, int iflag) {
    trace->Add(iflag, n, x);
    if (iflag == 1) current->residual(x, fvec);
    if (iflag == 2) current->jacobian(x, fjac, ld);
    return 0;
}

int Library_D(void*, int n, const double* x, double* fvec, int iflag) {
    // Any flag other than 0 is recorded as 1, because without a Jacobian callback all such calls
    // are residual evaluations, those for difference quotients included.
    trace->Add(iflag == 0 ? 0 : 1, n, x);
    if (iflag != 0) current->residual(x, fvec);
    return 0;
}

// Common form of both sides' results. The accepted count comes from the iteration counter in our
// runs and from the print calls in library runs.
struct Outcome {
    std::vector<double> x, fvec;
    int info = 0, accepted = 0;
    Trace trace;
};

// on_step may hold references to local variables of a test, so it must not survive into the next
// one.
void Reset_Hooks() {
    on_step = nullptr;
    stop_at_evaluation = 0;
    evaluations = 0;
}

Outcome Run_Ours_J(const System& s, int maxit, double tol = 1e-10) {
    Outcome o;
    current = &s;
    trace = &o.trace;
    // The solver's minimum workspace is n * (n + 13) / 2, which is 15 for two unknowns. The count
    // starts at -9 so that an output left unwritten stands out.
    int n = static_cast<int>(s.start.size()), ld = n, lwa = n * (n + 13) / 2, iterations = -9;
    o.x = s.start;
    o.fvec.assign(n, 0);
    std::vector<double> fjac(n * n), wa(lwa);
    Solve_Hybrj(Our_J, &n, o.x.data(), o.fvec.data(), fjac.data(), &ld, &tol, &maxit, &o.info,
                wa.data(), &lwa, &iterations);
    // The solver counts from 1, so a count of 4 means three accepted steps. A stop in the very
    // first evaluation leaves the count at 0 and gives -1 here.
    o.accepted = iterations - 1;
    return o;
}

Outcome Run_Library_J(const System& s) {
    Outcome o;
    current = &s;
    trace = &o.trace;
    // lr is the size of the packed upper triangle of R, 10 for four unknowns.
    int n = static_cast<int>(s.start.size()), nfev = 0, njev = 0, lr = n * (n + 1) / 2;
    o.x = s.start;
    o.fvec.assign(n, 0);
    std::vector<double> fjac(n * n), diag(n, 1.0), r(lr), qtf(n), w1(n), w2(n), w3(n), w4(n);
    // Mode 2 with a diag of ones switches off the scaling of variables. Printing at every
    // iteration is what Library_Accepted needs, and the limit of 100000 evaluations is set high so
    // that it does not end the comparison early.
    o.info = hybrj(Library_J, nullptr, n, o.x.data(), o.fvec.data(), fjac.data(), n, 1e-10, 100000,
                   diag.data(), 2, 100.0, 1, &nfev, &njev, r.data(), lr, qtf.data(), w1.data(),
                   w2.data(), w3.data(), w4.data());
    // The library reports slow progress as 4 or 5, depending on how it was noticed; here both
    // count as 4.
    if (o.info == 5) o.info = 4;
    o.accepted = o.trace.Library_Accepted();
    return o;
}

Outcome Run_Ours_D(const System& s, int maxit) {
    Outcome o;
    current = &s;
    trace = &o.trace;
    // Larger by n * n than the workspace of the other variant, which gets its Jacobian as a
    // separate array. Two unknowns need 19.
    int n = static_cast<int>(s.start.size()), lwa = n * (3 * n + 13) / 2, iterations = -9;
    // epsfcn 0 matches the 0.0 given to the library. Another value would change the difference
    // steps and with them the evaluation points.
    double tol = 1e-10, epsfcn = 0;
    o.x = s.start;
    o.fvec.assign(n, 0);
    std::vector<double> wa(lwa);
    Solve_Hybrd(Our_D, &n, o.x.data(), o.fvec.data(), &tol, &maxit, &epsfcn, &o.info, wa.data(),
                &lwa, &iterations);
    o.accepted = iterations - 1;
    return o;
}

Outcome Run_Library_D(const System& s) {
    Outcome o;
    current = &s;
    trace = &o.trace;
    int n = static_cast<int>(s.start.size()), nfev = 0, lr = n * (n + 1) / 2;
    o.x = s.start;
    o.fvec.assign(n, 0);
    std::vector<double> fjac(n * n), diag(n, 1.0), r(lr), qtf(n), w1(n), w2(n), w3(n), w4(n);
    // Both bandwidths are n - 1, so the Jacobian is treated as full even for the tridiagonal
    // system.
    o.info = hybrd(Library_D, nullptr, n, o.x.data(), o.fvec.data(), 1e-10, 100000, n - 1, n - 1,
                   0.0, diag.data(), 2, 100.0, 1, &nfev, fjac.data(), n, r.data(), lr, qtf.data(),
                   w1.data(), w2.data(), w3.data(), w4.data());
    if (o.info == 5) o.info = 4;
    o.accepted = o.trace.Library_Accepted();
    return o;
}

void Expect_Same_Run(const Outcome& ours, const Outcome& lib, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ours.info, lib.info);
    EXPECT_EQ(ours.accepted, lib.accepted);
    // Guards against agreement that means nothing, such as both runs giving up at once.
    EXPECT_GT(ours.accepted, 3);
    // The number of evaluations has to match before the points are compared by index. The first
    // differing evaluation then ends the comparison, since later points depend on it.
    ASSERT_EQ(ours.trace.points.size(), lib.trace.points.size());
    for (size_t k = 0; k < ours.trace.points.size(); ++k)
        for (size_t j = 0; j < ours.x.size(); ++j)
            ASSERT_DOUBLE_EQ(ours.trace.points[k][j], lib.trace.points[k][j]) << "evaluation " << k;
    for (size_t j = 0; j < ours.x.size(); ++j) {
        EXPECT_DOUBLE_EQ(ours.x[j], lib.x[j]);
        EXPECT_DOUBLE_EQ(ours.fvec[j], lib.fvec[j]);
    }
}

class HybridMethod : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Hooks(); }
    void TearDown() override { Reset_Hooks(); }
};

TEST_F(HybridMethod, HybrjFollowsTheLibraryStepByStep) {
    for (const System& s : Systems()) {
        // A maximum of 0 makes the solver use its default of 200.
        Outcome ours = Run_Ours_J(s, 0);
        Outcome lib = Run_Library_J(s);
        Expect_Same_Run(ours, lib, s.name);
        // The order of residual and Jacobian evaluations has to agree too. This works because both
        // callbacks record the flag unchanged.
        EXPECT_EQ(ours.trace.flags, lib.trace.flags) << s.name;
    }
}

TEST_F(HybridMethod, HybrdFollowsTheLibraryStepByStep) {
    for (const System& s : Systems()) {
        Outcome ours = Run_Ours_D(s, 0);
        Outcome lib = Run_Library_D(s);
        Expect_Same_Run(ours, lib, s.name);
        // Our solver passes flag 1 for difference quotients as well.
        for (int f : ours.trace.flags) EXPECT_EQ(f, 1);
    }
}

TEST_F(HybridMethod, MaximumLimitsAcceptedIterationsNotEvaluations) {
    const System s = Systems()[0];
    Outcome full = Run_Ours_J(s, 200);
    ASSERT_GT(full.accepted, 4);
    Outcome limited = Run_Ours_J(s, 4);  // rejected trial steps on the way
    EXPECT_EQ(limited.info, 2);
    EXPECT_EQ(limited.accepted, 3);  // the count starts at 1 and reached 4
    int residuals = 0;
    for (int f : limited.trace.flags) residuals += f == 1;
    // The start point and three accepted trials account for four residuals, so more than five
    // prove that rejected trials happened and were not counted.
    EXPECT_GT(residuals, 5);
    // Up to there the limited run is the full one.
    ASSERT_LT(limited.trace.points.size(), full.trace.points.size());
    for (size_t k = 0; k < limited.trace.points.size(); ++k)
        EXPECT_EQ(limited.trace.points[k], full.trace.points[k]);

    Outcome d = Run_Ours_D(s, 4);
    EXPECT_EQ(d.info, 2);
    EXPECT_EQ(d.accepted, 3);
}

TEST_F(HybridMethod, StepShortenedAtIflagThreeIsTheStepTaken) {
    const System s = Systems()[0];
    std::vector<double> x_seen, step_given;
    int shortened = 0;
    // Keeps the values of the latest call. Halving in place is the whole change, so the solver has
    // to read the step back from the same array.
    on_step = [&](int n, const double* x, double* step) {
        for (int j = 0; j < n; ++j) step[j] *= 0.5;
        x_seen.assign(x, x + n);
        step_given.assign(step, step + n);
        ++shortened;
    };
    // The trial point is x minus the shortened step: the step arrives before
    // its sign change into the correction of x.
    Outcome one = Run_Ours_J(s, 1);
    ASSERT_EQ(one.trace.points.size(), 3u);  // residual, Jacobian, trial point
    EXPECT_EQ(one.info, 2);
    // With a maximum of 1 the run ends after one trial, so the hook saw the start point.
    EXPECT_EQ(x_seen, s.start);
    for (int j = 0; j < 2; ++j) EXPECT_EQ(one.trace.points[2][j], x_seen[j] - step_given[j]);

    // Shortened steps change the path, not the solution.
    Outcome o = Run_Ours_J(s, 200);
    EXPECT_GT(shortened, 4);
    EXPECT_EQ(o.info, 1);
    EXPECT_NEAR(o.x[0], 1.0, 1e-8);
    EXPECT_NEAR(o.x[1], 1.0, 1e-8);
    on_step = nullptr;
    // Counter-check without the hook: if the path were the same, the shortened steps would have
    // had no effect.
    EXPECT_NE(o.trace.points, Run_Ours_J(s, 200).trace.points);
}

TEST_F(HybridMethod, UserStopEndsWithItsFlagAndTheAcceptedCount) {
    const System s = Systems()[0];
    stop_at_evaluation = 1;
    Outcome first = Run_Ours_J(s, 200);
    EXPECT_EQ(first.info, -1);
    EXPECT_EQ(first.accepted, -1);  // iteration count 0
    EXPECT_EQ(first.trace.points.size(), 1u);
    EXPECT_EQ(first.x, s.start);

    // Without this the counter would still stand at 1, and the next run would stop at its first
    // evaluation instead of the second.
    Reset_Hooks();
    stop_at_evaluation = 2;  // the first trial point
    Outcome second = Run_Ours_J(s, 200);
    EXPECT_EQ(second.info, -1);
    EXPECT_EQ(second.accepted, 0);  // iteration count 1
    EXPECT_EQ(second.x, s.start);   // x keeps the last accepted point
}

TEST_F(HybridMethod, BadArgumentsReturnInfoZeroWithoutCallingTheFunction) {
    const System s = Systems()[0];
    current = &s;
    // No run function is used here, so the recorder is set by hand; any call of the function would
    // leave a point in it.
    Trace t;
    trace = &t;
    // Each row breaks one rule: n below 1, ld below n, a negative tolerance, and a workspace of 14
    // where two unknowns need 15.
    struct Case {
        int n, ld;
        double tol;
        int lwa;
    } cases[] = {{0, 2, 1e-8, 15}, {2, 1, 1e-8, 15}, {2, 2, -1e-8, 15}, {2, 2, 1e-8, 14}};
    for (const Case& c : cases) {
        // info and it start at 9, so the zeros expected below must have been written by the
        // solver.
        int n = c.n, ld = c.ld, lwa = c.lwa, maxit = 0, info = 9, it = 9;
        double tol = c.tol, x[2] = {-1.2, 1}, f[2] = {}, J[4], wa[15];
        Solve_Hybrj(Our_J, &n, x, f, J, &ld, &tol, &maxit, &info, wa, &lwa, &it);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(it, 0);
        // A refused call leaves the maximum alone; the default is filled in only once the
        // arguments are accepted.
        EXPECT_EQ(maxit, 0);
        EXPECT_EQ(x[0], -1.2);
    }
    // The same without ld: the workspace must hold 2 * (3 * 2 + 13) / 2 = 19, so 18 is one short.
    struct Case_D {
        int n;
        double tol;
        int lwa;
    } cases_d[] = {{0, 1e-8, 19}, {2, -1e-8, 19}, {2, 1e-8, 18}};
    for (const Case_D& c : cases_d) {
        int n = c.n, lwa = c.lwa, maxit = 0, info = 9, it = 9;
        double tol = c.tol, eps = -1, x[2] = {-1.2, 1}, f[2] = {}, wa[19];
        Solve_Hybrd(Our_D, &n, x, f, &tol, &maxit, &eps, &info, wa, &lwa, &it);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(it, 0);
        EXPECT_EQ(eps, -1);
    }
    EXPECT_TRUE(t.points.empty());

    // A maximum below 1 becomes 200, a negative epsfcn 0, both written back.
    for (int given : {0, -3}) {
        int n = 2, ld = 2, lwa = 15, maxit = given, info, it;
        double tol = 1e-10, x[2] = {-1.2, 1}, f[2], J[4], wa[15];
        Solve_Hybrj(Our_J, &n, x, f, J, &ld, &tol, &maxit, &info, wa, &lwa, &it);
        EXPECT_EQ(maxit, 200);
        EXPECT_EQ(info, 1);
    }
    int n = 2, lwa = 19, maxit = 0, info, it;
    double tol = 1e-10, eps = -1, x[2] = {-1.2, 1}, f[2], wa[19];
    Solve_Hybrd(Our_D, &n, x, f, &tol, &maxit, &eps, &info, wa, &lwa, &it);
    EXPECT_EQ(maxit, 200);
    EXPECT_EQ(eps, 0);
    EXPECT_EQ(info, 1);
}

}  // namespace
