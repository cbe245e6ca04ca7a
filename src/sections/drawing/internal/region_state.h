// The one set of section regions shared by the model regions, the entered
// loops and the member surface file.
#pragma once

#include <vector>

#include "sections/drawing/section_regions.h"

struct Region_Loop {
    std::vector<Region_Point> points;
    double area = 0;
    bool closed = false;  // entered loops: no further points
};

struct Section_Region {
    double area = 0;
    std::vector<int> loops;  // outer loop, then the holes
};

struct Region_State {
    std::vector<std::vector<Region_Point>> slots;  // polylines, two per line
    std::vector<Region_Loop> loops;
    std::vector<Section_Region> regions;
    double total_area = 0;
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    int input_loops = 0;  // entered loops: their count, the mode, the current
    int input_mode = 0;   // loop (> 0 open, < 0 closed)
    int current = 0;
};

Region_State& Regions();
// Shoelace sum plus the arc segments of every edge with a rise.
double Region_Loop_Signed_Area(const std::vector<Region_Point>& points);
// Bounding box over all loops, then every loop of positive area a region
// and every loop of negative area a hole of the region that holds its first
// point.  The region count.
int Collect_Regions();
