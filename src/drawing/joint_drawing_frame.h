// Frame of the scaled joint drawing in the print list: the drawing styles
// shared by the elevation and the part views, the label room around the
// drawing, the paper scale, the opening codes of every graphic block and
// the note on the scale.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// One style of the joint drawing: a fill pattern and a colour row of
// Plot_Style_Table.
struct Joint_Drawing_Style {
    int pattern;
    int row;
};

struct Joint_Drawing_Styles {
    Joint_Drawing_Style layer_style;      // thermal separation layer pad
    Joint_Drawing_Style weld_style;       // weld triangles and bands
    Joint_Drawing_Style bolt_style;       // bolts
    Joint_Drawing_Style plate_style;      // end plates, cover plates, part views
    Joint_Drawing_Style stiffener_style;  // stiffeners, ribs, added plates
    Joint_Drawing_Style flange_style;     // flanges of column, beams and haunches
    Joint_Drawing_Style web_style;        // webs of column, beams and haunches
};

// Init_Plot_Styles, then the seven styles from its named rows.
void Joint_Drawing_Styles_Init(Joint_Drawing_Styles* styles);

// Label room around the drawing in rows of 0.6 cm: n columns on the right,
// m rows above and below.  side: 0 right, 1 left, 2 all sides.
void Joint_Drawing_Label_Room(const Joint_Connection* connection, int side, int* n, int* m);

// Paper scale w [cm paper per mm object] of a drawing W x H [mm]: 0.1 / n_s
// for a fixed scale 1:n_s (n_s > 0.001), else the largest standard scale
// (Joint_Drawing_Standard_Scale) that fits the drawing into (15.2 - 0.6 n)
// cm by (20.8 - 0.6 m) cm.  R = 1 / w.
double Joint_Drawing_Paper_Scale(double W, double H, int n, int m, double fixed_scale);

// The first scale 1:k of steel drawings with k at least n: 1, 2, 5, then
// 1, 1.5, 2, 2.5, 3, 4, 5 and 7.5 times 10, 100, ... (1:10, 1:15, 1:20, 1:25,
// 1:30, 1:40, 1:50, 1:75, 1:100, ...); n itself beyond 1:75000000.
double Joint_Drawing_Standard_Scale(double n);

// The codes every graphic block of the joint drawing opens with: font 6,
// text size 9, pen 1, solid line, dimension style 8, colour row 0.
void Joint_Drawing_Opening_Codes(FILE* file);

// Text of the note on the drawing's scale ("Maßstab 1:20.0") into text of
// size n.
void Joint_Drawing_Scale_Note(double R, char* text, std::size_t n);

// A part view after the joint drawing in a graphic block of its own: the
// window x1..x2 by y1..y2 (object mm) at s object mm per paper cm, opened
// with the codes of the joint drawing and, when black is set, in black.
void Joint_Drawing_Part_View_Begin(FILE* file, double x1, double y1, double x2, double y2, double s,
                                   bool black = true);
void Joint_Drawing_Part_View_End();
// The heading "Details (Schnitt <section>)" of a part view with room for
// height_cm of drawing reserved; the view starts at the stored y position 1.
void Joint_Drawing_Details_Heading(FILE* file, double height_cm, const char* section);
// The print list's margins and y position back after the part views.
void Joint_Drawing_Part_View_Layout_Reset(FILE* file);

// A profile's section at (x, y) into the open graphic at s object mm per
// paper cm: filled in fill_row, outlined black with pen 2, mirrored as asked.
void Joint_Drawing_Profile_At(const Steel_Profile* profile, double x, double y, double s,
                              int fill_row, int mirror_x = 0, int mirror_y = 0);
