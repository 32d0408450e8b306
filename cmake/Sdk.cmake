# The component `sdk`: the libraries, headers and CMake package that a game is built against.
#
#     cmake --install build --component sdk --prefix <folder>

include(CMakePackageConfigHelpers)
include(ExternalProject)

foreach(name IN ITEMS text runtime session keyboard vocabulary engine exercise)
    # To make room for another run-time path, CMake would pad the build's with empty entries,
    # and those have the system's loader look for libraries in the working directory.
    set_target_properties(tavin_${name} PROPERTIES
        EXPORT_NAME ${name} INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
    target_compile_features(tavin_${name} INTERFACE cxx_std_20)
    install(TARGETS tavin_${name} EXPORT TavinTargets
        LIBRARY DESTINATION lib COMPONENT sdk EXCLUDE_FROM_ALL
        INCLUDES DESTINATION include/tavin)
    install(DIRECTORY src/${name} DESTINATION include/tavin COMPONENT sdk EXCLUDE_FROM_ALL
        FILES_MATCHING PATTERN "*.h")
endforeach()

write_basic_package_version_file(TavinConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT TavinTargets NAMESPACE Tavin:: DESTINATION lib/cmake/Tavin COMPONENT sdk EXCLUDE_FROM_ALL)
install(FILES cmake/TavinConfig.cmake "${CMAKE_BINARY_DIR}/TavinConfigVersion.cmake"
    DESTINATION lib/cmake/Tavin COMPONENT sdk EXCLUDE_FROM_ALL)

# The example is built as an outsider would build it: as a project of its own that sees nothing but an
# installed SDK. It goes to TAVIN_EXAMPLE_DIR, not into the installation.
set(TAVIN_EXAMPLE_DIR "${CMAKE_BINARY_DIR}/example/installed")
string(TOUPPER "CMAKE_CXX_FLAGS_${CMAKE_BUILD_TYPE}" build_type_flags)

add_custom_target(sdk
    COMMAND ${CMAKE_COMMAND} --install "${CMAKE_BINARY_DIR}" --component sdk --prefix "${CMAKE_BINARY_DIR}/sdk"
        > "${CMAKE_BINARY_DIR}/sdk.log"
    COMMENT "Installing the SDK")
add_dependencies(sdk tavin_exercise)

ExternalProject_Add(example
    DEPENDS sdk
    SOURCE_DIR "${PROJECT_SOURCE_DIR}/examples/woerterschreiben"
    PREFIX "${CMAKE_BINARY_DIR}/example"
    BUILD_ALWAYS ON
    CMAKE_ARGS
        "-DCMAKE_PREFIX_PATH=${CMAKE_BINARY_DIR}/sdk"
        "-DCMAKE_INSTALL_PREFIX=${TAVIN_EXAMPLE_DIR}"
        "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}"
        "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
        "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers"
        "-D${build_type_flags}=${${build_type_flags}}"
        -DCMAKE_INSTALL_MESSAGE=NEVER)
