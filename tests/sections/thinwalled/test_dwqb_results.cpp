// Part values: centroid, second moments, principal axes, asymmetry values,
// distances and section moduli, with the extremes over the outline points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_results.h"
#include "sections/thinwalled/dwqb_shear_centre.h"

namespace {

// Ten integrals and the extremes of a rectangle b (along y) x h centred at (y0, z0).
struct Rectangle {
    // Taken about the origin, not the centroid, which is why those of several rectangles can be
    // added term by term.
    double integrals[DWQB_INT_COUNT];
    double extremes[6];
    // Integrates in closed form. The mean of y² is y0² + b²/12 and that of y³ is y0³ + 3 y0 b²/12,
    // as the odd central moments vanish. Mixed terms are products of the means in y and z. The
    // order of the initialisers must match the DWQB_INT_ indices.
    Rectangle(double b, double h, double y0, double z0, double t_min = 0, double t_max = 0) {
        double A = b * h, vy = b * b / 12, vz = h * h / 12;
        const double I[DWQB_INT_COUNT] = {A,
                                          A * y0,
                                          A * z0,
                                          A * (y0 * y0 + vy),
                                          A * y0 * z0,
                                          A * (z0 * z0 + vz),
                                          A * (y0 * y0 * y0 + 3 * y0 * vy),
                                          A * z0 * (y0 * y0 + vy),
                                          A * y0 * (z0 * z0 + vz),
                                          A * (z0 * z0 * z0 + 3 * z0 * vz)};
        std::copy(I, I + DWQB_INT_COUNT, integrals);
        const double e[6] = {y0 - b / 2, y0 + b / 2, z0 - h / 2, z0 + h / 2, t_min, t_max};
        std::copy(e, e + 6, extremes);
    }
};

TEST(DwqbPartValues, ZeroAreaCopiesOnlyTheRawIntegrals) {
    // Each integral equals its own index, so a value copied from the wrong place shows at once.
    const double I[DWQB_INT_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const double e[6] = {-1, 1, -2, 2, 0.5, 0.7};
    DWQB_Part_Values pv;
    DWQB_Part_Values_Calc(&pv, I, e, nullptr);
    const double* v = pv.value;
    EXPECT_EQ(v[DWQB_PV_SY], 1);
    EXPECT_EQ(v[DWQB_PV_ZZ], 5);
    EXPECT_EQ(v[DWQB_PV_YY], 3);
    EXPECT_EQ(v[DWQB_PV_YZ], 4);
    EXPECT_EQ(v[DWQB_PV_Y_S], 0);
    EXPECT_EQ(v[DWQB_PV_I_Y], 0);
    EXPECT_EQ(v[DWQB_PV_I_ETA], 0);
    EXPECT_EQ(v[DWQB_PV_W_Y_ZMAX], 0);
    // The thickness extremes are passed through even without an area; what needs a division by the
    // area stays 0.
    EXPECT_EQ(v[DWQB_PV_T_MAX], 0.7);
}

TEST(DwqbPartValues, RectangleMomentsDistancesAndModuli) {
    Rectangle r(4, 12, 2, 3, 1, 2);
    DWQB_Part_Values pv;
    // Without a group there are no outline points, so the distances come from the extremes alone.
    DWQB_Part_Values_Calc(&pv, r.integrals, r.extremes, nullptr);
    const double* v = pv.value;
    EXPECT_DOUBLE_EQ(v[DWQB_PV_Y_S], 2);
    EXPECT_DOUBLE_EQ(v[DWQB_PV_Z_S], 3);
    EXPECT_NEAR(v[DWQB_PV_I_Y], 4 * 12 * 12 * 12 / 12.0, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_I_Z], 12 * 4 * 4 * 4 / 12.0, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_I_YZ], 0, 1e-9);
    EXPECT_EQ(v[DWQB_PV_ALPHA], 0);
    EXPECT_NEAR(v[DWQB_PV_R_ETA], 0, 1e-9);  // doubly symmetric
    EXPECT_NEAR(v[DWQB_PV_R_ZETA], 0, 1e-9);
    // The lower edge is at z = 3 - 6 = -3, which is 6 below the centroid at 3. The modulus keeps
    // that sign: 576 / -6 = -96.
    EXPECT_NEAR(v[DWQB_PV_DZ_MIN], -6, 1e-12);
    EXPECT_NEAR(v[DWQB_PV_W_Y_ZMIN], -576 / 6.0, 1e-9);  // b h² / 6, signed
    EXPECT_NEAR(v[DWQB_PV_W_Y_ZMAX], 576 / 6.0, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_W_Z_YMAX], 64 / 2.0, 1e-9);
    EXPECT_EQ(v[DWQB_PV_T_MIN], 1);
}

TEST(DwqbPartValues, AsymmetryOfAnAngleAgainstDirectIntegration) {
    // Unequal angle: legs 10 x 1 along y and 1 x 6 along z, as two rectangles.
    Rectangle a(10, 1, 5, 0.5), b(1, 5, 0.5, 3.5);
    double I[DWQB_INT_COUNT];
    for (int k = 0; k < DWQB_INT_COUNT; ++k) I[k] = a.integrals[k] + b.integrals[k];
    // Unlike the integrals, extremes cannot be added, so those of the whole angle are given
    // directly.
    const double e[6] = {0, 10, 0, 6, 1, 1};
    DWQB_Part_Values pv;
    DWQB_Part_Values_Calc(&pv, I, e, nullptr);
    const double* v = pv.value;
    // Midpoint rule on a 0.01 grid, about the centroid, in principal axes.
    double ys = v[DWQB_PV_Y_S], zs = v[DWQB_PV_Z_S], al = v[DWQB_PV_ALPHA];
    double s_eta = 0, s_zeta = 0, h = 0.01;
    for (double y = h / 2; y < 10; y += h)
        for (double z = h / 2; z < 6; z += h) {
            // Grid cells beyond both legs are skipped, which leaves the same L shape as the two
            // rectangles.
            if (y > 1 && z > 1) continue;
            double dy = y - ys, dz = z - zs;
            // Turns the offset from the centroid by alpha into the principal axes, the frame in
            // which the asymmetry values are defined.
            double eta = dy * std::cos(al) + dz * std::sin(al);
            double zeta = dz * std::cos(al) - dy * std::sin(al);
            s_eta += eta * (eta * eta + zeta * zeta) * h * h;
            s_zeta += zeta * (eta * eta + zeta * zeta) * h * h;
        }
    // With alpha at 0 the comparison would not test the rotation at all.
    EXPECT_NE(al, 0);
    // The tolerance covers the error of the midpoint grid, not of the closed-form values.
    EXPECT_NEAR(v[DWQB_PV_R_ETA], s_eta / v[DWQB_PV_I_ZETA], 1e-3);
    EXPECT_NEAR(v[DWQB_PV_R_ZETA], s_zeta / v[DWQB_PV_I_ETA], 1e-3);
}

class DwqbPartOutline : public dwqb_test::Model {};

TEST_F(DwqbPartOutline, OutlinePointsGiveTheModuliOfTheExtremeFibres) {
    // A strip 10 x 2 along y from (0, 0) to (10, 0) as one line of a part.
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    dwqb_test::Plate(1, 1, 2, 2);
    // The outline has to be built after the plate is added and before the part values, which read
    // its points.
    dwqb_test::Build_Outlines();
    DWQB_Part entry = {};
    entry.kind = DWQB_PART_LINE;
    entry.child_count = 1;
    entry.children = DWQB_Find_Line(1);
    DWQB_Part* children[1] = {&entry};
    DWQB_Part group = {};
    group.kind = DWQB_PART_GROUP;
    group.children = children;
    group.child_count = 1;

    Rectangle r(10, 2, 5, 0, 2, 2);
    DWQB_Part_Values pv;
    // Passing the group makes the outline points available, which the k values and the principal
    // distances and moduli below are checked from.
    DWQB_Part_Values_Calc(&pv, r.integrals, r.extremes, &group);
    const double* v = pv.value;
    // The strip reaches from z = -1 to 1, so the modulus about y equals I_y = 6.67 in size. About
    // z the fibres are 5 from the centroid, giving 166.7 / 5 = 33.3.
    double Iy = 10 * 8 / 12.0, Iz = 2 * 1000 / 12.0;
    EXPECT_NEAR(v[DWQB_PV_KY_MIN], -Iy, 1e-9);  // 1 / k_y at the fibre z = -1
    EXPECT_NEAR(v[DWQB_PV_KY_MAX], Iy, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_KZ_MIN], -Iz / 5, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_KZ_MAX], Iz / 5, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_ETA_MIN], -5, 1e-12);
    EXPECT_NEAR(v[DWQB_PV_ZETA_MAX], 1, 1e-12);
    EXPECT_NEAR(v[DWQB_PV_W_ETA_ZMIN], -Iy, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_W_ETA_ZMAX], Iy, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_W_ZETA_EMAX], Iz / 5, 1e-9);
}

TEST(DwqbSectionResult, DoublySymmetricOpenSection) {
    // A rectangle 4 x 12 centred at (2, 3) as the root of two parts, with
    // its shear centre at the centroid and no closed cells.
    Rectangle r(4, 12, 2, 3, 1, 2);
    DWQB_Part root = {};
    root.kind = DWQB_PART_GROUP;
    // The child array stays null: the fill takes the number of parts from this count.
    root.child_count = 2;
    std::copy(r.extremes, r.extremes + 6, root.extremes);
    root.totals[1] = 32;  // outer perimeter
    root.open_torsion = 5;
    root.closed_torsion = 0;
    root.shear_deformation[0] = 1.2;
    root.shear_deformation[2] = 1.2;
    DWQB_Part_Values pv;
    DWQB_Part_Values_Calc(&pv, r.integrals, r.extremes, nullptr);
    // These were not set from outline points because no group was passed. With alpha = 0 they
    // equal the moduli about y, so copying those is exact.
    pv.value[DWQB_PV_W_ETA_ZMIN] = pv.value[DWQB_PV_W_Y_ZMIN];  // as the outline points give
    pv.value[DWQB_PV_W_ETA_ZMAX] = pv.value[DWQB_PV_W_Y_ZMAX];
    DWQB_Shear_Centre_Record sc = {};
    sc.y_M = 2;
    sc.z_M = 3;
    sc.I_omega = 10;
    sc.omega_max = 4;  // omega min stays 0: its modulus is guarded

    DWQB_Section_Result out = {};
    EXPECT_EQ(DWQB_Section_Result_Fill(&out, &root, &pv, &sc), 1);
    EXPECT_EQ(out.parts, 2);
    EXPECT_EQ(out.width, 4);
    EXPECT_EQ(out.height, 12);
    EXPECT_EQ(out.cell_perimeter, 0);
    EXPECT_EQ(out.perimeter, out.outer_perimeter);
    // The part values hold this modulus as -96; the result carries it without the sign.
    EXPECT_NEAR(out.W_y_min, 4 * 12 * 12 / 6.0, 1e-9);
    EXPECT_EQ(out.W_eta_min, out.W_y_min);
    EXPECT_EQ(out.eta_M, 0);
    EXPECT_EQ(out.zeta_M, 0);
    // The shear centre lies at the centroid, so no distance term is added: 576 + 64 = 640, and i_p
    // = sqrt(640 / 48) = 3.65.
    EXPECT_NEAR(out.I_pM, out.I_eta + out.I_zeta, 1e-9);
    EXPECT_NEAR(out.i_p, std::sqrt(out.I_pM / 48), 1e-12);
    EXPECT_EQ(out.W_omega_min_point, 0);
    // I_omega / omega_max = 10 / 4. The zero ordinate at the other end gives a modulus of 0
    // instead of a division by zero, and W_omega then is 0 too.
    EXPECT_EQ(out.W_omega_max_point, 2.5);
    EXPECT_EQ(out.W_omega, 0);
    EXPECT_EQ(out.I_t, 5);
    // The shear area is the area divided by the shear deformation factor, 48 / 1.2 = 40.
    EXPECT_NEAR(out.A_v_y, 48 / 1.2, 1e-12);
    EXPECT_NEAR(out.kappa_eta, 1.2, 1e-12);
    EXPECT_EQ(out.r_eta, 0);
}

}  // namespace
