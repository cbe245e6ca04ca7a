/*
 * Cuts an annex name to the row width, measuring each candidate with its dots included; a null
 * name becomes empty.
 */
#include "annex/nad_select.h"

#include "platform/text_metrics.h"

std::string NAD_List_Shown_Name(const char* name) {
    const std::string full = name ? name : "";
    std::string shown = full;
    Pop_RFont(RFONT_STANDARD);
    for (size_t keep = full.size(); keep > 0 && pxQTxX(shown.c_str(), -1) > kNAD_List_Name_Width;)
        shown = full.substr(0, --keep) + "...";
    Push_RFont();
    return shown;
}
