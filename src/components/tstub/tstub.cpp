// Record, distances, premises, dimensions and effective lengths of the
// equivalent T-stub (EN 1993-1-8 6.2.4, 6.2.6.4, 6.2.6.5).
#include "components/tstub/tstub.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/bolted_check_rule.h"
#include "components/tstub/tstub_row_lengths.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Labels in front of the premise and dimension messages: one for the
// message window, one for the print list.  Program-wide.  The window label
// of the premises names the kind and is formed (bounded) only when a
// message goes to the window; the others are fixed texts, chosen at every
// call.
char Leff_Window_Label[128];
// These pointers refer to fixed texts and hold whatever the latest check set, so a check has to
// set its label before it reports. The empty start value keeps them printable before the first
// check.
const char* Leff_Print_Label = "";
const char* Dimension_Window_Label = "";
const char* Dimension_Print_Label = "";

// The buffer comes as a reference to an array, so sizeof gives its 128 bytes and not the size of a
// pointer; that is the bound for the formatted text.
void Set_Label(char (&buffer)[128], Printf_Format<const char*> format, const char* text) {
    Checked_Snprintf(buffer, sizeof buffer, format, text);
}

// The overhang is the default, so any kind other than the first two is named as the overhang too.
const char* Kind_Name(int kind) {
    switch (kind) {
        case kTStub_Column_Flange:
            return "Stützenflansch"_cp;
        case kTStub_End_Plate:
            return "Stirnblech (zw. den Flanschen)";
        default:
            return "Stirnblech (Überstand)"_cp;
    }
}

// One premise fault: the window text (label first, then args) and the
// print-list line (prefix, label, then args).
struct Leff_Reporter {
    // A null file turns off the print-list side; the window side has its own switch, so either can
    // report alone.
    FILE* file;
    bool window;
    int kind;
    template <class... Args>
    void Window(Printf_Format<const char*, Args...> format, Args... args) const {
        // The label is formed after this test, so a silent check does not touch the shared buffer.
        // The buffer is then the first argument, hence a format given here has to begin with the
        // %s for it.
        if (!window) return;
        Set_Label(Leff_Window_Label, "Äquivalenter T-Stummel - %s:\n"_cp, Kind_Name(kind));
        PrintMessage(format, Leff_Window_Label, args...);
    }
    template <class... Args>
    void Print(Printf_Format<const char*, const char*, Args...> format, Args... args) const {
        // Formats given here need two leading %s, for the line prefix and the label. The label is
        // read at this moment, so TStub_Check_Leff sets it before it creates the reporter.
        if (file) OLI_Printf(file, format, OLI_Line_Prefix, Leff_Print_Label, args...);
    }
};

// Shared by both branches of Distance_Checks, as e_1 can fail beside the web as well as on the
// overhang.
void Print_End_Distance(const Leff_Reporter& out, double e_1, double half) {
    out.Print(
        "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = "
        "%.1lf mm\n"_cp,
        e_1, half);
}

// The distance checks of the premises; true when one fails.
bool Distance_Checks(const TStub* t, int kind, double d_p, const Leff_Reporter& out,
                     bool first_only) {
    // The washer must not reach past the edge or into the web, so half of d_p is the least
    // distance. The 0.001 lets a distance of exactly half pass: d_p = 30 gives L = 14.999, while
    // the message shows 15.0.
    const double L = 0.5 * d_p - 0.001;
    const double half = 0.5 * d_p;
    bool fault = false;
    // Rows beside the web are judged by e and m; the overhang has its web at the beam flange and
    // is judged by e_1 and m_1 instead.
    if (kind != kTStub_Extended_Part) {
        if (t->e < L || t->m < L) {
            out.Window(
                "%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\n"
                "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm"_cp,
                half);
            // The window gets one message for both distances, while the print list names each
            // failing one with its value.
            if (t->e < L)
                out.Print(
                    "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = "
                    "%.1lf mm\n"_cp,
                    t->e, half);
            if (t->m < L)
                out.Print(
                    "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = "
                    "%.1lf mm\n"_cp,
                    t->m, half);
            fault = true;
        }
        // With effective lengths given, e_1, m_2 and p are not used to compute them, so only the
        // distances to the edge and the web are tested.
        if (first_only) return fault;
        // An e_1 below 0.001 means that no end distance was entered and is not a fault here; on
        // the overhang, where e_1 is essential, it is one.
        if (t->e_1 >= 0.001 && t->e_1 < L) {
            out.Window("%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", half);
            Print_End_Distance(out, t->e_1, half);
            fault = true;
        }
        // m_2 has a meaning only beside a stiffener, so it may stay zero otherwise.
        if (t->stiffener && t->m_2 < L) {
            out.Window("%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", half);
            out.Print(
                "%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = "
                "%.1lf mm\n"_cp,
                t->m_2, half);
            fault = true;
        }
        // Two washers share the pitch, so the whole d_p is needed here and not half of it. A
        // single row has no pitch.
        if (t->n_b > 1 && t->p < d_p - 0.001) {
            out.Window("%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm", d_p);
            out.Print(
                "%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf "
                "mm\n"_cp,
                t->p, d_p);
            fault = true;
        }
    } else {
        if (t->e_1 < L || t->m_1 < L) {
            out.Window(
                "%sAbstand der Schraubenachse zum freien Rand oder %s überprüfen:\n"
                "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"_cp,
                first_only ? "Flanschanschnitt" : "Flansch", half);
            if (t->e_1 < L) Print_End_Distance(out, t->e_1, half);
            if (t->m_1 < L)
                out.Print(
                    "%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < "
                    "d╬\\p╬r/2 = %.1lf mm\n"_cp,
                    t->m_1, half);
            fault = true;
        }
        if (first_only) return fault;
    }
    // Applies to both branches, but is reached only when the lengths are to be computed; w is the
    // distance of neighbouring bolts within a row of four.
    if (t->n_sr == 4 && t->w < L) {
        out.Window("%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm",
                   t->w, half);
        out.Print(
            "%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf "
            "mm\n"_cp,
            t->w, half);
        fault = true;
    }
    return fault;
}

// The pair (cp, nc) of a row after its flags.
void Row_Pair(const TStub_Row_Lengths& r, bool inner, bool stiffener, double* cp, double* nc) {
    // The row patterns fill separate fields for each position; the suffix is i for an inner and a
    // for an end row, with s in front when it lies beside a stiffener. The flags passed here must
    // be those the pattern was run with, or fields of another position are read.
    if (inner && stiffener) {
        *cp = r.l_eff_cp_si;
        *nc = r.l_eff_nc_si;
    } else if (inner) {
        *cp = r.l_eff_cp_i;
        *nc = r.l_eff_nc_i;
    } else if (stiffener) {
        *cp = r.l_eff_cp_sa;
        *nc = r.l_eff_nc_sa;
    } else {
        *cp = r.l_eff_cp_a;
        *nc = r.l_eff_nc_a;
    }
}

// Fills the cp and nc fields of r according to its flags. Four bolts in a row come first, whatever
// the kind, since they have patterns and a choice of method of their own.
void Run_Pattern(TStub_Row_Lengths* r, const TStub* t, int kind, FILE* file, int level) {
    if (t->n_sr == 4)
        TStub_Leff_Four_Bolt_Row(r, t->four_bolt_method, file, level);
    else if (kind == kTStub_Column_Flange)
        TStub_Leff_Column_Flange_Row(r, file, level);
    else
        TStub_Leff_End_Plate_Row(r, file, level);
}

// One sum line of a group: "Σl_eff,xx = <terms> = value".
void Print_Group_Sum(FILE* file, const char* kind_text, int kind, bool stiffener, int n_a, int n_i,
                     double value) {
    OLI_Printf(file, "%s ê  ▓l╬\\eff,%s╬r = "_cp, OLI_Line_Prefix, kind_text);
    // n_a is 1 or 2: two end rows occur for an end plate group without a beam flange beside it.
    if (n_a == 2)
        OLI_Printf(file, "2%sl╬\\eff,%s,a╬r"_cp, Times_Sign, kind_text);
    else
        OLI_Printf(file, "l╬\\eff,%s,a╬r"_cp, kind_text);
    // Prints nothing for n_i = 0, so a group of two rows beside a stiffener shows only its end row
    // and its stiffened row.
    auto inner_terms = [&] {
        if (n_i == 1)
            OLI_Printf(file, " + l╬\\eff,%s,i╬r"_cp, kind_text);
        else if (n_i > 1)
            OLI_Printf(file, " + %d%sl╬\\eff,%s,i╬r"_cp, n_i, Times_Sign, kind_text);
    };
    // Only the order of the printed terms differs between the kinds; the sum is computed by the
    // caller and is the same either way.
    if (stiffener && kind == kTStub_Column_Flange) {
        OLI_Printf(file, " + l╬\\eff,%s,si╬r"_cp, kind_text);
        inner_terms();
    } else {
        inner_terms();
        if (stiffener) OLI_Printf(file, " + l╬\\eff,%s,si╬r"_cp, kind_text);
    }
    OLI_Printf(file, " = %.1lf mm\n", value);
}

}  // namespace

// Takes the value of four_bolt_method; the default text covers 2, the value that TStub_Init and
// TStub_Reset_Geometry set.
const char* TStub_Four_Bolt_Reference(int method) {
    switch (method) {
        case 0:
            return "dem Schlussbericht des AIF-Projekts 15059";
        case 1:
            return "der Dissertation von B. Schmidt (Universität Kassel)"_cp;
        default:
            return "Wagenknecht, Stahlbau-Praxis nach Eurocode 3, Band 3";
    }
}

// Puts the record into its starting state but carries the result fields over the clearing. It
// returns 0 in either case, so the return value does not tell whether a record was given.
int TStub_Init(TStub* t) {
    if (!t) return 0;
    // These six values are saved before the memset and written back after it; a new field that has
    // to survive must be added in both places.
    const int flags = t->result_flags;
    const double F_T_Rd = t->F_T_Rd, l_eff_R = t->l_eff_R, eta_F = t->eta_F;
    const double reserved = t->reserved, U_max = t->U_max;
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    t->result_flags = flags;
    t->F_T_Rd = F_T_Rd;
    t->l_eff_R = l_eff_R;
    t->eta_F = eta_F;
    t->reserved = reserved;
    t->U_max = U_max;
    // Defaults for which zero would be wrong: one bolt row, four-bolt method 2, and distance
    // checks that count as faults.
    t->n_b = 1;
    t->four_bolt_method = 2;
    t->check_mode = 1;
    t->weld_formula = 1;
    // The parts are set up after the memset, which would otherwise wipe their defaults.
    Plate_Init(&t->flange);
    Plate_Init(&t->stiffener_plate);
    Bolt_Init(&t->bolt);
    return 0;
}

// Clears the geometry and the lengths but leaves kind, plates, bolt, weld formula and results
// alone, unlike TStub_Init. It hands the pointer back, null included, so the call can be used
// inside an expression.
TStub* TStub_Reset_Geometry(TStub* t) {
    if (!t) return t;
    t->n_sr = 0;
    t->n_b = 1;
    t->single = t->inner = t->stiffener = t->stiffened_overhang = 0;
    t->e = t->p = t->m = t->m_2 = t->e_1 = t->m_1 = t->w_x = t->b_p = t->w = 0.0;
    t->b_st = t->a_st = 0.0;
    t->sum_l_eff_1 = t->sum_l_eff_2 = 0.0;
    t->four_bolt_method = 2;
    t->lengths_given = 0;
    t->check_mode = 1;
    return t;
}

// Distance m from the bolt axis to the web of the T-stub. The overhang takes m_1, a given m of at
// least 0.001 comes next, and otherwise m follows from the flange geometry. A result of zero or
// less is returned as it is; Distance_Checks rejects it later if m is tested there.
double TStub_Distance_M(int kind, double b_f, double t_w, double w_s, double e, double m_1,
                        double m_given, FILE* file, int level) {
    if (kind == kTStub_Extended_Part) {
        if (file && level >= 2)
            OLI_Printf(file,
                       "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, m_1);
        return m_1;
    }
    if (m_given >= 0.001) return m_given;
    // Half the clear flange width less the weld and the edge distance: b_f = 200, t_w = 10, w_s =
    // 15 and e = 40 give 95 - 55 = 40 mm.
    double m = 0.5 * (b_f - t_w) - (w_s + e);
    // Rounding can leave a tiny value of either sign; set to zero, it does not print as -0.0.
    if (std::fabs(m) < 0.001) m = 0.0;
    if (file && level >= 1) {
        OLI_Printf(file, "%sAbstand der Schraubenachse vom Stummelsteg m = ", OLI_Line_Prefix);
        if (level == 1) {
            OLI_Printf(file, "%.1lf mm\n", m);
        } else {
            OLI_Printf(file, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = "_cp, Times_Sign);
            OLI_Printf(file, "%.1lf mm", m);
            OLI_Printf(file, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm"_cp, e, w_s);
            OLI_Printf(file, "\n");
            if (m < 0.001)
                OLI_Printf(file, "%sAbstand m ¾ 0  ê  Fehler %s\n"_cp, OLI_Line_Prefix,
                           Markup_Error_Exclamation());
        }
    }
    return m;
}

// Smallest distance from the bolt axis to a flange edge, over the two connected parts. For the
// overhang it is e_1.
double TStub_Distance_Emin(int kind, double b_f, double b_other, double e, double e_1, FILE* file,
                           int level) {
    if (kind == kTStub_Extended_Part) {
        if (file && level >= 2) {
            OLI_Printf(file,
                       "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = "
                       "%.1lf mm\n"_cp,
                       OLI_Line_Prefix, e_1);
            if (e_1 < 0.001)
                OLI_Printf(file, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n"_cp, OLI_Line_Prefix,
                           Markup_Error_Exclamation());
        }
        return e_1;
    }
    double e_min = e;
    // Both parts are centred on the web, so a narrower partner lies back by half the difference on
    // each side: b_f = 300, b_other = 260 and e = 50 give 30 mm. A partner width below 0.001
    // counts as not given, and a wider one does not matter.
    if (b_other >= 0.001 && b_other < b_f) e_min = e + 0.5 * (b_other - b_f);
    if (std::fabs(e_min) < 0.001) e_min = 0.0;
    if (file && level >= 1) {
        OLI_Printf(file, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = "_cp,
                   OLI_Line_Prefix);
        OLI_Printf(file, "%.1lf mm\n", e_min);
        if (level >= 2 && e_min < 0.001)
            OLI_Printf(file, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n"_cp, OLI_Line_Prefix,
                       Markup_Error_Exclamation());
    }
    return e_min;
}

// Tests the premises for the effective lengths and returns 1 when they may not be computed. It
// also brings the row data of the record into a consistent state, even when called silently;
// TStub_Effective_Lengths relies on this.
int TStub_Check_Leff(TStub* t, int kind, double d_p, FILE* file, int messages) {
    if (!t) return 0;
    if (t->n_sr != 2 && t->n_sr != 4) t->n_sr = 2;
    Leff_Print_Label = file != nullptr ? "Äquivalenter T-Stummel: "_cp : "";

    // The overhang is one end row beside the beam flange. With inner = 0 and stiffener = 1,
    // Row_Pair reads the sa fields for it, whatever the caller had set.
    if (kind == kTStub_Extended_Part) {
        t->n_b = 1;
        t->single = 1;
        t->inner = 0;
        t->stiffener = 1;
    } else if (kind == kTStub_End_Plate && !t->inner) {
        t->stiffener = 0;
    } else if (kind == kTStub_Column_Flange) {
        t->n_sr = 2;
    }

    int result = 0;
    // Check mode 2 silences the message window but not the print list.
    Leff_Reporter out{file, messages != 0 && t->check_mode != 2, kind};
    // Methods 0 and 1 cover a single inner row next to a stiffener, hence n_b is forced to 1 and
    // other positions are refused. An end row of an end plate has lost its stiffener flag above
    // and so reports both faults. Method 2 has no such limits.
    if (t->n_sr == 4 && kind != kTStub_Column_Flange && t->four_bolt_method != 2) {
        t->n_b = 1;
        if (kind == kTStub_End_Plate && !t->inner) {
            out.Window(
                "%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind "
                "zugelassen!");
            out.Print(
                "%s%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind "
                "zugelassen!\n");
            result = 1;
        }
        if (!t->stiffener) {
            out.Window(
                "%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer "
                "Steife liegen!");
            out.Print(
                "%s%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer "
                "Steife liegen!\n");
            result = 1;
        }
    }

    // Given lengths must both be positive. This ends the check at once and holds in each check
    // mode, also where distances are not tested.
    if (t->lengths_given && (t->sum_l_eff_1 < 0.001 || t->sum_l_eff_2 < 0.001)) {
        out.Window("%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0"_cp);
        out.Print("%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n"_cp);
        return 1;
    }
    // Check mode 0 skips the distances, 1 lets a failing distance block the calculation, and any
    // other mode reports it without changing the result.
    if (t->check_mode == 0) return result;
    const bool fault = Distance_Checks(t, kind, d_p, out, t->lengths_given != 0);
    if (fault && t->check_mode == 1) result = 1;
    return result;
}

namespace {

// The input of the row lengths' patterns from the T-stub: the end plate's
// overhang row only for an end plate, the stiffener of four-bolt rows.
TStub_Row_Lengths Row_Lengths_Input(const TStub* t, int kind) {
    // Value initialisation sets the members not assigned below to zero, such as the overhang data
    // of a column flange or w of a row with two bolts.
    TStub_Row_Lengths r{};
    r.single = t->single;
    r.stiffener = t->stiffener;
    r.inner = t->inner;
    r.m = t->m;
    r.e = t->e;
    r.e_1 = t->e_1;
    r.m_2 = t->m_2;
    r.p = t->p;
    if (kind != kTStub_Column_Flange) {
        r.stiffened_overhang = t->stiffened_overhang;
        r.m_x = t->m_1;
        r.b_p = t->b_p;
        r.w_x = t->w_x;
    }
    if (t->n_sr == 4) {
        r.w = t->w;
        r.b_st = t->b_st;
        r.a_st = t->a_st;
    }
    return r;
}

}  // namespace

// Fills sum_l_eff_1 and sum_l_eff_2 for failure modes 1 and 2. A single row is read from one
// pattern run; a group is put together from end, inner and stiffened rows run one after the other.
// Lengths that were given are left untouched. With keep_separate, a single row stores its cp and
// nc values instead.
void TStub_Effective_Lengths(TStub* t, int kind, double d_p, FILE* file, int level,
                             int keep_separate) {
    if (!t || t->lengths_given) return;
    // Both sums stay at -1 if the premises fail, which a caller can tell from a computed length.
    t->sum_l_eff_1 = t->sum_l_eff_2 = -1.0;
    // Silent, as the messages belong to the caller's own check. It has to run before n_sr, n_b and
    // the flags are read, because it may change them.
    if (TStub_Check_Leff(t, kind, d_p, nullptr, 0)) return;

    FILE* out = file && level >= 1 ? file : nullptr;
    const bool detailed = out && level >= 2;
    Indent_Scope block;
    if (out && !(keep_separate && t->n_b == 1)) {
        // The first letter is missing on purpose: level 1 puts a small w in front, while the
        // heading of the higher levels needs a capital.
        const char* text = kind == kTStub_Column_Flange
                               ? "irksame Länge des T-Stummelflanschs (Stützenflansch)"_cp
                               : "irksame Länge des T-Stummelflanschs (Stirnblech)"_cp;
        OLI_Printf(out, "%s", OLI_Line_Prefix);
        if (level == 1)
            OLI_Printf(out, "w%s:", text);
        else
            OLI_Printf(out, "╬HW%s"_cp, text);
        OLI_Printf(out, "\n");
        block.Add(out);
    }

    TStub_Row_Lengths r = Row_Lengths_Input(t, kind);
    // Below level 2 the patterns run without a file, so only the sums appear in the print.
    FILE* pattern_file = detailed ? file : nullptr;
    const int pattern_level = detailed ? level : 0;

    if (t->n_b <= 1) {
        Run_Pattern(&r, t, kind, pattern_file, pattern_level);
        double cp = 0.0, nc = 0.0;
        Row_Pair(r, t->inner != 0, t->stiffener != 0, &cp, &nc);
        // Leaves before the minimum is taken: the first field then holds cp and the second nc, not
        // the lengths for modes 1 and 2.
        if (keep_separate) {
            t->sum_l_eff_1 = cp;
            t->sum_l_eff_2 = nc;
            return;
        }
        // Mode 1 may form either yield line shape, so the shorter one governs; mode 2 uses nc
        // alone. With cp = 180 and nc = 220 the lengths are 180 and 220, with cp = 250 both are
        // 220.
        t->sum_l_eff_1 = std::min(nc, cp);
        t->sum_l_eff_2 = nc;
        if (out) {
            OLI_Printf(out,
                       "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, "
                       "l╬\\eff,cp╬r) = %.1lf mm"_cp,
                       OLI_Line_Prefix, t->sum_l_eff_1);
            if (level == 1) OLI_Printf(out, ",  l╬\\eff,cp╬r = %.1lf mm"_cp, cp);
            OLI_Printf(out, "\n");
            OLI_Printf(out,
                       "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, t->sum_l_eff_2);
        }
        return;
    }

    // No group lengths are formed for four bolts in a row. The sums become 0, which differs from
    // the -1 of failed premises.
    if (t->n_sr == 4) {
        t->sum_l_eff_1 = t->sum_l_eff_2 = 0.0;
        return;
    }
    // Limits the rows counted here; the number in the record is not changed.
    const int n_b = std::min(t->n_b, kTStub_Max_Rows);
    const bool stiffener = t->stiffener != 0;
    if (detailed) {
        OLI_Printf(file, "%sGruppe von %d Schraubenreihen:\n", OLI_Line_Prefix, n_b);
        if (t->single)
            OLI_Printf(file,
                       "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den "
                       "Werten für die einzelnen Schraubenreihen ermittelt.\n"_cp,
                       OLI_Line_Prefix);
    }
    // End row.
    r.inner = 0;
    // The same r serves for each pass, so the end row values are copied before the next run can
    // overwrite them.
    r.stiffener = 0;
    Run_Pattern(&r, t, kind, pattern_file, pattern_level);
    const double cp_a = r.l_eff_cp_a, nc_a = r.l_eff_nc_a;
    // Inner row, next to the stiffener where the record says so.
    r.inner = 1;
    r.stiffener = t->stiffener;
    Run_Pattern(&r, t, kind, pattern_file, pattern_level);
    double cp_si = 0.0, nc_si = 0.0, cp_i = r.l_eff_cp_i, nc_i = r.l_eff_nc_i;
    if (stiffener) {
        cp_si = r.l_eff_cp_si;
        nc_si = r.l_eff_nc_si;
        // A pass with the stiffener flag set is used for the si values only, so plain inner rows
        // need a run of their own. A group of two has none, n_i being 0, and spares it.
        if (n_b > 2) {
            r.stiffener = 0;
            Run_Pattern(&r, t, kind, pattern_file, pattern_level);
            cp_i = r.l_eff_cp_i;
            nc_i = r.l_eff_nc_i;
        }
    }
    // Rows of each kind in the group.  Column flange without stiffener:
    // a + (n_b - 1) i.  End plate without the beam flange next to the group:
    // both ends are end rows, 2 a + (n_b - 2) i.  Next to a stiffener or
    // flange: a + si + (n_b - 2) i.
    int n_a = 1, n_i = n_b - 2;
    if (!stiffener && kind == kTStub_Column_Flange)
        n_i = n_b - 1;
    else if (!stiffener)
        n_a = 2;
    const int n_si = stiffener ? 1 : 0;
    // For four rows beside a stiffener with lengths 180 (a), 140 (si) and 100 (i), the sum is 180
    // + 140 + 2 * 100 = 520 mm.
    const double sum_cp = n_a * cp_a + n_si * cp_si + n_i * cp_i;
    const double sum_nc = n_a * nc_a + n_si * nc_si + n_i * nc_i;
    // The minimum is taken between the two sums and not row by row, since the group as a whole
    // fails in one shape.
    t->sum_l_eff_1 = std::min(sum_nc, sum_cp);
    t->sum_l_eff_2 = sum_nc;
    if (detailed) {
        if (stiffener)
            OLI_Printf(file, "%s%s", OLI_Line_Prefix,
                       kind == kTStub_Column_Flange
                           ? "╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer "
                             "Steife\n"_cp
                           : "╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem "
                             "Trägerzugflansch\n"_cp);
        Print_Group_Sum(file, "cp", kind, stiffener, n_a, n_i, sum_cp);
        Print_Group_Sum(file, "nc", kind, stiffener, n_a, n_i, sum_nc);
    }
    if (out) {
        OLI_Printf(out,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm"_cp,
                   OLI_Line_Prefix, t->sum_l_eff_1);
        if (level == 1) OLI_Printf(out, ",  ▓l╬\\eff,cp╬r = %.1lf mm"_cp, sum_cp);
        OLI_Printf(out, "\n");
        OLI_Printf(out, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, t->sum_l_eff_2);
    }
}

// Prepares the record for the T-stub check and tests the premises, dimensions, plates and bolt. It
// does not stop at the first fault, so one run reports them together; it returns 1 if there was
// any. stand_alone selects the labels and whether the closing line is printed.
int TStub_Check_Dimensions(TStub* t, FILE* file, int messages, int stand_alone) {
    if (!t) return 0;
    t->flange.b = 0.0;
    t->stiffener_plate.b = 0.0;
    if (t->n_sr == 4) {
        // A length entered for the stiffener plate takes precedence over b_st and must be in place
        // before b_st is tested below.
        if (t->stiffener_plate.l > 0.1) t->b_st = t->stiffener_plate.l;
        // Methods 0 and 2 fix the calculation method of the record; with method 1 it stays as it
        // was entered.
        if (t->four_bolt_method == 0) t->method = 1;
        if (t->four_bolt_method == 2) t->method = 0;
    }
    t->bolt.kind = kBolt_Screw;
    t->bolt.hole_type = 0;
    t->bolt.countersunk = 0;
    // With given lengths the kind is derived from the bolts per row. This has to come before the
    // checks below, which depend on the kind.
    if (t->lengths_given) t->kind = t->n_sr == 4 ? kTStub_End_Plate : kTStub_Column_Flange;
    // Must stay ahead of TStub_Check_Leff, which sets n_sr to 2 for a column flange; after it this
    // condition could not be met.
    if (t->n_sr == 4 && t->kind == kTStub_Column_Flange)
        Material_Copy(&t->flange.material, &t->stiffener_plate.material);

    Dimension_Window_Label = stand_alone != 0 ? "Äquivalenter T-Stummel (Zug)\n"_cp : "";
    Dimension_Print_Label = stand_alone != 0 ? "Äquivalenter T-Stummel (Zug): "_cp : "";

    int result = 0;
    if (TStub_Check_Leff(t, t->kind, t->bolt.d_p, file, messages)) result = 1;
    // Reports one general message to whichever outputs are open and marks the result; it can run
    // more than once, as each test below calls it on its own.
    auto fault = [&] {
        if (messages)
            PrintMessage("%sFehler in den Abmessungen des T-Stummelflanschs",
                         Dimension_Window_Label);
        if (file)
            OLI_Printf(file, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n",
                       OLI_Line_Prefix, Dimension_Print_Label);
        result = 1;
    };
    const bool extended = t->kind == kTStub_Extended_Part;
    // For the overhang, method 1 needs both stiffener dimensions b_st and a_st.
    if (t->n_sr == 4 && t->four_bolt_method == 1 && extended && (t->b_st < 0.1 || t->a_st < 0.1))
        fault();
    if (t->flange.t < 0.001) fault();
    if (extended && t->flange.l < 0.001) fault();
    if (extended) {
        // The bolts and their washers across the flange length.
        const bool four = t->n_sr == 4;
        const double l_f = t->flange.l;
        // Space needed across the flange: the outer bolt axes on both sides of the web plus half a
        // washer at each end. With e = 60, w = 50 and d_p = 30 four bolts need 250 mm, two bolts
        // 150 mm.
        const double need = 2.0 * (t->e + (four ? t->w : 0.0)) + t->bolt.d_p;
        if (need > l_f + 0.001) {
            if (messages)
                PrintMessage("%sAbstand 2*%s+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm"_cp,
                             Dimension_Window_Label, four ? "(e+w)" : "e", need, l_f);
            if (file)
                OLI_Printf(
                    file,
                    "%s%sAbstand 2%s%s+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n"_cp,
                    OLI_Line_Prefix, Dimension_Print_Label, Times_Sign, four ? "(e+w)" : "e", need,
                    l_f);
            result = 1;
        }
    }
    // Only material and thickness are asked for, as the plate widths were set to zero at the
    // start.
    if (Plate_Check(&t->flange, file, messages, kPlate_Material | kPlate_Thickness,
                    Dimension_Print_Label))
        result = 1;
    // A stiffener thickness of 0.1 or less means that there is no stiffener plate, and its empty
    // data are then not reported as faults.
    if (t->n_sr == 4 && t->stiffener_plate.t > 0.1 &&
        Plate_Check(&t->stiffener_plate, file, messages, kPlate_Material | kPlate_Thickness,
                    Dimension_Print_Label))
        result = 1;
    if (Bolt_Check(&t->bolt, file, messages)) result = 1;
    // As part of a larger print the reader is told that no resistance follows; a stand-alone call
    // leaves this line out.
    if (result && file && !stand_alone)
        OLI_Printf(file,
                   "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                   "werden %s\n"_cp,
                   OLI_Line_Prefix, Markup_Error_Exclamation());
    return result;
}
