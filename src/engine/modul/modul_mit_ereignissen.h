#pragma once

#include "engine/modul/modul.h"

namespace tavin {

/// A module that announces the events which its layer is to pass on.
class ModulMitEreignissen : public Modul {
public:
    /// In the order of their announcement.
    const std::vector<std::string>& ereignisse() const { return ereignisse_; }

    /// For the constructor: what is announced after the first showing is not passed on.
    void ankuendigen(std::initializer_list<std::string_view> namen)
    {
        ereignisse_.insert(ereignisse_.end(), namen.begin(), namen.end());
    }

    /// Whether a layer has installed its relays for this module, which happens only once.
    bool istWeitergeleitet() const { return weitergeleitet_; }
    void setWeitergeleitet(bool weitergeleitet) { weitergeleitet_ = weitergeleitet; }

private:
    std::vector<std::string> ereignisse_;
    bool weitergeleitet_ = false;
};

} // namespace tavin
