/*
 * Fills, reads, writes, range-checks, compares, copies and prints the Eurocode 9 partial factors
 * and the constant C. A table of member pointers drives the reading, comparing and printing of the
 * connection factors, while defaults, writing and range checks name each field, so a new factor
 * has to be added in both places. A stored body begins with a version that decides which values
 * the reader expects; values an older body lacks keep their defaults or are derived. Printing
 * takes the active annex's record and refreshes the section flags before it builds the table.
 */
#include "annex/ec9.h"

#include <cmath>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "annex/nad_print.h"
#include "annex/registry.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

// All three start at 1, so everything counts as shown until EC9_Select_Sections has run.
int EC9_Show_Sections = 1;
int EC9_Show_Fracture = 1;
int EC9_Show_Connections = 1;

namespace {

// The connection factors of 8.1.1(2) in body order, with subscript and label.
struct Connection_Factor {
    double EC9_Params::*field;
    const char* subscript;
    const char* label;
};

// The order is part of the stored format: EC9_Read walks the table from the second entry on, and
// EC9_Write names the same fields in the same order. Moving an entry would assign stored values to
// the wrong factors.
const Connection_Factor kConnectionFactors[] = {
    {&EC9_Params::gamma_Mp, "Mp", "Bolzenverbindungen"},
    {&EC9_Params::gamma_Mw, "Mw", "Schweißverbindungen"_cp},
    {&EC9_Params::gamma_Ms_ser, "Ms,ser", "Gleitwiderstand im GZ d. Gebrauchst."},
    {&EC9_Params::gamma_Ms_ult, "Ms,ult", "Gleitwiderstand im GZ d. Tragf."},
    {&EC9_Params::gamma_Ma, "Ma", "Geklebte Verbindungen"},
    {&EC9_Params::gamma_Mp_ser, "Mp,ser", "Bolzen im GZ d. Gebrauchst."},
};

bool Read_Real(FILE* stream, double* target) {
    return NAD_Scan(stream, "%lf", target);
}

}  // namespace

EC9_Params* EC9_Defaults(EC9_Params* p) {
    if (!p) return p;
    p->variant = 0;
    p->version = EC9_Body_Version;
    p->gamma_M0 = 1.10;
    p->gamma_M1 = 1.10;
    p->gamma_M2 = 1.25;
    p->gamma_Mp = 1.25;
    p->gamma_Mw = 1.25;
    p->gamma_Ms_ser = 1.10;
    p->gamma_Ms_ult = 1.25;
    p->gamma_Ma = 3.00;
    p->gamma_Mp_ser = 1.00;
    p->C = 1.20;
    return p;
}

// Same factors as the default set; only the variant differs, which is enough for EC9_Equal to tell
// the two apart.
EC9_Params* EC9_Defaults_Variant1(EC9_Params* p) {
    if (EC9_Defaults(p)) p->variant = 1;
    return p;
}

void EC9_Set_Variant(EC9_Params* p, int variant) {
    if (p) p->variant = variant;
}

// Returns 0 on success and also for a null argument; a failed print ends the body there and
// returns its negative result.
int EC9_Write(FILE* s, const EC9_Params* p) {
    if (!s || !p) return 0;
    int r;
    // Writes the current version, not p->version, because the layout below is the current one even
    // if the record came from an older body.
    if ((r = std::fprintf(s, " %d\n", EC9_Body_Version)) < 0) return r;
    if ((r = std::fprintf(s, " %d\n", p->variant)) < 0) return r;
    for (double value : {p->gamma_M0, p->gamma_M1, p->gamma_M2, p->gamma_Mp, p->gamma_Mw,
                         p->gamma_Ms_ser, p->gamma_Ms_ult, p->gamma_Ma})
        if ((r = std::fprintf(s, " %lf", value)) < 0) return r;
    if ((r = std::fprintf(s, " %lf\n", p->gamma_Mp_ser)) < 0) return r;
    if ((r = std::fprintf(s, " %lf\n", p->C)) < 0) return r;
    return 0;
}

int EC9_Read(FILE* s, EC9_Params* p) {
    if (!s || !p) return 0;
    // Defaults come first so that a short or older body leaves usable factors instead of zeros.
    // The result is 1 even when reading stops early; 0 means a null argument.
    EC9_Defaults(p);
    int version = 0, variant = 0;
    if (!NAD_Scan(s, "%d", &version) || !NAD_Scan(s, "%d", &variant)) return 1;
    // The version is stored even when it is zero or negative; the variant is taken over only from
    // a body with a positive version.
    p->version = version;
    if (version <= 0) return 1;
    p->variant = variant;
    if (!Read_Real(s, &p->gamma_M0)) return 1;
    // A version 3 body starting with 1.10 gives 1.10 to both gamma_M0 and gamma_M1, and its next
    // number is already gamma_M2.
    if (version < 4) {
        // Older bodies have one factor for cross-sections and members.
        p->gamma_M1 = p->gamma_M0;
    } else if (!Read_Real(s, &p->gamma_M1)) {
        return 1;
    }
    // A version 1 body ends after gamma_Mp, so the remaining connection factors and C keep their
    // defaults.
    if (!Read_Real(s, &p->gamma_M2) || !Read_Real(s, &p->gamma_Mp) || version == 1) return 1;
    // Starts at 1 because entry 0, gamma_Mp, has just been read.
    for (size_t i = 1; i < std::size(kConnectionFactors); ++i)
        if (!Read_Real(s, &(p->*kConnectionFactors[i].field))) return 1;
    // Version 2 has no C, which then stays at 1.20.
    if (version == 2) return 1;
    Read_Real(s, &p->C);
    return 1;
}

int EC9_Check_Values(const EC9_Params* p, const char* section) {
    if (!p) return 1;
    // gamma_Ma has the wider limit because its default of 3.00 lies above the 2.0 used for the
    // other factors. The default C of 1.20 sits exactly on its upper limit.
    return NAD_Check_Ranges(section, {{"gamma_M0", p->gamma_M0, 1.0, 2.0},
                                      {"gamma_M1", p->gamma_M1, 1.0, 2.0},
                                      {"gamma_M2", p->gamma_M2, 1.0, 2.0},
                                      {"gamma_Mp", p->gamma_Mp, 1.0, 2.0},
                                      {"gamma_Mw", p->gamma_Mw, 1.0, 2.0},
                                      {"gamma_Ms_ser", p->gamma_Ms_ser, 1.0, 2.0},
                                      {"gamma_Ms_ult", p->gamma_Ms_ult, 1.0, 2.0},
                                      {"gamma_Ma", p->gamma_Ma, 1.0, 5.0},
                                      {"gamma_Mp_ser", p->gamma_Mp_ser, 1.0, 2.0},
                                      {"C", p->C, 1.0, 1.2}});
}

// The body version is left out of the comparison, so a record read from an old body equals a
// current one with the same variant and values.
int EC9_Equal(const EC9_Params* a, const EC9_Params* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    auto same = [](double x, double y) { return std::fabs(x - y) <= 0.0001; };
    if (!same(a->gamma_M0, b->gamma_M0) || !same(a->gamma_M1, b->gamma_M1) ||
        !same(a->gamma_M2, b->gamma_M2) || !same(a->C, b->C))
        return 0;
    for (const Connection_Factor& factor : kConnectionFactors)
        if (!same(a->*factor.field, b->*factor.field)) return 0;
    return 1;
}

void EC9_Copy(EC9_Params* target, const EC9_Params* source) {
    if (!target || !source || target == source) return;
    // The target keeps its own version: copying a current record over one read from a version 2
    // body changes the variant and factors but leaves 2.
    const int32_t version = target->version;
    *target = *source;
    target->version = version;
}

void EC9_Select_Sections() {
    EC9_Show_Sections = EC9_Show_Fracture = EC9_Show_Connections = 0;
    if (NAD_Registry_Detail() == 1) {
        EC9_Show_Sections = NAD_Part_Used(9, 0);
        EC9_Show_Fracture = NAD_Part_Used(9, 1);
        EC9_Show_Connections = NAD_Part_Used(9, 2);
    } else {
        EC9_Show_Sections = EC9_Show_Fracture = EC9_Show_Connections = 1;
    }
}

void EC9_Print(FILE* stream) {
    if (!stream) return;
    const EC9_Params* p = NAD_Get_EC9();
    if (!p) return;
    EC9_Select_Sections();
    OLI_End_Text(stream);
    OLI_setFlags(stream, 896);
    OLI_reserveSpaceCM(stream, 6.0f);
    NAD_Print_Caption(stream, 29, 0);
    NAD_Print_Table_Head(stream);
    if (EC9_Show_Sections) {
        OLI_Fprintf(stream, "%s",
                    " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
        NAD_Print_Factor_Row(stream, "M0", p->gamma_M0, "Querschnittsversagen");
        NAD_Print_Factor_Row(stream, "M1", p->gamma_M1, "Stabilitätsversagen"_cp);
        // The M2 row needs both flags, since it belongs under the 6.1.3 heading.
        if (EC9_Show_Fracture)
            NAD_Print_Factor_Row(stream, "M2", p->gamma_M2, "Bruchversagen infolge Zug");
    }
    // The C row is printed whatever the flags say, so the table keeps a row even with all sections
    // off.
    OLI_Fprintf(stream, "%s", " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    OLI_Fprintf(stream, "              %-7.7s = %-5.2lf               %-40s\n", "C", p->C,
                "Konstante, ANMERKUNG 2");
    // The connection rows also depend on the section flag; the connection flag alone does not
    // bring them up.
    if (EC9_Show_Sections && EC9_Show_Connections) {
        OLI_Fprintf(stream, "%s", " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp);
        for (const Connection_Factor& factor : kConnectionFactors)
            NAD_Print_Factor_Row(stream, factor.subscript, p->*factor.field, factor.label);
    }
    OLI_Fprintf(stream, "%s", "\n");
    Oli_Table_End(stream);
}
