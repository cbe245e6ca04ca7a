#include "foundation/ec2_params.h"

namespace {

EC2_Params* No_Active_Record() {
    return nullptr;
}

void Plain_Copy(EC2_Params* target, const EC2_Params* source) {
    if (target && source && target != source) *target = *source;
}

// The partial factors and reduction factors of the design-code defaults:
// EN 1992-1-1 and EN 1992-2 (types 4 and 21), else the older national codes.
void Material_Defaults(int type, EC2_Params* p) {
    if (!p) return;
    *p = {};
    const bool eurocode = type == 4 || type == 21;
    // Index 3 is the accidental situation: type 4 gets gamma_c 1.5, 1.5, 1.5, 1.2, and the older
    // codes 1.3 in the last place. Fields not set below stay 0 from the reset, the sel_* choices
    // and the names included.
    for (int i = 0; i < 4; ++i) {
        p->gamma_c[i] = p->gamma_c_bridge[i] = i == 3 ? (eurocode ? 1.2 : 1.3) : 1.5;
        p->gamma_s[i] = p->gamma_s_bridge[i] = i == 3 ? 1.0 : 1.15;
    }
    p->gamma_c_sls = 1.0;
    p->gamma_s_sls = 1.0;
    p->alpha_cc = eurocode ? 1.0 : 0.85;
    p->alpha_lcc = eurocode ? 0.85 : 0.75;
    p->alpha_lct = eurocode ? 0.85 : 1.0;
    p->alpha_cc_bridge = 0.85;
}

void Eurocode_Defaults(EC2_Params* p) {
    Material_Defaults(4, p);
}

intptr_t Keep_Context(intptr_t value) {
    return value;
}

constexpr EC2_Annex_Services kStandIns = {No_Active_Record, Plain_Copy, Material_Defaults,
                                          Eurocode_Defaults, Keep_Context};

EC2_Annex_Services g_services = kStandIns;

}  // namespace

void Register_EC2_Annex_Services(const EC2_Annex_Services* services) {
    g_services = kStandIns;
    if (!services) return;
    if (services->get_active) g_services.get_active = services->get_active;
    if (services->copy) g_services.copy = services->copy;
    if (services->defaults_by_type) g_services.defaults_by_type = services->defaults_by_type;
    if (services->defaults_current) g_services.defaults_current = services->defaults_current;
    if (services->set_context) g_services.set_context = services->set_context;
}

bool EC2_Annex_Services_Registered() {
    // Only get_active is compared, so a table that supplies other entries but no get_active still
    // counts as not registered.
    return g_services.get_active != kStandIns.get_active;
}

EC2_Params* EC2_Annex_Active() {
    return g_services.get_active();
}

void EC2_Annex_Copy(EC2_Params* target, const EC2_Params* source) {
    if (target && source) g_services.copy(target, source);
}

void EC2_Annex_Defaults_By_Type(int design_code_type, EC2_Params* params) {
    if (params) g_services.defaults_by_type(design_code_type, params);
}

void EC2_Annex_Defaults_Current(EC2_Params* params) {
    if (params) g_services.defaults_current(params);
}

intptr_t EC2_Annex_Set_Context(intptr_t value) {
    return g_services.set_context(value);
}
