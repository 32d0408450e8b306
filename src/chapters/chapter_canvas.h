#pragma once

#include "chapters/book/chapter.h"
#include "chapters/chapter_name.h"
#include "exercise/fibelseiten/ue_fibelseiten_base.h"

namespace tavin {

/// The canvas of one double page of one edition. It keeps only the chapter's description, and sets the
/// pages from it whenever they are asked for.
class ChapterCanvas final : public UE_fibelseitenBase {
public:
    /// Throws ChapterError if the chapter's file is missing or damaged.
    explicit ChapterCanvas(const ChapterName& name);

    std::optional<Seitenvorlage> erzeugeSeite(char buchstabe) const override;
    WortDefinitions wortDefinitions() const override;

private:
    Chapter chapter_;
};

} // namespace tavin
