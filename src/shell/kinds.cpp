#include "shell/kinds.hpp"

#include "shell/dialog.hpp"

namespace murk {

void add_shell_kinds(Kinds& kinds) {
    add_dialog_companions(kinds);
}

} // namespace murk
