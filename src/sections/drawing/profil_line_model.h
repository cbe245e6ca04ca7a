// Plate outlines of a line model, computed by the thin-walled solver.
#pragma once

#include <vector>

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_database.h"

// Loads the model into the solver's one global model (replacing what it
// held), computes the plate outlines with their fillets and stores every
// line's closed outline polygon and the model's outline box.
void Build_Line_Model_Outline(Line_Model* model);

// Whether point j of line `line`'s outline lies on one of its end nodes that
// other lines meet too; edges from such points are left out of a drawing so
// that the plates read as one outline.
bool Outline_Point_At_Junction(const Line_Model* model, const Line_Model_Line& line, int j);

// The closed outline of a bar profile in section coordinates: a flat bar
// ('F', width value 1, height value 0) from (0, 0), or a round bar ('O', 60
// points every 6 degrees on the circle of diameter value 0) about (0, 0).
struct Bar_Outline {
    std::vector<double> y, z;
    double y_min = 0, z_min = 0, width = 0, height = 0;
};
// False for other families and for a zero size.
bool Build_Bar_Outline(const ProfilData_Record* profile, Bar_Outline* out);

// Loads the model into the solver (nodes with references, every line) and
// calculates it in outline mode, without reading the outlines back.
void Calculate_Line_Model(const Line_Model* model);
