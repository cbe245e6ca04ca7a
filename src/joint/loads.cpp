#include "joint/loads.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "foundation/memory.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/fast_scan.h"
#include "platform/printf_format.h"
#include "platform/wrx_env.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

namespace {

Load_Combination** Array_Slot(Joint_Loads* loads, int which) {
    switch (which) {
        case 0:
            return &loads->face_axis_loads;
        case 1:
            return &loads->node_loads;
        case 2:
            return &loads->face_plane_loads;
        default:
            return nullptr;
    }
}

Load_Combination* Fresh_Array(int count) {
    void* block = Mem_Calloc(__FILE__, __LINE__, "Load_Combination", std::size_t(count),
                             sizeof(Load_Combination));
    if (!block) Out_Of_Memory_Abort();
    return static_cast<Load_Combination*>(block);
}

void Copy_Name(char* target, const char* source) {
    std::strncpy(target, source, kLoad_Name_Size - 1);
    target[kLoad_Name_Size - 1] = '\0';
}

// The name as the file keeps it: '~' read as a blank, blanks trimmed.
void Normalise_Name(char* name) {
    Tilde_To_Blanks(name);
    Trim_Blanks_In_Place(name);
}

// The items of one load combination, visited by the writer and the reader
// (Combination_Items): the name line, then the four sections of three
// forces.  The third array (face plane) of files up to version 2 kept its
// second section as M, N, a dropped value, V; section 3 came with version
// 1, section 4 with version 2.
class Combination_Writer {
  public:
    explicit Combination_Writer(FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }
    // The name padded to the stored length, blanks as '~'; in memory again
    // as the file keeps it.
    void Name(Load_Combination& c) {
        c.name[kLoad_Name_Size - 1] = '\0';
        Pad_String_With_Blanks(c.name, kLoad_Name_Stored + 1);
        Blanks_To_Tilde(c.name);
        if (ok_ && std::fprintf(file_, " %d %s\n", 0, c.name) < 0) ok_ = false;
        Normalise_Name(c.name);
    }
    void Section(const double* f) {
        if (ok_ && std::fprintf(file_, " %lf %lf %lf", f[0], f[1], f[2]) < 0) ok_ = false;
    }
    void Old_Plane_Section(const double*) {}  // today's file has none
    void Line() {
        if (ok_) std::fprintf(file_, "\n");
    }

  private:
    FILE* file_;
    bool ok_ = true;
};

class Combination_Reader {
  public:
    explicit Combination_Reader(FILE* file) : file_(file) {}
    bool Ok() const { return ok_; }
    void Name(Load_Combination& c) {
        long reserved = 0;  // read wide: beyond int it is damage, not a wrapped number
        if (!ok_) return;
        ok_ = Checked_Fscanf(file_, "%ld%47s", &reserved, c.name) == 2 && reserved >= INT_MIN &&
              reserved <= INT_MAX;
        if (ok_) Normalise_Name(c.name);
    }
    // The reals one after another by the scan of "%lf", each read only
    // when the one before was: as "%lf%lf%lf" reads them, without taking
    // the format apart for every section.
    void Section(double* f) { Reals({&f[0], &f[1], &f[2]}); }
    void Old_Plane_Section(double* f) {
        double dropped = 0.0;
        Reals({&f[4], &f[3], &dropped, &f[5]});
    }
    void Line() {}

  private:
    void Reals(std::initializer_list<double*> values) {
        for (double* v : values) ok_ = ok_ && Fast_Scan_Double(file_, v) == 1;
    }

    FILE* file_;
    bool ok_ = true;
};

template <class IO>
void Combination_Items(IO& io, Load_Combination& c, int v, bool plane) {
    io.Name(c);
    io.Section(&c.forces[0]);
    if (plane && v <= 2)
        io.Old_Plane_Section(c.forces);
    else
        io.Section(&c.forces[3]);
    if (!plane || v >= 1) io.Section(&c.forces[6]);
    if (!plane || v >= 2) io.Section(&c.forces[9]);
    io.Line();
}

// Every combination of the three arrays (face axis, node, face plane) in
// file order; false at the first fault.
template <class IO>
bool Combination_List(IO& io, Joint_Loads* loads, int v) {
    for (int a = 0; a < 3; ++a) {
        Load_Combination* array = *Array_Slot(loads, a);
        for (int i = 0; i < loads->count; ++i) {
            if (!array) return false;
            Combination_Items(io, array[i], v, a == 2);
            if (!io.Ok()) return false;
        }
    }
    return true;
}

// Older files kept a single value in section 4; it is the shear force.
void Move_Section4_To_V(Load_Combination* c) {
    const double V = Load_Section_Forces(*c, kLoad_Section_Column_Above).N;
    Load_Section_Set(c, kLoad_Section_Column_Above, {0.0, 0.0, V});
}

void Zero_Sections(Load_Combination* array, int count, int first, int last) {
    for (int i = 0; i < count; ++i)
        for (int k = first; k <= last; ++k) Load_Section_Set(&array[i], Load_Section(k), {});
}

}  // namespace

void Loads_Alloc(Joint_Loads* loads, int count, int mode) {
    if (!loads) return;
    loads->with_cantilever = 0;
    loads->unhaunched_axis = 0;
    loads->unused_input_mode = -1;
    loads->input_mode = mode;
    loads->count = count < 1 ? 1 : count;
    for (int a = 0; a < 3; ++a) {
        Load_Combination** slot = Array_Slot(loads, a);
        if (*slot) Mem_Free(__FILE__, __LINE__, "Load_Combination", *slot);
        *slot = Fresh_Array(loads->count);
        for (int i = 0; i < loads->count; ++i) std::strcpy((*slot)[i].name, " ");
    }
}

void Loads_Free(Joint_Loads* loads) {
    if (!loads) return;
    for (int a = 0; a < 3; ++a) {
        Load_Combination** slot = Array_Slot(loads, a);
        if (*slot) Mem_Free(__FILE__, __LINE__, "Load_Combination", *slot);
        *slot = nullptr;
    }
    loads->count = 0;
}

void Loads_Copy(const Joint_Loads* source, Joint_Loads* target) {
    if (!source || !target || source == target) return;
    Loads_Alloc(target, source->count, source->input_mode);
    target->with_cantilever = source->with_cantilever;
    target->unhaunched_axis = source->unhaunched_axis;
    target->unused_input_mode = source->unused_input_mode;
    for (int a = 0; a < 3; ++a) {
        const Load_Combination* from = *Array_Slot(const_cast<Joint_Loads*>(source), a);
        Load_Combination* to = *Array_Slot(target, a);
        if (!from) continue;
        for (int i = 0; i < target->count; ++i) {
            Copy_Name(to[i].name, from[i].name);
            std::memcpy(to[i].forces, from[i].forces, sizeof to[i].forces);
        }
    }
}

void Loads_Convert(Joint_Loads* loads, int from, int to) {
    if (!loads || to < 0 || to > 2 || loads->count < 1) return;
    Load_Combination** target = Array_Slot(loads, to);
    Load_Combination* old = *target;
    Load_Combination* fresh = Fresh_Array(loads->count);
    Load_Combination* const* source_slot =
        from >= 0 && from <= 2 ? Array_Slot(loads, from) : nullptr;
    const Load_Combination* source = source_slot ? *source_slot : nullptr;
    // The third array takes the names of the first.
    const Load_Combination* names = to == 2 ? loads->face_axis_loads : source;
    for (int i = 0; i < loads->count; ++i) {
        if (source) std::memcpy(fresh[i].forces, source[i].forces, sizeof fresh[i].forces);
        if (names) Copy_Name(fresh[i].name, names[i].name);
    }
    *target = fresh;
    if (old) Mem_Free(__FILE__, __LINE__, "Load_Combination", old);
}

void Loads_Store_Tables(Joint_Loads* loads, int edited) {
    if (!loads || edited < 0 || edited > 2) return;
    // The first array goes first: the third takes its names from it.
    if (edited != 0) Loads_Convert(loads, edited, 0);
    for (int to = 1; to <= 2; ++to)
        if (to != edited) Loads_Convert(loads, edited, to);
}

int Loads_Edited_Table(int input_mode) {
    switch (input_mode) {
        case kLoads_Face_Axis_EC3:
        case kLoads_Face_Axis_Statics:
            return 0;
        case kLoads_Node:
            return 1;
        case kLoads_Face_Plane:
            return 2;
        default:
            return -1;
    }
}

void Loads_Start_Position(Joint_Loads* loads, int joint_type) {
    if (!loads || loads->input_mode != kLoads_Face_Axis_Statics) return;
    Loads_Store_Tables(loads, 0);
    // A beam splice has no column: its connection face is the node.
    if (joint_type == kJoint_Beam_Splice) loads->input_mode = kLoads_Node;
}

Load_Combination* Loads_Array_In_Force(const Joint_Loads* loads) {
    if (!loads) return nullptr;
    switch (loads->input_mode) {
        case kLoads_Face_Axis_EC3:
        case kLoads_Face_Axis_Statics:
            return loads->face_axis_loads;
        case kLoads_Node:
            return loads->node_loads;
        case kLoads_Face_Plane:
            return loads->face_plane_loads;
        default:
            return nullptr;
    }
}

int Load_Combination_Has_Forces(const Joint_Loads* loads, int index) {
    const Load_Combination* array = Loads_Array_In_Force(loads);
    if (!array || index < 0 || index >= loads->count) return 0;
    for (double f : array[index].forces)
        if (std::fabs(f) > 0.001) return 1;
    return 0;
}

void Loads_Remove_Empty(Joint_Loads* loads) {
    if (!loads || loads->count < 1 || !Loads_Array_In_Force(loads)) return;
    int i = 0;
    while (i < loads->count) {
        if (Load_Combination_Has_Forces(loads, i)) {
            ++i;
            continue;
        }
        if (loads->count == 1) break;  // the last one stays
        // The same combination leaves every array, so the three stay paired.
        for (int a = 0; a < 3; ++a) {
            Load_Combination* array = *Array_Slot(loads, a);
            if (!array) continue;
            std::memmove(array + i, array + i + 1,
                         sizeof(Load_Combination) * std::size_t(loads->count - i - 1));
            array[loads->count - 1] = Load_Combination{};
        }
        --loads->count;
    }
}

int Loads_Write(FILE* file, Joint_Loads* loads) {
    if (!file || !loads) return 1;
    if (std::fprintf(file, " %d\n", kLoads_File_Version) < 0) return 1;
    if (std::fprintf(file, " %d %d %d %d\n", loads->input_mode, loads->count,
                     loads->with_cantilever, loads->unhaunched_axis) < 0)
        return 1;
    Combination_Writer w(file);
    return Combination_List(w, loads, kLoads_File_Version) ? 0 : 1;
}

namespace {

// The section's name in the message of a failed read.
constexpr const char* kSection = "Lastdaten";

// The whole section into a record without arrays (fresh: all zero).
int Read_Text(FILE* file, Joint_Loads* loads) {
    int v = 0;
    if (!Read_Section_Version(file, kLoads_File_Version, 0, kSection, &v)) return 1;
    long mode = 0, count = 0;  // read wide: beyond int they must not wrap into the range
    if (Checked_Fscanf(file, "%ld%ld", &mode, &count) != 2) return 1;
    // The count sizes three arrays: a count beyond any real position is a
    // damaged file, refused before anything is allocated.
    if (count < 0 || count > kLoads_Max_Count)
        return Section_Read_Fault(kSection, "Anzahl der Lastfälle außerhalb des Bereichs"_cp);
    // The mode selects the array in force: a mode outside 0..4 is refused.
    if (mode < kLoads_Face_Axis_EC3 || mode > kLoads_Face_Axis_Statics)
        return Section_Read_Fault(kSection, "Eingabeart außerhalb des Bereichs"_cp);
    Loads_Alloc(loads, int(count), int(mode));
    if (v >= 4 &&
        Read_Bounded_Int(file, &loads->with_cantilever, 0, 1, kSection, "with_cantilever"))
        return 1;
    if (v >= 6 &&
        Read_Bounded_Int(file, &loads->unhaunched_axis, 0, 1, kSection, "unhaunched_axis"))
        return 1;

    Combination_Reader r(file);
    if (!Combination_List(r, loads, v)) return 1;
    const int n = loads->count;

    // Every force as read is a finite number: a nan or inf is named with its
    // combination and place, never carried into the computation.
    const char* const kArrays[3] = {"face_axis_loads", "node_loads", "face_plane_loads"};
    const Load_Combination* const arrays[3] = {loads->face_axis_loads, loads->node_loads,
                                               loads->face_plane_loads};
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 12; ++k) {
                if (std::isfinite(arrays[a][i].forces[k])) continue;
                char field[64];
                std::snprintf(field, sizeof field, "Lk %d: %s.forces[%d]", i + 1, kArrays[a], k);
                return Check_Read_Reals(kSection, {{field, arrays[a][i].forces[k]}});
            }

    if (v <= 4) {
        auto cantilever_shear = [](const Load_Combination& c) {
            return std::fabs(Load_Section_Forces(c, kLoad_Section_Beam2).V) > 0.01;
        };
        int frame_corner = 0;
        for (int i = 0; i < n; ++i) {
            Move_Section4_To_V(&loads->face_axis_loads[i]);
            Move_Section4_To_V(&loads->node_loads[i]);
            if (v >= 2) Move_Section4_To_V(&loads->face_plane_loads[i]);
            if (loads->input_mode == kLoads_Face_Axis_EC3 &&
                cantilever_shear(loads->face_axis_loads[i]))
                frame_corner = 1;
            if (loads->input_mode == kLoads_Face_Plane &&
                cantilever_shear(loads->face_plane_loads[i]))
                frame_corner = 1;
        }
        if (frame_corner && CurOb_Application_Number() == kApp_Frame_Corner && !In_Refresh_Mode())
            PrintMessage("%s",
                         "*** Rahmeneckvariante 2 ***\nDie Kraglasten sind auf die Anschnittebene "
                         "(Stützenflansch) zu beziehen"_cp);
    }

    const int application = CurOb_Application_Number();
    if (application == kApp_Cover_Plates) {
        // A cover-plate splice computes with the node forces alone; forces
        // of another chosen array are named where the checks would stand.
        if (loads->input_mode != kLoads_Node && loads->input_mode != kLoads_None)
            for (int i = 0; i < n; ++i)
                if (Load_Combination_Has_Forces(loads, i))
                    loads->unused_input_mode = loads->input_mode;
        loads->input_mode = kLoads_Node;
        Zero_Sections(loads->face_axis_loads, n, 0, 3);
        Zero_Sections(loads->face_plane_loads, n, 0, 3);
        Zero_Sections(loads->node_loads, n, 2, 3);
    } else if (application == kApp_Thermal_Layer) {
        Zero_Sections(loads->face_axis_loads, n, 2, 3);
        Zero_Sections(loads->node_loads, n, 2, 3);
        Zero_Sections(loads->face_plane_loads, n, 2, 3);
    }
    return 0;
}

}  // namespace

int Loads_Read(FILE* file, Joint_Loads* loads) {
    if (!file || !loads) return 1;
    // The record owns its arrays: the section is read into a fresh record
    // whose arrays replace the old ones only when all was read.
    const unsigned long said = Section_Faults_Said();
    Joint_Loads fresh{};
    if (Read_Text(file, &fresh)) {
        Loads_Free(&fresh);
        if (Section_Faults_Said() == said) Section_Short_Read(kSection);
        return 1;
    }
    Loads_Free(loads);
    *loads = fresh;
    return 0;
}
