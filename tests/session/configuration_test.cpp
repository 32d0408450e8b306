/*
 * Feeds short texts to Configuration::parse and checks what it accepts. The format goes by
 * position: a free heading, then programtype, edition and useSharedObject on a line each, then an
 * optional lehrertool. A required key that is missing or on another line leaves the result without
 * a value.
 */
#include "session/configuration.h"

#include "support/stage_test.h"

namespace tavin {
namespace {

std::optional<Configuration> parse(const QStringList& lines, const QString& lineEnd = u"\n"_s)
{
    return Configuration::parse(lines.join(lineEnd));
}

const QString programtype = u"programtype=2"_s;
const QString edition = u"edition=foerder"_s;
const QString shared = u"useSharedObject=0"_s;

TEST(Configuration, ReadsTheSameWithEveryLineEnd)
{
    // The two-character ends must count as one line end. Read as two, they would put an empty line
    // between the keys, which the next test shows to be refused.
    for (const QString& lineEnd : {u"\n"_s, u"\r"_s, u"\r\n"_s, u"\n\r"_s}) {
        const auto read = parse({u"any heading"_s, u"  programtype  =  2 "_s, edition, shared,
                                 u"lehrertool = 1"_s, u"anything"_s},
                                lineEnd);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->programtype, 2U);
        EXPECT_EQ(read->edition, u"foerder"_s);
        EXPECT_TRUE(read->lehrertool);
    }
}

TEST(Configuration, NeedsEachKeyOnItsLine)
{
    EXPECT_FALSE(parse({{}, programtype, edition, shared}).value().lehrertool);
    EXPECT_TRUE(parse({{}, programtype, edition, shared, {}}));
    // The second case lacks the heading, so programtype stands on the heading's line. Case matters
    // in a key, and the fifth line may be absent or empty but may not hold another key.
    for (const QStringList& faulty : std::initializer_list<QStringList>{
             {},
             {programtype, edition, shared},
             {{}, programtype, edition},
             {{}, programtype, {}, edition, shared},
             {{}, u"Programtype=1"_s, edition, shared},
             {{}, u"programtype 1"_s, edition, shared},
             {{}, programtype, edition, shared, u"musik=1"_s},
         })
        EXPECT_FALSE(parse(faulty)) << faulty.join(u'|').toStdString();
}

TEST(Configuration, CutsTheProgramTypeToAWholeNumber)
{
    // 1.9 loses its fraction and -1 wraps modulo 2^32 to 0xFFFFFFFF. Text, nothing and infinity
    // give 0, and so does 1e300, far beyond 32 bits.
    for (const auto& [value, type] :
         std::initializer_list<std::pair<QString, std::uint32_t>>{{u"1.9"_s, 1},
                                                                  {u"eins"_s, 0},
                                                                  {u""_s, 0},
                                                                  {u"inf"_s, 0},
                                                                  {u"1e300"_s, 0},
                                                                  {u"-1"_s, 0xFFFFFFFF}})
        EXPECT_EQ(parse({{}, u"programtype="_s + value, edition, shared}).value().programtype, type)
            << value.toStdString();
}

} // namespace
} // namespace tavin
