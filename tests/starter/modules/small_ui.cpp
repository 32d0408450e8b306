#include "runtime/display/shape.h"
#include "runtime/modules/module.h"
#include "session/startable_module.h"
#include "session/starter_basis.h"
#include "session/tavin_session.h"

namespace tavin {

/// Starts as the main UI does: it inserts a layer, here a green one that sticks out, and loads the records.
class SmallUi : public Clip, public StartableModule {
    void init(StarterBasis&, InsertChild addChildAt, std::shared_ptr<Clip>) override
    {
        auto layer = std::make_shared<Shape>(QRectF(-50, -50, 900, 700), rgb(0x00FF00));
        layer->setName("ebene");
        addChildAt(layer, 0);
        TavinSession::refreshKonstanten();
        TavinSession::refreshVariablen();
    }
};

} // namespace tavin

TAVIN_MODULE(tavin::makeMainObject<tavin::SmallUi>)
