# The words in which the folders' CMakeLists.txt are written.

# The complete installation that the build assembles. It can be copied elsewhere and still runs.
set(TAVIN_APP_DIR "${CMAKE_BINARY_DIR}/app")
add_custom_target(installation ALL)
add_custom_target(benchmarks)

set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 reports overflows and unset values inside the standard library that are none.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")
add_compile_definitions(QT_NO_KEYWORDS)
# An include against the order of the folders leaves a symbol undefined, and so does not link.
add_link_options(LINKER:--no-undefined)

# Adds every folder below `parent` that has a CMakeLists.txt.
function(tavin_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# The C++ files of the current folder and its sub-folders, less main.cpp, the tests' modules/
# and those of a sub-folder that was added as a target of its own.
function(_tavin_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "^main\\.cpp$")
    file(RELATIVE_PATH here "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT here MATCHES "^src/")
        list(FILTER sources EXCLUDE REGEX "^modules/")
    endif()
    get_directory_property(folders SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        cmake_path(GET folder FILENAME name)
        list(FILTER sources EXCLUDE REGEX "^${name}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tavin_library(<name> [libraries...])
# The current folder as the shared library tavin_<name> in the installation's lib/.
function(tavin_library name)
    _tavin_sources(sources)
    add_library(tavin_${name} SHARED ${sources})
    target_include_directories(tavin_${name} PUBLIC "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>")
    target_link_libraries(tavin_${name} PUBLIC ${ARGN})
    set_target_properties(tavin_${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${TAVIN_APP_DIR}/lib")
    add_dependencies(installation tavin_${name})
endfunction()

# tavin_module(<name> <path> [libraries...])
# The current folder as target tavin_<name>, the module file <path>.so of the installation.
function(tavin_module name path)
    tavin_library(${name} ${ARGN})
    cmake_path(GET path PARENT_PATH folder)
    cmake_path(GET path FILENAME file)
    set_target_properties(tavin_${name} PROPERTIES
        PREFIX "" OUTPUT_NAME "${file}" LIBRARY_OUTPUT_DIRECTORY "${TAVIN_APP_DIR}/${folder}")
endfunction()

# tavin_program(<name> [libraries...])
# The current folder's main.cpp as a program of the installation.
function(tavin_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TAVIN_APP_DIR}")
    add_dependencies(installation ${name})
endfunction()

# tavin_tool(<name> [libraries...])
# The current folder as a program that the build runs. It is not part of the installation.
function(tavin_tool name)
    _tavin_sources(sources)
    add_executable(${name} main.cpp ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# tavin_embed(<target> <patterns below the project root...>)
# Compiles small tables into a target, which reads them as ":/<path below the project root>".
function(tavin_embed target)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE patterns)
    file(GLOB files CONFIGURE_DEPENDS ${patterns})
    qt_add_resources(${target} ${target}_content PREFIX / BASE "${PROJECT_SOURCE_DIR}" FILES ${files})
endfunction()

# tavin_inputs(<result> <patterns below the project root...>)
# What a command depends on that reads all these files: they, and the list of their names, which changes
# when one is added or removed. No remaining file's date would tell that.
function(tavin_inputs result)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    file(CONFIGURE OUTPUT inputs.txt CONTENT "${files}")
    set(${result} ${files} "${CMAKE_CURRENT_BINARY_DIR}/inputs.txt" PARENT_SCOPE)
endfunction()

# Mirrors a folder of the project into the installation.
function(tavin_copy_to_installation folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${folder}/*")
    foreach(file IN LISTS files)
        add_custom_command(OUTPUT "${TAVIN_APP_DIR}/${file}" DEPENDS "${PROJECT_SOURCE_DIR}/${file}"
            COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/${file}" "${TAVIN_APP_DIR}/${file}"
            COMMENT "Copying ${file}")
        list(APPEND copies "${TAVIN_APP_DIR}/${file}")
    endforeach()
    string(MAKE_C_IDENTIFIER "copy_${folder}" target)
    add_custom_target(${target} DEPENDS ${copies})
    add_dependencies(installation ${target})
endfunction()

# tavin_tests(<name> [libraries...])
# The current folder as the test program <name>_tests. Link tavin_test_support, or
# GTest::gmock_main where no display is needed.
function(tavin_tests name)
    _tavin_sources(sources)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name}_tests PRIVATE ${ARGN})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    add_dependencies(${name}_tests copy_art)
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# tavin_test_module(<test program's name> <module name> <source> [libraries...])
# A module file that only tests load, from test::modulesFolder().
function(tavin_test_module tests name source)
    add_library(${name} MODULE ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES
        PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/modul/leinwand")
    add_dependencies(${tests}_tests ${name})
endfunction()

# tavin_bench(<name> [libraries...])
# The current folder as the benchmark program <name>_bench, whose figures ./measure prints.
function(tavin_bench name)
    _tavin_sources(sources)
    add_executable(${name}_bench ${sources})
    target_link_libraries(${name}_bench PRIVATE tavin_bench_support ${ARGN})
    set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
    add_dependencies(benchmarks ${name}_bench)
endfunction()
