#pragma once

#include "chapters/book/chapter.h"

namespace tavin {

/// Throws ChapterError if the chapter is malformed, takes a picture from the kit that is missing or
/// damaged, or has a text that does not fit its page.
void checkChapter(const QString& url);

} // namespace tavin
