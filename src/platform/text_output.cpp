#include "platform/text_output.h"

#include "foundation/cp850.h"  // header-only table; the platform links no later module

void Write_Cp850_As_Utf8(FILE* out, std::string_view text) {
    for (unsigned char b : text) {
        char32_t cp = cp850::To_Unicode(b);
        if (cp < 0x80) {
            std::fputc(int(cp), out);
        } else if (cp < 0x800) {
            std::fputc(0xC0 | int(cp >> 6), out);
            std::fputc(0x80 | int(cp & 0x3F), out);
        } else {
            std::fputc(0xE0 | int(cp >> 12), out);
            std::fputc(0x80 | int((cp >> 6) & 0x3F), out);
            std::fputc(0x80 | int(cp & 0x3F), out);
        }
    }
}
