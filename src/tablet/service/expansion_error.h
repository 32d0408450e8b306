#pragma once

#include <QString>

#include <stdexcept>

namespace tavin {

/// Why an expansion file cannot be used. The text is for the trace.
class ExpansionError : public std::runtime_error {
public:
    explicit ExpansionError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace tavin
