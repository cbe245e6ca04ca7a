// Plate, stiffener and shear-buckling premises, EN 1993-1-5 5.1(2) and
// EN 1993-1-1 Table 5.2.
#include "parts/buckling_premises.h"

#include <cmath>

#include "annex/nad.h"
#include "parts/section_class.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Compressive stress of a plate c x t under F.
double Plate_Stress(double c, double t, double F) {
    // No guard here: both callers make sure that c and t are at least 0.001 mm before they call,
    // otherwise this would divide by zero.
    return F / (c * t);
}

// The factor eta of EN 1993-1-5 5.1(2) from the active annex; 1.0 when the
// annex gives none (a zero eta would make every web slender-proof).
double Annex_Eta() {
    const EC3_Params* ec3 = NAD_Get_EC3();
    const double eta = ec3 ? ec3->ec3_8.eta : 1.0;
    // Shear buckling divides by this result, so it must stay positive; a negative eta falls back
    // to 1.0 as well.
    return eta >= 0.001 ? eta : 1.0;
}

// Profile or web class against the class the check method admits.
int Plate_Buckling_Class(const Steel_Profile* p, int method, double N, double M_y, double M_z,
                         double gamma_M0, FILE* file, int detail, bool web_only) {
    Print_Section_Method(file, method, detail);
    int web = 0;
    // One call classifies both: the return value is the profile's class and the web's class comes
    // back through the pointer. web_only therefore only selects which of the two is judged, and
    // web starts at 0 so that it is defined in any case.
    const int profile = Check_Section_Class(p, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web,
                                            0, nullptr, nullptr, 0, "");
    // The verdict is also the return value: method 0 admits class 3, so class 4 gives 1, while a
    // nonzero method admits class 2, so class 3 already gives 1.
    return web_only ? Print_Class_Verdict(file, "%sPlattenbeulen: Q-Klasse des Stegblechs %d", web,
                                          Section_Method_Admitted_Class(method))
                    : Print_Class_Verdict(file, "%sPlattenbeulen: Q-Klasse des Profils %d", profile,
                                          Section_Method_Admitted_Class(method));
}

}  // namespace

int Check_Plate_Ratio(int part_type, double c, double t, double f_y, double F, double gamma_M0,
                      FILE* file, int detail) {
    if (c < 0.001 || t < 0.001) return 0;
    // For c = 100, t = 10 and F = 50000 this classifies a ratio of 10 under 50 N/mm².
    return Check_Part_Class(part_type, 0, nullptr, c / t, f_y, 210000.0, 1.0, Plate_Stress(c, t, F),
                            gamma_M0, file, detail, nullptr);
}

int Check_Stiffener_Buckling_Premise(double c, double t, double f_y, double F, double gamma_M0,
                                     FILE* file, int detail) {
    const bool sized = c >= 0.001 && t >= 0.001;
    const char* prefix = OLI_Line_Prefix;
    if (file && detail >= 1) {
        OLI_Printf(file, "%sVoraussetzung: Steifen nicht beulgefährdet: "_cp, prefix);
        if (detail == 1)
            OLI_Printf(file, "  ");
        else
            OLI_Printf(file, "\n%s", prefix);
    }
    // A stiffener without dimensions keeps class 0 and so meets the premise, since only class 4
    // fails; skipping the call also avoids dividing by zero.
    const int cls = sized ? Check_Part_Class(kPart_Outstand, 0, nullptr, c / t, f_y, 210000.0, 1.0,
                                             Plate_Stress(c, t, F), gamma_M0, file, detail, nullptr)
                          : 0;
    const int failed = cls == 4;
    if (file) {
        // Below detail 1 the heading above was left out, so the line has to start here with its
        // prefix and the class.
        if (detail < 1) OLI_Printf(file, "%sQ-Klasse der Steifen %d", prefix, cls);
        if (failed)
            OLI_Printf(file, " %s╬H>╬r%s %d  %s"_cp, Markup_Color_Red(), Markup_Color_Reset(), 3,
                       Markup_Not_Ok());
        else if (detail >= 1)
            OLI_Printf(file, " ¾ %d  %s"_cp, 3, Markup_Ok());
        else
            OLI_Printf(file, "  %s", Markup_Ok());
        OLI_Printf(file, "\n");
    }
    return failed;
}

int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* file, int detail) {
    const char* prefix = OLI_Line_Prefix;
    const double eps = Compute_Epsilon(f_y, E, nullptr);
    // Both cases return 1 even without a file, so callers treat them like an exceeded limit. The
    // epsilon is tested first: if both values are missing, the yield strength is reported.
    if (eps <= 0.0 || t_p <= 0.0) {  // nothing to compare: the premise is not shown
        if (file)
            OLI_Printf(file, "%sSchubbeulen: %s%s%s %s\n"_cp, prefix, Markup_Color_Red(),
                       eps <= 0.0 ? "Streckgrenze f╬\\y╬r = 0: Nachweis nicht möglich"_cp
                                  : "Blechdicke t╬\\p╬r = 0: Nachweis nicht möglich"_cp,
                       Markup_Color_Reset(), Markup_Error_Exclamation());
        return 1;
    }
    const double ratio = h_p / t_p;
    const double limit = 72.0 * eps / Annex_Eta();
    // The margin lets a ratio equal to the limit pass despite rounding. With eps 1 and eta 1.2 the
    // limit is 60: 600/10 passes, 600/8 = 75 does not.
    const int exceeded = ratio > limit + 0.001;
    if (file) {
        OLI_Printf(file, "%sSchubbeulen: h╬\\p╬r/t╬\\p╬r = %.2lf"_cp, prefix, ratio);
        if (exceeded)
            OLI_Printf(file, " %s╬H>╬r%s "_cp, Markup_Color_Red(), Markup_Color_Reset());
        else
            OLI_Printf(file, "%s", " ¾ "_cp);
        OLI_Printf(file, "72%s¥/┴ = %.2lf"_cp, Times_Sign, limit);
        if (detail > 1) OLI_Printf(file, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, h_p, t_p);
        if (exceeded)
            OLI_Printf(file, "  ê  genauer Nachweis erforderlich %s"_cp,
                       Markup_Error_Exclamation());
        else
            OLI_Printf(file, "  %s", Markup_Ok());
        OLI_Printf(file, "\n");
    }
    return exceeded;
}

int Check_Plate_Buckling_Class(const Steel_Profile* p, int method, double N, double M_y, double M_z,
                               double gamma_M0, FILE* file, int detail) {
    if (!p || method < 0 || p->source == kProfile_Imported) return 0;
    return Plate_Buckling_Class(p, method, N, M_y, M_z, gamma_M0, file, detail, false);
}

int Check_Web_Plate_Buckling_Class(const Steel_Profile* p, int method, double N, double M_y,
                                   double M_z, double gamma_M0, FILE* file, int detail) {
    // Imported sections are not excluded here, unlike in the profile check.
    if (!p || method < 0) return 0;
    return Plate_Buckling_Class(p, method, N, M_y, M_z, gamma_M0, file, detail, true);
}

int Profile_Lacks_Two_Flanges(const Steel_Profile* p) {
    if (!p || p->source != kProfile_Parametrised || !Profile_Is_I_Family(p->type)) return 0;
    // Web with its fillets (rolled) or with the legs of its fillet welds.
    double w_o = p->d2, w_u = p->d2;
    if (p->rolled) {
        w_o = w_u = p->d2 + 2.0 * p->r;
    } else {
        // A fillet weld of throat a has legs of a times root 2, one on each side of the web: a = 5
        // adds 14.14 mm. A full-penetration weld adds nothing.
        if (!p->full_penetration_upper) w_o += 2.0 * std::sqrt(2.0) * p->a_o;
        if (!p->full_penetration_lower) w_u += 2.0 * std::sqrt(2.0) * p->a_u;
    }
    // One narrow flange is enough, each measured against the web width at its own end. Rolled with
    // d2 = 10 and r = 15, the width is 40 and the flange needs 60: 50 gives 1, exactly 60 gives 0.
    return w_o + 2.0 * p->d2 > p->d3 || w_u + 2.0 * p->d2 > p->d5;
}
