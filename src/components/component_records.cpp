#include "components/component_records.h"

#include "parts/material.h"
#include "parts/safety_factors.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

void Annex_Factors_M0_M2_M7(int standard, double* gamma_M0, double* gamma_M2, double* gamma_M7) {
    if (standard != 1) return;
    double f[9] = {};
    Safety_Factors_From_NA(0, f);
    if (gamma_M0) *gamma_M0 = f[0];
    if (gamma_M2) *gamma_M2 = f[2];
    if (gamma_M7) *gamma_M7 = f[7];
}

void Normalise_Row_Bolts(int n_sr, int n, int max, int* row_bolts, int* row_choice, double* p) {
    for (int i = 0; i < n && i < max; ++i) {
        if (n_sr == 4) {
            if (row_bolts[i] == 4) row_choice[i] = 1;
        } else {
            if (row_bolts[i] > 0) row_bolts[i] = 2;
            row_choice[i] = 0;
        }
    }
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

void Bolt_Plate_Defaults(Bolt* bolt, Plate* plate) {
    Bolt_Init_Default(bolt);
    plate->t = 20.0;
    Material_Init_Default(&plate->material);
}

int Bolt_Plate_Check(Bolt* bolt, Plate* plate, FILE* file, int messages) {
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
