// Elastic shear panel check ("Elastischer Schubfeldnachweis").  A web panel
// bounded on all four edges by stiffening members is treated as an ideal
// shear field: the member-end forces at the panel become corner forces,
// the corner forces normal forces of the four edge stiffeners and the rest
// constant shear flows T along the edges.  The largest shear stress
// T/(h t_w) is checked against f_y/(sqrt(3) gamma_M0) (EN 1993-1-1 6.2.6),
// the largest edge stiffener stress against f_y/gamma_M0.
//
// Panels: the column web between the column flanges and two transverse
// stiffeners (beam-to-column joints, frame corners, T-joints), and the beam
// web inside a haunch between the column flange, the haunch end, the beam
// flange and the haunch flange.

#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "jointchecks/check_lines.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/face_geometry.h"
#include "jointchecks/node_panel_checks.h"
#include "jointchecks/node_panel_common.h"
#include "parts/buckling_premises.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"
#include "parts/weld_connection.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

using node_panel::kDeg;

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

const char* Warn() {
    return Markup_Warning_Exclamation();
}

// Decides whether a row of forces is worth printing. The threshold applies to the raw values in N
// and Nmm, before they are scaled to kN and kNm.
bool Any(double a, double b, double c) {
    return std::fabs(a) > 0.001 || std::fabs(b) > 0.001 || std::fabs(c) > 0.001;
}

// Utilisation of a stress against its resistance; a stress within 0.001 of
// the resistance gives exactly 1 and is shown as the resistance.
double Stress_Ratio(double* E, double R) {
    // Without this band a stress 0.0005 above a resistance of 135.677 would print as U = 1.000 and
    // still fail the comparison with 1. E is changed in place, so callers pass a copy meant for
    // display.
    if (std::fabs(*E - R) < 0.001) {
        *E = R;
        return 1.0;
    }
    return *E / R;
}

// What one call works on.
struct Panel_Context : node_panel::Side_Panel {
    // These three are set once by Shear_Panel_Check. both_sides selects the node-field geometry,
    // welded the top edge section and the source of the corner forces, intermediate the amount of
    // formula output.
    bool both_sides;
    bool welded;
    bool intermediate;
    // Angles in radians: alpha1 and alpha2 incline the top and bottom edge of the haunch panel,
    // alpha_tc and alpha_bc those of the column panel, and alpha_v is the haunch angle they may be
    // taken from.
    double alpha1, alpha2, alpha_bc, alpha_tc, alpha_v;
    // Edge stiffener sections of the column panel (bottom, top).
    double t_b, b_b, t_t, b_t;
    // Column panel results the haunch panel reads.
    bool column_done;
    // Resulting forces of the bottom and top edge stiffener in N. They mean something only once
    // column_done is set; until then both are zero from the initialisation of the context.
    double N_b, N_t;
};

// The transverse stiffener bounds the bottom edge; the top edge of a
// welded side is the head plate or tension plate.
void Edge_Sections(Panel_Context& k) {
    // Fills t_b, b_b, t_t and b_t. A missing plate gets thickness 0, hence area 0, which the edge
    // stiffener checks of both panels refuse as an edge without a cross-section.
    const Steel_Profile& pc = k.c->column.profile;
    int present = 0;
    Plate st;
    Joint_Get_Side_Plate_Ext(k.c, k.side, k.rs->mirrored, &present, nullptr, nullptr, nullptr, &st);
    // A width below 0.1 mm counts as not given; the outstand is then taken from the profile's
    // remaining width beside the web.
    const double b_st = st.b < 0.1 ? Half_Remaining_Width(&pc) : st.b;
    k.t_b = present ? st.t : 0.0;
    // The section across the web consists of both outstands and the web between them: for d2 = 10
    // and b_st = 100 the width is 210 mm.
    k.b_b = pc.d2 + 2.0 * b_st;
    // The top edge first copies the bottom one and keeps these values unless a welded side has a
    // different plate there.
    k.t_t = k.t_b, k.b_t = k.b_b;
    if (k.welded) {
        Plate top;
        int top_present = 0;
        Joint_Get_Side_Plate(k.c, k.side, k.rs->mirrored, &top_present, nullptr, nullptr, nullptr,
                             &top);
        // Without a head plate or tension plate the side plate is the
        // stiffener itself, whose width is one outstand: the pair beside the
        // web then bounds the top edge as it does the bottom one.
        const bool stiffener = top_present && present && top.t == st.t && top.b == st.b;
        if (!stiffener) {
            k.t_t = top_present ? top.t : 0.0;
            // A top plate without a width is given the width of the beam flange.
            k.b_t = top.b < 0.1 ? k.B->profile.d3 : top.b;
        }
    }
}

// The wording grows with the output level; the addition about the ideal shear field appears from
// level 2, and then only when the caller asks for it.
void Panel_Title(const Panel_Context& k, const char* word, bool ideal) {
    FILE* f = k.file;
    if (!f) return;
    if (k.level <= 0)
        OLI_Printf(f, "%s%s:\n", Pre(), word);
    else if (k.level == 1)
        OLI_Printf(f, "%s╬H%s\n"_cp, Pre(), word);
    else
        OLI_Printf(f, "%s╬H%s%s\n"_cp, Pre(), word, ideal ? " als ideales Schubfeld" : "");
}

// The refusal "kein Nachweis möglich" when a length, height or thickness of
// the panel is not positive.
bool Refuse_Dimensions(const Panel_Context& k, std::initializer_list<double> lengths, double t_w) {
    // The comparisons are negated so that a NaN from the geometry is refused too; a plain t_w <=
    // 0.001 would let it pass. The panel routines call this before they divide by these lengths.
    bool bad = !(t_w > 0.001);
    for (double l : lengths) bad = bad || !(l > 0.1);
    if (bad)
        node_panel::Print_Refusal(
            k.file, "Schubfeld mit Länge, Höhe oder Dicke = 0 (Abmessungen prüfen)"_cp);
    return bad;
}

// Web thickness with one web plate (as for basic component 1).
double Web_With_Plate(const Panel_Context& k, double t_w, int plates, double t_s) {
    // The count decides only whether a plate is added, not how many: a 10 mm web with plates of 8
    // mm gives 18 mm for one plate and for two. A plate thickness below 0.001 mm counts as not
    // given and is replaced by the web's.
    if (plates < 1) return t_w;
    if (t_s < 0.001) t_s = t_w;
    const double t = t_w + t_s;
    if (k.file && k.level >= 2)
        OLI_Printf(k.file,
                   "%sAnordnung max. eines Stegblechs (analog Gk 1, EC 3-1-8): Vergrößerung der "
                   "Stegdicke auf t╬\\w╬r = %.1lf mm (út╬\\w╬r = t╬\\s╬r)\n"_cp,
                   Pre(), t);
    return t;
}

// The values are expected in the order bottom, top, left, right, the same order as the arrays T,
// h, tau and sigma.
void Stress_Line(FILE* f, const char* sym, double b, double t, double l, double r) {
    OLI_Printf(f, "%s%s╬\\b╬r = %.1lf N/mm²,  %s╬\\t╬r = %.1lf N/mm²,  "_cp, Pre(), sym, b, sym, t);
    OLI_Printf(f, "%s╬\\l╬r = %.1lf N/mm²,  %s╬\\r╬r = %.1lf N/mm²\n"_cp, sym, l, sym, r);
}

// Raises U_sw to U and writes the title "Nachweis <of what>:" (from level 1)
// and the verdict line of the design stress E against the resistance R.
void Stress_Verdict(Panel_Context& k, const char* of_what, Check_Verdict_Format format, double E,
                    double R, double U) {
    // Raised before the test for a file, so the utilisation counts in a silent run as well.
    k.rs->U_sw = std::max(k.rs->U_sw, U);
    FILE* f = k.file;
    if (!f) return;
    if (k.level >= 1) OLI_Printf(f, "%sNachweis %s:\n", Pre(), of_what);
    // The arguments are fixed here while the format comes from the caller, so a new format must
    // keep seven conversions in this order: prefix, stress, sign, resistance, utilisation, sign,
    // verdict mark.
    OLI_Printf(f, format, Pre(), E, Relation_Sign_Le(float(E), float(R)), R, U,
               Relation_Sign_Le(float(U), 1.0f), U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
}

// Shear check of the four edges; raises U_sw.  Returns max tau_Ed.
double Shear_Check(Panel_Context& k, const double T[4], const double h[4], double t_w, double f_y) {
    // Each flow is spread evenly over its edge: T = 300 kN on h = 250 mm and t_w = 10 mm gives 120
    // N/mm². With f_y = 235 and gamma_M0 = 1.0 the resistance is 135.7 and U = 0.884. T and h must
    // use the same edge order, and the caller must have refused zero heights and thickness, since
    // both are divisors.
    double tau[4], tau_max = 0.0;
    for (int i = 0; i < 4; ++i) {
        tau[i] = std::fabs(T[i]) / (h[i] * t_w);
        tau_max = std::max(tau_max, tau[i]);
    }
    FILE* f = k.file;
    if (f && k.level >= 1) {
        OLI_Printf(f, "%sAbmessungen des Schubfelds", Pre());
        if (k.level == 1)
            OLI_Printf(f, ": ");
        else
            OLI_Printf(f, " (am Anschnitt der Steifen):\n%s", Pre());
        OLI_Printf(f,
                   "h╬\\b╬r = %.1lf mm, h╬\\t╬r = %.1lf mm, h╬\\l╬r = %.1lf mm, "
                   "h╬\\r╬r = %.1lf mm\n"_cp,
                   h[0], h[1], h[2], h[3]);
        OLI_Printf(f, "%sSpannungen im Schubfeld:\n", Pre());
        Stress_Line(f, "Í"_cp, tau[0], tau[1], tau[2], tau[3]);
    }
    const double tau_Rd = Div_By_Sqrt3(f_y, k.joint->safety_factors.gamma_M0);
    // The ratio may set the displayed stress to the resistance; tau_max itself stays as computed,
    // because it is returned and loads the weld around the web plate.
    double shown = tau_max;
    const double U = Stress_Ratio(&shown, tau_Rd);
    Stress_Verdict(k, "des Schubfelds",
                   "%smax Í╬\\Ed╬r = %.1lf N/mm²  %s  Í╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  "
                   "1  %s\n"_cp,
                   shown, tau_Rd, U);
    return tau_max;
}

// Edge stiffener stresses against f_y/gamma_M0; 1.000 < U < 1.001 counts
// as 1.  Raises U_sw.
void Edge_Stiffener_Check(Panel_Context& k, const double sigma[4], double f_y) {
    // Expects stresses that are already absolute values, since the maximum starts from 0 and a
    // negative entry would be passed over.
    FILE* f = k.file;
    double s_max = 0.0;
    for (int i = 0; i < 4; ++i) s_max = std::max(s_max, sigma[i]);
    if (f && k.level >= 1) {
        OLI_Printf(f, "%sSpannungen in den Randsteifen:\n", Pre());
        Stress_Line(f, "╠"_cp, sigma[0], sigma[1], sigma[2], sigma[3]);
    }
    const double s_Rd = Div_Values(f_y, k.joint->safety_factors.gamma_M0);
    double shown = s_max;
    double U = Stress_Ratio(&shown, s_Rd);
    // A wider band than the one in Stress_Ratio: 235.2 against 235 N/mm² gives 1.00085 and is
    // counted as 1. The shear check has no such band.
    if (U > 1.0 && U < 1.001) U = 1.0;
    Stress_Verdict(k, "der Randsteifen",
                   "%smax ╠╬\\Ed╬r = %.1lf N/mm²  %s  ╠╬\\Rd╬r = %.1lf N/mm²  ê  U = %.3lf  %s  "
                   "1  %s\n"_cp,
                   shown, s_Rd, U);
}

// The edge stiffener forces and the shear flows, one line each.
void Edge_Force_Lines(FILE* f, double N_b, double N_t, double N_l, double N_r, const double T[4]) {
    // Forces come in as N and are printed in kN; T follows the order bottom, top, left, right.
    OLI_Printf(f,
               "%sN╬\\b╬r = %.2lf kN,  N╬\\t╬r = %.2lf kN,  N╬\\l╬r = %.2lf kN,  "
               "N╬\\r╬r = %.2lf kN\n"_cp,
               Pre(), N_b * 0.001, N_t * 0.001, N_l * 0.001, N_r * 0.001);
    OLI_Printf(f, "%sSchubfeldkräfte:\n"_cp, Pre());
    OLI_Printf(f,
               "%sT╬\\b╬r = %.2lf kN,  T╬\\t╬r = %.2lf kN,  T╬\\l╬r = %.2lf kN,  "
               "T╬\\r╬r = %.2lf kN\n"_cp,
               Pre(), T[0] * 0.001, T[1] * 0.001, T[2] * 0.001, T[3] * 0.001);
}

// ---- Column web panel ------------------------------------------------------

struct End_Forces {
    // Normal force and shear force in N and moment in Nmm at one end of the panel, in the sign
    // convention used for its equilibrium.
    double N, M, V;
};

void End_Line(FILE* f, int end, const End_Forces& e) {
    if (!Any(e.N, e.M, e.V)) return;
    OLI_Printf(f, "%sN╬\\%d╬r = %.2lf kN,  M╬\\%d╬r = %.2lf kNm,  V╬\\%d╬r = %.2lf kN\n"_cp, Pre(),
               end, e.N * 0.001, end, e.M * 1e-6, end, e.V * 0.001);
}

// Prints the formula text beside a value that is already computed. The signs and the shift by half
// the column flange are therefore written twice, here and where Column_Panel builds e1 and e4, and
// have to be changed together. minus_v tells whether the shear force changed its sign.
void Beam_Formula_Line(FILE* f, int end, const char* d, const char* angle, const End_Forces& e,
                       bool minus_v) {
    if (!Any(e.N, e.M, e.V)) return;
    OLI_Printf(f, "%sN╬\\%d╬r = -N╬\\%s╬r = %.2lf kN,  "_cp, Pre(), end, d, e.N * 0.001);
    OLI_Printf(f,
               "M╬\\%d╬r = -(M╬\\%s╬r+(V╬\\%s╬r-N╬\\%s╬r%stan(%s))%st╬\\fc╬r/2) = %.2lf kNm,  "_cp,
               end, d, d, d, Times_Sign, angle, Times_Sign, e.M * 1e-6);
    OLI_Printf(f, "V╬\\%d╬r = %sV╬\\%s╬r = %.2lf kN\n"_cp, end, minus_v ? "-" : "", d, e.V * 0.001);
}

// The same for the column ends, where no moment is shifted. The two ends differ in the sign of V:
// end 3 reverses it, end 2 keeps it.
void Column_Formula_Line(FILE* f, int end, const char* c, const End_Forces& e, bool minus_v) {
    if (!Any(e.N, e.M, e.V)) return;
    OLI_Printf(f,
               "%sN╬\\%d╬r = -N╬\\%s╬r = %.2lf kN,  M╬\\%d╬r = -M╬\\%s╬r = %.2lf kNm,  "
               "V╬\\%d╬r = %sV╬\\%s╬r = %.2lf kN\n"_cp,
               Pre(), end, c, e.N * 0.001, end, c, e.M * 1e-6, end, minus_v ? "-" : "", c,
               e.V * 0.001);
}

// The node field's angles and edge lengths at the stiffeners.
struct Node_Field {
    // These angles start as copies of those in the context, but the geometry may replace a_tc.
    // Code after the geometry step has to read them from here.
    double a_bc, a_tc;
    double l_b = 0, l_t = 0, l_l = 0, l_r = 0;
};

// Node-field geometry; with beams on both sides the beams' moments are
// moved to the mid-points of the edges.
Node_Field Node_Field_Geometry(const Panel_Context& k, End_Forces& e1, End_Forces& e4, double alpha,
                               double alpha_2) {
    // Works in two ways. With a beam on one side the edge lengths follow from the lever arm or the
    // stiffener distance, and e1 and e4 stay as they are. With beams on both sides the vertical
    // offsets between the beams enter, and the moments in e1 and e4 are changed through the
    // references.
    const Joint_Connection& c = *k.c;
    const Column_Member& col = c.column;
    const Steel_Profile& pc = col.profile;
    const Joint_Result_Side& r = *k.rs;
    const Beam_Member& B = *k.B;
    const double h_c = pc.d1, t_fo = pc.d4, t_fu = pc.d6;
    const bool end_plate = k.S->connection_kind == kConnection_End_Plate;
    Node_Field n{k.alpha_bc, k.alpha_tc};
    double& a_bc = n.a_bc;
    double& a_tc = n.a_tc;
    // The edge stiffener forces act at the flange centres, so the depth is reduced by half of each
    // flange: 300 mm with two 20 mm flanges gives 280 mm.
    const double d_c = h_c - (t_fo + t_fu) / 2.0;
    const double d_st = col.stiffener_distance;
    // Lengths along the inclined edges; for a horizontal edge the cosine is 1 and the length
    // equals d_c.
    n.l_b = d_c / std::cos(a_bc), n.l_t = d_c / std::cos(a_tc);
    double &l_b = n.l_b, &l_t = n.l_t, &l_l = n.l_l, &l_r = n.l_r;
    if (!k.both_sides) {
        if (end_plate) {
            // With an end plate the top edge is taken as horizontal, and the lever arm of the
            // connection replaces the stiffener distance as the height at the beam.
            a_tc = 0.0;
            l_t = d_c;
            l_r = Joint_Lever_Arm_By_Type(k.c, k.side, k.rs, nullptr, nullptr, nullptr, 0);
            // The left height differs by the rise of the bottom edge over the panel: d_c = 280 mm
            // at 10° adds 49.4 mm.
            l_l = l_r + l_b * std::sin(a_bc);
        } else {
            // The stiffener distance is corrected for the different slopes of the edges over half
            // the flange thickness. With equal angles the correction vanishes and both l_r and l_l
            // equal d_st.
            l_r = d_st + t_fu / 2.0 * (std::tan(a_bc) - std::tan(a_tc));
            l_l = l_r - l_t * std::sin(a_tc) + l_b * std::sin(a_bc);
        }
    } else {
        const double e_v = c.beam_level_offset;
        // The level offset is one signed value for the joint; seen from side 1 it has the opposite
        // sign.
        const double s = k.side == 0 ? 1.0 : -1.0;
        const double e = s * e_v + (r.t_fo_other - B.face_profile.d4) / 2.0;
        const bool corner = c.joint_type == kJoint_Frame_Corner && c.variant == 1;
        const bool tee = c.joint_type == kJoint_T_Joint && c.variant == 1;
        if (corner || tee) {
            // The top edge runs from one beam's top flange to the other's, so its slope follows
            // from their offset over the column depth. l_t was computed with the old angle and has
            // to be renewed.
            a_tc = std::atan(e / h_c);
            l_t = d_c / std::cos(a_tc);
        }
        const double T = std::tan(a_bc) + std::tan(a_tc), P = t_fu / 2.0 * T;
        const int w = c.joint_type == kJoint_Frame_Corner && c.variant == 2 ? 1 : 0;
        const double d_b = Inclined_Section_Depth(&B, w);
        const double delta = Joint_Side_Height_Offset(k.c);
        const double z_c = pc.z_s, z_c2 = h_c - z_c;
        // The height that an inclined beam gains or loses across the thickness of its end plate;
        // zero for other connections.
        const double E_p = end_plate ? k.S->end_plate.t * std::tan(alpha) : 0.0;
        const double a_o = col.stiffener_top_position;
        double e_r = 0.0, e_l = 0.0;
        // The edge on the checked beam's reference side comes first and the opposite one follows
        // from the slopes of top and bottom: side 0 starts with l_r, side 1 with l_l. The signs of
        // the level offset change accordingly, so an edit in one branch normally needs its
        // mirrored counterpart in the other.
        if (k.side == 0) {
            l_r = d_st - P + (e_v < 0.0 ? e : 0.0);
            l_l = l_r + l_b * std::sin(a_bc) - l_t * std::sin(a_tc);
            const double A = a_o + d_st - d_b - E_p;
            const double D = z_c * std::tan(alpha_2) - delta + A - z_c2 * std::tan(alpha);
            e_r = d_st - A - P + (e_v < 0.0 ? e_v : 0.0);
            e_l = d_st - D + t_fo / 2.0 * T - (e_v > 0.0 ? e_v : 0.0);
        } else {
            l_l = d_st + P - (e_v < 0.0 ? e : 0.0);
            l_r = l_l + l_t * std::sin(a_tc) - l_b * std::sin(a_bc);
            const double A = a_o + d_st - d_b - e_v - E_p;
            const double D = z_c * std::tan(alpha_2) + delta + A - z_c2 * std::tan(alpha);
            e_r = d_st - A - P - (e_v > 0.0 ? e_v : 0.0);
            e_l = d_st - D + t_fo / 2.0 * T + (e_v < 0.0 ? e_v : 0.0);
        }
        // Moves the moment from the beam axis to the middle of the edge. With N = 50 kN, l_r = 300
        // mm and e_r = 130 mm the arm is 20 mm and the addition 1 kNm; an axis at mid-height adds
        // nothing.
        e4.M += r.d.N * (l_r / 2.0 - e_r);
        e1.M += r.d2.N * (l_l / 2.0 - e_l);
    }
    return n;
}

// Edge forces of the panel at its four ends, with the beams' forces in
// their system axes before the move (e1_axis, e4_axis).
void Print_Edge_Forces(const Panel_Context& k, const End_Forces& e1, const End_Forces& e2,
                       const End_Forces& e3, const End_Forces& e4, const End_Forces& e1_axis,
                       const End_Forces& e4_axis, const Node_Field& n, bool end_plate) {
    FILE* f = k.file;
    const int L = k.level;
    const double a_tc = n.a_tc, a_bc = n.a_bc, l_b = n.l_b, l_t = n.l_t, l_l = n.l_l, l_r = n.l_r;
    // The axis values are shown separately because the moments have been moved since, and the
    // formula text fits only the values before the move.
    if (k.both_sides && L >= 2 && k.intermediate) {
        OLI_Printf(f, "%sSchnittgrößen in der Systemachse der Träger ╬S(Statik-Vorzeichen):\n"_cp,
                   Pre());
        Beam_Formula_Line(f, 1, "d2", "║╬\\2╬r"_cp, e1_axis, true);
        Beam_Formula_Line(f, 4, "d", "║"_cp, e4_axis, false);
    }
    OLI_Printf(f, "%sSchnittgrößen am Stegfeld ╬S(Statik-Vorzeichen):\n"_cp, Pre());
    // On a one-sided joint the moments were not moved, so the formulas still describe the printed
    // values; otherwise the plain values are listed.
    if (L >= 2 && !k.both_sides) {
        Beam_Formula_Line(f, 1, "d2", "║╬\\2╬r"_cp, e1, true);
        Column_Formula_Line(f, 3, "c", e3, true);
        Beam_Formula_Line(f, 4, "d", "║"_cp, e4, false);
        Column_Formula_Line(f, 2, "c2", e2, false);
    } else {
        End_Line(f, 1, e1);
        End_Line(f, 3, e3);
        End_Line(f, 4, e4);
        End_Line(f, 2, e2);
    }
    if (L >= 2) {
        if (k.both_sides && k.intermediate)
            OLI_Printf(f, "%sWinkel am Knotenfeld: ║╬\\tc╬r = %.2lf°,  ║╬\\bc╬r = %.2lf°\n"_cp,
                       Pre(), a_tc * kDeg, a_bc * kDeg);
        OLI_Printf(f,
                   "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  "
                   "l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n"_cp,
                   Pre(), l_b, l_t, l_l, l_r);
        if (!k.both_sides && end_plate) {
            // z_eq' where l_r is the equivalent lever arm (or its
            // approximation), else the z it is.
            const Lever_Arm_Kind kind = Lever_Arm_Kind_Of(k.c, k.side, k.rs);
            const char* z = kind == Lever_Arm_Kind::Equivalent       ? "z╬\\eq╬r'"_cp
                            : kind == Lever_Arm_Kind::Flange_Centres ? "z╬\\b╬r"_cp
                                                                     : "z";
            OLI_Printf(f, "%sgeschraubter Anschluss: l╬\\r╬r = %s = %.1lf mm\n"_cp, Pre(), z, l_r);
        }
    }
}

// Forces of the edge stiffeners (N_x1 - N_x2 = N_x) and the shear flows.
void Print_Stiffener_Forces(const Panel_Context& k, const double parts[4][3], const double T[4]) {
    // Each row of parts holds the force at the two ends of one edge and their difference, in the
    // order bottom, top, left, right. The difference is what the edge has to pass into the web as
    // shear.
    FILE* f = k.file;
    const double N_b = parts[0][2], N_t = parts[1][2], N_l = parts[2][2], N_r = parts[3][2];
    OLI_Printf(f, "%sSchnittgrößen der Randsteifen:\n"_cp, Pre());
    if (!k.intermediate) {
        Edge_Force_Lines(f, N_b, N_t, N_l, N_r, T);
    } else {
        const char* n[4] = {"b", "t", "l", "r"};
        for (int i = 0; i < 4; ++i)
            OLI_Printf(f,
                       "%sN╬\\%s1╬r = %.2lf kN,  N╬\\%s2╬r = %.2lf kN,  "
                       "N╬\\%s╬r = N╬\\%s1╬r-N╬\\%s2╬r = %.2lf kN\n"_cp,
                       Pre(), n[i], parts[i][0] * 0.001, n[i], parts[i][1] * 0.001, n[i], n[i],
                       n[i], parts[i][2] * 0.001);
        OLI_Printf(f, "%sSchubfeldkräfte:\n"_cp, Pre());
        // The four formula texts repeat how Column_Panel forms T, signs included, and must follow
        // a change there.
        OLI_Printf(f, "%sT╬\\b╬r = -V╬\\b3╬r+N╬\\b╬r = %.2lf kN\n"_cp, Pre(), T[0] * 0.001);
        OLI_Printf(f, "%sT╬\\t╬r = -V╬\\t2╬r-N╬\\t╬r = %.2lf kN\n"_cp, Pre(), T[1] * 0.001);
        OLI_Printf(f, "%sT╬\\l╬r = V╬\\1╬r-N╬\\l╬r = %.2lf kN\n"_cp, Pre(), T[2] * 0.001);
        OLI_Printf(f, "%sT╬\\r╬r = V╬\\4╬r+N╬\\r╬r = %.2lf kN\n"_cp, Pre(), T[3] * 0.001);
    }
}

// Weld around the web plate for the largest shear stress of the panel;
// 1 when the weld check failed.
int Web_Plate_Weld(Panel_Context& k, double tau_max, const double h[4]) {
    const Joint_Connection& c = *k.c;
    const Column_Member& col = c.column;
    const Steel_Profile& pc = col.profile;
    const Joint_Result_Side& r = *k.rs;
    FILE* f = k.file;
    const int L = k.level;
    const double t_wc = pc.d2;
    const double h_b = h[0], h_t = h[1], h_l = h[2], h_r = h[3];
    int rc = 0;
    const double a_s = col.web_plate_weld;
    int wp_present = 0;
    Plate wp;
    Joint_Get_Side_Web_Plate(k.c, k.side, r.mirrored, &wp_present, nullptr, nullptr, &wp, 0);
    const double t_s = wp.t;
    // A throat that reaches the plate thickness, within 0.001 mm, needs no verification; the other
    // branch only says so.
    if (a_s < t_s - 0.001) {
        if (f && L >= 1) OLI_Printf(f, "%sSchweißnaht um das Stegblech herum:\n"_cp, Pre());
        if (f && L >= 2)
            OLI_Printf(f,
                       "%sF╬\\Ed╬r(Í╬\\%s╬r) = max Í╬\\Ed╬r%st╬\\s╬r = %.2lf kN/m,  "
                       "t╬\\s╬r = %.1lf mm\n"_cp,
                       Pre(), "p", Times_Sign, tau_max * t_s, t_s);
        // A local set of factors that takes over gamma_M2 from the joint. The connection keeps a
        // pointer to it, so it must live until the computation below is done.
        Safety_Factors factors;
        Safety_Factors_Init(&factors);
        factors.gamma_M2 = k.joint->safety_factors.gamma_M2;
        Weld_Connection wc;
        Weld_Connection_Init(&wc);
        wc.seam.kind = kWeld_Fillet;
        wc.seam.a = a_s;
        // The shortest of the four panel edges is used as the weld length.
        wc.seam.l_w = std::min({h_b, h_t, h_l, h_r});
        wc.seam.full_length = 1;
        Plate_Init(&wc.plate1);
        Material_Copy(&pc.material, &wc.plate1.material);
        // The first plate stands for the column web with its own thickness, without the web plate,
        // which is the second part of this weld.
        wc.plate1.t = t_wc;
        Plate_Copy(&wp, &wc.plate2);
        wc.factors = &factors;
        wc.input_mode = 1;
        wc.with_loads = 1;
        // Force per length in N/m: 100 N/mm² in an 8 mm plate is 800 N/mm, which becomes 800000
        // N/m. The printed line shows the same value as 800 kN/m.
        wc.F_w_Ed = 1000.0 * t_s * tau_max;
        wc.F_w_Ed_result = wc.F_w_Ed;
        // The weld check gets no file at level 0, so it runs for its result alone.
        rc = Weld_Connection_Compute(&wc, L >= 1 ? f : nullptr, L, 0, "w") ? 1 : 0;
        // 1000 marks a weld without a determinable force: no utilisation.
        if (wc.U_max < 999.0) k.rs->U_sw = std::max(k.rs->U_sw, wc.U_max);
    } else if (f && L >= 1) {
        OLI_Printf(f, "%sSchweißnaht um das Stegblech herum: Nachweis nicht erforderlich %s\n"_cp,
                   Pre(), Warn());
    }
    return rc;
}

// A column panel without stiffeners that bound it: none is needed where a
// diagonal stiffener carries the forces (0), else it is refused (1).
int Unbounded_Panel(Panel_Context& k) {
    // On both ways out column_done stays unset, so a haunch panel checked afterwards uses zero for
    // the column's edge stiffener forces.
    FILE* f = k.file;
    if (k.c->column.diagonal_present) {
        if (f) {
            OLI_Printf(f,
                       "%sKraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht "
                       "erforderlich %s\n"_cp,
                       Pre(), Warn());
        }
        node_panel::Stiffener_Requirement_Line(k);
        return 0;
    }
    node_panel::Print_Refusal(f, "keine Steifen zur Begrenzung des Schubfelds vorhanden");
    return 1;
}

// The node forces at the panel's corners 4, 3, 2 and 1: two edge forces
// and a shear force each (a corner without any is left out).
void Print_Node_Forces(FILE* f, const double (&node)[4][3]) {
    // The names are tied to the rows by position: corner 4 first, then 3, 2 and 1, as Column_Panel
    // fills the array.
    static const char* const kNames[4][3] = {
        {"b4", "t4", "4"}, {"r3", "l3", "b3"}, {"r2", "l2", "t2"}, {"b1", "t1", "1"}};
    OLI_Printf(f, "%sKnotenkräfte am Schubfeld:\n"_cp, Pre());
    for (int i = 0; i < 4; ++i) {
        const double x = node[i][0], y = node[i][1], z = node[i][2];
        if (!Any(x, y, z)) continue;
        OLI_Printf(f, "%sF╬\\%s╬r = %.2lf kN,  F╬\\%s╬r = %.2lf kN,  V╬\\%s╬r = %.2lf kN\n"_cp,
                   Pre(), kNames[i][0], x * 0.001, kNames[i][1], y * 0.001, kNames[i][2],
                   z * 0.001);
    }
}

// Returns 1 when the panel cannot be checked.
int Column_Panel(Panel_Context& k) {
    // Turns the member-end forces into corner forces, these into edge stiffener forces, and the
    // remainder into shear flows, which are then checked together with the edges. The result is 1
    // for a refusal or a failed weld computation; a utilisation above 1 is no failure here and
    // shows only in U_sw.
    const Joint_Connection& c = *k.c;
    const Column_Member& col = c.column;
    const Steel_Profile& pc = col.profile;
    const Joint_Result_Side& r = *k.rs;
    const Beam_Member& B = *k.B;
    FILE* f = k.file;
    const int L = k.level;

    // The field needs stiffeners over the full column depth, and a diagonal stiffener excludes it
    // because the forces then take another path.
    const bool bounded = col.stiffeners >= 1 && col.stiffener_full_depth && !col.diagonal_present;
    if (!bounded) return Unbounded_Panel(k);

    const double h_c = pc.d1, t_wc = pc.d2, b_fo = pc.d3, t_fo = pc.d4, b_fu = pc.d5, t_fu = pc.d6;
    const double f_y = pc.material.f_y, E = pc.material.E;
    node_panel::Stiffener_Requirement_Line(k);
    // EN 1993-1-5 5.1(2): a panel beyond 72 eps/eta is to be checked for
    // shear buckling; without the buckling check that is left to the user
    // (a web without thickness is refused below).
    if (!k.joint->buckling_check && t_wc > 0.0 &&
        Check_Shear_Buckling(h_c - (t_fo + t_fu), t_wc, f_y, E, nullptr, 0))
        k.result->separate_checks |= kSeparate_Shear_Buckling;
    // The same slenderness test runs again, now with the file, for its printed text; the silent
    // call before it sets the flag even when nothing is printed.
    if (f && L >= 1) {
        OLI_Printf(f, "%sAnforderungen an das Schubfeld: ", Pre());
        if (k.joint->buckling_check)
            OLI_Printf(f, "s. Beulnachweis\n");
        else if (Check_Shear_Buckling(h_c - (t_fo + t_fu), t_wc, f_y, E, f, L))
            OLI_Printf(f, "Beulnachweis erforderlich %s\n", Warn());
    }

    // The web plate counts for the shear stress, whereas the slenderness test above uses the bare
    // web t_wc.
    const double t_w = Web_With_Plate(k, t_wc, col.web_plate_count, col.web_plate.t);

    const double t_b = k.t_b, b_b = k.b_b, t_t = k.t_t, b_t = k.b_t;
    // The column flanges act as the left and right edge stiffeners, each with its full area.
    const double A_l = b_fo * t_fo, A_r = b_fu * t_fu;

    // Member-end forces, structural signs (1 opposite beam, 2 column above,
    // 3 column below, 4 this beam).
    const double alpha = B.face_angle * kRadians_Per_Degree,
                 alpha_2 = r.alpha_2 * kRadians_Per_Degree;
    // The moment is carried on by half the flange thickness to the flange centre, where the edge
    // stiffener is assumed. The part of N across the inclined beam reduces the shear force that
    // does this.
    End_Forces e1{-r.d2.N, -(r.d2.M + (r.d2.V - r.d2.N * std::tan(alpha_2)) * t_fo / 2.0), -r.d2.V};
    const End_Forces e2{-r.c2.N, -r.c2.M, r.c2.V};
    const End_Forces e3{-r.c.N, -r.c.M, -r.c.V};
    // Example with a horizontal beam: M = 100 kNm, V = 80 kN and t_fu = 20 mm give 100 + 80 * 0.01
    // = 100.8 kNm, entered as -100.8 kNm.
    End_Forces e4{-r.d.N, -(r.d.M + (r.d.V - r.d.N * std::tan(alpha)) * t_fu / 2.0), r.d.V};
    // These copies must be taken before the geometry step, which changes the moments of e1 and e4
    // on joints with beams on both sides.
    const End_Forces e1_axis = e1, e4_axis = e4;

    // Node-field geometry.
    const bool end_plate = k.S->connection_kind == kConnection_End_Plate;
    const Node_Field n = Node_Field_Geometry(k, e1, e4, alpha, alpha_2);
    // The angles are read from the node field and not from the context, since the geometry may
    // have replaced the top one.
    const double a_bc = n.a_bc, a_tc = n.a_tc, l_b = n.l_b, l_t = n.l_t, l_l = n.l_l, l_r = n.l_r;

    if (f && L >= 1) Print_Edge_Forces(k, e1, e2, e3, e4, e1_axis, e4_axis, n, end_plate);

    // Shear field heights at the faces of the stiffeners.
    const double h_w = h_c - (t_fu + t_fo);
    const double h_b = h_w / std::cos(a_bc), h_t = h_w / std::cos(a_tc);
    double h_r, h_l;
    if (!k.both_sides && end_plate) {
        // At the lever arm's upper end there is no stiffener thickness to deduct, so half of the
        // bottom stiffener is all that is subtracted.
        h_r = l_r - t_b / 2.0;
        h_l = h_r + h_b * std::sin(a_bc) - h_t * std::sin(a_tc);
    } else {
        // Half of each stiffener, measured vertically along the flange, hence the cosine. Two
        // horizontal 12 mm stiffeners take 12 mm off, so l_r = 300 leaves h_r = 288 mm.
        const double kk = (t_t / std::cos(a_tc) + t_b / std::cos(a_bc)) / 2.0;
        h_r = l_r - kk;
        h_l = l_l - kk;
    }
    // Has to stay ahead of the node forces, which divide by l_b, l_t, l_l and l_r, and of the
    // shear check, which divides by the heights.
    if (Refuse_Dimensions(k, {l_b, l_t, l_l, l_r, h_b, h_t, h_l, h_r}, t_w)) return 1;

    // Node forces.
    double F_b4 = e4.M / l_r + e4.N / 2.0, F_t4 = e4.N / 2.0 - e4.M / l_r;
    // A connection that is not welded, with a beam on one side, passes its forces through the
    // tension and compression flange components, so these replace the couple. The compression
    // force is negated to fit the sign of F_b4.
    if (!k.both_sides && !k.welded) {
        F_t4 = Tension_Flange_Force(k.c, k.side, k.result, nullptr, 0);
        F_b4 = -Compression_Flange_Force(k.c, k.side, k.result, nullptr, 0);
    }
    const double F_b1 = e1.M / l_l + e1.N / 2.0, F_t1 = e1.N / 2.0 - e1.M / l_l;
    const double tb = std::tan(a_bc), tt = std::tan(a_tc);
    // On an inclined edge the column's shear force splits into V/cos along the edge and V * tan
    // along the flanges, half of it at each corner. With a horizontal edge the tangent terms
    // vanish.
    const double F_r3 = e3.M / l_b + e3.N / 2.0 + e3.V / 2.0 * tb;
    const double F_l3 = e3.N / 2.0 - e3.M / l_b + e3.V / 2.0 * tb;
    const double V_b3 = e3.V / std::cos(a_bc);
    const double F_r2 = e2.M / l_t + e2.N / 2.0 + e2.V / 2.0 * tt;
    const double F_l2 = e2.N / 2.0 - e2.M / l_t + e2.V / 2.0 * tt;
    const double V_t2 = e2.V / std::cos(a_tc);
    if (f && L >= 2) {
        const double node[4][3] = {
            {F_b4, F_t4, e4.V}, {F_r3, F_l3, V_b3}, {F_r2, F_l2, V_t2}, {F_b1, F_t1, e1.V}};
        Print_Node_Forces(f, node);
    }

    // Edge stiffener forces and shear flows.
    const double N_b1 = F_b4 / std::cos(a_bc), N_b2 = F_b1 / std::cos(a_bc), N_b = N_b1 - N_b2;
    const double N_t1 = F_t4 / std::cos(a_tc), N_t2 = F_t1 / std::cos(a_tc), N_t = N_t1 - N_t2;
    // The vertical parts released by the inclined stiffeners go into the flanges, so the flange
    // forces take the same corner forces multiplied by the tangent.
    const double N_l1 = F_l3 + F_b1 * tb, N_l2 = F_l2 - F_t1 * tt, N_l = N_l1 - N_l2;
    const double N_r1 = F_r3 - F_b4 * tb, N_r2 = F_r2 + F_t4 * tt, N_r = N_r1 - N_r2;
    // Each shear flow balances the force at its edge with the change of force in the edge
    // stiffener. For N_b = N_t = -336 kN and no column shear, bottom and top are -336 and +336 kN;
    // the checks use absolute values.
    const double T[4] = {-V_b3 + N_b, -V_t2 - N_t, e1.V - N_l, e4.V + N_r};
    // Kept for the haunch panel, whose bottom and top edges are verified with these forces.
    k.N_b = N_b, k.N_t = N_t;
    if (f && L >= 2) {
        const double parts[4][3] = {
            {N_b1, N_b2, N_b}, {N_t1, N_t2, N_t}, {N_l1, N_l2, N_l}, {N_r1, N_r2, N_r}};
        Print_Stiffener_Forces(k, parts, T);
    }
    // Set ahead of the checks, so a refusal of an edge stiffener further down still leaves the
    // forces usable for the haunch panel.
    k.column_done = true;

    const double h[4] = {h_b, h_t, h_l, h_r};
    const double tau_max = Shear_Check(k, T, h, t_w, f_y);

    // Weld around the web plate.
    const int rc =
        col.web_plate_count > 0 && col.web_plate_weld > 0.1 ? Web_Plate_Weld(k, tau_max, h) : 0;

    // Edge stiffeners (else the stiffener check verifies them).
    if (!k.joint->stiffener_checks) {
        const double areas[4] = {t_b * b_b, t_t * b_t, A_l, A_r};
        // An edge without area would be a division by zero in the stresses below and is refused
        // instead. The shear result entered before stays in U_sw.
        if (std::min({areas[0], areas[1], areas[2], areas[3]}) < 0.001) {
            node_panel::Print_Refusal(f, "Randsteife ohne Querschnitt"_cp);
            return 1;
        }
        // The bottom and top stiffeners are checked with their resulting force, the flanges with
        // the larger force of their two ends.
        const double sigma[4] = {std::fabs(N_b) / areas[0], std::fabs(N_t) / areas[1],
                                 std::max(std::fabs(N_l1), std::fabs(N_l2)) / A_l,
                                 std::max(std::fabs(N_r1), std::fabs(N_r2)) / A_r};
        Edge_Stiffener_Check(k, sigma, f_y);
    }
    return rc;
}

// ---- Beam web panel inside the haunch ---------------------------------------

// The weld resistance of the beam's web plate inside the haunch, printed
// without a utilisation.
void Beam_Web_Plate_Weld(Panel_Context& k) {
    // Reports the resistance per length of the fillets on the beam's web plate. Nothing is
    // compared with it and U_sw stays untouched.
    const Beam_Member& B = *k.B;
    const Steel_Profile& pb = B.profile;
    FILE* f = k.file;
    const int L = k.level;
    // A web plate without a thickness is taken to be as thick as the beam web, the same rule as in
    // Web_With_Plate.
    const double a_sB = B.web_plate_weld, t_sB = B.web_plate.t < 0.001 ? pb.d2 : B.web_plate.t;
    // As for the column's web plate, a throat that reaches the plate thickness is passed over,
    // here without a message.
    if (B.web_plate_count > 0 && a_sB > 0.1 && a_sB < t_sB - 0.001) {
        Plate p1, p2;
        Plate_Init(&p1);
        Plate_Init(&p2);
        Material_Copy(&pb.material, &p1.material);
        Material_Copy(&pb.material, &p2.material);
        p1.t = pb.d2;
        p2.t = t_sB;
        const double g2 = k.joint->safety_factors.gamma_M2;
        FILE* pf = L >= 1 ? f : nullptr;
        const bool simplified = k.joint->weld_method == 1;
        // Resistance in N/m, from a in mm and a strength in N/mm². The simplified method takes two
        // throats: a = 5 mm at 207.8 N/mm² gives 2078 kN/m. In the directional method the stress
        // on each throat has equal normal and shear parts under tension across the joint, which
        // leaves the factor 1000 times the square root of 2.
        const double F_w_Rd =
            simplified ? 2000.0 * a_sB * Weld_Shear_Strength(&p1, &p2, g2, pf, L)
                       : 1414.213562373095 * a_sB * Weld_Strength_Condition1(&p1, &p2, g2, pf, L);
        if (f) {
            OLI_Printf(f, "%sZugtragfähigkeit der Schweißnähte:  F╬\\w,Rd╬r"_cp, Pre());
            if (L >= 1)
                OLI_Printf(
                    f,
                    simplified
                        ? Printf_Format<const char*, const char*>(" = 2%sf╬\\vw,d╬r%sa"_cp)
                        : Printf_Format<const char*, const char*>(" = 2╬/1/2%sf╬\\1w,d╬r%sa"_cp),
                    Times_Sign, Times_Sign);
            OLI_Printf(f, " = %.2lf kN/m", F_w_Rd * 0.001);
            if (L > 1) OLI_Printf(f, ",  a = %.1lf mm", a_sB);
            OLI_Printf(f, "\n");
        }
    }
}

// Follows the steps of the column panel, for a field between the column flange on the left and the
// haunch end on the right. End 4 is the section at the column, end 5 the beam section at the
// haunch end. Returns 1 when the panel is refused; it reads the stiffener section and, if present,
// the edge forces of the column panel, so that one has to run first.
int Beam_Panel(Panel_Context& k) {
    const Beam_Member& B = *k.B;
    const Steel_Profile& pb = B.profile;
    const Steel_Profile& pv = B.face_profile;
    const Joint_Result_Side& r = *k.rs;
    const Steel_Profile& pc = k.c->column.profile;
    FILE* f = k.file;
    const int L = k.level;
    const double t_w = Web_With_Plate(k, pb.d2, B.web_plate_count, B.web_plate.t);
    const double h_B = pb.d1, t_foB = pb.d4, t_fuB = pb.d6, L_v = B.haunch_length;
    const double h_v = pv.d1, t_v1 = pv.d4, t_v2 = pv.d6, f_yB = pb.material.f_y;
    const double t_fc = pc.d6;
    const double a1 = k.alpha1, a2 = k.alpha2;

    // The moment at the column is carried on to the flange centre by half the flange thickness;
    // the section at the haunch end is used as it is.
    const End_Forces e4{-r.d.N, -(r.d.M + r.d.V * t_fc / 2.0), r.d.V};
    const End_Forces e5{-r.vd.N, -r.vd.M, r.vd.V};
    if (f && L >= 1) {
        OLI_Printf(f, "%sSchnittgrößen am Schubfeld ╬S(Statik-Vorzeichen):\n"_cp, Pre());
        if (L == 1) {
            OLI_Printf(f,
                       "%sN╬\\4╬r = %.2lf kN,  M╬\\4╬r = %.2lf kNm,  V╬\\4╬r = %.2lf kN,  "
                       "N╬\\5╬r = %.2lf kN,  M╬\\5╬r = %.2lf kNm,  V╬\\5╬r = %.2lf kN\n"_cp,
                       Pre(), e4.N * 0.001, e4.M * 1e-6, e4.V * 0.001, e5.N * 0.001, e5.M * 1e-6,
                       e5.V * 0.001);
        } else {
            OLI_Printf(
                f,
                "%sN╬\\4╬r = -N╬\\d╬r = %.2lf kN,  M╬\\4╬r = -(M╬\\d╬r+V╬\\d╬r%st╬\\fc╬r/2) = "
                "%.2lf kNm,  V╬\\4╬r = V╬\\d╬r = %.2lf kN\n"_cp,
                Pre(), e4.N * 0.001, Times_Sign, e4.M * 1e-6, e4.V * 0.001);
            OLI_Printf(f,
                       "%sN╬\\5╬r = -N╬\\v,d╬r = %.2lf kN,  M╬\\5╬r = -M╬\\v,d╬r = %.2lf kNm,  "
                       "V╬\\5╬r = V╬\\v,d╬r = %.2lf kN\n"_cp,
                       Pre(), e5.N * 0.001, e5.M * 1e-6, e5.V * 0.001);
        }
    }

    // Lever arms of the edge forces: the distances of the flange centres at
    // the column flange and at the haunch end.
    const double l_l = h_v - (t_v1 + t_v2) / 2.0 - t_fc / 2.0 * (std::tan(a1) + std::tan(a2));
    const double l_r = h_B - (t_foB + t_fuB) / 2.0;
    // The lever lengths start at the centre of the column flange, the heights below at its face:
    // L_v = 600 mm and t_fc = 20 mm with a horizontal edge give l_b = 610 and h[0] = 600 mm.
    const double l_b = (t_fc / 2.0 + L_v) / std::cos(a2);
    // The beam section at the haunch end stands square to the inclined beam, so its upper end is
    // set back and shortens the top edge by the beam height times the tangent.
    const double l_t = (t_fc / 2.0 + L_v) / std::cos(a1) + (t_foB - h_B) * std::tan(a1);
    const double h[4] = {L_v / std::cos(a2), L_v / std::cos(a1) + (t_foB - h_B) * std::tan(a1),
                         h_v - (t_v1 + t_v2), h_B - (t_foB + t_fuB)};
    if (f && L >= 2)
        OLI_Printf(f,
                   "%sAbmessungen des Knotenfelds: l╬\\b╬r = %.1lf mm,  l╬\\t╬r = %.1lf mm,  "
                   "l╬\\l╬r = %.1lf mm,  l╬\\r╬r = %.1lf mm\n"_cp,
                   Pre(), l_b, l_t, l_l, l_r);
    // l_b and l_t are not tested because they are only printed; the values tested here are the
    // divisors of the forces and stresses.
    if (Refuse_Dimensions(k, {l_l, l_r, h[0], h[1], h[2], h[3]}, t_w)) return 1;

    // The same split into a couple and half the normal force as in the column panel, with l_l at
    // the column and l_r at the haunch end.
    const double F_b4 = e4.M / l_l + e4.N / 2.0, F_t4 = e4.N / 2.0 - e4.M / l_l;
    const double F_b5 = e5.N / 2.0 + e5.M / l_r, F_t5 = e5.N / 2.0 - e5.M / l_r;
    // The forces at end 5 are parallel to the beam, which is inclined by a1 itself, so the bottom
    // edge meets them at a2 - a1.
    const double N_b = F_b4 / std::cos(a2) - F_b5 / std::cos(a2 - a1);
    // The top edge runs parallel to the beam, so the force at end 5 enters without an angle.
    const double N_t = F_t4 / std::cos(a1) - F_t5;
    const double N_l = -(F_b4 * std::tan(a2) + F_t4 * std::tan(a1));
    // Without a difference between haunch and beam inclination no force is turned at the haunch
    // end, and its stiffener stays unloaded.
    const double N_r = F_b5 * std::tan(a2 - a1);
    const double T[4] = {-N_b, N_t, e4.V - N_l, e5.V + N_r};
    if (f && L >= 2) {
        OLI_Printf(f, "%sKnotenkräfte am Schubfeld:\n"_cp, Pre());
        OLI_Printf(f,
                   "%sF╬\\b4╬r = %.2lf kN,  F╬\\t4╬r = %.2lf kN,  F╬\\b5╬r = %.2lf kN,  "
                   "F╬\\t5╬r = %.2lf kN\n"_cp,
                   Pre(), F_b4 * 0.001, F_t4 * 0.001, F_b5 * 0.001, F_t5 * 0.001);
        OLI_Printf(f, "%sSchnittgrößen der Randsteifen:\n"_cp, Pre());
        Edge_Force_Lines(f, N_b, N_t, N_l, N_r, T);
    }
    Shear_Check(k, T, h, t_w, f_yB);

    if (!k.joint->stiffener_checks) {
        // The bottom edge is the haunch flange, or the beam's own lower flange where there is no
        // haunch.
        const double A_b =
            B.has_haunch ? B.haunch_flange_width * B.haunch_flange_thickness : pb.d5 * pb.d6;
        const double A_t = pb.d3 * t_foB;
        const double A_l = pc.d5 * pc.d6;
        const bool splice_end = Welded_Corner_With_Splice(*k.c, *k.S, k.c->variant);
        // The right edge is the end plate of the splice where the welded corner has one, else the
        // stiffener section that Edge_Sections determined.
        const double A_r = splice_end ? B.splice_end_plate.t * B.splice_end_plate.b : k.t_b * k.b_b;
        // If the column panel ended before its forces were formed, both are zero and the bottom
        // and top edges show no stress.
        const double N_bc = k.column_done ? k.N_b : 0.0, N_tc = k.column_done ? k.N_t : 0.0;
        if (std::min({A_b, A_t, A_l, A_r}) < 0.001) {
            node_panel::Print_Refusal(f, "Randsteife ohne Querschnitt"_cp);
            return 1;
        }
        // The left edge takes the larger of the two vertical components at its ends, not their
        // sum; the right edge takes the single force turned at the haunch end.
        const double sigma[4] = {
            std::fabs(N_bc) / A_b, std::fabs(N_tc) / A_t,
            std::max(std::fabs(F_t4 * std::tan(a1)), std::fabs(F_b4 * std::tan(a2))) / A_l,
            std::fabs(N_r) / A_r};
        Edge_Stiffener_Check(k, sigma, pc.material.f_y);
    }

    // Weld resistance of the beam's web plate (no utilisation).
    Beam_Web_Plate_Weld(k);
    return 0;
}

}  // namespace

// Decides which panels exist, sets their angles and sections, runs the column panel before the
// haunch panel and enters the collected utilisation. Returns 1 for invalid arguments, a refused
// panel, a failed weld computation or a failed entry of the utilisation. A beam splice without a
// haunch panel to check returns 0 before anything is printed.
int Shear_Panel_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file, int level) {
    if (!joint || !result || (side != 0 && side != 1)) return 1;
    const Joint_Connection& c = joint->connection;
    // Value initialisation matters: column_done and the stored edge forces must start as false and
    // zero in case the column panel is not computed.
    Panel_Context k{};
    // Assigns just the base part; the fields of Panel_Context itself are filled one by one
    // afterwards.
    static_cast<node_panel::Side_Panel&>(k) =
        node_panel::Side_Panel_Of(joint, side, result, file, level);
    k.both_sides = c.joint_side == kSide_Both;
    k.welded = k.S->connection_kind == kConnection_Welded;
    k.intermediate = joint->print_options.intermediate_results != 0;
    const Beam_Member& B = *k.B;

    // Panels to check.
    const bool corner = c.joint_type == kJoint_Frame_Corner && c.variant == 1;
    const bool weld_splice = Welded_Corner_With_Splice(c, *k.S, c.variant);
    const bool stiff = B.has_haunch && Haunch_End_Stiffened(B);
    const bool haunch_side = joint->haunch_checks && B.has_haunch && !B.profile.rolled;
    // The haunch panel needs a right edge, either the splice of a welded corner or a stiffener at
    // the haunch end.
    const bool check_haunch = haunch_side && (weld_splice || stiff);
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    if (splice && !check_haunch) return 0;
    node_panel::Lever_Arm_Mode_Scope lever_arm_mode;

    // Angles.
    k.alpha1 = corner && B.inclined ? B.beam_angle * kRadians_Per_Degree : 0.0;
    k.alpha_v = B.haunch_angle * kRadians_Per_Degree;
    // The bottom edge follows the haunch only in a frame corner whose beam profile is not rolled;
    // otherwise it runs parallel to the top edge.
    k.alpha2 = corner && B.has_haunch && !B.profile.rolled ? k.alpha_v : k.alpha1;
    // Without a stiffener layout the bottom stiffener is horizontal even under an inclined beam.
    k.alpha_bc = c.column.stiffener_layout ? k.alpha1 : 0.0;
    k.alpha_tc = k.alpha1;
    // In a mirrored corner top and bottom change places. The top angle must be taken over before
    // the bottom one is overwritten: with alpha1 = 5°, a haunch of 20° and a stiffener layout, the
    // top gets 5° and the bottom 20°.
    if (corner && k.rs->mirrored) {
        k.alpha_tc = k.alpha_bc;
        k.alpha_bc = B.has_haunch ? k.alpha_v : k.alpha1;
    }

    if (file) {
        OLI_End_Text(file);
        Oli_Heading(file, Oli_Heading_Level, "Elastischer Schubfeldnachweis");
        if (level > 0) OLI_Add_Space_Before(0.3);
    }
    const bool column = !splice;
    // Needed before both panels, since the haunch panel may take its right edge from the same
    // stiffener section.
    if (column) Edge_Sections(k);
    // The text is indented only when two panels follow each other in the detailed output.
    const bool indent = column && check_haunch && level >= 2;
    int rc = 0;
    // Puts back the saved indent after the body, so a panel that is refused half-way does not
    // shift the text after it.
    auto indented = [&](auto&& body) {
        const double saved = OLI_Get_Left_Indent();
        if (indent) OLI_Set_Left_Indent(saved + 0.3);
        body();
        if (indent) OLI_Set_Left_Indent(saved);
    };
    if (column) {
        Panel_Title(k, "Stützensteg"_cp, k.welded);
        // Has to come before the haunch panel, which reads the edge forces that this call leaves
        // in the context.
        indented([&] { rc = Column_Panel(k); });
    }
    if (check_haunch) {
        Panel_Title(k, "Trägersteg"_cp, true);
        if (splice) {
            // A splice has no column flange to bound the panel.
            node_panel::Print_Refusal(file,
                                      "Trägerstoß: kein Stützenflansch als Rand des Schubfelds"_cp);
            rc = 1;
        } else {
            indented([&] {
                // A failure only sets rc and success leaves it alone, so a refusal of the column
                // panel is not lost.
                if (Beam_Panel(k)) rc = 1;
            });
        }
    } else if (haunch_side) {
        // The haunch has no stiffened end, so the panel is left as a separate check for the user;
        // rc does not change.
        k.result->separate_checks |= kSeparate_Beam_Web_Panel;
        Panel_Title(k, "Trägersteg"_cp, true);
        if (file)
            OLI_Printf(file,
                       "%skeine Steifen zur Begrenzung des Schubfelds vorhanden  ê  Nachweis wird "
                       "nicht geführt %s\n"_cp,
                       Pre(), Warn());
    }
    if (file) OLI_Add_Space_Before(0.3);

    // Entered after a refusal too, with whatever the completed checks have raised it to.
    const double U = k.rs->U_sw;
    if (node_panel::Enter_Utilisation(k.rs, result, U)) rc = 1;
    return rc;
}
