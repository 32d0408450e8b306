/*
 * Walks through the text in lower case, takes the first matching lesson at each letter and keeps
 * the highest page met. A letter without a lesson ends the walk with an empty result.
 */
#include "vocabulary/buchstabenfolge.h"

#include <QString>

#include <algorithm>

namespace tavin::Buchstabenfolge {
namespace {

struct Lesson {
    QStringView letters;
    int doppelseite;
    // Where this is set and a letter stands just before, the group's letters are looked up singly.
    bool onlyAtSyllableStart = false;
};

// The first match counts, so groups stand before the letters they begin with.
// clang-format off
constexpr Lesson lessons[] = {
    {u"ie", 12}, {u"sch", 15}, {u"ei", 18}, {u"au", 22}, {u"ch", 27}, {u"st", 29, true}, {u"sp", 29, true},
    {u"ck", 31}, {u"tz", 31}, {u"t·z", 31}, {u"ng", 32}, {u"n·g", 32}, {u"eu", 34}, {u"äu", 34}, {u"qu", 37},

    {u"m", 1},  {u"u", 1},  {u"i", 2},  {u"o", 3},  {u"a", 4},  {u"e", 5},  {u"l", 6},  {u"t", 8},
    {u"r", 9},  {u"s", 10}, {u"w", 11}, {u"d", 12}, {u"n", 13}, {u"k", 19}, {u"b", 20}, {u"f", 21},
    {u"g", 23}, {u"ö", 24}, {u"ü", 24}, {u"p", 25}, {u"h", 26}, {u"ä", 28}, {u"z", 30}, {u"ß", 31},
    {u"j", 33}, {u"v", 35}, {u"y", 38}, {u"c", 39}, {u"x", 40},
};
// clang-format on

const Lesson* lessonAt(QStringView text, qsizetype position)
{
    // A syllable mark is no letter, so a syllable also starts after "·". "Stein" needs "st" and
    // page 29, but "ist" only i, s and t and page 10.
    const bool syllableStart = position == 0 || !text[position - 1].isLetter();
    const auto* found = std::ranges::find_if(lessons, [&](const Lesson& lesson) {
        return text.sliced(position).startsWith(lesson.letters) &&
               (syllableStart || !lesson.onlyAtSyllableStart);
    });
    return found == std::end(lessons) ? nullptr : found;
}

} // namespace

std::optional<int> ersteDoppelseite(QStringView text)
{
    const QString lowerCase = text.toString().toLower();
    // Also the result for a text without letters.
    int doppelseite = 1;
    for (qsizetype position = 0; position < lowerCase.size();) {
        if (!lowerCase[position].isLetter()) {
            ++position;
            continue;
        }
        const Lesson* lesson = lessonAt(lowerCase, position);
        if (!lesson)
            return std::nullopt;
        doppelseite = std::max(doppelseite, lesson->doppelseite);
        // Steps over the whole group, including a mark inside it: "Kat·ze" is read as k 19, a 4,
        // t·z 31 and e 5, which gives 31.
        position += lesson->letters.size();
    }
    return doppelseite;
}

} // namespace tavin::Buchstabenfolge
