/*
 * Pins down the sounds given to German syllables, both inside words and alone, and how they are
 * joined into bracketed phonemes for a sentence. The tests write words with a dot between
 * syllables. Most go through one helper that splits the word, asks for its syllables and drops the
 * stress marks, so that stress is compared only where a test reads the joined or sentence form
 * directly.
 */
#include "text/literals.h"
#include "text/marked_line.h"
#include "voices/phonemes.h"
#include "voices/pronouncer.h"
#include "voices/sounding_out.h"

#include <gtest/gtest.h>

namespace tavin::voices {
namespace {

std::string heard(const Pronouncer& pronouncer, QStringView word)
{
    // Only the first word of the line is looked at; the text must hold at least one.
    return withoutStress(pronouncer.syllables(splitMarkedLine(word).front().syllables).join(u' '))
        .toStdString();
}

TEST(Pronouncer, ASyllableSoundsAsInItsWord)
{
    // Neighbours decide the sound: "Zu" before "cker" has U, but "Ru" before "he" has u:. A
    // consonant shared by two syllables is heard in both, as the N in "zIN N@n".
    const std::pair<QStringView, std::string> cases[] = {
        {u"„To·ma·te!“", "to: mA: t@"},
        {u"Em·ma", "Em mA:"},
        {u"sin·gen", "zIN N@n"},
        {u"Zu·cker", "tsU k3"},
        {u"Kat·ze", "kat ts@"},
        {u"Ap·fel", "ap f@l"},
        {u"Ta·sche", "ta S@"},
        {u"He·xe", "hE ks@"},
        {u"Ru·he", "ru: h@"},
        {u"Leh·rer", "le: R3"},
        {u"Ei·er", "aI 3"},
        {u"Ra·di·o", "rA: di: o:"},
        {u"Blei·stift", "blaI StIft"},
        {u"Ba·de·wan·ne", "bA: d@ van n@"},
        {u"O·rang-U·tan", "o: RaN u: tA:n"},
    };
    for (const auto& [word, sounds] : cases)
        EXPECT_EQ(heard({}, word), sounds);
}

TEST(Pronouncer, AWholeWordLosesWhatIsOnlyHeardWhenClapped)
{
    // The h before @ goes and the doubled m is said once, but the h before a full vowel stays, as
    // in "hu:".
    const std::pair<QStringList, std::string> cases[] = {{{u"g'e:"_s, u"h@n"_s}, "[[g'e:|@n]]"},
                                                         {{u"'Em"_s, u"mA:"_s}, "[['E|mA:]]"},
                                                         {{u"'u:"_s, u"hu:"_s}, "[['u:|hu:]]"}};
    for (const auto& [syllables, word] : cases)
        EXPECT_EQ(joinedSyllables(syllables).toStdString(), word);
}

TEST(Pronouncer, NeverSpellsByLetterNames)
{
    // Repeated consonants add nothing, so "Mmm!" equals "M", while "Muuu" gains a second length
    // mark.
    const std::pair<QStringView, std::string> cases[] = {
        {u"M", "m-:"}, {u"Mmm!", "m-:"}, {u"sch", "S:"}, {u"Pst", "ps:t"}, {u"MU", "mu:"}, {u"Muuu", "mu::"}};
    for (const auto& [word, sounds] : cases)
        EXPECT_EQ(heard({}, word), sounds);
}

TEST(Pronouncer, ALoneSyllableHasAFullAndAReducedForm)
{
    // Syllable, full form, reduced form. Where the vowel cannot weaken, as in "Schach", both forms
    // are the same.
    const std::tuple<QStringView, std::string, std::string> cases[] = {{u"te", "te:", "t@"},
                                                                       {u"sel", "zEl", "z@l"},
                                                                       {u"chern", "CErn", "C3n"},
                                                                       {u"Schach", "Sax", "Sax"},
                                                                       {u"Kleid", "klaIt", "klaIt"}};
    for (const auto& [syllable, full, reduced] : cases) {
        EXPECT_EQ(Pronouncer().loneSyllable(syllable).toStdString(), full);
        EXPECT_EQ(soundOutReduced(syllable).toStdString(), reduced);
    }
}

TEST(Pronouncer, WhatItWasTaughtHoldsInWordsAndSentences)
{
    Pronouncer pronouncer;
    // The dot divides the taught sounds into syllables just as it divides a written word.
    pronouncer.teach(u"Cello", u"tS'El·lo:"_s);
    EXPECT_EQ(heard(pronouncer, u"cel·lo,"), "tSEl lo:");
    // Only the taught word is put in phonemes; there the l that closes the first syllable merges
    // with the next one.
    EXPECT_EQ(pronouncer.sentence(u"Ein Cello\nim 1. Versuch!"_s).toStdString(),
              "Ein [[tS'E|lo:]] im ersten Versuch!");
    // Without its dot the word has one syllable against the two that were taught.
    EXPECT_THROW(heard(pronouncer, u"Cello"), std::invalid_argument);
}

} // namespace
} // namespace tavin::voices
