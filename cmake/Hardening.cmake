# The release build is hardened as Debian hardens its games: a stack protector, fortified calls,
# format checks, a position-independent program, and relocations made read-only at the start. Where
# dpkg-buildflags is there its flags are taken instead, so that a distribution's own choices win;
# they are asked for with all of its hardening unless DEB_BUILD_MAINT_OPTIONS says otherwise.

option(MURK_HARDEN "Build with the hardening flags, dpkg-buildflags' where it is there" OFF)
if(MURK_HARDEN)
    find_program(MURK_DPKG_BUILDFLAGS dpkg-buildflags)
    if(MURK_DPKG_BUILDFLAGS)
        set(options hardening=+all)
        if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
            set(options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
        endif()
        foreach(name CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${options}
                                    ${MURK_DPKG_BUILDFLAGS} --get ${name}
                            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                            OUTPUT_VARIABLE ${name} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    else()
        set(CPPFLAGS -D_FORTIFY_SOURCE=2)
        set(CXXFLAGS "-fPIE -fstack-protector-strong -Wformat -Werror=format-security")
        set(LDFLAGS "-pie -Wl,-z,relro,-z,now")
    endif()
    string(APPEND CMAKE_CXX_FLAGS " ${CPPFLAGS} ${CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${LDFLAGS}")
    message(STATUS "Hardened with ${CPPFLAGS} ${CXXFLAGS} ${LDFLAGS}")
endif()
