#include "components/basic/gk12_plate_bearing.h"

#include <cstddef>
#include <cstring>

#include "checks/bolted_check_rule.h"
#include "checks/bolted_connection.h"
#include "checks/fastener_resistance.h"
#include "components/component_memo.h"
#include "components/component_records.h"
#include "parts/record_bytes.h"
#include "parts/safety_factors.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 12";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    io.Fixed("reserved", 0);
    io.Line("gamma_M2", r.gamma_M2);
    io.Line("e_1 e_2 p_1 p_2", r.e_1, r.e_2, r.p_1, r.p_2);
    io.Part(r.bolt);
    io.Part(r.connected_plate);
    if (io.Before(2)) {
        Plate dropped;
        Plate_Init(&dropped);
        io.Part(dropped);
    }
    if (io.Since(3)) io.Items("standard", r.standard);
    if (io.Since(4)) io.Items("n_s2", r.n_s2);
    if (io.Since(5)) io.Items("single_lap t_p", r.single_lap, r.t_p);
    if (io.Since(6)) io.Line("shear_planes n_s1", r.shear_planes, r.n_s1);
};

// What older versions of the text lack.
constexpr auto Mend = [](Gk12_Record& r, int version) {
    if (version >= 5 && version < 7) r.single_lap = 1;
    if (version < 6) {
        // Older files held one row count: a given pitch means two rows.
        if (r.p_1 > 0.01) {
            r.n_s1 = 2;
            PrintMessage("%s",
                         "Jetzt besteht die Möglichkeit, die gesamte "
                         "Schraubenanzahl in Längs- und Querrichtung "
                         "festzulegen.\nBitte überprüfen Sie ggf. die "
                         "Eingabe der Belastung."_cp);
        } else {
            r.n_s1 = 1;
        }
    }
};

constexpr Record_Text kText{kGk12_File_Version, kSection, Fields, Mend};

}  // namespace

JD_COMPONENT_FILE(Gk12, kText)

namespace {

// The bearing of the bolts of record r, its result cleared.
Component_Status Compute_Cleared(Gk12_Record* r, FILE* file, int level) {
    Safety_Factors sf{};
    sf.gamma_M2 = r->gamma_M2;
    Bolted_Connection c;
    Init_Bolted_Connection(&c);
    Bolt_Copy(&r->bolt, &c.bolt);
    Plate_Copy(&r->connected_plate, &c.plate1);
    Plate_Copy(&r->connected_plate, &c.plate2);
    c.safety_factors = &sf;
    c.has_packing = r->t_p > 0.001;
    c.packing_thickness = r->t_p;
    c.p1 = r->p_1;
    c.p2 = r->p_2;
    c.shear_planes = r->shear_planes;
    if (r->single_lap && r->shear_planes == 1 && r->n_s1 == 1 && r->p_1 < 0.01)
        c.flags |= kBC_One_Row_Limit;

    Component_Status status = kComponent_Computed;
    const int n_1 = r->n_s1, n_2 = r->n_s2;
    FILE* out = level >= 1 ? file : nullptr;
    for (int row = 0; row < n_1; ++row) {
        Indent_Scope in;
        if (file && level >= 2 && n_1 > 1) {
            OLI_Printf(file, "%sSchraubenreihe %d:\n", OLI_Line_Prefix, row + 1);
            in.Add(file);
        }
        // The first row has the end distance e_1; the others are inner rows.
        c.e1_1 = c.e1_2 = row == 0 ? r->e_1 : 0.0;
        for (int k = 0; k < n_2; ++k) {
            // The outer bolts have the edge distance e_2, those between are inner.
            c.e2 = k == 0 || k == n_2 - 1 ? r->e_2 : 0.0;
            if (out && n_2 > 1) {
                OLI_Printf(out, "%sSchraube %d: ", OLI_Line_Prefix, k + 1);
                if (level >= 2) OLI_Printf(out, "\n");
            }
            if (Bolt_Bearing_Resistance(&c, out, level, 1)) {
                status = kComponent_Failed;
                break;
            }
            r->F_b_Rd += c.results.f_b_rd_1;
        }
    }
    if (file) {
        const bool several = n_1 * n_2 > 1;
        if (level < 1) {
            OLI_Printf(file, "%s%sF╬\\b,Rd"_cp, OLI_Line_Prefix, several ? "▓"_cp : "");
            if (r->row_number > 0) OLI_Printf(file, ",%d", r->row_number);
            OLI_Printf(file, "╬r = %.2lf kN\n"_cp, r->F_b_Rd * 0.001);
        } else if (several) {
            OLI_Printf(file,
                       "%sLochleibungstragfähigkeit für %dx%d Schrauben:  ▓F╬\\b,Rd╬r = %.2lf "
                       "kN\n"_cp,
                       OLI_Line_Prefix, n_1, n_2, r->F_b_Rd * 0.001);
        }
    }
    if (Component_Verdict(r->F_b_Rd, file) != kComponent_Computed) status = kComponent_Failed;
    return status;
}

// The records of one joint share bolt, ply and factors; they differ in
// the row: its counts, distances and number come first in the compare.
// Every byte before the result F_b_Rd is an input, left as given.
struct Same_Row {
    static constexpr bool kInputs = true;
    bool operator()(const Gk12_Record& a, const Gk12_Record& b) const {
        return Same_Range(a, b, offsetof(Gk12_Record, n_s1), offsetof(Gk12_Record, F_b_Rd)) &&
               Same_Range(a, b, 0, offsetof(Gk12_Record, n_s1));
    }
    static void Take(Gk12_Record& to, const Gk12_Record& from) {
        Copy_Range(to, from, offsetof(Gk12_Record, F_b_Rd), sizeof(Gk12_Record));
    }
};
static_assert(offsetof(Gk12_Record, F_b_Rd) + sizeof(double) == sizeof(Gk12_Record));

}  // namespace

// The record holds geometry, material and factors alone, no design force
// (EN 1993-1-8 Table 3.4): a silent computation of a record seen before
// takes the result kept from then (components/component_memo.h).
Component_Status Gk12_Compute(Gk12_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    Gk12_Clear_Results(r);
    // Room for the rows of a combination: end plate and column flange of
    // every shear row on both sides, for either sign of the shear force.
    static Component_Memo<Gk12_Record, 32, Same_Row> memo;
    return Component_Memo_Compute(memo, r, file, level, Compute_Cleared);
}

Gk12_Record* Gk12_Clear_Results(Gk12_Record* r) {
    if (r) r->F_b_Rd = 0.0;
    return r;
}

void Gk12_Init(Gk12_Record* r) {
    if (!r) return;
    Record_Clear(r);
    r->standard = 1;
    Bolt_Init(&r->bolt);
    Plate_Init(&r->connected_plate);
    r->n_s1 = 1;
    r->n_s2 = 2;
    r->single_lap = 1;
    r->shear_planes = 1;
}

void Gk12_Copy(const Gk12_Record* src, Gk12_Record* dst) {
    Component_Copy(src, dst, Gk12_Init, Gk12_Clear_Results);
}

void Gk12_Set_Safety_Factors(Gk12_Record* r) {
    if (!r) return;
    Annex_Factors_Into(r->standard, {.gamma_M2 = &r->gamma_M2});
}

void Gk12_Set_Defaults(Gk12_Record* r) {
    if (!r) return;
    Gk12_Init(r);
    Bolt_Plate_Defaults(&r->bolt, &r->connected_plate);
    r->n_s1 = 2;
    r->n_s2 = 2;
    r->e_1 = 40.0;
    r->e_2 = 30.0;
    r->p_1 = 120.0;
    r->p_2 = 80.0;
    Gk12_Set_Safety_Factors(r);
}

int Gk12_Check_Input(Gk12_Record* r, FILE* file, int info, int messages) {
    if (!r) return 0;
    if (r->n_s1 <= 0) r->n_s1 = 1;
    if (r->n_s2 <= 0) r->n_s2 = 1;
    r->row_number = 0;
    int fault = Bolt_Plate_Check(&r->bolt, &r->connected_plate, file, messages);
    if ((r->n_s1 >= 2 && r->p_1 < 0.01) || (r->n_s2 >= 2 && r->p_2 < 0.01)) fault = 1;
    return fault ? 1 : 0;
}

void Gk12_Print_Input(const Gk12_Record* r, FILE* file, int part_print, int all) {
    if (!r || !file) return;
    Bolt_Plate_Print(&r->bolt, &r->connected_plate, file, part_print);
    OLI_Printf(file, "%s%d-schnittige Verbindung", OLI_Line_Prefix, r->shear_planes);
    if (r->t_p != 0.0)
        OLI_Printf(file, "%s t╬\\p╬r = %.1lf mm"_cp, " mit Futterblech, Blechdicke", r->t_p);
    OLI_Printf(file, "\n");
    if (r->e_1 > 0.001 || r->p_1 > 0.001) {
        OLI_Printf(file, "%sLochleibung in Kraftrichtung:\n", OLI_Line_Prefix);
        Indent_Scope in;
        in.Add(file);
        if (r->n_s1 > 1)
            OLI_Printf(file, "%sAnzahl Schraubenreihen n╬\\s1╬r = %d\n"_cp, OLI_Line_Prefix,
                       r->n_s1);
        OLI_Printf(file, "%sRandabstand e╬\\1╬r = %.1lf mm"_cp, OLI_Line_Prefix, r->e_1);
        if (r->p_1 > 0.001) OLI_Printf(file, ",  Lochabstand p╬\\1╬r = %.1lf mm"_cp, r->p_1);
        OLI_Printf(file, "\n");
        if (r->single_lap && r->shear_planes == 1 && r->n_s1 == 1 && r->p_1 < 0.01)
            OLI_Printf(file, "%seinschnittige Verbindung mit einer Schraubenreihe\n",
                       OLI_Line_Prefix);
    }
    if (r->e_2 > 0.001 || r->p_2 > 0.001) {
        OLI_Printf(file, "%sLochleibung quer zur Kraftrichtung:\n", OLI_Line_Prefix);
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\s2╬r = %d\n"_cp, OLI_Line_Prefix,
                   r->n_s2);
        OLI_Printf(file, "%sRandabstand e╬\\2╬r = %.1lf mm"_cp, OLI_Line_Prefix, r->e_2);
        if (r->p_2 > 0.001) OLI_Printf(file, ",  Lochabstand p╬\\2╬r = %.1lf mm"_cp, r->p_2);
        OLI_Printf(file, "\n");
    }
    Print_Partial_Factors(file, "Materialsicherheitsbeiwert:  ", {{"M2", r->gamma_M2}},
                          r->standard);
}
