/*
 * Checks the helpers that several components share against values worked out by hand: the shear
 * interaction factor, web buckling, the shear area with web plates, plate checks, bolt rows
 * against stiffeners and small geometry functions. Calls with a null file look at the returned
 * number or verdict. Calls with a Print_Capture also search the printed text, whose special
 * characters are matched through _cp literals. The tests share no state, but within a test some
 * calls change their arguments, so the order of steps matters there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/component_shared.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

TEST(Component_Shared, Omega_By_Beta) {
    // b_eff t_w / A_v = 1: omega_1 = 1/sqrt(2.3), omega_2 = 1/sqrt(6.2).
    const double w1 = 1.0 / std::sqrt(2.3), w2 = 1.0 / std::sqrt(6.2);
    // The table has points on each side of the bends at 0.5, 1 and 2. Between bends the factor is
    // linear: w1 = 0.659 and w2 = 0.402 give 0.830 at beta 0.75 and 0.530 at 1.5. Outside 0 to 2
    // the result is -1, which marks an invalid beta.
    const struct {
        double beta, omega;
    } cases[] = {{0.0, 1.0},
                 {0.5, 1.0},
                 {0.75, w1 + 0.5 * (1.0 - w1)},
                 {1.0, w1},
                 {1.5, (w1 + w2) / 2.0},
                 {2.0, w2},
                 {2.5, -1.0},
                 {-0.5, -1.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Web_Shear_Interaction_Omega(100.0, 10.0, 1000.0, c.beta, nullptr, 0), c.omega,
                    1e-12)
            << c.beta;
}

TEST(Component_Shared, Omega_Print_Shows_Formula) {
    Print_Capture out;
    // beta = 1.5 selects the branch between 1 and 2, so the interpolation and the formula of
    // omega_1 must both be printed.
    Web_Shear_Interaction_Omega(100.0, 10.0, 1000.0, 1.5, out.file(), 2);
    const std::string text = out.Text();
    EXPECT_NE(text.find(" 1 < ╗ < 2  ê   ð = ð╬\\1╬r + (╗-1)"_cp), std::string::npos);
    EXPECT_NE(text.find("mit  ð╬\\1╬r = 1 / [1 + 1.3"_cp), std::string::npos);
}

TEST(Component_Shared, Rho_Limit_Of_Web_Buckling) {
    // lambda_p = 0.932 sqrt(b d f_y / (E t²)): choose f_y for a target slenderness.
    auto rho_at = [](double lambda) {
        // The slenderness formula solved for f_y. With these dimensions f_y = 2100 (lambda /
        // 0.932)², so 0.7205 needs about 1255 N/mm²; the value is a means to hit the slenderness
        // and no real steel grade.
        const double f_y = std::pow(lambda / 0.932, 2) * 210000.0 * 100.0 / (100.0 * 100.0);
        return Web_Buckling_Rho(100.0, 100.0, 210000.0, 10.0, f_y, nullptr, 0);
    };
    // The reduction formula would give 0.5205 / 0.5191 = 1.003 here, so an exact 1.0 shows that
    // the unreduced branch was taken. The switch lies between the two slendernesses tested.
    EXPECT_DOUBLE_EQ(rho_at(0.7205), 1.0);
    EXPECT_NEAR(rho_at(0.722), (0.722 - 0.2) / (0.722 * 0.722), 1e-9);
}

TEST(Component_Shared, Shear_Area_Counts_One_Plate_Of_At_Most_The_Web_Thickness) {
    // The added area is 200 times the smaller of plate and web thickness: 200 x 6 = 1200 for the
    // thin plate, 200 x 8 = 1600 for the 12 mm one. Two plates add no more than one, and a plate
    // thickness of 0 counts as the web's 8 mm.
    EXPECT_DOUBLE_EQ(Web_Shear_Area_With_Plates(3000.0, 0, 200.0, 10.0, 8.0, nullptr, 0), 3000.0);
    EXPECT_DOUBLE_EQ(Web_Shear_Area_With_Plates(3000.0, 2, 200.0, 6.0, 8.0, nullptr, 0), 4200.0);
    EXPECT_DOUBLE_EQ(Web_Shear_Area_With_Plates(3000.0, 1, 200.0, 12.0, 8.0, nullptr, 0), 4600.0);
    EXPECT_DOUBLE_EQ(Web_Shear_Area_With_Plates(3000.0, 1, 200.0, 0.0, 8.0, nullptr, 0), 4600.0);
}

TEST(Component_Shared, Web_Plate_Check) {
    Material steel;
    Material_Init_Default(&steel);
    // The check comes before the material is copied into the plate, so that the plate gets the
    // checked values.
    Material_Check(&steel, 10.0, nullptr, 0, nullptr);
    Plate plate;
    Plate_Init(&plate);
    plate.material = steel;
    plate.t = 6.0;  // thinner than the web: reported, not a fault
    plate.b = 196.0;
    plate.l = 300.0;
    Print_Capture out;
    EXPECT_EQ(Web_Plates_Check(&plate, 0.0, 8.0, 196.0, &steel, 0, 0, 0, 1, out.file(), 0, 0), 0);
    EXPECT_NE(out.Text().find("Stegblechdicke t╬\\s╬r = 6.0 mm < Stegdicke"_cp), std::string::npos);

    plate.b = 150.0;  // narrower than the web depth
    EXPECT_EQ(Web_Plates_Check(&plate, 0.0, 8.0, 196.0, &steel, 0, 0, 0, 1, nullptr, 0, 0), 1);
    // Outside verdict mode a fault only prints with the hint.
    Print_Capture hint;
    EXPECT_EQ(Web_Plates_Check(&plate, 0.0, 8.0, 196.0, &steel, 0, 0, 0, 0, hint.file(), 0, 0), 0);
    EXPECT_NE(hint.Text().find("Abmessungen des Stegblechs überprüfen"_cp), std::string::npos);

    // 400 mm is well above the 196 mm web depth, so this failure can come from the upper limit
    // alone.
    plate.b = 400.0;  // wider than 40 eps t_s = 240 mm
    EXPECT_EQ(Web_Plates_Check(&plate, 0.0, 8.0, 196.0, &steel, 0, 0, 0, 1, nullptr, 0, 0), 1);
}

TEST(Component_Shared, Bolt_Rows_Against_Stiffeners) {
    const double p[] = {100.0, 100.0};
    const double q[] = {200.0};
    const double t[] = {20.0, 20.0}, a[] = {5.0, 5.0};
    // Without rows there is nothing to collide, and nothing may be printed either.
    int n = 0;
    Print_Capture none;
    EXPECT_EQ(
        Bolt_Rows_Check_Stiffener_Position(&n, p, 40.0, 2, q, 60.0, t, a, 30.0, none.file(), 0), 0);
    EXPECT_EQ(none.Text(), "");
    // Rows at 40, 140, 240; stiffeners at 100 and 300 with half zones of 30.
    n = 3;
    EXPECT_EQ(Bolt_Rows_Check_Stiffener_Position(&n, p, 40.0, 2, q, 60.0, t, a, 30.0, nullptr, 0),
              0);
    // A stiffener at 140 hits the second row.
    Print_Capture hit;
    // The stiffener offset counts from the first row at 40, so 100 puts the stiffener at 140,
    // exactly on row 2. The half zone of 30 is 20/2 for the stiffener, 5 for the weld and 30/2 for
    // the bolt.
    EXPECT_EQ(
        Bolt_Rows_Check_Stiffener_Position(&n, p, 40.0, 2, q, 100.0, t, a, 30.0, hit.file(), 0), 1);
    EXPECT_NE(hit.Text().find("Schraubenreihe 2 befindet sich"), std::string::npos);

    // Rows above the last stiffener at 300: limit 300 - 5 - 15 - 10 = 270.
    n = 3;
    EXPECT_EQ(Bolt_Rows_Above_Stiffener(&n, p, 40.0, 2, q, 60.0, t, a, 30.0), 3);
    // The last stiffener moves to 40 + 60 + 150 = 250 and the limit to 220. The row at 240 drops
    // out, and the new count is also written back through n, which is why n is set again before
    // such calls.
    const double q2[] = {150.0};
    EXPECT_EQ(Bolt_Rows_Above_Stiffener(&n, p, 40.0, 2, q2, 60.0, t, a, 30.0), 2);
    EXPECT_EQ(n, 2);
}

TEST(Component_Shared, Stiffener_Weld_Length_And_Small_Helpers) {
    Plate s;
    Plate_Init(&s);
    s.l = 100.0;
    // tau_Rd = 235/sqrt(3); l_min = 0.5 F / (t tau) + r = 50 + 20.
    const double F = 100.0 * 10.0 * 235.0 / std::sqrt(3.0);
    // F is chosen so that the weld needs 50 mm, and with the 20 mm deduction 70 mm in all: a
    // length of 100 passes and 69 fails.
    EXPECT_EQ(Stiffener_Weld_Min_Length(1, &s, 20.0, 10.0, F, 235.0, 1.0, "st", nullptr, 0), 0);
    s.l = 69.0;
    EXPECT_EQ(Stiffener_Weld_Min_Length(1, &s, 20.0, 10.0, F, 235.0, 1.0, "st", nullptr, 0), 1);
    // A partial factor of 0 counts as a failure, even under a force of 1 N.
    EXPECT_EQ(Stiffener_Weld_Min_Length(1, &s, 0.0, 10.0, 1.0, 235.0, 0.0, "st", nullptr, 0), 1);

    // Values within 0.001 of either end already count as outside the range.
    EXPECT_EQ(Value_In_Range_0_To_2_5(0.001), 0);
    EXPECT_EQ(Value_In_Range_0_To_2_5(2.499), 0);
    EXPECT_EQ(Value_In_Range_0_To_2_5(2.0), 1);
    double y[3] = {-1, -1, -1};
    const double p[] = {80.0, 90.0};
    // The pitches are summed from the first position: 40, 120, 210.
    Row_Positions_From_Pitches(3, y, 40.0, p);
    EXPECT_DOUBLE_EQ(y[2], 210.0);
    EXPECT_DOUBLE_EQ(Rect_Elastic_Modulus(6.0, 10.0), 100.0);
    EXPECT_DOUBLE_EQ(Rect_Plastic_Modulus(4.0, 10.0), 100.0);

    Print_Capture out;
    TStub_Report_Leff_Undefined(out.file());
    EXPECT_NE(out.Text().find("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"_cp),
              std::string::npos);
}
