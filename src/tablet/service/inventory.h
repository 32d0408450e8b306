#pragma once

#include <QStringList>

namespace tavin {

/// The files of a folder with their sizes and dates. Comparing those tells whether a file has gone or
/// changed since, without reading any.
class Inventory {
public:
    /// `paths` are relative to `folder`. `origin` is one line that says what the files belong to.
    static Inventory take(const QString& origin, const QString& folder, const QStringList& paths);
    /// Has no origin and matches nothing if the file is missing or was cut short.
    static Inventory read(const QString& file);

    /// Whole or not at all. Throws ExpansionError.
    void write(const QString& file) const;

    const QString& origin() const { return origin_; }
    /// Whether every file was there when the inventory was taken.
    bool isComplete() const;
    bool matches(const QString& folder) const;

    bool operator==(const Inventory&) const = default;

private:
    QString origin_;
    QStringList lines_;
};

} // namespace tavin
