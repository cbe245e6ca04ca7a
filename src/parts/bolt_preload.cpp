#include "parts/bolt_preload.h"

#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

double Preload_Force(double f_ub, double A_s, double gamma_M7, FILE* file, int detail) {
    const double F_pC = 0.7 * f_ub * A_s;
    const bool design = gamma_M7 > 0.001;
    const double F = design ? F_pC / gamma_M7 : F_pC;
    if (file) {
        OLI_Printf(file, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r"_cp, design ? "d" : "", Times_Sign,
                   Times_Sign);
        if (design) OLI_Printf(file, "%s", " / └╬\\M7╬r"_cp);
        OLI_Printf(file, " = %.1lf kN", F * 0.001);
        if (detail > 1)
            OLI_Printf(file, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_ub, A_s);
    }
    return F;
}

double Preload_Force_Yield(double f_yb, double A_s, FILE* file, int detail) {
    const double F = 0.7 * f_yb * A_s;
    if (file) {
        OLI_Printf(file, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Times_Sign, Times_Sign);
        OLI_Printf(file, " = %.1lf kN", F * 0.001);
        if (detail > 1)
            OLI_Printf(file, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, f_yb, A_s);
    }
    return F;
}

double Half_Preload_Force_Yield(double f_yb, double A_s, FILE* file, int detail) {
    const double F = 0.7 * f_yb * A_s;
    if (file) {
        OLI_Printf(file, "0.5%sF╬\\p,C╬r*"_cp, Times_Sign);
        OLI_Printf(file, " = %.1lf kN", 0.5 * F * 0.001);
        if (detail > 0) {
            OLI_Printf(file, "\n%s  ", OLI_Line_Prefix);
            OLI_Printf(file, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r"_cp, Times_Sign, Times_Sign);
            OLI_Printf(file, " = %.1lf kN", F * 0.001);
        }
    }
    return 0.5 * F;
}
