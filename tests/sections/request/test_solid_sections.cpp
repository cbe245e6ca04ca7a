// Solid section values and torsion constants of the parametric shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/request/solid_sections.h"

namespace {

constexpr double Pi = std::numbers::pi;

TEST(SolidSections, RectangleTorsionSeries) {
    // Saint-Venant: I_T = k1 h b³, W_T = k2 h b² (k1 0.1406 / 0.2287 / 0.3123
    // for h/b = 1 / 2 / 10).
    struct Case {
        double a, b, I_T, W_T;
    } cases[] = {
        {1, 1, 0.14058, 0.20817},  {2, 1, 0.45736, 0.49176},          {1, 2, 0.45736, 0.49176},
        {10, 1, 3.12325, 3.12325}, {4, 2, 16 * 0.45736, 8 * 0.49176},  // I_T scales with L⁴, W_T
                                                                       // with L³
    };
    for (const Case& c : cases) {
        double I_T = -1;
        const double W_T = Rectangle_Torsion(c.a, c.b, &I_T);
        EXPECT_NEAR(I_T, c.I_T, 5e-5 * c.I_T) << c.a << " x " << c.b;
        EXPECT_NEAR(W_T, c.W_T, 5e-5 * c.W_T) << c.a << " x " << c.b;
    }
    double I_T = -1;
    EXPECT_EQ(Rectangle_Torsion(0, 1, &I_T), 0.0);
    EXPECT_EQ(I_T, 0.0);
    EXPECT_EQ(Rectangle_Torsion(1, -1, &I_T), 0.0);
}

TEST(SolidSections, RectangleAndCircle) {
    double v[20];
    const float bar[2] = {2, 4};  // b x h
    EXPECT_EQ(Solid_Section_Values(SOLID_RECTANGLE, bar, v, 20), 0);
    const double expected[17] = {8,        3.93408,  16.0 / 3, -16.0 / 3, 8.0 / 3, -8.0 / 3,
                                 16.0 / 3, 16.0 / 3, 32.0 / 3, 8.0 / 3,   7.31776, 0,
                                 2,        -1,       1,        0,         4};
    for (int k = 0; k < 17; ++k)
        EXPECT_NEAR(v[k], expected[k], 2e-4 * std::max(1.0, std::fabs(expected[k]))) << k;
    EXPECT_EQ(v[17], 0.0);
    EXPECT_EQ(v[19], 0.0);

    // A side of 0: no torsion and no modulus, but area, I and extents.
    const float flat[2] = {0, 4};
    Solid_Section_Values(SOLID_RECTANGLE, flat, v, 17);
    EXPECT_EQ(v[SOLID_I_T], 0.0);
    EXPECT_EQ(v[SOLID_W_T], 0.0);
    EXPECT_EQ(v[SOLID_W2_RIGHT], 0.0);
    EXPECT_EQ(v[SOLID_Z_MAX], 4.0);

    const float circle[2] = {10, 0}, ring[2] = {10, 8};
    Solid_Section_Values(SOLID_CIRCLE, circle, v, 17);
    EXPECT_NEAR(v[SOLID_A], 25 * Pi, 1e-9);
    EXPECT_NEAR(v[SOLID_I_1], Pi * 625 / 4, 1e-9);
    EXPECT_NEAR(v[SOLID_I_T], Pi * 625 / 2, 1e-9);
    EXPECT_NEAR(v[SOLID_W_T], Pi * 625 / 10, 1e-9);
    EXPECT_NEAR(v[SOLID_SHEAR_AREA_1], 0.75 * v[SOLID_A], 1e-9);
    EXPECT_NEAR(v[SOLID_Z_C], 5, 1e-12);
    Solid_Section_Values(SOLID_CIRCLE, ring, v, 17);
    EXPECT_NEAR(v[SOLID_A], 9 * Pi, 1e-9);
    EXPECT_NEAR(v[SOLID_SHEAR_AREA_2], 0.5 * v[SOLID_A], 1e-9);

    // A count of 0 writes nothing.
    v[0] = 42;
    Solid_Section_Values(SOLID_CIRCLE, circle, v, 0);
    EXPECT_EQ(v[0], 42);
}

TEST(SolidSections, ComposedAndMetreShapes) {
    double v[17];
    // T of a stem 1 x 8 and a flange 10 x 2 on top: A = 28,
    // z_c = (8*4 + 20*9)/28, I_1 = 8*64/12 + 8 (4 - z_c)² + 20*4/12 + 20 (9 - z_c)².
    const float tee[4] = {1, 2, 10, 8};
    Solid_Section_Values(SOLID_TEE, tee, v, 17);
    const double z_c = 212.0 / 28;
    const double I_1 =
        512.0 / 12 + 8 * (4 - z_c) * (4 - z_c) + 80.0 / 12 + 20 * (9 - z_c) * (9 - z_c);
    EXPECT_NEAR(v[SOLID_A], 28, 1e-9);
    EXPECT_NEAR(v[SOLID_Z_C], z_c, 1e-9);
    EXPECT_NEAR(v[SOLID_I_1], I_1, 1e-9);
    EXPECT_NEAR(v[SOLID_W1_TOP], I_1 / (10 - z_c), 1e-9);
    EXPECT_NEAR(v[SOLID_W1_BOTTOM], -I_1 / z_c, 1e-9);
    EXPECT_NEAR(v[SOLID_Y_MAX], 5, 1e-12);

    // Values in metres: A 0.01 m², I_1 1e-4 m⁴, top modulus 1e-3 m³ (fibre
    // at 10 cm), bottom modulus missing (half the height, 0.3 m).
    float m[13] = {0.01f, 1e-4f, 2e-5f, 3e-6f, 0.2f, 0.6f, 0, 0, 0, 1e-3f, 0, 0, 0};
    Solid_Section_Values(SOLID_BY_VALUES_M, m, v, 17);
    EXPECT_NEAR(v[SOLID_A], 100, 1e-3);
    EXPECT_NEAR(v[SOLID_I_1], 10000, 1e-2);
    EXPECT_NEAR(v[SOLID_I_T], 300, 1e-3);
    EXPECT_NEAR(v[SOLID_W1_TOP], 1000, 1e-2);
    EXPECT_NEAR(v[SOLID_W1_BOTTOM], -10000.0 / 30, 1e-2);
    EXPECT_NEAR(v[SOLID_W2_LEFT], -2000.0 / 10, 1e-2);
    EXPECT_NEAR(v[SOLID_Z_MAX], 60, 1e-4);
}

TEST(ShapeFormulas, ParametricI) {
    // h 40, b 20, t_w 1, t_f 2: I_T = [2*8*(20 - 1.26) + 36]/3 + 2*0.0725*2.125⁴.
    const float I[4] = {40, 20, 1, 2};
    Shape_Formula_Values s;
    ASSERT_EQ(Torsion_Constant_Formulas(1, I, SHAPE_FORMULA_VALUES | SHAPE_FORMULA_TORSION, &s), 1);
    EXPECT_EQ(s.flags, SHAPE_FORMULA_VALUES | SHAPE_FORMULA_TORSION);
    EXPECT_NEAR(s.A, 116, 1e-9);
    EXPECT_NEAR(s.y_c, 0, 1e-12);
    EXPECT_NEAR(s.z_c, 0, 1e-12);
    EXPECT_EQ(s.angle, 0.0);
    EXPECT_NEAR(s.I_T, 114.903, 5e-4);
    const double I_1 = (20 * 64000.0 - 19 * 46656.0) / 12, I_2 = (4 * 8000.0 + 36) / 12;
    EXPECT_NEAR(s.I_1, I_1, 1e-9);
    EXPECT_NEAR(s.I_2, I_2, 1e-9);
    EXPECT_NEAR(s.W_1_plus, I_1 / 20, 1e-9);
    EXPECT_NEAR(s.W_1_minus, -I_1 / 20, 1e-9);
    EXPECT_NEAR(s.W_2_plus, I_2 / 10, 1e-9);
    EXPECT_EQ(s.W_pl_1, 0.0);
    EXPECT_EQ(s.I_w, 0.0);

    // Only the torsion constant: the section values stay 0.
    ASSERT_EQ(Torsion_Constant_Formulas(1, I, SHAPE_FORMULA_TORSION | SHAPE_FORMULA_PLASTIC, &s),
              1);
    EXPECT_EQ(s.flags, SHAPE_FORMULA_TORSION);
    EXPECT_EQ(s.A, 0.0);
}

TEST(ShapeFormulas, AngleUsesItsCornersAndPrincipalAxes) {
    // Unequal angle 15 x 10 x 1 (cm): legs 1 x 15 at y = 4.5 and 9 x 1 at
    // (-0.5, 7); A = 24, centroid (2.625, 2.625) from the box centre,
    // I_y = 557.625, I_z = 202.625, I_yz = -196.875.
    const float L[4] = {15, 10, 1, 1};
    Shape_Formula_Values s;
    ASSERT_EQ(Torsion_Constant_Formulas(5, L, SHAPE_FORMULA_VALUES | SHAPE_FORMULA_TORSION, &s), 1);
    EXPECT_NEAR(s.A, 24, 1e-9);
    EXPECT_NEAR(s.y_c, 2.625, 1e-9);
    EXPECT_NEAR(s.z_c, 2.625, 1e-9);
    const double Iy = 557.625, Iz = 202.625, Iyz = -196.875;
    const double r = std::sqrt(4 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz)) / 2;
    EXPECT_NEAR(std::max(s.I_1, s.I_2), (Iy + Iz) / 2 + r, 1e-9);
    EXPECT_NEAR(std::min(s.I_1, s.I_2), (Iy + Iz) / 2 - r, 1e-9);
    EXPECT_LE(std::fabs(s.angle), Pi / 4);
    EXPECT_NEAR(std::tan(2 * s.angle), -2 * Iyz / (Iy - Iz), 1e-9);
    // Corner (b/2, -h/2) = (5, -7.5) is the fibre of the first axis's minus side.
    const double c = std::cos(s.angle), sn = std::sin(s.angle);
    const double zeta = -sn * (5 - 2.625) + c * (-7.5 - 2.625);
    EXPECT_NEAR(s.W_1_minus, s.I_1 / zeta, 1e-9);
    EXPECT_GT(s.W_1_plus, 0);
    // I_T = [1*(10 - 0.315) + 1*(15 - 1 - 0.315)]/3 + 0.076 D⁴, D = 2 (2 - sqrt 2).
    const double D = 2 * (2 - std::sqrt(2.0));
    EXPECT_NEAR(s.I_T, (9.685 + 13.685) / 3 + 0.076 * D * D * D * D, 1e-9);
}

TEST(ShapeFormulas, ClosedShapesAndUnknownKinds) {
    Shape_Formula_Values s;
    const float tube[4] = {10, 0, 1, 0};
    ASSERT_EQ(Torsion_Constant_Formulas(7, tube, SHAPE_FORMULA_VALUES | SHAPE_FORMULA_TORSION, &s),
              1);
    EXPECT_NEAR(s.A, 9 * Pi, 1e-9);
    EXPECT_NEAR(s.I_1, Pi * (10000 - 4096) / 64, 1e-9);
    EXPECT_NEAR(s.I_T, Pi * (10000 - 4096) / 32, 1e-9);
    EXPECT_NEAR(s.W_2_minus, -Pi * (10000 - 4096) / 320, 1e-9);

    // Hollow rectangle 20 x 10 x 1: Bredt 2 (9*19)² / (9 + 19); thin walls of 0 give 0.
    const float box[4] = {20, 10, 1, 1};
    Torsion_Constant_Formulas(4, box, SHAPE_FORMULA_VALUES | SHAPE_FORMULA_TORSION, &s);
    EXPECT_NEAR(s.A, 200 - 18 * 8, 1e-9);
    EXPECT_NEAR(s.I_T, 2 * 171.0 * 171.0 / 28, 1e-9);
    const float empty_box[4] = {20, 10, 0, 0};
    Torsion_Constant_Formulas(4, empty_box, SHAPE_FORMULA_TORSION, &s);
    EXPECT_EQ(s.I_T, 0.0);

    // Q31, Q23, Q24, flat and round bars and kind 14: nothing, all zero.
    const float any[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int kind : {0, 8, 9, 10, 11, 12, 14}) {
        s.A = 1;
        EXPECT_EQ(Torsion_Constant_Formulas(kind, any, 6, &s), 0) << kind;
        EXPECT_EQ(s.flags, 0);
        EXPECT_EQ(s.A, 0.0);
    }
    EXPECT_EQ(Torsion_Constant_Formulas(1, nullptr, 6, &s), 0);
    EXPECT_EQ(Torsion_Constant_Formulas(1, any, 6, nullptr), 0);
    EXPECT_EQ(Torsion_Constant_Formulas(1, any, 0, &s), 1);
    EXPECT_EQ(s.flags, 0);
}

}  // namespace
