/*
 * Starts the application with the tablet's loading screen, which gets its expansion files over
 * HTTP.
 */
#include "runtime/display/stage.h"
#include "runtime/window/application.h"
#include "tablet/main_android.h"
#include "tablet/service/http_expansion_files.h"

int main(int argc, char* argv[])
{
    using namespace tavin;
    return runApplication(argc, argv, [] { stage().add<Main_android>("loader", makeHttpExpansionFiles()); });
}
