# Cuts the players' guide out of the README, so that it is written once: the README's part for players,
# between the lines that begin and end it, under the game's name.
# cmake -DREADME=... -DGUIDE=... -P guide.cmake

file(READ ${README} readme)
set(begins "<!-- From here to the line that ends it, the README is the players' guide[^>]*-->")
set(ends "<!-- The players' guide ends here\\. -->")
if(NOT readme MATCHES "${begins}(.*)${ends}")
    message(FATAL_ERROR "${README} has no part for players between the lines that begin and end it")
endif()
string(STRIP "${CMAKE_MATCH_1}" guide)
file(WRITE ${GUIDE} "# Murkvandel\n\n${guide}\n")
