#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace murk {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws with SDL's reason.
[[noreturn]] inline void fail(std::string_view doing) {
    throw std::runtime_error{"cannot " + std::string{doing} + ": " + SDL_GetError()};
}

/// Passes on what SDL returned, or throws with SDL's reason if that is null or false.
template <class Result>
Result or_fail(Result result, std::string_view doing) {
    if (!result) fail(doing);
    return result;
}

/// For SDL's calls that return 0 when they succeed: throws with SDL's reason if this one did not.
inline void checked(int result, std::string_view doing) {
    if (result != 0) fail(doing);
}

} // namespace murk
