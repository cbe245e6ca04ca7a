// The basic components of EN 1993-1-8 (Table 6.1) and the program's own
// 15, 19 and 20 in one table, one row each: what the component method, the
// component list and the printed resistance table read about a component.
// A new basic component is its row here and its adapter (method/adapters/).
#pragma once

#include <array>

#include "components/basic_component.h"
#include "components/joint_model/joint_records.h"

struct Component_Context;

// The connection cases a component serves, as bits.
enum : unsigned {
    kCase_Welded = 1u << 0,
    kCase_Welded_Splice = 1u << 1,
    kCase_End_Plate = 1u << 2,
    kCase_End_Plate_Splice = 1u << 3,
    kCase_Flange_Angles = 1u << 4,
};

// The case bit of a connection kind (beam splice or not); 0 for cover
// plates, which take every component the list admits.
constexpr unsigned Connection_Case(int kind, bool splice) {
    switch (kind) {
        case kConnection_Welded:
            return splice ? kCase_Welded_Splice : kCase_Welded;
        case kConnection_End_Plate:
            return splice ? kCase_End_Plate_Splice : kCase_End_Plate;
        case kConnection_Flange_Angles:
            return kCase_Flange_Angles;
        default:
            return 0;
    }
}

// The zone of the joint a component belongs to (EN 1993-1-8 6.2.7.2).
enum class Component_Zone { kShear, kCompression, kTension, kPlate_Or_Weld };

// What a component's own condition reads: the joint, the side, its result
// block, the component of the compression flange (kGk_Beam_Flange_Compression
// or kGk_Haunched_Beam) and whether the weld component applies.
struct Component_Condition {
    const Joint_Record& joint;
    const Joint_Side& s;
    const Joint_Result_Side& rs;
    int cf;
    bool weld19;
};

struct Basic_Component {
    int k;      // the number printed "Gk %d"
    int order;  // place in the computation order (from 0)
    const char* name;
    const char* brief;
    int (*adapter)(Component_Context&);
    unsigned selectable;  // cases it may be chosen for (selection, printed list)
    unsigned admissible;  // cases the component list may take it for
    Component_Zone zone;
    // Whether the side needs it (the list and the printed list of the
    // connection's components); null: always.
    bool (*own_condition)(const Component_Condition&);
    // The single resistance of the printed table and its symbol; null where
    // the table prints a sum of rows or a form of its own.
    double (*resistance)(const Joint_Result_Side&);
    const char* symbol;
};

inline constexpr int kBasic_Component_Count = 15;

// The rows by number.
const std::array<Basic_Component, kBasic_Component_Count>& Basic_Components();

// The row of component k; null when k is no basic component.
const Basic_Component* Basic_Component_Of(int k);

// The component numbers in computation order: 3 takes its effective width
// from the effective lengths of 4, as 8 does from 5.
const std::array<int, kBasic_Component_Count>& Component_Order();

// Name of component k (short form: short_form != 0), "Grundkomponente k"
// for a number without a row; the texts share one buffer.
const char* Component_Name(int k, int short_form);

// The component of the compression flange: the haunched beam for a haunch
// in compression (not mirrored, or haunched at both flanges), else the beam
// flange.
int Compression_Flange_Component(const Joint_Result_Side& rs);

// The weld component applies to a haunched or inclined beam with the
// simplified weld method.
bool Weld_Component_Applies(const Joint_Record& joint, const Joint_Result_Side& rs);

// Component k may be chosen for the connection; the list may take it (a
// cover-plate splice takes every one); it needs the side (no own condition
// or one that holds); it belongs to the tension zone.
bool Component_Selectable(int k, int kind, bool splice);
bool Component_Admissible(int k, int kind, bool splice);
bool Component_Needed(int k, const Component_Condition& v);
bool Tension_Zone_Component(int k);
// Component k belongs to the zone.
bool In_Zone(int k, Component_Zone zone);
