#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/joint_model/lever_arm.h"
#include "method/component_fixture.h"
#include "method/web_stress_beta.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using component_fixture::Side_Joint;

namespace {

void Web_Values(Side_Joint& j, int k, FILE* file = nullptr, int level = 0) {
    Web_Stress_And_Beta(&j->connection, 0, k, j->current, 0, 1.0, file, level);
}

}  // namespace

// beta_j of EN 1993-1-8 5.3(9): beta_1 = |1 - M_j,b2,Ed/M_j,b1,Ed|, between 0
// and 2, the other side alike with the moments exchanged; no lever arm (nor
// the other beam's depth) enters it; a given value is taken as it is; both
// node moments absent: Table 5.4.  IPE 330 on both flanges of an HE 240 B
// with 110 and 44 kNm: beta_1 = |1 - 44/110| = 0.60, beta_2 = |1 - 110/44|
// = 1.50.
TEST(Web_Stress_And_Beta, Transformation_Parameter) {
    const struct {
        double given, M_1, M_2, M_d;
        bool half_lever;  // z_2 = z_1/2
        double beta;
    } cases[] = {
        {0.8, 100e6, 100e6, 0.0, false, 0.8}, {0.0005, 100e6, 0.0, 0.0, false, 1.0},
        {0.0, 100e6, 100e6, 0.0, false, 0.0}, {0.0, 100e6, -100e6, 0.0, false, 2.0},
        {0.0, 10e6, 35e6, 0.0, false, 2.0},   // 2.5 is cut to 2
        {0.0, 100e6, 25e6, 0.0, true, 0.75},  // |1 - 0.25|, z_2 does not enter
        {0.0, 110e6, 44e6, 0.0, true, 0.6},   {0.0, 44e6, 110e6, 0.0, true, 1.5},
        {0.0, 0.05, 50e6, 0.0, false, 1.0},   {0.0, 0.0, 0.0, 0.05, false, 0.0},
        {0.0, 0.0, 0.0, 20e6, false, 1.0},
    };
    for (const auto& c : cases) {
        Side_Joint j;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Joint_Result_Side& rs = j.Side(0);
        j->connection.right.beta = c.given;
        rs.M_jb = c.M_1;
        rs.M_jb2 = c.M_2;
        rs.d.M = c.M_d;
        rs.z_other = 0.0;
        if (c.half_lever)
            rs.z_other =
                Joint_Lever_Arm_By_Type(&j->connection, 0, &rs, nullptr, nullptr, nullptr, 0) / 2.0;
        Web_Values(j, 3);
        EXPECT_NEAR(rs.beta_j, c.beta, 1e-12) << c.M_1 << " " << c.M_2 << " " << c.M_d;
    }
}

// sigma_com,Ed of EN 1993-1-8 6.2.6.2(2), the largest longitudinal
// compression stress in the column web at the root radius: N_c/A_c +
// |M_c|/(I_y,c/(d_c/2)) of the column section below or above the joint,
// whichever is larger.  HEA-like column A 9730 mm², I_y 136.7e6 mm⁴, d_c
// 196 mm; N_c 500 kN, M_c ±50 kNm: 51.39 + 35.85 = 87.23 N/mm² for either
// sign (a sagging column moment compresses the other face of the web).
// Above the joint N_c2 400 kN, M_c2 -80 kNm: 41.11 + 57.35 = 98.46 N/mm²
// governs.  A tensile web stores 0; a column without clear web depth keeps
// the normal-force part.
TEST(Web_Stress_And_Beta, Column_Web_Compression_Stress) {
    const struct {
        double d_c, N_c, M_c, N_c2, M_c2, sigma;
    } cases[] = {
        {196.0, 500e3, 50e6, 0.0, 0.0, 500e3 / 9730.0 + 50e6 * 98.0 / 136.7e6},
        {196.0, 500e3, -50e6, 0.0, 0.0, 500e3 / 9730.0 + 50e6 * 98.0 / 136.7e6},
        {196.0, 500e3, -50e6, 400e3, -80e6, 400e3 / 9730.0 + 80e6 * 98.0 / 136.7e6},
        {196.0, 500e3, 50e6, 400e3, 20e6, 500e3 / 9730.0 + 50e6 * 98.0 / 136.7e6},
        {196.0, -500e3, 0.0, 0.0, 0.0, 0.0},
        {196.0, -500e3, 30e6, -500e3, 0.0, 0.0},  // -51.39 + 21.51: tension
        {0.0, 500e3, 50e6, 0.0, 0.0, 500e3 / 9730.0},
    };
    for (const auto& c : cases) {
        Side_Joint j;
        ASSERT_EQ(j.Prepare(100e6), 0);
        Steel_Profile& col = j->connection.column.profile;
        col.A = 9730.0, col.I_y = 136.7e6, col.d_w = c.d_c;
        Joint_Result_Side& rs = j.Side(0);
        rs.c.N = c.N_c, rs.c.M = c.M_c;
        rs.c2.N = c.N_c2, rs.c2.M = c.M_c2;
        Print_Capture out;
        Web_Values(j, 2, out.file(), 1);
        EXPECT_NEAR(rs.sigma_com_Ed, c.sigma, 1e-9);
        EXPECT_EQ(out.Text().find("Längsdruckspannung"_cp) != std::string::npos, c.sigma > 0.0);
    }
    EXPECT_NEAR(500e3 / 9730.0 + 50e6 * 98.0 / 136.7e6, 87.23, 0.005);
    EXPECT_NEAR(400e3 / 9730.0 + 80e6 * 98.0 / 136.7e6, 98.46, 0.005);
}

// Column web stiffeners in line with the beam flanges (upper stiffener at the
// upper flange's centre 6.5 mm, the lower one 257 mm below it): component 2
// (compression flange) and component 1 (both flanges) find them; 2 mm
// stiffeners are never taken; stiffeners 100 mm off the flanges are not.
TEST(Web_Stress_And_Beta, Stiffeners_At_The_Flanges) {
    const struct {
        double t, top;
        int flag;
    } cases[] = {{10.0, 6.5, 1}, {2.0, 6.5, 0}, {10.0, 106.5, 0}};
    for (const int k : {1, 2}) {
        for (const auto& c : cases) {
            Side_Joint j;
            Column_Member& col = j->connection.column;
            col.stiffeners = 1;
            col.stiffener_plate.t = c.t;
            col.stiffener_top_position = c.top;
            ASSERT_EQ(j.Prepare(100e6), 0);
            col.stiffener_top_position = c.top;
            col.stiffener_distance = 257.0;
            Web_Values(j, k);
            EXPECT_EQ(j.Side(0).column_stiffened, c.flag) << "Gk " << k << " t " << c.t;
        }
    }
}

// V_Ed of the moment-shear interaction: |N sin alpha - V cos alpha|.
TEST(Web_Stress_And_Beta, Shear_Of_The_Beam) {
    Side_Joint j;
    ASSERT_EQ(j.Prepare(100e6), 0);
    Joint_Result_Side& rs = j.Side(0);
    rs.d.N = 100e3, rs.d.V = 50e3;
    rs.beam.face_angle = 30.0;
    Web_Values(j, 7);
    EXPECT_NEAR(rs.V_Ed_MV, std::fabs(100e3 * 0.5 - 50e3 * std::sqrt(3.0) / 2.0), 1e-6);
    EXPECT_GE(rs.flange_class, 1);
}
