// Downloading one build to a file with libcurl: https only, every address (redirects included)
// checked by the caller's rule, at most the expected size, hashed beside the receiving (read back
// from the file on a thread of its own, so the hashing never holds up the transfer).
#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

struct BuildDownload {
  std::string url;
  QString destination;  // written from scratch
  // More bytes than this stop the transfer (a declared length above it stops it before the body).
  std::int64_t maxBytes = 0;
  // Test builds only: the PEM file of the one authority trusted; empty for the system's.
  QString caFile;
  // Whether an address may be fetched; asked for every address a redirect names.
  std::function<bool(const std::string& address)> allowed;
  // Redirects followed at most; one more refuses the download.
  int maxRedirects = 5;
  // Asked as the transfer goes (libcurl's progress callback, also while no byte arrives): true
  // stops it, as a transfer that failed. None: it runs to its end.
  std::function<bool()> stopped;
  // The whole download, redirects included, ends as failed once this much time has gone; zero:
  // no total deadline (a transfer without data still ends after a minute).
  std::chrono::milliseconds deadline{0};

  enum class Outcome {
    answered,        // a final answer came; `status` says which, the file holds a 200 answer's body
    refused,         // a redirect named an address the rule refuses, or too many redirects
    tooLarge,        // more bytes than maxBytes
    transferFailed,  // no answer, a dropped connection, a time-out, or the file could not be written
  };
  struct Result {
    Outcome outcome = Outcome::transferFailed;
    long status = 0;  // the final HTTP status
    std::int64_t bytes = 0;
    std::string sha256;  // of the bytes written, 64 lower-case hex digits
    std::string error;   // what went wrong, for logs and tests
  };

  // Blocking. Only a 200 answer's body is kept in the file; for any other outcome the file is
  // removed.
  Result run() const;
};
