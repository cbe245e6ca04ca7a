// A file section of a part record, read as the joint file's reader reads
// it, then used: written back, checked and printed (a profile also gets its
// section values).  JD_FUZZ_PART picks the record.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/profile_file.h"
#include "parts/profile_print.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "parts/weld_connection.h"
#include "parts/weld_seam.h"

namespace {

// The sink takes every byte: a writer's status tells nothing here.
FILE* const out = fuzz::Sink();

// Read_And_Use picks the overload by its record type. A build has one JD_FUZZ_PART and so needs
// one of them; the attribute keeps the others from raising warnings.
[[maybe_unused]] void Use(Material& m) {
    (void)Material_Write(out, &m);
    // A material has no thickness of its own, so a fixed 50 is given; the plate below passes its
    // own t.
    Material_Check(&m, 50.0, out, 1, "");
    // ~0 has every bit set, so no part of the printout is masked out.
    Material_Print(&m, out, ~0, 1, "");
}

[[maybe_unused]] void Use(Plate& p) {
    (void)Plate_Write(out, &p);
    Material_Check(&p.material, p.t, out, 1, "");
    Plate_Print_Dimensions(&p, out, ~0, 1, "1");
}

[[maybe_unused]] void Use(Safety_Factors& sf) {
    (void)Safety_Factors_Write(out, &sf);
    Safety_Factors_Print(&sf, out, 0);
}

[[maybe_unused]] void Use(Bolt& b) {
    (void)Bolt_Write(out, &b);
    Bolt_Check(&b, out, 1);
    Bolt_Print(&b, 1, ~0, out, 1);
}

[[maybe_unused]] void Use(Weld_Seam& w) {
    (void)Weld_Seam_Write(out, &w);
    Weld_Check_Geometry(&w, 10.0, 12.0, 2, 0, out, 1, "", 1);
}

[[maybe_unused]] void Use(Weld_Connection& c) {
    // The connection only points to its factors, so they are set before it is written and checked.
    // The pointer ends with this call; the caller does not use the record afterwards.
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    c.factors = &sf;
    (void)Weld_Connection_Write(out, &c);
    Weld_Connection_Check_Input(&c, out, 1, 1);
}

[[maybe_unused]] void Use(Steel_Profile& p) {
    (void)Write_Profile(out, &p);
    // The values are computed before the parameters are printed from the same record.
    Compute_Profile_Values(&p, out, 1, "");
    Print_Profile_Parameters(&p, out, 1, 1, ~0);
}

// init runs before read, so the reader starts from a record with defaults. Only a record read with
// status 0 is used; others are dropped.
template <class R>
int Read_And_Use(const uint8_t* data, size_t size, void (*init)(R*), int (*read)(FILE*, R*)) {
    fuzz::Quiet_Messages();
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    R record;
    init(&record);
    if (read(in.f, &record) == 0) Use(record);
    return 0;
}

// Wraps the default function to fit the init parameter; the record type selects between the two
// overloads.
[[maybe_unused]] void Init(Material* m) {
    Material_Init_Default(m);
}
[[maybe_unused]] void Init(Bolt* b) {
    Bolt_Init_Default(b);
}

}  // namespace

// Parts 1 to 6 are named; any other value, or none, gives the steel profile.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#if JD_FUZZ_PART == 1
    return Read_And_Use<Material>(data, size, Init, Material_Read);
#elif JD_FUZZ_PART == 2
    return Read_And_Use<Plate>(data, size, Plate_Init, Plate_Read);
#elif JD_FUZZ_PART == 3
    return Read_And_Use<Safety_Factors>(data, size, Safety_Factors_Init, Safety_Factors_Read);
#elif JD_FUZZ_PART == 4
    return Read_And_Use<Bolt>(data, size, Init, Bolt_Read);
#elif JD_FUZZ_PART == 5
    return Read_And_Use<Weld_Seam>(data, size, Weld_Seam_Init, Weld_Seam_Read);
#elif JD_FUZZ_PART == 6
    return Read_And_Use<Weld_Connection>(data, size, Weld_Connection_Init, Weld_Connection_Read);
#else
    return Read_And_Use<Steel_Profile>(data, size, Init_Profile, Read_Profile);
#endif
}
