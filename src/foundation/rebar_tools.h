// Reinforcing-bar tools for reinforced-concrete members: the standard bar
// diameters, bar areas, bar counts for a required area, spacings, bars in a
// width or on a circle, and the window "Bew.fläche Stabstahl" in which the
// user enters bar counts per diameter and reads the provided steel area.
//
// Lengths and diameters in metres, areas in square metres (the window shows
// cm²).  Roundings to decimals use Round_To_Decimals (numeric.h).  A count
// that would come from an infinite or undefined quotient (a zero spacing, a
// chord longer than the diameter, no legs) is 0, never an undefined int.
#pragma once

inline constexpr int BAR_DIAMETER_COUNT = 10;
// 0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032.
extern const double Bar_Diameters[BAR_DIAMETER_COUNT];

// The largest standard diameter smaller than d; 0.032 above 0.032; -1 at or
// below 0.006.
double Bar_Diameter_Below(double d);
// Distance of the bar centre from the face: cover + stirrup + d / 2 for 0
// or 1 layers, cover + stirrup + d for more.
double Bar_Centre_Offset(double cover, double stirrup, int layers, double d);
// ceil(4 area / (pi d²)).
int Bar_Count_For_Area(double area, double d);
// ceil(4 (area - existing) / (pi d² |legs|)); 0 without legs.
int Bar_Count_For_Area_Rest(double area, double d, int legs, double existing);
// The bar spacing for an area per metre, rounded down to half centimetres
// (a remainder above 0.4999 cm counts as the half); |area| < 1e-8 gives 0.
double Bar_Spacing_Half_Cm(double area_per_metre, double d);
// The bar spacing for an area per metre at 6 decimals; |area| < 1e-8 gives 0.
double Bar_Spacing(double area_per_metre, double d);
// The smallest diameter index whose k-fold area of n bars reaches the area
// (at 6 decimals); -1 when none.
int Bar_Diameter_For_Area(double area, int n, double k);
// The first count n = first_count, first_count + 1, ... and within it the
// first diameter index first_index .. last_index for which k times the area
// of n bars reaches the area; written to *count and *index, result 0.  With
// k <= 0, an empty index range (after limiting it to the standard
// diameters), an area that is not finite or a count beyond an int nothing is
// written and the result is 1.
int Bar_Count_And_Diameter(double area, int first_count, int first_index, int last_index, double k,
                           int* count, int* index);
// n pi d² / 4 at 6 decimals.
double Bar_Area(int n, double d);
// n m pi d² / 4 (as n pi (sqrt(m) d)² / 4); 0 for a negative m.
double Bar_Area_Layers(int n, double m, double d);
// length / spacing + 1, truncated, at least 2.
int Bar_Count_From_Spacing(double length, double spacing);
// Spaces of bars of diameter d at the spacing within a width less the cover
// on both sides: (width - d - 2 cover) / (spacing + d) truncated; 0 when
// they do not fit.
int Bar_Spaces_Count(double width, double cover, double spacing, double d);
// The chord between n bars on a circle, 2 radius sin(pi / n); 1e100 for n < 1.
double Bar_Spacing_On_Circle(int n, double radius);
// pi / asin(spacing / (2 radius)) truncated, for 0 < spacing <= 2 radius;
// 0 outside.
int Bar_Count_On_Circle(double spacing, double radius);
// length / (n - 1); 1e100 for n < 2.
double Bar_Spacing_For_Count(int n, double length);

// The window "Bew.fläche Stabstahl": the summed area in m² of the bars the
// user entered for the diameters 6 to 28 mm, or -1 when cancelled.  The
// counts and the window's place are kept from one opening to the next.
double Bar_Area_Table(void);
// The nine counts of the window (diameters 6 to 28 mm).
double* Bar_Area_Table_Counts(void);
// Forgets the counts and the window's place (tests).
void Reset_Bar_Area_Table(void);
