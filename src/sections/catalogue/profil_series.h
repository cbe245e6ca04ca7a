// Built-in name series of rolled profiles and the round-tube tables.
//
// A section description stores a position in a series, so the order of the
// names is part of the data.  Round tubes are named "R" + outer diameter +
// "X" + wall thickness ("R42.4X1.2"); they form one contiguous run of the
// catalogue PROFIL.
#pragma once

inline constexpr int PROFILE_SERIES_COUNT = 13;  // series 1 to 13

struct Profile_Name_Series {
    int count;
    const char* const* names;
};

// Series s (1 to 13); entry 0 is empty.
extern const Profile_Name_Series Profile_Name_Series_Table[PROFILE_SERIES_COUNT + 1];

// Name i (0 to count - 1) of series s, or NULL outside the series.
const char* Profile_Series_Name(int series, int index);

inline constexpr int TUBE_DIAMETER_COUNT = 55;
inline constexpr int TUBE_THICKNESS_COUNT = 38;

// Wall thicknesses, four characters, right-aligned, one decimal (mm).
extern const char Tube_Thickness_Table[TUBE_THICKNESS_COUNT][5];

// Outer diameters, six characters, right-aligned, one decimal (mm), with the
// first and last index of their wall thicknesses.
struct Tube_Diameter {
    char text[7];
    int first;
    int last;
};
extern const Tube_Diameter Tube_Diameter_Table[TUBE_DIAMETER_COUNT];

// Appends the 55 diameter texts, or the thickness texts of one diameter's
// range in order, to a sheet's choice list in a colour index.  A diameter
// index outside 0..54 adds nothing.
void Fill_Tube_Diameter_List(int list, int colour);
void Fill_Tube_Thickness_List(int diameter, int list, int colour);

// The catalogue name of tube (diameter index, thickness index), as stored in
// PROFIL with its trailing blanks, into name_out (at least 16 bytes); " ??? "
// when the pair is outside the tables, the tube is not in the catalogue or
// the catalogue cannot be read.
void Find_Tube_Profile_Name(int diameter, int thickness, char* name_out);

// Splits a tube name into the diameter index, the position within that
// diameter's thickness range and the thickness index.  1 when found; 0 with
// -1 in every output that was not found.
int Parse_Tube_Name(const char* name, int* diameter_out, int* position_out, int* thickness_out);

// Clamps a diameter index to 0..54 and the thickness index into the
// diameter's range; position = thickness index - first index of the range.
void Clamp_Tube_Choice(int* diameter_io, int* thickness_io, int* position_out);

// The readable tube name "R<D>X<t>" of a table pair (no blanks), into out of
// `size` bytes.  0 when the pair is outside the tables.
int Tube_Name_Of(int diameter, int thickness, char* out, int size);
