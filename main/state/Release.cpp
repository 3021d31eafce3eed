// The one release fetch, the reuse of a young release for downloads, and the update checks the
// user and the application frame start (the retry, "Check for updates", the quiet look).
#include <chrono>

#include "main/platform/server/ServerClient.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {

// A release is reused for downloads while it is younger than this.
constexpr std::chrono::seconds kReleaseReuse{600};
// How long the result line of "Check for updates" stays.
constexpr std::chrono::seconds kCheckLineShown{8};

}  // namespace

void ManagerState::fetchRelease(std::function<void()> done) {
  if (!core_->hasKey()) {
    if (done) done();
    return;
  }
  serverRelease([this, done = std::move(done)](const ReleaseResult& result) {
    publishRelease(result);
    if (done) done();
  });
}

void ManagerState::publishRelease(const ReleaseResult& result) {
  setReleaseOffline(result.offline);
  setReleaseFailure(result.failure ? std::optional<ShownError>(shownError(*result.failure, 0)) : std::nullopt);
  setRelease(result.release);
  if (release_) {
    const TWManagerUpdate update = core_->managerUpdateFor(&*release_);
    setManagerUpdate(update.offered ? std::optional<ManagerUpdateOffer>(
                                          ManagerUpdateOffer{fromUtf8(update.line), fromUtf8(update.primary),
                                                             fromUtf8(update.url), fromUtf8(update.sha256)})
                                    : std::nullopt);
    releaseFetched_ = now();
  } else {
    setManagerUpdate(std::nullopt);
    releaseFetched_.reset();
  }
  setReleaseLine(fromUtf8(result.line));
  releaseAsked_ = true;
  reloadRows();
}

void ManagerState::releaseForDownload(std::function<void(std::optional<TWRelease>)> done) {
  // A clock set back gives a negative age, which counts as young.
  if (releaseFetched_ && now() - *releaseFetched_ < kReleaseReuse && release_) {
    done(release_);
    return;
  }
  // Without a stored sign-in nothing is fetched, and an older release is not handed out.
  if (!core_->hasKey()) {
    done(std::nullopt);
    return;
  }
  fetchRelease([this, done = std::move(done)] { done(release_); });
}

QString ManagerState::noDownloadLine() const {
  if (!releaseLine_.isEmpty()) return releaseLine_;
  return uiText("The download did not finish. Check the internet connection and try again.");
}

// ---- Update checks ------------------------------------------------------------------------------

void ManagerState::retryRelease() {
  setSetupLine(QString());
  lastRefresh_ = now();
  refresh([this](const QString&) { fetchRelease(); });
}

void ManagerState::checkForUpdates() {
  lastRefresh_ = now();
  setChecking(true);
  setUpdateLine(QString());
  setCheckFailureLine(QString());
  refresh([this](const QString& refreshLine) {
    fetchRelease([this, refreshLine] {
      setChecking(false);
      if (!refreshLine.isEmpty()) setCheckFailureLine(refreshLine);
      if (!releaseLine_.isEmpty()) {
        setUpdateLine(releaseLine_);
      } else if (refreshLine.isEmpty()) {
        const bool offered =
            std::any_of(rows_.cbegin(), rows_.cend(), [](const RowState& r) { return r.row.offersUpdate; });
        if (offered) {
          setUpdateLine(uiText("An update is ready."));
        } else if (release_) {
          setUpdateLine(uiText("Tarnwick is up to date."));
        }
      }
      const QString shown = updateLine_;
      if (shown.isEmpty()) return;
      sleep(kCheckLineShown, nullptr, [this, shown] {
        // A newer check, or anything else that changed the line, keeps it.
        if (updateLine_ == shown && !checking_) setUpdateLine(QString());
      });
    });
  });
}

void ManagerState::lookForUpdatesBehind(std::function<void()> done) {
  if (!signedIn_) {
    if (done) done();
    return;
  }
  lastRefresh_ = now();
  refresh([this, done = std::move(done)](const QString&) { fetchRelease(done); });
}
