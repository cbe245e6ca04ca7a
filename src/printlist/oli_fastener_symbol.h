// A bolt-like fastener of diameter d in a print-list graphic, in drawing
// units (the washer's 4 and the stub's 5 are drawing units, as d is):
//   0, 1  side view with washer and head on the -x (0) or +x (1) side of the
//         plate face at (x, y); kind 1 adds the end stub
//   2, 3  end view: hexagon about (x, y); kind 3 with an inner hexagon
//   4, 5  line symbol from (x, y) over the clamping length; kind 4 flagged
//   6, 7  cross and dot about (x, y); kind 6 flagged
// The head's outer quarters and the flags follow the window's y direction.
// Another kind draws nothing inside the attribute scope.
#pragma once

void Oli_Fastener_Symbol(int kind, double d, double x, double y, double length);
