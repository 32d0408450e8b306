/*
 * Feeds small files to the table reader and checks the cells it returns and the exact text of its
 * errors, which carry file name and line. Cells are fetched by column name and converted only on
 * request, so some faults show up only then.
 */
#include "text/literals.h"
#include "text/table.h"

#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace tavin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void save(QTemporaryFile& file, const char* bytes)
{
    // A failed assertion leaves only this helper. The file is closed to get its bytes written
    // before Table opens it.
    ASSERT_TRUE(file.open());
    file.write(bytes);
    file.close();
}

TEST(Table, ReadsAFileAsAnyEditorSavesIt)
{
    QTemporaryFile file;
    // Has a byte order mark, Windows line ends, a blank line, no final line end, and a last row
    // without its third cell.
    save(file, "\xEF\xBB\xBFwort\tseite\tnotiz\r\nBär\t28\tneu\r\n\r\nOma\t4");
    const Table table(file.fileName());
    ASSERT_EQ(table.rows().size(), 2U);
    EXPECT_EQ(table.rows()[0].text(u"wort"), u"Bär");
    EXPECT_EQ(table.rows()[0].text(u"notiz"), u"neu");
    EXPECT_EQ(table.rows()[1].number(u"seite"), 4);
    EXPECT_TRUE(table.rows()[1].cell(u"notiz").isEmpty());
}

TEST(Table, ErrorsNameFileLineAndFault)
{
    const std::pair<const char*, std::string> cases[] = {
        {"", ":1: the header line is missing"},
        {"n\n1", ":1: the column \"f\" is missing"},
        {"n\tf\n1\t0\t0", ":2: 3 cells, but only 2 columns"},
        {"n\tf\n\nx\t0", ":3: n is \"x\", not a whole number"},
        {"n\tf\n1\t2", ":2: f is \"2\", not 0 or 1"},
        {"n\tf\n1\t0\nB\xE4r\t0", ":3: is not UTF-8"},
    };
    for (const auto& [content, message] : cases) {
        QTemporaryFile file;
        save(file, content);
        const auto read = [&] {
            // The constructor cannot know which columns are wanted, so a missing column or bad
            // number appears only when the cells are read.
            for (const auto& row : Table(file.fileName())) {
                row.number(u"n");
                row.flag(u"f");
            }
        };
        EXPECT_THAT(read, ThrowsMessage<TableError>(file.fileName().toStdString() + message));
    }
    EXPECT_THAT([] { Table(u"absent.tsv"_s); }, ThrowsMessage<TableError>(HasSubstr("cannot be read")));
}

} // namespace
} // namespace tavin
