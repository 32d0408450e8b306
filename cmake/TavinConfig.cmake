# What find_package(Tavin) gives a game: the libraries, as Tavin::exercise and those below it,
# and tavin_add_game().

include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Core Gui)
include("${CMAKE_CURRENT_LIST_DIR}/TavinTargets.cmake")

# tavin_add_game(<name> <sources...>)
# The canvas module that the menus launch as <name>. Install it with a Tavin installation as the prefix.
function(tavin_add_game name)
    add_library(${name} MODULE ${ARGN})
    target_link_libraries(${name} PRIVATE Tavin::exercise)
    target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES PREFIX "" INSTALL_RPATH "$ORIGIN/../../lib")
    install(TARGETS ${name} LIBRARY DESTINATION modul/leinwand)
endfunction()
