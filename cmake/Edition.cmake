# The client edition that the program is built for. The known words are read from their declarations.

set(ZUNO_EDITION ulmar CACHE STRING "The client edition to build")

block()
    set(header ${CMAKE_CURRENT_LIST_DIR}/../src/common/Editions.h)
    file(READ ${header} text)
    string(REGEX MATCHALL "CLIENT_[A-Z_]+{\"[a-z_]+\"}" words "${text}")
    list(TRANSFORM words REPLACE ".*\"(.+)\".*" "\\1")
    set_property(CACHE ZUNO_EDITION PROPERTY STRINGS ${words})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})

    if(NOT ZUNO_EDITION IN_LIST words)
        list(JOIN words ", " known)
        message(FATAL_ERROR "ZUNO_EDITION is \"${ZUNO_EDITION}\", but must be one of: ${known}")
    endif()
endblock()
