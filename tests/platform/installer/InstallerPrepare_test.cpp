/*
 * Takes releases through the installer's prepare step, from the download to a checked and unpacked
 * bundle, and looks at what remains when that fails. A test publishes a build on the fixture's
 * service, spoils one thing, and compares the outcome, which is either a prepared folder or an
 * error. The number of downloads and the folders left behind show how far the step got. Faults,
 * expired links and a replaced installer belong to the fixture's shared state and last until they
 * are changed or the test ends. After a success the folder belongs to the caller, so the tests
 * remove it themselves.
 */
#include <gtest/gtest.h>

#include "support/trees/QtPrinting.h"

#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <atomic>

#include "PrepareWorld.h"
#include "support/trees/FakeIllustrator.h"

namespace preparetest {
namespace {

using Kind = InstallError::Kind;

class Prepare : public PrepareWorld {};

TEST_F(Prepare, DownloadsChecksAndUnpacksASignedBuildIntoAPrivateFolder) {
  const TWRelease release = publish(buildOf({"Tarnwick.aip"}));
  const Outcome outcome = prepareOffMain(release);
  // Has to stop the test on failure, because std::get below throws when the outcome holds an
  // error.
  ASSERT_TRUE(std::holds_alternative<Installer::Prepared>(outcome)) << Describe(outcome);
  const auto& prepared = std::get<Installer::Prepared>(outcome);

  EXPECT_EQ(prepared.illustrator, illustrator);
  EXPECT_EQ(prepared.file.name, kBuildName);
  EXPECT_EQ(QFileInfo(prepared.folder).path(), PrivateTempBase(installer->settings.tempBase));
  EXPECT_TRUE(QFileInfo(prepared.folder).fileName().startsWith("Tarnwick-install-"));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(prepared.folder).constData(), &info), 0);
  // The mask keeps the setuid, setgid and sticky bits too, so the mode must be exactly 0700, open
  // to the owner alone.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(prepared.bundle, prepared.folder + "/unpacked/Tarnwick.aip");
  // Checked and unpacked, the download is gone: only the unpacked tree waits in the folder, with
  // the mark that the folder is in use.
  EXPECT_EQ(QDir(prepared.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{".in-use", "unpacked"}));
  // symLinkTarget() gives an absolute path even for a relative link. This shows that the link was
  // unpacked as a link and points into the new folder, not to where the bundle was built.
  EXPECT_EQ(QFileInfo(prepared.bundle + "/Contents/Resources/current").symLinkTarget(),
            prepared.bundle + "/Contents/Resources/label.txt");
  EXPECT_TRUE(QFileInfo(prepared.bundle + "/Contents/MacOS/Tarnwick").isExecutable());
  RemoveFolderQuietly(prepared.folder);
}

TEST_F(Prepare, ARunningIllustratorOrAMissingBuildStopsBeforeAnythingIsMade) {
  publish(buildOf({"Tarnwick.aip"}));
  TWRelease release = currentRelease();
  {
    // The real process table is used just for this check, since the fake Illustrator is a real
    // process. It is reset afterwards so that the next check does not depend on what runs on the
    // machine.
    places->processes = ProcessTable::system();
    trees::FakeIllustrator running(illustratorApp);
    ASSERT_TRUE(running.running());
    EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::running("Adobe Illustrator 2026"));
    places->processes.reset();
  }
  // With no files in the manifest no Illustrator version can match, and prepare must find that out
  // before it makes a folder or a request.
  release.manifest.files.clear();
  EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::noFile());
  EXPECT_EQ(downloads(), 0);
  EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(Prepare, AnExpiredLinkIsRelinkedOnceOnTheMainThread) {
  publish(buildOf({"Tarnwick.aip"}));
  const TWRelease release = currentRelease();
  // The release was taken before this call, so its address is stale, while currentRelease() called
  // later gives one that works.
  service.expireLinks();
  // Atomic because the thread that calls relink is the very thing under test, so the counter and
  // the flag must hold for any thread.
  std::atomic<int> relinks = 0;
  std::atomic<bool> onMain = false;
  installer->relink = [&](const Installer::Answer& answer) {
    ++relinks;
    onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
    freshLater([this]() -> std::optional<TWRelease> { return currentRelease(); })(answer);
  };

  const Outcome outcome = prepareOffMain(release);
  ASSERT_TRUE(std::holds_alternative<Installer::Prepared>(outcome)) << Describe(outcome);
  EXPECT_EQ(relinks, 1);
  EXPECT_TRUE(onMain);
  // One request for the expired address and one for the fresh one.
  EXPECT_EQ(downloads(), 2);
  // The prepared file is expected to name the same address as the release passed in, even after a
  // relink.
  EXPECT_EQ(std::get<Installer::Prepared>(outcome).file.url, release.fileForIllustratorVersion("30.1")->url);
  RemoveFolderQuietly(std::get<Installer::Prepared>(outcome).folder);
}

TEST_F(Prepare, OnTheMainThreadTheRelinkAnswersThroughItsEventLoop) {
  publish(buildOf({"Tarnwick.aip"}));
  const TWRelease release = currentRelease();
  service.expireLinks();
  // The answer comes later through the main thread's event loop. Since prepare runs on that thread
  // here, it must keep events going while it waits, or the answer could never arrive.
  installer->relink = freshLater([this]() -> std::optional<TWRelease> { return currentRelease(); });

  const Installer::Prepared prepared = installer->prepare(release, illustrator);
  EXPECT_EQ(downloads(), 2);
  RemoveFolderQuietly(prepared.folder);
}

TEST_F(Prepare, RelinkFailuresEndAsExpiredLinksOrTheExpiredLine) {
  publish(buildOf({"Tarnwick.aip"}));
  const TWRelease release = currentRelease();
  struct Case {
    const char* label;
    Installer::Relink relink;  // none: no relink set
    InstallError expected;
    // 1 means that the expired address was tried and no fresh one was fetched; only the last case
    // gets as far as a second download.
    int downloads;
  };
  const std::vector<Case> cases{
      {"no relink", nullptr, InstallError::linkExpired(), 1},
      {"no fresh release", freshLater([] { return std::optional<TWRelease>(); }), InstallError::linkExpired(), 1},
      {"the answer never given", [](const Installer::Answer&) {}, InstallError::linkExpired(), 1},
      {"fresh digest differs", freshLater([&] {
         // A fresh release may bring a new address but not another build. Swapping the first digit
         // for 'a', or for 'b' if it was 'a', always gives a different digest of the right form.
         TWRelease fresh = currentRelease();
         fresh.manifest.files[0].sha256[0] = fresh.manifest.files[0].sha256[0] == 'a' ? 'b' : 'a';
         return std::optional<TWRelease>(fresh);
       }),
       InstallError::linkExpired(), 1},
      {"fresh size differs", freshLater([&] {
         TWRelease fresh = currentRelease();
         fresh.manifest.files[0].size += 1;
         return std::optional<TWRelease>(fresh);
       }),
       InstallError::linkExpired(), 1},
      {"second 410", freshLater([&] {
         const TWRelease fresh = currentRelease();
         service.expireLinks();  // the fresh address has expired too by the time it is fetched
         return std::optional<TWRelease>(fresh);
       }),
       InstallError::download(InstallError::expiredLine()), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts with stale links and an empty request list, so downloads() counts this case
    // alone.
    service.expireLinks();
    service.clearRequests();
    installer->relink = c.relink;
    EXPECT_EQ(ErrorOf(prepareOffMain(release)), c.expected);
    EXPECT_EQ(downloads(), c.downloads);
    EXPECT_TRUE(leftFolders().isEmpty());
  }
}

TEST_F(Prepare, StatusesAndDroppedConnectionsGiveTheirDownloadLines) {
  const TWRelease release = publish(buildOf({"Tarnwick.aip"}));
  // 201 is in the list because a success status other than 200 must not pass as a download either.
  for (const int status : {404, 500, 302, 201}) {
    SCOPED_TRACE(status);
    ServiceFault fault;
    fault.status = status;
    service.setFault("/v1/download/", fault);
    EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::download(InstallError::expiredLine()));
  }

  ServiceFault silent;
  silent.silent = true;
  service.setFault("/v1/download/", silent);
  // The loop above has left requests on record. Without clearing them the wait below would end at
  // once, and the fault could be gone before the new request meets it.
  service.clearRequests();
  // Needs its own thread because prepareOffMain returns only when prepare has ended, and prepare
  // is held up until the fault is cleared. Waiting for the request first makes sure that the
  // connection is already open.
  std::thread dropper([this] {
    service.waitForRequests("", 1);
    service.clearFault("/v1/download/");
  });
  EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::download(InstallError::connectionLine()));
  dropper.join();
  EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(Prepare, AnAddressOutsideTheDownloadRuleIsNeverRequested) {
  TWRelease release = publish(buildOf({"Tarnwick.aip"}));
  service.clearRequests();
  // Each address breaks one part of the rule: the folder, the host, then the scheme. substr(5)
  // cuts "https" off the base address, so "http" in front gives the same host and port without
  // TLS.
  for (const std::string& url : std::vector<std::string>{service.baseUrl() + "/v1/release/x.zip",
                                                         std::string("https://elsewhere.example/v1/download/x.zip"),
                                                         "http" + service.baseUrl().substr(5) + "/v1/download/x.zip"}) {
    SCOPED_TRACE(url);
    release.manifest.files[0].url = url;
    EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::download(InstallError::addressRefusedLine()));
  }
  // Stronger than the error alone: the service saw no request, so the address was judged before a
  // connection was made to it.
  EXPECT_TRUE(service.requests().empty());
  EXPECT_TRUE(leftFolders().isEmpty());
}

TEST_F(Prepare, SizeAndDigestMustMatchExactly) {
  const TWRelease published = publish(buildOf({"Tarnwick.aip"}));
  struct Case {
    const char* label;
    // Edits what the manifest promises while the served build stays the same, so a size reduced by
    // 1 means that one byte too many arrives.
    std::function<void(brindle::ReleaseFile&)> change;
  };
  const std::vector<Case> cases{
      {"upper-case digest",
       [](brindle::ReleaseFile& file) {
         // The digest has the same value but other letters; it is compared as text, and only lower
         // case counts.
         std::transform(file.sha256.begin(), file.sha256.end(), file.sha256.begin(), ::toupper);
       }},
      {"other digest", [](brindle::ReleaseFile& file) { file.sha256 = std::string(64, 'a'); }},
      {"larger size", [](brindle::ReleaseFile& file) { file.size += 1; }},
      {"more bytes arrive than the size", [](brindle::ReleaseFile& file) { file.size -= 1; }},
      {"far more bytes arrive", [](brindle::ReleaseFile& file) { file.size = 10; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh copy for each case, or the changes would add up.
    TWRelease release = published;
    c.change(release.manifest.files[0]);
    EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::damaged());
    EXPECT_TRUE(leftFolders().isEmpty());
  }
}

TEST_F(Prepare, AnErrorPageLongerThanTheBuildStillAnswersWithItsStatus) {
  TWRelease release = publish(buildOf({"Tarnwick.aip"}));
  ServiceFault fault;
  fault.status = 410;
  // The page has 65536 bytes against a stated size of 100. The limit on incoming bytes must not
  // turn this into a damaged download, since the status 410 says what really happened.
  fault.body = std::string(64 * 1024, 'x');
  fault.times = 1;
  service.setFault("/v1/download/", fault);
  release.manifest.files[0].size = 100;  // the page is longer than the build
  EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::linkExpired());
}

TEST_F(Prepare, CheckingADownloadComparesItsSizeAndLowerCaseDigest) {
  const QString download = path("download.zip");
  QFile written(download);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write("abc");
  // Closing writes out the buffered bytes; before that the check could read an empty file.
  written.close();
  TWReleaseFile expected;
  expected.size = 3;
  // The SHA-256 digest of the three bytes written above, so size and digest both fit.
  expected.sha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_NO_THROW(installer->checked(download, expected));

  TWReleaseFile upper = expected;
  std::transform(upper.sha256.begin(), upper.sha256.end(), upper.sha256.begin(), ::toupper);
  TWReleaseFile longer = expected;
  longer.size = 4;
  // The first two pairs have a good file and a wrong expectation, the last two a right expectation
  // and a path that is missing or is a folder. A path that cannot be read counts as damaged too,
  // not as some other error.
  for (const auto& [file, checkedPath] : std::vector<std::pair<TWReleaseFile, QString>>{
           {upper, download}, {longer, download}, {expected, path("missing.zip")}, {expected, root.path()}}) {
    try {
      installer->checked(checkedPath, file);
      // Reached only if checked() did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "accepted " << checkedPath.toStdString();
    } catch (const InstallError& error) {
      EXPECT_EQ(error, InstallError::damaged());
    }
  }
}

TEST_F(Prepare, ABuildThatDoesNotUnpackToOneSignedBundleOfOurTeamIsRefused) {
  const QString unsignedBundle = path("unsigned/Tarnwick.aip");
  trees::MakePluginBundle(unsignedBundle);
  const QString tampered = path("tampered/Tarnwick.aip");
  ASSERT_TRUE(trees::MakeSignedPluginBundle(tampered, key));
  // Writes other content over the signed bundle and does not sign it again.
  trees::MakePluginBundle(tampered, "2.1.0", "changed after signing");

  struct Case {
    const char* label;
    std::string content;
    InstallError expected;
  };
  // A wrong number or name of bundles, or no archive at all, fails as unpacking. The signature
  // error comes only once exactly one bundle with the right name is there to check.
  const std::vector<Case> cases{
      {"two bundles", buildOf({"Tarnwick.aip", "Brindle.aip"}), InstallError::unzip()},
      {"no plug-in bundle", buildOf({"Other.aip"}), InstallError::unzip()},
      {"not an archive", "this is not a zip file", InstallError::unzip()},
      {"another team", buildOf({"Tarnwick.aip"}, "OTHERTEAM9"), InstallError::signature()},
      {"unsigned", zipOf({unsignedBundle}), InstallError::signature()},
      {"changed after signing", zipOf({tampered}), InstallError::signature()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ServiceRelease published;
    published.version = "2.1.0";
    published.builds = {{"2026", "mac", kBuildName, c.content}};
    // The service describes the odd content as its release, so size and digest fit and the refusal
    // has to come from a later step than the download check.
    service.publishRelease(published);
    EXPECT_EQ(ErrorOf(prepareOffMain(currentRelease())), c.expected);
    EXPECT_TRUE(leftFolders().isEmpty());
  }
}

TEST_F(Prepare, ABuildThatUnpacksPastTheLimitsFailsAsUnpackingAndLeavesNothing) {
  // A signed bundle holding 3 MiB of zeros, which pack into a few kilobytes.
  const QString bundle = path("large/Tarnwick.aip");
  trees::MakePluginBundle(bundle);
  QFile zeros(bundle + "/Contents/Resources/zeros");
  ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
  zeros.write(QByteArray(3 * 1024 * 1024, '\0'));
  zeros.close();
  // Signed after the zeros are written, because a file added later would break the signature and
  // the last run below could not succeed.
  ASSERT_TRUE(trees::SignBundle(bundle, key));
  const TWRelease release = publish(zipOf({bundle}));

  // A copy, because the installer that owns these settings is replaced in the loop.
  InstallerSettings limited = installer->settings;
  // Each pair breaks one limit only. 2 MiB is less than the 3 MiB of zeros while 1000 entries are
  // plenty; 1 GiB is ample while the bundle has more than 5 entries.
  for (const UnpackLimits limits : {UnpackLimits{2 * 1024 * 1024, 1000}, UnpackLimits{1024 * 1024 * 1024, 5}}) {
    limited.unpackLimits = limits;
    installer = std::make_unique<Installer>(*core, limited);
    EXPECT_EQ(ErrorOf(prepareOffMain(release)), InstallError::unzip());
    EXPECT_EQ(InstallError::unzip().line(), "Download couldn't be unpacked. Nothing was changed.");
    EXPECT_TRUE(leftFolders().isEmpty());
  }
  // The same release passes under the default limits, so the failures above were due to the limits
  // and not to the build.
  limited.unpackLimits = UnpackLimits{};
  installer = std::make_unique<Installer>(*core, limited);
  const Outcome outcome = prepareOffMain(release);
  ASSERT_TRUE(std::holds_alternative<Installer::Prepared>(outcome)) << Describe(outcome);
  RemoveFolderQuietly(std::get<Installer::Prepared>(outcome).folder);
}

}  // namespace
}  // namespace preparetest
