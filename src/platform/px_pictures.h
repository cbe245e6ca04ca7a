// Pictures of the window environment.
//
// The callers name pictures as the environment's bitmap files
// ("Buttons.bmp", "NAD\\EuroFlags.bmp", a path under DATA).  The build draws
// our own pictures from the readable sources in data/sources/pictures.txt
// and writes them as PNG files under DATA/pictures, with the cell geometry
// the callers use.  A name resolves to DATA/pictures/<name>: separators
// become '/', letters lower case, the extension ".png"; a leading DATA
// directory is dropped.  Names with "..", a drive, or characters other than
// letters, digits, '_', '-', '.', '/' and blanks resolve to nothing.
#pragma once

#include <string>

// The PNG file of a picture name; empty when DATA is not set or the name is
// not a picture name.
std::string Px_Picture_Path(const char* name);

// The relative file name of a picture name ("nad/euroflags.png"); empty when
// it is not a picture name.
std::string Px_Picture_File(const char* name);
