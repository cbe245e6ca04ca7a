// Line models of sections welded or bent from plates: boxes, box girders,
// welded I sections with unequal flanges, channel, tee, angle, Z section,
// circular or elliptical tube and a single plate.  Nodes on the plate
// midlines (y from 0 at the left edge, z from 0 at the top downwards), every
// line straight unless stated, without end angles or fillets.  The caller
// releases the model with Free_Line_Model.
#pragma once

#include "dialogs/files/line_model.h"

// Closed box: top and bottom plates t_f, side plates t_w.
Line_Model* Build_Hollow_Box_Model(double h, double b, double t_f, double t_w);
Line_Model* Build_Channel_Model(double h, double b, double t_f, double t_w);
Line_Model* Build_Tee_Model(double h, double b, double t_f, double t_w);
// Horizontal leg t_h, vertical leg t_v.
Line_Model* Build_Angle_Model(double h, double b, double t_h, double t_v);
Line_Model* Build_Z_Model(double h, double b, double t_f, double t_w);
Line_Model* Build_Flat_Model(double h, double t);
// Web at half the wider flange's width.
Line_Model* Build_Welded_I_Model(double h, double b_t, double b_b, double t_t, double t_b,
                                 double t_w);
// Circular tube (two half circles) when h == b, else the four-arc ellipse.
Line_Model* Build_Tube_Model(double h, double b, double t);
// Plates over the full width, webs with their midlines w from each side edge
// (on the edges when w <= t_w / 2).
Line_Model* Build_Box_Section_Model(double h, double b, double t_f, double t_w, double w);
// Webs down to z = h, bottom plate between them with its midline d above the
// lower web ends (at the web ends when d <= t_b / 2).
Line_Model* Build_Box_Raised_Bottom_Model(double h, double b, double t_t, double t_b, double t_w,
                                          double w, double d);
// Top plate, two webs and a bottom plate under each web reaching o beyond
// the web outside and l - o inside.
Line_Model* Build_Box_Girder_Model(double h, double b, double t_t, double t_b, double t_w, double w,
                                   double o, double l);
