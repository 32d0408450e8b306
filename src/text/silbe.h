#pragma once

#include <QString>

#include <utility>

namespace tavin {

/// A syllable that is practised by itself.
class Silbe {
public:
    explicit Silbe(QString inhalt, bool istStandardSilbe = true)
        : inhalt_(std::move(inhalt)), istStandardSilbe_(istStandardSilbe)
    {
    }

    const QString& inhalt() const { return inhalt_; }
    bool istStandardSilbe() const { return istStandardSilbe_; }

private:
    QString inhalt_;
    bool istStandardSilbe_;
};

} // namespace tavin
