/*
 * Gives the module macro a factory that makes the application's starter.
 */
#include "runtime/modules/module.h"
#include "starter/tavin2_starter_korvel_app.h"

TAVIN_MODULE(tavin::makeMainObject<tavin::Tavin2StarterKorvel_App>)
