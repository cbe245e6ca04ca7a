// Partial-internal-forces method for general thin-walled sections (see
// tsv_ex.h).
#include "checks/tsv_ex.h"

#include <algorithm>
#include <cstring>

#include "checks/section_parts.h"
#include "foundation/memory.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/request/dwqb_composite.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// The section library's switch that the partial-section preparations need.
bool Import_Switch() {
    // Read afresh on each call. While the option is zero, TSV_Ex_Section_Suits answers 0 and
    // TSV_Ex_Prepare returns 2 before it touches the block.
    return DWQB_Outline_Option != 0;
}

// A positive catalogue number makes the profile name decide, by its family; otherwise the request
// code alone decides and the name is not read.
bool Is_Bar(const Section_Request* request, const Profile_Name_Record* name) {
    if (request->catalogue_number > 0) {
        char trimmed[PROFILE_NAME_LENGTH + 1];
        Request_Catalogue_Name(name, trimmed);
        const int family = Profile_Type_Of_Name(trimmed);
        return family == PROFILE_TYPE_FLAT || family == PROFILE_TYPE_ROUND;
    }
    return request->request_code == PROFILE_REQUEST_FLAT_BAR ||
           request->request_code == PROFILE_REQUEST_ROUND_BAR;
}

// Copies the section that is current in the library's global state, so the wanted section must
// have been made current before the call. Only the code comes from the caller.
TSV_Ex_Section Current_Section_Info(int32_t code) {
    const DWQB_Section_Values& v = DWQB_Global_Section.values;
    return TSV_Ex_Section{code, 0, 100.0, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, 0};
}

// Sub-index 0 to 25 becomes a letter, so id 7 with sub-index 2 prints as "  7c:". Other values get
// a space in its place, which keeps the columns aligned.
void Print_Line_Head(FILE* file, const char* in, const TSV_Ex_Line& l) {
    if (l.sub_index >= 0 && l.sub_index < 26)
        OLI_Printf(file, "%s%3d%c:  ", in, l.id, 'a' + l.sub_index);
    else
        OLI_Printf(file, "%s%3d:   ", in, l.id);
}

}  // namespace

int TSV_Ex_Section_Suits(const Section_Request* request, const Profile_Values*,
                         const Profile_Name_Record* name) {
    if (!request || !name || !Import_Switch()) return 0;
    // Imported sections are accepted before the bar test, so neither their name nor their
    // catalogue number can rule them out.
    if (request->request_code == PROFILE_REQUEST_IMPORTED) return 1;
    return !Is_Bar(request, name);
}

int TSV_Ex_Prepare(const TSV_Ex_Parameters* parameters, const Section_Request* request,
                   Profile_Values* values, const Profile_Name_Record* name) {
    if (!request || !values || !name || !Import_Switch()) return 2;
    float* slot = TSV_Ex_Part_Block(request, values);
    // Cleared before the bar test, so that a rejected bar leaves zeros in the block and not the
    // values of an earlier preparation.
    slot[0] = slot[1] = 0.0f;
    if (request->request_code != PROFILE_REQUEST_IMPORTED && Is_Bar(request, name)) return 2;
    slot[0] = slot[1] = 1.0f;
    const int32_t tag = parameters ? parameters->tag : 0;
    // The low 20 bits of the tag move up by four, leaving the lowest four bits for the state: tag
    // 3 gives 0x30 before the flag is merged in. Higher tag bits are dropped, and a null parameter
    // record counts as tag 0.
    TSV_Ex_Part_Set_Code(request, values, ((tag & 0xfffff) << 4) | SECTION_PART_PREPARED);
    return kTSV_Ex_Prepared;
}

// Does not reset the result: flags are merged into what is there, so a direct caller must have
// initialised it. TSV_Ex_Check does that before it comes here.
int TSV_Ex_Run(const Section_Force_Vector* forces, const double strengths[2],
               const TSV_Ex_Section* section, TSV_Ex_Result* result, TSV_Ex_Line_List** collect) {
    if (!forces || !strengths || !result) return 0;
    const double parameters[1] = {strengths[1]};
    Composite_Section_Model* model = DWQB_Request_Mask(parameters);
    if (!model) return 0;
    result->flags |= kTSV_Ex_Lines;
    // Works on a copy, because the code word may be changed below and the caller's section is
    // const.
    TSV_Ex_Section info = section ? *section : Current_Section_Info(0);
    // Decides on warping only when bits 0 and 2 of the code are both clear; a code with either set
    // is passed on as it is. The factor is 1/2400000, so with c = 100 warping counts as negligible
    // from I_t >= 240 I_omega, which includes I_omega = 0.
    if (!(info.code & 0x5)) {
        const DWQB_Section_Values& v = DWQB_Global_Section.values;
        if (v.I_t * info.c * info.c * 4.1666666666666667e-7 >= v.I_omega) info.code |= 1;
    }
    // The client receives bare addresses, so their order and types are a fixed agreement with it.
    // The address of info points into this stack frame and is valid only during the call.
    const intptr_t words[6] = {
        reinterpret_cast<intptr_t>(model),  reinterpret_cast<intptr_t>(&info),
        reinterpret_cast<intptr_t>(forces), reinterpret_cast<intptr_t>(strengths),
        reinterpret_cast<intptr_t>(result), reinterpret_cast<intptr_t>(collect)};
    return DWQB_Call_Client(words);
}

int TSV_Ex_Check(const Section_Force_Vector* forces, const double strengths[2],
                 const TSV_Ex_Section* section, TSV_Ex_Result* result, TSV_Ex_Line_List** collect) {
    // The result is reset before the other inputs are tested, so a call with missing forces or
    // strengths still leaves defined values and not those of an earlier check.
    if (!result) return 0;
    *result = TSV_Ex_Result{};
    result->U_pl = -1.0;
    if (!forces || !strengths) return 0;
    return TSV_Ex_Run(forces, strengths, section, result, collect);
}

int TSV_Ex_Check_From_Block(const Section_Force_Vector* forces, const double strengths[2],
                            const Section_Request* request, const Profile_Values* values, int,
                            TSV_Ex_Result* result, TSV_Ex_Line_List** collect) {
    if (!result) return 0;
    // Only the code word is taken from the block; the geometry comes from the library's current
    // section, which must therefore be the one that request and values describe.
    const TSV_Ex_Section info = Current_Section_Info(TSV_Ex_Part_Get_Code(request, values));
    return TSV_Ex_Check(forces, strengths, &info, result, collect);
}

// Sets the capacity only; the number of rows in use stays as it was and is for the filler to
// update. A count at or below the capacity changes nothing, so the list never shrinks.
TSV_Ex_Line_List* TSV_Ex_Lines_Alloc(TSV_Ex_Line_List* list, int count) {
    if (count < 0) return nullptr;
    bool created = false;
    if (!list) {
        list = static_cast<TSV_Ex_Line_List*>(
            Mem_Calloc(__FILE__, __LINE__, "TSV_Ex_Line_List", 1, sizeof(TSV_Ex_Line_List)));
        if (!list) return nullptr;
        created = true;
    }
    if (count > list->capacity) {
        // The rows may move, so row pointers obtained earlier, such as from TSV_Ex_Find_Line, are
        // invalid after growth.
        void* rows = Mem_Realloc(__FILE__, __LINE__, "TSV_Ex_Line", list->rows,
                                 sizeof(TSV_Ex_Line) * static_cast<size_t>(count));
        if (!rows) {
            // Only a list header created in this call is released; one passed in still belongs to
            // the caller, with its old rows intact.
            if (created) Mem_Free(__FILE__, __LINE__, "TSV_Ex_Line_List", list);
            return nullptr;
        }
        list->rows = static_cast<TSV_Ex_Line*>(rows);
        // Only the added rows are cleared: growing from 4 to 10 zeroes rows 4 to 9.
        std::memset(list->rows + list->capacity, 0,
                    sizeof(TSV_Ex_Line) * static_cast<size_t>(count - list->capacity));
        list->capacity = count;
    }
    return list;
}

void TSV_Ex_Lines_Free(TSV_Ex_Line_List* list) {
    if (!list) return;
    Mem_Free(__FILE__, __LINE__, "TSV_Ex_Line", list->rows);
    Mem_Free(__FILE__, __LINE__, "TSV_Ex_Line_List", list);
}

// Linear search that returns the first match, so of several rows sharing an id and differing in
// sub-index only the first is found.
TSV_Ex_Line* TSV_Ex_Find_Line(TSV_Ex_Line_List* list, int32_t id, int* index) {
    const int n = list && list->rows ? list->count : 0;
    for (int i = 0; i < n; ++i)
        if (list->rows[i].id == id) {
            if (index) *index = i;
            return &list->rows[i];
        }
    if (index) *index = n;
    return nullptr;
}

int TSV_Ex_Print_Lines(FILE* file, int, const char* indent) {
    if (!file) return 0;
    const char* in = indent ? indent : "";
    // A check under zero forces is run merely to have the client fill in the line geometry; the
    // strengths, 235 N/mm² in kN/cm², do not appear in the print.
    const Section_Force_Vector zero{};
    const double strengths[2] = {23.5, 23.5};
    TSV_Ex_Result result;
    TSV_Ex_Line_List* lines = nullptr;
    if (!TSV_Ex_Check(&zero, strengths, nullptr, &result, &lines) || !lines) {
        // The list belongs to this function and may already exist when the check answers 0, so it
        // is released on this path too.
        TSV_Ex_Lines_Free(lines);
        return 0;
    }
    OLI_Printf(file, " %sLinien des Querschnitts:\n", in);
    for (int i = 0; i < lines->count && i < lines->capacity; ++i) {
        const TSV_Ex_Line& l = lines->rows[i];
        if (l.sub_index >= 0 && l.sub_index < 26)
            OLI_Printf(file, " %s%3d%c:  ", in, l.id, 'a' + l.sub_index);
        else
            OLI_Printf(file, " %s%3d:   ", in, l.id);
        // The angle is converted from radians with 180/pi: 0.7854 prints as 45.00.
        OLI_Printf(file,
                   "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  "
                   "b = %.2f cm,  %s = %.2f °\n"_cp,
                   l.y_s, l.z_s, l.w_s, l.t, l.b, "║"_cp, l.angle * 57.29577951308232);
    }
    TSV_Ex_Lines_Free(lines);
    return 1;
}

int TSV_Ex_Print_Results(FILE* file, int, const char* indent, const Section_Force_Vector* forces,
                         const TSV_Ex_Result* result, const TSV_Ex_Line_List* lines) {
    if (!file || !result) return 0;
    // Having no lines to print counts as success; the load factor and utilisation are then left
    // out as well.
    if (!(result->flags & kTSV_Ex_Lines) || !lines) return 1;
    const char* in = indent ? indent : "";
    OLI_Printf(file,
               "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  "
               "Vz = %.2f\n"_cp,
               in, result->M_y / 100, result->M_z / 100, result->V_y, result->V_z);
    OLI_Printf(file, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n"_cp, in);
    // Bounded by the capacity too, so a count larger than the allocation cannot lead past the
    // rows.
    const int n = lines->rows ? std::min(lines->count, lines->capacity) : 0;
    for (int i = 0; i < n; ++i) {
        const TSV_Ex_Line& l = lines->rows[i];
        Print_Line_Head(file, in, l);
        // Weld lines print only shear forces and torsion here, and below a single utilisation.
        // Moments are divided by 100 from kN cm to kNm, so 1250 prints as 12.50.
        if (l.kind == 1)
            OLI_Printf(file, "Schweissnaht:");
        else
            OLI_Printf(file, "N = %.2f,  My = %.2f,  Mz = %.2f,", l.N, l.M_y / 100, l.M_z / 100);
        OLI_Printf(file, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", l.V_y, l.V_z, l.T / 100);
    }
    OLI_Printf(file, "%sAusnutzungen der Linien des Querschnitts\n", in);
    for (int i = 0; i < n; ++i) {
        const TSV_Ex_Line& l = lines->rows[i];
        Print_Line_Head(file, in, l);
        if (l.kind == 1)
            OLI_Printf(file, "Schweissnaht:  U╬\\%s╬r = U = %.3f\n"_cp, "Í"_cp, l.U);
        else
            OLI_Printf(file, "U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n"_cp, "╠"_cp, l.U_sigma,
                       "Í"_cp, l.U_tau, l.U);
    }
    if (result->flags & kTSV_Ex_Complete) {
        OLI_Printf(file, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n"_cp, in, result->f_pl);
        if (result->flags & kTSV_Ex_Warping_Imbalance) {
            // Difference between the bimoment scaled to the limit state and the one reached there,
            // converted from kN cm² to kNm²: B = 50000, f_pl = 1.2 and B_lim = 40000 give 2.000.
            // Without forces B counts as 0.
            OLI_Printf(
                file, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n"_cp, in,
                "ú"_cp, ((forces ? forces->B : 0.0) * result->f_pl - result->B_lim) * 0.0001);
            OLI_Printf(file, "%sAusnutzung%s", in, " (ohne Verwölbungsgleichgewicht)"_cp);
        } else {
            OLI_Printf(file, "%sAusnutzung", in);
        }
        // Completes the line begun in either branch above.
        OLI_Printf(file, ":  U╬\\pl╬r = %.3f\n"_cp, result->U_pl);
    }
    return 1;
}
