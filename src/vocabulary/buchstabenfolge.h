#pragma once

#include <QStringView>

#include <optional>

/// The order in which the primer teaches its letters and letter groups.
namespace tavin::Buchstabenfolge {

/// The first double page of the standard edition by which a child has learnt all that `text` needs.
///
/// `text` is a word or a whole line, with "·" between the syllables: "Fens·ter" needs no "st" and
/// "Fe·ri·en" no "ie". Only "tz" and "ng" reach over a mark, as in "Kat·ze" and "Fin·ger". Whatever is no
/// letter needs nothing. Empty if the text holds a letter that the primer never teaches.
std::optional<int> ersteDoppelseite(QStringView text);

} // namespace tavin::Buchstabenfolge
