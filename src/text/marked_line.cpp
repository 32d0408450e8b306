/*
 * Turns a marked line into words and their syllables. The line is cut at blanks; a token with a
 * letter or digit becomes a word, and any other token is attached to a neighbour. Each word is
 * searched for its brackets first and then cut into syllables, and a fault in either step throws.
 */
#include "text/marked_line.h"

#include "text/literals.h"

#include <algorithm>
#include <stdexcept>

namespace tavin {
namespace {

bool isSpoken(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetterOrNumber(); });
}

[[noreturn]] void reject(QStringView word, QStringView fault)
{
    throw std::invalid_argument(u"\"%1\" has %2"_s.arg(word, fault).toStdString());
}

void findGap(QStringView marked, MarkedWord& word)
{
    const QString text = marked.toString().remove(syllableMark);
    if (!text.contains(u'[') && !text.contains(u']'))
        return;
    word.gapStart = text.indexOf(u'[');
    // Without the marks, "[Ma·ma]!" is "[Mama]!", which gives start 0 and length 4. The start also
    // holds once the brackets are gone. A missing or reversed bracket makes the length negative
    // and is rejected below.
    word.gapLength = text.indexOf(u']') - word.gapStart - 1;
    if (text.count(u'[') != 1 || text.count(u']') != 1 || word.gapLength <= 0)
        reject(marked, u"brackets that do not enclose one word");
}

MarkedWord splitWord(QStringView marked)
{
    MarkedWord word;
    findGap(marked, word);
    QString syllable;
    const auto endSyllable = [&] {
        if (!isSpoken(syllable))
            reject(marked, u"an empty syllable");
        word.syllables.append(std::exchange(syllable, {}));
    };
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const QChar c = marked[i];
        if (c == syllableMark)
            endSyllable();
        else if (c != u'[' && c != u']')
            syllable += c;

        const QStringView rest = marked.sliced(i + 1);
        // "Nord-Ost" becomes "Nord-" and "Ost". If a mark follows the hyphen, that mark makes the
        // cut; cutting here too would leave an empty syllable.
        if (c == u'-' && isSpoken(syllable) && isSpoken(rest) && !rest.startsWith(syllableMark))
            endSyllable();
    }
    endSyllable();
    return word;
}

} // namespace

std::vector<MarkedWord> splitMarkedLine(QStringView line)
{
    std::vector<MarkedWord> words;
    QString opening;
    for (const QStringView token : line.split(u' ', Qt::SkipEmptyParts)) {
        if (isSpoken(token))
            words.push_back(splitWord(std::exchange(opening, {}).append(token)));
        else if (words.empty())
            opening.append(token).append(u' ');
        else
            words.back().syllables.back().append(u' ').append(token);
    }
    // The first word takes the opening with it, so some is left only if the line is all
    // punctuation. An empty line gives an empty list.
    if (!opening.isEmpty())
        reject(line, u"nothing to read");
    return words;
}

} // namespace tavin
