/*
 * Carries one weld seam through its whole life: set-up, comparison and file storage, design
 * strength, effective length, geometry checks and a German printout. A single field list, kText,
 * is handed to the equality, write and read functions. The strength functions pick f_u and beta_w
 * from the connected plates, while the checks work on the seam's own dimensions and consult the
 * national annex through Weld_German_Annex_Rules. Output goes to an optional FILE, so most
 * functions also run silently. Weld_Check_Geometry can correct the seam it is given, so call it
 * before taking the effective length or printing.
 */
#include "parts/weld_seam.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "annex/ec3.h"
#include "annex/nad.h"
#include "foundation/constants.h"
#include "parts/plate.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {

// 1/sqrt(3), the factor with which Weld_Shear_Strength turns a tensile strength into a shear
// strength: 360 N/mm² becomes 207.8 N/mm².
constexpr double kInv_Sqrt3 = 0.5773502691896258;
// Sine of 0.1 degrees: below it a plate lies in line with the weld.
constexpr double kSin_In_Line = 1.7453283658983088e-3;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

const char* Verdict(bool ok) {
    return ok ? Markup_Ok() : Markup_Not_Ok();
}

// f_u of a plate for its own thickness; under the German annex a plate above
// 40 mm takes the value of t <= 40 mm.
double Plate_Weld_Fu(const Plate* p, bool german) {
    // The 0.001 margin keeps a nominal 40 mm plate with rounding noise in the lower class.
    // Weld_Governing_Strength tests the same 40.001 before it asks for the annex, so the two
    // limits must change together.
    return german && p->t > 40.001 ? p->material.f_u40 : p->material.f_u;
}

// ---- Geometry rules ---------------------------------------------------------

// Minimum plate thickness 4 mm (EN 1993-1-8 4.1(1)); thicknesses up to
// 2.5 mm are not checked.
int Check_Plate_Thickness(double t, const char* index, FILE* file, int messages, const char* prefix,
                          int print_ok) {
    // Thicknesses of 2.499 or less, 0 included, end here without output. A value of 2.5 is already
    // checked and fails, and 3.999 lets a nominal 4 mm plate pass despite rounding.
    if (t <= 2.499) return 0;
    bool fails = t < 3.999;
    // The checks share this convention: a failure is printed whenever there is a file, a pass only
    // with print_ok. The message depends on its own switch and appears even without a file.
    if (file && (fails || print_ok)) {
        OLI_Printf(file, "%s%sBlechdicke t╬\\%s╬r = %.1lf mm %s 4 mm"_cp, OLI_Line_Prefix, prefix,
                   index, t, Relation_Sign_Le(float(t), 4.0f));
        OLI_Printf(file, "  %s\n", Verdict(!fails));
    }
    if (fails && messages) PrintMessage("Blechdicke t%s = %.1lf mm < 4 mm", index, t);
    return fails ? 1 : 0;
}

// Throat of a fillet weld: German annex minimum (5 mm from t_max 30 mm,
// sqrt(t_max) - 0.5 from 3 mm) and maximum 0.7 t_min, and the 3 mm minimum
// of EN 1993-1-8 4.5.2(2).
int Check_Fillet_Throat(const Weld_Seam* w, double t1, double t2, int hollow, FILE* file,
                        int messages, const char* prefix, int print_ok) {
    const double a = w->a;
    int result = 0;
    // Set when the 5 mm rule has already been reported, so that the weaker 3 mm rule at the end
    // does not report the same throat a second time.
    bool five_mm_failed = false;
    if (Weld_German_Annex_Rules()) {
        const double t_max = std::max(t1, t2);
        // Only plates above 2.499 mm compete for t_min: t1 = 10 and t2 = 0 give 10, not 0. If
        // neither plate counts, t2 stays, and the 0.001 test further down skips the maximum when
        // it is zero.
        double t_min = t2;
        if (t1 > 2.499 && t2 > 2.499)
            t_min = std::min(t1, t2);
        else if (t1 > 2.499)
            t_min = t1;
        if (t_max > 29.999) {
            five_mm_failed = a < 4.999;
            if (file && (five_mm_failed || print_ok)) {
                OLI_Printf(file,
                           "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s "
                           "a╬\\min╬r = %.0lf mm"_cp,
                           OLI_Line_Prefix, prefix, a, Relation_Sign_Le(float(a), 5.0f), 5.0);
                OLI_Printf(file, "  %s\n",
                           five_mm_failed ? Markup_Error_Exclamation() : Markup_Ok());
            }
            // Reported with the red marker and the message; like the other
            // minimum throats it leaves the result and the hint switch alone.
            if (five_mm_failed && messages)
                PrintMessage(
                    "%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp,
                    prefix, a, Relation_Sign_Le(float(a), 5.0f), 5.0);
        } else if (t_max > 2.999) {
            // For t_max = 16 mm the minimum is 4 - 0.5 = 3.5 mm, so a = 3 mm fails. The 0.001
            // tolerance lets a throat pass that equals the computed limit apart from rounding.
            const double a_min = std::sqrt(t_max) - 0.5;
            const bool fails = a < a_min - 0.001;
            if (file && (fails || print_ok)) {
                OLI_Printf(file,
                           "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s "
                           "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm"_cp,
                           OLI_Line_Prefix, prefix, a, Relation_Sign_Le(float(a), float(a_min)),
                           a_min);
                OLI_Printf(file, "  %s\n", fails ? Markup_EC3_Condition() : Markup_Ok());
            }
            // The hint switch is a global that is set even when neither file nor messages are
            // wanted. These checks only ever set it, so a pass does not clear what an earlier seam
            // has left there.
            if (fails) {
                EC3_Condition_Hint_Pending = 1;
                if (messages)
                    PrintMessage(
                        "%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp,
                        prefix, a, Relation_Sign_Le(float(a), float(a_min)), a_min);
            }
        }
        // An upper limit that only reaches the printout: no message, no hint switch. With t_min =
        // 10 mm the limit is 7.0 mm; without print_ok the line appears only from an excess of more
        // than 0.1 mm, so a = 7.05 mm stays silent. Hollow sections skip it.
        if (t_min > 0.001 && !hollow) {
            const double a_max = 0.7 * t_min;
            if (file && (a > a_max + 0.1 || print_ok)) {
                OLI_Printf(file,
                           "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm"_cp,
                           OLI_Line_Prefix, prefix, a, Relation_Sign_Le(float(a), float(a_max)),
                           Times_Sign, a_max);
                OLI_Printf(file, "%s", " (Schweisstechnik, s. DIN 18800)");
                OLI_Printf(file, "  %s\n",
                           a > a_max + 0.001 ? Markup_Warning_Exclamation() : Markup_Ok());
            }
        }
    }
    // Applies with or without the German annex, so under the annex a thin throat on plates below
    // 30 mm can produce two lines, one for each minimum.
    if (!five_mm_failed) {
        const bool fails = a < 2.999;
        if (file && (fails || print_ok)) {
            OLI_Printf(file, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm"_cp,
                       OLI_Line_Prefix, prefix, a, Relation_Sign_Ge(float(a), 3.0f), 3.0);
            OLI_Printf(file, "  %s\n", fails ? Markup_EC3_Condition() : Markup_Ok());
        }
        if (fails) {
            EC3_Condition_Hint_Pending = 1;
            if (messages)
                PrintMessage("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", prefix, a,
                             Relation_Sign_Ge(float(a), 3.0f), 3.0);
        }
    }
    return result;
}

// Throat of a partial-penetration butt weld (EN 1993-1-8 4.7.2; German
// annex: deduction 3 mm up to 15 mm, else 0.2 t, per side).
int Check_Partial_Butt(const Weld_Seam* w, double t1, double t2, int sides, FILE* file,
                       int messages, const char* prefix, int print_ok) {
    const double a = w->a;
    // A throat below 0.1 mm counts as not given. The note is printed even without print_ok, and
    // the seam does not fail.
    if (a < 0.1) {
        if (file)
            OLI_Printf(file, "%s%sNahtdicke a = 0  ê  kein Check\n"_cp, OLI_Line_Prefix, prefix);
        return 0;
    }
    // Thickness of plate 2 across the weld, t2' = |t2 / sin|.  Where the sine
    // vanishes (plate 2 in line with the weld) t2' is unbounded: it never
    // gives the limit, and only plate 1 of a butt joint in line can.
    const double s = std::sin(Radians(sides == 2 ? 90.0 - w->angle : w->angle));
    const bool t2_unbounded = std::fabs(s) < kSin_In_Line;
    // Oblique plates present a longer path to the weld: t2 = 10 mm at 30 degrees, with sides = 0,
    // gives 10 / 0.5 = 20 mm. The zero for the unbounded case is a placeholder that keeps t2' out
    // of the maximum below; it must not be read as a thickness.
    const double t2_eff = t2_unbounded ? 0.0 : std::fabs(t2 / s);
    if (!t2_unbounded && std::max(t1, t2_eff) <= 2.499) return 0;

    const bool both = sides == 0;
    // Welded from both sides, the deduction is 3 mm up to 15 mm and 0.2 t above, which meet at 15
    // mm (0.2 x 15 = 3). Welded from one side it is 0.2 t throughout.
    auto deduction = [both](double ti) { return both && ti <= 15.0 ? 3.0 : 0.2 * ti; };
    bool bounded = !t2_unbounded;
    double L = std::max(t1, t2_eff), dt = 0.0;
    // Plate 1 limits the throat only in a butt joint in line. It is taken if nothing else bounds
    // the throat yet, or if its thickness after the deduction is the smaller one. dt is stored
    // along with L because the printout needs both.
    if (t1 > 2.499 && w->angle < 0.1 && (!bounded || t1 - deduction(t1) < L)) {
        dt = deduction(t1);
        L = t1 - dt;
        bounded = true;
    }
    if (!t2_unbounded && t2_eff > 2.499 && t2_eff - deduction(t2_eff) < L) {
        dt = deduction(t2_eff);
        L = t2_eff - dt;
    }
    // Reached with plate 2 in line and plate 1 either too thin to count or not in line; L holds no
    // real limit then.
    if (!bounded) return 0;  // no plate limits the throat
    // With two sides the remaining thickness is shared. At 90 degrees and sides = 0, t2 = 12 mm
    // leaves L = 12 - 3 = 9 and a limit of 4.5 mm per side. In line, t1 = 20 mm leaves 16 and a
    // limit of 8 mm.
    const double limit = both ? L / 2.0 : L;
    const bool fails = a > limit + 0.001;
    if (file && (fails || print_ok)) {
        using Line =
            Printf_Format<const char*, const char*, double, const char*, double, double, double>;
        // Both texts are wrapped in Line because the two branches of the conditional need one
        // common type, and that type also fixes the argument list they share. L + dt restores the
        // thickness before the deduction, such as 9 + 3 = 12.
        OLI_Printf(
            file,
            both ? Line("%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, "
                        "t = %.1lf mm, út = %.1lf mm"_cp)
                 : Line("%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, "
                        "t = %.1lf mm, út = %.1lf mm"_cp),
            OLI_Line_Prefix, prefix, a, Relation_Sign_Ge(float(a), float(limit)), limit, L + dt,
            dt);
        OLI_Printf(file, "  %s\n", Verdict(!fails));
    }
    if (fails && messages)
        PrintMessage(
            "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ %s = %.1lf mm, "
            "t = %.1lf mm, út = %.1lf mm\n"_cp,
            a, both ? "(t-út)/2"_cp : "t-út"_cp, limit, L + dt, dt);
    return fails ? 1 : 0;
}

}  // namespace

// ---- Record ------------------------------------------------------------------

namespace {

// The record's file fields in file order (printlist/record_fields.h): the
// weld length and the full-size flag came with version 1, the penetration
// depth with 2; one value of version 0 is kept as 0.
constexpr Record_Text kText{kWeld_Seam_File_Version, "Schweißnahtdaten"_cp,
                            [](auto& io, auto& w) {
                                // The order of these calls is the file layout. A new field belongs
                                // behind a higher version with a Since block, paired with a Before
                                // block that supplies its value for older records, as l_w and e
                                // do.
                                io.Items("kind a d l", w.kind, w.a, w.d, w.l);
                                io.Int("full_penetration", w.full_penetration, 0, 1);
                                io.Fixed("reserved", 0);
                                io.Items("angle", w.angle);
                                // Later code relies on this range: Weld_Print_Seam, for example,
                                // prints a kind it does not recognise as a plug weld.
                                io.Check(w.kind >= kWeld_Fillet && w.kind <= kWeld_Plug,
                                         "Index außerhalb der Tabellen"_cp);
                                // With l_w at 0 a fillet or butt weld from an old record has no
                                // effective length: Weld_Effective_Length returns 0 and
                                // Weld_Check_Effective_Length then has nothing to check.
                                if (io.Before(1)) {
                                    io.Take(w.l_w, 0.0);
                                    io.Take(w.full_length, 0);
                                }
                                if (io.Since(1)) {
                                    io.Items("l_w", w.l_w);
                                    io.Int("full_length", w.full_length, 0, 1);
                                }
                                // A depth of 0 suppresses the penetration line in the printout.
                                if (io.Before(2)) io.Take(w.e, 0.0);
                                if (io.Since(2)) io.Items("e", w.e);
                                io.Line();
                            },
                            No_Mend{}, 0};

}  // namespace

// Every field is first reset to the default of the type, so nothing of the earlier contents
// survives. The 90 degrees describe plates at a right angle, which the printout does not mention.
void Weld_Seam_Init(Weld_Seam* w) {
    if (!w) return;
    *w = Weld_Seam{};
    w->kind = kWeld_Fillet;
    w->angle = 90.0;
}

// Differs from Weld_Seam_Init in giving a usable weld: a 4 mm throat and the full-length flag, so
// the effective length equals l_w with no deduction at the ends.
void Weld_Seam_Defaults(Weld_Seam* w) {
    if (!w) return;
    Weld_Seam_Init(w);
    w->a = 4.0;
    w->full_length = 1;
}

void Weld_Seam_Set_Safety_Factors(Weld_Seam* /*w*/) {}

// A null src leaves dst freshly initialised, and a null dst is returned as it is. The two must be
// different objects, since dst is reset before src is read.
Weld_Seam* Weld_Seam_Copy(const Weld_Seam* src, Weld_Seam* dst) {
    if (!dst) return dst;
    Weld_Seam_Init(dst);
    if (src) *dst = *src;
    return dst;
}

JD_RECORD_TEXT_SAME(Weld_Seam, Weld_Seam_Equal, kText)

JD_RECORD_TEXT_FILE(Weld_Seam, Weld_Seam_Write, Weld_Seam_Read, kText)

// ---- Strengths -----------------------------------------------------------------

int Weld_German_Annex_Rules() {
    // Any variant other than 0 switches the German rules on; without parameters they are off.
    const EC3_Params* params = NAD_Get_EC3();
    return params && params->variant != 0 ? 1 : 0;
}

// The plate with the lower f_u governs, and beta_w comes from that same plate rather than being
// minimised separately: 490 with 0.9 against 360 with 0.8 gives 360 and 0.8. Either plate may be
// null, and a lone second plate moves to first place. With no plate both values are 0, which
// Weld_Design_Strength_Applies rejects. Each output pointer is optional.
void Weld_Governing_Strength(const Plate* p1, const Plate* p2, double* f_u, double* beta_w) {
    double fu = 0.0, bw = 0.0;
    if (!p1) std::swap(p1, p2);
    if (p1) {
        // The annex is asked only where its rule can apply (plates over
        // 40 mm), and then once.
        int german = -1;
        auto fu_of = [&german](const Plate* p) {
            if (p->t <= 40.001) return p->material.f_u;
            if (german < 0) german = Weld_German_Annex_Rules() != 0 ? 1 : 0;
            return Plate_Weld_Fu(p, german != 0);
        };
        fu = fu_of(p1);
        bw = p1->material.beta_w;
        if (p2 && p2->material.f_u < fu) {
            fu = fu_of(p2);
            bw = p2->material.beta_w;
        }
    }
    if (f_u) *f_u = fu;
    if (beta_w) *beta_w = bw;
}

// Guards the division in Weld_Design_Strength; callers that print ask here first, to tell "not
// applicable" from a computed strength.
int Weld_Design_Strength_Applies(double beta_w, double gamma_M2) {
    return beta_w >= 0.01 && gamma_M2 >= 0.01 ? 1 : 0;
}

// With f_u = 360, beta_w = 0.8 and gamma_M2 = 1.25 the denominator is 1, giving 360 N/mm² for
// factor 1 and 207.8 for the shear factor. The result 0 means that the method does not apply, so
// test it before dividing by it.
double Weld_Design_Strength(double f_u, double factor, double beta_w, double gamma_M2) {
    if (!Weld_Design_Strength_Applies(beta_w, gamma_M2)) return 0.0;
    return factor * f_u / (beta_w * gamma_M2);
}

void Weld_Print_Not_Applicable(FILE* file, const char* what) {
    if (!file) return;
    OLI_Printf(file, "%s%s:  Verfahren nicht anwendbar %s\n", OLI_Line_Prefix, what ? what : "",
               Markup_Error_Exclamation());
}

namespace {

// factor · f_u / (beta_w gamma_M2) of the governing plate, printed as
// "<what>:  <formula>" with a file and mode > 0.
double Plate_Weld_Strength(const Plate* p1, const Plate* p2, double gamma_M2, FILE* file, int mode,
                           double factor, const char* what,
                           Printf_Format<const char*, double> formula) {
    double f_u = 0.0, beta_w = 0.0;
    Weld_Governing_Strength(p1, p2, &f_u, &beta_w);
    // Mode 0 or a null file computes silently, mode 1 prints the formula line, and mode 2 or
    // higher appends f_u and beta_w. The returned value is the same in each case.
    const bool print = file && mode > 0;
    if (!Weld_Design_Strength_Applies(beta_w, gamma_M2)) {
        if (print) Weld_Print_Not_Applicable(file, what);
        return 0.0;
    }
    const double f = Weld_Design_Strength(f_u, factor, beta_w, gamma_M2);
    if (print) {
        OLI_Printf(file, "%s%s:  ", OLI_Line_Prefix, what);
        // The formula text must take the multiplication sign first and the strength second; its
        // parameter type holds callers to that.
        OLI_Printf(file, formula, Times_Sign, f);
        if (mode >= 2)
            OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, f_u, beta_w);
        OLI_Printf(file, "\n");
    }
    return f;
}

}  // namespace

double Weld_Strength_Condition1(const Plate* p1, const Plate* p2, double gamma_M2, FILE* file,
                                int mode) {
    return Plate_Weld_Strength(p1, p2, gamma_M2, file, mode, 1.0,
                               "Tragfähigkeit einer Schweißnaht (Bed.1)"_cp,
                               "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp);
}

double Weld_Shear_Strength(const Plate* p1, const Plate* p2, double gamma_M2, FILE* file,
                           int mode) {
    return Plate_Weld_Strength(
        p1, p2, gamma_M2, file, mode, kInv_Sqrt3, "Scherfestigkeit",
        "f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp);
}

// ---- Length and geometry --------------------------------------------------------

double Weld_Effective_Length(const Weld_Seam* w, FILE* file) {
    if (!w) return 0.0;
    double l_eff = 0.0;
    switch (w->kind) {
        // Slot and plug welds are measured by l and d, so they return before the test on l_w,
        // which would otherwise give them 0. A slot with l = 60 and d = 20 mm counts both straight
        // sides: 2 x 40 = 80 mm.
        case kWeld_Slot:
            l_eff = 2.0 * (w->l - w->d);
            if (file)
                OLI_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, Times_Sign, l_eff);
            return l_eff;
        case kWeld_Plug:
            l_eff = w->l;
            if (file)
                OLI_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, l_eff);
            return l_eff;
        default:
            break;
    }
    if (w->l_w <= 0.001) return 0.0;
    // Unless the fillet is executed at full size over its length, one throat is lost at each end:
    // l_w = 100 and a = 4 mm give 92 mm. Butt welds keep their whole length.
    if (w->kind == kWeld_Fillet && !w->full_length) {
        l_eff = w->l_w - 2.0 * w->a;
        if (file)
            OLI_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, Times_Sign, l_eff);
    } else {
        l_eff = w->l_w;
        if (file)
            OLI_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, l_eff);
    }
    return l_eff;
}

// Returns 1 if the weld is too short to count as load-bearing. A length below 0.001 means that
// none is given and yields 0, as do slot, plug and fully penetrated butt welds, to which the
// limits are not applied.
int Weld_Check_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE* file,
                                const char* prefix, int print_ok) {
    if (l_eff < 0.001) return 0;
    if (!(kind == kWeld_Fillet || (kind == kWeld_Butt && !full_penetration))) return 0;
    if (!prefix) prefix = "";
    // The larger limit decides, and they cross at a = 5 mm. With a = 6 mm a length of 32 mm passes
    // the 30 mm test but fails 6a = 36 mm. Both tests are kept apart so that each gets its own
    // line.
    const bool short_30 = l_eff < 30.0;
    const bool short_6a = l_eff < 6.0 * a;
    if (file) {
        auto ending = [file](bool fails) {
            if (fails)
                OLI_Printf(file, "  ê  statisch nicht wirksam %s"_cp, Markup_Warning_Exclamation());
            else
                OLI_Printf(file, "  %s", Markup_Ok());
            OLI_Printf(file, "\n");
        };
        if (print_ok || short_30) {
            OLI_Printf(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm"_cp,
                       OLI_Line_Prefix, prefix, l_eff, Relation_Sign_Le(float(l_eff), 30.0f));
            ending(short_30);
        }
        if (print_ok || short_6a) {
            OLI_Printf(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm"_cp,
                       OLI_Line_Prefix, prefix, l_eff,
                       Relation_Sign_Le(float(l_eff), float(6.0 * a)), Times_Sign, 6.0 * a);
            ending(short_6a);
        }
    }
    return short_30 || short_6a ? 1 : 0;
}

// Combines the single checks into one flag, 1 for a failed plate thickness, partial butt throat or
// slot length. A fillet throat that is too thin is reported but does not show in the flag. The
// seam is not const, because its angle and, for a plug weld, its length may be corrected here.
int Weld_Check_Geometry(Weld_Seam* w, double t1, double t2, int sides, int hollow, FILE* file,
                        int messages, const char* prefix, int print_ok) {
    if (!w) return 0;
    if (!prefix) prefix = "";
    // Leaves before the plate thicknesses too, so a fully penetrated butt weld gets no check at
    // all here.
    if (w->kind == kWeld_Butt && w->full_penetration) return 0;

    // An angle near 0 means a joint in line, which only a butt weld can keep. The 90 degrees are
    // written into the caller's seam, so a later printout uses them as well.
    if (w->kind == kWeld_Slot || w->kind == kWeld_Plug ||
        (w->kind == kWeld_Fillet && w->angle < 0.1))
        w->angle = 90.0;

    int result = 0;
    if (!hollow) {
        result |= Check_Plate_Thickness(t1, "1", file, messages, prefix, print_ok);
        result |= Check_Plate_Thickness(t2, "2", file, messages, prefix, print_ok);
    } else {
        // For hollow sections the 4 mm minimum gives way to 2.5 mm. Plates of 2.499 mm or less are
        // passed over, so this branch can only print a pass and never sets the result.
        auto thin = [](double t) { return t > 2.499 && t < 3.999; };
        if (file && print_ok && (thin(t1) || thin(t2))) {
            const double ts[2] = {t1, t2};
            for (int i = 0; i < 2; ++i) {
                if (ts[i] <= 2.499) continue;
                OLI_Printf(file, "%s%sHohlprofil: Blechdicke t╬\\%d╬r = %.1lf mm %s 2.5 mm"_cp,
                           OLI_Line_Prefix, prefix, i + 1, ts[i],
                           Relation_Sign_Le(float(ts[i]), 2.5f));
                OLI_Printf(file, "  %s\n", Markup_Ok());
            }
        }
        // Hollow sections count as welded from one side whatever the caller passed. In
        // Check_Partial_Butt this means a deduction of 0.2 t and a limit that is not halved.
        sides = 1;
    }

    switch (w->kind) {
        case kWeld_Fillet:
            // Without a throat there is nothing more to check, but a thickness failure found above
            // must still be returned.
            if (w->a < 0.1) return result;
            result |= Check_Fillet_Throat(w, t1, t2, hollow, file, messages, prefix, print_ok);
            break;
        case kWeld_Butt:
            result |= Check_Partial_Butt(w, t1, t2, sides, file, messages, prefix, print_ok);
            break;
        case kWeld_Slot:
            // A slot needs l greater than d, as its effective length 2(l - d) would otherwise be
            // zero or negative. Equal values fail as well.
            if (w->l < w->d + 0.001) {
                if (file)
                    OLI_Printf(file, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n"_cp,
                               OLI_Line_Prefix, prefix, w->l);
                result = 1;
            }
            break;
        case kWeld_Plug:
            // Too short a plug hole is corrected instead of failed: l = 15 and d = 20 mm become l
            // = 20 mm in the caller's seam. Weld_Effective_Length returns this l, so its result
            // depends on whether this check ran first.
            if (w->l < w->d) {
                if (file)
                    OLI_Printf(file,
                               "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n"_cp,
                               OLI_Line_Prefix, prefix, w->l);
                w->l = w->d;
            } else if (file && print_ok) {
                OLI_Printf(file, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n"_cp,
                           OLI_Line_Prefix, prefix, w->l, Markup_Ok());
            }
            break;
        default:
            break;
    }
    return result;
}

// ---- Print ---------------------------------------------------------------------

void Weld_Print_Seam(const Weld_Seam* w, int sides, int no_penetration_line, FILE* file, int mode) {
    if (!w || !file) return;
    // Modes 0, 2 and 3 name the weld type, other modes print just the dimensions. The sides are
    // added in modes 0 and 2 only, and a negative sides value leaves them out.
    const bool long_form = mode == 0 || mode == 2 || mode == 3;
    const bool with_sides = (mode == 0 || mode == 2) && sides >= 0;
    const bool full_butt = w->kind == kWeld_Butt && w->full_penetration;
    const char* side_text = sides == 0 ? ", beidseitig" : ", einseitig";

    if (long_form) {
        switch (w->kind) {
            case kWeld_Fillet:
                OLI_Printf(file, "%sKehlnaht", OLI_Line_Prefix);
                if (with_sides) OLI_Printf(file, "%s", side_text);
                break;
            case kWeld_Slot:
                OLI_Printf(file, "%sSchlitznaht", OLI_Line_Prefix);
                OLI_Printf(file, ", Schlitzdurchmesser d = %.1lf mm", w->d);
                if (w->l > 0.001) OLI_Printf(file, ", Schlitzlänge l = %.1lf mm"_cp, w->l);
                break;
            case kWeld_Butt:
                OLI_Printf(file, "%sStumpfnaht (", OLI_Line_Prefix);
                if (!w->full_penetration) OLI_Printf(file, "nicht ");
                OLI_Printf(file, "%s", "durchgeschweißt"_cp);
                if (with_sides && !w->full_penetration) OLI_Printf(file, "%s", side_text);
                OLI_Printf(file, ")");
                break;
            default:
                OLI_Printf(file, "%sLochschweißung"_cp, OLI_Line_Prefix);
                OLI_Printf(file, ", Lochdurchmesser d = %.1lf mm", w->d);
                if (w->l > 0.001) OLI_Printf(file, ", Lochlänge l = %.1lf mm"_cp, w->l);
                break;
        }
        // The comma leads over to the throat, which a fully penetrated butt weld does not print.
        if (!full_butt) OLI_Printf(file, ", ");
    } else {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
    }

    if (w->kind == kWeld_Plug) {
        OLI_Printf(file, "Dicke der Lochschweißung a = %.1lf mm"_cp, w->a);
    } else if (!full_butt) {
        // With a penetration depth, a is the effective throat including that depth; the line at
        // the end gives the smaller throat at the contact point.
        if (w->kind == kWeld_Fillet && w->e > 0.1) OLI_Printf(file, "wirks. ");
        OLI_Printf(file, "Nahtdicke a = %.1lf mm", w->a);
    }

    if (w->kind == kWeld_Fillet || w->kind == kWeld_Butt) {
        bool length_printed = false;
        if (w->l_w > 0.1) {
            OLI_Printf(file, ", Nahtlänge l╬\\w╬r = %.1lf mm"_cp, w->l_w);
            if (w->kind == kWeld_Fillet && w->full_length)
                OLI_Printf(file, "%s", " (voll ausgeführt)"_cp);
            length_printed = true;
        }
        if (w->angle < 0.1) {
            OLI_Printf(file, "%s", ", Stoß"_cp);
        } else if (std::fabs(w->angle - 90.0) > 0.1) {
            // A printed length together with the full-length note or the longer butt weld text
            // fills the line, so the angle moves to a new one, which needs its own prefix.
            const bool long_line =
                length_printed && ((w->kind == kWeld_Fillet && w->full_length) ||
                                   (w->kind == kWeld_Butt && !w->full_penetration));
            if (long_line)
                OLI_Printf(file, ",\n%s", OLI_Line_Prefix);
            else
                OLI_Printf(file, ", ");
            OLI_Printf(file, "Öffnungswinkel ┌ = %.0lf°"_cp, w->angle);
            // The second side of the joint sees the supplementary angle, for example 60° / 120°.
            if ((mode == 0 || mode == 2) && sides == 0)
                OLI_Printf(file, " / %.0lf°"_cp, 180.0 - w->angle);
        }
    }
    OLI_Printf(file, "\n");

    if (w->kind == kWeld_Fillet && w->e > 0.1 && !no_penetration_line) {
        OLI_Printf(file, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt"_cp,
                   OLI_Line_Prefix, w->e);
        const bool square = std::fabs(w->angle - 90.0) <= 0.1;
        // The penetration is projected onto the throat with half the opening angle of each side.
        // For a = 5, e = 2 and 60 degrees, a' = 5 - 2 cos 30° = 3.3 mm and a'' = 5 - 2 cos 60° =
        // 4.0 mm.
        const double a1 = w->a - w->e * std::cos(Radians(w->angle / 2.0));
        const double a2 = w->a - w->e * std::cos(Radians((180.0 - w->angle) / 2.0));
        // At a right angle both sides give the same value, so one is enough. Otherwise sides = 0
        // prints both, 1 only a' and 2 only a''.
        if (square || sides == 0 || sides == 1) OLI_Printf(file, " a' = %.1lf mm", a1);
        if (!square && sides == 0) {
            OLI_Printf(file, " (links), ");
            OLI_Printf(file, " a'' = %.1lf mm", a2);
            OLI_Printf(file, " (rechts)");
        } else if (!square && sides == 2) {
            OLI_Printf(file, " a'' = %.1lf mm", a2);
        }
        OLI_Printf(file, "\n");
    }
}

// Filters by kind before printing: mode 1 lets only fillet welds through, modes 2 and 3 fillet and
// butt welds, other modes every kind. The mode 1 line does not name the weld type, so another kind
// could not be told from a fillet there.
void Weld_Print_Seam_If(const Weld_Seam* w, int sides, int no_penetration_line, FILE* file,
                        int mode) {
    if (!w || !file) return;
    if (mode == 1 && w->kind != kWeld_Fillet) return;
    if ((mode == 2 || mode == 3) && w->kind != kWeld_Fillet && w->kind != kWeld_Butt) return;
    Weld_Print_Seam(w, sides, no_penetration_line, file, mode);
}
