// Writes the example positions of examples/: for each one the position
// title file and the input file, the joint written by Joint_Write with the
// project's annex key after it, as the program saves a position.
//
//   make_examples <examples folder>
//
// Needs DATA (the profile catalogues).  Each example is a designer's joint
// with catalogue profiles, real plate and bolt sizes and factored loads
// (ULS, EN 1990 6.10) at the connection face.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "annex/nad_project.h"
#include "components/joint_model/joint_records.h"
#include "joint/check_data.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "joint/splice_sets.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/profile_file.h"
#include "parts/steel_profile.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"

namespace {

constexpr int kS235 = 0;
constexpr int kS355 = 2;
constexpr int kM20 = 6;  // Bolt::size 6 = M20, 8 = M24
constexpr int kM24 = 8;

void Grade(Material* m, int grade) {
    Material_Init_Default(m);
    m->grade = grade;
}

// Every part of the joint of one grade and every bolt of one size (the
// page's "einheitliche Stahlsorte" and "einheitliche Schrauben").
void Uniform(Joint_Record* j, int grade, int bolt_size) {
    j->uniform_grade = 1;
    Grade(&j->uniform_material, grade);
    j->uniform_bolts = 1;
    Bolt_Init_Default(&j->uniform_bolt);
    j->uniform_bolt.size = bolt_size;
    Bolt_Check(&j->uniform_bolt, nullptr, 0);  // d, A_s, ... of the size
}

void Profile(Steel_Profile* p, int type, const char* name, int grade) {
    Init_Profile(p);
    p->type = type;
    if (Set_Profile_From_Library(p, name) != 0)
        std::fprintf(stderr, "make_examples: profile %s not in the catalogue\n", name);
    Grade(&p->material, grade);
}

void Bolts(Joint_Side* s, int size) {
    Bolt_Init_Default(&s->bolt);
    s->bolt.size = size;
    Bolt_Check(&s->bolt, nullptr, 0);
}

// Rows of an end plate from the top edge: positions of rows 2.. relative to
// row 1 as pitches; every row with two bolts.
void Rows(Joint_Side* s, double first_edge, std::initializer_list<double> pitches, int tension,
          int shear) {
    s->first_row_edge = first_edge;
    int n = 1;
    for (double p : pitches) s->row_pitches[n++ - 1] = p;
    s->row_count = n;
    s->bolts_per_row = 2;
    for (int i = 0; i < n; ++i) s->row_bolts[i] = 2;
    s->tension_rows_top = tension;
    s->tension_rows_bottom = 1;
    s->shear_rows_top = 1;
    s->shear_rows_bottom = shear;
}

void Load(Joint_Record* j, int combination, const char* name, int section, double N_kN,
          double M_kNm, double V_kN) {
    Load_Combination& l = Loads_Array_In_Force(&j->loads)[combination];
    std::snprintf(l.name, sizeof l.name, "%s", name);
    l.forces[3 * section] = N_kN * 1e3;
    l.forces[3 * section + 1] = M_kNm * 1e6;
    l.forces[3 * section + 2] = V_kN * 1e3;
}

struct Example {
    const char* folder;
    int application;
    const char* number;
    const char* title;
    void (*build)(Joint_Record*);
};

// Roof beam IPE 400 to an HE 300 B column, extended end plate 25 mm,
// four rows M24 10.9, S355; hogging moment at the face.
void End_Plate(Joint_Record* j) {
    Uniform(j, kS355, kM24);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = kSide_Right;
    Profile(&c.column.profile, kType_I, "HE300B", kS355);
    Joint_Side& s = c.right;
    s.connection_kind = kConnection_End_Plate;
    Profile(&s.beam.profile, kType_I, "IPE400", kS355);
    s.end_plate.t = 25.0;
    s.end_plate.b = 220.0;
    Grade(&s.end_plate.material, kS355);
    s.end_plate_top = 90.0;
    s.end_plate_bottom = 25.0;
    Bolts(&s, kM24);
    s.edge_e2 = 50.0;
    Rows(&s, 45.0, {100.0, 110.0, 170.0}, 3, 2);
    s.weld_flange_top.a = s.weld_flange_bottom.a = 8.0;
    s.weld_web.a = 5.0;
    Loads_Alloc(&j->loads, 2, kLoads_Face_Plane);
    Load(j, 0, "LK1 Eigengewicht+Schnee", 0, 0.0, 185.0, 140.0);
    Load(j, 1, "LK2 Eigengewicht+Wind", 0, 25.0, 120.0, 95.0);
}

// Pitched roof beam IPE 330 (S235) rising at 12 degrees to an HE 300 B
// column (S355), extended end plate 25 mm (S355, vertical, on the column
// flange), three rows of M24 10.9; hogging moment at the face: the
// compressed lower beam flange limits the moment resistance.  Fillet welds
// on both sides of the flanges a = 8 mm (within 0.7 t_f = 8.05 mm) and at
// the web a = 4 mm; the flange welds under the inclined flange forces
// carry the largest utilisation, so the moment stays below what the
// flange would allow.
void Inclined_End_Plate(Joint_Record* j) {
    Uniform(j, kS355, kM24);
    j->uniform_grade = 0;  // the beam of S235
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = kSide_Right;
    Profile(&c.column.profile, kType_I, "HE300B", kS355);
    Joint_Side& s = c.right;
    s.connection_kind = kConnection_End_Plate;
    Profile(&s.beam.profile, kType_I, "IPE330", kS235);
    s.beam.beam_angle = s.beam.haunch_angle = 12.0;
    s.end_plate.t = 25.0;
    s.end_plate.b = 200.0;
    Grade(&s.end_plate.material, kS355);
    s.end_plate_top = 90.0;
    s.end_plate_bottom = 25.0;
    Bolts(&s, kM24);
    s.edge_e2 = 45.0;  // gauge w = 110 mm, clear of the column's root radii
    Rows(&s, 45.0, {100.0, 200.0}, 2, 1);
    s.weld_flange_top.a = s.weld_flange_bottom.a = 8.0;
    s.weld_web.a = 4.0;
    // The components with their results, so that the print list shows
    // F_c,fb,Rd of the beam section and its share perpendicular to the face.
    j->print_options.intermediate_results = 1;
    j->print_options.result_level = 1;
    j->print_options.sketches = 0;
    Loads_Alloc(&j->loads, 1, kLoads_Face_Plane);
    Load(j, 0, "LK1 Eigengewicht+Schnee", 0, 0.0, 145.0, 90.0);
}

// Floor beam IPE 300 welded all round to an HE 240 B column, S235.
void Welded(Joint_Record* j) {
    Uniform(j, kS235, kM20);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = kSide_Right;
    Profile(&c.column.profile, kType_I, "HE240B", kS235);
    Joint_Side& s = c.right;
    s.connection_kind = kConnection_Welded;
    Profile(&s.beam.profile, kType_I, "IPE300", kS235);
    s.weld_flange_top.a = s.weld_flange_bottom.a = 7.0;
    s.weld_web.a = 4.0;
    Loads_Alloc(&j->loads, 1, kLoads_Face_Plane);
    Load(j, 0, "LK1 Vollast", 0, 0.0, 65.0, 90.0);
}

// Floor beams IPE 330 welded all round to both flanges of an HE 240 B
// column, S235, the unbalanced moment taken by the column web with one
// supplementary web plate 10 mm (fillet welds a = 8 mm all round); the
// column carries a high normal force, and above the joint the unbalanced
// moment as well.
void Two_Sided_Web_Plate(Joint_Record* j) {
    Uniform(j, kS235, kM20);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = kSide_Both;
    Profile(&c.column.profile, kType_I, "HE240B", kS235);
    c.column.web_plate_count = 1;
    c.column.web_plate.t = 10.0;
    Grade(&c.column.web_plate.material, kS235);
    c.column.web_plate_weld = 8.0;
    for (Joint_Side* s : {&c.right, &c.left}) {
        s->connection_kind = kConnection_Welded;
        Profile(&s->beam.profile, kType_I, "IPE330", kS235);
        s->weld_flange_top.a = s->weld_flange_bottom.a = 7.0;
        s->weld_web.a = 4.0;
    }
    // The components with their intermediate results, so that the print
    // list shows beta_j, omega, sigma_com,Ed and k_wc of each side.
    j->print_options.intermediate_results = 1;
    j->print_options.result_level = 1;
    j->print_options.sketches = 0;
    Loads_Alloc(&j->loads, 1, kLoads_Face_Plane);
    Load(j, 0, "LK1 Vollast Feld rechts", 0, 0.0, 110.0, 120.0);
    Load(j, 0, "LK1 Vollast Feld rechts", 1, 0.0, 44.0, 60.0);
    Load(j, 0, "LK1 Vollast Feld rechts", 2, 1380.0, -30.0, 0.0);
    Load(j, 0, "LK1 Vollast Feld rechts", 3, 1200.0, -103.2, 0.0);
}

// Beam IPE 300 to an HE 240 B column with flange cleats L 150x15, 160 mm
// wide, one row of two M20 10.9 in each leg (gauge 100 mm), S235.
void Flange_Angles(Joint_Record* j) {
    Uniform(j, kS235, kM20);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Column;
    c.joint_side = kSide_Right;
    Profile(&c.column.profile, kType_I, "HE240B", kS235);
    Joint_Side& s = c.right;
    s.connection_kind = kConnection_Flange_Angles;
    Profile(&s.beam.profile, kType_I, "IPE300", kS235);
    Profile(&s.angle_profile, kType_Angle, "L150X15", kS235);
    s.angle_length = 160.0;
    Bolts(&s, kM20);
    s.bolts_per_row = 2;
    s.edge_e2 = 30.0;         // gauge w = 160 - 2 x 30 = 100 mm
    s.first_row_edge = 80.0;  // column leg: bolt 70 mm from the heel
    s.angle_rows = 1;
    s.angle_end_et = 60.0;  // beam leg: bolt 60 mm from the leg's end
    Loads_Alloc(&j->loads, 1, kLoads_Face_Plane);
    Load(j, 0, "LK1 Vollast", 0, 0.0, 15.0, 60.0);
}

// Portal frame eave: IPE 360 rafter with a haunch 900 mm long to an
// HE 360 A column, end plate 30 mm, S355, M24 10.9.
void Frame_Corner(Joint_Record* j) {
    Uniform(j, kS355, kM24);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Frame_Corner;
    c.joint_side = kSide_Right;
    c.variant = 1;
    Profile(&c.column.profile, kType_I, "HE360A", kS355);
    // Column stiffeners 15 x 140 mm in line with both flanges of the haunched
    // beam: they bound the column web panel of the corner.
    c.column.stiffeners = 1;
    c.column.stiffener_plate.t = 15.0;
    c.column.stiffener_plate.b = 140.0;
    Grade(&c.column.stiffener_plate.material, kS355);
    c.column.stiffener_weld_flange = 6.0;
    c.column.stiffener_weld_web = 5.0;
    Joint_Side& s = c.right;
    s.connection_kind = kConnection_End_Plate;
    Profile(&s.beam.profile, kType_I, "IPE360", kS355);
    s.beam.beam_angle = 5.0;
    s.beam.haunch_angle = 24.0;
    s.beam.haunch_length = 900.0;
    s.beam.haunch_web_thickness = 8.0;
    s.beam.haunch_flange_width = 170.0;
    s.beam.haunch_flange_thickness = 12.7;
    s.beam.haunch_weld = 5.0;
    s.end_plate.t = 30.0;
    s.end_plate.b = 220.0;
    Grade(&s.end_plate.material, kS355);
    Bolts(&s, kM24);
    s.edge_e2 = 50.0;
    Rows(&s, 70.0, {110.0, 120.0, 165.0, 165.0}, 3, 2);
    // Fillet welds, full strength per length: the haunch flange's acute
    // (66°) side governs, 9 mm; both flange welds returned round the tips.
    s.weld_flange_top.a = 8.0;
    s.weld_flange_bottom.a = 9.0;
    s.weld_flange_top.full_length = s.weld_flange_bottom.full_length = 1;
    s.weld_web.a = 5.0;
    Loads_Alloc(&j->loads, 1, kLoads_Face_Plane);
    Load(j, 0, "LK1 Eigengewicht+Schnee", 0, 60.0, 240.0, 110.0);
}

// Balcony beam IPE 300 through the facade: end-plate splice with a
// thermal separation layer 20 mm, M20 10.9, S235.
void Thermal_Layer(Joint_Record* j) {
    Uniform(j, kS235, kM20);
    Joint_Connection& c = j->connection;
    Joint_Side& s = c.right;
    Profile(&s.beam.profile, kType_I, "IPE300", kS235);
    s.end_plate.t = 20.0;
    s.end_plate.b = 200.0;
    Grade(&s.end_plate.material, kS235);
    s.end_plate_top = 60.0;
    s.end_plate_bottom = 60.0;
    s.thermal_layer.t = 20.0;
    // The layer 20 mm (its thickness) inside the end plate's edges all round.
    s.thermal_layer_edge = 20.0;
    s.thermal_layer.l = 380.0;
    s.thermal_layer.b = 160.0;
    Bolts(&s, kM20);
    s.edge_e2 = 50.0;  // gauge w = 100 mm, inside the 150 mm flanges
    // Rows 30 mm from the plate's ends, 34 mm clear of the flanges (the
    // T-stubs inside and outside the flanges alike) and one at the axis.
    Rows(&s, 30.0, {75.0, 105.0, 105.0, 75.0}, 2, 3);
    s.weld_flange_top.a = s.weld_flange_bottom.a = 6.0;
    s.weld_web.a = 4.0;
    Loads_Alloc(&j->loads, 1, kLoads_Face_Plane);
    Load(j, 0, "LK1 Vollast", 0, 0.0, 20.0, 30.0);
}

// Crane runway girder splice IPE 400 with cover plates, S355, M20 10.9:
// flange plates 470 x 180 x 15 (no inner plates) with 2 x 3 bolts per beam,
// web plates 2 x 410 x 190 x 10 with 3 x 3 bolts, gap 10 mm.
void Cover_Plates(Joint_Record* j) {
    Uniform(j, kS355, kM20);
    Joint_Connection& c = j->connection;
    c.joint_type = kJoint_Beam_Splice;
    c.right.connection_kind = c.left.connection_kind = kConnection_Cover_Plates;
    Profile(&c.right.beam.profile, kType_I, "IPE400", kS355);
    Profile(&c.left.beam.profile, kType_I, "IPE400", kS355);
    c.beam_gap = 10.0;
    for (Splice_Plate_Set* set : {&c.cover_plates_top, &c.cover_plates_bottom}) {
        Splice_Plate_Set_Defaults(set, kSplice_Top);
        set->inner_present = 0;
        set->outer.t = 15.0, set->outer.b = 180.0, set->outer.l = 470.0;
        Grade(&set->outer.material, kS355);
        for (Splice_Bolt_Group* g : {&set->left, &set->right}) {
            g->rows = 3, g->cols = 1;
            g->e1 = 40.0, g->p1 = 70.0, g->e2 = 45.0, g->p2 = 0.0;
        }
    }
    Splice_Plate_Set_Defaults(&c.cover_plates_web, kSplice_Web);
    c.cover_plates_web.outer.t = 10.0, c.cover_plates_web.outer.l = 410.0;
    Grade(&c.cover_plates_web.outer.material, kS355);
    // A girder splice takes its loads at the node (the splice line).
    Loads_Alloc(&j->loads, 1, kLoads_Node);
    Load(j, 0, "LK1 Vollast", 0, 0.0, 110.0, 80.0);
}

const Example kExamples[] = {
    {"153-end-plate", 153, "1.01", "Dachträger an Stütze, Stirnblech überstehend"_cp, End_Plate},
    {"153-welded", 153, "1.02", "Deckenträger an Stütze, geschweißt"_cp, Welded},
    {"153-flange-angles", 153, "1.03", "Nebenträger an Stütze, Flanschwinkel"_cp, Flange_Angles},
    {"153-two-sided-web-plate", 153, "1.04", "Deckenträger beidseitig, Stegblech"_cp,
     Two_Sided_Web_Plate},
    {"153-inclined-end-plate", 153, "1.05", "Dachträger geneigt an Stütze, Stirnblech"_cp,
     Inclined_End_Plate},
    {"154-frame-corner-haunch", 154, "2.01", "Rahmenecke Halle, Voute", Frame_Corner},
    {"161-thermal-layer", 161, "3.01", "Balkonträger, thermische Trennschicht"_cp, Thermal_Layer},
    {"165-cover-plates", 165, "4.01", "Trägerstoß mit Laschen"_cp, Cover_Plates},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <examples folder>\n", argv[0]);
        return 2;
    }
    int failed = 0;
    for (const Example& e : kExamples) {
        setenv("WRX_APPLICATION_NUMBER", std::to_string(e.application).c_str(), 1);
        Joint_Record j{};
        Joint_Init(&j);
        Joint_Defaults(&j);
        e.build(&j);
        Joint_Check_Data(&j.connection, 0, nullptr, 0, 0);
        const std::string dir = std::string(argv[1]) + "/" + e.folder + "/";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        FILE* in = std::fopen((dir + "P001_01.INP").c_str(), "w");
        FILE* title = std::fopen((dir + "P001_01.TXT").c_str(), "w");
        if (in == nullptr || title == nullptr || Joint_Write(in, &j) != 0) {
            std::fprintf(stderr, "make_examples: cannot write %s\n", dir.c_str());
            failed = 1;
        } else {
            NAD_Write_Project(in);
            std::fprintf(title, "%s:%s\n", e.number, e.title);
        }
        if (in) std::fclose(in);
        if (title) std::fclose(title);
        Joint_Release(&j);
    }
    return failed;
}
