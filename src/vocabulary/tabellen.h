#pragma once

#include "vocabulary/silbe_korvel.h"
#include "vocabulary/wort_korvel.h"

#include <memory>
#include <vector>

namespace tavin {

class Table;

/// A copy of a table shares the rows, so a canvas can sort or shorten its copy cheaply.
using Worttabelle = std::vector<std::shared_ptr<const WortKorvel>>;
using Silbentabelle = std::vector<std::shared_ptr<const SilbeKorvel>>;

/// The primer's own tables, compiled in from content/vocabulary. Every call makes new rows.
Worttabelle readWorttabelle();
Silbentabelle readSilbentabelle();

/// The rows of `table`, in its order. Throws a TableError at the first malformed one.
Worttabelle readWorttabelle(const Table& table);
Silbentabelle readSilbentabelle(const Table& table);

} // namespace tavin
