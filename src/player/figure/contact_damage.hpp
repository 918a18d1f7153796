#pragma once

namespace murk {

class Object;

/// One frame's harm from whatever is near the player, with its blood and its shake.
void take_contact_damage(const Object& player);

} // namespace murk
