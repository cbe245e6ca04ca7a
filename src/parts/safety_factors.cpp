/*
 * Keeps a record of eleven partial safety factors: clears, copies and compares it, files it as
 * text, loads it from the annex and prints it. One table of member pointers gives the factors an
 * index order that the text fields and the refresh share. A nonzero standard lets a refresh
 * overwrite the factors with annex values, chosen by kind; with zero they stay as entered.
 */
#include "parts/safety_factors.h"

#include <cmath>
#include <cstring>

#include "annex/ec9.h"
#include "annex/nad.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {

// The eleven factors in file order.
constexpr double Safety_Factors::*kFactors[11] = {
    &Safety_Factors::gamma_M0,     &Safety_Factors::gamma_M1,  &Safety_Factors::gamma_M2,
    &Safety_Factors::gamma_M3,     &Safety_Factors::gamma_M4,  &Safety_Factors::gamma_M5,
    &Safety_Factors::gamma_M6_ser, &Safety_Factors::gamma_M7,  &Safety_Factors::gamma_M3_ser,
    &Safety_Factors::gamma_M_ser,  &Safety_Factors::gamma_M_fi};
// i must be 0 to 10; nothing checks it.
double* Factor_Slot(Safety_Factors* sf, int i) {
    return &(sf->*kFactors[i]);
}
double Factor(const Safety_Factors* sf, int i) {
    return sf->*kFactors[i];
}

// The record's file fields in file order (printlist/record_fields.h):
// gamma_M0 .. gamma_M3,ser, gamma_M,ser from version 1, gamma_M,fi from 2.
constexpr Record_Text kText{kSafety_Factors_File_Version, "Teilsicherheitsbeiwerte",
                            [](auto& io, auto& sf) {
                                // The labels count table positions, not symbols: gamma_M6_ser at
                                // index 6 is "Wert 7". The kind is not among the fields.
                                constexpr const char* kNames[11] = {
                                    "gamma_M (Wert 1)",  "gamma_M (Wert 2)", "gamma_M (Wert 3)",
                                    "gamma_M (Wert 4)",  "gamma_M (Wert 5)", "gamma_M (Wert 6)",
                                    "gamma_M (Wert 7)",  "gamma_M (Wert 8)", "gamma_M (Wert 9)",
                                    "gamma_M (Wert 10)", "gamma_M (Wert 11)"};
                                io.Int("standard", sf.standard, 0, 99);
                                io.Line();
                                // Indices 0 to 8 belong to every version; i - 8 turns index 9 into
                                // version 1 and index 10 into version 2.
                                for (int i = 0; i < 11; ++i)
                                    if (i < 9 || io.Since(i - 8))
                                        io.Real(kNames[i], sf.*kFactors[i]);
                                io.Line();
                            },
                            No_Mend{}, 0};

}  // namespace

// Leaves standard at 0 too, so Refresh does nothing until it is set.
void Safety_Factors_Init(Safety_Factors* sf) {
    if (!sf) return;
    std::memset(sf, 0, sizeof *sf);
}

// A null src leaves dst cleared. The two must be different records, as dst is cleared before src
// is read.
void Safety_Factors_Copy(const Safety_Factors* src, Safety_Factors* dst) {
    if (!dst) return;
    Safety_Factors_Init(dst);
    if (src) *dst = *src;
}

JD_RECORD_TEXT_SAME(Safety_Factors, Safety_Factors_Equal, kText)

void Safety_Factors_From_NA(int kind, double* factors) {
    if (kind == 0) {
        const EC3_Params* annex = NAD_Get_EC3();
        if (!annex || !factors) return;
        // Must follow the first nine entries of kFactors, because Refresh stores by index; hence
        // gamma_M3_ser comes last, after gamma_M7.
        const double values[9] = {
            annex->ec3_1.gamma_M0,     annex->ec3_1.gamma_M1, annex->ec3_1.gamma_M2,
            annex->ec3_8.gamma_M3,     annex->ec3_8.gamma_M4, annex->ec3_8.gamma_M5,
            annex->ec3_8.gamma_M6_ser, annex->ec3_8.gamma_M7, annex->ec3_8.gamma_M3_ser};
        std::memcpy(factors, values, sizeof values);
    } else if (kind == 2) {
        // Aluminium: the first two factors of the annex's EN 1999 part
        // (EN 1999-1-1 6.1.3); the other seven stay.
        const EC9_Params* annex = NAD_Get_EC9();
        if (!annex || !factors) return;
        factors[0] = annex->gamma_M0;
        factors[1] = annex->gamma_M1;
    } else if (factors) {
        // Any other kind has no annex values here and gets nine zeros.
        for (int i = 0; i < 9; ++i) factors[i] = 0.0;
    }
}

// Reloads a record tied to the standard; one with standard 0 keeps its own values.
void Safety_Factors_Refresh(Safety_Factors* sf) {
    if (!sf || !sf->standard) return;
    double factors[9];
    // Start from the current values, since From_NA may write only two of the nine (kind 2) or none
    // (no annex), and all nine are stored back.
    for (int i = 0; i < 9; ++i) factors[i] = Factor(static_cast<const Safety_Factors*>(sf), i);
    Safety_Factors_From_NA(sf->kind, factors);
    for (int i = 0; i < 9; ++i) *Factor_Slot(sf, i) = factors[i];
    // These two come from the EC3 annex whatever the kind, and become 0 without it.
    sf->gamma_M_ser = Safety_Factor_M_Ser_From_NA();
    sf->gamma_M_fi = Safety_Factor_M_Fi_From_NA();
}

double Safety_Factor_M_Ser_From_NA() {
    const EC3_Params* annex = NAD_Get_EC3();
    return annex ? annex->ec3_8.gamma_M_ser : 0.0;
}

double Safety_Factor_M_Fi_From_NA() {
    const EC3_Params* annex = NAD_Get_EC3();
    return annex ? annex->ec3_1.gamma_M_fi : 0.0;
}

JD_RECORD_TEXT_FILE(Safety_Factors, Safety_Factors_Write, Safety_Factors_Read, kText)

void Safety_Factors_Print(const Safety_Factors* sf, FILE* file, int mask) {
    if (!sf || !file) return;
    struct Line {
        Printf_Format<const char*, double> format;
        double value;
        int bits;
    };
    // Array order is print order. Each bits value lists the mask bits that select the line, so one
    // bit can bring several: 0x40 prints M0, M2 and M6,ser.
    const Line lines[] = {
        {"%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n"_cp, sf->gamma_M0,
         0x4 | 0x10 | 0x40 | 0x100},
        {"%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n"_cp,
         sf->gamma_M1, 0x8},
        {"%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = %.2lf\n"_cp,
         sf->gamma_M2, 0x1 | 0x2 | 0x10 | 0x20 | 0x40},
        {"%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n"_cp, sf->gamma_M3, 0x100},
        {"%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n"_cp, sf->gamma_M3_ser,
         0x80},
        {"%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n"_cp,
         sf->gamma_M4, 0x20},
        {"%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n"_cp, sf->gamma_M6_ser, 0x40},
        {"%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n"_cp, sf->gamma_M5,
         0x1000},
        {"%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n"_cp, sf->gamma_M7, 0x200},
        {"%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n"_cp, sf->gamma_M_ser, 0x400},
        {"%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n"_cp, sf->gamma_M_fi,
         0x800},
    };
    if (!sf->standard)
        OLI_Printf(file, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp,
                   OLI_Line_Prefix);
    for (const Line& line : lines) {
        // Mask 0 prints every line but gamma_M5, whose only bit is 0x1000; that one has to be
        // asked for.
        const bool print = mask ? (mask & line.bits) != 0 : line.bits != 0x1000;
        if (print) OLI_Printf(file, line.format, OLI_Line_Prefix, line.value);
    }
}
