#include "platform/curl/curl_http.hpp"
#include "platform/frame/pacer.hpp"
#include "platform/posix/disk_files.hpp"
#include "platform/posix/heap.hpp"
#include "platform/posix/writing_thread.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_controls.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/standin/ad_network_stand_in.hpp"
#include "platform/standin/games_service_stand_in.hpp"
#include "platform/standin/window_dialogs.hpp"
#include "rooms/game_content.hpp"
#include "rooms/saved_files.hpp"
#include "runend/local_boards.hpp"
#include "shell/object.hpp"

#include <optional>
#include <thread>

namespace murk {
namespace {

constexpr const char* application_name = "murkvandel";

enum class Saving : std::uint8_t { on, off };

/// What it is, where, and why, as the system says it.
std::string words_of(const SaveFolder::Problem& trouble) {
    return trouble.what + ' ' + trouble.where + " (" + trouble.reason + ")";
}

/// The game on its real hosts.
class Application {
public:
    Application(Log& log, Files& files, DiskFiles& disk) : log_{log}, disk_{disk}, files_{files} {}

    void run() {
        for (int frames = 1; is_running(); frames = wait_for_frames()) {
            for (int frame = 0; frame < frames && is_running(); ++frame)
                game_.tick();
            tell_troubles();
            present();
        }
    }

private:
    /// What the writing thread has met, each trouble once: on stderr, and in the window, for the player
    /// goes on as if saving. The game stands still until the player has read it.
    void tell_troubles() {
        for (const auto& trouble : disk_.take_troubles()) {
            log_.write(std::string{application_name} + ": " + words_of(trouble) +
                       ", so its progress is kept in memory until it can be saved");
            dialogs_.tell("Murkvandel " + words_of(trouble) +
                          ". It plays on with your progress in memory, and tries again at each change and "
                          "when the game ends; what cannot be saved by then is lost.");
        }
    }

    [[nodiscard]] bool is_running() const {
        return !controls_.is_asked_to_quit() && !game_.world.has_ended();
    }

    int wait_for_frames() {
        std::this_thread::sleep_until(pacer_.next_frame());
        return pacer_.take_due_frames(std::chrono::steady_clock::now());
    }

    void present() {
        const auto dialog = dialogs_.picture();
        window_.present(game_.world.picture(), dialog ? &*dialog : nullptr);
    }

    bool show_blocking_dialog() {
        present();
        // The click that opened it is heard now, not when it closes.
        audio_.advance(1.0 * wait_for_frames() / frames_per_second);
        return is_running();
    }

    Log& log_;
    DiskFiles& disk_;
    std::filesystem::path data_folder_ = find_data_folder(application_name);
    Files& files_;
    Settings settings_{files_};

    SdlWindow window_{"Murkvandel", menu_size, {data_folder_, sprite_table(), font_sizes()}};
    SdlAudio audio_{data_folder_, sound_table()};
    SdlControls controls_{window_};
    WindowDialogs dialogs_{controls_, Font::font_boards, [this] { return show_blocking_dialog(); }};
    SystemClock clock_;
    SdlLinks links_{log_};
    CurlHttp web_;
    BoardServiceStandIn local_boards_ = local_boards(files_, settings_);
    Http& http_ = settings_[board_host].empty() ? static_cast<Http&>(local_boards_) : web_;
    GamesServiceStandIn games_service_{settings_.device(), log_};
    AdNetworkStandIn ads_{dialogs_, log_};

    Game game_{game_content(),
               {settings_.device(), window_, audio_, dialogs_, files_, clock_, dialogs_, links_, log_, http_,
                games_service_, ads_}};
    Pacer pacer_{std::chrono::steady_clock::now()};
};

/// Two copies on one save would each write what they alone know over the other's progress. So a second
/// copy closes, and one that cannot keep its progress says why and plays without saving. A box may show
/// without its title, where no window manager draws one: its text says it all.
std::optional<Saving> saving_at_start(const SaveFolder::Problem& problem, Log& log) {
    using Trouble = SaveFolder::Trouble;
    const std::string program = application_name;
    std::string outcome = "So it plays without saving.";
    switch (problem.trouble) {
    case Trouble::none: return Saving::on;
    case Trouble::held_elsewhere:
        log.write(program + ": another copy is saving in " + problem.where +
                  ", so this one leaves the save alone");
        show_message_box("Murkvandel is already running",
                         "Another copy of Murkvandel is saving in\n" + problem.where +
                             ".\nOnly one copy at a time can keep your progress, so this one closes.");
        return std::nullopt;
    case Trouble::cannot_lock:
        outcome = "Another copy could write over your progress unseen, so this one plays without saving.";
        break;
    case Trouble::leads_nowhere: outcome = "So it leaves the link as it is, and plays without saving."; break;
    case Trouble::cannot_read: outcome = "So it leaves the save as it is, and plays without saving."; break;
    case Trouble::no_folder:
    case Trouble::cannot_make:
    case Trouble::cannot_write:
    case Trouble::cannot_save: break;
    }
    const std::string where = problem.where.empty() ? "" : " " + problem.where;
    log.write(program + ": " + problem.what + where + " (" + problem.reason +
              "), so this copy plays without saving");
    show_message_box("Murkvandel plays without saving",
                     "Murkvandel " + problem.what + (where.empty() ? "" : "\n" + problem.where) + "\n(" +
                         problem.reason + ").\n" + outcome + "\nNothing of this game will be kept.");
    return Saving::off;
}

} // namespace
} // namespace murk

int main() {
    using namespace murk;
    give_large_blocks_back_at_once();
    ErrorStreamLog log;
    try {
        const SaveFolder save{user_data_folder(application_name), {saved_files.begin(), saved_files.end()}};
        DiskFiles disk{save};
        // From here on the game reads its files from memory, for no other copy writes them.
        auto start = disk.read_all();
        const auto saving = saving_at_start(disk.problem_at_start(start), log);
        if (!saving) return 1;
        if (*saving == Saving::on)
            disk.remove_unfinished_files();
        else
            disk.refuse_writes();
        WritingThread files{disk, std::move(start)};
        Application{log, files, disk}.run();
        const bool is_saved = files.finish();
        for (const auto& trouble : disk.take_troubles())
            log.write(application_name + std::string{": "} + words_of(trouble));
        if (!is_saved && *saving == Saving::on)
            log.write(application_name + std::string{": the last of the progress could not be saved"});
        return 0;
    } catch (const std::exception& error) {
        log.write(application_name + std::string{": "} + error.what());
        return 1;
    }
}
