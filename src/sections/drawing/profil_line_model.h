// Plate outlines of a line model, computed by the thin-walled solver.
#pragma once

#include "dialogs/line_model.h"

// Loads the model into the solver's one global model (replacing what it
// held), computes the plate outlines with their fillets and stores every
// line's closed outline polygon and the model's outline box.
void Build_Line_Model_Outline(Line_Model* model);
