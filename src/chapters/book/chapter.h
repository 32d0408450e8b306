#pragma once

#include "chapters/book/scene.h"
#include "text/marked_line.h"

#include <stdexcept>
#include <vector>

namespace tavin {

/// There is one chapter for each double page of the standard edition, numbered from 1.
inline constexpr int chapterCount = 41;

/// The words of one printed line.
using PrintedLine = std::vector<MarkedWord>;

struct ChapterPage {
    std::vector<PrintedLine> lines;
    Scene scene;
};

/// What a file of content/chapters describes. docs/content.md explains the format.
struct Chapter {
    std::vector<ChapterPage> pages;
};

/// Its text reads "<file>: page <number>: <fault>", or "<file>: <fault>".
class ChapterError : public std::runtime_error {
public:
    ChapterError(const QString& file, const QString& fault);
    /// `page` counts from 1.
    ChapterError(const QString& file, int page, const QString& fault);
};

/// The file of a standard page's chapter, below the installation.
QString chapterPath(int number);
/// The same as a URL.
QString chapterUrl(int number);

/// Throws ChapterError if the file is missing or malformed.
Chapter readChapter(const QString& url);

} // namespace tavin
