// The two ways a pad reaches the game: SDL's game controllers (through a virtual one) and the
// browser's polled Gamepad API (through the reader its host feeds).
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "virtual_pad.h"
#include "platform/core/pad_reader.h"
#include "platform/sdl/sdl_pad.h"

namespace {
// Drains SDL's queue through the pad and returns the game events that come out. The update call
// first makes SDL poll the controllers, so a virtual button or axis set just before is in the
// queue. Arrival and removal reach the pad this way too, so a device change counts only after a
// pump.
std::vector<InputEvent> pump(SdlPad& pad) {
    std::vector<InputEvent> out;
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (auto ev = pad.handle(e)) out.push_back(*ev);
    return out;
}
}  // namespace

TEST(SdlPad, AVirtualControllersButtonsAndStickArriveAsTheGamesEvents) {
    // SDL may hold back joystick events from a program without keyboard focus; the hint lets them
    // through, as the test opens no window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlPad pad;
    // Started before the controller is attached, so the pad has to pick it up from its arrival
    // event.
    pad.start();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    pump(pad);
    EXPECT_TRUE(pad.any()) << "the controller was opened when it came";

    struct Row {
        SDL_GameControllerButton sdl;
        PadButton want;
    };
    const Row rows[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::South},     {SDL_CONTROLLER_BUTTON_B, PadButton::East},
                        {SDL_CONTROLLER_BUTTON_START, PadButton::Start}, {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
                        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left}};
    for (const Row& r : rows) {
        SDL_JoystickSetVirtualButton(stick, r.sdl, 1);
        std::vector<InputEvent> got = pump(pad);
        // SDL queues a raw joystick event beside the controller event for one press, and the pad
        // must answer only one of them.
        ASSERT_EQ(got.size(), 1u) << r.sdl;
        EXPECT_EQ(got[0].kind, InputEvent::Kind::PadDown);
        EXPECT_EQ(got[0].pad, r.want);
        SDL_JoystickSetVirtualButton(stick, r.sdl, 0);
        got = pump(pad);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, InputEvent::Kind::PadUp);
    }
    // A button the game does not use says nothing.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 1);
    EXPECT_TRUE(pump(pad).empty());

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    std::vector<InputEvent> got = pump(pad);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().kind, InputEvent::Kind::PadStick);
    EXPECT_NEAR(got.back().pos.x, 1.0f, 1e-4f);
    // A stick resting a little off centre is at rest.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 3000);
    got = pump(pad);
    ASSERT_FALSE(got.empty());
    // 3000 of 32767 is about 0.09 of a full push. The move back from full still sends an event,
    // and its position is exactly zero, not merely small.
    EXPECT_EQ(got.back().pos.length(), 0.0f);

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    pump(pad);
    EXPECT_FALSE(pad.any());
    EXPECT_FALSE(pad.rumble(100)) << "nothing left to rumble";
}

TEST(SdlPad, AVirtualControllerPlaysARoundThroughTheMenus) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlPad sdl;
    sdl.start();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    TestRig rig;
    Game& g = rig.g();
    auto deliver = [&] {
        for (const InputEvent& ev : pump(sdl)) g.on_input(ev);
    };
    deliver();
    PadDriver pad = virtual_pad_driver(stick, deliver);
    play_round_with_pad(rig, pad);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    // SDL's queue outlives this test, so the removal event is drained here and not left for a
    // later one.
    pump(sdl);
}

// Each read hands over the pad's whole state, and the reader compares it with the one before to
// find the changes. The test empties out between reads that give events, so each size counts a
// single read.
TEST(PadReader, PolledPadsGiveAnEventPerChangeOnly) {
    PadReader r;
    std::vector<InputEvent> out;
    PadReader::Read now;
    r.read(now, out);
    EXPECT_TRUE(out.empty()) << "a pad at rest";
    now.down[static_cast<std::size_t>(PadButton::South)] = true;
    now.x = 0.1f;  // inside the dead zone
    r.read(now, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, InputEvent::Kind::PadDown);
    EXPECT_EQ(out[0].pad, PadButton::South);
    out.clear();
    r.read(now, out);
    EXPECT_TRUE(out.empty()) << "held is no new press";
    now.down[static_cast<std::size_t>(PadButton::South)] = false;
    now.x = -1.0f;
    r.read(now, out);
    // Two changes in one read come out in a fixed order, the button before the stick.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, InputEvent::Kind::PadUp);
    EXPECT_EQ(out[1].kind, InputEvent::Kind::PadStick);
    EXPECT_NEAR(out[1].pos.x, -1.0f, 1e-6f);
    // Just past the dead zone is nearly nothing, and the push grows smoothly to full.
    EXPECT_LT(PadReader::stick_of(0.3f, 0.0f).length(), 0.1f);
    // The figures fit a dead zone of 0.24 with the rest stretched to the full range: (0.62 - 0.24)
    // / 0.76 is 0.5, and 0.3 gives about 0.08.
    EXPECT_NEAR(PadReader::stick_of(0.62f, 0.0f).length(), 0.5f, 1e-3f);
    // A push into the corner has a raw length of about 1.41 and is held to 1.
    EXPECT_NEAR(PadReader::stick_of(1.0f, 1.0f).length(), 1.0f, 1e-5f);
}
