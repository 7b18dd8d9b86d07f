#pragma once

#include <QString>
#include <SDL.h>

namespace brawlvex {

// The SDL 2 functions the pads use.
#define BRAWLVEX_SDL_FUNCTIONS(X)                                                             \
    X(GameControllerClose) X(GameControllerGetAttached) X(GameControllerGetJoystick)          \
    X(GameControllerName) X(GameControllerOpen) X(GetError) X(InitSubSystem)                  \
    X(JoystickInstanceID) X(JoystickPath) X(PeepEvents) X(PumpEvents) X(QuitSubSystem) X(SetHint)

// SDL 2 is loaded only when a pad may be there, not linked: libSDL2 and the
// libraries it links (sound, X11, Wayland, udev) would cost every start tens of
// milliseconds and megabytes. SDL has no loader of its own for this (SDL 3's
// SDL_LoadObject needs SDL loaded first), so the functions are looked up here.
struct SdlLibrary {
#define BRAWLVEX_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    BRAWLVEX_SDL_FUNCTIONS(BRAWLVEX_SDL_POINTER)
#undef BRAWLVEX_SDL_POINTER
};

// SDL, loaded by the first call and kept; null, with `error` saying why, when
// libSDL2 is missing or older than the game needs.
const SdlLibrary* LoadSdl(QString& error);

}  // namespace brawlvex
