// Screen sketch of a whole joint in pixel graphics: the elevation of the
// joint (column, beams, haunches, plates, welds, bolts, labels) and, beside
// it, the view of each side's connection plane.
//
// Callers set the view once (Sketch_Set_View) and then draw the joint of a
// Joint_Connection into a rectangle of a graphic area (Joint_Draw_Sketch).
// The caller's record is never changed: the sketch works on a copy.
#pragma once

struct Joint_Connection;

// Stores the view settings (preview: not 0 draws the elevation only;
// selector 0 right, 1 left, 2 both sides of a two-sided joint); the first
// call also initialises the screen palette.  Returns the selector.
int Sketch_Set_View(int preview, int selector);

// Draws the joint into (x1, y1)-(x2, y2).  A scale below 0.001 fits the
// drawing into the rectangle with a 10-pixel margin; a larger one is taken
// as pixels per millimetre.  Returns the height used (y2 - y1 after the fit)
// or 0 when nothing but the notice of a profile that cannot be drawn was
// shown, or when the joint has no extent.
int Joint_Draw_Sketch(int x1, int y1, int x2, int y2, double scale,
                      const Joint_Connection* connection);

// The caption of failing catalogue profiles and the notice text of the last
// call (empty when the profiles passed).
const char* Joint_Sketch_Caption(void);
const char* Joint_Sketch_Notice(void);

// Where the last Joint_Draw_Sketch put the joint: pixels per millimetre and
// the pixel of the node (the connection plane at the top edge of the first
// drawn beam).  drawn is 0 when that call drew no joint.
struct Joint_Sketch_Placement {
    int drawn = 0;
    double scale = 0.0;
    int x_node = 0;
    int y_node = 0;
};
Joint_Sketch_Placement Joint_Sketch_Last_Placement(void);

// Rulers around a sketch just drawn into (x1 + band, y1 + band)-(x2, y2):
// bands `band` pixels deep along the top and the left edge of (x1, y1)-
// (x2, y2), numbered in millimetres from the joint's node of the last
// Joint_Draw_Sketch (right and down positive); empty bands when that call
// drew no joint.  Colour, viewport and font come back as they were.
void Draw_Joint_Sketch_Rulers(int band, int x1, int y1, int x2, int y2);
