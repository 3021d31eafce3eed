// The network libraries' start: OpenSSL told at the top of main to keep its shared state, libcurl
// and OpenSSL's configuration started at launch on the shared pool, or by the first request.
#pragma once

// Tells OpenSSL to keep its shared state until the process is gone; called at the top of main,
// before any thread runs and before anything else uses OpenSSL (the first use decides). Requests
// run TLS and downloads are hashed on pool threads, and a pool thread may still be ending while the
// program exits, reaching that state from its own thread-exit handler, which OpenSSL's exit
// handler would otherwise have freed. Cheap: it reads no configuration. False when OpenSSL cannot
// start.
bool keepOpenSslUntilExit();

// Starts libcurl's global state, with OpenSSL kept as above and its configuration read first.
// Every request calls it before it touches libcurl: the first call, from whichever thread, does
// the work once; calls at the same time wait for it; every call gives its answer. False when
// either library cannot start (every request then ends without an answer).
bool startNetworkLibraries();

// Starts the network libraries as above on the shared pool and returns at once: the launch's
// sign-in body, hashed on the main thread, and its first request then find OpenSSL's configuration
// read and its digests loaded instead of waiting for both. Called once the application is made.
void startNetworkLibrariesMeanwhile();
