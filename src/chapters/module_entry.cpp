#include "chapters/chapter_canvas.h"
#include "runtime/modules/module.h"

namespace {

/// The file is loaded under the name of every chapter canvas: see aliases.tsv beside it.
std::shared_ptr<tavin::DisplayObject> makeChapterCanvas(std::string_view name)
{
    const auto chapter = tavin::ChapterName::parse(name);
    return chapter ? std::make_shared<tavin::ChapterCanvas>(*chapter) : nullptr;
}

} // namespace

TAVIN_MODULE(makeChapterCanvas)
