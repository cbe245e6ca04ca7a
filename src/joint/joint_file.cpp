#include "joint/joint_file.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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
#include "platform/fast_scan.h"
#include "platform/wrx_env.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

int Joint_File_Kind = kJoint_File_Input;

namespace {

// The file's name in the message of a failed read.
constexpr const char* kSection = "Anschlussdaten";

// ---- The items of the file ----------------------------------------------------
//
// Every part of the file is one list of items in file order, visited by the
// writer and by the reader (the record is const for the writer):
// io.Int(field, "name", lo, hi) a flag, choice or count (by default 0..9),
// io.Real(field, "name"), io.Part(part, "name") a part record by its own
// writer and reader, io.Line() a line end, io.Space() a blank of the
// layout.  The versions (v of the connection block, rv of the record) decide
// which items a file holds: the writer passes today's versions and so writes
// today's file, the reader the versions of the file it reads.  Items that
// only older files hold stand behind "v <= N"; io.Dropped_Int/Real read a
// value no longer kept (and write 0 where today's file still holds one);
// io.Take(field, value) sets a field that an older file lacks.  Steps that
// only a read takes (conversions of older files) stand behind
// "if constexpr (IO::kReading)".  The reader stops at the first fault, the
// writer at the first failed write.

// Formatted writes that stop at the first failure.
class Item_Writer {
  public:
    static constexpr bool kReading = false;
    explicit Item_Writer(FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }
    void Part_Name(const char*) {}
    void Int(int value, const char*, int = 0, int = 9) { Put(" %d", value); }
    void Real(double value, const char*) { Put(" %lf", value); }
    int Dropped_Int(const char*) {
        Put(" %d", 0);
        return 0;
    }
    void Dropped_Real(const char*) { Put(" %lf", 0.0); }
    template <class T, class U>
    void Take(const T&, const U&) {}
    void Line() { Put("\n"); }
    void Space() { Put(" "); }
    void Part(const Plate& p, const char*) { Nested(Plate_Write(file_, &p)); }
    void Part(const Steel_Profile& p, const char*) { Nested(Write_Profile(file_, &p)); }
    void Part(const Bolt& b, const char*) { Nested(Bolt_Write(file_, &b)); }
    void Part(const Weld_Seam& s, const char*) { Nested(Weld_Seam_Write(file_, &s)); }
    void Part(const Splice_Plate_Set& s, const char*, int) {
        Nested(Splice_Plate_Set_Write(file_, &s));
    }
    void Part(const Safety_Factors& f, const char*) { Nested(Safety_Factors_Write(file_, &f)); }
    void Part(const Material& m, const char*) { Nested(Material_Write(file_, &m)); }
    void Part(const Print_Options& o, const char*) { Nested(Print_Options_Write(file_, &o)); }
    // The loads writer trims the load names it writes (as Joint_Write says;
    // the record is the caller's, not const).
    void Part(const Joint_Loads& l, const char*) {
        Nested(Loads_Write(file_, const_cast<Joint_Loads*>(&l)));
    }

  private:
    __attribute__((format(printf, 2, 3))) void Put(const char* format, ...) {
        if (!ok_) return;
        va_list args;
        va_start(args, format);
        if (std::vfprintf(file_, format, args) < 0) ok_ = false;
        va_end(args);
    }
    void Nested(int failed) { ok_ = ok_ && !failed; }

    FILE* file_;
    bool ok_ = true;
};

// Value-by-value reads; after the first failure nothing more is read.  Every
// value is named by its field and the part of the file it belongs to: a
// number that is not finite and an integer outside its range refuse the file
// with that name.
class Item_Reader {
  public:
    static constexpr bool kReading = true;
    explicit Item_Reader(FILE* file) : file_(file) {}
    int application = 0;  // the application reading the file
    bool Ok() const { return !failed_; }
    FILE* File() { return file_; }
    void Fail() { failed_ = true; }
    // The part of the file now read ("Stütze", "Anschluss rechts", ...).
    void Part_Name(const char* part) { part_ = part; }
    // A flag, choice or count: [lo, hi], by default 0..9.
    // A file of today's versions is read line by line: a line that ends
    // before one of its values or holds one more is refused where it stands.
    bool lines = false;
    // A value the buffer shows whole and sound is read without its name,
    // which only a fault says.
    void Int(int& value, const char* field, int lo = 0, int hi = 9) {
        if (!failed_ && Read_Buffered_Int(file_, &value, lo, hi, lines && mid_line_))
            return Read_In_Line(field);
        if (!In_Line(field)) return;
        if (Read_Bounded_Int(file_, &value, lo, hi, kSection, name_.c_str())) failed_ = true;
    }
    void Real(double& value, const char* field) {
        if (!failed_ && Read_Buffered_Real(file_, &value, lines && mid_line_))
            return Read_In_Line(field);
        if (!In_Line(field)) return;
        if (Read_Finite_Real(file_, &value, kSection, name_.c_str())) failed_ = true;
    }
    int Dropped_Int(const char* field) {
        int v = 0;
        Int(v, field, INT_MIN, INT_MAX);
        return v;
    }
    void Dropped_Real(const char* field) {
        double v = 0.0;
        Real(v, field);
    }
    template <class T, class U>
    void Take(T& field, const U& value) {
        if (!failed_) field = value;
    }
    void Line() {
        if (!failed_ && lines && mid_line_ && Read_Line_End(file_, kSection, Compose(last_field_)))
            failed_ = true;
        mid_line_ = false;
    }
    void Space() {}
    void Part(Plate& p, const char* field) { Nested(Plate_Read, p, field); }
    void Part(Steel_Profile& p, const char* field) { Nested(Read_Profile, p, field); }
    void Part(Bolt& b, const char* field) { Nested(Bolt_Read, b, field); }
    void Part(Weld_Seam& s, const char* field) { Nested(Weld_Seam_Read, s, field); }
    void Part(Splice_Plate_Set& s, const char* field, int version) {
        if (!failed_) Said(Splice_Plate_Set_Read(file_, &s, version), field);
        mid_line_ = false;
    }
    void Part(Safety_Factors& f, const char* field) { Nested(Safety_Factors_Read, f, field); }
    void Part(Material& m, const char* field) { Nested(Material_Read, m, field); }
    void Part(Print_Options& o, const char* field) { Nested(Print_Options_Read, o, field); }
    void Part(Joint_Loads& l, const char* field) { Nested(Loads_Read, l, field); }

  private:
    // Before the value `field`: false once the read has failed or when its
    // line has ended before it (said); the value then counts as read.  The
    // value's name is then composed in name_.
    bool In_Line(const char* field) {
        if (failed_) return false;
        Compose(field);
        if (lines && mid_line_ && Read_Value_In_Line(file_, kSection, name_.c_str()))
            failed_ = true;
        Read_In_Line(field);
        return !failed_;
    }
    void Read_In_Line(const char* field) {
        mid_line_ = true;
        last_field_ = field ? field : "";  // the items' names are literals
    }
    template <class T>
    void Nested(int (*read)(FILE*, T*), T& part, const char* field) {
        if (!failed_) Said(read(file_, &part), field);
        mid_line_ = false;  // a part ends its own lines
    }
    // A nested record's reader has said its own fault; where it sits is said here.
    void Said(int result, const char* field) {
        if (failed_ || result == 0) return;
        failed_ = true;
        const std::string name = Name(field);
        Section_Read_Fault(kSection, name.c_str());
    }
    std::string Name(const char* field) const {
        return std::string(part_) + ": " + (field ? field : "");
    }
    // Name(field) in name_, whose storage every value of the file reuses;
    // the part's name and the colon stay from the value before while the
    // part is the same.
    const char* Compose(const char* field) {
        if (prefix_part_ != part_) {
            name_.assign(part_);
            name_ += ": ";
            prefix_part_ = part_;
            prefix_size_ = name_.size();
        }
        name_.resize(prefix_size_);
        name_ += field ? field : "";
        return name_.c_str();
    }
    FILE* file_;
    const char* part_ = "Dateikopf";
    bool failed_ = false;
    bool mid_line_ = false;
    const char* last_field_ = "";
    std::string name_;
    const char* prefix_part_ = nullptr;  // the part whose name name_ begins with
    std::size_t prefix_size_ = 0;
};

// Values of older files that steer their conversions: the head-plate
// markers of block versions 7 to 37 (column) and from 13 (right side), the
// partial-forces marker of record versions from 5.
struct Old_Markers {
    int column = 0;
    int right_side = 0;
    int options = 0;
};

// Conversion of beam parts up to block version 4: the haunch angle of an
// inclined beam without haunch was left 0.
void Convert_Old_Haunch_Angle(Beam_Member* b) {
    if (std::fabs(b->beam_angle) > 0.1 && std::fabs(b->haunch_angle) < 0.1 &&
        b->haunch_length < 0.1)
        b->haunch_angle = b->beam_angle;
}

// The pitches of `rows` bolt rows, one line.
template <class IO, class P>
void Pitch_Items(IO& io, P& pitches, int rows) {
    for (int i = 0; i + 1 < rows && i < kJoint_Max_Rows; ++i) io.Real(pitches[i], "pitches");
    io.Line();
}

// The bolts of each row and (from block version 36) their kind, one line.
template <class IO, class S>
void Row_Bolt_Items(IO& io, S& s, int v) {
    for (int i = 0; i < s.row_count && i < kJoint_Max_Rows; ++i) {
        io.Int(s.row_bolts[i], "row_bolts", 0, 4);
        if (v >= 36) io.Int(s.row_bolt_kind[i], "row_bolt_kind");
    }
    io.Line();
}

template <class IO, class S>
void Weld_Items(IO& io, S& s) {
    io.Part(s.weld_flange_top, "weld_flange_top");
    io.Part(s.weld_web, "weld_web");
    io.Part(s.weld_flange_bottom, "weld_flange_bottom");
}

template <class IO, class B>
void Beam_Items(IO& io, B& b, int v) {
    io.Part(b.profile, "profile");
    io.Int(b.stiffeners, "stiffeners", 0, 2);
    io.Real(b.beam_angle, "beam_angle");
    io.Real(b.haunch_angle, "haunch_angle");
    io.Real(b.haunch_length, "haunch_length");
    io.Space();
    io.Real(b.haunch_web_thickness, "haunch_web_thickness");
    io.Real(b.haunch_flange_width, "haunch_flange_width");
    io.Real(b.haunch_flange_thickness, "haunch_flange_thickness");
    io.Real(b.haunch_weld, "haunch_weld");
    io.Line();
    if constexpr (IO::kReading)
        if (io.Ok() && v <= 4) Convert_Old_Haunch_Angle(&b);
    if (v >= 3) {
        io.Part(b.stiffener_plate, "stiffener_plate");
        io.Real(b.stiffener_weld_flange, "stiffener_weld_flange");
        io.Real(b.stiffener_weld_web, "stiffener_weld_web");
    }
    if (v >= 9) io.Real(b.stiffener_cope, "stiffener_cope");
    io.Line();
    if (v >= 11) {
        io.Part(b.splice_end_plate, "splice_end_plate");
        io.Int(b.has_end_plate_splice, "has_end_plate_splice");
        io.Real(b.splice_edge_e2, "splice_edge_e2");
        io.Real(b.splice_end_eo, "splice_end_eo");
        io.Real(b.splice_pitch, "splice_pitch");
        for (auto& value : b.splice_values) io.Real(value, "splice_values");
    }
    if (v >= 14) {
        io.Int(b.haunch_rolled, "haunch_rolled");
        io.Real(b.haunch_radius, "haunch_radius");
    }
    io.Line();
    if (v >= 15) {
        io.Part(b.web_plate, "web_plate");
        io.Int(b.web_plate_count, "web_plate_count", 0, 2);
        io.Real(b.web_plate_weld, "web_plate_weld");
    }
    if (v >= 29 && v <= 37) {
        Steel_Profile dropped{};
        Init_Profile(&dropped);
        io.Part(dropped, "dropped_profile");
    }
    if (v >= 39) io.Int(b.haunch_both_flanges, "haunch_both_flanges");
    io.Line();
    if (v >= 40) io.Part(b.spare_plate, "spare_plate");
}

template <class IO, class Col>
void Column_Items(IO& io, Col& col, int v, Old_Markers& m) {
    io.Part_Name("Stütze"_cp);
    io.Part(col.profile, "profile");
    io.Part(col.web_plate, "web_plate");
    io.Part(col.stiffener_plate, "stiffener_plate");
    io.Int(col.web_plate_count, "web_plate_count", 0, 2);
    io.Int(col.stiffeners, "stiffeners", 0, 2);
    io.Real(col.stiffener_cope, "stiffener_cope");
    io.Real(col.stiffener_weld_flange, "stiffener_weld_flange");
    io.Real(col.web_plate_weld, "web_plate_weld");
    if (v >= 2) io.Real(col.stiffener_weld_web, "stiffener_weld_web");
    if (v >= 7 && v <= 37) m.column = io.Dropped_Int("marker10");
    if (v >= 43) io.Int(col.extra_stiffeners, "extra_stiffeners");
    io.Line();
    if (v >= 10) io.Part(col.diagonal_plate, "diagonal_plate");
    if (v >= 21 && v <= 37) {
        io.Dropped_Real("reserved");
        io.Dropped_Real("reserved");
    }
    if (v >= 27 && v <= 37) io.Dropped_Real("reserved");
}

// The end plate or angles of a side and its bolt rows up to their pitches.
template <class IO, class S>
void Plate_Items(IO& io, S& s) {
    io.Real(s.end_plate_top, "end_plate_top");
    io.Real(s.end_plate_bottom, "end_plate_bottom");
    io.Real(s.angle_length, "angle_length");
    io.Real(s.angle_gap, "angle_gap");
    io.Int(s.tension_rows_top, "tension_rows_top", 0, kJoint_Max_Rows);
    io.Real(s.edge_e2, "edge_e2");
    io.Real(s.first_row_edge, "first_row_edge");
    io.Real(s.column_end_e1, "column_end_e1");
}

template <class IO, class S>
void Row_Items(IO& io, S& s) {
    io.Int(s.angle_rows, "angle_rows", 0, kJoint_Max_Rows);
    io.Real(s.angle_end_et, "angle_end_et");
    io.Real(s.angle_pitch_pt, "angle_pitch_pt");
    io.Int(s.has_packing, "has_packing");
    io.Int(s.shear_rows_top, "shear_rows_top", 0, kJoint_Max_Rows);
    io.Int(s.row_count, "row_count", 0, kJoint_Max_Rows);
    io.Line();
    if (io.Ok()) Pitch_Items(io, s.row_pitches, s.row_count);
}

// The joint type, the right side's connection kind and the sides.
template <class IO, class C>
void Joint_Type_Items(IO& io, C& c) {
    io.Part_Name("Anschluss"_cp);
    io.Int(c.joint_type, "joint_type", kJoint_Beam_Column, kJoint_T_Joint);
    io.Int(c.right.connection_kind, "connection_kind", kConnection_Welded,
           kConnection_Cover_Plates);
    io.Int(c.joint_side, "joint_side", kSide_Right, kSide_Both);
    io.Line();
}

// The right side with the connection's own values between its items.
template <class IO, class C>
void Right_Side_Items(IO& io, C& c, int v, Old_Markers& m) {
    auto& s = c.right;
    io.Part_Name("Anschluss rechts"_cp);
    io.Part(s.end_plate, "end_plate");
    io.Part(s.angle_profile, "angle_profile");
    Plate_Items(io, s);
    io.Int(c.bolt_distance_check, "bolt_distance_check");
    Row_Items(io, s);
    if (!io.Ok()) return;
    io.Int(s.thread_in_shear_plane, "thread_in_shear_plane");
    io.Line();
    io.Part(s.packing_plate, "packing_plate");
    io.Part(s.bolt, "bolt");
    Weld_Items(io, s);
    if (v >= 1) io.Int(s.tension_rows_bottom, "tension_rows_bottom", 0, kJoint_Max_Rows);
    if (v >= 2) io.Int(s.slip_class, "slip_class", 0, 3);
    if (v >= 4) io.Int(s.weld_execution, "weld_execution");
    if (v >= 5) {
        io.Int(s.bolts_per_row, "bolts_per_row", 0, 4);
        io.Real(s.inner_pitch_w2, "inner_pitch_w2");
    }
    if (v >= 6) io.Int(s.shear_rows_bottom, "shear_rows_bottom", 0, kJoint_Max_Rows);
    if (v >= 7)
        io.Int(c.four_bolt_method, "four_bolt_method");
    else
        io.Take(c.four_bolt_method, 2);  // conversion B
    if (v >= 8) {
        io.Int(c.rows_individually, "rows_individually");
        io.Int(c.limit_bolt_resistance, "limit_bolt_resistance");
    }
    io.Line();
    if (v >= 10) io.Part(c.tension_plate, "tension_plate");
    if (v >= 11) {
        io.Int(c.variant, "variant", 0, 3);
        io.Real(c.plate_weld_web, "plate_weld_web");
    }
    if (v >= 12) io.Real(c.plate_weld_flange, "plate_weld_flange");
    if (v >= 13) m.right_side = io.Dropped_Int("marker44");
    if (v >= 16) {
        io.Int(s.has_thermal_layer, "has_thermal_layer");
        io.Real(s.thermal_layer_gamma, "thermal_layer_gamma");
        io.Line();
        io.Part(s.thermal_layer, "thermal_layer");
    }
    if (v >= 17) {
        io.Real(s.preload_force, "preload_force");
        io.Int(s.preload_given, "preload_given");
    }
    if (v >= 18) io.Int(c.tstub_welds, "tstub_welds");
    if (v >= 19) io.Int(c.contact_for_stiffener_welds, "contact_for_stiffener_welds");
    if (v >= 20) io.Int(c.angle_leg_bending, "angle_leg_bending");
    if (v >= 22) io.Real(s.contact_share, "contact_share");
    if (v >= 23) io.Int(c.web_plate_full_penetration, "web_plate_full_penetration");
    if (v >= 24) io.Int(c.tension_bolts_elastic, "tension_bolts_elastic");
    if (v >= 25) {
        io.Int(s.rib, "rib");
        io.Real(s.rib_weld, "rib_weld");
        io.Real(s.rib_cope, "rib_cope");
        io.Line();
        io.Part(s.rib_plate, "rib_plate");
    }
    if (v >= 26) io.Real(s.thermal_layer_edge, "thermal_layer_edge");
    if (v >= 28) io.Int(c.tstub_alternative, "tstub_alternative");
    if (v >= 29) {
        io.Real(c.beam_gap, "beam_gap");
        io.Real(c.beam_height_offset, "beam_height_offset");
        io.Real(c.web_plate_offset, "web_plate_offset");
        io.Line();
        io.Part(c.cover_plates_top, "cover_plates", v);
        io.Part(c.cover_plates_web, "cover_plates", v);
        io.Part(c.cover_plates_bottom, "cover_plates", v);
        io.Int(c.auto_bolt_groups, "auto_bolt_groups");
    }
    if (v >= 30) {
        io.Int(c.no_height_offset, "no_height_offset");
        io.Int(c.web_plates_position, "web_plates_position");
    }
    if (v >= 31) io.Int(c.contact_compression, "contact_compression");
    if (v >= 33) {
        io.Real(c.head_plate_thickness, "head_plate_thickness");
        io.Int(c.head_plate_effective, "head_plate_effective");
    }
    if (v >= 34) io.Int(c.check_corresponding_row, "check_corresponding_row");
    if (v >= 35) io.Int(c.simplified_shear, "simplified_shear");
    io.Line();
    if (v >= 35) Row_Bolt_Items(io, s, v);
    if (v >= 41) io.Real(s.beta, "beta");
    if (v >= 45) io.Int(s.stiffener_mode, "stiffener_mode");
    io.Line();
}

template <class IO, class S>
void Intermediate_Stiffener_Items(IO& io, S& s) {
    io.Int(s.intermediate_stiffeners_given, "intermediate_stiffeners_given");
    io.Real(s.intermediate_stiffener_position, "intermediate_stiffener_position");
    io.Real(s.intermediate_stiffener_length, "intermediate_stiffener_length");
    io.Real(s.intermediate_stiffener_thickness, "intermediate_stiffener_thickness");
    io.Line();
}

// The intermediate plate and the connection's switches after the right
// side, and the right side's intermediate stiffeners.
template <class IO, class C>
void Connection_Items(IO& io, C& c, int v) {
    io.Part_Name("Anschluss"_cp);
    if (v >= 36) {
        io.Part(c.intermediate_plate, "intermediate_plate");
        io.Real(c.intermediate_plate_top, "intermediate_plate_top");
        io.Real(c.intermediate_plate_bottom, "intermediate_plate_bottom");
    }
    if (v >= 37) {
        io.Int(c.groups_all_rel_row1, "groups_all_rel_row1");
        io.Int(c.mnv_interaction, "mnv_interaction");
        io.Int(c.no_block_tearing, "no_block_tearing");
        io.Int(c.plate_shear_check, "plate_shear_check");
    }
    io.Line();
    if (v < 38) return;
    auto& s = c.right;
    io.Part_Name("Anschluss rechts"_cp);
    io.Real(c.beam_level_offset, "beam_level_offset");
    io.Line();
    Intermediate_Stiffener_Items(io, s);
}

// The left side (block version 38 on), its beam first.
template <class IO, class S>
void Left_Side_Items(IO& io, S& s, int v) {
    io.Part_Name("Träger links"_cp);
    Beam_Items(io, s.beam, v);
    io.Part_Name("Anschluss links"_cp);
    io.Part(s.end_plate, "end_plate");
    io.Part(s.angle_profile, "angle_profile");
    io.Int(s.connection_kind, "connection_kind", kConnection_Welded, kConnection_Cover_Plates);
    Plate_Items(io, s);
    Row_Items(io, s);
    if (!io.Ok()) return;
    io.Part(s.packing_plate, "packing_plate");
    io.Part(s.bolt, "bolt");
    Weld_Items(io, s);
    io.Int(s.thread_in_shear_plane, "thread_in_shear_plane");
    io.Int(s.tension_rows_bottom, "tension_rows_bottom", 0, kJoint_Max_Rows);
    io.Int(s.slip_class, "slip_class", 0, 3);
    io.Int(s.weld_execution, "weld_execution");
    io.Int(s.bolts_per_row, "bolts_per_row", 0, 4);
    io.Real(s.inner_pitch_w2, "inner_pitch_w2");
    io.Int(s.shear_rows_bottom, "shear_rows_bottom", 0, kJoint_Max_Rows);
    io.Line();
    io.Part(s.thermal_layer, "thermal_layer");
    io.Part(s.rib_plate, "rib_plate");
    io.Int(s.has_thermal_layer, "has_thermal_layer");
    io.Real(s.thermal_layer_gamma, "thermal_layer_gamma");
    io.Real(s.preload_force, "preload_force");
    io.Int(s.preload_given, "preload_given");
    io.Real(s.contact_share, "contact_share");
    io.Int(s.rib, "rib");
    io.Real(s.rib_weld, "rib_weld");
    io.Real(s.rib_cope, "rib_cope");
    io.Real(s.thermal_layer_edge, "thermal_layer_edge");
    Intermediate_Stiffener_Items(io, s);
    Row_Bolt_Items(io, s, v);
    io.Real(s.beta, "beta");
    if (v >= 45) io.Int(s.stiffener_mode, "stiffener_mode");
    io.Line();
}

// The tension plate (block version 44 on), the stiffener welds at both ends
// (46 on), the column-stiffener position and the notice switch (47 on).
template <class IO, class C>
void Tension_Plate_Items(IO& io, C& c, int v) {
    io.Part_Name("Zuglasche"_cp);
    if (v >= 44) {
        io.Int(c.has_tension_plate, "has_tension_plate");
        io.Int(c.tension_plate_rows, "tension_plate_rows", 0, kJoint_Max_Rows);
        io.Int(c.tension_plate_thread, "tension_plate_thread");
        io.Real(c.tension_plate_width, "tension_plate_width");
        io.Real(c.tension_plate_length, "tension_plate_length");
        io.Real(c.tension_plate_edge, "tension_plate_edge");
        io.Real(c.tension_plate_end, "tension_plate_end");
        io.Line();
        if (io.Ok()) Pitch_Items(io, c.tension_plate_pitches, c.tension_plate_rows);
        io.Part(c.tension_plate_bolt, "tension_plate_bolt");
    }
    if (v >= 46) {
        io.Part_Name("Steifen"_cp);
        io.Int(c.column.stiffener_welds_both_ends, "stiffener_welds_both_ends", 0, 1);
        io.Int(c.right.beam.stiffener_welds_both_ends, "stiffener_welds_both_ends", 0, 1);
        io.Int(c.left.beam.stiffener_welds_both_ends, "stiffener_welds_both_ends", 0, 1);
        io.Line();
    }
    if (v >= 47) {
        io.Int(c.column_stiffener_position, "column_stiffener_position", 0, 1);
        io.Int(c.no_stiffener_notice, "no_stiffener_notice", 0, 1);
        io.Line();
    }
}

// The record's options after the connection block (record version rv).
template <class IO, class J>
void Option_Items(IO& io, J& j, int rv, Old_Markers& m) {
    io.Part_Name("Einstellungen"_cp);
    io.Part(j.print_options, "print_options");
    io.Int(j.component_method, "component_method");
    io.Int(j.partial_forces_method, "partial_forces_method");
    io.Int(j.rotational_stiffness, "rotational_stiffness");
    io.Int(j.haunch_checks, "haunch_checks");
    io.Int(j.check_welds, "check_welds");
    io.Int(j.component_scope, "component_scope");
    if (rv >= 1) {
        io.Int(j.weld_method, "weld_method");
        io.Int(j.welds_with_shear, "welds_with_shear");
        io.Int(j.stiffener_checks, "stiffener_checks");
    }
    if (rv >= 2) {
        io.Int(j.check_face_section, "check_face_section");
        io.Int(j.elastic_plastic, "elastic_plastic");
    }
    if (rv >= 3) io.Int(j.column_web_panel, "column_web_panel");
    if (rv >= 5) m.options = io.Dropped_Int("marker83");
    if (rv >= 6) io.Int(j.buckling_check, "buckling_check");
    if (rv >= 7) io.Int(j.elastic_shear_panel, "elastic_shear_panel");
    if (rv >= 8) io.Int(j.buckling_method, "buckling_method");
    if (rv >= 9) io.Int(j.face_section_with_column, "face_section_with_column");
    if (rv >= 10) io.Int(j.further_settings, "further_settings");
    if (rv >= 13) {
        io.Int(j.uniform_bolts, "uniform_bolts");
        io.Int(j.splice_load_split, "splice_load_split");
    }
    io.Line();
    if constexpr (IO::kReading)
        if (io.Ok() && rv <= 12) {
            if (rv <= 3) j.checks_enabled = 1;
            if (rv <= 9) j.further_settings = 1;
            j.uniform_bolts = 1;
            Bolt_Copy(&j.connection.right.bolt, &j.uniform_bolt);
        }
    if (rv >= 13) io.Part(j.uniform_bolt, "uniform_bolt");
    if (rv >= 14) {
        io.Dropped_Int("reserved");
        io.Dropped_Real("reserved");
    }
    if (rv >= 15) io.Int(j.column_forces_from_equilibrium, "column_forces_from_equilibrium");
    if (rv >= 16) io.Int(j.separate_window, "separate_window");
    if (rv >= 17) io.Int(j.equilibrium_control, "equilibrium_control");
    if (rv >= 18) io.Int(j.no_weld_component, "no_weld_component");
    io.Line();
}

// The head of the record after its version: the selections, the partial
// factors, the uniform material and the loads.
template <class IO, class J>
void Head_Items(IO& io, J& j) {
    io.Int(j.selected_components, "selected_components", 0, 0x3FFFFF);
    io.Int(j.checks_enabled, "checks_enabled");
    io.Int(j.uniform_grade, "uniform_grade", 0, 99);
    io.Line();
    io.Part(j.safety_factors, "safety_factors");
    io.Part(j.uniform_material, "uniform_material");
    io.Part(j.loads, "loads");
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

// A note of the last read on a bolt record: the part it belongs to ("" the
// uniform bolt), the size it was read with and the text.
struct Read_Bolt_Note {
    std::string part;
    int size;
    std::string text;
};
std::vector<Read_Bolt_Note> Read_Bolt_Notes;

// The bolt records that count, held against their sizes' dimensions as the
// file gives them (before any check takes the table's).
void Collect_Bolt_Notes(const Joint_Record& j) {
    Read_Bolt_Notes.clear();
    auto add = [](const std::string& part, const char* who, const Bolt& b) {
        std::string text = Bolt_Dimension_Note(who, &b);
        if (!text.empty()) Read_Bolt_Notes.push_back({part, b.size, std::move(text)});
    };
    if (Joint_Uniform_Bolt_Counts(&j)) {
        add("", "Einheitliche Schraube", j.uniform_bolt);
        return;
    }
    for (const Joint_Bolt_Record& r : Joint_Bolt_Records(&j))
        add(r.part, ("Schraube " + r.part).c_str(), *r.bolt);
}

bool Is_Cover_Plate_Splice(const Joint_Connection& c) {
    return c.joint_type == kJoint_Beam_Splice &&
           c.right.connection_kind == kConnection_Cover_Plates;
}

void Silent_Data_Check(Joint_Connection* c) {
    const int mode = c->joint_type == kJoint_Frame_Corner && c->variant == 2 ? 1 : 0;
    Joint_Check_Data(c, mode, nullptr, 0, 0);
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

// The head-plate marker of an older file (0 when it has none).
int Head_Plate_Marker(const Old_Markers& m, int v) {
    return v >= 13 ? m.right_side : (v >= 7 ? m.column : 0);
}

// An import file whose joint is a cover-plate splice where the position's
// is none, or the other way round, is refused with a message.
bool Import_Kind_Changed(const Joint_Connection& c, bool was_cover_plate_splice) {
    if (Joint_File_Kind == kJoint_File_Input || was_cover_plate_splice == Is_Cover_Plate_Splice(c))
        return false;
    if (!In_Refresh_Mode())
        PrintMessage("%s", was_cover_plate_splice
                               ? "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm "
                                 "Z7-OZ3ID - Laschenstoß übernommen werden!"_cp
                               : "!! ACHTUNG !!\nDie Importdaten können nicht aus dem "
                                 "Programm Z7-OZ3ID - Laschenstoß übernommen werden!"_cp);
    return true;
}

// The conversions F to H of an older file once both sides are read.
void Convert_Sides(Joint_Record* j, int v) {
    Joint_Connection& c = j->connection;
    if (v <= 41 && c.joint_type == kJoint_Frame_Corner && c.variant == 1 &&
        c.head_plate_effective && c.head_plate_thickness > 0.1 && c.column.stiffeners)
        Convert_Intermediate_Stiffener_Origin(&c);
    if (c.limit_bolt_resistance || c.tstub_welds == 0) j->further_settings = 1;  // G
    if (v <= 42 && c.joint_side == kSide_Both && c.column.stiffeners > 0 &&
        (c.joint_type == kJoint_Beam_Column ||
         ((c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint) &&
          c.variant == 1)))
        Convert_Two_Sided_Stiffeners(&c);
}

// The connection block and the options after the versions, with the
// reader's steps between the items: the refusal of an import of the other
// kind, the conversions of older files.
template <class IO, class J>
void Block_Items(IO& io, J& j, int rv, int v, Old_Markers& m) {
    auto& c = j.connection;
    Column_Items(io, c.column, v, m);
    io.Part_Name("Träger rechts"_cp);
    Beam_Items(io, c.right.beam, v);
    const bool was_cover_plate_splice = Is_Cover_Plate_Splice(c);
    Joint_Type_Items(io, c);
    if constexpr (IO::kReading)
        if (!io.Ok() || Import_Kind_Changed(c, was_cover_plate_splice)) return io.Fail();
    Right_Side_Items(io, c, v, m);
    if constexpr (IO::kReading)
        if (io.Ok()) Convert_Right_Side(&j, v, io.application, Head_Plate_Marker(m, v));
    Connection_Items(io, c, v);
    if (v >= 38) Left_Side_Items(io, c.left, v);
    if constexpr (IO::kReading) {
        if (!io.Ok()) return;
        if (v < 38) Joint_Side_Copy(&c.right, &c.left);
        Convert_Sides(&j, v);
    }
    Tension_Plate_Items(io, c, v);
    Option_Items(io, j, rv, m);
}

// The whole read into a fresh record; 0, 1 or 2 as Joint_Read.
int Read_Record(FILE* file, Joint_Record* j) {
    Item_Reader r(file);
    long rv = 0;  // read wide: a version beyond int must not wrap to an old one
    if (std::fscanf(file, "%ld", &rv) != 1) return 1;
    if (rv > INT_MAX) return Section_Read_Fault(kSection, "Versionsnummer ungültig"_cp);
    if (rv < 0) {
        Joint_Reset(j);
        return 2;
    }
    if (!Check_File_Version(rv, kJoint_File_Version, Joint_File_Kind)) {
        // The viewer's file ends the viewer with a version no program writes.
        if (Joint_File_Kind == kJoint_File_Viewer) return 1;
        char what[200];
        std::snprintf(what, sizeof what,
                      "Dateiversion %ld ist neuer als die des Programms (%d): die Datei ist mit "
                      "einer neueren Programmversion geschrieben",
                      rv, kJoint_File_Version);
        return Section_Read_Fault(kSection, what);
    }

    r.lines = rv == kJoint_File_Version;
    Head_Items(r, *j);
    r.application = CurOb_Application_Number();
    int v = 0;
    if (!r.Ok() || !Read_Section_Version(file, kJoint_Block_Version, Joint_File_Kind, kSection, &v))
        return 1;
    // Joint_Init has left the connection at its defaults, but in a
    // cover-plate splice, whose bolts it made the uniform bolt: the file's
    // connection is read onto the defaults.
    Joint_Connection& c = j->connection;
    if (c.right.connection_kind == kConnection_Cover_Plates) Joint_Connection_Init(&c);
    Old_Markers m;
    r.lines = rv == kJoint_File_Version && v == kJoint_Block_Version;
    Block_Items(r, *j, int(rv), v, m);
    if (!r.Ok()) return 1;

    // Notices I to L on old record versions.
    Old_Record_Notices(j, rv, rv >= 5 ? m.options : Head_Plate_Marker(m, v));

    Force_Application(j, r.application);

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
    Item_Writer w(file);
    const Joint_Record& j = *joint;
    w.Int(kJoint_File_Version, "version");
    w.Line();
    Head_Items(w, j);
    w.Int(kJoint_Block_Version, "block_version");
    w.Line();
    Old_Markers m;
    Block_Items(w, j, kJoint_File_Version, kJoint_Block_Version, m);
    return w.Ok() ? 0 : 1;
}

namespace {
constexpr const char* kViewer_Reach_Tag = "web_plate_reach";
}  // namespace

int Joint_Write_Viewer_Reach(FILE* file, const Joint_Connection* c) {
    if (!file || !c) return 1;
    return std::fprintf(file, " %s %.6f %.6f\n", kViewer_Reach_Tag, c->column.web_plate_reach_top,
                        c->column.web_plate_reach_bottom) < 0
               ? 1
               : 0;
}

int Joint_Read_Viewer_Reach(FILE* file, Joint_Connection* c) {
    if (!file || !c) return 0;
    char tag[24] = "";
    double top = 0.0, bottom = 0.0;
    if (std::fscanf(file, " %23s %lf %lf", tag, &top, &bottom) != 3 ||
        std::strcmp(tag, kViewer_Reach_Tag) != 0)
        return 0;
    const auto bounded = [](double v) {
        return std::isfinite(v) && std::fabs(v) <= kJoint_Viewer_Reach_Max;
    };
    if (!bounded(top) || !bounded(bottom) || bottom < top) return 0;
    c->column.web_plate_reach_top = top;
    c->column.web_plate_reach_bottom = bottom;
    return 1;
}

std::vector<std::string> Joint_Read_Bolt_Notes(const Joint_Record* joint) {
    std::vector<std::string> notes;
    if (!joint) return notes;
    const bool uniform = Joint_Uniform_Bolt_Counts(joint) != 0;
    const std::vector<Joint_Bolt_Record> records = Joint_Bolt_Records(joint);
    for (const Read_Bolt_Note& n : Read_Bolt_Notes) {
        const Bolt* now = nullptr;
        if (n.part.empty() && uniform) now = &joint->uniform_bolt;
        for (const Joint_Bolt_Record& r : records)
            if (!uniform && r.part == n.part) now = r.bolt;
        if (now && now->size == n.size && !now->user_dimensions) notes.push_back(n.text);
    }
    return notes;
}

int Joint_Side_Read_Beam(FILE* file, Beam_Member* beam, int version) {
    if (!file || !beam) return 1;
    Item_Reader r(file);
    r.Part_Name("Träger"_cp);
    Beam_Items(r, *beam, version);
    return r.Ok() ? 0 : 1;
}

namespace {

// The fresh record as a zero-filled one that Joint_Init has set: Joint_Init
// zero-fills the connection itself (Joint_Connection_Init, after the steps
// on the rest, which do not read it), so only the rest is zero-filled here.
// The record's one default member value (the print options' preface, null)
// is zero too.
void Init_Fresh(Joint_Record* j) {
    static_assert(std::is_trivially_copyable_v<Joint_Record> &&
                  std::is_standard_layout_v<Joint_Record> &&
                  std::is_trivially_default_constructible_v<Joint_Connection>);
    constexpr std::size_t begin = offsetof(Joint_Record, connection);
    constexpr std::size_t end = begin + sizeof(Joint_Connection);
    unsigned char* const bytes = reinterpret_cast<unsigned char*>(j);
    std::memset(bytes, 0, begin);
    std::memset(bytes + end, 0, sizeof(Joint_Record) - end);
    Joint_Init(j);
}

}  // namespace

int Joint_Read(FILE* file, Joint_Record* joint) {
    if (!joint) return 1;
    Joint_Record fresh;
    Init_Fresh(&fresh);
    const Fast_Point_Held point;  // the file's numbers are read under one locale
    const Read_Fault_Lines lines(file);
    const unsigned long said = Section_Faults_Said();
    const int result = file ? Read_Record(file, &fresh) : 1;
    if (result == 1) {
        // Every refusal names where the reading stopped (the viewer's end
        // line is no refusal).
        if (file && Joint_File_Kind != kJoint_File_Viewer && Section_Faults_Said() == said)
            Section_Short_Read(kSection);
        Joint_Release(&fresh);
        return 1;
    }
    if (result == 0)
        Collect_Bolt_Notes(fresh);
    else
        Read_Bolt_Notes.clear();
    Silent_Data_Check(&fresh.connection);
    // The old record's own arrays go; the fresh record's arrays move in.
    Joint_Release(joint);
    *joint = fresh;
    return result;
}
