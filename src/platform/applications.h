// The application numbers of the environment (CurOb_Application_Number) that
// select what the joint design program builds and prints.
#pragma once

inline constexpr int kApp_Beam_Column = 153;    // beam-to-column joint or beam splice
inline constexpr int kApp_Frame_Corner = 154;   // frame corner or T-joint
inline constexpr int kApp_Thermal_Layer = 161;  // end-plate splice with separation layer
inline constexpr int kApp_Cover_Plates = 165;   // cover-plate splice
// Cover-plate splice computed for another program: no title block, and
// without the checks flag the run ends after the front matter.
inline constexpr int kApp_Cover_Plates_Embedded = 167;
