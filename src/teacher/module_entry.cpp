#include "runtime/modules/module.h"
#include "runtime/time/timer.h"
#include "teacher/brisolantum_tool_module.h"

namespace tavin {

namespace {

/// Makes the tools a moment after the file has loaded, when the host has had its turn to listen.
class ToolModuleRoot final : public TeacherToolsModule {
public:
    ToolModuleRoot()
    {
        after(0ms, this, [this] {
            application_ = add<Brisolantum_ToolModule>("application");
            application_->dispatch(event::applicationComplete);
            dispatch(event::applicationComplete);
        });
    }

    TeacherTools* application() const override { return application_.get(); }

private:
    std::shared_ptr<TeacherTools> application_;
};

} // namespace

} // namespace tavin

TAVIN_MODULE(tavin::makeMainObject<tavin::ToolModuleRoot>)
