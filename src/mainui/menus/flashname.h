#pragma once

#include "session/launch_parameters.h"

#include <QString>

#include <string_view>

namespace tavin {

/// The key of one exercise on one page of one edition, such as "UE_silbenschule_2015_1".
/// It finds the game configuration that results are stored under, and names the exercise's explanation.
QString flashname(std::string_view leinwand, const LaunchParameters& parameter);

/// Whether the launch reads a primer text, as opposed to its gap texts or any game.
bool liestFibeltext(std::string_view leinwand, const LaunchParameters& parameter);

} // namespace tavin
