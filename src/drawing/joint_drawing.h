// The scaled drawing of the whole joint in the print list, optionally
// mirrored into the position's plot file: the end views of the drawn sides
// left and right of the elevation of the joint (beams, column or splice,
// plates, stiffeners, welds, bolts, labels).
#pragma once

#include <cstddef>
#include <cstdio>

#include "components/joint_model/joint_records.h"

// The shell registers the position's plot file name ("%s%04d.SPF"), number
// and title at start-up; the texts must outlive every drawing.  Null or
// empty name: no plot file can be written.
void Register_Position_Plot(const char* file_name, const char* number, const char* title);
// Whether a plot file name is registered.
bool Position_Plot_Registered();
// How many plot files could not be created or written whole since the start
// (each said in the message window; the earlier plot file then stays).
int Position_Plot_Failures();

// Draws the joint as one graphic block of the print list and, with
// plot_flag, the same drawing into the position's plot file (rewritten).
//   side          0 right, 1 left, 2 all sides the joint has
//   reserved      always null
//   scale         n of a fixed scale 1:n; 0.001 or less: automatic
//   force_mode    input mode of the loads, or -1
//   file          the print list; null writes nothing to it
//   print_level   result detail of the print options (0 .. 4)
// Result: R, the object mm per paper cm of the scale used; 0.0 for an empty
// drawing; the result of Plot_Profile when a profile kind cannot be drawn
// (the beam's profile sketch then stands in for the drawing).  A plot file
// that cannot be created is reported in the message window.
double Joint_Draw_Plot(Joint_Record* joint, int side, void* reserved, double scale, int force_mode,
                       FILE* file, int print_level, int plot_flag);

// The short fastener label of a side: uniform steel grade, bolt size and
// class joined by commas ("S355,M20,10.9(HV)"); empty when the side has
// neither bolts of a standard size nor a uniform grade.
void Joint_Fastener_Label_Text(const Joint_Record* joint, int side, char* text, std::size_t n);
