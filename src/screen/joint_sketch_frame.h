// The frame of the screen joint sketch that every element of the elevation
// and of the connection views reads: the rectangle after the fit, the scale,
// the joint's flags, the origin, the fill colours, the layout measures, and
// per side the side frame (direction sign, connection-plane x, beam-top y,
// angles, bolt symbol sizes, side plates).  None of the elements changes it.
//
// Lengths in mm, angles in radians, screen positions in pixels; R(v) is
// Round_To_Pixel(v), and every position is a sum of terms rounded one by one.
#pragma once

#include "components/joint_model/joint_records.h"
#include "foundation/constants.h"
#include "screen/pixel_primitives.h"

// Screen position of a length in pixels.
inline int R(double v) {
    return Round_To_Pixel(v);
}

// Lengths and angles below this count as zero.
inline constexpr double kSketch_Tiny = 1e-9;

// Layout measures of the fit (mm); all 0 with a fixed scale, except the
// per-side drawn beam length and column part below the beam, which the
// passes use at any scale.
struct Sketch_Layout {
    double W, H;
    double X0;      // left edge of the drawing to the connection plane
    double V[2];    // top of the drawing to the beam top at the face, per side
    double XR, XL;  // left edge of the right view, right edge of the left view
    double L[2];    // drawn beam length per side
    double reach[2];
    double X[2];    // connection plane within the side's reach
    double gap[2];  // elevation to view
    double view_width[2];
    double height[2];
    double below[2];  // column part drawn below the beam
};

struct Sketch_Frame {
    Joint_Connection c;  // the working copy that the sketch draws
    int x1, y1, x2, y2;  // after the fit
    double scale;        // pixels per mm
    int preview;
    int selector;
    int corner_v1, corner_v2, corner_v3;  // frame corner of that variant
    int tee_v1, tee_v2;                   // T-joint of that variant
    int has_column;
    int x_origin;   // x1 + 10 + R(s X0)
    int y_top[2];   // x1 + 10 + R(s V_s), per side
    int x_view[2];  // right view's left edge, left view's right edge
    int colour_web, colour_flange, colour_stiffener, colour_plate, colour_bolt, colour_weld;
    Sketch_Layout layout;
    int column_drawn;  // the column is drawn once per sketch
};

struct Sketch_Side {
    int index;  // 0 right, 1 left
    int dir;    // +1 right, -1 left
    const Joint_Side* side;
    int x_f;  // connection plane (on the left side of a two-sided joint the left column face)
    int y_t;  // top edge of the beam at the connection face
    double alpha_b, sin_b, cos_b, tan_b;
    double alpha_v, sin_v, cos_v, tan_v;
    double d_b;  // system line below the beam top, in the joint plane
    // Bolt symbol sizes (pixels): shank, head across corners (halves), head,
    // nut and washer heights, washer (half).
    int bolt_shank, bolt_head, bolt_head_height, bolt_nut_height, bolt_washer_height, bolt_washer;
    int plate_present;  // Joint_Get_Side_Plate
    double plate_pos[3];
    Plate plate;
    int plate_ext_present;  // Joint_Get_Side_Plate_Ext
    double plate_ext_pos[3];
    Plate plate_ext;
    int web_plate_present;  // column web plate of the side
    Plate web_plate;
    double layer;  // t_e: layer centred on the connection plane of a splice
    int mirror;    // the other end of a beam splice: no bolts, layer or labels of its own
};

inline constexpr double kSketch_Sqrt2 = 1.4142135623730951;
inline constexpr int kSketch_Margin = 10;

// Layout: the measures of the fit (preview leaves out gaps and views).
void Sketch_Measure(Sketch_Frame* f);
// Drawn beam length and column part below the beam of a side, at any scale.
void Sketch_Side_Lengths(const Sketch_Frame& f, int side, double* L, double* below);
// Side frame of side index 0 or 1.
void Sketch_Side_Frame(const Sketch_Frame& f, int index, Sketch_Side* s);
// Whether a side is drawn by the passes (side mode and selector).
bool Sketch_Side_Drawn(const Sketch_Frame& f, int index);

// A pixel position.
struct Sketch_Point {
    int x, y;
};

// Elements of the elevation of one side, in drawing order.
void Sketch_Column(Sketch_Frame& f, const Sketch_Side& s);
// Column head of frame corners and T-joints of variant 1, then the column
// web stiffeners of the side.
void Sketch_Column_Head(const Sketch_Frame& f, const Sketch_Side& s);
void Sketch_Column_Stiffeners(const Sketch_Frame& f, const Sketch_Side& s);
// Lower edge of the plate at the flange level of a column head of variant 1
// at the connection-side flange (pixels); false when there is none.
bool Sketch_Column_Flange_Plate_Bottom(const Sketch_Frame& f, const Sketch_Side& s, int* y);
// Upper end of the column at its connection face (pixels); cut: whether
// the end is drawn as a cut.
int Sketch_Column_Upper_End(const Sketch_Frame& f, const Sketch_Side& s, bool* cut);
void Sketch_Haunch(const Sketch_Frame& f, const Sketch_Side& s);
void Sketch_Tee_Haunches(const Sketch_Frame& f, const Sketch_Side& s);
void Sketch_Beam(const Sketch_Frame& f, const Sketch_Side& s);
// End plate, its flange welds, the thermal layer and the bolt rows (also
// the bolt rows of the horizontal connection); then the tension plate's bolts.
void Sketch_End_Plate(const Sketch_Frame& f, const Sketch_Side& s);
void Sketch_Tension_Plate_Bolts(const Sketch_Frame& f, const Sketch_Side& s);
// Welded connection: intermediate plate of a splice, side plate of a
// horizontal frame corner, the weld triangles of the beam end.
void Sketch_Welded(const Sketch_Frame& f, const Sketch_Side& s);
// Dimension labels of the side by its connection kind.
void Sketch_Labels(const Sketch_Frame& f, const Sketch_Side& s);
// The plate pair along the cut of a diagonal frame corner with its welds.
void Sketch_Diagonal_Plates(const Sketch_Frame& f, const Sketch_Side& s);
// The bolt rows of the diagonal frame corner, square to its plates, numbered.
void Sketch_Diagonal_Bolt_Rows(const Sketch_Frame& f, const Sketch_Side& s);
// Flange angles: both sections with their column-leg and beam-leg bolts.
void Sketch_Flange_Angles(const Sketch_Frame& f, const Sketch_Side& s);
// Guide lines of the diagonal frame corner (column faces, beam edges).
void Sketch_Guide_Lines(const Sketch_Frame& f, const Sketch_Side& s);
// System lines of column and beam; true with the corner point where the
// bevelled line of a haunched horizontal frame corner meets the beam's axis.
bool Sketch_System_Lines(const Sketch_Frame& f, const Sketch_Side& s, Sketch_Point* corner);
// Blue dots at the beam's system points and the column's load levels, the
// red dot at the node; corner: the point of Sketch_System_Lines or none.
void Sketch_System_Markers(const Sketch_Frame& f, const Sketch_Side& s, const Sketch_Point* corner);

// Parts that the beam of a side carries, drawn by Sketch_Beam in this order
// around its own figure; P0 and P1 are the upper and lower corner of the
// beam's near end.
// Web stiffeners at the end of the haunch, over the column flanges of a
// T-joint of variant 2, and the pair of a frame corner of variant 2 (after
// the web area).
void Sketch_Beam_Stiffeners(const Sketch_Frame& f, const Sketch_Side& s, Sketch_Point P1);
// Triangular ribs at the beam end, above (beam-to-column joints) and below.
void Sketch_Triangular_Rib(const Sketch_Frame& f, const Sketch_Side& s, Sketch_Point P0,
                           Sketch_Point P1);
// Bolted end-plate splice at the end of the haunch of a welded frame corner
// of variant 1 (after the beam's edges).
void Sketch_Haunch_Splice(const Sketch_Frame& f, const Sketch_Side& s, Sketch_Point P1);
// Web plates of the beam over the column head of frame corners and T-joints
// of variant 2, with their weld rim (last of the beam).
void Sketch_Beam_Web_Plates(const Sketch_Frame& f, const Sketch_Side& s);
// Horizontal connection of frame corners and T-joints of variant 2: the end
// plate under the beam with the column flanges' welds and its side labels,
// and the side labels of a welded column head.
void Sketch_Horizontal_End_Plate(const Sketch_Frame& f, const Sketch_Side& s);
void Sketch_Horizontal_Labels(const Sketch_Frame& f, const Sketch_Side& s);
// Fillet weld as a grey wedge (start and sweep in radians, counter-clockwise
// on paper); on the left side mirrored about the vertical.
void Sketch_Weld(const Sketch_Frame& f, const Sketch_Side& s, int x, int y, int r, double start,
                 double sweep);

// The view of a side's connection plane at its view edge f.x_view[index].
void Sketch_Connection_View(Sketch_Frame& f, const Sketch_Side& s);

// Haunch condition shared by the beam elements: flag set, not a T-joint of
// variant 2, cos alpha_v and sin(alpha_v - alpha_b) not 0.
bool Sketch_Haunch_Drawn(const Sketch_Frame& f, const Sketch_Side& s);
// Haunch height at the face, mm.
double Sketch_Haunch_Height(const Beam_Member& b);
// The beam that a cover-plate splice shows on side index 0 (right of the
// splice) or 1: on the right the second beam record, whose bolt groups are
// the plate sets' right ones and which the splice check calls "rechts";
// on the left the first.
const Steel_Profile& Sketch_Cover_Beam(const Sketch_Frame& f, int index);
// Depth of the column profile (0 without a column).
double Column_Depth(const Sketch_Frame& f);
