#pragma once

#include "vocabulary/tabellen.h"

namespace tavin {

/// The primer's word and syllable tables, which the design fills once.
struct Vokabular {
    Worttabelle wortschatz;
    Silbentabelle klatschsilben;
};

/// Hands out copies of the tables. A copy shares the rows, and can be sorted or shortened freely.
class VokabularAnsicht {
public:
    explicit VokabularAnsicht(std::shared_ptr<const Vokabular> vokabular) : vokabular_(std::move(vokabular))
    {
    }

    Worttabelle wortschatz() const { return vokabular_->wortschatz; }
    Silbentabelle klatschsilben() const { return vokabular_->klatschsilben; }

private:
    std::shared_ptr<const Vokabular> vokabular_;
};

} // namespace tavin
