#pragma once

#include "exercise/ton/sound_array.h"

namespace tavin {

/// A word or a syllable that can be spoken, for games that treat both alike.
class ZyraWortSilbeGesprochen {
public:
    virtual ~ZyraWortSilbeGesprochen() = default;

    /// The recording. The first call starts loading it; every later call answers the same list.
    /// If there is no recording the list plays nothing, and ends.
    virtual std::shared_ptr<SoundArray> loadSound() = 0;
    virtual const QString& inhalt() const = 0;
    /// The double page that introduces it in the edition in view.
    virtual int doppelseite() const = 0;
    virtual bool tonExistiert() const = 0;

protected:
    /// Fills `slot`, if it is empty, with the recordings at these paths below the root of the media.
    static std::shared_ptr<SoundArray> loadOnce(std::shared_ptr<SoundArray>& slot, QStringList paths);
    /// The path that the item's files in a folder of the vocabulary's media begin with.
    QString mediaStem(QStringView folder) const;
};

} // namespace tavin
