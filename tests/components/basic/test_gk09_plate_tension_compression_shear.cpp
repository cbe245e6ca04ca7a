/*
 * Compares the tension, compression and shear resistances of a steel plate with hand calculations.
 * Plate_280x8 gives a test its own record; the test switches on the resistances it needs, then
 * runs the input check, the calculation or both. Results are read from the record in N, messages
 * from the captured printout. The last test instead sends a default record through its text form
 * and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "components/record_text.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// Plate 280 x 8, net 236, S235, gamma_M0 = 1.0, gamma_M2 = 1.25.
Gk09_Record Plate_280x8() {
    Gk09_Record r;
    Gk09_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.t = 8.0;
    r.b = 280.0;
    r.b_net = 236.0;
    r.cls = 1;
    Material_Init_Default(&r.material);
    return r;
}

}  // namespace

TEST(Gk09, Resistances_By_Hand) {
    // N_t,Rd = min(280 8 235, 0.9 236 8 360/1.25) = 489.37 kN (EN 1993-1-1
    // 6.2.3); N_c,Rd = 280 8 235 = 526.40 kN; class 4 on b_eff = 200:
    // 376.00 kN; V_Rd = 280 8 235/sqrt3 = 303.92 kN.
    Gk09_Record r = Plate_280x8();
    r.tension = r.compression = r.shear = 1;
    EXPECT_EQ(Gk09_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.l, 560.0);  // no length: 2 b
    Print_Capture out;
    EXPECT_EQ(Gk09_Compute(&r, out.file(), 1), 0);
    EXPECT_NEAR(r.N_t_Rd, 0.9 * 236.0 * 8.0 * 360.0 / 1.25, 1e-6);
    EXPECT_NEAR(r.N_c_Rd, 280.0 * 8.0 * 235.0, 1e-6);
    EXPECT_NEAR(r.V_Rd, 280.0 * 8.0 * 235.0 / std::sqrt(3.0), 1e-6);

    r.cls = 4;
    r.b_eff = 200.0;
    // The record is reused, so tension and shear are still switched on and are computed again
    // beside the class 4 compression.
    EXPECT_EQ(Gk09_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.N_c_Rd, 200.0 * 8.0 * 235.0, 1e-6);

    // Slip-resistant bolts of category C in the holes: the net section
    // also yields, 236 8 235 = 443.68 kN (EN 1993-1-8 3.4.1(1)c).
    r.category_C = 1;
    // The new limit of 443.68 kN lies below the 489.37 kN found above for the net section, so it
    // becomes the minimum.
    EXPECT_EQ(Gk09_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.N_t_Rd, 236.0 * 8.0 * 235.0, 1e-6);
}

TEST(Gk09, A_Failed_Resistance_Does_Not_Stop_The_Others) {
    Gk09_Record r = Plate_280x8();
    r.compression = 1;
    r.shear = 1;
    r.cls = 4;  // without an effective width
    Print_Capture out;
    EXPECT_EQ(Gk09_Compute(&r, out.file(), 1), 1);
    EXPECT_EQ(r.N_c_Rd, 0.0);
    EXPECT_NEAR(r.V_Rd, 280.0 * 8.0 * 235.0 / std::sqrt(3.0), 1e-6);
    const std::string text = cp850::To_Utf8(out.Text());
    EXPECT_NE(text.find("Querschnittsklasse 4 nicht ermittelbar"), std::string::npos);
    EXPECT_NE(text.find("Widerstand = 0"), std::string::npos);

    r.cls = 5;
    EXPECT_EQ(Gk09_Check_Input(&r, nullptr, 0, 0), 1);
    // Class 5 is taken back so that it cannot cause the next fault; what is left is a net width of
    // 300 mm in a plate 280 mm wide.
    r.cls = 3;
    r.tension = 1;
    r.b_net = 300.0;  // net wider than gross
    EXPECT_EQ(Gk09_Check_Input(&r, nullptr, 0, 0), 1);
}

TEST(Gk09, Round_Trip) {
    Gk09_Record r;
    Gk09_Set_Defaults(&r);
    r.compression = 1;
    r.cls = 4;
    r.b_eff = 150.0;
    r.category_C = 1;
    // A made-up result: it must not come back from the text, so the record read below holds 0
    // here.
    r.N_t_Rd = 7.0;
    const std::string text = Record_Text(r, Gk09_Write);
    EXPECT_EQ(text.rfind(" 5\n", 0), 0u);
    Gk09_Record back;
    Gk09_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk09_Read), 0);
    EXPECT_EQ(Record_Text(back, Gk09_Write), text);
    EXPECT_EQ(back.l, 2.0 * back.b);  // the silent check after reading
    EXPECT_EQ(back.N_t_Rd, 0.0);
    EXPECT_EQ(back.category_C, 1);
}
