# Language level, warnings, and what keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Only what nearly every file uses: loading all of QtWidgets precompiled costs more than it saves.
set(COMMON_WIDGET_HEADERS <QApplication> <QBoxLayout> <QDateTime> <QDialog> <QLabel> <QLineEdit> <QPushButton>
    <QTableView> <QVariant> <array> <functional> <memory> <optional>)

# ccache takes the note written here for the precompiled header, instead of reading its 150 MB for every file.
function(precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARGN} ${Qt6_VERSION}" @ONLY)
endfunction()

if(MSVC)
    add_compile_options(/W4 /WX /utf-8)
    return()
endif()

# The program ships at -O2, the level at which GCC's optimisations are most used and tried, and the level at which Qt
# and SQLite, where nearly all of its time goes, are built. On a long report our own code runs about 8% fewer
# instructions than at -O1; the whole run, a few tenths of a per cent. A clean build costs about a third more processor
# time, which ccache spares after the first.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Designated initialisers leave out the members whose defaults will do.
# A name that hides another one in scope is refused: a reader takes the one for the other.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
