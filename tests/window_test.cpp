#include <gtest/gtest.h>

#include "platform/sdl/sdl_window.h"

TEST(Window, ViewGrowsTallerOnlyForWindowsTallerThanNineBySixteen) {
    struct Case {
        int w, h, view_h;
    };
    const Case cases[] = {
        {720, 1280, 1280},   // 9 : 16 exactly
        {1080, 2400, 1600},  // a 9 : 20 phone
        {540, 1200, 1600},   // the same shape, half the pixels
        {1440, 3200, 1600},
        {1280, 720, 1280},   // wider: bars at the sides, never a shorter view
        {900, 1280, 1280},
        {0, 0, 1280},        // a minimised window
    };
    for (const Case& c : cases) EXPECT_EQ(view_height(c.w, c.h), c.view_h) << c.w << "x" << c.h;
}
