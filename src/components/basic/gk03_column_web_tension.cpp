/*
 * Computes the resistance of a column web under transverse tension, and holds the record functions
 * around it for input checks, defaults, copying, file fields and printed input. Gk03_Compute
 * either takes the stiffener resistance alone or chains effective width, effective web thickness
 * and the shear factor omega into one product. The helpers return their value and, when given a
 * file, also print their own part of the report, with more detail as level rises. Gk03_Check_Input
 * changes the record as well as testing it: column values come from the profile and plate lengths
 * are reset, so it belongs before a computation.
 */
#include "components/basic/gk03_column_web_tension.h"

#include <cmath>
#include <cstring>

#include "components/column_web.h"
#include "components/component_records.h"
#include "components/component_shared.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 3";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // The order of these calls is the order in the file, so a new member goes at the end behind
    // its own Since() test, together with a higher kGk03_File_Version. Moving or removing an entry
    // would shift everything after it in files already written.
    io.Items("d_c t_wc A_vc gamma_M0 beta b_eff_c", r.d_c, r.t_wc, r.A_vc, r.gamma_M0, r.beta,
             r.b_eff_c);
    io.Count(r.web_plates, kGk03_Max_Web_Plates);
    io.Items("a_s", r.a_s);
    // Entry tied to no member of the record; it keeps its place in the line from version 2 on.
    if (io.Since(2)) io.Fixed("unused", 0);
    io.Line();
    io.Line("bolted t_fb a_b t_fc s_c b_eff_t", r.bolted, r.t_fb, r.a_b, r.t_fc, r.s_c, r.b_eff_t);
    io.Part(r.column_material);
    io.Part(r.web_plate);
    if (io.Since(3)) io.Items("standard", r.standard);
    if (io.Since(4)) {
        io.Line("profile_source", r.profile_source);
        io.Part(r.column_profile);
    }
    if (io.Since(5)) {
        io.Part(r.stiffener);
        io.Items("stiffeners", r.stiffeners);
        io.Fixed("dropped", 0.0);
        io.Line();
    }
};

constexpr Record_Text kText{kGk03_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk03, kText)

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// Fetches the prefix anew for each printed line, so a change of indentation between two lines
// takes effect at once. Don't keep the pointer across an Indent_Scope.
const char* Pre() {
    return OLI_Line_Prefix;
}

// Picks gamma_M0 by r->standard, so standard must be set first. It is the one partial factor that
// the formulas here divide by.
void Annex_Factors(Gk03_Record* r) {
    Annex_Factors_Into(r->standard, {.gamma_M0 = &r->gamma_M0});
}

// Welded connection with full transverse stiffeners: the stiffeners carry
// the tension, F_t,wc,Rd = A_st f_y,st / gamma_M0.
double Stiffener_Resistance(const Gk03_Record* r, FILE* file, int level) {
    const Plate& st = r->stiffener;
    // Two stiffeners of width b plus the web strip between them act as one cross-section of
    // thickness t. With b = 120, t_wc = 8 and t = 10 this gives (240 + 8) * 10 = 2480 mm², printed
    // as 24.80 cm²; at f_y = 235 and gamma_M0 = 1.0 the resistance is 582.8 kN.
    const double A_st = (2.0 * st.b + r->t_wc) * st.t;
    const double F = A_st * st.material.f_y / r->gamma_M0;
    if (!file) return F;
    const char* x = Times_Sign;
    if (level < 1) {
        OLI_Printf(file, "%sF╬\\t,wc,Rd╬r = %.1lf kN\n"_cp, Pre(), F * 0.001);
        return F;
    }
    const bool detailed = level >= 2;
    OLI_Printf(file, "%s%sVerstärkung des Stegs durch Quersteifen:\n"_cp, Pre(),
               detailed ? "╬H"_cp : "");
    OLI_Printf(file,
               "%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r "
               "= %.2lf cm²\n"_cp,
               Pre(), x, x, A_st * 0.01);
    OLI_Printf(file,
               "%sTragfähigkeit eines Stützenstegs mit Querzug F╬\\t,wc,Rd╬r = "
               "A╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r = %.1lf kN"_cp,
               Pre(), x, F * 0.001);
    if (detailed) OLI_Printf(file, ",  f╬\\y,st╬r = %.1lf N/mm²"_cp, st.material.f_y);
    OLI_Printf(file, "\n");
    return F;
}

// b_eff,t,wc of 6.2.6.3(3), printed; welded flanges near the column end
// take half the dispersion.
double Effective_Width(const Gk03_Record* r, FILE* file, int level) {
    // A bolted connection uses the given b_eff_t unchanged; everything up to the final formula
    // applies to welded flanges only.
    double b = r->b_eff_t;
    double s_shown = r->s_c;
    if (!r->bolted) {
        double a = r->a_b;
        double m = r->t_fc + r->s_c;
        // A value of e up to 0.001 means no column end nearby, and the full dispersion holds.
        // Above that, the smaller e is, the more terms are halved. Take t_fb = 10, a_b = 7, t_fc =
        // 13, s_c = 24, so reach = 9.9: the full width is 10 + 19.8 + 185 = 214.8 mm. For e below
        // 9.9 it falls to 112.4, below 42.4 to 122.3, below 102.4 to 154.8, and beyond that it is
        // 214.8 again. The tests must stay in rising order, since each branch relies on the
        // earlier ones having failed.
        if (r->e > 0.001) {
            const double reach = kSqrt2 * r->a_b;
            if (r->e < reach) {
                a = r->a_b / 2.0;
                m = (r->t_fc + r->s_c) / 2.0;
                // s_shown serves the printout alone; the width itself uses m.
                s_shown = r->s_c / 2.0;
            } else if (r->e < reach + 2.5 * r->t_fc) {
                m = (r->t_fc + r->s_c) / 2.0;
                s_shown = r->s_c / 2.0;
            } else if (r->e < reach + 2.5 * (r->t_fc + r->s_c)) {
                m = r->t_fc + r->s_c / 2.0;
                s_shown = r->s_c / 2.0;
            }
        }
        b = r->t_fb + 2.0 * kSqrt2 * a + 5.0 * m;
    }
    if (!file || level < 1) return b;
    const char* x = Times_Sign;
    const bool detailed = level >= 2;
    Indent_Scope in;
    if (detailed) {
        Component_Heading(file, "wirksame Breite", in);
        OLI_Printf(file, "%swirksame Breite des Stützenstegs für Querzug"_cp, Pre());
    } else {
        OLI_Printf(file, "%swirksame Breite", Pre());
    }
    if (r->bolted) {
        OLI_Printf(file, " b╬\\eff,t╬r = %.1lf mm  (l╬\\eff╬r aus Gk 4)\n"_cp, b);
        return b;
    }
    OLI_Printf(file, "%s", " b╬\\eff,t╬r"_cp);
    if (r->e < 0.1)
        OLI_Printf(file, " = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)"_cp, x, x, x);
    OLI_Printf(file, " = %.1lf mm", b);
    if (detailed) OLI_Printf(file, ",  s╬\\c╬r = %.1lf mm"_cp, s_shown);
    if (r->e > 0.1) OLI_Printf(file, "%s", " (Stützenende)"_cp);
    OLI_Printf(file, "\n");
    return b;
}

// t_w,eff with web plates (6.2.6.3(8)), printed.  Plates act with butt
// welds a_s >= t_s (0.5 n t_s) or with fillet welds a_s >= t_s/sqrt2
// (0.4 t_s for S235 to S355, 0.3 t_s for S420 to S460).
double Effective_Web_Thickness(const Gk03_Record* r, FILE* file, int level) {
    const int n = r->web_plates;
    if (n < 1) return r->t_wc;
    const double t_wc = r->t_wc;
    // The thickness counted for a plate is limited by the web thickness, as the note printed below
    // tells the reader. The weld tests and the sum both use this counted value, not the plate's
    // real thickness.
    const double t_s = Counted_Web_Plate_Thickness(r->web_plate.t, t_wc);
    const Material& m = r->web_plate.material;
    // A user-defined steel has no grade to look up, so with fillet welds its factor stays 0 and
    // the plates add nothing. Butt welds don't depend on the grade.
    const bool table_grade = !m.user_defined;
    // The small tolerances let a weld entered exactly at the limit, or rounded slightly below it,
    // still count. For t_s = 8 a weld of 8 mm is a butt weld, and one of 5.65 mm still passes as a
    // fillet weld because the limit is 5.657 - 0.01.
    const bool butt = r->a_s > t_s - 0.001;
    const bool fillet = !butt && r->a_s > t_s * 0.7071067811865475 - 0.01;
    double factor = 0.0;  // of t_s, fillet welds
    if (fillet && table_grade) {
        if (Is_S235_Class(m.grade) || Is_S275_Class(m.grade) || Is_S355_Class(m.grade))
            factor = 0.4;
        else if (Is_S420_Class(m.grade) || Is_S450_S460_Class(m.grade))
            factor = 0.3;
    }
    // With t_wc = t_s = 8, butt welds give 12 mm for one plate and 16 mm for two. Fillet welds on
    // S235 give 8 + 0.4 * 8 = 11.2 mm whatever the number of plates. A weld too thin for either
    // leaves t_wc, since factor is then 0.
    const double t_w = butt ? t_wc + 0.5 * n * t_s : t_wc + factor * t_s;
    if (!file || level < 1) return t_w;

    const char* x = Times_Sign;
    constexpr Printf_Format<int, const char*> heading =
        "Verstärkung des Stützenstegs durch %d Stegblech%s"_cp;
    const char* plural = n > 1 ? "e" : "";
    Indent_Scope in;
    OLI_Printf(file, "%s", Pre());
    if (level >= 2) OLI_Printf(file, "%s", "╬H"_cp);
    OLI_Printf(file, heading, n, plural);
    OLI_Printf(file, "%s", level >= 2 ? "\n" : ":\n");
    in.Add(file);
    if (level >= 2) {
        if (r->a_s > 0.001) OLI_Printf(file, "%sSchweißnaht um das Stegblech herum:\n"_cp, Pre());
        if (r->web_plate.t > t_wc + 0.1)
            OLI_Printf(file,
                       "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp,
                       Pre(), t_wc);
    }
    if (butt) {
        OLI_Printf(file, "%sdurchgeschweißte Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = %.1lf mm: "_cp,
                   Pre(), t_s);
        OLI_Printf(
            file, "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.5%sn╬\\s╬r%st╬\\s╬r = %.1lf mm\n"_cp,
            x, x, t_w);
    } else if (fillet) {
        OLI_Printf(file, "%sKehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = %.1lf mm: "_cp, Pre(),
                   t_s * 0.7071067811865475);
        const char* grade = Steel_Grade_Name(m.user_defined, m.grade);
        // The limits 0.35 and 0.25 lie between the possible factors 0.4, 0.3 and 0, which avoids
        // comparing doubles for equality.
        if (factor > 0.35)
            OLI_Printf(file,
                       "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.4%st╬\\s╬r = %.1lf mm  für "
                       "%s\n"_cp,
                       x, t_w, grade);
        else if (factor > 0.25)
            OLI_Printf(file,
                       "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.3%st╬\\s╬r = %.1lf mm  für "
                       "%s\n"_cp,
                       x, t_w, grade);
        else
            OLI_Printf(file,
                       "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  für %s  "
                       "(Verstärkung nicht wirksam)\n"_cp,
                       t_w, *grade ? grade : "benutzerdefinierten Stahl");
    } else {
        OLI_Printf(file, "%swirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  ("_cp, Pre(),
                   t_w);
        // Names the limit that was missed: the fillet limit t_s/sqrt2 if a weld was entered,
        // otherwise plain t_s.
        OLI_Printf(file, "a╬\\s╬r < t╬\\s╬r%s  ê  "_cp, r->a_s > 0.001 ? "/2╬/1/2╬r"_cp : "");
        OLI_Printf(file, "%s", "Verstärkung nicht wirksam)\n"_cp);
    }
    return t_w;
}

}  // namespace

Component_Status Gk03_Compute(Gk03_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    // Clearing first means that an early return with kComponent_Failed leaves no resistance from
    // an earlier run in the record.
    Gk03_Clear_Results(r);
    const bool detailed = file && level >= 2;
    const double f_y = r->column_material.f_y;
    const double l_st = r->stiffener.l;
    // A stiffener length of 0 stands for full depth. Otherwise the length must reach the clear web
    // depth plus both root radii, less 0.1 mm: with d_c = 196 and s_c = 24, more than 243.9 mm.
    const bool full_depth = l_st < 0.1 || l_st > r->d_c + 2.0 * r->s_c - 0.1;

    // Here the stiffeners replace the web check altogether, and b_eff_t_wc stays 0. Bolted
    // connections and shorter stiffeners go on to the unstiffened web formula, where stiffeners
    // add nothing.
    if (!r->bolted && r->stiffeners && full_depth) {
        r->F_t_wc_Rd = Stiffener_Resistance(r, file, level);
        return Component_Verdict(r->F_t_wc_Rd, file);
    }

    const double b_eff = Effective_Width(r, file, level);
    r->b_eff_t_wc = b_eff;
    if (b_eff < 0.001) return kComponent_Failed;

    const double t_w = Effective_Web_Thickness(r, file, level);
    // Omega depends on the width and thickness just found, so both must be computed first. The
    // plate width and real plate thickness go in as well, separately from the thickness t_w.
    const double omega = Column_Web_Omega(b_eff, t_w, r->A_vc, r->web_plates, r->web_plate.b,
                                          r->web_plate.t, r->t_wc, r->beta, file, level);
    if (omega < 0.001) return kComponent_Failed;

    // In N; the printout divides by 1000. With b_eff = 100, t_w = 8, f_y = 235, omega = 0.9 and
    // gamma_M0 = 1.0 this is 169200 N, or 169.2 kN. gamma_M0 must be nonzero by now. f_y is that
    // of the column, also when web plates thicken the web.
    r->F_t_wc_Rd = f_y * b_eff * omega * t_w / r->gamma_M0;
    if (file) {
        OLI_Printf(file, "%s%sTragfähigkeit eines Stützenstegs mit Querzug\n"_cp, Pre(),
                   detailed ? "╬H"_cp : "");
        Indent_Scope in;
        in.Add(file);
        if (level >= 1 && !Beta_In_Range(r->beta)) Print_Omega_Not_Applied(file);
        OLI_Printf(file,
                   "%sF╬\\t,wc,Rd╬r = ð %s (b╬\\eff,t╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r = "
                   "%.1lf kN"_cp,
                   Pre(), Times_Sign, Times_Sign, Times_Sign, r->F_t_wc_Rd * 0.001);
        if (detailed) OLI_Printf(file, ",  f╬\\y,wc╬r = %.1lf N/mm²"_cp, f_y);
        OLI_Printf(file, "\n");
    }
    return Component_Verdict(r->F_t_wc_Rd, file);
}

// Resets the two results and leaves all inputs alone, including b_eff_c, which is an input in
// spite of its similar name. Returns its argument, null included.
Gk03_Record* Gk03_Clear_Results(Gk03_Record* r) {
    if (r) {
        r->b_eff_t_wc = 0.0;
        r->F_t_wc_Rd = 0.0;
    }
    return r;
}

void Gk03_Init(Gk03_Record* r) {
    if (!r) return;
    Column_Web_Record_Init(r);
}

// Also gives the web plates the column's steel, replacing a plate material set earlier.
void Gk03_Set_Safety_Factors(Gk03_Record* r) {
    if (!r) return;
    Annex_Factors(r);
    Material_Copy(&r->column_material, &r->web_plate.material);
}

// Returns 1 if any test fails, otherwise 0, also for a null record. The tests don't stop at the
// first fault, so one call can report several.
int Gk03_Check_Input(Gk03_Record* r, FILE* file, int info, int messages) {
    if (!r) return 0;
    int fault = 0;
    // Must come before the tests, because they judge the values fetched here. With profile_source
    // 1, hand-entered column values are overwritten on each call.
    if (r->profile_source == 1)
        Column_Web_From_Profile(&r->column_profile, &r->d_c, &r->t_wc, &r->t_fc, &r->s_c, &r->A_vc,
                                &r->column_material);
    // Gk03_Compute reads length 0 as full depth, so stiffeners count as full depth after this
    // check.
    r->stiffener.l = 0.0;
    r->web_plate.l = 0.0;
    if (r->d_c < 0.01 || r->t_wc < 0.01 || r->A_vc < 0.01) fault = 1;
    if (r->bolted && std::fabs(r->b_eff_t) < 0.01) fault = 1;
    if (!r->bolted && (r->t_fb < 0.01 || r->t_fc < 0.01 || r->s_c < 0.01)) fault = 1;
    fault |= Material_Check(&r->column_material, r->t_wc, file, messages, "Stützensteg: "_cp);
    if (r->web_plates > 0) {
        fault |= Plate_Check(&r->web_plate, file, messages, kPlate_Thickness | kPlate_Width,
                             "Stegblech: ");
        // b_eff_t_wc is a result of Gk03_Compute, so this check sees 0 until a computation has
        // filled it.
        fault |= Web_Plates_Check(&r->web_plate, r->a_s, r->t_wc, r->d_c, &r->column_material,
                                  r->b_eff_t_wc, r->b_eff_c, 0.0, 0, file, messages, info) != 0;
    }
    if (r->stiffeners)
        fault |= Plate_Check(&r->stiffener, file, messages,
                             kPlate_Thickness | kPlate_Width | kPlate_Material, "Stegsteifen: ");
    return fault ? 1 : 0;
}

void Gk03_Set_Defaults(Gk03_Record* r) {
    if (!r) return;
    Gk03_Init(r);
    Material_Init_Default(&r->column_material);
    r->profile_source = 1;
    Set_Default_Profile_HE280A(&r->column_profile);
    // Called for its side effect of filling the column values from the default profile; the
    // verdict is ignored, as the remaining inputs are set only afterwards. The material copy at
    // the end has to follow this call, since the column steel may change here.
    Gk03_Check_Input(r, nullptr, 0, 0);
    r->bolted = 1;
    r->b_eff_t = 100.0;
    r->t_fb = 10.0;
    r->a_b = 7.0;
    r->beta = 1.0;
    Annex_Factors(r);
    Material_Copy(&r->column_material, &r->web_plate.material);
}

void Gk03_Copy(const Gk03_Record* src, Gk03_Record* dst) {
    Component_Copy(src, dst, Gk03_Init, Gk03_Clear_Results);
    // With e at 0 the copy is computed with the full dispersion until a caller sets e again.
    if (dst && src) dst->e = 0.0;  // set for the computation only
}

void Gk03_Print_Input(const Gk03_Record* r, FILE* file, int part_print, int all) {
    if (!r || !file) return;
    const bool plates = r->web_plates > 0;
    const bool welded = !r->bolted;
    OLI_Printf(file, "%s╬H%s\n"_cp, Pre(),
               r->bolted ? "geschraubte Verbindung" : "geschweißte Verbindung"_cp);
    {
        OLI_Printf(file, "%sStütze:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        // Source 1 prints the profile and source 0 the single values; other sources print neither.
        // Flange thickness and root radius matter only to the welded formula, so bolted records
        // show them only when all is set.
        if (r->profile_source == 1) {
            Print_Profile_Parameters(&r->column_profile, file, 1, part_print, 1);
        } else if (r->profile_source == 0) {
            OLI_Printf(file, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n"_cp, Pre(),
                       r->d_c);
            OLI_Printf(file, "%sStegdicke t╬\\wc╬r = %.1lf mm\n"_cp, Pre(), r->t_wc);
            if (welded || all) {
                OLI_Printf(file, "%sFlanschdicke t╬\\fc╬r = %.1lf mm\n"_cp, Pre(), r->t_fc);
                OLI_Printf(file,
                           "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = "
                           "%.1lf mm\n"_cp,
                           Pre(), r->s_c);
            }
            Material_Print(&r->column_material, file, 0, part_print, "");
            OLI_Printf(file, "%sSchubfläche %sA╬\\vc╬r = %.1lf mm²\n"_cp, Pre(),
                       plates ? "(ohne Verstärkung) "_cp : "", r->A_vc);
        }
        if (r->bolted)
            OLI_Printf(file,
                       "%seffektive Stegbreite aus Querzug b╬\\eff,t╬r = %.1lf mm  (i.A. "
                       "▓l╬\\eff╬r aus Grundkomponente 4)\n"_cp,
                       Pre(), r->b_eff_t);
        // Shown only with web plates, because Gk03_Check_Input passes this width to the plate
        // check and the resistance formula doesn't use it.
        if (plates && r->b_eff_c > 0.1)
            OLI_Printf(file, "%seffektive Stegbreite aus Querdruck b╬\\eff,c╬r = %.1lf mm\n"_cp,
                       Pre(), r->b_eff_c);
    }
    if (welded || all) {
        OLI_Printf(file, "%sTräger:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, "%sFlanschdicke t╬\\fb╬r = %.1lf mm\n"_cp, Pre(), r->t_fb);
        OLI_Printf(file,
                   "%sSchweißnaht zwischen Trägerzug- und Stützenflansch a╬\\b╬r = %.1lf mm\n"_cp,
                   Pre(), r->a_b);
    }
    if (plates) Print_Column_Web_Plates(&r->web_plate, r->web_plates, r->a_s, file, part_print);
    if (r->stiffeners) {
        OLI_Printf(file, "%sVerstärkung des Stützenstegs durch Stegsteifen:\n"_cp, Pre());
        Indent_Scope in;
        in.Add(file);
        Plate_Print_Dimensions(&r->stiffener, file,
                               kPlate_Thickness | kPlate_Width | kPlate_Material, part_print, "st");
    }
    OLI_Printf(file,
               "%sÜbertragungsparameter durch den Einfluss des Stützenstegfelds ╗ = %.2lf\n"_cp,
               Pre(), r->beta);
    Print_Partial_Factors(file, "Materialsicherheitsbeiwert:  ", {{"M0", r->gamma_M0}},
                          r->standard);
}
