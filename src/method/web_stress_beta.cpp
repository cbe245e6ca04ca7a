#include "method/web_stress_beta.h"

#include <cmath>

#include "components/basic_component.h"
#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "parts/section_class.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

namespace {

bool Printing(FILE* file, int level) {
    return file && level >= 1;
}

// (A) beta_j of EN 1993-1-8 5.3(9) from the two node moments,
// beta_1 = |1 - M_j,b2,Ed/M_j,b1,Ed| <= 2 (beta_2 alike with the moments
// exchanged), or by Table 5.4 from the side's moment alone.  The clause
// takes the ratio of the moments as it is: no lever arm enters it.
double Transformation_Parameter(const Joint_Connection* c, int side, const Joint_Result_Side& rs,
                                FILE* file, int level) {
    const Joint_Side& s = Joint_Side_Of(*c, side);
    const bool print = Printing(file, level);
    if (s.beta >= 0.001) {
        if (print)
            OLI_Printf(file, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf (Vorgabewert)\n"_cp,
                       OLI_Line_Prefix, s.beta);
        return s.beta;
    }
    const double M_1 = rs.M_jb, M_2 = rs.M_jb2;
    if (std::fabs(M_1) <= 0.001 && std::fabs(M_2) <= 0.001) {
        const double beta = std::fabs(rs.d.M) >= 0.1 ? 1.0 : 0.0;
        if (print) {
            OLI_Printf(file, "%sÜbertragungsparameter (Tabelle 5.4) ╗╬\\j╬r = %.1lf"_cp,
                       OLI_Line_Prefix, beta);
            OLI_Printf(file, "%s", "  für  "_cp);
            if (beta > 0.5)
                OLI_Printf(file, "M╬\\1╬r = %.2lf kNm (M╬\\2╬r = 0)"_cp, rs.d.M * 1e-6);
            else
                OLI_Printf(file, "%s", "M╬\\1╬r = M╬\\2╬r = 0"_cp);
            OLI_Printf(file, "\n");
        }
        return beta;
    }
    double beta = 0.0, M_shown = M_1;
    int kind = 0;  // 0 both moments small, 1 one moment, 2 two moments
    if (std::fabs(M_1) >= 0.1 && std::fabs(M_2) <= 0.1) {
        beta = 1.0, kind = 1;
    } else if (std::fabs(M_1) >= 0.1) {
        beta = std::fabs(1.0 - M_2 / M_1);
        if (beta < 0.001) beta = 0.0;
        if (beta > 1.999) beta = 2.0;
        if (std::fabs(beta - 1.0) < 0.001) beta = 1.0;
        kind = 2;
    } else if (std::fabs(M_2) >= 0.1) {
        beta = 1.0, kind = 1, M_shown = M_2;
    }
    if (print) {
        OLI_Printf(file, "%sÜbertragungsparameter (EC 3-1-8, 5.3(9)) ╗╬\\j╬r"_cp, OLI_Line_Prefix);
        if (kind == 2) {
            OLI_Printf(file, "%s", " = |1 - M╬\\j2╬r/M╬\\j1╬r"_cp);
            OLI_Printf(file, "|");
        }
        OLI_Printf(file, " = %.2lf ¾ 2"_cp, beta);
        if (kind == 1) {
            OLI_Printf(file, "  für M╬\\j1╬r = %.2lf kNm (M╬\\j2╬r = 0)"_cp, M_shown * 1e-6);
        } else if (kind == 2) {
            OLI_Printf(file, "\n%s", OLI_Line_Prefix);
            OLI_Printf(file, "  für M╬\\j1╬r = %.2lf kNm,  M╬\\j2╬r = %.2lf kNm"_cp, M_1 * 1e-6,
                       M_2 * 1e-6);
        } else {
            OLI_Printf(file, "%s", "  für M╬\\j1╬r = M╬\\j2╬r = 0"_cp);
        }
        OLI_Printf(file, "\n");
    }
    return beta;
}

// N/A + M/W_w with W_w = I_y/z (compression positive); 0 where a section
// value is missing.
double Stress_At(const Steel_Profile& p, double z, double N, double M) {
    const double W = z > 0.001 ? p.I_y / z : 0.0;
    return (p.A > 0.001 ? N / p.A : 0.0) + (W > 0.001 ? M / W : 0.0);
}

// sigma_com,Ed = N/A + M/W_w in a member's web at the distance z of the end
// of the web's straight part from the centroid; member names the member's
// subscript (c column, b beam), force that of its forces N and M.  With
// either_face the moment acts on the face it compresses: N/A + |M|/W_w.
double Web_Compression_Stress(const Steel_Profile& p, double z, double N, double M, const char* web,
                              const char* force, const char* member, FILE* file, int level,
                              bool either_face = false) {
    const double W = z > 0.001 ? p.I_y / z : 0.0;
    if (either_face) M = std::fabs(M);
    double sigma = Stress_At(p, z, N, M);
    if (sigma <= 0.001) sigma = 0.0;
    if (!Printing(file, level) || sigma <= 0.0) return sigma;
    OLI_Printf(file, "%sLängsdruckspannung im %s ╠╬\\com,Ed╬r"_cp, OLI_Line_Prefix, web);
    if (level < 2) {
        OLI_Printf(file, " = %.2lf N/mm²\n"_cp, sigma);
        return sigma;
    }
    if (either_face)
        OLI_Printf(file, " = N╬\\%s╬r/A╬\\%s╬r + |M╬\\%s╬r|/W╬\\w,%s╬r"_cp, force, member, force,
                   member);
    else
        OLI_Printf(file, " = N╬\\%s╬r/A╬\\%s╬r + M╬\\%s╬r/W╬\\w,%s╬r"_cp, force, member, force,
                   member);
    OLI_Printf(file, " = %.2lf N/mm²\n"_cp, sigma);
    OLI_Printf(file, "%s", OLI_Line_Prefix);
    OLI_Printf(file, "  N╬\\%s╬r = %.1lf kN,  A╬\\%s╬r = %.1lf cm²"_cp, force, N * 1e-3, member,
               p.A * 0.01);
    OLI_Printf(file,
               ",  M╬\\%s╬r = %.1lf kNm,  W╬\\w,%s╬r = I╬\\y,%s╬r/z╬\\w,%s╬r = %.1lf cm³,  "
               "z╬\\w,%s╬r = %.1lf mm\n"_cp,
               force, M * 1e-6, member, member, member, W * 1e-3, member, z);
    return sigma;
}

// (B) sigma_com,Ed of EN 1993-1-8 6.2.6.2(2): the largest longitudinal
// compression stress in the column web at the root radius, z_w,c = d_c/2.
// The column moment compresses one face of the web whatever its sign, and
// the governing column section at the joint is the one below or the one
// above, whichever gives the larger stress: N_c/A_c + |M_c|/W_w,c.
void Column_Web_Stress(const Joint_Connection* c, Joint_Result_Side& rs, FILE* file, int level) {
    const Steel_Profile& p = c->column.profile;
    const double z = p.d_w / 2.0;
    const bool above =
        Stress_At(p, z, rs.c2.N, std::fabs(rs.c2.M)) > Stress_At(p, z, rs.c.N, std::fabs(rs.c.M));
    const Force_Triple& f = above ? rs.c2 : rs.c;
    rs.sigma_com_Ed = Web_Compression_Stress(p, z, f.N, f.M, "Stützensteg"_cp, above ? "c2" : "c",
                                             "c", file, level, true);
}

// (G) sigma_com,Ed in the web of a haunched beam at the end of its straight
// part above the lower flange.
void Beam_Web_Stress(Joint_Result_Side& rs, FILE* file, int level) {
    const Steel_Profile& p = rs.beam.face_profile;
    const double c_r = p.rolled ? p.r : 1.4142135623730951 * p.a_u;
    const double z = p.d1 - p.z_s - p.d6 - c_r;
    rs.sigma_com_Ed_b =
        Web_Compression_Stress(p, z, rs.vd.N, rs.vd.M, "Trägersteg"_cp, "v,d", "b", file, level);
}

// (D) Class of the beam section (component 9: of its compression flange).
void Section_Class(int k, const Steel_Profile& p, Joint_Result_Side& rs, double gamma_M0,
                   FILE* file, int level) {
    const char* label = k == 20 ? " des Trägers in der Anschlussebene"_cp : " des Trägers"_cp;
    int cls = 1, top = 1, bottom = 1, web = 1;
    if (rs.d.N > 0.001 || std::fabs(rs.d.M) > 0.001)
        cls = Check_Section_Class(&p, rs.d.N, rs.d.M, 0.0, gamma_M0, 0, 0, &top, &bottom, &web, 0,
                                  nullptr, file && level >= 2 ? file : nullptr, level, label);
    rs.flange_class = cls < 1 ? 1 : cls;
    if (file && level == 1)
        OLI_Printf(file, "%sQuerschnittsklasse%s: %d\n", OLI_Line_Prefix, label, rs.flange_class);
    if (k != 9) return;
    rs.flange_class = bottom < 1 ? 1 : bottom;  // the lower flange is in compression in the model
    if (file && level == 1)
        OLI_Printf(file, "%sQuerschnittsklasse des Druckflanschs: %d\n", OLI_Line_Prefix,
                   rs.flange_class);
}

// (E) Shear force of the moment-shear interaction.
void Shear_For_Interaction(Joint_Result_Side& rs, FILE* file, int level) {
    const double a = rs.beam.face_angle * kRadians_Per_Degree;
    double V = std::fabs(rs.d.N * std::sin(a) - rs.d.V * std::cos(a));
    if (V <= 0.001) V = 0.0;
    rs.V_Ed_MV = V;
    if (Printing(file, level))
        OLI_Printf(file,
                   "%sZur Berücksichtigung der Momenten-Querkraft-Interaktion V╬\\Ed╬r = "
                   "%.1lf kN\n"_cp,
                   OLI_Line_Prefix, V * 1e-3);
}

// (C) The stiffened-at-flange flag of component k.
void Stiffener_Test(const Joint_Connection* c, int side, int k, Joint_Result_Side& rs) {
    int upper = 0, lower = 0;
    if (!Column_Stiffeners_At_Flanges(c, side, &rs, &upper, &lower)) return;
    const int tension = rs.mirrored ? lower : upper;
    const int compression = rs.mirrored ? upper : lower;
    if ((k == 1 && upper && lower) || (k == 2 && compression) || ((k == 3 || k == 4) && tension))
        rs.column_stiffened = 1;
}

}  // namespace

int Column_Stiffeners_At_Flanges(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                                 int* upper, int* lower) {
    *upper = *lower = 0;
    const Column_Member& col = c->column;
    const double t_s = col.stiffener_plate.t;
    if (col.stiffeners < 1 || Value_In_Range_0_To_2_5(t_s)) return 0;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    const double x = t_s > 0.1 ? t_s : (s.beam.profile.d4 + s.beam.profile.d6) / 2.0;
    const double reach = 3.0 * x;
    double e = 0.0;
    if (s.connection_kind == kConnection_End_Plate) {
        if (s.beam.has_haunch)
            e = std::tan(s.beam.haunch_angle * kRadians_Per_Degree) * s.end_plate.t;
        else if (s.beam.inclined)
            e = std::tan(s.beam.beam_angle * kRadians_Per_Degree) * s.end_plate.t;
    }
    const Steel_Profile& p = rs->beam.face_profile;
    const double off = side == 1 ? c->beam_level_offset : 0.0;
    const double y = col.stiffener_top_position;
    const double top = off + p.d4 / 2.0;
    const double bottom = off + p.d1 - p.d6 / 2.0 + e;
    *upper = std::fabs(y - top) < reach || std::fabs(y + col.extra_stiffener_top - top) < reach;
    *lower = std::fabs(y + col.stiffener_distance - bottom) < reach ||
             std::fabs(y + col.extra_stiffener_bottom - bottom) < reach;
    return 1;
}

void Web_Stress_And_Beta(const Joint_Connection* c, int side, int k, Joint_Result* result,
                         int haunch_check, double gamma_M0, FILE* file, int level) {
    if (!c || !result) return;
    Joint_Result_Side& rs = result->side[side == 1 ? 1 : 0];
    const bool stiffened = c->column.stiffeners > 0;
    switch (k) {
        case kGk_Column_Web_Panel:
            if (c->column.diagonal_present) return;
            rs.beta_j = Transformation_Parameter(c, side, rs, file, level);
            if (stiffened) {
                Stiffener_Test(c, side, 1, rs);
                // EN 1993-1-8 6.2.6.1(4): the web panel takes V_wp,add,Rd only
                // from transverse stiffeners in both the compression and the
                // tension zone; stiffeners at one flange only do not count.
                int upper = 0, lower = 0;
                if (Column_Stiffeners_At_Flanges(c, side, &rs, &upper, &lower) &&
                    !(upper && lower) && !c->no_stiffener_notice && Printing(file, level))
                    OLI_Printf(file,
                               "%sStegsteifen können nur als zwischenliegende Quersteifen zur "
                               "Tragfähigkeit beitragen  ê  nicht wirksam !\n"_cp,
                               OLI_Line_Prefix);
            }
            return;
        case kGk_Column_Web_Compression:
            rs.beta_j = Transformation_Parameter(c, side, rs, file, level);
            if (stiffened) Stiffener_Test(c, side, 2, rs);
            Column_Web_Stress(c, rs, file, level);
            return;
        case kGk_Column_Web_Tension:
            rs.beta_j = Transformation_Parameter(c, side, rs, file, level);
            if (stiffened && Joint_Side_Of(*c, side).connection_kind == kConnection_Welded)
                Stiffener_Test(c, side, 3, rs);
            return;
        case kGk_Column_Flange:
            if (stiffened) Stiffener_Test(c, side, 4, rs);
            return;
        case kGk_Beam_Flange_Compression:
            if (rs.beam.has_haunch && rs.mirrored && !rs.beam.haunch_both_flanges && file &&
                level >= 1)
                OLI_Printf(file,
                           "%sgespiegeltes Modell  ê  Grundkomponente 20 nicht maßgebend %s\n"_cp,
                           OLI_Line_Prefix, Markup_Warning_Exclamation());
            Section_Class(7, rs.beam.profile, rs, gamma_M0, file, level);
            Shear_For_Interaction(rs, file, level);
            return;
        case kGk_Plate:
            Section_Class(9, rs.beam.profile, rs, gamma_M0, file, level);
            return;
        case kGk_Haunched_Beam:
            Beam_Web_Stress(rs, file, level);
            rs.haunch_check = haunch_check && rs.beam.stiffeners ? 1 : 0;
            Section_Class(20, rs.beam.face_profile, rs, gamma_M0, file, level);
            Shear_For_Interaction(rs, file, level);
            return;
        default:
            return;
    }
}
