// Sound wind and snow files for the EN 1991 targets: a definition of two
// tables and a value block of the built-in annexes for them.
#pragma once

namespace fuzz {

inline constexpr const char* kEC1_Definitions =
    "#TAB1\nWindzonen\nq_p in kN/m2\n 10 10 0 0\n 210 90 0 0\n 3 2 WIND\n"
    "#TAB8\nSchneelastzonen\ns_k in kN/m2\n 10 100 0 0\n 210 190 0 0\n 2 2 SNOW\n";

inline constexpr const char* kEC1_Values =
    "#NAD\nEC-Standardparameter\n1\n~DATA\n1 2 2\n\n~TAB1\nNorm\n 0.500 0.650 0.750\n"
    " 0.800 0.950 1.050\n\n~TAB8\nNorm\n 0.650 0.850\n 1.100 1.250\n\n"
    "~TAB99\n 10 0 1 0 0 0 0 0 0 1 0 0\n\n"
    "#NAD\nDeutschland\n2\n~DATA\n1 2 2\n\n~TAB1\nDIN\n 0.500 0.650 0.750\n"
    " 0.800 0.950 1.050\n\n~TAB99\n 10 0 1 0 0 0 0 0 0 0 0 0\n\n";

}  // namespace fuzz
