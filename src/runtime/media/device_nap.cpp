#include "runtime/media/device_nap.h"

namespace tavin {
namespace {

/// Two seconds, by when the device holds nothing but silence.
constexpr int buffersBeforeNap = 172;

} // namespace

std::shared_ptr<void> DeviceNap::keepAwake()
{
    {
        const std::lock_guard lock(mutex_);
        ++holders_;
        silentBuffers_ = 0;
    }
    needed_.notify_one();
    return {this, [](DeviceNap* nap) {
                const std::lock_guard lock(nap->mutex_);
                --nap->holders_;
            }};
}

void DeviceNap::bufferMixed()
{
    std::unique_lock lock(mutex_);
    if (holders_ == 0)
        ++silentBuffers_;
    needed_.wait(lock, [this] { return silentBuffers_ < buffersBeforeNap; });
}

} // namespace tavin
