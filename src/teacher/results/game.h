#pragma once

#include "session/result_rows.h"

namespace tavin {

/// One tile of the results view.
struct Game {
    /// The game's name in the storage.
    QString name;
    /// The name of one of the tile pictures.
    QString icon;
    /// The title, and the bounds of its stretches of alternating colour, from 0 to its length.
    QString toolTip;
    std::vector<int> toolTipIndizes;
    /// For the reading texts, where there is no right and wrong.
    bool useBlueColors = false;
    TotalRow results;
    /// An empty tile that fills up the last page.
    bool isPlaceholder = false;
};

/// What the grid calls the chapter whose stored name ends in `chapterId`.
struct Chapter {
    int chapterId = 0;
    QString displayname;
};

} // namespace tavin
