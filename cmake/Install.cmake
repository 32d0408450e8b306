# The component `program`: the installation that the build assembled, and its place on the desktop.
#
#     cmake --install build [--prefix <folder>]

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

# The folder goes as a whole, because the programs find everything relative to themselves.
# Installing keeps the files' dates, and must: a newer config.ini would replace the pupils' database.
install(DIRECTORY "${TAVIN_APP_DIR}/" DESTINATION lib/tavin USE_SOURCE_PERMISSIONS MESSAGE_NEVER)
install(FILES art/tavin.svg DESTINATION share/icons/hicolor/scalable/apps)

# The prefix is known only now. The desktop entry needs it, because its bin/ may not be on the PATH.
install(CODE "set(desktop_entry [[${PROJECT_SOURCE_DIR}/cmake/tavin.desktop.in]])")
install(CODE [[
    file(REAL_PATH "${CMAKE_INSTALL_PREFIX}/" prefix)
    cmake_path(APPEND prefix bin tavin OUTPUT_VARIABLE program)
    set(root "$ENV{DESTDIR}${prefix}")

    configure_file("${desktop_entry}" "${root}/share/applications/tavin.desktop" @ONLY NO_SOURCE_PERMISSIONS)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/share/applications/tavin.desktop")

    file(MAKE_DIRECTORY "${root}/bin")
    foreach(name IN ITEMS tavin tavin-tablet)
        message(STATUS "Installing: ${root}/bin/${name}")
        file(CREATE_LINK "../lib/tavin/${name}" "${root}/bin/${name}" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/bin/${name}")
    endforeach()
]])
