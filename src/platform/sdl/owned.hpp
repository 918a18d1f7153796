#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace murk {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Passes on what SDL returned, or throws with SDL's reason if that is null or false.
template <class Result>
Result or_fail(Result result, const std::string& doing) {
    if (!result) throw std::runtime_error{"cannot " + doing + ": " + SDL_GetError()};
    return result;
}

} // namespace murk
