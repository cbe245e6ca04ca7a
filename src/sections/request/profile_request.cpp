// Profile section values (see profile_request.h).
#include "sections/request/profile_request.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_database.h"
#include "dialogs/files/profile_outline.h"
#include "foundation/textfields.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_manager.h"
#include "sections/imported/silox_ein.h"
#include "sections/request/shape_models.h"
#include "sections/request/solid_sections.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_points.h"

// Answers a section request by filling the global thin-walled model and the current section.
// Build_Key brings the request into a comparable record; if that equals the kept one and the
// model's generation has not moved, Profile_Section_Values_Calc answers at once. Otherwise it
// clears the model, and Calculate either writes given values and stress points directly or builds,
// places and calculates a model. The kept key, the model and the current section are shared state,
// so the order key, clearing, calculation, generation has to stay.
int32_t Catalogue_Value_Mask = 30;

namespace {

constexpr int32_t NO_REQUEST = 99999;  // request code of a key that never matches

// The request as kept in the key.  It lives in a thin-walled input snapshot
// that is zero-filled before the request is laid in, so that the padding of
// the record is zero in every key and never decides a comparison.
struct Profile_Key {
    int32_t request_code;
    // Above 0 the profile comes from the catalogue by its name; Build_Key sets it to 0 for flat
    // and round bars, which go on by their values.
    int32_t catalogue_number;
    // 0 for a missing position and for one of three zeros, so both give the same key; Calculate
    // then receives a null position.
    int32_t position_flag;
    // The meaning depends on the request: section values in the order of Solid_To_Key, the
    // dimensions of a parametric shape, or the values read from the catalogue.
    float values[PROFILE_VALUE_COUNT];
    double position[3];              // offset y, offset z (cm), angle (radians)
    char name[PROFILE_NAME_LENGTH];  // trimmed, zero-padded
    // '-' turns the section by 90 degrees, see Place_Model.
    char mark;
};

struct Kept_Request {
    DWQB_Input_Snapshot key;
    // The calculation behind the key succeeded: a repeated request is
    // answered as a success, whatever orientation case the caller stored.
    bool succeeded;
    // Generation of the global model after that calculation: the key stands
    // for the model only while nobody has changed it since.
    uint64_t generation;
};

void Init_Key(DWQB_Input_Snapshot* key) {
    DWQB_Input_Init(key);
    Profile_Key* k = DWQB_Input_Fixed<Profile_Key>(key);
    // With this code the first request cannot equal the kept key, so it is always calculated.
    k->request_code = NO_REQUEST;
    k->mark = ' ';
}

Kept_Request& Kept() {
    static Kept_Request kept = [] {
        Kept_Request r{};
        Init_Key(&r.key);
        return r;
    }();
    return kept;
}

// A name of the key as a terminated text.
struct Key_Name {
    char text[PROFILE_NAME_LENGTH + 1];
    explicit Key_Name(const Profile_Key& k) {
        // The name may fill its whole field without a terminator, so one is added behind it.
        std::memcpy(text, k.name, PROFILE_NAME_LENGTH);
        text[PROFILE_NAME_LENGTH] = '\0';
    }
};

bool Begins(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Section values of the thin-walled model by number (1 to 49).
double& Value(int k) {
    // As used here: 1 area, 2 and 3 centroid, 9 I_T, 14 principal angle, 15 and 16 principal
    // second moments of area, 17 to 20 elastic section moduli, 23 and 24 shear centre, 30 I_w, 35
    // and 36 plastic moduli, 45 to 48 least and greatest y, then least and greatest z.
    return DWQB_Value(DWQB_Global_Section.values, k);
}

void Rotate(double angle, double& y, double& z) {
    const double c = std::cos(angle), s = std::sin(angle);
    // y is overwritten before z is computed, so its old value is kept. A quarter turn takes (1, 0)
    // to (0, 1).
    const double y0 = y;
    y = c * y0 - s * z;
    z = s * y0 + c * z;
}

// R(alpha) (p + d) of a position (offset y, offset z, angle).
void Place(const double* position, double& y, double& z) {
    // The shift comes first and is turned along with the point: offset (2, 0) with a quarter turn
    // takes (1, 0) over (3, 0) to (0, 3). Turning first would give (2, 1).
    y += position[0];
    z += position[1];
    Rotate(position[2], y, z);
}

void Place(const double* position, float& y, float& z) {
    double yy = y, zz = z;
    // Both steps run in double and the result is rounded to float once at the end.
    Place(position, yy, zz);
    y = static_cast<float>(yy);
    z = static_cast<float>(zz);
}

void Unknown_Profile(FILE* print, const char* type) {
    // A leading 'E' in the type text filled by Profil_Read_Values is taken as profile not found.
    // This only prints; the request goes on with the values as they are.
    if (print && type[0] == 'E') std::fprintf(print, " %s\n", "Profil nicht bekannt.");
}

// A solid section (flat or round bar) becomes a section given by its values.
void Solid_To_Key(int32_t shape, float s0, float s1, Profile_Key& k, int& orientation_case) {
    // The sizes come in by value because callers pass elements of k.values, which is cleared
    // below.
    const float sizes[2] = {s0, s1};
    double out[SOLID_VALUE_COUNT];
    Solid_Section_Values(shape, sizes, out, SOLID_VALUE_COUNT);
    k.request_code = PROFILE_REQUEST_BY_VALUES;
    k.catalogue_number = 0;
    float* p = k.values;
    std::fill(p, p + PROFILE_VALUE_COUNT, 0.0f);
    // The order is that read by Section_By_Values: p[0] area, p[1] to p[4] for the first axis,
    // p[5] to p[8] for the second, p[9] and p[10] torsion. p[11] and p[12], the centroid, stay 0.
    const int from[11] = {SOLID_A,         SOLID_I_1,          SOLID_W1_TOP,
                          SOLID_W1_BOTTOM, SOLID_SHEAR_AREA_1, SOLID_I_2,
                          SOLID_W2_RIGHT,  SOLID_W2_LEFT,      SOLID_SHEAR_AREA_2,
                          SOLID_W_T,       SOLID_I_T};
    for (int i = 0; i < 11; ++i) p[i] = static_cast<float>(out[from[i]]);
    // Extents are measured from the centroid: a width of 10 with its centroid in the middle gives
    // -5 and 5.
    p[13] = static_cast<float>(out[SOLID_Y_MIN] - out[SOLID_Y_C]);
    p[14] = static_cast<float>(out[SOLID_Y_MAX] - out[SOLID_Y_C]);
    p[15] = static_cast<float>(out[SOLID_Z_MIN] - out[SOLID_Z_C]);
    p[16] = static_cast<float>(out[SOLID_Z_MAX] - out[SOLID_Z_C]);
    // Cases 5 and 6 have the same four corner points as 1 and 2 but take the shear factors from
    // the area. The change goes back through the reference and is what ends up in the current
    // section.
    if (orientation_case == 1)
        orientation_case = 5;
    else if (orientation_case == 2)
        orientation_case = 6;
}

// Lays the request into the key.  orientation_case is converted for solids.
void Build_Key(const double* position, const Section_Request& request,
               const Profile_Name_Record& name, const Section_Dimension_Record& dims, FILE* print,
               DWQB_Input_Snapshot* snapshot, int& orientation_case) {
    Init_Key(snapshot);
    Profile_Key& k = *DWQB_Input_Fixed<Profile_Key>(snapshot);
    k.request_code = request.request_code;
    k.catalogue_number = request.catalogue_number;
    char trimmed[PROFILE_NAME_LENGTH + 1];
    char bounded[PROFILE_NAME_LENGTH + 1];
    std::memcpy(bounded, name.name, PROFILE_NAME_LENGTH);
    bounded[PROFILE_NAME_LENGTH] = '\0';
    Copy_String_Field(bounded, trimmed, sizeof trimmed, kTrimLeading | kTrimTrailing);
    // Trimming and zero padding make names that differ only in outer blanks equal, since names are
    // compared over their full length.
    std::memcpy(k.name, trimmed, std::strlen(trimmed));  // the rest stays zero
    k.mark = name.mark;
    if (position && (position[0] != 0.0 || position[1] != 0.0 || position[2] != 0.0)) {
        k.position_flag = 1;
        std::copy(position, position + 3, k.position);
    }
    const float* r = dims.r;
    float* p = k.values;
    // The factors convert to cm: an area of 0.01 m² becomes 100 cm². The two moduli change places
    // and get fixed signs, p[2] positive and p[3] negative, whatever signs came in: r[2] = 0.001
    // gives p[3] = -1000. All other values stay 0.
    if (k.request_code < 0) {  // given in m², m⁴, m³
        p[0] = static_cast<float>(1e4 * r[0]);
        p[1] = static_cast<float>(1e8 * r[1]);
        p[2] = static_cast<float>(1e6 * std::fabs(r[3]));
        p[3] = static_cast<float>(-1e6 * std::fabs(r[2]));
        return;
    }
    // An imported section is identified by name, not by dimensions, so the dimensions are left out
    // of the key.
    if (k.request_code == PROFILE_REQUEST_IMPORTED) return;
    // A catalogue number takes precedence over a parametric request code.
    if (k.catalogue_number > 0) {
        char type[5] = "";
        const int t = Profile_Type_Of_Name(trimmed);
        if (t == PROFILE_TYPE_FLAT || t == PROFILE_TYPE_ROUND) {
            // For these bars p first receives the bare sizes, which Solid_To_Key then replaces by
            // section values. Without the mark '-' the two sides of a flat bar are exchanged, as
            // for a parametric flat bar.
            Profil_Read_Values(trimmed, p, type);
            Unknown_Profile(print, type);
            if (t == PROFILE_TYPE_ROUND)
                Solid_To_Key(SOLID_CIRCLE, p[0], 0.0f, k, orientation_case);
            else if (k.mark == '-')
                Solid_To_Key(SOLID_RECTANGLE, p[0], p[1], k, orientation_case);
            else
                Solid_To_Key(SOLID_RECTANGLE, p[1], p[0], k, orientation_case);
            return;
        }
        // One common code makes requests for the same catalogue profile equal, whatever code they
        // came with; Place_Model also relies on it to apply the catalogue values.
        k.request_code = PROFILE_REQUEST_CATALOGUE;
        // Only the position changed: the catalogue is not read again.
        const Profile_Key& kept = *DWQB_Input_Fixed<Profile_Key>(&Kept().key);
        // Neither generation nor success matters here, because the values read from the catalogue
        // do not depend on the model.
        if (kept.request_code == PROFILE_REQUEST_CATALOGUE &&
            kept.catalogue_number == k.catalogue_number &&
            std::memcmp(kept.name, k.name, PROFILE_NAME_LENGTH) == 0) {
            std::copy(kept.values, kept.values + PROFILE_VALUE_COUNT, p);
            return;
        }
        Profil_Read_Values(trimmed, p, type);
        Unknown_Profile(print, type);
        return;
    }
    switch (k.request_code) {
        case PROFILE_REQUEST_FLAT_BAR:
            Solid_To_Key(SOLID_RECTANGLE, r[1], r[0], k, orientation_case);
            return;
        case PROFILE_REQUEST_ROUND_BAR:
            Solid_To_Key(SOLID_CIRCLE, r[0], r[1], k, orientation_case);
            return;
        default:
            // Replaces the name by that of the shape when the code is known. Shape_Of_Name later
            // picks the model from this name, so its first letters matter.
            Parametric_Profile_Values(k.request_code, p, r, k.name);
            if (k.request_code == PROFILE_REQUEST_TURNED_I) k.mark = '-';
            return;
    }
}

// Shape of a profile by its name (parametric names and catalogue names the
// type table does not know).
int32_t Shape_Of_Name(const char* name) {
    const char c = name[0];
    if (c == 'H' || c == 'I' || c == 'S' || Begins(name, "DIL")) return PROFILE_SHAPE_I;
    if (c == 'C' || c == 'U') return PROFILE_SHAPE_CHANNEL;
    if (c == 'L') return PROFILE_SHAPE_ANGLE;
    if (c == 'W') return PROFILE_SHAPE_I;
    if (c == 'Z') return PROFILE_SHAPE_Z;
    if (Begins(name, "1/2I") || c == 'T' || c == '\xAB') return PROFILE_SHAPE_T;  // ½
    // "RR" has to be tested before the single 'R' below, which would make it a tube.
    if (c == 'M' || Begins(name, "QR") || Begins(name, "RR")) return PROFILE_SHAPE_RHS;
    if (c == 'R') return PROFILE_SHAPE_TUBE;
    if (Begins(name, "Q23")) return PROFILE_SHAPE_Q23;
    if (Begins(name, "Q24")) return PROFILE_SHAPE_Q24;
    if (Begins(name, "Q22")) return PROFILE_SHAPE_Q22;
    if (Begins(name, "Q31")) return PROFILE_SHAPE_Q31;
    return PROFILE_SHAPE_NONE;
}

// Shape of a catalogue profile by its type.
int32_t Shape_Of_Catalogue(const char* name) {
    const int t = Profile_Type_Of_Name(name);
    switch (t) {
        case 0:
            return Shape_Of_Name(name);
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        // The type numbers in this list are handed on unchanged as shape codes, so both numberings
        // have to agree here.
        case 13:
            return t;
        default:  // flat and round bars, unknown types: no thin-walled model
            return PROFILE_SHAPE_NONE;
    }
}

// The profile library's outline of a catalogue profile, mapped onto the model.
bool Build_From_Outline(const Profile_Key& k) {
    if (!New_Profile_Manager_Available()) return false;
    const Key_Name name(k);
    const ProfilData_Record* profile = Find_Profile(name.text);
    if (!profile) return false;
    // strchr also finds the terminating zero of the search text, so a family of 0 has to be
    // excluded separately.
    if (!std::strchr("DLRTUZ", profile->family) || profile->family == 0) return false;
    Line_Model* outline = Build_Profile_Outline(profile);
    if (!outline) return false;
    const int built = Build_Outline_Shape_Model(profile->family, outline, k.values);
    // The outline belongs to this function and is released whether or not the model was built. On
    // false the caller falls back to the shape model.
    Free_Line_Model(outline);
    return built != 0;
}

// A section of the cross-section program, read from SILOX.EIN.
int Build_Imported(const Profile_Key& k, FILE* file, FILE* print) {
    const Key_Name name(k);
    // No file, an unknown name and a failed read all give 1, which Calculate passes on as the
    // failure of the request.
    if (!file || !Find_Line_Key(file, name.text, 1)) return 1;
    int part_numbers[SILOX_MAX_ITEMS];
    double plates[9 * SILOX_MAX_ITEMS];
    int flags = 0;
    if (Read_SILOX_EIN_Section(file, print, part_numbers, plates, &flags) != 0) return 1;
    DWQB_Section& s = DWQB_Global_Section;
    // The reader has left nodes and lines in the global section; they are now entered into the
    // model. Lines hold node indices, so these are translated into node ids, and each line takes
    // nine plate values.
    for (int i = 0; i < s.node_count; ++i) DWQB_Add_Node(s.node_id[i], s.node_y[i], s.node_z[i]);
    for (int i = 0; i < s.line_count; ++i)
        DWQB_Add_Line(s.line_id[i], part_numbers[i], s.node_id[s.line_start[i]],
                      s.node_id[s.line_end[i]], plates + 9 * i);
    s.flags |= flags;
    return 0;
}

// Stress points of a section given by its values.
void Section_By_Values(const Profile_Key& k, const double* position, int orientation_case) {
    const float* p = k.values;
    Current_Section& cs = Current_Section_Global;
    Section_Point_Table& t = cs.points;
    // A value that was not given is 0; its stress factor then becomes 0 instead of infinite, and
    // that stress share drops out.
    auto inv = [](double v) { return v != 0.0 ? 1.0 / v : 0.0; };
    Value(1) = p[0];
    Value(6) = Value(10) = Value(15) = p[1];
    Value(7) = Value(11) = Value(16) = p[5];
    Value(2) = p[11], Value(3) = p[12];
    Value(17) = p[2], Value(18) = p[3];
    int n;
    switch (orientation_case) {
        case 1:
        case 2:
        case 5:
        case 6:
        case 7: {
            // The four corners of the bounding box.
            n = 4;
            const double y[4] = {p[14], p[13], p[14], p[13]}, z[4] = {p[16], p[16], p[15], p[15]};
            const double W1[4] = {p[2], p[3], p[2], p[3]}, W2[4] = {p[6], p[6], p[7], p[7]};
            const double wall = std::min(p[14] - p[13], p[16] - p[15]);
            // Cases 5 to 7 use 1.5/A for both shear factors, the peak of the parabolic shear
            // stress in a rectangle: A = 20 gives 0.075. Cases 1 and 2 use the reciprocal of the
            // shear areas p[8] and p[4].
            const bool resultant = orientation_case >= 5;
            Value(9) = p[10];
            Value(45) = p[13], Value(46) = p[14], Value(47) = p[15], Value(48) = p[16];
            Value(19) = p[6], Value(20) = p[7];
            Value(49) = wall;
            for (int i = 0; i < n; ++i) {
                t.y[i] = y[i], t.z[i] = z[i], t.t[i] = wall;
                t.c_N[i] = inv(p[0]);
                t.c_My[i] = inv(W1[i]);
                t.c_Mz[i] = inv(W2[i]);
                t.c_T[i] = inv(p[9]);
                t.c_Vy[i] = resultant ? 1.5 * inv(p[0]) : inv(p[8]);
                t.c_Vz[i] = resultant ? 1.5 * inv(p[0]) : inv(p[4]);
            }
            break;
        }
        default: {
            // Two points on the axis, at the least and the greatest z.
            n = 2;
            // The smaller side of the bounding box serves as wall thickness.
            const double wall = std::min(p[16] - p[15], p[14] - p[13]);
            Value(47) = p[15], Value(48) = p[16];
            Value(49) = wall;
            const double z[2] = {p[16], p[15]}, W1[2] = {p[2], p[3]};
            // c_Mz, c_T and c_Vy are not written for these two points and keep the state left by
            // Clear_Section_Points.
            for (int i = 0; i < n; ++i) {
                t.y[i] = 0, t.z[i] = z[i], t.t[i] = wall;
                t.c_N[i] = inv(p[0]);
                t.c_My[i] = inv(W1[i]);
                t.c_Vz[i] = inv(p[4]);
            }
            break;
        }
    }
    cs.point_count = n;
    if (!position) return;
    // Centroid, shear centre, stress points and model all have to make the same movement, or
    // stresses would refer to different places.
    Place(position, Value(2), Value(3));
    Place(position, Value(23), Value(24));
    for (int i = 0; i < n; ++i) Place(position, t.y[i], t.z[i]);
    DWQB_Move_Model(position);
    // The extents are taken anew from the moved points, since a turn changes them: a box of y ±5
    // and z ±10 has y ±10 and z ±5 after a quarter turn. The first point starts each minimum and
    // maximum.
    double ext[4] = {};
    for (int i = 0; i < n; ++i) {
        if (i == 0 || t.y[i] < ext[0]) ext[0] = t.y[i];
        if (i == 0 || t.y[i] > ext[1]) ext[1] = t.y[i];
        if (i == 0 || t.z[i] < ext[2]) ext[2] = t.z[i];
        if (i == 0 || t.z[i] > ext[3]) ext[3] = t.z[i];
    }
    for (int i = 0; i < 4; ++i) Value(45 + i) = ext[i];
}

// Catalogue values replace calculated ones by the bits of the mask.
void Catalogue_Values(const float* p, double c_y, double c_z) {
    int32_t& flags = DWQB_Global_Section.flags;
    // Bit 2 supplies area, centroid and elastic values, 4 I_T, 8 I_w and 16 the plastic moduli.
    // The preset 30 = 2 + 4 + 8 + 16 has all four on and leaves the bits of Formula_Values off.
    if (Catalogue_Value_Mask & 2) {
        flags |= DWQB_FLAG_GIVEN_AXES;
        Value(1) = p[4];
        // The model has been moved by its centre (c_y, c_z), so the catalogue centroid follows:
        // p[7] = 2 and c_y = -4 give 2.
        Value(2) = -p[7] - c_y;
        Value(3) = -p[6] - c_z;
        // The catalogue value is the tangent of the principal angle; the model needs the angle
        // itself.
        Value(14) = std::atan(p[8]);
        Value(15) = p[13], Value(16) = p[18];
        // The signs are forced to the convention of the model: 17 and 19 positive, 18 and 20
        // negative.
        Value(17) = std::fabs(p[15]), Value(18) = -std::fabs(p[14]);
        Value(19) = std::fabs(p[20]), Value(20) = -std::fabs(p[19]);
    }
    // Entries that are not positive count as not given, here and below, and the calculated value
    // stays in force. The plastic moduli are taken only as a pair.
    if ((Catalogue_Value_Mask & 16) && p[17] > 0 && p[22] > 0) {
        flags |= DWQB_FLAG_GIVEN_PLASTIC;
        Value(35) = p[17], Value(36) = p[22];
    }
    if ((Catalogue_Value_Mask & 4) && p[23] > 0) {
        flags |= DWQB_FLAG_GIVEN_IT;
        Value(9) = p[23];
    }
    if ((Catalogue_Value_Mask & 8) && p[24] > 0) {
        flags |= DWQB_FLAG_GIVEN_IW;
        Value(30) = p[24];
    }
}

// The shape formulas supply values of a parametric section.
void Formula_Values(int32_t code, const float* p) {
    // Translates the mask bits into the groups asked of the formulas; without any of them the
    // calculated values stay.
    int32_t wanted = 0;
    if (Catalogue_Value_Mask & 0x2000) wanted |= SHAPE_FORMULA_VALUES;
    if (Catalogue_Value_Mask & 0x4000) wanted |= SHAPE_FORMULA_TORSION;
    if (Catalogue_Value_Mask & 0x8000) wanted |= SHAPE_FORMULA_WARPING;
    if (Catalogue_Value_Mask & 0x10000) wanted |= SHAPE_FORMULA_PLASTIC;
    Shape_Formula_Values f;
    if (!wanted || !Torsion_Constant_Formulas(code, p, wanted, &f)) return;
    int32_t& flags = DWQB_Global_Section.flags;
    // f.flags, not wanted, decides what is taken over, as the formulas may supply less than was
    // asked for.
    if (f.flags & SHAPE_FORMULA_VALUES) {
        flags |= DWQB_FLAG_GIVEN_AXES;
        const int to[12] = {31, 32, 1, 2, 3, 14, 15, 16, 17, 18, 19, 20};
        const double from[12] = {f.width,    f.height,    f.A,        f.y_c,
                                 f.z_c,      f.angle,     f.I_1,      f.I_2,
                                 f.W_1_plus, f.W_1_minus, f.W_2_plus, f.W_2_minus};
        for (int i = 0; i < 12; ++i) Value(to[i]) = from[i];
    }
    if (f.flags & SHAPE_FORMULA_PLASTIC) {
        flags |= DWQB_FLAG_GIVEN_PLASTIC;
        Value(35) = f.W_pl_1, Value(36) = f.W_pl_2;
    }
    if (f.flags & SHAPE_FORMULA_TORSION) {
        flags |= DWQB_FLAG_GIVEN_IT;
        Value(9) = f.I_T;
    }
    if (f.flags & SHAPE_FORMULA_WARPING) {
        flags |= DWQB_FLAG_GIVEN_IW;
        Value(30) = f.I_w;
    }
}

// Centres (and turns, with the mark "-") the model, places it at the
// position and sets the given values.
void Place_Model(const Profile_Key& k, const double* position) {
    DWQB_Section& s = DWQB_Global_Section;
    const bool imported = k.request_code == PROFILE_REQUEST_IMPORTED;
    const bool turned = k.mark == '-';
    // The temporary Key_Name lives until the end of this statement, so its text is valid during
    // the copy.
    if (!imported) std::snprintf(s.name, sizeof s.name, "%.27s", Key_Name(k).text);
    double c_y = 0, c_z = 0;
    // Imported sections keep their own name and origin; all others are moved so that the middle of
    // their bounding box lies at the origin.
    if (!imported) {
        double y_min, z_min, y_max, z_max;
        DWQB_Model_Extent(&y_min, &z_min, &y_max, &z_max);
        c_y = (y_min + y_max) / 2, c_z = (z_min + z_max) / 2;
        if (turned) {
            // DWQB_Move_Model is followed by the same movement of the section's node coordinates
            // each time; both have to stay in step.
            const double move[3] = {-c_y, -c_z, std::numbers::pi / 2};
            DWQB_Move_Model(move);
            for (int i = 0; i < s.node_count; ++i) {
                const double y = s.node_y[i], z = s.node_z[i];
                // A quarter turn about the centre written out without sine and cosine: with the
                // centre (5, 10) the node (10, 20) goes to (-10, 5).
                s.node_y[i] = static_cast<float>(c_z - z);
                s.node_z[i] = static_cast<float>(y - c_y);
            }
        } else if (c_y != 0.0 || c_z != 0.0) {
            const double move[3] = {-c_y, -c_z, 0.0};
            DWQB_Move_Model(move);
            for (int i = 0; i < s.node_count; ++i) {
                s.node_y[i] = static_cast<float>(s.node_y[i] - c_y);
                s.node_z[i] = static_cast<float>(s.node_z[i] - c_z);
            }
        }
    }
    if (position) {
        DWQB_Move_Model(position);
        for (int i = 0; i < s.node_count; ++i) Place(position, s.node_y[i], s.node_z[i]);
    }
    // The values are set in the centred, unturned system and before the position is applied to
    // them, because the steps below turn and shift them from there.
    if (k.catalogue_number > 0 && k.request_code == PROFILE_REQUEST_CATALOGUE)
        Catalogue_Values(k.values, c_y, c_z);
    else if (k.catalogue_number <= 0 && k.request_code > PROFILE_REQUEST_CATALOGUE &&
             k.request_code < PROFILE_REQUEST_IMPORTED && (Catalogue_Value_Mask & 0x1e000))
        Formula_Values(k.request_code, k.values);

    if (turned) {  // the given values turn with the model
        if (s.flags & DWQB_FLAG_GIVEN_AXES) {
            const double y = Value(2), z = Value(3);
            Value(2) = -z, Value(3) = y;
            std::swap(Value(15), Value(16));
            const double w17 = Value(17), w18 = Value(18), w19 = Value(19), w20 = Value(20);
            // The moduli change axes and signs are restored to 17 and 19 positive, 18 and 20
            // negative: 100, -90, 20, -15 become 15, -20, 100, -90.
            Value(17) = -w20, Value(18) = -w19, Value(19) = w17, Value(20) = w18;
        }
        if ((s.flags & DWQB_FLAG_GIVEN_PLASTIC) && !(position && position[2] != 0.0))
            std::swap(Value(35), Value(36));
    }
    if (position) {
        // The principal angle turns once with the section, whichever of the
        // given axes and the given shear centre it belongs to.
        if (s.flags & (DWQB_FLAG_GIVEN_AXES | DWQB_FLAG_GIVEN_SHEAR_CENTRE))
            Value(14) += position[2];
        if (s.flags & DWQB_FLAG_GIVEN_AXES) Place(position, Value(2), Value(3));
        if (s.flags & DWQB_FLAG_GIVEN_SHEAR_CENTRE) Place(position, Value(23), Value(24));
    }
}

// Builds and calculates the model of a new request; the result of the request.
int Calculate(const Profile_Key& k, const double* position, FILE* section_file, FILE* print,
              int orientation_case) {
    Current_Section& cs = Current_Section_Global;
    // A section given by its values needs no model calculation; its results and stress points are
    // written directly.
    if (k.request_code < 0) {
        Section_By_Values(k, position, orientation_case);
        cs.orientation_case = orientation_case;
        return 0;
    }
    bool derive = false;
    if (k.request_code == PROFILE_REQUEST_IMPORTED) {
        if (Build_Imported(k, section_file, print) != 0) return 1;
        derive = true;
    } else {
        DWQB_Global_Section.kind = 0;
        if (k.catalogue_number > 0 && Build_From_Outline(k)) {
            // Models from an outline or an imported section get their part data derived after the
            // calculation; Build_Shape_Model goes without this step.
            derive = true;
        } else {
            const Key_Name name(k);
            const int32_t shape =
                k.catalogue_number > 0 ? Shape_Of_Catalogue(name.text) : Shape_Of_Name(name.text);
            Build_Shape_Model(shape, k.values, k.catalogue_number > 0 ? k.values[25] : 0.0);
        }
    }
    Place_Model(k, position);
    int status = DWQB_Calc_Results();
    // Only a status above 0 is a failure and ends the request. A value of 0 or below goes on, and
    // the last one is returned.
    if (status > 0) return status;
    status = DWQB_Calc_For_Profile();
    if (status > 0) return status;
    if (derive) {
        status = DWQB_Derive_Part_Data();
        if (status > 0) return status;
    }
    cs.orientation_case = orientation_case;
    return status;
}

}  // namespace

// Returns how many dimensions a request code uses, 4 for an unknown one. Values and name are
// optional outputs: values are written only when both arrays are given, the name only for a known
// code.
int Parametric_Profile_Values(int32_t request_code, float values[PROFILE_VALUE_COUNT],
                              const float dimensions[8], char* name) {
    struct Row {
        int32_t code;
        int count;
        const char* name;
    };
    static constexpr Row rows[] = {
        {PROFILE_REQUEST_I, 4, "I-Querschnitt  "},
        {PROFILE_REQUEST_TURNED_I, 4, "I-Querschnitt  "},
        {PROFILE_REQUEST_T, 4, "T-Querschnitt  "},
        {PROFILE_REQUEST_CHANNEL, 4, "U-Querschnitt  "},
        {PROFILE_REQUEST_RHS, 4, "M-Querschnitt  "},
        {PROFILE_REQUEST_ANGLE, 4, "L-Querschnitt  "},
        {PROFILE_REQUEST_Z, 4, "Z-Querschnitt  "},
        {PROFILE_REQUEST_TUBE, 4, "R-Querschnitt  "},
        {PROFILE_REQUEST_Q31, 8, "Q31"},
        {PROFILE_REQUEST_Q23, 8, "Q23"},
        {PROFILE_REQUEST_Q24, 8, "Q24"},
        {PROFILE_REQUEST_Q22, 6, "Q22"},
    };
    const Row* row = nullptr;
    for (const Row& r : rows)
        if (r.code == request_code) row = &r;
    const int count = row ? row->count : 4;
    if (values && dimensions) {
        std::copy(dimensions, dimensions + count, values);
        // Both flanges include the web, so it is subtracted once: flanges of 80 with a web of 6
        // give 2 * 80 - 6 = 154.
        if (request_code == PROFILE_REQUEST_Z)
            values[1] = 2 * dimensions[1] - dimensions[2];  // overall width
    }
    // strncpy fills the rest of the field with zeros, which keeps names in the key comparable byte
    // by byte.
    if (row && name) std::strncpy(name, row->name, PROFILE_NAME_LENGTH);
    return count;
}

int Profile_Section_Values_Calc(const double* position, const Section_Request* request,
                                const Profile_Name_Record* name,
                                const Section_Dimension_Record* dimensions, int orientation_case,
                                FILE* section_file, FILE* print) {
    Current_Section& cs = Current_Section_Global;
    if (!request || !name || !dimensions) {
        cs.orientation_case = 0;
        return 1;
    }
    Kept_Request& kept = Kept();
    DWQB_Input_Snapshot key;
    // Runs for repeated requests too, because it also converts orientation_case for solids, which
    // the answer below stores.
    Build_Key(position, *request, *name, *dimensions, print, &key, orientation_case);
    // An equal key is not enough: the model may have been rebuilt for something else since, which
    // the generation shows.
    if (DWQB_Input_Compare(&key, &kept.key) == 0 && kept.generation == DWQB_Model_Generation()) {
        if (!kept.succeeded) return 1;  // the last calculation of this section failed
        cs.orientation_case = orientation_case;
        return 0;
    }
    // Cleared before the key is replaced, so that an early return cannot leave the new key marked
    // with the success of the old one.
    kept.succeeded = false;
    if (!DWQB_Input_Copy(&kept.key, &key)) {
        cs.orientation_case = 0;
        return 1;
    }
    DWQB_Init_Model();
    Clear_Section_Points();
    // k refers into the kept key, not the local one, and is used only until the key is released
    // below.
    const Profile_Key& k = *DWQB_Input_Fixed<Profile_Key>(&kept.key);
    const int result =
        Calculate(k, k.position_flag ? k.position : nullptr, section_file, print, orientation_case);
    DWQB_Input_Free(&kept.key);
    // Taken after the calculation, which itself changes the model, and also after a failure, so
    // that the same failing request is answered with 1 without a new attempt.
    kept.generation = DWQB_Model_Generation();
    if (result > 0) {
        cs.orientation_case = 0;
        return result;
    }
    kept.succeeded = true;
    return result;
}

// The section without offset or turn; it shares its key with a request at position (0, 0, 0).
int Profile_Section_Values(const Section_Request* request, const Profile_Name_Record* name,
                           const Section_Dimension_Record* dimensions, int orientation_case,
                           FILE* section_file, FILE* print) {
    return Profile_Section_Values_Calc(nullptr, request, name, dimensions, orientation_case,
                                       section_file, print);
}

void Reset_Profile_Key() {
    Kept_Request& k = Kept();
    // This code defeats the comparison of the whole key and also the reuse of catalogue values in
    // Build_Key, so the next request reads and calculates everything anew.
    DWQB_Input_Fixed<Profile_Key>(&k.key)->request_code = NO_REQUEST;
    k.succeeded = false;
}
