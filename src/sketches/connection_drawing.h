// Drawings of a single bolted and a single welded connection, each a graphic
// block of its own in the print list, to scale 1:n (n = 0: the largest scale
// that fits the page).  A connection whose input check reports a fault
// draws nothing, not even the graphic block.
#pragma once

#include <cstdint>
#include <cstdio>

#include "parts/bolt.h"

struct Weld_Connection;
struct Bolted_Connection;

// The cross-section of the two plates with the weld (fillet and butt welds)
// or the plan of the lapped plates with the hole or slot (plug and slot
// welds).
void Plot_Welded_Connection(const Weld_Connection* connection, FILE* file, double n);

// ---- Bolted connection ---------------------------------------------------------------
//
// The bolted connection record and its input check belong to the checks of
// single connections, which build on the sketches.  The drawing therefore
// declares what it reads of the record, and the checks register, once at
// start-up, the reader of those values and the input check.

// What the drawing reads of a bolted connection (mm).
struct Bolted_Drawing_Input {
    Bolt bolt;
    double t1 = 0.0;      // plate 1 (eye bar 1)
    double t2 = 0.0;      // plate 2 (each eye bar 2 / outer plate)
    double t_pack = 0.0;  // packing plate, 0 without
    uint32_t flags = 0;   // 0x8 thread in the shear plane, 0x800 / 0x10000 plate 2 / 1 unverified
    double e1_1 = 0.0, e1_2 = 0.0, e2 = 0.0, p1 = 0.0;
    int shear_planes = 1;
    double eye_bar_gap = 0.0;  // clearance between the eye bars of a pin
    int eye_bar_geometry = 0;  // above 0: the plan view of the eye bar is drawn
};

inline constexpr uint32_t kDraw_Thread_In_Shear_Plane = 0x8;
inline constexpr uint32_t kDraw_Plate2_Unverified = 0x800;
inline constexpr uint32_t kDraw_Plate1_Unverified = 0x10000;

struct Bolted_Connection_Drawing_Hooks {
    // Non-zero when the input is faulty (checked silently).
    int (*check_input)(const Bolted_Connection* connection);
    void (*read)(const Bolted_Connection* connection, Bolted_Drawing_Input* input);
};
void Register_Bolted_Connection_Drawing_Hooks(const Bolted_Connection_Drawing_Hooks& hooks);
// Whether both hooks are registered.
bool Bolted_Connection_Drawing_Hooks_Registered();

// Nothing while no hooks are registered.
void Plot_Bolted_Connection(const Bolted_Connection* connection, FILE* file, double n);
// The drawing of checked values.
void Plot_Bolted_Connection_Input(const Bolted_Drawing_Input* input, FILE* file, double n);
