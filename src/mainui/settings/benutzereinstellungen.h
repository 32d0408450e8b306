#pragma once

#include "mainui/settings/einstellungen.h"
#include "runtime/events/event_dispatcher.h"

namespace tavin {

/// The active pupil's settings, kept in the storage's parameter "sharedObjectSettings".
/// Sends event::change whenever the options may have changed.
class Benutzereinstellungen : public EventDispatcher {
public:
    /// Writes the whole record. A refusal is announced by the storage; the values stay in force.
    void saveParameter();
    /// Takes the active pupil's record. A pupil who has none, or an unreadable one, keeps the options
    /// now in force and begins with nothing chosen, explained or read.
    /// `letzteSeite` is the highest page number of the editions on offer.
    void loadParameter(int letzteSeite);

    const Optionen& optionen() const { return werte_.optionen; }
    void setOptionen(const Optionen& optionen);

    int doppelseiteAktuell() const { return werte_.doppelseiteAktuell; }
    /// Saves.
    void doppelseiteMerken(int nummer);

    /// Whether the explanation has been shown before; marks it and saves.
    /// While explanations are off it answers true and changes nothing.
    bool dialogShown(const QString& name);
    /// Marks and saves, whatever the option says.
    void erklaerungMerken(const QString& name);

    // Both concern the edition in use. The mark is written with the next save.
    bool istGelesen(int seite) const { return werte_.fibelseitenGelesen.contains(leseschluessel(seite)); }
    void gelesenMerken(int seite) { werte_.fibelseitenGelesen.insert(leseschluessel(seite)); }

private:
    QString leseschluessel(int seite) const;

    Einstellungen werte_;
};

} // namespace tavin
