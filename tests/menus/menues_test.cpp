/*
 * Holds the menu tables against fixed expectations: how many icons each game has per edition, what
 * selected icons launch and under which key, how icons are numbered, and how a broken table is
 * reported. Two lookup helpers fetch a page and an icon from the tables in use, and flashname
 * turns canvas name and parameters into the key. The last test instead reads tables from a
 * temporary folder of its own.
 */
#include "mainui/menus/flashname.h"
#include "mainui/menus/menues.h"
#include "mainui/menus/menuetabellen.h"
#include "text/literals.h"
#include "text/table.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <set>

namespace tavin {
namespace {

using testing::ElementsAre;

// Pages count from 1. A number outside the edition, 0 included, makes `at` throw instead of
// reading past the list.
Doppelseite seite(Ausgabe ausgabe, int nummer)
{
    return doppelseiten(ausgabe).at(static_cast<std::size_t>(nummer - 1));
}

Uebung uebung(Ausgabe ausgabe, int nummer, std::string_view icon)
{
    // The loop reads a member of a temporary page; binding the range to it directly keeps that
    // page alive until the loop ends. The match is returned as a copy.
    for (const Uebung& kandidat : seite(ausgabe, nummer).uebungen) {
        if (kandidat.icon == icon)
            return kandidat;
    }
    throw std::out_of_range(std::string(icon));
}

TEST(Menues, EveryEditionHasItsIconsAndEveryIconAKeyOfItsOwn)
{
    // The icons of each game in the standard, the support and the 2015 edition.
    const std::map<std::string, std::array<int, 3>> erwartet{
        {"UE_fibelseiten", {41, 41, 39}},    {"UE_lueckentexte", {23, 23, 23}},
        {"UE_rhythmus", {41, 41, 39}},       {"UE_drillinge", {41, 41, 39}},
        {"UE_klatschkarten", {41, 41, 39}},  {"UE_woerterschreiben", {39, 39, 37}},
        {"UE_gebaerden", {37, 37, 36}},      {"UE_wortautomat", {34, 34, 32}},
        {"UE_haeuschen", {29, 29, 27}},      {"UE_silbenschule", {23, 26, 22}},
        {"UE_reimwoerter", {24, 24, 24}},    {"UE_purzelsaetze", {23, 23, 23}},
        {"UE_silbenboegen", {19, 19, 17}},   {"UE_silbenpuzzle", {18, 18, 16}},
        {"UE_silbenschieber", {14, 14, 13}}, {"UE_silbenmemory", {8, 8, 8}},
        {"UE_silbenteppich", {4, 4, 4}}};

    std::map<std::string, std::array<int, 3>> gezaehlt;
    std::set<QString> schluessel;
    for (std::size_t i = 0; i < alleAusgaben.size(); ++i) {
        for (const Doppelseite& doppelseite : doppelseiten(alleAusgaben[i])) {
            for (const Uebung& icon : doppelseite.uebungen) {
                // A game seen for the first time starts at three zeros, so one that the expected
                // list lacks would also fail the comparison.
                ++gezaehlt[icon.spiel][i];
                schluessel.insert(flashname(icon.leinwand, icon.parameter));
            }
        }
    }
    EXPECT_EQ(gezaehlt, erwartet);
    // The summands are the column totals of the table above, 1359 icons together. A set this large
    // means that no key occurs twice, within an edition or across editions.
    EXPECT_EQ(schluessel.size(), 459U + 462U + 438U);
}

TEST(Menues, IconsLaunchTheirCanvasWithTheirParametersUnderTheirKey)
{
    using enum Ausgabe;
    // The cases fix how keys are formed. A `gametype` replaces the game's part of the canvas name:
    // `UE_fibelseiten_38_39` with `UE_lueckentexte` becomes `UE_lueckentexte_38_39`. With a
    // `kapitel` the key ends in the chapter and not in the canvas's page pair, as in
    // `UE_fibelseiten_2015_14` for `UE_fibelseiten_2015_32_33`; the 15 in that icon's name plays
    // no part. In the other cases `doppelseite` comes last, after the mark of the edition if there
    // is one.
    const struct {
        Ausgabe ausgabe;
        int seite;
        const char* icon;
        const char* leinwand;
        const char* schluessel;
        LaunchParameters parameter;
    } faelle[] = {
        {standard,
         1,
         "icUeFibelseiten1",
         "UE_fibelseiten_02_03",
         "UE_fibelseiten_1",
         {{"gametype", u"UE_fibelseiten"_s}, {"kapitel", 1}}},
        {standard,
         19,
         "icUeFibelseiten",
         "UE_fibelseiten_38_39",
         "UE_lueckentexte_38_39",
         {{"gametype", u"UE_lueckentexte"_s}}},
        {standard,
         1,
         "icUeGebaerden",
         "UE_gebaerden",
         "UE_gebaerden_1",
         {{"doppelseite", 1},
          {"doppelseiteFirst", 1},
          {"neueSilbe", u"mu"_s},
          {"neueSilbeBelegung", std::vector{1, 2}},
          {"worterOderSilben", 2}}},
        {standard,
         17,
         "icUeGebaerden",
         "UE_gebaerden",
         "UE_gebaerden_17",
         {{"doppelseite", 17}, {"doppelseiteFirst", 2}, {"worterOderSilben", 1}}},
        {standard,
         11,
         "icUeSilbenschieber2",
         "UE_silbenschieber",
         "UE_silbenschieber_11",
         {{"doppelseite", 11}, {"numLaute", 2}}},
        {foerder,
         1,
         "icUeFibelseiten1",
         "UE_fibelseiten_foerderfibel_02_03",
         "UE_fibelseiten_foerderfibel_1",
         {{"gametype", u"UE_fibelseiten"_s}, {"kapitel", 1}, {"istFoerderausgabe", 1}}},
        {foerder,
         19,
         "icUeFibelseiten",
         "UE_fibelseiten_foerderfibel_38_39",
         "UE_lueckentexte_foerderfibel_38_39",
         {{"gametype", u"UE_lueckentexte"_s}, {"istFoerderausgabe", 1}}},
        {foerder,
         7,
         "icUeKlatschkartenL",
         "UE_klatschkarten",
         "UE_klatschkarten_foerderfibel_7",
         {{"doppelseite", 7}, {"istFoerderausgabe", 1}}},
        {foerder,
         10,
         "icUeSilbenteppich",
         "UE_silbenteppich",
         "UE_silbenteppich_foerderfibel_10",
         {{"doppelseite", 10},
          {"istFoerderausgabe", 1},
          {"buchstabenpool_must", QStringList{"s"}},
          {"buchstabenpool_may", QStringList{"m", "l", "t", "r"}}}},
        {standard2015,
         1,
         "icUeSilbenschule",
         "UE_silbenschule",
         "UE_silbenschule_2015_1",
         {{"doppelseite", 1}, {"version", u"2015"_s}}},
        {standard2015,
         14,
         "icUeFibelseiten15",
         "UE_fibelseiten_2015_32_33",
         "UE_fibelseiten_2015_14",
         {{"gametype", u"UE_fibelseiten"_s}, {"kapitel", u"14"_s}, {"version", 2015}}},
        {standard2015,
         17,
         "icUeFibelseiten",
         "UE_fibelseiten_2015_38_39",
         "UE_lueckentexte_2015_38_39",
         {{"gametype", u"UE_lueckentexte"_s}, {"version", 2015}}},
        {standard2015,
         39,
         "icUeWoerterschreiben",
         "UE_woerterschreiben",
         "UE_woerterschreiben_2015_39",
         {{"doppelseite", 39}, {"artikel", 1}, {"version", 2015}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schluessel);
        const Uebung icon = uebung(fall.ausgabe, fall.seite, fall.icon);
        EXPECT_EQ(icon.leinwand, fall.leinwand);
        // The types of the values differ between rows, such as 2015 as text and as number, and the
        // edition's part of the key comes out the same either way.
        EXPECT_TRUE(icon.parameter == fall.parameter);
        EXPECT_EQ(flashname(icon.leinwand, icon.parameter).toStdString(), fall.schluessel);
    }
}

TEST(Menues, TheSupportEditionsExtraIconMovesTheLaterNumbersUp)
{
    std::vector<std::string> icons;
    // Icons without a number appear as 0, so order and numbering are checked in one go: 1 to 9
    // without a gap, then the unnumbered ones.
    for (const Uebung& icon : seite(Ausgabe::foerder, 25).uebungen)
        icons.push_back(std::to_string(icon.nummer.value_or(0)) + icon.icon);
    EXPECT_THAT(icons, ElementsAre("1icUeFibelseiten25", "2icUeSilbenschule", "3icUeGebaerden",
                                   "4icUeWortautomat", "5icUeWoerterschreiben", "6icUeReimwoerter",
                                   "7icUeHaeuschen", "8icUePurzelsaetze", "9icUeFibelseiten", "0icUeRhythmus",
                                   "0icUeDrillinge", "0icUeKlatschkartenP"));
}

TEST(Menuetabellen, AFaultyRowIsReportedWithItsFileAndLine)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"42\t3\t{}", "unknown page"},
        {"1\t9\t{}", "no exercise of this kind"},
        {"1\t3\t{\"a\": ", "no JSON object"},
        {"1\t3\t{\"a\": [1, \"b\"]}", "a list of either"},
    };
    const QTemporaryDir ordner;
    // These three tables are copied unchanged, so that the error comes from the parameter table
    // written below.
    for (const char* name : {"arten.tsv", "klatschkarten.tsv", "seiten.tsv"})
        QFile::copy(u":/content/menus/"_s + name, ordner.filePath(name));

    for (const auto& [zeile, fehler] : faelle) {
        QFile datei(ordner.filePath("parameter.tsv"));
        ASSERT_TRUE(datei.open(QFile::WriteOnly));
        datei.write(QByteArray("seite\tart\tparameter\n") + zeile);
        datei.close();
        EXPECT_THAT([&] { Menuetabellen::lesen(ordner.path()); },
                    testing::ThrowsMessage<TableError>(
                        testing::AllOf(testing::HasSubstr("parameter.tsv:2"), testing::HasSubstr(fehler))));
    }
}

} // namespace
} // namespace tavin
