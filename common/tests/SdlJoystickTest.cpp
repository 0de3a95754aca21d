// The joystick layer against SDL's own virtual joysticks.
#include <SDL.h>
#include <gtest/gtest.h>

#include "sdl_joystick.h"

namespace zum {
namespace {

// Buttons count from 1, so button 1 is bit 0 and button 32 is bit 31. Only 1 to 32 may be passed,
// since a shift outside the width of the type is undefined.
constexpr std::uint32_t bit(int button) {
    return 1u << (button - 1);
}

// Each test moves the controls of a virtual device through handle_ and looks at the outcome
// through a separate SdlJoystick on the same index. One handle is kept, so a device has to be
// detached before the next is attached.
class SdlJoystickTest : public ::testing::Test {
  protected:
    // A virtual device and a handle of the test's own to move its controls.
    int attach(int axes, int buttons, int hats = 0) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, axes, buttons, hats);
        EXPECT_GE(index, 0) << SDL_GetError();
        handle_ = SDL_JoystickOpen(index);
        EXPECT_NE(handle_, nullptr) << SDL_GetError();
        return index;
    }
    // Clearing handle_ keeps TearDown from closing it a second time.
    void detach(int index) {
        SDL_JoystickClose(handle_);
        handle_ = nullptr;
        SDL_JoystickDetachVirtual(index);
    }
    // SDL counts buttons from 0, the tests from 1.
    void button(int n, bool pressed) {
        SDL_JoystickSetVirtualButton(handle_, n - 1, pressed ? 1 : 0);
    }
    void axis(int a, int value) { SDL_JoystickSetVirtualAxis(handle_, a, Sint16(value)); }
    // What the device driver hands SDL between two ticks.
    void deliver() { SDL_JoystickUpdate(); }

    // Runs before the members are destroyed, so sdl_ still exists here. Devices left over are
    // removed so that the next test's device gets index 0 again; the loop keeps asking for index 0
    // because the remaining ones move down after each detach.
    void TearDown() override {
        if (handle_) SDL_JoystickClose(handle_);
        while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0)) SDL_JoystickDetachVirtual(0);
    }

    SdlJoystickSubsystem sdl_;
    SDL_Joystick* handle_ = nullptr;
};

TEST_F(SdlJoystickTest, AxesAndButtonsInTheMappingsRanges) {
    const int index = attach(2, 32);
    SdlJoystick joystick(index);
    // The mapping adds 32768 to SDL's signed value: -32768 becomes 0, 0 becomes 32768 and 32767
    // becomes 65535. The last row shows that single steps near the low end survive without
    // rounding.
    const struct {
        int x, y;
        std::uint32_t mappedX, mappedY;
    } positions[] = {{-32768, 32767, 0, 65535},
                     {32767, -32768, 65535, 0},
                     {0, 0, 32768, 32768},
                     {-32768 + 499, -32768 + 500, 499, 500}};
    for (const auto& p : positions) {
        axis(0, p.x);
        axis(1, p.y);
        const JoystickReading r = joystick.read();
        EXPECT_EQ(r.state.x, p.mappedX) << p.x;
        EXPECT_EQ(r.state.y, p.mappedY) << p.y;
    }
    button(1, true);
    button(32, true);
    button(7, true);
    // Buttons 1, 7 and 32 give 0x1 + 0x40 + 0x80000000 = 0x80000041, so the top bit must get
    // through unsigned.
    JoystickReading r = joystick.read();
    EXPECT_EQ(r.state.buttons, bit(1) | bit(7) | bit(32));
    EXPECT_EQ(r.pressedSinceLastRead, bit(1) | bit(7) | bit(32));
    r = joystick.read();
    EXPECT_EQ(r.state.buttons, bit(1) | bit(7) | bit(32));
    EXPECT_EQ(r.pressedSinceLastRead, 0u) << "held, no new press";
    button(7, false);
    r = joystick.read();
    EXPECT_EQ(r.state.buttons, bit(1) | bit(32));
}

TEST_F(SdlJoystickTest, HatZeroIsReadAsTheStickDirections) {
    const int index = attach(2, 8, 2);
    SdlJoystick joystick(index);
    const struct {
        Uint8 hat0, hat1;
        std::uint8_t read;
    } cases[] = {
        {SDL_HAT_CENTERED, SDL_HAT_CENTERED, 0},
        {SDL_HAT_UP, SDL_HAT_CENTERED, kHatUp},
        {SDL_HAT_LEFTDOWN, SDL_HAT_CENTERED, kHatLeft | kHatDown},
        {SDL_HAT_RIGHT, SDL_HAT_UP, kHatRight},
        {SDL_HAT_CENTERED, SDL_HAT_DOWN, 0},  // only hat 0 counts
    };
    // A diagonal such as SDL_HAT_LEFTDOWN sets two direction bits at once. The hat must not show
    // up among the buttons either.
    for (const auto& c : cases) {
        SDL_JoystickSetVirtualHat(handle_, 0, c.hat0);
        SDL_JoystickSetVirtualHat(handle_, 1, c.hat1);
        const JoystickReading r = joystick.read();
        EXPECT_EQ(r.state.hat, c.read) << int(c.hat0) << "," << int(c.hat1);
        EXPECT_EQ(r.state.buttons, 0u);
    }
}

TEST_F(SdlJoystickTest, PressAndReleaseBetweenTwoReadsIsSeen) {
    const int index = attach(2, 32);
    SdlJoystick joystick(index);
    // A first read with nothing pressed, so that the tap falls between two reads.
    joystick.read();
    button(3, true);
    // A virtual button's value reaches SDL's joystick state only at an update. Without this one,
    // the release would overwrite the press and there would be nothing to see.
    deliver();
    button(3, false);
    deliver();
    JoystickReading r = joystick.read();
    EXPECT_EQ(r.state.buttons, 0u);
    EXPECT_EQ(r.pressedSinceLastRead, bit(3));
    r = joystick.read();
    EXPECT_EQ(r.pressedSinceLastRead, 0u);
}

TEST_F(SdlJoystickTest, DevicesOfOddShapes) {
    {
        // 64 buttons: the ones beyond 32 are ignored.
        const int index = attach(2, 64);
        SdlJoystick joystick(index);
        joystick.read();
        // Buttons 40 and 64 have no bit in the 32-bit mask. They must not wrap round onto lower
        // ones, where 40 would look like button 8.
        button(40, true);
        button(64, true);
        button(2, true);
        const JoystickReading r = joystick.read();
        EXPECT_EQ(r.state.buttons, bit(2));
        EXPECT_EQ(r.pressedSinceLastRead, bit(2));
        detach(index);
    }
    {
        // One axis and no buttons: y stays in the middle.
        const int index = attach(1, 0);
        SdlJoystick joystick(index);
        axis(0, 32767);
        const JoystickReading r = joystick.read();
        EXPECT_EQ(r.state.x, 65535u);
        // The missing axis is checked against a wide middle band, not an exact centre value.
        EXPECT_GE(r.state.y, 500u);
        EXPECT_LE(r.state.y, 65000u);
        EXPECT_EQ(r.state.buttons, 0u);
        detach(index);
    }
}

TEST_F(SdlJoystickTest, NoJoystickReadsCentredAndReleased) {
    // No virtual device is attached here, so the ids stand for an absent first joystick, one
    // further on, a negative index and the largest int. Each must give a neutral reading instead
    // of an error.
    for (int id : {0, 5, -1, 2147483647}) {
        SdlJoystick joystick(id);
        const JoystickReading r = joystick.read();
        EXPECT_FALSE(joystick.isOpen()) << id;
        EXPECT_EQ(r.state.buttons, 0u) << id;
        EXPECT_GE(r.state.x, 500u) << id;
        EXPECT_LE(r.state.x, 65000u) << id;
        EXPECT_GE(r.state.y, 500u) << id;
        EXPECT_LE(r.state.y, 65000u) << id;
    }
}

TEST_F(SdlJoystickTest, UnpluggedWhileHeldThenPluggedInAgain) {
    int index = attach(2, 32);
    SdlJoystick joystick(index);
    axis(0, -32768);
    button(1, true);
    JoystickReading r = joystick.read();
    ASSERT_EQ(r.state.buttons, bit(1));
    ASSERT_EQ(r.state.x, 0u);

    // The stick was hard left and button 1 down when the device went. Neither may linger, or the
    // program would go on acting on a hold that nobody can release.
    detach(index);
    r = joystick.read();
    EXPECT_FALSE(joystick.isOpen());
    EXPECT_EQ(r.state.buttons, 0u);
    EXPECT_EQ(r.pressedSinceLastRead, 0u);
    EXPECT_GE(r.state.x, 500u);

    // Back at the same index: the next read finds it without being told.
    index = attach(2, 32);
    ASSERT_EQ(index, 0);
    // Pressed before the reader has seen the new device, so the read that opens it must also
    // report what is already held.
    button(4, true);
    r = joystick.read();
    EXPECT_TRUE(joystick.isOpen());
    EXPECT_EQ(r.state.buttons, bit(4));
}

TEST_F(SdlJoystickTest, JoystickAddedAfterTheReaderStarted) {
    // Built with no device present: the constructor must accept that, and a later read opens the
    // joystick once it is there.
    SdlJoystick joystick(0);
    EXPECT_EQ(joystick.read().state.buttons, 0u);
    EXPECT_FALSE(joystick.isOpen());
    attach(2, 32);
    button(2, true);
    const JoystickReading r = joystick.read();
    EXPECT_TRUE(joystick.isOpen());
    EXPECT_EQ(r.state.buttons, bit(2));
}

}  // namespace
}  // namespace zum
