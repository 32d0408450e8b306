/*
 * Goes through all speech tables and checks that sprechtext() and sprecherVon() return what each
 * row holds.
 */
#include "engine/sound/sprechtexte.h"
#include "runtime/core/errors.h"
#include "runtime/media/sound.h"
#include "text/literals.h"
#include "text/spoken_text.h"

#include <gtest/gtest.h>

namespace tavin {
namespace {

TEST(Sprechtexte, EveryTextComesWithItsSpeakerAndRecording)
{
    const QStringList tables = SpokenText::tablesIn(u":/content/speech"_s);
    // Without any table the loops would check nothing and the test would pass.
    ASSERT_FALSE(tables.isEmpty());
    for (const QString& path : tables) {
        for (const auto& row : Table(path)) {
            const std::string name = row.text(u"name").toStdString();
            const Silbentext text = sprechtext(name);
            EXPECT_FALSE(text.inhalt().contains(u'\\')) << name;
            // One index for each bar: "Hal|lo" has one of both.
            EXPECT_EQ(std::ssize(text.klatschsilbenIndex()), row.cell(u"text").count(u'|')) << name;
            EXPECT_EQ(sprecherVon(name), row.text(u"sprecher").toStdString());
            // Stops here if there is no recording, as front() needs one.
            ASSERT_EQ(text.ton().size(), 1U);
            EXPECT_EQ(text.ton().front()->url().toStdString(), "app:/mp3/sprache/" + name + ".mp3");
        }
    }
}

TEST(Sprechtexte, AnUnknownNameBreaksTheContract)
{
    EXPECT_THROW(sprechtext("niemand"), ContractError);
}

} // namespace
} // namespace tavin
