// The beam ends of a cover-plate splice seen along the beam axis, right of
// the elevation: the section of each beam with the flange plates above and
// below it, the inner plates beside the web, the web plates on both faces,
// the fillers and the bolts of each plate position from the side, with the
// plate thicknesses and the flange widths dimensioned.  Equal beam ends
// share one view; otherwise beam 1 ("Träger links", the right joint side)
// and beam 2 ("Träger rechts") stand side by side.
#include <algorithm>
#include <cmath>

#include "drawing/joint_drawing_internal.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "parts/bolt.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "sketches/plot_primitives.h"

namespace {

struct Ends {
    Joint_Drawing* D;
    const Joint_Connection* c;
    double R, y_0, H;
    Joint_Drawing_Cover_Flange o, u;
    double t_w, B_w, f_w;  // web plates and their filler
    double D12, d_w;
    bool symmetric, web_only;

    void Plate(double x1, double y1, double x2, double y2) const {
        Joint_Drawing_Plate_Rect(D, x1, y1, x2, y2);
    }
    void Filler(double x1, double y1, double x2, double y2) const {
        Joint_Drawing_Filler_Rect(D, x1, y1, x2, y2);
    }
    // Two inner plates (or fillers) of width B from y1 to y2, each flush
    // with an edge of the outer plate of width B_o.
    void Pair(double x_c, double B_o, double B, double y1, double y2, bool filler) const {
        for (double sg : {-1.0, 1.0}) {
            const double xo = x_c + sg * B_o / 2.0, xi = xo - sg * B;
            if (filler)
                Filler(xo, y1, xi, y2);
            else
                Plate(xo, y1, xi, y2);
        }
    }
    void Dim(double x1, double y1, double x2, double y2, int mode) const {
        Oli_Dimension_Line_Mm(x1, y1, x2, y2, 0.1, mode);
    }
    void Dims_Begin() const {
        Joint_Drawing_Plot_Layer_Pen(D, 2, 0);
        Plot_Set_Style_Color(0);
    }
    void Dims_End() const { Joint_Drawing_Plot_Layer_Pen(D, 0, 2); }
};

// One beam end: beam 1 takes the negative fillers and the first bolt group
// of each set, beam 2 the positive fillers and the second group.
struct End {
    int beam;  // 1 or 2
    const Steel_Profile* p;
    double x_c;
    // The filler of this beam: the signed filler's share, 0 for the other beam's.
    double F(double f) const { return beam == 1 ? std::max(-f, 0.0) : std::max(f, 0.0); }
    // Whether a filler of this beam is drawn (threshold on its share).
    bool Has(double f, double limit) const { return (beam == 1 ? -f : f) > limit; }
    const Splice_Bolt_Group& Group(const Splice_Plate_Set& set) const {
        return beam == 1 ? set.left : set.right;
    }
};

// A bolt from the side between the clamping faces (x1, y1) and (x2, y2).
void Plot_Side_View_Of(double x1, double y1, double x2, double y2, const Joint_Drawing_Bolt& v,
                       int orientation, const Joint_Drawing_Style& st) {
    Plot_Bolt_Side_View(x1, y1, x2, y2, v.rs, v.rh, v.hh, v.hn, v.t1, v.t2, v.rw, orientation,
                        st.row, st.pattern, 1);
}

bool Flat_Bar(const Steel_Profile& p) {
    return Profile_Types_Match(kType_Flat_Bar, p.type) != 0;
}

void Label(const Ends& k, const End& e) {
    if (k.symmetric) return;
    Plot_Set_Style_Color(6);
    Oli_Text_Printf(e.x_c, -0.6 * k.R, 2, 4, "%s",
                    e.beam == 1 ? "Träger links"_cp : "Träger rechts"_cp);
    Plot_Set_Style_Color(0);
}

// Level of beam 2's upper edge below y_0; t_lim the outer plate's threshold.
double Beam2_Level(const Ends& k, double t_lim) {
    return k.o.t_o > t_lim ? k.o.t_o + std::max(k.o.f_o, 0.0) : k.D12;
}

// Level of the beam's upper edge.
double Upper_Edge(const Ends& k, const End& e) {
    if (e.beam == 2) return k.y_0 + Beam2_Level(k, 0.001);
    return k.o.t_o > 0.001 ? k.y_0 + k.o.t_o + std::max(-k.o.f_o, 0.0) : k.y_0;
}

// Level of the beam's lower edge under which the bottom plates lie.
double Lower_Edge(const Ends& k, const End& e) {
    if (e.beam == 2) return k.y_0 + Beam2_Level(k, 0.1) + e.p->d1;
    return k.y_0 + e.p->d1 + (k.o.t_o > 0.1 ? k.o.t_o + std::max(-k.o.f_o, 0.0) : 0.0);
}

void Top_Flange(const Ends& k, const End& e) {
    const Joint_Drawing_Cover_Flange& o = k.o;
    if (o.t_o <= 0.001) return;
    const double x_c = e.x_c, y_0 = k.y_0, y_1 = y_0 + o.t_o;
    const double limit = e.beam == 1 ? 0.1 : 0.001;
    if (e.Has(o.f_o, limit)) k.Filler(x_c - o.B_o / 2.0, y_1, x_c + o.B_o / 2.0, y_1 + e.F(o.f_o));
    k.Plate(x_c - o.B_o / 2.0, y_0, x_c + o.B_o / 2.0, y_1);
    if (o.t_i > 0.001) {
        double y_i = y_1 + e.F(o.f_o) + e.p->d4;
        if (e.Has(o.f_i, limit)) {
            k.Pair(x_c, o.B_o, o.B_i, y_i, y_i + e.F(o.f_i), true);
            y_i += e.F(o.f_i);
        }
        k.Pair(x_c, o.B_o, o.B_i, y_i, y_i + o.t_i, false);
    }
    // The thicknesses beside the view and the flange's width above it.
    k.Dims_Begin();
    const double x_k = x_c + std::max(e.p->d3, e.p->d5) / 2.0 + 0.72 * k.R;
    k.Dim(x_k, y_0, x_k, y_1, -2);
    double y = y_1;
    if (e.Has(o.f_o, 0.1)) k.Dim(x_k, y, x_k, y + e.F(o.f_o), 0);
    y += e.F(o.f_o);
    if (o.t_i > 0.001) {
        y += e.p->d4;
        if (e.Has(o.f_i, 0.1)) k.Dim(x_k, y, x_k, y + e.F(o.f_i), 0);
        y += e.F(o.f_i);
        k.Dim(x_k, y, x_k, y + o.t_i, 2);
    }
    if (e.beam == 1 || !k.symmetric)
        k.Dim(x_c + e.p->d3 / 2.0, y_0 - 0.3 * k.R, x_c - e.p->d3 / 2.0, y_0 - 0.3 * k.R, -2);
    k.Dims_End();
}

void Bottom_Flange(const Ends& k, const End& e) {
    const Joint_Drawing_Cover_Flange& u = k.u;
    if (u.t_o <= 0.001) return;
    const double x_c = e.x_c, y_l = Lower_Edge(k, e);
    const double limit = e.beam == 1 ? 0.1 : 0.001;
    double y_p = y_l;
    if (e.Has(u.f_o, limit)) {
        k.Filler(x_c - u.B_o / 2.0, y_l, x_c + u.B_o / 2.0, y_l + e.F(u.f_o));
        y_p += e.F(u.f_o);
    }
    k.Plate(x_c - u.B_o / 2.0, y_p, x_c + u.B_o / 2.0, y_p + u.t_o);
    if (u.t_i > 0.001) {
        double y_i = y_l - e.p->d6;
        if (e.Has(u.f_i, limit)) {
            k.Pair(x_c, u.B_o, u.B_i, y_i - e.F(u.f_i), y_i, true);
            y_i -= e.F(u.f_i);
        }
        k.Pair(x_c, u.B_o, u.B_i, y_i - u.t_i, y_i, false);
    }
    k.Dims_Begin();
    const double x_k = x_c + std::max(e.p->d3, e.p->d5) / 2.0 + 0.72 * k.R;
    const double f = e.F(u.f_o);
    k.Dim(x_k, y_l + f, x_k, y_l + f + u.t_o, 2);
    if (e.Has(u.f_o, 0.1)) k.Dim(x_k, y_l, x_k, y_l + f, 0);
    if (u.t_i > 0.001) {
        double y = y_l - e.p->d6;
        if (e.Has(u.f_i, 0.1)) k.Dim(x_k, y, x_k, y - e.F(u.f_i), 0);
        y -= e.F(u.f_i);
        k.Dim(x_k, y, x_k, y - u.t_i, -2);
    }
    const double row = k.H + (k.t_w > 0.001 ? 1.2 : 0.6) * k.R;
    k.Dim(x_c + e.p->d5 / 2.0, row, x_c - e.p->d5 / 2.0, row, -2);
    k.Dims_End();
}

double Web_Centre(const Ends& k) {
    return k.y_0 + Beam2_Level(k, 0.001) + k.d_w;
}

void Web_Plates(const Ends& k, const End& e) {
    if (k.t_w <= 0.001) return;
    const double s = e.p->d2, y_c = Web_Centre(k);
    const double y1 = y_c - k.B_w / 2.0, y2 = y_c + k.B_w / 2.0;
    const double x_l = e.x_c - s / 2.0, x_r = e.x_c + s / 2.0;
    const double f = e.F(k.f_w);
    const bool filler = e.Has(k.f_w, e.beam == 1 ? 0.1 : 0.001);
    if (filler) {
        k.Filler(x_l - f, y1, x_l, y2);
        k.Filler(x_r, y1, x_r + f, y2);
    }
    const double off = filler ? f : 0.0;
    k.Plate(x_l - off - k.t_w, y1, x_l - off, y2);
    k.Plate(x_r + off, y1, x_r + off + k.t_w, y2);
    k.Dims_Begin();
    const double row = k.H + 0.6 * k.R;
    if (e.Has(k.f_w, 0.1))
        k.Dim(x_r + f, row, x_r, row, 2);
    else if (e.beam == 2 && Flat_Bar(*e.p))
        k.Dim(x_r, row, x_r - s, row, 2);
    k.Dim(x_r + off + k.t_w, row, x_r + off, row, -2);
    k.Dims_End();
}

// The rows of the web bolts and the beam height beside a web-only splice.
void Web_Only_Chains(const Ends& k, const End& e) {
    if (!k.web_only || e.beam != 2 || k.t_w <= 0.001) return;
    const Splice_Bolt_Group& g = e.Group(k.c->cover_plates_web);
    const double h_2 = e.p->d1, Xr = k.D->Xr;
    k.Dims_Begin();
    const double x_h = Xr + 2.4 * k.R, x_r = Xr + 1.8 * k.R;
    k.Dim(x_h, k.y_0, x_h, k.y_0 + h_2, 2);
    double y = k.y_0 + (h_2 - k.B_w) / 2.0;
    k.Dim(x_r, y, x_r, y + g.e2, -2);
    y += g.e2;
    for (int i = 1; i < std::clamp(g.cols, 0, kJoint_Max_Rows); ++i) {
        k.Dim(x_r, y, x_r, y + g.p2, 0);
        y += g.p2;
    }
    k.Dim(x_r, y, x_r, y + g.e2_far, -2);
    k.Dims_End();
}

void Section(const Ends& k, const End& e) {
    const double x = e.x_c - (Flat_Bar(*e.p) ? e.p->d2 / 2.0 : 0.0);
    Joint_Drawing_Profile_At(e.p, x, Upper_Edge(k, e), k.R, k.D->styles.flange_style.row);
}

void Bolts(const Ends& k, const End& e) {
    const Joint_Connection& c = *k.c;
    const Joint_Drawing_Style& st = k.D->styles.bolt_style;
    const bool labels = !k.D->joint->uniform_bolts;
    auto label = [&](const Bolt& b, double x, double y, int v, int h) {
        if (!labels || b.user_strengths) return;
        Oli_Text_Printf(x, y, v, h, "%s", Bolt_Size_Text(b.size));
    };
    const double x_c = e.x_c, y_0 = k.y_0;
    const Joint_Drawing_Cover_Flange &o = k.o, &u = k.u;
    if (o.t_o > 0.001 || o.t_i > 0.001) {
        const Splice_Bolt_Group& g = e.Group(c.cover_plates_top);
        const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(g.bolt);
        const double y2 = y_0 + o.t_o + e.F(o.f_o) + e.p->d4 + e.F(o.f_i) + o.t_i;
        for (int i = 0; i < std::clamp(g.cols, 0, kJoint_Max_Rows); ++i)
            for (double sg : {1.0, -1.0}) {
                const double x = x_c + sg * (o.B_o / 2.0 - g.e2 - i * g.p2);
                Plot_Side_View_Of(x, y_0, x, y2, v, 1, st);
            }
        if (g.cols > 0) label(g.bolt, x_c - o.B_o / 2.0 + g.e2, y_0 - v.hh - v.t1, 2, 4);
    }
    if (u.t_o > 0.001 || u.t_i > 0.001) {
        const Splice_Bolt_Group& g = e.Group(c.cover_plates_bottom);
        const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(g.bolt);
        const double y_l = Lower_Edge(k, e);
        const double y1 = y_l - e.F(u.f_i) - (u.t_i + e.p->d6);
        const double y2 = y_l + u.t_o + e.F(u.f_o);
        for (int i = 0; i < std::clamp(g.cols, 0, kJoint_Max_Rows); ++i)
            for (double sg : {1.0, -1.0}) {
                const double x = x_c + sg * (u.B_o / 2.0 - g.e2 - i * g.p2);
                Plot_Side_View_Of(x, y1, x, y2, v, 1, st);
            }
        if (g.cols > 0) label(g.bolt, x_c - u.B_o / 2.0 + g.e2, y2 + v.t2 + 1.2 * v.hn, 0, 4);
    }
    if (k.t_w > 0.001) {
        const Splice_Bolt_Group& g = e.Group(c.cover_plates_web);
        const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(g.bolt);
        const double a = e.p->d2 / 2.0 + k.t_w + e.F(k.f_w);
        const double y = Web_Centre(k) - k.B_w / 2.0 + g.e2;
        for (int i = 0; i < std::clamp(g.cols, 0, kJoint_Max_Rows); ++i)
            Plot_Side_View_Of(x_c + a, y + i * g.p2, x_c - a, y + i * g.p2, v, 2, st);
        if (g.cols > 0) label(g.bolt, x_c - a - v.hh - 0.2 * k.R - v.t1, y, 4, 1);
    }
}

void View(const Ends& k, const End& e) {
    Label(k, e);
    Joint_Drawing_Plot_Layer_Pen(k.D, 0, 2);
    Top_Flange(k, e);
    Bottom_Flange(k, e);
    Web_Plates(k, e);
    Web_Only_Chains(k, e);
    Section(k, e);
    if (e.beam == 1) Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 10);
    Bolts(k, e);
    if (e.beam == 1) Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
}

}  // namespace

void Joint_Drawing_Cover_End_Views(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    if (!Joint_Drawing_Is_Cover_Splice(&c) || S->s != 0) return;
    Ends k{};
    k.D = D;
    k.c = &c;
    k.R = D->R;
    k.y_0 = S->y_of;
    k.H = D->H;
    k.o = Joint_Drawing_Cover_Flange_Of(c.cover_plates_top);
    k.u = Joint_Drawing_Cover_Flange_Of(c.cover_plates_bottom);
    const Joint_Drawing_Cover_Flange w = Joint_Drawing_Cover_Flange_Of(c.cover_plates_web);
    k.t_w = w.t_o, k.B_w = w.B_o, k.f_w = w.f_o;
    const Steel_Profile &p1 = c.right.beam.profile, &p2 = c.left.beam.profile;
    k.D12 = Joint_Drawing_System_Depth(p1) + c.beam_height_offset - Joint_Drawing_System_Depth(p2);
    k.d_w = Joint_Drawing_System_Depth(p2) + c.web_plate_offset - c.beam_height_offset;
    k.symmetric = Joint_Drawing_Cover_Symmetric(&c);
    k.web_only = Joint_Drawing_Cover_Web_Only(&c);
    const double w_E = D->view_width[0], g_E = D->gap[0];
    const double x_c = D->x_R + D->reach[0] + g_E + w_E / 2.0;
    if (!k.symmetric) View(k, End{1, &p1, x_c});
    View(k, End{2, &p2, k.symmetric ? x_c : x_c + g_E + w_E});
    Plot_Set_Style_Color(0);
}
