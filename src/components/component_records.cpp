/*
 * Gives the bolted components one way to set up, check, tidy and print the parts their records
 * have in common. The checks return 1 for a fault and 0 otherwise, and report it through
 * Component_Message or the part's own check, so a caller only has to collect the results. Nothing
 * is kept between calls: values go back through the pointers passed in, and the row tables are
 * changed in place.
 */
#include "components/component_records.h"

#include "parts/material.h"
#include "parts/safety_factors.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

void Annex_Factors_Into(int standard, const Annex_Factor_Targets& to) {
    if (standard != 1) return;
    // The array starts as zeros, so a place that the call below left alone would reach its target
    // as 0. The factor's number is its index, hence f[7] for γ_M7.
    double f[9] = {};
    Safety_Factors_From_NA(0, f);
    if (to.gamma_M0) *to.gamma_M0 = f[0];
    if (to.gamma_M1) *to.gamma_M1 = f[1];
    if (to.gamma_M2) *to.gamma_M2 = f[2];
    if (to.gamma_M3) *to.gamma_M3 = f[3];
    if (to.gamma_M7) *to.gamma_M7 = f[7];
}

void Print_Partial_Factors(FILE* file, const char* label,
                           std::initializer_list<Shown_Factor> factors, int standard) {
    OLI_Printf(file, "%s%s", OLI_Line_Prefix, label);
    // The separator stays empty until one factor has been printed, so a hidden first factor leaves
    // no stray comma in the line.
    const char* apart = "";
    for (const Shown_Factor& f : factors) {
        if (!f.shown) continue;
        OLI_Printf(file, "%s└╬\\%s╬r = %.2lf"_cp, apart, f.index, f.value);
        apart = ",  ";
    }
    OLI_Printf(file, "%s\n", standard ? "  (genormt)" : "  (benutzerdefiniert)");
}

void Print_Factors_M0_M2_M7(FILE* file, double gamma_M0, double gamma_M2, double gamma_M7,
                            int standard) {
    Print_Partial_Factors(file, "Materialsicherheitsbeiwerte:  ",
                          {{"M0", gamma_M0}, {"M2", gamma_M2}, {"M7", gamma_M7}}, standard);
}

int Inner_Pitch_Check(double w_2, double d_p, FILE* file, int messages) {
    // There is no tolerance and equality passes: 22.0 against 22.0 gives 0.
    if (w_2 >= d_p) return 0;
    Component_Message(file, messages,
                      "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm"_cp,
                      "%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r "
                      "= %.1lf mm\n"_cp,
                      w_2, d_p);
    return 1;
}

int Row_Pitches_Check(const double* p, int n, double d_p, FILE* file, int messages) {
    int fault = 0;
    // n rows have n-1 pitches, so with n of 0 or 1 nothing is checked. The loop runs on after a
    // fault so that each short pitch gets its own message; p[0] is reported as p1-2.
    for (int i = 0; i + 1 < n; ++i)
        if (p[i] < d_p) {
            Component_Message(file, messages,
                              "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm",
                              "%sAbstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < "
                              "d╬\\p╬r = %.1lf mm\n"_cp,
                              i + 1, i + 2, p[i], d_p);
            fault = 1;
        }
    return fault;
}

int Stiffener_Pitch_Check(double p, double t_st, int j, FILE* file, int messages) {
    // A pitch equal to the thickness already counts as a fault: 10.0 is below 10.0 + 0.001.
    if (p >= t_st + 0.001) return 0;
    Component_Message(file, messages,
                      "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp,
                      "%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = "
                      "%.1lf mm\n"_cp,
                      j + 1, j + 2, p, t_st);
    return 1;
}

void Print_Auto_Groups(FILE* file, int n_sr, int group_evaluation) {
    OLI_Printf(file, "%sSchraubengruppen automatisch bilden", OLI_Line_Prefix);
    if (n_sr == 4) OLI_Printf(file, " (nicht bei 4 Schrauben je Reihe)");
    OLI_Printf(file, ", Berücks. %s\n"_cp,
               group_evaluation ? "aller Gruppen" : "der maßgebenden Gruppe"_cp);
}

void Normalise_Row_Bolts(int n_sr, int n, int max, int* row_bolts, int* row_choice, double* p) {
    for (int i = 0; i < n && i < max; ++i) {
        if (n_sr == 4) {
            if (row_bolts[i] == 4) row_choice[i] = 1;
        } else {
            // With two bolts per row an entry of 4 becomes 2, while a row without bolts keeps its
            // 0.
            if (row_bolts[i] > 0) row_bolts[i] = 2;
            row_choice[i] = 0;
        }
    }
    // A negative n starts at 0, so that the whole table is reset. Row i has its pitch to the row
    // before in p[i-1], which row 0 lacks; p therefore needs max-1 places.
    for (int i = n < 0 ? 0 : n; i < max; ++i) {
        row_bolts[i] = n_sr;
        row_choice[i] = 0;
        if (i > 0) p[i - 1] = 0.0;
    }
}

void Four_Bolt_Groups_Off(int n_sr, int method, bool report, int* auto_groups, FILE* file) {
    if (n_sr != 4 || method == 2) return;
    if (report && file)
        OLI_Printf(file,
                   "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht "
                   "untersucht.\n"_cp,
                   OLI_Line_Prefix);
    *auto_groups = 0;
}

// Of the plate only thickness and material are set; its other fields stay as the caller left them.
void Bolt_Plate_Defaults(Bolt* bolt, Plate* plate) {
    Bolt_Init_Default(bolt);
    plate->t = 20.0;
    Material_Init_Default(&plate->material);
}

int Bolt_Plate_Check(Bolt* bolt, Plate* plate, FILE* file, int messages) {
    // Both checks run even when the bolt fails, so the user sees the faults of both parts in one
    // pass.
    int fault = Bolt_Check(bolt, file, messages);
    if (Plate_Check(plate, file, messages, kPlate_Material | kPlate_Thickness, "Anschlussblech: "))
        fault = 1;
    return fault ? 1 : 0;
}

void Bolt_Plate_Print(const Bolt* bolt, const Plate* plate, FILE* file, int part_print) {
    OLI_Printf(file, "%sVerbindungsmittel:\n", OLI_Line_Prefix);
    Bolt_Print(bolt, -1, 0, file, 5);
    OLI_Printf(file, "%sAnschlussblech:\n", OLI_Line_Prefix);
    Plate_Print_Dimensions(plate, file, kPlate_Material | kPlate_Thickness, part_print, "");
}
