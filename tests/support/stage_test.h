#pragma once

#include "runtime/core/errors.h"
#include "support/printers.h"
#include "support/test_stage.h"

#include <gmock/gmock.h>

namespace tavin::test {

/// The fixture of every test that needs the runtime. An error that reached the event loop fails the
/// test, unless the test takes it out of uncaughtErrors().
class StageTest : public testing::Test, public TestStage {
protected:
    using TestStage::TestStage;

    void TearDown() override { EXPECT_EQ(uncaughtErrors(), QStringList()); }
};

/// Writes down events in the order they come.
class EventLog : public Object {
public:
    void listen(EventDispatcher& source, std::initializer_list<std::string_view> types,
                const std::string& prefix = {})
    {
        for (const std::string_view type : types)
            source.on(type, this, [this, entry = prefix + std::string(type)] { entries_.push_back(entry); });
    }

    /// What has come since the last call.
    std::vector<std::string> take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
};

} // namespace tavin::test
