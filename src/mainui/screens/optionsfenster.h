#pragma once

#include "engine/controls/drucktaster.h"
#include "mainui/menus/ausgabe.h"
#include "mainui/settings/einstellungen.h"

namespace tavin {

/// The content of the options window. It keeps its own copy of the options, which nobody reads before
/// its OK button is pressed, and covers the stage so that nothing behind it is clicked.
///
/// Each option has the buttons "<option>AnSf" and "<option>AusSf" and the crosses "<option>AnKreuz"
/// and "<option>AusKreuz".
class Optionsfenster : public Container {
public:
    /// The editions that the option `foerder` chooses between.
    Optionsfenster(Ausgabe aus, Ausgabe an);

    const Optionen& optionen() const { return optionen_; }
    void setOptionen(const Optionen& optionen);

    Drucktaster& drucktasterOk() const { return *drucktasterOk_; }

private:
    struct Wahl {
        bool wert;
        QString text;
    };
    struct Kreuz {
        bool Optionen::*option;
        bool wert;
        std::shared_ptr<DisplayObject> bild;
    };

    void addZeile(bool Optionen::*option, const std::string& name, const QString& frage,
                  std::initializer_list<Wahl> wahlen);

    Optionen optionen_;
    std::vector<Kreuz> kreuze_;
    std::shared_ptr<Drucktaster> drucktasterOk_;
};

} // namespace tavin
