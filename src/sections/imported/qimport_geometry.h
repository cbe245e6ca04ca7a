// Geometry of an imported section (sections/qimport.h), loaded from its text
// blocks, and its picture on the screen.
//
// Coordinates are in cm, relative to the section's centroid (VALUES ".EY_",
// ".EZ_"; 0 when missing).  One line section (thin-walled: NODES and LINES,
// every line a rectangular plate of thickness t with four corners) and one
// polygon section (thick-walled: POLYS, arc edges replaced by chords, one
// corner per point) are current at a time; loading another frees the old
// arrays.  Queries on a section that is not the current one, or with an
// index out of range, give 0.
//
// Counts read from the text (nodes, lines, polygons, points, picture items)
// are bounded by what the text can hold; a larger count, like a line that
// cannot be read, ends the load with 0 (nothing current) or ends the picture.
#pragma once

#include "sections/imported/qimport.h"

// A point or a direction: the first word 0, then y and z.
struct QImport_Vector {
    int reserved;
    double y;
    double z;
};

// Forgets the section's geometry when it is current; called when a section
// is freed, so that a new section at the same address is read afresh.
void QImport_Geometry_Forget(const Imported_Section* section);

// Corner signs: 1 convex, -1 concave, 0 undecided.
int QImport_Load_Lines(const Imported_Section* section);     // line count, 0 on failure
int QImport_Load_Polygons(const Imported_Section* section);  // polygon count, 0 on failure

int QImport_Line_Corner_Count(const Imported_Section* section, int i);  // 4
// Outward normal of side k (0..4, 4 as 0) of line i's plate: 0 start side
// (right of the line), 1 end face, 2 left side, 3 start face.
int QImport_Line_Edge_Normal(const Imported_Section* section, int i, int k, int reserved,
                             QImport_Vector* normal_out);
// Corner k (0..4, 4 as 0) of line i's plate: 0 and 1 on the right side at the
// start and end, 2 and 3 on the left; the bisector points outwards.  Sign 1.
int QImport_Line_Corner(const Imported_Section* section, int i, int k, int reserved, int* sign_out,
                        QImport_Vector* point_out, QImport_Vector* bisector_out);

int QImport_Polygon_Point_Count(const Imported_Section* section, int i);
// Normal (dz, -dy) / length of the edge from point k to the next (the last to
// the first); 0 for an edge of zero length.
int QImport_Polygon_Edge_Normal(const Imported_Section* section, int i, int k, int reserved,
                                QImport_Vector* normal_out);
// Corner at point k (k = 0 and k = count both the first point): the unit
// bisector of the two edges pointing away from the polygon's inside, sign 1
// where the outline turns one way (convex for points listed anticlockwise
// with y to the right and z up), -1 the other; sign 0 and the plain sum of
// the two edge directions for a corner nearly straight back; sign 0 and only
// the point for an edge of zero length.
int QImport_Polygon_Corner(const Imported_Section* section, int i, int k, int reserved,
                           int* sign_out, QImport_Vector* point_out, QImport_Vector* bisector_out);

// The PICTURE block of the section, scaled into the rectangle (x1, y1)-(x2,
// y2) less `margin` on each side: kind 1 plates, kind 2 a filled polygon with
// holes.  The rectangle is cleared first; kind_filter 3 draws either kind,
// any other value only sections of that kind.  The viewport comes back.
void QImport_Draw_Picture(const Imported_Section* section, int x1, int y1, int x2, int y2,
                          int margin, int kind_filter);
