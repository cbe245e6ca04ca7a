// Labelled line symbols and force arrows of the print-list graphics:
//
// - the arrow dimension: a line with open heads at both ends and a text above
//   and one below it, or one text in a gap of the line;
// - the reinforcement line: the distribution line of reinforcing bars, drawn
//   like a dimension line and labelled with steel area, bar diameter and
//   spacing, the values C and V and the steel grade;
// - the section line: dash-dotted, with end strokes, heads towards the
//   viewing side and the section letters (the sketches write "A" or "B");
// - force arrows along y or x with their label (the component sketches draw
//   every force with them).
//
// Each draws inside its own attribute scope into the open graphic block.
// Labels are texts written as they stand, never formats: "100%" prints as is.
#pragma once

// Coordinates in window units.
void Oli_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* text_above,
                         const char* text_below);

// Bar index 0 to 9 (6, 8, 12, 14, 16, 18, 20, 22, 25, 28 mm), grade index 0
// to 2 ("BSt 220/340", "BSt 420S", "BSt 500S"); an index outside its table
// draws nothing, nor does a line shorter than 5 window units.  area in cm²,
// spacing in cm, c_value in m (printed in cm); number 1 or more is printed
// after the grade as "Nr. n".
void Oli_Reinforcement_Line(double x1, double y1, double x2, double y2, double size, int grade,
                            int bar, double spacing, double area, double c_value, double v_value,
                            int number);

// A section line from P1 to P2 with end strokes of length 2 size on its left
// (on its right for a negative size); a NULL label leaves out its end stroke
// and head, an empty one its letter.
void Oli_Dash_Dot_Marker(double x1, double y1, double x2, double y2, double size,
                         const char* label_1, const char* label_2);

// Force arrows in drawing units: the head touches (x, y), the shaft runs the
// length along +y (+x) away from it (turned over where the window's y runs
// downwards), the label stands beyond the shaft's end.  A sketch may draw the
// arrow with an empty label and put the name alone with length 0 elsewhere.
// Without filling the arrow has no head.
void Oli_Arrow_Label_Y(double x, double y, double length, const char* label);
void Oli_Arrow_Label_X(double x, double y, double length, const char* label);
