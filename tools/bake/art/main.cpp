/*
 * Runs one of two jobs on a folder of drawings, writing the sprite names or baking the atlases,
 * and reports a failure on stderr.
 */
#include "atlases.hpp"
#include "names.hpp"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "names") {
            bake::write_names(bake::Library{arguments[1]}, arguments[2]);
        } else if (arguments.size() == 4 && arguments[0] == "atlases") {
            bake::bake_atlases(bake::Library{arguments[1]}, arguments[2], arguments[3]);
        } else {
            std::cerr
                << "usage: bake-art names SOURCES OUTPUT\n       bake-art atlases SOURCES CACHE OUTPUT\n";
            // Tells a wrong command line apart from a job that failed, which returns 1.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "bake-art: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
