// Flange angles of a side in the elevation: the sections through the angle
// at the upper and the lower beam flange, the names of the upper angle's
// legs and the fastener label when one side is drawn alone.
#include "drawing/detail_section.h"
#include "drawing/joint_drawing_internal.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"

void Joint_Drawing_Flange_Angles(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Drawing_Style& plate = D->styles.plate_style;
    const double R = D->R, d = S->d;
    Plot_Detail_Section(plate.row, plate.pattern, D->c, S->x_f, S->y_of, R, S->s, nullptr,
                        kDetail_Section);
    Plot_Detail_Section(plate.row, plate.pattern, D->c, S->x_f, S->y_uf, R, S->s, nullptr,
                        kDetail_Section | kDetail_Mirror_Y);
    if (D->side_arg == kSide_Both) return;

    const Steel_Profile& a = S->side->angle_profile;
    Plot_Set_Style_Color(0);
    const double p2x = S->x_f + d * a.d4, p2y = S->y_of - a.d3;
    Plot_Line_Styled(p2x, p2y, p2x + 0.3 * R * d, p2y - 0.6 * R, 0, 1);
    if (S->s == 1)
        Oli_Text_At(p2x - 1.7 * R, p2y - 0.5 * R, "Schenkel 2");
    else
        Oli_Text_At(p2x + 0.3 * R, p2y - 0.7 * R, "Schenkel 2");
    const double p1x = S->x_f + d * a.d1, p1y = S->y_of - a.d2;
    Plot_Line_Styled(p1x, p1y, p1x + 0.3 * R * d, p1y - 0.6 * R, 0, 1);
    Oli_Text_Right(p1x + 0.3 * R * d, p1y - 0.7 * R, "Schenkel 1");
    Joint_Drawing_Fastener_Label(D, S);
}
