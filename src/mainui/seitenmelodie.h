#pragma once

#include "runtime/core/object.h"

namespace tavin {

class Sound;
class SoundChannel;
class TonManager;

/// The jingle of a page menu. It stops when the user turns to another program.
class Seitenmelodie : public Object {
public:
    explicit Seitenmelodie(const TonManager& ton);

    /// Loads the page's file and then plays it in place of the previous one. A bad file plays nothing.
    void spielen(int seite);
    /// Also drops a jingle that is still loading.
    void stoppen();

private:
    void geladen();

    const TonManager& ton_;
    std::shared_ptr<Sound> datei_;
    std::shared_ptr<SoundChannel> kanal_;
};

} // namespace tavin
