/*
 * Writes the EN 1993 parameters of the active annex to the print list as tables of German text
 * rows. Each of the five table functions starts with Prepare, which looks up the record and works
 * out the shared array EC3_Clause_Flags anew, so a table can be printed alone or through
 * EC3_Print. The row helpers read the flags through Flag and therefore have to run after Prepare.
 * The flags decide which of the later tables appear and which groups of rows the EN 1993-1-1 table
 * gets.
 */
#include "annex/ec3_print.h"

#include "annex/nad.h"
#include "annex/nad_print.h"
#include "annex/registry.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

int EC3_Clause_Flags[EC3_Clause_Count] = {};

namespace {

bool Flag(EC3_Clause clause) {
    return EC3_Clause_Flags[clause] != 0;
}

// The EN 1993 record of the active annex with fresh clause flags; none
// without a stream or a record.
const EC3_Params* Prepare(FILE* stream) {
    if (!stream) return nullptr;
    const EC3_Params* params = NAD_Get_EC3();
    if (!params) return nullptr;
    // Comes after both null tests, so a call without a stream or record leaves the flags of the
    // previous selection as they were.
    EC3_Select_Clauses();
    return params;
}

// The line is passed as the argument of "%s", so a percent sign in it is printed as it stands and
// not read as a conversion.
void Text(FILE* stream, const char* line) {
    OLI_Fprintf(stream, "%s", line);
}

void Bow_Imperfection_Rows(FILE* stream, const EC3_1_Params& p) {
    static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                           "Knicklinie c", "Knicklinie d"};
    Text(stream,
         " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp);
    // The record holds denominators: a stored 300 prints as 1/300. One index serves both arrays
    // and kCurves, so all three must keep the order a0, a, b, c, d.
    for (int i = 0; i < 5; ++i)
        OLI_Fprintf(stream,
                    "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n"_cp,
                    p.e0_elastic[i], p.e0_plastic[i], kCurves[i]);
}

// The heading names the persistent and transient situation only while the joints wording is off,
// because both texts share the same columns. The accidental group repeats the rows with the _acc
// values. Application 242, for example, sets 6_1 and Accidental but not M2, so it gets M0 and M1
// twice and no M2 row.
void Steel_Factor_Rows(FILE* stream, const EC3_1_Params& p) {
    Text(stream, Flag(EC3_Clause_Joints)
                     ? " 6.1(1)                                     Teilsicherheitsbeiwerte für "
                       "Baustahl\n"_cp
                     : " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für "
                       "Baustahl\n"_cp);
    NAD_Print_Factor_Row(stream, "M0", p.gamma_M0, "Querschnittsversagen");
    NAD_Print_Factor_Row(stream, "M1", p.gamma_M1, "Stabilitätsversagen"_cp);
    if (Flag(EC3_Clause_M2)) {
        NAD_Print_Factor_Row(stream, "M2", p.gamma_M2, "Bruchversagen infolge Zug");
        // The two extra lines continue the explanation of the M2 row above, so they depend on both
        // flags and must follow it directly.
        if (Flag(EC3_Clause_Joints)) {
            Text(stream,
                 "                                            bzw. Beanspruchbarkeit von "
                 "Schrauben,\n");
            Text(stream,
                 "                                            Schweißnähten, Blechen auf "
                 "Lochleibung\n"_cp);
        }
    }
    if (Flag(EC3_Clause_Accidental)) {
        Text(stream,
             "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für "
             "Baustahl\n"_cp);
        NAD_Print_Factor_Row(stream, "M0", p.gamma_M0_acc, "Querschnittsversagen");
        NAD_Print_Factor_Row(stream, "M1", p.gamma_M1_acc, "Stabilitätsversagen"_cp);
        if (Flag(EC3_Clause_M2))
            NAD_Print_Factor_Row(stream, "M2", p.gamma_M2_acc, "Bruchversagen infolge Zug");
    }
}

void Buckling_Rows(FILE* stream, const EC3_1_Params& p) {
    Text(stream, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    Text(stream, p.chi_LT_mod
                     ? "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"_cp
                     : "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"_cp);
    OLI_Fprintf(
        stream,
        " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n"_cp,
        p.lambda_LT0);
    OLI_Fprintf(stream,
                "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n"_cp,
                p.beta);
    if (p.f_given)
        OLI_Fprintf(stream,
                    " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des "
                    "Abminderungsfaktors ╝╬\\LT╬r\n"_cp,
                    p.f);
    else if (p.kc_from_table)
        Text(stream,
             " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors "
             "╝╬\\LT╬r\n"_cp);
    else
        OLI_Fprintf(stream,
                    " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des "
                    "Abminderungsfaktor ╝╬\\LT╬r\n"_cp,
                    p.kc);
}

}  // namespace

void EC3_Select_Clauses() {
    // The number list below only switches flags on, so whatever an earlier selection left must be
    // cleared first.
    for (int& flag : EC3_Clause_Flags) flag = 0;
    if (NAD_Registry_Detail() == 1) {
        // The enum value is the position asked for in the part word, so reordering EC3_Clause
        // changes what the registry switches on. This branch returns before NAD_All_Rules is
        // looked at.
        for (int p = 0; p < EC3_Clause_Count; ++p) EC3_Clause_Flags[p] = NAD_Part_Used(3, p);
        return;
    }
    auto set = [](std::initializer_list<EC3_Clause> clauses) {
        for (EC3_Clause clause : clauses) EC3_Clause_Flags[clause] = 1;
    };
    // This list never sets 1_9, 6, 1_2 or Imperfections. Without a registry part word, those rows
    // appear only while all rules are shown.
    switch (Find_Current_Application()) {
        case 150:
            set({EC3_Clause_6_1, EC3_Clause_M2, EC3_Clause_Joints, EC3_Clause_1_8});
            break;
        case 151:
            set({EC3_Clause_6_1, EC3_Clause_M2, EC3_Clause_Accidental, EC3_Clause_Buckling});
            break;
        case 152:
        case 153:
            set({EC3_Clause_6_1, EC3_Clause_M2, EC3_Clause_Joints});
            break;
        case 154:
            set({EC3_Clause_6_1, EC3_Clause_M2, EC3_Clause_Joints, EC3_Clause_1_5});
            break;
        case 34:
        case 242:
            set({EC3_Clause_6_1, EC3_Clause_Accidental});
            break;
        default:
            break;
    }
    if (NAD_All_Rules == 1)
        for (int& flag : EC3_Clause_Flags) flag = 1;
}

void EC3_1_Print(FILE* stream) {
    const EC3_Params* params = Prepare(stream);
    if (!params) return;
    const EC3_1_Params& p = params->ec3_1;
    NAD_Print_Caption(stream, 12, 1);
    NAD_Print_Table_Head(stream);
    if (Flag(EC3_Clause_Imperfections)) Bow_Imperfection_Rows(stream, p);
    if (Flag(EC3_Clause_6_1)) Steel_Factor_Rows(stream, p);
    if (Flag(EC3_Clause_Buckling)) Buckling_Rows(stream, p);
    Oli_Table_End(stream);
    // The fire factor has a caption and table of its own, so this test must wait until the first
    // table has been closed.
    if (!Flag(EC3_Clause_1_2)) return;
    NAD_Print_Caption(stream, 31, 1);
    NAD_Print_Table_Head(stream);
    Text(stream, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp);
    NAD_Print_Factor_Row(stream, "M,fi", p.gamma_M_fi, "mechanisches Versagen");
    Oli_Table_End(stream);
}

void EC3_8_Print(FILE* stream) {
    const EC3_Params* params = Prepare(stream);
    // The joint table needs the general 6.1 flag as well as its own; application 150 is the one
    // number in the list that sets both.
    if (!params || !Flag(EC3_Clause_6_1) || !Flag(EC3_Clause_1_8)) return;
    const EC3_8_Params& p = params->ec3_8;
    NAD_Print_Caption(stream, 13, 1);
    NAD_Print_Table_Head(stream);
    Text(stream,
         " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
    NAD_Print_Factor_Row(stream, "M3", p.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    NAD_Print_Factor_Row(stream, "M3,ser", p.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    NAD_Print_Factor_Row(stream, "M4", p.gamma_M4, "Injektionsschrauben");
    NAD_Print_Factor_Row(stream, "M6,ser", p.gamma_M6_ser, "Bolzen (GZG)");
    NAD_Print_Factor_Row(stream, "M7", p.gamma_M7, "Vorspannung hochfester Schrauben");
    NAD_Print_Factor_Row(stream, "M5", p.gamma_M5, "Hohlprofile in Fachwerken");
    Oli_Table_End(stream);
}

// Shear lag note and eta are kept in the ec3_8 record, although they belong to EN 1993-1-5.
void EC3_1_5_Print(FILE* stream) {
    const EC3_Params* params = Prepare(stream);
    if (!params || !Flag(EC3_Clause_1_5)) return;
    NAD_Print_Caption(stream, 24, 1);
    NAD_Print_Table_Head(stream);
    OLI_Fprintf(stream,
                " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der "
                "Schubverzerrungen\n"_cp,
                params->ec3_8.shear_lag_note);
    OLI_Fprintf(stream,
                " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des "
                "Schubbeulens\n"_cp,
                params->ec3_8.eta);
    Oli_Table_End(stream);
}

void EC3_1_9_Print(FILE* stream) {
    const EC3_Params* params = Prepare(stream);
    if (!params || !Flag(EC3_Clause_1_9)) return;
    const EC3_8_Params& p = params->ec3_8;
    NAD_Print_Caption(stream, 26, 1);
    NAD_Print_Table_Head(stream);
    Text(stream,
         " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp);
    Text(stream, "              niedrig        hoch           \n");
    // The columns are low and high consequence of failure and the rows are damage tolerance and
    // failure without warning. The left-aligned %-5.2lf pads 1.15 to five characters, which keeps
    // the second column in place.
    OLI_Fprintf(stream,
                "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n"_cp,
                p.gamma_Mf_dt_low, p.gamma_Mf_dt_high);
    OLI_Fprintf(stream,
                "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne "
                "Vorankündigung\n"_cp,
                p.gamma_Mf_sl_low, p.gamma_Mf_sl_high);
    Oli_Table_End(stream);
}

void EC3_6_Print(FILE* stream) {
    const EC3_Params* params = Prepare(stream);
    if (!params || !Flag(EC3_Clause_6)) return;
    NAD_Print_Caption(stream, 27, 1);
    NAD_Print_Table_Head(stream);
    OLI_Fprintf(
        stream,
        " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n"_cp,
        params->ec3_8.gamma_M_ser);
    Oli_Table_End(stream);
}

void EC3_Print(FILE* stream) {
    // Tested here as well as in Prepare, so that no layout commands or title are written when no
    // table could follow.
    if (!stream || !NAD_Get_EC3()) return;
    OLI_End_Text(stream);
    OLI_setFlags(stream, 896);
    OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
    OLI_reserveSpaceCM(stream, 6.0f);
    NAD_Print_Title(stream);
    EC3_1_Print(stream);
    EC3_8_Print(stream);
    EC3_1_5_Print(stream);
    EC3_1_9_Print(stream);
    EC3_6_Print(stream);
}
