/*
 * Finds the compression a haunched beam can carry, related to one common plane. At the column
 * face, beam and haunch form one tall section that is handed to component 7; at the haunch toe,
 * the inclined flange presses on the beam web and component 2 does the check. Gk20_Compute first
 * tests the haunch flange for local buckling, then runs the checks asked for and takes the smaller
 * result. It uses the beam dimensions as they stand in the record, so Gk20_Set_Defaults or
 * Gk20_Check_Input, which derive them from the profile, has to run before it.
 */
#include "components/basic/gk20_haunched_beam_compression.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "annex/nad.h"
#include "components/basic/gk02_column_web_compression.h"
#include "components/basic/gk07_beam_flange_compression.h"
#include "components/component_records.h"
#include "components/component_shared.h"
#include "components/effective_section.h"
#include "foundation/constants.h"
#include "parts/buckling_premises.h"
#include "parts/composed_section.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 20";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    io.Line("t_w_v t_f_v b_f_v alpha_v", r.t_w_v, r.t_f_v, r.b_f_v, r.alpha_v);
    io.Items("t_w_b t_f_b b_f_b cls gamma_M0", r.t_w_b, r.t_f_b, r.b_f_b, r.cls, r.gamma_M0);
    // gamma_M1 sits in the midst of the sequence and is skipped for records of version 1. Moving
    // it would shift what follows for the records that hold it.
    if (io.Since(2)) io.Items("gamma_M1", r.gamma_M1);
    io.Line();
    io.Part(r.material);
    io.Items("column_face_check L_v a_v V_Ed_v", r.column_face_check, r.L_v, r.a_v, r.V_Ed_v);
    // The fixed entries keep their places in the sequence although no member of the record stands
    // behind them. Taking one out would shift the fields after it.
    io.Fixed("reserved", 0.0);
    io.Fixed("reserved", 0.0);
    io.Line();
    io.Items("haunch_toe_check sigma_com_Ed", r.haunch_toe_check, r.sigma_com_Ed);
    io.Fixed("reserved", 0.0);
    io.Line("h_b c_st s_b", r.h_b, r.c_st, r.s_b);
    if (io.Since(3)) io.Items("standard", r.standard);
    if (io.Since(4)) {
        io.Line("stiffeners", r.stiffeners);
        io.Part(r.stiffener);
    }
    if (io.Since(5)) {
        io.Line("profile_source", r.profile_source);
        io.Part(r.profile);
    }
    if (io.Since(6)) {
        io.Fixed("unused", 0);
        io.Line();
    }
};

constexpr Record_Text kText{kGk20_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk20, kText)

namespace {

// Ratio of leg to throat of a fillet weld with equal legs: a throat of 5 mm has a leg of 7.07 mm.
// Used in both directions, since s_b is a leg while a_o, a_u and a_v are throats.
constexpr double kSqrt2 = 1.4142135623730951;

const char* Pre() {
    return OLI_Line_Prefix;
}

void Annex_Factors(Gk20_Record* r) {
    Annex_Factors_Into(r->standard, {.gamma_M0 = &r->gamma_M0, .gamma_M1 = &r->gamma_M1});
}

// Brings the beam dimensions in line with profile_source. With source 1 the profile is solved
// first and overwrites what the record held; otherwise the given dimensions stay and only the
// clear web height follows from them. For h_b = 270, t_f_b = 13 and s_b = 24 that is 270 - 2 * (13
// + 24) = 196 mm.
void Beam_Dimensions(Gk20_Record* r) {
    if (r->profile_source == 1) {
        Steel_Profile& p = r->profile;
        Compute_Profile_Values(&p, nullptr, 0, "");
        r->h_b = p.d1;
        r->t_w_b = p.d2;
        r->t_f_b = p.d6;
        r->b_f_b = p.d5;
        r->s_b = p.rolled ? p.r : p.a_u * kSqrt2;
        r->d_b = p.d_w;
    } else {
        r->d_b = r->h_b - 2.0 * (r->t_f_b + r->s_b);
    }
}

// Heading of the column-face and toe blocks, named by the component whose
// check the block repeats at the haunch (k, short name); from level 1 on
// the scope holds the block 0.3 cm further in.
void Check_Heading(FILE* file, int level, const char* joint, int k, const char* name,
                   Indent_Scope& scope) {
    if (!file) return;
    if (level >= 2) OLI_Add_Space_Before(0.3);
    OLI_Printf(file, "%s%s%s╬r ╬S(%s %d: %s)╬r\n"_cp, Pre(), level >= 1 ? "╬H"_cp : "", joint,
               level >= 1 ? "Grundkomponente" : "Gk", k, name);
    if (level >= 1) scope.Add(file);
}

// Result of Column_Face_Section. Moduli and areas that a branch does not work out stay 0: W_eff is
// set for class 4 alone, and W_el and A_v need the web. web tells Column_Face whether a shear
// force may be taken into account.
struct Face_Section {
    double W_pl, W_el, W_eff, A_v;
    int cls;
    bool web;
};

// The haunched section at the column face and its moduli.
Face_Section Column_Face_Section(const Gk20_Record* r, double h_v, FILE* file, int level) {
    const char* x = Times_Sign;
    const double f_y = r->material.f_y;
    Steel_Profile s;
    Init_Profile(&s);
    s.source = kProfile_Parametrised;
    s.type = kType_I;
    s.rolled = 0;
    // One I-section stands for beam and haunch together: the beam's flange on one side, the haunch
    // flange on the other, and the beam's inner flange left out. As one thickness has to serve for
    // the full height, the thinner of the two webs is taken.
    s.d1 = r->h_b + h_v;
    s.d2 = std::min(r->t_w_v, r->t_w_b);
    s.d3 = r->b_f_b;
    s.d4 = r->t_f_b;
    s.d5 = r->b_f_v;
    s.d6 = r->t_f_v;
    s.a_o = r->s_b / kSqrt2;
    s.a_u = r->a_v;
    Material_Copy(&r->material, &s.material);
    const double h = s.d1;
    Face_Section out{};
    if (NAD_Get_Variant() == 0) {
        // With the reduced web only the second solve's plastic moduli are used.
        const bool reduced = h > 600.001 && s.d2 > 0.001;
        Set_Plastic_Moduli_Flag(reduced ? kPlastic_Moduli_None : kPlastic_Modulus_Major);
        Compute_Profile_Values(&s, nullptr, 0, "");
        if (reduced) {
            s.d2 *= 0.2;  // EN 1993-1-8 6.2.6.7(1)
            Set_Plastic_Moduli_Flag(kPlastic_Modulus_Major);
            Compute_Profile_Values(&s, nullptr, 0, "");
        }
        // The flag is a setting outside the profile and would carry over to later solves, such as
        // the one in Haunch_Toe, so it is put back here.
        Set_Plastic_Moduli_Flag(0);
        out.W_pl = s.W_pl_y;
        // The flanges differ, so the centroid is not at mid-height. Dividing by the larger edge
        // distance gives the smaller modulus: with h = 700 and z_s = 300 the divisor is 400.
        out.W_el = s.I_y / std::max(s.z_s, h - s.z_s);
        out.A_v = s.A_vz;
        out.cls = r->cls;
        out.web = true;
        if (out.cls == 4) out.W_eff = I_Section_Effective_Modulus(&s, f_y, 1);
        if (file && level >= 1 && reduced) {
            OLI_Printf(file, "%s", Pre());
            if (level >= 2) OLI_Printf(file, "%s", "Höhe des Trägers einschließlich Voute "_cp);
            OLI_Printf(file, "h = h╬\\b╬r+h╬\\v╬r = %.1lf mm > 600 mm"_cp, h);
            OLI_Printf(file, "  ê  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm\n"_cp, x, s.d2);
        }
        if (file && level >= 2)
            OLI_Printf(file, "%sFlanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm\n"_cp, Pre(),
                       s.d4, s.d6);
    } else {
        // German annex: only the compression flange counts, b <= 42 t_f eps.
        const double eps = Compute_Epsilon(f_y, 0.0, nullptr);
        // With t_f_v = 15 mm and eps = 1 the limit is 630 mm, so a flange 280 mm wide counts in
        // full. A wider one is cut to the limit for the modulus, while the record keeps its real
        // width.
        const double b_max = 42.0 * r->t_f_v * eps;
        const double b = std::min(r->b_f_v, b_max);
        // Flange area times the distance between the flange centre lines. For b = 280, t_f_v = 15,
        // t_f_b = 13 and h = 706.8 this is 4200 * 692.8 = 2909760 mm³, printed as 2909.760 cm³.
        out.W_pl = b * r->t_f_v * (h - (r->t_f_v + r->t_f_b) / 2.0);
        // Class 2 makes Column_Face take W_pl, the one modulus set in this branch, whatever class
        // the record names.
        out.cls = 2;
        out.web = false;
        if (file && level >= 1) {
            OLI_Printf(file,
                       "%sTragfähigkeit nur des Druckflanschs (NA-DE: ohne Steganteil, "
                       "plastisch ê Q-Klasse 2)\n"_cp,
                       Pre());
            OLI_Printf(file, "%sFlanschbreite der Voute b╬\\f,v╬r = %.1lf mm  %s  max b╬\\f,v╬r"_cp,
                       Pre(), r->b_f_v, Relation_Sign_Le(r->b_f_v, b_max));
            OLI_Printf(file, " = 42%st╬\\f,v╬r%s¥"_cp, x, x);
            OLI_Printf(file, " = %.1lf mm", b_max);
            if (level >= 2) OLI_Printf(file, "  (¥ = %.2lf)"_cp, eps);
            if (r->b_f_v <= b_max + 0.01)
                OLI_Printf(file, "  %s", Markup_Ok());
            else
                OLI_Printf(file, "  ê  b╬\\f,v╬r = %.1lf mm"_cp, b);
            OLI_Printf(file, "\n");
        }
        if (file && level >= 2)
            OLI_Printf(file,
                       "%sHöhe des Trägers einschließlich Voute h = h╬\\b╬r+h╬\\v╬r = %.1lf mm,  "
                       "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm\n"_cp,
                       Pre(), h, r->t_f_b, r->t_f_v);
    }
    if (file && level >= 2) {
        const bool both = out.W_pl > 0.01 && out.W_el > 0.01;
        OLI_Printf(file, "%sWiderstandsmoment%s", Pre(), both ? "e" : "");
        if (out.web)
            OLI_Printf(file, " W╬\\pl,v╬r = %.3lf cm·"_cp, out.W_pl * 0.001);
        else
            OLI_Printf(file, " W╬\\pl,v╬r = b╬\\f,v╬r%st╬\\f,v╬r%s(h-t╬\\f╬r) = %.3lf cm·"_cp, x, x,
                       out.W_pl * 0.001);
        if (out.W_el > 0.01)
            OLI_Printf(file, "%s W╬\\el,v╬r = %.3lf cm·"_cp, out.W_pl > 0.01 ? "," : "",
                       out.W_el * 0.001);
        OLI_Printf(file, "\n");
        if (std::fabs(r->V_Ed_v) > 0.1 && out.A_v > 0.001)
            OLI_Printf(file, "%sSchubfläche A╬\\v,v╬r = %.2lf mm²\n"_cp, Pre(), out.A_v);
    }
    return out;
}

// Column face with component 7; false when it fails.
bool Column_Face(Gk20_Record* r, double h_v, double cos_a, FILE* file, int level) {
    Indent_Scope in;
    Check_Heading(file, level, "Anschluss Voute-Stütze:"_cp, 7,
                  "Trägerflansch und -steg mit Druck"_cp, in);
    const Face_Section s = Column_Face_Section(r, h_v, file, level);
    Gk07_Record g;
    Gk07_Init(&g);
    // standard 0 goes with the factor handed over from this record, in place of one from the
    // annex.
    g.standard = 0;
    g.gamma_M0 = r->gamma_M0;
    g.cls = s.cls;
    g.V_Ed = s.web ? r->V_Ed_v : 0.0;
    g.A_v = s.A_v;
    g.h = r->h_b + h_v;
    // The mean of both flange thicknesses is also what Column_Face_Section takes off h for its
    // lever arm in the flange-only case. The two have to agree, as W and t_f describe the same
    // section.
    g.t_f = (r->t_f_b + r->t_f_v) / 2.0;
    // Class 4 takes the effective section (EN 1993-1-5 4.3), not W_el.
    g.W = s.cls <= 2 ? s.W_pl : s.cls == 4 ? s.W_eff : s.W_el;
    Material_Copy(&r->material, &g.material);
    g.profile_source = 0;
    g.weld_check = 0;
    if (s.cls == 4 && s.W_eff <= 0.0 && file)
        OLI_Printf(file,
                   "%seffektives Widerstandsmoment W╬\\eff,min╬r:  Verfahren nicht anwendbar "
                   "%s\n"_cp,
                   Pre(), Markup_Error_Exclamation());
    // Component 7 computes only if its input passes, because the second call is skipped after a
    // fault. The resistance is stored and printed even after a failure; Gk20_Compute learns of it
    // through the return value.
    const bool failed = Gk07_Check_Input(&g, file, 0, 0) != 0 || Gk07_Compute(&g, file, level) != 0;
    // The factor cos alpha_v is already in the stored value, as the member's name says: at 20° a
    // resistance of 1000 kN is kept as 939.7 kN.
    r->F_c_f_Rd_cos = cos_a * g.F_c_fb_Rd;
    if (file && level >= 1) {
        Indent_Scope in2;
        in2.Add(file);
        OLI_Printf(file,
                   "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos ║╬\\v╬r = %.2lf kN\n"_cp,
                   Pre(), Times_Sign, r->F_c_f_Rd_cos * 0.001);
    }
    return !failed;
}

// Haunch toe with component 2; false when it fails.
bool Haunch_Toe(Gk20_Record* r, double s_s, double cot_a, FILE* file, int level) {
    Indent_Scope in;
    Check_Heading(file, level, "Anschluss Voute-Träger:"_cp, 2, "Stützensteg mit Querdruck"_cp, in);
    Gk02_Record g;
    Gk02_Init(&g);
    g.standard = 0;
    g.gamma_M0 = r->gamma_M0;
    g.gamma_M1 = r->gamma_M1;
    g.beta = 1.0;
    Material_Copy(&r->material, &g.column_material);
    g.sigma_com_Ed = r->sigma_com_Ed;
    g.connection = kGk02_Welded_Flange;
    // The haunch flange takes the place of a beam flange welded to a column. Its thickness is the
    // one cut parallel to the beam flange, t_f_v / sin alpha_v: 15 mm at 20° become 43.9 mm. No
    // weld throat is added to it.
    g.t_fb = s_s;
    g.a = 0.0;
    if (r->profile_source == 1) {
        g.profile_source = 1;
        Copy_Profile(&r->profile, &g.column_profile);
    } else {
        Steel_Profile& p = g.column_profile;
        Init_Profile(&p);
        p.source = kProfile_Parametrised;
        p.type = kType_I;
        // The profile is set up as rolled so that s_b goes in as the root radius r. It is solved
        // here because component 2 gets d_wc and A_vc as plain numbers when profile_source is 0.
        p.rolled = 1;
        p.d1 = r->h_b;
        p.d2 = r->t_w_b;
        p.d3 = p.d5 = r->b_f_b;
        p.d4 = p.d6 = r->t_f_b;
        p.r = r->s_b;
        Material_Copy(&r->material, &p.material);
        Compute_Profile_Values(&p, nullptr, 0, "");
        g.profile_source = 0;
        g.d_wc = p.d_w;
        g.t_wc = r->t_w_b;
        g.A_vc = p.A_vz;
        g.t_fc = r->t_f_b;
        g.s_c = r->s_b;
        if (file && level >= 1)
            OLI_Printf(file, "%sSchubfläche A╬\\v,b╬r = %.2lf mm²\n"_cp, Pre(), g.A_vc);
    }
    g.stiffeners = r->stiffeners;
    Plate_Copy(&r->stiffener, &g.stiffener);
    g.d_st = r->L_v;
    g.c_st = r->c_st;
    // After a failure F_c_w_Rd keeps the 0 that Gk20_Compute gave it at the start.
    if (Gk02_Check_Input(&g, file, 0, 0) != 0 || Gk02_Compute(&g, file, level) != 0) return false;
    // Unlike F_c_f_Rd_cos this value is stored without its angle factor. Whoever reads it has to
    // multiply by cot alpha_v, as the line printed below and Gk20_Compute do; at 20° the factor is
    // 2.747.
    r->F_c_w_Rd = g.F_c_wc_Rd;
    if (file && level >= 1)
        OLI_Printf(file,
                   "%sTragfähigkeit bezogen auf die Betrachtungsebene F╬\\c,w,Rd╬r%scot ║╬\\v╬r = "
                   "%.2lf kN\n"_cp,
                   Pre(), Times_Sign, r->F_c_w_Rd * cot_a * 0.001);
    return true;
}

}  // namespace

Component_Status Gk20_Compute(Gk20_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    const double a = r->alpha_v * kRadians_Per_Degree;
    const double cos_a = std::cos(a), sin_a = std::sin(a), tan_a = std::tan(a);
    // At an angle of 0 the reciprocals of sine and tangent would be infinite. They become 0
    // instead, and cot_a = 0 then serves as the sign that there is no slope.
    const double inv_sin = std::fabs(sin_a) > 1e-12 ? 1.0 / sin_a : 0.0;
    const double cot_a = std::fabs(tan_a) > 1e-12 ? 1.0 / tan_a : 0.0;
    const double h_v = r->L_v * tan_a;
    const double s_s = r->t_f_v * inv_sin;
    // Cleared before the first possible return, so that a failed premise or a check not asked for
    // leaves 0 and no result of an earlier run.
    Gk20_Clear_Results(r);

    // Premise: the haunch flange does not buckle locally (class 1 to 3).
    const double c = (r->b_f_v - r->t_w_v - 2.0 * kSqrt2 * r->a_v) / 2.0;
    // c is the free width of the flange beside the web and its weld leg. The defaults give (280 -
    // 8 - 0) / 2 = 136 mm and a ratio of 136 / 15 = 9.07. Class 4 ends the calculation below,
    // before either check.
    const int cls = Check_Plate_Ratio(1, c, r->t_f_v, r->material.f_y, 0.0, 0.0, nullptr, 0);
    if (file) {
        OLI_Printf(file,
                   level != 0
                       ? Printf_Format<const char*>(
                             "%sVoraussetzung: Voutenflansch nicht beulgefährdet:  "_cp)
                       : Printf_Format<const char*>("%sQuerschnittsklasse des Voutenflanschs "_cp),
                   Pre());
        OLI_Printf(file, "%d %s %d", cls, Relation_Sign_Le(cls, 3), 3);
        OLI_Printf(file, "  %s\n", cls > 3 ? Markup_Not_Ok() : Markup_Ok());
    }
    if (cls > 3) return kComponent_Failed;

    bool face_failed = false;
    if (r->column_face_check) {
        // A failure at the face is only noted here, so that the toe check still runs and prints
        // its derivation. The component fails after that.
        face_failed = !Column_Face(r, h_v, cos_a, file, level);
        if (file && level >= 2) OLI_Add_Space_Before(0.3);
    }
    // Without a slope (alpha_v = 0) the toe carries nothing.
    const bool toe = r->haunch_toe_check && cot_a > 0.0;
    if (toe) {
        if (!Haunch_Toe(r, s_s, cot_a, file, level)) return kComponent_Failed;
        if (file && level >= 2) OLI_Add_Space_Before(0.3);
    }
    if (face_failed) return kComponent_Failed;

    const double F_face = r->F_c_f_Rd_cos, F_toe = r->F_c_w_Rd * cot_a;
    // A toe value under 0.001 N stays out of the minimum, and the column face then decides alone.
    // If neither check contributes, F stays 0 and goes to Component_Verdict like that.
    const bool toe_counts = toe && F_toe >= 0.001;
    double F = 0.0;
    if (r->column_face_check && toe_counts)
        F = std::min(F_face, F_toe);
    else if (r->column_face_check)
        F = F_face;
    else if (toe_counts)
        F = F_toe;
    r->F_c_v_Rd = F;

    if (file) {
        const bool both = r->column_face_check && r->haunch_toe_check;
        OLI_Printf(file,
                   "%s%sGesamttragfähigkeit╬r eines gevouteten Trägers mit Druckbeanspruchung\n"_cp,
                   Pre(), level >= 1 ? "╬H"_cp : "");
        Indent_Scope in;
        if (level >= 1) in.Add(file);
        OLI_Printf(file, "%sF╬\\c,v,Rd╬r = %s"_cp, Pre(), both ? "min(" : "");
        if (r->column_face_check) OLI_Printf(file, "F╬\\c,f,Rd╬r%scos ║╬\\v╬r"_cp, Times_Sign);
        if (both) OLI_Printf(file, ",");
        if (r->haunch_toe_check) OLI_Printf(file, "F╬\\c,w,Rd╬r%scot ║╬\\v╬r"_cp, Times_Sign);
        OLI_Printf(file, "%s = %.2lf kN\n", both ? ")" : "", F * 0.001);
    }
    return Component_Verdict(F, file);
}

Gk20_Record* Gk20_Clear_Results(Gk20_Record* r) {
    // F_c_v_Rd is not touched here; Gk20_Compute sets it once the checks have passed, and
    // Gk20_Copy zeroes it in the copy.
    if (r) r->F_c_f_Rd_cos = r->F_c_w_Rd = 0.0;
    return r;
}

void Gk20_Init(Gk20_Record* r) {
    if (!r) return;
    // The memset comes first because the calls below fill parts of the record. It leaves both
    // partial factors and both check switches at 0, which Gk20_Set_Defaults then sets.
    std::memset(r, 0, sizeof *r);
    r->standard = 1;
    r->dimension_comparison = 1;
    Init_Profile(&r->profile);
    r->profile.source = kProfile_Catalogue;
    Material_Init(&r->material);
    Plate_Init(&r->stiffener);
}

void Gk20_Set_Safety_Factors(Gk20_Record* r) {
    if (r) Annex_Factors(r);
}

void Gk20_Set_Defaults(Gk20_Record* r) {
    if (!r) return;
    Gk20_Init(r);
    Material_Init_Default(&r->material);
    r->cls = 1;
    r->haunch_toe_check = r->column_face_check = 1;
    r->t_f_v = 15.0;
    r->t_w_v = 8.0;
    r->b_f_v = 280.0;
    r->alpha_v = 20.0;
    r->L_v = 1200.0;
    r->V_Ed_v = 0.0;
    r->sigma_com_Ed = 0.0;
    r->profile_source = 1;
    Set_Default_Profile_HE280A(&r->profile);
    // Needs the profile chosen just above; without it h_b, t_w_b, t_f_b, b_f_b and s_b would still
    // be the zeros of Gk20_Init.
    Beam_Dimensions(r);
    // Called without a file and with its result dropped, so it counts only for what it does to the
    // material.
    Material_Check(&r->material, 0.0, nullptr, 0, "");
    r->stiffeners = 0;
    Annex_Factors(r);
}

// Returns 1 for input that cannot be computed and also for a haunch weaker than the beam or
// steeper than 45°. The first group ends the check before the comparison, since comparing
// dimensions makes sense only when they are there. Beam_Dimensions runs first so that the tests
// see the values of the current profile.
int Gk20_Check_Input(Gk20_Record* r, FILE* file, int show_all, int messages) {
    if (!r) return 0;
    Beam_Dimensions(r);
    int fault = Material_Check(&r->material, 0.0, file, messages, "Voute: ");
    if (r->t_w_v < 0.01 || r->b_f_v < 0.01 || r->alpha_v < -0.01 || r->t_w_b < 0.01 ||
        r->b_f_b < 0.01)
        fault = 1;
    // The class is needed only where Column_Face_Section reads it, which is under variant 0; the
    // other branch sets its own.
    const bool face_class_missing =
        r->column_face_check && NAD_Get_Variant() == 0 && (r->cls < 1 || r->cls > 4);
    if (r->L_v < 0.01 || r->t_f_v < 0.01 || face_class_missing) {
        // With the toe check on, the function goes on in spite of the fault, so that the
        // stiffeners can still report theirs. The result is 1 either way.
        if (!r->haunch_toe_check) return 1;
        fault = 1;
    }
    if (r->haunch_toe_check) {
        // d_b drops to 0 or below when flanges and root radii use up the height, so this also
        // catches dimensions that are each positive but do not fit together.
        if (r->t_f_b < 0.01 || r->h_b < 0.01 || r->d_b < 0.01) {
            if (!r->stiffeners) return 1;
            fault = 1;
        }
        if (r->stiffeners &&
            Plate_Check(&r->stiffener, file, messages,
                        kPlate_Thickness | kPlate_Width | kPlate_Material, "Trägersteifen: "_cp))
            return 1;
    }
    if (fault) return 1;
    if (!r->dimension_comparison) return 0;

    int failed = 0;
    auto compare = [&](bool fails, Printf_Format<const char*, double, const char*, double> format,
                       double a, const char* sign, double b) {
        // A passed comparison is printed only with show_all, a failed one whenever there is a
        // file. failed is set without returning, so one run names each dimension that is too
        // small. The callers allow 0.001 mm, so equal dimensions pass, as with the defaults.
        if (file && (fails || show_all)) {
            OLI_Printf(file, format, Pre(), a, sign, b);
            OLI_Printf(file, "  %s\n", fails ? Markup_Not_Ok() : Markup_Ok());
        }
        if (fails) failed = 1;
    };
    compare(
        r->t_w_v < r->t_w_b - 0.001,
        "%sStegblechdicke der Voute t╬\\wv╬r = %.1lf mm %s Trägerstegdicke t╬\\wb╬r = %.1lf mm  "_cp,
        r->t_w_v, Relation_Sign_Ge(r->t_w_v, r->t_w_b), r->t_w_b);
    compare(
        r->t_f_v < r->t_f_b - 0.001,
        "%sFlanschdicke der Voute t╬\\fv╬r = %.1lf mm %s Trägerflanschdicke t╬\\fb╬r = %.1lf mm  "_cp,
        r->t_f_v, Relation_Sign_Ge(r->t_f_v, r->t_f_b), r->t_f_b);
    compare(
        r->b_f_v < r->b_f_b - 0.001,
        "%sFlanschbreite der Voute b╬\\fv╬r = %.1lf mm %s Trägerflanschbreite b╬\\fb╬r = %.1lf mm  "_cp,
        r->b_f_v, Relation_Sign_Ge(r->b_f_v, r->b_f_b), r->b_f_b);
    // The margin of 0.001 lets an angle of exactly 45° pass.
    const bool steep = r->alpha_v > 45.001;
    if (file && (steep || show_all)) {
        OLI_Printf(file,
                   "%sWinkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r = %.1lf° %s 45°  "_cp,
                   Pre(), r->alpha_v, Relation_Sign_Le(r->alpha_v, 45.0));
        OLI_Printf(file, "  %s\n", steep ? Markup_Not_Ok() : Markup_Ok());
        if (show_all) OLI_Add_Space_Before(0.3);
    }
    if (steep) failed = 1;
    return failed;
}

void Gk20_Copy(const Gk20_Record* src, Gk20_Record* dst) {
    Component_Copy(src, dst, Gk20_Init, Gk20_Clear_Results);
    if (dst && src) {
        // The copy starts with the comparison switched on, even if the source has it off.
        dst->dimension_comparison = 1;
        dst->F_c_v_Rd = 0.0;
    }
}

void Gk20_Print_Input(const Gk20_Record* r, FILE* file, int level, int) {
    if (!r || !file) return;
    const char* x = Times_Sign;
    OLI_Printf(file, "%sMaterial:\n", Pre());
    {
        Indent_Scope in;
        in.Add(file);
        Material_Print(&r->material, file, 0, level, "");
    }
    OLI_Printf(file, "%sTräger:\n"_cp, Pre());
    {
        Indent_Scope in;
        in.Add(file);
        if (r->profile_source == 1) {
            Print_Profile_Parameters(&r->profile, file, 1, level, 1);
        } else {
            OLI_Printf(file, "%sHöhe h╬\\b╬r = %.1lf mm,  "_cp, Pre(), r->h_b);
            OLI_Printf(file, "Stegdicke t╬\\w,b╬r = %.1lf mm,  "_cp, r->t_w_b);
            OLI_Printf(file, "Flanschdicke t╬\\f,b╬r = %.1lf mm,  "_cp, r->t_f_b);
            OLI_Printf(file, "Flanschbreite b╬\\f,b╬r = %.1lf mm\n"_cp, r->b_f_b);
            if (r->haunch_toe_check) {
                OLI_Printf(file,
                           "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\b╬r = "
                           "%.1lf mm\n"_cp,
                           Pre(), r->s_b);
                // d_b is not among the file fields. After a record is read it has to be derived by
                // Gk20_Check_Input before this line prints a valid height.
                OLI_Printf(file,
                           "%sSteghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - "
                           "2%s(t╬\\f,b╬r+s╬\\b╬r) = %.1lf mm\n"_cp,
                           Pre(), x, r->d_b);
            }
        }
    }
    OLI_Printf(file, "%sVoute:\n", Pre());
    {
        Indent_Scope in;
        in.Add(file);
        const double a = r->alpha_v * kRadians_Per_Degree;
        OLI_Printf(file, "%sStegdicke t╬\\w,v╬r = %.1lf mm,  "_cp, Pre(), r->t_w_v);
        OLI_Printf(file, "Flanschdicke t╬\\f,v╬r = %.1lf mm,  "_cp, r->t_f_v);
        OLI_Printf(file, "Flanschbreite b╬\\f,v╬r = %.1lf mm\n"_cp, r->b_f_v);
        if (r->a_v > 0.1)
            OLI_Printf(file,
                       "%sDicke der Schweißnaht zwischen Voutenflansch und -steg a╬\\v╬r = %.1lf "
                       "mm\n"_cp,
                       Pre(), r->a_v);
        OLI_Printf(file, "%sLänge L╬\\v╬r = %.1lf mm,  "_cp, Pre(), r->L_v);
        OLI_Printf(file,
                   "Neigungswinkel ║╬\\v╬r = %.1lf°  ê  Höhe h╬\\v╬r = L╬\\v╬r%stan(║╬\\v╬r) = "
                   "%.2lf mm\n"_cp,
                   r->alpha_v, x, r->L_v * std::tan(a));
        if (r->haunch_toe_check) {
            // Same guard against an angle of 0 as in Gk20_Compute, so the printed length matches
            // the s_s used there.
            const double s = std::sin(a);
            OLI_Printf(file,
                       "%sSchnittlänge des Voutenflanschs parallel zum Trägerflansch s╬\\s╬r = "
                       "t╬\\f,v╬r/sin(║╬\\v╬r) = %.2lf mm\n"_cp,
                       Pre(), std::fabs(s) > 1e-12 ? r->t_f_v / s : 0.0);
        }
    }
    if (r->column_face_check) {
        OLI_Printf(file, "%sAnschnitt Voute-Stütze:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, "%sQuerschnittsklasse der Stütze %d ╬S(%s)\n"_cp, Pre(), r->cls,
                   Section_Class_Text(r->cls));
        if (std::fabs(r->V_Ed_v) > 0.1)
            OLI_Printf(file,
                       "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed,v╬r = %.2lf kN\n"_cp,
                       Pre(), r->V_Ed_v * 0.001);
    }
    if (r->haunch_toe_check && r->stiffeners) {
        OLI_Printf(file, "%sAnschnitt Voute-Träger:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, "%sVerstärkung des Trägerstegs durch Stegsteifen:\n"_cp, Pre());
        // The length is optional for a stiffener and is printed only if one was given;
        // Gk20_Check_Input does not ask for it.
        const int mask = kPlate_Thickness | kPlate_Width | kPlate_Material |
                         (r->stiffener.l > 0.1 ? kPlate_Length : 0);
        Plate_Print_Dimensions(&r->stiffener, file, mask, level, "st");
        if (r->c_st > 0.1)
            OLI_Printf(file, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, Pre(),
                       r->c_st);
    }
    Print_Partial_Factors(
        file, "Sicherheitsbeiwerte:  ", {{"M0", r->gamma_M0}, {"M1", r->gamma_M1}}, r->standard);
}
