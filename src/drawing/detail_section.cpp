/*
 * Draws the flange-angle connection of one beam as a section and as a front view of the angle.
 * Detail_Of first gathers the sizes of the chosen side into an Angle_Detail, which the drawing
 * functions then read. Without a file the figures go into the graphic the caller has open, placed
 * at the heel of the angle and mirrored by side and flange. With a file Print_List_View sets both
 * beside each other under a heading, each in a graphic of its own, and returns the width the
 * section takes.
 */
#include "drawing/detail_section.h"

#include <algorithm>
#include <cmath>

#include "drawing/joint_drawing_frame.h"
#include "foundation/ctools.h"
#include "foundation/ubase.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"
#include "sketches/profile_plot.h"

namespace {

// Values of the angle connection of one side.
struct Angle_Detail {
    // Points into the caller's connection, which must therefore outlive the Angle_Detail.
    const Joint_Side* side;
    double t_c;                         // column flange
    double b_o, t_w, t_f;               // beam flange width, web, flange
    double t_p;                         // packing
    double d, e, d_p, t_k, t_m, t_wsh;  // bolt
    double h, b, t_a, t_a2;             // angle: leg along the beam, leg at the column, thicknesses
    double b_a, g_a, e1, e_t, p_t, e2;
    int n_t;
    double M, x_c, W_1, H;
};

Angle_Detail Detail_Of(const Joint_Connection& c, int pass) {
    Angle_Detail a{};
    const Joint_Side& s = pass == 0 ? c.right : c.left;
    a.side = &s;
    // The side decides which flange values count: the right beam takes d6 of the column with its
    // own d3 and d4, the left beam d4 of the column with its own d5 and d6.
    a.t_c = pass == 0 ? c.column.profile.d6 : c.column.profile.d4;
    const Steel_Profile& p = s.beam.profile;
    a.b_o = pass == 0 ? p.d3 : p.d5;
    a.t_w = p.d2;
    a.t_f = pass == 0 ? p.d4 : p.d6;
    a.t_p = s.has_packing ? s.packing_plate.t : 0.0;
    a.d = s.bolt.d, a.e = s.bolt.e, a.d_p = s.bolt.d_p, a.t_k = s.bolt.t_k, a.t_m = s.bolt.t_m;
    a.t_wsh = s.bolt.t_p;
    const Steel_Profile& ang = s.angle_profile;
    a.h = ang.d1, a.t_a = ang.d2, a.b = ang.d3, a.t_a2 = ang.d4;
    a.b_a = s.angle_length, a.g_a = s.angle_gap;
    a.e1 = s.first_row_edge;
    // Limits the loops over the rows on the beam flange; 0 rows simply draws no bolts there in the
    // section.
    a.n_t = std::clamp(s.angle_rows, 0, kJoint_Max_Rows);
    a.e_t = s.angle_end_et, a.p_t = s.angle_pitch_pt, a.e2 = s.edge_e2;
    // M is kept free beside the column flange for the end of the bolt. With t_m = 16, no packing,
    // t_c = 15, h = 150, b_a = 200, b = 100 and t_f = 10: M = 32, x_c = 47, W_1 = max(197, 200) =
    // 200 and H = 142.
    a.M = 2.0 * a.t_m + a.t_p;
    a.x_c = a.M + a.t_c;
    a.W_1 = std::max(a.M + a.h + a.t_c, a.b_a);
    a.H = a.b + a.M + a.t_f;
    return a;
}

void Bolt_Side(const Angle_Detail& a, double x1, double y1, double x2, double y2, int orientation) {
    // The two points are the outer faces of the clamped parts. The first washer is drawn just when
    // the bolt has two; the second is passed in every case. Diameter and widths are halved to
    // radii here.
    Plot_Bolt_Side_View(x1, y1, x2, y2, a.d / 2.0, a.e / 2.0, a.t_k, a.t_m,
                        a.side->bolt.washers == 2 ? a.t_wsh : 0.0, a.t_wsh, a.d_p / 2.0,
                        orientation, Style_Green, Style_Pattern_D, 1);
}

void Angle_Profile(const Angle_Detail& a, double x, double y, double s, int fill_row, int mirror_x,
                   int mirror_y) {
    Joint_Drawing_Profile_At(&a.side->angle_profile, x, y, s, fill_row, mirror_x, mirror_y);
}

// The section of the angle in the elevation at the heel (x_0, y_0).
void Elevation_Section(const Angle_Detail& a, int fill_row, double x_0, double y_0, double s,
                       int pass, bool mirror_y) {
    const double dx = pass == 0 ? 1.0 : -1.0;  // along the beam
    // Without mirroring the column leg runs from the heel towards smaller y and the beam flange
    // lies above the heel line; mirrored, both change sides.
    const double dy = mirror_y ? 1.0 : -1.0;   // up the column leg
    Angle_Profile(a, x_0, y_0, s, fill_row, pass != 0, mirror_y);
    // The bolt of the leg at the column.
    const double y_c = y_0 + dy * (a.b - a.e1);
    // Both calls go from the larger x to the smaller, so that orientation 0 or 2 carries the
    // difference between the sides. The bolt spans the leg (t_a2) and the column flange (t_c).
    if (pass == 0)
        Bolt_Side(a, x_0 + a.t_a2, y_c, x_0 - a.t_c, y_c, 0);
    else
        Bolt_Side(a, x_0 + a.t_c, y_c, x_0 - a.t_a2, y_c, 2);
    // The bolts of the leg on the beam flange.
    for (int k = 0; k < a.n_t; ++k) {
        // Rows count from the free end of the leg back to the heel: h = 150, e_t = 40 and p_t = 60
        // put them 110 and 50 from the column.
        const double x = x_0 + dx * (a.h - a.e_t - k * a.p_t);
        if (!mirror_y)
            Bolt_Side(a, x, y_0 - a.t_a, x, y_0 + a.t_f, 1);
        else
            Bolt_Side(a, x, y_0 - a.t_f, x, y_0 + a.t_a, 3);
    }
}

// The front view of the angle seen along the beam, heel line at y_0.
void Front_View(const Angle_Detail& a, int fill_row, int fill_pattern, double x_0, double y_0,
                bool mirror_y) {
    const double dy = mirror_y ? 1.0 : -1.0;
    const double x1 = x_0 - a.b_a / 2.0, x2 = x_0 + a.b_a / 2.0;
    const int pattern = fill_row == 0 ? 0 : fill_pattern;
    // Leg on the beam flange, then leg at the column (seen as its thickness band).
    Plot_Rectangle(x1, y_0, x2, y_0 + dy * a.t_a, fill_row, pattern, 2, 0);
    Plot_Rectangle(x1, y_0 + dy * a.t_a, x2, y_0 + dy * a.b, fill_row, pattern, 2, 0);
    const double y_c = y_0 + dy * (a.b - a.e1);
    // Two bolt columns, each e2 from an end of the angle. The rows along the beam lie behind one
    // another in this view, so one side view per column stands for them.
    for (double x : {x1 + a.e2, x2 - a.e2}) {
        Plot_Bolt_End_View(x, y_c, a.d / 2.0, a.e / 2.0, a.d_p / 2.0, Style_Green, Style_Pattern_D,
                           0, 1);
        if (!mirror_y)
            Bolt_Side(a, x, y_0 - a.t_a, x, y_0 + a.t_f, 1);
        else
            Bolt_Side(a, x, y_0 - a.t_f, x, y_0 + a.t_a, 3);
    }
}

double Print_List_View(const Angle_Detail& a, const Joint_Connection& c, int fill_row,
                       int fill_pattern, double s, int pass, FILE* file) {
    const double H = a.H, W_1 = a.W_1, b = a.b, x_c = a.x_c;
    // s is mm per paper cm and Choose_Drawing_Scale gives the reciprocal. A given s holds for both
    // figures; otherwise each gets a scale to suit its own width, so s_1 and s_2 can differ.
    const double s_1 = s >= 0.001 ? s : 1.0 / Choose_Drawing_Scale(W_1, H, 6.0, 9.0, 1);
    const double s_2 = s >= 0.001 ? s : 1.0 / Choose_Drawing_Scale(a.b_a, H, 7.2, 9.0, 1);
    // The left side is B - B when the joint has both sides; a side standing alone is A - A, also
    // on the left.
    const char* name = (pass == 1 && c.joint_side == kSide_Both) ? "B - B" : "A - A";
    // Room for the taller of the two views beside each other, so that the
    // front view does not go on to the next page without its heading.
    Joint_Drawing_Details_Heading(file, H / std::min(s_1, s_2) + 3.0, name);
    // The heading is already written at this point; 0.0 tells the caller that no figure takes up
    // width.
    if (W_1 < 1.0 || H < 1.0) return 0.0;

    // The section.
    Joint_Drawing_Part_View_Begin(file, -0.4 * s_1, H + 1.6 * s_1, W_1 + 1.6 * s_1, -0.4 * s_1,
                                  s_1);
    Plot_Set_Style_Color(Style_Light_Blue);
    Oli_Fill_Pattern(34);
    // The beam flange starts g_a away from the column. Its right end gets no edge line, because
    // the beam goes on there; the column flange stays open at top and bottom for the same reason.
    Oli_Rectangle(x_c + a.g_a, b, W_1, b + a.t_f);
    Plot_Line_Styled(x_c + a.g_a, b, W_1, b, 0, 2);
    Plot_Line_Styled(x_c + a.g_a, b + a.t_f, W_1, b + a.t_f, 0, 2);
    Plot_Line_Styled(x_c + a.g_a, b, x_c + a.g_a, b + a.t_f, 0, 2);
    Plot_Set_Style_Color(Style_Light_Blue);
    Oli_Fill_Pattern(34);
    Oli_Rectangle(a.M, H, x_c, 0.0);
    Plot_Line_Styled(a.M, 0.0, a.M, H, 0, 2);
    Plot_Line_Styled(x_c, 0.0, x_c, H, 0, 2);
    Plot_Set_Style_Color(0);
    Oli_Dimension_Line_Mm(x_c + a.h, H + 0.6 * s_1, x_c + a.g_a, H + 0.6 * s_1, 0.1, 0);
    Oli_Dimension_Line_Mm(x_c + a.g_a, H + 0.6 * s_1, x_c, H + 0.6 * s_1, 0.1, 2);
    Oli_Dimension_Line_Mm(W_1 + 0.6 * s_1, 0.0, W_1 + 0.6 * s_1, a.e1, 0.1, -2);
    // The rest of the leg below the row: its length beyond its lower end
    // where it does not fit, not onto the edge distance's above it.
    Oli_Dimension_Line_Mm(W_1 + 0.6 * s_1, a.e1, W_1 + 0.6 * s_1, b, 0.1, 2);
    Oli_Dimension_Line_Mm(W_1 + 1.2 * s_1, 0.0, W_1 + 1.2 * s_1, b, 0.1, -2);
    // This view has the beam on the right for either side; pass changes no more than the heading
    // and the alignment of the row numbers.
    Angle_Profile(a, x_c, b, s_1, fill_row, 0, 0);
    Bolt_Side(a, x_c + a.t_a2, a.e1, a.M, a.e1, 0);
    for (int k = 0; k < a.n_t; ++k) {
        const double x = x_c + a.h - a.e_t - k * a.p_t;
        Bolt_Side(a, x, b - a.t_a, x, b + a.t_f, 1);
    }
    Plot_Set_Style_Color(Style_Brown);
    Fprintf_If_Open(file, " 7 %d\n", 9);
    Oli_Text_Printf(x_c + a.t_a2 + 2.0 * a.t_k, a.e1, 4, 1, "%d", 1);
    for (int k = 0; k < a.n_t; ++k) {
        const double x = x_c + a.h - a.e_t - k * a.p_t;
        // The column bolt is row 1 and the rows on the beam flange follow from the column
        // outwards. As k = 0 is the outermost, n_t = 2 gives 3 and then 2.
        Oli_Text_Printf(x, b - a.t_a - 2.0 * a.t_k, pass == 0 ? 2 : 0, 4, "%d", a.n_t + 1 - k);
    }
    Joint_Drawing_Part_View_End();

    // The front view to the right of the section.
    OLI_restoreYPosition(file, 1);
    // The left margin moves past the section by its paper width plus 2 cm: W_1 = 200 at s_1 = 20
    // gives 12 cm.
    OLI_setMarginsCM(file, 1, static_cast<float>(W_1 / s_1 + 2.0), 0.0f);
    const double b_a = a.b_a, e2 = a.e2, b_o = a.b_o;
    Joint_Drawing_Part_View_Begin(file, -0.4 * s_2, H + 1.6 * s_2, b_a + 0.4 * s_2, -0.4 * s_2,
                                  s_2);
    Steel_Profile beam;
    Init_Profile(&beam);
    // The name is cleared and the section values are computed anew on a copy, so that the joint's
    // own profile keeps both.
    Copy_Profile(&a.side->beam.profile, &beam);
    beam.name[0] = '\0';
    Compute_Profile_Values(&beam, nullptr, 0, "");
    Profile_Plot_Params params;
    Init_Profile_Plot_Params(&params);
    params.x = b_a / 2.0;
    // The beam stands on the heel line b, the same line Front_View gets below, so flange and angle
    // touch.
    params.y = b;
    params.scale = s_2;
    params.fill_row = Style_Light_Blue;
    params.pen = 2;
    params.outline_row = 0;
    params.profile = &beam;
    Plot_Profile(&params, nullptr, 0, 0, 0);
    Plot_Line_Styled(b_a / 2.0 - a.t_w / 2.0, b + a.M + a.t_f, b_a / 2.0 + a.t_w / 2.0,
                     b + a.M + a.t_f, 1, 2);
    Plot_Set_Style_Color(0);
    Oli_Dimension_Line_Mm(b_a, H + 0.6 * s_2, b_a - e2, H + 0.6 * s_2, 0.1, -2);
    Oli_Dimension_Line_Mm(b_a - e2, H + 0.6 * s_2, e2, H + 0.6 * s_2, 0.1, 0);
    Oli_Dimension_Line_Mm(e2, H + 0.6 * s_2, 0.0, H + 0.6 * s_2, 0.1, 2);
    // The second chain centres the beam flange on the angle: b_a = 200 and b_o = 180 give 10, 180
    // and 10.
    Oli_Dimension_Line_Mm(b_a, H + 1.2 * s_2, (b_a + b_o) / 2.0, H + 1.2 * s_2, 0.1, -2);
    Oli_Dimension_Line_Mm((b_a + b_o) / 2.0, H + 1.2 * s_2, (b_a - b_o) / 2.0, H + 1.2 * s_2, 0.1,
                          0);
    Oli_Dimension_Line_Mm((b_a - b_o) / 2.0, H + 1.2 * s_2, 0.0, H + 1.2 * s_2, 0.1, 2);
    // The angle follows the beam, so that its legs and bolts are not covered by the beam's fill.
    Front_View(a, fill_row, fill_pattern, b_a / 2.0, b, false);
    Plot_Set_Style_Color(Style_Brown);
    Oli_Text_Printf(b_a / 2.0, a.e1, 4, 4, "%d", 1);
    Joint_Drawing_Part_View_End();

    Joint_Drawing_Part_View_Layout_Reset(file);
    // The same width as the margin used for the front view; a caller can place further views
    // beyond it.
    return W_1 / s_1 + 2.0;
}

}  // namespace

double Plot_Detail_Section(int fill_row, int fill_pattern, const Joint_Connection* connection,
                           double x_0, double y_0, double s, int pass, FILE* file, int mode) {
    // A missing connection, another pass value or another kind of connection draws nothing, so
    // callers may try each side without checking first.
    if (!connection || (pass != 0 && pass != 1)) return 0.0;
    const Joint_Side& side = pass == 0 ? connection->right : connection->left;
    if (side.connection_kind != kConnection_Flange_Angles) return 0.0;
    Init_Plot_Styles();
    const Angle_Detail a = Detail_Of(*connection, pass);
    const bool mirror_y = (mode & kDetail_Mirror_Y) != 0;
    // A file takes precedence over the mode bits: both figures are drawn, and the mirror bit has
    // no effect.
    if (file) return Print_List_View(a, *connection, fill_row, fill_pattern, s, pass, file);
    if (mode & kDetail_Section) Elevation_Section(a, fill_row, x_0, y_0, s, pass, mirror_y);
    if ((mode & kDetail_Front_View) && s >= 0.001)
        Front_View(a, fill_row, fill_pattern, x_0, y_0, mirror_y);
    return 0.0;
}
