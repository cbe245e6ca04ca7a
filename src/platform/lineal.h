// The ruler ("Lineal") of the window library: scales in world units along
// the top and left edges of a drawing.
//
// The drawing owns the transform between its world coordinates and pixels
// and lends it to the ruler through four callbacks; the ruler only asks them
// and never keeps a transform of its own.  Use:
//
//   Set_Lineal_Type(15);                          // what to draw (bits below)
//   Set_Lineal_Color(band, marks, 4);             // colours, short tick length
//   Set_Lineal_Viewport(17, x1, y1, x2, y2);      // band width, rectangle
//   Set_Lineal_Transform(y_px, z_px, px_y, px_z); // the drawing's transform
//   Draw_Lineal();
//
// The rectangle (x1, y1)-(x2, y2) surrounds the drawing.  The top band runs
// along its upper edge and carries the first world coordinate (y; the
// callbacks y_px/px_y), the left band along its left edge the second (z;
// z_px/px_z).  Each band is `band width` pixels deep, filled in the band
// colour; in the mark colour it gets a long tick with its value (small font
// 4098, "%g") at every step and a short tick halfway between.  The step is
// 1, 2 or 5 times a power of ten, the least that puts labelled ticks at
// least 40 pixels apart.  Values run the way the callbacks say, so a world
// axis that grows to the left numbers to the left.
//
// Type bits: 1 top band, 2 left band, 4 ticks, 8 values (15 all).  Drawing
// is clipped to the rectangle; colour, viewport and font come back as they
// were.  Without callbacks, with an empty rectangle or a band width below 1
// nothing is drawn.  The settings stay until they are set again.
#pragma once

enum : int {
    LINEAL_TOP = 1,
    LINEAL_LEFT = 2,
    LINEAL_TICKS = 4,
    LINEAL_VALUES = 8,
};

using Lineal_To_Pixel = int (*)(float value);
using Lineal_From_Pixel = double (*)(int pixel);

void Set_Lineal_Type(int type);
void Set_Lineal_Color(int band_colour, int mark_colour, int short_tick);
void Set_Lineal_Viewport(int band_width, int x1, int y1, int x2, int y2);
void Set_Lineal_Transform(Lineal_To_Pixel y_to_pixel, Lineal_To_Pixel z_to_pixel,
                          Lineal_From_Pixel pixel_to_y, Lineal_From_Pixel pixel_to_z);
void Draw_Lineal(void);
