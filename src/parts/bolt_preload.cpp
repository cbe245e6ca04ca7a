#include "parts/bolt_preload.h"

#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// F_p,C = 0.7 f A_s, divided by gamma_M7 where one is given (over 0.001),
// and its formula: the strength f is f_ub, or f_yb with the name marked "*".
double Preload(double f, const char* f_sub, const char* mark, double A_s, double gamma_M7,
               FILE* file, int detail) {
    const double F_pC = 0.7 * f * A_s;
    const bool design = gamma_M7 > 0.001;
    const double F = design ? F_pC / gamma_M7 : F_pC;
    if (file) {
        OLI_Printf(file, "F╬\\p,C%s╬r%s = 0.7%sf╬\\%s╬r%sA╬\\s╬r"_cp, design ? "d" : "", mark,
                   Times_Sign, f_sub, Times_Sign);
        if (design) OLI_Printf(file, "%s", " / └╬\\M7╬r"_cp);
        OLI_Printf(file, " = %.1lf kN", F * 0.001);
        if (detail > 1)
            OLI_Printf(file, ",  f╬\\%s╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_sub, f, A_s);
    }
    return F;
}

}  // namespace

double Preload_Force(double f_ub, double A_s, double gamma_M7, FILE* file, int detail) {
    return Preload(f_ub, "ub", "", A_s, gamma_M7, file, detail);
}

double Preload_Force_Yield(double f_yb, double A_s, FILE* file, int detail) {
    return Preload(f_yb, "yb", "*", A_s, 0.0, file, detail);
}

double Half_Preload_Force_Yield(double f_yb, double A_s, FILE* file, int detail) {
    const double F = 0.7 * f_yb * A_s;
    if (file) {
        OLI_Printf(file, "0.5%sF╬\\p,C╬r*"_cp, Times_Sign);
        OLI_Printf(file, " = %.1lf kN", 0.5 * F * 0.001);
        if (detail > 0) {
            OLI_Printf(file, "\n%s  ", OLI_Line_Prefix);
            Preload_Force_Yield(f_yb, A_s, file, 1);  // its formula without the values
        }
    }
    return 0.5 * F;
}
