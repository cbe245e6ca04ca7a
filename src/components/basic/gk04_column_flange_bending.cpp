// Record, input check, text format and input print of basic component 4,
// the column flange in bending.
#include "components/basic/gk04_column_flange_bending.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "checks/bolted_check_rule.h"
#include "components/component_records.h"
#include "components/component_shared.h"
#include "components/tstub/tstub.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 4";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // The order of these calls is the layout of the text, so moving or removing an item breaks
    // files already written. A new item goes after the existing ones behind its own Since step,
    // together with a higher kGk04_File_Version. Since io and r are generic, one list can serve a
    // const record as well as a writable one.
    io.Items("bolted backing", r.bolted, r.backing);
    io.Count(r.group_rows, kGk04_Max_Rows);
    io.Line("stiffeners", r.stiffeners);
    io.Line("gamma_M0 gamma_M2 s_c b_ep e_1s e_2s", r.gamma_M0, r.gamma_M2, r.s_c, r.b_ep, r.e_1s,
            r.e_2s);
    // The pitches of the grouped rows first, the others from version 7 on.
    const int g = std::clamp(r.group_rows, 0, kGk04_Max_Rows);
    // g rows have g - 1 pitches: with g = 3 this passes p[0] and p[1]. The clamp above keeps a
    // count outside 0..20 from indexing past the array.
    for (int i = 0; i + 1 < g; ++i) io.Items("p", r.p[i]);
    io.Line();
    io.Line("d_st e_st a_st t_wc", r.d_st, r.e_st, r.a_st, r.t_wc);
    io.Part(r.bolt);
    io.Part(r.stiffener);
    io.Part(r.backing_plate);
    io.Part(r.column_flange);
    io.Part(r.beam_flange);
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) io.Items("t_ep", r.t_ep);
    // From version 7 on the row count passes a second time below, just before the pitches that
    // depend on it. This earlier place must stay, because versions 4 to 6 carry the count here
    // alone.
    if (io.Since(4)) io.Count(r.n, kGk04_Max_Rows);
    if (io.Since(5)) io.Items("n_sr w_2", r.n_sr, r.w_2);
    if (io.Since(6)) {
        io.Line("column_source", r.column_source);
        io.Part(r.column_profile);
    }
    // Each early return ends the list for older texts. A version 6 text ends here, so its pitches
    // beyond the grouped rows keep whatever the record held before.
    if (!io.Since(7)) return;
    io.Count(r.n, kGk04_Max_Rows);
    const int n = std::clamp(r.n, 0, kGk04_Max_Rows);
    // Continues where the grouped pitches stopped: with g = 3 and n = 5 this passes p[2] and p[3].
    // The max keeps the start at 0 when g is 0, where g - 1 would index before the array.
    for (int i = std::max(g - 1, 0); i + 1 < n; ++i) io.Items("p", r.p[i]);
    io.Line();
    if (io.Since(8)) io.Items("gamma_M7", r.gamma_M7);
    // The slot carries no record field but still occupies its place in the text, so the items
    // after it depend on it staying.
    if (io.Since(9)) io.Fixed("reserved", 0);
    if (!io.Since(10)) return;
    io.Count(r.n_st, kGk04_Max_Rows);
    const int n_st = std::clamp(r.n_st, 0, kGk04_Max_Rows);
    // As with the rows, one pitch fewer than stiffeners: n_st = 3 passes p_st[0] and p_st[1],
    // while 0 or 1 passes none and leaves the span to d_st.
    for (int j = 0; j + 1 < n_st; ++j) io.Items("p_st", r.p_st[j]);
    io.Line();
    if (io.Since(11)) io.Items("t_st_z", r.t_st_z);
    if (io.Since(12)) io.Items("auto_groups", r.auto_groups);
    if (!io.Since(13)) return;
    io.Line("transfer_distance four_bolt_method", r.transfer_distance, r.four_bolt_method);
    // Uses the clamped row count from above, so the two arrays are indexed below 20 even if the
    // count in the text is larger.
    for (int i = 0; i < n; ++i) io.Items("row_bolts row_choice", r.row_bolts[i], r.row_choice[i]);
    io.Line();
    if (io.Since(14)) io.Items("group_evaluation", r.group_evaluation);
    if (io.Since(15)) io.Items("tstub_method", r.tstub_method);
    if (io.Since(16)) io.Items("a", r.a);
    if (io.Since(17)) io.Items("a_st_1", r.a_st_1);
    io.Line();
};

// What older versions of the text lack.
constexpr auto Mend = [](Gk04_Record& r, int version) {
    // The switch is not among the stored fields, so it is put into a defined state here.
    r.ultimate = 0;
    // Group evaluation 1 became 2 ("all kept").
    if (version >= 14 && r.group_evaluation == 1) r.group_evaluation = 2;
    // Files before the top-stiffener weld.
    if (version < 17) r.a_st_1 = r.a_st;
};

constexpr Record_Text kText{kGk04_File_Version, kSection, Fields, Mend};

}  // namespace

JD_COMPONENT_FILE(Gk04, kText)

namespace {

void Annex_Factors(Gk04_Record* r) {
    Annex_Factors_Into(
        r->standard,
        {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2, .gamma_M7 = &r->gamma_M7});
}

// Thickness of stiffener j of n_st: t_st for the first and the last, t_st,z
// for those between when it is given.
double Stiffener_Thickness(const Gk04_Record* r, int j, int n_st) {
    // With n_st = 4, t_st = 15 and t_st,z = 10 the thicknesses are 15, 10, 10, 15. With two
    // stiffeners none lies between, and t_st,z has no effect.
    const bool between = j > 0 && j < n_st - 1;
    return between && r->t_st_z >= 0.1 ? r->t_st_z : r->stiffener.t;
}

// Returns 1 on a fault, and brings the two ways of giving the stiffeners into one form: afterwards
// n_st is at least 2, p_st holds the pitches and d_st their span. It carries on after a fault, so
// that one run reports as much as possible. It can also change the row counts n and group_rows.
int Check_Stiffeners(Gk04_Record* r, FILE* file, int messages) {
    int fault = 0;
    // Taken before n_st is overwritten, because the choice of the top weld further down still
    // needs to know which form the input had.
    const bool two = r->n_st < 2;
    if (two) {
        r->n_st = 2;
        // Here d_st is the input and becomes the single pitch. Pitches left from an earlier input
        // are zeroed, so that they cannot be taken for further stiffeners.
        r->p_st[0] = r->d_st;
        for (int j = 1; j < kGk04_Max_Rows; ++j) r->p_st[j] = 0.0;
        if (r->d_st < 0.1) fault = 1;
    } else {
        // Here the pitches are the input and the span is rebuilt from them, whatever d_st held:
        // pitches of 150 and 200 mm give 350 mm.
        r->d_st = 0.0;
        for (int j = 0; j < r->n_st - 1; ++j) {
            const double t = Stiffener_Thickness(r, j, r->n_st);
            if (Stiffener_Pitch_Check(r->p_st[j], t, j, file, messages)) fault = 1;
            r->d_st += r->p_st[j];
        }
        if (r->d_st < 0.1) fault = 1;
    }
    // The width is not asked for, as this component takes just the grade and the thickness of the
    // stiffeners.
    if (Plate_Check(&r->stiffener, file, messages, kPlate_Material | kPlate_Thickness,
                    "Quersteifen: "))
        fault = 1;
    // The weld sizes stay 0 outside check mode, so welds then take nothing from the clear distance
    // between bolt and stiffener.
    double t[kGk04_Max_Rows] = {}, a[kGk04_Max_Rows] = {};
    for (int j = 0; j < r->n_st; ++j) {
        t[j] = Stiffener_Thickness(r, j, r->n_st);
        if (r->check_mode) a[j] = j == 0 && !two ? r->a_st_1 : r->a_st;
    }
    // The row count goes in by address, so the call can change it. The callers must use r->n
    // afresh afterwards and not a copy taken earlier.
    if (Bolt_Rows_Check_Stiffener_Position(&r->n, r->p, r->e_1s, r->n_st, r->p_st, r->e_st, t, a,
                                           r->bolt.d_p, file, messages))
        fault = 1;
    // Keeps group_rows at or below n after the call above. Gk04_Check_Input restores the same rule
    // the other way round, by raising n, but it does so before the stiffeners are checked.
    if (r->n < r->group_rows) r->group_rows = r->n;
    return fault;
}

// The bolts of each of the n rows with four bolts per row, and the method.
void Print_Four_Bolt_Rows(const Gk04_Record* r, FILE* file, int n) {
    // Stays true for n = 0. One row with other than four bolts is enough to mark the printed 4 as
    // a maximum.
    bool all_four = true;
    for (int i = 0; i < n; ++i) all_four = all_four && r->row_bolts[i] == 4;
    OLI_Printf(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d%s\n"_cp, OLI_Line_Prefix,
               4, all_four ? "" : " (maximal)");
    OLI_Printf(file, "%s", OLI_Line_Prefix);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            OLI_Printf(file, ",  ");
            // Breaks the line before rows 5, 8, 11 and so on: the first line holds four rows, the
            // later ones three each.
            if (i % 3 == 1 && i > 1) OLI_Printf(file, "\n%s", OLI_Line_Prefix);
        }
        int bolts = r->row_bolts[i];
        // The format below supplies "chrauben", so kind holds the letters before it: "S" gives
        // "Schrauben" and "Innens" gives "Innenschrauben".
        const char* kind = "S";
        if (bolts == 4) {
            // Choice 2 means no bolts and overrides the stored number. A row with 2 bolts and
            // choice 1 prints "2 Innenschrauben", the same row with choice 2 prints "0 Schrauben".
            if (r->row_choice[i] == 2) bolts = 0;
        } else if (r->row_choice[i] == 1) {
            kind = "Innens";
        } else if (r->row_choice[i] == 0) {
            kind = "Außens"_cp;
        } else {
            bolts = 0;
        }
        OLI_Printf(file, "Reihe %d: %d %schrauben", i + 1, bolts, kind);
    }
    OLI_Printf(file, "\n");
    OLI_Printf(file, "%sBerechnungsmethode nach %s\n", OLI_Line_Prefix,
               TStub_Four_Bolt_Reference(r->four_bolt_method));
}

// " p_i-j = x mm" entries, four to a line.
void Print_Pitches(FILE* file, const char* symbol, const double* p, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // The line break takes the place of the comma before the fifth, ninth and later
            // entries.
            if (i % 4 == 0)
                OLI_Printf(file, "\n%s", OLI_Line_Prefix);
            else
                OLI_Printf(file, ",");
        }
        // p[0] lies between rows 1 and 2, hence the labels i + 1 and i + 2. The symbol goes in
        // front of them: "st," turns p_1-2 into p_st,1-2.
        OLI_Printf(file, " %s╬\\%s%d-%d╬r = %.1lf mm"_cp, "p", symbol, i + 1, i + 2, p[i]);
    }
    OLI_Printf(file, "\n");
}

}  // namespace

// Leaves the input, the switches and m as they are. A null record is passed back unchanged.
Gk04_Record* Gk04_Clear_Results(Gk04_Record* r) {
    if (!r) return r;
    r->rows_above_stiffener = r->governing_rows = 0;
    r->F_above = r->l_eff_above = r->F_governing = r->l_eff_governing = 0.0;
    r->F_t_fc_Rd_welded = r->b_eff_b_fc = r->U_weld = 0.0;
    for (int i = 0; i < kGk04_Max_Rows; ++i) {
        r->F_t_fc_Rd[i] = r->l_eff[i] = r->l_eff_min[i] = r->eta_F[i] = r->m_2[i] = 0.0;
        r->l_eff_in_group[i] = 0.0;
    }
    for (int g = 0; g < kTStub_Max_Groups; ++g) {
        r->group_l_eff[g] = r->group_F[g] = 0.0;
        // The index pair -1 marks the slot as holding no group; 0 would not do so.
        r->group_first[g] = r->group_last[g] = -1;
    }
    return r;
}

void Gk04_Init(Gk04_Record* r) {
    if (!r) return;
    double m[kGk04_Max_Rows];
    // The clearing below covers the whole record except the group rows, so m and check_mode are
    // set aside and put back. Both therefore survive Gk04_Init, and with it Gk04_Set_Defaults.
    std::memcpy(m, r->m, sizeof m);
    const int check_mode = r->check_mode;
    // Zero but the group rows, which are set below (every byte 0xff).
    TStub_Clear_But_Group_Rows(r);
    std::memcpy(r->m, m, sizeof m);
    r->check_mode = check_mode;
    r->standard = 1;
    Plate_Init(&r->column_flange);
    Init_Profile(&r->column_profile);
    r->column_profile.source = kProfile_Catalogue;
    Bolt_Init(&r->bolt);
    Plate_Init(&r->backing_plate);
    Plate_Init(&r->stiffener);
    Plate_Init(&r->beam_flange);
    r->tstub_method = 1;
    r->four_bolt_method = 2;
    // The 0 left by the clearing would limit the calculation to a single row.
    r->row_selector = -1;
    // The results as cleared: zero as set above, no groups (-1, every byte
    // 0xff).
    std::memset(static_cast<void*>(r->group_first), 0xff, sizeof r->group_first);
    std::memset(static_cast<void*>(r->group_last), 0xff, sizeof r->group_last);
}

void Gk04_Copy(const Gk04_Record* src, Gk04_Record* dst) {
    Component_Copy(src, dst, Gk04_Init, Gk04_Clear_Results);
}

void Gk04_Set_Safety_Factors(Gk04_Record* r) {
    if (r) Annex_Factors(r);
}

// Returns 1 on a fault and 0 otherwise, also for a null record. It is more than a test: it takes
// over the profile values, fills in a missing plate width, adjusts counts and clears unused
// pitches, so the record can differ afterwards. A null file or messages = 0 silences the
// respective output.
int Gk04_Check_Input(Gk04_Record* r, FILE* file, int info, int messages) {
    if (!r) return 0;
    // With a profile as source, each check overwrites web, flange, fillet and material, so values
    // entered by hand for these do not last.
    if (r->column_source) {
        Steel_Profile& p = r->column_profile;
        Compute_Profile_Values(&p, nullptr, 0, "");
        r->t_wc = p.d2;
        r->column_flange.t = p.d4;
        r->column_flange.b = p.d3;
        // A rolled section has its root radius here. A welded one has a weld throat a_u, whose leg
        // is the square root of 2 times as long: a_u = 5 mm gives s_c = 7.07 mm.
        r->s_c = p.rolled ? p.r : 1.4142135623730951 * p.a_u;
        Material_Copy(&p.material, &r->column_flange.material);
    }
    // The welded connection has no bolts, rows or stiffeners to check and ends here. The column
    // flange may lack a width, whereas the beam flange needs one.
    if (!r->bolted) {
        int fault = 0;
        if (Plate_Check(&r->column_flange, file, messages, kPlate_Material | kPlate_Thickness,
                        "Stützenflansch: "_cp))
            fault = 1;
        if (Plate_Check(&r->beam_flange, file, messages,
                        kPlate_Material | kPlate_Thickness | kPlate_Width, "Trägerflansch: "_cp))
            fault = 1;
        if (r->t_wc < 0.1) fault = 1;
        return fault;
    }

    // Counts index the 20-slot arrays.
    if (r->n < 0 || r->n > kGk04_Max_Rows || r->group_rows < 0 || r->group_rows > kGk04_Max_Rows ||
        r->n_st < 0 || r->n_st > kGk04_Max_Rows)
        return 1;
    // The counts are now within range, so from here on faults are collected instead of ending the
    // check, and one run can report several of them.
    int fault = 0;
    if (r->n_sr != 2 && r->n_sr != 4) r->n_sr = 2;
    // Grouped rows are part of all rows, so 3 grouped rows with n = 2 raise n to 3. Both counts
    // have passed the range check, so n stays within 20.
    if (r->n < r->group_rows) r->n = r->group_rows;
    if (r->group_rows == 0) fault = 1;
    if (r->e_2s < 0.1) fault = 1;
    const double d_p = r->bolt.d_p;
    if (r->n_sr == 4 && Inner_Pitch_Check(r->w_2, d_p, file, messages)) fault = 1;
    if (Row_Pitches_Check(r->p, r->n, d_p, file, messages)) fault = 1;
    // n rows use n - 1 pitches: n = 4 keeps p[0] to p[2] and zeroes the rest. The max guards the
    // index for n = 0.
    for (int i = std::max(r->n - 1, 0); i < kGk04_Max_Rows; ++i) r->p[i] = 0.0;
    if (Plate_Check(&r->column_flange, file, messages,
                    kPlate_Material | kPlate_Thickness | kPlate_Width, "Stützenflansch: "_cp))
        fault = 1;
    if (Bolt_Check(&r->bolt, file, messages)) fault = 1;
    if (r->backing && Plate_Check(&r->backing_plate, file, messages,
                                  kPlate_Material | kPlate_Thickness, "Flanschverstärkung: "_cp))
        fault = 1;
    // A distance of practically 0 stands for no free column end nearby and is not a fault. With d
    // = 20 mm, 0 and 25 pass while 15 is refused.
    if (r->e_1s > 0.001 && r->e_1s < r->bolt.d + 0.001) {
        if (file)
            OLI_Printf(file,
                       "%sDie erste Schraubenreihe befindet sich nicht an der Stütze (e╬\\1╬r' = "
                       "%.1lf mm < d = %.1lf mm)\n"_cp,
                       OLI_Line_Prefix, r->e_1s, r->bolt.d);
        if (messages)
            PrintMessage("%s", "Die erste Schraubenreihe befindet sich nicht an der Stütze"_cp);
        fault = 1;
    }
    if (r->stiffeners && Check_Stiffeners(r, file, messages)) fault = 1;
    const double b_fc = r->column_flange.b;
    // A missing width is taken from the column flange, which must therefore be set already, from
    // the profile or by hand.
    if (r->b_ep < 0.1) {
        r->b_ep = b_fc;
    } else {
        // The plate must cover the circles of diameter d_p around the outer bolts. With b_fc =
        // 280, e_2s = 75 and d_p = 35 the bolts stand 130 mm apart, and the limit is 280 - 2 (75 -
        // 17.5) = 165 mm.
        const double limit = b_fc - 2.0 * (r->e_2s - 0.5 * r->bolt.d_p);
        if (r->b_ep < limit) {
            if (file)
                OLI_Printf(file,
                           "%sStirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r = %.1lf mm < "
                           "b╬\\fc╬r - 2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, r->b_ep, Times_Sign, Times_Sign, limit);
            fault = 1;
        }
    }
    Four_Bolt_Groups_Off(r->n_sr, r->four_bolt_method, r->auto_groups != 0, &r->auto_groups, file);
    // Comes after the stiffener check because that can still change n, and the bolts per row must
    // match the final count.
    Normalise_Row_Bolts(r->n_sr, r->n, kGk04_Max_Rows, r->row_bolts, r->row_choice, r->p);
    return fault;
}

// The order matters: Gk04_Init wipes the record, the profile is chosen, the check turns it into
// flange and web values, and the remaining input is written last.
void Gk04_Set_Defaults(Gk04_Record* r) {
    if (!r) return;
    Gk04_Init(r);
    r->bolted = 1;
    r->group_rows = 2;
    r->n = 2;
    r->n_sr = 2;
    r->column_source = 1;
    Set_Default_Profile_HE280A(&r->column_profile);
    // Run for its side effect of carrying the profile over into t_wc, s_c and the column flange.
    // Its result is ignored, since e_2s and other input are still missing at this point, and with
    // a null file and no messages it stays silent.
    Gk04_Check_Input(r, nullptr, 0, 0);
    r->beam_flange.t = 12.5;
    r->beam_flange.b = 260.0;
    Material_Init_Default(&r->beam_flange.material);
    r->b_ep = r->column_flange.b;
    r->e_1s = 0.0;
    r->e_2s = 75.0;
    r->p[0] = 95.0;
    // Must follow the check above, which zeroes the pitches beyond the two rows. The last slot
    // stays 0, as 20 rows have 19 pitches.
    for (int i = 1; i < kGk04_Max_Rows - 1; ++i) r->p[i] = 80.0;
    Bolt_Init_Default(&r->bolt);
    r->backing = 0;
    r->stiffeners = 0;
    // Every row carries its two bolts, so that the default record computes.
    for (int i = 0; i < kGk04_Max_Rows; ++i) r->row_bolts[i] = r->n_sr;
    Annex_Factors(r);
}

void Gk04_Print_Input(const Gk04_Record* r, FILE* file, int part_print, int all) {
    if (!r || !file) return;
    // A source other than 0 and 1 prints no column block, although Gk04_Check_Input takes the
    // profile for any nonzero value.
    if (r->column_source == 1) {
        OLI_Printf(file, "%sStütze:\n"_cp, OLI_Line_Prefix);
        Indent_Scope in;
        in.Add(file);
        Print_Profile_Parameters(&r->column_profile, file, 1, part_print, 1);
    } else if (r->column_source == 0) {
        OLI_Printf(file, "%sStützenflansch:\n"_cp, OLI_Line_Prefix);
        Indent_Scope in;
        in.Add(file);
        Plate_Print_Dimensions(&r->column_flange, file,
                               kPlate_Material | kPlate_Thickness | kPlate_Width, part_print, "fc");
        OLI_Printf(file, "%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n"_cp, OLI_Line_Prefix,
                   r->t_wc);
        OLI_Printf(file,
                   "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf "
                   "mm\n"_cp,
                   OLI_Line_Prefix, r->s_c);
    }
    if (r->bolted) {
        // The record is const and need not have been checked, so the count is clamped here before
        // it indexes the row arrays.
        const int n = std::clamp(r->n, 0, kGk04_Max_Rows);
        const bool t_ep = r->t_ep > 0.1;
        OLI_Printf(file, "%sBreite%s des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm"_cp,
                   OLI_Line_Prefix, t_ep ? ", Dicke" : "", r->b_ep);
        if (t_ep) OLI_Printf(file, ",  t╬\\ep╬r = %.1lf mm"_cp, r->t_ep);
        OLI_Printf(file, "\n");
        OLI_Printf(file, "%sVerbindungsmittel:\n", OLI_Line_Prefix);
        {
            // The enclosing braces limit the indent to the bolt and the backing plate; the row
            // data below return to the outer level.
            Indent_Scope in;
            in.Add(file);
            Bolt_Print(&r->bolt, -1, 6, file, part_print);
            if (r->backing) {
                OLI_Printf(file, "%sFlanschverstärkung: "_cp, OLI_Line_Prefix);
                Plate_Print_Dimensions(&r->backing_plate, file, kPlate_Thickness, part_print, "bp");
            }
        }
        OLI_Printf(file, "%sInsgesamt %d Schraubenreihen", OLI_Line_Prefix, r->n);
        OLI_Printf(file, "%s", ", davon maximal ");
        OLI_Printf(file, "%d Schraubenreihen für die Gruppenbildung"_cp, r->group_rows);
        OLI_Printf(file, "\n");
        if (r->auto_groups) {
            Print_Auto_Groups(file, r->n_sr, r->group_evaluation);
        }
        if (r->n_sr == 4) Print_Four_Bolt_Rows(r, file, n);
        if (r->e_1s > 0.001)
            OLI_Printf(file,
                       "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r = "
                       "%.1lf mm\n"_cp,
                       OLI_Line_Prefix, r->e_1s);
        if (n > 1) {
            OLI_Printf(file, "%sAbstand der Schraubenreihen voneinander", OLI_Line_Prefix);
            Print_Pitches(file, "", r->p, n - 1);
        }
        const double b_fc = r->column_flange.b;
        OLI_Printf(file,
                   "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e╬\\2s╬r = "
                   "%.1lf mm"_cp,
                   OLI_Line_Prefix, r->e_2s);
        // Shown when plate and flange differ in width, as the edge distance then differs too: e_2s
        // = 75, b_ep = 260 and b_fc = 280 give e_2 = 75 - 10 = 65 mm.
        if (std::fabs(b_fc - r->b_ep) > 0.1)
            OLI_Printf(file, " (des Stirnblechs e╬\\2╬r = %.1lf mm)"_cp,
                       r->e_2s + 0.5 * (r->b_ep - b_fc));
        OLI_Printf(file, "\n");
        // w_1 is the gap between the two inner bolts, what remains of the flange width: b_fc =
        // 300, e_2s = 45 and w_2 = 50 leave 300 - 2 (50 + 45) = 110 mm.
        if (r->n_sr == 4)
            OLI_Printf(file,
                       "%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf "
                       "mm\n"_cp,
                       OLI_Line_Prefix, r->w_2, b_fc - 2.0 * (r->w_2 + r->e_2s));
        if (r->stiffeners) {
            OLI_Printf(file, "%sVerstärkung des Stützenstegs durch Quersteifen:\n"_cp,
                       OLI_Line_Prefix);
            Indent_Scope in;
            in.Add(file);
            Plate_Print_Dimensions(&r->stiffener, file, kPlate_Material | kPlate_Thickness,
                                   part_print, "st");
            const int n_st = std::clamp(r->n_st, 0, kGk04_Max_Rows);
            // Checked stiffeners number at least two and take this branch. The other two serve a
            // record that still has a count of 0 or 1: with a span it is printed, without one the
            // stiffeners are described as level with the beam flanges.
            if (n_st > 1) {
                OLI_Printf(file, "%sInsgesamt %d Steifen", OLI_Line_Prefix, n_st);
                if (n_st > 2) {
                    // The ending "n" forms the plural: three stiffeners give "1 Zwischensteife",
                    // four give "2 Zwischensteifen".
                    OLI_Printf(file, ", davon %d Zwischensteife%s", n_st - 2, n_st == 3 ? "" : "n");
                    if (r->t_st_z > 0.001 && std::fabs(r->t_st_z - r->stiffener.t) > 0.001)
                        OLI_Printf(file, " der Dicke t╬\\st,z╬r = %.1lf mm"_cp, r->t_st_z);
                }
                OLI_Printf(file, "\n%sAbstand der Steifen voneinander", OLI_Line_Prefix);
                Print_Pitches(file, "st,", r->p_st, n_st - 1);
            } else if (r->d_st > 0.001) {
                OLI_Printf(file, "%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, r->d_st);
            } else {
                OLI_Printf(file, "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n"_cp,
                           OLI_Line_Prefix);
            }
            OLI_Printf(file,
                       "%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = "
                       "%.1lf mm\n"_cp,
                       OLI_Line_Prefix, r->e_st);
            OLI_Printf(file,
                       "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = "
                       "%.1lf mm\n"_cp,
                       OLI_Line_Prefix, n_st > 1 ? "n" : "", r->a_st);
        }
        // The format adds no space before "Verfahren", so the adjective brings its own and
        // "Standard-" joins on with its hyphen.
        OLI_Printf(file,
                   "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n"_cp,
                   OLI_Line_Prefix, r->tstub_method ? "alternativen " : "Standard-");
    } else {
        OLI_Printf(file, "%sTrägerflansch:\n"_cp, OLI_Line_Prefix);
        {
            Indent_Scope in;
            in.Add(file);
            Plate_Print_Dimensions(&r->beam_flange, file,
                                   kPlate_Material | kPlate_Thickness | kPlate_Width, part_print,
                                   "b");
        }
        OLI_Printf(file,
                   "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, r->a);
    }
    Print_Factors_M0_M2_M7(file, r->gamma_M0, r->gamma_M2, r->gamma_M7, r->standard);
}
