// Closed regions of a cross-section: an outer boundary loop with its hole
// loops, each loop a closed chain of points (last point = first) whose edges
// may be circular arcs, with signed areas (outer loops > 0, holes < 0) and a
// common bounding box.  Built from a line model through the plate outlines
// of the thin-walled solver (coordinates relative to the centroid), from
// loops entered point by point, or for a round bar.
//
// Modes: 0 coarse, 1 finely subdivided curves, 2 curves kept as arcs.
// One set of regions for the program: every build replaces it.
#pragma once

#include <cstdio>

#include "dialogs/files/line_model.h"

struct Region_Point {
    double y, z;
    double s;  // rise of the arc to the next point; 0 straight
};

// ---- regions of a line model -------------------------------------------

// Clears, builds the polylines and stitches them: the region count, 0 for
// no model, no polylines or a model whose outlines do not close.
int Build_Model_Regions(const Line_Model* model, int mode);
// The plate faces of every line as two polylines (slots 2k and 2k + 1):
// the number of slots, 0 without a model or calculation result.
int Build_Section_Polygons(const Line_Model* model, int mode);
// Stitches the polylines into loops and the loops into regions: the region
// count; 0 when a walk does not close.
int Build_Section_Regions(const Line_Model* model, int mode);
void Clear_Section_Regions();
// Prints the polylines to standard output.
void Dump_Section_Polygons();

// ---- queries (regions, loops and points counted from 0; loop 0 is the
// outer loop, 1 to the hole count the holes) --------------------------------

int Region_Count();
double Region_Total_Area();
double Region_Area(int region);
double Region_Loop_Area(int region, int loop);
// 1, or 0 when there are no regions.
int Region_Box(double* y_min, double* y_max, double* z_min, double* z_max);
int Region_Hole_Count(int region);
int Region_Loop_Point_Count(int region, int loop);
// 1, or 0 for a region, loop or point that does not exist.
int Region_Loop_Point(int region, int loop, int point, double* y, double* z, double* s);
// The loop's first point: 1, or 0 when the loop has fewer than two points.
int Region_Loop_Start(int region, int loop, double* y, double* z, double* s);

// 1 when (y, z) lies inside the closed polygon, in thousandths: a point
// within one thousandth of a vertex is outside.
int Point_In_Region_Loop(const Region_Point* points, int count, double y, double z);
// Signed area between the chord and an arc of the given rise: positive for
// a rise < 0; a half circle exactly s² π/2.
double Arc_Segment_Area(double y1, double z1, double y2, double z2, double rise);

// ---- entered loops and round bars ----------------------------------------

// Clears the regions and makes `loop_count` empty loops (numbered from 1):
// 1, or 0 for a count below 1 or too large.
int Begin_Region_Input(int loop_count, int mode);
// Makes the loop after the last one current: the new loop number.
int Next_Region_Loop();
// Appends a point to the open current loop; rise of the edge to the next.
void Add_Region_Point(double y, double z, double rise);
// Closes the current loop, turned so that its area has the sign of
// `orientation` (0: as entered); modes 0 and 1 replace arcs by chords.
void Close_Region_Loop(int orientation);
// The regions of the closed loops: the region count.
int Finish_Region_Input();
// One region of one circular loop of diameter d.
void Build_Round_Bar_Regions(double d, int mode);

// The regions as entity lines of a print-list graphic block (the caller
// opens and closes the block), scaled into (x0, y0)-(x1, y1); holes filled
// white.  Nothing without a file, regions or extent.
void Write_Regions_Graphic(FILE* file, double x0, double y0, double x1, double y1);
