# What all of our targets have in common.

add_library(murk_warnings INTERFACE)
target_compile_options(murk_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow=local -Werror
    -Werror=missing-field-initializers)

option(MURK_SANITIZE "Build the game and its tests with ASan and UBSan" OFF)
add_library(murk_options INTERFACE)
target_link_libraries(murk_options INTERFACE murk_warnings)
target_include_directories(murk_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(MURK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(murk_options INTERFACE ${sanitizers})
    target_compile_definitions(murk_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(murk_options INTERFACE ${sanitizers})
endif()

# murk_library(name folder [libraries...]): the sources under a folder, as the library murk_<name>.
function(murk_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(murk_${name} STATIC ${sources})
    target_link_libraries(murk_${name} PUBLIC murk_options ${ARGN})
endfunction()
