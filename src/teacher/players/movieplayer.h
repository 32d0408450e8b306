#pragma once

#include "runtime/display/clip.h"
#include "runtime/modules/module_loader.h"
#include "teacher/look/drucktaster_skins.h"
#include "teacher/look/theme.h"

class QSlider;

namespace tavin {

class ImageButton;

/// What tells the two players apart.
struct MovieplayerSetup {
    /// A module in modul/film whose main object is a Clip.
    std::string_view movie;
    DrucktasterSkin play;
    DrucktasterSkin pause;
    DrucktasterSkin stop;
};

inline constexpr MovieplayerSetup movieplayer{"silbentanz",
                                              {u"teacher/movieplayer_play"},
                                              {u"teacher/movieplayer_pause"},
                                              {u"teacher/movieplayer_stop"}};
inline constexpr MovieplayerSetup movieplayer2015{"silbentanz",
                                                  {u"teacher/movieplayer2015_play"},
                                                  {u"teacher/movieplayer2015_pause"},
                                                  {u"teacher/movieplayer2015_stop"}};

/// Plays one clip, with a frame slider, play/pause and stop. Whatever starts, moves or halts the clip
/// also stops every sound of the program; only playing on from a pause does not.
/// Until the clip has loaded, and if it cannot be loaded, the controls do nothing.
class Movieplayer : public View, public Object {
public:
    /// A clip is no widget: it goes into `screen`, which lies over the player with the same origin.
    Movieplayer(QWidget& parent, Container& screen, const MovieplayerSetup& setup);

    /// Starts the clip from its beginning with the next frame, once it has loaded.
    void autoplay();
    void startMovieFromFrame(int frame);
    void stopMovie();

    /// Null until it has loaded.
    Clip* movie() const { return movie_.get(); }
    /// The button's icon is the player's only record of whether the clip runs.
    bool showsPauseIcon() const;

protected:
    void showEvent(QShowEvent*) override { movieHolder_->setVisible(true); }
    void hideEvent(QHideEvent*) override { movieHolder_->setVisible(false); }

private:
    void onLoaded();
    void onEnterFrame();
    void togglePlay();
    void pause();
    /// A clip that stands sends no frames, but may be owed one.
    void requestFrame();

    MovieplayerSetup setup_;
    ModuleLoader movieLoader_;
    std::shared_ptr<Container> movieHolder_;
    std::shared_ptr<Clip> movie_;
    bool autoplay_ = false;
    Timer nextFrame_;
    QSlider* timeBar_;
    ImageButton* playBtn_;
};

} // namespace tavin
