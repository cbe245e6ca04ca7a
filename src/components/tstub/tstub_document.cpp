// T-stubs of the stand-alone check (see tstub_document.h).
#include "components/tstub/tstub_document.h"

#include <cstdio>

#include "checks/bolted_check_rule.h"
#include "components/basic_component.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/text_utils.h"

// Copies, saves, loads, prepares and prints the T-stub records of the stand-alone check.
// TStub_Write and Read_Text are the two halves of one text format: the same values in the same
// order, headed by a file version and a geometry version that tell the reader which fields an
// older record lacks. Before a check, the two Prepare functions hand the options of the document
// to its tension or compression T-stub. TStub_Print_Input lists the input in German, its wording
// chosen by lengths_given, kind and the bolts per row. A new input field therefore has to be
// considered in the copy, the writer, the reader and the listing.
void TStub_Copy(const TStub* s, TStub* t) {
    if (!t) return;
    // The reset comes before the test of s, so a null source leaves a freshly initialised target,
    // and fields not listed below keep their initial values. It also runs before anything is read
    // from s, so source and target must be different objects.
    TStub_Init(t);
    if (!s) return;
    t->n_sr = s->n_sr;
    t->n_b = s->n_b;
    t->single = s->single;
    t->inner = s->inner;
    t->stiffener = s->stiffener;
    t->stiffened_overhang = s->stiffened_overhang;
    t->e = s->e;
    t->p = s->p;
    t->m = s->m;
    t->m_2 = s->m_2;
    t->e_1 = s->e_1;
    t->m_1 = s->m_1;
    t->w_x = s->w_x;
    t->b_p = s->b_p;
    t->w = s->w;
    t->b_st = s->b_st;
    t->a_st = s->a_st;
    t->four_bolt_method = s->four_bolt_method;
    t->lengths_given = s->lengths_given;
    t->check_mode = s->check_mode;
    Plate_Copy(&s->flange, &t->flange);
    Plate_Copy(&s->stiffener_plate, &t->stiffener_plate);
    t->t_bp = s->t_bp;
    Bolt_Copy(&s->bolt, &t->bolt);
    t->backing = s->backing;
    t->kind = s->kind;
    t->method = s->method;
    // Copies all slots, not just the first n_b, so the target holds the same loads if its row
    // count is raised later.
    for (int i = 0; i < kTStub_Max_Rows; ++i) t->F_t_Ed[i] = s->F_t_Ed[i];
    t->t_2 = s->t_2;
    t->t_w = s->t_w;
    t->ih2 = s->ih2;
    t->weld_check_off = s->weld_check_off;
    t->l_stub = s->l_stub;
    t->one_bolt = s->one_bolt;
}

// Returns 1 at the first write that is seen to fail, with the earlier values already in the file,
// so after a failure the caller holds a partial record. The order of the values is the format:
// Read_Text takes them back by position, without names.
int TStub_Write(FILE* file, const TStub* t) {
    if (!file || !t) return 1;
    if (std::fprintf(file, " %d\n", kTStub_File_Version) < 0) return 1;
    if (std::fprintf(file, " %d\n", kTStub_Geometry_Version) < 0) return 1;
    if (std::fprintf(file, " %d %d %d\n", t->lengths_given, t->inner, t->stiffener) < 0) return 1;
    if (std::fprintf(file, " %lf %lf", t->sum_l_eff_1, t->sum_l_eff_2) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %d %lf %lf %lf %lf %lf\n", t->e, t->e_1, t->n_b, t->p, t->m,
                     t->b_p, t->m_2, t->m_1) < 0)
        return 1;
    if (std::fprintf(file, " %d", t->single) < 0) return 1;
    if (std::fprintf(file, " %d %lf %lf %lf", t->n_sr, t->w, t->b_st, t->a_st) < 0) return 1;
    if (std::fprintf(file, " %d", t->four_bolt_method) < 0) return 1;
    if (std::fprintf(file, " %lf", t->w_x) < 0) return 1;
    if (std::fprintf(file, " %d\n", t->stiffened_overhang) < 0) return 1;
    if (Plate_Write(file, &t->flange)) return 1;
    // Only the thickness of the backing plate is kept in the T-stub, but the format holds a whole
    // plate record here. A temporary plate with initial values and t_bp fills that place, and the
    // reader unpacks it the same way.
    Plate backing;
    Plate_Init(&backing);
    backing.t = t->t_bp;
    if (Plate_Write(file, &backing)) return 1;
    if (Bolt_Write(file, &t->bolt)) return 1;
    // The load of the first row is written unconditionally, since the reader expects it in each
    // version; the loop below adds rows 2 to n_b. With n_b = 3 this line writes slot 0 and the
    // loop writes slots 1 and 2.
    if (std::fprintf(file, " %d %d %lf", t->kind, t->method, t->F_t_Ed[0]) < 0) return 1;
    // Caps the count at the slots of F_t_Ed, so a larger n_b cannot index past the array.
    const int rows = t->n_b < kTStub_Max_Rows ? t->n_b : kTStub_Max_Rows;
    for (int i = 1; i < rows; ++i)
        if (std::fprintf(file, " %lf", t->F_t_Ed[i]) < 0) return 1;
    std::fprintf(file, "\n");
    if (std::fprintf(file, " %d", t->backing) < 0) return 1;
    if (std::fprintf(file, " %lf\n", t->t_2) < 0) return 1;
    if (Plate_Write(file, &t->stiffener_plate)) return 1;
    if (std::fprintf(file, " %lf %d %d %d %d\n", t->t_w, t->ih2, t->weld_check_off, t->l_stub,
                     t->one_bolt) < 0)
        return 1;
    return 0;
}

namespace {

// The record's name in the message of a failed read.
constexpr const char* kSection = "T-Stummel";

// Stores straight into t and returns 1 at the first fault, leaving the fields read so far changed;
// TStub_Read is the entry for callers. Two versions steer it: g decides on the geometry fields
// from single to stiffened_overhang, v on what follows the bolt. Where a version lacks a field, it
// is either set to a substitute here or keeps the value t came in with.
int Read_Text(FILE* file, TStub* t) {
    int v = 0, g = 0;
    if (Component_Read_Version(file, kTStub_File_Version, &v, kSection) ||
        Component_Read_Version(file, kTStub_Geometry_Version, &g, kSection))
        return 1;
    if (Read_Fields(file, kSection,
                    {Int_Field("lengths_given", &t->lengths_given), Int_Field("inner", &t->inner),
                     Int_Field("stiffener", &t->stiffener)}))
        return 1;
    if (Read_Fields(file, kSection,
                    {Real_Field("sum_l_eff_1", &t->sum_l_eff_1),
                     Real_Field("sum_l_eff_2", &t->sum_l_eff_2)}))
        return 1;
    long n_b = 0;  // read wide: a count beyond int must not wrap into the range
    if (Read_Fields(file, kSection, {Real_Field("e", &t->e), Real_Field("e_1", &t->e_1)}) ||
        std::fscanf(file, "%ld", &n_b) != 1 ||
        Read_Fields(file, kSection,
                    {Real_Field("p", &t->p), Real_Field("m", &t->m), Real_Field("b_p", &t->b_p),
                     Real_Field("m_2", &t->m_2), Real_Field("m_1", &t->m_1)}))
        return 1;
    // The row count sizes the loads read below: at most the 20 slots.
    if (n_b < 1 || n_b > kTStub_Max_Rows)
        return Section_Read_Fault(kSection, "Anzahl der Schraubenreihen nicht in 1 bis 20");
    t->n_b = int(n_b);
    // Each geometry version adds to the fields of the one before, so the tests build up. A record
    // with g = 2 supplies single, n_sr, w, b_st and a_st, while four_bolt_method, w_x and
    // stiffened_overhang stay as they were in t.
    if (g >= 1 && Read_Fields(file, kSection, {Int_Field("single", &t->single)})) return 1;
    if (g >= 2 &&
        Read_Fields(file, kSection, {Int_Field("n_sr", &t->n_sr), Real_Field("w", &t->w)}))
        return 1;
    if (g >= 2 &&
        Read_Fields(file, kSection, {Real_Field("b_st", &t->b_st), Real_Field("a_st", &t->a_st)}))
        return 1;
    if (g >= 3 &&
        Read_Fields(file, kSection, {Int_Field("four_bolt_method", &t->four_bolt_method)}))
        return 1;
    if (g >= 4 && Read_Finite_Real(file, &t->w_x, kSection, "w_x")) return 1;
    if (g >= 5 &&
        Read_Fields(file, kSection, {Int_Field("stiffened_overhang", &t->stiffened_overhang)}))
        return 1;
    if (Plate_Read(file, &t->flange)) return 1;
    // The counterpart of the temporary plate in TStub_Write: the full record must be consumed to
    // reach the bolt behind it, although only its thickness is used.
    Plate backing;
    Plate_Init(&backing);
    if (Plate_Read(file, &backing)) return 1;
    t->t_bp = backing.t;
    if (Bolt_Read(file, &t->bolt)) return 1;
    if (Read_Fields(file, kSection,
                    {Int_Field("kind", &t->kind), Int_Field("method", &t->method),
                     Real_Field("F_t_Ed", &t->F_t_Ed[0])}))
        return 1;
    // Version 0 holds a single load whatever its row count, so reading more would swallow the
    // values behind it. The range check on n_b above keeps i within the array.
    if (v >= 1)
        for (int i = 1; i < n_b; ++i)
            if (Read_Finite_Real(file, &t->F_t_Ed[i], kSection, "F_t_Ed")) return 1;
    if (v <= 1) {
        // These files kept the flange length in the width.
        t->flange.l = t->flange.b;
        // Cleared only after the length has been taken from it; in the other order the length
        // would be lost.
        t->flange.b = 0.0;
    }
    // Up to version 2 there is no backing flag, so it is derived from the thickness: t_bp = 8
    // gives 1, t_bp = 0 gives 0. Version 3 brings the flag, and t_2 follows from version 4 on.
    if (v <= 2) {
        t->backing = t->t_bp > 0.1;
        t->t_2 = 0.0;
    } else {
        if (Read_Fields(file, kSection, {Int_Field("backing", &t->backing)})) return 1;
        if (v == 3)
            t->t_2 = 0.0;
        else if (Read_Finite_Real(file, &t->t_2, kSection, "t_2"))
            return 1;
    }
    if (v >= 5) {
        if (Plate_Read(file, &t->stiffener_plate)) return 1;
        if (Read_Fields(file, kSection, {Real_Field("t_w", &t->t_w), Int_Field("ih2", &t->ih2)}))
            return 1;
    } else {
        // Before version 5 the stiffener had no plate record. Its length is taken from b_st, which
        // must already have been read with the geometry fields; the other plate values are the
        // initial ones, and t_w is left alone.
        Plate_Init(&t->stiffener_plate);
        t->stiffener_plate.l = t->b_st;
        t->ih2 = 0;
    }
    if (v >= 6) {
        if (Read_Fields(file, kSection, {Int_Field("weld_check_off", &t->weld_check_off)}))
            return 1;
    } else {
        // Older records get 1 here, not 0, so a T-stub loaded from them comes in with the weld
        // check switched off.
        t->weld_check_off = 1;
    }
    // Neither l_stub nor one_bolt gets a substitute for older records: both then keep the value t
    // had on entry.
    if (v >= 7 && Read_Fields(file, kSection, {Int_Field("l_stub", &t->l_stub)})) return 1;
    if (v == 8 && Read_Fields(file, kSection, {Int_Field("one_bolt", &t->one_bolt)})) return 1;
    return 0;
}

}  // namespace

// Hands Read_Text to Read_Committed instead of calling it on t directly, because Read_Text stops
// midway on a fault with part of the fields already overwritten.
int TStub_Read(FILE* file, TStub* t) {
    return Read_Committed(file, t, kSection, Read_Text);
}

namespace {

// The options of the document that a T-stub in tension or in compression
// takes before its check.
template <class Stub>
void Take_Document_Options(TStub_Check_Document& d, Stub& t) {
    t.owner_option = d.owner_option;
    t.loads = d.loads_option;
    t.summary = 1;
    // Points into the document instead of copying, so later changes of the factors are seen by the
    // T-stub. The document must outlive the use of the pointer, and a T-stub copied elsewhere with
    // this pointer would still refer to the old document.
    t.safety_factors = &d.factors;
}

}  // namespace

// Options are copied at the time of the call, so it has to run again after the document's options
// change and before the check. It returns its argument, null included, so that the call can be
// nested in another.
TStub_Check_Document* TStub_Prepare(TStub_Check_Document* d) {
    if (!d) return d;
    TStub& t = d->tstub;
    Take_Document_Options(*d, t);
    t.ultimate = 0;
    t.weld_formula = 1;
    return d;
}

TStub_Check_Document* TStub_Compression_Prepare(TStub_Check_Document* d) {
    if (!d) return d;
    TStub_Compression& t = d->compression;
    Take_Document_Options(*d, t);
    // With c_2 given, the effective area follows from the flange: c_1 = 20, c_2 = 30 and t_s = 10
    // give b_eff = 60 mm, over the plate width as l_eff. Otherwise both are set to zero, so that
    // lengths of an earlier run with c_2 do not linger.
    if (t.c_2 > 0.1) {
        t.l_eff = t.plate.b;
        t.b_eff = t.c_1 + t.c_2 + t.t_s;
    } else {
        t.l_eff = t.b_eff = 0.0;
    }
    return d;
}

// The stored l_stub counts only with given lengths or for the extended part. For a column flange
// with lengths_given = 0 the result is 0 even when l_stub is set, so ask this function rather than
// the field. A null T-stub gives 0.
int TStub_Option_Set(const TStub* t) {
    return t && t->l_stub && (t->lengths_given || t->kind == kTStub_Extended_Part) ? 1 : 0;
}

namespace {

constexpr Printf_Format<const char*, double> kE_Line =
    "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n";
constexpr Printf_Format<const char*, double> kM_Line =
    "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n";
constexpr Printf_Format<const char*, double> kW_Line =
    "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n";

// The rows of the T-stub: one alone, or their number, pitch and grouping;
// next_to_row and next_to_group name the stiffener beside them.
void Print_Rows(const TStub* t, FILE* file, const char* next_to_row,
                Printf_Format<const char*> next_to_group, int bolts) {
    const char* pre = OLI_Line_Prefix;
    const bool stiff = t->stiffener;
    // A count of 0 is treated like one row and also printed as n_r = 1.
    if (t->n_b <= 1) {
        OLI_Printf(file,
                   "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet "
                   "(n╬\\b╬r = 1)\n"_cp,
                   pre);
        OLI_Printf(file, "%s%s Schraubenreihe", pre, t->inner ? "innere" : "äußere"_cp);
        // next_to_row is a fragment that continues the line begun above, which is why the line
        // break comes separately. next_to_group, used further down, is a full line with its own
        // prefix and line break.
        if (stiff) OLI_Printf(file, "%s", next_to_row);
        OLI_Printf(file, "\n");
        return;
    }
    if (bolts)
        OLI_Printf(file, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n"_cp, pre,
                   t->n_sr, t->n_b);
    else
        OLI_Printf(file, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n"_cp, pre,
                   t->n_b);
    OLI_Printf(file, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", pre, t->p);
    OLI_Printf(file, "%sSchraubenreihe %s betrachtet\n", pre,
               t->single ? "einzeln" : "als Teil einer Gruppe von Schraubenreihen");
    if (stiff) OLI_Printf(file, next_to_group, pre);
}

// The distances and effective lengths the user gave for the T-stub.
void Print_Given_Lengths(const TStub* t, FILE* file) {
    const char* pre = OLI_Line_Prefix;
    const bool four = t->n_sr == 4;
    const bool stiff = t->stiffener;
    // With four bolts per row the same e and m are described by the end plate edge and the beam
    // web, and the bolt spacing w comes on top; m_2 matters only beside a stiffener.
    if (!four) {
        OLI_Printf(file, kE_Line, pre, t->e);
        OLI_Printf(file, kM_Line, pre, t->m);
    } else {
        OLI_Printf(file, kW_Line, pre, t->w);
        OLI_Printf(file,
                   "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = "
                   "%.1lf mm\n",
                   pre, t->e);
        OLI_Printf(file,
                   "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf "
                   "mm\n"_cp,
                   pre, t->m);
        if (stiff)
            OLI_Printf(file,
                       "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers "
                       "m╬\\2╬r = %.1lf mm\n"_cp,
                       pre, t->m_2);
    }
    OLI_Printf(file, "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n"_cp,
               pre, t->sum_l_eff_1);
    OLI_Printf(file, "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n"_cp,
               pre, t->sum_l_eff_2);
}

// The wording of the T-stub's distances on an end plate between the beam
// flanges and on a column flange.
struct Distance_Wording {
    // Both tables below fill these members by position, so their order must not change without the
    // tables. Each distance format takes the line prefix and then one length in mm.
    Printf_Format<const char*, double> edge, end;
    bool end_if_given;  // e1 printed only where it is given (above 0.1 mm)
    Printf_Format<const char*, double> web, stiffener, web_thickness;
    const char* next_to_row;
    Printf_Format<const char*> next_to_group;
    int bolts;  // 1: the bolts per row printed with the number of rows
};

constexpr Distance_Wording kEnd_Plate_Wording = {
    "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n",
    "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) "
    "e╬\\1╬r = %.1lf mm\n"_cp,
    true,
    "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n"_cp,
    "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n"_cp,
    "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n"_cp,
    " neben dem Trägerzugflansch"_cp,
    "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"_cp,
    0};

constexpr Distance_Wording kColumn_Flange_Wording = {
    "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n"_cp,
    "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) "
    "e╬\\1╬r = %.1lf mm\n"_cp,
    false,
    "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n"_cp,
    "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = "
    "%.1lf mm\n"_cp,
    "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n"_cp,
    " neben einer Steife",
    "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n",
    1};

// The distances of the T-stub taken from the joint: of the extended part
// of an end plate, of the end plate between the flanges, of the column
// flange.
void Print_Joint_Distances(const TStub* t, FILE* file) {
    const char* pre = OLI_Line_Prefix;
    const bool four = t->n_sr == 4;
    const bool stiff = t->stiffener;
    if (four) {
        if (t->kind == kTStub_Extended_Part)
            OLI_Printf(file, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n"_cp, pre,
                       t->a_st);
        OLI_Printf(file, kW_Line, pre, t->w);
    }
    if (t->kind == kTStub_Extended_Part) {
        // The extended part borrows only this edge line from the end plate wording, so a change of
        // that text shows in both listings. It prints no row lines, as Print_Rows is called in the
        // other branch only.
        OLI_Printf(file, kEnd_Plate_Wording.edge, pre, t->e);
        OLI_Printf(file,
                   "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = "
                   "%.1lf mm\n"_cp,
                   pre, t->e_1);
        OLI_Printf(file,
                   "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs "
                   "m╬\\1╬r = %.1lf mm\n"_cp,
                   pre, t->m_1);
    } else {
        // Any kind that is neither the extended part nor the end plate gets the column flange
        // wording.
        const Distance_Wording& w =
            t->kind == kTStub_End_Plate ? kEnd_Plate_Wording : kColumn_Flange_Wording;
        OLI_Printf(file, w.edge, pre, t->e);
        // With e_1 = 0 the end plate prints no line, while the column flange prints 0.0 mm.
        if (!w.end_if_given || t->e_1 > 0.1) OLI_Printf(file, w.end, pre, t->e_1);
        OLI_Printf(file, w.web, pre, t->m);
        if (stiff) OLI_Printf(file, w.stiffener, pre, t->m_2);
        if (four) OLI_Printf(file, w.web_thickness, pre, t->t_w);
        Print_Rows(t, file, w.next_to_row, w.next_to_group, w.bolts);
    }
}

// The parameters of the check: what is checked, the bolts per row, the
// method and the T-stub's distances.
void Print_Check_Parameters(const TStub* t, FILE* file) {
    const char* pre = OLI_Line_Prefix;
    const bool four = t->n_sr == 4;
    if (!t->lengths_given) {
        if (t->kind == kTStub_Column_Flange)
            OLI_Printf(file, "%sNachweis des Stützenflanschs\n"_cp, pre);
        else if (t->kind == kTStub_End_Plate)
            OLI_Printf(file,
                       "%sNachweis des Anschlussblechs (Stirnblech) zwischen den "
                       "Trägerflanschen\n"_cp,
                       pre);
        else
            OLI_Printf(file,
                       "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"_cp,
                       pre);
    }
    if (four) {
        OLI_Printf(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d"_cp, pre, 4);
        if (t->inner && t->stiffener) OLI_Printf(file, " (%s-Anschluss)", t->ih2 ? "IH2" : "IH4");
        OLI_Printf(file, "\n");
        OLI_Printf(file, "%sBerechnungsmethode nach %s", pre,
                   TStub_Four_Bolt_Reference(t->four_bolt_method));
        OLI_Printf(file, "\n");
    } else {
        OLI_Printf(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n"_cp, pre, t->n_sr);
    }
    // method counts from 0 and is printed from 1, so a stored 0 appears as Verfahren 1. With four
    // bolts per row it is shown only for four_bolt_method 1.
    if (!four || t->four_bolt_method == 1)
        OLI_Printf(file, "%sAnwendung von Verfahren %d\n", pre, t->method + 1);

    if (t->lengths_given)
        Print_Given_Lengths(t, file);
    else
        Print_Joint_Distances(t, file);
    // Asks TStub_Option_Set instead of l_stub, so that an option which does not apply to this
    // T-stub is not listed.
    if (TStub_Option_Set(t))
        OLI_Printf(file, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n"_cp,
                   pre);
    if (t->kind == kTStub_Extended_Part && !four && t->one_bolt && t->loads)
        OLI_Printf(file, "%sNachweis für nur eine Schraube im Überstand\n"_cp, pre);
    OLI_Printf(file, "\n");
}

}  // namespace

void TStub_Print_Input(const TStub* t, FILE* file, int design) {
    if (!t || !file) return;
    const char* pre = OLI_Line_Prefix;
    const bool four = t->n_sr == 4;
    // Prints a heading and then the body one level deeper. The heading must come before scope.Add,
    // or it would be indented as well; the scope is local, so the indentation ends with each
    // block.
    auto block = [&](Printf_Format<const char*> heading, auto body) {
        OLI_Printf(file, heading, pre);
        Indent_Scope scope;
        scope.Add(file);
        body();
    };
    OLI_Printf(file, "%s╬HT-Stummelflansch╬r mit "_cp, pre);
    Plate_Print_Dimensions(
        &t->flange, file,
        t->kind == kTStub_Extended_Part || (four && t->four_bolt_method == 1) ? 81 : 65, design,
        "f");
    // A backing plate is listed only for a column flange with other than four bolts per row, even
    // if the flag is set for another kind.
    if (!four && t->kind == kTStub_Column_Flange && t->backing) {
        OLI_Printf(file, "%sVerstärkungsblech mit "_cp, pre);
        OLI_Printf(file, "Dicke t╬\\p╬r = %.1lf mm\n"_cp, t->t_bp);
    }
    if (four) {
        OLI_Printf(file, "%s╬HZugsteife╬r mit "_cp, pre);
        Plate_Print_Dimensions(&t->stiffener_plate, file, t->kind == kTStub_Column_Flange ? 65 : 81,
                               design, "st");
    }
    block("%s╬HVerbindungsmittel\n"_cp, [&] {
        Bolt_Print(&t->bolt, -1, 6, file, design);
        // As with the other optional lengths, 0.1 mm or less counts as not given.
        if (t->t_2 > 0.1)
            OLI_Printf(file, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n"_cp, pre, t->t_2);
    });
    if (t->loads)
        block("%s╬HBelastung\n"_cp, [&] {
            // The same cap as in TStub_Write: no index beyond the slots, whatever n_b holds, and
            // no load line at all for n_b = 0.
            const int rows = t->n_b < kTStub_Max_Rows ? t->n_b : kTStub_Max_Rows;
            for (int i = 0; i < rows; ++i) {
                OLI_Printf(file, "%sBemessungswert der Zugkraft je Schraube ", pre);
                if (t->n_b > 1) OLI_Printf(file, "in Reihe %d ", i + 1);
                // Loads are stored in N and shown in kN: 125000 is printed as 125.0 kN.
                OLI_Printf(file, "F╬\\t,Ed╬r = %.1lf kN\n"_cp, t->F_t_Ed[i] * 0.001);
            }
        });
    block("%s╬HNachweisparameter\n"_cp, [&] { Print_Check_Parameters(t, file); });
}
