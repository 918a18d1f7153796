/*
 * Flattens what the last frame drew, sounded and left in the state into numbers and texts, and
 * hashes both into one digest. trace_of passes the Trace itself as the visitor of the draw
 * commands, and its call operators append their fields. Order counts throughout, so a value added
 * or moved here makes digests recorded earlier useless for comparison.
 */
#include "harness/trace.hpp"

#include <bit>

namespace murk {

void Trace::operator()(const DrawSprite& it) {
    note(it.sprite, it.frame, it.at.x, it.at.y, it.scale.x, it.scale.y, it.angle);
    note_colour(it.tint, it.alpha);
}

void Trace::operator()(const DrawLine& it) {
    note(it.from.x, it.from.y, it.to.x, it.to.y, it.width);
    note_colour(it.colour, it.alpha);
}

void Trace::operator()(const DrawRect& it) {
    note_area(it.area);
    note_colour(it.colour, it.alpha);
}

void Trace::operator()(const DrawText& it) {
    texts.push_back(it.text);
    note(it.at.x, it.at.y, it.pen.font, it.pen.align, it.max_width, it.spread);
    note_colour(it.pen.colour, it.pen.alpha);
}

std::uint64_t Trace::digest() const {
    // FNV-1a, over the bits of each number and the bytes of each text with its length.
    std::uint64_t digest = 14695981039346656037U;
    // Takes eight bytes from the lowest up by shifting, so the machine's byte order does not
    // matter.
    const auto mix = [&](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte, value >>= 8)
            digest = (digest ^ (value & 0xff)) * 1099511628211U;
    };
    for (const double number : numbers)
        mix(std::bit_cast<std::uint64_t>(number));
    for (const std::string& text : texts) {
        // Without the length, the texts "ab" and "c" would hash like "a" and "bc".
        mix(text.size());
        for (const char letter : text)
            mix(static_cast<unsigned char>(letter));
    }
    return digest;
}

Trace trace_of(Play& play) {
    Trace trace;
    const DrawList& picture = play.world().picture();
    trace.note_area(picture.view);
    trace.note(picture.has_own_pointer, picture.soft.first, picture.soft.end, picture.soft.resolution);
    for (const DrawCommand& command : picture.commands)
        std::visit(trace, command);
    for (const HeadlessAudio::Call& call : play.host.audio.calls_of_last_frame())
        trace.note(call.verb, call.sound, call.amount, call.milliseconds);

    // The last number is drawn from a copy of the generator: it tells when two runs have drawn
    // differently, and leaves the game's own sequence where it was.
    const State& state = play.state();
    trace.note(play.room(), state.level, state.levelscore, state.health, state.gun, state.zombiecoins,
               state.zombiebucks, state.questionask.is_held(), play.world().population().entries().size(),
               Random{play.world().random}.real(1));
    trace.texts.push_back(play.host.files.read(settings_file_name).text);
    return trace;
}

} // namespace murk
