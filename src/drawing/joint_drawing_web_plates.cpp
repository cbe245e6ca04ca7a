// Web plates in the elevation: the plate that doubles the column web,
// seen face on with the band of its surrounding fillet weld, its length
// and width dimensioned inside it and a weld leader; and the plate that
// doubles the web of a beam running over the column, with its note.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "drawing/joint_drawing_internal.h"
#include "foundation/ubase.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

// Width of the weld band around a plate of thickness t welded with throat a.
double Band_Width(double a, double t) {
    return (a >= 0.001 && a <= t - 0.001) ? a * kJD_Sqrt2 : 0.0;
}

}  // namespace

void Joint_Drawing_Column_Web_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    if (!Joint_Drawing_Has_Column(&c)) return;
    if ((c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint) && c.variant == 1)
        return;  // the parallelogram under an inclined head is drawn with the head plates
    int n = 0;
    Plate plate{};
    Joint_Get_Side_Web_Plate(&c, S->s, 0, &n, nullptr, nullptr, &plate, 0);
    if (n <= 0) return;
    const Steel_Profile& p = c.column.profile;
    const double d = S->d, R = D->R;
    const double t_1 = p.d4, t_2 = p.d6;
    const double t_near = S->s == 0 ? t_2 : t_1;
    const double b_s = plate.b, l_s = plate.l;
    const double w = Band_Width(c.column.web_plate_weld, plate.t);
    const double x0 = S->x_f - d * (t_near + (S->h_c - t_1 - t_2) / 2.0);
    // Centred between the beam's flanges; a plate of open length where it
    // reaches through the effective widths of the web (its length then).
    double top = 0.0, bottom = 0.0;
    const bool spans = c.column.web_plate.l < 0.1 && Column_Web_Plate_Span(&c, &top, &bottom);
    const double y0 =
        S->y_of + (spans ? (top + bottom) / 2.0
                         : c.column.stiffener_top_position + c.column.stiffener_distance / 2.0);
    const Joint_Drawing_Styles& st = D->styles;
    if (w > 0.1) {
        Joint_Drawing_Plot_Layer_Pen(D, 1, 1);
        Plot_Rectangle(x0 + d * (w + b_s / 2.0), y0 + w + l_s / 2.0, x0 - d * (w + b_s / 2.0),
                       y0 - l_s / 2.0 - w, st.weld_style.row, st.weld_style.pattern, 1, 0);
    }
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    Plot_Rectangle(x0 + d * b_s / 2.0, y0 + l_s / 2.0, x0 - d * b_s / 2.0, y0 - l_s / 2.0,
                   st.weld_style.row, st.bolt_style.pattern, 1, 0);
    Joint_Drawing_Plot_Layer_Pen(D, 2, 0);
    Plot_Set_Style_Color(0);
    Oli_Dimension_Line_Mm(x0 - 0.3 * b_s, y0 - l_s / 2.0, x0 - 0.3 * b_s, y0 + l_s / 2.0, 0.1, -2);
    Oli_Dimension_Line_Mm(x0 + b_s / 2.0, y0 + 0.3 * l_s, x0 - b_s / 2.0, y0 + 0.3 * l_s, 0.1, -2);
    Plot_Weld_Leader1(x0 + 0.3 * b_s, y0 + l_s / 2.0, c.column.web_plate_weld, 1, R, -1, 1, 0);
}
