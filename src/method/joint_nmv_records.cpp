// Input and result records of the joint interaction: each is one block of
// the checked allocator, the record followed by its arrays.
#include <algorithm>
#include <cstddef>
#include <new>

#include "foundation/memory.h"
#include "method/joint_nmv.h"

namespace {

constexpr double kDefaultStiffness = 100000.0;

int Non_Negative(int n) {
    return n < 0 ? 0 : n;
}

std::size_t Aligned(std::size_t n) {
    const std::size_t a = alignof(std::max_align_t);
    return (n + a - 1) / a * a;
}

// Hands out consecutive arrays of a block (nullptr for an empty one).
class Carver {
  public:
    explicit Carver(unsigned char* at) : at_(at) {}
    template <class T>
    T* Take(int n) {
        T* p = n > 0 ? reinterpret_cast<T*>(at_) : nullptr;
        at_ += static_cast<std::size_t>(n) * sizeof(T);
        return p;
    }

  private:
    unsigned char* at_;
};

}  // namespace

jointNMV_Input* jointNMV_New_Input(int nt, int nc, int ntg, int ncg) {
    nt = Non_Negative(nt);
    nc = Non_Negative(nc);
    ntg = Non_Negative(ntg);
    ncg = Non_Negative(ncg);
    static_assert(alignof(jointNMV_Group) <= alignof(jointNMV_Row));
    const std::size_t head = Aligned(sizeof(jointNMV_Input));
    const std::size_t size = head + (static_cast<std::size_t>(nt) + nc) * sizeof(jointNMV_Row) +
                             (static_cast<std::size_t>(ntg) + ncg) * sizeof(jointNMV_Group);
    auto* block =
        static_cast<unsigned char*>(Mem_Malloc(__FILE__, __LINE__, "jointNMV_Input", size));
    if (!block) return nullptr;
    auto* in = new (block) jointNMV_Input{};
    in->nt = nt;
    in->nc = nc;
    in->ntg = ntg;
    in->ncg = ncg;
    Carver carve(block + head);
    in->tension = carve.Take<jointNMV_Row>(nt);
    in->compression = carve.Take<jointNMV_Row>(nc);
    in->tension_groups = carve.Take<jointNMV_Group>(ntg);
    in->compression_groups = carve.Take<jointNMV_Group>(ncg);
    jointNMV_Init_Input(in);
    return in;
}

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

void jointNMV_Free_Input(jointNMV_Input* in) {
    Mem_Free(__FILE__, __LINE__, "jointNMV_Input", in);
}

jointNMV_Result* jointNMV_New_Result(int nt, int nc, int ntg, int ncg) {
    nt = Non_Negative(nt);
    nc = Non_Negative(nc);
    ntg = Non_Negative(ntg);
    ncg = Non_Negative(ncg);
    const std::size_t head = Aligned(sizeof(jointNMV_Result));
    const std::size_t doubles = 5 * static_cast<std::size_t>(nt) +
                                2 * static_cast<std::size_t>(nc) + static_cast<std::size_t>(ntg) +
                                ncg;
    const std::size_t ints = 3 * static_cast<std::size_t>(nt) + static_cast<std::size_t>(nc) +
                             static_cast<std::size_t>(ntg) + ncg;
    const std::size_t size = head + doubles * sizeof(double) + ints * sizeof(int);
    auto* block =
        static_cast<unsigned char*>(Mem_Malloc(__FILE__, __LINE__, "jointNMV_Result", size));
    if (!block) return nullptr;
    auto* res = new (block) jointNMV_Result{};
    res->nt = nt;
    res->nc = nc;
    res->ntg = ntg;
    res->ncg = ncg;
    Carver carve(block + head);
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
    jointNMV_Result kept = *res;
    *res = jointNMV_Result{};
    res->nt = kept.nt;
    res->nc = kept.nc;
    res->ntg = kept.ntg;
    res->ncg = kept.ncg;
    res->nt_active = res->nv_active = res->ni_active = kept.nt;
    res->nc_active = kept.nc;
    res->ntg_active = kept.ntg;
    res->ncg_active = kept.ncg;
    res->axis_dir = 1;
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
