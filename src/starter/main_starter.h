#pragma once

#include "runtime/display/button.h"
#include "runtime/media/video_player.h"

namespace tavin {

class TextField;

/// The starter's screen: a landscape, and on it the intro, the loading bar's ground or the error panel.
class MainStarter : public Container {
public:
    /// Begins with the intro.
    MainStarter();

    void removeIntro();
    bool hasIntro() const { return video->parent() != nullptr; }
    /// Lays a ground of strong colour under this area, on which the translucent loading bar shows well.
    void showLoadingGround(const QRectF& bar);
    void showError(const QString& title, const QString& text);

    const std::shared_ptr<VideoPlayer> video;
    /// Ends the intro.
    const std::shared_ptr<Button> drucktasterSchliessen;
    /// The error panel's thumb.
    const std::shared_ptr<Button> drucktasterOk;

private:
    std::shared_ptr<DisplayObject> ladegrund_;
    std::shared_ptr<Container> fehler_;
    std::shared_ptr<TextField> titel_;
    std::shared_ptr<TextField> textfield_;
};

} // namespace tavin
