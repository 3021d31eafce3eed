// A manager state whose desktop opens addresses in headless Chromium, on the state tests' world
// (the local service, private folders, a fast clock). Header-only, shared by the browser checks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <regex>
#include <string>

#include "main/state/ManagerState.h"
#include "state/StateWorld.h"
#include "support/WaitBound.h"
#include "system/HeadlessChromium.h"

namespace systemtest {

// A browser visit starts a browser first: twice the shared bound on a wait.
inline const int kBrowserMs = 2 * testsupport::WaitBoundMs();

// Waits for the browser while the state's event loop runs.
inline ChromiumPage finish(std::future<ChromiumPage> visit) {
  if (!visit.valid()) return {};
  EXPECT_TRUE(statetest::waitUntil([&] { return visit.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                   kBrowserMs));
  ChromiumPage page = visit.get();
  EXPECT_TRUE(page.ran) << page.log;
  return page;
}

// The state's clock runs fast, but no faster than the machine can start a browser within the
// state's own deadlines (the browser's return, a device code's life): on a slow machine it runs
// slower in step with the tests' bound, down to real time.
inline double BrowserClockFactor() { return std::max(1.0, 10.0 / testsupport::Slowness()); }

struct ChromiumWorld {
  ChromiumWorld() : world(BrowserClockFactor()) {
    const std::string spki = ServedSpkiHash(world.service.port());
    EXPECT_FALSE(spki.empty());
    browser = std::make_shared<HeadlessChromium>(std::vector<std::string>{spki});
    desktop = std::make_shared<ChromiumDesktop>(browser, world.desktop);
    state = world.makeState([this](ManagerSetup& setup) { setup.desktop = desktop; });
  }
  // The connect address the state opened last.
  std::string connectAddress() const {
    const std::vector<std::string> opened = desktop->opened();
    return opened.empty() ? std::string() : opened.back();
  }
  // Follows the "Approve" link of a device page the browser shows, as a user would.
  ChromiumPage approveOn(const ChromiumPage& page) {
    std::smatch link;
    if (!std::regex_search(page.dom, link, std::regex("href=\"(/device/approve[^\"]*)\""))) {
      ADD_FAILURE() << "no Approve link on " << page.dom;
      return {};
    }
    return finish(
        browser->visit(world.service.baseUrl() + std::regex_replace(link[1].str(), std::regex("&amp;"), "&")));
  }

  statetest::StateWorld world;
  std::shared_ptr<HeadlessChromium> browser;
  std::shared_ptr<ChromiumDesktop> desktop;
  std::unique_ptr<ManagerState> state;
};

}  // namespace systemtest
