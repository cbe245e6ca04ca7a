// State of one scaled joint drawing shared by the frame and the elements of
// the elevation: the measured extents, the scale, the label room, the styles
// and, per drawn side, the reference quantities every element reads.  One
// instance lives for one call of Joint_Draw_Plot.
//
// Coordinates are object millimetres, x to the right, y downwards; the
// origin is the upper left corner of the measured drawing.
#pragma once

#include <cstddef>

#include "components/joint_model/joint_records.h"
#include "drawing/joint_drawing_frame.h"
#include "foundation/constants.h"

inline constexpr double kJD_Pi = kPi;
inline constexpr double kJD_Sqrt2 = 1.41421356237309504880;
inline constexpr double kJD_Deg = kJD_Pi / 180.0;

struct Profile_Plot_Params;

struct Joint_Drawing {
    Joint_Record* joint;
    const Joint_Connection* c;
    Joint_Drawing_Styles styles;
    int side_arg;     // 0 right, 1 left, 2 all sides the joint has
    int print_level;  // result detail of the print options
    int force_mode;   // input mode of the loads, or -1
    int plot_open;    // the position's plot file is being written
    int drawn[2];     // side 0 right, 1 left is drawn
    // The left side is the mirror of a one-sided end-plate splice's right
    // side: its beam and plate are drawn, its bolts, end view and forces
    // are the right side's.
    int partner;
    double h_c;  // column depth; 0 for beam splices
    // Measured per side (index 0 right, 1 left).
    double l_b[2], reach[2], view_width[2], gap[2], above[2], below[2], depth[2], level[2];
    double W, H;
    double x_R, Xr;
    int n, m;
    double w, R;       // paper cm per object mm, object mm per paper cm
    double R_fixed;    // R of a scale fixed by the print options, known before measuring; 0
    int column_drawn;  // 1 + the side whose pass drew the column; 0 before
    char text[256];
};

// Reference quantities of the side being drawn.
struct Joint_Drawing_Side {
    int s;     // 0 right, 1 left
    double d;  // +1 right, -1 left
    const Joint_Side* side;
    double h_c;
    double t_c;  // thickness clamped on the far side of the face line
    double x_f;  // face line
    double g;    // gap centred on the face line
    double alpha_b, c_f, s_f, tau_f;
    double alpha_v, c_v;
    double y_of, y_uf;
    double l_b;
    double x_e;  // the beam's end face
    double h_v;  // haunch depth at the face; 0 without haunch
    int cut;     // the side ends at its reach: the haunch is longer than drawn
    double x_c;  // the cut line (face line + d reach)
};

// A polygon cut back to the side of the line x = x_c that the face line is
// on (d = +1: x <= x_c); at most 2 n corners come out.
int Joint_Drawing_Clip(int n, const double* xs, const double* ys, double x_c, double d,
                       double* out_x, double* out_y);
// A line cut back to x_c likewise; false when nothing of it is left.
bool Joint_Drawing_Clip_Line(double* x1, double* y1, double* x2, double* y2, double x_c, double d);

// Whether a joint has a column (every joint type but the beam splice).
inline bool Joint_Drawing_Has_Column(const Joint_Connection* c) {
    return c->joint_type != kJoint_Beam_Splice;
}

// The left connection of a two-sided joint is cut B-B, every other one A-A:
// on the drawing of both sides, on the left side's own drawing, in its part
// views and in the plan alike, so that one cut has one name in the report.
inline bool Joint_Drawing_Cut_B(const Joint_Connection& c, int s) {
    return s == 1 && c.joint_side == kSide_Both;
}

// Whether the end views are cuts named in the elevation: beside a column,
// and at the end plates of a splice (the cut through the beam beside the
// plate, looking at the plate).
inline bool Joint_Drawing_Cut_Named(const Joint_Connection& c) {
    return c.joint_type != kJoint_Beam_Splice || c.right.connection_kind == kConnection_End_Plate;
}

// Whether the joint is of the type and variant (frame corners, T-joints).
inline bool Is_Variant(const Joint_Connection& c, int type, int variant) {
    return c.joint_type == type && c.variant == variant;
}

// The measuring pass: per-side extents, W, H and x_R of the drawing.
void Joint_Drawing_Measure(Joint_Drawing* D);
// The reference quantities of side s (after the measuring pass and scale).
void Joint_Drawing_Side_Setup(const Joint_Drawing* D, int s, Joint_Drawing_Side* S);
// How far the side's beam edge at the face line lies above its reference
// level: t_p tan(alpha_b) of an inclined beam on an end plate of a frame
// corner or T-joint of variant 1, else 0 (y_of is the level less this).
double Joint_Drawing_Face_Rise(const Joint_Connection& c, const Joint_Side& side);
// The slope of the column head of a two-sided T-joint of variant 1 (radians,
// falling from the right face to the left one): the head runs from one
// beam's upper edge at its face line to the other's, atan((y_of,l -
// y_of,r) / h_c) with y_of,l - y_of,r = offset + t_p,r tan(alpha_b,r) -
// t_p,l tan(alpha_b,l); 0 for every other joint.
double Joint_Drawing_Head_Angle(const Joint_Connection& c);

// y of the column's top at the face the side's beam meets.
double Joint_Drawing_Column_Top(const Joint_Drawing* D, const Joint_Drawing_Side* S);

// A beam splice with cover plates; the depth of its elevation at the splice.
bool Joint_Drawing_Is_Cover_Splice(const Joint_Connection* c);
double Joint_Drawing_Cover_Depth(const Joint_Connection* c);
// Distance of a profile's system line below its upper edge.
double Joint_Drawing_System_Depth(const Steel_Profile& p);
// The plates of a flange set of a cover-plate splice, 0 where absent:
// outer plate (thickness, width, length), inner plates (thickness, width)
// and the signed fillers under the outer and the inner plates.
struct Joint_Drawing_Cover_Flange {
    double t_o = 0, B_o = 0, L_o = 0, t_i = 0, B_i = 0, f_o = 0, f_i = 0;
};
Joint_Drawing_Cover_Flange Joint_Drawing_Cover_Flange_Of(const Splice_Plate_Set& s);
// The upper edges of beam 1 (left of the splice line) and beam 2 of a
// cover-plate splice whose top outer plate starts at y_0.
void Joint_Drawing_Cover_Beam_Tops(const Joint_Connection& c, double y_0, double* y_1top,
                                   double* y_2top);
// The beam ends of a cover-plate splice seen along the beams, right of the
// elevation: one view of equal ends, else "Träger links" and "Träger rechts".
void Joint_Drawing_Cover_End_Views(Joint_Drawing* D, const Joint_Drawing_Side* S);
// Equal beams at one level with equal bolt groups on both sides of each set.
bool Joint_Drawing_Cover_Symmetric(const Joint_Connection* c);
// A symmetric splice of the web alone between beams of type 1: its web
// plates are dimensioned in the elevation instead of a plan view.
bool Joint_Drawing_Cover_Web_Only(const Joint_Connection* c);

// Elements of the elevation of one side.
void Joint_Drawing_Column(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_Column_Web_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S);
// The plates at the head of a frame corner or T-joint of variant 1.  The
// plate under the beam of a welded frame corner hands its inclination to
// the rest of the side's drawing.
void Joint_Drawing_Head_Plates(Joint_Drawing* D, Joint_Drawing_Side* S);
// The plate that doubles the web of a beam running over the column.
void Joint_Drawing_Beam_Web_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S);
// The head plate at the far end of a beam resting on a frame corner's column,
// against the start edge S0 (upper) - S1 (lower) of the beam's web.
void Joint_Drawing_Beam_Head_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S, double s0x,
                                   double s0y, double s1x, double s1y);
// column_pass: this pass drew the column (else only the side's intermediate stiffener).
void Joint_Drawing_Column_Stiffeners(Joint_Drawing* D, const Joint_Drawing_Side* S,
                                     bool column_pass);
void Joint_Drawing_Beam(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_Haunch(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_Beam_Stiffeners(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_Ribs(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_End_Plate_Splice(Joint_Drawing* D, const Joint_Drawing_Side* S);
// Both beams of a cover-plate splice with its plates, fillers and bolts.
void Joint_Drawing_Cover_Splice(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_End_Plate(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_Bolts(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_Flange_Angles(Joint_Drawing* D, const Joint_Drawing_Side* S);
void Joint_Drawing_Welded(Joint_Drawing* D, const Joint_Drawing_Side* S);
// The end view of the side's connection beside the elevation, with its chains.
void Joint_Drawing_End_View(Joint_Drawing* D, const Joint_Drawing_Side* S);
// The face section of a rolled beam with a haunch, its upper edge at y_0 and
// h deep: the rolled profile in the joint plane and the haunch as a tee
// under it (and over it for a haunch on both flanges), drawn with the
// parameters of base.  False, drawing nothing, for any other side.
bool Joint_Drawing_Rolled_Haunch_Section(const Joint_Connection* c, const Joint_Side* side,
                                         double y_0, double h, const Profile_Plot_Params* base);
// System lines, section markers, dimension chains, notes and force points.
void Joint_Drawing_Annotations(Joint_Drawing* D, const Joint_Drawing_Side* S);
// The short fastener label under the elevation (one side drawn alone).
void Joint_Drawing_Fastener_Label(Joint_Drawing* D, const Joint_Drawing_Side* S);

// Drawing values of a bolt: half shank, half width across corners, head and
// nut height, washers under head and nut (the head's only with washers on
// both sides), half washer diameter.
struct Joint_Drawing_Bolt {
    double rs, rh, hh, hn, t1, t2, rw;
};
Joint_Drawing_Bolt Joint_Drawing_Bolt_Of(const Bolt& b);
// A bolt in side view from P1 = (x, y) over the clamping length, turned by angle.
void Joint_Drawing_Bolt_Rotated(const Joint_Drawing* D, const Joint_Drawing_Bolt& v, double x,
                                double y, double len, double angle);

// A polygon filled in a style and outlined black as one closed polyline.
void Joint_Drawing_Fill_Outline(int n, double* xs, double* ys, const Joint_Drawing_Style& style);

// Rectangles of a cover-plate splice: a plate (black outline) and a filler
// (grey outline), both with pen 1.
void Joint_Drawing_Plate_Rect(const Joint_Drawing* D, double x1, double y1, double x2, double y2);
void Joint_Drawing_Filler_Rect(const Joint_Drawing* D, double x1, double y1, double x2, double y2);

// Plot-file style switches; nothing while no plot is open.
void Joint_Drawing_Plot_Layer_Pen(const Joint_Drawing* D, int layer, int pen);

// Line types of a steel drawing.  A member cut where the drawing ends is
// closed by a thin black break line across it from (x1, y1) to (x2, y2):
// straight, with a jag in its middle, 0.15 cm beyond both edges.  Hidden
// edges are drawn dashed: in the plan with its dashed line type, after the
// print list's own dash code.
void Joint_Drawing_Break_Line(const Joint_Drawing* D, double x1, double y1, double x2, double y2);
void Joint_Drawing_Plot_Hidden(const Joint_Drawing* D, bool on);
// The baseline of the note under the drawing (the web plate's), in paper cm
// below its lower edge H: under the second label row (H + 1.2 cm) and
// inside the window, which ends at H + 1.8 cm, descenders and all.
inline constexpr double kNote_Line = 1.7;

// The plan's line types (the plot file's table).
inline constexpr int kPlot_Solid = 0, kPlot_Dashed = 1;
