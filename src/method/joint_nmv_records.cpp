// Input and result records of the joint interaction: each is one block of
// the checked allocator, the record followed by its arrays.
#include <algorithm>
#include <cstddef>
#include <new>

#include "foundation/memory.h"
#include "method/joint_nmv.h"

namespace {

// Every row set up by jointNMV_Init_Input starts with this value, tension and compression alike,
// until the caller enters its own.
constexpr double kDefaultStiffness = 100000.0;

// Rounds n up to the next multiple of the strictest fundamental alignment. With an alignment of
// 16, 40 becomes (40 + 15) / 16 * 16 = 48, and 48 stays 48.
std::size_t Aligned(std::size_t n) {
    const std::size_t a = alignof(std::max_align_t);
    return (n + a - 1) / a * a;
}

// Hands out consecutive arrays of a block (nullptr for an empty one).
class Carver {
  public:
    explicit Carver(unsigned char* at) : at_(at) {}
    // Neither aligns nor checks bounds. Callers must take the arrays in an order that keeps each
    // one aligned, and their total must equal the tail given to New_Block.
    template <class T>
    T* Take(int n) {
        T* p = n > 0 ? reinterpret_cast<T*>(at_) : nullptr;
        // n must not be negative, because the cast would turn it into a huge step; Counts rules
        // that out.
        at_ += static_cast<std::size_t>(n) * sizeof(T);
        return p;
    }

  private:
    unsigned char* at_;
};

// The four counts, negative ones taken as 0.
struct Counts {
    int nt, nc, ntg, ncg;
    Counts(int t, int c, int tg, int cg)
        : nt(std::max(t, 0)), nc(std::max(c, 0)), ntg(std::max(tg, 0)), ncg(std::max(cg, 0)) {}
    // Size of per_t items per tension row, per_c per compression row and one
    // per group.
    std::size_t Items(std::size_t per_t, std::size_t per_c) const {
        // Each count is widened before it is multiplied, so large counts do not overflow int.
        return per_t * static_cast<std::size_t>(nt) + per_c * static_cast<std::size_t>(nc) +
               static_cast<std::size_t>(ntg) + static_cast<std::size_t>(ncg);
    }
};

// A record T with its counts, followed in the same block by tail bytes that
// the carver hands out; nullptr when memory is short.
template <class T>
T* New_Block(const char* type, const Counts& n, std::size_t tail, Carver* carve) {
    // The rounded head puts the first array on a fully aligned offset whatever the size of T.
    const std::size_t head = Aligned(sizeof(T));
    auto* block = static_cast<unsigned char*>(Mem_Malloc(__FILE__, __LINE__, type, head + tail));
    if (!block) return nullptr;
    // The array pointers are null after this and the tail is still uninitialised; the caller has
    // to carve and fill it.
    T* rec = new (block) T{};
    rec->nt = n.nt;
    rec->nc = n.nc;
    rec->ntg = n.ntg;
    rec->ncg = n.ncg;
    *carve = Carver(block + head);
    return rec;
}

}  // namespace

jointNMV_Input* jointNMV_New_Input(int nt, int nc, int ntg, int ncg) {
    const Counts n(nt, nc, ntg, ncg);
    // Keeps the groups aligned behind the rows: an array of rows of any length ends on a multiple
    // of the group alignment.
    static_assert(sizeof(jointNMV_Row) % alignof(jointNMV_Group) == 0);
    const std::size_t tail = (static_cast<std::size_t>(n.nt) + n.nc) * sizeof(jointNMV_Row) +
                             (static_cast<std::size_t>(n.ntg) + n.ncg) * sizeof(jointNMV_Group);
    // Only a placeholder; New_Block replaces it with one that starts behind the head.
    Carver carve(nullptr);
    jointNMV_Input* in = New_Block<jointNMV_Input>("jointNMV_Input", n, tail, &carve);
    if (!in) return nullptr;
    in->tension = carve.Take<jointNMV_Row>(n.nt);
    in->compression = carve.Take<jointNMV_Row>(n.nc);
    in->tension_groups = carve.Take<jointNMV_Group>(n.ntg);
    in->compression_groups = carve.Take<jointNMV_Group>(n.ncg);
    // Must come after the four pointers are set, since it fills the arrays through them.
    jointNMV_Init_Input(in);
    return in;
}

// Also resets a record already in use: counts and array pointers stay, while rows, groups, loads
// and options return to their defaults.
void jointNMV_Init_Input(jointNMV_Input* in) {
    if (!in) return;
    in->flags = 0;
    const jointNMV_Row row{0.0, 0.0, 0.0, kDefaultStiffness, 0};
    std::fill_n(in->tension, in->nt, row);
    std::fill_n(in->compression, in->nc, row);
    std::fill_n(in->tension_groups, in->ntg, jointNMV_Group{});
    std::fill_n(in->compression_groups, in->ncg, jointNMV_Group{});
    jointNMV_Reset_Forces(in);
    in->tension_factor = 1.0 / 1.4;
    in->shear_factor = 1.0;
    in->tolerance = 1e-6;
    in->ref_row = 0;
    in->z0 = 0.0;
    in->axis_dir = 1;
    in->axis_z = 0.0;
}

void jointNMV_Reset_Forces(jointNMV_Input* in) {
    if (!in) return;
    in->dN = in->dM = in->dV = 0.0;
    in->N0 = in->M0 = in->V0 = 0.0;
}

// The arrays lie in the same block, so this one call releases them too and they must not be freed
// singly.
void jointNMV_Free_Input(jointNMV_Input* in) {
    Mem_Free(__FILE__, __LINE__, "jointNMV_Input", in);
}

jointNMV_Result* jointNMV_New_Result(int nt, int nc, int ntg, int ncg) {
    const Counts n(nt, nc, ntg, ncg);
    // Must match the arrays taken below: five double arrays per tension row, two per compression
    // row and one per group, then three, one and one of int. For nt = 2, nc = 1, ntg = 1, ncg = 0
    // this is 13 doubles and 8 ints.
    const std::size_t tail = n.Items(5, 2) * sizeof(double) + n.Items(3, 1) * sizeof(int);
    Carver carve(nullptr);
    jointNMV_Result* res = New_Block<jointNMV_Result>("jointNMV_Result", n, tail, &carve);
    if (!res) return nullptr;
    // From here on the clamped counts apply, the same ones the block was sized with.
    nt = n.nt;
    nc = n.nc;
    ntg = n.ntg;
    ncg = n.ncg;
    // All double arrays come before the int arrays; an odd number of ints in front would misalign
    // the doubles.
    res->Ft = carve.Take<double>(nt);
    res->Fc = carve.Take<double>(nc);
    res->Fv = carve.Take<double>(nt);
    res->Ut = carve.Take<double>(nt);
    res->Uc = carve.Take<double>(nc);
    res->Uv = carve.Take<double>(nt);
    res->Utg = carve.Take<double>(ntg);
    res->Ucg = carve.Take<double>(ncg);
    res->UNMV = carve.Take<double>(nt);
    res->st_t = carve.Take<int>(nt);
    res->st_c = carve.Take<int>(nc);
    res->st_v = carve.Take<int>(nt);
    res->st_tg = carve.Take<int>(ntg);
    res->st_cg = carve.Take<int>(ncg);
    res->st_i = carve.Take<int>(nt);
    jointNMV_Clear_Result(res);
    return res;
}

void jointNMV_Clear_Result(jointNMV_Result* res) {
    if (!res) return;
    // Saves the counts and array pointers before the record is wiped; without the copy the arrays
    // in the block would be unreachable.
    jointNMV_Result kept = *res;
    *res = jointNMV_Result{};
    res->nt = kept.nt;
    res->nc = kept.nc;
    res->ntg = kept.ntg;
    res->ncg = kept.ncg;
    // All rows and groups count as active at the start.
    res->nt_active = res->nv_active = res->ni_active = kept.nt;
    res->nc_active = kept.nc;
    res->ntg_active = kept.ntg;
    res->ncg_active = kept.ncg;
    res->axis_dir = 1;
    // Pairs each array member with its length. An array added to the record needs an entry here,
    // or its pointer stays null after a clear.
    const struct {
        double* jointNMV_Result::*field;
        int n;
    } doubles[] = {{&jointNMV_Result::Ft, kept.nt},   {&jointNMV_Result::Fc, kept.nc},
                   {&jointNMV_Result::Fv, kept.nt},   {&jointNMV_Result::Ut, kept.nt},
                   {&jointNMV_Result::Uc, kept.nc},   {&jointNMV_Result::Uv, kept.nt},
                   {&jointNMV_Result::Utg, kept.ntg}, {&jointNMV_Result::Ucg, kept.ncg},
                   {&jointNMV_Result::UNMV, kept.nt}};
    for (const auto& d : doubles) {
        res->*d.field = kept.*d.field;
        std::fill_n(res->*d.field, d.n, 0.0);
    }
    const struct {
        int* jointNMV_Result::*field;
        int n;
    } ints[] = {{&jointNMV_Result::st_t, kept.nt},   {&jointNMV_Result::st_c, kept.nc},
                {&jointNMV_Result::st_v, kept.nt},   {&jointNMV_Result::st_tg, kept.ntg},
                {&jointNMV_Result::st_cg, kept.ncg}, {&jointNMV_Result::st_i, kept.nt}};
    for (const auto& d : ints) {
        res->*d.field = kept.*d.field;
        std::fill_n(res->*d.field, d.n, 0);
    }
}

void jointNMV_Free_Result(jointNMV_Result* res) {
    Mem_Free(__FILE__, __LINE__, "jointNMV_Result", res);
}
