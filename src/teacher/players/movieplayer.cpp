/*
 * Loads a clip into the screen container and drives it with a slider and two buttons. The clip's
 * frame events move the slider and tell when the last frame is reached. When the clip stands,
 * requestFrame() calls the same handler through a timer, which lets autoplay begin and the slider
 * return after a stop. The button's skin doubles as the playing state, so code that starts or
 * halts the clip must set it too.
 */
#include "teacher/players/movieplayer.h"

#include "runtime/media/sound.h"
#include "session/tavin_session.h"
#include "teacher/look/image_button.h"

#include <QSlider>

namespace tavin {

namespace {

constexpr QRect cardBox{70, 30, 660, 420};
constexpr QPointF movieCorner{80, 40};
constexpr QRect timeBarBox{200, 474, 530, 48};

} // namespace

Movieplayer::Movieplayer(QWidget& parent, Container& screen, const MovieplayerSetup& setup)
    : View(parent), setup_(setup), movieHolder_(screen.add<Container>("movie")),
      timeBar_(new QSlider(Qt::Horizontal, this)), playBtn_(new ImageButton(*this, u"playBtn"_s, setup.play))
{
    (new Card(*this))->setGeometry(cardBox);
    movieHolder_->setPosition(movieCorner);

    timeBar_->setObjectName("timeBar");
    timeBar_->setGeometry(timeBarBox);
    // A range of a single value leaves the slider nowhere to go until onLoaded() widens it.
    timeBar_->setRange(1, 1);
    // Unlike valueChanged, this comes only from the user.
    connect(timeBar_, &QSlider::actionTriggered, this,
            [this] { startMovieFromFrame(timeBar_->sliderPosition()); });

    playBtn_->move(cardBox.left(), timeBarBox.top());
    playBtn_->onClick([this] { togglePlay(); });
    auto* stopBtn = new ImageButton(*this, u"stopBtn"_s, setup.stop);
    stopBtn->move(playBtn_->pos() + QPoint(60, 0));
    stopBtn->onClick([this] { stopMovie(); });

    // Listens before the load begins, so that its completion cannot be missed.
    movieLoader_.on(event::complete, this, &Movieplayer::onLoaded);
    movieLoader_.load(TavinSession::appRoot() + u"modul/film"_s, setup.movie);
}

void Movieplayer::onLoaded()
{
    // A main object that is no Clip gives null here, and the controls then stay without effect.
    movie_ = std::dynamic_pointer_cast<Clip>(movieLoader_.content());
    if (!movie_)
        return;
    movieHolder_->addChild(movie_);
    timeBar_->setRange(1, movie_->totalFrames());
    movie_->on(event::enterFrame, this, &Movieplayer::onEnterFrame);
    startMovieFromFrame(1);
}

void Movieplayer::autoplay()
{
    // If the clip has not loaded by the time the timer fires, the flag stays set and the first
    // frame event after onLoaded() uses it up.
    autoplay_ = true;
    requestFrame();
}

void Movieplayer::startMovieFromFrame(int frame)
{
    if (!movie_)
        return;
    stopAllSounds();
    movie_->gotoAndPlay(frame);
    playBtn_->setSkin(setup_.pause);
}

void Movieplayer::stopMovie()
{
    if (!movie_)
        return;
    movie_->gotoAndStop(1);
    pause();
    // Lets the handler run for the standing clip, which takes the slider back to 1.
    requestFrame();
}

bool Movieplayer::showsPauseIcon() const
{
    return playBtn_->skin().sign == setup_.pause.sign;
}

void Movieplayer::onEnterFrame()
{
    timeBar_->setValue(movie_->currentFrame());
    // Clears the flag as it reads it, so one autoplay() restarts the clip just once.
    if (std::exchange(autoplay_, false))
        startMovieFromFrame(1);
    if (movie_->currentFrame() == movie_->totalFrames()) {
        pause();
        requestFrame();
    }
}

void Movieplayer::togglePlay()
{
    if (!movie_)
        return;
    if (showsPauseIcon()) {
        pause();
    } else {
        movie_->play();
        playBtn_->setSkin(setup_.pause);
    }
}

void Movieplayer::pause()
{
    stopAllSounds();
    movie_->stop();
    playBtn_->setSkin(setup_.play);
}

void Movieplayer::requestFrame()
{
    nextFrame_.start(framePeriod, [this] {
        // A clip that plays by now sends frame events itself and needs no extra call.
        if (movie_ && !movie_->isPlaying())
            onEnterFrame();
    });
}

} // namespace tavin
