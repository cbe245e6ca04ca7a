/*
 * Works out what one weld seam between two plates can carry and prints the derivation.
 * Gk19_Compute copies the record into a Weld_Connection, lets Weld_Connection_Compute do the
 * mechanics, and then either passes on the two directional strengths or turns the simplified
 * resistance per unit length into a total over the length and both sides. gamma_M2 is zero after
 * Gk19_Init, so it has to come from Gk19_Set_Defaults, Gk19_Set_Safety_Factors, a read record or
 * the caller before a calculation.
 */
#include "components/basic/gk19_weld.h"

#include <algorithm>
#include <cstring>

#include "components/component_records.h"
#include "parts/safety_factors.h"
#include "parts/weld_connection.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 19";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    io.Line("gamma_M2 one_sided packing t_p", r.gamma_M2, r.one_sided, r.packing, r.t_p);
    io.Part(r.seam);
    io.Part(r.plate1);
    io.Part(r.plate2);
    // Fields of later versions are asked for behind Since, so a record of version 1 ends after
    // plate2. Another field needs a higher kGk19_File_Version and its own Since at the end.
    // evaluation_only and the results are not in the list.
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) io.Line("directional", r.directional);
};

constexpr Record_Text kText{kGk19_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk19, kText)

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

void Annex_Factors(Gk19_Record* r) {
    Annex_Factors_Into(r->standard, {.gamma_M2 = &r->gamma_M2});
}

// F is in N/m without a length and in N with one. The factor 0.001 makes kN/m or kN of it, so
// 100000 prints as 100.00 kN/m or 100.0 kN.
void Print_Force(FILE* file, double F, double l_w) {
    OLI_Printf(
        file,
        l_w < 0.1 ? Printf_Format<double>(" %.2lf kN/m\n") : Printf_Format<double>(" %.1lf kN\n"),
        F * 0.001);
}

}  // namespace

Component_Status Gk19_Compute(Gk19_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    r->F_w_Rd = 0.0;
    Weld_Connection c;
    Weld_Connection_Init(&c);
    Weld_Seam_Copy(&r->seam, &c.seam);
    c.seam.full_length = 1;
    c.sides = r->one_sided;
    Plate_Copy(&r->plate1, &c.plate1);
    Plate_Copy(&r->plate2, &c.plate2);
    // c holds a pointer to these factors, so they have to live until Weld_Connection_Compute has
    // returned.
    Safety_Factors factors;
    Safety_Factors_Init(&factors);
    factors.gamma_M2 = r->gamma_M2;
    c.factors = &factors;
    if (r->packing && r->t_p > 0.1) {
        c.packing = 1;
        c.t_p = r->t_p;
    }
    c.flags =
        (r->directional ? kWeld_Directional : 0) | (r->evaluation_only ? kWeld_No_Computation : 0);
    const int code = Weld_Connection_Compute(&c, file, level, 0, "");
    if (r->evaluation_only) return code;
    // Seams other than fillet welds are not doubled, whatever one_sided says.
    const bool two_sided = r->seam.kind == kWeld_Fillet && !r->one_sided;
    const char* x = Times_Sign;
    Indent_Scope in;
    if (level >= 2) in.Add(file);

    if (r->directional) {
        r->f_1w_d = c.f_1w_d;
        r->f_2w_d = c.f_2w_d;
        // The smaller of the two strengths decides the verdict, and a verdict other than computed
        // goes before the code of the weld calculation. F_w_Rd stays 0 on this path.
        const Component_Status verdict = Component_Verdict(std::min(c.f_1w_d, c.f_2w_d), file);
        if (verdict != kComponent_Computed) return verdict;
        if (code) return code;
        // Two welds double the throat area; the design strengths stay.
        if (two_sided && file && level >= 1)
            OLI_Printf(file,
                       "%sbeidseitige Naht  ê  Nahtfläche 2%sa%sl╬\\eff╬r,  f╬\\1w,d╬r = %.1lf "
                       "N/mm², f╬\\2w,d╬r = %.1lf N/mm²\n"_cp,
                       Pre(), x, x, r->f_1w_d, r->f_2w_d);
        return kComponent_Computed;
    }

    double F = c.F_w_Rd;
    r->F_w_Rd = F;
    const Component_Status verdict = Component_Verdict(F, file);
    if (verdict != kComponent_Computed) return verdict;
    if (code) return code;
    const double l_w = r->seam.l_w;
    if (l_w > 0.001) {
        // F is in N/m and l_eff in mm, hence the 0.001: 500000 N/m over 200 mm gives 100000 N, and
        // a fillet weld on both sides doubles that to 200000 N below.
        F = F * c.l_eff * 0.001;
        if (file && level >= 2)
            OLI_Printf(file,
                       "%sNahtlänge l╬\\eff╬r = %.1lf mm  ê  F╬\\w,Rd╬r%sl╬\\eff╬r = %.1lf kN\n"_cp,
                       Pre(), c.l_eff, x, F * 0.001);
    }
    if (two_sided) {
        F = 2.0 * F;
        if (file && level >= 2) {
            OLI_Printf(file, "%sbeidseitige Naht  ê  2%sF╬\\w,Rd╬r ="_cp, Pre(), x);
            Print_Force(file, F, l_w);
        }
    } else if (l_w <= 0.001) {
        // With one side and no length the total equals the value per unit length, which is already
        // stored and needs no further line.
        return kComponent_Computed;
    }
    if (file && level == 1) {
        OLI_Printf(file, "%sGesamt F╬\\w,Rd╬r ="_cp, Pre());
        Print_Force(file, F, l_w);
    }
    r->F_w_Rd = F;
    return kComponent_Computed;
}

Gk19_Record* Gk19_Clear_Results(Gk19_Record* r) {
    if (r) r->F_w_Rd = 0.0;
    return r;
}

void Gk19_Init(Gk19_Record* r) {
    if (!r) return;
    // The nested init calls have to follow the memset, which would wipe what they set.
    std::memset(r, 0, sizeof *r);
    r->standard = 1;
    Weld_Seam_Init(&r->seam);
    Plate_Init(&r->plate1);
    Plate_Init(&r->plate2);
}

void Gk19_Set_Safety_Factors(Gk19_Record* r) {
    if (r) Annex_Factors(r);
}

void Gk19_Set_Defaults(Gk19_Record* r) {
    if (!r) return;
    Gk19_Init(r);
    Weld_Seam_Set_Safety_Factors(&r->seam);
    r->plate1.t = 13.0;
    Material_Init_Default(&r->plate1.material);
    r->plate2.t = 20.0;
    Material_Init_Default(&r->plate2.material);
    r->directional = 0;
    Annex_Factors(r);
}

int Gk19_Check_Input(Gk19_Record* r, FILE* file, int show_all, int messages) {
    if (!r) return 0;
    // Faults are collected instead of returned at once, so that the seam and both plates are
    // checked in one run.
    int fault = Weld_Check_Geometry(&r->seam, r->plate1.t, r->plate2.t, r->one_sided, 0, file,
                                    messages, "", show_all);
    fault |=
        Plate_Check(&r->plate1, file, messages, kPlate_Thickness | kPlate_Material, "Blech 1: ");
    fault |=
        Plate_Check(&r->plate2, file, messages, kPlate_Thickness | kPlate_Material, "Blech 2: ");
    return fault ? 1 : 0;
}

void Gk19_Copy(const Gk19_Record* src, Gk19_Record* dst) {
    Component_Copy(src, dst, Gk19_Init, Gk19_Clear_Results);
    // Gk19_Clear_Results resets F_w_Rd alone, so the directional strengths of the copy are dropped
    // here.
    if (dst && src) dst->f_1w_d = dst->f_2w_d = 0.0;
}

void Gk19_Print_Input(const Gk19_Record* r, FILE* file, int level, int) {
    if (!r || !file) return;
    OLI_Printf(file, "%sSchweißnaht:\n"_cp, Pre());
    {
        Indent_Scope in;
        in.Add(file);
        Weld_Print_Seam_If(&r->seam, r->one_sided, r->packing, file, 2);
    }
    OLI_Printf(file, "%sVerbindungsbleche:\n", Pre());
    {
        Indent_Scope in;
        in.Add(file);
        const int mask = kPlate_Thickness | kPlate_Material | kPlate_Beta_W;
        OLI_Printf(file, "%sBlech 1:  ", Pre());
        Plate_Print_Dimensions(&r->plate1, file, mask, level, "1");
        OLI_Printf(file, "%sBlech 2:  ", Pre());
        Plate_Print_Dimensions(&r->plate2, file, mask, level, "2");
    }
    if (r->seam.kind == kWeld_Fillet && r->packing && r->t_p > 0.1)
        OLI_Printf(file, "%sFutterblech mit t╬\\p╬r = %.1lf mm\n"_cp, Pre(), r->t_p);
    Print_Partial_Factors(file, "Materialsicherheitsbeiwert:  ", {{"M2", r->gamma_M2}},
                          r->standard);
    if (!r->evaluation_only)
        OLI_Printf(file, "%s%s Verfahren\n", Pre(),
                   r->directional ? "richtungsbezogenes" : "vereinfachtes");
}
