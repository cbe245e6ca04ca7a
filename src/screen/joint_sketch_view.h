// Parts of the connection views of the screen joint sketch: the section
// through a cover-plate splice, the plan views of its flange plates with their
// legend, and the chamfer of the stiffening ribs.
#pragma once

struct Splice_Plate_Set;
struct Sketch_Frame;
struct Sketch_Side;

// Plan of one plate set centred on x (the middle of the gap between the
// beams), from *y down; *y becomes the plate's lower edge.  Nothing is drawn,
// and *y kept, without an outer plate or at a scale below 0.001.
void Draw_Cover_Plate_Plan(int x, int* y, const Splice_Plate_Set* set, double scale, double gap);

// Section through the splice in the connection view centred on x_c with the
// top reference y_t.
void Sketch_Cover_Plate_Section(const Sketch_Frame& f, int x_c, int y_t);
// Cover plates of a splice in the elevation of a side: the flange plates
// edge-on with their bolts from the side, the web plate face-on with its
// bolts end-on, and the fillers in the gap of a contact joint.
void Sketch_Cover_Plates_Elevation(const Sketch_Frame& f, const Sketch_Side& side);
// Titles and plans of the top- and bottom-flange sets below y2 (measured only
// when draw is false); returns the
// lowest pixel row used (y2 when nothing is drawn).
int Sketch_Cover_Plate_Legend(const Sketch_Frame& f, bool draw);

// Chamfer of a triangular rib at the flange: its own value, or below 0.1 mm
// 1.5 sqrt(2) times the throat of the flange weld.
double Sketch_Rib_Chamfer(double chamfer, double flange_weld);
