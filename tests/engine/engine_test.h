#pragma once

#include "support/engine_stage.h"
#include "support/stage_test.h"

namespace tavin::test {

class EngineTest : public StageTest {
protected:
    /// Clicks a button of the dialog once it can be clicked, and lets the dialog fade out.
    void answerDialog(std::string_view button = "dl/drucktasterOk")
    {
        ASSERT_TRUE(engine.waitForDialog());
        click(button);
        wait(500ms);
    }

    QString dialogText() const { return ui.dialogManager().instanz->textfeld().anzeige().text(); }

    EngineOnStage engine{*this};
    UiModul& ui = engine.ui();
    LeinwandManager& manager = engine.leinwandManager();
    EventLog events;
};

} // namespace tavin::test
