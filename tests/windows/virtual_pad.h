#pragma once

#include <SDL.h>

#include "gamepad.h"

namespace brawlvex::testing {

// A pad with the standard layout that exists only in SDL, plugged in and
// opened, as no test machine has a pad or /dev/uinput; null when SDL refuses
// (SDL_GetError says why). Closing it and detaching it unplugs it. It has no
// node in /dev/input to start SDL, so this starts it.
inline SDL_Joystick* PlugVirtualPad(Gamepad& gamepad) {
    if (!gamepad.start()) return nullptr;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    return index < 0 ? nullptr : SDL_JoystickOpen(index);
}

}  // namespace brawlvex::testing
