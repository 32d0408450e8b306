#include "tablet/service/http_expansion_files.h"

#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "tablet/service/download.h"
#include "tablet/service/expansion_error.h"
#include "tablet/service/expansion_store.h"
#include "tablet/service/progress_meter.h"
#include "tablet/service/worker.h"

namespace tavin {
namespace {

QString storeFolder()
{
    return files::storageDirectory() + u"/expansion"_s;
}

std::optional<ExpansionIni> readIni()
{
    const auto content = files::read(ExpansionIni::fileName.toString());
    return content ? ExpansionIni::parse(QString::fromUtf8(*content)) : std::nullopt;
}

QUrl sourceOf(const ExpansionIni& ini)
{
    const QUrl url(ini.url);
    return url.isRelative() ? QUrl::fromLocalFile(files::localPath(ini.url)) : url;
}

struct Finding {
    bool ready = false;
    QString fault;
};

/// The worker's job. A stop is noticed, and `onProgress` told, once for every hundredth of the way.
Finding examine(const ExpansionStore& store, const std::stop_token& stop, const ProgressCallback& onProgress)
try {
    qint64 lastPercent = -1;
    return {.ready = store.makeReady([&](qint64 done, qint64 total) {
        if (const qint64 percent = done * 100 / total; std::exchange(lastPercent, percent) != percent) {
            if (stop.stop_requested())
                throw ExpansionError(u"The program is ending"_s);
            onProgress(done, total);
        }
    })};
} catch (const std::exception& error) {
    return {.fault = QString::fromUtf8(error.what())};
}

class HttpExpansionFiles final : public ExpansionFiles {
public:
    bool isSupported() const override { return readIni().has_value(); }
    void queryStatus(int mainVersion, int patchVersion) override;
    void startDownload() override;
    void resumeDownload() override;
    QString fileUrl(const QString& path, File file) const override;

private:
    enum class Activity { None, Checking, Downloading, Installing };

    void answerQuery(int mainVersion);
    void reportStatus(const Finding& finding);
    void handleDownloadEnd(const StateChange& change);
    void reportInstalled(const Finding& finding);
    void examineStore(Activity activity, void (HttpExpansionFiles::*onDone)(const Finding&));
    void reportProgress(const QString& label, qint64 done, qint64 total);

    Activity activity_ = Activity::None;
    std::optional<ExpansionStore> store_;
    std::unique_ptr<Download> download_;
    ProgressMeter meter_;
    Timer query_;
    Timer announcement_;
    Worker worker_;
};

void HttpExpansionFiles::queryStatus(int mainVersion, int /*patchVersion*/)
{
    query_.start(0ms, [this, mainVersion] { answerQuery(mainVersion); });
}

void HttpExpansionFiles::answerQuery(int mainVersion)
{
    if (activity_ == Activity::Checking)
        return; // The answer that is on its way will do for both.
    if (activity_ != Activity::None)
        return reportStatus({});

    // Read for every query, so that a retry finds a corrected address.
    const auto ini = readIni();
    if (!ini || ini->version != mainVersion)
        return reportStatus({.fault = u"expansion.ini is missing, damaged or for another version"_s});
    store_.emplace(storeFolder(), *ini);
    examineStore(Activity::Checking, &HttpExpansionFiles::reportStatus);
}

void HttpExpansionFiles::reportStatus(const Finding& finding)
{
    if (!finding.fault.isEmpty()) {
        trace(finding.fault);
        return dispatch(TextEvent(event::failed, finding.fault));
    }
    Status status;
    status.text = finding.ready ? u"The expansion file is present"_s : u"The expansion file is missing"_s;
    status.mainFilePresent = finding.ready;
    dispatch(status);
}

void HttpExpansionFiles::startDownload()
{
    if (!store_)
        throw ExpansionError(u"No status query has said what to download"_s);
    announcement_.start(0ms, [this] { dispatch(StateChange(State::Other)); });
    if (activity_ != Activity::None)
        return;

    activity_ = Activity::Downloading;
    const ExpansionIni& ini = store_->expected();
    download_ = std::make_unique<Download>(sourceOf(ini), store_->partialFile(), ini.size);
    download_->on(stateReport, this, &HttpExpansionFiles::handleDownloadEnd);
    download_->on(event::progress, this, [this](const ProgressEvent& bytes) {
        reportProgress({}, bytes.bytesLoaded, bytes.bytesTotal);
    });
    meter_ = ProgressMeter(download_->bytesDone());
    download_->start();
}

void HttpExpansionFiles::resumeDownload()
{
    if (activity_ == Activity::Downloading)
        download_->start();
}

void HttpExpansionFiles::handleDownloadEnd(const StateChange& change)
{
    if (change.state == State::Completed)
        return examineStore(Activity::Installing, &HttpExpansionFiles::reportInstalled);
    if (change.state != State::Paused)
        activity_ = Activity::None;
    dispatch(StateChange(change.state));
}

void HttpExpansionFiles::reportInstalled(const Finding& finding)
{
    if (!finding.fault.isEmpty())
        trace(finding.fault);
    dispatch(StateChange(finding.ready ? State::Completed : State::Failed));
}

void HttpExpansionFiles::examineStore(Activity activity, void (HttpExpansionFiles::*onDone)(const Finding&))
{
    activity_ = activity;
    meter_ = ProgressMeter();
    worker_.start([this, onDone, store = *store_](const std::stop_token& stop) {
        const Finding finding = examine(store, stop, [this](qint64 done, qint64 total) {
            worker_.post([this, done, total] { reportProgress(u"Einrichten: "_s, done, total); });
        });
        worker_.post([this, onDone, finding] {
            activity_ = Activity::None;
            (this->*onDone)(finding);
        });
    });
}

void HttpExpansionFiles::reportProgress(const QString& label, qint64 done, qint64 total)
{
    if (auto progress = meter_.report(done, total)) {
        progress->percentage.prepend(label);
        dispatch(*progress);
    }
}

QString HttpExpansionFiles::fileUrl(const QString& path, File file) const
{
    if (!store_)
        throw ExpansionError(u"No status query has found an expansion file"_s);
    const QString folder = file == File::Patch ? storeFolder() + u"/patch"_s : store_->unpackedFolder();
    return QUrl::fromLocalFile(folder + u'/' + path).toString(QUrl::FullyEncoded);
}

} // namespace

std::unique_ptr<ExpansionFiles> makeHttpExpansionFiles()
{
    return std::make_unique<HttpExpansionFiles>();
}

} // namespace tavin
