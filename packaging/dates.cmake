# Dates the changelog and the metainfo by the source, never by the clock, so that two builds of one
# commit make the same packages: SOURCE_DATE_EPOCH where it is set, or else the date of the last
# commit, or else, in a tree that is not a checkout, that of the top CMakeLists.txt. CPack is handed
# the same date, for it stamps every file in the packages with it. Run at each build, and writes a
# file only when it changes.
# cmake -DSOURCE=... -DBINARY=... -DMETAINFO=... -DGIT=... -DPROJECT_VERSION=... -DMURK_MAINTAINER=... -P dates.cmake

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
    set(epoch)
    if(GIT)
        execute_process(COMMAND ${GIT} -C ${SOURCE} log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        file(TIMESTAMP ${SOURCE}/CMakeLists.txt epoch %s UTC)
    endif()
    # string(TIMESTAMP) tells this date in place of the clock's.
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

string(TIMESTAMP MURK_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP MURK_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${SOURCE}/packaging/changelog.in ${BINARY}/changelog @ONLY)
configure_file(${SOURCE}/packaging/${METAINFO}.in ${BINARY}/${METAINFO} @ONLY)
file(CONFIGURE OUTPUT ${BINARY}/source-date.cmake
     CONTENT "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n    set(ENV{SOURCE_DATE_EPOCH} ${epoch})\nendif()\n")
