#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/messages.h"
#include "method/joint_nmv.h"

namespace {

struct Free_Input {
    void operator()(jointNMV_Input* in) const { jointNMV_Free_Input(in); }
};
struct Free_Result {
    void operator()(jointNMV_Result* res) const { jointNMV_Free_Result(res); }
};
using Input = std::unique_ptr<jointNMV_Input, Free_Input>;
using Result = std::unique_ptr<jointNMV_Result, Free_Result>;

struct Row {
    double R, Rv, z;
};

Input Make_Input(const std::vector<Row>& t, const std::vector<Row>& c, int ntg = 0) {
    Input in(jointNMV_New_Input(static_cast<int>(t.size()), static_cast<int>(c.size()), ntg, 0));
    for (std::size_t i = 0; i < t.size(); ++i) {
        in->tension[i].R = t[i].R;
        in->tension[i].Rv = t[i].Rv;
        in->tension[i].z = t[i].z;
    }
    for (std::size_t j = 0; j < c.size(); ++j) {
        in->compression[j].R = c[j].R;
        in->compression[j].z = c[j].z;
    }
    return in;
}

Result Result_For(const jointNMV_Input& in) {
    return Result(jointNMV_New_Result(in.nt, in.nc, in.ntg, in.ncg));
}

// End plate in kN and m: bolt rows at 0.3 and 0.2 (F_t,Rd 100, F_v,Rd 50),
// both in one group of 150, the compression flange at -0.2 (F_c,Rd 500).
Input End_Plate() {
    Input in = Make_Input({{100, 50, 0.3}, {100, 50, 0.2}}, {{500, 0, -0.2}}, 1);
    in->tension_groups[0] = {150, 0, 1, 0};
    return in;
}

TEST(JointNmv, HandWorkedEndPlate) {
    // Pure moment: M = 0.5 F_t0 + 0.4 F_t1 with F_c = F_t0 + F_t1; the group
    // stops the second row at 50.
    // Tension with eccentricity 0.25: lambda = (0.5 a + 0.4 b) / 0.45 with
    // F_c = (b - a) / 9 >= 0; the group gives a = b = 75.
    // Moment and shear, M = V: row 0 at F_t,Rd, V_0 = 50 (1 - 100/140);
    // row 1 from 0.5 100 + 0.4 b = 100 - (5/14)(100 + b), b = 1000/53.
    // V = 10 M: only row 0, 0.5 a = 10 - a/28, a = 56/3; the sign of dV
    // goes to the shear forces alone.
    const double b = 1000.0 / 53.0;
    struct Case {
        double dN, dM, dV;
        double lambda;
        double Ft0, Ft1, Fc, V0, V1;
    } cases[] = {
        {0, 1, 0, 70, 100, 50, 150, 0, 0},
        {1, 0.25, 0, 150, 75, 75, 0, 0, 0},
        {0, 1, 1, 3050.0 / 53, 100, b, 100 + b, 50.0 * 2 / 7, 50 * (1 - b / 140)},
        {0, 1, 10, 28.0 / 3, 56.0 / 3, 0, 56.0 / 3, 130.0 / 3, 50},
        {0, 1, -10, 28.0 / 3, 56.0 / 3, 0, 56.0 / 3, -130.0 / 3, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dN " << c.dN << " dM " << c.dM << " dV " << c.dV);
        Input in = End_Plate();
        in->dN = c.dN;
        in->dM = c.dM;
        in->dV = c.dV;
        Result res = Result_For(*in);
        ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
        EXPECT_EQ(res->status, jointNMV_SOLVED);
        EXPECT_NEAR(res->lambda, c.lambda, 1e-9);
        EXPECT_NEAR(res->U, 1 / c.lambda, 1e-12);
        EXPECT_NEAR(res->Ft[0], c.Ft0, 1e-9);
        EXPECT_NEAR(res->Ft[1], c.Ft1, 1e-9);
        EXPECT_NEAR(res->Fc[0], c.Fc, 1e-9);
        EXPECT_NEAR(res->Fv[0], c.V0, 1e-9);
        EXPECT_NEAR(res->Fv[1], c.V1, 1e-9);
        EXPECT_NEAR(res->N, c.lambda * c.dN, 1e-9);
        EXPECT_NEAR(res->M, c.lambda * c.dM, 1e-9);
        EXPECT_NEAR(res->V, c.lambda * c.dV, 1e-9);
        EXPECT_NEAR(res->eN, 0, 1e-9);
        EXPECT_NEAR(res->eM, 0, 1e-9);
        EXPECT_NEAR(res->eV, 0, 1e-9);
        EXPECT_NEAR(res->Ft_sum, c.Ft0 + c.Ft1, 1e-9);
        EXPECT_NEAR(res->zt, (0.3 * c.Ft0 + 0.2 * c.Ft1) / (c.Ft0 + c.Ft1), 1e-9);
        EXPECT_NEAR(res->Utg[0], (c.Ft0 + c.Ft1) / 150, 1e-9);
        if (c.dV != 0) {
            EXPECT_EQ(res->ni_active, 2);
            EXPECT_NEAR(res->UNMV[0], 1.0, 1e-9);  // Table 3.4 exhausted in the top row
        }
    }
}

TEST(JointNmv, ResultantsAndLeverArmOfPureMoment) {
    Input in = End_Plate();
    in->dM = 1;
    Result res = Result_For(*in);
    ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
    EXPECT_EQ(res->flags, jointNMV_DN_ZERO | jointNMV_DV_ZERO | jointNMV_NO_INTERACTION);
    EXPECT_NEAR(res->zt, 40.0 / 150, 1e-12);
    EXPECT_NEAR(res->Fc_sum, 150, 1e-9);
    EXPECT_NEAR(res->zc, -0.2, 1e-12);
    EXPECT_NEAR(res->z, 40.0 / 150 + 0.2, 1e-12);
    EXPECT_NEAR(res->Ut[1], 0.5, 1e-12);
    EXPECT_NEAR(res->Uc[0], 0.3, 1e-12);
}

TEST(JointNmv, CentricTensionWithShear) {
    // Bolt rows at +-0.1 with N = V and M held at 0: F_t0 = F_t1 = a,
    // 2 a = 2 50 (1 - a/140) gives a = 700/19; the flange stays unloaded.
    Input in = Make_Input({{100, 50, 0.1}, {100, 50, -0.1}}, {{500, 0, -0.2}});
    in->dN = 1;
    in->dV = 1;
    Result res = Result_For(*in);
    ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
    EXPECT_EQ(res->flags & jointNMV_DM_ZERO, jointNMV_DM_ZERO);
    EXPECT_NEAR(res->lambda, 1400.0 / 19, 1e-9);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(res->Ft[i], 700.0 / 19, 1e-9);
        EXPECT_NEAR(res->Fv[i], 700.0 / 19, 1e-9);
    }
    EXPECT_NEAR(res->Fc[0], 0, 1e-9);
    EXPECT_NEAR(res->M, 0, 1e-9);
}

TEST(JointNmv, NothingCarriedInTheLoadDirection) {
    // The resultant at 0.15 lies below both bolt rows: no tension can reach it.
    Input in = End_Plate();
    in->dN = 1;
    in->dM = 0.15;
    Result res = Result_For(*in);
    ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
    EXPECT_EQ(res->lambda, 0.0);
    EXPECT_EQ(res->U, 1e10);
}

TEST(JointNmv, SolverStatuses) {
    struct Case {
        const char* name;
        Input in;
        int status;
    };
    std::vector<Case> cases;
    {  // a constant normal force beyond every tension row
        Input in = End_Plate();
        in->dM = 1;
        in->N0 = 1000;
        cases.push_back({"infeasible", std::move(in), jointNMV_INFEASIBLE});
    }
    {  // a bolt row and a flange without limit under moment
        Input in = Make_Input({{1e30, 0, 0.1}}, {{1e30, 0, -0.1}});
        in->dM = 1;
        cases.push_back({"unbounded", std::move(in), jointNMV_UNBOUNDED});
    }
    for (Case& c : cases) {
        Result res = Result_For(*c.in);
        EXPECT_EQ(jointNMV_Calc(c.in.get(), res.get()), 0) << c.name;
        EXPECT_EQ(res->status, c.status) << c.name;
        EXPECT_EQ(res->lambda, 0.0) << c.name;
    }

    // Return codes of lp_solve's solve().
    const std::pair<int, int> codes[] = {
        {0, jointNMV_SOLVED},       {-2, jointNMV_NO_MEMORY},     {2, jointNMV_INFEASIBLE},
        {3, jointNMV_UNBOUNDED},    {4, jointNMV_DEGENERATE},     {5, jointNMV_NUM_FAILURE},
        {25, jointNMV_NUM_FAILURE}, {1, jointNMV_LP_CALL_FAILED}, {7, jointNMV_LP_CALL_FAILED}};
    for (const auto& [code, status] : codes) EXPECT_EQ(jointNMV_Solve_Status(code), status) << code;
}

TEST(JointNmv, NothingToSolve) {
    Input in = End_Plate();
    Result other(jointNMV_New_Result(2, 1, 0, 0));
    EXPECT_EQ(jointNMV_Calc(in.get(), other.get()), 0);
    EXPECT_EQ(other->status, jointNMV_NO_INPUT);
    EXPECT_EQ(jointNMV_Calc(nullptr, other.get()), 0);
    EXPECT_EQ(other->status, jointNMV_NO_INPUT);

    Result res = Result_For(*in);  // no variable force
    EXPECT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
    EXPECT_EQ(res->status, jointNMV_SOLVED);
    EXPECT_EQ(res->U, 0.0);

    Input empty(jointNMV_New_Input(0, -3, 0, 0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->nc, 0);
    empty->dM = 1;
    Result none = Result_For(*empty);
    EXPECT_EQ(jointNMV_Calc(empty.get(), none.get()), 1);
}

TEST(JointNmv, RowsTakingPart) {
    struct Case {
        const char* name;
        void (*change)(jointNMV_Input&);
        int nt, nv, ni, ntg;
    } cases[] = {
        {"all", [](jointNMV_Input&) {}, 2, 2, 2, 1},
        {"no shear resistance", [](jointNMV_Input& in) { in.tension[1].Rv = 0; }, 2, 1, 1, 1},
        {"no tension resistance", [](jointNMV_Input& in) { in.tension[1].R = 0; }, 1, 2, 1, 1},
        {"shear only with tension",
         [](jointNMV_Input& in) {
             in.tension[1].R = 0;
             in.tension[1].flags = jointNMV_ROW_SHEAR_WITH_TENSION;
         },
         1, 1, 1, 1},
        {"row switched off",
         [](jointNMV_Input& in) { in.tension[0].flags = jointNMV_ROW_INACTIVE; }, 1, 1, 1, 1},
        {"group without resistance", [](jointNMV_Input& in) { in.tension_groups[0].R = 0; }, 0, 2,
         0, 0},
        {"group beyond the rows", [](jointNMV_Input& in) { in.tension_groups[0].last = 2; }, 2, 2,
         2, 0},
    };
    for (const Case& c : cases) {
        Input in = End_Plate();
        in->dM = 1;
        in->dV = 1;
        c.change(*in);
        Result res = Result_For(*in);
        EXPECT_EQ(jointNMV_Calc(in.get(), res.get()), 1) << c.name;
        EXPECT_EQ(res->nt_active, c.nt) << c.name;
        EXPECT_EQ(res->nv_active, c.nv) << c.name;
        EXPECT_EQ(res->ni_active, c.ni) << c.name;
        EXPECT_EQ(res->ntg_active, c.ntg) << c.name;
    }
}

TEST(JointNmv, LinearDistributionAboutTheFlange) {
    // Rows at 0.3, 0.2, 0.1 under pure moment, rotation about the compression
    // flange at -0.2: free, each row carries F_t,Rd (lambda = 100 (0.5 + 0.4
    // + 0.3)); linear about the top row, F_1 <= 0.8 F_0 and F_2 <= 0.6 F_0;
    // with half the stiffness in row 1, F_1 <= 0.4 F_0.
    struct Case {
        int flags, ref;
        double K1;
        double lambda;
        bool linear;
    } cases[] = {
        {0, 0, 1e5, 120, false},
        {jointNMV_LINEAR, 0, 1e5, 100, true},
        {jointNMV_LINEAR | jointNMV_LINEAR_STIFFNESS, 0, 5e4, 84, true},
        {jointNMV_LINEAR, 2, 1e5, 120, false},  // no row between reference and z0
    };
    for (const Case& c : cases) {
        Input in = Make_Input({{100, 0, 0.3}, {100, 0, 0.2}, {100, 0, 0.1}}, {{1000, 0, -0.2}});
        in->flags = c.flags;
        in->ref_row = c.ref;
        in->z0 = -0.2;
        in->tension[1].K = c.K1;
        in->dM = 1;
        Result res = Result_For(*in);
        ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1) << c.flags;
        EXPECT_NEAR(res->lambda, c.lambda, 1e-9) << c.flags;
        EXPECT_EQ((res->flags & jointNMV_LINEAR) != 0, c.linear) << c.flags;
    }
}

TEST(JointNmv, NeutralAxis) {
    // Equal stiffness under pure bending: the axis through the centroid of
    // the three rows, (0.3 + 0.2 - 0.2) / 3.
    Input in = End_Plate();
    in->dM = 1;
    double z = 0;
    int dir = 0, quality = -1;
    ASSERT_EQ(jointNMV_Neutral_Axis_Elastic(in.get(), 1e-6, &z, &dir, &quality), 1);
    EXPECT_NEAR(z, 0.1, 1e-12);
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(quality, 0);

    // A given axis at 0.25 leaves only the top row in tension.
    in->flags = jointNMV_AXIS;
    in->axis_z = 0.25;
    Result res = Result_For(*in);
    ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
    EXPECT_EQ(res->nt_active, 1);
    EXPECT_NEAR(res->lambda, 100 * 0.5, 1e-9);

    in->flags = jointNMV_AXIS | jointNMV_AXIS_ELASTIC;
    ASSERT_EQ(jointNMV_Calc(in.get(), res.get()), 1);
    EXPECT_NEAR(res->axis_z, 0.1, 1e-12);
    EXPECT_EQ(res->nt_active, 2);
}

// An axis left ambiguous (contradictions or ties) is reported in one line on
// standard output through the message module, and only then; with messages
// off nothing is written.
TEST(JointNmv, AnAmbiguousAxisIsReportedThroughTheMessages) {
    struct Case {
        const char* what;
        double dM;
        bool on;
        bool ambiguous, line;
    } cases[] = {
        {"clean axis", 1, true, false, false},
        {"hogging moment against the tension rows", -1, true, true, true},
        {"the same with messages off", -1, false, true, false},
    };
    for (const Case& c : cases) {
        Input in = End_Plate();
        in->dM = c.dM;
        double z = 0;
        int dir = 0, quality = -1;
        if (!c.on) Messages_Off();
        testing::internal::CaptureStdout();
        ASSERT_EQ(jointNMV_Neutral_Axis_Elastic(in.get(), 1e-6, &z, &dir, &quality), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        Messages_On();
        EXPECT_EQ(quality != 0, c.ambiguous) << c.what;
        EXPECT_EQ(out.rfind("jointNMV_Neutral_Axis_Elastic: M0 = ", 0) == 0, c.line)
            << c.what << ": " << out;
        if (c.line) {
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        } else {
            EXPECT_EQ(out, "") << c.what;
        }
    }
}

}  // namespace
