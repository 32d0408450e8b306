#pragma once

#include "engine/frames/sprecherbild.h"

namespace tavin {

/// The speakers' pictures by name.
class SprecherRegister {
public:
    /// Replaces the picture that had this name.
    void registrieren(std::string name, std::shared_ptr<Sprecherbild> bild)
    {
        bilder_.insert_or_assign(std::move(name), std::move(bild));
    }

    /// A blank picture for a name that is not registered.
    std::shared_ptr<Sprecherbild> mitName(std::string_view name) const
    {
        const auto gefunden = bilder_.find(name);
        return gefunden == bilder_.end() ? std::make_shared<Sprecherbild>() : gefunden->second;
    }

private:
    std::map<std::string, std::shared_ptr<Sprecherbild>, std::less<>> bilder_;
};

} // namespace tavin
