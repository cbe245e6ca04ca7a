// Symbol bytes of the screen and print-list fonts.
//
// The dialogs, the annex pages, the sketches and the print list write Greek
// letters and a few signs as single bytes of code page 850 whose own
// characters (box lines, rare accented letters) no German text uses.  The
// screen, the print-list viewer and the plot renderer draw them as these
// symbols, from this one table (docs/print-list-format.md lists it too);
// every other byte is drawn as its code page 850 character.  The widths stay
// those of the bytes (text_metrics.h).
//
//   0x87 ç  ⊥  (perpendicular)
//   0x88 ê  →  (leads to)     0xB8 ©  ψ            0xCB ╦  ρ
//   0x89 ë  ‰  (per mille)    0xBA ║  α            0xCC ╠  σ
//   0x8C î  ⌀  (diameter)     0xBB ╗  β            0xD0 ð  ω
//   0xA2 ó  χ                 0xBC ╝  χ            0xD1 Ð  ξ
//   0xA3 ú  Δ                 0xBD ¢  α            0xD6 Í  τ
//   0xA5 Ñ  Φ                 0xBE ¥  ε            0xDA ┌  φ
//   0xB0 ░  θ                 0xC0 └  γ            0xE0 Ó  α
//   0xB2 ▓  Σ  (sum)          0xC1 ┴  η            0xEC ý  ∞
//                             0xC5 ┼  λ            0xF2 ‗  ≥
//                             0xC6 ã  μ            0xF3 ¾  ≤
//                             0xC7 Ã  ν            0xFA ·  ³
//                             0xC9 ╔  π            0xF7 ¸  ≈  (approximately)
#pragma once

// The character drawn for a byte of a screen text.
char32_t Px_Screen_Char(unsigned char byte);
