// Imported sections of the cross-section program X7-SILOX in the print list.
//
// A thin-walled section is written either as a scaled drawing of its plates
// with the tables of node coordinates and line elements (drawing form), or
// as a block of section values with an outline drawing (value form); a
// thick-walled section as a table of its values.  The blocks (#SHOWTABLE,
// #SHOWGRAFIC, #SETFLAGS, #SETYPOS, #SETMARGINS) go straight into the open
// print-list file.  Section coordinates are in cm, drawings in mm.
#pragma once

#include <cstdio>

#include "sections/imported/qimport.h"

// Mode bits of the print operations.
enum QImport_Print_Mode {
    QPRINT_VALUES = 1,       // value form instead of the drawing form
    QPRINT_MORE_VALUES = 2,  // value form: shear centre, warping constant, lengths
    QPRINT_NO_CAPTION = 4,   // leave out the caption
    QPRINT_MM = 8,           // value form: dimensions in mm with one decimal
};

void QImport_Print_Section(FILE* file, const Imported_Section* section, int mode);
void QImport_Print_Section_Graphic_Plain(FILE* file, const Imported_Section* section);
// Every entry with its print mark set, in list order: kind 1 as
// QImport_Print_Section, any other kind as a table.
void QImport_Print_All(FILE* file, int mode);
void QImport_Print_All_Default(FILE* file);
// Density factor of the drawing form's size line (1710 at start).
void QImport_Set_Graphic_Density(int factor);

void QImport_Print_Section_Graphic(FILE* file, const Imported_Section* section, int mode);
void QImport_Print_Section_Values(FILE* file, const Imported_Section* section, int mode);
void QImport_Print_Section_Table(FILE* file, const Imported_Section* section);
// One axis arrow from (y0, z0) towards (y1, z1), half as long as the least
// distance to the window edges, with its label; coordinates times factor.
void QImport_Print_Axis(FILE* file, double y0, double z0, double y1, double z1, const char* label,
                        double y_left, double y_right, double z_low, double z_up, double factor,
                        double size);
