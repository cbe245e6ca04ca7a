/*
 * Checks that a colour index gives back the RGB values it was looked up with, that both lookup
 * functions agree, and that the environment colours are constants.
 */
#include <gtest/gtest.h>

#include "platform/wrx_colours.h"

namespace {

TEST(WrxColours, IndexesAreTheColoursThemselves) {
    struct Case {
        int r, g, b, want_r, want_g, want_b;
    };
    // Channels outside 0..255 are clamped, not wrapped: (300, -5, 128) must read back as (255, 0,
    // 128).
    const Case cases[] = {{0, 0, 0, 0, 0, 0},
                          {255, 255, 255, 255, 255, 255},
                          {4, 2, 252, 4, 2, 252},
                          {300, -5, 128, 255, 0, 128},
                          {128, 64, 0, 128, 64, 0}};
    for (const auto& c : cases) {
        int ci = Nearest_RGB_Color(c.r, c.g, c.b);
        EXPECT_EQ(ci, Nearest_Color_Index(c.r, c.g, c.b));
        int r, g, b;
        pxQCR(ci, &r, &g, &b);
        EXPECT_EQ(r, c.want_r);
        EXPECT_EQ(g, c.want_g);
        EXPECT_EQ(b, c.want_b);
    }
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    EXPECT_EQ(Nearest_RGB_Color(255, 255, 255), WHITE_CI);
}

TEST(WrxColours, EnvironmentColoursAreFixed) {
    EXPECT_EQ(GetWRXColor(WRX_Color_Window), Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(GetWRXColor(WRX_Color_Panel), Nearest_RGB_Color(212, 208, 200));
    // A code without a colour of its own gets the window colour.
    EXPECT_EQ(GetWRXColor(-99), GetWRXColor(WRX_Color_Window));
}

}  // namespace
