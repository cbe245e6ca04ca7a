// Shared state and reporting of the phases of the data check.
#pragma once

#include <cstdio>
#include <string>

#include "components/joint_model/joint_records.h"
#include "platform/printf_format.h"

struct Data_Check {
    Joint_Connection* c;
    int mode;
    FILE* file;
    int level;
    int messages;
    int result;
};

inline constexpr double kCheck_Eps = 0.001;

const char* Check_Prefix();
// Formats into a string (at most 999 bytes).
std::string Check_Format_V(const char* format, std::va_list args)
    __attribute__((format(printf, 1, 0)));
template <class... Args>
std::string Check_Format(Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward(
        [](const char* f, std::va_list a) { return Check_Format_V(f, a); }, format, args...);
}
// An error: the line into the print list, the short text into the message
// window (with the message switch), the result becomes 1.
void Check_Error(Data_Check& k, const std::string& line, const std::string& short_text);
// A note: the line alone.
void Check_Note(Data_Check& k, const std::string& line);

bool Side_Used(const Joint_Connection& c, int side);
Joint_Side& Side_Of(Joint_Connection& c, int side);

// Phases of Joint_Check_Data in other files.
// Every dimension, thickness and count of the connection within a plausible
// range (check_data_ranges.cpp); outside it an error names field and value.
void Check_Value_Ranges(Data_Check& k);
// Every catalogue profile with the dimensions of its catalogue entry
// (check_data_catalogue.cpp); a name not in the catalogue is an error.
void Check_Catalogue_Profiles(Data_Check& k);
// After a range fault: only the catalogue rows the profiles name, a damaged
// one named as such (the implausible values may have come from it).
void Check_Catalogue_Rows(Data_Check& k);
// The relations a connection needs once the values are derived
// (check_data_ranges.cpp): bolts inside the plies they connect (end plates,
// flange angles, cover plates, the tension plate), a bolt row where one is
// needed.  (Check_Value_Ranges checks that a flange holds the web and its
// root radii, on the sections as given.)
void Check_Geometry_Relations(Data_Check& k);
void Check_Bolt_Rows(Data_Check& k, Joint_Side& s);                // rows of an end plate
void Check_Rows_In_Overhangs(Data_Check& k, Joint_Side& s);        // end plates
void Check_Column_End(Data_Check& k);                              // e1' of the used sides
void Check_Intermediate_Stiffeners(Data_Check& k, Joint_Side& s);  // per used side
void Check_Intermediate_Overlap(Data_Check& k);                    // two-sided
void Check_Column_Stiffener_Positions(Data_Check& k);
void Check_Intermediate_Positions(Data_Check& k);
void Check_Column_Web_Plate_Length(Data_Check& k);
// Backing plates no longer than the clear space between the column
// stiffeners their rows lie between (check_data_ranges.cpp), once the
// stiffener positions are derived.
void Check_Backing_Plates_Between_Stiffeners(Data_Check& k);
void Check_Beam_Stiffener_Distances(Data_Check& k);
void Check_Beam_Web_Plates(Data_Check& k);
void Check_Bolt_Distances(Data_Check& k);
