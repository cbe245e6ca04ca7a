// Section models as entity lines of a print-list graphic block (the caller
// opens and closes the block): every plate strip a filled polygon followed
// by its outline edges, scaled into a box in print-list coordinates (cm).
// On the page the section's z axis points downwards and its y axis to the
// left, as on the screen.
#pragma once

#include <cstdio>

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_database.h"

void Set_Line_Model_Print_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g,
                                int line_b, int pen, int fill_pattern);
// Writes the model into the box (x0, y0)-(x1, y1); nothing for no file, no
// model or a model without extent.
void Write_Line_Model_Graphic(FILE* file, Line_Model* model, double x0, double y0, double x1,
                              double y1);
// A catalogue profile by name; round bars as by Write_Bar_Profile_Graphic.
void Write_Profile_Graphic(FILE* file, const char* name, double x0, double y0, double x1,
                           double y1);
// A flat bar ('F', width value 1, height value 0) or a round bar ('O', 60
// points on the circle of diameter value 0); other families or a zero size
// write nothing.
void Write_Bar_Profile_Graphic(FILE* file, const ProfilData_Record* profile, double x0, double y0,
                               double x1, double y1);
