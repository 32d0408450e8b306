#include "teacher/brisolantum_tool_module.h"

#include "runtime/display/widget_host.h"
#include "teacher/look/custom_application_skin.h"
#include "teacher/look/image_button.h"
#include "teacher/players/movieplayer.h"
#include "teacher/results/schuelerauswertung.h"
#include "teacher/users/benutzerverwaltung.h"

namespace tavin {

Brisolantum_ToolModule::Brisolantum_ToolModule()
    : widgets_(add<WidgetHost>("widgets", std::make_unique<CustomApplicationSkin>()))
{
    skin().setBackgroundColor(theme::sky);
    buildBar();
    once(event::applicationComplete, this, &Brisolantum_ToolModule::installStandAloneDefaults);
}

Brisolantum_ToolModule::~Brisolantum_ToolModule()
{
    // The views hold on to this object, so they go while it is whole.
    removeChild(*widgets_);
    widgets_.reset();
}

CustomApplicationSkin& Brisolantum_ToolModule::skin() const
{
    return static_cast<CustomApplicationSkin&>(widgets_->widget());
}

void Brisolantum_ToolModule::setEnabled(bool enabled)
{
    setPointerEnabled(enabled);
    setAlpha(enabled ? 1 : 0.5);
}

void Brisolantum_ToolModule::installStandAloneDefaults()
{
    getTotalResults = [this](ResultsView&) { schuelerauswertung_->showGames(u"allGames"_s); };
    getGameResults = [](ResultsView&, const QString&) {};
    getGameDetails = [](ResultsView&, int) {};
    getUsers = Benutzerverwaltung::allUsers;
    setUserActive = [](int) { return true; };
    saveUsers = [](const std::vector<UserRow>&) { return true; };
}

void Brisolantum_ToolModule::buildBar()
{
    auto* bar = new View(skin().contentGroup());
    QPoint corner(28, 250);
    const auto addButton = [&](const QString& name, DrucktasterSkin look, const QString& label, auto action) {
        auto* button = new ImageButton(*bar, name, look, label);
        button->setGeometry(QRect(corner, QSize(182, button->height())));
        button->onClick(action);
        corner.rx() += 190;
    };
    addButton(u"btn_auswertung"_s, {u"engine/buttons/schuelerauswertung"}, u"Ergebnisse"_s,
              [this] { refreshSA(); });
    addButton(u"btn_benutzer"_s, DrucktasterBearbeitenSkin, u"Kinder"_s, [this] { refreshBW(); });
    addButton(u"btn_movieplayer"_s, movieplayer.play, u"Film"_s,
              [this] { showPlayer(player_, movieplayer); });
    addButton(u"btn_movieplayer2015"_s, movieplayer2015.play, u"Film 2015"_s,
              [this] { showPlayer(player2015_, movieplayer2015); });
    showOnly(*bar);
}

void Brisolantum_ToolModule::refreshSA()
{
    if (!schuelerauswertung_)
        schuelerauswertung_ = new Schuelerauswertung(skin().contentGroup(), *this);
    showOnly(*schuelerauswertung_);
    schuelerauswertung_->refresh();
}

void Brisolantum_ToolModule::refreshBW()
{
    if (!benutzerverwaltung_)
        benutzerverwaltung_ = new Benutzerverwaltung(skin().contentGroup(), *this);
    showOnly(*benutzerverwaltung_);
}

void Brisolantum_ToolModule::refreshMoviep()
{
    showPlayer(player_, movieplayer).autoplay();
}

void Brisolantum_ToolModule::refreshMoviep2015()
{
    showPlayer(player2015_, movieplayer2015).autoplay();
}

void Brisolantum_ToolModule::stopMoviep()
{
    for (Movieplayer* player : {player_, player2015_}) {
        if (player)
            player->stopMovie();
    }
}

Movieplayer& Brisolantum_ToolModule::showPlayer(Movieplayer*& player, const MovieplayerSetup& setup)
{
    if (!player)
        player = new Movieplayer(skin().contentGroup(), *this, setup);
    showOnly(*player);
    return *player;
}

void Brisolantum_ToolModule::showOnly(QWidget& view)
{
    if (shown_ && shown_ != &view)
        shown_->hide();
    shown_ = &view;
    view.show();
}

} // namespace tavin
