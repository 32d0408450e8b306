/*
 * Makes a text field that greets with the requested name, but throws for "thrower", so one library
 * serves both outcomes.
 */
#include "runtime/modules/module.h"
#include "runtime/text/text_field.h"

namespace {

std::shared_ptr<tavin::DisplayObject> create(std::string_view name)
{
    if (name == "thrower")
        throw std::runtime_error("not today");
    return std::make_shared<tavin::TextField>("Hallo " + QString::fromUtf8(name), tavin::TextFormat());
}

} // namespace

TAVIN_MODULE(create)
