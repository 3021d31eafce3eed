// testservice: runs the local HTTPS account and release service until it is stopped with
// SIGINT or SIGTERM. It prints what a client needs, one "name=value" line each:
//   base_url, ca_file, download_prefix, connect_page, release_key_id, release_key
// and logs each request to standard error.
//
//   testservice [--data FOLDER] [--folder FOLDER] [--info FILE]
//               [--settings-from TEMPLATE --settings FILE] [--quiet]
//
// --data    a folder with service.json and the archives it names (see ServiceData.h)
// --folder  where the authority's ca.pem is written (default: a fresh private folder)
// --info    also write the printed lines to this file (written whole, then renamed into place)
// --settings-from TEMPLATE --settings FILE
//           write FILE: a test build's settings file, TEMPLATE's members with the service's
//           address, download prefix, authority file and release key (see SettingsFile.h)
// --quiet   no request log
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "support/service/TestService.h"
#include "tools/testservice/ServiceData.h"
#include "tools/testservice/SettingsFile.h"

namespace {

int Usage() {
  std::cerr << "usage: testservice [--data FOLDER] [--folder FOLDER] [--info FILE]\n"
               "                   [--settings-from TEMPLATE --settings FILE] [--quiet]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data;
  std::string folder;
  std::string info;
  std::string settingsTemplate;
  std::string settings;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--quiet") {
      quiet = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    if (option == "--data") {
      data = argv[++i];
    } else if (option == "--folder") {
      folder = argv[++i];
    } else if (option == "--info") {
      info = argv[++i];
    } else if (option == "--settings-from") {
      settingsTemplate = argv[++i];
    } else if (option == "--settings") {
      settings = argv[++i];
    } else {
      return Usage();
    }
  }
  if (settingsTemplate.empty() != settings.empty()) return Usage();

  // The service's threads inherit this mask, so only the wait below takes the stop signals.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  TestService service;
  if (!service.start(folder)) {
    std::cerr << "testservice: " << service.error() << "\n";
    return 1;
  }
  std::string error;
  if (!data.empty() && !LoadServiceData(data, service, error)) {
    std::cerr << "testservice: " << error << "\n";
    return 1;
  }
  if (!quiet) {
    service.setObserver([](const ServiceRequest& request, int status) {
      std::fprintf(stderr, "%s %s -> %s\n", request.method.c_str(), request.path.c_str(),
                   status == 0 ? "no answer" : std::to_string(status).c_str());
    });
  }
  const std::string lines =
      "base_url=" + service.baseUrl() + "\nca_file=" + service.caFile() +
      "\ndownload_prefix=" + service.downloadPrefix() + "\nconnect_page=" + service.connectPageUrl() +
      "\nrelease_key_id=" + service.releaseKeyId() + "\nrelease_key=" + service.releasePublicKey() + "\n";
  std::cout << lines << std::flush;
  if (!info.empty() && !WriteFileWhole(info, lines)) {
    std::cerr << "testservice: cannot write " << info << "\n";
    return 1;
  }
  if (!settings.empty() && !WriteServiceSettings(settingsTemplate, settings, service, error)) {
    std::cerr << "testservice: " << error << "\n";
    return 1;
  }
  int received = 0;
  sigwait(&stopSignals, &received);
  service.stop();
  return 0;
}
