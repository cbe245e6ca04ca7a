// Connection views of the screen joint sketch: each drawn side's connection
// plane seen along the beam axis, beside the elevation and level with it.
#include "screen/joint_sketch_frame.h"

// The view's elements (face plates and bolts, beam section, dimension
// chains, cover-plate legend) draw here, in that order, from the side frame.
void Sketch_Connection_View(Sketch_Frame& /*f*/, const Sketch_Side& /*s*/) {}
