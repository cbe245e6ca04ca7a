/*
 * Holds the fixed table of the basic components and answers the questions the joint method asks
 * about them. Each row ties a component's number to its texts, its compute function, the
 * connection cases it may be chosen at or is taken at, its zone and, where it has them, a
 * condition of its own and a way to read its resistance. The queries find the row through one
 * lookup by number and test a single property of it, so an unknown number gives a null row and the
 * answer false. The table is constant; the index and the order list are derived from it on first
 * use.
 */
#include "method/basic_component_table.h"

#include <algorithm>
#include <cstdio>

#include "method/component_context.h"
#include "platform/cp850.h"

namespace {

// The case masks are sets of bits, so a component fits a connection when its mask and the
// connection's case share a bit. This one leaves out both kinds of splice, and the column
// components use it.
constexpr unsigned kWelded_Plate_Angles = kCase_Welded | kCase_End_Plate | kCase_Flange_Angles;
constexpr unsigned kEnd_Plates = kCase_End_Plate | kCase_End_Plate_Splice;
constexpr unsigned kBolted = kEnd_Plates | kCase_Flange_Angles;
constexpr unsigned kWelded_And_End_Plates = kCase_Welded | kCase_Welded_Splice | kEnd_Plates;
// The beam flange in compression and the haunch: not at a welded splice.
constexpr unsigned kFlange_Compression = kCase_Welded | kEnd_Plates;

bool Welded(const Component_Condition& v) {
    return v.s.connection_kind == kConnection_Welded;
}

// The Gk 7 row uses the negation of this condition and the Gk 20 row the condition itself, so for
// a given side exactly one of the two is needed. A change here moves both.
bool Haunch_In_Compression(const Component_Condition& v) {
    return v.rs.beam.has_haunch && v.cf == kGk_Haunched_Beam;
}

// Bolts in shear and bearing follow the shear option of the welds.
bool Shear_Taken(const Component_Condition& v) {
    // At a welded connection this is false whatever the shear option says.
    return v.joint.welds_with_shear != 0 && !Welded(v);
}

using Z = Component_Zone;
using V = const Component_Condition&;
using R = const Joint_Result_Side&;

// The number after the component is its place in the computing order, not its row here: the column
// flange stands in the fourth row but has place 2, before the column web in tension with place 3.
// The places must run from 0 without gap or repetition, since Component_Order uses them as array
// indices. Of the two case masks the first tells where a component may be chosen, the second where
// the list takes it. A null condition means the component is needed without further test.
const std::array<Basic_Component, kBasic_Component_Count> kRows = {{
    {kGk_Column_Web_Panel, 0, "Stützenstegfeld mit Schubbeanspruchung"_cp,
     "Stützenstegfeld mit Schub"_cp, Column_Web_Panel_Compute, kWelded_Plate_Angles,
     kWelded_Plate_Angles, Z::kShear,
     [](V v) { return v.joint.component_scope != 0 || v.joint.column_web_panel != 0; },
     [](R rs) { return rs.V_wp_Rd; }, "V╬\\wp,Rd╬r"_cp},
    {kGk_Column_Web_Compression, 1, "Stützensteg mit Querdruckbeanspruchung"_cp,
     "Stützensteg mit Querdruck"_cp, Column_Web_Compression_Compute, kWelded_Plate_Angles,
     kWelded_Plate_Angles, Z::kCompression, nullptr, [](R rs) { return rs.F_c_wc_Rd_lower; },
     "F╬\\c,w,Rd╬r"_cp},
    {kGk_Column_Web_Tension, 3, "Stützensteg mit Querzugbeanspruchung"_cp,
     "Stützensteg mit Querzug"_cp, Column_Web_Tension_Compute, kWelded_Plate_Angles,
     kWelded_Plate_Angles, Z::kTension, nullptr, [](R rs) { return rs.F_t_wc_Rd; },
     "F╬\\t,wc,Rd╬r"_cp},
    {kGk_Column_Flange, 2, "Stützenflansch mit Biegung"_cp, "Stützenflansch mit Biegung"_cp,
     Column_Flange_Compute, kWelded_Plate_Angles, kWelded_Plate_Angles, Z::kTension,
     [](V v) { return !Welded(v) || v.joint.connection.column.stiffeners < 1; },
     [](R rs) { return rs.fc.F_t_Rd; }, "F╬\\fc,Rd╬r"_cp},
    {kGk_End_Plate, 4, "Stirnblech mit Biegung"_cp, "Stirnblech mit Biegung"_cp, End_Plate_Compute,
     kEnd_Plates, kEnd_Plates, Z::kTension, nullptr, nullptr, nullptr},
    {kGk_Flange_Cleat, 5, "Flanschwinkel mit Biegung"_cp, "Flanschwinkel mit Biegung"_cp,
     Flange_Cleat_Compute, kCase_Flange_Angles, kCase_Flange_Angles, Z::kTension, nullptr, nullptr,
     nullptr},
    {kGk_Beam_Flange_Compression, 6, "Trägerflansch und -steg mit Druckbeanspruchung"_cp,
     "Trägerflansch und -steg mit Druck"_cp, Beam_Flange_Compression_Compute,
     kWelded_And_End_Plates, kFlange_Compression, Z::kCompression,
     [](V v) { return !Haunch_In_Compression(v); }, [](R rs) { return rs.F_c_fb_Rd_lower; },
     "F╬\\c,f,Rd╬r"_cp},
    {kGk_Beam_Web_Tension, 7, "Trägersteg mit Zugbeanspruchung"_cp, "Trägersteg mit Zug"_cp,
     Beam_Web_Tension_Compute, kEnd_Plates, kEnd_Plates, Z::kTension, nullptr, nullptr, nullptr},
    // The plate is computed by the components that need it, never from
    // the list; it may still be chosen at a welded connection.
    {kGk_Plate, 8, "Blech mit Zug-, Druck- oder Schubbeanspruchung"_cp,
     "Blech mit Zug, Druck oder Schub"_cp, Plate_Tension_Compute,
     kCase_Welded | kCase_Welded_Splice, 0, Z::kPlate_Or_Weld, [](V) { return false; }, nullptr,
     nullptr},
    {kGk_Bolts_Tension, 9, "Schrauben mit Zugbeanspruchung"_cp, "Schrauben mit Zug"_cp,
     Bolts_Tension_Compute, kBolted, kBolted, Z::kTension, nullptr, nullptr, nullptr},
    {kGk_Bolts_Shear, 10, "Schrauben mit Abscherbeanspruchung"_cp, "Schrauben mit Abscheren"_cp,
     Bolts_Shear_Compute, kBolted, kBolted, Z::kShear, Shear_Taken, nullptr, nullptr},
    {kGk_Plate_Bearing, 11, "Blech mit Lochleibungsbeanspruchung"_cp, "Blech mit Lochleibung"_cp,
     Plate_Bearing_Compute, kBolted, kBolted, Z::kShear, Shear_Taken, nullptr, nullptr},
    // Selectable at every end plate, taken by the list only at a splice.
    {kGk_Separation_Layer, 14, "Stirnblech mit thermischer Trennschicht"_cp,
     "Stirnblech mit Trennschicht"_cp, Separation_Layer_Compute, kEnd_Plates,
     kCase_End_Plate_Splice, Z::kCompression, [](V v) { return v.s.has_thermal_layer != 0; },
     [](R rs) { return rs.F_c_e_Rd; }, "F╬\\c,e,Rd╬r"_cp},
    {kGk_Weld, 12, "Schweißnaht"_cp, "Schweißnaht"_cp, Weld_Compute, kWelded_And_End_Plates,
     kWelded_And_End_Plates, Z::kPlate_Or_Weld, [](V v) { return v.weld19; }, nullptr, nullptr},
    {kGk_Haunched_Beam, 13, "Gevouteter Träger mit Druckbeanspruchung"_cp,
     "Gevouteter Träger mit Druck"_cp, Haunched_Beam_Compression_Compute, kWelded_And_End_Plates,
     kFlange_Compression, Z::kCompression, Haunch_In_Compression,
     [](R rs) { return rs.F_c_v_Rd_lower; }, "F╬\\c,v,Rd╬r"_cp},
}};

}  // namespace

const std::array<Basic_Component, kBasic_Component_Count>& Basic_Components() {
    return kRows;
}

// Numbers from 0 to 31 are answered from an index, others by a search through the rows; a number
// without a row gives nullptr, which callers must test.
const Basic_Component* Basic_Component_Of(int k) {
    // The rows by their number (each combination asks for every row).
    constexpr int kNumbers = 32;
    // Built once, on the first call. The pointers stay valid because the rows are constant and
    // live as long as the program.
    static const auto by_number = [] {
        std::array<const Basic_Component*, kNumbers> rows{};
        // If two rows had the same number the first would win, as it does in the search below.
        for (const Basic_Component& b : kRows)
            if (b.k >= 0 && b.k < kNumbers && !rows[size_t(b.k)]) rows[size_t(b.k)] = &b;
        return rows;
    }();
    if (k >= 0 && k < kNumbers) return by_number[size_t(k)];
    for (const Basic_Component& b : kRows)
        if (b.k == k) return &b;
    return nullptr;
}

// Turns the places of the rows into a list of component numbers: entry 2 is the column flange,
// entry 3 the column web in tension. A repeated place would overwrite one component and leave a 0
// at the place not filled.
const std::array<int, kBasic_Component_Count>& Component_Order() {
    static const std::array<int, kBasic_Component_Count> order = [] {
        std::array<int, kBasic_Component_Count> o{};
        for (const Basic_Component& b : kRows) o[size_t(b.order)] = b.k;
        return o;
    }();
    return order;
}

// The text lies in one static buffer that the next call overwrites, so two names in the same print
// call would come out alike; copy the first before asking for the second. Texts beyond 63 bytes
// are cut, and an unknown number gets a generic name.
const char* Component_Name(int k, int short_form) {
    static char buffer[64];
    const Basic_Component* b = Basic_Component_Of(k);
    if (b)
        std::snprintf(buffer, sizeof buffer, "%s", short_form ? b->brief : b->name);
    else
        std::snprintf(buffer, sizeof buffer, "Grundkomponente %d", k);
    return buffer;
}

// A haunch on one flange only counts where the side is not mirrored; on a mirrored side the plain
// beam flange, Gk 7, is the component in compression.
int Compression_Flange_Component(const Joint_Result_Side& rs) {
    if (!rs.beam.has_haunch) return kGk_Beam_Flange_Compression;
    return (rs.beam.haunch_both_flanges || !rs.mirrored) ? kGk_Haunched_Beam
                                                         : kGk_Beam_Flange_Compression;
}

// Both parts must hold: a haunch or an inclination alone is not enough without weld method 1.
bool Weld_Component_Applies(const Joint_Record& joint, const Joint_Result_Side& rs) {
    return (rs.beam.has_haunch || rs.beam.inclined) && joint.weld_method == 1;
}

bool Component_Selectable(int k, int kind, bool splice) {
    const Basic_Component* b = Basic_Component_Of(k);
    return b && (b->selectable & Connection_Case(kind, splice)) != 0;
}

// Unlike Component_Selectable, a connection case of 0 admits every known component here, while
// there it selects none. The separation layer shows the other difference: at an end plate without
// splice it is selectable but not admissible.
bool Component_Admissible(int k, int kind, bool splice) {
    const Basic_Component* b = Basic_Component_Of(k);
    const unsigned c = Connection_Case(kind, splice);
    return b && (c == 0 || (b->admissible & c) != 0);
}

// Tests only the row's own condition and not the connection case, which is Component_Admissible's
// part.
bool Component_Needed(int k, const Component_Condition& v) {
    const Basic_Component* b = Basic_Component_Of(k);
    return b && (!b->own_condition || b->own_condition(v));
}

bool In_Zone(int k, Component_Zone zone) {
    const Basic_Component* b = Basic_Component_Of(k);
    return b && b->zone == zone;
}

bool Tension_Zone_Component(int k) {
    return In_Zone(k, Component_Zone::kTension);
}
