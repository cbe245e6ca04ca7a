// Preload (EN 1993-1-8 3.6.1(2)), tension resistance (Table 3.4), spacing
// (Table 3.3), elongation length and the print block of a fastener.
#include <cmath>

#include "parts/bolt.h"
#include "parts/bolt_preload.h"
#include "parts_test.h"
#include "platform/cp850.h"

namespace {

// Size and grade are table indices, not dimensions: (6, 5) is M20 8.8, (6, 6) is M20 10.9 and (5,
// 0) is M16 4.6. The wrench flag is set ahead of Bolt_Check so that the check sees it; the caller
// gets a copy.
Bolt Checked_Bolt(int size, int grade, int large_wrench = 0) {
    Bolt b = Make_Bolt(size, grade);
    b.large_wrench = large_wrench;
    Bolt_Check(&b, nullptr, 0);
    return b;
}

TEST(Bolt_Preload, PreloadForces) {
    // M20 10.9: F_p,C = 0.7 * 1000 * 245 = 171.5 kN; / 1.1 = 155.9 kN.
    EXPECT_NEAR(Preload_Force(1000, 245, 0, nullptr, 0), 171500, 1e-6);
    Print_File p;
    // The third argument is the divisor. The call above passes 0 and gets the undivided 171.5 kN,
    // so 0 means no partial factor and not a division by zero.
    EXPECT_NEAR(Preload_Force(1000, 245, 1.1, p.f, 2), 171500 / 1.1, 1e-6);
    const std::string text = p.Text();
    EXPECT_TRUE(Contains(text, "F╬\\p,Cd╬r = 0.7"_cpv));
    EXPECT_TRUE(Contains(
        text, " / └╬\\M7╬r = 155.9 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²"_cpv));

    // M20 8.8: F_p,C* = 0.7 * 640 * 245.
    EXPECT_NEAR(Preload_Force_Yield(640, 245, nullptr, 0), 109760, 1e-6);
    Print_File q;
    // Half of 109760 N is 54880 N, printed as 54.9 kN. At level 0 just the result appears, so the
    // factor 0.7 must be absent.
    EXPECT_NEAR(Half_Preload_Force_Yield(640, 245, q.f, 0), 54880, 1e-6);
    EXPECT_TRUE(Contains(q.Text(), "F╬\\p,C╬r* = 54.9 kN"_cpv));
    EXPECT_FALSE(Contains(q.Text(), "0.7"));
    // With the values at level 2; the half force at level 1 with the rule
    // behind it, F_p,C* = 109.8 kN, but without the values.
    Print_File y;
    Preload_Force_Yield(640, 245, y.f, 2);
    EXPECT_TRUE(Contains(y.Text(), "F╬\\p,C╬r* = 0.7"_cpv));
    EXPECT_TRUE(
        Contains(y.Text(), "╬r = 109.8 kN,  f╬\\yb╬r = 640.0 N/mm²,  A╬\\s╬r = 245.0 mm²"_cpv));
    Print_File h;
    Half_Preload_Force_Yield(640, 245, h.f, 1);
    EXPECT_TRUE(Contains(h.Text(), "╬r* = 54.9 kN"_cpv));
    EXPECT_TRUE(Contains(h.Text(), "F╬\\p,C╬r* = 0.7"_cpv));
    EXPECT_TRUE(Contains(h.Text(), "╬r = 109.8 kN"_cpv));
    // The yield strength would print as 640.0, so its absence shows that level 1 leaves out the
    // line of values.
    EXPECT_FALSE(Contains(h.Text(), "640.0"));
}

TEST(Bolt_Tension, ResistanceTable34) {
    Annex_Rules rules(0);
    Bolt b = Checked_Bolt(6, 5);  // M20 8.8
    Print_File p;
    // 0.9 * 800 * 245 / 1.25 = 141.12 kN
    EXPECT_NEAR(Bolt_Tension_Resistance(&b, 0, 1.25, 1.1, p.f, 2), 141120, 1e-6);
    EXPECT_TRUE(Contains(p.Text(), "F╬\\t,Rd╬r = (k╬\\2╬r"_cpv));
    EXPECT_TRUE(Contains(p.Text(), "= 141.12 kN,  k╬\\2╬r = 0.90,  f╬\\ub╬r = 800.0 N/mm²"_cpv));

    Bolt sunk = b;
    // The countersunk head lowers k_2 from 0.9 to 0.63: 0.63 * 800 * 245 / 1.25 = 98784 N. The
    // change is made on a copy because b is used again below with 0.9.
    sunk.countersunk = 1;
    EXPECT_NEAR(Bolt_Tension_Resistance(&sunk, 0, 1.25, 1.1, nullptr, 0), 0.63 * 800 * 245 / 1.25,
                1e-6);
    // With the second argument set to 1 the factor k_2 drops out: 800 * 245 / 1.25 = 156800 N.
    EXPECT_NEAR(Bolt_Tension_Resistance(&b, 1, 1.25, 1.1, nullptr, 0), 800 * 245 / 1.25, 1e-6);
    Print_File k;
    // A gamma_M2 of 1.0 turns the label from F_t,Rd into F_t,Rk: 0.9 * 800 * 245 = 176400 N. A
    // gamma_M2 of 0 gives the resistance 0 instead of an infinite value.
    Bolt_Tension_Resistance(&b, 0, 1.0, 1.1, k.f, 0);
    EXPECT_TRUE(Contains(k.Text(), "F╬\\t,Rk╬r = 176.40 kN"_cpv));
    EXPECT_EQ(Bolt_Tension_Resistance(&b, 0, 0.0, 1.1, nullptr, 0), 0.0);

    // Slip resistant 10.9: the design preload limits F_t,Rd.
    Bolt hv = Checked_Bolt(6, 6, 1);
    hv.slip_resistant = 1;
    Print_File s;
    // Tension alone would allow 0.9 * 1000 * 245 / 1.25 = 176.4 kN, but the preload 171.5 / 1.1 =
    // 155.9 kN is smaller and governs. The fifth argument is the divisor of the preload.
    EXPECT_NEAR(Bolt_Tension_Resistance(&hv, 0, 1.25, 1.1, s.f, 1), 171500 / 1.1, 1e-6);
    EXPECT_TRUE(Contains(s.Text(), "F╬\\t,Rd╬r = F╬\\p,Cd╬r"_cpv));
    // A given preload replaces the computed one and is still divided by 1.1: 110000 / 1.1 = 100000
    // N.
    hv.F_pC_given = 110000;
    EXPECT_NEAR(Bolt_Tension_Resistance(&hv, 0, 1.25, 1.1, nullptr, 0), 100000, 1e-6);

    // Rivet: 0.6 f_ur A_0 / gamma_M2.
    Bolt rivet;
    // No strength is set here, so the 330 N/mm² of the expected value come from the defaults. The
    // area is that of the hole, pi * 21² / 4 = 346.4 mm², which gives about 54.9 kN.
    Bolt_Init(&rivet);
    rivet.kind = kBolt_Rivet;
    rivet.d0 = 21;
    Bolt_Check(&rivet, nullptr, 0);
    EXPECT_NEAR(Bolt_Tension_Resistance(&rivet, 0, 1.25, 1.1, nullptr, 0),
                0.6 * 330 * 3.14159265358979 * 21 * 21 / 4 / 1.25, 1e-6);
}

TEST(Bolt_Spacing, MinimaAndMaximaOfTable33) {
    Annex_Rules rules(0);
    const Bolt b = Checked_Bolt(6, 5);  // d0 = 22
    Bolt slot = b;
    slot.hole_type = 2;
    const double e_min = 1.2 * 22;
    // The result is a sum of bits: 1 for a distance below its minimum, 2 for one above its
    // maximum. An e or p of 0 is not checked. The flag first picks the direction, with 2.2 d0 =
    // 48.4 mm for p1 and 2.4 d0 = 52.8 mm for p2. In the fifth row e = 90 exceeds 80 and p = 47.4
    // falls short of 48.4, hence 3. The first two rows enclose the tolerance: 0.0005 mm too little
    // passes, 0.002 mm does not.
    struct Case {
        const Bolt* bolt;
        double t, e, p;
        int first, result;
    } cases[] = {
        {&b, 10, e_min - 0.0005, 0, 1, 0},
        {&b, 10, e_min - 0.002, 0, 1, 1},
        {&b, 10, 80.002, 0, 1, 2},  // 4 t + 40 mm exceeded
        {&b, 10, 80.0, 0, 1, 0},
        {&b, 10, 90, 2.2 * 22 - 1, 1, 3},  // pitch below its minimum too
        {&b, 10, 0, 2.4 * 22 - 1, 0, 1},   // p2 >= 2.4 d0
        {&b, 10, 0, 141, 1, 2},            // 14 t = 140 mm
        {&b, 20, 0, 200, 1, 0},            // 200 mm
        {&slot, 10, 500, 0, 1, 0},         // no maximum for slots
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bolt_Check_Spacing(c.bolt, c.t, c.e, c.p, c.first, 0, nullptr, nullptr, 0, 0, 1),
                  c.result)
            << c.e << " " << c.p;

    // Weathering steel: max(8 t, 125 mm) and min(14 t, 175 mm).
    EXPECT_EQ(Bolt_Check_Spacing(&b, 20, 160.5, 0, 1, 1, nullptr, nullptr, 0, 0, 1), 2);
    // The edge distance lies exactly on max(80, 125) = 125 mm and passes. The 2 comes from the
    // pitch, 175 > min(140, 175) = 140 mm.
    EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 125, 175, 1, 1, nullptr, nullptr, 0, 0, 1), 2);

    Print_File p;
    Message_Capture window;
    // Only the edge distance fails, 20 < 26.4 mm; the pitch of 100 mm lies between 48.4 and 140
    // mm. The capture has to exist before this call to catch the message that goes to the window
    // besides the print.
    EXPECT_EQ(Bolt_Check_Spacing(&b, 10, 20, 100, 1, 0, nullptr, p.f, 1, 1, 1), 1);
    const std::string text = p.Text();
    EXPECT_TRUE(Contains(text, "Randabstand: ╬te╬\\1╬r = 20.0 mm "_cpv));
    EXPECT_TRUE(Contains(text, " 1.2"_cpv));
    EXPECT_TRUE(Contains(text, "d╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 20.0 mm < 4"_cpv));
    EXPECT_TRUE(Contains(text, "t + 40 mm = 80.0 mm  " + std::string(Markup_Error_Exclamation())));
    EXPECT_TRUE(Contains(text, "Lochabstand: ╬tp╬\\1╬r = 100.0 mm > 2.2"_cpv));
    EXPECT_TRUE(Contains(window.Text(), "Schraubenabstand e1 < 1.2*d0 = 26.4 mm"));
}

TEST(Bolt_Elongation, LengthOfTable611) {
    Annex_Rules rules(0);
    const Bolt hv = Checked_Bolt(6, 6, 1);  // two washers t_p 4, t_k 12.5, t_m 16
    // Both washers count with their full thickness, head and nut with half of theirs: 40 + 8 +
    // 14.25 = 62.25 mm.
    EXPECT_NEAR(Bolt_Elongation_Length(&hv, 40, nullptr, 0), 40 + 2 * 4 + (12.5 + 16) / 2, 1e-9);
    const Bolt normal = Checked_Bolt(6, 5);  // one washer t_p 3, t_m 19
    Print_File p;
    EXPECT_NEAR(Bolt_Elongation_Length(&normal, 40, p.f, 2), 40 + 3 + (12.5 + 19) / 2, 1e-9);
    EXPECT_TRUE(Contains(p.Text(), "Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r"_cpv));
    Bolt sunk = normal;
    sunk.countersunk = 1;
    sunk.t_ks = 8;
    // The half head thickness falls away for a countersunk bolt, leaving 40 + 3 + 9.5 = 52.5 mm.
    // The t_ks of 8 has no part in the expected length.
    EXPECT_NEAR(Bolt_Elongation_Length(&sunk, 40, nullptr, 0), 40 + 3 + 19 / 2.0, 1e-9);
}

TEST(Bolt_Print, BlockWithElongationInPercent) {
    Annex_Rules rules(0);
    const Bolt hv = Checked_Bolt(6, 6, 1);
    Print_File p;
    // This call prints the block with one item per line. The call for the plain bolt below runs
    // the items together behind "Schraube:", separated by commas.
    Bolt_Print(&hv, 1, 0x40, p.f, 1);
    const std::string text = p.Text();
    EXPECT_TRUE(Contains(text, "Festigkeitsklasse 10.9\n"));
    EXPECT_TRUE(Contains(text, "Bruchdehnung ¥╬\\ub╬r = 9.0 %\n"_cpv));
    EXPECT_TRUE(Contains(text, "Schraubengröße M20\n"_cpv));
    EXPECT_TRUE(Contains(
        text,
        "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft F╬\\p,C╬r* = 0.7"_cpv));
    EXPECT_TRUE(
        Contains(text, "Nennlochspiel úd = 2.0 mm  ê  Lochdurchmesser d╬\\0╬r = 22.0 mm\n"_cpv));
    EXPECT_TRUE(Contains(text, "Unterlegscheibe beidseitig\n"));
    EXPECT_TRUE(Contains(text, "Gewinde in der Scherfuge\n"));

    // With the normal wrench size the note on the preload changes: it quotes a force against
    // loosening with the factor 0.5, where the HV bolt above has the standard preload with 0.7.
    const Bolt plain = Checked_Bolt(5, 0);
    Print_File s;
    Bolt_Print(&plain, -1, 0, s.f, 0);
    EXPECT_TRUE(Contains(
        s.Text(),
        "Schraube: Festigkeitsklasse 4.6, Schraubengröße M16, normale Schlüsselweite (zur Info: Vorspannkraft gegen Lockern 0.5"_cpv));
}

}  // namespace
