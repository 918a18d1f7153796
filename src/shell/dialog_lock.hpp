#pragma once

namespace murk {

class Kinds;
class World;

/// The dialog lock `questionask`. A dialog holds it from its opening until a little after it closes;
/// while it is held, no other dialog opens and the buttons that open them do not act.
class DialogLock {
public:
    [[nodiscard]] bool is_held() const { return is_held_; }
    void take() { is_held_ = true; }
    /// At once: for what starts with every opener live.
    void free() { is_held_ = false; }
    /// 30 frames after the last call, through the room's lock releasers, so that the release of the
    /// click that closed a dialog cannot act on the button beneath it. A room without one stays locked.
    void free_soon(World& world) const;

private:
    bool is_held_ = false;
};

/// The lock releaser `buttonreset`, which frees the lock as it is made and when `free_soon` is due.
void add_lock_releaser(Kinds& kinds);

} // namespace murk
