/*
 * Computes the tension resistance of an angle cleat whose leg on the column flange bends, by
 * handing one equivalent T-stub to TStub_Resistance, and also checks, defaults, prints and stores
 * the input record. With angle_source 1 the input check copies leg dimensions and material out of
 * the angle profile, so it has to run before the computation, which reads those copies and not the
 * profile. The computation clears the results first and fills them in only once the T-stub has
 * succeeded. Where a file is given, level decides how much of the derivation is printed.
 */
#include "components/basic/gk06_flange_cleat_bending.h"

#include <cstring>

#include "components/component_records.h"
#include "components/component_shared.h"
#include "components/tstub/tstub.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 6";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    io.Line("r_a b_a t_1a l_1a t_2a g_a gamma_M0 gamma_M2 e_1", r.r_a, r.b_a, r.t_1a, r.l_1a,
            r.t_2a, r.g_a, r.gamma_M0, r.gamma_M2, r.e_1);
    io.Part(r.bolt);
    io.Part(r.material);
    // The Since numbers tie later fields to the text version that brought them; the highest, 6,
    // equals kGk06_File_Version. A new field needs a higher number in both places and belongs
    // behind the existing ones, or texts already written would be read out of step.
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) io.Items("t_2", r.t_2);
    if (io.Since(4)) {
        io.Line("angle_source", r.angle_source);
        io.Part(r.angle);
    }
    if (io.Since(5)) io.Items("gamma_M7", r.gamma_M7);
    if (io.Since(6)) io.Items("leg_bending_check", r.leg_bending_check);
    io.Line();
};

// What older versions of the text lack.
constexpr auto Mend = [](Gk06_Record& r, int version) { r.alternative_method = 1; };

// alternative_method is not among the Fields, so Mend sets it to 1, whatever the version.
constexpr Record_Text kText{kGk06_File_Version, kSection, Fields, Mend};

}  // namespace

JD_COMPONENT_FILE(Gk06, kText)

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

void Annex_Factors(Gk06_Record* r) {
    Annex_Factors_Into(
        r->standard,
        {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2, .gamma_M7 = &r->gamma_M7});
}

// F_T,f,Rd of leg 1 bending at the root over the lever arm a.
double Leg_Bending(const Gk06_Record* r, double F_a, FILE* file, int level) {
    // The arm runs from the bolt axis to the start of the root radius: l_1a = 100, r_a = 12, t_2a
    // = 10 and e_1 = 40 give 100 - 12 - 50 = 38 mm. Without a positive arm there is nothing to
    // bend and the T-stub's value is returned unchanged.
    const double a = r->l_1a - r->r_a - (r->t_2a + r->e_1);
    if (a < 0.001) return F_a;
    const double W = Rect_Plastic_Modulus(r->l_eff, r->t_1a);
    // The 2 stands for a plastic moment at both ends of the arm, F a = 2 M_pl. With l_eff = 130
    // and t_1a = 10, W is 130 * 10² / 4 = 3250 mm³; a = 38, f_y = 235 and gamma_M0 = 1 then give
    // 40197 N, about 40.2 kN.
    const double F = 2.0 * W / a * r->material.f_y / r->gamma_M0;
    // The margin of 0.001 N keeps a practically equal value from being reported as governing.
    const bool governs = F < F_a - 0.001;
    if (file && level >= 1) {
        Indent_Scope in;
        Component_Block(file, level, "Biegung des Winkelschenkels", "", in);
        if (level >= 2)
            OLI_Printf(file, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", Pre(), a);
        OLI_Printf(file, "%sZugtragfähigkeit F╬\\T,f,Rd╬r "_cp, Pre());
        if (level >= 2)
            OLI_Printf(file, "= 2%sW╬\\pl╬r/a %s f╬\\y╬r/└╬\\M0╬r"_cp, Times_Sign, Times_Sign);
        OLI_Printf(file, "= %.2lf kN", F * 0.001);
        if (level >= 2) OLI_Printf(file, ",  W╬\\pl╬r = %.2lf cm·"_cp, W * 0.001);
        OLI_Printf(file, "%s\n", governs ? "  (maßgebend)"_cp : "");
    }
    return governs ? F : F_a;
}

}  // namespace

Component_Status Gk06_Compute(Gk06_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    // Zeroed first, so that a failed return leaves no result of an earlier run in the record.
    Gk06_Clear_Results(r);
    const char* x = Times_Sign;
    Safety_Factors factors;
    Safety_Factors_Init(&factors);
    factors.gamma_M0 = r->gamma_M0;
    factors.gamma_M2 = r->gamma_M2;
    factors.gamma_M7 = r->gamma_M7;
    TStub t;
    TStub_Init(&t);
    // The T-stub holds only a pointer to this local, so factors has to stay alive until
    // TStub_Resistance has returned.
    t.safety_factors = &factors;
    t.kind = kTStub_Extended_Part;
    t.n_sr = 2;
    t.n_b = 1;
    t.single = 1;
    t.inner = 0;
    // Leg 1 takes the part of the T-stub's flange; leg 2 enters only through the distance m below.
    t.flange.t = r->t_1a;
    t.flange.b = r->b_a;
    Material_Copy(&r->material, &t.flange.material);
    Bolt_Copy(&r->bolt, &t.bolt);
    t.method = r->alternative_method;
    t.t_2 = r->t_2;
    t.weld_check_off = 1;
    t.e = r->e_1;

    // Figure 6.11: bolt axis to leg 2.
    const bool small_gap = r->g_a <= 0.4 * r->t_1a;
    const double m = small_gap ? r->l_1a - r->t_2a - 0.8 * r->r_a - r->e_1
                               : r->l_1a - r->t_2a + r->t_1a / 2.0 - r->e_1;
    const double l_eff = 0.5 * r->b_a;
    if (file && level >= 1) {
        Indent_Scope in;
        OLI_Printf(file, "%s%s", Pre(), level >= 2 ? "╬HW"_cp : "w");
        OLI_Printf(file, "%s", "irksame Länge des T-Stummelflanschs (Winkel)"_cp);
        OLI_Printf(file, "%s\n", level >= 2 ? "" : ":");
        in.Add(file);
        OLI_Printf(file, "%sfür Modus 1+2:  ▓l╬\\eff╬r = 0.5%sb╬\\a╬r = %.1lf mm\n"_cp, Pre(), x,
                   l_eff);
    }
    if (l_eff < 0.001) {
        TStub_Report_Leff_Undefined(file);
        return kComponent_Failed;
    }
    if (file && level >= 2) {
        if (small_gap)
            OLI_Printf(file,
                       "%sAbstand der Schraubenachse vom 2. Schenkel m = "
                       "l╬\\1a╬r-t╬\\2a╬r-0.8%sr╬\\a╬r-e╬\\1╬r = %.1lf mm  für  g╬\\a╬r ¾ "
                       "0.4%st╬\\1a╬r = %.1lf mm\n"_cp,
                       Pre(), x, m, x, 0.4 * r->t_1a);
        else
            OLI_Printf(file,
                       "%sAbstand der Schraubenachse vom 2. Schenkel m = "
                       "l╬\\1a╬r-t╬\\2a╬r+t╬\\1a╬r/2-e╬\\1╬r = %.1lf mm  für  g╬\\a╬r > "
                       "0.4%st╬\\1a╬r = %.1lf mm\n"_cp,
                       Pre(), m, x, 0.4 * r->t_1a);
    }
    // m drops to 0 or below when e_1 puts the bolt axis too close to leg 2; the T-stub needs a
    // positive distance on both sides of the bolt.
    if (m < 0.001 || r->e_1 < 0.001) {
        TStub_Report_Leff_Undefined(file);
        return kComponent_Failed;
    }
    t.lengths_given = 1;
    // Modes 1 and 2 share the one length 0.5 b_a, for example 130 mm for a cleat 260 mm wide.
    t.sum_l_eff_1 = t.sum_l_eff_2 = l_eff;
    t.m = t.m_R = m;
    t.e_min = r->e_1;
    if (TStub_Resistance(&t, file, level, 1) != 0) {
        TStub_Report_Resistance_Undefined(file);
        return kComponent_Failed;
    }
    r->F_a_Rd = t.F_T_Rd;
    r->l_eff = t.l_eff_R;
    // Leg_Bending reads r->l_eff, so this has to follow the assignment above. It can only lower
    // the resistance or leave it as it is.
    if (r->leg_bending_check) r->F_a_Rd = Leg_Bending(r, r->F_a_Rd, file, level);

    if (file) {
        OLI_Printf(file, "%s%sTragfähigkeit eines Winkels mit Biegung╬r  "_cp, Pre(),
                   level >= 2 ? "╬H"_cp : "");
        Indent_Scope in;
        // At level 0 heading and value share one line; from level 1 on the value moves to an
        // indented line of its own.
        if (level >= 1) {
            OLI_Printf(file, "\n");
            in.Add(file);
            OLI_Printf(file, "%s", Pre());
        }
        OLI_Printf(file, "F╬\\a,Rd╬r = %.2lf kN"_cp, r->F_a_Rd * 0.001);
        if (r->l_eff > 0.001) OLI_Printf(file, ",  zugeh. l╬\\eff╬r = %.1lf mm"_cp, r->l_eff);
        OLI_Printf(file, "\n");
    }
    return Component_Verdict(r->F_a_Rd, file);
}

Gk06_Record* Gk06_Clear_Results(Gk06_Record* r) {
    if (r) r->F_a_Rd = r->l_eff = 0.0;
    return r;
}

// The partial factors stay 0 here. They have to be set, for instance by Gk06_Set_Safety_Factors,
// before a computation, which divides by gamma_M0.
void Gk06_Init(Gk06_Record* r) {
    if (!r) return;
    std::memset(r, 0, sizeof *r);
    r->standard = 1;
    Material_Init(&r->material);
    Bolt_Init(&r->bolt);
    Init_Profile(&r->angle);
    r->angle.source = kProfile_Catalogue;
    r->alternative_method = 1;
}

void Gk06_Copy(const Gk06_Record* src, Gk06_Record* dst) {
    Component_Copy(src, dst, Gk06_Init, Gk06_Clear_Results);
}

void Gk06_Set_Safety_Factors(Gk06_Record* r) {
    if (r) Annex_Factors(r);
}

// Returns 1 for a fault and 0 otherwise. With angle_source 1 it also changes the record: values
// entered by hand for the legs, the radius and the material are overwritten from the profile
// before they are checked.
int Gk06_Check_Input(Gk06_Record* r, FILE* file, int, int messages) {
    if (!r) return 0;
    if (r->angle_source == 1) {
        Steel_Profile& p = r->angle;
        Compute_Profile_Values(&p, nullptr, 0, "");
        r->t_1a = p.d4;
        r->l_1a = p.d3;
        r->t_2a = p.d2;
        r->r_a = p.r;
        Material_Copy(&p.material, &r->material);
    }
    int fault = 0;
    // g_a and r_a are left out because 0 is usable for both: g_a = 0 simply takes the small-gap
    // formula.
    if (r->t_1a < 0.01 || r->l_1a < 0.01 || r->t_2a < 0.01 || r->b_a < 0.01 || r->e_1 < 0.01)
        fault = 1;
    // Leg 2 on a copy: the record keeps the design values of leg 1.
    Material leg_2 = r->material;
    // The results are joined with |=, which does not short-circuit, so both legs and the bolt are
    // checked and can report even after a first fault.
    fault |= Material_Check(&leg_2, r->t_2a, file, messages, "Winkelschenkel 2: ");
    fault |= Material_Check(&r->material, r->t_1a, file, messages, "Winkelschenkel 1: ");
    fault |= Bolt_Check(&r->bolt, file, messages);
    return fault ? 1 : 0;
}

void Gk06_Set_Defaults(Gk06_Record* r) {
    if (!r) return;
    Gk06_Init(r);
    Material_Init_Default(&r->material);
    r->angle_source = 1;
    Set_Default_Angle_L150x100x10(&r->angle);
    r->b_a = 260.0;
    r->g_a = 12.0;
    r->e_1 = 40.0;
    Bolt_Init_Default(&r->bolt);
    // Called for its side effect: it fills the leg dimensions and the material from the default
    // angle, which is why angle_source, the profile and the bolt are set before it.
    Gk06_Check_Input(r, nullptr, 0, 0);
    Annex_Factors(r);
}

void Gk06_Print_Input(const Gk06_Record* r, FILE* file, int part_print, int) {
    if (!r || !file) return;
    OLI_Printf(file, "%sFlanschwinkel:\n", Pre());
    Indent_Scope in;
    in.Add(file);
    if (r->angle_source == 1) {
        Print_Profile_Parameters(&r->angle, file, 1, part_print, 1);
    } else {
        OLI_Printf(file, "%sSchenkel 1 an der Stütze:  "_cp, Pre());
        OLI_Printf(file,
                   "Schenkeldicke t╬\\1a╬r = %.1lf mm,  Schenkellänge l╬\\1a╬r = %.1lf mm\n"_cp,
                   r->t_1a, r->l_1a);
        OLI_Printf(file, "%sSchenkel 2 am Träger:  "_cp, Pre());
        OLI_Printf(file, "Schenkeldicke t╬\\2a╬r = %.1lf mm\n"_cp, r->t_2a);
        OLI_Printf(file, "%sAusrundungsradius r╬\\a╬r = %.1lf mm\n"_cp, Pre(), r->r_a);
    }
    OLI_Printf(file, "%sBreite des Flanschwinkels b╬\\a╬r = %.1lf mm\n"_cp, Pre(), r->b_a);
    // A profile is printed by Print_Profile_Parameters above, so the material gets its own lines
    // only for dimensions entered by hand.
    if (r->angle_source != 1) Material_Print(&r->material, file, 0, part_print, "");
    OLI_Printf(file, "%sAbstand des Trägerkopfes vom Stützenflansch g╬\\a╬r = %.1lf mm\n"_cp, Pre(),
               r->g_a);
    OLI_Printf(file, "%sVerbindungsmittel:\n", Pre());
    Bolt_Print(&r->bolt, -1, 0, file, part_print);
    if (r->t_2 > 0.1)
        OLI_Printf(file, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n"_cp, Pre(), r->t_2);
    OLI_Printf(file,
               "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e╬\\1╬r = %.1lf mm\n"_cp,
               Pre(), r->e_1);
    Print_Factors_M0_M2_M7(file, r->gamma_M0, r->gamma_M2, r->gamma_M7, r->standard);
}
