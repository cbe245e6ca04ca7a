#include "drawing/column_beam_details.h"

#include <algorithm>
#include <vector>

#include "drawing/joint_drawing_frame.h"
#include "foundation/ctools.h"
#include "foundation/ubase.h"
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

double Plot_Column_Beam_Details(int fill_row, int fill_pattern, const Joint_Connection* connection,
                                double x_0, double y_0, double s, int pass, const void* /*extra*/,
                                FILE* file, int mode, int /*plot_file*/) {
    if (!connection || !(mode & kDetails_Front_View)) return 0.0;
    const Joint_Connection& c = *connection;
    const Joint_Side& side = pass == 0 ? c.right : c.left;
    if (side.connection_kind < kConnection_End_Plate ||
        side.connection_kind == kConnection_Cover_Plates)
        return 0.0;
    Init_Plot_Styles();
    Joint_Drawing_Styles st{};
    Joint_Drawing_Styles_Init(&st);
    const Steel_Profile& p = side.beam.profile;
    const double b_p = side.end_plate.b, l_p = side.end_plate.l;
    const double h_po = side.end_plate_top, h_pu = side.end_plate_bottom;
    const double h = p.d1;
    const double W = std::max({p.d3, p.d5, b_p});
    // The profile's upper edge and the plate's upper end in the view.
    const double y_b = std::max(h_po, 0.0), y_p = y_b - h_po;
    const double H = std::max(y_b + h + std::max(h_pu, 0.0), y_p + l_p);
    if (W < 0.001 || H < 0.001) return 0.0;

    double sv = s;
    double ox = x_0 - W / 2.0, oy = y_0 - y_b;  // the caller's graphic
    if (file) {
        if (sv < 0.001) {
            const double k = Choose_Drawing_Scale(W, H, 16.0 / 3.0 - 2.0, 22.0 / 2.0 - 2.0, 1);
            if (!(k > 0.0)) return 0.0;
            sv = 1.0 / k;
        }
        ox = oy = 0.0;
        OLI_storeYPosition(file, 1);
        OLI_reserveSpaceCM(file, float(H / sv + 3.0));
        const bool second = pass == 1 && c.joint_side == kSide_Both;
        OLI_Printf(file, "%sDetails ╬S(Schnitt %s)\n"_cp, Print_Line_Prefix,
                   second ? "B - B" : "A - A");
        OLI_End_Text(file);
        OLI_storeYPosition(file, 1);
        Oli_Grafic_Begin(file, -0.4 * sv, H + 1.6 * sv, W + 1.6 * sv, -0.4 * sv, 1.0 / sv, 1.0 / sv,
                         0.0, nullptr);
        Oli_Set_Extended_Codes(1);
        Oli_Scope_Begin();
        Joint_Drawing_Opening_Codes(file);
    }
    if (sv < 0.001) return 0.0;

    // The plate and the connected profile.
    const double xm = ox + W / 2.0;
    double xs[4] = {xm - b_p / 2.0, xm + b_p / 2.0, xm + b_p / 2.0, xm - b_p / 2.0};
    double ys[4] = {oy + y_p, oy + y_p, oy + y_p + l_p, oy + y_p + l_p};
    Plot_Polygon(4, xs, ys, fill_row, fill_pattern, 2, 0);
    Profile_Plot_Params params;
    Init_Profile_Plot_Params(&params);
    params.x = xm;
    params.y = oy + y_b;
    params.scale = sv;
    params.fill_row = -1;
    params.outline_row = 0;
    params.pen = 1;
    params.profile = &p;
    Plot_Profile(&params, nullptr, 0, 0, 0);

    // Bolts end-on, row by row.
    const double e2 = side.edge_e2, w2 = side.inner_pitch_w2;
    std::vector<double> cols = {xm - (b_p / 2.0 - e2), xm + (b_p / 2.0 - e2)};
    if (side.bolts_per_row == 4) {
        cols.push_back(xm - (b_p / 2.0 - e2 - w2));
        cols.push_back(xm + (b_p / 2.0 - e2 - w2));
    }
    const int n = std::clamp(side.row_count, 0, kJoint_Max_Rows);
    std::vector<double> rows;
    double y = oy + y_p + side.first_row_edge;
    for (int i = 0; i < n; ++i) {
        rows.push_back(y);
        if (i < n - 1) y += side.row_pitches[i];
    }
    const Bolt& b = side.bolt;
    for (double yr : rows)
        for (double x : cols)
            Plot_Bolt_End_View(x, yr, b.d / 2.0, b.e / 2.0, b.d_p / 2.0, st.bolt_style.row,
                               st.bolt_style.pattern, 0, 1);

    if (file) {
        // The rows numbered from the top (tension at the top) and from the bottom.
        Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);
        for (size_t i = 0; i < rows.size(); ++i) {
            Plot_Set_Style_Color(6);
            Oli_Text_Printf(xm - b_p / 2.0 - 0.2 * sv, rows[i], 4, 4, "%d", int(i) + 1);
            Plot_Set_Style_Color(4);
            Oli_Text_Printf(xm + b_p / 2.0 + 0.2 * sv, rows[i], 4, 4, "%d", int(rows.size() - i));
        }
        Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 10);
        Plot_Set_Style_Color(6);
        Oli_Text_Printf(xm - b_p / 2.0, oy + y_p, 2, 3, "%s", "oben Zug");
        Plot_Set_Style_Color(4);
        Oli_Text_Printf(xm + b_p / 2.0, oy + y_p + l_p, 0, 1, "%s", "unten Zug");
        Fprintf_If_Open(Oli_Grafic.out, " 7 %d\n", 9);

        // Chains: bolt columns and plate width below, rows and plate length beside.
        Plot_Set_Style_Color(0);
        const double y1 = H + 0.6 * sv, y2 = H + 1.2 * sv;
        Oli_Dimension_Line_Mm(xm - b_p / 2.0 + e2, y1, xm - b_p / 2.0, y1, 0.1, 2);
        Oli_Dimension_Line_Mm(xm + b_p / 2.0 - e2, y1, xm - b_p / 2.0 + e2, y1, 0.1, 0);
        Oli_Dimension_Line_Mm(xm + b_p / 2.0, y1, xm + b_p / 2.0 - e2, y1, 0.1, -2);
        Oli_Dimension_Line_Mm(xm + b_p / 2.0, y2, xm - b_p / 2.0, y2, 0.1, 0);
        const double x1 = W + 0.6 * sv, x2 = W + 1.2 * sv;
        double from = y_p;
        for (double yr : rows) {
            Oli_Dimension_Line_Mm(x1, from, x1, yr, 0.1, 0);
            from = yr;
        }
        Oli_Dimension_Line_Mm(x2, y_p, x2, y_p + l_p, 0.1, 0);
        Oli_Scope_End();
        Oli_Grafic_End();
        OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
        OLI_setYPositionCM(file, 4, 0.0f);
        OLI_setYPositionCM(file, 1, -0.5f);
    }
    return W / sv + 2.0;
}
