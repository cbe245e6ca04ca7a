// T-stub in compression on concrete or grout (see tstub_compression.h).
#include "components/tstub/tstub_compression.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "annex/nad.h"
#include "checks/bolted_check_rule.h"
#include "components/basic_component.h"
#include "components/tstub/tstub.h"
#include "foundation/concrete_laws.h"
#include "foundation/ec2_params.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/text_utils.h"

namespace {

// A c_2 under 0.1 mm is the switch for a base plate: c_2 then counts as not given and is derived
// in TStub_Compression_Resistance from the plate length. With 0.1 mm or more the record is a plain
// T-stub flange and c_2 is taken as entered. Checking, calculation and printing all branch on this
// one test.
bool Base_Plate(const TStub_Compression* t) {
    return t->c_2 < 0.1;
}

// Gathers the faults instead of stopping at the first, so one run lists them together; returns 1
// if there was at least one. A null file suppresses the printed lines, messages = 0 the windows,
// and neither changes the result.
int Check_Input(TStub_Compression* t, FILE* file, int messages, const char* label) {
    int fault = 0;
    auto report = [&](Printf_Format<const char*> line, const char* window) {
        if (file) OLI_Printf(file, line, OLI_Line_Prefix);
        if (messages) PrintMessage("%s", window);
        fault = 1;
    };
    // The base plate also needs a valid length, because c_2 is calculated from it. The plain
    // flange takes both projections from the record, so its length is not asked for.
    if (Base_Plate(t)) {
        if (Plate_Check(&t->plate, file, messages,
                        kPlate_Thickness | kPlate_Width | kPlate_Length | kPlate_Material, label))
            fault = 1;
        if (t->c_1 < 1 || t->t_s < 1 || t->b_s < 1)
            report("%sFehler in den Geometriedaten\n", "Fehler in den Geometriedaten");
        // The 0.001 mm margin lets a column plate exactly as wide as the base plate pass despite
        // rounding. A wider one would make the side projection c_3 negative.
        if (t->b_s > t->plate.b + 0.001)
            report("%sBreite des Stützenblechs > Breite der Fußplatte\n"_cp,
                   "Fehler in den Geometriedaten");
    } else {
        if (Plate_Check(&t->plate, file, messages,
                        kPlate_Thickness | kPlate_Width | kPlate_Material, label))
            fault = 1;
        if (t->c_1 < 1 || t->c_2 < 1 || t->t_s < 1)
            report("%sFehler in den Geometriedaten\n", "Fehler in den Geometriedaten");
    }
    if (t->f_ck < 5)
        report("%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n"_cp, "Betonfestigkeit fck < 5 N/mm²"_cp);
    if (fault && file)
        OLI_Printf(
            file,
            "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
            OLI_Line_Prefix, Markup_Error_Exclamation());
    return fault;
}

// A projection limited to c: "c_i ... <= c_max", then the limited value or ok.
double Limit_To_C(FILE* file, int level, Printf_Format<const char*, double, const char*> head,
                  double value, double c) {
    if (file && level >= 1) {
        OLI_Printf(file, head, OLI_Line_Prefix, value, Relation_Sign_Le(value, c));
    }
    // A value is cut back only when it exceeds c by more than 0.001 mm, so a rounding difference
    // leaves it as it is. The printed line has no line end yet; verdict in
    // TStub_Compression_Resistance completes it.
    const bool over = value > c + 0.001;
    return over ? c : value;
}

const char* const kLabel = "Äquivalenter T-Stummel (Druck): "_cp;

}  // namespace

// c_2 = 0 makes a fresh record a base plate until the caller enters a second projection. The
// geometry starts at zero and does not pass the input check, so plate, c_1, t_s and b_s have to be
// filled first.
int TStub_Compression_Init(TStub_Compression* t) {
    if (!t) return 0;
    Plate_Init(&t->plate);
    t->beta_j = 2.0 / 3.0;
    t->A_c1_A_c0 = 1.0;
    t->f_ck = 20.0;
    t->c_1 = t->c_2 = t->t_s = t->b_s = t->F_C_Ed = 0.0;
    t->owner_option = t->loads = t->summary = 0;
    // Without safety factors the resistance is calculated with gamma_M0 = 1.0. The record holds
    // only a pointer, so the caller's factors must outlive its use.
    t->safety_factors = nullptr;
    t->l_eff = t->b_eff = 0.0;
    return 0;
}

int TStub_Compression_Check(TStub_Compression* t, FILE* file, int messages, int stand_alone) {
    if (!t) return 0;
    return Check_Input(t, file, messages, stand_alone ? kLabel : "");
}

// Takes over the plate and the eight input values only. Options, loads flag, safety factors and
// effective sizes stay as the init set them, so the caller sets them again where needed. The two
// records must be different ones, since the target is initialised before the source is read. A
// null source leaves an initialised target.
void TStub_Compression_Copy(const TStub_Compression* s, TStub_Compression* t) {
    if (!t) return;
    TStub_Compression_Init(t);
    if (!s) return;
    Plate_Copy(&s->plate, &t->plate);
    t->beta_j = s->beta_j;
    t->A_c1_A_c0 = s->A_c1_A_c0;
    t->f_ck = s->f_ck;
    t->F_C_Ed = s->F_C_Ed;
    t->c_1 = s->c_1;
    t->c_2 = s->c_2;
    t->t_s = s->t_s;
    t->b_s = s->b_s;
}

int TStub_Compression_Write(FILE* file, const TStub_Compression* t) {
    if (!file || !t) return 1;
    if (std::fprintf(file, " %d\n", kTStub_Compression_Version) < 0) return 1;
    if (Plate_Write(file, &t->plate)) return 1;
    // The order is the file format and must match Read_Text; b_s stands last because files of
    // version 0 end before it. Six decimals are kept, so beta_j = 2/3 comes back as 0.666667.
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", t->beta_j, t->A_c1_A_c0, t->f_ck,
                     t->F_C_Ed, t->c_1, t->c_2, t->t_s, t->b_s) < 0)
        return 1;
    return 0;
}

namespace {

// The record's name in the message of a failed read.
constexpr const char* kSection = "T-Stummel unter Druck";

int Read_Text(FILE* file, TStub_Compression* t) {
    int version = 0;
    if (Component_Read_Version(file, kTStub_Compression_Version, &version, kSection)) return 1;
    if (Plate_Read(file, &t->plate)) return 1;
    if (Read_Fields(
            file, kSection,
            {Real_Field("beta_j", &t->beta_j), Real_Field("A_c1_A_c0", &t->A_c1_A_c0),
             Real_Field("f_ck", &t->f_ck), Real_Field("F_C_Ed", &t->F_C_Ed),
             Real_Field("c_1", &t->c_1), Real_Field("c_2", &t->c_2), Real_Field("t_s", &t->t_s)}))
        return 1;
    // The version decides whether an eighth value follows. Reading b_s from a file without it
    // would take the next record's data or fail.
    if (version <= 0) {
        // Files without b_s: the column plate as wide as the base plate.
        t->b_s = t->plate.b;
        // The length is rebuilt from its parts and replaces the one just read: t_s = 20, c_1 = 50
        // and c_2 = 60 give 130. For a base plate the later step l - t_s - c_1 thus returns the
        // c_2 of the file.
        t->plate.l = t->t_s + t->c_1 + t->c_2;
    } else if (Read_Finite_Real(file, &t->b_s, kSection, "b_s")) {
        return 1;
    }
    return 0;
}

// The concrete's design strength f_cd and bearing strength f_jd; r the
// factor (A_c1/A_c0)^1/2, at most 3.
double Bearing_Strength(const TStub_Compression* t, FILE* file, int level, double& f_cd,
                        double& r) {
    const char* x = Times_Sign;
    // Design strength of the concrete, EN 1992-1-1 3.1.6.
    const EC2_Params* ec2 = NAD_Get_EC2();
    // gamma_s is only there because the call wants it; the concrete strength uses gamma_c alone.
    double gamma_c = 1.5, gamma_s = 1.15;
    Concrete_Partial_Factors(4, t->f_ck, 0, &gamma_c, &gamma_s, ec2);
    const double alpha_cc = ec2 ? ec2->alpha_cc : 1.0;
    // For example f_ck = 20, alpha_cc = 1.0 and gamma_c = 1.5 give f_cd = 13.33 N/mm². A gamma_c
    // of zero gives f_cd = 0 instead of a division by zero, and the zero carries through to the
    // resistance.
    f_cd = gamma_c > 0 ? alpha_cc * t->f_ck / gamma_c : 0.0;
    if (file && level >= 2) {
        OLI_Printf(file,
                   "%sBemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = "
                   "║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r = %.2lf N/mm²"_cp,
                   OLI_Line_Prefix, x, f_cd);
        OLI_Printf(file, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf"_cp, alpha_cc, gamma_c);
        OLI_Printf(file, "\n");
    }
    // Bearing strength f_jd, EN 1993-1-8 6.2.5(7).
    const double root = std::sqrt(std::max(t->A_c1_A_c0, 0.0));
    r = t->A_c1_A_c0 > 9.0 ? 3.0 : root;
    // With beta_j = 2/3, f_cd = 13.33 and r = 1 this is 8.89 N/mm².
    const double f_jd = t->beta_j * f_cd * r;
    if (file && level >= 1) {
        OLI_Printf(file,
                   "%sBemessungswert der Grenzpressung des Betons f╬\\jd╬r = "
                   "╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf N/mm²"_cp,
                   OLI_Line_Prefix, x, x, f_jd);
        if (level == 1) {
            OLI_Printf(file, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf"_cp, r);
        } else if (t->A_c1_A_c0 > 9.0) {
            OLI_Printf(file, "\n");
            OLI_Printf(file,
                       "%s  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf %s 3  ê  "
                       "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.0lf"_cp,
                       OLI_Line_Prefix, root, Relation_Sign_Le(root, 3.0), 3.0);
        } else {
            OLI_Printf(file, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3"_cp, r);
        }
        OLI_Printf(file, "\n");
    }
    return f_jd;
}

// Check of the compression force F_C,Ed against F_C,Rd.
void Check_Compression_Force(TStub_Compression* t, FILE* file, int level) {
    Indent_Scope block;
    if (file && level >= 1) {
        OLI_Printf(file, "%s╬HNachweis\n"_cp, OLI_Line_Prefix);
        block.Add(file);
    }
    const double F_Rd = t->F_C_Rd, F_Ed = t->F_C_Ed;
    // A negative resistance is only reported here, as the caller has already set the failure bit
    // for it. A resistance of practically zero is kept out of the division below.
    if (F_Rd < -0.001) {
        if (file)
            OLI_Printf(file, "%s╬HFehler╬r: F╬\\C,Rd╬r < 0 %s\n"_cp, OLI_Line_Prefix,
                       Markup_Error_Exclamation());
    } else if (F_Rd < 0.001) {
        if (file)
            OLI_Printf(file, "%sF╬\\C,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                       OLI_Line_Prefix, Markup_Warning_Exclamation());
    } else {
        double U = F_Ed / F_Rd;
        // An excess of less than a thousandth counts as rounding: U = 1.0004 becomes 1.0 and
        // passes, U = 1.002 fails.
        if (U > 1.0 && U < 1.001) U = 1.0;
        if (file)
            OLI_Printf(file,
                       "%sF╬\\C,Ed╬r = %.1lf kN  %s  F╬\\C,Rd╬r = %.2lf kN  ê  Ausnutzung U = "
                       "%.3lf  %s  1"_cp,
                       OLI_Line_Prefix, F_Ed * 0.001, Relation_Sign_Le(F_Ed, F_Rd), F_Rd * 0.001, U,
                       Relation_Sign_Le(U, 1.0));
        const bool failed = U > 1.001;
        if (file) OLI_Printf(file, "  %s\n", failed ? Markup_Not_Ok() : Markup_Ok());
        // The same bit marks input faults and a negative resistance; it decides both the return
        // value and the verdict of the summary.
        if (failed) t->result_flags |= 2;
        t->U_max = std::max(t->U_max, U);
    }
}

}  // namespace

int TStub_Compression_Read(FILE* file, TStub_Compression* t) {
    return Read_Committed(file, t, kSection, Read_Text);
}

// Goes from concrete strength to bearing strength f_jd, from there to the largest projection c the
// plate can carry in bending, cuts the projections back to c and multiplies the remaining area by
// f_jd. The results are stored in the record. Returns 1 for a null record, an input fault, a
// negative resistance or a failed check. The last parameter is not used.
int TStub_Compression_Resistance(TStub_Compression* t, FILE* file, int level, int) {
    if (!t) return 1;
    t->result_flags = 0;
    t->F_C_Rd = t->c_max = t->U_max = 0.0;
    auto summary = [&]() {
        if (t->loads && t->summary && file)
            TStub_Print_Summary(file, level, t->U_max, (t->result_flags & 2) != 0);
    };
    // Messages are switched on here whatever the caller wants. U_max = -1 marks the utilisation as
    // not determinable, and the summary is still printed so that the list ends with a verdict.
    if (Check_Input(t, file, 1, kLabel)) {
        t->result_flags |= 2;
        t->U_max = -1.0;
        if (t->loads) summary();
        return 1;
    }
    const bool base = Base_Plate(t);
    const char* x = Times_Sign;
    const double gamma_M0 = t->safety_factors ? t->safety_factors->gamma_M0 : 1.0;
    {
        // The inner braces end this indentation before the check prints its own heading.
        Indent_Scope block;
        if (file && level >= 1) {
            OLI_Printf(file, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n"_cp, OLI_Line_Prefix);
            block.Add(file);
        }
        double f_cd = 0.0, r = 0.0;
        const double f_jd = Bearing_Strength(t, file, level, f_cd, r);
        // Additional bearing width c, EN 1993-1-8 6.2.5(4).
        const double f_y = t->plate.material.f_y;
        // The projection acts as a cantilever under f_jd that just reaches the elastic moment t²
        // f_y / (6 gamma_M0). For t = 20, f_y = 235, f_jd = 8.89 and gamma_M0 = 1.0, c is 59.4 mm.
        // Without bearing strength c is 0 rather than infinite.
        const double c =
            f_jd > 0 && gamma_M0 > 0 ? t->plate.t * std::sqrt(f_y / (3.0 * f_jd * gamma_M0)) : 0.0;
        t->c_max = c;
        if (file && level >= 1) {
            OLI_Printf(file,
                       "%szul. Ausbreitungsmaß c╬\\max╬r = "
                       "t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s└╬\\M0╬r)╬/1/2╬r = %.1lf mm"_cp,
                       OLI_Line_Prefix, base ? "p" : "f", x, x, x, c);
            if (level >= 2) OLI_Printf(file, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
            OLI_Printf(file, "\n");
        }
        // Ends the line begun by the comparison, with the limited value or an ok. Its margin must
        // equal that of the limiting step, or the list would contradict the calculation.
        auto verdict = [&](double value, double limited, const char* symbol) {
            if (!(file && level >= 1)) return;
            if (value > c + 0.001)
                OLI_Printf(file, "  ê  c╬\\%s╬r = %.1lf mm"_cp, symbol, limited);
            else
                OLI_Printf(file, "  %s", Markup_Ok());
            OLI_Printf(file, "\n");
        };
        const double c_1 =
            Limit_To_C(file, level, "%sc╬\\1╬r = %.1lf mm  %s  c╬\\max╬r"_cp, t->c_1, c);
        verdict(t->c_1, c_1, "1");
        double c_2_raw = t->c_2;
        // The entered c_1 is subtracted, not the limited one, since this is the real plate
        // geometry: l = 300, t_s = 20 and c_1 = 100 leave c_2 = 180, which is then cut to c.
        if (base) c_2_raw = t->plate.l - t->t_s - t->c_1;
        if (file && level >= 1)
            OLI_Printf(file, "%sc╬\\2╬r%s = %.1lf mm  %s  c╬\\max╬r"_cp, OLI_Line_Prefix,
                       base ? " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r"_cp : "", c_2_raw,
                       Relation_Sign_Le(c_2_raw, c));
        const double c_2 = c_2_raw > c + 0.001 ? c : c_2_raw;
        verdict(c_2_raw, c_2, "2");
        // Width: the column plate spread by c_3 on both sides of a base plate.
        double b_p = t->plate.b, b_s = base ? t->b_s : t->plate.b;
        double c_3 = 0.5 * (b_p - b_s);
        // A difference of up to 0.2 mm is not treated as a projection: c_3 stays unlimited and the
        // effective length is simply the plate width.
        const bool spread = b_p - b_s > 0.2;
        if (spread) {
            if (file && level >= 1)
                OLI_Printf(file,
                           "%sc╬\\3╬r = 0.5 %s (b╬\\p╬r - b╬\\s╬r) = %.1lf mm  %s  c╬\\max╬r"_cp,
                           OLI_Line_Prefix, x, c_3, Relation_Sign_Le(c_3, c));
            const double limited = c_3 > c + 0.001 ? c : c_3;
            verdict(c_3, limited, "3");
            c_3 = limited;
        }
        // With c = 59.4 and b_s = 300, a plate 400 wide has c_3 = 50 and is fully effective, l_eff
        // = 400; one 500 wide has c_3 = 100, cut to 59.4, so l_eff = 418.7.
        t->l_eff = b_s + 2 * c_3;
        t->b_eff = c_1 + t->t_s + c_2;
        if (file && level == 1) {
            OLI_Printf(file,
                       "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  "
                       "b╬\\eff╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, t->l_eff, t->b_eff);
        } else if (file && level >= 2) {
            OLI_Printf(file,
                       "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  "
                       "b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, spread ? Fmt_Static(" = b╬\\s╬r+2%sc╬\\3╬r"_cp, x) : "",
                       t->l_eff, t->b_eff);
            // This partial-area load leaves out beta_j and the bending of the plate beyond the
            // effective area. It is printed for information and enters neither the resistance nor
            // the check.
            const double A_c0 = t->l_eff * t->b_eff;
            OLI_Printf(file,
                       "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = "
                       "A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN"_cp,
                       OLI_Line_Prefix, x, x, A_c0 * f_cd * r * 0.001);
            OLI_Printf(file, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²"_cp, x,
                       A_c0 * 0.01);
            OLI_Printf(file, "\n");
        }
        // Continuing the numbers, b_eff = 59.4 + 20 + 59.4 = 138.7 and l_eff = 418.7 give about
        // 516 kN with f_jd = 8.89. The value is stored in N; only the print list uses kN.
        t->F_C_Rd = f_jd * t->b_eff * t->l_eff;
        if (file && t->F_C_Rd > -0.001) {
            OLI_Printf(file, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\C,Rd╬r"_cp,
                       OLI_Line_Prefix);
            if (level >= 1) OLI_Printf(file, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r"_cp, x, x);
            OLI_Printf(file, " = %.2lf kN\n", t->F_C_Rd * 0.001);
        }
        // A base plate shorter than t_s + c_1 has a negative derived c_2, which is not cut back
        // and can turn b_eff and thus the resistance negative: l = 60, t_s = 20, c_1 = 200 give
        // c_2 = -160.
        if (t->F_C_Rd < -0.001) t->result_flags |= 2;
    }
    // A zero or negative force is not checked and leaves U_max at 0. The summary has to follow the
    // check, as it prints the U_max and the failure bit set there.
    if (t->loads && t->F_C_Ed > 0.001) Check_Compression_Force(t, file, level);
    if (t->loads) summary();
    return (t->result_flags & 2) ? 1 : 0;
}

void TStub_Compression_Print_Input(const TStub_Compression* t, FILE* file, int design) {
    if (!t || !file) return;
    const bool base = Base_Plate(t);
    if (base) {
        OLI_Printf(file, "%s╬HFußplatte╬r mit "_cp, OLI_Line_Prefix);
        Plate_Print_Dimensions(&t->plate, file, 113, design, "p");
    } else {
        OLI_Printf(file, "%s╬HT-Stummelflansch╬r mit "_cp, OLI_Line_Prefix);
        Plate_Print_Dimensions(&t->plate, file, 97, design, "f");
    }
    if (t->loads) {
        OLI_Printf(file, "%s╬HBelastung\n"_cp, OLI_Line_Prefix);
        Indent_Scope block;
        block.Add(file);
        OLI_Printf(file, "%sBemessungswert der Druckkraft F╬\\C,Ed╬r = %.1lf kN\n"_cp,
                   OLI_Line_Prefix, t->F_C_Ed * 0.001);
    }
    OLI_Printf(file, "%s╬HNachweisparameter\n"_cp, OLI_Line_Prefix);
    // This indentation lasts to the end of the function, while the one for the loads ends with its
    // own block.
    Indent_Scope block;
    block.Add(file);
    OLI_Printf(file, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n"_cp, OLI_Line_Prefix, t->beta_j);
    OLI_Printf(file, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.2lf\n"_cp, OLI_Line_Prefix,
               t->A_c1_A_c0);
    OLI_Printf(file, "%sBeton-/Mörteldruckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix,
               t->f_ck);
    // For a base plate c_2 is not listed, as it follows from the length, t_s and c_1; b_s is
    // listed instead because it determines c_3.
    if (base) {
        OLI_Printf(file, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm"_cp, OLI_Line_Prefix, t->c_1);
        OLI_Printf(
            file, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n"_cp,
            t->t_s, t->b_s);
    } else {
        OLI_Printf(file, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm"_cp,
                   OLI_Line_Prefix, t->c_1, t->c_2);
        OLI_Printf(file, ",  Stegdicke t╬\\s╬r = %.1lf mm\n"_cp, t->t_s);
    }
}
