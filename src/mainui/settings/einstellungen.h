#pragma once

#include <QString>

#include <cstdint>
#include <set>
#include <stdexcept>

namespace tavin {

/// The four choices of the options window.
struct Optionen {
    /// Each explanation is shown by itself, once.
    bool dialog = true;
    /// The second of the two editions on offer is in use.
    bool foerder = false;
    /// Choosing a double page shows its menu, and not its primer text first.
    bool menue = true;
    /// A jingle plays when a page menu opens.
    bool musik = true;

    /// What an installation of this type and edition begins with.
    static Optionen vorgaben(std::uint32_t programtype, const QString& edition);

    bool operator==(const Optionen&) const = default;
};

class UnlesbareEinstellungen : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is remembered of one pupil, apart from results and reading progress.
struct Einstellungen {
    Optionen optionen;
    /// The page chosen last; 0 for none.
    int doppelseiteAktuell = 0;
    /// "startSeiteEk", "doppelSeiteEk" and the keys of exercises.
    std::set<QString> allDialogErklaerungShown;
    /// The page number with "s", or with "f" if the option `foerder` was on.
    std::set<QString> fibelseitenGelesen;

    QString toJson() const;
    /// A value that is missing, of the wrong type or beyond `letzteSeite` reads as false, 0 or empty.
    /// Throws UnlesbareEinstellungen if the text is no JSON object.
    static Einstellungen fromJson(const QString& text, int letzteSeite);

    bool operator==(const Einstellungen&) const = default;
};

} // namespace tavin
