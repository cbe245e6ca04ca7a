// Annotations of the print-list graphics: leader texts, the hatched band of a
// cut or restrained edge, and dimension chains from collected points.
// Coordinates are drawing units of the open graphic block (oli_graphic.h);
// text heights are paper units.
#pragma once

struct Ptr_Array;

// A leader from the point (x1, y1) to the knee (x2, y2), a reference line
// from the knee under the text and the text on it.  The formatted text is cut
// to 255 bytes and written as it stands.
void Oli_Leader_Text(double x1, double y1, double x2, double y2, double text_height,
                     const char* format, ...) __attribute__((format(printf, 6, 7)));
// The same with its own text height; kind 0 adds a small filled right
// triangle after the text.
void Oli_Leader_Text_Mark(double x1, double y1, double x2, double y2, int kind, double text_height,
                          const char* format, ...) __attribute__((format(printf, 7, 8)));

// A band of the given width on one side (0 to 3) of the line: a filled
// polygon of pattern 45 in the print list, 45 degree strokes in the plot
// file.  Side 1 lies on +y of a line along +x, side 0 on -y; side 1 on +x of
// a line along +y, side 3 on -x.  Another side or a width of 0 gives a band
// of width zero and no strokes.
void Oli_Hatched_Band(double x1, double y1, double x2, double y2, double width, int side);

// A point of a dimension chain, allocated by Oli_Chain_Add_Point and freed by
// the draw operations.
struct Chain_Point {
    double x;
    double y;
};

// Appends a point to the caller's list; 1, or 0 when no memory is left.
int Oli_Chain_Add_Point(Ptr_Array* list, double x, double y);
// Draws the chain and frees all its points, leaving the list empty; with
// fewer than two points, or an unknown kind, returns 0 and leaves the list
// as it is.  unit "cm" measures with Oli_Dimension_Line_Div (divisor and
// placement handed on; a divisor near 0 skips the pair), "mm" with
// Oli_Dimension_Line_Mm (placement handed on), anything else with
// Oli_Dimension_Line_M.  kind 0 horizontal at y = c from right to left, 1
// vertical at x = c from top to bottom, 2 and 3 the same ascending.  The
// result is the largest lift returned by the dimension lines.
double Oli_Chain_Draw(Ptr_Array* list, const char* unit, int kind, double c, double size,
                      double divisor, int placement);
// The points projected onto the line through (xr, yr) in the direction angle,
// ordered by x.
double Oli_Chain_Draw_Along(Ptr_Array* list, const char* unit, double xr, double yr, double angle,
                            double size, double divisor, int placement);
