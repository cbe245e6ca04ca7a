// Complete check of one bolted connection to EN 1993-1-8 (3.4 to 3.13):
// every single check the record asks for in a fixed order, the utilisation
// of each, the largest utilisation u_max and the outcome bits, with the
// derivation in the print list.
#pragma once

#include <cstdint>
#include <cstdio>

#include "checks/bolted_connection.h"

// Bits of Bolted_Connection::outcome.  Bit 0x1 goes with every other bit.
enum : uint32_t {
    kBC_Failed = 0x1,              // any failure or fault; the check's result
    kBC_Shear_Failed = 0x3,        // shear, slip or the M12 rule
    kBC_Tension_Failed = 0x5,      // tension of the fastener
    kBC_Interaction_Failed = 0x7,  // net section, shear and tension
    kBC_Pin_Failed = 0x81,         // bending or tension of a pin
    kBC_Bearing_Failed = 0x101,    // plates, eye bars, resin
    kBC_Geometry_Failed = 0x201,   // an eye bar's geometric requirement
    kBC_Punching_Failed = 0x401,
};

// Runs the input check and every check of the record (a pin: the pin and
// eye-bar sequence), stores the resistances, the utilisations and outcome,
// and with a print list writes the derivation at the detail level (0
// minimal, 1 standard, 2 detailed) and, with forces and closing_verdict,
// the closing verdict.  Returns outcome & 1.  With forces, a connection of
// which no utilisation could be determined (nothing to check, or a check
// left out for a zero resistance under a load) is not determinable:
// u_max = -1 and bit 0x1.
int Check_Bolted_Connection(Bolted_Connection* record, FILE* file, int detail);

// Serviceability of a replaceable pin (EN 1993-1-8 3.13.2, Table 3.10) for
// eye bar 2 (eye_bar 2) or eye bar 1 (any other value); nothing for a
// fastener that is not a pin (0).
// f_h,Rd = 2.5 f_y,min / gamma_M6,ser into f_h_rd_1/2; 1 when negative.
int Pin_Allowable_Bearing_Stress(Bolted_Connection* record, FILE* file, int detail, int eye_bar);
// sigma_h,Ed = 0.591 (E F_Ed,ser (d0 - d) / (d² t))^1/2 into sigma_h_ed_1/2;
// 1 with the value -1 when the input gives no stress.
int Pin_Contact_Bearing_Stress(Bolted_Connection* record, FILE* file, int detail, int eye_bar);
// F_b,Rd,ser = 0.6 d t f_y,min / gamma_M6,ser into f_b_rd_ser_1/2; 1 when
// negative.
int Pin_Bearing_Resistance_SLS(Bolted_Connection* record, FILE* file, int detail, int eye_bar);
