// Cross-section class by c/t, EN 1993-1-1 Table 5.2 and 5.5.2(9).
#include <cmath>

#include "foundation/cp850.h"
#include "parts/section_class.h"
#include "parts_test.h"

namespace {

struct Part_Case {
    const char* what;
    int part_type;
    double c_t, f_y, alpha;
    int expected;
};

TEST(Section_Class, PartClassByRatio) {
    const Part_Case cases[] = {
        // S235, eps = 1: outstand in compression 9 / 10 / 14.
        {"outstand at limit 1", kPart_Outstand, 9.0, 235, 1000, 1},
        {"outstand above limit 1", kPart_Outstand, 9.0005, 235, 1000, 2},
        {"outstand between 10 and 14", kPart_Outstand, 12.0, 235, 1000, 3},
        {"outstand above limit 3", kPart_Outstand, 14.5, 235, 1000, 4},
        // Internal part in pure bending 72 / 83 / 124.
        {"web in bending at limit 2", kPart_Internal, 83.0, 235, 0.5, 2},
        {"web in bending above limit 2", kPart_Internal, 84.0, 235, 0.5, 3},
        {"web in bending above limit 3", kPart_Internal, 125.0, 235, 0.5, 4},
        // S355: eps = 0.8136, internal compression 33 eps = 26.85.
        {"S355 web in compression", kPart_Internal, 27.0, 355, 1000, 2},
        // Tube d/t 50 eps² at S355: 50 * 235/355 = 33.10.
        {"S355 tube", kPart_Tube, 34.0, 355, 1000, 2},
        // Angles: class 3 or 4 only.
        {"angle condition 1", kPart_Angle_Condition_1, 15.0, 235, 1000, 3},
        {"angle condition 2", kPart_Angle_Condition_2, 11.6, 235, 1000, 4},
        // No part, no compression.
        {"c/t zero", kPart_Internal, 0.0005, 235, 1000, 0},
        {"alpha below 0.01", kPart_Internal, 50, 235, 0.005, 0},
        {"tension only", kPart_Outstand, 50, 235, 0.0, 0},
    };
    for (const auto& c : cases) {
        double u = -1;
        EXPECT_EQ(Check_Part_Class(c.part_type, 0, &u, c.c_t, c.f_y, 210000, c.alpha, 0, 0,
                                   nullptr, 0, nullptr),
                  c.expected)
            << c.what;
        EXPECT_EQ(u, 0.0) << c.what;
    }
}

TEST(Section_Class, LimitsOfCompressionAndBending) {
    // alpha 0.75, psi = -1/3: l1 = 396/(13 alpha - 1) = 45.26, l3 = 126/(2 + psi) = 75.6.
    double u = 0;
    Check_Part_Class(kPart_Internal, 1, &u, 10.0, 235, 210000, 0.75, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 396.0 / 8.75, 1e-9);
    Check_Part_Class(kPart_Internal, 3, &u, 10.0, 235, 210000, 0.75, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 75.6, 1e-9);
    // alpha 0.25 (psi = -3): l3 = 62 (1 - psi) sqrt(-psi).
    Check_Part_Class(kPart_Internal, 3, &u, 10.0, 235, 210000, 0.25, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 62.0 * 4.0 * std::sqrt(3.0), 1e-9);
    // Outstand, free edge in compression, alpha 0.5 (psi = -1): k_sigma 0.85.
    Check_Part_Class(kPart_Outstand, 3, &u, 10.0, 235, 210000, 0.5, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 21.0 * std::sqrt(0.85), 1e-9);
    // Free edge in tension (negative alpha): l1 = 9/(alpha sqrt alpha), k_sigma 23.8.
    Check_Part_Class(kPart_Outstand, 1, &u, 10.0, 235, 210000, -0.5, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 9.0 / (0.5 * std::sqrt(0.5)), 1e-9);
    Check_Part_Class(kPart_Outstand, 3, &u, 10.0, 235, 210000, -0.5, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(10.0 / u, 21.0 * std::sqrt(1.7 + 5 + 17.1), 1e-9);
    // A wanted class above 3 counts as 3.
    Check_Part_Class(kPart_Internal, 5, &u, 21.0, 235, 210000, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_NEAR(u, 0.5, 1e-12);
    // U just above 1 counts as 1.
    Check_Part_Class(kPart_Internal, 1, &u, 33.02, 235, 210000, 1000, 0, 0, nullptr, 0, nullptr);
    EXPECT_EQ(u, 1.0);
}

TEST(Section_Class, RaisedClass3Limit) {
    // 5.5.2(9): sigma_com,Ed 100 N/mm², f_y 235, gamma_M0 1.0: 42 sqrt(2.35) = 64.385.
    double u = 0;
    Print_File p;
    EXPECT_EQ(Check_Part_Class(kPart_Internal, 3, &u, 50.0, 235, 210000, 1000, 100, 1.0, p.f, 2,
                               "Steg"),
              3);
    EXPECT_NEAR(50.0 / u, 42.0 * std::sqrt(2.35), 1e-9);
    const std::string t = p.Text();
    EXPECT_TRUE(Contains(t, "Steg\n   Q-Klasse 3 für ║ = 1.000,  c/t = 50.00 (beidseitig gestützt) < 64.38"_cpv));
    EXPECT_TRUE(Contains(t, "╠╬\\com,Ed╬r = 100.00 N/mm²:  max c/t = 1.53"_cpv));
    EXPECT_TRUE(Contains(t, "42.00"_cpv));
    EXPECT_TRUE(Contains(t, "Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.777"_cpv));
    // Without gamma_M0 (no raise) the same part is class 4.
    EXPECT_EQ(Check_Part_Class(kPart_Internal, 3, &u, 50.0, 235, 210000, 1000, 100, 0, nullptr, 0,
                               nullptr),
              4);
    // A stress at f_y/gamma_M0 raises nothing.
    EXPECT_EQ(Check_Part_Class(kPart_Internal, 3, &u, 50.0, 235, 210000, 1000, 235, 1.0, nullptr,
                               0, nullptr),
              4);
}

TEST(Section_Class, PrintedLines) {
    Print_File p;
    Check_Part_Class(kPart_Outstand, 2, nullptr, 9.5, 235, 210000, 1000, 0, 0, p.f, 2,
                     "Flansch oben");
    EXPECT_TRUE(Contains(p.Text(),
                         "Flansch oben\n   Q-Klasse 2 für ║ = 1.000,  c/t = 9.50 (einseitig gestützt) < 10.00"_cpv));
    EXPECT_TRUE(Contains(p.Text(), "¥ = 10.00\n   Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.950,  max c/t = 10.00"_cpv));

    Print_File q;  // detail 1: one line with the utilisation
    Check_Part_Class(kPart_Internal, 1, nullptr, 36.0, 235, 210000, 0.5, 0, 0, q.f, 1, "Steg");
    EXPECT_TRUE(Contains(q.Text(), "Steg: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.500"_cpv));

    Print_File r;  // bending text of an internal part
    Check_Part_Class(kPart_Internal, 0, nullptr, 84.0, 235, 210000, 0.5, 0, 0, r.f, 2, nullptr);
    EXPECT_TRUE(Contains(r.Text(), "Q-Klasse 3 für c/t = 84.00 (beidseitig gestützt, Biegung) < 124.00"_cpv));
}

TEST(Section_Class, GradeWithoutStrengthIsAFault) {
    // eps = 0 would divide: the part is reported unclassifiable and fails.
    double u = 0;
    Print_File p;
    EXPECT_EQ(Check_Part_Class(kPart_Outstand, 2, &u, 5.0, 0.0, 210000, 1000, 0, 0, p.f, 2,
                               "Flansch"),
              4);
    EXPECT_EQ(u, kClass_Fault_Utilisation);
    EXPECT_TRUE(Contains(p.Text(), "Flansch: "_cpv));
    EXPECT_TRUE(Contains(p.Text(), "Q-Klasse nicht ermittelbar"_cpv));
    EXPECT_TRUE(Markup_Error_Shown);
    // Still nothing to classify without compression.
    EXPECT_EQ(Check_Part_Class(kPart_Outstand, 2, &u, 5.0, 0.0, 210000, 0.0, 0, 0, nullptr, 0,
                               nullptr),
              0);
}

}  // namespace
