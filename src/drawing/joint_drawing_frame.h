// Frame of the scaled joint drawing in the print list: the drawing styles
// shared by the elevation and the part views, the label room around the
// drawing, the paper scale, the opening codes of every graphic block and
// the note on a fixed scale.
#pragma once

#include <cstdio>

#include "components/joint_records.h"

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
// for a fixed scale 1:n_s (n_s > 0.001), else the largest whole scale that
// fits the drawing into (15.2 - 0.6 n) cm by (20.8 - 0.6 m) cm.  R = 1 / w.
double Joint_Drawing_Paper_Scale(double W, double H, int n, int m, double fixed_scale);

// The codes every graphic block of the joint drawing opens with: font 6,
// text size 9, pen 1, solid line, dimension style 8, colour row 0.
void Joint_Drawing_Opening_Codes(FILE* file);

// Text of the note on a fixed scale ("Maßstab 1:20.0") into text of size n.
void Joint_Drawing_Scale_Note(double R, char* text, std::size_t n);
