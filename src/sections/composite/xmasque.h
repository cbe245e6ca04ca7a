// Composite section model ("xmasque"): a cross-section made of materials with
// nonlinear stress-strain laws.  Reinforcing bars (points with areas), areas
// bounded by straight and circular edges, circles and thin lines with a
// thickness, each group with its own law.  The model is declared by concern:
// the elements (xmasque_elements.h), the model with its lists, frames and
// strain limits (xmasque_model.h), the preparation and evaluation of the laws
// (xmasque_laws.h), and the strain states with their transfer between frames
// (xmasque_strain.h).
//
// Units: stresses in kN/m², strains in per mille (mm/m), lengths in m.
// Compressive strains are negative, strengths are given as positive numbers.
//
// Conventions: functions return 1 for success and 0 for failure; a null
// argument that is needed is a failure, a null output pointer is skipped.
// Nothing throws.  All state is single-threaded.
#pragma once

#include "sections/composite/xmasque_elements.h"
#include "sections/composite/xmasque_laws.h"
#include "sections/composite/xmasque_model.h"
#include "sections/composite/xmasque_strain.h"
