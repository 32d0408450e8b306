#pragma once

#include "runtime/display/display_object.h"
#include "runtime/time/timer.h"

class QFile;

namespace tavin {

/// Loads a module file into the shared code space, where it stays, and makes its main object.
///
/// The module `name` is the file <name>.so in its folder. One file can serve many names: the
/// folder's optional "aliases.tsv" has the columns `name` and `module`.
class ModuleLoader final : public EventDispatcher {
public:
    ModuleLoader();
    ~ModuleLoader() override;

    /// The file of a module, or nothing if it is not there or the name would lead out of the folder.
    static std::optional<QString> find(const QString& folderUrl, std::string_view name);

    /// Returns at once. Sends event::progress while the file is read, then event::complete or, with
    /// a trace line, event::failed. A second call drops the load that is under way.
    void load(const QString& folderUrl, std::string_view name);

    /// The main object, from event::complete on.
    const std::shared_ptr<DisplayObject>& content() const { return content_; }

    /// After event::failed: the file was sound, but making its main object threw.
    bool mainObjectThrew() const { return mainObjectThrew_; }

private:
    void open(const QString& folderUrl);
    void readOn();
    void link();
    void fail(const QString& reason);

    std::string name_;
    std::unique_ptr<QFile> file_;
    std::shared_ptr<DisplayObject> content_;
    bool mainObjectThrew_ = false;
    Timer nextStep_;
};

} // namespace tavin
