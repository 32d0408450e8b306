/*
 * Derives a word's kind and its articles from its Wortart through one lookup table. Each article
 * becomes a text of its own, with the breaks between its spoken syllables.
 */
#include "text/wort.h"

#include "text/literals.h"

#include <array>

namespace tavin {
namespace {

struct Grammatik {
    QStringView art;
    QStringView bestimmt;
    QStringView unbestimmt;
};

Grammatik grammatik(Wortart art)
{
    // The position is the enum's number, so both must change together: DieEine is 6 and finds
    // "die" and "eine".
    static constexpr auto byCode = std::to_array<Grammatik>({
        {},
        {u"Verb"},
        {u"Adjektiv"},
        {u"Substantiv", u"der"},
        {u"Substantiv", u"der", u"ein"},
        {u"Substantiv", u"die"},
        {u"Substantiv", u"die", u"eine"},
        {u"Substantiv", u"das"},
        {u"Substantiv", u"das", u"ein"},
    });
    // The number is unsigned, so one comparison catches whatever lies beyond the table. Such a
    // word has no kind and no article.
    const auto code = static_cast<std::size_t>(art);
    return code < byCode.size() ? byCode[code] : Grammatik{};
}

Silbentext artikeltext(const QString& artikel)
{
    return Silbentext(artikel, {}, Wort::klatschsilbenIndexFuerArtikel(artikel), {}, false);
}

} // namespace

Wort::Wort(QString inhalt, Wortart art, Positionen trennsilbenIndex, Positionen klatschsilbenIndex,
           SoundList ton, bool istStandardWort)
    : Silbentext(std::move(inhalt), std::move(trennsilbenIndex), std::move(klatschsilbenIndex),
                 std::move(ton), false),
      art_(art), istStandardWort_(istStandardWort)
{
}

QString Wort::art() const
{
    return grammatik(art_).art.toString();
}

Silbentext Wort::bestimmterArtikel() const
{
    return artikeltext(grammatik(art_).bestimmt.toString());
}

Silbentext Wort::unbestimmterArtikel() const
{
    return artikeltext(grammatik(art_).unbestimmt.toString());
}

QStringList Wort::klatschsilbenFuerArtikel(const QString& artikel)
{
    if (artikel == u"eine")
        return {u"ei"_s, u"ne"_s};
    if (artikel == u"der" || artikel == u"die" || artikel == u"das" || artikel == u"ein")
        return {artikel};
    return {};
}

Positionen Wort::klatschsilbenIndexFuerArtikel(const QString& artikel)
{
    // Must agree with klatschsilbenFuerArtikel(): "ne" begins at character 2 of "eine". The other
    // articles have one syllable and so no break.
    return artikel == u"eine" ? Positionen{2} : Positionen{};
}

} // namespace tavin
