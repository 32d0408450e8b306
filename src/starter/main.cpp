/*
 * Hands runApplication a callback that puts the program's main object on the stage.
 */
#include "runtime/display/stage.h"
#include "runtime/window/application.h"
#include "starter/tavin2_starter_korvel_app.h"

int main(int argc, char* argv[])
{
    using namespace tavin;
    return runApplication(argc, argv, [] { stage().add<Tavin2StarterKorvel_App>("stt"); });
}
