// Internal forces of a frame program's cuts carried into the joint's frame.
//
// A frame is 12 doubles: origin (x, y, z), then axes 1, 2 and 3, unit
// vectors.  A cut object (type 3) holds in its reals: 1-3 origin, 4-12 the
// cut's axes row by row, 13 a rotation angle, 14 the relative position along
// its member (0 start, 1 end), 15 the member length.  A force vector of a
// cut is N, V, V, then the torsion and the two bending moments.
#pragma once

#include "foundation/wrxexport.h"

using Local_Frame = double[12];

struct Force_Set_Entry {
    double force[3][3];   // rotation row by row
    double moment[3][3];  // always equal to the force rotation
    double angles[3];     // between cut axis k and member axis k, radians
};

struct Force_Set {
    int count = 0;
    int capacity = 0;
    Force_Set_Entry* entries = nullptr;
};

struct Cut_Pair_Geometry {
    double frame_b[12];
    double frame_a[12];
    double meet[3];  // where the two member axes meet
    // distance along B's axis to B's cut, 0.0, offset of A's cut along B's
    // axis, offset between the cuts along axis 3, distance of A's cut from
    // the plane, angle between the members
    double values[6];
};

void Local_Frame_Identity(double* frame);
// Mode 0: the cut's axes; 1: the axes turned by the angle about x; 2: axis 1
// (1, 0, 0) and the angle alone.  Transpose 1 exchanges rows and columns.
int WRXExport_Object_Frame(const WRXExport_Object* object, double* frame, int mode, int transpose);
void Member_End_Points(const double* cut_frame, double length, double position, double* start,
                       double* end);
// The joint's frame from the cuts: origin where the members meet, axis 2
// normal to their plane, axis 3 never downward.  offset: largest distance of
// a member end from that plane.
int Cuts_Local_Frame(WRXExport_Object* const* cuts, int count, int mode, double* frame,
                     double* offset);
double* Local_Frame_Flip(double* frame);
int Force_Set_Resize(Force_Set** set, int count);
void Force_Set_Free(Force_Set** set);
int Forces_Select(const double* frame, WRXExport_Object* const* cuts, const int* flags, int count,
                  int mode, Force_Set** set, double* cut_frames, double* member_frames);
int Forces_Select_Unflagged(const double* frame, WRXExport_Object* const* cuts, int count, int mode,
                            Force_Set** set, double* cut_frames, double* member_frames);
int Forces_Select_Pair(const double* frames, WRXExport_Object* const* cuts, const int* choices,
                       int count, Force_Set** set);
int Make_Force_Entry(const double* frame, const WRXExport_Object* cut, Force_Set_Entry* entry);
int Make_Force_Entry_Of_Pair(const double* frames, const WRXExport_Object* cut,
                             Force_Set_Entry* entry, int choice);
// Six doubles per entry; in and out may be the same array.
int Forces_Transform(const Force_Set* set, const double* in, double* out);
void Force_Entry_Transform(const Force_Set_Entry* entry, const double* forces_in,
                           const double* moments_in, double* forces_out, double* moments_out);
int Cuts_Pair_Frames(const WRXExport_Object* cut_a, const WRXExport_Object* cut_b,
                     Cut_Pair_Geometry* geometry, int mode);
int Cuts_Pair_Frames_Default(const WRXExport_Object* cut_a, const WRXExport_Object* cut_b,
                             Cut_Pair_Geometry* geometry);
double Vector_Angle(const double* a, const double* b);
double Local_Frame_Plane_Angle(const double* frame, const double* vector);
int Project_Frames_To_View(const double* frame, const double* view, const double* member_frames,
                           int count, double* points, double* rotated);
