/*
 * Keeps a text together with the positions that cut it into coloured and hyphenated stretches.
 * Marks in the text become toggle positions once, in the constructor; after that, text and
 * positions are separate values. The stretches are cut afresh at each call, and the HTML, the
 * marked text and the single syllables are all built from the coloured ones.
 */
#include "text/silbentext.h"

#include "text/literals.h"

#include <algorithm>

namespace tavin {
namespace {

constexpr QChar mark = u'|';

QStringList stretches(const QString& text, const Positionen& positions)
{
    const auto length = static_cast<int>(text.size());
    const auto bound = [&](int i) {
        // Positions beyond the text are pulled to its ends, and the last stretch runs to the end
        // of the text.
        return i < std::ssize(positions) ? std::clamp(positions[i], 0, length) : length;
    };
    // The first stretch is there even without positions. Position 0 makes it empty, so that the
    // text begins in red.
    QStringList result{text.first(bound(0))};
    for (int i = 0; i < std::ssize(positions) && i < length; ++i) {
        // Sorting the two bounds keeps the length from going negative if the positions do not
        // ascend.
        const auto [from, to] = std::minmax({bound(i), bound(i + 1)});
        result.append(text.sliced(from, to - from));
    }
    return result;
}

Positionen joined(Positionen first, int length, const Positionen& second)
{
    // After an odd number of toggles the first text ends in red, so one more at the seam lets the
    // second begin in blue: {2} and {2} with length 4 give {2, 4, 6}.
    if (first.size() % 2 == 1)
        first.push_back(length);
    for (const int position : second)
        first.push_back(position + length);
    return first;
}

/// Cuts before blanks, line breaks and hyphens. What was cut at stays in front of the next token, as
/// filler of the same length, so that the tokens' lengths add up to positions in the text.
QStringList tokens(QStringList stretches)
{
    QStringList result;
    for (QString& stretch : stretches) {
        // The longest run goes first; otherwise three line breaks would be taken as two and one,
        // and fall into two tokens.
        stretch.replace(u"\n\n\n"_s, u" xx"_s).replace(u"\n\n"_s, u" x"_s).replace(u'\n', u' ');
        // "Ma da" becomes "Ma" and "_da", with lengths 2 and 3. Blanks go first, because the
        // hyphen step adds blanks that only separate.
        stretch.replace(u' ', u" _"_s).replace(u'-', u" -"_s);
        result += stretch.split(u' ');
    }
    return result;
}

bool isPunctuation(const QString& token)
{
    constexpr QStringView punctuation = u"-–',.:;!?‘_“*’()”";
    // An empty token passes as well, and adds nothing to the length.
    return std::ranges::all_of(token, [&](QChar c) { return punctuation.contains(c); });
}

} // namespace

Silbentext::Silbentext(QString inhalt, Positionen trennsilbenIndex, Positionen klatschsilbenIndex,
                       SoundList ton, bool schreiben)
    : inhalt_(std::move(inhalt)), klatschsilbenIndex_(std::move(klatschsilbenIndex)),
      trennsilbenIndex_(std::move(trennsilbenIndex)), ton_(std::move(ton)), schreiben_(schreiben)
{
    if (!inhalt_.contains(mark))
        return;
    klatschsilbenIndex_.clear();
    for (auto at = inhalt_.indexOf(mark); at >= 0; at = inhalt_.indexOf(mark, at + 1))
        klatschsilbenIndex_.push_back(static_cast<int>(at - std::ssize(klatschsilbenIndex_)));
    inhalt_.remove(mark);
}

void Silbentext::setInhalt(QString inhalt)
{
    if (schreiben_)
        inhalt_ = std::move(inhalt);
}

void Silbentext::setKlatschsilbenIndex(Positionen positionen)
{
    if (schreiben_)
        klatschsilbenIndex_ = std::move(positionen);
}

void Silbentext::setTrennsilbenIndex(Positionen positionen)
{
    if (schreiben_)
        trennsilbenIndex_ = std::move(positionen);
}

void Silbentext::setTon(SoundList ton)
{
    if (schreiben_)
        ton_ = std::move(ton);
}

QStringList Silbentext::klatschsilben() const
{
    return stretches(inhalt_, klatschsilbenIndex_);
}

QStringList Silbentext::trennsilben() const
{
    return stretches(inhalt_, trennsilbenIndex_);
}

Positionen Silbentext::einzelSilben() const
{
    // Starting from the coloured stretches makes each colour change end a syllable: "Ma|ma da"
    // gives "Ma", "ma" and "_da", and so the ends 2, 4 and 7.
    const QStringList all = tokens(klatschsilben());
    const auto counted = [](const QString& token) { return token == u"_" ? 0 : token.size(); };

    Positionen ends;
    qsizetype total = 0;
    for (auto token = all.begin(); token != all.end();) {
        if (counted(*token) == 0) {
            ++token;
            continue;
        }
        // A lone star belongs to what follows it.
        if (*token == u"*" && token + 1 != all.end())
            total += (token++)->size();
        total += (token++)->size();
        for (; token != all.end() && isPunctuation(*token); ++token)
            total += counted(*token);
        ends.push_back(static_cast<int>(total));
    }
    return ends;
}

Silbentext Silbentext::concat(const Silbentext& silbentext) const
{
    const auto length = static_cast<int>(inhalt_.size());
    SoundList ton = ton_;
    ton.insert(ton.end(), silbentext.ton_.begin(), silbentext.ton_.end());
    // The result takes its write permission from this text, not from the one appended.
    return Silbentext(
        inhalt_ + silbentext.inhalt_, joined(trennsilbenIndex_, length, silbentext.trennsilbenIndex_),
        joined(klatschsilbenIndex_, length, silbentext.klatschsilbenIndex_), std::move(ton), schreiben_);
}

QString Silbentext::getHTML() const
{
    QString html;
    bool blue = true;
    for (QString stretch : klatschsilben()) {
        // The ampersand goes first, or those of the other two replacements would be escaped again.
        // The line break tag is put in only after this, so its own brackets survive.
        stretch.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
        stretch.replace(u'\n', u"<br/>"_s).replace(u' ', u"&nbsp;"_s);
        html += u"<span class='%1'>%2</span>"_s.arg(blue ? u"blue"_s : u"red"_s, stretch);
        // An empty stretch switches the colour too, which is how a text can begin in red.
        blue = !blue;
    }
    return html;
}

QString Silbentext::toString() const
{
    return klatschsilben().join(mark) + u'\n';
}

} // namespace tavin
