/*
 * Gives tests a screen of their own: a Desk starts an X server, opens a small window on it and
 * builds the commands that run the game there. What the server shows is read from a file and
 * boiled down to a coarse grid of mean colours. The same is done with a picture drawn by the
 * test's own window, and the two count as alike when their mean difference is small. Process
 * starts and ends the programs, and waits are bounded polls.
 */
#include "program/desk.hpp"

#include "platform/sdl/sdl_window.hpp"

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

namespace murk {
namespace {

/// Larger than the window opens, so that the game is seen whole only if it really fills the screen.
constexpr Vec screen{1440, 810};

/// Of pixels that are four bytes each: blue, green, red and one unused.
Impression impression_of(const void* pixels, int width, int height, int pitch,
                         int columns = Impression::coarse_columns, int rows = Impression::coarse_rows) {
    Impression impression{columns, rows, std::vector<double>(std::size_t{3} * columns * rows)};
    // The weight of one pixel, which turns the sums into means: on a 16 x 9 grid over 1440 x 810
    // pixels a cell has 8100 pixels, each counting 1/8100.
    const double share = 1.0 * columns * rows / (width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The row is rounded down before it is multiplied by the columns, so the order of
            // these steps matters. On that same grid, y 809 gives row 8 and x 719 gives column 7,
            // hence cell 8 * 16 + 7 = 135.
            const int cell = y * rows / height * columns + x * columns / width;
            for (int channel = 0; channel < 3; ++channel)
                impression.values[index_of(3 * cell + channel)] +=
                    static_cast<const std::uint8_t*>(pixels)[y * pitch + 4 * x + channel] * share;
        }
    return impression;
}

} // namespace

Process::Process(const std::vector<std::string>& command) {
    // The kernel ends it when the tests end, however they end.
    std::vector<std::string> words{"setpriv", "--pdeathsig=TERM", "--"};
    words.insert(words.end(), command.begin(), command.end());
    // Points into the strings of words, which must not change until the process has been started.
    std::vector<char*> arguments;
    for (const auto& word : words)
        arguments.push_back(const_cast<char*>(word.c_str()));
    // The list of arguments has to end with a null pointer.
    arguments.push_back(nullptr);
    if (::posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error{"cannot start " + command[0]};
}

Process::~Process() {
    // The id is 0 once wait() has collected the process, and then there is nothing left to end.
    if (id_ != 0) terminate();
}

// Blocks until the process ends. The status is kept, so a later call gives the same answer without
// asking the system again. A process ended by a signal gives -1.
int Process::wait() {
    if (!status_) ::waitpid(id_, &status_.emplace(), 0);
    id_ = 0;
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

bool Process::has_ended() {
    int status = 0;
    // Does not block. A process can be collected only once, so its status is stored here for
    // wait() to use.
    if (!status_ && ::waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
}

int Process::terminate(int signal) {
    // No signal goes to a process already collected, as its id may by then belong to another.
    if (!has_ended()) ::kill(id_, signal);
    return wait();
}

Pixels drawn(SdlWindow& window, const DrawList& list) {
    const OwnedSurface surface = window.renderer().picture_of(list);
    Pixels pixels{surface->w, {}};
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            // Three bytes to a pixel. Rows are stepped by the pitch, since they may be padded
            // beyond their width.
            const auto* pixel = static_cast<const Uint8*>(surface->pixels) +
                                std::ptrdiff_t{y} * surface->pitch + std::ptrdiff_t{x} * 3;
            pixels.colours.push_back({pixel[0], pixel[1], pixel[2]});
        }
    return pixels;
}

Impression impression_of(SdlWindow& window, const DrawList& list, int columns, int rows) {
    const OwnedSurface drawn = window.renderer().picture_of(list);
    // Brings the bytes into the order blue, green, red, the same as in the server's screen, so
    // that both kinds of impression can be compared.
    const OwnedSurface pixels{SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_BGRA32, 0)};
    return impression_of(pixels->pixels, pixels->w, pixels->h, pixels->pitch, columns, rows);
}

std::vector<double> Impression::differences_from(const Impression& other) const {
    // Cells are compared by index, which means the same place only on equal grids.
    if (other.columns != columns || other.rows != rows) throw std::invalid_argument{"the grids differ"};
    std::vector<double> differences;
    for (std::size_t index = 0; index < values.size(); ++index)
        differences.push_back(std::abs(values[index] - other.values[index]));
    return differences;
}

// The mean over all cells and colours, on a scale of 0 to 255. A small spot that differs hardly
// counts here, but shows in the largest difference.
double Impression::difference_from(const Impression& other) const {
    const auto differences = differences_from(other);
    return std::accumulate(differences.begin(), differences.end(), 0.0) /
           static_cast<double>(differences.size());
}

double Impression::largest_difference_from(const Impression& other) const {
    return std::ranges::max(differences_from(other));
}

Desk::Desk() {
    const auto number_file = folder_.path() + "/display";
    // The shell gives way to the server through exec, so that the process held here is the server
    // itself and ending it ends the server. The folder arrives as $0 and the number file as $1,
    // which spares quoting them inside the script.
    server_.emplace(std::vector<std::string>{
        "sh", "-c", R"(exec Xvfb -displayfd 1 -noreset -screen 0 1440x810x24 -fbdir "$0" >"$1")",
        folder_.path(), number_file});
    // The server picks a free display and writes its number once it is ready. The line break comes
    // last, so a number without one may be incomplete.
    wait_until([&] { return read_file(number_file).ends_with('\n'); }, "the X server");
    ::setenv("DISPLAY", (':' + std::to_string(std::stoi(read_file(number_file)))).c_str(), 1);

    // Leaves interrupt and terminate signals to the test program instead of letting SDL turn them
    // into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Has to come after DISPLAY is set, or the window would look for another screen.
    easel_ = std::make_unique<SdlWindow>("Easel", Vec{16, 9},
                                         Artwork{MURK_DATA_DIR, sprite_table(), font_sizes()});
}

// Defined here, where SdlWindow is complete, as deleting the easel requires.
Desk::~Desk() = default;

// The game runs from the root folder, so it cannot lean on where the tests were started. Its data
// home is the desk's scratch folder and its sound goes to SDL's dummy driver.
std::vector<std::string> Desk::game_command(const std::string& program) const {
    return {"env", "--chdir=/", "XDG_DATA_HOME=" + folder_.path(), "SDL_AUDIODRIVER=dummy", program};
}

std::vector<std::string> Desk::game_command(const Unprivileged& player) {
    const std::filesystem::path built = MURK_PROGRAM;
    std::string program = built;
    if (!player.can_run(program)) {
        // Where the build lies out of its reach, as in a home that is its owner's alone, it runs a copy.
        if (!reachable_) {
            reachable_.emplace();
            std::filesystem::permissions(reachable_->path(), std::filesystem::perms::owner_all |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::group_exec |
                                                                 std::filesystem::perms::others_read |
                                                                 std::filesystem::perms::others_exec);
            std::filesystem::copy(built, reachable_->path());
            // The data goes into a folder named data beside the copied program.
            std::filesystem::copy(MURK_DATA_DIR, reachable_->path() + "/data",
                                  std::filesystem::copy_options::recursive);
        }
        program = reachable_->path() + '/' + built.filename().string();
        if (!player.can_run(program))
            throw std::runtime_error{"another user cannot reach " + program + ", nor the build"};
    }
    return player.command(game_command(program));
}

// Asks before the first sleep, so what is already true costs no time. It gives up after 1500
// sleeps of 50 ms, about 75 seconds, not counting the time the checks take.
void Desk::wait_until(const std::function<bool()>& done, const std::string& what) {
    using namespace std::chrono_literals;
    for (int tries = 0; !done(); ++tries) {
        if (tries == 1500) throw std::runtime_error{"waited in vain for " + what};
        std::this_thread::sleep_for(50ms);
    }
}

// Rain, zombies and blinking prompts make up to this much; two different screens make far more.
constexpr double likeness = 6;

void Desk::wait_to_see(Play& expected, const std::string& what, const std::function<void()>& meanwhile) {
    wait_to_see(expected.world().picture(), what, meanwhile);
}

void Desk::wait_to_see(const DrawList& expected, const std::string& what,
                       const std::function<void()>& meanwhile) {
    // Drawn once, before the wait, so the expected picture stays fixed while the screen moves on.
    const Impression wanted = impression_of(*easel_, expected);
    wait_until(
        [&] {
            // Runs before every look, the first included, so it may be called many times.
            meanwhile();
            return look().difference_from(wanted) < likeness;
        },
        what);
}

bool Desk::shows(Play& expected) const {
    return shows(expected.world().picture());
}

bool Desk::shows(const DrawList& expected) const {
    return look().difference_from(impression_of(*easel_, expected)) < likeness;
}

// Puts the picture at its own size in the middle of a screenful, to compare with a game that does
// not fill the screen.
DrawList Desk::in_a_window(const DrawList& picture) {
    DrawList screenful{.view = {0, 0, screen.x, screen.y}};
    screenful.commands.emplace_back(DrawScreenshot{std::make_shared<const DrawList>(picture),
                                                   Rect::around(screen / 2, picture.view.size() / 2)});
    return screenful;
}

Impression Desk::look() const {
    // The server keeps its screen in this file, as an X window dump.
    const std::string dump = read_file(folder_.path() + "/Xvfb_screen0");
    // The dump's header is a row of 32-bit numbers, most significant byte first, hence ntohl.
    // Copying the bytes avoids reading a number from an unaligned address.
    const auto field = [&](int number) {
        std::uint32_t value = 0;
        std::memcpy(&value, &dump.at(index_of(4 * number)), sizeof value);
        return static_cast<int>(ntohl(value));
    };
    enum { header_size = 0, width = 4, height = 5, pitch = 12, colour_count = 19 };
    constexpr int colour_size = 12;
    // The pixels follow the header and the colour table: with a header of 160 bytes and 256
    // colours they start at 160 + 256 * 12 = 3232.
    return impression_of(&dump.at(index_of(field(header_size) + field(colour_count) * colour_size)),
                         field(width), field(height), field(pitch));
}

void Desk::click(Play& mirror, Vec place) {
    // One factor, taken from the widths, serves both axes, so the room must have the shape of the
    // screen. In a room 2880 wide, (1000, 400) is clicked at (500, 200).
    const Vec on_screen = place * (screen.x / mirror.world().room_size().x);
    xdotool({"mousemove", to_text(rounded(on_screen.x)), to_text(rounded(on_screen.y)), "click", "1"});
    // The mirror takes the same click in room units, to stay in step with the game on the screen.
    mirror.click(place);
}

void Desk::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    // Waits for the tool to finish, so that calls take effect in the order they are made.
    if (Process{arguments}.wait() != 0) throw std::runtime_error{"xdotool failed"};
}

} // namespace murk
