/*
 * Computes, checks, stores and prints the compression resistance of an elastomer layer between a
 * beam's end plate and its support. Gk15_Compute clears the results, lets Gk15_Layer_Analysis set
 * the permissible stress f_e and the utilisations, and then multiplies f_e by an effective area
 * below the compression flange. It does not call Gk15_Check_Input, so a caller has to run that
 * first to have the geometry and the bolt rows vetted; the check also writes a limited edge
 * distance back into the record. Reading and writing share one field list, which fixes the layout
 * of the file.
 */
#include "components/basic/gk15_separation_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "components/component_records.h"
#include "parts/bolt_preload.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"

namespace {
// The record's name in the message of a failed read.
constexpr const char* kSection = "Grundkomponente 15";

// The record's file fields in file order (record_fields.h).
constexpr auto Fields = [](auto& io, auto& r) {
    io.Items("gamma_Me standard gamma_M0 gamma_M2 uniform n_sr", r.gamma_Me, r.standard, r.gamma_M0,
             r.gamma_M2, r.uniform, r.n_sr);
    // The row count indexes the row arrays.
    io.Count(r.n_s, kGk15_Max_Rows);
    io.Line("F_pC N M V_Ed z_se t_p t_fb h_b u_e z_s", r.F_pC, r.N, r.M, r.V_Ed, r.z_se, r.t_p,
            r.t_fb, r.h_b, r.u_e, r.z_s);
    // Has to follow the reading of n_s. The limit keeps i inside F_r and z_r whatever count the
    // record holds, for instance when a record that was never checked is written.
    const int n = std::clamp(r.n_s, 0, kGk15_Max_Rows);
    for (int i = 0; i < n; ++i) {
        io.Items("F_r z_r", r.F_r[i], r.z_r[i]);
    }
    io.Line();
    io.Part(r.layer);
    io.Part(r.bolt);
    io.Line("a_p", r.a_p);
};

constexpr Record_Text kText{kGk15_File_Version, kSection, Fields};

}  // namespace

JD_COMPONENT_FILE(Gk15, kText)

Component_Status Gk15_Compute(Gk15_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    // Must come before the analysis, which writes f_e, U_layer and U_bolts. It also means that
    // each early return below leaves A_eff and F_c_e_Rd at 0.
    Gk15_Clear_Results(r);
    const char* pre = OLI_Line_Prefix;
    const char* x = Times_Sign;
    const double t_e = r->layer.t;
    if (file) {
        OLI_Printf(file,
                   "%sDie Berechnung erfolgt für Baulager nach Art des Kerncompactlagers der "
                   "Calenberg Ingenieure GmbH.\n"_cp,
                   pre);
        OLI_Printf(file,
                   "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an "
                   "eine Stahlbetonstütze.\n"_cp,
                   pre);
        // After Gk15_Check_Input u_e is at most t_e, so this hint appears for an edge distance
        // smaller than the layer thickness. The defaults, 10 mm for both, print nothing.
        if (t_e - 0.001 > r->u_e) {
            OLI_Set_Tab(0, 5.5);
            OLI_Printf(file,
                       "%sü╬\\e╬r ╬H<╬r t╬\\e╬r: ╬tCalenberg Ingenieure GmbH empfiehlt, einen "
                       "allseitigen Randabstand mit der Dicke der\n"_cp,
                       pre);
            OLI_Printf(file, "╬tthermischen Trennschicht zu verwenden %s\n"_cp,
                       Markup_Warning_Exclamation());
        }
        OLI_Printf(file, "%sDie Schrauben werden mit dem Gewinde in der Scherfuge nachgewiesen.\n",
                   pre);
        if (r->F_pC > 0.1)
            OLI_Printf(file,
                       "%sBei der Berechnung wird eine Vorspannkraft der Schrauben von F╬\\p,C╬r = "
                       "%.1lf kN berücksichtigt.\n"_cp,
                       pre, r->F_pC * 0.001);
        OLI_Add_Space_Before(0.1);
    }

    const double h_m = Gk15_Layer_Analysis(r, file, level);
    // The analysis signals failure with -1.0. Its f_e and utilisations stay in the record, so a
    // caller can still see which check was exceeded.
    if (h_m < -0.001) return kComponent_Failed;
    // An unloaded layer is a valid outcome, not a failure: the resistance is 0, yet the status is
    // computed, and Component_Verdict is not asked about the zero.
    if (h_m < 0.001) {
        r->F_c_e_Rd = r->A_eff = 0.0;
        if (file) OLI_Printf(file, "%sTrennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n"_cp, pre);
        return kComponent_Computed;
    }
    // Callers that want the analysis alone get f_e, U_layer and U_bolts here; the area and the
    // resistance remain 0.
    if (r->analysis_only) return kComponent_Computed;

    // Effective width below the compression flange: the flange, the spread
    // through weld, end plate and half the layer on both sides, limited on
    // the far side by the layer beyond the beam's bottom edge.
    const double s = std::sqrt(2.0) * r->a_p + 1.25 * r->t_p + 0.5 * t_e;
    // Overlap of the layer beyond the beam's bottom edge, both measured from the layer's top edge.
    // With the defaults: 320 + 150 - (160 + 300) = 10 mm.
    const double u_b = r->layer.l + r->z_s - (r->z_se + r->h_b);
    // One side always gets the full spread s, the far side no more than the overlap. With the
    // defaults a_p is 0, so s = 1.25 * 20 + 0.5 * 10 = 30 and b_eff = 10.7 + 30 + min(30, 10) =
    // 50.7 mm; A_eff is then 130 * 50.7 = 6591 mm².
    const double b_eff = r->t_fb + s + std::min(s, u_b);
    r->A_eff = r->layer.b * b_eff;
    // Depends on the f_e left by the analysis. The guard avoids a division by zero for a record
    // without a layer factor and gives resistance 0 instead.
    r->F_c_e_Rd = r->gamma_Me > 0.0 ? r->A_eff * r->f_e / r->gamma_Me : 0.0;

    if (file) {
        OLI_Printf(file,
                   "%s╬HTragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n"_cp,
                   pre);
        Indent_Scope indent;
        if (level >= 1) indent.Add(file);
        if (level >= 2) {
            OLI_Printf(file, "%seffektive Breite der Trennschicht b╬\\eff╬r = t╬\\fb╬r"_cp, pre);
            // The printed formula has to follow the min() above: with a short overlap one spread
            // plus the overlap, otherwise twice the spread, hence the doubled factors in the other
            // branch. A change to s needs both texts changed.
            if (u_b < s) {
                if (r->a_p > 0.0) OLI_Printf(file, " + 2╬/1/2╬r%sa╬\\p╬r"_cp, x);
                OLI_Printf(file, " + 1.25%st╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r"_cp, x);
                OLI_Printf(file, " = %.1lf mm", b_eff);
                OLI_Printf(file, ",  ü╬\\b╬r = %.1lf mm"_cp, u_b);
            } else {
                if (r->a_p > 0.0) OLI_Printf(file, " + 2%s2╬/1/2╬r%sa╬\\p╬r"_cp, x, x);
                OLI_Printf(file, " + 2.5%st╬\\p╬r + t╬\\e╬r"_cp, x);
                OLI_Printf(file, " = %.1lf mm", b_eff);
            }
            if (r->a_p > 0.0) OLI_Printf(file, ",  a╬\\p╬r = %.1lf mm"_cp, r->a_p);
            OLI_Printf(file, "\n");
            OLI_Printf(file, "%seffektive Fläche der Trennschicht A╬\\eff╬r"_cp, pre);
            OLI_Printf(file, " = b╬\\e╬r%sb╬\\eff╬r"_cp, x);
            OLI_Printf(file, " = %.2lf cm²\n"_cp, r->A_eff * 0.01);
        }
        OLI_Printf(file, "%sF╬\\c,e,Rd╬r = A╬\\eff╬r %s f╬\\e╬r / └╬\\Me╬r = %.1lf kN"_cp, pre, x,
                   r->F_c_e_Rd * 0.001);
        // At level 2 and above the area already has its own line, so only level 1 adds it here.
        if (level == 1) OLI_Printf(file, ",  A╬\\eff╬r = %.2lf cm²"_cp, r->A_eff * 0.01);
        if (level >= 1) {
            OLI_Printf(file, ",  f╬\\e╬r = ╠╬\\m,zul╬r = %.2lf N/mm²"_cp, r->f_e);
            OLI_Printf(file, ",  └╬\\Me╬r = %.2lf"_cp, r->gamma_Me);
        }
        OLI_Printf(file, "\n");
    }
    return Component_Verdict(r->F_c_e_Rd, file);
}

Gk15_Record* Gk15_Clear_Results(Gk15_Record* r) {
    if (r) r->A_eff = r->f_e = r->F_c_e_Rd = r->U_layer = r->U_bolts = 0.0;
    return r;
}

void Gk15_Init(Gk15_Record* r) {
    if (!r) return;
    // Wipes the whole record, the parts included, so Plate_Init and Bolt_Init must come after it.
    std::memset(static_cast<void*>(r), 0, sizeof *r);
    Plate_Init(&r->layer);
    Bolt_Init(&r->bolt);
    r->standard = 1;
    r->uniform = 1;
}

void Gk15_Copy(const Gk15_Record* src, Gk15_Record* dst) {
    Component_Copy(src, dst, Gk15_Init, Gk15_Clear_Results);
}

void Gk15_Set_Safety_Factors(Gk15_Record* r) {
    if (!r) return;
    // Any nonzero standard counts as the annex choice. gamma_Me is not among the factors handed
    // over and keeps the value entered.
    Annex_Factors_Into(r->standard != 0, {.gamma_M0 = &r->gamma_M0, .gamma_M2 = &r->gamma_M2});
}

void Gk15_Set_Defaults(Gk15_Record* r) {
    if (!r) return;
    // Comes first because it wipes the record, and because it sets standard to 1, which the safety
    // factors on the next line read.
    Gk15_Init(r);
    Gk15_Set_Safety_Factors(r);
    r->t_fb = 10.7;
    r->layer.b = 130.0;
    r->layer.l = 320.0;
    r->layer.t = 10.0;
    r->n_sr = 2;
    r->n_s = 2;
    r->uniform = 1;
    r->gamma_Me = 1.0;
    r->z_se = 160.0;
    r->t_p = 20.0;
    r->h_b = 300.0;
    r->z_s = 150.0;
    r->u_e = 10.0;
    // The two rows lie symmetrically about the system axis. Since uniform is 1, these forces only
    // matter once the user switches to given bolt forces.
    r->F_r[0] = 22000.0;
    r->z_r[0] = -105.0;
    r->F_r[1] = 22000.0;
    r->z_r[1] = 105.0;
    Bolt_Init_Default(&r->bolt);
    r->F_pC = 80000.0;
    r->N = 20000.0;
    r->M = -30000000.0;
    r->V_Ed = 0.0;
}

// Returns 1 on a fault, otherwise 0, also for a null record. Faults are collected without an early
// return, so one call reports as many problems as it finds.
int Gk15_Check_Input(Gk15_Record* r, FILE* file, int info, int messages) {
    (void)info;
    if (!r) return 0;
    const char* pre = OLI_Line_Prefix;
    int fault = 0;
    // N and M count with either sign, a preload only when positive; any one of the three is enough
    // as a load.
    if (std::fabs(r->N) < 0.001 && std::fabs(r->M) < 0.001 && r->F_pC < 0.001) {
        if (file)
            OLI_Printf(file,
                       "%skeine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar %s\n"_cp,
                       pre, Markup_Error_Exclamation());
        fault = 1;
    }
    if (Plate_Check(&r->layer, file, messages, kPlate_Thickness | kPlate_Width | kPlate_Length,
                    "Trennschicht: "))
        fault = 1;
    if (Bolt_Check(&r->bolt, file, messages)) fault = 1;
    // Values that must be positive; a missing one sets the fault without a message of its own. The
    // weld a_p is left out because 0 stands for no weld contribution.
    const double needed[] = {r->gamma_Me, r->gamma_M0, r->gamma_M2, r->z_s,
                             r->z_se,     r->t_p,      r->t_fb,     r->h_b};
    for (double v : needed)
        if (v < 0.01) fault = 1;
    if (r->n_sr != 2 && r->n_sr != 4) fault = 1;
    if (r->n_s < 0 || r->n_s > kGk15_Max_Rows) fault = 1;

    const double t_e = r->layer.t;
    // Changes the caller's record: u_e ends up between 0 and the layer thickness. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires, when t_e
    // is negative.
    r->u_e = std::clamp(r->u_e, 0.0, std::max(t_e, 0.0));
    if (t_e > r->t_p + 0.001) {
        if (file)
            OLI_Printf(file, "%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n"_cp,
                       pre, Markup_Error_Exclamation());
        fault = 1;
    }
    // The layer must cover the beam's depth, allowing for its edge distance.
    const double l_e = r->layer.l, z_se = r->z_se, z_s = r->z_s, u_e = r->u_e, h_b = r->h_b;
    const bool top_short = z_se < z_s - 0.001 + std::min(0.0, z_se + u_e - z_s);
    // Reduces to u_e plus the layer's overlap at the bottom edge. With the defaults it is 10 + 10
    // = 20, so the min() below adds nothing and 160 is compared with 300 - 0.001 - 150: the layer
    // is long enough.
    const double w = 2.0 * u_e - h_b + z_s + l_e - z_se - u_e;
    const bool bottom_short = l_e - z_se < h_b - 0.001 - z_s + std::min(0.0, w);
    if (top_short || bottom_short) {
        if (file)
            OLI_Printf(file,
                       "%sDie Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab %s\n"_cp, pre,
                       Markup_Error_Exclamation());
        fault = 1;
    }
    if (r->F_pC > 0.01) {
        // Called without an output file, for its value alone; the message below prints both forces
        // in kN.
        const double allowed = Preload_Force(r->bolt.f_ub, r->bolt.A_s, 0.0, nullptr, 0);
        if (r->F_pC > allowed + 0.001) {
            if (file)
                OLI_Printf(
                    file,
                    "%sVorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = %.1lf kN > "
                    "zul F╬\\p,C╬r = %.1lf kN) %s\n"_cp,
                    pre, r->F_pC * 0.001, allowed * 0.001, Markup_Error_Exclamation());
            fault = 1;
        }
    }
    return fault;
}

void Gk15_Print_Input(const Gk15_Record* r, FILE* file, int part_print, int all) {
    (void)all;
    if (!r || !file) return;
    const char* pre = OLI_Line_Prefix;
    OLI_Printf(file, "%sThermische Trennschicht:\n", pre);
    {
        Indent_Scope indent;
        indent.Add(file);
        Plate_Print_Dimensions(&r->layer, file, kPlate_Thickness | kPlate_Width | kPlate_Length,
                               part_print, "e");
        OLI_Printf(file, "%sMaterialsicherheitsbeiwert └╬\\Me╬r = %.2lf\n"_cp, pre, r->gamma_Me);
    }
    OLI_Printf(file, "%sTräger:  "_cp, pre);
    OLI_Printf(file, "Höhe h╬\\b╬r = %.1lf mm,  Flanschdicke t╬\\fb╬r = %.1lf mm\n"_cp, r->h_b,
               r->t_fb);
    OLI_Printf(file, "%sStirnblech:  ", pre);
    OLI_Printf(file, "Blechdicke t╬\\p╬r = %.1lf mm"_cp, r->t_p);
    if (r->a_p > 0.1)
        OLI_Printf(file, ",  Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = %.1lf mm"_cp, r->a_p);
    OLI_Printf(file, "\n");
    OLI_Printf(file, "%sVerbindungsmittel:\n", pre);
    Bolt_Print(&r->bolt, -1, 0, file, 14);
    // Limited again, since a record may be printed before it has been checked.
    const int n = std::clamp(r->n_s, 0, kGk15_Max_Rows);
    OLI_Printf(file, "%sn╬\\s╬r = %d Schraubenreihen mit je n╬\\sr╬r = %d Schrauben je Reihe\n"_cp,
               pre, n, r->n_sr);
    // Shows only the bolt forces in use: the common preload, or the given force and position of
    // each row.
    if (r->uniform) {
        OLI_Printf(file, "%seinheitliche Schraubenkräfte\n"_cp, pre);
        OLI_Printf(file, "%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN\n"_cp, pre,
                   r->F_pC * 0.001);
    } else {
        OLI_Printf(file, "%sSchraubenkraft F╬\\r╬r, Schraubenachsenabstand z╬\\r╬r:\n"_cp, pre);
        for (int i = 0; i < n; ++i)
            OLI_Printf(file, "%sReihe %d: ╬tF╬\\r,%d╬r = %.1lf kN  ╬tz╬\\r,%d╬r = %.1lf mm\n"_cp,
                       pre, i + 1, i + 1, r->F_r[i] * 0.001, i + 1, r->z_r[i]);
    }
    if (r->V_Ed > 0.001)
        Print_Partial_Factors(file, "Materialsicherheitsbeiwerte ",
                              {{"M0", r->gamma_M0}, {"M2", r->gamma_M2}}, r->standard);
    OLI_Printf(file, "%sSchnittgrößen:\n"_cp, pre);
    OLI_Printf(file,
               "%sAbstand der Systemachse von Oberkante Trennschicht z╬\\se╬r = %.1lf mm\n"_cp, pre,
               r->z_se);
    // Forces are held in N and moments in N mm, so M takes the factor 1e-6: the default -30000000
    // prints as -30.0 kNm.
    OLI_Printf(file,
               "%scharakteristische Normalkraft, Biegemoment in der Systemachse N = %.1lf kN,  M = "
               "%.1lf kNm\n"_cp,
               pre, r->N * 0.001, r->M * 1e-6);
    if (r->V_Ed > 0.001)
        OLI_Printf(file, "%sQuerkraft am Stirnblech V╬\\Ed╬r = %.1lf kN\n"_cp, pre,
                   r->V_Ed * 0.001);
}
