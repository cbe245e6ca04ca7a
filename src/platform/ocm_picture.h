// Pictures of the font folder: the explanatory line drawings that a print
// list places by name ("%FONT%\<name>.ocm" in a graphic block).
//
// The build compiles them from their readable source
// (data/sources/font-pictures.txt) into DATA/fonts/<name>.ocm.  The file is
// little-endian binary:
//
//   "OCM1"                          magic
//   u16 width, u16 height           picture size in 0.1 mm (10..3000)
//   u16 count                       number of elements (0..kOcm_Max_Elements)
//   count elements, each            u8 kind, u8 colour (0..3), then by kind:
//     1 line     u8 style (1..4), i16 x1 y1 x2 y2
//     2 arc      u8 style, i16 cx cy, u16 r (1..6000), i16 a0 a1 (degrees,
//                anticlockwise from a0 to a1, each -720..720)
//     3 polygon  u8 n (3..kOcm_Max_Points), n x (i16 x, i16 y); filled
//     4 text     i16 x y, u8 height (0.1 mm, 10..100), u8 align (0..8),
//                u8 n (1..kOcm_Max_Text), n bytes, u8 m (0..kOcm_Max_Text),
//                m bytes of the subscript (code page 850, 0x20 and above)
//
// Coordinates are in 0.1 mm from the bottom left corner, y upwards, and lie
// within the picture (an arc's centre too).  Styles: 1 thin, 2 medium,
// 3 thick (members), 4 thin dash-dot (system axes).  Colours: 0 black,
// 1 red (forces), 2 blue (lever arms and distances), 3 grey.  Alignment:
// align % 3 is 0 left, 1 centre, 2 right of the point; align / 3 is 0 the
// base line on the point, 1 centred on it, 2 hanging from it.  Nothing
// follows the last element.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

inline constexpr int kOcm_Max_Size = 3000;  // 30 cm
inline constexpr int kOcm_Max_Elements = 2000;
inline constexpr int kOcm_Max_Points = 64;
inline constexpr int kOcm_Max_Text = 40;
inline constexpr long kOcm_Max_File = 64 * 1024;  // bytes

enum Ocm_Kind : int { kOcm_Line = 1, kOcm_Arc = 2, kOcm_Polygon = 3, kOcm_Text = 4 };

struct Ocm_Element {
    int kind = kOcm_Line;
    int colour = 0;
    int style = 1;                // lines and arcs
    std::vector<int> xy;          // line: x1 y1 x2 y2; arc: cx cy; polygon: points; text: x y
    int r = 0, a0 = 0, a1 = 0;    // arc
    int height = 0, align = 0;    // text
    std::string text, subscript;  // text (code page 850)
};

struct Ocm_Picture {
    int width = 0, height = 0;  // 0.1 mm
    std::vector<Ocm_Element> elements;
};

// Reasons of Ocm_Read; 0 is a sound picture.
enum : int {
    kOcm_Ok = 0,
    kOcm_Unreadable,  // no file, or larger than kOcm_Max_File
    kOcm_Bad_Magic,
    kOcm_Bad_Size,     // width, height or count out of range
    kOcm_Cut,          // the data ends inside an element
    kOcm_Bad_Element,  // unknown kind, colour, style, alignment or count
    kOcm_Outside,      // a coordinate outside the picture
    kOcm_Bad_Text,     // a text byte below 0x20
    kOcm_Trailing      // bytes after the last element
};

// Reads the bytes of a picture; on any fault *picture is left empty and
// the reason returned.
int Ocm_Read(const unsigned char* data, std::size_t size, Ocm_Picture* picture);
// The same from a file.
int Ocm_Read_File(const char* path, Ocm_Picture* picture);
// The bytes of a picture; false when it would not read back (a value out of
// range), the bytes then being incomplete.
bool Ocm_Write(const Ocm_Picture& picture, std::string* bytes);

// The file of a font-folder picture named in a print list: the name's last
// path component ("%FONT%\schnittgroessen_1r.ocm" gives
// "schnittgroessen_1r.ocm") under DATA/fonts.  Empty when DATA is not set
// or the name holds other characters than letters, digits, '_', '-' and
// one '.'.  The extension is taken in lower case ("DURCHM.OCM" gives
// "DURCHM.ocm"), as the picture compiler writes it.
std::string Ocm_Font_Path(const char* name);
