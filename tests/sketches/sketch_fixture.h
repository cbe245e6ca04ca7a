// Fixture of the sketch tests: a fresh drawing state with the plot styles, a
// scratch print list and a graphic block at scale 1 whose codes are read
// back; helpers for the points of the written polygons and lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printlist/grafic_fixture.h"
#include "printlist/oli_colours.h"
#include "printlist/symbol_codes.h"

class Sketch_Test : public Grafic_Test {
  protected:
    void SetUp() override {
        Grafic_Test::SetUp();
        Init_Plot_Styles();
        Begin(-1000.0, -1000.0, 1000.0, 1000.0);
    }
    void Restart() { Begin(-1000.0, -1000.0, 1000.0, 1000.0); }
};

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

// The corners of a " 18 n x y ..." polygon line.
inline std::vector<Point> Corners_Of(const std::string& line) {
    const std::vector<double> v = Numbers_Of(line);
    std::vector<Point> points;
    for (size_t i = 1; i + 1 < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
    return points;
}

// Smallest and largest x (axis 0) or y (axis 1) of a list of points.
inline std::pair<double, double> Extent_Of(const std::vector<Point>& points, int axis) {
    std::pair<double, double> e{1e100, -1e100};
    for (const Point& p : points) {
        const double c = axis == 0 ? p.x : p.y;
        e.first = std::min(e.first, c);
        e.second = std::max(e.second, c);
    }
    return e;
}
