// Cross-section sketch of one steel profile in pixels: the outline with its
// root, toe and corner radii, the weld marks of sections built from plates,
// the web stiffeners and web plates of I sections, and on request the axes
// with the centroid S and the shear centre M.
//
// Lengths in millimetres become pixels one by one (Round_To_Pixel of scale
// times the length) and are then added, so that neighbouring edges of the
// sketch meet on whole pixels.  Coordinates are int pixels, x to the right
// and y downward; colours are Screen_Colors indexes; the rotation turns the
// sketch counter-clockwise on the screen.  The foreground colour comes back
// as it was found.
#pragma once

struct Steel_Profile;
struct Plate;

struct Profile_Sketch_Params {
    int x, y;         // anchor at a fixed scale; top left of the rectangle when fitting
    int x2, y2;       // bottom right of the rectangle (fitting only)
    double scale;     // pixels per mm; below 0.001: fit into the rectangle
    int fill_colour;  // negative: no fill
    int line_width;
    int line_colour;      // negative: no outline
    int hole_colour;      // hole of box girders and thick-outlined tubes; negative: background
    int flip_vertical;    // angles and T sections upside down about the anchor
    int flip_horizontal;  // flat bars and angles left to right about the anchor
    int axes;             // not 0: axes, centroid and shear centre
    const Steel_Profile* profile;  // borrowed; the sketch never changes it
    int web_plate_count;           // 1: on the left web face; above 1: on both; else none
    const Plate* web_plate;        // thickness t and height b
    double web_plate_weld;         // throat, mm
    int stiffener_count;           // above 0: a stiffener on each web face
    const Plate* stiffener;        // width b, length l, thickness t
    double stiffener_snipe;        // cut-out at the inner corners; 0: 1.5 x corner leg; < 0: none
    int stiffener_anchoring;       // 0: a short stiffener stands on the bottom flange
    double rotation;               // degrees
};

// Option bits of Draw_Profile_Sketch.
enum : int {
    kSketch_Leg_Numbers = 1,      // "1" and "2" on the legs of parametrised angles
    kSketch_Solid_Tubes = 2,      // tubes as discs, no inner contour of hollow sections
    kSketch_Rectangle_Outer = 8,  // rectangular hollow sections as their outer contour
};

// Clears the record: colours -1, everything else 0 or none.
Profile_Sketch_Params* Init_Profile_Sketch_Params(Profile_Sketch_Params* params);

// Draws the sketch into the current pixel canvas.  The section values are
// computed on a copy of the profile.  Nothing is drawn (and no colour
// changed) for no profile, a profile whose values cannot be computed, type 0
// or above 17, or fitting a section smaller than 1 mm.
void Draw_Profile_Sketch(const Profile_Sketch_Params* params, int options);
