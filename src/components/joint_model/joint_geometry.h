// Geometry of one joint derived from its Joint_Connection: the additional
// plates of a side (head plate, tension plate, transverse stiffener, web
// plate) with their default dimensions, the inclination of a column head,
// haunch heights, the depth of a member's system line in the joint plane,
// the vertical offset between the two beams and the clear lengths of web
// plates.  None of them writes the joint record.
//
// Units: mm; angles in the records in degrees.  A stored length below
// 0.1 mm counts as not given and is replaced by its default.
#pragma once

#include <cstddef>

#include "components/joint_model/joint_records.h"

// The side record of a side index (0 right, anything else left).
const Joint_Side& Joint_Side_Of(const Joint_Connection& c, int side);

// Side plates.  Outs: present (whether a plate was returned), cope c_st,
// weld throats a_f (to the flanges) and a_w (to the web), the plate; each
// of the three real outs may be null.  w: the head-plate switch.
// Head plate, tension plate or stiffener of the side; nothing when present
// or plate is null.
void Joint_Get_Side_Plate(const Joint_Connection* c, int side, int w, int* present, double* cope,
                          double* a_f, double* a_w, Plate* plate);
void Joint_Get_Side_Plate_Impl(const Joint_Connection* c, int side, int w, int* present,
                               double* cope, double* a_f, double* a_w, Plate* plate);
// Transverse stiffener; present is not cleared on entry.
void Joint_Get_Side_Plate_Variant(const Joint_Connection* c, int side, int w, int* present,
                                  double* cope, double* a_f, double* a_w, Plate* plate);
// Transverse stiffener, the tension plate of a welded frame corner not
// halved; nothing when present or plate is null.
void Joint_Get_Side_Plate_Ext(const Joint_Connection* c, int side, int w, int* present,
                              double* cope, double* a_f, double* a_w, Plate* plate);
// Web plate of the column (member 0) or of the side's beam (member 1).
// unused_1 and unused_2 are not read.  A column web plate whose length is
// left open takes the reach of Column_Web_Plate_Span where there is one,
// else the clear length.
void Joint_Get_Side_Web_Plate(const Joint_Connection* c, int side, int w, int* present,
                              double* unused_1, double* unused_2, Plate* plate, int member);

// (a - b)/2 when b < -0.1, else a/2.
double Half_Depth_With_Offset(double a, double b);
// Outstand of the narrower flange beside the web, never negative.
double Half_Remaining_Width(const Steel_Profile* p);
// Column-head inclination of a two-sided T-joint of variant 1 [rad].
double Joint_Inclination_Angle(const Joint_Connection* c, int w);
// Depth to the haunch flange below the beam's top edge, x an extra depth.
double Joint_Haunch_Offset(const Beam_Member* beam, double x);
// Depth of the beam's system line at the connection face.
double Inclined_Section_Depth(const Beam_Member* beam, int w);
// Profile depth measured vertically.
double Section_Depth_In_Joint_Plane(const Beam_Member* beam);
// h_v = L_v (tan alpha_v - tan alpha_b); with a text buffer also its
// print-list line (no line end).
double Joint_Haunch_Height(double L_v, double alpha_b, double alpha_v, char* text = nullptr,
                           std::size_t text_size = 0);
// Haunch angle [°] of a haunch of length L and rise h below a beam at alpha.
double Haunch_Angle_From_Rise(double L, double alpha, double h);
// Vertical offset of the left system line below the right one (two-sided).
double Joint_Side_Height_Offset(const Joint_Connection* c);
// Clear web depth beside plates of thickness t welded with throat a,
// divided by cos(angle) for an inclined section.
double Web_Clear_Depth_In_Joint_Plane(const Steel_Profile* p, double a, double t, double angle);
// Where a column web plate of open length lies (EN 1993-1-8 6.2.6.1(10),
// Figure 6.5: through the effective widths of the web in tension and in
// compression), in the frame of the column's stiffener positions: 1 with
// its top and bottom edge below the right beam's top edge, 0 where the
// zones cannot be told from the geometry (a bolted side without the derived
// reach of the column record, column stiffeners, not a beam-to-column
// joint; a frame corner or T-joint of the layout with a column web plate
// only with that derived reach).  Either out may be null.
int Column_Web_Plate_Span(const Joint_Connection* c, double* top, double* bottom);
// 1 where only the joint's computation gives that reach: a column web
// plate of open length on a web without stiffeners, the component method
// that states the plate's length, and a beam-to-column joint with a bolted
// side among those computed or a frame corner or T-joint whose column ends
// at the beam.
int Column_Web_Plate_Reach_Needs_Computation(const Joint_Record* j);
// Root size s of the column web for the dispersion 5 (t_fc + s): the root
// radius r of a rolled section, sqrt2 a_c of a welded one (0 with full
// penetration).
double Column_Web_Root_Size(const Steel_Profile& column);
// Clear length for the column web plate (member 0) or the beam web plate of
// `side` (member 1); never negative.
double Joint_Side_Clear_Length(const Joint_Connection* c, int side, int w, int member);
