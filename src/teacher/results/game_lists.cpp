/*
 * Builds the tile and chapter lists once, on construction, and afterwards only looks them up by
 * name. Each game list starts from the same 17 tiles, some of which change name, picture or title
 * with the edition. One list gets two support tiles on top, and empty tiles then bring all of them
 * to the same length. A title is written once, with its colour breaks in it, and tile() derives
 * both the plain title and the bounds from that.
 */
#include "teacher/results/game_lists.h"

#include "session/game_names.h"
#include "text/literals.h"

namespace tavin {

namespace {

/// Three pages scroll into place only if the list reaches into the twelfth row of two tiles.
constexpr std::size_t tilesPerList = 23;

/// In `title` a "|" stands wherever the colour changes.
Game tile(QStringView name, const QString& icon, QStringView title)
{
    // The leading 0 makes each stretch run from one bound to the next: "Lü|cken|tex|te" becomes
    // "Lückentexte" with the bounds 0, 2, 6, 9 and 11.
    Game game{.name = name.toString(), .icon = icon, .toolTipIndizes = {0}};
    for (const QStringView stretch : title.split(u'|')) {
        game.toolTip += stretch;
        game.toolTipIndizes.push_back(static_cast<int>(game.toolTip.size()));
    }
    // Goes by the finished title and not by the name, so the reading texts of each edition and the
    // support one are all covered.
    game.useBlueColors = game.toolTip == readingTitle;
    return game;
}

Game readingTile(QStringView name, const QString& edition)
{
    return tile(name, u"imgLesetexte"_s + edition, u"Le|se|text");
}

Game gapTextTile(QStringView name, const QString& edition)
{
    return tile(name, u"imgLueckentexte"_s + edition, u"Lü|cken|tex|te");
}

std::vector<Game> gamesOfEdition(bool of2015)
{
    using namespace game_name;
    // Only the tiles that add this to their picture name ask for another picture in 2015.
    const QString edition = of2015 ? u"_2015"_s : QString();
    return {
        readingTile(of2015 ? lesetext2015 : lesetext, edition),
        gapTextTile(of2015 ? lueckentext2015 : lueckentext, edition),
        tile(silbenschule, u"imgSilbenschule"_s, u"Der flie|gen|de Sil|ben|tep|pich"),
        tile(gebaerden, u"imgGebaerden"_s, u"Ge|bär|den|schu|le"),
        tile(silbenboegen, u"imgSilbenboegen"_s, u"Sil|ben|bo|gen"),
        tile(silbenpuzzle, u"imgSilbenpuzzle"_s, u"Sil|ben|puzz|le"),
        tile(silbenmemory, u"imgSilbenmemory"_s, u"Sil|ben|-Me|mo"),
        tile(silbenteppich, u"imgSilbenteppich"_s, u"Sil|ben|ras|ter"),
        tile(silbenschieber, u"imgSilbenschieber"_s + edition, u"Sil|ben|schie|ber"),
        tile(wortautomat, u"imgWortautomat"_s, u"Wort|au|to|mat"),
        tile(woerterschreiben, u"imgWoerterschreiben"_s, u"Wör|ter| schrei|ben"),
        tile(reimwoerter, u"imgReimwoerter"_s, u"Sim|sa|la|bim"),
        tile(haeuschen, u"imgHaeuschen"_s + edition, u"Häus|chen| schrei|ben"),
        tile(purzelsaetze, u"imgPurzelsaetze"_s, u"Pur|zel|sät|ze"),
        tile(rhythmus, u"imgRhythmus"_s, u"Der Rhyth|mus| macht's!"),
        tile(drillinge, u"imgDrillinge"_s, u"Drei|er|-Me|mo|-Spiel"),
        tile(klatschkarten, u"imgKlatschkarten"_s + edition, of2015 ? u"An|ker|bil|der" : u"An|ker|tie|re"),
    };
}

std::vector<Game> withSupportPrimer(std::vector<Game> games)
{
    // Directly behind the ordinary reading and gap texts, which gamesOfEdition() puts first.
    games.insert(games.begin() + 2, {readingTile(game_name::lesetextFoerder, u"Foerder"_s),
                                     gapTextTile(game_name::lueckentextFoerder, u"Foerder"_s)});
    return games;
}

std::vector<Game> filledUp(std::vector<Game> games)
{
    // Adds 4 empty tiles to the 19 with support, or 6 to the 17 without. A list of more than 23
    // would lose its last games here.
    games.resize(tilesPerList, Game{.isPlaceholder = true});
    return games;
}

std::vector<Chapter> doublePages(int count)
{
    std::vector<Chapter> chapters;
    // Chapter ids count from 1, as the double pages do.
    for (int number = 1; number <= count; ++number)
        chapters.push_back({number, u"Doppelseite %1"_s.arg(number)});
    return chapters;
}

} // namespace

GameLists::GameLists()
    : allGames(filledUp(withSupportPrimer(gamesOfEdition(false)))),
      allGames_nofoerder(filledUp(gamesOfEdition(false))),
      allGames_2015_nofoerder(filledUp(gamesOfEdition(true))), allChapters(doublePages(41)),
      allChapters_2015(doublePages(39))
{
}

// Gives access to the list itself, so changes made through the reference last.
std::vector<Game>& GameLists::games(const QString& name)
{
    if (name == u"allGames_nofoerder")
        return allGames_nofoerder;
    return name == u"allGames_2015_nofoerder" ? allGames_2015_nofoerder : allGames;
}

const std::vector<Chapter>& GameLists::chapters(const QString& name) const
{
    return name == u"allChapters_2015" ? allChapters_2015 : allChapters;
}

} // namespace tavin
