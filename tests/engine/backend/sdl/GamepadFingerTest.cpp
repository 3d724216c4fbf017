/*
 * Drives GamepadFinger, which turns a controller's stick and buttons into a pointer and into
 * commands. Button and axis events go through HandleEvent, Move carries the finger along by the
 * stick's last position, and PointerTracker's Sample shows what the game would see. The stick
 * keeps its value between calls, so one axis event serves several moves.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/GamepadFinger.h"

using namespace engine;

namespace {

SDL_Event ControllerEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event Button(Uint8 button, bool down) {
    SDL_Event event = ControllerEvent(down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
    event.cbutton.button = button;
    return event;
}

SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event event = ControllerEvent(SDL_CONTROLLERAXISMOTION);
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

// A virtual pad SDL treats as a game controller, attached for one test.
class GamepadFingerTest : public ::testing::Test {
protected:
    // A failed ASSERT ends SetUp early, but TearDown still runs; device then stays -1 and nothing
    // is detached.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        device = SDL_JoystickAttachVirtualEx(&pad);
        ASSERT_GE(device, 0) << SDL_GetError();
    }
    void TearDown() override {
        // The finger goes first, while the pad and SDL's controller subsystem still exist.
        finger.reset();
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    int device = -1;
    std::unique_ptr<GamepadFinger> finger = std::make_unique<GamepadFinger>();
    PointerTracker pointer;
    PixelRect area{0, 0, 180, 320};
};

}  // namespace

TEST_F(GamepadFingerTest, TheStickMovesTheFingerAHoldsItAndBAndStartAreCommands) {
    SDL_Event added = ControllerEvent(SDL_CONTROLLERDEVICEADDED);
    // For an added controller SDL's which is a device index; for a removed one it is an instance
    // id, which is why the event at the end looks it up.
    added.cdevice.which = device;
    ASSERT_TRUE(finger->HandleEvent(added, pointer, area));

    finger->HandleEvent(Button(SDL_CONTROLLER_BUTTON_A, true), pointer, area);
    PointerSample pressed = pointer.Sample(area);
    EXPECT_TRUE(pressed.down);
    EXPECT_EQ(pressed.position, glm::vec2(90, 160)) << "the finger starts in the middle";

    finger->HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), pointer, area);
    // 3000 of 32767 is about 9% of the stick's travel, so y must stay at exactly 160.
    finger->HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, 3000), pointer, area);  // inside the dead zone
    finger->Move(0.1, pointer, area, nullptr, {1.0f, 1.0f});
    PointerSample dragged = pointer.Sample(area);
    EXPECT_TRUE(dragged.down);
    EXPECT_GT(dragged.position.x, 100.0f);
    EXPECT_EQ(dragged.position.y, 160.0f);
    // A step this long would carry the finger far past the right edge; in an area 180 wide the
    // last column is 179.
    finger->Move(10.0, pointer, area, nullptr, {1.0f, 1.0f});
    EXPECT_LE(pointer.Sample(area).position.x, 179.0f) << "the finger stays in the game area";

    finger->HandleEvent(Button(SDL_CONTROLLER_BUTTON_A, false), pointer, area);
    EXPECT_FALSE(pointer.Sample(area).down);

    // Commands are shared by the whole process, so they are cleared before the presses and again
    // after the checks.
    Input::ClearCommands();
    finger->HandleEvent(Button(SDL_CONTROLLER_BUTTON_B, true), pointer, area);
    finger->HandleEvent(Button(SDL_CONTROLLER_BUTTON_START, true), pointer, area);
    EXPECT_TRUE(Input::CommandPressed(Command::Back));
    EXPECT_TRUE(Input::CommandPressed(Command::Pause));
    EXPECT_FALSE(Input::CommandPressed(Command::Submit));
    Input::ClearCommands();

    // Unplugged while held: the finger lifts.
    finger->HandleEvent(Button(SDL_CONTROLLER_BUTTON_A, true), pointer, area);
    // Takes the press in before the pad is removed. A press and lift between two samples could
    // still be reported as down once, as for a quick tap.
    pointer.Sample(area);
    SDL_Event removed = ControllerEvent(SDL_CONTROLLERDEVICEREMOVED);
    removed.cdevice.which = SDL_JoystickGetDeviceInstanceID(device);
    finger->HandleEvent(removed, pointer, area);
    EXPECT_FALSE(pointer.Sample(area).down);
}
