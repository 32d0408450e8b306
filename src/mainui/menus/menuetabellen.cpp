/*
 * Reads the four menu tables into one structure and checks them against each other. The order of
 * reading matters: pages refer to kinds and clap cards, and the page parameters refer to pages, so
 * each table comes after those it is checked against. A row that does not fit ends the reading
 * through its fail(), so the code that uses the tables can rely on the rules checked here.
 */
#include "mainui/menus/menuetabellen.h"

#include "text/literals.h"
#include "text/table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tavin {

namespace {

LaunchParameters::Value wertLesen(const QJsonValue& wert, const Table::Row& zeile)
{
    if (wert.isDouble())
        return wert.toInt();
    if (wert.isString())
        return wert.toString();

    // A value that is no array gives an empty list here, so true, null and objects end in the
    // failure below. So does an empty list, whose type could not be told.
    const QJsonArray liste = wert.toArray();
    QStringList texte;
    std::vector<int> zahlen;
    for (const auto element : liste) {
        if (element.isString())
            texte.push_back(element.toString());
        else if (element.isDouble())
            zahlen.push_back(element.toInt());
    }
    // The sizes match only if every element was a text. A mixed list such as ["a", 1] yields one
    // text and one number out of two elements and fails both checks.
    if (!texte.empty() && texte.size() == liste.size())
        return texte;
    if (!zahlen.empty() && std::ssize(zahlen) == liste.size())
        return zahlen;
    zeile.fail(u"a parameter is a number, a text, or a list of either"_s);
}

LaunchParameters parameterLesen(const Table::Row& zeile)
{
    LaunchParameters parameter;
    const QStringView zelle = zeile.cell(u"parameter");
    // An empty cell stands for no parameters. Parsed as JSON, it would fail as not being an
    // object.
    if (zelle.isEmpty())
        return parameter;

    const QJsonDocument json = QJsonDocument::fromJson(zelle.toUtf8());
    if (!json.isObject())
        zeile.fail(u"the parameters are no JSON object"_s);
    const QJsonObject werte = json.object();
    for (auto wert = werte.begin(); wert != werte.end(); ++wert)
        parameter.set(wert.key().toStdString(), wertLesen(wert.value(), zeile));
    return parameter;
}

Menuetabellen::Seite seiteLesen(const Table::Row& zeile, const Menuetabellen& bisher)
{
    // With four pages read, the next row must be page 5. This keeps page n at index n - 1, which
    // lesen() and doppelseiten() depend on.
    if (zeile.number(u"seite") != std::ssize(bisher.seiten) + 1)
        zeile.fail(u"the pages must be numbered from 1 without a gap"_s);

    Menuetabellen::Seite seite{.laute = zeile.text(u"laute").split(u'/', Qt::SkipEmptyParts),
                               .emoji = zeile.text(u"bild"),
                               .klatschkarte = zeile.text(u"klatschkarte").toStdString()};
    if (!bisher.klatschkarten.contains(seite.klatschkarte))
        zeile.fail(u"unknown clap card"_s);
    // Even an empty cell yields one part, so front() below always has an element. A part that is
    // no number counts as kind 0.
    for (const QStringView art : zeile.cell(u"arten").split(u' ')) {
        if (!bisher.arten.contains(art.toInt()))
            zeile.fail(u"unknown kind \"%1\""_s.arg(art));
        seite.arten.push_back(art.toInt());
    }
    // The support edition inserts an exercise behind the first entry and relies on this.
    if (seite.arten.front() != 1)
        zeile.fail(u"a page begins with its primer text, kind 1"_s);
    return seite;
}

} // namespace

Menuetabellen Menuetabellen::lesen(const QString& ordner)
{
    Menuetabellen tabellen;
    for (const auto& zeile : Table(ordner + u"/arten.tsv"_s)) {
        // The canvas, the number and the clap card stay unset here, since they depend on page and
        // edition; they are filled in when the double pages are derived. A second row for the same
        // kind replaces the first.
        tabellen.arten[zeile.number(u"art")] = {.icon = zeile.text(u"icon").toStdString(),
                                                .spiel = zeile.text(u"spiel").toStdString(),
                                                .parameter = parameterLesen(zeile),
                                                .bild = zeile.text(u"bild"),
                                                .titel = zeile.text(u"titel").toStdString()};
    }
    for (const auto& zeile : Table(ordner + u"/klatschkarten.tsv"_s)) {
        tabellen.klatschkarten[zeile.text(u"karte").toStdString()] = {
            zeile.text(u"laut"), zeile.text(u"bild"), zeile.text(u"bild2015")};
    }
    for (const auto& zeile : Table(ordner + u"/seiten.tsv"_s))
        tabellen.seiten.push_back(seiteLesen(zeile, tabellen));

    for (const auto& zeile : Table(ordner + u"/parameter.tsv"_s)) {
        const int nummer = zeile.number(u"seite");
        const int art = zeile.number(u"art");
        if (nummer < 1 || nummer > std::ssize(tabellen.seiten))
            zeile.fail(u"unknown page"_s);
        Seite& seite = tabellen.seiten[static_cast<std::size_t>(nummer - 1)];
        // Without this check the parameters would be stored but never used, because uebung() looks
        // up only the kinds that it builds.
        if (std::ranges::count(seite.arten, art) == 0)
            zeile.fail(u"the page has no exercise of this kind"_s);
        // Replaces the whole set, so two rows for the same page and kind are not merged: the later
        // one counts.
        seite.parameter[art] = parameterLesen(zeile);
    }
    return tabellen;
}

} // namespace tavin
