// The application numbers of the environment (CurOb_Application_Number) that
// select what the joint design program builds and prints.
#pragma once

#include <algorithm>
#include <initializer_list>

inline constexpr int kApp_Beam_Column = 153;    // beam-to-column joint or beam splice
inline constexpr int kApp_Frame_Corner = 154;   // frame corner or T-joint
inline constexpr int kApp_Thermal_Layer = 161;  // end-plate splice with separation layer
inline constexpr int kApp_Cover_Plates = 165;   // cover-plate splice
// Cover-plate splice computed for another program: no title block, and
// without the checks flag the run ends after the front matter.
inline constexpr int kApp_Cover_Plates_Embedded = 167;

// The other programs of the family share the print options, the end menu,
// the notes and the annex pages.  Those modules know them only by what they
// do differently for them: alone where one program does it, else in the
// groups below.
inline constexpr int kApp_Design_Forces_Print = 152;  // design forces in place of the factors
inline constexpr int kApp_Notch_Fatigue = 162;        // results by the governing notch point
inline constexpr int kApp_Three_State_End = 166;      // end menu of three choices

// Standard results without the table of the combinations (result level 1).
inline constexpr std::initializer_list<int> kApps_Standard_Results = {150, kApp_Design_Forces_Print,
                                                                      kApp_Notch_Fatigue};
// The print options' check box "optimierte Tabelle (FEM-Ergebnisse)".
inline constexpr std::initializer_list<int> kApps_FEM_Table = {164, kApp_Three_State_End, 180};
// The print options' check box "Bemessungsgrößen".
inline constexpr std::initializer_list<int> kApps_Design_Values = {
    kApp_Beam_Column, kApp_Frame_Corner, 155, 157, 158, kApp_Thermal_Layer, 168};
// The print options without the tolerance of the final result.
inline constexpr std::initializer_list<int> kApps_Without_Tolerance = {150,
                                                                       kApp_Design_Forces_Print};
// The print options' extra flag set by default.
inline constexpr std::initializer_list<int> kApps_Extra_Flag = {157, 170};
// No notes block in the print list.
inline constexpr std::initializer_list<int> kApps_Without_Notes = {155, kApp_Cover_Plates_Embedded,
                                                                   168};

// The print header's module numbers and codes: the family's applications
// 150 to 180, and the EN 1992 applications 125 to 128.
inline constexpr int kApp_Module_First = 150;
inline constexpr int kApp_Module_Last = 180;
inline constexpr int kApp_EC2_Module_First = 125;
inline constexpr int kApp_EC2_Module_Last = 128;

// Programs of the timber (EN 1995) and masonry (EN 1996) families whose
// annex pages show a part of the clauses.
inline constexpr int kApp_Timber_Clauses_First = 73;  // 73 to 76: only the clause table
inline constexpr int kApp_Timber_Clauses_Last = 76;
inline constexpr int kApp_Timber_Members = 220;  // no clause table, no torsion
inline constexpr int kApp_Timber_Torsion = 242;  // no clause table, with torsion
// The masonry annex page shows the accidental and seismic factors.
inline constexpr std::initializer_list<int> kApps_Masonry_Accidental = {94, 100};

// True when the application is one of the group.
inline bool Application_In(int application, std::initializer_list<int> group) {
    return std::find(group.begin(), group.end(), application) != group.end();
}
