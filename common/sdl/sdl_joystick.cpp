#include "sdl_joystick.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "Error.h"

namespace zum {

static_assert(SDL_HAT_UP == kHatUp && SDL_HAT_RIGHT == kHatRight && SDL_HAT_DOWN == kHatDown &&
              SDL_HAT_LEFT == kHatLeft);

namespace {
constexpr int kMaskButtons = 32;  // the reading's mask holds buttons 1 to 32; more are ignored
}  // namespace

SdlJoystickSubsystem::SdlJoystickSubsystem() {
    // Without it SDL drops joystick events while another program's window has the focus,
    // which is always the case for a tray program.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SIGINT and SIGTERM stay the program's own: SDL would turn them into quit events
    // that nobody here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        throw Error(std::string("Cannot start the joystick subsystem: ") + SDL_GetError());
}

SdlJoystickSubsystem::~SdlJoystickSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

int SdlJoystickSubsystem::joystickCount() {
    SDL_JoystickUpdate();
    return std::max(0, SDL_NumJoysticks());
}

SdlJoystick::SdlJoystick(int deviceIndex) : index_(deviceIndex) {}

SdlJoystick::~SdlJoystick() {
    close();
}

void SdlJoystick::close() {
    if (joystick_) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    instance_ = -1;
}

void SdlJoystick::tryOpen() {
    lookForDevice_ = false;
    if (index_ < 0 || index_ >= SDL_NumJoysticks()) return;
    joystick_ = SDL_JoystickOpen(index_);
    if (joystick_) instance_ = SDL_JoystickInstanceID(joystick_);
}

JoystickReading SdlJoystick::read() {
    JoystickReading r;
    // No SDL window pumps events here, so the tick updates the joysticks itself: this reads
    // the devices, notices new and removed ones and queues their events. (SDL_PumpEvents
    // would do the same plus work for windows and sensors this program does not have.)
    SDL_JoystickUpdate();
    SDL_Event events[32];
    int n;
    while ((n = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            if (e.type == SDL_JOYDEVICEADDED || e.type == SDL_JOYDEVICEREMOVED) {
                lookForDevice_ = true;
            } else if (e.type == SDL_JOYBUTTONDOWN && joystick_ && e.jbutton.which == instance_ &&
                       e.jbutton.button < kMaskButtons) {
                r.pressedSinceLastRead |= 1u << e.jbutton.button;
            }
        }
    }
    if (joystick_ && !SDL_JoystickGetAttached(joystick_)) close();
    if (!joystick_ && lookForDevice_) tryOpen();
    if (!joystick_) {
        r.pressedSinceLastRead = 0;
        return r;
    }

    const int axes = SDL_JoystickNumAxes(joystick_);
    if (axes > 0) r.state.x = axisPosition(SDL_JoystickGetAxis(joystick_, 0));
    if (axes > 1) r.state.y = axisPosition(SDL_JoystickGetAxis(joystick_, 1));
    if (SDL_JoystickNumHats(joystick_) > 0)
        r.state.hat = SDL_JoystickGetHat(joystick_, 0) & (kHatUp | kHatRight | kHatDown | kHatLeft);
    const int buttons = std::min(SDL_JoystickNumButtons(joystick_), kMaskButtons);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(joystick_, b)) r.state.buttons |= 1u << b;
    return r;
}

}  // namespace zum
