/*
 * Converts the whole text in memory, then writes it at once.
 */
#include "platform/text_output.h"

#include "platform/cp850.h"

void Write_Cp850_As_Utf8(FILE* out, std::string_view text) {
    const std::string utf8 = cp850::To_Utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), out);
}
