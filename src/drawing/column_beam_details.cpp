#include "drawing/column_beam_details.h"

#include <algorithm>
#include <vector>

#include "drawing/joint_drawing_frame.h"
#include "drawing/joint_drawing_internal.h"
#include "drawing/vertical_chain.h"
#include "foundation/ctools.h"
#include "foundation/ubase.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"
#include "sketches/plot_primitives.h"
#include "sketches/profile_plot.h"

namespace {

// A plate in front view with the connected profile and the bolts of the side.
struct Plate_Front {
    const Joint_Side* side;
    const Steel_Profile* p;  // the connected profile
    double b_p, l_p;         // the plate
    double y_b, y_p;         // the profile's upper edge and the plate's upper end
    double W, H;             // the view
    std::vector<double> cols, rows;
};

// The levels of the bolt rows with the view's upper edge at oy.
void Fill_Rows(Plate_Front& f, double oy) {
    const Joint_Side& side = *f.side;
    const int n = std::clamp(side.row_count, 0, kJoint_Max_Rows);
    f.rows.clear();
    double y = oy + f.y_p + side.first_row_edge;
    for (int i = 0; i < n; ++i) {
        f.rows.push_back(y);
        if (i < n - 1) y += side.row_pitches[i];
    }
}

Plate_Front Front_Of(const Joint_Side& side, const Steel_Profile& p) {
    Plate_Front f{};
    f.side = &side;
    f.p = &p;
    f.b_p = side.end_plate.b, f.l_p = side.end_plate.l;
    const double h_po = side.end_plate_top, h_pu = side.end_plate_bottom;
    f.W = std::max({p.d3, p.d5, f.b_p});
    f.y_b = std::max(h_po, 0.0), f.y_p = f.y_b - h_po;
    f.H = std::max(f.y_b + p.d1 + std::max(h_pu, 0.0), f.y_p + f.l_p);
    Fill_Rows(f, 0.0);
    return f;
}

// The chain of the rows beside the view: the end distance above the first
// row (beyond the chain's top where it does not fit), the pitches, and the
// end distance below the last row (beyond its bottom).  Laid out, its
// texts stand apart and off the plate, its bolts and the row numbers
// beside it at any scale (text keeps its height on paper).
Vertical_Chain Row_Chain(const Plate_Front& f, double sv) {
    Vertical_Chain chain(sv);
    double from = f.y_p;
    for (size_t i = 0; i < f.rows.size(); ++i) {
        if (f.rows[i] - from > 0.001) chain.Add(from, f.rows[i], i == 0 ? -2 : 0);
        from = f.rows[i];
    }
    if (!f.rows.empty() && f.y_p + f.l_p - from > 0.001) chain.Add(from, f.y_p + f.l_p, 2);
    return chain;
}

// How far the row chain stands off the view (cm); the length of the plate
// stands 0.6 cm beyond it.
double Row_Chain_Offset_Cm(const Plate_Front& f, double sv) {
    return Vertical_Chain::Offset_Cm(Row_Chain(f, sv).Layout());
}

// Draws the plate, the profile and the bolts with the view's upper left
// corner at (ox, oy); fills the bolts' columns and rows.  Given the
// connection, a rolled beam with a haunch is drawn as the end view draws it:
// the rolled profile and the haunch's tee under it.
void Draw_Front(Plate_Front& f, double ox, double oy, double sv, int fill_row, int fill_pattern,
                const Joint_Drawing_Styles& st, const Joint_Connection* c = nullptr) {
    const Joint_Side& side = *f.side;
    const double xm = ox + f.W / 2.0, b_p = f.b_p;
    double xs[4] = {xm - b_p / 2.0, xm + b_p / 2.0, xm + b_p / 2.0, xm - b_p / 2.0};
    double ys[4] = {oy + f.y_p, oy + f.y_p, oy + f.y_p + f.l_p, oy + f.y_p + f.l_p};
    Plot_Polygon(4, xs, ys, fill_row, fill_pattern, 2, 0);
    Profile_Plot_Params params;
    Init_Profile_Plot_Params(&params);
    params.x = xm;
    params.y = oy + f.y_b;
    params.scale = sv;
    params.fill_row = -1;
    params.outline_row = 0;
    params.pen = 1;
    params.profile = f.p;
    if (!Joint_Drawing_Rolled_Haunch_Section(c, &side, params.y, f.p->d1, &params))
        Plot_Profile(&params, nullptr, 0, 0, 0);

    // Bolts end-on, row by row.
    const double e2 = side.edge_e2, w2 = side.inner_pitch_w2;
    f.cols = {xm - (b_p / 2.0 - e2), xm + (b_p / 2.0 - e2)};
    if (side.bolts_per_row == 4) {
        f.cols.push_back(xm - (b_p / 2.0 - e2 - w2));
        f.cols.push_back(xm + (b_p / 2.0 - e2 - w2));
    }
    Fill_Rows(f, oy);
    const Bolt& b = side.bolt;
    for (double yr : f.rows)
        for (double x : f.cols)
            Plot_Bolt_End_View(x, yr, b.d / 2.0, b.e / 2.0, b.d_p / 2.0, st.bolt_style.row,
                               st.bolt_style.pattern, 0, 1);
}

// The chains of the bolt columns and the plate width under the view, of
// the rows and the plate length beside it.
void Plain_Chains(const Plate_Front& f, double sv) {
    const double xm = f.W / 2.0, b_p = f.b_p, e2 = f.side->edge_e2, H = f.H, W = f.W;
    Plot_Set_Style_Color(0);
    const double y1 = H + 0.6 * sv, y2 = H + 1.2 * sv;
    // The edge distances go beyond the plate where they do not fit; the
    // gauge between them stays on its line, never lifted onto the plate and
    // the tension word under it (text keeps its height at a small scale).
    Oli_Dimension_Line_Mm(xm - b_p / 2.0 + e2, y1, xm - b_p / 2.0, y1, 0.1, 2);
    Oli_Dimension_Line_Mm_At(xm + b_p / 2.0 - e2, y1, xm - b_p / 2.0 + e2, y1, 0.1, 0.8);
    Oli_Dimension_Line_Mm(xm + b_p / 2.0, y1, xm + b_p / 2.0 - e2, y1, 0.1, -2);
    Oli_Dimension_Line_Mm(xm + b_p / 2.0, y2, xm - b_p / 2.0, y2, 0.1, 0);
    Vertical_Chain chain = Row_Chain(f, sv);
    const double x1 = W + Vertical_Chain::Offset_Cm(chain.Layout()) * sv, x2 = x1 + 0.6 * sv;
    chain.Draw(x1);
    Oli_Dimension_Line_Mm(x2, f.y_p, x2, f.y_p + f.l_p, 0.1, 0);
}

// The numbers of the rows (tension at the top and at the bottom) and the
// chains of the bolt columns, the plate, the rows and the plate length.
void Numbers_And_Chains(const Plate_Front& f, double sv) {
    const double xm = f.W / 2.0, b_p = f.b_p;
    const std::vector<double>& rows = f.rows;
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
    for (size_t i = 0; i < rows.size(); ++i) {
        Plot_Set_Style_Color(6);
        Oli_Text_Printf(xm - b_p / 2.0 - 0.2 * sv, rows[i], 4, 4, "%d", int(i) + 1);
        Plot_Set_Style_Color(4);
        Oli_Text_Printf(xm + b_p / 2.0 + 0.2 * sv, rows[i], 4, 4, "%d", int(rows.size() - i));
    }
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 10);
    Plot_Set_Style_Color(6);
    Oli_Text_Printf(xm - b_p / 2.0, f.y_p, 2, 3, "%s", "oben Zug");
    Plot_Set_Style_Color(4);
    Oli_Text_Printf(xm + b_p / 2.0, f.y_p + f.l_p, 0, 1, "%s", "unten Zug");
    Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
    Plain_Chains(f, sv);
}

// Scale of a view of its own: s when fixed, else the largest that fits.
double Own_Scale(double s, double W, double H) {
    if (s >= 0.001) return s;
    const double k = Choose_Drawing_Scale(W, H, 16.0 / 3.0 - 2.0, 22.0 / 2.0 - 2.0, 1);
    return k > 0.0 ? 1.0 / k : 0.0;
}

// The section through the connection along the beam, beside the front
// view: the column flange, the plate edge-on, a stub of the beam welded to
// it and the bolts of every row from the side.  Returns its width in cm.
double Further_View(const Plate_Front& f, const Joint_Connection& c, double s, double x, FILE* file,
                    int fill_row, int fill_pattern, const Joint_Drawing_Styles& st) {
    const Joint_Side& side = *f.side;
    const Steel_Profile& p = *f.p;
    const double t_c = Joint_Drawing_Has_Column(&c) ? c.column.profile.d6 : 0.0;
    const double t_p = side.end_plate.t, stub = p.d1 / 2.0;
    const double W = t_c + t_p + stub, H = f.H;
    if (W < 1.0 || H < 1.0) return 0.0;
    const double sv = Own_Scale(s, W, H);
    if (!(sv > 0.0)) return 0.0;
    OLI_restoreYPosition(file, 1);
    OLI_setMarginsCM(file, 1, float(x), 0.0f);
    Joint_Drawing_Part_View_Begin(file, -0.4 * sv, H + 1.6 * sv, W + 1.6 * sv, -0.4 * sv, sv);
    const double x_p = t_c, x_b = t_c + t_p;
    if (t_c > 0.001) Plot_Rectangle(0.0, 0.0, t_c, H, st.web_style.row, st.web_style.pattern, 2, 0);
    Plot_Rectangle(x_p, f.y_p, x_b, f.y_p + f.l_p, fill_row, fill_pattern, 2, 0);
    const double y_1 = f.y_b, y_2 = f.y_b + p.d1;
    Plot_Rectangle(x_b, y_1 + p.d4, W, y_2 - p.d6, st.web_style.row, st.web_style.pattern, 1, 0);
    Plot_Rectangle(x_b, y_1, W, y_1 + p.d4, st.flange_style.row, st.flange_style.pattern, 2, 0);
    Plot_Rectangle(x_b, y_2 - p.d6, W, y_2, st.flange_style.row, st.flange_style.pattern, 2, 0);
    const Joint_Drawing_Bolt b = Joint_Drawing_Bolt_Of(side.bolt);
    for (double y : f.rows)
        Plot_Bolt_Side_View(0.0, y, x_b, y, b.rs, b.rh, b.hh, b.hn, b.t1, b.t2, b.rw, 2,
                            st.bolt_style.row, st.bolt_style.pattern, 1);
    Plot_Set_Style_Color(0);
    const double y_d = H + 0.6 * sv;
    if (t_c > 0.001) Oli_Dimension_Line_Mm(x_p, y_d, 0.0, y_d, 0.1, 2);
    Oli_Dimension_Line_Mm(x_b, y_d, x_p, y_d, 0.1, -2);
    Joint_Drawing_Part_View_End();
    return W / sv + 2.0;
}

// A plate of a frame corner in front view with the profile it carries, as
// a graphic of its own placed at x, labelled under it.  Returns its width.
double Corner_View(const Joint_Side& side, const Steel_Profile& p, double s, double x, FILE* file,
                   int fill_row, int fill_pattern, const Joint_Drawing_Styles& st,
                   const char* label) {
    Plate_Front f = Front_Of(side, p);
    if (f.W < 1.0 || f.H < 1.0) return 0.0;
    const double sv = Own_Scale(s, f.W, f.H);
    if (!(sv > 0.0)) return 0.0;
    OLI_setMarginsCM(file, 1, float(x), 0.0f);
    const double wider = Row_Chain_Offset_Cm(f, sv) - 0.6;  // room the chain's texts take
    Joint_Drawing_Part_View_Begin(file, -0.4 * sv, f.H + 1.6 * sv, f.W + (1.6 + wider) * sv,
                                  -0.4 * sv, sv);
    Draw_Front(f, 0.0, 0.0, sv, fill_row, fill_pattern, st);
    Plain_Chains(f, sv);
    Plot_Set_Style_Color(0);
    Oli_Text_Printf(f.W / 2.0, f.H + 1.6 * sv, 0, 4, "%s", label);
    Joint_Drawing_Part_View_End();
    return f.W / sv + 2.0 + wider;
}

}  // namespace

double Plot_Column_Beam_Details(int fill_row, int fill_pattern, const Joint_Connection* connection,
                                double x_0, double y_0, double s, int pass, const void* /*extra*/,
                                FILE* file, int mode, int /*plot_file*/) {
    if (!connection || (pass != 0 && pass != 1) || !(mode & kDetails_Front_View)) return 0.0;
    const Joint_Connection& c = *connection;
    const Joint_Side& side = pass == 0 ? c.right : c.left;
    // The plate, its rows and the "tension at the top/bottom" numbering are
    // an end plate's: flange angles have their own detail section, cover
    // plates their plan views.
    if (side.connection_kind != kConnection_End_Plate) return 0.0;
    Init_Plot_Styles();
    Joint_Drawing_Styles st{};
    Joint_Drawing_Styles_Init(&st);
    // The section in the connection plane: with a haunch the plate carries
    // the beam and the haunch below it, as the end view shows them.
    const Steel_Profile& face =
        side.beam.face_profile.d1 > 0.001 ? side.beam.face_profile : side.beam.profile;
    Plate_Front f = Front_Of(side, face);
    if (f.W < 0.001 || f.H < 0.001) return 0.0;
    const bool corner = (mode & kDetails_Corner_Views) && c.joint_type == kJoint_Frame_Corner &&
                        (c.variant == 2 || c.variant == 3);

    if (!file) {
        // Into the caller's graphic with the view's upper middle at (x_0, y_0).
        if (s < 0.001) return 0.0;
        Draw_Front(f, x_0 - f.W / 2.0, y_0 - f.y_b, s, fill_row, fill_pattern, st);
        return f.W / s + 2.0;
    }
    const double sv = Own_Scale(s, f.W, f.H);
    if (!(sv > 0.0)) return 0.0;
    OLI_storeYPosition(file, 1);
    const bool second = pass == 1 && c.joint_side == kSide_Both;
    Joint_Drawing_Details_Heading(file, f.H / sv + 3.0,
                                  corner ? "B-B" : (second ? "B - B" : "A - A"));
    const double wider = Row_Chain_Offset_Cm(f, sv) - 0.6;  // room the chain's texts take
    Joint_Drawing_Part_View_Begin(file, -0.4 * sv, f.H + 1.6 * sv, f.W + (1.6 + wider) * sv,
                                  -0.4 * sv, sv, false);
    Draw_Front(f, 0.0, 0.0, sv, fill_row, fill_pattern, st, &c);
    Numbers_And_Chains(f, sv);
    Joint_Drawing_Part_View_End();
    double x = f.W / sv + 2.0 + wider;

    if ((mode & kDetails_Further) && Profile_Types_Match(kType_I, side.beam.profile.type))
        x += Further_View(f, c, s, x, file, fill_row, fill_pattern, st);
    if (corner) {
        // The plate on the column head with the column's section, then the
        // plate under the beam with the beam's, each headed on its own.
        OLI_restoreYPosition(file, 1);
        x += Corner_View(side, c.column.profile, s, x, file, fill_row, fill_pattern, st,
                         "Stütze"_cp);
        Joint_Drawing_Part_View_Layout_Reset(file);
        Plate_Front g = Front_Of(side, side.beam.profile);
        const double sg = Own_Scale(s, g.W, g.H);
        if (sg > 0.0) {
            OLI_reserveSpaceCM(file, float(g.H / sg + 3.0));
            OLI_Printf(file, "%sDetails\n", Print_Line_Prefix);
            OLI_End_Text(file);
            OLI_storeYPosition(file, 1);
            x = std::max(x, Corner_View(side, side.beam.profile, s, 0.0, file, fill_row,
                                        fill_pattern, st, "Träger"_cp));
        }
    }
    Joint_Drawing_Part_View_Layout_Reset(file);
    return x;
}
