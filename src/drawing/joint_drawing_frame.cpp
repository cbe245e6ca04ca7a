/*
 * Sets up what the views of the joint drawing share: fill styles, label room, paper scale, opening
 * codes and the frame of each part view. Label room comes first, since its column and row counts
 * reduce the paper area from which the scale is chosen. A part view is bracketed by its begin and
 * end calls, with the profile sections plotted between them.
 */
#include "drawing/joint_drawing_frame.h"

#include <cstdio>

#include "foundation/ctools.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_stream.h"
#include "sketches/profile_plot.h"

void Joint_Drawing_Styles_Init(Joint_Drawing_Styles* styles) {
    if (!styles) return;
    Init_Plot_Styles();
    styles->layer_style = {26, Style_Brown};
    styles->weld_style = {64, Style_Grey};
    styles->bolt_style = {59, Style_Green};
    styles->plate_style = {43, Style_Slate};
    styles->stiffener_style = {26, Style_Light_Grey};
    styles->flange_style = {26, Style_Blue};
    styles->web_style = {34, Style_Light_Blue};
}

void Joint_Drawing_Label_Room(const Joint_Connection* c, int side, int* n, int* m) {
    int columns = 4, rows = 2;
    if (c) {
        const bool cover_splice = c->joint_type == kJoint_Beam_Splice &&
                                  c->right.connection_kind == kConnection_Cover_Plates;
        // Three rows take precedence over six columns, so a two-sided joint with a tension plate
        // still gets 4 columns.
        if (cover_splice || c->has_tension_plate) {
            rows = 3;
        } else if (c->joint_side == kSide_Both && (side == 1 || side == 2)) {
            columns = 6;
        }
    }
    if (n) *n = columns;
    if (m) *m = rows;
}

double Joint_Drawing_Paper_Scale(double W, double H, int n, int m, double fixed_scale) {
    if (fixed_scale > 0.001) return 0.1 / fixed_scale;
    // With n = 4 and m = 2 the drawing has 12.8 cm by 19.6 cm left.
    const double w = Choose_Drawing_Scale(W, H, 16.0 - 0.8 - 0.6 * n, 22.0 - 1.2 - 0.6 * m, 1);
    // Zero, negative and NaN results go back unchanged, before the division below.
    if (!(w > 0.0)) return w;
    // Rounding the scale number up only shrinks the drawing, so it still fits: w = 0.006 gives
    // 16.7, then 20, and returns 0.005.
    return 0.1 / Joint_Drawing_Standard_Scale(0.1 / w);
}

double Joint_Drawing_Standard_Scale(double n) {
    // The tolerance absorbs rounding in 0.1 / w; otherwise a hair above 20 would jump to 25.
    const auto at_least = [n](double k) { return n <= k * (1.0 + 1e-9); };
    for (const double k : {1.0, 2.0, 5.0})
        if (at_least(k)) return k;
    // A value above 7.5 times one decade falls to the next: 80 gives 100.
    for (double decade = 10.0; decade < 1e8; decade *= 10.0)
        for (const double f : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.5})
            if (at_least(f * decade)) return f * decade;
    return n;
}

void Joint_Drawing_Opening_Codes(FILE* file) {
    if (!file) return;
    Fprintf_If_Open(file, " 8 %d\n", 6);
    Fprintf_If_Open(file, " 7 %d\n", 9);
    Fprintf_If_Open(file, " 4 %d\n", 1);
    Fprintf_If_Open(file, " 38 %d %s %d\n", 0, " ", 0);
    Oli_Set_Dimension_Style(8);
}

void Joint_Drawing_Scale_Note(double R, char* text, std::size_t n) {
    if (!text || n == 0) return;
    // R is object mm per paper cm, so R = 200 prints as 1:20.0.
    Checked_Snprintf(text, n, "Maßstab 1:%.1lf"_cp, 0.1 * R);
}

void Joint_Drawing_Part_View_Begin(FILE* file, double x1, double y1, double x2, double y2, double s,
                                   bool black) {
    // The graphic takes paper cm per object mm, hence the reciprocal; s must not be zero.
    Oli_Grafic_Begin(file, x1, y1, x2, y2, 1.0 / s, 1.0 / s, 0.0, nullptr);
    Oli_Set_Extended_Codes(1);
    Oli_Scope_Begin();
    Joint_Drawing_Opening_Codes(file);
    if (black) Plot_Set_Style_Color(0);
}

void Joint_Drawing_Part_View_End() {
    // Closes in reverse order of opening: the scope lies inside the graphic.
    Oli_Scope_End();
    Oli_Grafic_End();
}

void Joint_Drawing_Details_Heading(FILE* file, double height_cm, const char* section) {
    OLI_reserveSpaceCM(file, float(height_cm));
    OLI_Printf(file, "%sDetails", Print_Line_Prefix);
    OLI_Printf(file, " ╬S(Schnitt %s)"_cp, section);
    OLI_Printf(file, "\n");
    OLI_End_Text(file);
    // Stored after the heading's text has ended, so the view starts below it.
    OLI_storeYPosition(file, 1);
}

void Joint_Drawing_Part_View_Layout_Reset(FILE* file) {
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
    OLI_setYPositionCM(file, 4, 0.0f);
    OLI_setYPositionCM(file, 1, -0.5f);
}

void Joint_Drawing_Profile_At(const Steel_Profile* profile, double x, double y, double s,
                              int fill_row, int mirror_x, int mirror_y) {
    Profile_Plot_Params params;
    // Defaults go in first, as the assignments below replace only some of them.
    Init_Profile_Plot_Params(&params);
    params.x = x;
    params.y = y;
    params.scale = s;
    params.fill_row = fill_row;
    params.pen = 2;
    params.outline_row = 0;
    params.mirror_x = mirror_x;
    params.mirror_y = mirror_y;
    params.profile = profile;
    Plot_Profile(&params, nullptr, 0, 0, 0);
}
