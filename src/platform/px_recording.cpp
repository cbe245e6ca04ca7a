/*
 * Builds a log line from left to right: name, arguments, then the parts of the state that the
 * call's show flags ask for, and appends it to lines_. Solid fills and modes other than xor leave
 * no mark.
 */
#include "platform/px_recording.h"

#include <cstdio>

#include "platform/px_graphics.h"

void Px_Recording_Canvas::Call(const Px_Call& call, const Px_State& state) {
    std::string line = call.name;
    if (!call.args.empty()) line += ' ' + call.args;
    char b[48];
    if (call.show & PX_SHOW_COLOUR) {
        // A negative colour is logged as its number; others are split by pxQCR into red, green and
        // blue.
        if (state.colour < 0) {
            std::snprintf(b, sizeof b, " c=%d", state.colour);
        } else {
            int r, g, bl;
            pxQCR(state.colour, &r, &g, &bl);
            std::snprintf(b, sizeof b, " c=%d,%d,%d", r, g, bl);
        }
        line += b;
    }
    if (call.show & PX_SHOW_LINE) {
        if (state.line_style == PX_USER_LINE_STYLE)
            std::snprintf(b, sizeof b, " s=0x%08X", unsigned(state.line_pattern));
        else
            std::snprintf(b, sizeof b, " s=%d", state.line_style);
        line += b;
    }
    if ((call.show & PX_SHOW_FILL) && state.fill_style != 0) line += " a=1";
    if (call.show & PX_SHOW_FONT) {
        std::snprintf(b, sizeof b, " f=%d", state.font);
        line += b;
    }
    // Needs the colour flag too, so a call that shows no colour never logs its mode.
    if ((call.show & PX_SHOW_COLOUR) && state.mode == PX_MODE_XOR) line += " xor";
    lines_.push_back(std::move(line));
}
