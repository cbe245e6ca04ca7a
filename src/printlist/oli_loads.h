// Arrows with a chosen head, line loads and member loads of the print-list
// graphics.  Coordinates are drawing units of the open graphic block
// (oli_graphic.h); angles are radians; text heights are paper units.
//
// Head styles: 0 open head (three lines from the tip), 1 outlined head with
// the shaft from its base, 2 filled head (pattern 55, only while filling is
// on) with the shaft from its base; any other style draws no arrow.
//
// Labels are plain texts: they are written as they stand, "100%" included.
#pragma once

// An arrow whose tip lies at (x, y) and which points in the direction angle.
void Oli_Arrow_At(double x, double y, double angle, double length, double head_len, double head_w,
                  int style);
// The same with the label beyond the tail, aligned away from the arrow.
void Oli_Arrow_At_Label(double x, double y, double angle, double length, double head_len,
                        double head_w, int style, double text_height, const char* label);
// Tip at (x1, y1), tail at (x2, y2).
void Oli_Arrow_Between(double x1, double y1, double x2, double y2, double head_len, double head_w,
                       int style);
// An arc about (xc, yc) from start to end and a head just beyond the end,
// pointing along the counter-clockwise tangent.
void Oli_Moment_Arrow(double xc, double yc, double radius, double start, double end,
                      double head_len, double head_w, int style, double text_height,
                      const char* label);

// A uniform load of arrows of the given height standing on the line, the
// line through their tails and the label in a blank box at mid-span.  A
// vertical line draws nothing.
void Oli_Line_Load(double x1, double y1, double x2, double y2, double height, double text_height,
                   const char* label);
// A load varying linearly from height1 to height2; its base points are
// (x1, -y1) and (x2, -y2).
void Oli_Trapezoid_Load(double x1, double y1, double x2, double y2, double height1, double height2,
                        double text_height, const char* label);

// Loads p1 ... p2 (drawing units) along the member (x1, y1)-(x2, y2) as rows
// of open arrows: along the member, in x, in y and normal to the member.
void Oli_Member_Load_Axial(double x1, double y1, double x2, double y2, double p1, double p2);
void Oli_Member_Load_X(double x1, double y1, double x2, double y2, double p1, double p2);
void Oli_Member_Load_Y(double x1, double y1, double x2, double y2, double p1, double p2);
void Oli_Member_Load_Normal(double x1, double y1, double x2, double y2, double p1, double p2);
