#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// A service that shows video advertisements.
class AdService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    using Callback = std::function<void(ShowResult)>;

    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, Callback callback) = 0;
};

/// Shows the game's one rewarded video on request. Without a service, as the game ships, none is ever ready.
class GameAds : public GameBehaviour<GameAds> {
public:
    explicit GameAds(std::shared_ptr<AdService> service = nullptr) : service(std::move(service)) {}

    /// When no video is ready, nothing happens and `callback` is never called.
    static void Show(AdService::Callback callback = [](AdService::ShowResult) {});

    Routine Start() override;

private:
    std::shared_ptr<AdService> service;
};

}  // namespace Ombrisel2
