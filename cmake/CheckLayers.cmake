# Fails when a folder of src/ includes a header of a folder that is listed after it.
# Run with -DSOURCES=<src> -DLAYERS=<the folders in order, joined by commas>.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" later "${LAYERS}")
while(later MATCHES ";")
    list(POP_FRONT later layer)
    list(JOIN later "|" forbidden)
    file(GLOB_RECURSE files ${SOURCES}/${layer}/*.h ${SOURCES}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} found REGEX "^#include \"(${forbidden})/")
        if(found)
            message(SEND_ERROR "${file} depends on a later folder: ${found}")
        endif()
    endforeach()
endwhile()
