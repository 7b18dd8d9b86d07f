/*
 * Opens libSDL2 and fills a table of function pointers by name, once per process; later calls get
 * the same table or the same failure.
 */
#include "sdl_library.h"

#include <QLibrary>

namespace brawlvex {

const SdlLibrary* LoadSdl(QString& error) {
    // Static, so later callers still get the reason found by the initialiser below, which runs
    // once and is not retried.
    static QString failure;
    static const SdlLibrary* const loaded = []() -> const SdlLibrary* {
        // libSDL2-2.0.so.0: SDL 2's name at run time on every distribution.
        static QLibrary library(QStringLiteral("SDL2-2.0"), 0);
        if (!library.load()) {
            failure = library.errorString();
            return nullptr;
        }
        static SdlLibrary sdl;
// GetError, for instance, is looked up as "SDL_GetError"; the return leaves the lambda, so one
// missing function fails the whole load.
#define BRAWLVEX_SDL_RESOLVE(name)                                                             \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(library.resolve("SDL_" #name));             \
    if (!sdl.name) {                                                                           \
        failure = QStringLiteral("%1 has no SDL_" #name " (SDL 2.24 or later is needed)")       \
                      .arg(library.fileName());                                                \
        return nullptr;                                                                        \
    }
        BRAWLVEX_SDL_FUNCTIONS(BRAWLVEX_SDL_RESOLVE)
#undef BRAWLVEX_SDL_RESOLVE
        return &sdl;
    }();
    // After a successful load this clears the caller's old text.
    error = failure;
    return loaded;
}

}  // namespace brawlvex
