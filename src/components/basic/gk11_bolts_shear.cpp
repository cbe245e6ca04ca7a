/*
 * Calculates the shear resistance of a group of bolts and, on request, their tension resistance.
 * Whether the bolt has a controlled preload decides the path: slip resistance if it does, shear of
 * the shank or thread if not. Gk11_Compute fills a temporary Bolted_Connection from the record,
 * takes the value for one bolt from the shared checks and scales it to the group. Tension follows
 * with a second connection, and is reached once shear has succeeded. Both results are stored in
 * newtons.
 */
#include "components/basic/gk11_bolts_shear.h"

#include <cstring>

#include "checks/bolted_connection.h"
#include "checks/fastener_resistance.h"
#include "components/component_records.h"
#include "parts/plate.h"
#include "parts/record_bytes.h"
#include "parts/safety_factors.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 11";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // Keeps the first place in the text occupied, with no record field behind it.
    io.Fixed("reserved", 0);
    io.Line("shear_plane_flags gamma_M2", r.shear_plane_flags, r.gamma_M2);
    io.Part(r.bolt);
    // Version 1 texts hold a complete plate here, which has to be read in full even though just
    // its thickness is kept, as t_p. The return is needed because none of the later fields exist
    // in that version; they keep the values the record had before.
    if (io.Before(2)) {
        // The first format kept the packing plate as a plate section.
        Plate packing;
        Plate_Init(&packing);
        io.Part(packing);
        io.Take(r.t_p, packing.t);
        return;
    }
    io.Items("t_p", r.t_p);
    if (io.Since(3)) io.Items("standard", r.standard);
    if (io.Since(4)) io.Items("n_s", r.n_s);
    io.Line();
    if (io.Since(5)) io.Items("slip_class gamma_M3", r.slip_class, r.gamma_M3);
    if (io.Since(6)) io.Items("tension", r.tension);
    if (io.Since(7)) io.Items("shear_planes", r.shear_planes);
    if (io.Since(8)) io.Line("L_j", r.L_j);
};

constexpr Record_Text kText{kGk11_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk11, kText)

namespace {

const char* Slip_Class_Letter(int slip_class) {
    static const char* const letters[] = {"A", "B", "C", "D"};
    // Values outside the table are pulled to its ends, so -1 prints as A and 7 as D instead of
    // reading past the array.
    return letters[slip_class < 0 ? 0 : slip_class > 3 ? 3 : slip_class];
}

// Both properties are required. This one test selects category C or A in shear and E or D in
// tension, and decides whether slip data and gamma_M3 are printed.
bool Controlled_Preload(const Bolt& b) {
    return b.preloaded && b.slip_resistant;
}

}  // namespace

Component_Status Gk11_Compute(Gk11_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    Gk11_Clear_Results(r);
    const char* x = Times_Sign;
    Safety_Factors sf{};
    sf.gamma_M2 = r->gamma_M2;
    sf.gamma_M3 = r->gamma_M3;
    Bolted_Connection c;
    Init_Bolted_Connection(&c);
    Bolt_Copy(&r->bolt, &c.bolt);
    c.safety_factors = &sf;
    if (r->shear_plane_flags == kGk11_Thread_In_Shear_Plane) c.flags |= kBC_Thread_In_Shear_Plane;
    // A packing thickness up to 0.001 mm counts as none; Gk11_Print_Input uses the same limit, so
    // the print agrees with the calculation.
    c.has_packing = r->t_p > 0.001;
    c.packing_thickness = r->t_p;
    c.joint_length = r->L_j;
    c.shear_planes = r->shear_planes;
    c.slip_class = r->slip_class;
    FILE* out = level >= 1 ? file : nullptr;
    const int n = r->n_s, planes = r->shear_planes;

    double per_bolt = 0.0;
    if (Controlled_Preload(r->bolt)) {
        // Category C: slip resistant at the ultimate limit state (3.9).
        c.shear_category = kShear_Category_C;
        if (out)
            OLI_Printf(out, "%sSchraubenkategorie C (Gleitflächenklasse %s):\n"_cp, OLI_Line_Prefix,
                       Slip_Class_Letter(r->slip_class));
        const int rc = Slip_Resistance_ULS(&c, out, level);
        per_bolt = c.results.f_s_rd;
        // The value decides, not the return code: a resistance near zero ends the calculation even
        // when rc reports no error, and then the general failure status is returned. F_v_Rd is
        // still 0 at this point.
        if (per_bolt < 0.001) return rc ? rc : kComponent_Failed;
        // Multiplied by the bolts but not by the planes. The number of friction surfaces is
        // already a factor in equation (3.9), and shear_planes was handed to the check above.
        r->F_v_Rd = n * per_bolt;
    } else {
        c.shear_category = kShear_Category_A;
        if (file && level >= 2) OLI_Printf(file, "%sSchraubenkategorie A:\n", OLI_Line_Prefix);
        const int rc = Bolt_Shear_Resistance(&c, out, level);
        per_bolt = c.results.f_v_rd;
        if (per_bolt < 0.001) return rc ? rc : kComponent_Failed;
        // Here the value holds for one shear plane, so both counts apply: 60300 N with two bolts
        // and two planes gives 4 x 60300 = 241200 N, printed as 241.20 kN.
        r->F_v_Rd = n * planes * per_bolt;
    }
    if (file) {
        if (level < 1) {
            OLI_Printf(file, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp, OLI_Line_Prefix, r->F_v_Rd * 0.001);
        } else if (n <= 1 && planes > 1) {
            OLI_Printf(file,
                       "%sAbschertragfähigkeit je Schraube (%d-schnittig):  ▓F╬\\v,Rd╬r = "_cp,
                       OLI_Line_Prefix, planes);
            OLI_Printf(file, "%d%s", planes, x);
            OLI_Printf(file, "F╬\\v,Rd╬r = %.2lf kN\n"_cp, r->F_v_Rd * 0.001);
        } else if (n > 1) {
            OLI_Printf(file,
                       "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  ▓F╬\\v,Rd╬r = "
                       "%d%s"_cp,
                       OLI_Line_Prefix, n, "n", planes, n, x);
            if (planes > 1) OLI_Printf(file, "%d%s", planes, x);
            OLI_Printf(file, "F╬\\v,Rd╬r = %.2lf kN\n"_cp, r->F_v_Rd * 0.001);
        }
    }
    Component_Status status = Component_Verdict(r->F_v_Rd, file);
    // After a failed shear check, or when tension is not requested, F_t_Rd keeps the 0 from the
    // start.
    if (status != kComponent_Computed || !r->tension) return status;

    Bolted_Connection t;
    // A fresh connection keeps the packing, joint length and shear settings out of the tension
    // check. The safety factors are shared through the pointer to sf.
    Init_Bolted_Connection(&t);
    Bolt_Copy(&r->bolt, &t.bolt);
    t.safety_factors = &sf;
    const bool E = Controlled_Preload(r->bolt);
    t.tension_category = E ? kTension_Category_E : kTension_Category_D;
    if (file && level >= 2)
        OLI_Printf(file, "%sSchraubenkategorie %s:\n", OLI_Line_Prefix, E ? "E" : "D");
    // A failure is noted but the printing goes on. The last verdict can turn the status to failed,
    // though it does not reset a failure noted here.
    if (Print_Bolt_Tension_Resistance(&t, out, level)) status = kComponent_Failed;
    if (out) OLI_Printf(out, "\n");
    // Shear planes play no part in tension, so the bolt count is the sole multiplier.
    r->F_t_Rd = n * t.results.f_t_rd;
    if (file) {
        if (level < 1)
            OLI_Printf(file, "%sF╬\\t,Rd╬r = %.2lf kN\n"_cp, OLI_Line_Prefix, r->F_t_Rd * 0.001);
        else if (n > 1)
            OLI_Printf(file,
                       "%sZugtragfähigkeit für %d Schrauben:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = "
                       "%.2lf kN\n"_cp,
                       OLI_Line_Prefix, n, n, x, r->F_t_Rd * 0.001);
    }
    if (Component_Verdict(r->F_t_Rd, file) != kComponent_Computed) status = kComponent_Failed;
    return status;
}

Gk11_Record* Gk11_Clear_Results(Gk11_Record* r) {
    if (r) r->F_v_Rd = r->F_t_Rd = 0.0;
    return r;
}

void Gk11_Init(Gk11_Record* r) {
    if (!r) return;
    Record_Clear(r);
    r->standard = 1;
    Bolt_Init(&r->bolt);
    // Both counts are multipliers in Gk11_Compute, so they start at 1; a zero would wipe out the
    // shear resistance.
    r->n_s = 1;
    r->shear_planes = 1;
}

void Gk11_Copy(const Gk11_Record* src, Gk11_Record* dst) {
    Component_Copy(src, dst, Gk11_Init, Gk11_Clear_Results);
}

void Gk11_Set_Safety_Factors(Gk11_Record* r) {
    if (!r) return;
    Annex_Factors_Into(r->standard, {.gamma_M2 = &r->gamma_M2, .gamma_M3 = &r->gamma_M3});
}

void Gk11_Set_Defaults(Gk11_Record* r) {
    if (!r) return;
    // Init clears the record first. It also leaves tension, packing and joint length at 0, so the
    // default is a plain single-shear bolt.
    Gk11_Init(r);
    Bolt_Init_Default(&r->bolt);
    Gk11_Set_Safety_Factors(r);
}

int Gk11_Check_Input(Gk11_Record* r, FILE* file, int info, int messages) {
    if (!r) return 0;
    if (r->n_s <= 0) r->n_s = 1;
    int fault = Bolt_Check(&r->bolt, file, messages);
    // The flag says whether the thread lies in the shear plane. A fit bolt must have it at 0;
    // other bolts may also have kGk11_Thread_In_Shear_Plane. Another value is a fault, since
    // Gk11_Compute would treat it like 0.
    if (r->bolt.fit_bolt
            ? r->shear_plane_flags != 0
            : r->shear_plane_flags != 0 && r->shear_plane_flags != kGk11_Thread_In_Shear_Plane)
        fault = 1;
    return fault ? 1 : 0;
}

void Gk11_Print_Input(const Gk11_Record* r, FILE* file, int part_print, int all) {
    if (!r || !file) return;
    Bolt_Print(&r->bolt, r->shear_plane_flags == kGk11_Thread_In_Shear_Plane ? 1 : 0, 0, file,
               r->tension ? 1 : 2);
    OLI_Printf(file, "%s%d-schnittige Verbindung", OLI_Line_Prefix, r->shear_planes);
    if (r->t_p > 0.001)
        OLI_Printf(file, " mit Futterblech, Blechdicke t╬\\p╬r = %.1lf mm"_cp, r->t_p);
    OLI_Printf(file, "\n");
    if (r->L_j > 0.001)
        OLI_Printf(file, "%sLanger Anschluss mit L╬\\j╬r = %.1lf mm\n"_cp, OLI_Line_Prefix, r->L_j);
    const bool slip = Controlled_Preload(r->bolt);
    if (slip)
        OLI_Printf(file, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp,
                   OLI_Line_Prefix, Slip_Class_Letter(r->slip_class),
                   Slip_Factor_Mu(r->slip_class));
    if (r->n_s > 1)
        OLI_Printf(file, "%sAnzahl Schrauben n╬\\s╬r = %d\n"_cp, OLI_Line_Prefix, r->n_s);
    Print_Partial_Factors(file, "Materialsicherheitsbeiwerte:  ",
                          {{"M2", r->gamma_M2}, {"M3", r->gamma_M3, slip}}, r->standard);
}
