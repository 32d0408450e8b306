#pragma once

#include <optional>
#include <string_view>

namespace tavin {

/// What the name of a chapter canvas says, such as "UE_fibelseiten_2015_06_07": an edition, and the numbers
/// that are printed on a double page of it.
struct ChapterName {
    /// Nothing if no edition has such a double page.
    static std::optional<ChapterName> parse(std::string_view name);

    /// The chapter, which is the number that the double page has in the standard edition.
    int number = 0;
    bool is2015 = false;
    bool isFoerder = false;
};

} // namespace tavin
