#pragma once

#include "runtime/display/clip.h"
#include "runtime/text/text_field.h"

namespace tavin {

/// Shows the current page and the number of pages as "3/12". It is hidden at first.
class Seitenzaehler : public Clip {
public:
    static constexpr std::string_view eingeblendet = "ebl";
    static constexpr std::string_view ausgeblendet = "abl";

    Seitenzaehler();

    /// A value below 1 counts as 0.
    void einblenden(int ist = 0, int von = 0);
    void ausblenden();

    int ist() const { return ist_; }
    int von() const { return von_; }
    bool istEingeblendet() const { return isVisible(); }

    /// The field that shows the count. Until one is set the count is shown nowhere.
    void setInhalt(std::shared_ptr<TextField> inhalt) { inhalt_ = std::move(inhalt); }

private:
    std::shared_ptr<TextField> inhalt_;
    int ist_ = 0;
    int von_ = 0;
};

/// The design's page counter: an open book with the text field "inhalt".
class Tavin2Seitenzaehler : public Seitenzaehler {
public:
    Tavin2Seitenzaehler();
};

} // namespace tavin
