/*
 * Supplies column web dimensions from a profile and the shear interaction factor omega, with the
 * related prints. Column_Web_Omega first finds the shear area including web plates, then feeds it
 * with beta into the interaction formula.
 */
#include "components/column_web.h"

#include "components/basic_component.h"
#include "components/component_shared.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

void Column_Web_From_Profile(Steel_Profile* p, double* d_w, double* t_w, double* t_f, double* s,
                             double* A_v, Material* m) {
    // Must run first, since the dimensions copied below are read from the profile it updates. For
    // a welded profile a throat of 5 mm gives s = 7.07 mm.
    Compute_Profile_Values(p, nullptr, 0, "");
    *d_w = p->d_w;
    *t_w = p->d2;
    *t_f = p->d4;
    *s = p->rolled ? p->r : p->a_o * 1.4142135623730951;
    *A_v = p->A_vz;
    Material_Copy(&p->material, m);
}

// With t_wc = 10, a plate of 8 counts 8, while 12 or 0 counts 10.
double Counted_Web_Plate_Thickness(double t_s, double t_wc) {
    return (t_s < 0.1 || t_s > t_wc) ? t_wc : t_s;
}

// The 0.001 margins keep beta = 0 and beta = 2 inside despite rounding.
bool Beta_In_Range(double beta) {
    return beta > -0.001 && beta < 2.001;
}

double Column_Web_Omega(double b_eff, double t_w, double A_vc, int web_plates, double b_s,
                        double t_s, double t_wc, double beta, FILE* file, int level) {
    if (!Beta_In_Range(beta)) return 1.0;
    const bool detailed = file && level >= 2;
    double A_v = 0.0;
    {
        // This inner scope ends before the second heading, so both headings stand at the same
        // indent.
        Indent_Scope in;
        if (detailed) Component_Heading(file, "Schubfläche"_cp, in);
        // The area derivation prints only from level 2, whereas the interaction below receives the
        // list at every level.
        A_v = Web_Shear_Area_With_Plates(A_vc, web_plates, b_s, t_s, t_wc,
                                         detailed ? file : nullptr, level);
    }
    Indent_Scope in;
    if (detailed) Component_Heading(file, "Interaktion mit der Schubbeanspruchung", in);
    return Web_Shear_Interaction_Omega(b_eff, t_w, A_v, beta, file, level);
}

void Print_Omega_Not_Applied(FILE* file) {
    if (!file) return;
    OLI_Printf(file,
               "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht "
               "berücksichtigt, d.h. ð = 1.\n"_cp,
               OLI_Line_Prefix);
}

void Print_Column_Web_Plates(const Plate* plate, int count, double a_s, FILE* file,
                             int part_print) {
    OLI_Printf(file, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n"_cp, OLI_Line_Prefix,
               count);
    Indent_Scope in;
    in.Add(file);
    Plate_Print_Dimensions(plate, file, kPlate_Thickness | kPlate_Width, part_print, "s");
    if (a_s > 0.1)
        OLI_Printf(file, "%sNahtdicke um das Stegblech herum a╬\\s╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, a_s);
}
