/*
 * Calculates up to three independent resistances of one rectangular plate, for tension,
 * compression and shear, as chosen by three flags in the record. Gk09_Compute clears the old
 * results, then runs each requested check through one shared block that prints the heading, stores
 * the value and notes a failure. Gk09_Check_Input belongs before it, since it rejects bad classes
 * and widths and also fills in a missing length. Reading a saved text goes through that same
 * check.
 */
#include "components/basic/gk09_plate_tension_compression_shear.h"

#include <cstring>

#include "components/basic/gk07_beam_flange_compression.h"
#include "components/component_records.h"
#include "parts/plate.h"
#include "parts/record_bytes.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 9";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    io.Line("tension compression shear cls", r.tension, r.compression, r.shear, r.cls);
    io.Items("b_net b t", r.b_net, r.b, r.t);
    // No record field is tied to this place; the constant keeps the position in the line, so the
    // factors after it stay where existing texts have them.
    io.Fixed("reserved", 0.0);
    io.Items("gamma_M0", r.gamma_M0);
    if (io.Since(2)) io.Items("gamma_M2", r.gamma_M2);
    io.Line();
    io.Part(r.material);
    if (io.Since(3)) io.Items("standard", r.standard);
    if (io.Since(4)) io.Line("b_eff", r.b_eff);
    if (io.Since(5)) io.Line("category_C", r.category_C);
};

// What older versions of the text lack.
constexpr auto Mend = [](Gk09_Record& r, int version) {
    // The length l is not among the file fields, so the check is run here for its side effect of
    // setting l to 2 b when it is missing. It gets no print list and no message flag and its
    // verdict is dropped, so a faulty record is not reported at this point.
    if (version > 0) Gk09_Check_Input(&r, nullptr, 0, 0);
};

constexpr Record_Text kText{kGk09_File_Version, kSection, Fields, Mend};

}  // namespace

JD_COMPONENT_FILE(Gk09, kText)

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

void Annex_Factors(Gk09_Record* r) {
    Annex_Factors_Into(r->standard, {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2});
}

// N_c,Rd of classes 1 to 3 on the gross section, of class 4 on b_eff.
double Compression_Resistance(const Gk09_Record* r, double f_y, FILE* file, int level) {
    const char* x = Times_Sign;
    const bool class4 = r->cls == 4;
    // Class 4 also needs an effective width, which is 0 after Gk09_Init. Without it, or with a
    // class outside 1 to 4, the return value is 0, which the caller hands to the verdict like a
    // calculated resistance.
    const bool known = (r->cls >= 1 && r->cls <= 3) || (class4 && r->b_eff > 0.01);
    if (!known) {
        if (file)
            OLI_Printf(file,
                       "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n"_cp,
                       Pre(), r->cls);
        return 0.0;
    }
    const double width = class4 ? r->b_eff : r->b;
    // With b = 280, t = 8, f_y = 235 and gamma_M0 = 1.0, classes 1 to 3 give 526400 N, printed as
    // 526.40 kN. The area is printed in cm², here 2240 mm² times 0.01 = 22.40.
    const double N = width * r->t * f_y / r->gamma_M0;
    if (!file) return N;
    if (level >= 1)
        OLI_Printf(file, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d: "_cp, Pre(), r->cls);
    else
        OLI_Printf(file, "%sDrucktragfähigkeit "_cp, Pre());
    if (class4)
        OLI_Printf(file, "N╬\\c,Rd╬r = (A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp, x,
                   N * 0.001);
    else
        OLI_Printf(file, "N╬\\c,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp, x, N * 0.001);
    if (level >= 1)
        OLI_Printf(file,
                   class4 ? Printf_Format<const char*, double>(
                                "  mit A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²"_cp)
                          : Printf_Format<const char*, double>("  mit A = b%st = %.2lf cm²"_cp),
                   x, width * r->t * 0.01);
    OLI_Printf(file, "\n");
    return N;
}

}  // namespace

Component_Status Gk09_Compute(Gk09_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    Gk09_Clear_Results(r);
    // The design values of the plate's thickness (EN 1993-1-1 Table 3.1).
    const double f_y = r->material.f_y, f_u = r->material.f_u;
    int status = kComponent_Computed;
    // Runs one check under its own heading, which has to be printed before compute writes its
    // lines. A failed verdict marks the whole component as failed but does not stop the later
    // checks, so the other results are still calculated and printed. The value is returned even
    // then and stored by the caller. With no flag set, no block runs and the status stays computed
    // with zero results.
    auto block = [&](const char* title, auto compute) {
        Indent_Scope in;
        if (level >= 1) Component_Block(file, level, title, "", in);
        const double R = compute();
        if (Component_Verdict(R, file) != kComponent_Computed) status = kComponent_Failed;
        return R;
    };
    if (r->tension)
        r->N_t_Rd = block("Tragfähigkeit eines Blechs mit Zugbeanspruchung"_cp, [&] {
            // Both functions take the same arguments, so the category just selects which one is
            // called.
            auto resistance = r->category_C ? Plate_Print_Tension_Resistance_Category_C
                                            : Plate_Print_Tension_Resistance;
            return resistance(f_y, f_u, r->t, r->b, r->b_net, r->gamma_M0, r->gamma_M2, file,
                              level);
        });
    if (r->compression)
        r->N_c_Rd = block("Tragfähigkeit eines Blechs mit Druckbeanspruchung"_cp,
                          [&] { return Compression_Resistance(r, f_y, file, level); });
    if (r->shear)
        r->V_Rd = block("Tragfähigkeit eines Blechs mit Schubbeanspruchung"_cp, [&] {
            // For shear, b and b_net are read as the plate height before and after the hole
            // deduction, not as widths.
            return Plate_Print_Shear_Resistance(f_y, f_u, r->t, r->b, r->b_net, r->gamma_M0,
                                                r->gamma_M2, file, level, "b");
        });
    return status;
}

Gk09_Record* Gk09_Clear_Results(Gk09_Record* r) {
    if (r) r->N_t_Rd = r->N_c_Rd = r->V_Rd = 0.0;
    return r;
}

void Gk09_Init(Gk09_Record* r) {
    if (!r) return;
    Record_Clear(r);
    r->standard = 1;
    Material_Init(&r->material);
}

void Gk09_Copy(const Gk09_Record* src, Gk09_Record* dst) {
    Component_Copy(src, dst, Gk09_Init, Gk09_Clear_Results);
}

void Gk09_Set_Safety_Factors(Gk09_Record* r) {
    if (r) Annex_Factors(r);
}

void Gk09_Set_Defaults(Gk09_Record* r) {
    if (!r) return;
    // Init must come first because it zeroes the record. It leaves b_eff at 0, so choosing class 4
    // later also means entering an effective width.
    Gk09_Init(r);
    Material_Init_Default(&r->material);
    r->tension = 1;
    r->compression = 0;
    r->shear = 1;
    r->t = 8.0;
    r->cls = 1;
    r->b = 280.0;
    r->l = 560.0;
    r->b_net = 236.0;
    Annex_Factors(r);
}

int Gk09_Check_Input(Gk09_Record* r, FILE* file, int, int messages) {
    if (!r) return 0;
    int fault = 0;
    if (r->t < 0.01 || r->b < 0.01) fault = 1;
    // The check changes the record here: a missing length becomes twice the width, for instance
    // 560 for b = 280. This is not counted as a fault.
    if (r->l < 0.01) r->l = 2.0 * r->b;
    if (r->compression && (r->cls < 1 || r->cls > 4)) {
        fault = 1;
        if (file) OLI_Printf(file, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, Pre(), r->cls);
        if (messages) PrintMessage("Querschnittsklasse %d nicht zulässig!"_cp, r->cls);
    }
    // The net width matters here for tension, and 0.01 mm of rounding is tolerated: with b = 280,
    // a b_net of 280.005 passes and 280.02 is a fault.
    if (r->tension && r->b_net - 0.01 > r->b) {
        fault = 1;
        if (file)
            OLI_Printf(file, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n",
                       Pre());
        if (messages)
            PrintMessage("%s", "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
    }
    fault |= Material_Check(&r->material, r->t, file, messages, "");
    return fault ? 1 : 0;
}

void Gk09_Print_Input(const Gk09_Record* r, FILE* file, int part_print, int) {
    if (!r || !file) return;
    OLI_Printf(file, "%sBlechdicke t = %.1lf mm", Pre(), r->t);
    if (r->tension || r->compression) OLI_Printf(file, ",  Blechbreite b = %.1lf mm", r->b);
    if (r->tension) OLI_Printf(file, ",  Netto-Breite b╬\\net╬r = %.1lf mm"_cp, r->b_net);
    if (r->compression && r->cls == 4)
        OLI_Printf(file, ",  wirksame Breite b╬\\eff╬r = %.1lf mm"_cp, r->b_eff);
    // With shear alone the same two fields are printed as heights. Together with tension or
    // compression, b has already been printed as the width.
    if (r->shear && !r->tension && !r->compression) {
        OLI_Printf(file, ",  Blechhöhe h = %.1lf mm"_cp, r->b);
        OLI_Printf(file, ",  Blechhöhe unter Lochabzug h╬\\net╬r = %.1lf mm"_cp, r->b_net);
    }
    OLI_Printf(file, "\n");
    if (r->tension && r->category_C)
        OLI_Printf(file, "%sgleitfeste Verbindung (Schraubenkategorie C)\n", Pre());
    if (r->compression)
        OLI_Printf(file, "%sQuerschnittsklasse %d ╬S(%s)\n"_cp, Pre(), r->cls,
                   Section_Class_Text(r->cls));
    Material_Print(&r->material, file, 0, part_print, "");
    // True when tension or shear is requested, the two checks that are given gamma_M2. Compression
    // alone divides by gamma_M0, so the heading is then singular and M2 is left out.
    const bool welds = r->tension || r->shear;
    Print_Partial_Factors(
        file, welds ? "Materialsicherheitsbeiwerte:  " : "Materialsicherheitsbeiwert:  ",
        {{"M0", r->gamma_M0}, {"M2", r->gamma_M2, welds}}, r->standard);
}
