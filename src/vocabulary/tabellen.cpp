/*
 * Turns the rows of the word and syllable tables into shared, unchangeable objects. readRows()
 * runs one of the two readers over the rows in order and then checks that each text is new. The
 * readers test the cells before they build an object, since its constructor does not, and the
 * first fault ends the reading with a TableError.
 */
#include "vocabulary/tabellen.h"

#include "text/literals.h"
#include "text/marked_line.h"
#include "text/table.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

namespace tavin {
namespace {

constexpr int lastDoppelseite = 40;

struct EditionColumn {
    int edition;
    QStringView name;
};
constexpr EditionColumn v2010{2010, u"v2010"};
constexpr EditionColumn v2015{2015, u"v2015"};

/// Rows are looked up by their text, so no text may stand twice, not even in another case.
class UniqueTexts {
public:
    explicit UniqueTexts(std::size_t expected) { lines_.reserve(expected); }

    void add(const QString& text, const Table::Row& row)
    {
        // An existing entry is left alone by emplace(), so the message names the line where the
        // text stood first.
        const auto [entry, isNew] = lines_.emplace(text.toLower(), row.line());
        if (!isNew)
            row.fail(u"\"%1\" already stands in line %2"_s.arg(text).arg(entry->second));
    }

private:
    std::unordered_map<QString, int> lines_;
};

// Both bounds are allowed.
int numberBetween(const Table::Row& row, QStringView column, int low, int high)
{
    const int value = row.number(column);
    if (value < low || value > high)
        row.fail(u"%1 is %2, not between %3 and %4"_s.arg(column).arg(value).arg(low).arg(high));
    return value;
}

// The marker 10000 lies outside the range and has to be tested first. Otherwise 1 and 40 pass, 0
// and 41 fail.
int doppelseite(const Table::Row& row, QStringView column)
{
    return row.number(column) == keineDoppelseite ? keineDoppelseite
                                                  : numberBetween(row, column, 1, lastDoppelseite);
}

EditionMap editionMap(const Table::Row& row, std::initializer_list<EditionColumn> columns)
{
    EditionMap map;
    for (const auto& [edition, name] : columns) {
        // Without an entry, the edition takes the base page. The test must come before number(),
        // which rejects an empty cell.
        if (row.cell(name).isEmpty())
            continue;
        const int value = row.number(name);
        // Any negative number passes, while 0 fails in doppelseite().
        map[edition] = value < 0 ? value : doppelseite(row, name);
    }
    return map;
}

/// `syllable` may end in `optionalEnd`.
void requireLetters(const Table::Row& row, QStringView syllable, QChar optionalEnd)
{
    // Shortens only the local view, so the caller's syllable keeps its ending. At most one is
    // taken off.
    if (syllable.endsWith(optionalEnd))
        syllable.chop(1);
    if (syllable.isEmpty())
        row.fail(u"\"%1\" has an empty syllable"_s.arg(row.cell(u"inhalt")));
    const auto stray = std::ranges::find_if_not(syllable, [](QChar c) { return c.isLetter(); });
    if (stray != syllable.end())
        row.fail(u"\"%1\" holds \"%2\", which is no letter"_s.arg(row.cell(u"inhalt"), *stray));
}

std::shared_ptr<const WortKorvel> readWort(const Table::Row& row)
{
    const QStringView marked = row.cell(u"inhalt");
    QString inhalt;
    inhalt.reserve(marked.size());
    Positionen klatschsilben;
    for (const QStringView syllable : marked.tokenize(syllableMark)) {
        requireLetters(row, syllable, u'-');
        // Notes where each syllable but the first begins, counted without marks, so it must run
        // before the syllable is appended: "To", "ma", "te" give 2 and 4.
        if (!inhalt.isEmpty())
            klatschsilben.push_back(static_cast<int>(inhalt.size()));
        inhalt += syllable;
    }
    // The range check makes the cast valid. A kind added after DasEin needs a higher bound here.
    const auto art = static_cast<Wortart>(numberBetween(row, u"art", 0, static_cast<int>(Wortart::DasEin)));
    const int seite = doppelseite(row, u"doppelseite");
    // A word counts as standard if it has a base page, whereas readSilbe() takes this from a
    // column.
    return std::make_shared<const WortKorvel>(
        std::move(inhalt), art, Positionen{}, std::move(klatschsilben), seite, row.flag(u"bild"),
        row.flag(u"ton"), SoundList{}, seite != keineDoppelseite, row.flag(u"tonSilbiert"),
        numberBetween(row, u"index", -1, 0), editionMap(row, {v2010, v2015}));
}

std::shared_ptr<const SilbeKorvel> readSilbe(const Table::Row& row)
{
    requireLetters(row, row.cell(u"inhalt"), u'#');
    // Only the 2015 column is read, so a syllable has its base page in 2010.
    return std::make_shared<const SilbeKorvel>(row.text(u"inhalt"), doppelseite(row, u"doppelseite"),
                                               row.flag(u"ton"), row.flag(u"tonReduktion"),
                                               row.flag(u"standard"), editionMap(row, {v2015}));
}

template <class Row>
auto readRows(const Table& table, std::shared_ptr<const Row> (*read)(const Table::Row&))
{
    std::vector<std::shared_ptr<const Row>> rows;
    rows.reserve(table.rows().size());
    UniqueTexts texts(table.rows().size());
    for (const auto& row : table) {
        rows.push_back(read(row));
        // Compares the finished text, from which the reader has taken the marks: "A·ber" and
        // "Aber" count as the same word.
        texts.add(rows.back()->inhalt(), row);
    }
    return rows;
}

} // namespace

Worttabelle readWorttabelle()
{
    // The table lasts only for this statement. The rows outlive it because the readers copy the
    // text out of its views.
    return readWorttabelle(Table(u":/content/vocabulary/woerter.tsv"_s));
}

Silbentabelle readSilbentabelle()
{
    return readSilbentabelle(Table(u":/content/vocabulary/silben.tsv"_s));
}

Worttabelle readWorttabelle(const Table& table)
{
    return readRows(table, readWort);
}

Silbentabelle readSilbentabelle(const Table& table)
{
    return readRows(table, readSilbe);
}

} // namespace tavin
