#pragma once

#include "enemies/zombies/zombie.hpp"
#include "support/field.hpp"

namespace murk {

/// Whatever is in the family, so that a zombie that a test leaves out fails by name.
inline std::vector<Kind> every_zombie() {
    Field field;
    const auto members = field.world().kinds().members(Kind::zombies);
    return {members.begin(), members.end()};
}

/// Its breed's row, read off one of it.
inline Breed breed_of(Kind zombie) {
    Field field;
    return World::as<Zombie>(field.add(zombie)).breed();
}

} // namespace murk
