// Record, input check, text format and input print of basic component 5,
// the end plate in bending.
#include "components/basic/gk05_end_plate_bending.h"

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
constexpr const char* kSection = "Grundkomponente 5";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    // The order of the calls is the text format. A new field goes to the end behind its own
    // io.Since, as moving one would make existing texts unreadable.
    io.Count(r.n_group, kGk05_Max_Rows);
    io.Line();
    io.Line("t_fb t_wb h_b b_fc a_f a_w h_pu e_2 e_1 gamma_M0 gamma_M2", r.t_fb, r.t_wb, r.h_b,
            r.b_fc, r.a_f, r.a_w, r.h_pu, r.e_2, r.e_1, r.gamma_M0, r.gamma_M2);
    // The pitches of the grouped rows first, the others from version 7 on.
    const int g = std::clamp(r.n_group, 0, kGk05_Max_Rows);
    // g rows have g - 1 pitches: three grouped rows give p[0] and p[1]. The count is clamped first
    // because it may come straight from a text and indexes the array.
    for (int i = 0; i + 1 < g; ++i) io.Items("p", r.p[i]);
    io.Line();
    io.Part(r.bolt);
    io.Part(r.end_plate);
    if (io.Since(2)) io.Items("standard", r.standard);
    if (io.Since(3)) io.Items("t_fc", r.t_fc);
    if (io.Since(4)) io.Items("last_row_free", r.last_row_free);
    if (io.Since(5)) {
        io.Line("n_sr w_2 b_fb", r.n_sr, r.w_2, r.b_fb);
        io.Part(r.beam_material);
    }
    if (io.Since(6)) {
        io.Line("beam_source", r.beam_source);
        io.Part(r.beam_profile);
    }
    // Texts before version 7 end here and do not hold n, which the remaining lines need.
    if (!io.Since(7)) return;
    io.Items("four_bolt_method", r.four_bolt_method);
    io.Count(r.n, kGk05_Max_Rows);
    const int n = std::clamp(r.n, 0, kGk05_Max_Rows);
    // Continues where the first loop stopped. With n_group = 3 and n = 5 that loop handles p[0]
    // and p[1], this one p[2] and p[3]. The lower bound of 0 covers a text without grouped rows.
    for (int i = std::max(g - 1, 0); i + 1 < n; ++i) io.Items("p", r.p[i]);
    io.Line();
    if (io.Since(8)) io.Items("gamma_M7", r.gamma_M7);
    if (io.Since(9)) io.Items("welds_ignored", r.welds_ignored);
    io.Line();
    if (io.Since(10)) io.Items("stiffener t_st p_st a_st", r.stiffener, r.t_st, r.p_st, r.a_st);
    if (io.Since(11)) io.Items("auto_groups", r.auto_groups);
    io.Line();
    if (io.Since(12)) io.Items("tstub_method", r.tstub_method);
    io.Line();
    // Depends on n from the version 7 part above, so the number of pairs follows the number of
    // rows.
    if (io.Since(13))
        for (int i = 0; i < n; ++i)
            io.Items("row_bolts row_choice", r.row_bolts[i], r.row_choice[i]);
    io.Line();
    if (io.Since(14)) io.Items("group_evaluation", r.group_evaluation);
    io.Line();
    if (io.Since(15)) io.Items("t_fb2 a_f2", r.t_fb2, r.a_f2);
    io.Line();
    if (io.Since(16)) io.Items("correspondence", r.correspondence);
    io.Line();
};

// What older versions of the text lack.
constexpr auto Mend = [](Gk05_Record& r, int version) {
    // Older texts do not contain the field, hence the lower limit on the version.
    if (version >= 14 && r.group_evaluation == 1) r.group_evaluation = 2;  // now "all kept"
    if (version < 15) {  // files before the second flange's values
        r.t_fb2 = r.t_fb;
        r.a_f2 = r.a_f;
    }
    // Fields does not contain these three, so they get fixed values here. They agree with
    // Gk05_Init, where switch 1 stays 0, switch 2 is 1 and the selector is -1 for no single row.
    r.tstub_switch_1 = 0;
    r.tstub_switch_2 = 1;
    r.row_selector = -1;
};

constexpr Record_Text kText{kGk05_File_Version, kSection, Fields, Mend};

}  // namespace

JD_COMPONENT_FILE(Gk05, kText)

namespace {

// Passes the addresses of the three factors, so the values for the chosen standard land directly
// in the record.
void Annex_Factors(Gk05_Record* r) {
    Annex_Factors_Into(
        r->standard,
        {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2, .gamma_M7 = &r->gamma_M7});
}

// Rows between the flanges: the other flange and the stiffener below the
// tension flange, each at least t_st clear of the next.
int Check_Flange_Positions(Gk05_Record* r, FILE* file, int messages) {
    // Collects faults instead of stopping at the first, so one run reports as much as possible.
    // Gk05_Check_Input calls it after the pitches and the bolt have been checked.
    int fault = 0;
    const double t_fb2 = r->t_fb2 > 0.001 ? r->t_fb2 : r->t_fb;
    // Distance between the centre lines of the two flanges: h_b = 270 with two flanges of 13 mm
    // gives 257 mm.
    const double lower = r->h_b - 0.5 * (r->t_fb + t_fb2);
    double q[2] = {};
    double t[3] = {r->t_fb, 0.0, 0.0}, a[3] = {};
    int m = 1;
    if (r->stiffener) {
        // The stiffener splits that distance in two: p_st = 100 gives 100 and 157 mm. The
        // thicknesses follow the same order from top to bottom: flange, stiffener, flange.
        q[0] = r->p_st;
        q[1] = lower - r->p_st;
        t[1] = r->t_st;
        t[2] = t_fb2;
        m = 3;
        for (int j = 0; j < 2; ++j)
            if (Stiffener_Pitch_Check(q[j], r->t_st, j, file, messages)) fault = 1;
    } else {
        q[0] = lower;
        t[1] = t_fb2;
        m = 2;
    }
    // In both branches the sum is the distance of the flanges, so this catches a beam whose height
    // does not exceed its flange thickness.
    if (q[0] + q[1] < 0.01) fault = 1;
    if (Plate_Check(&r->end_plate, file, messages, 113, "Stirnblech: ")) fault = 1;
    // From the first bolt row to the centre of the tension flange, positive if the row lies above
    // it. Example: 80 + 6.5 - 40 = 46.5 mm.
    const double first = r->h_pu + 0.5 * r->t_fb - r->e_1;
    if (Bolt_Rows_Check_Stiffener_Position(&r->n, r->p, r->e_1, m, q, first, t, a, r->bolt.d_p,
                                           file, messages))
        fault = 1;
    // The position check gets the row count by address and may change it. The grouped rows must
    // not exceed what is left.
    if (r->n_group > r->n) r->n_group = r->n;
    return fault;
}

}  // namespace

// Returns its argument, null included. Groups are marked empty with -1 because 0 is a valid row
// index.
Gk05_Record* Gk05_Clear_Results(Gk05_Record* r) {
    if (!r) return r;
    r->governing_rows = 0;
    r->F_group = r->l_eff_group = 0.0;
    for (int i = 0; i < kGk05_Max_Rows; ++i) {
        r->F_t_ep_Rd[i] = r->l_eff[i] = r->l_eff_min[i] = r->alpha_F[i] = 0.0;
        r->m_2[i] = r->m[i] = r->l_eff_in_group[i] = 0.0;
    }
    for (int g = 0; g < kTStub_Max_Groups; ++g) {
        r->group_l_eff[g] = r->group_F[g] = 0.0;
        r->group_first[g] = r->group_last[g] = -1;
    }
    return r;
}

void Gk05_Init(Gk05_Record* r) {
    if (!r) return;
    // Zero but the group rows, which are set below (every byte 0xff).
    TStub_Clear_But_Group_Rows(r);
    r->standard = 1;
    Plate_Init(&r->end_plate);
    Bolt_Init(&r->bolt);
    Material_Init(&r->beam_material);
    Init_Profile(&r->beam_profile);
    // Has to follow Init_Profile, which would otherwise overwrite the source.
    r->beam_profile.source = kProfile_Catalogue;
    r->four_bolt_method = 2;
    r->correspondence = 1;
    r->tstub_method = 1;
    r->tstub_switch_2 = 1;
    r->tstub_switch_4 = 1;
    r->row_selector = -1;
    // The results as cleared: zero as set above, no groups (-1, every byte
    // 0xff).
    std::memset(static_cast<void*>(r->group_first), 0xff, sizeof r->group_first);
    std::memset(static_cast<void*>(r->group_last), 0xff, sizeof r->group_last);
}

void Gk05_Copy(const Gk05_Record* src, Gk05_Record* dst) {
    Component_Copy(src, dst, Gk05_Init, Gk05_Clear_Results);
}

void Gk05_Set_Safety_Factors(Gk05_Record* r) {
    if (r) Annex_Factors(r);
}

// Checks the record and also completes it: profile values, second flange, counts and row bolts are
// written back. The steps therefore depend on their order, and later ones use the completed
// values. Returns 1 on a fault, 0 otherwise and for null.
int Gk05_Check_Input(Gk05_Record* r, FILE* file, int, int messages) {
    if (!r) return 0;
    // Counts index the 20-slot arrays.
    if (r->n < 0 || r->n > kGk05_Max_Rows || r->n_group < 0 || r->n_group > kGk05_Max_Rows)
        return 1;
    int fault = 0;
    // With a catalogue profile the beam's dimensions are taken from it on each check, so values
    // entered by hand in these fields are replaced. This comes first since the tests below use
    // them.
    if (r->beam_source == 1) {
        Steel_Profile& p = r->beam_profile;
        Compute_Profile_Values(&p, nullptr, 0, "");
        r->h_b = p.d1;
        r->t_wb = p.d2;
        r->b_fb = p.d3;
        r->t_fb = p.d4;
        r->t_fb2 = p.d6;
        Material_Copy(&p.material, &r->beam_material);
    }
    // h_pu runs from the plate's edge to the outer face of the flange. The limit puts the edge at
    // the flange's centre line at the lowest: with t_fb = 13 an entry of -20 becomes -6.5.
    if (r->h_pu < -0.5 * r->t_fb) r->h_pu = -0.5 * r->t_fb;
    // With a free last row there is no second flange to complete. Otherwise missing values are
    // taken from the first flange.
    if (!r->last_row_free) {
        if (r->t_fb2 < 0.001) r->t_fb2 = r->t_fb;
        if (r->a_f2 < 0.001) r->a_f2 = r->a_f;
    }
    if (r->stiffener && r->p_st < r->t_fb) {
        if (file)
            OLI_Printf(file, "%sZwischensteife liegt auf dem oberen Trägerflansch\n"_cp,
                       OLI_Line_Prefix);
        if (messages) PrintMessage("%s", "Zwischensteife liegt auf dem oberen Trägerflansch"_cp);
        fault = 1;
    }
    const double l_ep = r->end_plate.l;
    // Example: 270 - 13 - 13 = 244 mm of web. A plate of 400 mm with 80 mm overhang covers 320 and
    // passes, one of 300 mm covers 220 and does not.
    const double h_w = r->h_b - r->t_fb - r->t_fb2;
    if (l_ep - r->h_pu < h_w - 0.001) {
        Component_Message(
            file, messages, "Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm"_cp,
            "%sStirnblechlänge l╬\\ep╬r-h╬\\pü╬r = %.1lf mm < Steghöhe h╬\\w╬r = %.1lf mm\n"_cp,
            l_ep - r->h_pu, h_w);
        fault = 1;
    }
    if (r->n_sr != 2 && r->n_sr != 4) r->n_sr = 2;
    // Grouped rows are part of all rows, so the larger count wins here. The test for zero rows
    // below then sees the final value.
    if (r->n < r->n_group) r->n = r->n_group;
    if (r->n == 0 || r->n_group == 0 || r->e_1 < 0.01 || r->e_2 < 0.01 || r->h_b < 0.01 ||
        r->t_fb < 0.01 || r->t_wb < 0.01)
        fault = 1;
    const double d_p = r->bolt.d_p;
    if (r->n_sr == 4) {
        if (Inner_Pitch_Check(r->w_2, d_p, file, messages)) fault = 1;
        if (r->b_fb < 0.01) fault = 1;
        if (Material_Check(&r->beam_material, r->end_plate.t, file, messages, "Stirnblech: "))
            fault = 1;
    }
    if (Row_Pitches_Check(r->p, r->n, d_p, file, messages)) fault = 1;
    // n rows use n - 1 pitches. For n = 3 the entries from p[2] on become 0, so leftovers of a
    // longer pattern do not stay in the record.
    for (int i = std::max(r->n - 1, 0); i < kGk05_Max_Rows; ++i) r->p[i] = 0.0;
    if (Bolt_Check(&r->bolt, file, messages)) fault = 1;
    // The position check applies as soon as the first or second row lies below the outer face of
    // the tension flange. With h_pu = 80, e_1 = 40 and p[0] = 95 the second row lies at 135 mm, so
    // it runs.
    const bool between =
        r->e_1 > r->h_pu + 0.001 || (r->n > 1 && r->e_1 + r->p[0] > r->h_pu + 0.001);
    if (between && Check_Flange_Positions(r, file, messages)) fault = 1;
    // Summed after the position check, which may have changed n.
    double sum_p = 0.0;
    for (int i = 0; i + 1 < r->n; ++i) sum_p += r->p[i];
    const double d = r->bolt.d;
    // Tests both ends of the plate: the first row and the last one need at least one bolt diameter
    // to the edge. With d = 20, e_1 = 40, p[0] = 95 and l_ep = 400 the margins are 20 and 245 mm;
    // e_1 = 15 gives -5 and a fault.
    if (std::min(r->e_1 - d, l_ep - d - (r->e_1 + sum_p)) < -0.001) {
        if (file)
            OLI_Printf(file,
                       "%sEine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech "
                       "(e╬\\1╬r = %.1lf mm < d = %.1lf mm)\n"_cp,
                       OLI_Line_Prefix, r->e_1, d);
        if (messages)
            PrintMessage("%s",
                         "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech");
        fault = 1;
    }
    const double b_p = r->end_plate.b;
    if (r->b_fc < 0.01) {
        r->b_fc = b_p;
    } else {
        // The column flange has to reach d_p / 2 beyond the outer bolt axes. Example: b_p = 280,
        // e_2 = 70 and d_p = 30 give 280 - 2 x 55 = 170 mm, that is 140 between the axes plus 30.
        const double limit = b_p - 2.0 * (r->e_2 - 0.5 * d_p);
        if (r->b_fc < limit) {
            // The window text has no formula: its own arguments.
            if (file)
                OLI_Printf(file,
                           "%sStützenflansch: Blechbreite b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - "
                           "2%s(e╬\\2╬r-0.5%sd╬\\ep╬r) = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, r->b_fc, Times_Sign, Times_Sign, limit);
            if (messages)
                PrintMessage("Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm"_cp, r->b_fc,
                             limit);
            fault = 1;
        }
    }
    // A first row in the overhang is separated from the others by the tension flange. Two grouped
    // rows then leave one below it, so several rows on one side need more than two.
    const bool many = r->e_1 < r->h_pu ? r->n_group > 2 : r->n_group > 1;
    Four_Bolt_Groups_Off(r->n_sr, r->four_bolt_method, r->auto_groups || many, &r->auto_groups,
                         file);
    // Stands at the end because it needs the final n and n_sr.
    Normalise_Row_Bolts(r->n_sr, r->n, kGk05_Max_Rows, r->row_bolts, r->row_choice, r->p);
    return fault;
}

void Gk05_Set_Defaults(Gk05_Record* r) {
    if (!r) return;
    Gk05_Init(r);
    r->n = 2;
    r->n_group = 2;
    r->n_sr = 2;
    r->beam_source = 1;
    Set_Default_Profile_HE280A(&r->beam_profile);
    // Called for its side effect: it fills the beam's dimensions from the profile. Plate, bolt and
    // edge distances are not set yet, so the returned fault is ignored. It also clears the
    // pitches, hence the real values follow below.
    Gk05_Check_Input(r, nullptr, 0, 0);
    r->a_f = 7.0;
    r->a_w = 4.0;
    r->h_pu = 80.0;
    r->end_plate.t = 20.0;
    r->end_plate.b = 280.0;
    r->end_plate.l = 400.0;
    Material_Init_Default(&r->end_plate.material);
    // Taken from the plate, so the plate's width and thickness must be set first.
    r->b_fc = r->end_plate.b;
    r->t_fc = r->end_plate.t;
    r->e_1 = 40.0;
    r->e_2 = 70.0;
    r->p[0] = 95.0;
    for (int i = 1; i < kGk05_Max_Rows - 1; ++i) r->p[i] = 80.0;
    for (int i = 0; i < kGk05_Max_Rows; ++i) {
        r->row_bolts[i] = r->n_sr;
        r->row_choice[i] = 1;
    }
    Bolt_Init_Default(&r->bolt);
    Annex_Factors(r);
}

namespace {

// The rows of four bolts: the bolts of each of the n rows (inner or outer
// bolts of a row with two), three to a line, and the method's reference.
void Print_Four_Bolt_Rows(const Gk05_Record* r, FILE* file, int n) {
    bool fewer = false;
    for (int i = 0; i < n; ++i) fewer = fewer || r->row_bolts[i] != 4;
    OLI_Printf(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d%s\n"_cp, OLI_Line_Prefix,
               r->n_sr, fewer ? " (maximal)" : "");
    for (int i = 0; i < n; ++i) {
        // A row_choice of 2 marks a row without bolts, which is printed with 0 whatever row_bolts
        // holds.
        const int bolts = r->row_choice[i] == 2 ? 0 : r->row_bolts[i];
        // The format ends in "%schrauben", so each text here supplies the letters before
        // "chrauben": "S" gives "Schrauben", "Innens" gives "Innenschrauben".
        const char* kind = r->row_bolts[i] == 4 || r->row_choice[i] == 2 ? "S"
                           : r->row_choice[i] == 1                       ? "Innens"
                                                                         : "Außens"_cp;
        if (i % 3 == 0) {
            if (i > 0) OLI_Printf(file, "\n");
            OLI_Printf(file, "%s", OLI_Line_Prefix);
        } else {
            OLI_Printf(file, ",  ");
        }
        OLI_Printf(file, "Reihe %d: %d %schrauben", i + 1, bolts, kind);
    }
    OLI_Printf(file, "\n%sBerechnungsmethode nach %s\n", OLI_Line_Prefix,
               TStub_Four_Bolt_Reference(r->four_bolt_method));
}

}  // namespace

void Gk05_Print_Input(const Gk05_Record* r, FILE* file, int part_print, int) {
    if (!r || !file) return;
    const char* x = Times_Sign;
    OLI_Printf(file, "%sStirnblech:\n", OLI_Line_Prefix);
    {
        Indent_Scope in;
        in.Add(file);
        Plate_Print_Dimensions(&r->end_plate, file, 113, part_print, "ep");
    }
    OLI_Printf(file, "%sTräger:\n"_cp, OLI_Line_Prefix);
    {
        Indent_Scope in;
        in.Add(file);
        if (r->beam_source == 1) {
            Print_Profile_Parameters(&r->beam_profile, file, 1, part_print, 1);
        } else {
            OLI_Printf(file, "%sHöhe h╬\\b╬r = %.1lf mm"_cp, OLI_Line_Prefix, r->h_b);
            // Part of the plate below the flange's outer face. With 400 - 80 = 320 mm a beam of
            // 330 mm reaches past it, and the print says that one flange is taken into account.
            const double l_p = r->end_plate.l - r->h_pu;
            if (r->h_b - 0.001 > l_p)
                OLI_Printf(file,
                           " > l╬\\p╬r = %.1lf mm  ê  Es wird nur ein Trägerflansch "
                           "berücksichtigt."_cp,
                           l_p);
            OLI_Printf(file, "\n%sFlanschdicke t╬\\fb╬r = %.1lf mm,  "_cp, OLI_Line_Prefix,
                       r->t_fb);
            if (r->n_sr == 4) OLI_Printf(file, "-breite b╬\\fb╬r = %.1lf mm,  "_cp, r->b_fb);
            OLI_Printf(file, "Stegdicke t╬\\wb╬r = %.1lf mm\n"_cp, r->t_wb);
            Material_Print(&r->beam_material, file, 0, part_print, "b");
        }
    }
    if (r->stiffener) {
        OLI_Printf(file,
                   "%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n"_cp,
                   OLI_Line_Prefix, r->p_st);
        OLI_Printf(file,
                   "%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife "
                   "a╬\\st╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, r->t_st, r->a_st);
    }
    const bool t_fc = r->t_fc > 0.1;
    OLI_Printf(file, "%sBreite%s des Stützenflanschs b╬\\fc╬r = %.1lf mm"_cp, OLI_Line_Prefix,
               t_fc ? ", Dicke" : "", r->b_fc);
    if (t_fc) OLI_Printf(file, ",  t╬\\fc╬r = %.1lf mm"_cp, r->t_fc);
    OLI_Printf(file, "\n");
    if (r->h_pu > 0.1)
        OLI_Printf(file, "%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n"_cp, OLI_Line_Prefix,
                   r->h_pu);
    OLI_Printf(file,
               "%sSchweißnähte:  am Trägerflansch a╬\\f╬r = %.1lf mm,  am Trägersteg a╬\\w╬r = "
               "%.1lf mm\n"_cp,
               OLI_Line_Prefix, r->a_f, r->a_w);
    if (r->welds_ignored)
        OLI_Printf(file,
                   "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht "
                   "berücksichtigt.\n"_cp,
                   OLI_Line_Prefix);
    OLI_Printf(file, "%sVerbindungsmittel:\n", OLI_Line_Prefix);
    {
        Indent_Scope in;
        in.Add(file);
        Bolt_Print(&r->bolt, -1, 6, file, part_print);
    }
    // The record may be printed without having been checked, so the count is limited before it
    // indexes the row arrays.
    const int n = std::clamp(r->n, 0, kGk05_Max_Rows);
    OLI_Printf(file, "%sInsgesamt %d Schraubenreihen", OLI_Line_Prefix, n);
    if (r->n_group > 1)
        OLI_Printf(file, ", davon maximal %d Schraubenreihen für die Gruppenbildung"_cp,
                   r->n_group);
    OLI_Printf(file, "\n");
    if (r->auto_groups) {
        Print_Auto_Groups(file, r->n_sr, r->group_evaluation);
    }
    if (r->n_sr == 4) Print_Four_Bolt_Rows(r, file, n);
    OLI_Printf(file, "%sRandabstand der Schrauben e╬\\2╬r = %.1lf mm"_cp, OLI_Line_Prefix, r->e_2);
    // Half the difference in width is added on each side: e_2 = 70, a flange of 300 and a plate of
    // 280 mm give 80 mm. Printed only if the widths differ by more than 0.1 mm.
    if (std::fabs(r->b_fc - r->end_plate.b) > 0.1)
        OLI_Printf(file, "  (des Stützenflanschs e╬\\2s╬r = %.1lf mm)"_cp,
                   r->e_2 + 0.5 * (r->b_fc - r->end_plate.b));
    OLI_Printf(file, "\n");
    // w_1 is what remains between the inner bolts: 280 - 2 x (60 + 50) = 60 mm for w_2 = 60 and
    // e_2 = 50.
    if (r->n_sr == 4)
        OLI_Printf(
            file,
            "%sw╬\\2╬r = %.1lf mm,  w╬\\1╬r = b╬\\p╬r - 2%s(w╬\\2╬r + e╬\\2╬r) = %.1lf mm\n"_cp,
            OLI_Line_Prefix, r->w_2, x, r->end_plate.b - 2.0 * (r->w_2 + r->e_2));
    OLI_Printf(file, "%sAbstand der ersten Schraubenreihe vom Rand e╬\\1╬r = %.1lf mm\n"_cp,
               OLI_Line_Prefix, r->e_1);
    if (n > 1) {
        OLI_Printf(file, "%sAbstände der Schraubenreihen:"_cp, OLI_Line_Prefix);
        for (int i = 0; i + 1 < n; ++i) {
            // Starts a new line after every four pitches; the comma is left out there and before
            // the first.
            if (i > 0 && i % 4 == 0)
                OLI_Printf(file, "\n%s", OLI_Line_Prefix);
            else if (i > 0)
                OLI_Printf(file, ",");
            OLI_Printf(file, " p╬\\%d-%d╬r = %.1lf mm"_cp, i + 1, i + 2, r->p[i]);
        }
        OLI_Printf(file, "\n");
    }
    if (r->last_row_free)
        OLI_Printf(file, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n",
                   OLI_Line_Prefix);
    OLI_Printf(file,
               "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n"_cp,
               OLI_Line_Prefix, r->tstub_method ? "alternativen " : "Standard-");
    if (!r->correspondence)
        OLI_Printf(file,
                   "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe "
                   "%s\n"_cp,
                   OLI_Line_Prefix, Markup_Warning_Exclamation());
    Print_Factors_M0_M2_M7(file, r->gamma_M0, r->gamma_M2, r->gamma_M7, r->standard);
}
