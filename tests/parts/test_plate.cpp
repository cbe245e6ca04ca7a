// Plate record and the plate resistances of EN 1993-1-1 6.2.3 and 6.2.6.
#include <cmath>

#include "parts/plate.h"
#include "parts_test.h"
#include "platform/cp850.h"

namespace {

// The return value is in N while the text shows kN and cm², so 570240.0 and "570.24 kN" are the
// same result. Each is checked because the two are scaled separately.
TEST(Plate, TensionResistanceGrossAndNetSection) {
    // b 250, b_net 220, t 10, S235: N_pl = 2500 mm² * 235 / 1.0,
    // N_u = 0.9 * 2200 mm² * 360 / 1.25 (EN 1993-1-1 (6.6), (6.7)).
    Print_File p;
    // The arguments run f_y, f_u, t, gross width, net width, gamma_M0, gamma_M2. N_u = 570240 N
    // lies below N_pl = 587500 N, so the net section decides.
    const double N = Plate_Print_Tension_Resistance(235, 360, 10, 250, 220, 1.0, 1.25, p.f, 2);
    EXPECT_NEAR(N, 570240.0, 1e-6);
    const std::string text = p.Text();
    EXPECT_TRUE(Contains(text, "plastische Zugbeanspruchbarkeit N╬\\pl,Rd╬r = (A"_cpv));
    EXPECT_TRUE(Contains(text, ") / └╬\\M0╬r = 587.50 kN  mit A = b"_cpv));
    // The gross area, 250 mm x 10 mm = 2500 mm², printed in cm².
    EXPECT_TRUE(Contains(text, "t = 25.00 cm²"_cpv));
    EXPECT_TRUE(Contains(text, ") / └╬\\M2╬r = 570.24 kN"_cpv));
    EXPECT_TRUE(Contains(
        text, "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 570.24 kN\n"_cpv));

    // One section only: the other factor 0.
    EXPECT_NEAR(Plate_Print_Tension_Resistance(235, 360, 10, 250, 220, 1.0, 0, nullptr, 2),
                587500.0, 1e-6);
    // A gamma_M0 of 0 takes the gross section out of the minimum, leaving N_u. With a null stream
    // the value is still returned.
    EXPECT_NEAR(Plate_Print_Tension_Resistance(235, 360, 10, 250, 220, 0, 1.25, nullptr, 2),
                570240.0, 1e-6);
    // With both factors 0 no resistance is left to compare: the result is exactly 0, not a
    // division by zero.
    EXPECT_EQ(Plate_Print_Tension_Resistance(235, 360, 10, 250, 220, 0, 0, nullptr, 2), 0.0);
}

// Slip-resistant bolts of category C in the holes (EN 1993-1-8
// 3.4.1(1)c): the net section also to N_net,Rd = A_net f_y/γ_M0 (EN
// 1993-1-1 6.2.3(4)).  b 250, b_net 220, t 10: N_pl = 587.50, N_u =
// 570.24, N_net = 2200 x 235 = 517.00 kN in S235; in S355 (f_u 490) N_u =
// 0.9 x 2200 x 490/1.25 = 776.16 and N_net = 781.00 kN: N_u governs.
TEST(Plate, TensionResistanceWithCategoryCBolts) {
    Print_File p;
    EXPECT_NEAR(
        Plate_Print_Tension_Resistance_Category_C(235, 360, 10, 250, 220, 1.0, 1.25, p.f, 2),
        517000.0, 1e-6);
    const std::string text = p.Text();
    // The gross and net resistances are still printed although N_net governs; a failure also shows
    // the whole text.
    EXPECT_TRUE(Contains(text, ") / └╬\\M2╬r = 570.24 kN"_cpv)) << text;
    EXPECT_TRUE(Contains(text,
                         "plastische Zugbeanspruchbarkeit des Nettoquerschnitts (Kategorie C) "
                         "N╬\\net,Rd╬r = (A╬\\net╬r"_cpv))
        << text;
    // N_net is a yield resistance, so it is divided by gamma_M0 although it uses the net area.
    EXPECT_TRUE(Contains(text, ") / └╬\\M0╬r = 517.00 kN  mit A╬\\net╬r = b╬\\net╬r"_cpv));
    EXPECT_TRUE(Contains(text,
                         "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r, "
                         "N╬\\net,Rd╬r) = 517.00 kN\n"_cpv));
    // The gross section gives 2500 x 355 = 887.50 kN here, so N_u is the least of all three
    // values.
    EXPECT_NEAR(
        Plate_Print_Tension_Resistance_Category_C(355, 490, 10, 250, 220, 1.0, 1.25, nullptr, 2),
        776160.0, 1e-6);
    // Without gamma_M2 the net section still yields; without holes or
    // gamma_M0 the plate of Plate_Print_Tension_Resistance.
    EXPECT_NEAR(
        Plate_Print_Tension_Resistance_Category_C(235, 360, 10, 250, 220, 1.0, 0, nullptr, 2),
        517000.0, 1e-6);
    // A net width of 0 means no holes: N_net must then stay out of the minimum, or the result
    // would be 0 instead of N_pl.
    EXPECT_NEAR(Plate_Print_Tension_Resistance_Category_C(235, 360, 10, 250, 0, 1.0, 0, nullptr, 2),
                587500.0, 1e-6);
    // gamma_M0 serves both yield checks, so setting it to 0 drops N_pl and N_net together and
    // leaves N_u.
    EXPECT_NEAR(
        Plate_Print_Tension_Resistance_Category_C(235, 360, 10, 250, 220, 0, 1.25, nullptr, 2),
        570240.0, 1e-6);
}

// V_pl = 705000 / 1.732 = 407.03 kN is less than V_u = 900000 / 2.165 = 415.69 kN, so the gross
// section governs even though the net length is shorter.
TEST(Plate, ShearResistance) {
    // V_pl = 300 * 10 * 235 / (sqrt 3 * 1.0); V_u = 250 * 10 * 360 / (sqrt 3 * 1.25).
    const double V_pl = 300 * 10 * 235 / std::sqrt(3.0);
    const double V_u = 250 * 10 * 360 / (std::sqrt(3.0) * 1.25);
    Print_File p;
    EXPECT_NEAR(Plate_Print_Shear_Resistance(235, 360, 10, 300, 250, 1.0, 1.25, p.f, 2, "b"),
                std::fmin(V_pl, V_u), 1e-6);
    EXPECT_TRUE(Contains(
        p.Text(), "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 407.03 kN"_cpv));

    Print_File q;  // gamma_M2 0: V_pl alone on the "Schubtragfähigkeit" line
    // f_u and the net length may be 0 as well, since V_u is not evaluated without gamma_M2.
    EXPECT_NEAR(Plate_Print_Shear_Resistance(235, 0, 10, 300, 0, 1.0, 0, q.f, 1, nullptr), V_pl,
                1e-6);
    EXPECT_TRUE(Contains(q.Text(), "Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r"_cpv));
    // With a single resistance there is nothing to compare, so no minimum may appear in the text.
    EXPECT_FALSE(Contains(q.Text(), "min("));
}

// Plate_Check both reports faults and completes the record, so the fields are checked as well as
// the return value.
TEST(Plate, CheckDimensionsAndMaterial) {
    Annex_Rules rules(0);
    Plate p;
    Plate_Init(&p);
    p.t = 20, p.b = 30, p.l = 0;
    // For a round plate b is the diameter, and l is set to match it: 0 becomes 30.
    EXPECT_EQ(Plate_Check(&p, nullptr, 0, kPlate_Round | kPlate_Width, ""), 0);
    EXPECT_DOUBLE_EQ(p.l, 30);
    p.b = 0.5;
    Print_File f;
    EXPECT_EQ(Plate_Check(&p, f.f, 0, kPlate_Round | kPlate_Width, "Rippe: "), 1);
    // l follows b even when the check fails; the 30 of the earlier call does not linger.
    EXPECT_DOUBLE_EQ(p.l, 0.5);
    EXPECT_TRUE(Contains(f.Text(), "Rippe: Blechdurchmesser î = 0.5 mm < 1 mm  "_cpv));

    // Without 0x1 a material fault is not reported, the design values are set.
    Plate q;
    Plate_Init(&q);
    q.t = 50, q.b = 100, q.l = 100;
    q.material.grade = 22;
    EXPECT_EQ(Plate_Check(&q, nullptr, 0, kPlate_Thickness, ""), 0);
    // The same grade 22 passes or fails depending on the material bit alone.
    EXPECT_EQ(Plate_Check(&q, nullptr, 0, kPlate_Thickness | kPlate_Material, ""), 1);
    q.material.grade = 0;
    Plate_Check(&q, nullptr, 0, kPlate_Thickness, "");
    // At t = 50 mm, above the 40 mm limit, the yield strength drops from 235 to 215.
    EXPECT_DOUBLE_EQ(q.material.f_y, 215);
}

TEST(Plate, FileSectionRoundTrips) {
    Annex_Rules rules(0);
    Plate p;
    Plate_Init(&p);
    p.t = 15, p.b = 200, p.l = 340.5;
    p.material.grade = 2;
    Plate_Check(&p, nullptr, 0, 0x71, "");
    Plate back;
    Plate_Init(&back);
    const std::string text = Round_Trip(p, back, Plate_Write, Plate_Read, Plates_Equal);
    const std::string head = Version_Line(kPlate_File_Version) +
                             " 15.000000 200.000000 340.500000\n" +
                             Version_Line(kMaterial_File_Version) + " 2 0";
    // Only the head is compared as text: the plate's version line, t, b and l with six decimals,
    // then the material's own version line and its grade. Whatever follows is left to the round
    // trip.
    EXPECT_EQ(text.substr(0, head.size()), head);
}

TEST(Plate, PrintDimensions) {
    Annex_Rules rules(0);
    Plate p;
    Plate_Init(&p);
    p.t = 12, p.b = 180, p.l = 300;
    Plate_Check(&p, nullptr, 0, 0x71, "");
    Print_File f;
    // The last argument becomes the index of each symbol, giving t_p, b_p and l_p.
    Plate_Print_Dimensions(&p, f.f, 0x71, 0, "p");
    EXPECT_TRUE(Contains(
        f.Text(),
        "Dicke t╬\\p╬r = 12.0 mm,  Breite b╬\\p╬r = 180.0 mm,  Länge l╬\\p╬r = 300.0 mm,  Stahlgüte S235\n"_cpv));
}

}  // namespace
