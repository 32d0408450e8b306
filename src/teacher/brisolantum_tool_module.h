#pragma once

#include "session/teacher_tools.h"

class QWidget;

namespace tavin {

class Benutzerverwaltung;
class CustomApplicationSkin;
class Movieplayer;
struct MovieplayerSetup;
class Schuelerauswertung;
class WidgetHost;

/// The teacher tools: one of four views at a time. Each is made when it is first asked for, and kept.
///
/// Without a host they start on a bar of four buttons, with sample pupils and no results.
class Brisolantum_ToolModule final : public TeacherTools {
public:
    Brisolantum_ToolModule();
    ~Brisolantum_ToolModule() override;

    void refreshSA() override;
    void refreshBW() override;
    /// Shows a player, which starts its clip from the beginning.
    void refreshMoviep();
    void refreshMoviep2015();
    /// Stops the players that have been made.
    void stopMoviep();

    CustomApplicationSkin& skin() const;
    /// Disabled tools take no clicks and are half transparent.
    void setEnabled(bool enabled);

    // Null until first shown.
    Schuelerauswertung* schuelerauswertung() const { return schuelerauswertung_; }
    Benutzerverwaltung* benutzerverwaltung() const { return benutzerverwaltung_; }
    Movieplayer* player() const { return player_; }
    Movieplayer* player2015() const { return player2015_; }

private:
    void installStandAloneDefaults();
    void buildBar();
    Movieplayer& showPlayer(Movieplayer*& player, const MovieplayerSetup& setup);
    void showOnly(QWidget& view);

    std::shared_ptr<WidgetHost> widgets_;
    // These belong to the skin.
    QWidget* shown_ = nullptr;
    Schuelerauswertung* schuelerauswertung_ = nullptr;
    Benutzerverwaltung* benutzerverwaltung_ = nullptr;
    Movieplayer* player_ = nullptr;
    Movieplayer* player2015_ = nullptr;
};

} // namespace tavin
