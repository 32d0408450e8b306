/*
 * Answers questions about spoken texts from one map, which the first lookup fills from the speech
 * tables and later ones reuse. sprechtext() and sprecherVon() both go through suchen(), so an
 * unknown name throws in either.
 */
#include "engine/sound/sprechtexte.h"

#include "runtime/core/errors.h"
#include "runtime/media/sound.h"
#include "text/literals.h"
#include "text/spoken_text.h"

#include <map>

namespace tavin {
namespace {

using Texte = std::map<std::string, SpokenText, std::less<>>;

Texte lesen()
{
    Texte texte;
    // If a name occurs more than once, the row read first stays, because try_emplace leaves an
    // existing entry alone.
    for (const QString& path : SpokenText::tablesIn(u":/content/speech"_s))
        for (const Table::Row& row : Table(path))
            texte.try_emplace(row.text(u"name").toStdString(), row);
    return texte;
}

const SpokenText& suchen(std::string_view name)
{
    // The map is constant and lives until the program ends, so the references returned below stay
    // valid.
    static const Texte texte = lesen();
    const auto found = texte.find(name);
    if (found == texte.end())
        throw ContractError(u"Sprechtext unbekannt: "_s + QString::fromUtf8(name.data(), std::ssize(name)));
    return found->second;
}

} // namespace

Silbentext sprechtext(std::string_view name)
{
    const SpokenText& eintrag = suchen(name);
    return Silbentext(eintrag.text, {}, {}, {std::make_shared<Sound>(u"app:/"_s + eintrag.recordingPath())});
}

std::string sprecherVon(std::string_view name)
{
    return suchen(name).sprecher.toStdString();
}

} // namespace tavin
