/*
 * Shows whose results are on view, in one of three forms: paging beside the tiles, a game with its
 * key beside the grid, or a run beneath the details. Each public show method stores what its form
 * needs and passes through show(), which moves the card, switches the child widgets and asks for a
 * repaint. paintEvent() later draws the rest from the stored values, so these must be set before
 * it runs.
 */
#include "teacher/results/side_panel.h"

#include "runtime/text/font.h"
#include "teacher/look/image_button.h"
#include "teacher/results/game_lists.h"
#include "teacher/results/result_bar.h"
#include "teacher/results/result_texts.h"
#include "teacher/results/tile_pictures.h"

#include <QLabel>
#include <QPainter>

namespace tavin {

namespace {

// Within the view.
constexpr QRect besideContent{570, 18, 218, 450};
constexpr QRect belowContent{28, 480, 520, 68};

// Within the panel.
constexpr int inset = 16;
// 218 less 16 on either side leaves 186.
constexpr int innerWidth = besideContent.width() - 2 * inset;
constexpr QRectF pictureBox{49, 92, 120, 120};
// Two more lines follow at 378 and 404, so the key ends at 430, inside the card's height of 450.
constexpr QRectF firstKeyLine{inset, 352, innerWidth, 26};

} // namespace

SidePanel::SidePanel(QWidget& view)
    : Card(view), username_(new Heading(*this, {inset, 26, innerWidth, 34}, 22)),
      hint_(theme::addLabel(*this, {inset, 224, innerWidth, 124}, 14)), paging_(new QWidget(this)),
      pageNumber_(theme::addLabel(*paging_, {48, 0, innerWidth - 96, 46}, 15)),
      previous_(new ImageButton(*paging_, u"prevPage"_s, DrucktasterZurueckSkin)),
      next_(new ImageButton(*paging_, u"nextPage"_s, DrucktasterWeiterSkin))
{
    username_->setObjectName("username");
    // Overlaps the key lines, which is possible because paging and key belong to different
    // contents. Buttons and page number are children of this widget and so vanish with it.
    paging_->setGeometry(inset, 386, innerWidth, next_->height());
    pageNumber_->setObjectName("pageNumber");
    pageNumber_->setAlignment(Qt::AlignCenter);
    next_->move(innerWidth - next_->width(), 0);
}

void SidePanel::showPaging(int page, int pageCount)
{
    pageNumber_->setText(u"%1 von %2"_s.arg(page).arg(pageCount));
    // Pages count from 1, so the first page has no way back and the last none onward.
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pageCount);
    show(Content::Paging, u"Jede Kachel zählt alle Aufgaben eines Spiels. "
                          "Wählen Sie ein Spiel, um die einzelnen Durchgänge zu sehen."_s);
}

void SidePanel::showGame(const Game& game, bool hasBars)
{
    // Kept as a copy, since painting happens after this call has returned.
    game_ = game;
    hasBars_ = hasBars;
    show(Content::Game, game.toolTip == readingTitle
                            ? u"Jede Zeile ist ein gelesener Text."_s
                            : u"Jede Zeile ist ein Durchgang. Wählen Sie eine Zeile, um die Fehler zu sehen. "
                              "Die Überschriften sortieren."_s);
}

void SidePanel::showRun(const ResultRow& run)
{
    // Takes over just the ResultRow part of a grid row, which is enough for the date and chapter
    // that get painted.
    run_ = run;
    show(Content::Run, {});
}

// The last step of the three methods above. An empty hint clears the text of the content before.
void SidePanel::show(Content content, const QString& hint)
{
    content_ = content;
    setGeometry(content == Content::Run ? belowContent : besideContent);
    hint_->setText(hint);
    paging_->setVisible(content == Content::Paging);
    update();
}

void SidePanel::paintEvent(QPaintEvent* paint)
{
    // The card paints itself first, or it would cover what is drawn below.
    Card::paintEvent(paint);
    QPainter painter(this);
    theme::paintLine(painter, QRectF(inset, 8, innerWidth, 20), u"Ergebnisse von"_s, schoolFont(14),
                     theme::softInk);
    if (content_ == Content::Run) {
        // The text is aligned right and ends 16 short of the edge: at 504 on the card of 520.
        const double lineWidth = width() - inset;
        theme::paintLine(painter, {0, 8, lineWidth, 20}, formatDate(run_.started_at), schoolFont(14),
                         theme::softInk, Qt::AlignRight);
        theme::paintLine(painter, {0, 26, lineWidth, 34}, run_.kapname, schoolFont(18), theme::ink,
                         Qt::AlignRight);
        // The card beneath the details is 68 high, and the picture would begin at 92.
        return;
    }

    painter.fillRect(inset, 72, innerWidth, 2, theme::frame);
    if (content_ == Content::Paging) {
        theme::paintPicture(painter, u"engine/buttons/schuelerauswertung"_s, pictureBox);
        return;
    }
    paintTilePicture(painter, game_.icon, pictureBox);
    if (!hasBars_)
        return;
    // The counts stay zero, as the key needs no more than the number of parts and the choice of
    // colours.
    const ResultBar bar{.useBlueColors = game_.useBlueColors};
    for (std::size_t part = 0; part < bar.counts.size(); ++part)
        bar.paintKey(painter, part, firstKeyLine.translated(0, firstKeyLine.height() * part), 14);
}

} // namespace tavin
