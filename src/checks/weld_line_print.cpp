// Print list of the weld line-section check: constructive limits, the
// calculation cross-section with its weld list, design forces, section
// values, distribution, end points, stresses, weld checks and the result.
#include "checks/weld_line_print.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"
#include "printlist/oli_styled.h"
#include "sketches/profile_plot.h"

namespace {

// One indent step in cm. Tabs divides by the same value, so changing it moves the tab stops along
// with the indents.
constexpr double kIndent = 0.3;

// Decides whether a force or moment counts as present, in the printed units: 0.0005 kN is treated
// as none. A value that is not a number also fails the comparison and is left out.
bool Nonzero(double x) {
    return std::fabs(x) >= 0.001;
}

// Rounding residue of the centroid offset becomes a plain zero; otherwise -0.004 mm would appear
// as "-0.0" with one decimal.
double Shown_Offset(double x) {
    return std::fabs(x) <= 0.01 ? 0.0 : x;
}

// A text of the print list built in pieces and handed to OLI_Printf once:
// the bytes the pieces' own OLI_Printf calls would write (a number as
// "%.<n>lf" writes it, an integer as "%d"), one pass through the text
// block's writer instead of one a piece.  Nothing between the pieces may
// change the block's properties (indent, tabs, style).
class Line_Text {
  public:
    explicit Line_Text(FILE* file) : file_(file) {}
    Line_Text(const Line_Text&) = delete;
    Line_Text& operator=(const Line_Text&) = delete;

    Line_Text& Text(std::string_view text) {
        // A text longer than a call may write is left out as that call
        // leaves it out; what does not fit behind the pieces before them
        // goes in a call of its own.  An empty text adds nothing (its view
        // may point nowhere, which memcpy must not be given).
        if (text.empty() || text.size() > kMost) return *this;
        // After this flush the buffer is empty, and since the text is no longer than kMost the
        // copy below fits. The order of the pieces is kept, because the older ones go out first.
        if (text.size() > kMost - n_) Print();
        std::memcpy(text_ + n_, text.data(), text.size());
        n_ += text.size();
        return *this;
    }
    // decimals 1 to 3.
    Line_Text& Fixed(double value, int decimals) {
        char digits[Fast_Fixed_Room];
        if (const char* e = Fast_Put_Short_Fixed(digits, value, decimals))
            return Text({digits, std::size_t(e - digits)});
        char big[400];  // huge, tiny or not finite: as the formatter writes it
        const int n = decimals == 1   ? Fast_Snprintf(big, sizeof big, "%.1lf", value)
                      : decimals == 2 ? Fast_Snprintf(big, sizeof big, "%.2lf", value)
                                      : Fast_Snprintf(big, sizeof big, "%.3lf", value);
        // The formatter may return the length it would have needed, so n is cut to the 399
        // characters the buffer can hold. A negative result gives an empty view, which Text skips.
        return Text({big, n < 0 ? 0 : std::min(std::size_t(n), sizeof big - 1)});
    }
    Line_Text& Int(int value) {
        char digits[Fast_Int_Room];
        return Text({digits, std::size_t(Fast_Put_Int(digits, value) - digits)});
    }
    // Writes what has been built (also nothing: the block is opened as
    // by the first call of the pieces).
    void Print() {
        text_[n_] = '\0';
        // The text goes through "%s" and not as the format itself, so a percent sign in it is
        // written as it stands. Setting n_ to 0 afterwards lets one object build several lines, as
        // Section_Values does.
        OLI_Printf(file_, "%s", text_);
        n_ = 0;
    }

  private:
    static constexpr std::size_t kMost = OLI_Text_Max;
    FILE* file_;
    std::size_t n_ = 0;
    // One byte more than kMost: n_ can reach kMost exactly, and Print then writes the terminator
    // behind it.
    char text_[kMost + 1];
};

// The labels of the section sketch (point and weld numbers), each set clear
// of the marks and of the labels before it: from its own place it moves on
// by steps until it lies over nothing.  Drawing units; a label of n digits
// is taken as n * 0.6 text heights wide.
class Sketch_Labels {
  public:
    // The labels stay inside the window x1 to x2, v1 to v2.
    // Room for the marks, centres and labels of most groups at once.
    Sketch_Labels(double text_height, double x1, double v1, double x2, double v2)
        : h_(text_height), window_{x1, v1, x2, v2} {
        taken_.reserve(64);
    }

    // The corners have to come in rising order (x1 below x2, v1 below v2), since the overlap test
    // in Free relies on it.
    void Block(double x1, double v1, double x2, double v2) { taken_.push_back({x1, v1, x2, v2}); }
    // The centroid's "S" that the profile's drawing sets right of its dot
    // (cx, cv), its y axis to the left with the "y" above, the "z" below;
    // with a shear centre (dot at mx, mv) its "M" right of it or beyond the
    // "S".  Q drawing units a cm.
    void Block_Centres(double cx, double cv, bool shear_centre, double mx, double mv, double Q) {
        Block(cx + 0.05 * Q, cv - 0.15 * Q, cx + 0.45 * Q, cv + 0.15 * Q);
        Block(cx - 0.6 * Q, cv - 0.4 * Q, cx, cv + 0.05 * Q);
        Block(cx + 0.05 * Q, cv + 0.35 * Q, cx + 0.35 * Q, cv + 0.65 * Q);
        if (!shear_centre) return;
        // The height of the label replaces that of the dot here, so the blocked box follows the
        // "M" when it is moved clear of the "S".
        mv = Profile_Shear_Centre_Label_V(cx, cv, mx, mv, Q);
        Block(mx + 0.05 * Q, mv - 0.15 * Q, mx + 0.45 * Q, mv + 0.15 * Q);
    }
    // A label of the alignment (vertical kind 4, centred; horizontal kind
    // 3 from x, 4 centred, 1 up to x) at (x, v) or at the first free place
    // of (x, v) + i (dx, dv), i = 1, -1, 2, -2, ... (forward_only: 1, 2, ...).
    void Place(double x, double v, int side, int number, double dx, double dv, bool forward_only) {
        char text[Fast_Int_Room + 1];
        char* const end = Fast_Put_Int(text, number);
        *end = '\0';
        const int n = int(end - text);
        const double w = std::max(1, n) * 0.6 * h_;
        double px = x, pv = v;
        // Where no place is free, the first one inside the window.
        Inside(&px, &pv, side, w);
        for (int i = 0; i <= 8; ++i) {
            // In alternating mode i = 0, 1, 2, 3, 4 gives the steps 0, 1, -1, 2, -2, ending at -4
            // for i = 8; forward_only runs from 0 to 8. The first candidate is therefore the
            // wanted place itself.
            const int step = forward_only ? i : (i + 1) / 2 * (i % 2 ? 1 : -1);
            double tx = x + step * dx, tv = v + step * dv;
            // Candidates are pushed back into the window before the test, so near an edge several
            // steps may end at the same place.
            Inside(&tx, &tv, side, w);
            if (Free(Box(tx, tv, side, w))) {
                px = tx, pv = tv;
                break;
            }
        }
        // The box is recorded even when no free place was found and the label overlaps something,
        // so that later labels still keep clear of it.
        taken_.push_back(Box(px, pv, side, w));
        // The number formatted once: for its width and as the text.
        Oli_Text_Aligned(px, pv, 4, side, text);
    }

  private:
    struct Rect {
        double x1, v1, x2, v2;
    };
    // v is the middle of the text height, while x is the left end for side 3, the right end for
    // side 1 and the middle otherwise. At height 10 the label "12" is 12 wide, so side 1 at x = 50
    // covers 38 to 50.
    Rect Box(double x, double v, int side, double w) const {
        const double x1 = side == 3 ? x : side == 1 ? x - w : x - w / 2;
        return {x1, v - h_ / 2, x1 + w, v + h_ / 2};
    }
    // Shifts the reference point, not the box, so the result can be handed to Box and to the text
    // output with the same alignment. The clamp needs a window at least one text height high, or
    // its lower bound would exceed the upper one.
    void Inside(double* x, double* v, int side, double w) const {
        const Rect b = Box(*x, *v, side, w);
        if (b.x1 < window_.x1) *x += window_.x1 - b.x1;
        if (b.x2 > window_.x2) *x -= b.x2 - window_.x2;
        *v = std::clamp(*v, window_.v1 + h_ / 2, window_.v2 - h_ / 2);
    }
    // The comparisons are strict, so boxes that merely touch along an edge count as free of each
    // other.
    bool Free(const Rect& r) const {
        for (const Rect& t : taken_)
            if (r.x1 < t.x2 && t.x1 < r.x2 && r.v1 < t.v2 && t.v1 < r.v2) return false;
        return true;
    }
    double h_;
    Rect window_;
    std::vector<Rect> taken_;
};

}  // namespace

// Works in one direction only: the higher slot of a pair leads to the lower one, and the lower one
// gives -1. Thus slot 6 refers to slot 2, but slot 2 is printed in full; two welds can never refer
// to each other.
int Weld_Section_Mirror_Partner(int slot) {
    switch (slot) {
        case 5:
            return 1;
        case 6:
            return 2;
        case 7:
            return 4;
        case 10:
            return 8;
        case 11:
            return 9;
        default:
            return -1;
    }
}

// Has to run before the other methods, which read the flags and pointers set here. The group is
// not copied, so it must outlive the printer, and results written into it later, such as U_max,
// are what Result prints.
void Weld_Print::Init(Weld_Group* g, FILE* f, int level, int additional_info, int intermediate) {
    g_ = g;
    file = f;
    level_ = level;
    intermediate_ = intermediate;
    additional = additional_info;
    // With geometry and length checks skipped and no all-round weld the additional output is
    // dropped. This has to happen before limits is derived from additional below.
    if (g->skip_geometry_check && !g->all_round && g->skip_length_check) additional = 0;
    standard = f && level >= 1;
    // True at level 2 with an open file, and then standard is true as well. Methods that return
    // early on either flag therefore need no further test of the file.
    detailed = f && level >= 2;
    limits = f && additional;
    word_ = g->check_mode < 0 ? "Linie" : "Naht";
}

// The text, for example "Naht 4: ", lies in a member buffer that the next call overwrites. A
// caller needing two labels at once has to copy the first.
const char* Weld_Print::Label(int slot) {
    // "%s %d: " of the word and the weld's number.
    const std::size_t n = std::strlen(word_);
    std::memcpy(label_, word_, n);
    char* o = label_ + n;
    *o++ = ' ';
    o = Fast_Put_Int(o, g_->number[slot]);
    *o++ = ':';
    *o++ = ' ';
    *o = '\0';
    return label_;
}

// Gives the seam the group's common data, with only throat and length differing from weld to weld.
// full_length is the opposite of deduct_end_craters: a group that deducts craters has seams that
// are not effective over their full length.
Weld_Seam Weld_Print::Seam(double a, double length) const {
    Weld_Seam w;
    Weld_Seam_Init(&w);
    w.kind = g_->weld_kind;
    w.a = a;
    w.l_w = length;
    w.angle = g_->weld_angle;
    w.full_penetration = g_->full_penetration;
    w.full_length = !g_->deduct_end_craters;
    return w;
}

void Weld_Print::Space(double cm) const {
    if (file) OLI_Add_Space_Before(cm);
}

// The change is relative to the current indent, so a positive call needs its negative counterpart
// on each path, or all later output stays shifted.
void Weld_Print::Indent(double cm) const {
    if (file) OLI_Set_Left_Indent(OLI_Get_Left_Indent() + cm);
}

// Tab stops q + offset with q the left indent in steps of 0.3 cm.
void Weld_Print::Tabs(const double* offsets, int n) const {
    if (!file) return;
    // In detailed mode one more step is added, because the callers set the tabs first and indent
    // afterwards. With an indent of 0.6 cm q is (0.6 + 0.3) / 0.3 = 3, and an offset of 7 becomes
    // stop 10. The local array limits n to 8.
    const double q = (OLI_Get_Left_Indent() + (detailed ? kIndent : 0.0)) / kIndent;
    double positions[8];
    for (int i = 0; i < n; ++i) positions[i] = q + offsets[i];
    OLI_Set_Tabs(2, nullptr, positions, n);
}

void Weld_Print::Stress_Tabs(const Weld_Section& s) const {
    // The narrow set has an extra stop at 13, since a line there begins with the weld and tabs to
    // its point before the stresses follow. Round sections print no weld number, so their stresses
    // start at the first stop.
    static const double kNarrow[] = {7, 13, 30, 47, 64}, kWide[] = {7, 24, 41, 58, 75};
    Tabs(s.round || level_ < 1 ? kWide : kNarrow, 5);
}

// A weld counts as mirrored only if the section is symmetric and its partner is really in use;
// otherwise a reference would lead to a weld without printed values.
bool Weld_Print::Mirror(const Weld_Section& s, int slot) const {
    const int partner = Weld_Section_Mirror_Partner(slot);
    return s.symmetric && partner >= 0 && s.used[partner];
}

// For a symmetric section the flange welds in slots 0, 1, 3 and 4 and the mirrored welds are
// listed with one point. The web in slot 2 and the edges in slots 8 and 9 keep all their points.
bool Weld_Print::First_Point_Only(const Weld_Section& s, int slot) const {
    return s.symmetric && (Mirror(s, slot) || slot == 0 || slot == 1 || slot == 3 || slot == 4);
}

void Weld_Print::Limits_Heading() {
    if (limits && standard)
        OLI_Printf(file, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n"_cp, OLI_Line_Prefix);
}

// The indent is raised after the label is printed, so it applies to the lines that follow. raised_
// remembers this for Limits_Label_End, which lowers the indent only if it was raised and then
// clears the flag; a second call of it changes nothing.
void Weld_Print::Limits_Label_Begin(const char* label) {
    raised_ = false;
    if (!limits) return;
    OLI_Printf(file, "%s%s\n", OLI_Line_Prefix, label);
    Indent(1.3);
    raised_ = true;
}

void Weld_Print::Limits_Label_End() {
    if (raised_) Indent(-1.3);
    raised_ = false;
}

// ---- Calculation cross-section ---------------------------------------------------

void Weld_Print::Weld_List(const Weld_Section& s, bool only_used) {
    for (int n = 1; n <= 12; ++n) {
        int slot = -1;
        if (s.round) {
            if (n == 1) slot = 0;
        } else {
            // The first matching slot wins. With only_used the search passes over slots that are
            // unused or have no first point, so another slot with the same number can still be
            // found.
            for (int i = 0; i < kWeld_Group_Slots && slot < 0; ++i)
                if (g_->number[i] == n &&
                    (!only_used || (s.used[i] && s.lines[i].pt_z[0] > -0.001)))
                    slot = i;
        }
        // Round sections took slot 0 above without asking whether it is used, so that is tested
        // here. Numbers that belong to no slot end here too.
        if (slot < 0 || (only_used && !s.used[slot])) continue;
        Line_Text line(file);
        line.Text(OLI_Line_Prefix).Text("╬t"_cpv).Text(word_).Text(" ").Int(g_->number[slot]);
        line.Text(": ");
        if (Mirror(s, slot)) {
            line.Text("╬tsiehe "_cpv).Text(word_).Text(" ");
            line.Int(g_->number[Weld_Section_Mirror_Partner(slot)]);
        } else {
            const Weld_Line& w = s.lines[slot];
            line.Text("╬ta╬\\w╬r = "_cpv).Fixed(s.used[slot] ? w.a : 0.0, 1).Text(" mm");
            line.Text("╬tl╬\\w╬r = "_cpv).Fixed(s.used[slot] ? w.l : 0.0, 1).Text(" mm");
        }
        line.Text("\n").Print();
    }
}

// The sketch brings its own weld list, so the text list below is only for output without a sketch.
// The drawing also appears at level 0, where just the heading is left out.
void Weld_Print::Cross_Section(const Weld_Section& s, int sketch) {
    if (!file) return;
    if (sketch) {
        if (standard) {
            OLI_End_Text(file);
            // Space is reserved before the heading is written, so that a page break does not part
            // it from the drawing.
            OLI_reserveSpaceCM(file, 6.0f);
            OLI_Printf(file, "%s╬HBerechnungsquerschnitt:\n"_cp, OLI_Line_Prefix);
        }
        Sketch(s);
        return;
    }
    if (!standard) return;
    const double tabs[2] = {1.5, 4.0};
    OLI_Set_Tabs(1, nullptr, tabs, 2);
    if (g_->check_mode < 0)
        OLI_Printf(file, "%s╬HQuerschnittslinien:\n"_cp, OLI_Line_Prefix);
    else
        OLI_Printf(file, "%s╬HSchweißnähte:\n"_cp, OLI_Line_Prefix);
    if (detailed) Indent(kIndent);
    Weld_List(s, false);
    if (detailed) {
        Indent(-kIndent);
        Space(0.3);
    }
}

// Draws in two layers: Plot_Profile draws the outline and returns the scale S, then the stored
// position is restored and the welds, marks and labels are laid over it with that scale. S is the
// number of profile units per cm of paper, so 0.1 * S is always 1 mm on the page.
void Weld_Print::Sketch(const Weld_Section& s) {
    const Steel_Profile& p = g_->profile;
    Init_Plot_Styles();
    const int weld_row = g_->weld_kind == kWeld_Fillet ? 6 : 13;
    const int mark_row = s.round ? weld_row : 4;
    OLI_End_Text(file);
    OLI_storeYPosition(file, 1);
    Profile_Plot_Params params;
    Init_Profile_Plot_Params(&params);
    params.profile = &p;
    params.outline_row = 5;
    params.pen = 1;
    params.fill_row = 0;
    params.scale = 0.0;
    const double S = Plot_Profile(&params, file, 0, 1, 0);
    // Without a usable scale there is nothing to lay the welds on, and 1.0 / S below would be a
    // division by nearly zero.
    if (S <= 0.001) return;

    const double h = p.d1, B = std::max(p.d3, p.d5);
    // x0 is the distance of the centroid from the left edge of the drawing, W and H its width and
    // height. They have to agree with how Plot_Profile places each shape, or the welds would lie
    // beside the outline.
    double x0 = p.d3 / 2, W = p.d3, H = h;
    const bool angle = p.type == kType_Angle;
    if (Profile_Is_I_Family(p.type))
        x0 = B / 2, W = B;
    else if (p.type == kType_Flat_Bar)
        x0 = p.d2 / 2, W = p.d2;
    else if (s.round)
        x0 = h / 2, W = h;
    else if (p.type == kType_C || p.type == kType_U)
        x0 = -p.y_s;
    else if (angle)
        x0 = -p.z_s, W = h, H = p.d3;
    // Takes y from the centroid and z from the top edge. Positive y runs to the left: with x0 =
    // 150 a flange end at y = 150 comes to x = 0. An angle is drawn turned, and there z_s cancels
    // out and x becomes h - z, so with h = 100 the top edge lies at x = 100.
    auto map = [&](double y, double z, double* x, double* v) {
        if (angle) {
            const double yt = z - (h + p.z_s), zt = p.d3 + p.y_s + y;
            y = yt, z = zt;
        }
        *x = x0 - y;
        *v = z;
    };

    // Going back to the position stored before Plot_Profile puts the second graphic exactly over
    // the first instead of below it.
    OLI_restoreYPosition(file, 1);
    const double m = 0.4 * S;
    Oli_Grafic_Begin(file, -m, H + m, W + m, -m, 1.0 / S, 1.0 / S, 0.0, nullptr);
    Oli_Set_Extended_Codes(1);
    Oli_Scope_Begin();
    Oli_Fill_Pattern(64);
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 10);
    // The marks of the points first, then the weld numbers beside their
    // welds, then the point numbers outside the marks: a horizontal weld's
    // on the side away from the material (the outer and the inner weld of a
    // flange apart), a vertical weld's towards its other end.
    const double r = 0.1 * S;
    Sketch_Labels labels(0.25 * S, -m, -m, W + m, H + m);
    // The mapped points are kept because the last pass needs them again, for the places of the
    // point numbers and for the direction to the other end of a weld.
    double xs[kWeld_Group_Slots][8] = {}, vs[kWeld_Group_Slots][8] = {};
    auto point = [&](const Weld_Line& w, int k) { return w.pt_z[k] > -0.001; };
    for (int slot = 0; slot < kWeld_Group_Slots; ++slot) {
        if (!s.used[slot]) continue;
        const Weld_Line& w = s.lines[slot];
        for (int k = 0; k < 8; ++k) {
            if (!point(w, k)) continue;
            map(w.pt_y[k], w.pt_z[k], &xs[slot][k], &vs[slot][k]);
            Plot_Set_Style_Color(mark_row);
            Oli_Filled_Circle(xs[slot][k], vs[slot][k], 2 * r);
            Oli_Arc(xs[slot][k], vs[slot][k], 2 * r, 0.0, 360.0);
            // All marks have to be blocked before the first label is placed, which is why the
            // labels wait for passes of their own; otherwise a label could cover the mark of a
            // later weld.
            labels.Block(xs[slot][k] - r, vs[slot][k] - r, xs[slot][k] + r, vs[slot][k] + r);
            // The line is drawn at k = 1, when both ends have been mapped. A round weld gets its
            // circle at the end instead.
            if (k == 1 && !s.round)
                Plot_Line_Styled(xs[slot][0], vs[slot][0], xs[slot][1], vs[slot][1], weld_row,
                                 std::clamp(int(S * w.a), 2, 5));
        }
    }
    double cx = 0, cv = 0, mx = 0, mv = 0;
    map(0.0, p.z_s, &cx, &cv);
    map(p.y_M, p.z_s + p.z_M, &mx, &mv);
    labels.Block_Centres(cx, cv, std::fabs(p.y_M) > 0.1 || std::fabs(p.z_M) > 0.1, mx, mv, S);
    Plot_Set_Style_Color(mark_row);
    for (int slot = 0; slot < kWeld_Group_Slots && !s.round; ++slot) {
        if (!s.used[slot] || !point(s.lines[slot], 1)) continue;
        const Weld_Line& w = s.lines[slot];
        double mx = 0, mv = 0;
        // The label stands 0.35 cm from the weld, on the side given by out. w.z counts from the
        // centroid, so z_s is added below to get the depth from the top edge that map expects.
        const double d = 0.35 * S * s.out[slot];
        if (s.horizontal[slot])
            map(w.y, w.z + g_->profile.z_s + d, &mx, &mv);
        else
            map(w.y + d, w.z + g_->profile.z_s, &mx, &mv);
        const bool along_x = s.horizontal[slot];
        // Where the place is taken the number slides along its weld, sideways for a horizontal one
        // and up or down for a vertical one, so it stays recognisable as belonging to it.
        labels.Place(mx, mv, 4, g_->number[slot], along_x ? 0.15 * S : 0.0,
                     along_x ? 0.0 : 0.25 * S, false);
    }
    for (int slot = 0; slot < kWeld_Group_Slots; ++slot) {
        if (!s.used[slot]) continue;
        const Weld_Line& w = s.lines[slot];
        for (int k = 0; k < 8; ++k) {
            if (!point(w, k)) continue;
            const double y = w.pt_y[k];
            // As map turns y to the left, a point with negative y lies right of the centroid (the
            // turned angle aside). Its number then begins right of the mark, one with positive y
            // ends left of it, and one on the axis is centred.
            const int side = y < -0.001 ? 3 : (y > 0.001 ? 1 : 4);
            const double dx = y < -0.001 ? r + 0.05 * S : (y > 0.001 ? -r - 0.05 * S : 0.0);
            const int other = k == 0 ? 1 : 0;
            double dv = 0;
            if (s.round)
                dv = 0;  // round: beside the mark, outwards
            else if (s.horizontal[slot])
                dv = (s.out[slot] < 0 ? -1 : 1) * 0.25 * S;
            else if (point(w, other))
                dv = (vs[slot][other] > vs[slot][k] ? 1 : -1) * 0.25 * S;
            // The search starts at 0.6 of a step, 0.15 cm from the mark's centre, and goes on by
            // 0.25 cm. With a preferred direction it only moves that way; without one dv is 0 and
            // it tries both sides in turn.
            labels.Place(xs[slot][k] + dx, vs[slot][k] + dv * 0.6, side, k, 0.0,
                         dv != 0 ? dv : 0.25 * S, dv != 0);
        }
    }
    if (s.round && s.used[0]) Plot_Circle_Styled(x0, h / 2, h / 2, -1, 0, 2, weld_row);
    Oli_Scope_End();
    Oli_Grafic_End();

    Sketch_Weld_List(s, W, S);
}

// The list of the welds beside the sketch of width W (plot units, S per cm)
// where it fits in the page's 13 cm, else below it.
void Weld_Print::Sketch_Weld_List(const Weld_Section& s, double W, double S) {
    const Steel_Profile& p = g_->profile;
    // W / S is the width in cm. A 300 mm wide profile at S = 50 takes 6 cm, so the list starts at
    // 7.2 cm with stops at 7.2, 8.7 and 11.2; from 13 cm on the list goes below the drawing.
    const bool beside = W / S + 1.2 < 13.0;
    if (beside) {
        OLI_restoreYPosition(file, 1);
        const double x = W / S + 1.2, tabs[3] = {x, x + 1.5, x + 4.0};
        OLI_Set_Tabs(1, nullptr, tabs, 3);
    } else {
        OLI_setYPositionCM(file, 1, -0.7f);
        const double tabs[3] = {0.4, 1.9, 4.4};
        OLI_Set_Tabs(1, nullptr, tabs, 3);
    }
    const bool ring_double_t = Profile_Is_I_Family(p.type) && g_->all_round;
    OLI_setYPositionCM(file, 1, ring_double_t ? 0.2f : 0.5f);
    Weld_List(s, true);
    OLI_End_Text(file);
    if (beside) {
        OLI_setYPositionCM(file, 4, 0.0f);
        OLI_setYPositionCM(file, 1, -0.5f);
    } else {
        OLI_setYPositionCM(file, 1, 0.2f);
    }
}

// ---- Forces and section values -----------------------------------------------------

void Weld_Print::Design_Forces(const Weld_Section& s) {
    if (!standard) return;
    OLI_Printf(file, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n"_cp,
               OLI_Line_Prefix);
    if (detailed) Indent(kIndent);
    Line_Text line(file);
    line.Text(OLI_Line_Prefix);
    // Starts empty, which Text skips, and becomes a comma after the first printed item. Forces
    // that are left out therefore leave no stray separator.
    std::string_view sep;
    auto item = [&](std::string_view name, double v, std::string_view unit) {
        if (!Nonzero(v)) return;
        line.Text(sep).Text(name).Text(" = ").Fixed(v, 2).Text(unit);
        sep = ",  ";
    };
    item("N╬\\Ed╬r"_cpv, s.N, " kN");
    item("M╬\\y,Ed╬r"_cpv, s.M_y, " kNm");
    item("V╬\\z,Ed╬r"_cpv, s.V_z, " kN");
    item("M╬\\z,Ed╬r"_cpv, s.M_z, " kNm");
    item("V╬\\y,Ed╬r"_cpv, s.V_y, " kN");
    item("M╬\\x,Ed╬r"_cpv, s.M_x, " kNm");
    line.Text("\n").Print();
    // Torsion needs a closed ring of welds. Without a torsional section modulus the moment is
    // reported as ignored; if there is one but the weld is not all round, a note says that it was
    // taken for a closed hollow shape.
    if (Nonzero(s.M_x)) {
        if (s.W_t < 0.001)
            OLI_Printf(file,
                       "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden  ê  "
                       "%sM╬\\x,Ed╬r wird ignoriert !!%s\n"_cp,
                       OLI_Line_Prefix, Markup_Color_Red(), Markup_Color_Reset());
        else if (!g_->all_round)
            OLI_Printf(file,
                       "%sDas Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes "
                       "Hohlprofil ermittelt %s\n"_cp,
                       OLI_Line_Prefix, Markup_Warning_Exclamation());
    }
    if (detailed) Indent(-kIndent);
}

void Weld_Print::Section_Values(const Weld_Section& s) {
    if (!standard) return;
    const Steel_Profile& p = g_->profile;
    if (detailed) Space(0.3);
    OLI_Printf(file,
               "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n"_cp,
               OLI_Line_Prefix);
    if (detailed) Indent(kIndent);
    double s_o = 0, s_u = 0, r2 = 0;
    Get_Profile_Corner_Legs(&p, &s_o, &s_u, &r2);
    // The note concerns rolled shapes with a real root radius. Flat bars and round shapes have no
    // such fillets, and a hollow section gets it only when its corner legs are practically zero.
    if (g_->all_round && p.rolled && p.r > 0.1 && p.type != kType_Flat_Bar && !s.round &&
        (p.type != kType_Rectangular_Hollow || s_o < 0.001))
        OLI_Printf(file,
                   "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht "
                   "berücksichtigt.\n"_cp,
                   OLI_Line_Prefix);
    // One builder serves both lines, as Print empties it. The factors turn mm into cm: 4500 mm²
    // becomes 45.00 cm², with 0.1 for lengths, 0.001 for the torsional modulus and 1e-4 for second
    // moments of area.
    Line_Text line(file);
    auto value = [&](std::string_view name, double v, int decimals, std::string_view unit) {
        line.Text(name).Text(" = ").Fixed(v, decimals).Text(unit);
    };
    if (s.sum_A > 0.001) {
        line.Text(OLI_Line_Prefix);
        value("▓A╬\\w╬r"_cpv, s.sum_A * 0.01, 2, " cm²,  "_cpv);
        if (s.A_y > 0.001) value("A╬\\w,y╬r"_cpv, s.A_y * 0.01, 2, " cm²,  "_cpv);
        if (s.A_z > 0.001) value("A╬\\w,z╬r"_cpv, s.A_z * 0.01, 2, " cm²,  "_cpv);
        value("▓l╬\\w╬r"_cpv, s.sum_l * 0.1, 1, " cm\n");
        line.Print();
    }
    if (s.I_y > 0.001 || s.I_z > 0.001 || s.W_t > 0.001) {
        line.Text(OLI_Line_Prefix);
        if (s.I_y > 0.001) value("I╬\\w,y╬r"_cpv, s.I_y * 1e-4, 2, " cm╬/4╬r,  "_cpv);
        if (s.I_z > 0.001) value("I╬\\w,z╬r"_cpv, s.I_z * 1e-4, 2, " cm╬/4╬r,  "_cpv);
        if (std::fabs(s.I_yz) > 0.001) value("I╬\\w,yz╬r"_cpv, s.I_yz * 1e-4, 2, " cm╬/4╬r,  "_cpv);
        if (s.W_t > 0.001) value("W╬\\w,t╬r"_cpv, s.W_t * 0.001, 2, " cm·,  "_cpv);
        // A symmetric section leaves out the sideways offset of the weld centroid; the vertical
        // one is printed in any case and so ends the line.
        if (!s.symmetric) value("úy╬\\w╬r"_cpv, Shown_Offset(s.dy), 1, " mm,  ");
        value("úz╬\\w╬r"_cpv, Shown_Offset(s.dz), 1, " mm\n");
        line.Print();
    }
    if (detailed) Indent(-kIndent);
}

// The table needs level 1 and the intermediate output, but the message that normal force or
// moments cannot be carried comes at any level as long as there is a file.
void Weld_Print::Distribution(const Weld_Section& s, bool balanced) {
    if (!file) return;
    const bool shown = standard && intermediate_;
    if (shown) {
        static const double kOffsets[] = {7, 21, 35, 49, 63, 77};
        Tabs(kOffsets, 6);
        if (detailed) Space(0.3);
        OLI_Printf(file, "%s╬HSchnittgrößenverteilung:\n"_cp, OLI_Line_Prefix);
        if (detailed) Indent(kIndent);
        for (int i = 0; i < s.n_order; ++i) {
            const int slot = s.order[i];
            const double N = s.N_w[slot], My = s.M_y_w[slot], Mz = s.M_z_w[slot];
            // Welds that carry next to nothing are skipped before their number is printed, so no
            // empty line is left behind.
            if (std::fabs(N) <= 0.001 && std::fabs(My) <= 0.001 && std::fabs(Mz) <= 0.001) continue;
            OLI_Printf(file, "%s%s %d: ", OLI_Line_Prefix, word_, g_->number[slot]);
            if (Mirror(s, slot)) {
                OLI_Printf(file, "╬tsiehe %s %d"_cp, word_,
                           g_->number[Weld_Section_Mirror_Partner(slot)]);
            } else {
                if (std::fabs(N) > 0.001) OLI_Printf(file, "╬tN╬\\w╬r = %.2lf kN "_cp, N);
                if (std::fabs(My) > 0.001) OLI_Printf(file, "╬tM╬\\y,w╬r = %.2lf kNm "_cp, My);
                if (std::fabs(Mz) > 0.001) OLI_Printf(file, "╬tM╬\\z,w╬r = %.2lf kNm "_cp, Mz);
            }
            OLI_Printf(file, "\n");
        }
    }
    if (!balanced)
        OLI_Printf(file, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n"_cp,
                   OLI_Line_Prefix, Markup_Not_Ok());
    if (shown) {
        // The shear forces are given for the whole group, and only if the conventional split is in
        // use and the distribution succeeded. With another mode they are not shown here.
        if (balanced && g_->distribution_mode == 0 && (Nonzero(s.V_y) || Nonzero(s.V_z))) {
            OLI_Printf(file, "%saus konventioneller Querkraftaufteilung:", OLI_Line_Prefix);
            if (Nonzero(s.V_y)) OLI_Printf(file, "  V╬\\y,w╬r = %.2lf kN"_cp, s.V_y);
            if (Nonzero(s.V_z)) OLI_Printf(file, "  V╬\\z,w╬r = %.2lf kN"_cp, s.V_z);
            OLI_Printf(file, "\n");
        }
        if (detailed) Indent(-kIndent);
    }
}

// Each flag means that the shear force of that axis cannot be carried. The message does not depend
// on the level, so a failure also shows in minimal output.
void Weld_Print::Shear_Failure(bool V_y, bool V_z) {
    if (!file) return;
    constexpr const char* kFormat =
        "%sQuerkraft V╬\\%s╬r aus der konventionellen Aufteilungsmethode kann nicht "
        "aufgenommen werden, %s\n"_cp;
    if (V_y) OLI_Printf(file, kFormat, OLI_Line_Prefix, "y", Markup_Not_Ok());
    if (V_z) OLI_Printf(file, kFormat, OLI_Line_Prefix, "z", Markup_Not_Ok());
}

// ---- Points and stresses ---------------------------------------------------------------

namespace {

// Every end point k of the lines in print order (a point with z' below
// -0.001 is unused) to visit(slot, line, k, first), first true until the
// visit clears it; a visit that returns false leaves the line.
template <class Visit>
void For_Each_End_Point(const Weld_Section& s, Visit visit) {
    for (int i = 0; i < s.n_order; ++i) {
        const int slot = s.order[i];
        const Weld_Line& w = s.lines[slot];
        bool first = true;
        for (int k = 0; k < 8; ++k) {
            // Unused points hold -1.0, while a used one on the top edge may come out a hair below
            // zero; hence the limit of -0.001 and not 0. An unused point is skipped and does not
            // end the line.
            if (w.pt_z[k] <= -0.001) continue;
            if (!visit(slot, w, k, first)) break;
        }
    }
}

}  // namespace

void Weld_Print::End_Points(const Weld_Section& s) {
    if (!(detailed && additional && intermediate_) || s.round) return;
    static const double kOffsets[] = {7, 13, 27};
    Tabs(kOffsets, 3);
    Space(0.3);
    OLI_Printf(file, "%s╬HEndpunkte der %s"_cp, OLI_Line_Prefix,
               g_->check_mode < 0 ? "Linien" : "Nähte"_cp);
    OLI_Printf(file, ":\n");
    Indent(kIndent);
    For_Each_End_Point(s, [&](int slot, const Weld_Line& w, int k, bool& first) {
        // Returning false leaves this weld after its first point and goes on to the next weld.
        if (!first && First_Point_Only(s, slot)) return false;
        if (first) OLI_Printf(file, "%s%s %d, ", OLI_Line_Prefix, word_, g_->number[slot]);
        first = false;
        OLI_Printf(file, "╬tPkt. %d: "_cp, k);
        OLI_Printf(file, "╬ty' = %.1lf mm ╬tz' = %.1lf mm\n"_cp, w.pt_y[k], w.pt_z[k]);
        return true;
    });
    Indent(-kIndent);
}

void Weld_Print::Stress_Table(const Weld_Section& s) {
    if (!detailed) return;
    const bool torsion = std::fabs(s.tau_T) > 0.001;
    const char* V = torsion ? "V" : "";
    // These flags tell whether a column is filled anywhere. A point without that stress then
    // prints an empty tab, which keeps the later columns aligned; if the load causes no such
    // stress at all, the column is dropped.
    const bool sigma_column = Nonzero(s.N) || Nonzero(s.M_y) || Nonzero(s.M_z);
    const bool shear_column = Nonzero(s.V_y) || Nonzero(s.V_z) || torsion;
    Stress_Tabs(s);
    Space(0.3);
    if (g_->profile.type == kType_Tube)
        OLI_Printf(file, "%s╬HMaximale Spannungen im Linienquerschnitt:\n"_cp, OLI_Line_Prefix);
    else
        OLI_Printf(file, "%s╬HSpannungen in den Endpunkten der %s:\n"_cp, OLI_Line_Prefix,
                   g_->check_mode < 0 ? "Linien" : "Nähte"_cp);
    Indent(kIndent);
    // The moments are moved from the profile's centroid to that of the welds, and the line appears
    // only if this changes them. With N = -1190 kN, M_y = 225 kNm and an offset of 10 mm the
    // result is 225 + 11.9 = 236.9 kNm.
    const bool shift_y = std::fabs(s.M_w_y - s.M_y) > 0.001;
    const bool shift_z = std::fabs(s.M_w_z - s.M_z) > 0.001;
    if (shift_y) {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        OLI_Printf(file, "%s", "M╬\\w,y╬r"_cp);
        OLI_Printf(file, " = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r"_cp, Times_Sign);
        OLI_Printf(file, " = %.2lf kNm", s.M_w_y);
        OLI_Printf(file, "%s", shift_z ? ",  " : "\n");
    }
    if (shift_z) {
        // Both moments share one line, so the prefix is written here only if the y part has not
        // already opened it.
        if (!shift_y) OLI_Printf(file, "%s", OLI_Line_Prefix);
        OLI_Printf(file, "%s", "M╬\\w,z╬r"_cp);
        OLI_Printf(file, " = M╬\\z,Ed╬r - N╬\\Ed╬r%sy╬\\w╬r"_cp, Times_Sign);
        OLI_Printf(file, " = %.2lf kNm", s.M_w_z);
        OLI_Printf(file, "\n");
    }
    For_Each_End_Point(s, [&](int slot, const Weld_Line& w, int k, bool& first) {
        const bool stressed = std::fabs(w.sigma[k]) > 0.001 || std::fabs(w.tau_y[k]) > 0.001 ||
                              std::fabs(w.tau_z[k]) > 0.001;
        // first stays true for a point without stress, so the weld's number is printed with the
        // first point that has one.
        if (!stressed) return true;
        if (s.round) {
            OLI_Printf(file, "%sPkt. %d: ", OLI_Line_Prefix, k);
        } else {
            if (first) OLI_Printf(file, "%s%s %d, ", OLI_Line_Prefix, word_, g_->number[slot]);
            OLI_Printf(file, "╬tPkt. %d: "_cp, k);
        }
        // first is cleared before the mirror branch, so its old value is kept. A mirrored weld
        // prints one reference at its first stressed point, and the false result then ends it.
        const bool was_first = first;
        first = false;
        if (Mirror(s, slot)) {
            OLI_Printf(file, "╬tsiehe %s %d\n"_cp, word_,
                       g_->number[Weld_Section_Mirror_Partner(slot)]);
            return !was_first;
        }
        if (std::fabs(w.sigma[k]) > 0.001)
            OLI_Printf(file, "╬t╠╬\\w,x╬r = %.2lf N/mm² "_cp, w.sigma[k]);
        else if (sigma_column)
            OLI_Printf(file, "%s", "╬t "_cp);
        if (s.round) {
            // For a round section the tangential shear stress is held in tau_z. With torsion the
            // line adds tau_T and the sum: 12.00 and 5.00 give 17.00 N/mm².
            OLI_Printf(file, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² "_cp, V, w.tau_z[k]);
            if (torsion)
                OLI_Printf(file, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²"_cp,
                           s.tau_T, w.tau_z[k] + s.tau_T);
        } else {
            const double taus[2] = {w.tau_y[k], w.tau_z[k]};
            const char* axes[2] = {"y", "z"};
            for (int j = 0; j < 2; ++j) {
                if (std::fabs(taus[j]) > 0.001)
                    OLI_Printf(file, "╬tÍ╬\\w,%s%s╬r = %.2lf N/mm² "_cp, V, axes[j], taus[j]);
                else if (shear_column)
                    OLI_Printf(file, "%s", "╬t "_cp);
            }
            if (torsion) OLI_Printf(file, "╬tÍ╬\\w,T╬r = %.2lf N/mm²"_cp, s.tau_T);
        }
        if (s.contact[slot][k]) OLI_Printf(file, "  (Druckkontakt)");
        OLI_Printf(file, "\n");
        return true;
    });
}

// Belongs after Stress_Table, whose indent is still open in detailed mode. The line is set one
// step further left, the indent is restored, and the last statement closes it for good, even when
// no extremes are printed.
void Weld_Print::Extreme_Stresses(const Weld_Section& s, const Weld_Extremes& e) {
    if (additional && standard) {
        if (detailed) {
            Indent(-kIndent);
            OLI_Printf(file, "%sExtremale Spannungen  ", OLI_Line_Prefix);
        } else {
            OLI_Printf(file, "%s╬HExtremale Spannungen:\n"_cp, OLI_Line_Prefix);
            OLI_Printf(file, "%s", OLI_Line_Prefix);
        }
        OLI_Printf(file, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²"_cp, e.sigma_max,
                   e.sigma_min);
        if (s.round) {
            OLI_Printf(file, "  Í╬\\w,t,max╬r = %.1lf N/mm²"_cp, e.tau_z_max);
        } else {
            if (Nonzero(s.V_y)) OLI_Printf(file, "  Í╬\\w,y,max╬r = %.1lf N/mm²"_cp, e.tau_y_max);
            if (Nonzero(s.V_z)) OLI_Printf(file, "  Í╬\\w,z,max╬r = %.1lf N/mm²"_cp, e.tau_z_max);
        }
        OLI_Printf(file, "\n");
        if (detailed) Indent(kIndent);
    }
    if (detailed) Indent(-kIndent);
}

// ---- Weld checks ----------------------------------------------------------------------

void Weld_Print::Checks_Begin(const Weld_Section& s) {
    if (!standard) return;
    if (detailed) Space(0.3);
    if (s.round)
        OLI_Printf(file, "%s╬HNachweis des Linienquerschnitts:\n"_cp, OLI_Line_Prefix);
    else
        OLI_Printf(file, "%s╬HNachweise in den Endpunkten der Nähte:\n"_cp, OLI_Line_Prefix);
    if (detailed) Indent(kIndent);
    if (g_->weld_kind == kWeld_Butt && !g_->full_penetration)
        OLI_Printf(file,
                   "%s╬SEine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine Kehlnaht "
                   "nachgewiesen.\n"_cp,
                   OLI_Line_Prefix);
    if (g_->contact_share > 0.001)
        OLI_Printf(file, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, OLI_Line_Prefix,
                   g_->contact_share * 100);
    // The short table has no column for torsion, so its stress, the same for all points, is stated
    // once in advance. The detailed table shows it with the points.
    if (!detailed && std::fabs(s.tau_T) > 0.001)
        OLI_Printf(file, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n"_cp, OLI_Line_Prefix, s.tau_T);
    if (!detailed) Stress_Tabs(s);
}

// Returns true only when the block was printed and the indent raised. That result has to reach
// Point_Check_End as shown, which takes the indent back; otherwise the indent would drift from
// point to point.
bool Weld_Print::Point_Check_Begin(const Weld_Section& s, const Weld_Point_Check& pc) {
    if (!detailed || Mirror(s, pc.slot)) return false;
    const bool horizontal = s.horizontal[pc.slot] && !s.round;
    // The axis across a horizontal weld is z and the one along it y, the other way round for a
    // vertical weld. Round sections use radial and tangential directions instead.
    const char* perp_axis = s.round ? "r" : (horizontal ? "z" : "y");
    const char* par_axis = s.round ? "t" : (horizontal ? "y" : "z");
    OLI_Printf(file, "%s╬HNachweis für "_cp, OLI_Line_Prefix);
    if (s.round)
        OLI_Printf(file, "Pkt. %d:\n", pc.point);
    else
        OLI_Printf(file, "Naht %d, Pkt. %d:\n", g_->number[pc.slot], pc.point);
    Indent(kIndent);
    OLI_Printf(file, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°"_cp, OLI_Line_Prefix,
               s.alpha * 180.0 / 3.14159265358979323846);
    const bool has_sigma = std::fabs(pc.sigma) > 0.001, has_perp = std::fabs(pc.tau_w) > 0.001;
    if (has_sigma) OLI_Printf(file, "%s", ",  ╠╬\\w╬r = ╠╬\\w,x╬r"_cp);
    if (has_perp) OLI_Printf(file, ",  Í╬\\w╬r = Í╬\\w,%s╬r"_cp, perp_axis);
    OLI_Printf(file, "):\n");
    // The printed formulas turn the stresses by the angle alpha. For 45 degrees, a normal stress
    // of 100 and a shear of 20 give (100 - 20) * 0.707 = 56.6 across the throat and (100 + 20) *
    // 0.707 = 84.9 in it. Terms that are practically zero are left out.
    if (g_->directional_method) {
        if (std::fabs(pc.sigma_perp) > 0.001) {
            OLI_Printf(file, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)"_cp, OLI_Line_Prefix, "s", Times_Sign);
            if (has_perp) OLI_Printf(file, " - Í╬\\w╬r%ssin(║)"_cp, Times_Sign);
            OLI_Printf(file, " = %.1lf N/mm²\n"_cp, pc.sigma_perp);
        }
        if (std::fabs(pc.tau_perp) > 0.001) {
            OLI_Printf(file, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)"_cp, OLI_Line_Prefix, "s", Times_Sign);
            if (has_perp) OLI_Printf(file, " + Í╬\\w╬r%scos(║)"_cp, Times_Sign);
            OLI_Printf(file, " = %.1lf N/mm²\n"_cp, pc.tau_perp);
        }
        if (std::fabs(pc.tau_par) > 0.001) {
            OLI_Printf(file, "%sÍ╬\\%s╬r"_cp, OLI_Line_Prefix, "p");
            OLI_Printf(file, " = Í╬\\w,%s╬r"_cp, par_axis);
            OLI_Printf(file, " = %.1lf N/mm²\n"_cp, pc.tau_par);
        }
    } else if (std::fabs(pc.sigma_w_Ed) > 0.001) {
        const Weld_Line& w = s.lines[pc.slot];
        const bool ty = std::fabs(w.tau_y[pc.point]) > 0.001;
        const bool tz = std::fabs(w.tau_z[pc.point]) > 0.001;
        // Without shear the resultant is the normal stress itself, so the root is not written.
        // Otherwise only the shear terms present appear: 60 and 80 N/mm² combine to 100.
        if (!ty && !tz) {
            OLI_Printf(file, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r"_cp, OLI_Line_Prefix);
        } else {
            OLI_Printf(file, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²"_cp, OLI_Line_Prefix);
            if (ty) OLI_Printf(file, " + Í╬\\w,%s╬r²"_cp, "y");
            if (tz) OLI_Printf(file, " + Í╬\\w,%s╬r²"_cp, "z");
            OLI_Printf(file, "%s", ")╬/1/2╬r"_cp);
        }
        OLI_Printf(file, " = %.1lf N/mm²\n"_cp, pc.sigma_w_Ed);
    }
    return true;
}

void Weld_Print::Point_Check_End(const Weld_Section& s, const Weld_Point_Check& pc, bool shown) {
    // The indent is taken back before any of the returns below, as detailed mode leaves at the
    // next line. The rest writes the one-line table of level 1.
    if (shown) Indent(-kIndent);
    if (!standard || detailed || Mirror(s, pc.slot)) return;
    // pc.first marks the first point of a weld; the later points of welds listed with one point
    // are dropped from the table, though not from the check.
    if (!pc.first && First_Point_Only(s, pc.slot)) return;
    const Weld_Line& w = s.lines[pc.slot];
    const int k = pc.point;
    const bool shear_column = Nonzero(s.V_y) || Nonzero(s.V_z) || std::fabs(s.tau_T) > 0.001;
    Line_Text line(file);
    if (s.round) {
        line.Text(OLI_Line_Prefix).Text("Pkt. ").Int(k).Text(": ");
    } else {
        if (pc.first) line.Text(OLI_Line_Prefix).Text("Naht ").Int(g_->number[pc.slot]).Text(", ");
        line.Text("╬tPkt. "_cpv).Int(k).Text(": ");
    }
    if (std::fabs(w.sigma[k]) > 0.001)
        line.Text("╬t╠╬\\w,x╬r = "_cpv).Fixed(w.sigma[k], 2).Text(" N/mm²"_cpv);
    else
        line.Text("╬t "_cpv);
    if (s.round) {
        line.Text("╬tÍ╬\\w,t╬r = "_cpv).Fixed(w.tau_z[k], 2).Text(" N/mm² "_cpv);
    } else {
        const double taus[2] = {w.tau_y[k], w.tau_z[k]};
        const char* axes[2] = {"y", "z"};
        for (int j = 0; j < 2; ++j) {
            if (std::fabs(taus[j]) > 0.001)
                line.Text("╬tÍ╬\\w,"_cpv)
                    .Text(axes[j])
                    .Text("╬r = "_cpv)
                    .Fixed(taus[j], 2)
                    .Text(" N/mm² "_cpv);
            else if (shear_column)
                line.Text("╬t "_cpv);
        }
    }
    // If the weld check reported an error there is no utilisation to show, so a red note takes its
    // column.
    if (pc.error) {
        line.Text("╬t"_cpv).Text(Markup_Color_Red()).Text("nicht ok !!").Text(Markup_Color_Reset());
    } else {
        line.Text("╬tê  U╬\\w╬r = "_cpv).Fixed(pc.U, 3).Text("  ");
        line.Text(Relation_Sign_Le(float(pc.U), 1.0f)).Text("  1");
        line.Text("  ").Text(pc.U > 1.0 ? Markup_Not_Ok() : Markup_Ok());
    }
    line.Text("\n").Print();
}

void Weld_Print::Result(const Weld_Section& s) {
    // A failed check leaves U_max at -1.0, so it prints no result here, nor does a group that is
    // practically unloaded. The slot test protects the array access below.
    if (!standard || g_->U_max <= 0.001 || s.gov_slot < 0) return;
    const Weld_Group& g = *g_;
    if (detailed) Space(0.3);
    OLI_Printf(file, "%s╬HErgebnis:\n"_cp, OLI_Line_Prefix);
    if (detailed) Indent(kIndent);
    Line_Text line(file);
    if (s.round) {
        line.Text(OLI_Line_Prefix).Text("Pkt. ").Int(s.gov_point).Text(": ");
    } else {
        line.Text(OLI_Line_Prefix).Text("Naht ").Int(g.number[s.gov_slot]).Text(", ");
        if (!detailed) line.Text("╬t"_cpv);
        line.Text("Pkt. ").Int(s.gov_point).Text(": ");
    }
    auto stress = [&](std::string_view name, double v, std::string_view unit) {
        line.Text(name).Text(" = ").Fixed(v, 2).Text(unit);
    };
    if (std::fabs(g.sigma_w_x) > 0.001) stress("╬t╠╬\\w,x╬r"_cpv, g.sigma_w_x, " N/mm²"_cpv);
    if (s.round) {
        if (std::fabs(g.tau_w_z) > 0.001) stress("╬tÍ╬\\w,t╬r"_cpv, g.tau_w_z, " N/mm² "_cpv);
    } else {
        if (std::fabs(g.tau_w_y) > 0.001) stress("╬tÍ╬\\w,y╬r"_cpv, g.tau_w_y, " N/mm²"_cpv);
        if (std::fabs(g.tau_w_z) > 0.001) stress("╬tÍ╬\\w,z╬r"_cpv, g.tau_w_z, " N/mm²"_cpv);
    }
    line.Text("\n").Text(OLI_Line_Prefix).Text("Max:  ").Text("╬t"_cpv);
    // "E = e N/mm²  <  R = r N/mm²" (or kN/m) with the sign of the comparison.
    auto compare = [&](std::string_view E, double e, std::string_view R, double r, double k,
                       std::string_view unit) {
        line.Text(E).Text(" = ").Fixed(e * k, 2).Text(unit).Text("  ");
        line.Text(Relation_Sign_Le(float(e), float(r))).Text("  ");
        line.Text(R).Text(" = ").Fixed(r * k, 2).Text(unit);
    };
    const bool second = g.f_2w_d > 0.001 && g.sigma_2_w_Ed > 0.001;
    auto sigma_2 = [&]() {
        compare("╠╬\\2,w,Ed╬r"_cpv, g.sigma_2_w_Ed, "f╬\\2w,d╬r"_cpv, g.f_2w_d, 1.0, " N/mm²"_cpv);
    };
    // The filled limits decide which comparison is shown: the first one, followed by the second on
    // its own line if present, the second alone, or the force per metre of the simplified method.
    if (g.f_1w_d > 0.001) {
        compare("╠╬\\1,w,Ed╬r"_cpv, g.sigma_1_w_Ed, "f╬\\1w,d╬r"_cpv, g.f_1w_d, 1.0, " N/mm²"_cpv);
        if (second) {
            line.Text(",\n").Text(OLI_Line_Prefix).Text(" ╬t"_cpv);
            sigma_2();
        }
    } else if (second) {
        sigma_2();
    } else if (g.F_w_Rd > 0.001) {
        compare("F╬\\w,Ed╬r"_cpv, g.F_w_Ed, "F╬\\w,Rd╬r"_cpv, g.F_w_Rd, 0.001, " kN/m"_cpv);
    }
    line.Text("  ê  "_cpv).Text("U╬\\w╬r = "_cpv).Fixed(g.U_max, 3).Text("  ");
    line.Text(Relation_Sign_Le(float(g.U_max), 1.0f)).Text("  1");
    line.Text("  ").Text(g.U_max > 1.0 ? Markup_Not_Ok() : Markup_Ok()).Text("\n").Print();
    if (detailed) {
        Indent(-kIndent);
        Space(0.3);
    } else {
        Space(0.3);
    }
    OLI_End_Text(file);
}

// Closes the text block with the spacing of the mode. Without a file nothing is touched; in line
// mode the gap depends on the level and on the additional output, in the weld check on the level
// alone.
void Weld_Print::Finish(const Weld_Section&) {
    if (!file) return;
    if (g_->check_mode < 0) {
        if (level_ >= 1 && additional) {
            Space(0.3);
        } else {
            Space(-0.3);
            if (level_ >= 1) Space(0.3);
        }
    } else if (level_ >= 1) {
        Space(0.3);
    }
    OLI_End_Text(file);
}
