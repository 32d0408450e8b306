/*
 * Works out from a canvas name which edition and chapter it means, and gives nothing for page
 * numbers that make no double page or lead outside 1 to chapterCount.
 */
#include "chapters/chapter_name.h"

#include "chapters/book/chapter.h"
#include "text/literals.h"

#include <QRegularExpression>

namespace tavin {
namespace {

/// The 2015 edition begins four pages later, and leaves two chapters out.
int chapterOf2015(int leftPage)
{
    int number = (leftPage - 4) / 2;
    // The ascending order matters, as the second test sees the number already raised: left page 36
    // gives 16, then 17, then 18.
    for (const int leftOut : {14, 17}) {
        if (number >= leftOut)
            ++number;
    }
    return number;
}

} // namespace

std::optional<ChapterName> ChapterName::parse(std::string_view name)
{
    const QRegularExpression pattern(uR"(^UE_fibelseiten(_2015|_foerderfibel)?_(\d\d)_(\d\d)$)"_s);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(name));
    const int leftPage = match.captured(2).toInt();
    if (!match.hasMatch() || leftPage % 2 != 0 || match.captured(3).toInt() != leftPage + 1)
        return std::nullopt;

    const bool is2015 = match.captured(1) == u"_2015";
    const int number = is2015 ? chapterOf2015(leftPage) : leftPage / 2;
    if (number < 1 || number > chapterCount)
        return std::nullopt;
    return ChapterName{
        .number = number, .is2015 = is2015, .isFoerder = match.captured(1) == u"_foerderfibel"};
}

} // namespace tavin
