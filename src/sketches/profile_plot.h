// Cross-section of a steel profile in the print list: the filled outline of
// every shape type with its root fillets and toe radii (rolled) or weld
// chamfers (welded), the welds of welded sections, web stiffeners and
// supplementary web plates, dimension lines, the leg numbers of angles and
// the marks of the centroid and the shear centre.
//
// Drawn either into the graphic the caller has opened, at its scale and
// position, or into a graphic of its own, fitted to the print-list width and
// Profile_Plot_Height, which it opens and closes.  Not reentrant.
#pragma once

#include <cstdio>

struct Steel_Profile;
struct Plate;

struct Profile_Plot_Params {
    double x, y;      // reference point of the profile (drawing units)
    double spare[2];  // cleared, not read
    double scale;     // drawing units per paper cm; below 1e-8 an own graphic
    int fill_row;     // fill style row; negative: no fill
    int pen;          // outline pen
    int outline_row;  // outline style row
    int mirror_y;     // angles and T mirrored about the horizontal through y
    int mirror_x;     // flat bars, angles, channels mirrored about x
    const Steel_Profile* profile;
    int doubler_sides;  // supplementary web plates: 1 on one face, 2 on both
    const Plate* doubler_plate;
    int doubler_weld_kind;  // 2: welded on both web faces; else fillet welds
    double doubler_weld;    // throat; below 0.1 the plate thickness / sqrt 2
    int stiffener;          // non-zero: web stiffeners
    const Plate* stiffener_plate;
    double stiffener_cut;  // corner cut-out radius; 0.001 or less: 1.5 x corner leg
    int stiffener_flange;  // shortened stiffener from 0 the upper, else the lower flange
    double angle;          // rotation of the drawing, degrees
};

// Label flags of Plot_Profile.
enum : int {
    kProfile_Leg_Numbers = 1,    // "1" and "2" on the legs of angles
    kProfile_No_Inner_Line = 2,  // no outline of the inner contour of hollow sections
    kProfile_Outer_Only = 8,     // rectangular hollow section as its outer contour
};

// Whole centimetres an own graphic may use in height (default 5).
extern int Profile_Plot_Height;
void Set_Profile_Plot_Height(double cm);
// The height of the shear centre's "M" right of its dot at (mx, mv): its
// own, or one letter height beyond the centroid's "S" (dot at sx, sv) where
// the two letters would stand over each other.  Q drawing units a cm.
double Profile_Shear_Centre_Label_V(double sx, double sv, double mx, double mv, double Q);

void Init_Profile_Plot_Params(Profile_Plot_Params* params);

// Draws the profile; returns the drawing units per paper centimetre used.
// file is needed for an own graphic only.  marker_mode 0 no marks, 1 axis
// mark with "z" and "y", 2 axis mark without labels, 3 a dot.  Nothing is
// drawn, and params->scale returned, for an imported section, type 0 or a
// type above 17, or an own graphic without a file or smaller than 1 unit.
double Plot_Profile(const Profile_Plot_Params* params, FILE* file, int label_flags, int marker_mode,
                    int with_dimensions);

// Three intermediate points of a quarter arc at k+1, k+2 and k+3 steps of
// 22.5 degrees: x = cx + rx sin t, y = cy - ry cos t; a negative direction
// exchanges the first and the third.
void Arc_Points3(int k, double cx, double cy, double rx, double ry, int direction, double* xs,
                 double* ys);
// n points at steps of 90/(n+1) degrees from the start index k (in steps of
// that size), reversed for a negative direction when n != 1.
void Arc_Points(int n, int k, double cx, double cy, double rx, double ry, int direction, double* xs,
                double* ys);

// Most corners Profile_Outline_Points writes.
inline constexpr int Profile_Outline_Max_Points = 64;

// The outer contour of the profile with the corner construction of
// Plot_Profile and its lower left corner at (*x0, *y0): hollow sections
// without their inner contour, circular hollow sections as 32 corners, round
// bars and profiles that are not drawn none.  Angles are turned by a further
// 90 degrees, and mirrored about the vertical when mirror is 0.  All corners
// and the further point (both pointers may be NULL) are then turned by
// angle_deg about (*x0, *y0).  xs and ys hold Profile_Outline_Max_Points.
void Profile_Outline_Points(const Steel_Profile* profile, int mirror, const double* x0,
                            const double* y0, double angle_deg, int* count, double* xs, double* ys,
                            double* further_x, double* further_y);
