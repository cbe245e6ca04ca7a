/*
 * Computes the effective lengths of one T-stub bolt row in mm, separately for circular (cp) and
 * non-circular (nc) yield patterns, and can print the formulas with their results in German. The
 * three entry points share the record TStub_Row_Lengths, which carries both inputs and results.
 * Each returns on a null record, zeroes the results, and picks a case from the flags inner, single
 * and stiffener. The chosen case fills at most one cp/nc pair, so a length of 0 means not relevant
 * or not determinable. Cases that use alpha must have it computed first. Pattern_Print drops
 * whatever file and level rule out, so the length formulas need no print checks of their own.
 */
#include "components/tstub/tstub_row_lengths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/bolted_check_rule.h"
#include "components/tstub/tstub_alpha.h"
#include "foundation/constants.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kTwo_Pi = kTwoPi;

// Printing of a pattern: the heading at the current indent (level 1 or
// more), formula lines 0.3 cm further in (level 2 or more).
class Pattern_Print {
  public:
    // A level below 1 is turned into a null file here, so the methods test file_ alone for "no
    // output"; the formula lines additionally test level_.
    Pattern_Print(FILE* file, int level) : file_(level >= 1 ? file : nullptr), level_(level) {}
    FILE* file() const { return file_; }
    void Heading(const char* text) {
        if (!file_) return;
        OLI_Printf(file_, "%s%s", OLI_Line_Prefix, text);
        // The indent is added after the heading is out, so that only the formula lines below it
        // move in. A pattern writes one heading; text written before it stays at the outer indent.
        if (level_ >= 2) indent_.Add(file_);
    }
    // format: line prefix, then args.
    template <class... Args>
    void Line(Printf_Format<const char*, Args...> format, Args... args) {
        // The line prefix is inserted as first argument, so a format starts with %s although the
        // call does not pass a value for it; args begin at the second conversion.
        if (file_ && level_ >= 2) OLI_Printf(file_, format, OLI_Line_Prefix, args...);
    }

  private:
    FILE* file_;
    int level_;
    Indent_Scope indent_;
};

// Resets the results only; the inputs in the same record stay as they are. The suffixes tell the
// row: i inner, a outer, and a leading s for a row next to the stiffener or flange. Since a case
// writes a single pair, values from an earlier call would survive in the other pairs without this
// reset.
void Clear_Lengths(TStub_Row_Lengths* r) {
    r->alpha = 0.0;
    r->l_eff_nc_i = r->l_eff_cp_i = r->l_eff_nc_si = r->l_eff_cp_si = 0.0;
    r->l_eff_nc_a = r->l_eff_cp_a = r->l_eff_nc_sa = r->l_eff_cp_sa = 0.0;
}

// alpha of the row; false (lengths stay 0) when not determinable.
bool Row_Alpha(TStub_Row_Lengths* r, FILE* file, int level) {
    r->alpha = TStub_Alpha_Factor(level >= 1 ? file : nullptr, level, r->m, r->e, r->m_2);
    // The threshold separates a usable factor from zero. On false the callers return before any
    // length is written, while r->alpha keeps what was computed.
    return r->alpha >= 0.001;
}

// Rows not next to a stiffener or flange, both plates; end_mark adds
// "(e1 = infinity)" to the rows without free end.
void Plain_Row(TStub_Row_Lengths* r, Pattern_Print& out, bool end_mark) {
    const char* x = Times_Sign;
    const double m = r->m, e = r->e, e_1 = r->e_1, p = r->p;
    // An e_1 of 0.1 mm or less, such as 0, stands for a row without a free end, not for a bolt on
    // the edge.
    const bool free_end = e_1 > 0.1;
    // Texts with characters outside ASCII carry the _cp suffix. In the printed formulas ╔ stands
    // where the calculation has pi, and ║ where it has alpha.
    const char* mark = end_mark ? "  (e╬\\1╬r = ý)"_cp : "";
    if (r->inner) {
        out.Heading("(andere) innere Schraubenreihe\n");
        if (r->single) {
            r->l_eff_cp_i = kTwo_Pi * m;
            r->l_eff_nc_i = 4.0 * m + 1.25 * e;
            out.Line("%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n"_cp, x, x, r->l_eff_cp_i);
            out.Line("%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n"_cp, x, x, r->l_eff_nc_i);
        } else {
            // An inner row within a group depends on the pitch alone: with p = 80, cp is 160 and
            // nc is 80. m and e do not enter.
            r->l_eff_cp_i = 2.0 * p;
            r->l_eff_nc_i = p;
            out.Line("%sl╬\\eff,cp,i╬r = 2%sp = %.1lf mm\n"_cp, x, r->l_eff_cp_i);
            out.Line("%sl╬\\eff,nc,i╬r = p = %.1lf mm\n"_cp, r->l_eff_nc_i);
        }
        return;
    }
    out.Heading("(andere) äußere Schraubenreihe\n"_cp);
    if (r->single && free_end) {
        // The second term of each minimum is the pattern that runs out to the free end. With m =
        // 30, e = 40, e_1 = 50: cp = min(188.5, 194.2) = 188.5 and nc = min(170, 135) = 135.
        r->l_eff_cp_a = std::min(kTwo_Pi * m, kPi * m + 2.0 * e_1);
        r->l_eff_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e_1);
        out.Line("%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n"_cp, x, x, x, x,
                 r->l_eff_cp_a);
        out.Line("%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm\n"_cp, x,
                 x, x, x, r->l_eff_nc_a);
    } else if (r->single) {
        r->l_eff_cp_a = kTwo_Pi * m;
        r->l_eff_nc_a = 4.0 * m + 1.25 * e;
        // Both branches print the same values; only the spacing around the plus sign and the
        // appended mark differ.
        if (end_mark) {
            out.Line("%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm%s\n"_cp, x, x, r->l_eff_cp_a, mark);
            out.Line("%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm%s\n"_cp, x, x, r->l_eff_nc_a,
                     mark);
        } else {
            out.Line("%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm\n"_cp, x, x, r->l_eff_cp_a);
            out.Line("%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm\n"_cp, x, x, r->l_eff_nc_a);
        }
    } else if (free_end) {
        // End row of a group with a free end. With m = 30, e = 40, e_1 = 50, p = 80: cp =
        // min(174.2, 180) = 174.2 and nc = min(125, 90) = 90, so here the short end distance
        // decides nc.
        r->l_eff_cp_a = std::min(kPi * m + p, 2.0 * e_1 + p);
        r->l_eff_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e_1 + 0.5 * p);
        out.Line("%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n"_cp, x, x,
                 r->l_eff_cp_a);
        out.Line("%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm\n"_cp, x,
                 x, x, x, r->l_eff_nc_a);
    } else {
        // Without a free end the terms with e_1 drop out of the minimum and the first term of each
        // remains.
        r->l_eff_cp_a = kPi * m + p;
        r->l_eff_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
        out.Line("%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm%s\n"_cp, x, r->l_eff_cp_a, mark);
        out.Line("%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm%s\n"_cp, x, x, x,
                 r->l_eff_nc_a, mark);
    }
}

// Inner row next to the stiffener or flange (alpha computed by the caller).
void Inner_Row_At_Stiffener(TStub_Row_Lengths* r, Pattern_Print& out, const char* heading) {
    const char* x = Times_Sign;
    const double m = r->m, e = r->e, p = r->p;
    out.Heading(heading);
    if (r->single) {
        r->l_eff_cp_si = kTwo_Pi * m;
        // Reads r->alpha, so a successful Row_Alpha has to come before; with alpha still 0 this
        // length would be 0 as well.
        r->l_eff_nc_si = r->alpha * m;
        out.Line("%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n"_cp, x, x, r->l_eff_cp_si);
        out.Line("%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n"_cp, x, r->l_eff_nc_si);
    } else {
        r->l_eff_cp_si = kPi * m + p;
        // The bracket is half of the plain row length 4m + 1.25e; it is taken off the stiffened
        // length alpha m, and half the pitch is added. With m = 30, e = 40, p = 80, alpha = 6: 40
        // + 180 - 85 = 135.
        r->l_eff_nc_si = 0.5 * p + r->alpha * m - (2.0 * m + 0.625 * e);
        out.Line("%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n"_cp, x, r->l_eff_cp_si);
        out.Line("%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n"_cp, x, x, x, x,
                 r->l_eff_nc_si);
    }
}

// Writes text only. The lengths keep the zeros from Clear_Lengths, which is how the caller of the
// entry point sees that the row gives no value as end of a group.
void Group_End_Row_Not_Relevant(Pattern_Print& out, const char* heading) {
    out.Heading(heading);
    out.Line("%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n"_cp);
}

// The row in the extended part of an end plate, next to the tension flange.
void Extended_Part_Row(TStub_Row_Lengths* r, FILE* file, int level, Pattern_Print& out) {
    const char* x = Times_Sign;
    // In the extended part e_1 serves as e_x, the distance to the plate's end, and m_x takes the
    // place of m. alpha is not used here and stays 0.
    const double e_x = r->e_1, m_x = r->m_x, e = r->e, b_p = r->b_p;
    const bool w_given = r->w_x > 0.1;
    // A given w_x has priority; otherwise the bolt spacing follows from the plate width and the
    // edge distances, for example b_p = 200 and e = 50 give w = 100.
    const double w = w_given ? r->w_x : b_p - 2.0 * e;
    // The line of inputs is put together from several calls, so it goes to file directly and
    // repeats the level test that Pattern_Print::Line would make. It is written before the heading
    // and therefore at the outer indent.
    if (file && level >= 2) {
        OLI_Printf(file,
                   "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm"_cp,
                   OLI_Line_Prefix, e_x, m_x);
        if (r->stiffened_overhang) {
            OLI_Printf(file, ",  ausgesteift");
        } else {
            if (w_given)
                OLI_Printf(file, ",  w = %.1lf mm,  ", w);
            else
                OLI_Printf(file, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  "_cp, x, w);
            OLI_Printf(file, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm"_cp, b_p, e);
        }
        OLI_Printf(file, "\n");
    }
    out.Heading("äußere Schraubenreihe neben dem Trägerzugflansch\n"_cp);
    if (r->stiffened_overhang) {
        // With a stiffened overhang the limits from w and b_p drop out. With m_x = 30, e_x = 40, e
        // = 50: cp = min(188.5, 194.2) = 188.5 and nc = min(170, 135) = 135.
        r->l_eff_cp_sa = std::min(kTwo_Pi * m_x, kPi * m_x + 2.0 * e);
        r->l_eff_nc_sa = std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x);
        out.Line("%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n"_cp, x, x, x,
                 x, r->l_eff_cp_sa);
        out.Line(
            "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, "
            "e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
            x, x, x, x, r->l_eff_nc_sa);
        return;
    }
    // Unstiffened, the patterns across the plate width count too. With m_x = 30, e_x = 40, e = 50,
    // b_p = 200, w = 100: cp = min(188.5, 194.2, 194.2) = 188.5 and nc = min(170, 135, 100, 135) =
    // 100, where half the plate width decides.
    r->l_eff_cp_sa = std::min({kTwo_Pi * m_x, kPi * m_x + w, kPi * m_x + 2.0 * e});
    r->l_eff_nc_sa = std::min({4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x, 0.5 * b_p,
                               0.5 * w + 2.0 * m_x + 0.625 * e_x});
    out.Line(
        "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se) = %.1lf "
        "mm\n"_cp,
        x, x, x, x, x, r->l_eff_cp_sa);
    out.Line(
        "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, "
        "0.5%sb╬\\p╬r, 0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n"_cp,
        x, x, x, x, x, x, x, x, r->l_eff_nc_sa);
}

}  // namespace

// Row of a column flange. Without a stiffener it is a plain row; otherwise alpha is determined
// first, and if that fails the function ends with all lengths 0 and no heading. The outer row of a
// group leaves after its "nicht relevant" text, with alpha already set in the record.
void TStub_Leff_Column_Flange_Row(TStub_Row_Lengths* r, FILE* file, int level) {
    if (!r) return;
    Clear_Lengths(r);
    Pattern_Print out(file, level);
    if (!r->stiffener) return Plain_Row(r, out, true);
    if (!Row_Alpha(r, file, level)) return;
    if (r->inner)
        return Inner_Row_At_Stiffener(r, out, "innere Schraubenreihe neben einer Steife\n");
    const char* heading = "äußere Schraubenreihe neben einer Steife\n"_cp;
    if (!r->single) return Group_End_Row_Not_Relevant(out, heading);
    const char* x = Times_Sign;
    const double m = r->m, e = r->e, e_1 = r->e_1;
    out.Heading(heading);
    if (e_1 > 0.1) {
        r->l_eff_cp_sa = std::min(kTwo_Pi * m, kPi * m + 2.0 * e_1);
        // Takes the stiffened length alpha m, removes half of the plain row length and adds the
        // free end. With m = 30, e = 40, e_1 = 50, alpha = 6: 50 + 180 - 85 = 145.
        r->l_eff_nc_sa = e_1 + r->alpha * m - (2.0 * m + 0.625 * e);
        out.Line("%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n"_cp, x, x, x, x,
                 r->l_eff_cp_sa);
        out.Line("%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n"_cp, x, x, x,
                 r->l_eff_nc_sa);
    } else {
        r->l_eff_cp_sa = kTwo_Pi * m;
        // The nc formula with e_1 has no finite value for an infinite end distance, so the
        // circular length is stored as its upper bound; with m = 30 both lengths are 188.5.
        r->l_eff_nc_sa = kTwo_Pi * m;
        out.Line("%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm  (e╬\\1╬r = ý)\n"_cp, x, x,
                 r->l_eff_cp_sa);
        out.Line("%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r  (e╬\\1╬r = ý)\n"_cp);
    }
}

// Row of an end plate, where the stiffener flag means the tension flange is next to the row. The
// two outer cases are settled before Row_Alpha because they do not use alpha; only the inner row
// needs it, and ends with zero lengths when it cannot be determined.
void TStub_Leff_End_Plate_Row(TStub_Row_Lengths* r, FILE* file, int level) {
    if (!r) return;
    Clear_Lengths(r);
    Pattern_Print out(file, level);
    if (!r->stiffener) return Plain_Row(r, out, false);
    if (!r->inner && !r->single)
        return Group_End_Row_Not_Relevant(out,
                                          "äußere Schraubenreihe neben dem Trägerzugflansch\n"_cp);
    if (!r->inner) return Extended_Part_Row(r, file, level, out);
    if (!Row_Alpha(r, file, level)) return;
    Inner_Row_At_Stiffener(r, out, "innere Schraubenreihe neben dem Trägerzugflansch\n"_cp);
}

namespace {

// Candidates of a minimum: each counts only when positive; lines and the
// result line "name = min(l_1, ...) = value" list those that count.
class Candidate_Min {
  public:
    Candidate_Min(Pattern_Print& out, const char* kind) : out_(out), kind_(kind) {}
    // Adds candidate k with its formula line (format: prefix, args, value).
    template <class... Args>
    void Add(int k, double value, bool only_below_first,
             Printf_Format<const char*, Args..., double> format, Args... args) {
        // Written as a negated comparison so that a NaN is dropped together with zero and negative
        // values.
        if (!(value > 0.0)) return;
        // Such a candidate matters only when it undercuts candidate 1, so candidate 1 has to be
        // added earlier. If candidate 1 was dropped, first_ is still 0 and this one is dropped
        // too.
        if (only_below_first && !(first_ > 0.0 && value < first_)) return;
        if (k == 1) first_ = value;
        // The value is appended as last argument, which is why the format type ends in double and
        // callers list only the arguments before it.
        out_.Line(format, args..., value);
        shown_[k] = true;
        // min_ = 0 means that nothing has counted so far; the first positive value replaces it
        // unconditionally.
        if (!(min_ > 0.0) || value < min_) min_ = value;
    }
    // Writes the result line and returns the minimum (0 when none counts).
    double Result(const char* name) {
        // Without a file the text is not assembled at all; the minimum is already known from the
        // Add calls.
        if (!out_.file()) return min_;
        std::string text = " = min(l╬\\eff,"_cp;
        text += kind_;
        text += ",1╬r"_cp;
        for (int k = 2; k < 7; ++k)
            if (shown_[k]) {
                text += ", l╬\\eff,"_cp;
                text += kind_;
                text += "," + std::to_string(k) + "╬r"_cp;
            }
        text += ")";
        out_.Line("%s%s%s = %.1lf mm\n", name, text.c_str(), min_);
        return min_;
    }

  private:
    Pattern_Print& out_;
    const char* kind_;
    // Indexed directly by candidate number, so k has to lie within 1 to 6; index 0 is unused.
    bool shown_[7] = {};
    // Value of candidate 1, the yardstick for candidates added with only_below_first.
    double first_ = 0.0;
    double min_ = 0.0;
};

// The row in the extended part of an end plate with four bolts per row.
void Four_Bolt_Extended_Row(TStub_Row_Lengths* r, int method, FILE* file, int level,
                            Pattern_Print& out) {
    const char* x = Times_Sign;
    const double e_x = r->e_1, m_x = r->m_x, w_3 = r->e, w_2 = r->w;
    // The spacing between the two inner bolts is what remains of the plate width: b_p = 300, w_2 =
    // 60, w_3 = 40 give w_1 = 100. It enters only the candidates for an unstiffened overhang.
    const double w_1 = r->b_p - 2.0 * (w_2 + w_3);
    const bool stiffened = r->stiffened_overhang != 0;
    if (file && level >= 2) {
        OLI_Printf(file,
                   "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  "
                   "w╬\\2╬r╬S = %.1lf mm"_cp,
                   OLI_Line_Prefix, e_x, m_x, w_3, w_2);
        if (stiffened)
            OLI_Printf(file, ",  ausgesteift");
        else
            OLI_Printf(file,
                       ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  "
                       "b╬\\p╬r╬S = %.1lf mm,  b╬\\st╬r╬S = %.1lf mm"_cp,
                       x, w_1, r->b_p, r->b_st);
        OLI_Printf(file, "\n");
    }
    out.Heading("äußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp);
    Candidate_Min cp(out, "cp");
    // Example for a method other than 1, unstiffened, with m_x = 30, w_2 = 60, w_3 = 40, w_1 =
    // 100: candidate 1 is 308.5, candidate 2 is 314.2 and is left out as it does not undercut it,
    // candidate 3 is 294.2 and candidate 4 is 377.0. The result is 294.2 and its line lists 1, 3
    // and 4.
    cp.Add(1, 2.0 * (kPi * m_x + w_2), false,
           "%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n"_cp, x, x);
    if (!stiffened)
        cp.Add(2, kPi * m_x + 2.0 * w_2 + w_1, true,
               "%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n"_cp, x, x);
    cp.Add(3, kPi * m_x + 2.0 * (w_2 + w_3), false,
           "%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, x, x);
    // The numbers from 4 on depend on the method: cp,4 is a different formula in each branch. A
    // stiffened overhang leaves gaps in the numbering, for method 1 the numbers 2 and 5.
    if (method == 1) {
        cp.Add(4, 0.5 * kPi * m_x + w_2 + w_3 + e_x, false,
               "%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n"_cp,
               x, x);
        if (!stiffened)
            cp.Add(5, 0.5 * kPi * m_x + w_2 + 0.5 * w_1 + e_x, false,
                   "%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = "
                   "%.1lf mm\n"_cp,
                   x, x, x);
        cp.Add(6, kPi * m_x + w_2 + 2.0 * e_x, false,
               "%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n"_cp, x, x);
    } else {
        cp.Add(4, 4.0 * kPi * m_x, false, "%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n"_cp, x, x);
    }
    r->l_eff_cp_sa = cp.Result("l╬\\eff,cp,sa╬r"_cp);

    Candidate_Min nc(out, "nc");
    // With e_x = 40 and the other values as for cp, unstiffened and not method 1, the candidates
    // are 230, 195, 185, 340 and 150. Candidate 2 counts because 195 is below 230; the result is
    // 150 from candidate 5.
    nc.Add(1, 4.0 * m_x + 1.25 * e_x + w_2, false,
           "%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n"_cp, x, x);
    if (!stiffened)
        nc.Add(2, 2.0 * m_x + 0.625 * e_x + w_2 + 0.5 * w_1, true,
               "%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf "
               "mm\n"_cp,
               x, x, x);
    nc.Add(3, 2.0 * m_x + 0.625 * e_x + w_2 + w_3, false,
           "%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n"_cp, x,
           x);
    // For method 1 a stiffened overhang has no fourth candidate, so the minimum is taken from 1
    // and 3 alone. The factor in front of a_st is 0.8 times the square root of 2, as in the
    // printed formula: b_p = 300, b_st = 100, a_st = 5 give min(150, 55.7) = 55.7.
    if (method == 1) {
        if (!stiffened)
            nc.Add(4, std::min(0.5 * r->b_p, 0.5 * r->b_st + 1.1313708498984762 * r->a_st), false,
                   "%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = "
                   "%.1lf mm\n"_cp,
                   x, x, x, x);
    } else {
        nc.Add(4, 8.0 * m_x + 2.5 * e_x, false,
               "%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n"_cp, x, x);
        if (!stiffened)
            nc.Add(5, w_2 + w_3 + 0.5 * w_1, false,
                   "%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n"_cp, x);
    }
    r->l_eff_nc_sa = nc.Result("l╬\\eff,nc,sa╬r"_cp);
}

// alpha for four bolts: e is the inner bolt axis' distance from the edge.
bool Four_Bolt_Alpha(TStub_Row_Lengths* r, FILE* file, int level) {
    // Replaces the e that Row_Alpha passes on: r->e is only the outer bolt's edge distance here,
    // so w is added, for example 60 + 40 = 100.
    const double e_in = r->w + r->e;
    if (file && level >= 2)
        OLI_Printf(file, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, e_in);
    r->alpha = TStub_Alpha_Factor(level >= 1 ? file : nullptr, level, r->m, e_in, r->m_2);
    return r->alpha >= 0.001;
}

// l_eff,nc,si of B. Schmidt's yield-line pattern with three angles.
void Schmidt_Inner_Row_Nc(TStub_Row_Lengths* r, Pattern_Print& out, int level) {
    const double m = r->m, m_2 = r->m_2, w_2 = r->w, w_3 = r->e;
    // S equals 4D - m, hence sin_b squared is 1 - m / (4D) and stays below 1 for positive
    // dimensions. With m = 30 and w_2 + w_3 = 100: S = 490, D = 130, sin_b = 0.971 and cos_a =
    // 0.466.
    const double S = 4.0 * w_3 + 4.0 * w_2 + 3.0 * m;
    const double D = m + w_2 + w_3;
    // Guards the division and the roots that follow. Leaving here or at the next check keeps
    // l_eff_nc_si at 0, although the caller has already stored the cp length.
    if (!(S > 0.0 && D > 0.0)) return;
    const double sin_b = 0.5 * std::sqrt(S / D);
    const double cos_a = 0.5 * std::sqrt(S * m) / D;
    // Divides by m_2, as does the last term of the length; the caller has made sure that m and m_2
    // are positive.
    const double sin_g = std::sin(std::atan(m / m_2));
    if (!(sin_g > 0.0 && sin_b > 0.0 && cos_a > 0.0)) return;
    const double L = m + 2.0 * (w_2 + w_3);
    // The max keeps a radicand that falls below 0 from turning the length into NaN.
    const double root_a = std::sqrt(std::max(0.0, 1.0 - cos_a * cos_a));
    const double root_b = std::sqrt(std::max(0.0, 1.0 - sin_b * sin_b));
    // Continuing the example with m_2 = 40, so that sin_g = 0.6 and L = 230: the terms in the
    // bracket add up to about 16.46, and half of m times that gives 246.9 mm.
    r->l_eff_nc_si = 0.5 * m *
                     ((1.0 + root_a) / cos_a + cos_a * std::sqrt(m * m + m_2 * m_2) / (m * sin_g) +
                      root_b / sin_b + cos_a * L / (m * sin_b * sin_b) + m_2 / m + L / m_2);
    if (level >= 2)
        out.Line(
            "%sl╬\\eff,nc,si╬r = %.1lf mm, sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = "
            "%.3lf\n"_cp,
            r->l_eff_nc_si, sin_b, cos_a, sin_g);
}

// The circular patterns of an inner row of four bolts, each on its line:
// 4 π m, 2 (π m + w_2) and π m + 2 (w_2 + w_3).
void Inner_Row_Circular_Lines(Pattern_Print& out, double cp_1, double cp_2, double cp_3) {
    const char* x = Times_Sign;
    out.Line("%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n"_cp, x, x, cp_1);
    out.Line("%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"_cp, x, x, cp_2);
    out.Line("%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, x, x, cp_3);
}

// Single inner row next to the tension flange or stiffener (IH row).
void Four_Bolt_IH_Row(TStub_Row_Lengths* r, int method, FILE* file, int level, Pattern_Print& out) {
    const char* x = Times_Sign;
    const double m = r->m, w_2 = r->w, w_3 = r->e;
    out.Heading("innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp);
    // Method 1 prints these two as numbers 1 and 2, method 2 as 2 and 3, because 4 pi m comes
    // first there. With m = 30, w_2 = 60, w_3 = 40 they are 308.5 and 294.2 beside 377.0, so
    // methods 1 and 2 give 294.2 and any other method 377.0.
    const double cp_1 = 2.0 * (kPi * m + w_2), cp_2 = kPi * m + 2.0 * (w_2 + w_3);
    if (method == 1) {
        r->l_eff_cp_si = std::min(cp_1, cp_2);
        out.Line("%sl╬\\eff,cp,1╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"_cp, x, x, cp_1);
        out.Line("%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, x, x, cp_2);
        out.Line("%sl╬\\eff,cp,si╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r) = %.1lf mm\n"_cp,
                 r->l_eff_cp_si);
    } else if (method == 2) {
        r->l_eff_cp_si = std::min({4.0 * kPi * m, cp_1, cp_2});
        Inner_Row_Circular_Lines(out, 4.0 * kPi * m, cp_1, cp_2);
        out.Line(
            "%sl╬\\eff,cp,si╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r) = %.1lf "
            "mm\n"_cp,
            r->l_eff_cp_si);
    } else {
        r->l_eff_cp_si = 4.0 * kPi * m;
        out.Line("%sl╬\\eff,cp,si╬r = l╬\\eff,cp╬r = 4%s╔%sm = %.1lf mm\n"_cp, x, x,
                 r->l_eff_cp_si);
    }
    // The nc part needs both distances. Without them only the cp length is set and nc stays 0.
    if (!(r->m_2 > 0.0 && m > 0.0)) return;
    // Method 1 works without alpha, so r->alpha stays 0 in the record; the other methods leave
    // with nc = 0 when alpha cannot be determined.
    if (method == 1) return Schmidt_Inner_Row_Nc(r, out, level);
    if (!Four_Bolt_Alpha(r, file, level)) return;
    if (method == 2) {
        // Caps the stiffened length at that of a plain row. With m = 30, w_2 + w_3 = 100 and alpha
        // = 6: min(180, 245) = 180.
        const double nc_2 = 4.0 * m + 1.25 * (w_2 + w_3);
        r->l_eff_nc_si = std::min(r->alpha * m, nc_2);
        out.Line("%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n"_cp, x, r->alpha * m);
        out.Line("%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, x, x, nc_2);
        out.Line("%sl╬\\eff,nc,si╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r) = %.1lf mm\n"_cp,
                 r->l_eff_nc_si);
    } else {
        r->l_eff_nc_si = r->alpha * m;
        out.Line("%sl╬\\eff,nc,si╬r = l╬\\eff,nc╬r = ║%sm = %.1lf mm\n"_cp, x, r->l_eff_nc_si);
    }
}

// The rows that only Wagenknecht's method covers.
void Four_Bolt_Other_Row(TStub_Row_Lengths* r, FILE* file, int level, Pattern_Print& out) {
    const char* x = Times_Sign;
    const double m = r->m, w_2 = r->w, w_3 = r->e, p = r->p, e_1 = r->e_1;
    // The sum w_2 + w_3 takes the role that e has for two bolts per row. With m = 30, w_2 = 60,
    // w_3 = 40, e_1 = 50: nc_inner = 245 and nc_end = 172.5.
    const double nc_inner = 4.0 * m + 1.25 * (w_2 + w_3);
    const double nc_end = 2.0 * m + 0.625 * (w_2 + w_3) + e_1;
    // Single rows arrive here only without a stiffener, since the entry point handles the others
    // first; the flag therefore matters only for the group rows further down.
    if (r->single && r->inner) {
        out.Heading("andere innere Schraubenreihe\n");
        const double cp_1 = 4.0 * kPi * m, cp_2 = 2.0 * (kPi * m + w_2),
                     cp_3 = kPi * m + 2.0 * (w_2 + w_3);
        r->l_eff_cp_i = std::min({cp_1, cp_2, cp_3});
        r->l_eff_nc_i = nc_inner;
        Inner_Row_Circular_Lines(out, cp_1, cp_2, cp_3);
        out.Line(
            "%sl╬\\eff,cp,i╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r) = %.1lf "
            "mm\n"_cp,
            r->l_eff_cp_i);
        out.Line("%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, x, x,
                 r->l_eff_nc_i);
        return;
    }
    if (r->single) {
        out.Heading("andere äußere Schraubenreihe\n"_cp);
        const double cp_1 = 4.0 * kPi * m, cp_2 = kTwo_Pi * m + 2.0 * w_2;
        r->l_eff_cp_a = std::min(cp_1, cp_2);
        r->l_eff_nc_a = std::min(nc_inner, nc_end);
        out.Line("%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n"_cp, x, x, cp_1);
        out.Line("%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n"_cp, x, x, x, cp_2);
        out.Line("%sl╬\\eff,cp,a╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r) = %.1lf mm\n"_cp,
                 r->l_eff_cp_a);
        out.Line("%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"_cp, x, x,
                 nc_inner);
        out.Line("%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n"_cp, x,
                 x, nc_end);
        out.Line("%sl╬\\eff,nc,a╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r) = %.1lf mm\n"_cp,
                 r->l_eff_nc_a);
        return;
    }
    // Shared by the inner and the outer row of a group: with m = 30, w_2 = 60, p = 80 it is 188.5
    // + 120 + 160 = 468.5.
    const double cp_1 = kTwo_Pi * m + 2.0 * w_2 + 2.0 * p;
    if (r->inner) {
        const bool at_stiffener = r->stiffener != 0;
        // The return value is not used because the cp length does not depend on alpha and is still
        // wanted; r->alpha is tested below, before the nc length.
        if (at_stiffener) Four_Bolt_Alpha(r, file, level);
        out.Heading(at_stiffener ? "andere innere Schraubenreihe neben einer Steife\n"
                                 : "andere innere Schraubenreihe\n");
        // With the same values and w_3 = 40 this is 374.2 and decides against cp_1. The nc length
        // is then 245 + 80 = 325 for a plain row, or 180 + 80 = 260 next to a stiffener with alpha
        // = 6.
        const double cp_2 = kPi * m + 2.0 * (w_2 + w_3) + p;
        const double cp = std::min(cp_1, cp_2);
        out.Line("%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n"_cp, x, x, x, x,
                 cp_1);
        out.Line("%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n"_cp, x, x, cp_2);
        out.Line("%sl╬\\eff,cp,i╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r) = %.1lf mm\n"_cp, cp);
        if (!at_stiffener) {
            r->l_eff_cp_i = cp;
            r->l_eff_nc_i = nc_inner + p;
            out.Line("%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n"_cp, x, x,
                     r->l_eff_nc_i);
            return;
        }
        r->l_eff_cp_si = cp;
        if (r->alpha < 0.001) return;
        r->l_eff_nc_si = r->alpha * m + p;
        out.Line("%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n"_cp, x, r->l_eff_nc_si);
        return;
    }
    // Leaves before the heading, so this row prints nothing and its lengths stay 0.
    if (r->stiffener) return;  // end row of a group next to the stiffener
    out.Heading("andere äußere Schraubenreihe\n"_cp);
    // With m = 30, w_2 = 60, p = 80, e_1 = 50 the three values are 468.5, 708.5 and 414.2, so cp_3
    // decides. For nc the end row formula is taken as it is, without a minimum.
    const double cp_2 = kTwo_Pi * m + 4.0 * e_1 + 4.0 * p;
    const double cp_3 = kPi * m + 2.0 * e_1 + 2.0 * p + w_2;
    r->l_eff_cp_a = std::min({cp_1, cp_2, cp_3});
    r->l_eff_nc_a = nc_end;
    out.Line("%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n"_cp, x, x, x, x, cp_1);
    out.Line("%sl╬\\eff,cp,2╬r = 2%s╔%sm + 4%se╬\\1╬r + 4%sp = %.1lf mm\n"_cp, x, x, x, x, cp_2);
    out.Line("%sl╬\\eff,cp,3╬r = ╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r = %.1lf mm\n"_cp, x, x, x,
             cp_3);
    out.Line(
        "%sl╬\\eff,cp,a╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r) = %.1lf "
        "mm\n"_cp,
        r->l_eff_cp_a);
    out.Line("%sl╬\\eff,nc,a╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n"_cp, x, x,
             r->l_eff_nc_a);
}

}  // namespace

// Row with four bolts. Single rows next to a stiffener or flange are covered for any method
// number; the order of the two tests matters, as the second takes whatever is not an inner row.
// All other rows are computed for method 2 only, and for the rest the function ends with zero
// lengths and no output.
void TStub_Leff_Four_Bolt_Row(TStub_Row_Lengths* r, int method, FILE* file, int level) {
    if (!r) return;
    Clear_Lengths(r);
    Pattern_Print out(file, level);
    if (r->single && r->stiffener && r->inner) return Four_Bolt_IH_Row(r, method, file, level, out);
    if (r->single && r->stiffener) return Four_Bolt_Extended_Row(r, method, file, level, out);
    if (method == 2) Four_Bolt_Other_Row(r, file, level, out);
}
