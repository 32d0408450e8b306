#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace tavin {

/// A class was used against its contract. what() is the fixed text, in UTF-8.
class ContractError : public std::logic_error {
public:
    explicit ContractError(const QString& text) : std::logic_error(text.toStdString()) {}
};

/// Within a catch block: the text of what was caught, whatever its type.
QString currentErrorText();

/// Runs one piece of work for the event loop. What it throws is traced, and the program goes on.
void guarded(const std::function<void()>& work);

/// The texts of the latest errors that guarded() caught. A test fails if any is left here.
QStringList& uncaughtErrors();

} // namespace tavin
