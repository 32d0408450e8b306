/*
 * Checks a chapter page by page, pictures before layout, and throws at the first fault, with pages
 * numbered from 1.
 */
#include "chapters/book/chapter_check.h"

#include "chapters/book/page_layout.h"
#include "runtime/display/artwork.h"

namespace tavin {

void checkChapter(const QString& url)
{
    const Chapter chapter = readChapter(url);
    for (int number = 1; const ChapterPage& page : chapter.pages) {
        for (const QString& name : artworkNames(page.scene)) {
            if (!Artwork(name).isValid())
                throw ChapterError(url, number, u"the picture art/%1.svg is missing or damaged"_s.arg(name));
        }
        // PageLayout only records a misfit and lays the text out regardless, so it is raised here.
        if (const PageLayout layout(page); layout.misfit())
            throw ChapterError(url, number, *layout.misfit());
        ++number;
    }
}

} // namespace tavin
