#include "tablet/service/worker.h"

#include "runtime/core/errors.h"

namespace tavin {

void Worker::start(std::function<void(std::stop_token)> work)
{
    thread_ = std::jthread(std::move(work));
}

void Worker::post(std::function<void()> news)
{
    QMetaObject::invokeMethod(
        &eventThread_, [news = std::move(news)] { guarded(news); }, Qt::QueuedConnection);
}

} // namespace tavin
