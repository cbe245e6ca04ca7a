/*
 * Computes the plastic shear resistance V_wp_Rd of a column web panel in N and prints the steps as
 * German markup. Gk01_Check_Input has to run before Gk01_Compute when the section comes from a
 * profile, because it copies the dimensions and the material into the fields the calculation
 * reads. Gk01_Compute tests the web slenderness, takes the shear area including web plates, adds
 * the stiffener contribution and last cuts the web plates' share back to what their welds carry.
 * With a null file the calculation runs without output, and a higher level prints more detail.
 * Fields fixes the order in which a record is stored.
 */
#include "components/basic/gk01_column_web_shear.h"

#include <cmath>
#include <cstring>

#include "components/column_web.h"
#include "components/component_records.h"
#include "components/component_shared.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "parts/steel_profile_values.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 1";

// s: root radius of a rolled column, leg of its lower web-to-flange weld
// of a welded one, 0.1 d_c for plain dimensions.
void Derive_Corner_Leg(Gk01_Record* r) {
    const Steel_Profile& p = r->column_profile;
    // a_u is a weld throat, so sqrt(2) turns it into the leg: a throat of 5 mm gives 7.07 mm. A
    // full-penetration weld has no leg standing out from the web, hence 0.
    if (r->profile_source == 0)
        r->s = 0.1 * r->d_c;
    else if (p.rolled)
        r->s = p.r;
    else
        r->s = p.full_penetration_lower ? 0.0 : p.a_u * 1.4142135623730951;
}

void Annex_Factors(Gk01_Record* r) {
    Annex_Factors_Into(r->standard, {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2});
}

// V_wp,add,Rd of transverse stiffeners (6.2.6.1(4)), printed.
double Stiffener_Contribution(const Gk01_Record* r, double f_y, FILE* file, int level) {
    const bool detailed = file && level >= 2;
    const char* x = Times_Sign;
    // Moduli are in mm³ and moments in Nmm; the factors 0.001 and 1e-6 in the print calls convert
    // them to cm³ and kNm.
    const double W_fc = Rect_Plastic_Modulus(r->b_fc, r->t_fc);
    // The factor 2 counts the pair, since the stiffener plate describes the one on a single side
    // of the web.
    const double W_st = 2.0 * Rect_Plastic_Modulus(r->stiffener.b, r->stiffener.t);
    const double M_fc = W_fc * f_y / r->gamma_M0;
    const double M_st = W_st * r->stiffener.material.f_y / r->gamma_M0;
    // Divides by d_st, which Gk01_Check_Input reports as a fault below 0.01 when stiffeners are
    // set.
    const double V_4 = 4.0 * M_fc / r->d_st;
    // The cap takes effect when the flange is stronger in bending than the stiffener pair. With
    // M_fc = 2 kNm, M_st = 1 kNm and d_st = 250 mm, V_4 is 32 kN and the limit 24 kN, so 24 kN are
    // added.
    const double limit = 2.0 * (M_fc + M_st) / r->d_st;
    const double V_add = V_4 > limit - 0.001 ? limit : V_4;
    // The value is complete at this point; what follows only prints it, so a silent run and a
    // printed one return the same number.
    if (!file || level < 1) return V_add;
    OLI_Printf(file, "%sAnordnung von zwischenliegenden Stegsteifen:\n"_cp, OLI_Line_Prefix);
    Indent_Scope in;
    if (detailed) {
        in.Add(file);
        OLI_Printf(file,
                   "%splastisches Widerstandsmoment eines Stützenflanschs W╬\\pl,fc╬r = "
                   "b╬\\fc╬r%st╬\\fc╬r²/4 = %.2lf cm·\n"_cp,
                   OLI_Line_Prefix, x, W_fc * 0.001);
        OLI_Printf(file,
                   "%splastisches Widerstandsmoment einer Stegsteife W╬\\pl,st╬r = "
                   "2%sb╬\\st╬r%st╬\\st╬r²/4 = %.2lf cm·\n"_cp,
                   OLI_Line_Prefix, x, x, W_st * 0.001);
        OLI_Printf(file,
                   "%splastische Biegetragfähigkeit des Stützenflanschs M╬\\pl,fc,Rd╬r = "
                   "(W╬\\pl,fc╬r%sf╬\\y,c╬r) / └╬\\M0╬r = %.2lf kNm\n"_cp,
                   OLI_Line_Prefix, x, M_fc * 1e-6);
        OLI_Printf(file,
                   "%splastische Biegetragfähigkeit der Stegsteife M╬\\pl,st,Rd╬r = "
                   "(W╬\\pl,st╬r%sf╬\\y,st╬r) / └╬\\M0╬r = %.2lf kNm\n"_cp,
                   OLI_Line_Prefix, x, M_st * 1e-6);
    }
    OLI_Printf(file,
               "%szusätzliche Tragfähigkeit %s╬\\wp,add,Rd╬r = 4%sM╬\\pl,fc,Rd╬r/d╬\\st╬r = "
               "%.1lf kN"_cp,
               OLI_Line_Prefix, "V", x, V_4 * 0.001);
    if (V_4 < limit + 0.001)
        OLI_Printf(file, "  ¾  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = %.1lf kN  %s"_cp, x,
                   limit * 0.001, Markup_Ok());
    OLI_Printf(file, "\n");
    // Uses the same limit as V_add above but with the tolerance on the other side, so two values
    // equal within rounding print as satisfied and not as a reduction.
    if (V_4 > limit + 0.001) {
        OLI_Printf(file,
                   "%s  %s╬\\wp,add,Rd╬r  >  2%s(M╬\\pl,fc,Rd╬r+M╬\\pl,st,Rd╬r)/d╬\\st╬r = "
                   "%.1lf kN  ê  %s╬\\wp,add,Rd╬r = %.1lf kN"_cp,
                   OLI_Line_Prefix, "V", x, limit * 0.001, "V", limit * 0.001);
        if (detailed) OLI_Printf(file, ",  d╬\\st╬r = %.1lf mm"_cp, r->d_st);
        OLI_Printf(file, "\n");
    }
    return V_add;
}

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // The order and grouping of these calls are the file layout, so moving a field breaks files
    // already written. gamma_M2, s, weld_check_off and V_wp_Rd are not stored;
    // Gk01_Set_Safety_Factors derives s again after a read.
    io.Line("d_c t_wc t_fc b_fc A_vc gamma_M0", r.d_c, r.t_wc, r.t_fc, r.b_fc, r.A_vc, r.gamma_M0);
    io.Items("stiffeners", r.stiffeners);
    io.Count(r.web_plates, kGk01_Max_Web_Plates);
    io.Line("d_st a_s b_eff_t_wc b_eff_c_wc", r.d_st, r.a_s, r.b_eff_t_wc, r.b_eff_c_wc);
    io.Part(r.column_material);
    io.Part(r.stiffener);
    io.Part(r.web_plate);
    // Fields that came with a later file version sit behind Since at the end, so older files still
    // read. A new field belongs after these, behind its own Since, with kGk01_File_Version raised.
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) {
        io.Line("profile_source", r.profile_source);
        io.Part(r.column_profile);
    }
};

constexpr Record_Text kText{kGk01_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk01, kText)

Component_Status Gk01_Compute(Gk01_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    // Clearing first means that the early return for a slender web leaves V_wp_Rd at 0 and not at
    // the value of an earlier run.
    Gk01_Clear_Results(r);
    const bool detailed = file && level >= 2;
    const char* x = Times_Sign;
    const double f_y = r->column_material.f_y;
    const double eps = Compute_Epsilon(f_y, 0.0, nullptr);

    double t_s = r->web_plate.t;
    double t = r->t_wc;
    if (r->web_plates > 0) {
        // A plate thickness below 0.1 mm or above t_wc is replaced by t_wc. With t_wc = 8 and a 10
        // mm plate, t_s becomes 8 and t becomes 16. Just one plate is added even when web_plates
        // is 2. The sum t serves the slenderness test and the printout; the shear area is worked
        // out separately below.
        if (t_s < 0.1 || t_s > r->t_wc) t_s = r->t_wc;
        t = r->t_wc + t_s;
    }
    if (detailed) {
        Indent_Scope in;
        Component_Heading(file, "Voraussetzung", in);
        if (r->web_plates > 0) {
            OLI_Printf(file, "%sAnordnung von zusätzlichen Stegblechen"_cp, OLI_Line_Prefix);
            if (r->web_plates > 1) OLI_Printf(file, "%s", " (nur ein Stegblech zulässig)"_cp);
            OLI_Printf(file, ":\n");
            Indent_Scope in2;
            in2.Add(file);
            if (r->web_plate.t > r->t_wc + 0.1)
                OLI_Printf(file,
                           "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf "
                           "mm\n"_cp,
                           OLI_Line_Prefix, r->t_wc);
            OLI_Printf(file, "%sStegdicke einschl. Verstärkung t╬\\wc╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, t);
        }
    } else if (file && level == 1 && r->web_plates > 0) {
        OLI_Printf(file, "%sStegdicke einschl. Verstärkung t╬\\wc╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, t);
    }

    // Premise of 6.2.6.1(1): d_c/t_w <= 69 epsilon.
    const double slenderness = r->d_c / t;
    // The 0.001 keeps a web exactly at the limit applicable despite rounding. For f_y = 235
    // epsilon is 1 and the limit 69; d_c = 196 with t = 8 gives 24.5 and passes.
    const bool applicable = !(slenderness > 69.0 * eps + 0.001);
    if (file) {
        OLI_Printf(file,
                   "%sSchlankheit des Stützenstegs d╬\\c╬r/t╬\\wc╬r = %.2lf  %s  69%s¥ = "
                   "%.2lf"_cp,
                   OLI_Line_Prefix, slenderness, Relation_Sign_Le(slenderness, 69.0 * eps), x,
                   69.0 * eps);
        OLI_Printf(file, ",  ¥ = %.2lf"_cp, eps);
        if (applicable)
            OLI_Printf(file, "%s", "  ê  Verfahren anwendbar\n"_cp);
        else
            OLI_Printf(file, "  ê  Verfahren nicht anwendbar %s\n"_cp, Markup_Error_Exclamation());
    }
    if (!applicable) return kComponent_Not_Applicable;

    double A_v = 0.0;
    {
        // The braces end area_scope before shear_scope starts, so the second heading is not
        // indented below the first.
        Indent_Scope area_scope;
        if (detailed) Component_Heading(file, "Schubfläche"_cp, area_scope);
        A_v = Web_Shear_Area_With_Plates(r->A_vc, r->web_plates, r->web_plate.b, r->web_plate.t,
                                         r->t_wc, file, level);
    }
    Indent_Scope shear_scope;
    if (detailed) Component_Heading(file, "plastische Schubtragfähigkeit"_cp, shear_scope);

    // 0.5196152422706632 is 0.9/sqrt(3). With f_y = 235, A_v = 3000 mm² and gamma_M0 = 1.0 the
    // result is 366329 N, printed as 366.3 kN.
    r->V_wp_Rd = f_y * 0.5196152422706632 * A_v / r->gamma_M0;
    if (file) {
        // At level 0 with stiffeners this intermediate value is left out, because the total
        // including them is printed just below.
        if (level >= 1 || !r->stiffeners)
            OLI_Printf(file,
                       "%splastische Schubtragfähigkeit%s V╬\\wp,Rd╬r = (0.9%sf╬\\y,w╬r%sA╬\\v╬r) "
                       "/ (3╬/1/2╬r%s└╬\\M0╬r) = %.1lf kN\n"_cp,
                       OLI_Line_Prefix, r->stiffeners ? " ohne Steifen" : "", x, x, x,
                       r->V_wp_Rd * 0.001);
        else
            OLI_Printf(file, "\n");
    }

    // Has to come before the weld check, which takes its share from the V_wp_Rd that already
    // includes the stiffeners.
    if (r->stiffeners) {
        r->V_wp_Rd += Stiffener_Contribution(r, f_y, file, level);
        if (file)
            OLI_Printf(
                file, "%splastische Schubtragfähigkeit mit Quersteifen V╬\\wp,Rd╬r = %.1lf kN\n"_cp,
                OLI_Line_Prefix, r->V_wp_Rd * 0.001);
    }

    const double b_s = r->web_plate.b;
    // Gk01_Init sets weld_check_off, so this block runs only after something has cleared the flag.
    // A weld of 0.1 mm or less, or a plate without width, also skips it.
    if (r->web_plates > 0 && !r->weld_check_off && r->a_s > 0.1 && b_s > 0.001) {
        // Weld_Shear_Strength compares two plates, but the record keeps the column web as loose
        // values. This temporary plate gives it the web's material and thickness.
        Plate web;
        Plate_Init(&web);
        Material_Copy(&r->column_material, &web.material);
        web.t = r->t_wc;
        const double f_vw_d = Weld_Shear_Strength(&web, &r->web_plate, r->gamma_M2,
                                                  level >= 1 ? file : nullptr, level);
        const double F_w_Rd = f_vw_d * r->a_s * b_s;
        // A_v - A_vc is the area gained through the web plate, so V_share is the part of the
        // resistance that has to pass through the welds. With V_wp_Rd = 500 kN, A_v = 4000 and
        // A_vc = 3000 mm² the share is 125 kN.
        const double V_share = r->V_wp_Rd * (A_v - r->A_vc) / A_v;
        const bool governs = F_w_Rd < V_share - 0.01;
        if (file) {
            OLI_Printf(file, "%sTragfähigkeit der Schweißnähte am Stegblech:  F╬\\w,Rd╬r"_cp,
                       OLI_Line_Prefix);
            if (level >= 1) OLI_Printf(file, " = f╬\\vw,d╬r%sa%sl╬\\eff╬r"_cp, x, x);
            OLI_Printf(file, " = %.2lf kN", F_w_Rd * 0.001);
            if (detailed)
                OLI_Printf(file, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm"_cp, r->a_s, b_s);
            OLI_Printf(file, "\n%s", OLI_Line_Prefix);
            OLI_Printf(file, "%s", "anteilige Schubtragfähigkeit V╬\\wp,Rd╬r'"_cp);
            if (detailed) OLI_Printf(file, " = V╬\\wp,Rd╬r%súA╬\\v╬r/A╬\\v╬r"_cp, x);
            OLI_Printf(file, " = %.2lf kN", V_share * 0.001);
        }
        if (governs) {
            // Swaps the plate's share for the weld resistance and leaves the rest untouched: 500
            // kN with a share of 125 kN and welds good for 100 kN becomes 475 kN.
            r->V_wp_Rd = r->V_wp_Rd - V_share + F_w_Rd;
            if (file) {
                OLI_Printf(file, "  >  %.2lf kN\n", F_w_Rd * 0.001);
                OLI_Printf(file, "%sGesamtschubtragfähigkeit:  V╬\\wp,Rd╬r = %.2lf kN\n"_cp,
                           OLI_Line_Prefix, r->V_wp_Rd * 0.001);
            }
        } else if (file) {
            OLI_Printf(file, "  (¾ %.2lf kN, nicht maßgebend)\n"_cp, F_w_Rd * 0.001);
        }
    }
    return Component_Verdict(r->V_wp_Rd, file);
}

Gk01_Record* Gk01_Clear_Results(Gk01_Record* r) {
    // Inputs stay as they are; a null record is passed through so that calls can be chained.
    if (r) r->V_wp_Rd = 0.0;
    return r;
}

void Gk01_Init(Gk01_Record* r) {
    if (!r) return;
    Column_Web_Record_Init(r);
    // Set after the shared initialiser so that this component's own default is the one that
    // remains.
    r->weld_check_off = 1;
}

void Gk01_Copy(const Gk01_Record* src, Gk01_Record* dst) {
    Component_Copy(src, dst, Gk01_Init, Gk01_Clear_Results);
}

void Gk01_Set_Safety_Factors(Gk01_Record* r) {
    if (!r) return;
    // Besides the factors this refreshes s, which depends on d_c or on the profile, so call it
    // again when either has changed.
    Annex_Factors(r);
    Derive_Corner_Leg(r);
}

int Gk01_Check_Input(Gk01_Record* r, FILE* file, int info, int messages) {
    // Returns 1 for a fault and 0 for none, and a null record counts as no fault. The function
    // also changes the record: it fills the section values, clears the stiffener length and limits
    // the stiffener width.
    if (!r) return 0;
    int fault = 0;
    if (r->profile_source == 1) {
        Steel_Profile& p = r->column_profile;
        // The derived values must be computed before they are read below. They overwrite whatever
        // was entered by hand in d_c, t_wc, t_fc, b_fc, A_vc and the column material.
        Compute_Profile_Values(&p, nullptr, 0, "");
        r->d_c = p.d_w;
        r->t_wc = p.d2;
        r->t_fc = p.d4;
        r->b_fc = p.d3;
        r->A_vc = p.A_vz;
        Material_Copy(&p.material, &r->column_material);
    }
    r->stiffener.l = 0.0;
    // d_st is required only with stiffeners, where it is a divisor; without them it may stay 0.
    if (r->d_c < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01 || (r->stiffeners && r->d_st < 0.01))
        fault = 1;
    fault |= Material_Check(&r->column_material, r->t_wc, file, messages, "Stützensteg: "_cp);
    if (r->web_plates > 0) {
        fault |= Plate_Check(&r->web_plate, file, messages, kPlate_Thickness | kPlate_Width,
                             "Stegblech: ");
        fault |= Web_Plates_Check(&r->web_plate, r->a_s, r->t_wc, r->d_c, &r->column_material,
                                  r->b_eff_t_wc, r->b_eff_c_wc, 0.0, 0, file, messages, info) != 0;
    }
    if (r->stiffeners) {
        fault |= Plate_Check(&r->stiffener, file, messages,
                             kPlate_Thickness | kPlate_Width | kPlate_Material, "Stegsteifen: ");
        // The flange dimensions matter only for the stiffener contribution, so they are tested
        // here and not above. Returning at once also keeps b_max from being formed with a missing
        // flange width.
        if (r->t_fc < 0.01 || r->b_fc < 0.01) return 1;
        // A stiffener cannot reach beyond the flange edge: b_fc = 280 and t_wc = 8 leave 136 mm on
        // each side. A wider one is shortened without a message.
        const double b_max = (r->b_fc - r->t_wc) / 2.0;
        if (r->stiffener.b > b_max) r->stiffener.b = b_max;
    }
    return fault ? 1 : 0;
}

void Gk01_Set_Defaults(Gk01_Record* r) {
    if (!r) return;
    Gk01_Init(r);
    Material_Init_Default(&r->column_material);
    r->profile_source = 1;
    Set_Default_Profile_HE280A(&r->column_profile);
    // Called for its side effect of copying the profile's dimensions and material into the record;
    // the fault result is ignored. Derive_Corner_Leg follows it so that s belongs to the new
    // section.
    Gk01_Check_Input(r, nullptr, 0, 0);
    Annex_Factors(r);
    Derive_Corner_Leg(r);
}

void Gk01_Print_Input(const Gk01_Record* r, FILE* file, int part_print, int all) {
    if (!r || !file) return;
    const bool plates = r->web_plates > 0;
    {
        OLI_Printf(file, "%sStütze:\n"_cp, OLI_Line_Prefix);
        Indent_Scope in;
        in.Add(file);
        if (r->profile_source == 1) {
            Print_Profile_Parameters(&r->column_profile, file, 1, part_print, 1);
        } else if (r->profile_source == 0) {
            OLI_Printf(file, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, r->d_c);
            // No line break here, because the flange dimensions may continue the line.
            OLI_Printf(file, "%sStegdicke t╬\\wc╬r = %.1lf mm"_cp, OLI_Line_Prefix, r->t_wc);
        }
        if (plates || all) {
            if (r->profile_source == 0) {
                OLI_Printf(file, ",  Flanschdicke t╬\\fc╬r = %.1lf mm"_cp, r->t_fc);
                OLI_Printf(file, ",  Flanschbreite b╬\\fc╬r = %.1lf mm"_cp, r->b_fc);
            }
            // Widths up to 0.1 mm count as not given. The other branch then only closes the line
            // or, for plain dimensions, sets the comma before the material.
            if (r->b_eff_t_wc > 0.1 || r->b_eff_c_wc > 0.1)
                OLI_Printf(file,
                           "\n%seffektive Stegbreiten b╬\\eff,t,wc╬r = %.1lf mm (Querzug),  "
                           "b╬\\eff,c,wc╬r = %.1lf mm (Querdruck)\n"_cp,
                           OLI_Line_Prefix, r->b_eff_t_wc, r->b_eff_c_wc);
            else
                OLI_Printf(file, "%s", r->profile_source != 0 ? "\n" : ",  ");
        }
        if (r->profile_source == 0) {
            Material_Print(&r->column_material, file, 0, part_print, "");
            OLI_Printf(file, "%sSchubfläche %sA╬\\vc╬r = %.1lf mm²\n"_cp, OLI_Line_Prefix,
                       plates ? "(ohne Verstärkung) "_cp : "", r->A_vc);
        }
    }
    if (plates) {
        OLI_Printf(file, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n"_cp,
                   OLI_Line_Prefix, r->web_plates);
        Indent_Scope in;
        in.Add(file);
        Plate_Print_Dimensions(&r->web_plate, file, kPlate_Thickness | kPlate_Width, part_print,
                               "s");
        // The same 0.1 mm threshold decides in Gk01_Compute whether there is a weld to check.
        if (r->a_s > 0.1)
            OLI_Printf(file,
                       "%sNahtdicke der Kehlnaht um das Stegblech herum a╬\\s╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, r->a_s);
    }
    if (r->stiffeners) {
        OLI_Printf(file, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n"_cp, OLI_Line_Prefix);
        Indent_Scope in;
        in.Add(file);
        Plate_Print_Dimensions(&r->stiffener, file,
                               kPlate_Thickness | kPlate_Width | kPlate_Material, part_print, "st");
        OLI_Printf(file, "%sAbstand der Stegsteifen d╬\\st╬r = %.1lf mm\n"_cp, OLI_Line_Prefix,
                   r->d_st);
    }
    Print_Partial_Factors(file, "Sicherheitsbeiwert:  ", {{"M0", r->gamma_M0}}, r->standard);
}
