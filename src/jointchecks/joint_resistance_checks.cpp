// "Nachweis der Anschlusstragfähigkeit" of a joint side: the design forces
// against the joint resistances of the component method (EN 1993-1-8
// 6.2.7.1), the bolt shear with the reduction for tension (Table 3.4) and
// the shear of column web panel, end plate and column flange.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/side_checks.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSpace = 0.3;                    // cm
constexpr double kAbsent = 0.01;                  // N, N mm: a design quantity below counts as 0
constexpr double kGiven = 0.001;                  // N, N mm: a resistance or force above counts
constexpr double kN_Share = 0.05;                 // EN 1993-1-8 6.2.7.1(2): N below 5 % of N_pl,Rd
constexpr double kShear_Reduction_Below = 0.901;  // U_m below: bolt shear reduced
constexpr double kTension_Factor = 1.4;           // EN 1993-1-8 Table 3.4

// Removes the remainder that is left when terms cancel, for example in cos·N + sin·V, so that it
// does not count as an acting force. A value of 0.004 becomes 0, while -250 keeps its value and
// sign.
double Small_Zero(double v) {
    return std::fabs(v) < kAbsent ? 0.0 : v;
}

// E/R as stored; 0 without a resistance.
double Ratio(double E, double R) {
    // A missing resistance gives 0, the same as a missing force. A caller that has to tell the two
    // apart must test the resistance itself, as Bending_Check does before it calls this.
    return R > kGiven ? Utilisation_Clean(E / R) : 0.0;
}

// A verdict line: prefix, utilisation, relation sign, verdict.
using Verdict_Format = Printf_Format<const char*, double, const char*, const char*>;

void Verdict_Line(FILE* file, Verdict_Format format, double u) {
    OLI_Printf(file, format, OLI_Line_Prefix, u, Relation_Sign_Le(float(u), 1.0f),
               Utilisation_Verdict(u));
}

// Design quantities of one side in N, mm and N mm, filled by Joint_Resistance_Checks and shared by
// the output and the checks. M_Ed serves only to decide whether anything acts; the checks use M.
// Bending_Check may set N to 0, so the quantities have to be printed before it runs.
struct Quantities {
    double N_bEd;  // normal force of the beam, signed (compression positive)
    double M_Ed;   // about the centre of compression
    double N;      // |N_d|
    double V;      // |V_d|, 0 without "einschl. Querkraft"
    double N_b;    // flange angles: max(N_b,t, N_b,c)
    double V_cw;   // |V_c,w,Ed|
    double V_bw;   // |V_b,w|
    double N_pl;   // A f_y / gamma_M0 of the beam
    double limit;  // 5 % of N_pl,Rd, or 0
    double z_bu;   // centre of compression below the beam's centroid
    double M;      // moment that is checked
    double alpha;  // degrees
};

// Writes the acting quantities and leaves out those that are practically 0. Level 0 gives the bare
// formulas, level 1 adds labels and derivations, level 2 adds remarks on direction and reference
// point.
void Print_Quantities(FILE* file, int level, const Joint_Result& result, int side,
                      const Joint_Connection& c, const Joint_Result_Side& rs, const Quantities& q,
                      const char* member) {
    const bool angles = Joint_Side_Of(c, side).connection_kind == kConnection_Flange_Angles;
    // The prefix is written at every level because the formula follows on the same line; just the
    // label depends on the level.
    auto label = [&](const char* text) {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        if (level >= 1) OLI_Printf(file, "%s", text);
    };
    auto note = [&](Printf_Format<const char*> text) {
        if (level >= 2) OLI_Printf(file, text, OLI_Line_Prefix);
    };
    // Needs a limit as well as a force. Load cases 1 and 2 set the limit to 0, so the comparison
    // with 5 % of N_pl,Rd is left out for them.
    if (std::fabs(q.N_bEd) > kGiven && q.limit > kGiven) {
        label("Normalkraft: ╬t"_cp);
        OLI_Printf(file, "%s", "N╬\\b,Ed╬r"_cp);
        if (level >= 1) {
            // With a practically vertical face N_b,Ed equals |N_d|. Otherwise the projection is
            // shown by which the caller computed N_bEd from N and V.
            if (std::fabs(q.alpha) <= 0.1)
                OLI_Printf(file, "%s", " = |N╬\\d╬r|"_cp);
            else
                OLI_Printf(file, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|"_cp, Times_Sign,
                           Times_Sign);
        }
        const double Nb = std::fabs(q.N_bEd);
        OLI_Printf(file, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r"_cp, Nb * 0.001,
                   Relation_Sign_Le(float(Nb), float(q.limit)), Times_Sign);
        if (level >= 1) OLI_Printf(file, " = %.2lf kN", q.limit * 0.001);
        // Compression is positive, so the sign selects the interaction. With a limit of 50 kN and
        // an acting moment, +80 kN leads to bending with compression, -80 kN to bending with
        // tension and 30 kN to bending alone. The margin kGiven matches the test in Bending_Check
        // that drops the normal force.
        if (std::fabs(rs.d.M) > kGiven && q.N_bEd > q.limit + kGiven)
            OLI_Printf(file, "%s", "  ê  Biege-/Drucktragfähigkeit"_cp);
        else if (std::fabs(rs.d.M) > kGiven && q.N_bEd < -(q.limit + kGiven))
            OLI_Printf(file, "%s", "  ê  Biege-/Zugtragfähigkeit"_cp);
        else if (level >= 1)
            OLI_Printf(file, "%s", "  ê  Biegetragfähigkeit"_cp);
        if (level >= 2) {
            // The member name is put directly in front of "achse", here and likewise in front of
            // "flansch" below, so it has to be a word that forms a compound, as "Träger" gives
            // "Trägerachse".
            OLI_Printf(file, "%s╬Sbzgl. der %sachse"_cp, "", member);
            OLI_Printf(file, "╬r╬t  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN"_cp,
                       Times_Sign, q.N_pl * 0.001);
        }
        OLI_Printf(file, "\n");
    }
    // N_Ed is shown only if it enters the check, that is above the limit. With a limit of 0 this
    // holds for any normal force that counts.
    if (std::fabs(q.N_bEd) > q.limit + kGiven && q.N > kGiven) {
        label("Normalkraft: ╬t"_cp);
        OLI_Printf(file, "N╬\\Ed╬r = |N╬\\d╬r| = %.2lf kN\n"_cp, q.N * 0.001);
        note("%s╬Ssenkr. z. Anschlussebene\n"_cp);
    }
    if (q.M > kGiven) {
        label("Biegemoment: ╬t"_cp);
        if (std::fabs(q.M - rs.d.M) < kGiven) {
            OLI_Printf(file, "M╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n"_cp, q.M * 1e-6);
            note("%s╬Ssenkr. z. Anschlussebene\n"_cp);
        } else {
            OLI_Printf(file, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm"_cp, Times_Sign,
                       q.M * 1e-6);
            if (level >= 1) OLI_Printf(file, ",  z╬\\bu╬r = %.1lf mm"_cp, q.z_bu);
            OLI_Printf(file, "\n");
            note("%s╬Sbzgl. des Druckpunkts\n"_cp);
        }
    }
    if (q.V > kGiven) {
        label("Querkraft: ╬t"_cp);
        OLI_Printf(file, "V╬\\Ed╬r = |V╬\\d╬r| = %.2lf kN\n"_cp, q.V * 0.001);
        note("%s╬Sparal. z. Anschlussebene\n"_cp);
    }
    if (angles && q.N_b > kGiven) {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        if (level >= 1) OLI_Printf(file, "Normalkraft im %sflansch: ╬t"_cp, member);
        OLI_Printf(file, "N╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n"_cp, q.N_b * 0.001);
    }
    // From level 1 on Web_Panel_Shear_Force gets the file and writes the derivation itself, so
    // only the label is printed here. Level 0 prints the stored value.
    if (q.V_cw > kGiven) {
        if (level <= 0) {
            OLI_Printf(file, "%sV╬\\c,w,Ed╬r = %.2lf kN\n"_cp, OLI_Line_Prefix, q.V_cw * 0.001);
        } else {
            OLI_Printf(file, "%sSchubkraft: ╬t"_cp, OLI_Line_Prefix);
            Web_Panel_Shear_Force(&c, side, &result, file, level);
            note("%s╬Sim Stützensteg\n"_cp);
        }
    }
    if (q.V_bw > kGiven) {
        label("Schubkraft: ╬t"_cp);
        OLI_Printf(file, "V╬\\b,w,Ed╬r = %.2lf kN\n"_cp, q.V_bw * 0.001);
        note("%s╬Sim Trägersteg\n"_cp);
    }
    OLI_Add_Space_Before(kSpace);
}

// Bending with normal force (EN 1993-1-8 6.2.7.1); false when a resistance
// is missing for an acting force (U_m = -1.0).
bool Bending_Check(FILE* file, int level, Joint_Result_Side& rs, Quantities& q) {
    // Up to the limit the normal force is dropped: with N_pl = 1000 kN the limit is 50 kN, so 30
    // kN is neglected and 60 kN stays. Without a moment resistance it is kept, because the normal
    // force must then be checked on its own.
    if (rs.M_j_Rd >= kGiven && std::fabs(q.N_bEd) < q.limit + kGiven) q.N = 0.0;
    // Only a normal force that counts needs a resistance (6.2.7.1(2)).
    const double N_signed = rs.d.N < 0.0 ? -q.N : q.N;
    // Tests each acting quantity against its own resistance before any ratio is formed, since
    // Ratio would return 0 for a missing resistance and the check would look fulfilled. The marker
    // -1.0 becomes the failure bit at the end of Joint_Resistance_Checks.
    if ((rs.M_j_Rd < kGiven && q.M > kGiven) || (rs.N_j_t_Rd < kGiven && N_signed < -kGiven) ||
        (rs.N_j_c_Rd < kGiven && N_signed > kGiven)) {
        rs.U_m = -1.0;
        if (file) {
            Print_Error_Line(file, "╬HTragfähigkeit nicht vorhanden"_cp);
            OLI_Add_Space_Before(kSpace);
        }
        // The caller then skips the bolt shear and all further shear checks, so their utilisations
        // are not rewritten.
        return false;
    }
    // N_signed has one sign, so at most one of u_t and u_c is above 0. The chain of cases below
    // relies on this.
    const double u_M = Ratio(q.M, rs.M_j_Rd);
    const double u_t = N_signed < 0.0 ? Ratio(q.N, rs.N_j_t_Rd) : 0.0;
    const double u_c = N_signed > 0.0 ? Ratio(q.N, rs.N_j_c_Rd) : 0.0;
    auto heading = [&](const char* text) {
        if (file && level >= 2) OLI_Printf(file, "%s╬H%s\n"_cp, OLI_Line_Prefix, text);
    };
    // Linear interaction: a normal force share of 0.300 and a moment share of 0.450 give U_m =
    // 0.750. U_m is stored whether or not there is a file, so the result does not depend on the
    // output.
    auto sum_line =
        [&](Printf_Format<const char*, double, double, double, const char*, const char*> format,
            double u_N) {
            rs.U_m = u_N + u_M;
            if (file)
                OLI_Printf(file, format, OLI_Line_Prefix, u_N, u_M, rs.U_m,
                           Relation_Sign_Le(float(rs.U_m), 1.0f), Utilisation_Verdict(rs.U_m));
        };
    // Combined cases come before the single ones, because the test for the moment alone would also
    // be true for them. If all three ratios are 0, no branch runs and U_m keeps the value it had
    // on entry.
    if (u_M > 0.0 && u_t > 0.0) {
        heading("Biege-/Zugtragfähigkeit"_cp);
        sum_line(
            "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"_cp,
            u_t);
    } else if (u_M > 0.0 && u_c > 0.0) {
        heading("Biege-/Drucktragfähigkeit"_cp);
        sum_line(
            "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n"_cp,
            u_c);
    } else if (u_M > 0.0) {
        heading("Biegetragfähigkeit"_cp);
        rs.U_m = u_M;
        if (file) Verdict_Line(file, "%sM╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf  %s  1  %s\n"_cp, u_M);
    } else if (u_t > 0.0) {
        heading("Zugtragfähigkeit"_cp);
        rs.U_m = u_t;
        if (file) Verdict_Line(file, "%sN╬\\Ed╬r/N╬\\j,t,Rd╬r = %.3lf  %s  1  %s\n"_cp, u_t);
    } else if (u_c > 0.0) {
        heading("Drucktragfähigkeit"_cp);
        rs.U_m = u_c;
        if (file) Verdict_Line(file, "%sN╬\\Ed╬r/N╬\\j,c,Rd╬r = %.3lf  %s  1  %s\n"_cp, u_c);
    }
    return true;
}

// Bolt shear and bearing, reduced for the tension of the bolts
// (EN 1993-1-8 Table 3.4: F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1).
void Bolt_Shear_Check(FILE* file, int level, const Joint_Connection& c, int side,
                      Joint_Result_Side& rs, const Quantities& q) {
    // Works in two steps: first against the stored shear resistance, which assumes that bending is
    // fully used, then, if worthwhile, against a resistance recomputed row by row for the actual
    // U_m. Bending_Check must have run before, since U_m enters the second step.
    const Joint_Side& s = Joint_Side_Of(c, side);
    const bool angles = s.connection_kind == kConnection_Flange_Angles;
    rs.U_v = Ratio(q.V, rs.V_j_Rd);
    // Recomputing pays only while bending leaves tension in reserve: U_m = 0.90 allows it, 0.95
    // does not. It is limited to end plates and skipped for the simplified method.
    const bool reduce = s.connection_kind == kConnection_End_Plate && !c.simplified_shear &&
                        rs.U_m < kShear_Reduction_Below && rs.U_v > rs.U_ep + kGiven;
    // Brings the row count into the range of the row arrays, since it serves as the end of the
    // loop below.
    const int n = std::clamp(s.row_count, 0, kJoint_Max_Rows);
    const int n_v = rs.shear_rows;
    // Written at every detail level whenever the joint has a shear
    // resistance, also for a shear force of 0.
    if (file && rs.V_j_Rd > kGiven) {
        if (level >= 2) {
            if (angles)
                OLI_Printf(file, "%s╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n"_cp,
                           OLI_Line_Prefix);
            else
                OLI_Printf(file,
                           "%s╬HAbscher-/Lochleibungstragfähigkeit bei 100%%-iger "
                           "Ausnutzung der Biegetragfähigkeit\n"_cp,
                           OLI_Line_Prefix);
        }
        // At the lower levels one verdict is enough, so the first one is held back when a
        // recomputed one follows. Level 2 shows both for comparison.
        if (level >= 2 || !reduce)
            Verdict_Line(file, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n"_cp, rs.U_v);
    }
    if (!reduce) return;
    // The rows taking shear are the last n_v of the side; a count outside
    // 0..n has no such rows and cannot be checked.
    if (n_v < 0 || n_v > n) {
        // The same marker as in Bending_Check, so a wrong row count ends in the failure bit and
        // not in a utilisation that looks usable.
        rs.U_v = -1.0;
        if (file) Print_Error_Line(file, "╬HTragfähigkeit nicht vorhanden"_cp);
        return;
    }
    // Starts from the unreduced row values, which stay untouched in F_v_Rd_row. All rows are
    // copied, so those that take no shear also hold a defined value.
    for (int i = 0; i < kJoint_Max_Rows; ++i) rs.F_vr_Rd[i] = rs.F_v_Rd_row[i];
    const double sum_Ft = rs.F_t_row_Rd;
    if (file) {
        if (level >= 2)
            OLI_Printf(file, "%s╬H"_cp, OLI_Line_Prefix);
        else
            OLI_Printf(file, "%s", OLI_Line_Prefix);
        OLI_Printf(file, "%s", "Abscher-/Lochleibungstragfähigkeit "_cp);
        OLI_Printf(file, "bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit"_cp,
                   rs.U_m * 100.0);
        if (level >= 2) {
            OLI_Printf(file, "\n");
            const double tabs[] = {7.0, 32.0};
            OLI_Set_Tabs(2, nullptr, tabs, 2);
        }
    }
    double V_j = 0.0;
    // With five rows of which two take shear the loop runs over indices 3 and 4, printed as rows 4
    // and 5. With no shear rows it does not run and the sum stays 0.
    for (int i = n - n_v; i < n; ++i) {
        // Guards the division by the sum of the tension resistances. A row that fails the test
        // adds its unreduced value to the sum.
        if (rs.F_vr_Rd[i] > kGiven && sum_Ft > kGiven) {
            // Example: U_m = 0.7, a row tension resistance of 200 kN and a sum of 400 kN give t =
            // 140 / 560 = 0.25, so f_v = 0.75 and a row of 100 kN keeps 75 kN. Capping at 0 keeps
            // a heavily stretched row from subtracting from the others.
            const double t = rs.U_m * rs.F_tr_Rd[i] / (kTension_Factor * sum_Ft);
            const double f_v = t > 1.0 ? 0.0 : 1.0 - t;
            const double F_v = rs.F_vr_Rd[i];
            rs.F_vr_Rd[i] = f_v * F_v;
            if (file && level >= 2) {
                OLI_Printf(file, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN"_cp,
                           OLI_Line_Prefix, i + 1, Times_Sign, F_v * 0.001, rs.F_vr_Rd[i] * 0.001);
                OLI_Printf(
                    file,
                    "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n"_cp,
                    rs.U_m, Times_Sign, Times_Sign, f_v);
            }
        }
        V_j += rs.F_vr_Rd[i];
    }
    // Replaces the stored resistance by the sum of the reduced rows, so later readers of the
    // result, and a second call, see the new value.
    rs.V_j_Rd = V_j;
    rs.U_v = Ratio(q.V, rs.V_j_Rd);
    if (file) {
        if (level >= 2)
            OLI_Printf(file, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r"_cp, OLI_Line_Prefix);
        else
            OLI_Printf(file, "%s", " V╬\\j,Rd╬r"_cp);
        OLI_Printf(file, " = %.1lf kN\n", rs.V_j_Rd * 0.001);
        Verdict_Line(file, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n"_cp, rs.U_v);
    }
}

// One shear check of the table of step 7; the heading reads args.
template <class... Args>
void Shear_Check(FILE* file, int level, double* field, double E, double R, Verdict_Format line,
                 Printf_Format<Args...> heading, Args... args) {
    *field = Ratio(E, R);
    // The utilisation is already stored at this point, so it is available without a file too. A
    // check without force or without resistance prints nothing, which lets the caller run all four
    // checks for every connection kind.
    if (!file || *field <= kGiven) return;
    if (level >= 2) {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        OLI_Printf(file, heading, args...);
    }
    Verdict_Line(file, line, *field);
}

// Prints the outcome of the MNV interaction in place of the quantities and of the bending check.
// U_m is read as it stands in the result; nothing is computed here except the panel force that is
// shown.
void Print_MNV(FILE* file, int level, const Joint_Result& result, int side,
               const Joint_Connection& c, const Joint_Result_Side& rs, const Quantities& q) {
    if (level <= 0) {
        if (q.V_cw > kGiven)
            OLI_Printf(file, "%sV╬\\c,w,Ed╬r = %.2lf kN\n"_cp, OLI_Line_Prefix, q.V_cw * 0.001);
    } else if (level == 1) {
        OLI_Printf(file, "%sSchubkraft: ", OLI_Line_Prefix);
        Web_Panel_Shear_Force(&c, side, &result, file, level);
    } else {
        OLI_Printf(file,
                   "%sresultierende Zugkraft F╬\\t,Rd╬r = %.1lf kN  bei  h╬\\t╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, rs.mnv_F_t_Rd * 0.001, rs.mnv_h_t);
        OLI_Printf(file, "%sresultierende Druckkraft F╬\\c,Rd╬r = %.1lf kN"_cp, OLI_Line_Prefix,
                   rs.mnv_F_c_Rd * 0.001);
        // A lever arm of practically 0 is not worth a figure, so the line then ends with the
        // force.
        if (std::fabs(rs.mnv_h_c) > 0.1)
            OLI_Printf(file, "  bei  h╬\\c╬r = %.1lf mm"_cp, rs.mnv_h_c);
        OLI_Printf(file, "\n");
        Web_Panel_Shear_Force(&c, side, &result, file, level);
        OLI_Printf(file, "%s╬Sim Stützensteg\n"_cp, OLI_Line_Prefix);
        OLI_Add_Space_Before(kSpace);
        OLI_Printf(file, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n"_cp, OLI_Line_Prefix);
    }
    Verdict_Line(file, "%sU╬\\MNV╬r = %.3lf  %s  1  %s\n"_cp, rs.U_m);
}

}  // namespace

// Runs the checks of one side in a fixed order: design quantities, output, bending, bolt shear,
// remaining shear checks, summary. The utilisations are written into the result, and the return
// value holds the failure bit or 0. A result of 0 also comes back when there is nothing to check.
int Joint_Resistance_Checks(Joint_Record* joint, int side, Joint_Result* result, const char* member,
                            FILE* file, int level) {
    if (!joint || !result || side < 0 || side > 1) return 0;
    const Joint_Connection& c = joint->connection;
    const Joint_Side& s = Joint_Side_Of(c, side);
    Joint_Result_Side& rs = result->side[side];
    if (!member) member = "Träger"_cp;
    // A welded splice and component scope 2 leave before anything is computed or printed, so the
    // side's utilisations stay as they are.
    if ((c.joint_type == kJoint_Beam_Splice && s.connection_kind == kConnection_Welded) ||
        joint->component_scope == 2)
        return 0;
    const bool end_plate = s.connection_kind == kConnection_End_Plate;

    Quantities q{};
    double z_t = 0.0, z_c = 0.0;
    Joint_Lever_Arm_By_Type(&c, side, &rs, &z_t, &z_c, nullptr, 0);
    q.alpha = rs.beam.face_angle;
    const double a = q.alpha * kRadians_Per_Degree;
    q.z_bu = z_c;
    // On an inclined face the plate thickness shifts the reference point: 20 mm at 10 degrees
    // shift it by 0.176 · 20 = 3.5 mm. For a vertical face the term is 0.
    if (end_plate) q.z_bu -= std::tan(a) * s.end_plate.t;
    // Projection onto the beam axis: N = 100 kN and V = 50 kN at 10 degrees give 98.5 + 8.7 =
    // 107.2 kN. The limit of 5 % is compared with this value and not with N_d.
    q.N_bEd = Small_Zero(std::cos(a) * rs.d.N + std::sin(a) * rs.d.V);
    // With M = 50 kNm, N = 100 kN and z_bu = 200 mm this gives 50 - 20 = 30 kNm.
    q.M_Ed = Small_Zero(rs.d.M - rs.d.N * q.z_bu);
    q.N = Small_Zero(std::fabs(rs.d.N));
    // Without welds_with_shear the shear force counts as 0, and U_v becomes 0 with it.
    q.V = joint->welds_with_shear ? Small_Zero(std::fabs(rs.d.V)) : 0.0;
    q.N_b = s.connection_kind == kConnection_Flange_Angles ? Small_Zero(std::max(rs.N_bt, rs.N_bc))
                                                           : 0.0;
    // Computed here without output; the printing functions call Web_Panel_Shear_Force again with
    // the file. Without a panel resistance the force is set to 0, so the check is left out.
    q.V_cw = rs.V_wp_Rd_joint > kAbsent
                 ? Small_Zero(std::fabs(Web_Panel_Shear_Force(&c, side, result, nullptr, 0)))
                 : 0.0;
    q.V_bw = Small_Zero(std::fabs(rs.V_bw));
    const double gamma_M0 = joint->safety_factors.gamma_M0;
    // Example: 5380 mm² · 235 N/mm² / 1.0 = 1264.3 kN, of which 5 % is 63.2 kN. A safety factor of
    // 0 gives N_pl = 0 instead of a division by zero, and with it a limit of 0, so no normal force
    // is neglected.
    q.N_pl = gamma_M0 > 0.0 ? rs.beam.profile.A * rs.beam.profile.material.f_y / gamma_M0 : 0.0;
    q.limit = std::fabs(q.N_bEd) > kGiven ? kN_Share * q.N_pl : 0.0;

    // Load cases 1 and 2 check the moment only if the matching components are listed, and they set
    // the limit to 0, so that even a small normal force is checked.
    switch (rs.load_case) {
        case 2:
            q.M = rs.any_component_listed ? rs.d.M : 0.0;
            q.limit = 0.0;
            break;
        case 1:
            q.M = rs.tension_zone_listed ? rs.d.M : 0.0;
            q.limit = 0.0;
            break;
        default:
            // EN 1993-1-8 6.2.7.1(2): up to 5 % of N_pl,Rd the normal force
            // is neglected, M_Ed <= M_j,Rd with the moment as it acts; above
            // it N and M interact (6.2.7.1(3)).  Either way M_d: moving the
            // moment to the centre of compression would let a compression
            // force lower the moment checked against M_j,Rd.
            q.M = rs.d.M;
    }
    // Negative moments also become 0, so the bending check sees a positive moment or none.
    if (q.M < kGiven) q.M = 0.0;
    // Any single quantity is enough. If none acts, the function leaves without a heading and
    // without touching the utilisations.
    const bool acting = std::fabs(q.N_bEd) > kGiven || std::fabs(q.M_Ed) > kGiven || q.N > kGiven ||
                        q.V > kGiven || q.N_b > kGiven || q.V_cw > kGiven || q.V_bw > kGiven;
    if (!acting) return 0;

    // The interaction leaves M_j,Rd, N_j,t,Rd and N_j,c,Rd at 0.  When it
    // failed, the side was assembled without it: those resistances are then
    // checked, never an interaction utilisation that was not computed.
    const bool mnv = end_plate && c.mnv_interaction && rs.M_j_Rd < kGiven && rs.N_j_t_Rd < kGiven &&
                     rs.N_j_c_Rd < kGiven;
    if (file) {
        OLI_End_Text(file);
        if (level <= 0) {
            Oli_Heading(file, Oli_Heading_Level, "%s", "Nachweis der Anschlusstragfähigkeit"_cp);
        } else {
            Oli_Heading(file, Oli_Heading_Level, "%s",
                        "Nachweis der Anschlusstragfähigkeit mit der Komponentenmethode"_cp);
            OLI_Add_Space_Before(kSpace);
        }
        const double tab = 13.0;
        OLI_Set_Tabs(2, nullptr, &tab, 1);
        if (mnv)
            Print_MNV(file, level, *result, side, c, rs, q);
        else
            Print_Quantities(file, level, *result, side, c, rs, q, member);
    }

    // With the interaction, bending and bolt shear are skipped because U_m is already in the
    // result; the four shear checks below still run.
    bool shear_checks = true;
    if (!mnv) {
        shear_checks = Bending_Check(file, level, rs, q);
        // Has to follow Bending_Check, whose U_m decides on the reduction for tension and its
        // size.
        if (shear_checks) Bolt_Shear_Check(file, level, c, side, rs, q);
    }
    if (shear_checks) {
        // N_b is 0 for all kinds but flange angles, so for the others U_v2 becomes 0 and nothing
        // is printed.
        Shear_Check(file, level, &rs.U_v2, q.N_b, rs.V_j_b_Rd,
                    "%sN╬\\b,Ed╬r/V╬\\j,b,Rd╬r = %.3lf  %s  1  %s\n"_cp,
                    "╬HAbscher-/Lochleibungstragfähigkeit am %sflansch\n"_cp, member);
        Shear_Check(file, level, &rs.U_wp, q.V_cw, rs.V_wp_Rd_joint,
                    "%sV╬\\c,w,Ed╬r/V╬\\wp,Rd╬r = %.3lf  %s  1  %s\n"_cp,
                    "╬HSchubtragfähigkeit des Stützenstegs\n"_cp);
        // The same beam web force is checked twice, here against the end plate and next against
        // the column flange, each with its own utilisation.
        Shear_Check(file, level, &rs.U_ep, q.V_bw, rs.V_ep_Rd,
                    "%sV╬\\b,w,Ed╬r/V╬\\ep,Rd╬r = %.3lf  %s  1  %s\n"_cp,
                    "╬HSchubtragfähigkeit des Stirnblechs\n"_cp);
        Shear_Check(file, level, &rs.U_cf, q.V_bw, rs.V_cf_Rd,
                    "%sV╬\\b,w,Ed╬r/V╬\\cf,Rd╬r = %.3lf  %s  1  %s\n"_cp,
                    "╬HSchubtragfähigkeit des Stützenflanschs\n"_cp);
    }

    int bits = 0;
    for (double u : {rs.U_m, rs.U_wp, rs.U_ep, rs.U_cf, rs.U_v, rs.U_v2}) {
        Side_Utilisation_Max(result, side, u);
        // Reacts to the marker -1.0 only. A utilisation above 1 is a failed verdict but sets no
        // bit, because the bit means that a check could not be computed.
        if (u < -0.001) bits = kCheck_Fail_Joint_Resistance;
    }
    // The utilisations of the thermal layer enter the maximum of the side but have no influence on
    // the returned bits.
    Side_Utilisation_Max(result, side, rs.U_layer);
    Side_Utilisation_Max(result, side, rs.U_layer_bolts);
    // A weld check inside a basic component: the flange weld of component 4
    // that cannot develop the flange's yield force (the weld checks of the
    // side come later and keep the larger U).
    if (rs.U_sb > 1.0) {
        if (file)
            Verdict_Line(
                file,
                "%sSchweißnaht am Trägerflansch (Gk 4):  F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  %s  1  "
                "%s\n"_cp,
                rs.U_sb);
        // Reached only above 1: a value of 0.95 is neither printed nor passed on to the maximum
        // here.
        Side_Utilisation_Max(result, side, rs.U_sb);
    }
    return bits;
}
