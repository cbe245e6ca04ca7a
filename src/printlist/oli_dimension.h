// Dimension lines and chains of the print-list drawings, in the German
// drawing convention: the dimension line runs one size beyond both points,
// with extension lines across it and 45 degree ticks (or dots) at its ends,
// and the measured length above it in its direction.
//
// Coordinates are window units of the open graphic block (oli_graphic.h);
// size is centimetres on paper (text height 2.1 size).  The dimension style
// (Oli_Set_Dimension_Style) is read as bits:
//   1   no extension line and no end mark at the first point
//   2   the same at the second point
//   8   dots instead of ticks
//   16  no change of unit: Oli_Dimension_Line_Div keeps whole units from 100
//       on, Oli_Dimension_Line_M writes metres also below 1 m
//
// Placement of the length text: 0 centred over the line (lifted when it is
// wider than the dimension, alternately to two heights while the dimension
// mode is on); 1 beyond the second point, -1 before the first; 2 and -2 the
// same only when the text is too wide, else centred; other values 0.
//
// The results are the lift of the text in units of 2 size / scale_y (0, 2.0
// or 3.2); nothing is drawn and 0 returned for a length below 0.01.
#pragma once

// The 45 degree tick across a line at the given angle through (x, y),
// 0.8485 size long to each side; mirror turns it over for a window whose y
// runs downwards.
void Oli_Dimension_Tick(double x, double y, double angle, double size, int mirror);

// The general dimension line with both texts given and the text width in
// window units.
double Oli_Dimension_Line(double x1, double y1, double x2, double y2, double size,
                          const char* main_text, const char* raised_text, double text_width,
                          int placement);

// Millimetre drawings: the length to one decimal, the tenth as a raised
// digit ("124" and "3" for 124.34).
double Oli_Dimension_Line_Mm(double x1, double y1, double x2, double y2, double size,
                             int placement);
// The same with the text centred at k 2 size to the left of the line (k =
// 0.8 is the place of a text that fits; a chain sets each text that does
// not fit its own distance, so that neighbouring texts stand apart).
void Oli_Dimension_Line_Mm_At(double x1, double y1, double x2, double y2, double size, double k);
// The same on the parallel at the given distance to the left of P1 -> P2.
double Oli_Dimension_Line_Mm_Offset(double x1, double y1, double x2, double y2, double distance,
                                    double size, int placement);

// The length divided by |divisor| (drawing units per centimetre, say): whole
// units with a raised "5" for a half, in hundreds with two decimals from 100
// on ("24" and "5", "1.23" and "5").  A negative divisor writes the raised
// tenth instead of the half.  The divisor must not be 0.
double Oli_Dimension_Line_Div(int placement, double x1, double y1, double x2, double y2,
                              double size, double divisor);
// As above; nothing and 0 for -0.00001 < divisor < 0.00001.
double Oli_Dimension_Line_Div_Checked(double x1, double y1, double x2, double y2, double size,
                                      double divisor, int placement);

// Metre drawings: centimetres below 1 m ("24" and "5" for 0.245), metres with
// two decimals from 1 m on ("1.25" for 1.249); centred.
double Oli_Dimension_Line_M(double x1, double y1, double x2, double y2, double size);

// The n points projected onto the line P1 -> P2, ordered along it, and a
// metre dimension between each two neighbours.  Nothing for n < 2.
void Oli_Dimension_Chain_M(int n, const double* xs, const double* ys, double x1, double y1,
                           double x2, double y2, double size);
