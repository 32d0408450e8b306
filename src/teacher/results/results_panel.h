#pragma once

#include "teacher/look/theme.h"

namespace tavin {

/// A title that names pupil and game, above a bordered box.
class ResultsPanel : public QWidget {
public:
    void setNames(const QString& username, const QString& gamename);

protected:
    ResultsPanel(QWidget& parent, QSize size);

    /// Makes one of the panel's children fill the box.
    void fillBoxWith(QWidget& content) const;

private:
    Heading* title_;
    Card* box_;
};

} // namespace tavin
