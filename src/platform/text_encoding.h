// Outside text of an unknown encoding (a title file, a command-line
// argument) into code page 850, the encoding of all text in this system.
//
// A byte-order mark tells UTF-16 (little or big endian) or UTF-8; a text
// without one that is valid UTF-8 and holds a byte above 0x7F is taken as
// UTF-8 too.  Every other text is code page 850 already, as the environment
// writes it, and is kept byte for byte.  A character that code page 850
// lacks becomes '?' and is counted; a text with a byte-order mark that does
// not decode is refused.
#pragma once

#include <string>
#include <string_view>

struct Cp850_Text {
    std::string text;                       // code page 850 bytes
    const char* encoding = "Codepage 850";  // what the text was taken as
    int replaced = 0;                       // characters code page 850 lacks, each now '?'
    char32_t first_replaced = 0;            // the first of them
    bool refused = false;                   // a byte-order mark whose text does not decode
};

Cp850_Text To_Code_Page_850(std::string_view bytes);
