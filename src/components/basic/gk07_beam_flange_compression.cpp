/*
 * Computes the force a beam's compression flange can carry, as the section's moment resistance
 * divided by the distance between the flange centres, optionally limited by the flange welds. The
 * input check prepares this: it derives depth, flange, shear area, modulus and material from the
 * profile when one is chosen, then adjusts the material to the flange thickness. The computation
 * reads only these derived fields, so it has to follow the check. Deriving them solves the section
 * several times and switches a plastic-moduli flag outside the record, so silent checks within one
 * joint computation reuse kept results.
 */
#include "components/basic/gk07_beam_flange_compression.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "components/component_records.h"
#include "components/effective_section.h"
#include "foundation/memo_scope.h"
#include "parts/composed_section.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "parts/record_bytes.h"
#include "parts/steel_profile_values.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 7";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    io.Line("cls", r.cls);
    io.Items("V_Ed gamma_M0 W", r.V_Ed, r.gamma_M0, r.W);
    // Holds a place in the text that no record field uses; it must stay where it is, since the
    // fields are read by their order.
    io.Fixed("reserved", 0.0);
    io.Line("h t_f A_v", r.h, r.t_f, r.A_v);
    io.Part(r.material);
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) {
        io.Line("profile_source", r.profile_source);
        io.Part(r.profile);
    }
    // The weld fields came with version 4. A further field needs a higher Since number and a
    // matching kGk07_File_Version.
    if (io.Since(4)) io.Line("weld_check a_f gamma_M2 b_f", r.weld_check, r.a_f, r.gamma_M2, r.b_f);
};

constexpr Record_Text kText{kGk07_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk07, kText)

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

void Annex_Factors(Gk07_Record* r) {
    Annex_Factors_Into(r->standard, {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2});
}

// Section modulus of the class from the profile, printed.  Class 4 takes
// the effective section (EN 1993-1-5 4.3); 0 where it cannot be formed.
double Profile_Modulus(const Gk07_Record* r, const Steel_Profile& p, FILE* file) {
    const double h = p.d1;
    switch (r->cls) {
        case 1:
        case 2:
            if (file)
                OLI_Printf(file, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n"_cp, Pre(),
                           p.W_pl_y * 0.001);
            return p.W_pl_y;
        case 3: {
            // The fibre farther from the centroid yields first and gives the smaller modulus: with
            // h = 300 and z_s = 140 the divisor is max(140, 160) = 160.
            const double W = p.I_y / std::max(p.z_s, h - p.z_s);
            if (file)
                OLI_Printf(file, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm·\n"_cp,
                           Pre(), W * 0.001);
            return W;
        }
        case 4: {
            // p still carries the web thickness set by the caller, so above 600 mm depth the
            // effective section is formed with the reduced web. A result of 0 is later caught as a
            // fault by the check on W in Gk07_Check_Input.
            const double W = I_Section_Effective_Modulus(&p, p.material.f_y, 1);
            if (!file) return W;
            if (W > 0.0)
                OLI_Printf(file, "%seffektives Widerstandsmoment W╬\\eff,min╬r = %.3lf cm·\n"_cp,
                           Pre(), W * 0.001);
            else
                OLI_Printf(file,
                           "%seffektives Widerstandsmoment W╬\\eff,min╬r:  Verfahren nicht "
                           "anwendbar %s\n"_cp,
                           Pre(), Markup_Error_Exclamation());
            return W;
        }
        default:
            return 0.0;
    }
}

// Step 1 of the input check: the member's values from the profile, the web
// counted with 0.2 t_w above 600 mm depth (EN 1993-1-8 6.2.6.7(1)).
void Values_Computed_From_Profile(Gk07_Record* r, FILE* file, int level) {
    Steel_Profile& p = r->profile;
    FILE* out = level != 0 ? file : nullptr;
    // A joint asks for the same beam on every side of every load
    // combination: the section solve is cached (Clear_Profile_Values_Cache).
    // Depth and web thickness are inputs the values leave as they are.  With
    // the reduced web the moduli come from the second solve: the full web's
    // plastic moduli would not be used, so its solve goes without them.
    const double t_w = p.d2;
    // Exactly 600 mm still counts with its full web; the extra 0.001 absorbs rounding in the
    // depth.
    const bool reduced = p.d1 > 600.001 && t_w > 0.001;
    Set_Plastic_Moduli_Flag(reduced ? kPlastic_Moduli_None : kPlastic_Modulus_Major);
    Compute_Profile_Values(&p, nullptr, 0, "");
    r->h = p.d1;
    // The mean of the two flange thicknesses, so that h - t_f is the distance between the flange
    // centres even when they differ.
    r->t_f = (p.d4 + p.d6) / 2.0;
    r->b_f = p.d5;
    // Has to be taken before d2 is reduced: the 0.2 t_w applies to the moduli, while the shear
    // area keeps the full web.
    r->A_v = p.A_vz;
    Material_Copy(&p.material, &r->material);
    if (reduced) {
        // For example, a 12 mm web counts as 2.4 mm. The flag has to be set before the solve,
        // because W_pl_y is read from its result for classes 1 and 2.
        p.d2 = 0.2 * t_w;
        Set_Plastic_Moduli_Flag(kPlastic_Modulus_Major);
        Compute_Profile_Values(&p, nullptr, 0, "");
        if (out) {
            OLI_Printf(out, "%sHöhe des Trägers h╬\\b╬r = %.1lf mm > 600 mm"_cp, Pre(), r->h);
            OLI_Printf(out,
                       "  ê  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm (für W╬\\el╬r, "
                       "W╬\\pl╬r)\n"_cp,
                       Times_Sign, p.d2);
        }
    }
    // Class 4 gets file instead of out, so its modulus, or the message that the method does not
    // apply, is printed at level 0 too.
    r->W = Profile_Modulus(r, p, r->cls == 4 ? file : out);
    // Puts the profile back as it was entered. Without restoring d2 the next check would reduce
    // the web again, from 2.4 to 0.48 mm in the example above, and without the last solve the
    // profile would keep the values of the reduced section. The flag is shared state and has to be
    // off again for other callers.
    p.d2 = t_w;
    Set_Plastic_Moduli_Flag(0);
    Compute_Profile_Values(&p, nullptr, 0, "");
}

// What step 1 derives, for the bytes of the profile and the section class
// it was given (the plastic-moduli flag it sets itself, and leaves off).
struct Profile_Values_Entry {
    // given and cls form the key. The class belongs to it because W depends on it; V_Ed and the
    // partial factors do not, as step 1 does not read them.
    Steel_Profile given;
    int cls;
    Steel_Profile profile;
    Material material;
    double h, t_f, b_f, A_v, W;
};

// Step 1 of a silent check: a joint asks for the same beam and class on
// every side of every load combination, so within one computation of a
// joint (foundation/memo_scope.h) the values derived for the same inputs
// are taken as they were derived.
void Values_From_Profile(Gk07_Record* r, FILE* file, int level) {
    // On the heap, among the pages the run has touched already (a ring in
    // .bss takes pages of its own); kept for the program.
    static Memo_Ring<Profile_Values_Entry, 4>& kept = *new Memo_Ring<Profile_Values_Entry, 4>;
    // With a file the derivation has to run, since its lines are printed on the way and a kept
    // entry holds only values. Outside a memo scope nothing is kept either.
    if (file || !kept.Open()) {
        Values_Computed_From_Profile(r, file, level);
        return;
    }
    for (int i = 0; i < kept.Used(); ++i) {
        const Profile_Values_Entry& e = kept[i];
        // The comparison covers all bytes, padding included. A difference in padding alone costs
        // no more than a fresh computation.
        if (e.cls != r->cls || std::memcmp(&e.given, &r->profile, sizeof e.given) != 0) continue;
        Record_Copy(&r->profile, &e.profile);
        Record_Copy(&r->material, &e.material);
        r->h = e.h, r->t_f = e.t_f, r->b_f = e.b_f, r->A_v = e.A_v, r->W = e.W;
        // Leaves the flag as the computed path does, so that a caller finds the same state after a
        // hit and a miss.
        Set_Plastic_Moduli_Flag(0);
        return;
    }
    Profile_Values_Entry& e = kept.Next();
    // The key has to be saved before the computation, which writes solved values into r->profile;
    // saved afterwards, it would describe the output and not the input.
    Record_Copy(&e.given, &r->profile);
    e.cls = r->cls;
    Values_Computed_From_Profile(r, file, level);
    Record_Copy(&e.profile, &r->profile);
    Record_Copy(&e.material, &r->material);
    e.h = r->h, e.t_f = r->t_f, e.b_f = r->b_f, e.A_v = r->A_v, e.W = r->W;
}

// f_y reduced for the shear force (EN 1993-1-1 6.2.8), printed; 0 when
// nothing is left of it.
double Shear_Reduced_Yield(Gk07_Record* r, double f_y, FILE* file, int level) {
    const char* x = Times_Sign;
    const double V = std::fabs(r->V_Ed);
    // The divisor holds the square root of 3, from the shear yield stress f_y / sqrt(3).
    const double V_pl = r->A_v * f_y / (1.7320508075688772 * r->gamma_M0);
    r->V_pl_Rd = V_pl;
    // Twice the utilisation in shear, so 1 marks half of V_pl. Without any shear resistance f is
    // set to 2, which makes rho 1 and leaves no yield strength.
    const double f = V_pl > 0.0 ? 2.0 * V / V_pl : 2.0;
    const bool lines = file && level >= 1;
    if (lines) {
        if (level >= 2) {
            OLI_Printf(file, "%s╬HBeanspruchung durch Biegung mit Querkraft╬r\n"_cp, Pre());
            OLI_Printf(file,
                       "%sV╬\\pl,Rd╬r = A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.1lf kN,  "
                       "A╬\\v╬r = %.2lf cm²\n"_cp,
                       Pre(), x, V_pl * 0.001, r->A_v * 0.01);
        } else {
            OLI_Printf(file, "%sBeanspruchung durch Biegung mit Querkraft:  "_cp, Pre());
        }
    }
    // This return is more than a shortcut: (f - 1)² grows again below f = 1, so V = 0 would
    // otherwise give rho = 1 and wipe out the whole strength.
    if (f <= 1.001) {
        if (lines) {
            OLI_Printf(file,
                       "%sV╬\\Ed╬r = %.1lf kN ¾ %.1lf kN = V╬\\pl,Rd╬r/2  ê  kein Einfluss"_cp,
                       Pre(), V * 0.001, V_pl * 0.0005);
            if (level >= 2) OLI_Printf(file, "%s", " auf die Biegetragfähigkeit !"_cp);
            OLI_Printf(file, "\n");
        }
        return f_y;
    }
    // V = 300 kN against V_pl = 400 kN gives f = 1.5, rho = 0.25 and, from f_y = 235, a reduced
    // 176.25 N/mm². At V = V_pl nothing is left, and beyond it the result turns negative;
    // Gk07_Compute takes anything under 0.001 as a failure.
    const double rho = (f - 1.0) * (f - 1.0);
    const double f_y_red = (1.0 - rho) * f_y;
    if (lines) {
        OLI_Printf(file, "%sV╬\\Ed╬r > V╬\\pl,Rd╬r/2 = %.1lf kN  ê  Streckgrenze abmindern !\n"_cp,
                   Pre(), V_pl * 0.0005);
        if (level >= 2)
            OLI_Printf(file,
                       "%sf = 2%sV╬\\Ed╬r/V╬\\pl,Rd╬r = %.3lf %s 1  mit  V╬\\Ed╬r = %.1lf kN ê  "
                       "╦ = (f-1)² = %.3lf\n"_cp,
                       Pre(), x, f, Relation_Sign_Le(f, 1.0), V * 0.001, rho);
        OLI_Printf(file, "%sf╬\\y╬r* = (1-╦)%sf╬\\y╬r = %.1lf N/mm²"_cp, Pre(), x, f_y_red);
        if (f_y_red < 0.001) OLI_Printf(file, " ¾ 0 %s╬r"_cp, Markup_Error_Exclamation());
        if (level >= 2)
            OLI_Printf(file, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
        else
            OLI_Printf(file, "  mit  ╦ = %.3lf"_cp, rho);
        OLI_Printf(file, "\n");
    }
    return f_y_red;
}

}  // namespace

const char* Section_Class_Text(int cls) {
    // Any other class yields an empty text, so Gk07_Print_Input can print it without a test of its
    // own.
    switch (cls) {
        case 1:
            return "plastische Momententragfähigkeit, plastische Rotationskapazität"_cp;
        case 2:
            return "plastische Momententragfähigkeit, begrenzte Rotationskapazität"_cp;
        case 3:
            return "elastische Spannungsverteilung mit Erreichen der Streckgrenze"_cp;
        case 4:
            return "örtliches Beulen vor Erreichen der Streckgrenze"_cp;
        default:
            return "";
    }
}

Component_Status Gk07_Compute(Gk07_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    Gk07_Clear_Results(r);
    const char* x = Times_Sign;
    // The design value of the flange's thickness (EN 1993-1-1 Table 3.1).
    double f_y = r->material.f_y;
    // Without a shear force the step is skipped and V_pl_Rd stays at the 0 set by
    // Gk07_Clear_Results.
    if (std::fabs(r->V_Ed) > 0.001 && r->gamma_M0 > 0.001) {
        f_y = Shear_Reduced_Yield(r, f_y, file, level);
        if (f_y < 0.001) return kComponent_Failed;
    }

    // An unknown class gets M = 0 and with it a resistance of 0, which is then passed to
    // Component_Verdict.
    const bool known = r->cls >= 1 && r->cls <= 4;
    const double M = known ? r->W * f_y / r->gamma_M0 : 0.0;
    if (file && level >= 1) {
        Indent_Scope in;
        if (level >= 2) {
            OLI_Printf(file, "%s╬HBeanspruchung für Querschnittsklasse %d\n"_cp, Pre(), r->cls);
            in.Add(file);
        }
        if (r->cls <= 2)
            OLI_Printf(file,
                       "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r%sf╬\\y╬r) / "
                       "└╬\\M0╬r = %.2lf kNm,  W╬\\pl╬r = %.2lf cm·\n"_cp,
                       Pre(), x, M * 1e-6, r->W * 0.001);
        else if (r->cls == 3)
            OLI_Printf(file,
                       "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r = (W╬\\el,min╬r%sf╬\\y╬r) / "
                       "└╬\\M0╬r = %.2lf kNm,  W╬\\el,min╬r = %.2lf cm·\n"_cp,
                       Pre(), x, M * 1e-6, r->W * 0.001);
        else
            OLI_Printf(file,
                       "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r = (W╬\\eff,min╬r%sf╬\\y╬r) / "
                       "└╬\\M0╬r = %.2lf kNm,  W╬\\eff,min╬r = %.2lf cm·\n"_cp,
                       Pre(), x, M * 1e-6, r->W * 0.001);
    }

    // With W = 1112000 mm³, f_y = 235 and gamma_M0 = 1, M is 261.32 kNm; h = 270 and t_f = 13 give
    // an arm of 257 mm and a force of about 1016.8 kN. An arm that is not positive gives 0 instead
    // of a division.
    const double arm = r->h - r->t_f;
    r->F_c_fb_Rd = arm >= 0.001 ? M / arm : 0.0;
    // Declared at function level, not inside the block below, so that the indentation also covers
    // the weld lines and the verdict.
    Indent_Scope in;
    if (file) {
        OLI_Printf(file, "%s%sTragfähigkeit eines Flanschs (und Stegs) mit Druck\n"_cp, Pre(),
                   level >= 2 ? "╬H"_cp : "");
        in.Add(file);
        OLI_Printf(file, "%sF╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = %.2lf kN"_cp, Pre(),
                   r->F_c_fb_Rd * 0.001);
        if (level >= 2) OLI_Printf(file, ",  (h - t╬\\f╬r) = %.1lf mm"_cp, arm);
        OLI_Printf(file, "\n");
    }

    if (r->weld_check && r->a_f > 0.1 && r->gamma_M2 > 0.001) {
        Plate flange;
        Plate_Init(&flange);
        Material_Copy(&r->material, &flange.material);
        flange.t = r->t_f;
        // The flange stands for both plates, so the weld strength rests on the flange material
        // alone.
        const double f_1w = Weld_Strength_Condition1(&flange, &flange, r->gamma_M2, file, level);
        // Two fillet welds along b_f with the force at 45° to their throats: the normal and shear
        // stress are each F / (2 sqrt(2) a l), combined F / (sqrt(2) a l), hence the factor
        // sqrt(2). With f_1w = 360, a_f = 6 and b_f = 280 this is about 855.3 kN, which would
        // govern over the 1016.8 kN above.
        const double F_w = 1.4142135623730951 * f_1w * r->a_f * r->b_f;
        const bool governs = F_w < r->F_c_fb_Rd - 0.01;
        if (file) {
            OLI_Printf(file, "%sDrucktragfähigkeit der Schweißnähte:  F╬\\c,f,w,Rd╬r"_cp, Pre());
            if (level >= 1) OLI_Printf(file, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r"_cp, x, x, x);
            OLI_Printf(file, " = %.2lf kN", F_w * 0.001);
            if (governs) {
                if (level >= 2)
                    OLI_Printf(file, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm"_cp, r->a_f, r->b_f);
                OLI_Printf(file,
                           "\n%sGesamttragfähigkeit des Flanschs:  F╬\\c,f,Rd╬r = "
                           "F╬\\c,f,w,Rd╬r = %.2lf kN\n"_cp,
                           Pre(), F_w * 0.001);
            } else {
                OLI_Printf(file, "  (‗ %.2lf kN, nicht maßgebend)\n"_cp, r->F_c_fb_Rd * 0.001);
            }
        }
        if (governs) r->F_c_fb_Rd = F_w;
    }
    return Component_Verdict(r->F_c_fb_Rd, file);
}

Gk07_Record* Gk07_Clear_Results(Gk07_Record* r) {
    if (r) {
        r->F_c_fb_Rd = 0.0;
        r->V_pl_Rd = 0.0;
    }
    return r;
}

// The partial factors and the class stay 0, a state that Gk07_Check_Input reports as a fault until
// they are set.
void Gk07_Init(Gk07_Record* r) {
    if (!r) return;
    std::memset(r, 0, sizeof *r);
    r->standard = 1;
    Material_Init(&r->material);
    Init_Profile(&r->profile);
    r->profile.source = kProfile_Catalogue;
}

void Gk07_Copy(const Gk07_Record* src, Gk07_Record* dst) {
    Component_Copy(src, dst, Gk07_Init, Gk07_Clear_Results);
}

void Gk07_Set_Safety_Factors(Gk07_Record* r) {
    if (r) Annex_Factors(r);
}

void Gk07_Set_Defaults(Gk07_Record* r) {
    if (!r) return;
    Gk07_Init(r);
    Annex_Factors(r);
    Material_Init_Default(&r->material);
    r->profile_source = 1;
    Set_Default_Profile_HE280A(&r->profile);
    r->cls = 1;
    r->V_Ed = 0.0;
    // Needs the profile and the class set above, as W depends on both. The material check has to
    // come after it, because this call supplies t_f and overwrites the material.
    Values_From_Profile(r, nullptr, 0);
    Material_Check(&r->material, r->t_f, nullptr, 0, "Flansch: ");
}

int Gk07_Check_Input(Gk07_Record* r, FILE* file, int level, int messages) {
    if (!r) return 0;
    // Runs before the tests, so they see the derived values; whatever was entered by hand for
    // these fields is replaced.
    if (r->profile_source == 1) Values_From_Profile(r, file, level);
    int fault = 0;
    // The shear area is required only when there is a shear force, with the same limit of 0.001 N
    // that Gk07_Compute uses to enter the shear step.
    if (r->h < 0.01 || r->t_f < 0.01 || r->gamma_M0 < 0.01 || r->cls < 1 || r->cls > 4 ||
        r->W < 0.01 || (std::fabs(r->V_Ed) > 0.001 && r->A_v < 0.01))
        fault = 1;
    // Runs on the record's own material, as the computation takes its f_y from there. Since the
    // profile's material is copied in afresh by the step above, this has to follow it each time.
    fault |= Material_Check(&r->material, r->t_f, file, messages, "Flansch: ");
    return fault ? 1 : 0;
}

void Gk07_Print_Input(const Gk07_Record* r, FILE* file, int part_print, int) {
    if (!r || !file) return;
    OLI_Printf(file, "%sTräger / Stütze:\n"_cp, Pre());
    {
        Indent_Scope in;
        in.Add(file);
        if (r->profile_source == 1) {
            Print_Profile_Parameters(&r->profile, file, 1, part_print, 1);
        } else {
            OLI_Printf(file, "%sProfilhöhe h = %.1lf mm,  "_cp, Pre(), r->h);
            OLI_Printf(file, "Flanschdicke t╬\\f╬r = %.1lf mm,  "_cp, r->t_f);
            if (r->weld_check) OLI_Printf(file, "-breite b╬\\f╬r = %.1lf mm,  "_cp, r->b_f);
            OLI_Printf(file, "\n");
            Material_Print(&r->material, file, 0, part_print, "");
        }
    }
    OLI_Printf(file, "%sQuerschnittsklasse %d ╬S(%s)\n"_cp, Pre(), r->cls,
               Section_Class_Text(r->cls));
    // Only a modulus entered by hand is printed as input; one taken from a profile is printed by
    // Profile_Modulus during the check.
    if (r->profile_source != 1) {
        if (r->cls == 4)
            OLI_Printf(file, "%seffektives Widerstandsmoment W╬\\eff╬r = %.3lf cm·\n"_cp, Pre(),
                       r->W * 0.001);
        else if (r->cls == 3)
            OLI_Printf(file, "%selastisches Widerstandsmoment W╬\\el╬r = %.3lf cm·\n"_cp, Pre(),
                       r->W * 0.001);
        else
            OLI_Printf(file, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n"_cp, Pre(),
                       r->W * 0.001);
    }
    if (std::fabs(r->V_Ed) > 0.001) {
        OLI_Printf(file, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed╬r = %.2lf kN"_cp,
                   Pre(), r->V_Ed * 0.001);
        if (r->profile_source != 1)
            OLI_Printf(file, ",  Schubfläche A╬\\v╬r = %.1lf mm²"_cp, r->A_v);
        OLI_Printf(file, "\n");
    }
    if (r->weld_check)
        OLI_Printf(file, "%sSchweißnähte:  Nahtdicke a╬\\f╬r = %.1lf mm\n"_cp, Pre(), r->a_f);
    // gamma_M2 is used by the weld check alone, so its entry depends on weld_check.
    Print_Partial_Factors(file, "Materialsicherheitsbeiwert:  ",
                          {{"M0", r->gamma_M0}, {"M2", r->gamma_M2, r->weld_check != 0}},
                          r->standard);
}
