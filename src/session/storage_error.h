#pragma once

#include "text/literals.h"

#include <QString>

#include <stdexcept>

namespace tavin {

/// A storage could not open, read or write its file.
class StorageError : public std::runtime_error {
public:
    StorageError(const QString& file, const QString& reason)
        : std::runtime_error(u"%1: %2"_s.arg(file, reason).toStdString()), file_(file)
    {
    }

    const QString& file() const { return file_; }

private:
    QString file_;
};

} // namespace tavin
