/*
 * Builds the key of an exercise from its canvas and launch parameters. Games take edition and page
 * from the parameters, while the primer canvases carry the edition in their own name.
 */
#include "mainui/menus/flashname.h"

#include "text/literals.h"

namespace tavin {

namespace {

bool istFibelseite(std::string_view leinwand)
{
    return leinwand.find("UE_fibelseiten") != std::string_view::npos;
}

QString ausgabenTeil(bool ist2015, bool istFoerder)
{
    return (ist2015 ? u"_2015"_s : QString()) + (istFoerder ? u"_foerderfibel"_s : QString());
}

} // namespace

bool liestFibeltext(std::string_view leinwand, const LaunchParameters& parameter)
{
    // Primer text and gap texts run on the same canvas, so only the game type tells them apart.
    return istFibelseite(leinwand) && parameter.text("gametype") == u"UE_fibelseiten";
}

QString flashname(std::string_view leinwand, const LaunchParameters& parameter)
{
    const QString name = QString::fromUtf8(leinwand);
    if (!istFibelseite(leinwand)) {
        return name +
               ausgabenTeil(parameter.number("version") == 2015, parameter.number("istFoerderausgabe") == 1) +
               u'_' + QString::number(parameter.number("doppelseite"));
    }

    const QString ausgabe =
        ausgabenTeil(name.contains(u"UE_fibelseiten_2015"), name.contains(u"foerderfibel"));
    if (liestFibeltext(leinwand, parameter))
        return u"UE_fibelseiten"_s + ausgabe + u'_' + QString::number(parameter.number("kapitel"));
    // Relies on page numbers of two digits, as fibelleinwand() writes them.
    // "UE_fibelseiten_2015_06_07" becomes "UE_lueckentexte_2015_06_07".
    const QString seitenpaar = name.right(6); // such as "_38_39"
    return u"UE_lueckentexte"_s + ausgabe + seitenpaar;
}

} // namespace tavin
