/*
 * Calculates what the bolts of one row carry in tension, limited by the bolt itself, by punching
 * through the connected plate, or by the smaller of the two. Gk10_Compute copies the record into a
 * temporary Bolted_Connection, lets the shared bolt checks fill its results for one bolt, and
 * multiplies by the number of bolts. Two flags in the record select the checks. Gk10_Check_Input
 * should run first, because it repairs a bolt count that would otherwise give zero.
 */
#include "components/basic/gk10_bolts_tension.h"

#include <algorithm>
#include <cstring>

#include "checks/bolted_connection.h"
#include "checks/fastener_resistance.h"
#include "components/component_records.h"
#include "parts/record_bytes.h"
#include "parts/safety_factors.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 10";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // The fields fracture, tension and punching are not part of the text. Gk10_Init switches the
    // last two on, so a record initialised before reading has both checks requested.
    io.Line("gamma_M2", r.gamma_M2);
    io.Part(r.bolt);
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) io.Items("n_s", r.n_s);
    io.Line();
    if (io.Since(4)) io.Part(r.connected_plate);
    if (io.Since(5)) io.Line("gamma_M7", r.gamma_M7);
};

constexpr Record_Text kText{kGk10_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk10, kText)

Component_Status Gk10_Compute(Gk10_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    Gk10_Clear_Results(r);
    Safety_Factors sf{};
    sf.gamma_M2 = r->gamma_M2;
    sf.gamma_M7 = r->gamma_M7;
    Bolted_Connection c;
    Init_Bolted_Connection(&c);
    Bolt_Copy(&r->bolt, &c.bolt);
    // The one plate of the record is entered on both sides, so the punching check finds the same
    // thickness and steel whichever side it looks at.
    Plate_Copy(&r->connected_plate, &c.plate1);
    Plate_Copy(&r->connected_plate, &c.plate2);
    c.tension_rupture = r->fracture;
    // The connection keeps a pointer to sf, so sf must live as long as c is used.
    c.safety_factors = &sf;
    // Category E with controlled preload, else D (Table 3.2).
    const bool E = r->bolt.preloaded && r->bolt.slip_resistant;
    c.tension_category = E ? kTension_Category_E : kTension_Category_D;
    if (file && level >= 2)
        OLI_Printf(file, "%sSchraubenkategorie %s:\n", OLI_Line_Prefix, E ? "E" : "D");

    FILE* out = level >= 1 ? file : nullptr;
    bool failed = false;
    // A tension value below 0.001 N counts as failed even if the function reports success.
    // Punching is still checked after a tension failure, so its lines appear in the print before
    // the common exit below, where F_tp_Rd keeps the 0 set at the start.
    if (r->tension && (Print_Bolt_Tension_Resistance(&c, out, level) || c.results.f_t_rd < 0.001))
        failed = true;
    if (r->punching && Punching_Shear_Resistance(&c, out, level)) failed = true;
    if (out && level == 1) OLI_Printf(out, "\n");
    if (failed) return Component_Verdict(0.0, file);

    const bool both = r->tension && r->punching;
    double F = 0.0;
    // The weaker mode of a single bolt decides before the count is applied: with 90400 N in
    // tension, 120000 N in punching and two bolts, the result is 2 x 90400 = 180800 N. With
    // neither flag set, F stays 0 and the verdict is given 0.
    if (both)
        F = std::min(c.results.f_t_rd, c.results.b_p_rd);
    else if (r->tension)
        F = c.results.f_t_rd;
    else if (r->punching)
        F = c.results.b_p_rd;
    const int n = r->n_s;
    r->F_tp_Rd = n * F;
    if (file) {
        const double kN = r->F_tp_Rd * 0.001;
        const char* x = Times_Sign;
        if (level < 1) {
            if (both)
                OLI_Printf(file, "%sZug-/Durchstanztragfähigkeit F╬\\tp,Rd╬r = %.2lf kN\n"_cp,
                           OLI_Line_Prefix, kN);
            else if (r->tension)
                OLI_Printf(file, "%sZugtragfähigkeit F╬\\t,Rd╬r = %.2lf kN\n"_cp, OLI_Line_Prefix,
                           kN);
            else
                OLI_Printf(file, "%sDurchstanztragfähigkeit B╬\\p,Rd╬r = %.2lf kN\n"_cp,
                           OLI_Line_Prefix, kN);
        } else if (n <= 1) {
            // For a single bolt with one check requested, no total is printed, since it would
            // equal the value for one bolt. With both checks the minimum is new information.
            if (both)
                OLI_Printf(file,
                           "%sZug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, "
                           "B╬\\p,Rd╬r) = %.2lf kN\n"_cp,
                           OLI_Line_Prefix, kN);
        } else if (both) {
            OLI_Printf(file,
                       "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  ▓F╬\\tp,Rd╬r = "
                       "%d%smin(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, n, n, x, kN);
        } else if (r->tension) {
            OLI_Printf(file,
                       "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = "
                       "%.2lf kN\n"_cp,
                       OLI_Line_Prefix, n, n, x, kN);
        } else {
            OLI_Printf(file,
                       "%sDurchstanztragfähigkeit für %d Schrauben:  ▓B╬\\p,Rd╬r = %d%sB╬\\p,Rd╬r "
                       "= %.2lf kN\n"_cp,
                       OLI_Line_Prefix, n, n, x, kN);
        }
    }
    return Component_Verdict(r->F_tp_Rd, file);
}

Gk10_Record* Gk10_Clear_Results(Gk10_Record* r) {
    if (r) r->F_tp_Rd = 0.0;
    return r;
}

void Gk10_Init(Gk10_Record* r) {
    if (!r) return;
    Record_Clear(r);
    r->standard = 1;
    Bolt_Init(&r->bolt);
    Plate_Init(&r->connected_plate);
    // The resistance is multiplied by this count, so leaving it at 0 would give a zero result.
    r->n_s = 1;
    r->tension = 1;
    r->punching = 1;
}

void Gk10_Copy(const Gk10_Record* src, Gk10_Record* dst) {
    Component_Copy(src, dst, Gk10_Init, Gk10_Clear_Results);
}

void Gk10_Set_Safety_Factors(Gk10_Record* r) {
    if (!r) return;
    Annex_Factors_Into(r->standard, {.gamma_M2 = &r->gamma_M2, .gamma_M7 = &r->gamma_M7});
}

void Gk10_Set_Defaults(Gk10_Record* r) {
    if (!r) return;
    // Init wipes the record and sets the standard, so it must run before the bolt and plate
    // defaults and before the factors that depend on that standard.
    Gk10_Init(r);
    Bolt_Plate_Defaults(&r->bolt, &r->connected_plate);
    Gk10_Set_Safety_Factors(r);
}

int Gk10_Check_Input(Gk10_Record* r, FILE* file, int info, int messages) {
    if (!r) return 0;
    // A missing or negative count is set to 1 in the record without being reported as a fault.
    if (r->n_s <= 0) r->n_s = 1;
    int fault = Bolt_Plate_Check(&r->bolt, &r->connected_plate, file, messages);
    return fault ? 1 : 0;
}

void Gk10_Print_Input(const Gk10_Record* r, FILE* file, int part_print, int all) {
    if (!r || !file) return;
    Bolt_Plate_Print(&r->bolt, &r->connected_plate, file, part_print);
    if (r->n_s > 1)
        OLI_Printf(file, "%sAnzahl Schrauben n╬\\s╬r = %d\n"_cp, OLI_Line_Prefix, r->n_s);
    Print_Partial_Factors(file, "Materialsicherheitsbeiwerte:  ",
                          {{"M2", r->gamma_M2}, {"M7", r->gamma_M7}}, r->standard);
}
