// Flange splice of a cover-plate splice for one beam side and one flange:
// the beam flange at the splice, the outer and the inner cover plates and
// the beam flange of the plate width (basic component 9), the flange bolts
// in shear (11) and in bearing along the beam (12).
#include <algorithm>
#include <array>
#include <cmath>

#include "jointchecks/cover_plate_splice.h"
#include "jointchecks/splice_common.h"
#include "parts/buckling_premises.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

using namespace splice;

namespace {

// Working state of one Check_Splice_Side call, passed through all steps. It holds references into
// the connection and the result, so it must not outlive them. Opening sets f_a and f_i for Plates,
// and Bolt_Forces fills T for the shear and bearing checks, which fixes the order of the steps. A
// failing step sets status to 1 and the next ones still run.
struct Flange {
    const Joint_Connection& c;
    const Splice_Plate_Set& set;
    const Splice_Bolt_Group& g;
    const Steel_Profile& beam;
    Splice_Part_Results& part;
    double gamma_M0, gamma_M2, gamma_M3;
    int side;
    FILE* file;
    int level, sketches, extra, intermediate;
    bool printing;  // file and level >= 1
    int status = 0;
    double N_f = 0.0;
    double b_f = 0.0, t_f = 0.0;  // beam flange at the position
    double f_a = 1.0, f_i = 0.0;  // shares of the outer plate and of one inner plate
    double scale = 0.0;           // of the outer plate's sketch
    int n1 = 0, n2 = 0, n = 0;    // n: bolts of both sides of the web
    double filler = 0.0;          // of the bolts in shear
    std::array<double, kSplice_Max_Bolts> y{}, z{}, Ty{}, Tz{}, T{};
    // Counts from 1, so slot(4) is part.slot[3]. Slots 4 to 7 are assigned by Beam_Flange; slots 8
    // to 11 are only raised, so the values they hold on entry take part in the maximum.
    double& slot(int k) { return part.slot[k - 1]; }
    double d0() const { return g.bolt.d + g.bolt.delta_d; }
};

const char* Zug_Druck(double N) {
    // Positive N is tension; a force of about zero counts as compression.
    return N > 0.001 ? "Zug" : "Druck";
}

// Filler thickness of this side (positive packing belongs to "rechts").
double Filler(int side, double t) {
    // One signed packing value never fills both sides: t = 3 gives 3 for kSplice_Rechts and 0 for
    // the other side, t = -3 the reverse.
    if (side == kSplice_Rechts) return t > 0.001 ? t : 0.0;
    return t < -0.001 ? -t : 0.0;
}

// Writes the heading and settles how the flange force divides between the cover plates. The shares
// are set with or without a file, because Plates divides the resistances by them.
void Opening(Flange& k, const char* name, bool plates) {
    FILE* f = k.file;
    if (k.printing) {
        Space();
        OLI_End_Text(f);
        OLI_reserveSpaceCM(f, 3.0f);
        Oli_Heading(f, Oli_Heading_Level, "%s", name);
        Space();
        // The address tells which flange this is: k.set refers to one of the connection's two
        // plate sets, not to a copy.
        OLI_Printf(f, "%sSchnittgrößen im Flansch: N = N╬\\%s╬r = %.2lf kN\n"_cp, Pre(),
                   &k.set == &k.c.cover_plates_top ? "fo" : "fu", k.N_f * 0.001);
    } else if (f && k.level == 0) {
        OLI_End_Text(f);
        OLI_reserveSpaceCM(f, 3.0f);
        OLI_Printf(f, "%s╬H╬_%s\n"_cp, Pre(), name);
    }
    if (!plates) {
        if (k.printing) OLI_Printf(f, "%sDruckkraftübertragung über Kontakt\n"_cp, Pre());
        k.f_a = 1.0, k.f_i = 0.0;
    } else if (k.set.inner_present) {
        // The force divides in proportion to the areas, with the inner plate counted twice. An
        // outer plate of 10 x 200 and inner plates of 10 x 80 give A = 2000 + 2 * 800 = 3600, f_a
        // = 0.556 and f_i = 0.222, and f_a + 2 f_i = 1.
        const double A_a = k.set.outer.t * k.set.outer.b, A_i = k.set.inner.t * k.set.inner.b;
        const double A = A_a + 2 * A_i;
        k.f_a = A > 0.001 ? A_a / A : 0.0;
        k.f_i = A > 0.001 ? A_i / A : 0.0;
        // Without usable areas the outer plate takes one half and each inner plate a quarter,
        // which again adds up to 1 and keeps the shares from being zero.
        if (k.f_a < 0.001 && k.f_i < 0.001) k.f_a = 0.5, k.f_i = 0.25;
        if (k.printing)
            OLI_Printf(f,
                       "%sLastanteile: Außenlasche f╬\\a╬r = %.1lf%%,  je Innenlasche f╬\\i╬r = "
                       "%.1lf%%\n"_cp,
                       Pre(), double(float(k.f_a * 100)), double(float(k.f_i * 100)));
    }
    if (f && k.level >= 2) Space();
}

// Stress of the beam flange: compression and tension from the net section,
// tension on the gross flange when the net section does not govern
// (EN 1993-1-1 6.2.5(4)) under a web moment.
void Beam_Flange(Flange& k, double stress, double M_w) {
    FILE* f = k.file;
    const Steel_Profile& p = k.beam;
    const double A_f = k.b_f * k.t_f;
    if (f) {
        OLI_Printf(f, "%s╬HTräger\n"_cp, Pre());
        if (k.level >= 2) OLI_Printf(f, "%s╬_%s\n"_cp, Pre(), Zug_Druck(k.N_f));
    }
    // The stress handed in is taken as the net section value and stays in force unless the
    // comparison below shows that the holes may be ignored.
    double sigma = std::fabs(stress);
    bool from_net = true;
    const double b_p = k.set.outer.b;
    // The comparison is made only in tension and when the lever arm |M_w / N_f| exceeds a tenth of
    // the plate width. With b_p = 200 and N_f = 300000 N, M_w = 9000000 N mm gives 30 mm > 20 mm
    // and enters; 5000000 N mm gives 16.7 mm and does not.
    if (k.N_f > 0.001 && std::fabs(M_w) > 0.001 && std::fabs(M_w / k.N_f) > 0.1 * b_p) {
        // n2 holes lie on either side of the web. A flange of 200 x 15 with n2 = 1 and d0 = 22 has
        // A_net = 3000 - 660 = 2340 mm². With f_u = 360, f_y = 235, gamma_M2 = 1.25 and gamma_M0 =
        // 1.0, R_net = 606.5 kN is below R = 705 kN, so the holes count and sigma keeps the net
        // value.
        const double A_net = A_f - 2 * k.t_f * k.n2 * k.d0();
        const double R_net = 0.9 * p.material.f_u * A_net / k.gamma_M2;
        const double R = p.material.f_y * A_f / k.gamma_M0;
        const bool holes = R_net < R - 0.001;
        if (k.printing) {
            OLI_Printf(f,
                       "%sA╬\\f,net╬r%s0.9%sf╬\\u╬r/└╬\\M2╬r = %.2lf kN  %s  "
                       "A╬\\f╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp,
                       Pre(), Times_Sign, Times_Sign, R_net * 0.001,
                       Relation_Sign_Le(float(R_net), float(R)), Times_Sign, R * 0.001);
            if (k.level != 1)
                OLI_Printf(f, ",  A╬\\f,net╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²"_cp, A_net * 0.01,
                           A_f * 0.01);
            OLI_Printf(f, "%s",
                       holes ? "  ê  Lochabzug berücksichtigen\n"_cp : "  ê  kein Lochabzug\n"_cp);
        }
        if (!holes) {
            // The gross stress uses the flange force alone; the guard gives 0 for a flange without
            // area.
            sigma = A_f > 0.001 ? std::fabs(k.N_f) / A_f : 0.0;
            from_net = false;
        }
    }
    const double sigma_Rd = Div_Values(p.material.f_y, k.gamma_M0);
    const double U = Utilisation(sigma, sigma_Rd);
    k.slot(4) = U;
    // Only a normal stress is checked here, so slots 5 and 6 are cleared and slot 7, the total,
    // repeats slot 4 including the failure mark.
    k.slot(5) = k.slot(6) = 0.0;
    k.slot(7) = U < -0.1 ? U : std::max(U, 0.0);
    if (U < -0.1) k.status = 1;
    if (k.printing) {
        OLI_Printf(f, "%smaximale Normalspannung:  ╠╬\\x╬r"_cp, Pre());
        if (from_net)
            OLI_Printf(f, " = %.2lf N/mm² (s.o.)\n"_cp, sigma);
        else
            OLI_Printf(f, " = N/A = %.2lf N/mm²\n"_cp, sigma);
        if (k.level != 1 && U > 0.001)
            OLI_Printf(f, "%szulässige Normalspannung: ╠╬\\Rd╬r = %.2lf N/mm²\n"_cp, Pre(),
                       sigma_Rd);
        Nachweis(f);
        if (U > 0.001 || U < -0.1)
            Verdict_Stress(f,
                           "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = "
                           "%.3lf  %s  1  %s\n"_cp,
                           sigma, sigma_Rd, U);
    } else if (f && k.level == 0) {
        Nachweis(f);
        Verdict_Total(f, U);
    }
}

// The plate whose share of the flange force a resistance line shows.
enum class Share_Of { Outer_Plate, Inner_Plates, None };

// Verdict lines of a plate in compression and in tension, by Share_Of.
constexpr Verdict_Format kPlate_Verdict[2][3] = {
    {"╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
     "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r/f╬\\i╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
     "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp},
    {"╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
     "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r/f╬\\i╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
     "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp},
};

// One plate of the flange with basic component 9; share: of the force
// (0: the beam flange, no share in the line).
void Plate_Check(Flange& k, Gk09_Record& g, int slot, double share, Share_Of share_of,
                 bool own_sketch) {
    // Runs one plate through input check, sketch, computation and verdict. The caller has to fill
    // g completely, including b_net in tension. If the input check or the computation fails, the
    // slot keeps its value and only status reports the failure.
    FILE* f = k.file;
    if (Gk09_Check_Input(&g, f, k.extra, 0) != 0) {
        Print_Datacheck_Error(f, "");
        k.status = 1;
        return;
    }
    if (f && k.sketches) {
        // A plate with its own sketch scale passes 0.0 and leaves its scale in k.scale; the inner
        // plates then pass a tenth of it. The outer plate therefore has to be checked before them.
        const double S = Sketch_Plate(f, &g, own_sketch ? 0.0 : 0.1 * k.scale);
        if (own_sketch) k.scale = S;
    }
    if (f && k.level >= 2 && g.tension && g.b_net > 0.1)
        OLI_Printf(f,
                   "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  "
                   "úb = 2%sn╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n"_cp,
                   Pre(), g.b_net, g.t, Times_Sign, Times_Sign, g.b - g.b_net);
    if (Gk09_Compute(&g, k.level > 0 ? f : nullptr, k.level > 1) != kComponent_Computed) {
        k.status = 1;
        return;
    }
    Nachweis(f);
    const bool tension = g.tension != 0;
    // The resistance is divided by the share instead of reducing the force, so the line shows the
    // full flange force. With N_f = 500 kN, share = 0.5 and N_t_Rd = 300 kN, R = 600 kN and U =
    // 0.833, the same as 250 / 300.
    const double R = (tension ? g.N_t_Rd : g.N_c_Rd) / (share > 0.0 ? share : 1.0);
    // Turns a compressive force positive, since Utilisation would otherwise yield a negative ratio
    // that reads as a failure.
    const double E = tension ? k.N_f : -k.N_f;
    const double U = Utilisation(E, R);
    Verdict_kN(f, kPlate_Verdict[tension][static_cast<int>(share_of)], E, R, U);
    // Raised and not assigned, because the outer plate and the beam flange share slot 8.
    Raise(&k.slot(slot), U);
    if (U < -0.001) k.status = 1;
}

void Plate_Heading(Flange& k, const char* name, bool always) {
    FILE* f = k.file;
    // The outer plate passes always and keeps its heading at level 0; the other plates have theirs
    // from level 1 on.
    if (!f || (!always && k.level < 1)) return;
    if (k.level >= 2) Space();
    OLI_Printf(f, "%s╬H%s\n"_cp, Pre(), name);
    if (k.level >= 2) OLI_Printf(f, "%s╬_%s\n"_cp, Pre(), Zug_Druck(k.N_f));
}

void Plates(Flange& k) {
    const Splice_Plate_Set& s = k.set;
    // One record serves the three checks in turn. Factors, load direction, category C and the
    // length set for the outer plate carry over to the inner plates, while material, t, b and
    // b_net have to be set anew for every plate.
    Gk09_Record g;
    Gk09_Init(&g);
    g.standard = 0;
    g.gamma_M0 = k.gamma_M0;
    g.gamma_M2 = k.gamma_M2;
    const double b_p = s.outer.b;
    const bool tension = k.N_f > 0.001;
    g.tension = tension ? 1 : 0;
    g.compression = tension ? 0 : 1;
    g.cls = 1;
    // Slip-resistant bolts: each plate's net section also to A_net f_y/γ_M0.
    g.category_C = tension && Category_C(k.g.bolt) ? 1 : 0;

    Material_Copy(&s.outer.material, &g.material);
    g.t = s.outer.t, g.b = b_p, g.l = 2 * b_p;
    // The outer plate spans the web and loses the holes of both sides: b_p = 200, n2 = 1 and d0 =
    // 22 leave 156 mm. In compression b_net stays 0, as the holes are not deducted.
    g.b_net = tension ? b_p - 2 * k.n2 * k.d0() : 0.0;
    Plate_Heading(k, s.inner_present ? "Außenlasche"_cp : "Lasche", true);
    Plate_Check(k, g, 8, k.f_a, Share_Of::Outer_Plate, true);

    if (s.inner_present) {
        Material_Copy(&s.inner.material, &g.material);
        g.t = s.inner.t, g.b = s.inner.b;
        // An inner plate lies on one side of the web and loses n2 holes only: a width of 80 mm
        // with one hole of 22 mm leaves 58 mm.
        g.b_net = tension ? s.inner.b - k.n2 * k.d0() : 0.0;
        Plate_Heading(k, "Innenlaschen", false);
        Plate_Check(k, g, 9, k.f_i, Share_Of::Inner_Plates, false);
    }

    // The beam flange with the plate width; in tension through the same
    // holes as the outer plate: N_t,Rd = min(A f_y/γ_M0, 0.9 A_net f_u/γ_M2)
    // (EN 1993-1-1 6.2.3), with category C bolts also A_net f_y/γ_M0.
    Material_Copy(&k.beam.material, &g.material);
    g.t = k.t_f, g.b = b_p, g.l = 2 * b_p;
    g.b_net = tension ? b_p - 2 * k.n2 * k.d0() : 0.0;
    // In compression the flange's class follows from its own width to thickness ratio and replaces
    // the class 1 used for the cover plates. This has to stay behind their checks, since the
    // record is shared.
    if (!tension) {
        g.cls =
            Check_Plate_Ratio(1, b_p, k.t_f, k.beam.material.f_y, -k.N_f, k.gamma_M0, nullptr, 0);
        if (g.cls == 4) g.b_eff = b_p;
    }
    Plate_Heading(k, "Trägerflansch"_cp, false);
    Plate_Check(k, g, 8, 0.0, Share_Of::None, true);
}

// Sets the bolt coordinates for both sides of the web and fills T, the force per bolt. Both later
// bolt checks read T, so this must run before them.
void Bolt_Forces(Flange& k) {
    FILE* f = k.file;
    if (f) {
        if (k.level >= 2) Space();
        OLI_Printf(f, "%s╬HSchrauben\n"_cp, Pre());
    }
    const double sb = k.side == kSplice_Rechts ? -1.0 : 1.0;
    const double b_p = k.set.outer.b;
    for (int i = 0; i < k.n1; ++i)
        for (int j = 0; j < k.n2; ++j) {
            // The first half of the arrays holds one side of the web row by row, the second half
            // its mirror images from the end backwards. With n1 = n2 = 2 and n = 8, row 0 and
            // column 1 give m = 1, mirrored at index 6, so the indices 0 to 7 are each filled
            // once.
            const int m = i * k.n2 + j;
            // Measured from the middle of the splice: gap_pitch = 90 and p1 = 70 put the rows at
            // 45 and 115 mm, with negative sign for kSplice_Rechts.
            k.y[m] = sb * (k.set.gap_pitch / 2 + i * k.g.p1);
            k.z[m] = k.g.e2 + j * k.g.p2;
            // The mirror image across the web, in reverse order.
            k.y[k.n - 1 - m] = k.y[m];
            k.z[k.n - 1 - m] = b_p - k.z[m];
        }
    // The sign follows the side: a tensile N_f stays positive for kSplice_Rechts and turns
    // negative for the other side.
    const double N = -sb * k.N_f;
    // The mirrored bolts lie symmetrically about b_p / 2, so the force acts on the axis of
    // symmetry of the group.
    const double z_N = static_cast<float>(b_p / 2);
    if (k.level >= 2) {
        const bool inter = f && k.intermediate;
        if (f) {
            static const double tabs[5] = {12, 25, 38, 53, 68};
            OLI_Set_Tabs(2, nullptr, tabs, 5);
            if (inter) OLI_Printf(f, "%s╬_Punktequerschnitt\n"_cp, Pre());
        }
        Indent indent(inter);
        // From level 2 on there is one call per bolt, which returns its force and components;
        // below, a single call with index -1 gives one force that is used for all bolts.
        for (int m = 0; m < k.n; ++m)
            k.T[m] = Print_Bolt_Group_Max_Force(k.n, k.y.data(), k.z.data(), nullptr, N, 0.0, 0.0,
                                                0.0, z_N, m, 0, &k.Ty[m], &k.Tz[m], nullptr,
                                                inter ? f : nullptr, m == 0 ? 1 : 0);
    } else {
        FILE* out = f && k.level == 1 && k.intermediate ? f : nullptr;
        const double T =
            Print_Bolt_Group_Max_Force(k.n, k.y.data(), k.z.data(), nullptr, N, 0.0, 0.0, 0.0, z_N,
                                       -1, 0, nullptr, nullptr, nullptr, out, 0);
        // The later checks index T by bolt, so the single value is copied to every entry. Tz keeps
        // its initial 0.
        for (int m = 0; m < k.n; ++m) k.T[m] = k.Ty[m] = T;
    }
}

void Bolts_In_Shear(Flange& k) {
    FILE* f = k.file;
    if (f) OLI_Printf(f, "%s╬_Abscheren\n"_cp, Pre());
    Indent indent(f != nullptr);
    Gk11_Record g;
    // With inner plates the flange lies between two layers and the bolts have two shear planes,
    // otherwise one. The filler is the larger one of this side, chosen in Check_Splice_Side.
    Bolt_Shear_Record(&g, k.g, k.set, k.c.beam_gap, k.filler, k.set.inner_present ? 2 : 1,
                      Splice_Slip_Class(k.c), k.gamma_M2, k.gamma_M3);
    if (!Bolt_Shear_Resistance(&g, f, k.level, k.extra, k.sketches)) {
        k.status = 1;
        return;
    }
    const double U = Shear_Verdict(f, k.T.data(), k.n, g.F_v_Rd, k.intermediate && k.level >= 2);
    Raise(&k.slot(10), U);
    if (U < -0.001) k.status = 1;
}

// Bearing resistance of bolt m (one side of the web) along the beam:
// the beam flange against the outer and inner plates together.  false
// when a resistance could not be computed.
bool Bearing_Of_Bolt(Flange& k, int m, FILE* f, double* scale, double* U) {
    // Undoes the numbering m = i * n2 + j of Bolt_Forces and holds for the first half of the bolts
    // only. n2 must not be 0, which the loop over n1 * n2 bolts ensures.
    const int i = m / k.n2, j = m % k.n2;
    const Splice_Bolt_Group& g = k.g;
    const Splice_Plate_Set& s = k.set;
    const double w = s.p2_across, a_c = s.gap_pitch;
    // In row n1 - 1 the pitch across the gap also limits the spacing in the plates: p1 = 70 with
    // gap_pitch = 90 gives 70, p1 = 100 gives 90. A single row has gap_pitch as its only spacing.
    const double p1_plates = k.n1 >= 2 ? (i == k.n1 - 1 ? std::min(g.p1, a_c) : g.p1) : a_c;
    // The same rule across the beam, with the distance w over the web as the neighbour of the last
    // column.
    const double p2 = k.n2 >= 2 ? (j == k.n2 - 1 ? std::min(g.p2, w) : g.p2) : w;
    // An inner plate has two long edges. A single column takes the smaller of e2 and e2_far; with
    // several columns the first takes e2, the last e2_far, and those between get 0.0 because they
    // have no edge beside them.
    const double e2_inner = j == 0          ? (k.n2 == 1 ? std::min(g.e2, g.e2_far) : g.e2)
                            : j == k.n2 - 1 ? g.e2_far
                                            : 0.0;
    struct Part {
        const char* name;
        const Plate* plate;  // none: the beam flange
        int planes;
        double filler, e1, e2, p1;
    };
    const int planes = s.inner_present ? 2 : 1;
    // The beam flange is wider than the plate by (b_f - b) / 2 on either side, which adds to its
    // edge distance: b_f = 220, b = 200 and e2 = 40 give 50 mm. It alone gets both shear planes
    // and the governing filler; each plate has one plane and its own filler.
    const Part parts[3] = {{"Flansch", nullptr, planes, k.filler, i == k.n1 - 1 ? g.e1_joint : 0.0,
                            j == 0 ? (k.b_f - s.outer.b) / 2 + g.e2 : 0.0, k.n1 >= 2 ? g.p1 : 0.0},
                           {"Außenlasche"_cp, &s.outer, 1, Filler(k.side, s.dt_outer),
                            i == 0 ? g.e1 : 0.0, j == 0 ? g.e2 : 0.0, p1_plates},
                           {"Innenlaschen", &s.inner, 1, Filler(k.side, s.dt_inner),
                            i == 0 ? g.e1 : 0.0, e2_inner, p1_plates}};
    // Shared by the parts of this bolt, so the loop must set every value that differs between
    // them.
    Gk12_Record r;
    Bolt_Bearing_Record(&r, g, k.gamma_M2);
    const bool printing = f && k.level >= 1;
    if (f && k.level < 2) OLI_Printf(f, "%sSchraube %d:  ", Pre(), m + 1);
    double F[3] = {};
    bool ok = true;
    for (int q = 0; q < (s.inner_present ? 3 : 2); ++q) {
        const Part& p = parts[q];
        if (p.plate) {
            Material_Copy(&p.plate->material, &r.connected_plate.material);
            r.connected_plate.t = p.plate->t;
        } else {
            Material_Copy(&k.beam.material, &r.connected_plate.material);
            r.connected_plate.t = k.t_f;
        }
        r.shear_planes = p.planes;
        r.t_p = p.filler;
        r.e_1 = p.e1, r.e_2 = p.e2, r.p_1 = p.p1, r.p_2 = p2;
        if (printing) {
            OLI_Printf(f, "%s%s%s", Pre(), p.name, k.level >= 2 || k.sketches ? "\n" : ":  ");
            if (k.level == 1) OLI_Printf(f, "%sLochleibungstragfähigkeit "_cp, Pre());
        }
        if (!Bearing_Resistance(&r, f, k.level, k.extra, k.sketches, scale)) {
            ok = false;
            // Goes on with the next part, so its lines are still printed; the bolt as a whole then
            // returns false and leaves U untouched.
            continue;
        }
        F[q] = r.F_b_Rd;
    }
    if (!ok) return false;
    // The plates pull against the flange, so their resistances add up while the flange stands
    // alone. F = 250 kN for the flange, 120 kN for the outer and 110 kN for the inner plate give
    // min(250, 230) = 230 kN.
    const double plates = F[1] + (F[2] > 0.001 ? F[2] : 0.0);
    const double F_min = std::min(F[0], plates);
    if (printing)
        OLI_Printf(f, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n"_cp,
                   Pre(), F_min * 0.001);
    *U = Utilisation(std::fabs(k.T[m]), F_min);
    if (f) {
        Nachweis(f);
        OLI_Printf(f, "%s", "╬tF╬\\Ed╬r"_cp);
        if (k.intermediate && k.level >= 2) OLI_Printf(f, " = T╬\\%d╬r"_cp, m + 1);
        Verdict_kN(f, " = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                   std::fabs(k.T[m]), F_min, *U);
    }
    return true;
}

// Checks one side of the web only, since the other is its mirror image under the same flange
// force. The largest ratio ends in slot 11.
void Bolts_In_Bearing(Flange& k) {
    FILE* f = k.file;
    if (f) OLI_Printf(f, "%s╬_Lochleibung\n"_cp, Pre());
    Indent indent(f && k.level >= 2);
    double scale = 0.0;
    auto bolt = [&](int m, FILE* out, int* governing) {
        double U = 0.0;
        if (!Bearing_Of_Bolt(k, m, out, &scale, &U)) {
            k.status = 1;
            // A bolt that cannot be computed is noted if none governs yet, so the printing pass
            // repeats it and shows its error. A later bolt that raises slot 11 takes its place.
            if (governing && *governing < 0) *governing = m;
            return;
        }
        if (U < -0.001) k.status = 1;
        // A bolt governs when it changes the maximum, so the first of equal bolts is kept. If none
        // does, governing stays -1 and no bolt is printed. The repeat for printing yields the same
        // U and leaves slot 11 as it is.
        const double before = k.slot(11);
        Raise(&k.slot(11), U);
        if (governing && k.slot(11) != before) *governing = m;
    };
    Bearing_Passes(k.n1 * k.n2, f, k.level, bolt);
}

}  // namespace

// Checks one flange on one beam side, position 1 for the top and 3 for the bottom flange. Returns
// 1 for missing arguments, another position or a failed step, and 0 otherwise, also when there is
// nothing to check. A utilisation above 1 is no failure here; it shows in the slots alone.
int Check_Splice_Side(const Joint_Connection* c, const Splice_Net_Stresses* stresses,
                      Joint_Result* result, double gamma_M0, double gamma_M2, double gamma_M3,
                      int side, int position, FILE* file, int level, int sketches, int extra,
                      int intermediate) {
    if (!c || !stresses || !result || (position != 1 && position != 3)) return 1;
    const bool top = position == 1;
    const Splice_Plate_Set& set = top ? c->cover_plates_top : c->cover_plates_bottom;
    const double stress = top ? stresses->top : stresses->bottom;
    const bool plates = set.outer_present != 0;
    // Without an outer plate only a compressed flange with contact has anything to show; its bolts
    // and plates are skipped further down.
    if (!plates && !(c->contact_compression && stress < -0.001)) return 0;
    Joint_Result_Side& block = Splice_Result_Block(*result, side);
    Flange k{*c,
             set,
             Splice_Group(set, side),
             Splice_Beam(*c, side),
             block.splice.parts[top ? 0 : 2],
             gamma_M0,
             gamma_M2,
             gamma_M3,
             side,
             file,
             level,
             sketches,
             extra,
             intermediate,
             file && level >= 1};
    // The flange force must already stand in the first slot of this part before the call. Below
    // 0.001 N nothing is checked and the other slots stay as they are.
    k.N_f = k.part.slot[0];
    if (std::fabs(k.N_f) < 0.001) return 0;
    k.b_f = top ? k.beam.d3 : k.beam.d5;
    k.t_f = top ? k.beam.d4 : k.beam.d6;
    k.n1 = k.g.rows;
    k.n2 = k.g.cols;
    // Must come before Bolt_Forces, which writes 2 * n1 * n2 entries into arrays of fixed size.
    if (plates && (k.n1 < 0 || k.n2 < 0 || 2 * k.n1 * k.n2 > kSplice_Max_Bolts)) {
        // Beyond the bolt arrays: the data check refuses such groups.
        Print_Datacheck_Error(file, "");
        return 1;
    }
    k.n = plates ? 2 * k.n1 * k.n2 : 0;

    Opening(k, top ? "Obergurt" : "Untergurt", plates);
    Beam_Flange(k, stress, block.splice.parts[1].slot[1]);  // M_w of the side
    // In contact the beam flange stress is the whole check, and n is 0.
    if (!plates) return k.status;

    // The bolts bridge the thicker packing of this side: 3 mm outside and 5 mm inside give 5 mm.
    k.filler = Filler(side, set.dt_outer);
    if (set.inner_present) {
        const double inner = Filler(side, set.dt_inner);
        if (inner > k.filler) k.filler = inner;
    }
    Plates(k);
    Bolt_Forces(k);
    Bolts_In_Shear(k);
    Bolts_In_Bearing(k);
    return k.status;
}
