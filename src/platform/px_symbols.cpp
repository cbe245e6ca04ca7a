/*
 * Maps a screen byte to the Unicode character drawn for it. The switch holds the bytes that stand
 * for symbols, and the rest go to the code page 850 table; no state is kept, so the result depends
 * on the byte alone.
 */
#include "platform/px_symbols.h"

#include "platform/cp850.h"  // header-only table of the code page

char32_t Px_Screen_Char(unsigned char byte) {
    switch (byte) {
        case 0x88:
            return U'\u2192';
        case 0x89:
            return U'\u2030';
        case 0x87:
            return U'\u22A5';
        case 0x8C:
            return U'\u2300';
        case 0xA2:
            return U'\u03C7';
        case 0xA3:
            return U'\u0394';
        case 0xA5:
            return U'\u03A6';
        case 0xB0:
            return U'\u03B8';
        case 0xB2:
            return U'\u03A3';
        case 0xB8:
            return U'\u03C8';
        case 0xBA:
            return U'\u03B1';
        case 0xBB:
            return U'\u03B2';
        case 0xBC:
            return U'\u03C7';
        // The mapping cannot be reversed: 0xBA, 0xBD and 0xE0 all give alpha, as 0xA2 and 0xBC
        // both give chi.
        case 0xBD:
            return U'\u03B1';
        case 0xBE:
            return U'\u03B5';
        case 0xC0:
            return U'\u03B3';
        case 0xC1:
            return U'\u03B7';
        case 0xC5:
            return U'\u03BB';
        case 0xC6:
            // The Greek letter mu, not the micro sign U+00B5 that code page 850 has at 0xE6, so a
            // comparison of the results tells them apart.
            return U'\u03BC';
        case 0xC7:
            return U'\u03BD';
        case 0xC9:
            return U'\u03C0';
        case 0xCB:
            return U'\u03C1';
        case 0xCC:
            return U'\u03C3';
        case 0xD0:
            return U'\u03C9';
        case 0xD1:
            return U'\u03BE';
        case 0xD6:
            return U'\u03C4';
        case 0xDA:
            return U'\u03C6';
        case 0xE0:
            return U'\u03B1';
        case 0xEC:
            return U'\u221E';
        case 0xF2:
            return U'\u2265';
        case 0xF3:
            return U'\u2264';
        case 0xF7:
            return U'\u2248';
        case 0xFA:
            return U'\u00B3';
        // ASCII ends here, since the lowest byte with a case is 0x87.
        default:
            return cp850::To_Unicode(byte);
    }
}
