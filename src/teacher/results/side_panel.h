#pragma once

#include "teacher/look/theme.h"
#include "teacher/results/game.h"

namespace tavin {

class ImageButton;

/// The card beside the tiles and the grid: whose results these are, and what can be done with them.
class SidePanel : public Card {
public:
    explicit SidePanel(QWidget& view);

    void setUsername(const QString& username) { username_->setText(username); }

    /// Beside the tiles: the paging buttons.
    void showPaging(int page, int pageCount);
    /// Beside the grid: the game's picture, and what its bars mean if it has any.
    void showGame(const Game& game, bool hasBars);
    /// Beneath the details, which take the whole width: which run they belong to.
    void showRun(const ResultRow& run);

    ImageButton& previousButton() const { return *previous_; }
    ImageButton& nextButton() const { return *next_; }

protected:
    void paintEvent(QPaintEvent* paint) override;

private:
    enum class Content { Paging, Game, Run };

    void show(Content content, const QString& hint);

    Content content_ = Content::Paging;
    Game game_;
    ResultRow run_;
    bool hasBars_ = false;
    Heading* username_;
    QLabel* hint_;
    QWidget* paging_;
    QLabel* pageNumber_;
    ImageButton* previous_;
    ImageButton* next_;
};

} // namespace tavin
