/*
 * Calculates the tension a strip of beam web can carry, as width times thickness times strength
 * over a partial factor, and lowers it to the capacity of the welds when these are counted. A
 * record is filled by Gk08_Set_Defaults or from its text form, tested by Gk08_Check_Input and
 * passed to Gk08_Compute, which stores the result in F_t_wb_Rd in newtons. Printing runs alongside
 * the calculation and is skipped without a print list.
 */
#include "components/basic/gk08_beam_web_tension.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/bolted_check_rule.h"
#include "components/component_records.h"
#include "parts/plate.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 8";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // This order is the file format. A new field goes at the end under the next Since number, with
    // kGk08_File_Version raised to match; moving one would misread texts already saved.
    io.Line("t_wb b_eff_t_wb gamma_M0", r.t_wb, r.b_eff_t_wb, r.gamma_M0);
    io.Part(r.web_material);
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) io.Line("welds_ignored a_w gamma_M2", r.welds_ignored, r.a_w, r.gamma_M2);
};

// What older versions of the text lack.
constexpr auto Mend = [](Gk08_Record& r, int version) {
    // Neither field is in the list above, so both get fixed values here whatever the version: the
    // yield formula with gamma_M0, and f_vw,d for the welds.
    r.ultimate = 0;
    r.weld_method = 1;
};

constexpr Record_Text kText{kGk08_File_Version, kSection, Fields, Mend};

}  // namespace

JD_COMPONENT_FILE(Gk08, kText)

Component_Status Gk08_Compute(Gk08_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    Gk08_Clear_Results(r);
    const char* x = Times_Sign;
    const Material& m = r->web_material;
    const double b = r->b_eff_t_wb, t = r->t_wb;
    // The result is in N, from mm and N/mm². With b = 100, t = 8, f_y40 = 235 and gamma_M0 = 1.0
    // it is 188000 N, printed as 188.0 kN.
    r->F_t_wb_Rd = r->ultimate ? b * t * m.f_u40 / r->gamma_M2 : b * t * m.f_y40 / r->gamma_M0;
    if (file && level >= 1) {
        constexpr Printf_Format<double> width =
            " b╬\\eff,t,wb╬r = %.1lf mm  (l╬\\eff╬r aus Gk 5)\n"_cp;
        if (level == 1) {
            OLI_Printf(file, "%swirksame Breite", OLI_Line_Prefix);
            OLI_Printf(file, width, b);
        } else {
            OLI_Printf(file, "%s╬Hwirksame Breite\n"_cp, OLI_Line_Prefix);
            Indent_Scope in;
            in.Add(file);
            OLI_Printf(file, "%swirksame Breite des Trägerstegs mit Zugbeanspruchung"_cp,
                       OLI_Line_Prefix);
            OLI_Printf(file, width, b);
        }
    }
    if (file) {
        OLI_Printf(file, "%s%sTragfähigkeit eines Trägerstegs mit Zugbeanspruchung\n"_cp,
                   OLI_Line_Prefix, level >= 2 ? "╬H"_cp : "");
        Indent_Scope in;
        in.Add(file);
        if (r->ultimate) {
            OLI_Printf(
                file,
                "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\u,wb╬r / └╬\\M2╬r = %.1lf kN"_cp,
                OLI_Line_Prefix, x, x, r->F_t_wb_Rd * 0.001);
            if (level >= 2)
                OLI_Printf(file, ",  f╬\\u,wb╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"_cp, m.f_u40,
                           r->gamma_M2);
        } else {
            OLI_Printf(
                file,
                "%sF╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r%st╬\\wb╬r%sf╬\\y,wb╬r / └╬\\M0╬r = %.1lf kN"_cp,
                OLI_Line_Prefix, x, x, r->F_t_wb_Rd * 0.001);
            if (level >= 2) OLI_Printf(file, ",  f╬\\y,wb╬r = %.1lf N/mm²"_cp, m.f_y40);
        }
        OLI_Printf(file, "\n");
    }
    // A throat of 0.1 mm or less counts as no weld, so a record fresh from Gk08_Set_Defaults,
    // where a_w is 0, keeps the plain web resistance.
    if (!r->welds_ignored && r->a_w > 0.1) {
        Plate web;
        // The web is passed as both connected parts, so of the joined plates just its thickness
        // and steel enter the weld strength.
        Plate_Init(&web);
        web.t = t;
        Material_Copy(&m, &web.material);
        FILE* out = level >= 1 ? file : nullptr;
        const bool shear = r->weld_method == 1;
        const double f = shear ? Weld_Shear_Strength(&web, &web, r->gamma_M2, out, level)
                               : Weld_Strength_Condition1(&web, &web, r->gamma_M2, out, level);
        // Two seams of throat a_w run along the width b. By shear they carry 2 f a b. For the
        // other method, a pull F on 45° fillets gives equal normal and shear stresses F / (2 √2 a
        // b), whose equivalent stress is twice that, hence the factor √2. With f = 207.8, a_w = 4
        // and b = 100 the shear method gives 166240 N, which would govern over a web resistance of
        // 188000 N.
        const double F_w = (shear ? 2.0 : std::sqrt(2.0)) * f * r->a_w * b;
        if (file) {
            OLI_Printf(file, "%sZugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r"_cp,
                       OLI_Line_Prefix);
            if (level >= 1)
                OLI_Printf(file,
                           shear ? Printf_Format<const char*, const char*, const char*>(
                                       " = 2%sf╬\\vw,d╬r%sa%sb╬\\eff,t╬r"_cp)
                                 : Printf_Format<const char*, const char*, const char*>(
                                       " = 2╬/1/2%sf╬\\1w,d╬r%sa%sb╬\\eff,t╬r"_cp),
                           x, x, x);
            OLI_Printf(file, " = %.2lf kN", F_w * 0.001);
            // The margin of 0.01 N affects the wording alone, so that equal values are not
            // reported as limited by the welds. The stored result is the exact minimum taken
            // below.
            if (r->F_t_wb_Rd - 0.01 > F_w) {
                if (level >= 2)
                    OLI_Printf(file, ",  a = %.1lf mm,  b╬\\eff,t╬r = %.1lf mm"_cp, r->a_w, b);
                OLI_Printf(file,
                           "\n%sGesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = "
                           "%.2lf kN\n"_cp,
                           OLI_Line_Prefix, F_w * 0.001);
            } else {
                OLI_Printf(file, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, r->F_t_wb_Rd * 0.001);
            }
        }
        r->F_t_wb_Rd = std::min(r->F_t_wb_Rd, F_w);
    }
    return Component_Verdict(r->F_t_wb_Rd, file);
}

Gk08_Record* Gk08_Clear_Results(Gk08_Record* r) {
    if (r) r->reserved = r->F_t_wb_Rd = 0.0;
    return r;
}

// Both partial factors are left at 0, so they must be set or read before Gk08_Compute divides by
// them.
void Gk08_Init(Gk08_Record* r) {
    if (!r) return;
    std::memset(static_cast<void*>(r), 0, sizeof *r);
    r->standard = 1;
    Material_Init(&r->web_material);
}

void Gk08_Copy(const Gk08_Record* src, Gk08_Record* dst) {
    Component_Copy(src, dst, Gk08_Init, Gk08_Clear_Results);
}

void Gk08_Set_Safety_Factors(Gk08_Record* r) {
    if (!r) return;
    Annex_Factors_Into(r->standard, {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2});
}

void Gk08_Set_Defaults(Gk08_Record* r) {
    if (!r) return;
    // Init comes first because it wipes the record, and the factors come last because they depend
    // on the standard that Init sets.
    Gk08_Init(r);
    Material_Init_Default(&r->web_material);
    r->t_wb = 8.0;
    r->b_eff_t_wb = 100.0;
    Gk08_Set_Safety_Factors(r);
}

// A null record returns 0, just like a faultless one. The material is checked even after a bad
// dimension, so its messages still appear; a bad dimension shows in the return value without a
// message.
int Gk08_Check_Input(Gk08_Record* r, FILE* file, int info, int messages) {
    if (!r) return 0;
    int fault = r->t_wb < 0.01 || std::fabs(r->b_eff_t_wb) < 0.01;
    if (Material_Check(&r->web_material, r->t_wb, file, messages, "Steg: ")) fault = 1;
    return fault ? 1 : 0;
}

void Gk08_Print_Input(const Gk08_Record* r, FILE* file, int part_print, int all) {
    if (!r || !file) return;
    OLI_Printf(file, "%sTräger:  "_cp, OLI_Line_Prefix);
    OLI_Printf(file, "%sStegdicke t╬\\wb╬r = %.1lf mm,  "_cp, OLI_Line_Prefix, r->t_wb);
    Material_Print(&r->web_material, file, 0, part_print, "");
    OLI_Printf(file,
               "%seffektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = %.1lf mm  (i.A. "
               "▓l╬\\eff╬r aus Grundkomponente 5)\n"_cp,
               OLI_Line_Prefix, r->b_eff_t_wb);
    const bool welds = r->a_w > 0.1;
    if (welds && r->welds_ignored)
        OLI_Printf(file,
                   "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht "
                   "berücksichtigt.\n"_cp,
                   OLI_Line_Prefix);
    else if (welds)
        OLI_Printf(file, "%sSchweißnähte zwischen Blech und Trägersteg a╬\\w╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, r->a_w);
    Print_Partial_Factors(file, "Materialsicherheitsbeiwert:  ",
                          {{"M0", r->gamma_M0}, {"M2", r->gamma_M2, welds && !r->welds_ignored}},
                          r->standard);
}
