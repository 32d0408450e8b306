/*
 * Layers two fixtures: StandAloneTest puts unconnected tools on the stage and logs their closing
 * events, and ToolsTest adds the storage before a test body runs.
 */
#pragma once

#include "support/stage_test.h"
#include "teacher/tools_on_storage.h"

namespace tavin::test {

// StageTest must remain the first base, because ToolsOnStorage uses the stage while it is being
// built.
class StandAloneTest : public StageTest, public ToolsOnStorage {
protected:
    StandAloneTest() : ToolsOnStorage(static_cast<TestStage&>(*this))
    {
        closings.listen(*tools, {event::closeSA, event::closeBW});
    }

    EventLog closings;
};

class ToolsTest : public StandAloneTest {
protected:
    ToolsTest() { connectStorage(); }

    void openResults()
    {
        tools->refreshSA();
        wait(1ms);
    }

    void openUsers()
    {
        tools->refreshBW();
        wait(1ms);
    }
};

} // namespace tavin::test
