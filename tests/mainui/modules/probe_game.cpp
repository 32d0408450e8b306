/*
 * Makes ProbeGame loadable as a module whose main object it is.
 */
#include "../probe_game.h"

#include "runtime/modules/module.h"

TAVIN_MODULE(tavin::makeMainObject<tavin::test::ProbeGame>)
