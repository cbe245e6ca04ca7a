// Web splice of a cover-plate splice for one beam side: the beam web at the
// splice, the pair of web plates (in bending on their net section, else
// basic component 9), the web bolts in shear (11) and in bearing in both
// directions (12), and the shear section in the middle of the bolt pattern.
#include <algorithm>
#include <array>
#include <cmath>

#include "jointchecks/cover_plate_splice.h"
#include "jointchecks/splice_common.h"
#include "parts/buckling_premises.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

using namespace splice;

namespace {

// The order matters: Beam_Web_Stresses uses the value as an index into its texts, which cover the
// first three cases only.
enum class Case { Bending, Tension, Compression, Shear };

// Working state of one call of Check_Splice_Web, handed from check to check. The members from in
// to inter are initialised by position there, so a new or moved member has to be matched in that
// list.
struct Web {
    const Splice_Web_Input& in;
    const Joint_Connection& c;
    const Splice_Plate_Set& set;
    const Splice_Bolt_Group& g;
    const Steel_Profile& beam;
    Splice_Part_Results& part;
    FILE* file;
    int level;
    bool printing;  // file and level >= 1
    bool inter;     // printing with intermediate results
    // Once set it is not cleared again. The later checks still run, and the flag becomes the
    // return value at the end.
    bool failed = false;
    double h = 0.0;  // plate width (its height in the web)
    Case kind = Case::Shear;
    double M = 0.0;  // moment of the bolt group: M' in bending, else M_w
    // n1 counts the bolts along the beam, n2 those over the height, and n is their product. Bolt k
    // stands at k = i * n2 + j in the arrays below.
    int n1 = 0, n2 = 0, n = 0;
    std::array<double, kSplice_Max_Bolts> y{}, z{}, Ty{}, Tz{}, T{};
    // Stays 0 on the side that needs no filler.
    double t_fill = 0.0;
    // Slot numbers are 1-based, so slot(8) is element 7 of the results.
    double& slot(int k) { return part.slot[k - 1]; }
};

// A flat bar has no flanges, so the whole beam is named instead of its web.
const char* Label(const Web& w) {
    return w.c.right.beam.profile.type == kType_Flat_Bar ? "Träger"_cp : "Steg";
}

void Opening(Web& w) {
    const Splice_Web_Input& in = w.in;
    FILE* f = w.file;
    if (!f) return;
    if (w.printing && w.c.right.beam.profile.type != kType_Flat_Bar) Space();
    OLI_End_Text(f);
    OLI_reserveSpaceCM(f, 3.0f);
    if (w.level == 0) {
        OLI_Printf(f, "%s╬H╬_%s\n"_cp, Pre(), Label(w));
        return;
    }
    Oli_Heading(f, Oli_Heading_Level, "%s", Label(w));
    Space();
    OLI_Printf(f, "%sSchnittgrößen im %s:"_cp, Pre(), Label(w));
    // The separator is empty until a force has been printed, so no comma leads the list whichever
    // forces are absent. Forces are held in N and N mm, hence the factors 0.001 and 1e-6.
    const char* sep = "";
    if (std::fabs(in.N_w) > 0.001) {
        OLI_Printf(f, "%s N = N╬\\w╬r = %.2lf kN"_cp, sep, in.N_w * 0.001);
        sep = ",";
    }
    if (std::fabs(in.M_w) > 0.001) {
        OLI_Printf(f, "%s M = M╬\\y,w╬r = %.2lf kNm"_cp, sep, in.M_w * 1e-6);
        sep = ",";
    }
    if (std::fabs(in.V_w) > 0.001)
        OLI_Printf(f, "%s V = V╬\\z,w╬r = %.2lf kN"_cp, sep, in.V_w * 0.001);
    OLI_Printf(f, "\n");
    OLI_Printf(f, "%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n"_cp, Pre(), 50.0);
    Space();
}

// Bending governs once the eccentricity M/N exceeds a tenth of the plate width. With h = 200 and N
// = 100 kN, M = 1 kNm is 10 mm and counts as tension, while M = 3 kNm is 30 mm and counts as
// bending. Testing N for zero first keeps the division from running with N = 0.
Case Case_Of(double N, double M, double h) {
    if (std::fabs(M) > 0.001 && (std::fabs(N) < 0.001 || std::fabs(M / N) > 0.1 * h))
        return Case::Bending;
    if (N > 0.001) return Case::Tension;
    if (N < -0.001) return Case::Compression;
    return Case::Shear;
}

// Beam web stresses on the net section of the beam.
void Beam_Web_Stresses(Web& w) {
    FILE* f = w.file;
    const Splice_Web_Input& in = w.in;
    if (f) OLI_Printf(f, "%s╬HTräger\n"_cp, Pre());
    if (f && w.level >= 2) {
        // There is no text for Case::Shear, so this function may only be called for the other
        // three cases.
        static const char* const kinds[] = {"Biegung", "Zug (Netto)", "Druck"};
        OLI_Printf(f, "%s╬_%s%s\n"_cp, Pre(), kinds[static_cast<int>(w.kind)],
                   std::fabs(in.V_w) > 0.001 ? " und Schub" : "");
        if (w.kind != Case::Compression)
            OLI_Printf(f, "%sLochabzug wird berücksichtigt.\n"_cp, Pre());
    }
    // Without a shear area the shear stress is set to 0 instead of dividing by zero.
    const double tau = w.beam.A_vz > 0.001 ? std::fabs(in.V_w) / w.beam.A_vz : 0.0;
    const Stresses s =
        Stress_Check(std::fabs(in.stresses->web), tau, w.beam.material.f_y, in.gamma_M0);
    // Slots 4 to 7 take the parts of the stress check: normal stress, shear stress, U_v and the
    // overall value.
    w.slot(4) = s.U_sigma;
    w.slot(5) = s.U_tau;
    w.slot(6) = s.U_v;
    w.slot(7) = s.U;
    // Only a clearly negative utilisation marks a failure. A value above 1 does not set the flag
    // and is reported through the slots.
    if (s.U < -0.1) w.failed = true;
    Print_Stresses(f, w.level, s, true, "|V|/A╬\\vz╬r"_cp);
}

// The web plates in bending: their net section under half the forces at
// the critical crack line next to the joint.
void Plates_In_Bending(Web& w) {
    FILE* f = w.file;
    const Splice_Web_Input& in = w.in;
    const bool rechts = in.side == kSplice_Rechts;
    if (w.printing)
        OLI_Printf(f, "%s╬_Biegung%s\n"_cp, Pre(), std::fabs(in.V_w) > 0.001 ? " und Schub" : "");
    const double e_w = w.c.web_plate_offset;
    // Adds the moment of N about the shifted plate axis. On the left, e_w = 10 mm and N = 100 kN
    // turn M_w into M_w - 1 kNm. The result is stored in w.M because Bolt_Forces reads it later,
    // so this function has to run before it.
    w.M = (rechts ? w.c.beam_height_offset - e_w : -e_w) * in.N_w + in.M_w;
    // The signed lever carries V from the joint's centre line to the first bolt line. With
    // gap_pitch = 100 and V = 40 kN the moment changes by +2 kNm on the right and by -2 kNm on the
    // left.
    const double a_r = (rechts ? 1.0 : -1.0) * w.set.gap_pitch / 2;
    const double M_r = w.M + a_r * in.V_w;
    if (f && w.level >= 2) {
        OLI_Printf(f, "%sLochabzug wird berücksichtigt.\n"_cp, Pre());
        if (w.inter)
            OLI_Printf(f, "%sSchnittgrößen: N = %.2lf kN,  M = %.2lf kNm,  V = %.2lf kN\n"_cp,
                       Pre(), in.N_w * 0.001, w.M * 1e-6, in.V_w * 0.001);
    }
    if (w.inter)
        OLI_Printf(
            f,
            "%skritische Risslinie bei a╬\\r╬r = %.1lf mm  ê  M╬\\r╬r = M+a╬\\r╬r%sV = %.2lf kNm\n"_cp,
            Pre(), a_r, Times_Sign, M_r * 1e-6);
    // Each of the two plates takes half of N and of M_r. Mode 1 makes the stress routine use a
    // single plate as its section.
    Splice_Net_Stresses plate{};
    if (Splice_Section_Stresses(&w.c, in.side, &plate, in.N_w / 2, M_r / 2, 1, f, w.level,
                                in.intermediate) != 0) {
        // Slot 8 is left as it was, and the bolt checks that follow still run with the moment
        // stored above.
        w.failed = true;
        return;
    }
    const double t_p = w.set.outer.t;
    // Half the shear force acts on the gross area of one plate. A plate without area gives 0
    // rather than a division by zero.
    const double tau = t_p * w.h > 0.001 ? std::fabs(in.V_w / 2) / (t_p * w.h) : 0.0;
    const Stresses s =
        Stress_Check(std::fabs(plate.web), tau, w.set.outer.material.f_y, in.gamma_M0);
    // A plain assignment is enough, since the other writer of slot 8, Plate_Lines, is reached only
    // when the case is not bending.
    w.slot(8) = s.U;
    if (s.U < -0.1) w.failed = true;
    Print_Stresses(f, w.level, s, false, "|V|/A");
}

// Lines of a Gk 9 record: tension, compression and shear, with the
// resistances times factor (2: the plate pair).
void Plate_Lines(Web& w, const Gk09_Record& g, double factor, bool share) {
    const Splice_Web_Input& in = w.in;
    FILE* f = w.file;
    Nachweis(f);
    // Remembers whether a normal force line was written, because a shear line after it needs its
    // own prefix and indentation.
    bool normal = false;
    auto line = [&](double E, double R, Verdict_Format shared, Verdict_Format single) {
        const double U = Utilisation(E, R);
        Verdict_kN(f, share ? shared : single, E, R, U);
        // Slot 8 goes through Raise because up to two lines per call, and both the plates and the
        // beam web, feed the same value.
        Raise(&w.slot(8), U);
        if (U < -0.001) w.failed = true;
    };
    if (g.tension) {
        line(
            in.N_w, factor * g.N_t_Rd,
            "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
            "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
        normal = true;
    }
    if (g.compression) {
        line(
            -in.N_w, factor * g.N_c_Rd,
            "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
            "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
        normal = true;
    }
    if (g.shear) {
        if (normal && f) OLI_Printf(f, "%s          ", Pre());
        line(std::fabs(in.V_w), factor * g.V_Rd,
             "╬tV╬\\Ed╬r = %.2lf kN  %s  V╬\\Rd╬r/f╬\\a╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
             "╬tV╬\\Ed╬r = %.2lf kN  %s  V╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
    }
}

// The text lives in a static buffer that the next call overwrites, so it must be used at once and
// not kept. Tension has precedence over compression, and shear is joined with "und" only if one of
// them is present.
const char* Force_Kind(const Gk09_Record& g, const char* tension) {
    static char text[64];
    std::snprintf(text, sizeof text, "%s%s%s",
                  g.tension       ? tension
                  : g.compression ? "Druck"
                                  : "",
                  (g.tension || g.compression) && g.shear ? " und " : "", g.shear ? "Schub" : "");
    return text;
}

// Tension, compression or shear only: the plate pair and the beam web of
// the plate width, both with basic component 9.
void Plates_Gk09(Web& w) {
    // One record serves twice, first for a single plate and then for the beam web. The flags for
    // tension, compression and shear are set once and stay valid for the second round, while
    // dimensions and material are replaced.
    const Splice_Web_Input& in = w.in;
    FILE* f = w.file;
    Gk09_Record g;
    Gk09_Init(&g);
    g.standard = 0;
    g.gamma_M0 = in.gamma_M0;
    g.gamma_M2 = in.gamma_M2;
    Material_Copy(&w.set.outer.material, &g.material);
    g.t = w.set.outer.t;
    g.b = w.h;
    g.l = 2 * w.h;
    if (in.N_w > 0.001) {
        g.tension = 1;
        // The holes of one bolt line over the height are deducted: h = 200 with two holes of 22 mm
        // leaves 156 mm.
        g.b_net = w.h - w.n2 * (w.g.bolt.d + w.g.bolt.delta_d);
        // Slip-resistant bolts: the net section also to A_net f_y/γ_M0.
        g.category_C = Category_C(w.g.bolt) ? 1 : 0;
    } else if (in.N_w < -0.001) {
        g.compression = 1;
        g.cls = 1;
    }
    // Shear is independent of the branch above, so it can accompany tension or compression or
    // stand alone.
    if (std::fabs(in.V_w) > 0.001) g.shear = 1;
    if (w.printing) OLI_Printf(f, "%s╬_%s\n"_cp, Pre(), Force_Kind(g, "Zug"));
    if (Gk09_Check_Input(&g, f, in.extra, in.show_messages) != 0) {
        Print_Datacheck_Error(f, "");
        return;  // only this check is skipped
    }
    if (f && in.sketches) Sketch_Plate(f, &g, 0.0);
    if (Gk09_Compute(&g, w.level > 0 ? f : nullptr, w.level > 1) != kComponent_Computed) {
        w.failed = true;
        return;
    }
    // The record holds the resistance of one plate. Factor 2 lets the pair face the whole force of
    // the web.
    if (in.verify) Plate_Lines(w, g, 2.0, true);

    // The beam web with the plate width as model width.
    const Steel_Profile& p = w.beam;
    Material_Copy(&p.material, &g.material);
    g.t = p.d2;
    g.b = w.h;
    g.l = 2 * w.h;
    // The net width and the slip category still hold the values of the plates and have to be
    // reset, or they would carry over into the gross check of the web.
    g.b_net = 0.0;
    g.category_C = 0;  // the gross web
    if (g.compression) {
        // The plates were given class 1 directly, whereas the class of the beam web follows from
        // its width, thickness and yield strength. The compressive force is passed as a positive
        // value.
        g.cls = Check_Plate_Ratio(0, w.h, p.d2, p.material.f_y, -in.N_w, in.gamma_M0, nullptr, 0);
        if (g.cls == 4) g.b_eff = w.h;
    }
    if (w.level == 1) {
        OLI_Printf(f, "%s╬HTräger\n%s╬_%s\n"_cp, Pre(), Pre(), Force_Kind(g, "Zug (Brutto)"));
    } else if (w.level >= 2 && f) {
        Space();
        OLI_Printf(f, "%s╬HTräger"_cp, Pre());
        // The note on the model width appears if the plate does not cover the clear web. A beam of
        // 300 mm with 10 mm flanges has h_w = 280, so a 200 mm plate is noted.
        const double h_w = p.type == kType_Flat_Bar ? p.d1 : p.d1 - p.d4 - p.d6;
        if (std::fabs(w.h - h_w) > 0.1) OLI_Printf(f, "╬r (Modellannahme: b = %.1lf mm)"_cp, w.h);
        OLI_Printf(f, "\n%s╬_%s\n"_cp, Pre(), Force_Kind(g, "Zug (Brutto)"));
    }
    if (Gk09_Check_Input(&g, f, in.extra, in.show_messages) != 0) {
        Print_Datacheck_Error(f, "");
        w.failed = true;
        return;
    }
    if (Gk09_Compute(&g, w.level > 0 ? f : nullptr, w.level > 1) != kComponent_Computed) {
        w.failed = true;
        return;
    }
    // There is just one beam web, so its resistance enters with factor 1 and the unshared wording.
    if (in.verify) Plate_Lines(w, g, 1.0, false);
}

// Forces of the web bolts: N along the beam at the height e below the
// plate's upper edge, V at the joint's centre line, the moment of the group.
void Bolt_Forces(Web& w) {
    const Splice_Web_Input& in = w.in;
    FILE* f = w.file;
    if (f) {
        if (w.level >= 2) Space();
        OLI_Printf(f, "%s╬HSchrauben\n"_cp, Pre());
    }
    // For h = 200, a plate offset of 10 and no lever, N acts 90 mm below the upper edge of the
    // plate.
    const float e = static_cast<float>(w.h / 2 - w.c.web_plate_offset + in.lever);
    // Mirrors the two sides: the bolts have positive y on the left and negative y on the right.
    // The signs of N, V and M in the call below use the same factor, so a change here has to be
    // made there too.
    const double sb = in.side == kSplice_Rechts ? -1.0 : 1.0;
    for (int i = 0; i < w.n1; ++i)
        for (int j = 0; j < w.n2; ++j) {
            // Bolts over the height are numbered consecutively, then the next row along the beam
            // follows. Bearing_Of_Bolt undoes this formula, so both must stay in step.
            const int k = i * w.n2 + j;
            // With gap_pitch = 100 and p1 = 70 the rows lie at 50 and 120 mm on the left, and at
            // -50 and -120 mm on the right.
            w.y[k] = sb * (w.set.gap_pitch / 2 + i * w.g.p1);
            // Measured from the plate's upper edge, the same origin as the height e of N.
            w.z[k] = w.g.e2 + j * w.g.p2;
        }
    if (w.inter) {
        static const double tabs[5] = {12, 25, 38, 53, 68};
        OLI_Set_Tabs(2, nullptr, tabs, 5);
        OLI_Printf(f, "%s╬_Punktequerschnitt\n"_cp, Pre());
    }
    {
        Indent indent(w.inter && w.level >= 2);
        if (w.inter && w.level >= 2)
            OLI_Printf(f, "%sSchnittgrößen: N = %.2lf kN,  M = %.2lf kNm,  V = %.2lf kN\n"_cp,
                       Pre(), in.N_w * 0.001, w.M * 1e-6, in.V_w * 0.001);
        for (int k = 0; k < w.n; ++k) {
            // Each pass evaluates the whole group but keeps the components of bolt k only. Ty and
            // Tz are the input of the bearing check and of the middle shear section.
            Print_Bolt_Group_Max_Force(w.n, w.y.data(), w.z.data(), nullptr, -sb * in.N_w,
                                       sb * in.V_w, sb * w.M, 0.0, e, k, 0, &w.Ty[k], &w.Tz[k],
                                       nullptr, w.inter ? f : nullptr,
                                       k == 0 && w.level > 1 ? 1 : 0);
            // The bolt's own resultant: the shear verdict names the bolt
            // that carries the largest force.
            w.T[k] = std::hypot(w.Ty[k], w.Tz[k]);
        }
    }
    if (w.inter && in.sketches) Space();
}

void Bolts_In_Shear(Web& w) {
    const Splice_Web_Input& in = w.in;
    FILE* f = w.file;
    if (f) OLI_Printf(f, "%s╬_Abscheren\n"_cp, Pre());
    Indent indent(f && w.level >= 2);
    Gk11_Record g;
    Bolt_Shear_Record(&g, w.g, w.set, w.c.beam_gap, w.t_fill, 2, Splice_Slip_Class(w.c),
                      in.gamma_M2, in.gamma_M3);
    // Without a resistance there is nothing to compare, so slot 10 is left alone and the failure
    // is only flagged.
    if (!Bolt_Shear_Resistance(&g, f, w.level, in.extra, in.sketches)) {
        w.failed = true;
        return;
    }
    // Without verification the resistance is still computed and printed, but no utilisation is
    // formed.
    if (!in.verify) return;
    // The whole list of resultants is passed, not a maximum, so that the verdict can name the
    // bolt.
    const double U = Shear_Verdict(f, w.T.data(), w.n, g.F_v_Rd, w.inter);
    Raise(&w.slot(10), U);
    if (U < -0.001) w.failed = true;
}

// Bearing of one web bolt in both directions: the beam web (two shear
// planes) against twice one plate.  Returns false when a resistance could
// not be computed.
struct Bearing {
    double F_h = 0.0, F_v = 0.0;  // smallest resistances
    double U_h = 0.0, U_v = 0.0;
};

// The parameter scale belongs to the caller and is carried from bolt to bolt. The result b gets
// its utilisations only if all four resistances exist; otherwise they keep their zeros.
bool Bearing_Of_Bolt(Web& w, int k, FILE* f, double* scale, Bearing* b) {
    const Splice_Web_Input& in = w.in;
    // Recovers row and height position from the bolt number: for n2 = 3, bolt k = 4 gives i = 1
    // and j = 1.
    const int i = k / w.n2, j = k % w.n2;
    const bool first_col = i == 0, last_col = i == w.n1 - 1;
    const Splice_Bolt_Group& g = w.g;
    // A pitch counts only if there is a second bolt in that direction; otherwise 0 is passed.
    const double p1 = w.n1 > 1 ? g.p1 : 0.0, p2 = w.n2 > 1 ? g.p2 : 0.0;
    const double e1_b = last_col ? g.e1_joint : 0.0;
    const double e1_p = first_col ? g.e1 : 0.0;
    // The upper bolt has the edge distance e2, the lowest e2_far, and bolts between them have no
    // edge and get 0. A single bolt is near both edges, so the smaller one counts: 40 and 35 give
    // 35.
    const double e2_p = j == 0          ? (w.n2 == 1 ? std::min(g.e2, g.e2_far) : g.e2)
                        : j == w.n2 - 1 ? g.e2_far
                                        : 0.0;
    Gk12_Record r;
    Bolt_Bearing_Record(&r, g, in.gamma_M2);
    r.t_p = w.t_fill;
    struct Part {
        bool beam;
        bool horizontal;
        double e1, e2, p1, p2;
    };
    // The order fixes the meaning of F below: web horizontal, web vertical, plate horizontal,
    // plate vertical. For the vertical direction the edge distances and the pitches change places,
    // because the load direction has turned by 90 degrees.
    const Part parts[4] = {{true, true, e1_b, 0.0, p1, p2},
                           {true, false, 0.0, e1_b, p2, p1},
                           {false, true, e1_p, e2_p, p1, p2},
                           {false, false, e2_p, e1_p, p2, p1}};
    double F[4] = {};
    bool ok = true;
    if (f && w.level < 2) OLI_Printf(f, "%sSchraube %d:  ", Pre(), k + 1);
    if (f && w.level >= 1) OLI_Printf(f, "\n%s%s\n", Pre(), Label(w));
    for (int m = 0; m < 4; ++m) {
        const Part& p = parts[m];
        // The record is shared by the four passes, so thickness, material and shear planes have to
        // be set anew in each of them.
        if (p.beam) {
            r.connected_plate.t = w.beam.d2;
            Material_Copy(&w.beam.material, &r.connected_plate.material);
            r.shear_planes = 2;
        } else {
            r.connected_plate.t = w.set.outer.t;
            Material_Copy(&w.set.outer.material, &r.connected_plate.material);
            r.shear_planes = 1;
        }
        r.e_1 = p.e1, r.e_2 = p.e2, r.p_1 = p.p1, r.p_2 = p.p2;
        if (f && w.level >= 1) {
            OLI_Printf(f, "%s%s: ╬t"_cp, Pre(), p.horizontal ? "horizontal" : "vertikal");
            if (w.level == 1) OLI_Printf(f, "%sLochleibungstragfähigkeit "_cp, Pre());
        }
        if (!Bearing_Resistance(&r, f, w.level, in.extra, in.sketches, scale)) {
            ok = false;
            // The remaining parts are still computed and printed, while this entry of F stays 0
            // and the function returns false at the end.
            continue;
        }
        F[m] = r.F_b_Rd;
        if (!p.beam && f && w.level >= 1) OLI_Printf(f, "%sje Lasche\n", Pre());
    }
    // The two plates share the bolt force, so the resistance of one counts twice. A web with 120
    // kN against plates with 70 kN each gives min(120, 140) = 120 kN.
    b->F_h = std::min(F[0], 2 * F[2]);
    b->F_v = std::min(F[1], 2 * F[3]);
    if (f && w.level >= 1)
        OLI_Printf(f,
                   "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = %.2lf kN,  min "
                   "F╬\\b,v,Rd╬r = %.2lf kN\n"_cp,
                   Pre(), b->F_h * 0.001, b->F_v * 0.001);
    if (!ok) return false;
    b->U_h = Utilisation(std::fabs(w.Ty[k]), b->F_h);
    b->U_v = Utilisation(std::fabs(w.Tz[k]), b->F_v);
    if (in.verify && f) {
        const bool inter = w.inter;
        auto line = [&](Printf_Format<int> force, double T, double F, double U) {
            // Directions without a noteworthy force are left out, but a clearly negative
            // utilisation is still printed.
            if (U <= 0.001 && U >= -0.1) return;
            OLI_Printf(f, "%s", "╬tF╬\\Ed╬r"_cp);
            if (inter) OLI_Printf(f, force, k + 1);
            Verdict_kN(f, " = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp, T,
                       F, U);
        };
        Nachweis(f);
        line(" = |T╬\\y,%d╬r|"_cp, std::fabs(w.Ty[k]), b->F_h, b->U_h);
        OLI_Printf(f, "%s", Pre());
        line(" = |T╬\\z,%d╬r|"_cp, std::fabs(w.Tz[k]), b->F_v, b->U_v);
    }
    return true;
}

void Bolts_In_Bearing(Web& w) {
    const Splice_Web_Input& in = w.in;
    FILE* f = w.file;
    if (f) {
        OLI_Set_Tab(2, 9.0);
        OLI_Printf(f, "%s╬_Lochleibung╬r%s\n"_cp, Pre(),
                   w.level >= 2 ? " (getrennt nach den Richtungen)" : "");
    }
    Indent indent(f && w.level >= 2);
    // Lives across all bolts, since each call of Bearing_Of_Bolt receives its address.
    double scale = 0.0;
    bool ok = true;
    // Callback for Bearing_Passes, which decides on the bolts and on the output stream. The
    // pointer governing may be null, so it is tested before each use.
    auto bolt = [&](int k, FILE* out, int* governing) {
        Bearing b;
        if (!Bearing_Of_Bolt(w, k, out, &scale, &b)) {
            ok = false;
            // A bolt that cannot be computed is reported as governing only if no other bolt has
            // been chosen so far.
            if (governing && *governing < 0) *governing = k;
            return;
        }
        if (!in.verify) return;
        for (double U : {b.U_h, b.U_v}) {
            // Comparing the slot before and after shows whether this bolt raised it. A bolt with
            // the same utilisation changes nothing, so the earlier one stays governing.
            const double before = w.slot(11);
            Raise(&w.slot(11), U);
            if (governing && w.slot(11) != before) *governing = k;
        }
    };
    Bearing_Passes(w.n, f, w.level, bolt);
    if (!ok) w.failed = true;
}

// Shear section in the middle of the bolt pattern (EN 1993-1-1 6.2.6).
void Middle_Shear(Web& w) {
    const Splice_Web_Input& in = w.in;
    FILE* f = w.file;
    double V_Ed = 0.0;
    // Adds the magnitudes of the bolt forces regardless of their direction, so Bolt_Forces must
    // have run. Four bolts with 50 kN each give 200 kN, and half of that, 100 kN, acts in the
    // middle section.
    for (int k = 0; k < w.n; ++k) V_Ed += std::sqrt(w.Ty[k] * w.Ty[k] + w.Tz[k] * w.Tz[k]);
    V_Ed /= 2;
    if (f) {
        OLI_Set_Tab(2, 9.0);
        OLI_Printf(f, "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n"_cp, Pre());
    }
    Indent indent(f && w.level >= 2);
    if (f && w.level >= 2)
        OLI_Printf(f, "%s╬Splastischer Nachweis bezogen auf die Laschenbreite h = %.1lf mm\n"_cp,
                   Pre(), w.h);
    // The intermediate lines need level 1, whereas the verdict below is written whenever there is
    // a file.
    FILE* lines = w.printing ? f : nullptr;
    if (lines) {
        OLI_Printf(lines, "%smax V╬\\Ed╬r ¸ ▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n"_cp,
                   Pre(), V_Ed * 0.001);
        OLI_Printf(lines, "%s%s: ╬t"_cp, Pre(), Label(w));
    }
    // The section has the height of the plates for both parts, so the web is credited only with
    // the depth that the plates cover.
    const double V_b = Plate_Print_Shear_Resistance(w.beam.material.f_y, 0.0, w.beam.d2, w.h, 0.0,
                                                    in.gamma_M0, 0.0, lines, w.level, "h");
    if (lines) OLI_Printf(lines, "%s%s: ╬t"_cp, Pre(), "je Lasche");
    const double V_p =
        Plate_Print_Shear_Resistance(w.set.outer.material.f_y, 0.0, w.set.outer.t, w.h, 0.0,
                                     in.gamma_M0, 0.0, lines, w.level, "h");
    // The weaker part governs: a web with 300 kN and plates with 160 kN each give min(300, 320) =
    // 300 kN.
    const double V_Rd = std::min(V_b, 2 * V_p);
    if (lines)
        OLI_Printf(
            lines,
            "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf kN\n"_cp,
            Pre(), V_b * 0.001, Times_Sign, V_p * 0.001, V_Rd * 0.001);
    if (in.verify) {
        const double U = Utilisation(V_Ed, V_Rd);
        if (f) {
            Nachweis(f);
            OLI_Printf(f, "%s", "╬tmax V╬\\Ed╬r"_cp);
            Verdict_kN(f, " = %.2lf kN  %s  min V╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                       V_Ed, V_Rd, U);
            OLI_Printf(f, "\n");
        }
        // Slot 10 is shared with Bolts_In_Shear, so the value is raised and not assigned.
        Raise(&w.slot(10), U);
        if (U < -0.001) w.failed = true;
    }
    if (f && w.level >= 2) Space();
}

}  // namespace

// Runs the checks of the web splice for the side given in the input and writes the utilisations
// into the result slots. It returns 1 for unusable input or if a check set the failure flag, and 0
// otherwise; a utilisation above 1 alone does not change the return value.
int Check_Splice_Web(const Splice_Web_Input* in) {
    if (!in || !in->connection || !in->stresses || !in->result) return 1;
    // An unloaded web is a success, and neither output nor result slots are touched.
    if (std::fabs(in->N_w) < 0.001 && std::fabs(in->M_w) < 0.001 && std::fabs(in->V_w) < 0.001)
        return 0;
    const Joint_Connection& c = *in->connection;
    const Splice_Plate_Set& set = c.cover_plates_web;
    Web w{*in,
          c,
          set,
          Splice_Group(set, in->side),
          Splice_Beam(c, in->side),
          Splice_Result_Block(*in->result, in->side).splice.parts[1],
          in->file,
          in->level,
          in->file && in->level >= 1,
          in->file && in->level >= 1 && in->intermediate};
    w.h = set.outer.b;
    w.n1 = w.g.rows;
    w.n2 = w.g.cols;
    // Has to stand before the first check, because Bolt_Forces fills the fixed arrays without
    // testing their bounds.
    if (w.n1 < 0 || w.n2 < 0 || w.n1 * w.n2 > kSplice_Max_Bolts_Side) {
        // Beyond the bearing arrays: the data check refuses such groups.
        Print_Datacheck_Error(w.file, "");
        return 1;
    }
    w.n = w.n1 * w.n2;
    const double t_fill = set.dt_outer;
    // The sign of dt_outer tells which side gets the filler: 3 means 3 mm on the right, -2 means 2
    // mm on the left. The other side keeps 0.
    if (in->side == kSplice_Rechts && t_fill > 0.001) w.t_fill = t_fill;
    if (in->side == kSplice_Links && t_fill < -0.001) w.t_fill = -t_fill;

    Opening(w);
    w.kind = Case_Of(in->N_w, in->M_w, w.h);
    // Default for the bolts outside the bending case. A small moment that Case_Of disregards for
    // the plates thus still loads the bolt group.
    w.M = in->M_w;
    // With shear alone slots 4 to 7 stay untouched, and the beam web is covered by Plates_Gk09.
    if (w.kind != Case::Shear) Beam_Web_Stresses(w);
    if (w.file) OLI_Printf(w.file, "%s╬HLaschen\n"_cp, Pre());
    if (w.kind == Case::Bending)
        Plates_In_Bending(w);
    else
        Plates_Gk09(w);
    // The order is binding: w.M must be final by now, and the three checks after this call read
    // the bolt forces it stores.
    Bolt_Forces(w);
    Bolts_In_Shear(w);
    Bolts_In_Bearing(w);
    // With a single row there is no section between bolt rows to examine.
    if (w.n1 >= 2) Middle_Shear(w);
    return w.failed ? 1 : 0;
}
