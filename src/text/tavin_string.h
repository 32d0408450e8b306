#pragma once

#include <QString>

namespace tavin::TavinString {

/// The name of a text's picture and recording files: lower-case ASCII letters, digits and underscores.
/// Umlauts and "ß" are written out, a blank becomes "_", and everything else is dropped.
QString konvertiereZuDateiname(QStringView input);

} // namespace tavin::TavinString
