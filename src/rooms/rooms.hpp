#pragma once

#include "shell/object.hpp"

namespace murk {

// Each lays out a few rooms: what stands where.
void furnish_menus(Content& content);
void furnish_arenas(Content& content);
void furnish_boards(Content& content);
void furnish_money_rooms(Content& content);
void furnish_shops(Content& content);
void furnish_notes(Content& content);

} // namespace murk
