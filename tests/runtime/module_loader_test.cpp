/*
 * Loads shared libraries through ModuleLoader from a temporary folder that the fixture fills
 * first, and judges them by the events heard and by what the loader then holds. Both tests go
 * through load(), which starts the load, lets 100 ms pass and takes the events of that load. The
 * folder also holds a table of aliases, so a name can reach a library directly or through a row of
 * that table.
 */
#include "runtime/core/files.h"
#include "runtime/modules/module_loader.h"
#include "runtime/text/text_field.h"
#include "support/files.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

class ModuleLoaderTest : public test::StageTest {
protected:
    ModuleLoaderTest()
    {
        events.listen(loader, {event::progress, event::complete, event::failed});
        install(u"greeter.so"_s, greeter);
        // Both winker and thrower lead to greeter.so, yet the module is handed the name that was
        // asked for, so the same library greets for one and throws for the other.
        install(u"aliases.tsv"_s, "name\tmodule\nwinker\tgreeter\nthrower\tgreeter\nescape\t../outside\n");
    }

    void install(const QString& file, const QByteArray& bytes)
    {
        test::writeFile(folder + u'/' + file, bytes);
    }

    std::vector<std::string> load(std::string_view name)
    {
        loader.load(folder, name);
        wait(100ms);
        return events.take();
    }

    const QByteArray greeter = *files::read(test::modulesFolder() + u"/greeter.so"_s);
    const QString folder = temporaryPath(u"modul"_s);
    ModuleLoader loader;
    test::EventLog events;
};

TEST_F(ModuleLoaderTest, LoadsALibraryByItsNameOrAnAlias)
{
    for (const char* name : {"greeter", "winker"}) {
        const auto heard = load(name);
        ASSERT_EQ(heard.back(), "complete");
        EXPECT_EQ(heard.front(), "progress");
        EXPECT_EQ(dynamic_cast<TextField&>(*loader.content()).text(), u"Hallo "_s + QString::fromUtf8(name));
    }
}

TEST_F(ModuleLoaderTest, RefusesWhatIsNoSoundModuleAndSaysWhy)
{
    install(u"empty.so"_s, {});
    install(u"half.so"_s, greeter.first(greeter.size() / 2));
    install(u"text.so"_s, QByteArray(200, 'x'));
    install(u"outdated.so"_s, *files::read(test::modulesFolder() + u"/outdated.so"_s));
    // A working library beside the folder: the last two cases must fail although the file is
    // there.
    install(u"../outside.so"_s, greeter);

    const std::pair<const char*, QString> cases[] = {
        {"missing", u"no such file"_s},
        {"empty", u"empty"_s},
        {"half", u"damaged"_s},
        {"text", u"no module"_s},
        {"outdated", u"built against interface version 0"_s},
        {"thrower", u"not today"_s},
        {"../outside", u"no such file"_s},
        {"escape", u"no such file"_s},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        // The trace is searched for the reason, so an old "no such file" from the first case would
        // otherwise satisfy the last two.
        traceEntries.clear();
        EXPECT_EQ(load(name).back(), "failed");
        EXPECT_FALSE(loader.content());
        EXPECT_TRUE(traced(reason));
    }
}

} // namespace
} // namespace tavin
