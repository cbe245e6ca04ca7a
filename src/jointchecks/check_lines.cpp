/*
 * Forms the utilisation of one check, folds it into a running maximum in which a value below
 * -0.001 displaces any other, and prints the matching verdict line.
 */
#include "jointchecks/check_lines.h"

#include <cmath>

#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

bool Check_Utilisation(double E, double R, double* U) {
    if (!std::isfinite(E) || !std::isfinite(R)) {
        *U = kUtilisation_Not_Finite;
        return true;
    }
    if (E <= 0.001 || R <= 0.001) return false;
    double u = E / R;
    if (!std::isfinite(u)) u = kUtilisation_Not_Finite;
    // 1.0005 is stored as 1.0 and still gets the ok mark, while 1.002 stays as it is.
    if (u > 1.0 && u < 1.001) u = 1.0;
    *U = u;
    return true;
}

void Print_Check_Verdict(FILE* file, Check_Verdict_Format format, double E_shown, double R_shown,
                         double E, double R, double U) {
    if (!file) return;
    const char* sign_E = Relation_Sign_Le(static_cast<float>(E), static_cast<float>(R));
    const char* sign_U = Relation_Sign_Le(static_cast<float>(U), 1.0f);
    OLI_Printf(file, format, OLI_Line_Prefix, E_shown, sign_E, R_shown, U, sign_U,
               U <= 1.0 && U >= -0.001 ? Markup_Ok() : Markup_Not_Ok());
}

void Raise_Utilisation(double* maximum, double U) {
    if (!std::isfinite(U)) U = kUtilisation_Not_Finite;
    // From 0.8, U = 0.9 gives 0.9 and U = -1 gives -1; a later 0.9 then changes nothing, so an
    // error mark lasts.
    if (U < -0.001 || (*maximum >= -0.001 && *maximum < U)) *maximum = U;
}

void Check_Heading(FILE* file, const char* title) {
    if (!file) return;
    OLI_End_Text(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Oli_Heading(file, Oli_Heading_Level, "%s", title);
}
