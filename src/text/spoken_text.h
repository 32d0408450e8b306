#pragma once

#include "text/table.h"

#include <QStringList>

namespace tavin {

/// A row of content/speech, as both the program and the maker of its recordings read it.
struct SpokenText {
    /// Throws TableError.
    explicit SpokenText(const Table::Row& row);

    /// The tables in that folder, in the order of their names.
    static QStringList tablesIn(const QString& folder);

    /// Below the installation.
    QString recordingPath() const;

    QString name;
    /// "Sil" or "Ben".
    QString sprecher;
    /// With its colour marks and real line breaks.
    QString text;
    /// What the voice says: the row's own wording, or else the text without its marks.
    QString gesprochen;
};

} // namespace tavin
