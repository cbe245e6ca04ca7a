// Weld group checked as a line cross-section: lines of a double-T end,
// section values, distribution, point stresses and the weld checks of
// EN 1993-1-8 4.5.3, with their print list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "checks/weld_group.h"
#include "foundation/memo_scope.h"
#include "parts/parts_test.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/print_file.h"

namespace {

// A rolled double-T of the HE-A form: h 190, b 200, t_w 6.5, t_f 10, r 18
// (HE 200 A), S235, the centroid at mid-height; clear web depth 134 mm.
Steel_Profile Double_T(double h = 190, double b = 200, double t_w = 6.5, double t_f = 10,
                       double r = 18) {
    Steel_Profile p;
    Init_Profile(&p);
    p.source = kProfile_Parametrised;
    p.type = 4;
    p.d1 = h, p.d2 = t_w, p.d3 = b, p.d4 = t_f, p.d5 = b, p.d6 = t_f;
    p.rolled = r > 0 ? 1 : 0;
    p.r = r;
    p.d_w = h - 2 * t_f - 2 * r;
    p.c_fo = p.c_fu = (b - t_w) / 2 - r;
    p.A = 2 * b * t_f + (h - 2 * t_f) * t_w;
    p.z_s = h / 2;
    p.y_s = -b / 2;
    Material_Init_Default(&p.material);
    Material_Check(&p.material, t_f, nullptr, 0, "");
    return p;
}

// Fillet welds a = 7 on the outer flange faces and a = 4 on both web faces
// of the HE 200 A, welded to a 20 mm S235 plate, gamma_M2 = 1.25, checked by
// the directional method.
class Weld_Group_Test : public ::testing::Test {
  protected:
    Weld_Group_Test() : rules_(0) {
        Init_Weld_Group(&g_);
        g_.gamma_M2 = 1.25;
        Material_Init_Default(&g_.plate.material);
        g_.plate.t = 20;
        Plate_Check(&g_.plate, nullptr, 0, kPlate_Thickness | kPlate_Material, "");
        g_.profile = Double_T();
        double lengths[kWeld_Group_Slots];
        Weld_Group_Default_Lines(&g_.profile, lengths, g_.number);
        g_.throat[0] = g_.throat[3] = 7;
        g_.throat[2] = g_.throat[6] = 4;
        g_.check_mode = 1;
        g_.directional_method = 1;
    }

    int Run(FILE* file = nullptr, int level = 1, int additional = 0, int intermediate = 0) {
        return Check_Weld_Line_Section(&g_, file, level, additional, 0, intermediate);
    }

    Annex_Rules rules_;
    Weld_Group g_;
};

TEST_F(Weld_Group_Test, DoubleTUnderNormalForceBendingAndShear) {
    // Sum A = 2 (7 200) + 2 (4 134) = 3872 mm², I_w,y = 2 1400 95² + 2 4 134³/12;
    // V_z on the web welds: 150000 / 1072 = 139.93 N/mm².  Web end point
    // z' = 67: sigma = 25.83 + 67 1.8605 = 150.48, sigma_perp = tau_perp =
    // 106.41, sigma_1 = (4 106.41² + 3 139.93²)^1/2 = 322.53 N/mm² against
    // f_1w,d = 360 / (0.8 1.25) = 360: U = 0.8959 (flange end points 0.7958).
    g_.N_Ed = 100e3, g_.M_y_Ed = 50e6, g_.V_z_Ed = 150e3;
    Print_File pf;
    EXPECT_EQ(Run(pf.f), 0);
    EXPECT_NEAR(g_.U_max, 0.89592, 2e-5);
    EXPECT_NEAR(g_.tau_par, 139.925, 1e-3);
    EXPECT_NEAR(g_.sigma_w_x, 150.482, 1e-3);
    EXPECT_NEAR(g_.U_weld[3], 0.79580, 2e-5);
    EXPECT_DOUBLE_EQ(g_.U_weld[6], g_.U_weld[2]);

    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "╬HSchweißnähte:\n"_cp));
    EXPECT_TRUE(Contains(t, "Naht 5: ╬tsiehe Naht 4"_cp));
    EXPECT_TRUE(Contains(t, "╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n"_cp));
    EXPECT_TRUE(
        Contains(t, "N╬\\Ed╬r = 100.00 kN,  M╬\\y,Ed╬r = 50.00 kNm,  V╬\\z,Ed╬r = 150.00 kN\n"_cp));
    EXPECT_TRUE(
        Contains(t, "▓A╬\\w╬r = 38.72 cm²,  A╬\\w,z╬r = 10.72 cm²,  ▓l╬\\w╬r = 66.8 cm"_cp));
    EXPECT_TRUE(Contains(t, "╬HNachweise in den Endpunkten der Nähte:\n"_cp));
    EXPECT_TRUE(Contains(t, "Naht 4, ╬tPkt. 0: "_cp));
    EXPECT_TRUE(
        Contains(t, "╬tPkt. 1: ╬t╠╬\\w,x╬r = 150.48 N/mm²╬t ╬tÍ╬\\w,z╬r = 139.93 N/mm² "_cp));
    EXPECT_TRUE(Contains(t, "U╬\\w╬r = 0.896  <  1"_cp));
    EXPECT_TRUE(Contains(t, "╬HErgebnis:\n"_cp));
    EXPECT_TRUE(
        Contains(t, "Max:  ╬t╠╬\\1,w,Ed╬r = 322.53 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²"_cp));
    // Standard level without the two print options.
    for (const char* absent : {"Konstruktive Grenzwerte"_cp, "Schnittgrößenverteilung"_cp,
                               "Spannungen in den Endpunkten"_cp, "Extremale Spannungen"_cp})
        EXPECT_FALSE(Contains(t, absent)) << absent;
}

TEST_F(Weld_Group_Test, ConstructiveLimitsAndAGeometryFault) {
    Print_File pf;
    g_.N_Ed = 100e3;
    EXPECT_EQ(Run(pf.f, 1, 1), 0);
    std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "╬HKonstruktive Grenzwerte der Schweißnähte:\n"_cp));
    EXPECT_TRUE(Contains(t, "Naht 4: \n"_cp));
    EXPECT_FALSE(Contains(t, "Naht 5: \n"_cp));  // the mirror weld is reported once

    // A plate below 4 mm is not welded: the whole check fails.
    g_.plate.t = 3;
    Print_File bad;
    EXPECT_EQ(Run(bad.f, 0), 1);
    EXPECT_EQ(g_.U_max, -1.0);
    EXPECT_TRUE(Contains(bad.Text(), "nicht ok"));
}

TEST_F(Weld_Group_Test, EffectiveLengthOfTheWebWeld) {
    // 100 mm with a = 5: a fillet weld less its end craters counts 90 mm,
    // a butt weld its full length.
    struct Case {
        int kind;
        const char* listed;
    } cases[] = {{kWeld_Fillet, "l╬\\w╬r = 90.0 mm"_cp}, {kWeld_Butt, "l╬\\w╬r = 100.0 mm"_cp}};
    for (const Case& c : cases) {
        g_.weld_kind = c.kind;
        g_.deduct_end_craters = 1;
        g_.throat[0] = g_.throat[3] = 0;
        g_.throat[2] = g_.throat[6] = 5;
        g_.length[2] = g_.length[6] = 100;
        g_.skip_geometry_check = 1;
        g_.N_Ed = 10e3;
        Print_File pf;
        EXPECT_EQ(Run(pf.f), 0) << c.kind;
        EXPECT_TRUE(Contains(pf.Text(), std::string("Naht 4: ╬ta╬\\w╬r = 5.0 mm╬t"_cp) + c.listed))
            << c.kind;
    }
}

TEST_F(Weld_Group_Test, ContactShareIsLimitedAndEasesCompression) {
    // N = -100 kN: sigma = -100000 / 3872 in every point, 25 % of it left.
    g_.N_Ed = -100e3;
    g_.contact_share = 0.9;
    Print_File pf;
    EXPECT_EQ(Run(pf.f, 2), 0);
    EXPECT_EQ(g_.contact_share, 0.75);
    EXPECT_NEAR(g_.sigma_w_x, -100e3 / 3872 * 0.25, 1e-9);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "  (Druckkontakt)"));
    EXPECT_TRUE(Contains(t, "╬S75% Spannungsabtrag über Druckkontakt\n"_cp));
}

TEST_F(Weld_Group_Test, MomentAboutTheCentroidOfTheLines) {
    // Flange welds 3.75 (top) and 5.75 (bottom) on b = 200: the centroid of
    // the lines lies 95 (1150 - 750) / 1900 = 20 mm below the profile's, so
    // N = 100 kN takes 2 kNm off M_y.
    g_.throat[2] = g_.throat[6] = 0;
    g_.throat[0] = 3.75, g_.throat[3] = 5.75;
    g_.N_Ed = 100e3, g_.M_y_Ed = 50e6;
    Print_File pf;
    EXPECT_EQ(Run(pf.f, 2, 1, 1), 0);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "úz╬\\w╬r = 20.0 mm\n"_cp));
    EXPECT_TRUE(Contains(t, "M╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r╬/.╬rz╬\\w╬r = 48.00 kNm\n"_cp));
    // Governing top weld: sigma = N/A + M_w,y z' / I_w,y with z' = -115.
    const double A = 1900, I = 750 * 115.0 * 115 + 1150 * 75.0 * 75;
    EXPECT_NEAR(g_.sigma_w_x, 100e3 / A - 48e6 * 115 / I, 1e-6);
    EXPECT_TRUE(Contains(t, "╬HSchnittgrößenverteilung:\n"_cp));
    EXPECT_TRUE(Contains(t, "╬HEndpunkte der Nähte:\n"_cp));
}

TEST_F(Weld_Group_Test, SingleFlangeLineCannotCarryBending) {
    // Weld mode: the line's own l a³/12 is not counted, det = 0.
    g_.throat[2] = g_.throat[3] = g_.throat[6] = 0;
    g_.M_y_Ed = 10e6;
    Print_File pf;
    EXPECT_EQ(Run(pf.f, 0), 1);
    EXPECT_EQ(g_.U_max, -1.0);
    EXPECT_TRUE(Contains(pf.Text(), "Normalkraft/Momente können nicht aufgenommen werden, "_cp));
    // As a gross line section the plate's own l t³/12 carries it; the points
    // on the plate's axis take the normal stress only.
    g_.check_mode = -1;
    g_.N_Ed = 100e3;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(g_.line_sigma_max[0], 100e3 / 1400, 1e-9);
    EXPECT_NEAR(g_.line_sigma_min[0], 100e3 / 1400, 1e-9);
}

TEST_F(Weld_Group_Test, FailuresOfTheLineSection) {
    // No weld at all, and a vertical shear force without vertical welds.
    Weld_Group empty;
    Init_Weld_Group(&empty);
    empty.profile = Double_T();
    empty.N_Ed = 10e3;
    EXPECT_EQ(Check_Weld_Line_Section(&empty, nullptr, 1, 0, 0, 0), 1);
    EXPECT_EQ(empty.U_max, -1.0);

    g_.throat[2] = g_.throat[6] = 0;
    g_.V_z_Ed = 50e3;
    Print_File pf;
    EXPECT_EQ(Run(pf.f), 1);
    EXPECT_EQ(g_.U_max, -1.0);
    EXPECT_TRUE(Contains(pf.Text(), "Querkraft V╬\\z╬r aus der konventionellen"_cp));
}

// Within one computation of a joint a silent check of a group seen before
// takes the lines, their order and sums as the first check built them, under
// its own forces: the record comes out byte for byte as from a check that
// builds them.  The groups use slots 0, 2, 3, 6 (flanges and web) and 0, 3
// (flanges alone), kept side by side; the forces differ from those kept.
TEST_F(Weld_Group_Test, KeptLinesGiveTheRecordOfABuild) {
    const Weld_Group both = g_;
    Weld_Group flanges = g_;
    flanges.throat[2] = flanges.throat[6] = 0;
    const auto checked = [](Weld_Group g, double N, double M_y, double V_z) {
        g.N_Ed = N, g.M_y_Ed = M_y, g.V_z_Ed = V_z;
        EXPECT_EQ(Check_Weld_Line_Section(&g, nullptr, 1, 0, 0, 0), 0);
        return g;
    };
    const auto same = [](const Weld_Group& a, const Weld_Group& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    const Weld_Group built_both = checked(both, 80e3, 40e6, 120e3);
    const Weld_Group built_flanges = checked(flanges, 60e3, 30e6, 0.0);
    Memo_Scope_Begin();
    checked(both, 100e3, 50e6, 150e3);
    checked(flanges, 100e3, 50e6, 0.0);
    const Weld_Group kept_both = checked(both, 80e3, 40e6, 120e3);
    const Weld_Group kept_flanges = checked(flanges, 60e3, 30e6, 0.0);
    Memo_Scope_End();
    EXPECT_TRUE(same(kept_both, built_both));
    EXPECT_TRUE(same(kept_flanges, built_flanges));
    EXPECT_NE(built_both.U_max, built_flanges.U_max);
    EXPECT_GT(built_both.U_weld[6], 0.0);
}

// A printed check whose build prints nothing (no constructive checks, as
// for the flange welds of a joint) takes the kept lines as well: print list
// and record as from a check that builds them.  With the constructive
// checks on it builds them and prints their lines.
TEST_F(Weld_Group_Test, PrintedCheckWithoutLimitsTakesTheKeptLines) {
    g_.N_Ed = 100e3, g_.M_y_Ed = 50e6, g_.V_z_Ed = 150e3;
    const auto printed = [](Weld_Group g, bool kept) {
        if (kept) {
            Memo_Scope_Begin();
            Weld_Group quiet = g;
            quiet.N_Ed = 60e3;
            EXPECT_EQ(Check_Weld_Line_Section(&quiet, nullptr, 1, 0, 0, 0), 0);
        }
        Print_File pf;
        EXPECT_EQ(Check_Weld_Line_Section(&g, pf.f, 2, 1, 1, 1), 0);
        if (kept) Memo_Scope_End();
        return std::pair{pf.Text(), g};
    };
    for (const int skip : {1, 0}) {
        g_.skip_geometry_check = g_.skip_length_check = skip;
        const auto [built_text, built] = printed(g_, false);
        const auto [kept_text, kept] = printed(g_, true);
        EXPECT_EQ(kept_text, built_text) << skip;
        EXPECT_EQ(std::memcmp(&kept, &built, sizeof kept), 0) << skip;
        EXPECT_EQ(Contains(kept_text, "Naht 4: \n"_cp), skip == 0) << skip;
    }
}

TEST_F(Weld_Group_Test, TorsionOfAnAllRoundWeldEntersTheCheck) {
    // All-round weld a = 5: W_w,t = 2 A a_min; the shear flow runs along the
    // web faces in opposite senses, adding to V_z on one face only.
    g_.all_round = 1;
    g_.throat[0] = g_.throat[2] = g_.throat[3] = 5;
    g_.V_z_Ed = 100e3;
    Print_File plain;
    EXPECT_EQ(Run(plain.f), 0);
    const double U_shear = g_.U_max;
    g_.M_x_Ed = 2e6;
    Print_File pf;
    EXPECT_EQ(Run(pf.f), 0);
    const double tau_T = 2e6 / (2 * g_.profile.A * 5);
    EXPECT_TRUE(Contains(pf.Text(), "aus Torsion:  Í╬\\w,T╬r = "_cp));
    EXPECT_GT(g_.U_max, U_shear);
    EXPECT_NEAR(std::fabs(g_.tau_par), std::fabs(g_.tau_w_z), 1e-9);
    EXPECT_GT(std::fabs(g_.tau_w_z), tau_T);
}

TEST(WeldPointStresses, ThroatStressesOfTheDirectionalMethod) {
    // Fillet weld (alpha = 45°), vertical line: sigma 100, tau_y 50 N/mm²;
    // a fully penetrated butt weld (alpha = 0) passes them unchanged.
    const double r2 = std::sqrt(2.0);
    struct Case {
        double alpha, sigma_perp, tau_perp;
    } cases[] = {{M_PI / 4, (100 - 50) / r2, (50 + 100) / r2}, {0.0, 100, 50}};
    for (const Case& c : cases) {
        double s = 0, t = 0;
        Weld_Point_Throat_Stresses(100, 50, c.alpha, &s, &t);
        EXPECT_NEAR(s, c.sigma_perp, 1e-12);
        EXPECT_NEAR(t, c.tau_perp, 1e-12);
    }
}

TEST(WeldGroupRecord, InitialStateAndDefaultLines) {
    Weld_Group g;
    Init_Weld_Group(&g);
    EXPECT_EQ(g.weld_angle, 90.0);
    EXPECT_EQ(g.throat[0], 0.0);
    EXPECT_EQ(g.U_max, 0.0);

    double lengths[kWeld_Group_Slots];
    int numbers[kWeld_Group_Slots];
    Steel_Profile p = Double_T();
    EXPECT_EQ(Weld_Group_Default_Lines(&p, lengths, numbers), 12);
    EXPECT_EQ(numbers[2], 4);
    EXPECT_EQ(lengths[2], 134.0);
    EXPECT_EQ(numbers[5], 3);
    EXPECT_EQ(lengths[5], 78.75);
    for (int type : {0, 16, 17}) {
        p.type = type;
        EXPECT_EQ(Weld_Group_Default_Lines(&p, lengths, numbers), -1);
        EXPECT_EQ(numbers[0], 0);
    }
    p = Double_T();
    double given[kWeld_Group_Slots] = {500, 50};
    Weld_Group_Clip_Lengths(&p, given);
    EXPECT_EQ(given[0], 200.0);
    EXPECT_EQ(given[1], 50.0);
}

TEST_F(Weld_Group_Test, WeldListBesideOrBelowTheSketch) {
    // Double-T 84 mm high: drawn at 20 mm per cm.  160 mm wide the sketch is
    // 8.0 cm wide and the list stands beside it from 9.2 cm; 300 mm wide
    // (15 cm) the list goes below it.
    struct Case {
        double b;
        const char* tabs;
    } cases[] = {{160, "1 9.2"}, {300, "1 0.4"}};
    for (const Case& c : cases) {
        g_.profile = Double_T(84, c.b, 6, 8, 0);
        g_.throat[2] = g_.throat[6] = 0;
        g_.N_Ed = 10e3;
        Print_File pf;
        EXPECT_EQ(Check_Weld_Line_Section(&g_, pf.f, 1, 0, 1, 0), 0);
        const std::string t = pf.Text();
        EXPECT_TRUE(Contains(t, "#SHOWGRAFIC")) << c.b;
        EXPECT_TRUE(Contains(t, "╬HBerechnungsquerschnitt:\n"_cp));
        EXPECT_TRUE(Contains(t, c.tabs)) << t;
    }
}

// The sketch of the calculation cross-section: every weld and point number
// stands clear of the other labels and of the points' marks.  Welds on all
// eight lines of the HE 200 A (outer and inner flange faces, both web
// faces): a flange's outer and inner weld end 10 mm apart, 0.5 mm on the
// paper at 20 mm per cm.  Once more with the shear centre 2 mm under the
// centroid (a section of unequal flanges): at the drawing's 45.2 mm per cm
// its dot 0.044 cm under the centroid's, less than the letters' 0.25 cm,
// and so the "M" one letter height under the "S", clear of it and of the
// numbers.
TEST_F(Weld_Group_Test, SketchLabelsStandClearOfEachOtherAndOfTheMarks) {
    for (double& a : g_.throat) a = 5;
    g_.N_Ed = 10e3;
    g_.M_y_Ed = 20e6;
    for (const double z_M : {0.0, 2.0}) {
        SCOPED_TRACE(z_M);
        g_.profile.z_M = z_M;
        Print_File pf;
        ASSERT_EQ(Check_Weld_Line_Section(&g_, pf.f, 1, 0, 1, 0), 0);
        const std::string t = pf.Text();
        // The first drawing after the heading holds the profile with its
        // centroid and shear centre, the second one, over it in the same
        // window, the welds.
        std::size_t at = t.find("Berechnungsquerschnitt");
        ASSERT_NE(at, std::string::npos);
        const std::size_t profile = t.find("#SHOWGRAFIC", at);
        at = t.find("#SHOWGRAFIC", profile + 1);
        ASSERT_NE(at, std::string::npos);
        struct Box {
            double x1, y1, x2, y2;
            std::string text;
        };
        std::vector<Box> labels;
        std::vector<std::array<double, 3>> marks;  // centre and radius (cm of paper)
        for (const std::size_t from : {profile, at}) {
            std::istringstream in(t.substr(from, t.find("\n -1\n", from) - from));
            for (std::string line; std::getline(in, line);) {
                std::istringstream l(line);
                int code = 0;
                if (!(l >> code)) continue;
                if (code == 9 || code == 10) {
                    double x, y, x2, y2;
                    int align;
                    l >> x >> y >> x2 >> y2 >> align;
                    const std::size_t open = line.find('\xAE'), close = line.find('\xAF');
                    const std::string text = line.substr(open + 1, close - open - 1);
                    // The viewer's text of 0.25 cm, a digit 0.15 cm wide.
                    const double w = 0.15 * text.size(), h = 0.25;
                    const int horizontal = (align - 200) & 7;
                    const double x1 = horizontal == 1 ? x : horizontal == 2 ? x - w / 2 : x - w;
                    labels.push_back({x1, y - h / 2, x1 + w, y + h / 2, text});
                } else if (code == 18 && from == at) {
                    int n = 0;
                    l >> n;
                    double sx = 0, sy = 0, xs[64], ys[64];
                    for (int i = 0; i < n && i < 64; ++i)
                        l >> xs[i] >> ys[i], sx += xs[i], sy += ys[i];
                    const double cx = sx / n, cy = sy / n;
                    double r = 0;
                    for (int i = 0; i < n && i < 64; ++i)
                        r = std::max(r, std::hypot(xs[i] - cx, ys[i] - cy));
                    if (n >= 8) marks.push_back({cx, cy, r});
                }
            }
        }
        // 8 weld numbers, 2 points each, "S", "y", "z" and the "M"
        ASSERT_GE(labels.size(), 8u + 16u + 3u + (z_M > 0 ? 1u : 0u));
        ASSERT_GE(marks.size(), 16u);
        // Up to a hundredth of a millimetre of the paper.
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Box& a = labels[i];
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const Box& b = labels[j];
                EXPECT_FALSE(a.x1 < b.x2 - 1e-3 && b.x1 < a.x2 - 1e-3 && a.y1 < b.y2 - 1e-3 &&
                             b.y1 < a.y2 - 1e-3)
                    << "\"" << a.text << "\" at " << a.x1 << " " << a.y1 << " over \"" << b.text
                    << "\" at " << b.x1 << " " << b.y1;
            }
            for (const auto& m : marks) {
                const double dx = std::max({a.x1 - m[0], 0.0, m[0] - a.x2});
                const double dy = std::max({a.y1 - m[1], 0.0, m[1] - a.y2});
                EXPECT_GE(std::hypot(dx, dy), m[2] - 1e-3)
                    << "\"" << a.text << "\" over the mark at " << m[0] << " " << m[1];
            }
        }
    }
}

}  // namespace
