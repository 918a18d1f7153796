// Any bytes as the settings file: loading, saving and erasing lose nothing that they should keep.

#include "shell/settings.hpp"
#include "fuzz/require.hpp"
#include "platform/headless/headless_host.hpp"
#include "shell/save_file.hpp"

using namespace murk;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    MemoryFiles files;
    files.texts[std::string{settings_file_name}].assign(bytes, size);
    // The reference is read before the first save, while the sections that saving must not touch
    // still hold what the input gave them.
    const Settings before{files};
    SaveFile file{files};

    // The values have to match through the SaveFile that wrote them and through a new one, so a
    // result that lived only in the first object's memory would fail.
    const auto require_stored = [&](const Saved& values) {
        require(file.load() == values, "the game sees what it saved");
        require(SaveFile{files}.load() == values, "the next start sees what was saved");
        const Settings after{files};
        require(after.device() == before.device() &&
                    after[no_escape_leaderboard] == before[no_escape_leaderboard],
                "the other sections stay as they are");
    };

    Saved values = file.load();
    file.save(values);
    require_stored(values);

    // The second round alters fields in memory first, so with ordinary numbers a save that wrote
    // nothing shows up as a mismatch.
    std::swap(values.zombiecoins, values.statspeed);
    values.u_skin[9] += 1;
    file.save(values);
    require_stored(values);

    file.erase();
    require_stored({});
    return 0;
}
