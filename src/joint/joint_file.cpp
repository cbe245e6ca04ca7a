#include "joint/joint_file.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <initializer_list>
#include <string>

#include "components/joint_model/joint_geometry.h"
#include "joint/check_data.h"
#include "joint/joint_connection.h"
#include "joint/joint_defaults.h"
#include "joint/joint_operations.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "joint/splice_sets.h"
#include "parts/profile_file.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/wrx_env.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

int Joint_File_Kind = kJoint_File_Input;

namespace {

// The file's name in the message of a failed read.
constexpr const char* kSection = "Anschlussdaten";

// ---- Writing -----------------------------------------------------------------

// Formatted writes that stop at the first failure.
class Writer {
  public:
    explicit Writer(FILE* file) : file_(file) {}
    bool Failed() const { return failed_; }
    __attribute__((format(printf, 2, 3))) void Put(const char* format, ...) {
        if (failed_) return;
        va_list args;
        va_start(args, format);
        if (std::vfprintf(file_, format, args) < 0) failed_ = true;
        va_end(args);
    }
    // A part writer's result (non-zero: failed).
    void Part(int result) {
        if (!failed_ && result != 0) failed_ = true;
    }
    FILE* File() { return file_; }
    bool Ok() const { return !failed_; }

  private:
    FILE* file_;
    bool failed_ = false;
};

void Write_Beam(Writer& w, const Beam_Member& b) {
    if (w.Ok()) w.Part(Write_Profile(w.File(), &b.profile));
    w.Put(" %d %lf %lf %lf ", b.stiffeners, b.beam_angle, b.haunch_angle, b.haunch_length);
    w.Put(" %lf %lf %lf %lf\n", b.haunch_web_thickness, b.haunch_flange_width,
          b.haunch_flange_thickness, b.haunch_weld);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &b.stiffener_plate));
    w.Put(" %lf %lf %lf\n", b.stiffener_weld_flange, b.stiffener_weld_web, b.stiffener_cope);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &b.splice_end_plate));
    w.Put(" %d %lf %lf %lf", b.has_end_plate_splice, b.splice_edge_e2, b.splice_end_eo,
          b.splice_pitch);
    w.Put(" %lf %lf %lf", b.splice_values[0], b.splice_values[1], b.splice_values[2]);
    w.Put(" %d %lf\n", b.haunch_rolled, b.haunch_radius);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &b.web_plate));
    w.Put(" %d %lf", b.web_plate_count, b.web_plate_weld);
    w.Put(" %d\n", b.haunch_both_flanges);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &b.spare_plate));
}

void Write_Welds(Writer& w, const Joint_Side& s) {
    for (const Weld_Seam* seam : {&s.weld_flange_top, &s.weld_web, &s.weld_flange_bottom})
        if (w.Ok()) w.Part(Weld_Seam_Write(w.File(), seam));
}

// Row pitches and per-row bolts; the line ends are not tested.
void Write_Pitches(Writer& w, const double* pitches, int rows) {
    for (int i = 0; i + 1 < rows && i < kJoint_Max_Rows; ++i) w.Put(" %lf", pitches[i]);
    if (w.Ok()) std::fputs("\n", w.File());
}

void Write_Row_Bolts(Writer& w, const Joint_Side& s) {
    for (int i = 0; i < s.row_count && i < kJoint_Max_Rows; ++i)
        w.Put(" %d %d", s.row_bolts[i], s.row_bolt_kind[i]);
    if (w.Ok()) std::fputs("\n", w.File());
}

void Write_Right_Side(Writer& w, const Joint_Connection& c) {
    const Joint_Side& s = c.right;
    w.Put(" %d %d %d\n", c.joint_type, s.connection_kind, c.joint_side);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.end_plate));
    if (w.Ok()) w.Part(Write_Profile(w.File(), &s.angle_profile));
    w.Put(" %lf %lf %lf %lf", s.end_plate_top, s.end_plate_bottom, s.angle_length, s.angle_gap);
    w.Put(" %d %lf %lf %lf %d", s.tension_rows_top, s.edge_e2, s.first_row_edge, s.column_end_e1,
          c.bolt_distance_check);
    w.Put(" %d %lf %lf %d %d %d\n", s.angle_rows, s.angle_end_et, s.angle_pitch_pt, s.has_packing,
          s.shear_rows_top, s.row_count);
    Write_Pitches(w, s.row_pitches, s.row_count);
    w.Put(" %d\n", s.thread_in_shear_plane);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.packing_plate));
    if (w.Ok()) w.Part(Bolt_Write(w.File(), &s.bolt));
    Write_Welds(w, s);
    w.Put(" %d", s.tension_rows_bottom);
    w.Put(" %d", s.slip_class);
    w.Put(" %d", s.weld_execution);
    w.Put(" %d %lf", s.bolts_per_row, s.inner_pitch_w2);
    w.Put(" %d", s.shear_rows_bottom);
    w.Put(" %d", c.four_bolt_method);
    w.Put(" %d %d\n", c.rows_individually, c.limit_bolt_resistance);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &c.tension_plate));
    w.Put(" %d %lf %lf %d", c.variant, c.plate_weld_web, c.plate_weld_flange, 0);
    w.Put(" %d %lf\n", s.has_thermal_layer, s.thermal_layer_gamma);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.thermal_layer));
    w.Put(" %lf %d %d %d %d %lf", s.preload_force, s.preload_given, c.tstub_welds,
          c.contact_for_stiffener_welds, c.angle_leg_bending, s.contact_share);
    w.Put(" %d %d %d %lf %lf\n", c.web_plate_full_penetration, c.tension_bolts_elastic, s.rib,
          s.rib_weld, s.rib_cope);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.rib_plate));
    w.Put(" %lf %d %lf %lf %lf\n", s.thermal_layer_edge, c.tstub_alternative, c.beam_gap,
          c.beam_height_offset, c.web_plate_offset);
    for (const Splice_Plate_Set* set :
         {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
        if (w.Ok()) w.Part(Splice_Plate_Set_Write(w.File(), set));
    w.Put(" %d %d %d %d", c.auto_bolt_groups, c.no_height_offset, c.web_plates_position,
          c.contact_compression);
    w.Put(" %lf %d %d %d\n", c.head_plate_thickness, c.head_plate_effective,
          c.check_corresponding_row, c.simplified_shear);
    Write_Row_Bolts(w, s);
    w.Put(" %lf %d\n", s.beta, s.stiffener_mode);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &c.intermediate_plate));
    w.Put(" %lf %lf %d %d %d %d\n", c.intermediate_plate_top, c.intermediate_plate_bottom,
          c.groups_all_rel_row1, c.mnv_interaction, c.no_block_tearing, c.plate_shear_check);
    w.Put(" %lf\n", c.beam_level_offset);
    w.Put(" %d %lf %lf %lf\n", s.intermediate_stiffeners_given, s.intermediate_stiffener_position,
          s.intermediate_stiffener_length, s.intermediate_stiffener_thickness);
}

void Write_Left_Side(Writer& w, const Joint_Side& s) {
    Write_Beam(w, s.beam);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.end_plate));
    if (w.Ok()) w.Part(Write_Profile(w.File(), &s.angle_profile));
    w.Put(" %d", s.connection_kind);
    w.Put(" %lf %lf %lf %lf", s.end_plate_top, s.end_plate_bottom, s.angle_length, s.angle_gap);
    w.Put(" %d %lf %lf %lf", s.tension_rows_top, s.edge_e2, s.first_row_edge, s.column_end_e1);
    w.Put(" %d %lf %lf %d %d %d\n", s.angle_rows, s.angle_end_et, s.angle_pitch_pt, s.has_packing,
          s.shear_rows_top, s.row_count);
    Write_Pitches(w, s.row_pitches, s.row_count);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.packing_plate));
    if (w.Ok()) w.Part(Bolt_Write(w.File(), &s.bolt));
    Write_Welds(w, s);
    w.Put(" %d", s.thread_in_shear_plane);
    w.Put(" %d", s.tension_rows_bottom);
    w.Put(" %d", s.slip_class);
    w.Put(" %d", s.weld_execution);
    w.Put(" %d %lf", s.bolts_per_row, s.inner_pitch_w2);
    w.Put(" %d\n", s.shear_rows_bottom);
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.thermal_layer));
    if (w.Ok()) w.Part(Plate_Write(w.File(), &s.rib_plate));
    w.Put(" %d %lf", s.has_thermal_layer, s.thermal_layer_gamma);
    w.Put(" %lf %d %lf", s.preload_force, s.preload_given, s.contact_share);
    w.Put(" %d %lf %lf", s.rib, s.rib_weld, s.rib_cope);
    w.Put(" %lf", s.thermal_layer_edge);
    w.Put(" %d %lf %lf %lf\n", s.intermediate_stiffeners_given, s.intermediate_stiffener_position,
          s.intermediate_stiffener_length, s.intermediate_stiffener_thickness);
    Write_Row_Bolts(w, s);
    w.Put(" %lf %d\n", s.beta, s.stiffener_mode);
}

// ---- Reading -----------------------------------------------------------------

// Value-by-value reads; after the first failure nothing more is read.  Every
// value is named by its field and the part of the file it belongs to: a
// number that is not finite and an integer outside its range refuse the file
// with that name.
class Reader {
  public:
    explicit Reader(FILE* file) : file_(file) {}
    bool Ok() const { return !failed_; }
    FILE* File() { return file_; }
    void Fail() { failed_ = true; }
    // The part of the file now read ("Stütze", "Anschluss rechts", ...).
    void Part_Name(const char* part) { part_ = part; }
    // A flag, choice or count: [lo, hi], by default 0..9.
    void Int(int* value, const char* field, int lo = 0, int hi = 9) {
        if (failed_) return;
        const std::string name = Name(field);
        if (Read_Bounded_Int(file_, value, lo, hi, kSection, name.c_str())) failed_ = true;
    }
    void Real(double* value, const char* field) {
        if (failed_) return;
        const std::string name = Name(field);
        if (Read_Finite_Real(file_, value, kSection, name.c_str())) failed_ = true;
    }
    // A nested record's reader has said its own fault; where it sits is said here.
    void Part(int result, const char* field) {
        if (failed_ || result == 0) return;
        failed_ = true;
        const std::string name = Name(field);
        Section_Read_Fault(kSection, name.c_str());
    }
    int Dropped_Int(const char* field) {
        int v = 0;
        Int(&v, field, INT_MIN, INT_MAX);
        return v;
    }
    void Dropped_Real(const char* field) {
        double v = 0.0;
        Real(&v, field);
    }

  private:
    std::string Name(const char* field) const {
        return std::string(part_) + ": " + (field ? field : "");
    }
    FILE* file_;
    const char* part_ = "Dateikopf";
    bool failed_ = false;
};

void Read_Plate(Reader& r, Plate* p, const char* field) {
    if (r.Ok()) r.Part(Plate_Read(r.File(), p), field);
}
void Read_Profile_Section(Reader& r, Steel_Profile* p, const char* field) {
    if (r.Ok()) r.Part(Read_Profile(r.File(), p), field);
}
void Read_Bolt(Reader& r, Bolt* b, const char* field) {
    if (r.Ok()) r.Part(Bolt_Read(r.File(), b), field);
}
void Read_Welds(Reader& r, Joint_Side* s) {
    for (Weld_Seam* seam : {&s->weld_flange_top, &s->weld_web, &s->weld_flange_bottom})
        if (r.Ok())
            r.Part(Weld_Seam_Read(r.File(), seam), seam == &s->weld_web ? "weld_web"
                                                   : seam == &s->weld_flange_top
                                                       ? "weld_flange_top"
                                                       : "weld_flange_bottom");
}

void Read_Pitches(Reader& r, double* pitches, int rows) {
    for (int i = 0; i + 1 < rows; ++i) r.Real(&pitches[i], "pitches");
}

// Conversion of beam parts up to block version 4: the haunch angle of an
// inclined beam without haunch was left 0.
void Convert_Old_Haunch_Angle(Beam_Member* b) {
    if (std::fabs(b->beam_angle) > 0.1 && std::fabs(b->haunch_angle) < 0.1 &&
        b->haunch_length < 0.1)
        b->haunch_angle = b->beam_angle;
}

void Read_Beam(Reader& r, Beam_Member* b, int v) {
    Read_Profile_Section(r, &b->profile, "profile");
    r.Int(&b->stiffeners, "stiffeners", 0, 2);
    r.Real(&b->beam_angle, "beam_angle");
    r.Real(&b->haunch_angle, "haunch_angle");
    r.Real(&b->haunch_length, "haunch_length");
    r.Real(&b->haunch_web_thickness, "haunch_web_thickness");
    r.Real(&b->haunch_flange_width, "haunch_flange_width");
    r.Real(&b->haunch_flange_thickness, "haunch_flange_thickness");
    r.Real(&b->haunch_weld, "haunch_weld");
    if (r.Ok() && v <= 4) Convert_Old_Haunch_Angle(b);
    if (v >= 3) {
        Read_Plate(r, &b->stiffener_plate, "stiffener_plate");
        r.Real(&b->stiffener_weld_flange, "stiffener_weld_flange");
        r.Real(&b->stiffener_weld_web, "stiffener_weld_web");
    }
    if (v >= 9) r.Real(&b->stiffener_cope, "stiffener_cope");
    if (v >= 11) {
        Read_Plate(r, &b->splice_end_plate, "splice_end_plate");
        r.Int(&b->has_end_plate_splice, "has_end_plate_splice");
        r.Real(&b->splice_edge_e2, "splice_edge_e2");
        r.Real(&b->splice_end_eo, "splice_end_eo");
        r.Real(&b->splice_pitch, "splice_pitch");
        for (double& value : b->splice_values) r.Real(&value, "splice_values");
    }
    if (v >= 14) {
        r.Int(&b->haunch_rolled, "haunch_rolled");
        r.Real(&b->haunch_radius, "haunch_radius");
    }
    if (v >= 15) {
        Read_Plate(r, &b->web_plate, "web_plate");
        r.Int(&b->web_plate_count, "web_plate_count", 0, 2);
        r.Real(&b->web_plate_weld, "web_plate_weld");
    }
    if (v >= 29 && v <= 37) {
        Steel_Profile dropped{};
        Init_Profile(&dropped);
        Read_Profile_Section(r, &dropped, "dropped_profile");
    }
    if (v >= 39) r.Int(&b->haunch_both_flanges, "haunch_both_flanges");
    if (v >= 40) Read_Plate(r, &b->spare_plate, "spare_plate");
}

bool Notices_Shown() {
    return Joint_File_Kind == kJoint_File_Input && !In_Refresh_Mode();
}

void Notice_Box(std::initializer_list<const char*> lines) {
    if (!Notices_Shown()) return;
    Init_Message();
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
}

void Notice(const char* text) {
    if (Notices_Shown()) PrintMessage("%s", text);
}

// The conversions C to E of an older file's right side, with the notices
// that tell the user what changed; marker is the head-plate marker.
void Convert_Right_Side(Joint_Record* joint, int v, int application, int marker) {
    Joint_Connection& c = joint->connection;
    Joint_Side& s = c.right;
    // C: bolt groups are formed automatically since version 29.
    if (v <= 28 && s.connection_kind == kConnection_End_Plate && s.row_count > 1) {
        if (application == kApp_Thermal_Layer)
            Notice_Box({"Stirnblechanschluss:"_cp,
                        "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun "
                        "automatisch gebildet."_cp});
        else
            Notice_Box({"Stirnblechanschluss:"_cp,
                        "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun "
                        "automatisch gebildet."_cp,
                        "--------------------"_cp,
                        "Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) "
                        "kann die"_cp,
                        "automatische Generierung von Schraubengruppen (s. 'Schraubengruppen "
                        "automatisch',"_cp,
                        "2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt "
                        "werden."_cp});
    }
    // D: fitted bolts need the further settings since version 30.
    if (v <= 29 && application != kApp_Thermal_Layer && joint->further_settings == 0 &&
        s.connection_kind > 0 && joint->uniform_bolts && joint->uniform_bolt.fit_bolt) {
        joint->further_settings = 1;
        Notice_Box({"Anschluss mit Passschrauben:"_cp,
                    "Diese können nun bei Aktivierung der Funktion 'weitere Einstellungen'"_cp,
                    "(s. 1.Registerblatt) verwendet werden."_cp});
    }
    // E: the head plate of bolted frame corners became its own value.
    if (v <= 32 && application == kApp_Frame_Corner && (c.variant == 1 || c.variant == 2) &&
        s.connection_kind == kConnection_End_Plate && marker != 0) {
        int present = 0;
        Plate plate{};
        Plate_Init(&plate);
        Joint_Get_Side_Plate(&c, 0, 0, &present, nullptr, nullptr, nullptr, &plate);
        c.head_plate_thickness = plate.t;
        c.head_plate_effective = 1;
        if (s.end_plate_top > 0.1) {
            c.head_plate_effective = 0;
            const bool unstiffened =
                (c.variant == 1 && !c.column.stiffeners) || (c.variant == 2 && !s.beam.stiffeners);
            if (unstiffened)
                Notice_Box({"Kopfplatte bei geschraubten Rahmenecken:"_cp,
                            "Die Kopfplatte ist statisch nicht relevant und wird daher bei der "
                            "Bemessung nicht berücksichtigt!"_cp,
                            "------"_cp, "Aussteifend wirken nur Stegbleche und Stegsteifen."_cp});
            else
                Notice_Box({"Kopfplatte bei geschraubten Rahmenecken:"_cp,
                            "Die Kopfplatte ist statisch nicht relevant und wird daher bei der "
                            "Bemessung nicht berücksichtigt!"_cp});
        }
    }
}

// Items 26 to 55 of the right side with the conversions B to E; returns the
// head-plate marker of old files (0 when the file has none).
int Read_Right_Side(Reader& r, Joint_Record* joint, int v, int marker10, int application) {
    Joint_Connection& c = joint->connection;
    Joint_Side& s = c.right;
    r.Part_Name("Anschluss rechts"_cp);
    Read_Plate(r, &s.end_plate, "end_plate");
    Read_Profile_Section(r, &s.angle_profile, "angle_profile");
    r.Real(&s.end_plate_top, "end_plate_top");
    r.Real(&s.end_plate_bottom, "end_plate_bottom");
    r.Real(&s.angle_length, "angle_length");
    r.Real(&s.angle_gap, "angle_gap");
    r.Int(&s.tension_rows_top, "tension_rows_top", 0, kJoint_Max_Rows);
    r.Real(&s.edge_e2, "edge_e2");
    r.Real(&s.first_row_edge, "first_row_edge");
    r.Real(&s.column_end_e1, "column_end_e1");
    r.Int(&c.bolt_distance_check, "bolt_distance_check");
    r.Int(&s.angle_rows, "angle_rows", 0, kJoint_Max_Rows);
    r.Real(&s.angle_end_et, "angle_end_et");
    r.Real(&s.angle_pitch_pt, "angle_pitch_pt");
    r.Int(&s.has_packing, "has_packing");
    r.Int(&s.shear_rows_top, "shear_rows_top", 0, kJoint_Max_Rows);
    r.Int(&s.row_count, "row_count", 0, kJoint_Max_Rows);
    if (!r.Ok()) return 0;
    Read_Pitches(r, s.row_pitches, s.row_count);
    r.Int(&s.thread_in_shear_plane, "thread_in_shear_plane");
    Read_Plate(r, &s.packing_plate, "packing_plate");
    Read_Bolt(r, &s.bolt, "bolt");
    Read_Welds(r, &s);
    if (v >= 1) r.Int(&s.tension_rows_bottom, "tension_rows_bottom", 0, kJoint_Max_Rows);
    if (v >= 2) r.Int(&s.slip_class, "slip_class", 0, 3);
    if (v >= 4) r.Int(&s.weld_execution, "weld_execution");
    if (v >= 5) {
        r.Int(&s.bolts_per_row, "bolts_per_row", 0, 4);
        r.Real(&s.inner_pitch_w2, "inner_pitch_w2");
    }
    if (v >= 6) r.Int(&s.shear_rows_bottom, "shear_rows_bottom", 0, kJoint_Max_Rows);
    if (v >= 7)
        r.Int(&c.four_bolt_method, "four_bolt_method");
    else
        c.four_bolt_method = 2;  // conversion B
    if (v >= 8) {
        r.Int(&c.rows_individually, "rows_individually");
        r.Int(&c.limit_bolt_resistance, "limit_bolt_resistance");
    }
    if (v >= 10) Read_Plate(r, &c.tension_plate, "tension_plate");
    int marker44 = 0;
    if (v >= 11) {
        r.Int(&c.variant, "variant", 0, 3);
        r.Real(&c.plate_weld_web, "plate_weld_web");
    }
    if (v >= 12) r.Real(&c.plate_weld_flange, "plate_weld_flange");
    if (v >= 13) marker44 = r.Dropped_Int("marker44");
    if (v >= 16) {
        r.Int(&s.has_thermal_layer, "has_thermal_layer");
        r.Real(&s.thermal_layer_gamma, "thermal_layer_gamma");
        Read_Plate(r, &s.thermal_layer, "thermal_layer");
    }
    if (v >= 17) {
        r.Real(&s.preload_force, "preload_force");
        r.Int(&s.preload_given, "preload_given");
    }
    if (v >= 18) r.Int(&c.tstub_welds, "tstub_welds");
    if (v >= 19) r.Int(&c.contact_for_stiffener_welds, "contact_for_stiffener_welds");
    if (v >= 20) r.Int(&c.angle_leg_bending, "angle_leg_bending");
    if (v >= 22) r.Real(&s.contact_share, "contact_share");
    if (v >= 23) r.Int(&c.web_plate_full_penetration, "web_plate_full_penetration");
    if (v >= 24) r.Int(&c.tension_bolts_elastic, "tension_bolts_elastic");
    if (v >= 25) {
        r.Int(&s.rib, "rib");
        r.Real(&s.rib_weld, "rib_weld");
        r.Real(&s.rib_cope, "rib_cope");
        Read_Plate(r, &s.rib_plate, "rib_plate");
    }
    if (v >= 26) r.Real(&s.thermal_layer_edge, "thermal_layer_edge");
    if (v >= 28) r.Int(&c.tstub_alternative, "tstub_alternative");
    if (v >= 29) {
        r.Real(&c.beam_gap, "beam_gap");
        r.Real(&c.beam_height_offset, "beam_height_offset");
        r.Real(&c.web_plate_offset, "web_plate_offset");
        for (Splice_Plate_Set* set :
             {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
            if (r.Ok()) r.Part(Splice_Plate_Set_Read(r.File(), set, v), "cover_plates");
        r.Int(&c.auto_bolt_groups, "auto_bolt_groups");
    }
    if (v >= 30) {
        r.Int(&c.no_height_offset, "no_height_offset");
        r.Int(&c.web_plates_position, "web_plates_position");
    }
    if (v >= 31) r.Int(&c.contact_compression, "contact_compression");
    if (v >= 33) {
        r.Real(&c.head_plate_thickness, "head_plate_thickness");
        r.Int(&c.head_plate_effective, "head_plate_effective");
    }
    if (v >= 34) r.Int(&c.check_corresponding_row, "check_corresponding_row");
    if (v >= 35) r.Int(&c.simplified_shear, "simplified_shear");
    if (v >= 35)
        for (int i = 0; i < s.row_count; ++i) {
            r.Int(&s.row_bolts[i], "row_bolts", 0, 4);
            if (v >= 36) r.Int(&s.row_bolt_kind[i], "row_bolt_kind");
        }
    if (v >= 41) r.Real(&s.beta, "beta");
    if (v >= 45) r.Int(&s.stiffener_mode, "stiffener_mode");
    const int marker = v >= 13 ? marker44 : (v >= 7 ? marker10 : 0);
    if (!r.Ok()) return marker;

    Convert_Right_Side(joint, v, application, marker);
    return marker;
}

void Read_Left_Side(Reader& r, Joint_Side* s, int v) {
    r.Part_Name("Träger links"_cp);
    Read_Beam(r, &s->beam, v);
    r.Part_Name("Anschluss links"_cp);
    Read_Plate(r, &s->end_plate, "end_plate");
    Read_Profile_Section(r, &s->angle_profile, "angle_profile");
    r.Int(&s->connection_kind, "connection_kind", kConnection_Welded, kConnection_Cover_Plates);
    r.Real(&s->end_plate_top, "end_plate_top");
    r.Real(&s->end_plate_bottom, "end_plate_bottom");
    r.Real(&s->angle_length, "angle_length");
    r.Real(&s->angle_gap, "angle_gap");
    r.Int(&s->tension_rows_top, "tension_rows_top", 0, kJoint_Max_Rows);
    r.Real(&s->edge_e2, "edge_e2");
    r.Real(&s->first_row_edge, "first_row_edge");
    r.Real(&s->column_end_e1, "column_end_e1");
    r.Int(&s->angle_rows, "angle_rows", 0, kJoint_Max_Rows);
    r.Real(&s->angle_end_et, "angle_end_et");
    r.Real(&s->angle_pitch_pt, "angle_pitch_pt");
    r.Int(&s->has_packing, "has_packing");
    r.Int(&s->shear_rows_top, "shear_rows_top", 0, kJoint_Max_Rows);
    r.Int(&s->row_count, "row_count", 0, kJoint_Max_Rows);
    if (!r.Ok()) return;
    Read_Pitches(r, s->row_pitches, s->row_count);
    Read_Plate(r, &s->packing_plate, "packing_plate");
    Read_Bolt(r, &s->bolt, "bolt");
    Read_Welds(r, s);
    r.Int(&s->thread_in_shear_plane, "thread_in_shear_plane");
    r.Int(&s->tension_rows_bottom, "tension_rows_bottom", 0, kJoint_Max_Rows);
    r.Int(&s->slip_class, "slip_class", 0, 3);
    r.Int(&s->weld_execution, "weld_execution");
    r.Int(&s->bolts_per_row, "bolts_per_row", 0, 4);
    r.Real(&s->inner_pitch_w2, "inner_pitch_w2");
    r.Int(&s->shear_rows_bottom, "shear_rows_bottom", 0, kJoint_Max_Rows);
    Read_Plate(r, &s->thermal_layer, "thermal_layer");
    Read_Plate(r, &s->rib_plate, "rib_plate");
    r.Int(&s->has_thermal_layer, "has_thermal_layer");
    r.Real(&s->thermal_layer_gamma, "thermal_layer_gamma");
    r.Real(&s->preload_force, "preload_force");
    r.Int(&s->preload_given, "preload_given");
    r.Real(&s->contact_share, "contact_share");
    r.Int(&s->rib, "rib");
    r.Real(&s->rib_weld, "rib_weld");
    r.Real(&s->rib_cope, "rib_cope");
    r.Real(&s->thermal_layer_edge, "thermal_layer_edge");
    r.Int(&s->intermediate_stiffeners_given, "intermediate_stiffeners_given");
    r.Real(&s->intermediate_stiffener_position, "intermediate_stiffener_position");
    r.Real(&s->intermediate_stiffener_length, "intermediate_stiffener_length");
    r.Real(&s->intermediate_stiffener_thickness, "intermediate_stiffener_thickness");
    for (int i = 0; i < s->row_count; ++i) {
        r.Int(&s->row_bolts[i], "row_bolts", 0, 4);
        r.Int(&s->row_bolt_kind[i], "row_bolt_kind");
    }
    r.Real(&s->beta, "beta");
    if (v >= 45) r.Int(&s->stiffener_mode, "stiffener_mode");
}

// F: the intermediate stiffeners of frame corners with an effective head
// plate are measured from the upper column stiffeners since version 42.
void Convert_Intermediate_Stiffener_Origin(Joint_Connection* c) {
    const double t = c->head_plate_thickness;
    bool changed = false;
    for (int side = 0; side < 2; ++side) {
        if (side == 0 && c->joint_side == kSide_Left) continue;
        if (side == 1 && c->joint_side == kSide_Right) continue;
        Joint_Side& s = side == 0 ? c->right : c->left;
        if (s.connection_kind != kConnection_End_Plate || s.intermediate_stiffeners_given <= 0 ||
            s.intermediate_stiffener_position <= 0.001)
            continue;
        const double cosine = s.beam.inclined ? std::cos(s.beam.beam_angle * M_PI / 180.0) : 1.0;
        const double h = s.end_plate_top;
        double& d = s.intermediate_stiffener_position;
        if (t / cosine <= h)
            d = h + d - t / (2.0 * cosine);
        else
            d = d - h + t / (2.0 * cosine);
        changed = true;
    }
    if (changed)
        Notice_Box(
            {"Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen."_cp,
             "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand."_cp,
             "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen angepasst!"_cp});
}

// H: two-sided joints take no intermediate stiffeners, and their column
// stiffeners always run between the flanges.
void Convert_Two_Sided_Stiffeners(Joint_Connection* c) {
    const char* no_intermediate =
        "Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"_cp;
    if (c->right.intermediate_stiffeners_given >= 1) {
        c->right.intermediate_stiffeners_given = 0;
        c->right.intermediate_stiffener_position = 0.0;
        Notice_Box({no_intermediate});
    }
    if (c->left.intermediate_stiffeners_given > 0) {
        c->left.intermediate_stiffeners_given = 0;
        c->left.intermediate_stiffener_position = 0.0;
        Notice_Box({no_intermediate});
    }
    const Steel_Profile& p = c->column.profile;
    double& l = c->column.stiffener_plate.l;
    if (l > 0.1 && l < p.d1 + 0.001 - p.d4 - p.d6 - c->column.stiffener_cope) {
        l = 0.0;
        Notice_Box(
            {"Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend "
             "anzuordnen!"_cp});
    }
}

void Read_Options(Reader& r, Joint_Record* j, int rv, int* marker83) {
    r.Int(&j->component_method, "component_method");
    r.Int(&j->partial_forces_method, "partial_forces_method");
    r.Int(&j->rotational_stiffness, "rotational_stiffness");
    r.Int(&j->haunch_checks, "haunch_checks");
    r.Int(&j->check_welds, "check_welds");
    r.Int(&j->component_scope, "component_scope");
    if (rv >= 1) {
        r.Int(&j->weld_method, "weld_method");
        r.Int(&j->welds_with_shear, "welds_with_shear");
        r.Int(&j->stiffener_checks, "stiffener_checks");
    }
    if (rv >= 2) {
        r.Int(&j->check_face_section, "check_face_section");
        r.Int(&j->elastic_plastic, "elastic_plastic");
    }
    if (rv >= 3) r.Int(&j->column_web_panel, "column_web_panel");
    if (rv >= 5) *marker83 = r.Dropped_Int("marker83");
    if (rv >= 6) r.Int(&j->buckling_check, "buckling_check");
    if (rv >= 7) r.Int(&j->elastic_shear_panel, "elastic_shear_panel");
    if (rv >= 8) r.Int(&j->buckling_method, "buckling_method");
    if (rv >= 9) r.Int(&j->face_section_with_column, "face_section_with_column");
    if (rv >= 10) r.Int(&j->further_settings, "further_settings");
    if (rv >= 13) {
        r.Int(&j->uniform_bolts, "uniform_bolts");
        r.Int(&j->splice_load_split, "splice_load_split");
    }
    if (r.Ok() && rv <= 12) {
        if (rv <= 3) j->checks_enabled = 1;
        if (rv <= 9) j->further_settings = 1;
        j->uniform_bolts = 1;
        Bolt_Copy(&j->connection.right.bolt, &j->uniform_bolt);
    }
    if (rv >= 13) Read_Bolt(r, &j->uniform_bolt, "uniform_bolt");
    if (rv >= 14) {
        r.Dropped_Int("reserved");
        r.Dropped_Real("reserved");
    }
    if (rv >= 15) r.Int(&j->column_forces_from_equilibrium, "column_forces_from_equilibrium");
    if (rv >= 16) r.Int(&j->separate_window, "separate_window");
    if (rv >= 17) r.Int(&j->equilibrium_control, "equilibrium_control");
    if (rv >= 18) r.Int(&j->no_weld_component, "no_weld_component");
}

// Joint type, side and kinds that the application admits (after reading).
void Force_Application(Joint_Record* j, int application) {
    Joint_Connection& c = j->connection;
    Joint_Application_Options(j);
    j->column_web_panel = 1;
    if (application == kApp_Frame_Corner) {
        if (c.joint_type == kJoint_Beam_Column) {
            c.variant = 1;
            c.joint_type = c.joint_side == kSide_Both ? kJoint_T_Joint : kJoint_Frame_Corner;
        } else if (c.joint_type == kJoint_Beam_Splice) {
            c.joint_type = kJoint_Frame_Corner;
        }
    } else if (application == kApp_Thermal_Layer) {
        c.joint_type = kJoint_Beam_Splice;
        c.joint_side = kSide_Right;
        c.right.connection_kind = kConnection_End_Plate;
        c.right.has_thermal_layer = 1;
        c.right.beam.has_end_plate_splice = 0;
        c.right.beam.stiffeners = 0;
        c.right.beam.web_plate_count = 0;
    } else if (application == kApp_Cover_Plates || application == kApp_Cover_Plates_Embedded) {
        c.joint_type = kJoint_Beam_Splice;
        c.right.beam.beam_angle = 0.0;
        c.right.beam.haunch_angle = 0.0;
        c.joint_side = kSide_Right;
        c.right.connection_kind = kConnection_Cover_Plates;
        c.right.beam.has_end_plate_splice = 0;
        c.right.beam.stiffeners = 0;
        c.right.beam.web_plate_count = 0;
    } else {
        if (c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint)
            c.joint_type = kJoint_Beam_Column;
        if (c.joint_type == kJoint_Beam_Splice) {
            c.joint_side = kSide_Right;
            if (c.right.connection_kind == kConnection_Cover_Plates)
                c.right.connection_kind = kConnection_End_Plate;
        }
    }
}

bool Is_Cover_Plate_Splice(const Joint_Connection& c) {
    return c.joint_type == kJoint_Beam_Splice &&
           c.right.connection_kind == kConnection_Cover_Plates;
}

void Silent_Data_Check(Joint_Connection* c) {
    const int mode = c->joint_type == kJoint_Frame_Corner && c->variant == 2 ? 1 : 0;
    Joint_Check_Data(c, mode, nullptr, 0, 0);
}

// The whole read into a fresh record; 0, 1 or 2 as Joint_Read.
// The column's part of the record; returns the marker of versions 7 to 37.
int Read_Column(Reader& r, Column_Member& col, int v) {
    r.Part_Name("Stütze"_cp);
    Read_Profile_Section(r, &col.profile, "profile");
    Read_Plate(r, &col.web_plate, "web_plate");
    Read_Plate(r, &col.stiffener_plate, "stiffener_plate");
    r.Int(&col.web_plate_count, "web_plate_count", 0, 2);
    r.Int(&col.stiffeners, "stiffeners", 0, 2);
    r.Real(&col.stiffener_cope, "stiffener_cope");
    r.Real(&col.stiffener_weld_flange, "stiffener_weld_flange");
    r.Real(&col.web_plate_weld, "web_plate_weld");
    if (v >= 2) r.Real(&col.stiffener_weld_web, "stiffener_weld_web");
    int marker10 = 0;
    if (v >= 7 && v <= 37) marker10 = r.Dropped_Int("marker10");
    if (v >= 43) r.Int(&col.extra_stiffeners, "extra_stiffeners");
    if (v >= 10) Read_Plate(r, &col.diagonal_plate, "diagonal_plate");
    if (v >= 21 && v <= 37) {
        r.Dropped_Real("reserved");
        r.Dropped_Real("reserved");
    }
    if (v >= 27 && v <= 37) r.Dropped_Real("reserved");
    return marker10;
}

// The tension plate of the record (since version 44).
void Read_Tension_Plate(Reader& r, Joint_Connection& c, int v) {
    r.Part_Name("Zuglasche"_cp);
    if (v >= 44) {
        r.Int(&c.has_tension_plate, "has_tension_plate");
        r.Int(&c.tension_plate_rows, "tension_plate_rows", 0, kJoint_Max_Rows);
        r.Int(&c.tension_plate_thread, "tension_plate_thread");
        r.Real(&c.tension_plate_width, "tension_plate_width");
        r.Real(&c.tension_plate_length, "tension_plate_length");
        r.Real(&c.tension_plate_edge, "tension_plate_edge");
        r.Real(&c.tension_plate_end, "tension_plate_end");
        if (r.Ok()) Read_Pitches(r, c.tension_plate_pitches, c.tension_plate_rows);
        Read_Bolt(r, &c.tension_plate_bolt, "tension_plate_bolt");
    }
}

// Notices I to L on old record versions; marker_k is the marker of the
// partial-forces notice (K).
void Old_Record_Notices(Joint_Record* j, long rv, int marker_k) {
    const Joint_Connection& c = j->connection;
    if (rv <= 10 && c.joint_type == kJoint_Beam_Column && c.right.column_end_e1 > 0.1)
        j->further_settings = 1;
    if (rv <= 11 && j->check_welds)
        Notice(
            "*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die "
            "Querkräfte\njetzt alleine von den Stegnähten übernommen."_cp);
    if (rv <= 13 && j->partial_forces_method && !j->check_welds && marker_k != 0)
        Notice(
            "*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der "
            "Grundkomponente 19 wird nicht mehr unterstützt.\nAktivieren Sie bitte den Nachweis "
            "der Schweißnähte."_cp);
    if (rv <= 17 && j->check_welds)
        Notice(
            "*** Schweißnahtnachweis bei Voute/Trägerneigung ***\nBisher wurden die "
            "Umlenkkräfte bei nicht rechtwinkligen Verbindungen nicht berücksichtigt.\nJetzt "
            "erfolgt ein zusätzlicher Nachweis, der deaktiviert werden kann (s. weitere "
            "Einstellugen)"_cp);
}

int Read_Record(FILE* file, Joint_Record* j) {
    Reader r(file);
    long rv = 0;  // read wide: a version beyond int must not wrap to an old one
    if (std::fscanf(file, "%ld", &rv) != 1) return 1;
    if (rv > INT_MAX) return Section_Read_Fault(kSection, "Versionsnummer ungültig"_cp);
    if (rv < 0) {
        Joint_Reset(j);
        return 2;
    }
    if (!Check_File_Version(rv, kJoint_File_Version, Joint_File_Kind)) return 1;

    r.Int(&j->selected_components, "selected_components", 0, 0x3FFFFF);
    r.Int(&j->checks_enabled, "checks_enabled");
    r.Int(&j->uniform_grade, "uniform_grade", 0, 99);
    if (r.Ok()) r.Part(Safety_Factors_Read(file, &j->safety_factors), "safety_factors");
    if (r.Ok()) r.Part(Material_Read(file, &j->uniform_material), "uniform_material");
    if (r.Ok()) r.Part(Loads_Read(file, &j->loads), "loads");
    const int application = CurOb_Application_Number();
    int v = 0;
    if (!r.Ok() || !Read_Section_Version(file, kJoint_Block_Version, Joint_File_Kind, kSection, &v))
        return 1;

    Joint_Connection& c = j->connection;
    Joint_Connection_Init(&c);
    const int marker10 = Read_Column(r, c.column, v);
    r.Part_Name("Träger rechts"_cp);
    if (r.Ok()) Read_Beam(r, &c.right.beam, v);
    r.Part_Name("Anschluss"_cp);

    const bool was_cover_plate_splice = Is_Cover_Plate_Splice(c);
    r.Int(&c.joint_type, "joint_type", kJoint_Beam_Column, kJoint_T_Joint);
    r.Int(&c.right.connection_kind, "connection_kind", kConnection_Welded,
          kConnection_Cover_Plates);
    r.Int(&c.joint_side, "joint_side", kSide_Right, kSide_Both);
    if (!r.Ok()) return 1;
    if (Joint_File_Kind != kJoint_File_Input &&
        was_cover_plate_splice != Is_Cover_Plate_Splice(c)) {
        if (!In_Refresh_Mode())
            PrintMessage("%s", was_cover_plate_splice
                                   ? "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm "
                                     "Z7-OZ3ID - Laschenstoß übernommen werden!"_cp
                                   : "!! ACHTUNG !!\nDie Importdaten können nicht aus dem "
                                     "Programm Z7-OZ3ID - Laschenstoß übernommen werden!"_cp);
        return 1;
    }

    const int head_plate_marker = Read_Right_Side(r, j, v, marker10, application);
    r.Part_Name("Anschluss"_cp);
    if (v >= 36) {
        Read_Plate(r, &c.intermediate_plate, "intermediate_plate");
        r.Real(&c.intermediate_plate_top, "intermediate_plate_top");
        r.Real(&c.intermediate_plate_bottom, "intermediate_plate_bottom");
    }
    if (v >= 37) {
        r.Int(&c.groups_all_rel_row1, "groups_all_rel_row1");
        r.Int(&c.mnv_interaction, "mnv_interaction");
        r.Int(&c.no_block_tearing, "no_block_tearing");
        r.Int(&c.plate_shear_check, "plate_shear_check");
    }
    if (v >= 38) {
        Joint_Side& s = c.right;
        r.Part_Name("Anschluss rechts"_cp);
        r.Real(&c.beam_level_offset, "beam_level_offset");
        r.Int(&s.intermediate_stiffeners_given, "intermediate_stiffeners_given");
        r.Real(&s.intermediate_stiffener_position, "intermediate_stiffener_position");
        r.Real(&s.intermediate_stiffener_length, "intermediate_stiffener_length");
        r.Real(&s.intermediate_stiffener_thickness, "intermediate_stiffener_thickness");
        if (r.Ok()) Read_Left_Side(r, &c.left, v);
    } else if (r.Ok()) {
        Joint_Side_Copy(&c.right, &c.left);
    }
    if (!r.Ok()) return 1;

    if (v <= 41 && c.joint_type == kJoint_Frame_Corner && c.variant == 1 &&
        c.head_plate_effective && c.head_plate_thickness > 0.1 && c.column.stiffeners)
        Convert_Intermediate_Stiffener_Origin(&c);
    if (c.limit_bolt_resistance || c.tstub_welds == 0) j->further_settings = 1;  // G
    if (v <= 42 && c.joint_side == kSide_Both && c.column.stiffeners > 0 &&
        (c.joint_type == kJoint_Beam_Column ||
         ((c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint) &&
          c.variant == 1)))
        Convert_Two_Sided_Stiffeners(&c);

    Read_Tension_Plate(r, c, v);
    // Stiffener welds at both ends (at the far flange too) since version 46;
    // older files keep the one-end welds of the initial record.
    if (v >= 46) {
        r.Part_Name("Steifen"_cp);
        r.Int(&c.column.stiffener_welds_both_ends, "stiffener_welds_both_ends", 0, 1);
        r.Int(&c.right.beam.stiffener_welds_both_ends, "stiffener_welds_both_ends", 0, 1);
        r.Int(&c.left.beam.stiffener_welds_both_ends, "stiffener_welds_both_ends", 0, 1);
    }
    // The column-stiffener position option and the switch of component 1's
    // stiffener notice since version 47; older files take the stiffeners at
    // the beam flanges and print the notice.
    if (v >= 47) {
        r.Int(&c.column_stiffener_position, "column_stiffener_position", 0, 1);
        r.Int(&c.no_stiffener_notice, "no_stiffener_notice", 0, 1);
    }
    r.Part_Name("Einstellungen"_cp);
    if (r.Ok()) r.Part(Print_Options_Read(file, &j->print_options), "print_options");
    int marker83 = 0;
    Read_Options(r, j, rv, &marker83);
    if (!r.Ok()) return 1;

    // Notices I to L on old record versions.
    Old_Record_Notices(j, rv, rv >= 5 ? marker83 : head_plate_marker);

    Force_Application(j, application);

    if (j->further_settings == 0 &&
        (c.right.connection_kind == kConnection_End_Plate ||
         c.left.connection_kind == kConnection_End_Plate) &&
        c.auto_bolt_groups && c.groups_all_rel_row1 == 0)
        Notice_Box(
            {"Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen "
             "wurde implementiert."_cp,
             "------"_cp,
             "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert "
             "werden,"_cp,
             "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt "
             "gesetzt wird."_cp,
             "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch "
             "bilden'"_cp,
             "befindet sich in den Registern zur Anschlussbeschreibung."_cp});
    return 0;
}

}  // namespace

int Joint_Write(FILE* file, Joint_Record* joint) {
    if (!file || !joint) return 1;
    Writer w(file);
    const Joint_Record& j = *joint;
    const Joint_Connection& c = j.connection;
    w.Put(" %d\n", kJoint_File_Version);
    w.Put(" %d %d %d\n", j.selected_components, j.checks_enabled, j.uniform_grade);
    if (w.Ok()) w.Part(Safety_Factors_Write(file, &j.safety_factors));
    if (w.Ok()) w.Part(Material_Write(file, &j.uniform_material));
    if (w.Ok()) w.Part(Loads_Write(file, &joint->loads));
    w.Put(" %d\n", kJoint_Block_Version);

    const Column_Member& col = c.column;
    if (w.Ok()) w.Part(Write_Profile(file, &col.profile));
    if (w.Ok()) w.Part(Plate_Write(file, &col.web_plate));
    if (w.Ok()) w.Part(Plate_Write(file, &col.stiffener_plate));
    w.Put(" %d %d %lf %lf %lf %lf %d\n", col.web_plate_count, col.stiffeners, col.stiffener_cope,
          col.stiffener_weld_flange, col.web_plate_weld, col.stiffener_weld_web,
          col.extra_stiffeners);
    if (w.Ok()) w.Part(Plate_Write(file, &col.diagonal_plate));

    Write_Beam(w, c.right.beam);
    Write_Right_Side(w, c);
    Write_Left_Side(w, c.left);

    w.Put(" %d %d %d %lf %lf %lf %lf\n", c.has_tension_plate, c.tension_plate_rows,
          c.tension_plate_thread, c.tension_plate_width, c.tension_plate_length,
          c.tension_plate_edge, c.tension_plate_end);
    Write_Pitches(w, c.tension_plate_pitches, c.tension_plate_rows);
    if (w.Ok()) w.Part(Bolt_Write(file, &c.tension_plate_bolt));
    w.Put(" %d %d %d\n", col.stiffener_welds_both_ends, c.right.beam.stiffener_welds_both_ends,
          c.left.beam.stiffener_welds_both_ends);
    w.Put(" %d %d\n", c.column_stiffener_position, c.no_stiffener_notice);

    if (w.Ok()) w.Part(Print_Options_Write(file, &j.print_options));
    w.Put(" %d %d %d %d %d %d", j.component_method, j.partial_forces_method, j.rotational_stiffness,
          j.haunch_checks, j.check_welds, j.component_scope);
    w.Put(" %d %d %d", j.weld_method, j.welds_with_shear, j.stiffener_checks);
    w.Put(" %d %d", j.check_face_section, j.elastic_plastic);
    w.Put(" %d %d %d %d %d %d %d %d %d\n", j.column_web_panel, 0, j.buckling_check,
          j.elastic_shear_panel, j.buckling_method, j.face_section_with_column, j.further_settings,
          j.uniform_bolts, j.splice_load_split);
    if (w.Ok()) w.Part(Bolt_Write(file, &j.uniform_bolt));
    w.Put(" %d %lf", 0, 0.0);
    w.Put(" %d", j.column_forces_from_equilibrium);
    w.Put(" %d %d %d\n", j.separate_window, j.equilibrium_control, j.no_weld_component);
    return w.Failed() ? 1 : 0;
}

int Joint_Side_Read_Beam(FILE* file, Beam_Member* beam, int version) {
    if (!file || !beam) return 1;
    Reader r(file);
    r.Part_Name("Träger"_cp);
    Read_Beam(r, beam, version);
    return r.Ok() ? 0 : 1;
}

int Joint_Read(FILE* file, Joint_Record* joint) {
    if (!joint) return 1;
    Joint_Record fresh{};
    Joint_Init(&fresh);
    const int result = file ? Read_Record(file, &fresh) : 1;
    if (result == 1) {
        Joint_Release(&fresh);
        return 1;
    }
    Silent_Data_Check(&fresh.connection);
    // The old record's own arrays go; the fresh record's arrays move in.
    Joint_Release(joint);
    *joint = fresh;
    return result;
}
