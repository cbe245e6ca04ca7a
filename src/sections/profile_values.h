// Section values of profiles: catalogue, parametric and solid sections and
// sections of the cross-section program, built into the one global
// thin-walled model.  The last request is kept as a key, so that the many
// checks of one member that ask for the same section do not recalculate it.
#pragma once

#include <cstdint>

// Bits 2, 4, 8, 16: catalogue values replace the calculated axes and moduli,
// I_T, I_w and the plastic moduli; bits 0x2000, 0x4000, 0x8000, 0x10000:
// the shape formulas supply them for parametric sections.  The part records
// set 0x1e01e.
extern int32_t Catalogue_Value_Mask;

// Forgets the kept request, so that the next request recomputes.  Every user
// of the global thin-walled model other than the profile request calls it
// after use (the cache cannot see who else built the model).
void Reset_Profile_Key();
