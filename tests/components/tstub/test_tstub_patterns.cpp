#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/tstub/tstub_alpha.h"
#include "components/tstub/tstub_row_lengths.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

TEST(TStub_Alpha, Chart_Points) {
    // lambda_1 = m/(m+e), lambda_2 = m_2/(m+e) with m + e = 100.  EN 1993-1-8
    // Figure 6.11 as digitised (curves alpha = 8, 7, ... at lambda_2 = 0.1 i);
    // the closed-form family counts only where it gives the smaller alpha.
    //   (0.45, 0.23): the alpha = 8 curve at 0.39 - 0.3 (0.39 - 0.29) = 0.36,
    //     alpha = 7 at 0.50 - 0.3 (0.50 - 0.40) = 0.47, so
    //     alpha = 8 - (0.45 - 0.36)/(0.47 - 0.36) = 7.18 (the family: 7.43).
    //   (0.4, 0.3): on the alpha = 7 curve (0.40); the family gives 7.21.
    //   (0.6, 0.1): alpha = 8 at 0.58, 7 at 0.68: 8 - 0.02/0.10 = 7.8 (the
    //     family puts the point below its alpha = 8 curve, 8).
    //   (0.5, 0.5): the family's 5.650 lies below the figure's 5.75.
    // Both ends of the range: below the alpha = 8 curve (0.2 at lambda_2 0.5;
    // 0.5 at lambda_2 0.05, where the first row 0.1 already gives 8), above
    // the alpha = 4.45 curve (0.8 at 1.0 and on the flat part at 2.0).  At
    // (0.7, 2.0) the figure's flat alpha = 4.5 curve (0.70) governs the
    // family's 2.75 + 1.25/0.7 = 4.536.
    const struct {
        double m, e, m_2, alpha, tol;
        const char* label;
    } cases[] = {
        {45, 55, 23, 8.0 - 0.09 / 0.11, 1e-9, "(s. Bild 6.11)"},
        {40, 60, 30, 7.0, 0.0, "(s. Bild 6.11)"},
        {60, 40, 10, 7.8, 1e-9, "(s. Bild 6.11)"},
        {50, 50, 50, 5.650, 0.0005, "(berechnet)"},
        {20, 80, 50, 8.0, 0.0, "(berechnet)"},
        {50, 50, 5, 8.0, 0.0, "(berechnet)"},
        {80, 20, 100, 4.45, 0.0, "(berechnet)"},
        {80, 20, 200, 4.45, 0.0, "(berechnet)"},
        {70, 30, 200, 4.5, 0.0, "(s. Bild 6.11)"},
    };
    // Twice: the second pass gets the values the first one left (the rows
    // of a joint ask for the same pairs again), label included.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : cases) {
            Print_Capture out;
            const double alpha = TStub_Alpha_Factor(out.file(), 1, c.m, c.e, c.m_2);
            EXPECT_NEAR(alpha, c.alpha, c.tol + 1e-12) << c.m << " " << c.m_2;
            EXPECT_EQ(TStub_Alpha_Factor(nullptr, 0, c.m, c.e, c.m_2), alpha);
            const std::string text = out.Text();
            EXPECT_NE(text.find("Beiwert für ausgesteifte"_cp), std::string::npos);
            EXPECT_NE(text.find(c.label), std::string::npos) << pass << text;
        }
}

TEST(TStub_Alpha, Undeterminable_Input) {
    Print_Capture out;
    EXPECT_EQ(TStub_Alpha_Factor(out.file(), 2, 0.0, 60.0, 30.0), -1.0);
    EXPECT_EQ(TStub_Alpha_Factor(out.file(), 2, 40.0, 0.0, 30.0), -1.0);
    EXPECT_EQ(out.Text().find("Beiwert"), std::string::npos);  // nothing printed
}

TEST(TStub_Row_Lengths, Two_Bolt_Rows) {
    // Column flange, single inner row, m = 40, e = 60:
    // l_eff,cp = 2 pi 40 = 251.3 mm, l_eff,nc = 4 40 + 1.25 60 = 235 mm.
    TStub_Row_Lengths r{};
    r.single = 1;
    r.inner = 1;
    r.m = 40.0;
    r.e = 60.0;
    r.p = 70.0;
    TStub_Leff_Column_Flange_Row(&r, nullptr, 0);
    EXPECT_NEAR(r.l_eff_cp_i, 251.327, 0.001);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_i, 235.0);

    // Single end row with e_1 = 0.05 counts as without free end.
    r.inner = 0;
    r.e_1 = 0.05;
    TStub_Leff_Column_Flange_Row(&r, nullptr, 0);
    EXPECT_NEAR(r.l_eff_cp_a, 251.327, 0.001);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_a, 235.0);
    EXPECT_EQ(r.l_eff_cp_i, 0.0);  // cleared on entry
    // e_1 = 30: min(2 pi m, pi m + 2 e_1) = 185.7, min(235, 80 + 37.5 + 30) = 147.5.
    r.e_1 = 30.0;
    TStub_Leff_Column_Flange_Row(&r, nullptr, 0);
    EXPECT_NEAR(r.l_eff_cp_a, 3.141592653589793 * 40.0 + 60.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_a, 147.5);

    // Group inner row next to a stiffener: pi m + p and 0.5 p + alpha m - (2 m + 0.625 e).
    r.single = 0;
    r.inner = 1;
    r.stiffener = 1;
    r.m_2 = 30.0;
    Print_Capture out;
    TStub_Leff_Column_Flange_Row(&r, out.file(), 2);
    // (0.4, 0.3) lies on the alpha = 7 curve of Figure 6.11 (the closed
    // form would give 7.21).
    EXPECT_NEAR(r.alpha, 7.0, 1e-12);
    EXPECT_NEAR(r.l_eff_cp_si, 3.141592653589793 * 40.0 + 70.0, 1e-9);
    EXPECT_NEAR(r.l_eff_nc_si, 35.0 + r.alpha * 40.0 - 117.5, 1e-9);
    EXPECT_NE(out.Text().find("innere Schraubenreihe neben einer Steife"), std::string::npos);

    // Group end row next to a stiffener: not relevant, both 0.
    r.inner = 0;
    Print_Capture out2;
    TStub_Leff_Column_Flange_Row(&r, out2.file(), 2);
    EXPECT_EQ(r.l_eff_cp_sa, 0.0);
    EXPECT_EQ(r.l_eff_nc_sa, 0.0);
    EXPECT_NE(out2.Text().find("nicht relevant"), std::string::npos);

    // m = 0 next to a stiffener: alpha -1, all lengths 0.
    r.single = 1;
    r.inner = 1;
    r.m = 0.0;
    TStub_Leff_Column_Flange_Row(&r, nullptr, 0);
    EXPECT_EQ(r.alpha, -1.0);
    EXPECT_EQ(r.l_eff_cp_si, 0.0);
    EXPECT_EQ(r.l_eff_nc_si, 0.0);
}

TEST(TStub_Row_Lengths, End_Plate_Extended_Part) {
    // w_x not given: w = b_p - 2 e = 200 - 80 = 120 mm.  m_x = 30, e_x = 35:
    // cp = min(188.5, 94.2 + 120, 94.2 + 80) = 174.2,
    // nc = min(163.75, 40 + 60 + 21.875, 100, 60 + 60 + 21.875) = 100.
    TStub_Row_Lengths r{};
    r.single = 1;
    r.stiffener = 1;
    r.m = 40.0;
    r.e = 40.0;
    r.e_1 = 35.0;
    r.m_x = 30.0;
    r.b_p = 200.0;
    Print_Capture out;
    TStub_Leff_End_Plate_Row(&r, out.file(), 2);
    EXPECT_NEAR(r.l_eff_cp_sa, 3.141592653589793 * 30.0 + 80.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_sa, 100.0);
    EXPECT_NE(out.Text().find("= 120.0 mm  mit"), std::string::npos);
    // Every multiplication sign of the formula lines has its argument: the
    // value stands after the last one, not read from past the arguments.
    const std::string x = Times_Sign;
    const std::string cp_line = "l╬\\eff,cp,sa╬r = min(2"_cp + x + "╔"_cp + x + "m╬\\x╬r, ╔"_cp +
                                x + "m╬\\x╬r+w, ╔"_cp + x + "m╬\\x╬r+2"_cp + x + "e) = 174.2 mm\n";
    EXPECT_NE(out.Text().find(cp_line), std::string::npos) << cp850::To_Utf8(out.Text());
    const std::string nc_line =
        "0.5"_cp + x + "w+2"_cp + x + "m╬\\x╬r+0.625"_cp + x + "e╬\\x╬r) = 100.0 mm\n"_cp;
    EXPECT_NE(out.Text().find(nc_line), std::string::npos) << cp850::To_Utf8(out.Text());

    // Stiffened overhang: the candidates with w and b_p drop out.
    r.stiffened_overhang = 1;
    TStub_Leff_End_Plate_Row(&r, nullptr, 0);
    EXPECT_NEAR(r.l_eff_cp_sa, 3.141592653589793 * 30.0 + 80.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_sa, 121.875);
}

TEST(TStub_Row_Lengths, Four_Bolt_Rows) {
    // Inner row next to the flange: m = 40, w_3 = e = 30, w_2 = 50, m_2 = 30.
    TStub_Row_Lengths r{};
    r.single = 1;
    r.stiffener = 1;
    r.inner = 1;
    r.m = 40.0;
    r.e = 30.0;
    r.w = 50.0;
    r.m_2 = 30.0;
    r.b_p = 300.0;
    const double pi = 3.141592653589793;

    // AIF: l_eff,cp,si = 4 pi m whatever w_2 and w_3; l_eff,nc,si = alpha m
    // with alpha from e = w_2 + w_3 = 80 (lambda_1 1/3, lambda_2 0.25).
    TStub_Leff_Four_Bolt_Row(&r, 0, nullptr, 0);
    EXPECT_NEAR(r.l_eff_cp_si, 4.0 * pi * 40.0, 1e-9);
    EXPECT_NEAR(r.alpha, TStub_Alpha_Factor(nullptr, 0, 40.0, 80.0, 30.0), 1e-12);
    EXPECT_NEAR(r.l_eff_nc_si, r.alpha * 40.0, 1e-9);

    // Wagenknecht: min(4 pi m, 2 (pi m + w_2), pi m + 2 (w_2 + w_3)) = 285.7;
    // alpha m (> 300) above 4 m + 1.25 (w_2 + w_3) = 260 takes the latter.
    TStub_Leff_Four_Bolt_Row(&r, 2, nullptr, 0);
    EXPECT_NEAR(r.l_eff_cp_si, std::min(2.0 * (pi * 40.0 + 50.0), pi * 40.0 + 160.0), 1e-9);
    EXPECT_GT(r.alpha * 40.0, 260.0);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_si, 260.0);

    // Schmidt without m_2: l_eff,nc,si stays 0.
    r.m_2 = 0.0;
    TStub_Leff_Four_Bolt_Row(&r, 1, nullptr, 0);
    EXPECT_GT(r.l_eff_cp_si, 0.0);
    EXPECT_EQ(r.l_eff_nc_si, 0.0);

    // Methods 0 and 1 do not cover rows away from a stiffener.
    r.stiffener = 0;
    for (int method : {0, 1}) {
        TStub_Leff_Four_Bolt_Row(&r, method, nullptr, 0);
        EXPECT_EQ(r.l_eff_cp_i + r.l_eff_nc_i + r.l_eff_cp_a + r.l_eff_nc_a, 0.0) << method;
    }
}

TEST(TStub_Row_Lengths, Four_Bolt_Extended_Part) {
    // m_x = 30, e_x = 40, w_3 = 30, w_2 = 50, b_p = 300: w_1 = 140.
    TStub_Row_Lengths r{};
    r.single = 1;
    r.stiffener = 1;
    r.m = 40.0;
    r.e = 30.0;
    r.w = 50.0;
    r.e_1 = 40.0;
    r.m_x = 30.0;
    r.b_p = 300.0;
    const double pi = 3.141592653589793;
    // Method 0, not stiffened: cp = min(2 (30 pi + 50), 30 pi + 160, 120 pi)
    // = 254.2 (30 pi + 100 + 140 is not below the first); nc = min(220,
    // 135 + 70, 135 + 30, 340, 80 + 70) = 150.
    Print_Capture out;
    TStub_Leff_Four_Bolt_Row(&r, 0, out.file(), 2);
    EXPECT_NEAR(r.l_eff_cp_sa, 30.0 * pi + 160.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_sa, 150.0);
    const std::string text = out.Text();
    EXPECT_NE(text.find("l\xCE\\eff,nc,sa\xCEr = min(l\xCE\\eff,nc,1\xCEr, l\xCE\\eff,nc,2\xCEr, "
                        "l\xCE\\eff,nc,3\xCEr, "
                        "l\xCE\\eff,nc,4\xCEr, l\xCE\\eff,nc,5\xCEr) = 150.0 mm"),
              std::string::npos)
        << text;

    // Stiffened: the candidates with w_1 drop out: nc = min(220, 165, 340) = 165.
    r.stiffened_overhang = 1;
    TStub_Leff_Four_Bolt_Row(&r, 0, nullptr, 0);
    EXPECT_DOUBLE_EQ(r.l_eff_nc_sa, 165.0);
}
