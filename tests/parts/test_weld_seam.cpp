// Weld seam: strengths to EN 1993-1-8 4.5.3, effective length, geometric
// rules with and without the German national annex, file section, print.
#include <cmath>

#include "parts/weld_test.h"

namespace {

class Weld_Seam_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        OLI_Reset_Stream();
        EC3_Condition_Hint_Pending = 0;
    }
    void TearDown() override { EC3_Condition_Hint_Pending = 0; }
};

Weld_Seam Fillet(double a) {
    Weld_Seam w;
    Weld_Seam_Defaults(&w);
    w.a = a;
    return w;
}

// ---- Strengths ----------------------------------------------------------------

TEST_F(Weld_Seam_Test, GoverningPlateGivesTheStrengths) {
    Annex_Rules rules(0);
    const Plate s355 = Steel_Plate(2, 10.0), s235 = Steel_Plate(0, 10.0);
    // S235 governs in either order: f_u 360, beta_w 0.8 (Table 4.1).
    for (auto [p1, p2] : {std::pair{&s355, &s235}, std::pair{&s235, &s355}}) {
        EXPECT_NEAR(Weld_Shear_Strength(p1, p2, 1.25, nullptr, 0), 360.0 / std::sqrt(3.0) / 1.0,
                    1e-9);
        EXPECT_NEAR(Weld_Strength_Condition1(p1, p2, 1.25, nullptr, 0), 360.0, 1e-9);
    }
    Print_File out;
    const double f_vw = Weld_Shear_Strength(&s355, &s235, 1.25, out.f, 2);
    EXPECT_NEAR(f_vw, 207.846, 1e-3);
    EXPECT_TRUE(
        Contains(out.Text(),
                 "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = "
                 "207.8 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80\n"_cp));
}

TEST_F(Weld_Seam_Test, GermanAnnexTakesTheUltimateStrengthUpTo40mm) {
    // S355 at 50 mm: f_u 470 of 40 < t <= 80, under NA-DE 490 of t <= 40.
    const Plate thick = Steel_Plate(2, 50.0);
    for (auto [variant, f_u] : {std::pair{0, 470.0}, std::pair{1, 490.0}}) {
        Annex_Rules rules(variant);
        EXPECT_NEAR(Weld_Strength_Condition1(&thick, &thick, 1.25, nullptr, 0), f_u / (0.9 * 1.25),
                    1e-9)
            << variant;
    }
}

TEST_F(Weld_Seam_Test, GoverningStrengthOfThinAndThickPlates) {
    // The plate of the lower f_u governs (p1 on a tie); S355 at 50 mm has
    // f_u 470 (40 < t <= 80), under NA-DE 490 of t <= 40 as the 20 mm plate;
    // S235 at 10 mm 360 with beta_w 0.8 (S355 0.9).
    const Plate thin = Steel_Plate(2, 20.0), thick = Steel_Plate(2, 50.0);
    const Plate s235 = Steel_Plate(0, 10.0);
    struct Case {
        const Plate *p1, *p2;
        int variant;
        double f_u, beta_w;
    } cases[] = {
        {&thin, &thick, 0, 470.0, 0.9},   {&thin, &thick, 1, 490.0, 0.9},
        {&thick, &thin, 0, 470.0, 0.9},   {&thick, &thin, 1, 490.0, 0.9},
        {&thick, &s235, 1, 360.0, 0.8},   {&s235, &thick, 0, 360.0, 0.8},
        {&thick, nullptr, 1, 490.0, 0.9}, {nullptr, &thick, 0, 470.0, 0.9},
    };
    for (const Case& k : cases) {
        Annex_Rules rules(k.variant);
        double f_u = -1.0, beta_w = -1.0;
        Weld_Governing_Strength(k.p1, k.p2, &f_u, &beta_w);
        EXPECT_EQ(f_u, k.f_u) << k.p1 << " " << k.p2 << " " << k.variant;
        EXPECT_EQ(beta_w, k.beta_w) << k.p1 << " " << k.p2 << " " << k.variant;
    }
}

TEST_F(Weld_Seam_Test, ZeroDivisorMakesTheMethodNotApplicable) {
    Annex_Rules rules(0);
    Plate aluminium = Steel_Plate(0, 10.0);
    aluminium.material.beta_w = 0.0;  // no correlation factor
    const Plate steel = Steel_Plate(0, 10.0);
    struct Case {
        const Plate* p;
        double gamma_M2;
    } cases[] = {{&aluminium, 1.25}, {&steel, 0.0}, {&steel, -1.0}};
    for (const Case& k : cases) {
        Print_File out;
        EXPECT_EQ(Weld_Shear_Strength(k.p, k.p, k.gamma_M2, out.f, 1), 0.0);
        EXPECT_EQ(Weld_Strength_Condition1(k.p, k.p, k.gamma_M2, out.f, 1), 0.0);
        EXPECT_TRUE(Contains(out.Text(), "Scherfestigkeit:  Verfahren nicht anwendbar"));
        EXPECT_FALSE(Contains(out.Text(), "inf"));
    }
}

// ---- Effective length ----------------------------------------------------------

TEST_F(Weld_Seam_Test, EffectiveLengthByKind) {
    Weld_Seam w = Fillet(5.0);
    w.l_w = 200.0;
    EXPECT_EQ(Weld_Effective_Length(&w, nullptr), 200.0);
    w.full_length = 0;  // end craters deducted
    EXPECT_EQ(Weld_Effective_Length(&w, nullptr), 190.0);
    w.kind = kWeld_Slot;
    w.d = 40.0;
    w.l = 100.0;
    EXPECT_EQ(Weld_Effective_Length(&w, nullptr), 120.0);
    w.kind = kWeld_Plug;
    EXPECT_EQ(Weld_Effective_Length(&w, nullptr), 100.0);

    // Statically not effective below 30 mm or 6a (4.5.1(2)).
    EXPECT_EQ(Weld_Check_Effective_Length(kWeld_Fillet, 0, 5.0, 30.0, nullptr, "", 0), 0);
    EXPECT_EQ(Weld_Check_Effective_Length(kWeld_Fillet, 0, 5.0, 29.9, nullptr, "", 0), 1);
    EXPECT_EQ(Weld_Check_Effective_Length(kWeld_Fillet, 0, 6.0, 35.0, nullptr, "", 0), 1);
    EXPECT_EQ(Weld_Check_Effective_Length(kWeld_Butt, 1, 6.0, 20.0, nullptr, "", 0), 0);
    Print_File out;
    Weld_Check_Effective_Length(kWeld_Fillet, 0, 6.0, 35.0, out.f, "", 0);
    EXPECT_TRUE(Contains(out.Text(),
                         "wirksame Nahtlänge l╬\\eff╬r = 35.0 mm < 6╬/.╬ra = 36.0 mm  "
                         "ê  statisch nicht wirksam"_cp));
    EXPECT_FALSE(Contains(out.Text(), "30 mm"));
}

// ---- Geometry ----------------------------------------------------------------

TEST_F(Weld_Seam_Test, FilletThroatRules) {
    struct Case {
        int variant;
        double t1, t2, a;
        int result, hint;
        const char* line;  // expected print-list text, UTF-8
        const char* absent;
    } cases[] = {
        // EN 1993-1-8 4.5.2(2): a >= 3 mm is a recommended condition.
        {0, 10, 10, 2.5, 0, 1,
         "Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  ╬{C 1 165 75 165}EC 3-Bedingung !!", "NA-DE"},
        // NA-DE t_max 16: a_min = sqrt(16) - 0.5 = 3.5 mm; 3.2 passes the 3 mm rule.
        {1, 16, 10, 3.2, 0, 1,
         "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 3.2 mm < a╬\\min╬r = "
         "t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm",
         "a╬\\min╬r = 3 mm"},
        // NA-DE t_max >= 30: a >= 5 mm with the red marker; the result and
        // the hint switch stay, the 3 mm line stays away.
        {1, 40, 10, 4.0, 0, 0,
         "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm",
         "a╬\\min╬r = 3 mm"},
        // NA-DE maximum 0.7 t_min is a warning only.
        {1, 10, 10, 7.5, 0, 0, "Nahtdicke a = 7.5 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm",
         "x-none"},
    };
    for (const Case& k : cases) {
        Annex_Rules rules(k.variant);
        EC3_Condition_Hint_Pending = 0;
        Message_Capture messages;
        Print_File out;
        Weld_Seam w = Fillet(k.a);
        EXPECT_EQ(Weld_Check_Geometry(&w, k.t1, k.t2, 0, 0, out.f, 1, "", 0), k.result) << k.a;
        EXPECT_EQ(EC3_Condition_Hint_Pending, k.hint) << k.a;
        const std::string text = out.Text();
        EXPECT_TRUE(Contains(text, *cp850::From_Utf8(k.line))) << k.a << text;
        EXPECT_FALSE(Contains(text, *cp850::From_Utf8(k.absent))) << k.a;
        if (k.t1 > 29.999) {
            EXPECT_TRUE(Contains(text, Markup_Error_Exclamation())) << text;
            EXPECT_TRUE(Contains(messages.Text(), "amin = 5.00 mm"));
        }
    }
    Annex_Rules rules(1);
    Print_File out;
    Weld_Seam w = Fillet(5.0);
    EXPECT_EQ(Weld_Check_Geometry(&w, 40, 10, 0, 0, out.f, 0, "", 1), 0);
    const std::string line =
        *cp850::From_Utf8("NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 5.0 mm");
    EXPECT_TRUE(Contains(out.Text(), line + " ¾ a╬\\min╬r = 5 mm  "_cp + Markup_Ok() + "\n"))
        << out.Text();
}

TEST_F(Weld_Seam_Test, PlateThicknessRules) {
    Annex_Rules rules(0);
    Message_Capture messages;
    Weld_Seam w = Fillet(3.0);
    EXPECT_EQ(Weld_Check_Geometry(&w, 2.0, 10.0, 0, 0, nullptr, 1, "", 0), 0);  // not checked
    EXPECT_EQ(Weld_Check_Geometry(&w, 3.0, 10.0, 0, 0, nullptr, 1, "", 0), 1);
    EXPECT_TRUE(Contains(messages.Text(), "Blechdicke t1 = 3.0 mm < 4 mm"));
    Print_File out;
    EXPECT_EQ(Weld_Check_Geometry(&w, 3.0, 10.0, 0, 1, out.f, 0, "", 1), 0);  // hollow section
    EXPECT_TRUE(Contains(out.Text(), "Hohlprofil: Blechdicke t╬\\1╬r = 3.0 mm > 2.5 mm"_cp));
}

TEST_F(Weld_Seam_Test, HoleLengthsAndFullPenetration) {
    Annex_Rules rules(0);
    Weld_Seam plug = Fillet(10.0);
    plug.kind = kWeld_Plug;
    plug.d = 20.0;
    plug.l = 10.0;
    plug.angle = 45.0;
    EXPECT_EQ(Weld_Check_Geometry(&plug, 10.0, 10.0, 0, 0, nullptr, 0, "", 0), 0);
    EXPECT_EQ(plug.l, 20.0);  // hole length corrected to d
    EXPECT_EQ(plug.angle, 90.0);

    Weld_Seam slot = plug;
    slot.kind = kWeld_Slot;
    slot.l = 40.0;
    slot.d = 40.0;
    EXPECT_EQ(Weld_Check_Geometry(&slot, 10.0, 10.0, 0, 0, nullptr, 0, "", 0), 1);

    // A fully penetrated butt weld is not checked, whatever the plates.
    Weld_Seam butt = Fillet(0.0);
    butt.kind = kWeld_Butt;
    butt.full_penetration = 1;
    butt.angle = 0.0;
    Print_File out;
    EXPECT_EQ(Weld_Check_Geometry(&butt, 1.0, 3.0, 0, 0, out.f, 1, "", 1), 0);
    EXPECT_EQ(butt.angle, 0.0);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(Weld_Seam_Test, PartialButtWeldInLineIsLimitedByPlateOneOnly) {
    Annex_Rules rules(0);
    // Plate 2 in line with the weld: t2' = t2 / sin 0 is unbounded, so only
    // plate 1 of the butt joint limits the throat (EN 1993-1-8 4.7.2).
    struct Case {
        int sides;
        double t1, a;
        int result;
        const char* line;  // UTF-8; none: no line at all
    } cases[] = {
        // Both sides, t1 > 15 mm: (t - 0.2 t)/2 = (20 - 4)/2 = 8 mm.
        {0, 20, 8.0, 0,
         "nicht durchgeschweißt: Nahtdicke a = 8.0 mm ‗ (t-út)/2 = 8.0 mm, t = 20.0 mm, "
         "út = 4.0 mm"},
        {0, 20, 8.1, 1, "Nahtdicke a = 8.1 mm > (t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm"},
        // One side: t - 0.2 t = 16 mm.
        {1, 20, 16.0, 0, "Nahtdicke a = 16.0 mm ‗ t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm"},
        {1, 20, 16.5, 1, "Nahtdicke a = 16.5 mm > t-út = 16.0 mm"},
        // Both sides, t1 <= 15 mm: (12 - 3)/2 = 4.5 mm.
        {0, 12, 4.6, 1, "Nahtdicke a = 4.6 mm > (t-út)/2 = 4.5 mm, t = 12.0 mm, út = 3.0 mm"},
        // No plate 1: nothing limits, the weld passes without a line.
        {0, 0, 9.0, 0, nullptr},
    };
    for (const Case& c : cases) {
        Weld_Seam w = Fillet(c.a);
        w.kind = kWeld_Butt;
        w.angle = 0.0;
        Print_File out;
        EXPECT_EQ(Weld_Check_Geometry(&w, c.t1, 10.0, c.sides, 0, out.f, 0, "", 1), c.result)
            << c.t1 << " " << c.a;
        if (c.line)
            EXPECT_TRUE(Contains(out.Text(), *cp850::From_Utf8(c.line))) << out.Text();
        else
            EXPECT_FALSE(Contains(out.Text(), "durchgeschwei")) << out.Text();
    }
    // One side at 90°: plate 2 across the weld, t - 0.2 t = 8 mm.
    Weld_Seam w = Fillet(8.5);
    w.kind = kWeld_Butt;
    w.angle = 90.0;
    EXPECT_EQ(Weld_Check_Geometry(&w, 0.0, 10.0, 1, 0, nullptr, 0, "", 0), 1);
    w.a = 8.0;
    EXPECT_EQ(Weld_Check_Geometry(&w, 0.0, 10.0, 1, 0, nullptr, 0, "", 0), 0);
    // Angle measured from the other face: 90° puts plate 2 in line, and
    // without plate 1 no limit is left.
    w.a = 20.0;
    EXPECT_EQ(Weld_Check_Geometry(&w, 0.0, 10.0, 2, 0, nullptr, 0, "", 0), 0);
}

// ---- File section and print ----------------------------------------------------

TEST_F(Weld_Seam_Test, SectionRoundTripAndOlderVersions) {
    Weld_Seam w = Fillet(5.0), back;
    w.e = 1.5;
    w.l_w = 120.0;
    w.angle = 60.0;
    Weld_Seam_Init(&back);
    const std::string text = Round_Trip(w, back, Weld_Seam_Write, Weld_Seam_Read, Weld_Seam_Equal);
    EXPECT_EQ(text.substr(0, 4), Version_Line(kWeld_Seam_File_Version) + " ");

    struct Case {
        const char* text;
        int result;
        double l_w, e;
        int full_length;
    } cases[] = {
        {" 0\n 2 6.0 0 0 1 0 90.0\n", 0, 0.0, 0.0, 0},
        {" 1\n 0 4.0 0 0 0 0 90.0 150.0 1\n", 0, 150.0, 0.0, 1},
        {" 2\n 0 4.0 0 0 0 0 90.0 150.0 1 2.5\n", 0, 150.0, 2.5, 1},
        {" 2\n 0 4.0 0 0 0 0 90.0 150.0 1\n", 1, 150.0, 0.0, 1},    // short
        {" 3\n 0 4.0 0 0 0 0 90.0 150.0 1 2.5\n", 1, 0.0, 0.0, 0},  // newer
    };
    for (const Case& k : cases) {
        Message_Capture messages;
        Weld_Seam r = Fillet(9.0);
        r.e = 7.0;
        Read_Stream in(k.text);
        EXPECT_EQ(Weld_Seam_Read(in.f, &r), k.result) << k.text;
        if (k.result) continue;
        EXPECT_EQ(r.l_w, k.l_w);
        EXPECT_EQ(r.e, k.e);
        EXPECT_EQ(r.full_length, k.full_length);
    }
}

TEST_F(Weld_Seam_Test, SeamDescription) {
    struct Case {
        Weld_Seam w;
        int sides, mode;
        const char* line;  // UTF-8
    } cases[] = {
        {{kWeld_Fillet, 4.0, 0, 200.0, 90.0, 0, 0, 0, 1},
         0,
         0,
         "Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll "
         "ausgeführt)\n"},
        {{kWeld_Fillet, 4.0, 0, 200.0, 60.0, 0, 0, 0, 1},
         0,
         2,
         "Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll "
         "ausgeführt),\n"
         " Öffnungswinkel ┌ = 60° / 120°\n"},
        {{kWeld_Butt, 0.0, 0, 0.0, 0.0, 0, 0, 1, 0}, 1, 0, "Stumpfnaht (durchgeschweißt), Stoß\n"},
        {{kWeld_Plug, 12.0, 0, 0.0, 90.0, 22.0, 0, 0, 0},
         1,
         1,
         "Dicke der Lochschweißung a = 12.0 mm\n"},
        {{kWeld_Fillet, 5.0, 2.0, 0.0, 90.0, 0, 0, 0, 0},
         1,
         0,
         "Kehlnaht, einseitig, wirks. Nahtdicke a = 5.0 mm\n"
         " Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 3.6 mm\n"},
    };
    for (const Case& k : cases) {
        Print_File out;
        Weld_Print_Seam(&k.w, k.sides, 0, out.f, k.mode);
        EXPECT_TRUE(Contains(out.Text(), *cp850::From_Utf8(k.line))) << k.line << out.Text();
    }
    Print_File none;
    Weld_Seam plug = cases[3].w;
    Weld_Print_Seam_If(&plug, 1, 0, none.f, 2);  // modes 2 and 3: fillet and butt only
    EXPECT_EQ(none.Text(), "");
}

}  // namespace
