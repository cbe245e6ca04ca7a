// EN 1996-1-1 part of a national annex: default sets and "#EC6" body.
#include "annex/ec6.h"

#include <cmath>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "annex/nad_print.h"
#include "annex/registry.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

namespace {

// EC6_Write puts this number first in the body, and EC6_Read gives up on a body whose number is
// zero or negative. Every positive number is read with the same layout.
constexpr int kBodyVersion = 1;

// The braced list fills EC6_Params in declaration order, so a member added or moved in the struct
// must be matched here, or values land in the wrong factor.
EC6_Params* Set(EC6_Params* p, int variant, double persistent, double accidental, double earthquake,
                double serviceability) {
    if (!p) return p;
    *p = {variant, persistent, accidental, earthquake, serviceability};
    return p;
}

}  // namespace

EC6_Params* EC6_Defaults(EC6_Params* p) {
    return Set(p, 0, 1.5, 1.5, 1.5, 1.0);
}

// DIN EN 1996-1-1/NA: gamma_M 1.5, accidental 1.3, seismic 1.2.
EC6_Params* EC6_Defaults_Variant1(EC6_Params* p) {
    return Set(p, 1, 1.5, 1.3, 1.2, 1.0);
}

void EC6_Set_Variant(int32_t* variant_field, int variant) {
    if (variant_field) *variant_field = variant;
}

int EC6_Write(FILE* s, const EC6_Params* p) {
    if (!s || !p) return 0;
    Body_Printer print{s};
    // The order must match EC6_Read: version, variant, then the persistent, accidental, seismic
    // and serviceability factors. "%lf" keeps six decimals, far finer than the 0.0001 that
    // EC6_Equal tolerates, so a default set still compares equal after being written and read
    // back.
    print(" %d\n", kBodyVersion);
    print(" %d\n", p->variant);
    print(" %lf", p->gamma_M);
    print(" %lf", p->gamma_M_acc);
    print(" %lf", p->gamma_M_eq);
    print(" %lf\n", p->gamma_M_ser);
    return print.result;
}

void EC6_Read(FILE* s, EC6_Params* p) {
    if (!s || !p) return;
    *p = {};
    int version = 0;
    // The variant goes straight into the record before the version is tested, so a body with
    // version 0 leaves its variant set and all factors at 0.
    if (!NAD_Scan(s, "%d", &version) || !NAD_Scan(s, "%d", &p->variant)) return;
    if (version <= 0) return;
    // Reading stops at the first value that fails: a body ending after two factors leaves
    // gamma_M_eq and gamma_M_ser at 0.
    for (double* v : {&p->gamma_M, &p->gamma_M_acc, &p->gamma_M_eq, &p->gamma_M_ser})
        if (!NAD_Scan(s, "%lf", v)) return;
}

int EC6_Equal(const EC6_Params* a, const EC6_Params* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    // Absorbs rounding from text: 1.5 and 1.50005 count as equal, 1.5 and 1.501 do not.
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.0001; };
    return near(a->gamma_M, b->gamma_M) && near(a->gamma_M_acc, b->gamma_M_acc) &&
                   near(a->gamma_M_eq, b->gamma_M_eq) && near(a->gamma_M_ser, b->gamma_M_ser)
               ? 1
               : 0;
}

void EC6_Copy(EC6_Params* target, const EC6_Params* source) {
    if (target && source) *target = *source;
}

int EC6_Show_Ultimate = 0;
int EC6_Show_Accidental = 0;

// With registry detail 1 the registry decides both flags. Otherwise the ultimate rows are on for
// every application, and the accidental and seismic rows depend on the application list.
void EC6_Select_Rows() {
    EC6_Show_Ultimate = EC6_Show_Accidental = 0;
    if (NAD_Registry_Detail() == 1) {
        EC6_Show_Ultimate = NAD_Part_Used(6, 0);
        EC6_Show_Accidental = NAD_Part_Used(6, 1);
        return;
    }
    EC6_Show_Ultimate = 1;
    const int application = Find_Current_Application();
    EC6_Show_Accidental = Application_In(application, kApps_Masonry_Accidental);
}

void EC6_Print(FILE* stream) {
    if (!stream) return;
    const EC6_Params* p = NAD_Get_EC6();
    if (!p) return;
    // The flags are globals shared with the editor page, so they are refreshed before any row is
    // tested.
    EC6_Select_Rows();
    OLI_End_Text(stream);
    OLI_setFlags(stream, 896);
    OLI_reserveSpaceCM(stream, 6.0f);
    NAD_Print_Title(stream);
    NAD_Print_Caption(stream, 22, 0);
    OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
    NAD_Print_Table_Head(stream);
    if (EC6_Show_Ultimate) {
        OLI_Fprintf(stream, "%s",
                    " 2.4.3                                      Teilsicherheitsbeiwerte für "
                    "Mauerwerk\n"_cp);
        OLI_Fprintf(stream, "%s",
                    "                                            im Grenzzustand der Tragfähigkeit "
                    "für die\n"_cp);
        OLI_Fprintf(stream,
                    "              └╬\\M╬r = %-5.2lf                    - ständige und "
                    "vorübergehende Bemessungssituation\n"_cp,
                    p->gamma_M);
        // Nested on purpose: these rows continue the 2.4.3 heading above and would have none
        // without it.
        if (EC6_Show_Accidental) {
            OLI_Fprintf(stream,
                        "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche "
                        "Bemessungssituation\n"_cp,
                        p->gamma_M_acc);
            OLI_Fprintf(stream,
                        "              └╬\\M╬r = %-5.2lf                    - "
                        "Erdbeben-Bemessungssituation\n"_cp,
                        p->gamma_M_eq);
        }
    }
    // Depends on no flag, so the table has at least this row. "%-5.2lf" pads 1.5 to "1.50 ", which
    // keeps the text behind it in its column.
    OLI_Fprintf(stream,
                " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der "
                "Gebrauchstauglichkeit\n"_cp,
                p->gamma_M_ser);
    Oli_Table_End(stream);
}
