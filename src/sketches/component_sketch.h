// Explanatory sketches of the basic components in the print list.
//
// Every basic component has two functions: Sketch_Size_<name> reports the
// sketch's extents in mm (first width = view 1, second width = view 2, one
// height for both; a null pointer skips its value), and Sketch_Draw_<name>
// draws view 1 or view 2 into the graphic block a sketch frame has opened:
//
//   Sketch_Size_...  ->  Sketch_Begin (choose scale)  ->  Sketch_Draw_...
//                    ->  Sketch_End
//
// View 1 is drawn centred on the origin or to the right of it, view 2 to the
// left of it, ending there.  Model coordinates are mm, x to the right, y up;
// the scale S is model mm per paper cm, so a label offset of e cm lies e S mm
// from the part.  Another view draws nothing.
//
// The component records belong to the basic components, a later library;
// the sketches read the fields listed in the GkNN_Sketch structs below,
// which the components fill from their records (components/
// component_sketches.h gives the overloads taking the records).
#pragma once

#include <cstdio>

#include "parts/bolt.h"
#include "parts/plate.h"
#include "parts/weld_seam.h"

struct Steel_Profile;

// ---- Styles shared by all sketches ---------------------------------------------

struct Sketch_Part_Style {
    int pattern;
    int row;
};
// Eight {fill pattern, style row} pairs, refilled at the start of every
// drawing: 26/brown, 43/light blue, 34/blue, 59/grey, 59/green, 43/slate,
// 26/light grey, 34/blue (entries 1 to 8 at indexes 0 to 7).
extern Sketch_Part_Style Sketch_Part_Styles[8];

// The common start of every drawing: the plot styles and the table above.
void Sketch_Start();

// ---- What the sketches read ------------------------------------------------------
//
// Lengths in mm.  A profile pointer is null when no profile is given.

struct Gk01_Sketch {  // column web panel in shear
    double d_c, t_wc, t_fc, b_fc;
    int stiffeners;
    Plate stiffener;  // t_st, b_st, l_st
    double d_st;
    int web_plates;
    Plate web_plate;  // t_s, b_s
    double a_s;
    const Steel_Profile* column_profile;
    double s;  // fillet at the web
};

struct Gk02_Sketch {  // column web in transverse compression
    double d_wc, t_wc;
    int kind;     // 0 welded, 1 end plate, 2 flange angle
    double t_fb;  // kind 2: angle thickness t_a
    double a;     // kind 0: a_b, kind 1: a_p, kind 2: root radius r_a
    double t_fc, s_c, s_p;
    int stiffeners;
    Plate stiffener;
    double d_st, c_st;
    int web_plates;
    Plate web_plate;
    double a_s;
    const Steel_Profile* column_profile;
};

struct Gk03_Sketch {  // column web in transverse tension
    double d_c, t_wc;
    int bolted;
    double t_fb, a_b, t_fc, s_c, b_eff_t;
    int stiffeners;
    Plate stiffener;
    int web_plates;
    Plate web_plate;
    double a_s;
    const Steel_Profile* column_profile;
};

inline constexpr int kSketch_Max_Rows = 20;

struct Gk04_Sketch {  // column flange in bending
    double t_wc;
    Plate column_flange;  // t_fc, b_fc
    double s_c;
    int variant;  // 0 welded beam flange, 1 end plate, 2 flange cleat
    int n;
    Bolt bolt;
    int backing;
    Plate backing_plate;  // t_bp
    double e_1s;
    double p[kSketch_Max_Rows];
    double e_2s;
    int stiffeners, n_st;
    Plate stiffener;  // t_st
    double d_st, e_st, a_st;
    double p_st[kSketch_Max_Rows];
    double t_st_z;
    double b_ep, t_ep;
    int n_sr;
    double w_2;
    int row_bolts[kSketch_Max_Rows];
    int row_kind[kSketch_Max_Rows];  // 0 outer pair, 1 inner pair, 2 none
    double v_b;                      // first bolt row to the tension flange's axis
    Plate beam_flange;               // t_bf, b_bf
    double a;
};

struct Gk05_Sketch {  // end plate in bending
    Plate end_plate;  // t_p, b_p, l_p
    int n;
    Bolt bolt;
    double e_1;
    double p[kSketch_Max_Rows];
    double e_2;
    double h_b, t_fb, t_fb2, t_wb;
    double a_f, a_w, a_f2;
    double h_pu;  // overhang beyond the tension flange
    double b_fc, t_fc;
    int last_row_free;
    int n_sr;
    double w_2, b_fb;
    int stiffener;
    double t_st, p_st, a_st;
    int row_bolts[kSketch_Max_Rows];
    int row_kind[kSketch_Max_Rows];
};

struct Gk06_Sketch {  // flange cleat in bending
    double t_1a, l_1a, t_2a, r_a, b_a, g_a, e_1;
    Bolt bolt;
    double t_2;
    const Steel_Profile* cleat_profile;  // the cleat as a catalogue profile
};

struct Gk07_Sketch {  // beam flange and web in compression
    double V_Ed, h, t_f;
};

struct Gk08_Sketch {  // beam web in tension
    double t_wb, b_eff_t_wb;
};

struct Gk09_Sketch {  // plate in tension, compression or shear
    double t, b, l;
    int tension, compression, shear;
    double b_net;
    int cls;
    double b_eff;
};

struct Gk10_Sketch {  // bolts in tension
    Bolt bolt;
};

struct Gk11_Sketch {  // bolts in shear
    int options;      // 4: thread in the shear plane
    Bolt bolt;
};

struct Gk12_Sketch {  // plate in bearing
    Bolt bolt;
    double t_pack;
    Plate plate;
    int n_1, n_2;
    double e_1, p_1, e_2, p_2;
    int shear_planes;
};

struct Gk15_Sketch {  // end plate with thermal separation layer
    Plate layer;      // t_e, l_e
    double h_b, t_fb, z_b, z_se;
    int n;
    double z_r[kSketch_Max_Rows];
    Bolt bolt;
    double t_p;
    double u_e;  // edge margin of the layer inside the end plates
};

struct Gk19_Sketch {  // welds
    Weld_Seam seam;
    Plate plate1, plate2;
    int packing;
    double t_p;
    int sides;  // 0 both sides, 1 and 2 one side
};

struct Gk20_Sketch {  // haunched beam in compression
    int haunch_beam_check, haunch_column_check;
    double t_wv, b_fv, b_fb, t_wb, t_fb, h_b, t_fv, L_v, alpha_v, a_v, s_b;
    int stiffeners;
    Plate stiffener;
    double c_st;
};

// ---- Extents ----------------------------------------------------------------------

void Sketch_Size_ColumnWebShear(const Gk01_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_ColumnWebCompression(const Gk02_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_ColumnWebTension(const Gk03_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_ColumnFlangeBending(const Gk04_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_EndPlateBending(const Gk05_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_FlangeCleatBending(const Gk06_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_BeamFlangeCompression(const Gk07_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_BeamWebTension(const Gk08_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_PlateTensionCompression(const Gk09_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_BoltsTension(const Gk10_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_BoltsShear(const Gk11_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_PlateBearing(const Gk12_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_ThermalLayer(const Gk15_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_WeldComponent(const Gk19_Sketch* r, double* w1, double* w2, double* h);
void Sketch_Size_HaunchCompression(const Gk20_Sketch* r, double* w1, double* w2, double* h);

// ---- Drawings ---------------------------------------------------------------------
//
// (record, print list, scale S [model mm per paper cm], origin x0, y0 [mm],
// right label offset e and vertical label offset f [paper cm], view).  The
// print list is only passed on to the profile plot.

void Sketch_Draw_ColumnWebShear(const Gk01_Sketch* r, FILE* file, double S, double x0, double y0,
                                double e, double f, int view);
void Sketch_Draw_ColumnWebCompression(const Gk02_Sketch* r, FILE* file, double S, double x0,
                                      double y0, double e, double f, int view);
void Sketch_Draw_ColumnWebTension(const Gk03_Sketch* r, FILE* file, double S, double x0, double y0,
                                  double e, double f, int view);
void Sketch_Draw_ColumnFlangeBending(const Gk04_Sketch* r, FILE* file, double S, double x0,
                                     double y0, double e, double f, int view);
void Sketch_Draw_EndPlateBending(const Gk05_Sketch* r, FILE* file, double S, double x0, double y0,
                                 double e, double f, int view);
void Sketch_Draw_FlangeCleatBending(const Gk06_Sketch* r, FILE* file, double S, double x0,
                                    double y0, double e, double f, int view);
void Sketch_Draw_BeamFlangeCompression(const Gk07_Sketch* r, FILE* file, double S, double x0,
                                       double y0, double e, double f, int view);
void Sketch_Draw_BeamWebTension(const Gk08_Sketch* r, FILE* file, double S, double x0, double y0,
                                double e, double f, int view);
void Sketch_Draw_PlateTensionCompression(const Gk09_Sketch* r, FILE* file, double S, double x0,
                                         double y0, double e, double f, int view);
void Sketch_Draw_BoltsTension(const Gk10_Sketch* r, FILE* file, double S, double x0, double y0,
                              double e, double f, int view);
void Sketch_Draw_BoltsShear(const Gk11_Sketch* r, FILE* file, double S, double x0, double y0,
                            double e, double f, int view);
// View 2 only: the bolt pattern in plan.
void Sketch_Draw_PlateBearing(const Gk12_Sketch* r, FILE* file, double S, double x0, double y0,
                              double e, double f, int view);
void Sketch_Draw_ThermalLayer(const Gk15_Sketch* r, FILE* file, double S, double x0, double y0,
                              double e, double f, int view);
void Sketch_Draw_WeldComponent(const Gk19_Sketch* r, FILE* file, double S, double x0, double y0,
                               double e, double f, int view);
void Sketch_Draw_HaunchCompression(const Gk20_Sketch* r, FILE* file, double S, double x0, double y0,
                                   double e, double f, int view);
