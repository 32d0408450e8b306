#pragma once

#include "engine/controls/uebungs_icon.h"
#include "mainui/menus/doppelseite.h"

namespace tavin {

/// The icon of one exercise, with its number and, if it has one, its picture for the 2015 edition.
/// An exercise whose module is not installed looks a little paler.
std::shared_ptr<UebungsIcon> makeUebungsIcon(const Uebung& uebung, const Doppelseite& seite,
                                             const QRectF& platz, bool installiert);

} // namespace tavin
