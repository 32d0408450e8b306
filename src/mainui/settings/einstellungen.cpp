/*
 * Turns the settings into JSON and back, and sets the options an installation begins with. Sets of
 * names are stored as objects whose keys are the names, each with the value true. Reading is
 * lenient about single values and strict only about the outer form, so one bad entry does not cost
 * the pupil the rest.
 */
#include "mainui/settings/einstellungen.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavin {

namespace {

QJsonObject alsObjekt(const std::set<QString>& namen)
{
    QJsonObject objekt;
    for (const QString& name : namen)
        objekt.insert(name, true);
    return objekt;
}

// A name stored with false, or with a value that is not a boolean, is left out as if it were
// absent.
std::set<QString> wahreNamen(const QJsonObject& objekt)
{
    std::set<QString> namen;
    for (auto eintrag = objekt.begin(); eintrag != objekt.end(); ++eintrag) {
        if (eintrag.value().toBool())
            namen.insert(eintrag.key());
    }
    return namen;
}

} // namespace

// Type 1 turns off only the menu; types 2 and 3 turn off explanations and music. Other types keep
// the members' defaults.
Optionen Optionen::vorgaben(std::uint32_t programtype, const QString& edition)
{
    Optionen optionen{.foerder = edition == u"foerder"};
    if (programtype == 1)
        optionen.menue = false;
    if (programtype == 2 || programtype == 3)
        optionen.dialog = optionen.musik = false;
    return optionen;
}

QString Einstellungen::toJson() const
{
    const QJsonObject json{{"dialog", optionen.dialog},
                           {"doppelseiteAktuell", doppelseiteAktuell},
                           {"musik", optionen.musik},
                           {"foerder", optionen.foerder},
                           {"menue", optionen.menue},
                           {"allDialogErklaerungShown", alsObjekt(allDialogErklaerungShown)},
                           {"fibelseitenGelesen", alsObjekt(fibelseitenGelesen)}};
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

Einstellungen Einstellungen::fromJson(const QString& text, int letzteSeite)
{
    QJsonParseError fehler;
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8(), &fehler);
    // An array is valid JSON, so the parser has no error to report for it and the text is supplied
    // here.
    if (!json.isObject())
        throw UnlesbareEinstellungen(json.isArray() ? "not an object" : fehler.errorString().toStdString());

    // toInt gives 0 for a missing value, a text or a fraction. With 40 as the last page, 40 is
    // kept and 41 becomes 0.
    const int seite = json[u"doppelseiteAktuell"].toInt();
    return {.optionen = {.dialog = json[u"dialog"].toBool(),
                         .foerder = json[u"foerder"].toBool(),
                         .menue = json[u"menue"].toBool(),
                         .musik = json[u"musik"].toBool()},
            .doppelseiteAktuell = seite >= 1 && seite <= letzteSeite ? seite : 0,
            .allDialogErklaerungShown = wahreNamen(json[u"allDialogErklaerungShown"].toObject()),
            .fibelseitenGelesen = wahreNamen(json[u"fibelseitenGelesen"].toObject())};
}

} // namespace tavin
