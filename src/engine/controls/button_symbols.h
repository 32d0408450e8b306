#pragma once

#include "engine/controls/drucktaster.h"
#include "engine/controls/symbole.h"

namespace tavin {

class ClassRegistry;

/// The design's buttons are this high, and the round ones as wide. Their origin is at the top left.
inline constexpr double buttonSize = 48;

/// Make one of the design's buttons, such as symbol::ok, and put it on top of `parent` as the child `name`.
/// They need no registry. A symbol that is no such button is a ContractError.
std::shared_ptr<Tavin2Drucktaster> addDrucktaster(Container& parent, std::string_view name,
                                                  std::string_view symbol, QPointF position = {});
std::shared_ptr<Schaltflaeche> addSchaltflaeche(Container& parent, std::string_view name,
                                                std::string_view symbol, QPointF position = {});

void registerButtonSymbols(ClassRegistry& registry);

} // namespace tavin
